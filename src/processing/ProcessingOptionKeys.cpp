/*
 * Describes each processing option once, in a table, and moves option values between memory,
 * settings text and control states by reading that table. Small builder functions compose an
 * entry: one creates the key with its kind, field and range, and the wrappers around it add
 * controls, tabs, entry limits or a second stored name. Number, Text and Take reach the field
 * through the entry's member pointers, and Read and Write join them to the settings store. A new
 * option thus needs a table entry, not new code in the accessors.
 */
#include "processing/ProcessingOptionKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "platform/services/SettingsStore.h"

namespace ProcessingOptionKeys {

namespace {
using K = Kind;
constexpr const char* PO = "ProcessingOptions";

// Here the section serves for reading and writing alike. This builder and the four kinds after it
// fill the key by position: two sections, name, kind, five member pointers, slip-sense index and
// range. Just the pointer that applies is set, and the accessors find the field by testing which
// one is not null, so the order must match the fields.
Key B(const char* name, bool V::*f, const char* section = PO) {
  return {section, section, name, K::Boolean, f, nullptr, nullptr, nullptr, nullptr, -1, 0, 1};
}
// A pointer to member cannot name one element of UseSlipSense, so flag stays null and the index is
// kept instead. The accessors go to the array whenever a Boolean key has no flag.
Key S(int i, const char* name) { return {PO, PO, name, K::Boolean, nullptr, nullptr, nullptr, nullptr, nullptr, i, 0, 1}; }
Key I(const char* name, int V::*f, int lo, int hi) {
  return {PO, PO, name, K::Integer, nullptr, f, nullptr, nullptr, nullptr, -1, double(lo), double(hi)};
}
Key C(const char* name, int V::*f, int lo, int hi) {
  return {PO, PO, name, K::Choice, nullptr, f, nullptr, nullptr, nullptr, -1, double(lo), double(hi)};
}
// readSection changes where Read looks and nothing else; the write section stays
// ProcessingOptions.
Key F(const char* name, float V::*f, double lo, double hi, const char* readSection = PO) {
  return {readSection, PO, name, K::Single, nullptr, nullptr, f, nullptr, nullptr, -1, lo, hi};
}
// The misfit function and the rose view, stored by their codes over the whole table.
Key C(const char* name, MisfitFunction V::*f) {
  // The range runs from the first code of the table to the last. Number and Take look up any whole
  // code in between and dereference the result, so the table must stay in ascending order without
  // gaps. The same holds for the rose views.
  return {PO, PO, name, K::Choice, nullptr, nullptr, nullptr, f, nullptr, -1,
          double(MisfitFunctionCode(kMisfitFunctions.front().function)),
          double(MisfitFunctionCode(kMisfitFunctions.back().function))};
}
Key C(const char* name, RoseView V::*f) {
  return {PO, PO, name, K::Choice, nullptr, nullptr, nullptr, nullptr, f, -1,
          double(RoseViewCode(kRoseViews.front().view)), double(RoseViewCode(kRoseViews.back().view))};
}

std::string Lower(std::string s) {
  // The cast to unsigned char is required, since tolower is undefined for negative char values
  // such as accented letters may have.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

Control Check(const char* name, int index = -1, int twin = kNoTwin) { return {Bind::Check, name, {index, twin}}; }
Control Bar(const char* name, int index = -1, int twin = kNoTwin) { return {Bind::Bar, name, {index, twin}}; }
Control Entry(const char* name, int index = -1, int twin = kNoTwin) { return {Bind::EntryBox, name, {index, twin}}; }
Control List(const char* name) { return {Bind::List, name, {-1, kNoTwin}}; }

// The key k shown by its caption in controls a and b.
Key Shown(Key k, const char* caption, Control a, Control b = {}) {
  k.caption = caption;
  k.controls = {a, b};
  return k;
}
// The key k also shown by the worksheet's controls name(first) to name(last).
Key OnSheet(Key k, Bind bind, const char* name, int first, int last) {
  // Takes the first slot if it is free, otherwise the second. There are two slots, so a third
  // OnSheet on the same key would replace the second; LimitAngle already uses both.
  SheetControls& free = k.sheet[0].bind == Bind::None ? k.sheet[0] : k.sheet[1];
  free = {bind, name, first, last};
  return k;
}
// The key k taken from the options window by the worksheet on the tabs `on`.
Key On(Key k, TakenOn on) {
  k.takenOn = on;
  return k;
}
// A number typed in an EntryBox is held in lo..hi, whole where asked.
Key Typed(Key k, double lo, double hi, bool whole = false) {
  // These limits stand beside lo and hi and may be narrower: LimitAngle is stored within 0 to 90
  // but typed within 0 to 89.
  k.entryLo = lo;
  k.entryHi = hi;
  k.wholeEntry = whole;
  return k;
}
Key Scaled(Key k, double scale) {
  k.scale = scale;
  return k;
}
// The key k also stored by the stress separation window, as name, order-th of its batch.
Key Separated(Key k, const char* name, int order) {
  // The second name may differ from the key's own: UseSlipSenseC is stored by WriteSeparation as
  // UseSlipSenseForC.
  k.separationName = name;
  k.separationOrder = order;
  return k;
}
Key Listed(Key k, std::vector<std::string> (*entries)()) {
  // Keeps the function, not its result, so the list is built when it is asked for.
  k.entries = entries;
  return k;
}

// The position of an entry must equal its code minus the key's lo, because ControlState and
// ValueOfState convert by that difference alone. This applies to the other entry lists too.
std::vector<std::string> RoseViewEntries() {
  std::vector<std::string> v;
  for (const RoseViewInfo& r : kRoseViews) v.emplace_back(r.caption);
  return v;
}
std::vector<std::string> FunctionEntries() {
  std::vector<std::string> v;
  for (const MisfitFunctionInfo& f : kMisfitFunctions) v.emplace_back(f.shortCaption);
  return v;
}
std::vector<std::string> IndexEntries() {
  std::vector<std::string> v;
  for (int i = 0; i <= 9; ++i) v.push_back(std::to_string(i));
  return v;
}
// The captions count from 1 but the stored values from 0: value 0 shows "1 - Arithmetic (*
// weight)".
std::vector<std::string> WeightingModeEntries() {
  return {"1 - Arithmetic (* weight)", "2 - Square (* weight^2)", "3 - Exponential (* 10^weight)"};
}
}  // namespace

// Each option once: its key, kind and range, then what the options window shows it by. Its
// default is the engines' (ProcessingOptionValues{}).
const std::array<Key, kKeys>& Keys() {
  // Built on the first call and kept for the whole run, so pointers to its keys stay valid. An
  // entry beyond kKeys does not compile, but one too few does and leaves an empty key at the end,
  // so change kKeys along with the list. Read and Write go through the keys in this order.
  static const std::array<Key, kKeys> keys{
      OnSheet(Shown(B("Weighting", &V::Weighting, "StereoOptions"), "Weighting", Check("chkWeighting")), Bind::Check,
              "chkWeighting", 1, 6),
      Listed(Shown(C("RoseView", &V::RoseView), "View :", List("cmbRosesView")), RoseViewEntries),
      OnSheet(OnSheet(Typed(Shown(F("LimitAngle", &V::LimitAngle, 0, 90), "Limit. cone angle",
                                  Bar("VscLimitConeAngle", 0, 1), Entry("txtStatLimitingConeAngle", 0, 1)),
                            0, 89, true),
                      Bind::Bar, "VscLimitConeAngle", 0, 1),
              Bind::EntryBox, "txtStatLimitingConeAngle", 0, 1),
      OnSheet(Shown(B("AutoLimitConeAngle", &V::AutoLimitConeAngle), "Use half cone angle",
                    Check("chkAutoLimitConeAngle", 0, 1)),
              Bind::Check, "chkAutoLimitConeAngle", 0, 1),
      On(Shown(B("Smoothing", &V::Smoothing), "Smooting dieder margins", Check("chkSmoothing", 0, 1)),
         TakenOn::RightDihedronAndOptimisation),
      Listed(Shown(C("IndexRejectedData", &V::IndexRejectedData, 0, 9), "Minor Index", List("cmbRejectedIndex")),
             IndexEntries),
      On(Typed(Shown(I("DiederConeAngle", &V::DiederConeAngle, 0, 30), "Cone angle", Bar("vscFunctionStep", 3),
                     Entry("txtFunctionStep", 3)),
               0, 30, true),
         TakenOn::RightDihedron),
      On(Shown(B("FaultsAsMJoint", &V::FaultsAsMJoint), "Faults as MJ", Check("chkSmoothing", 4, 3)),
         TakenOn::RightDihedronAndOptimisation),
      On(Shown(B("FaultsAsNISDJoint", &V::FaultsAsNISDJoint), "Fault as N, I, D, S fracture", Check("chkSmoothing", 2)),
         TakenOn::Optimisation),
      Separated(On(Shown(I("FctVariabilityPercent", &V::FctVariabilityPercent, 5, 20), "Function variability",
                         Bar("VscPercent"), {Bind::Caption, "lblPercent", {-1, kNoTwin}}),
                   TakenOn::Optimisation),
                "FctVariabilityPercent", 7),
      Separated(On(Shown(S(0, "UseSlipSense"), "All", {Bind::OptionPair, "OptSlipSense", {0, 1}}), TakenOn::Optimisation),
                "UseSlipSense", 0),
      Separated(On(Shown(S(1, "UseSlipSenseC"), "Certain", Check("chKUseSlipSense", 1)), TakenOn::Optimisation),
                "UseSlipSenseForC", 1),
      Separated(On(Shown(S(2, "UseSlipSenseP"), "Possible", Check("chKUseSlipSense", 2)), TakenOn::Optimisation),
                "UseSlipSenseForP", 2),
      Separated(On(Shown(S(3, "UseSlipSenseS"), "Supposed", Check("chKUseSlipSense", 3)), TakenOn::Optimisation),
                "UseSlipSenseForS", 3),
      On(Typed(Scaled(Shown(F("FctRatio", &V::FctRatio, 0, 1), "Function Ratio", Bar("vscFunctionStep", 1),
                            Entry("txtFunctionStep", 1)),
                      100),
               0, 1),
         TakenOn::Optimisation),
      On(Typed(Shown(I("FctExp", &V::FctExp, 1, 5), "Function Exponent", Bar("vscFunctionStep", 2),
                     Entry("txtFunctionStep", 2)),
               1, 5, true),
         TakenOn::Optimisation),
      On(Typed(Shown(F("FctMax", &V::FctMax, 0, 360), "Fct. max value", Bar("vscFunctionStep", 0),
                     Entry("txtFunctionStep", 0)),
               0, 360),
         TakenOn::Optimisation),
      Separated(On(Shown(F("ShearIFA", &V::ShearIFA, 0, 60), "Initial Friction",
                         {Bind::TypedBox, "txtShearIFA", {-1, kNoTwin}}),
                   TakenOn::Optimisation),
                "ShearIFA", 5),
      Separated(On(Shown(F("ShearCOH", &V::ShearCOH, 0, 50), "Cohesion", {Bind::TypedBox, "txtShearCOH", {-1, kNoTwin}}),
                   TakenOn::Optimisation),
                "ShearCOH", 4),
      On(Listed(Shown(C("WeightingMode", &V::WeightingMode, 0, 2), "Mode", List("cboWM")), WeightingModeEntries),
         TakenOn::EveryTab),
      On(OnSheet(Listed(Shown(C("OptimFct", &V::OptimFct), "Fct.", List("cmbShearFunction")), FunctionEntries),
                 Bind::List, "cboFct", 0, 1),
         TakenOn::Optimisation),
      Separated(F("ShearFctMax", &V::ShearFctMax, 0, 1e30, "ShearOptions"), "ShearFctMax", 6),
  };
  return keys;
}

// The match is exact, case included, and an unknown name gives nullptr, which the caller has to
// test.
const Key* KeyOf(const std::string& name) {
  for (const Key& k : Keys())
    if (name == k.name) return &k;
  return nullptr;
}

// Tells whether the worksheet takes the option from the options window, given which kind of tab is
// shown. Own is refused on any tab, and with both flags false just EveryTab passes.
bool TakenOnTab(const Key& k, bool rightDihedron, bool optimisation) {
  switch (k.takenOn) {
    case TakenOn::Own: return false;
    case TakenOn::EveryTab: return true;
    case TakenOn::RightDihedron: return rightDihedron;
    case TakenOn::Optimisation: return optimisation;
    case TakenOn::RightDihedronAndOptimisation: return rightDihedron || optimisation;
  }
  return false;
}

// For a key shown in a list the state is the entry's position: with lo 1, value 3 is position 2,
// and ValueOfState leads 2 back to 3. For other keys it is 1 for any value but zero.
int ControlState(const Key& k, double v) {
  return k.sheet[0].bind == Bind::List || k.controls[0].bind == Bind::List ? static_cast<int>(mOrvaneMain::RoundHalfEven(v - k.lo))
                                                                         : (v != 0 ? 1 : 0);
}

std::optional<double> ValueOfState(const Key& k, int state) {
  if (k.sheet[0].bind == Bind::List || k.controls[0].bind == Bind::List) {
    // A position outside the list, such as -1, gives no value, so it cannot be mistaken for the
    // first entry. With lo 0 and hi 9, position 10 is refused as well.
    if (state < 0 || state > k.hi - k.lo) return std::nullopt;
    return state + k.lo;
  }
  // Only state 1 counts as on; any other, 2 included, gives 0.
  return state == 1 ? 1 : 0;
}

// Brings any kind of option to one number, with 1 and 0 for a Boolean and the code for a choice,
// so that callers can handle keys alike. A choice with neither function nor view lives in a plain
// integer field, as WeightingMode does.
double Number(const V& o, const Key& k) {
  switch (k.kind) {
    case K::Boolean: return (k.flag ? o.*k.flag : o.UseSlipSense.at(static_cast<std::size_t>(k.slipSense))) ? 1 : 0;
    case K::Choice:
      if (k.function) return MisfitFunctionCode(o.*k.function);
      if (k.view) return RoseViewCode(o.*k.view);
      return o.*k.integer;
    case K::Integer: return o.*k.integer;
    case K::Single: return o.*k.single;
  }
  return 0;
}

void Number(V& o, const Key& k, double v) {
  // Written as a negated comparison so that NaN, which fails every comparison, ends at lo as well.
  // A DiederConeAngle of 45 is held to 30.
  v = !(v >= k.lo) ? k.lo : std::min(v, k.hi);
  const int whole = static_cast<int>(mOrvaneMain::RoundHalfEven(v));
  switch (k.kind) {
    case K::Boolean:
      if (k.flag) o.*k.flag = v != 0;
      else o.UseSlipSense.at(static_cast<std::size_t>(k.slipSense)) = v != 0;
      break;
    case K::Single: o.*k.single = static_cast<float>(v); break;
    case K::Choice:
    case K::Integer:
      // The limits applied above keep the code within the table, which the unchecked dereference
      // relies on.
      if (k.function) o.*k.function = *MisfitFunctionOf(whole);
      else if (k.view) o.*k.view = *RoseViewOf(whole);
      else o.*k.integer = whole;
      break;
  }
}

// Gives the text that goes into the settings. Choices are stored by code, not by caption, so
// captions can be reworded without losing stored settings.
std::string Text(const V& o, const Key& k) {
  switch (k.kind) {
    case K::Boolean: {
      const bool v = k.flag ? o.*k.flag : o.UseSlipSense.at(static_cast<std::size_t>(k.slipSense));
      return v ? "True" : "False";
    }
    case K::Choice:
      if (k.function) return std::to_string(MisfitFunctionCode(o.*k.function));
      if (k.view) return std::to_string(RoseViewCode(o.*k.view));
      return std::to_string(o.*k.integer);
    case K::Integer: return std::to_string(o.*k.integer);
    case K::Single: return mOrvaneMain::SingleToLocaleString(o.*k.single);
  }
  return {};
}

bool Take(V& o, const Key& k, const std::string& text) {
  // Accepts true and false in any letter case, and also numbers, where anything but zero is true.
  // Other text returns false and leaves the option as it was.
  if (k.kind == K::Boolean) {
    const std::string t = Lower(text);
    bool v = false;
    if (t == "true") v = true;
    else if (t == "false") v = false;
    else if (mOrvaneMain::IsNumericText(text)) v = mOrvaneMain::SingleFromString(text) != 0.0f;
    else return false;
    if (k.flag) o.*k.flag = v;
    else o.UseSlipSense.at(static_cast<std::size_t>(k.slipSense)) = v;
    return true;
  }
  if (!mOrvaneMain::IsNumericText(text)) return false;
  const double read = mOrvaneMain::SingleFromString(text);
  // A choice outside its range or with a fraction is refused, because the nearest code would be a
  // different option: "12" for IndexRejectedData returns false. Integer and Single options are
  // held to their range instead, so "2" for FctVariabilityPercent becomes 5.
  if (k.kind == K::Choice && (read < k.lo || read > k.hi || read != std::floor(read))) return false;
  const double v = std::clamp(read, k.lo, k.hi);
  const int whole = static_cast<int>(mOrvaneMain::RoundHalfEven(v));
  if (k.kind == K::Single) o.*k.single = static_cast<float>(v);
  else if (k.function) o.*k.function = *MisfitFunctionOf(whole);
  else if (k.view) o.*k.view = *RoseViewOf(whole);
  else o.*k.integer = whole;
  return true;
}

void Read(V& v, const Key& k, const SettingsStore& store, const std::string& app) {
  const V defaults;
  // The default goes to the store as text in the same form as a stored value, so a missing setting
  // and a present one both pass through Take.
  const std::string text = store.GetSetting(app, k.readSection, k.name, Text(defaults, k));
  // Stored text that Take refuses, such as a word where a number belongs, is replaced by the
  // default, so v does not keep what it held before.
  if (!Take(v, k, text)) Take(v, k, Text(defaults, k));
}

void Write(const V& v, const Key& k, SettingsStore& store, const std::string& app) {
  store.SaveSetting(app, k.writeSection, k.name, Text(v, k));
}

// Stores the options of the stress separation window under their second names in ShearOptions,
// handed to the store in one call. Keys without a separationName are left out, and their normal
// entries are not touched here.
void WriteSeparation(const V& v, SettingsStore& store, const std::string& app) {
  std::vector<const Key*> stored;
  for (const Key& k : Keys())
    if (k.separationName) stored.push_back(&k);
  // The batch follows separationOrder, not the table: ShearCOH (4) goes before ShearIFA (5),
  // though the table lists them the other way round. The sort is not stable, so the order numbers
  // must differ from each other.
  std::sort(stored.begin(), stored.end(),
            [](const Key* a, const Key* b) { return a->separationOrder < b->separationOrder; });
  std::vector<SettingsStore::Write> writes;
  for (const Key* k : stored) writes.push_back({"ShearOptions", k->separationName, Text(v, *k)});
  store.SaveSettings(app, writes);
}

// Each key falls back to its default on its own, so one unreadable setting does not affect the
// others.
void Read(V& v, const SettingsStore& store, const std::string& app) {
  for (const Key& k : Keys()) Read(v, k, store, app);
}

// Saves key by key under the normal names; the second names of the separation window are written
// by WriteSeparation alone.
void Write(const V& v, SettingsStore& store, const std::string& app) {
  for (const Key& k : Keys()) Write(v, k, store, app);
}

}  // namespace ProcessingOptionKeys
