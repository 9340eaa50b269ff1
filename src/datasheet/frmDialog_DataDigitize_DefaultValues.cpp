/*
 * Lets the user view and change a set of default strings, each known by a slot number. Setting a
 * slot fills its controls through oDefaults; ShowCodes then turns the choices in the lists into
 * short codes on the labels, and the getter reads those labels or the text boxes back. A value
 * that the lists cannot show takes another path: it is held in strKept, flagged in bKept, and
 * handed back as it came. A Click outside a fill clears that flag, and bFilling is what tells the
 * two kinds of Click apart.
 */
#include "datasheet/frmDialog_DataDigitize_DefaultValues.h"

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {
// The combo boxes of each slot that has lists.
struct SlotLists {
  // Also the index into bKept and strKept, so it has to stay within 0 to 14.
  int slot;
  // All boxes of a slot need a choice before its value counts as shown.
  std::vector<const char*> boxes;
  const char* code;
};
// Slots 1 and 14 are missing because they are plain text boxes with no list to match. A new slot
// with lists needs an entry here and a case in both DefaultValues methods and in ShowCodes.
const SlotLists kSlots[] = {
    {2, {"cboPlanes", "cboLines"}, "lblFormat"},
    {9, {"cboCL"}, "lblCL"},
    {10, {"cboWFUnits", "cboWFDecimals"}, "lblWF"},
    {11, {"cboAT"}, "lblAT"},
    {12, {"cboSI"}, "lblSI"},
    {13, {"cboIndexTens", "cboIndexUnits", "cboIndexDecimals"}, "lblIndex"},
};
}  // namespace

frmDialog_DataDigitize_DefaultValues::frmDialog_DataDigitize_DefaultValues()
    : Form("frmDialog_DataDigitize_DefaultValues") {
  // The handlers below are attached to controls looked up by name, so the controls have to be
  // created first.
  CreateControls();
  Ctl<CommandButton>("cmdOK").Click = [this] { cmdOK_Click(); };
  Ctl<CommandButton>("cmdCancel").Click = [this] { cmdCancel_Click(); };
  auto& chk = Ctl<CheckBox>("chkFaultIDConstruction");
  chk.Click = [this, &chk] { bFaultIDConstruction = chk.Value() == vbChecked; };
  for (const SlotLists& s : kSlots)
    for (const char* name : s.boxes) {
      // The handler runs long after this loop has ended, so it takes the slot number by value.
      const int slot = s.slot;
      Ctl<ComboBox>(name).Click = [this, slot] {
        // A choice of the user replaces a kept default.
        if (!bFilling) bKept[slot] = false;
        // Refreshing the labels here matters because the getter reads the labels, not the lists.
        ShowCodes();
      };
    }
  Load = [this] {
    Ctl<Label>("LblDecSep", 0).Caption(mOrvaneMain::DecimalSeparator);
    Ctl<Label>("LblDecSep", 1).Caption(mOrvaneMain::DecimalSeparator);
  };
  QueryUnload = [](int&, int) {};
}

