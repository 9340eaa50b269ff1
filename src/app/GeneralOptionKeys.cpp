/*
 * Keeps the general options in one table and moves their values between a V and the settings store
 * as text. Each row points at the bool or int member of V that holds its option, so reading,
 * writing and showing are loops or lookups over the table with no code per option. Read and Write
 * do not apply a row's bounds; only Shown does, and it returns the adjusted value without storing
 * it.
 */
#include "app/GeneralOptionKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "geometry/mOrvaneMain.h"
#include "platform/services/SettingsStore.h"

namespace GeneralOptionKeys {

namespace {

constexpr const char* kStartup = "Startup";
constexpr const char* kGeneral = "GeneralOptions";

// A switch row leaves the int pointer null and a whole-number row the bool pointer; both Number
// functions tell the two apart by that.
Key S(const char* name, bool V::*f, const char* control, const char* caption) {
  return {kGeneral, name, Kind::Switch, f, nullptr, 0, 1, Beyond::Held, Bind::Check, control, caption};
}
Key W(const char* name, int V::*f, double lo, double hi, Beyond beyond, const char* control, const char* caption) {
  return {kStartup, name, Kind::Whole, nullptr, f, lo, hi, beyond, Bind::NumberBox, control, caption};
}

// A whole number of a stored text, with either decimal sign, rounded half to even; false for no
// number.
bool WholeOf(const std::string& text, int& out) {
  double v = 0;
  if (!mOrvaneMain::NumericDouble(text, v)) return false;
  // Tested before the cast, because converting a double outside int's range is undefined. On
  // refusal out keeps its value.
  if (v < -2147483648.0 || v > 2147483647.0) return false;
  out = static_cast<int>(std::nearbyint(v));
  return true;
}

// Accepts true or false in any case and with spaces, or else a number, which is rounded first:
// "-1" gives true, "0.4" gives false.
bool SwitchOf(const std::string& text, bool& out) {
  std::string t;
  for (char c : text)
    if (c != ' ') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The comma expression sets out and then returns true, meaning the text was understood; the line
  // for "false" returns true as well.
  if (t == "true") return out = true, true;
  if (t == "false") return out = false, true;
  int n = 0;
  if (!WholeOf(text, n)) return false;
  out = n != 0;
  return true;
}

}  // namespace

// Each option once, in the order the options window writes them. Its default is the main window's
// (GeneralOptionValues{}).
const std::array<Key, kKeys>& Keys() {
  // No int exceeds this bound, so only a negative AutoRefreshLimit falls back to its default.
  constexpr double kNoLimit = std::numeric_limits<int>::max();
  static const std::array<Key, kKeys> keys{
      W("AutoRefreshLimit", &V::AutoRefreshLimit, 0, kNoLimit, Beyond::Default, "txtAutoRefreshLimit",
        "Max number of data for auto refreshing during computation"),
      W("HalfDiederAngleNeof", &V::HalfDiederAngleNeof, 10, 45, Beyond::Held, "txtHalfDiederAngleNeof",
        "Half dieder angle for kinematic p axis calculation in Data Worksheet (angle between fault "
        "plane and p axis)"),
      S("FilesInSubdirectory", &V::FilesInSubdirectory, "chkFilesInSubdirectory",
        " Write working files in subdirectory                    (Subdirectory with the same name as "
        "the data file name)"),
      S("NodeLabelDisplayDataSelected", &V::NodeLabelDisplayDataSelected, "chkNodeLabelDisplayDataSelected",
        "Display number of data after node label"),
      S("AllowWarningMessages", &V::AllowWarningMessages, "chkAllowWarningMessages",
        "Allow warning messages if data selection is insufficient for accurate computing of stress "
        "tensor"),
      S("AllowWarningMessages2", &V::AllowWarningMessages2, "chkAllowWarningMessages2",
        "Allow warning messages for applying Subset Index changes"),
      S("AllowFloatingFrames", &V::AllowFloatingFrames, "chkAllowFloatingFrames",
        "Allow floating dialog boxes for data separation && processing"),
      S("UncertaintiesAfterOptim", &V::UncertaintiesAfterOptim, "chkUncertaintiesAfterOptim",
        "Process uncertainties immediately after stress tensor optimisation, stress axis rotation "
        "using mouse pointer and selection change in Data table "),
      S("ShowDialogCopyDataToClipboard", &V::ShowDialogCopyDataToClipboard, "chkShowDialogCopyDataToClipboard",
        "Show dialog box when copying data from processing sheet"),
      {kGeneral, "DisplayTextSize", Kind::Choice, nullptr, &V::DisplayTextSize, 0, 2, Beyond::Kept, Bind::OptionGroup,
       "optDisplayText", "Display text", {"Normal (100%)", "Medium size (125%)", "Large size (150 %)"}},
      S("FaultIDConstruction", &V::FaultIDConstruction, "chkFaultIDConstruction", "Use outcrop code as prefix"),
  };
  return keys;
}

// The match is case-sensitive. The pointer refers to the static table and stays valid; an unknown
// name gives nullptr.
const Key* KeyOf(const std::string& name) {
  for (const Key& k : Keys())
    if (name == k.name) return &k;
  return nullptr;
}

int Number(const V& v, const Key& k) { return k.flag ? (v.*k.flag ? 1 : 0) : v.*k.whole; }

// A switch keeps only zero or nonzero: 5 is stored as true and reads back as 1.
void Number(V& v, const Key& k, int x) {
  if (k.flag) v.*k.flag = x != 0;
  else v.*k.whole = x;
}

// Outside the bounds the row's rule decides: a HalfDiederAngleNeof of 50 shows as 45, while a
// DisplayTextSize of 7 stays 7.
int Shown(const Key& k, int v) {
  if (v >= k.lo && v <= k.hi) return v;
  switch (k.beyond) {
    case Beyond::Held: return static_cast<int>(std::clamp<double>(v, k.lo, k.hi));
    case Beyond::Default: return Number(V{}, k);
    case Beyond::Kept: break;
  }
  return v;
}

// Take must be able to read back what this produces, since Write stores it and Read passes a
// default in the same form.
std::string Text(const V& v, const Key& k) {
  if (k.kind == Kind::Switch) return v.*k.flag ? "True" : "False";
  return std::to_string(v.*k.whole);
}

// Changes v only when the text is understood, and does not check the bounds.
bool Take(V& v, const Key& k, const std::string& text) {
  if (k.kind == Kind::Switch) {
    bool b = false;
    if (!SwitchOf(text, b)) return false;
    v.*k.flag = b;
    return true;
  }
  int n = 0;
  if (!WholeOf(text, n)) return false;
  v.*k.whole = n;
  return true;
}

// Sets every option in the table, whatever v held before: a text that Take refuses is replaced by
// the default. A number outside its bounds is still taken as stored.
void Read(V& v, const SettingsStore& store, const std::string& app) {
  const V defaults;
  for (const Key& k : Keys())
    if (!Take(v, k, store.GetSetting(app, k.section, k.name, Text(defaults, k)))) Number(v, k, Number(defaults, k));
}

void Write(const V& v, SettingsStore& store, const std::string& app) {
  for (const Key& k : Keys()) store.SaveSetting(app, k.section, k.name, Text(v, k));
}

}  // namespace GeneralOptionKeys