void frmDialog_DataDigitize_DefaultValues::CreateControls() {
  Caption("Properties for recording digitized data");
  BorderStyle(3);
  ShowInTaskbar(false);
  // 6360 x 3960 at design; the size keeps the comment line and the right-hand lists inside any
  // caption and border.
  Move(0, 0, 6480, 4560);
  const char* labels[] = {"Data ID Prefix",   "Data Format",      "Confidence Level", "Weight Factor",
                          "Activation Type", "Striae Intensity", "Subset Index",     "Comments"};
  // Label i has its top at 180 + 480 * i. Weight Factor, i = 3, sits at 1620, which is 60 below
  // the top of its controls at 1560.
  for (int i = 0; i < 8; ++i) {
    auto& l = Add<Label>("lblField", i);
    l.Caption(labels[i]);
    l.Move(120, 120 + 480 * i + 60, 1500, 255);
  }
  auto codeLabel = [this](const char* name, int top, int width) {
    auto& l = Add<Label>(name);
    l.BorderStyle(1);
    l.Alignment(vbCenter);
    l.BackColor(vbInactiveBorder);
    l.Move(1680, top, width, 375);
  };
  codeLabel("lblFormat", 600, 375);
  codeLabel("lblCL", 1080, 375);
  codeLabel("lblWF", 1560, 375);
  codeLabel("lblAT", 2040, 375);
  codeLabel("lblSI", 2520, 375);
  // The wider code label ends at 1680 + 495 = 2175, which is why the first index list starts at
  // 2280 and not at 2160 like the other lists.
  codeLabel("lblIndex", 3000, 495);
  auto& prefix = Add<TextBox>("txtIdPrefix");
  prefix.Move(1680, 120, 1095, 315);
  auto& chk = Add<CheckBox>("chkFaultIDConstruction");
  chk.Caption("Use outcrop code as  prefix");
  chk.Move(2880, 120, 3375, 315);
  // Matches the initial true of bFaultIDConstruction. The Click handler is not attached yet, so
  // the two starting values have to be kept equal by hand.
  chk.Value(vbChecked);
  auto combo = [this](const char* name, int left, int top, int width) -> ComboBox& {
    auto& c = Add<ComboBox>(name);
    c.Style(2);
    c.Move(left, top, width, 315);
    return c;
  };
  combo("cboPlanes", 2160, 600, 1935);
  combo("cboLines", 4200, 600, 2055);
  combo("cboCL", 2160, 1080, 1935);
  combo("cboWFUnits", 2160, 1560, 615);
  combo("cboWFDecimals", 2880, 1560, 615);
  combo("cboAT", 2160, 2040, 1935);
  combo("cboSI", 2160, 2520, 1935);
  combo("cboIndexTens", 2280, 3000, 585).ToolTipText("Unit (Major index)");
  combo("cboIndexUnits", 2880, 3000, 615);
  combo("cboIndexDecimals", 3600, 3000, 615);
  // Each separator fills the gap between two lists: the units box ends at 2160 + 615 = 2775, and
  // the label is 105 wide, up to the decimals box at 2880.
  auto& sep0 = Add<Label>("LblDecSep", 0);
  sep0.FontBold(true);
  sep0.Alignment(vbCenter);
  sep0.Move(2775, 1620, 105, 255);
  auto& sep1 = Add<Label>("LblDecSep", 1);
  sep1.FontBold(true);
  sep1.Alignment(vbCenter);
  sep1.Move(3495, 3060, 105, 255);
  auto& comment = Add<TextBox>("txtComment");
  comment.Move(1680, 3480, 4575, 315);
  auto& ok = Add<CommandButton>("cmdOK");
  ok.Caption("OK");
  ok.Move(4560, 1440, 1215, 375);
  auto& cancel = Add<CommandButton>("cmdCancel");
  cancel.Caption("Cancel");
  cancel.Move(4560, 2400, 1215, 375);
  cancel.Cancel(true);
}

// An empty value or an index outside 0 to 14 changes nothing, so a default kept earlier for that
// slot survives. An index without a case, such as 5, just refreshes the codes.
void frmDialog_DataDigitize_DefaultValues::DefaultValues(int index, const std::string& value) {
  if (value.empty() || index < 0 || index > 14) return;
  auto list = [this](const char* name) -> ComboBox& { return Ctl<ComboBox>(name); };
  // Has to be set before the lists are touched: a Click during the fill would otherwise pass for a
  // choice of the user.
  bFilling = true;
  switch (index) {
    case 1: oDefaults.RefreshIdPrefix(value, Ctl<TextBox>("txtIdPrefix")); break;
    case 2: oDefaults.RefreshFormatCombos(value, list("cboPlanes"), list("cboLines")); break;
    case 9: oDefaults.RefreshCL(value, list("cboCL")); break;
    case 10: oDefaults.RefreshWF(value, list("cboWFUnits"), list("cboWFDecimals")); break;
    case 11: oDefaults.RefreshAT(value, list("cboAT")); break;
    case 12: oDefaults.RefreshSI(value, list("cboSI")); break;
    case 13:
      oDefaults.RefreshIndex(value, list("cboIndexTens"), list("cboIndexUnits"), list("cboIndexDecimals"));
      break;
    case 14: oDefaults.RefreshComment(value, Ctl<TextBox>("txtComment")); break;
    default: break;
  }
  bFilling = false;
  // A value that leaves one of its lists without a choice is kept as it came.
  for (const SlotLists& s : kSlots)
    if (s.slot == index) {
      // One list without a choice is enough. If a weight factor finds its units but not its
      // decimals, the whole string is kept, not half of it.
      bool shown = true;
      for (const char* name : s.boxes) shown = shown && list(name).ListIndex() >= 0;
      bKept[index] = !shown;
      // Stored even when the lists show the value; the getter looks at it just when bKept is set.
      strKept[index] = value;
    }
  ShowCodes();
}

// A kept string takes precedence over the label, whose code reflects whatever the lists hold.
// Slots without a control give an empty string.
std::string frmDialog_DataDigitize_DefaultValues::DefaultValues(int index) const {
  if (index >= 0 && index <= 14 && bKept[index]) return strKept[index];
  switch (index) {
    case 1: return Ctl<TextBox>("txtIdPrefix").Text();
    case 2: return Ctl<Label>("lblFormat").Caption();
    case 9: return Ctl<Label>("lblCL").Caption();
    case 10: return Ctl<Label>("lblWF").Caption();
    case 11: return Ctl<Label>("lblAT").Caption();
    case 12: return Ctl<Label>("lblSI").Caption();
    case 13: return Ctl<Label>("lblIndex").Caption();
    case 14: return Ctl<TextBox>("txtComment").Text();
    default: return "";
  }
}

void frmDialog_DataDigitize_DefaultValues::ShowCodes() {
  auto list = [this](const char* name) -> ComboBox& { return Ctl<ComboBox>(name); };
  // A label stays blank while one of its lists has no entries at all, as before the first fill of
  // that slot.
  auto filled = [&list](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (list(n).ListCount() == 0) return false;
    return true;
  };
  auto show = [this](const char* label, bool has, const std::string& code) {
    Ctl<Label>(label).Caption(has ? code : "");
  };
  // The code is worked out before show is entered, so oDefaults is called with the lists even when
  // they are empty; the result is then dropped.
  show("lblFormat", filled({"cboPlanes", "cboLines"}), oDefaults.Format(list("cboPlanes"), list("cboLines")));
  show("lblCL", filled({"cboCL"}), oDefaults.CL(list("cboCL")));
  show("lblWF", filled({"cboWFUnits", "cboWFDecimals"}),
       oDefaults.WF(list("cboWFUnits"), list("cboWFDecimals")));
  show("lblAT", filled({"cboAT"}), oDefaults.AT(list("cboAT")));
  show("lblSI", filled({"cboSI"}), oDefaults.SI(list("cboSI")));
  show("lblIndex", filled({"cboIndexTens", "cboIndexUnits", "cboIndexDecimals"}),
       oDefaults.Index(list("cboIndexTens"), list("cboIndexUnits"), list("cboIndexDecimals")));
}

void frmDialog_DataDigitize_DefaultValues::FaultIDConstruction(bool v) {
  bFaultIDConstruction = v;
  Ctl<CheckBox>("chkFaultIDConstruction").Value(v ? vbChecked : vbUnchecked);
}

void frmDialog_DataDigitize_DefaultValues::OutcropCode(const std::string& code) {
  // A code of 8 characters is shown whole, while ABCDEFGHIJ becomes ABCDEFGH~~. Length test and
  // cut use the same character helpers, so they agree on what one character is.
  const std::string shown =
      TextBox::CharCount(code) > 8 ? TextBox::CharSubstr(code, 0, 8) + "~~" : code;
  Ctl<CheckBox>("chkFaultIDConstruction").Caption("Use Outcrop code (" + shown + ")");
}

void frmDialog_DataDigitize_DefaultValues::cmdOK_Click() {
  // Calling an empty std::function throws, so a dialog opened without a listener skips this step.
  if (OK) OK();
  UnloadForm();
}

// OK is not raised, so the listener gets no signal to read the values.
void frmDialog_DataDigitize_DefaultValues::cmdCancel_Click() { UnloadForm(); }
