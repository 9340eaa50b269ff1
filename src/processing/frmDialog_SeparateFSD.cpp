/*
 * Lets the user set the parameters of the fault-slip calculation and divide the data into subsets
 * by misfit, fracture type or applied stress tensors. It calculates none of this: it holds the
 * choices and raises events, and the worksheet does the work and hands solutions back as records.
 * Parameter changes go through ApplyRule, which raises Apply at once or lights the button. On the
 * tensor page each row takes its tensor from a solution or from the load window into
 * SubsetStressPar; Apply Stress hands the rows over, and only then can the indexes be assessed.
 * bLoadingLists marks the times when lists are filled from code.
 */
#include "processing/frmDialog_SeparateFSD.h"

#include <algorithm>
#include <cmath>

#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/LoadIndexCombo.h"
#include "processing/frmLoadTensor.h"

namespace {

// The three colour bytes are equal, 0xE0E0E0, so their order does not matter.
constexpr forms::Color kRowGrey = 224 + 256 * 224 + 65536 * 224;
constexpr int kTab = 2;  // the "Applied Stress" page
// The row list: full width in Load mode, narrowed when the rows read "Apply". It is wide enough
// for the current solution's entry, "0 - Current solution (ROptim)", and every part of a row right
// of it stands kWider further right than in the design (whose list was 700 twips wide); the window
// and its lower frames are kWider wider. A longer name shows whole in the list when it opens and in
// the list's tool tip.
constexpr int kListLeft = 540, kListWidth = 2610, kListNarrow = 560;
// This comes to 1910. A list from 540 then ends at 3150, just before the Load button at 1250 +
// 1910 = 3160. Parts to the right of the list must include kWider or they would lie under it.
constexpr int kWider = kListWidth - 700;
// The room the list gives an entry's text: its width less the frame and the arrow.
constexpr int kListTextRoom = kListWidth - 26 * forms::TwipsPerPixel;
// Rows 1 to 5 have their tops at 840 to 1800, so the fifth ends at 2040, exactly where the row of
// rejected data begins.
constexpr int kRowTop0 = 840, kRowStep = 240, kRowHeight = 240;
// The separation pages stand below the row of their tabs with room to spare (kPageDrop), the
// tab strip and its frame taller by as much. The window's design size is its least size: given
// more, the separation frame, its tab strip and pages take it.
constexpr int kPageDrop = 150;
// The sizes are nested and must grow together. A page starts at 400 + 150 = 550 and ends at 2990
// inside a tab strip 3030 high, which itself ends at 3330 inside a frame 3435 high.
constexpr int kOuterWidth = 6600 + kWider, kOuterHeight = 6090 + kPageDrop;
constexpr int kFrame7Width = 6255 + kWider, kFrame7Height = 3285 + kPageDrop;
constexpr int kTabsWidth = 6135 + kWider, kTabsHeight = 2880 + kPageDrop;
constexpr int kPageWidth = 5990 + kWider, kPageHeight = 2440;
const char* const kPageFrames[] = {"Frame1", "Frame6", "Frame5"};

const char* const kCriteria[] = {"Misfit function        ", "Misfit Angle            Alpha",
                                 "Friction Angle         Phi", "Normal stress mag.  Nmag",
                                 "Shear stress mag.   Tmag"};
const char* const kHeadings[] = {"Set Minor Index to:    For data with Misfit Fct.",
                                 "Set Minor Index to:    For data with Alpha ",
                                 "Set Minor Index to:    For data with Phi ",
                                 "Set Minor Index to:    For data with Nmag ",
                                 "Set Minor Index to:    For data with Tmag "};
const char* const kFractureTypes[] = {"Neoformed fault", "Reactivated fracture", "Tension joint",
                                      "Compression joint", "Non-activated fracture"};
// The order is that of the values in ShowRowTensor and of the two position tables below: entry v
// of each belongs to the same column.
const char* const kValueLabels[] = {"lblSigma1", "lblSigma2", "lblSigma3", "lblRpsd", "lblReps"};
constexpr int kValueLeft[] = {2415 + kWider, 3075 + kWider, 3735 + kWider, 4395 + kWider, 4815 + kWider};
constexpr int kValueWidth[] = {645, 645, 645, 405, 435};

// NaN is tested by itself because it fails every comparison: std::min would hand it back
// unchanged. With a limit of 60, a value of 75 gives 60, and -3 or NaN gives 0.
float Clamped(float v, float hi) {
  if (std::isnan(v) || v < 0) return 0;
  return std::min(v, hi);
}

// Positions count from 1, and a start past the end gives an empty text where substr would throw.
// Mid("abcdef", 3, 2) is "cd"; a length running past the end is cut there. The solution texts can
// therefore be short without harm to their readers.
std::string Mid(const std::string& s, std::size_t start1, std::size_t length) {
  if (start1 == 0 || start1 > s.size()) return {};
  return s.substr(start1 - 1, length);
}

}  // namespace

// The controls held as references are created in the initialiser list, so they exist before Build
// places and wires them. Build adds the remaining ones, which are found again by name and index
// through Ctl.
frmDialog_SeparateFSD::frmDialog_SeparateFSD()
    : forms::Form("frmDialog_SeparateFSD"),
      SSTab1(Add<forms::TabStrip>("SSTab1")),
      txtShearFctMax(Add<forms::TextBox>("txtShearFctMax")),
      txtMisfitAngleMax(Add<forms::TextBox>("txtMisfitAngleMax")),
      txtShearIFA(Add<forms::TextBox>("txtShearIFA")),
      txtShearCOH(Add<forms::TextBox>("txtShearCOH")),
      txtLimitValue(Add<forms::TextBox>("txtLimitValue")),
      VscPercent(Add<forms::VScrollBar>("VscPercent")),
      lblPercent(Add<forms::Label>("lblPercent")),
      chkApplyImmediate(Add<forms::CheckBox>("chkApplyImmediate")),
      cmdApply(Add<forms::CommandButton>("cmdApply")),
      cmdOK(Add<forms::CommandButton>("cmdOK")),
      CmdCancel(Add<forms::CommandButton>("CmdCancel")),
      cmdSelectSubset(Add<forms::CommandButton>("cmdSelectSubset")),
      cmdClose(Add<forms::CommandButton>("cmdClose")),
      cmdApplyStress(Add<forms::CommandButton>("cmdApplyStress")),
      cmdAssessIndexes(Add<forms::CommandButton>("cmdAssessIndexes")),
      cboSeparation(Add<forms::ComboBox>("cboSeparation")),
      cboSubsets(Add<forms::ComboBox>("cboSubsets")),
      lblLabel2(Add<forms::Label>("lblLabel2")),
      Label6(Add<forms::Label>("Label6")),
      Frame8(Add<forms::Frame>("Frame8")),
      Frame9(Add<forms::Frame>("Frame9")) {
  Build();
}

// Defined here, where cOrvaneSub and frmLoadTensor are complete types, which a unique_ptr needs to
// delete what it owns.
frmDialog_SeparateFSD::~frmDialog_SeparateFSD() = default;

// ---- Controls -------------------------------------------------------------------------------------

void frmDialog_SeparateFSD::Build() {
  Caption("Process fault-slip data and separate into Subsets");
  BorderStyle(2);
  ShowInTaskbar(false);
  // The design's 6360 by 5544 holds its frames inside the client area only with thin borders.
  Move(0, 0, kOuterWidth, kOuterHeight);

  auto& frame2 = Add<forms::Frame>("Frame2");
  frame2.Caption("  Use slip sense");
  frame2.Move(60, 0, 2535, 1695);
  // Both options share one handler, which reads option 0 alone: on means all slip senses, off
  // means the levels ticked below.
  for (int i = 0; i <= 1; ++i) {
    auto& o = Add<forms::OptionButton>("OptSlipSense", i);
    o.Container(&frame2);
    o.Caption(i == 0 ? "Use All slip senses" : "Use slip senses for ");
    o.Move(120, 240 + 300 * i, 2295, 255);
    o.Click = [this] { SlipSenseOption_Click(); };
  }
  static const char* const kLevels[] = {"Certain", "Possible", "Supposed"};
  // The box index is also the index in bUseSlipSense, whose entry 0 holds the choice of all slip
  // senses. The tick is set before the handler is attached, so it does not reach
  // chKUseSlipSense_Click.
  for (int k = 1; k <= 3; ++k) {
    auto& c = Add<forms::CheckBox>("chKUseSlipSense", k);
    c.Container(&frame2);
    c.Caption(kLevels[k - 1]);
    c.Move(480, 870 + 270 * (k - 1), 1800, 255);
    c.Value(1);
    c.Click = [this, k] { chKUseSlipSense_Click(k); };
  }

  auto& frame3 = Add<forms::Frame>("Frame3");
  frame3.Caption("Parameters");
  frame3.Move(2700, 0, 2175, 1695);
  struct Box {
    forms::TextBox* box;
    int label;
    const char* caption;
    int top, maxLength;
    const char* tip;  // the label's tool tip, or none
  };
  // The label numbers are control indexes and do not follow the order of the rows; the top decides
  // where a pair stands.
  const Box boxes[] = {{&txtShearFctMax, 2, "Max. Fct val. ", 240, 5, "Maximum Slip Deviation (degree)"},
                       {&txtMisfitAngleMax, 1, "Misfit Angle Max", 480, 5, nullptr},
                       {&txtShearIFA, 4, "Initial Friction", 760, 4, "Initial Friction Angle (degree)"},
                       {&txtShearCOH, 0, "Cohesion", 1020, 4, nullptr}};
  for (const Box& b : boxes) {
    auto& l = Add<forms::Label>("lblShear", b.label);
    l.Container(&frame3);
    l.Caption(b.caption);
    if (b.tip) l.ToolTipText(b.tip);
    l.Move(120, b.top, 1395, 240);
    b.box->Container(&frame3);
    b.box->MaxLength(b.maxLength);
    b.box->Move(1560, b.top, 495, 240);
  }
  txtShearFctMax.ToolTipText("Maximum Slip Deviation (degree)");
  txtMisfitAngleMax.ToolTipText("Maximum Slip Deviation (degree)");
  txtShearIFA.ToolTipText("Initial Friction Angle (degree)");
  auto& label7 = Add<forms::Label>("Label7");
  label7.Container(&frame3);
  label7.Caption("Fct.Variability");
  label7.Move(120, 1335, 1275, 240);
  lblPercent.Container(&frame3);
  lblPercent.Move(1440, 1335, 330, 240);
  VscPercent.Container(&frame3);
  VscPercent.Move(1800, 1320, 255, 300);
  VscPercent.Min(0);
  VscPercent.Max(20);

  auto& frame4 = Add<forms::Frame>("Frame4");
  frame4.Caption("Commands");
  frame4.Move(4980 + kWider, 0, 1335, 1695);
  chkApplyImmediate.Container(&frame4);
  chkApplyImmediate.Caption("Real Time");
  chkApplyImmediate.ToolTipText("Apply changes immediately");
  chkApplyImmediate.Move(120, 240, 1095, 255);
  int top = 540;
  for (forms::CommandButton* b : {&cmdApply, &cmdOK, &CmdCancel}) {
    b->Container(&frame4);
    b->Move(120, top, 1095, 330);
    top += 360;
  }
  cmdApply.Caption("Apply");
  cmdOK.Caption("OK");
  CmdCancel.Caption("Cancel");
  CmdCancel.Cancel(true);

  // The apply-to row, laid out so that the two option frames and "Select subset" stand apart.
  Label6.Move(480, 1800, 3000, 240);
  Frame8.Caption("Subsets");
  Frame8.Move(900, 1710, 1755, 480);
  Frame9.Caption("Data");
  Frame9.Move(2715, 1710, 1755, 480);
  // Index 0 is "Selection" and 1 is "All" in both groups. Each handler reads option 0 again
  // instead of trusting which one was clicked, so either click leaves the flag right.
  for (int i = 0; i <= 1; ++i) {
    auto& s = Add<forms::OptionButton>("optApplyToSubsetSelection", i);
    s.Container(&Frame8);
    s.Caption(i == 0 ? "Selection" : "All");
    s.Move(i == 0 ? 90 : 1125, 180, i == 0 ? 990 : 555, 240);
    s.Click = [this] { bApplyToSubsetSelection = Ctl<forms::OptionButton>("optApplyToSubsetSelection", 0).Value(); };
    auto& d = Add<forms::OptionButton>("optApplyToDataSelection", i);
    d.Container(&Frame9);
    d.Caption(i == 0 ? "Selection" : "All");
    d.Move(i == 0 ? 90 : 1125, 180, i == 0 ? 990 : 555, 240);
    d.Click = [this] { bApplyToSelection = Ctl<forms::OptionButton>("optApplyToDataSelection", 0).Value(); };
  }
  Frame8.Visible(false);
  Frame9.Visible(false);
  cmdSelectSubset.Caption("Select subset");
  cmdSelectSubset.Move(4560 + kWider, 1770, 1755, 375);
  cmdSelectSubset.Click = [this] { SelectSubset(); };

  auto& frame7 = Add<forms::Frame>("Frame7");
  frame7.Caption("Separate data into subsets using resolved stress");
  frame7.Move(60, 2200, kFrame7Width, kFrame7Height);
  SSTab1.Container(&frame7);
  SSTab1.Move(60, 300, kTabsWidth, kTabsHeight);
  SSTab1.Tabs(3);
  SSTab1.TabsPerRow(3);
  SSTab1.TabCaption(0, "Misfit values");
  SSTab1.TabCaption(1, " Fracture Type");
  SSTab1.TabCaption(2, "Applied Stress");
  SSTab1.Click = [this](int) { SSTab1_Click(); };

  // Page "Misfit values".
  auto& frame1 = Add<forms::Frame>("Frame1");
  frame1.Container(&SSTab1, 0);
  frame1.Caption("Set Index in function of Misfit Function or Resolved Stress");
  frame1.Move(60, 400 + kPageDrop, kPageWidth, kPageHeight);
  auto in1 = [&](forms::Control& c, int l, int t, int w, int h) {
    c.Container(&frame1);
    c.Move(l, t, w, h);
  };
  auto& label1 = Add<forms::Label>("Label1");
  label1.Caption("Separation of the basis of ");
  in1(label1, 120, 330, 1935, 240);
  cboSeparation.Style(2);
  in1(cboSeparation, 2100, 270, 3000, 315);
  in1(lblLabel2, 120, 720, 5700, 240);
  // Combo 0 gives the index for values up to and including the limit, combo 1 the index for values
  // above it, as the labels beside them say.
  for (int k = 0; k <= 1; ++k) {
    auto& combo = Add<forms::ComboBox>("cmbMisfitIndex", k);
    combo.Style(2);
    in1(combo, 120, 1050 + 420 * k, 735, 315);
    combo.Click = [this, k, &combo] { MisfitIndex[static_cast<std::size_t>(k)] = IndexComboValue(combo); };
  }
  auto& label3 = Add<forms::Label>("Label3");
  label3.Caption("<= limiting value");
  in1(label3, 960, 1080, 1755, 240);
  auto& label4 = Add<forms::Label>("Label4");
  label4.Caption("> limiting value");
  in1(label4, 960, 1500, 1755, 240);
  auto& label5 = Add<forms::Label>("Label5");
  label5.Caption("Limiting value: ");
  in1(label5, 2880, 1290, 1335, 240);
  txtLimitValue.MaxLength(5);
  in1(txtLimitValue, 4260, 1260, 735, 285);
  auto& set0 = Add<forms::CommandButton>("cmdSetIndex", 0);
  set0.Caption("Set Index in function of Misfit Function or Resolved Stress");
  in1(set0, 120, 1920, 5700, 375);

  // Page " Fracture Type".
  auto& frame6 = Add<forms::Frame>("Frame6");
  frame6.Container(&SSTab1, 1);
  frame6.Caption("Set Index in function of Resolved Fracture type (Mohr-Coulomb criteria)");
  frame6.Move(60, 400 + kPageDrop, kPageWidth, kPageHeight);
  auto in6 = [&](forms::Control& c, int l, int t, int w, int h) {
    c.Container(&frame6);
    c.Move(l, t, w, h);
  };
  auto& ft0 = Add<forms::Label>("lblFTSubset", 0);
  ft0.Caption("Fracture type");
  in6(ft0, 120, 270, 1095, 240);
  auto& d0 = Add<forms::Label>("lblFractureTypeDescription", 0);
  d0.Caption("Description");
  in6(d0, 1320, 270, 2400, 240);
  auto& mi = Add<forms::Label>("lblFTMinorIndex");
  mi.Caption("Minor Index");
  in6(mi, 3840, 270, 1200, 240);
  for (int k = 1; k <= 5; ++k) {
    const int t = 540 + 300 * (k - 1);
    auto& n = Add<forms::Label>("lblFTSubset", k);
    n.Caption(std::to_string(k));
    n.Alignment(forms::vbCenter);
    in6(n, 120, t + 30, 1095, 240);
    auto& d = Add<forms::Label>("lblFractureTypeDescription", k);
    d.Caption(kFractureTypes[k - 1]);
    in6(d, 1320, t + 30, 2400, 240);
    auto& combo = Add<forms::ComboBox>("cmbFractureTypeIndex", k);
    combo.Style(2);
    in6(combo, 3840, t, 735, 300);
    // The fracture type number is used directly as the index, so entry 0 of FractureTypeIndex is
    // not written here. An open load window is raised again, as the click has brought this form
    // forward.
    combo.Click = [this, k, &combo] {
      FractureTypeIndex[static_cast<std::size_t>(k)] = IndexComboValue(combo);
      if (fLoadTensor) fLoadTensor->ZOrder(0);
    };
  }
  auto& set1 = Add<forms::CommandButton>("cmdSetIndex", 1);
  set1.Caption("Set Index in function of Fracture Type");
  in6(set1, 120, 2040, 5700, 345);

  // Page "Applied Stress".
  auto& frame5 = Add<forms::Frame>("Frame5");
  frame5.Container(&SSTab1, kTab);
  frame5.Caption("Separate data into subsets in function of applied stress tensors");
  frame5.Move(60, 400 + kPageDrop, kPageWidth, kPageHeight);
  BuildTensorTab(frame5);

  // ---- Events ---------------------------------------------------------------------------------
  Load = [this] { Form_Load(); };
  Resize = [this] { Form_Resize(); };
  // The buttons only call UnloadForm; the clean-up hangs on this event, so it need not be repeated
  // in each of them.
  QueryUnload = [this](int&, int) { Closing(); };
  txtShearFctMax.Change = [this] { ParameterChange(txtShearFctMax, 180, &sngShearFctMax); };
  txtMisfitAngleMax.Change = [this] { ParameterChange(txtMisfitAngleMax, 180, &sngMisfitAngleMax); };
  txtShearIFA.Change = [this] { ParameterChange(txtShearIFA, 60, &sngShearIFA); };
  txtShearCOH.Change = [this] { ParameterChange(txtShearCOH, 50, &sngShearCOH); };
  // The last argument tells whether Enter marks the Apply event as a Mohr change. That holds for
  // friction and cohesion, not for the two misfit limits.
  txtShearFctMax.KeyPress = [this](int& k) { ParameterKeyPress(txtShearFctMax, k, &sngShearFctMax, false); };
  txtMisfitAngleMax.KeyPress = [this](int& k) { ParameterKeyPress(txtMisfitAngleMax, k, &sngMisfitAngleMax, false); };
  txtShearIFA.KeyPress = [this](int& k) { ParameterKeyPress(txtShearIFA, k, &sngShearIFA, true); };
  txtShearCOH.KeyPress = [this](int& k) { ParameterKeyPress(txtShearCOH, k, &sngShearCOH, true); };
  for (forms::TextBox* b : {&txtShearFctMax, &txtShearIFA, &txtShearCOH, &txtLimitValue})
    b->MouseDown = [this, b](int, int, float, float) { SelectAll(*b); };
  txtMisfitAngleMax.GotFocus = [this] { SelectAll(txtMisfitAngleMax); };
  // The limit follows the text at each change and has no range of its own. Only Enter passes it to
  // ApplyRule; the "Set Index" button reads the member directly.
  txtLimitValue.Change = [this] { sngLimitValue = mOrvaneMain::SingleFromString(txtLimitValue.Text()); };
  txtLimitValue.KeyPress = [this](int& k) {
    if (k == 13) {
      sngLimitValue = mOrvaneMain::SingleFromString(txtLimitValue.Text());
      ApplyRule();
      k = 0;
      return;
    }
    // The helper exists from Form_Load to Closing; without it the key passes unchanged.
    k = oSub ? oSub->ManageKeyAsciiForSingles(k) : k;
  };
  VscPercent.Change = [this] { VscPercent_Change(); };
  // "Apply" is the counterpart of real time: ticking the box disables the button, clearing it
  // enables the button.
  chkApplyImmediate.Click = [this] {
    bApplyImmediate = chkApplyImmediate.Value() == 1;
    cmdApply.Enabled(!bApplyImmediate);
  };
  cboSeparation.Click = [this] { cboSeparation_Click(); };
  // The event gets local copies, so a handler that alters its arguments leaves the dialog's own
  // choices as they were. The other "Set Index" button does the same.
  Ctl<forms::CommandButton>("cmdSetIndex", 0).Click = [this] {
    bool subsets = bApplyToSubsetSelection, data = bApplyToSelection;
    int parameter = intSeparationParameter;
    float limit = sngLimitValue;
    std::vector<int> indexes = MisfitIndex;
    AssessMisfitResolvedStress(subsets, data, parameter, limit, indexes);
  };
  Ctl<forms::CommandButton>("cmdSetIndex", 1).Click = [this] {
    bool subsets = bApplyToSubsetSelection, data = bApplyToSelection;
    std::vector<int> indexes = FractureTypeIndex;
    AssessFractureType(subsets, data, indexes);
  };
  cmdApply.Click = [this] {
    cmdApply.Enabled(false);
    bool mohr = bMohr;
    Apply(mohr);
  };
  // An enabled "Apply" is the sign of a change not yet sent, so OK sends it first. In real time
  // with nothing typed the button is disabled and OK just closes.
  cmdOK.Click = [this] {
    if (cmdApply.Enabled()) {
      bool mohr = bMohr;
      Apply(mohr);
    }
    UnloadForm();
  };
  // Cancel raises no Apply and puts no earlier values back: what has been applied stays applied.
  CmdCancel.Click = [this] { UnloadForm(); };
}

void frmDialog_SeparateFSD::BuildTensorTab(forms::Frame& page) {
  auto in = [&](forms::Control& c, int l, int t, int w, int h) {
    c.Container(&page);
    c.Move(l, t, w, h);
  };
  auto& lblSubsets = Add<forms::Label>("lblSubsets");
  lblSubsets.Caption("Number of Subsets");
  in(lblSubsets, 180, 285, 1800, 240);
  cboSubsets.Style(2);
  in(cboSubsets, 2280, 240, 735, 300);
  cboSubsets.Click = [this] { cboSubsets_Click(); };
  cmdClose.Caption("Close");
  in(cmdClose, 3300, 240, 900, 300);
  cmdClose.Click = [this] { cmdClose_Click(); };

  // A negative index creates a control without one. The column headings take index 0 of the names
  // whose indexes 1 to 5 are the rows.
  auto heading = [&](const char* name, int index, const char* caption, int left, int width) {
    auto& l = index < 0 ? Add<forms::Label>(name) : Add<forms::Label>(name, index);
    l.Caption(caption);
    l.Alignment(forms::vbCenter);
    in(l, left, 585, width, 240);
  };
  heading("lblSubset", 0, "Solution", 120, 1035 + kWider);
  heading("lblStressTensor", -1, "Solution tensor", 1170 + kWider, 1230);
  // Drawn in a symbol font in the original design: sigma 1 to 3 and psi.
  heading("lblSigma1", 0, "σ1", kValueLeft[0], kValueWidth[0]);
  heading("lblSigma2", 0, "σ2", kValueLeft[1], kValueWidth[1]);
  heading("lblSigma3", 0, "σ3", kValueLeft[2], kValueWidth[2]);
  heading("lblRpsd", 0, "R", kValueLeft[3], kValueWidth[3]);
  heading("lblReps", 0, "ψ", kValueLeft[4], kValueWidth[4]);
  auto& minor = Add<forms::Label>("lblMinorIndex");
  minor.Caption("Subset Minor Index");
  minor.WordWrap(true);
  minor.Alignment(forms::vbCenter);
  in(minor, 4560 + kWider, 90, 1380, 480);

  // Row 6 stands for the rejected data and has just a number and an index list; the loop leaves
  // before it would get a solution list, buttons or values. Code that walks the tensor rows
  // therefore stops at 5.
  for (int k = 1; k <= 6; ++k) {
    const int top = k <= 5 ? kRowTop0 + kRowStep * (k - 1) : 2040;
    auto& number = Add<forms::Label>("lblSubset", k);
    number.Caption(std::to_string(k));
    number.Alignment(forms::vbCenter);
    number.BorderStyle(1);
    number.BackColor(kRowGrey);
    in(number, 120, top, 375, kRowHeight);
    auto& index = Add<forms::ComboBox>("cboTensorIndex", k);
    index.Style(2);
    in(index, 5280 + kWider, top, 560, kRowHeight);
    index.Click = [this, k, &index] {
      subsetIndex[static_cast<std::size_t>(k)] = IndexComboValue(index);
      if (fLoadTensor) fLoadTensor->ZOrder(0);
    };
    if (k == 6) break;
    auto& list = Add<forms::ComboBox>("cboLoadSolutions", k);
    list.Style(2);
    list.ToolTipText("Load tensor parameters of given solution");
    in(list, kListLeft, top, kListWidth, kRowHeight);
    list.Click = [this, k] { cboLoadSolutions_Click(k); };
    list.DropDown = [this, k] { Highlight(k); };
    auto& load = Add<forms::CommandButton>("cmdLoadTensor", k);
    load.Caption("Load");
    in(load, 1250 + kWider, top, 510, kRowHeight);
    load.Click = [this, k] { cmdLoadTensor_Click(k); };
    auto& update = Add<forms::CommandButton>("cmdUpdateTensor", k);
    update.Caption("Update");
    in(update, 1770 + kWider, top, 630, kRowHeight);
    update.Click = [this, k] { cmdUpdateTensor_Click(k); };
    for (int v = 0; v < 5; ++v) {
      auto& value = Add<forms::Label>(kValueLabels[v], k);
      value.Alignment(forms::vbCenter);
      value.BorderStyle(1);
      value.BackColor(kRowGrey);
      in(value, kValueLeft[v], top, kValueWidth[v], kRowHeight);
    }
  }
  auto& rejected = Add<forms::Label>("Label2");
  rejected.Caption("Rejected data");
  in(rejected, 720, 2100, 1260, 240);
  cmdApplyStress.Caption("Apply Stress");
  in(cmdApplyStress, 2100, 2100, 1440, 300);
  cmdApplyStress.Click = [this] { cmdApplyStress_Click(); };
  // Disabled until Apply Stress has run, since the assessment builds on the tensors applied there.
  cmdAssessIndexes.Caption("Assess Indexes");
  cmdAssessIndexes.Enabled(false);
  in(cmdAssessIndexes, 3660, 2100, 1440, 300);
  cmdAssessIndexes.Click = [this] { cmdAssessIndexes_Click(); };
}

// ---- Loading and closing --------------------------------------------------------------------------

// Never smaller than the design; the room beyond it goes to the separation frame, its tab strip
// and its three pages (the commands inside keep their places).
void frmDialog_SeparateFSD::Form_Resize() {
  if (WindowState() == forms::vbMinimized) return;
  // A window made too small is enlarged and the layout is left to the resize that follows. This
  // applies to the normal state alone; in a maximised window a missing width or height counts as
  // zero extra room below.
  if (WindowState() == forms::vbNormal && (Width() < kOuterWidth || Height() < kOuterHeight)) {
    Move(Left(), Top(), std::max(Width(), kOuterWidth), std::max(Height(), kOuterHeight));
    return;
  }
  // At a width of 9000 the extra is 9000 - 8510 = 490, and the frame, the tab strip and the pages
  // become 8655, 8535 and 8390 wide. One extra serves all three, which keeps their margins.
  const int dw = std::max(0, Width() - kOuterWidth), dh = std::max(0, Height() - kOuterHeight);
  Ctl<forms::Frame>("Frame7").Move(60, 2200, kFrame7Width + dw, kFrame7Height + dh);
  SSTab1.Move(60, 300, kTabsWidth + dw, kTabsHeight + dh);
  for (const char* page : kPageFrames) Ctl<forms::Frame>(page).Move(60, 400 + kPageDrop, kPageWidth + dw, kPageHeight + dh);
}

void frmDialog_SeparateFSD::EnsureLoaded() {
  // The setters may be called before the form is shown. They store their value first and then come
  // here, so Form_Load already shows the new value. Form_Load itself calls IndexRejectedData,
  // which comes back here, so IsLoaded must be true by then or the loading would start again.
  if (!IsLoaded()) LoadForm();
}

void frmDialog_SeparateFSD::Form_Load() {
  oSub = std::make_unique<cOrvaneSub>();
  // Cleared at every loading so that the next close raises FormUnloaded again.
  bUnloadRaised = false;
  // While this is set, a solution list that is clicked from code does not ask the worksheet for a
  // record, and choosing the number of subsets enables Apply Stress although no row shows a tensor
  // yet.
  bLoadingLists = true;
  // The parameter controls show the values held (the design's until the opener writes its own);
  // finding them in force, their handlers take nothing.
  txtShearFctMax.Text(Shown(sngShearFctMax));
  txtMisfitAngleMax.Text(Shown(sngMisfitAngleMax));
  txtShearIFA.Text(Shown(sngShearIFA));
  txtShearCOH.Text(Shown(sngShearCOH));
  VscPercent.Value(intFctVariabilityPercent);
  lblPercent.Caption(std::to_string(intFctVariabilityPercent));
  for (int k = 1; k <= 3; ++k) Ctl<forms::CheckBox>("chKUseSlipSense", k).Value(bUseSlipSense[static_cast<std::size_t>(k)] ? 1 : 0);
  cboSeparation.Clear();
  for (int i = 0; i < 5; ++i) cboSeparation.AddItem(i == 0 ? kCriteria[0] + strMisfitFunction : kCriteria[i]);
  // Selecting the entry runs cboSeparation_Click, which copies the limit from the box of the
  // largest function value. The parameter boxes must therefore be filled before this.
  cboSeparation.ListIndex(0);
  for (int k = 0; k <= 1; ++k) {
    auto& combo = Ctl<forms::ComboBox>("cmbMisfitIndex", k);
    LoadIndexCombo(combo);
    // Digit d stands at entry d + 1, as in IndexRejectedData. The two misfit lists thus start at
    // indexes 1 and 2, and the fracture types and tensor rows below each start at their own
    // number.
    combo.ListIndex(k + 2);
  }
  for (int k = 1; k <= 5; ++k) {
    auto& combo = Ctl<forms::ComboBox>("cmbFractureTypeIndex", k);
    LoadIndexCombo(combo);
    combo.ListIndex(k + 1);
  }
  for (int k = 1; k <= 6; ++k) {
    auto& combo = Ctl<forms::ComboBox>("cboTensorIndex", k);
    LoadIndexCombo(combo);
    // Row 6 gets its entry from IndexRejectedData, called after this loop because its list must be
    // filled first.
    if (k <= 5) combo.ListIndex(k + 1);
  }
  IndexRejectedData(strIndexRejectedData);
  Ctl<forms::OptionButton>("optApplyToSubsetSelection", bApplyToSubsetSelection ? 0 : 1).Value(true);
  Ctl<forms::OptionButton>("optApplyToDataSelection", bApplyToSelection ? 0 : 1).Value(true);
  cboSubsets.Clear();
  for (int i = 1; i <= 5; ++i) cboSubsets.AddItem(std::to_string(i));
  // The click that follows sets up the rows for one subset: row 1 is enabled, rows 2 to 5 are
  // cleared and hidden.
  cboSubsets.ListIndex(0);
  SSTab1.Tab(kTab);
  // Called directly so that the apply-to row fits the page even if selecting the tab raised no
  // click.
  SSTab1_Click();
  bLoadingLists = false;
  chkApplyImmediate.Enabled(true);
  chkApplyImmediate.Value(1);
  // Set here as well as by the click, so that real time is on even when the box was already ticked
  // and nothing was raised.
  bApplyImmediate = true;
  cmdApply.Enabled(false);
}

void frmDialog_SeparateFSD::Closing() {
  // The load window goes first, while this form and its handlers are still whole.
  CloseLoadTensor();
  if (!bUnloadRaised) {
    // The flag is set before the event, so a handler that closes the form again does not raise it
    // twice.
    bUnloadRaised = true;
    FormUnloaded();
  }
  oSub.reset();
}

// ---- Properties -----------------------------------------------------------------------------------

std::string frmDialog_SeparateFSD::Shown(float v) { return mOrvaneMain::SingleToLocaleString(v); }

// Unlike the setters that call EnsureLoaded, this one does not load the form: a value set earlier
// waits in the member until Form_Load shows it.
void frmDialog_SeparateFSD::ApplyToSelection(bool v) {
  bApplyToSelection = v;
  if (IsLoaded()) Ctl<forms::OptionButton>("optApplyToDataSelection", v ? 0 : 1).Value(true);
}

// The text is kept whatever it is, but only a single digit moves the list: "3" selects entry 4,
// while "" or "12" leaves the selection alone.
void frmDialog_SeparateFSD::IndexRejectedData(const std::string& v) {
  strIndexRejectedData = v;
  if (v.size() != 1 || v[0] < '0' || v[0] > '9') return;
  EnsureLoaded();
  Ctl<forms::ComboBox>("cboTensorIndex", 6).ListIndex(v[0] - '0' + 1);
}

void frmDialog_SeparateFSD::shearFctMax(float v) {
  sngShearFctMax = Clamped(v, 360);
  EnsureLoaded();
  txtShearFctMax.Text(Shown(sngShearFctMax));
}

// The clamped value is stored before the box is written. ParameterChange then finds the text equal
// to the value held and takes nothing, so a call from code does not light "Apply". ShearIFA(75)
// stores and shows 60. The setters for the function limit and the cohesion work the same way.
void frmDialog_SeparateFSD::ShearIFA(float v) {
  sngShearIFA = Clamped(v, 60);
  EnsureLoaded();
  txtShearIFA.Text(Shown(sngShearIFA));
}

void frmDialog_SeparateFSD::ShearCOH(float v) {
  sngShearCOH = Clamped(v, 50);
  EnsureLoaded();
  txtShearCOH.Text(Shown(sngShearCOH));
}

// Index 0 is the choice of all slip senses, 1 to 3 are the levels. An index outside the container
// throws through at instead of writing beyond it.
void frmDialog_SeparateFSD::UseSlipSense(int i, bool v) {
  // Held first: the box or option, finding the value in force, takes and applies nothing.
  bUseSlipSense.at(static_cast<std::size_t>(i)) = v;
  EnsureLoaded();
  if (i >= 1) {
    Ctl<forms::CheckBox>("chKUseSlipSense", i).Value(v ? 1 : 0);
    return;
  }
  // With all slip senses in use the level boxes are disabled, but their ticks are kept for when
  // the choice is changed back.
  for (int k = 1; k <= 3; ++k) Ctl<forms::CheckBox>("chKUseSlipSense", k).Enabled(!v);
  Ctl<forms::OptionButton>("OptSlipSense", v ? 0 : 1).Value(true);
}

bool frmDialog_SeparateFSD::UseSlipSense(int i) const { return bUseSlipSense.at(static_cast<std::size_t>(i)); }

// Zero is taken as no value given and becomes 10; 25 becomes 20. The bar itself can still be moved
// to 0 by the user, because VscPercent_Change takes its value without this rule.
void frmDialog_SeparateFSD::FctVariabilityPercent(int v) {
  // The bar's range is 0 to 20: a stored value outside it is brought within.
  if (v == 0) v = 10;
  intFctVariabilityPercent = std::clamp(v, 0, 20);
  EnsureLoaded();
  VscPercent.Value(intFctVariabilityPercent);
  lblPercent.Caption(std::to_string(intFctVariabilityPercent));
}

// Must come before the records are handed over, since Solution ignores an index that has no slot.
// Slot 0 is the current solution, so four solutions need five slots. Records that still fit
// survive the resize, and a negative count leaves slot 0 alone.
void frmDialog_SeparateFSD::nSolutions(int n) {
  intSolutions = std::max(0, n);
  const std::size_t size = static_cast<std::size_t>(intSolutions) + 1;
  SolutionList.resize(size);
}

void frmDialog_SeparateFSD::Solution(int i, const SolutionRecord& record) {
  if (i < 0 || static_cast<std::size_t>(i) >= SolutionList.size()) return;
  SolutionList[static_cast<std::size_t>(i)] = record;
}

// An index out of range gives one shared empty record, so callers can read its texts without a
// test. A reference into the list does not outlive a change of its size by nSolutions.
const SolutionRecord& frmDialog_SeparateFSD::Solution(int i) const {
  static const SolutionRecord none;
  if (i < 0 || static_cast<std::size_t>(i) >= SolutionList.size()) return none;
  return SolutionList[static_cast<std::size_t>(i)];
}

// ---- Parameters -----------------------------------------------------------------------------------

void frmDialog_SeparateFSD::ApplyRule() {
  // The single decision between real time and the button. The flag goes out as a copy, so it must
  // be set before the call, as ParameterKeyPress does.
  if (bApplyImmediate) {
    bool mohr = bMohr;
    Apply(mohr);
  } else {
    cmdApply.Enabled(true);
  }
}

// Typing stores the value and lights "Apply" but raises no event; Enter, "Apply" or OK does that.
// A value out of range is replaced in the box, which enters this method again: 75 in the friction
// box becomes 60, and the inner call stores it. The inner call ends there because 60 is not
// greater than 60.
void frmDialog_SeparateFSD::ParameterChange(forms::TextBox& box, float hi, float* property) {
  // A box showing the value held was written from code: nothing to take.
  if (box.Text() == Shown(*property)) return;
  const float v = mOrvaneMain::SingleFromString(box.Text());
  if (v < 0) {
    box.Text("0");  // the replacement is a change of its own, which stores it
    return;
  }
  if (v > hi) {
    box.Text(mOrvaneMain::SingleToLocaleString(hi));
    return;
  }
  *property = v;
  cmdApply.Enabled(true);
}

void frmDialog_SeparateFSD::ParameterKeyPress(forms::TextBox& box, int& KeyAscii, float* property,
                                              bool mohrOnEnter) {
  // Keys other than Enter go through the helper, whose answer replaces the key that reaches the
  // box.
  if (KeyAscii != 13) {
    KeyAscii = oSub ? oSub->ManageKeyAsciiForSingles(KeyAscii) : KeyAscii;
    return;
  }
  // Enter is consumed here, so it does not reach the box as a character.
  KeyAscii = 0;
  if (property) *property = mOrvaneMain::SingleFromString(box.Text());
  if (mohrOnEnter && bApplyImmediate) {
    bMohr = true;
    // The destructor clears the flag even if a handler of Apply throws. A flag left on would mark
    // every later change as a Mohr change.
    struct Reset {
      bool& b;
      ~Reset() { b = false; }
    } reset{bMohr};
    ApplyRule();
    return;
  }
  ApplyRule();
}

void frmDialog_SeparateFSD::SelectAll(forms::TextBox& box) {
  box.SelStart(0);
  box.SelLength(static_cast<int>(box.Text().size()));
}

// When changing one option raises a click for the other too, the second call finds the choice
// already held and stops, so one change gives one Apply.
void frmDialog_SeparateFSD::SlipSenseOption_Click() {
  // The option showing the choice held was set from code: nothing to take or apply.
  if (Ctl<forms::OptionButton>("OptSlipSense", 0).Value() == bUseSlipSense[0]) return;
  bUseSlipSense[0] = Ctl<forms::OptionButton>("OptSlipSense", 0).Value();
  for (int k = 1; k <= 3; ++k) Ctl<forms::CheckBox>("chKUseSlipSense", k).Enabled(!bUseSlipSense[0]);
  ApplyRule();
}

void frmDialog_SeparateFSD::chKUseSlipSense_Click(int k) {
  // Also ends the click that UseSlipSense or Form_Load causes by setting the box to the value
  // held.
  if ((Ctl<forms::CheckBox>("chKUseSlipSense", k).Value() == 1) == bUseSlipSense[static_cast<std::size_t>(k)]) return;
  bUseSlipSense[static_cast<std::size_t>(k)] = Ctl<forms::CheckBox>("chKUseSlipSense", k).Value() == 1;
  ApplyRule();
}

void frmDialog_SeparateFSD::VscPercent_Change() {
  // The label is written before the test, so it follows the bar even when the position was set
  // from code.
  lblPercent.Caption(std::to_string(VscPercent.Value()));
  if (VscPercent.Value() == intFctVariabilityPercent) return;
  intFctVariabilityPercent = VscPercent.Value();
  ApplyRule();
}

void frmDialog_SeparateFSD::cboSeparation_Click() {
  intSeparationParameter = cboSeparation.ListIndex();
  if (intSeparationParameter < 0 || intSeparationParameter > 4) return;
  lblLabel2.Caption(kHeadings[intSeparationParameter]);
  // The first three criteria start from the limit in their own parameter box. Normal and shear
  // stress have no such box, so the text already there stays and is read again below.
  if (intSeparationParameter == 0) txtLimitValue.Text(txtShearFctMax.Text());
  if (intSeparationParameter == 1) txtLimitValue.Text(txtMisfitAngleMax.Text());
  if (intSeparationParameter == 2) txtLimitValue.Text(txtShearIFA.Text());
  sngLimitValue = mOrvaneMain::SingleFromString(txtLimitValue.Text());
}

void frmDialog_SeparateFSD::SSTab1_Click() {
  const bool tensors = SSTab1.Tab() == kTab;
  // On the tensor page the two option frames are hidden and the label has their room. On the other
  // pages it is narrowed to end at 855, before the first frame at 900.
  Label6.Caption(tensors ? "Apply only to selected subsets" : "Apply to");
  if (tensors)
    Label6.Move(480, 1800, 3000, 240);
  else
    Label6.Move(120, 1800, 735, 240);
  Frame8.Visible(!tensors);
  Frame9.Visible(!tensors);
}

// ---- Tensor rows ----------------------------------------------------------------------------------

void frmDialog_SeparateFSD::LoadSolutionCombo() {
  // Called after nSolutions and the records are in place, as the entries are built from them. With
  // three solutions each list gets entries 0 to 3, so an entry's position is the solution's
  // number. Every row goes back to entry 0, the current solution.
  EnsureLoaded();
  // The rows show the solutions the worksheet has just handed over: showing each list's first
  // entry must not ask the worksheet to send that solution again.
  forms::QuietGuard quiet(bLoadingLists);
  for (int k = 1; k <= 5; ++k) {
    auto& list = Ctl<forms::ComboBox>("cboLoadSolutions", k);
    list.Clear();
    for (int j = 0; j <= intSolutions; ++j)
      list.AddItem(std::to_string(j) + " - " + Solution(j).name + " (" + Solution(j).parameters.substr(0, 6) + ")");
    list.ListIndex(0);
    Ctl<forms::Label>("lblSubset", k).ToolTipText(list.List(0));
  }
}

bool frmDialog_SeparateFSD::EntryFits(const forms::ComboBox& list, const std::string& entry) {
  // The text is measured with the list given, because its width depends on that list's font.
  return measure_.Width(list, entry) <= static_cast<float>(kListTextRoom);
}

void frmDialog_SeparateFSD::ShowRowTensor(int k) {
  // A row without a tensor passes an empty optional or a default ratio on, so one path fills the
  // labels in both cases.
  const std::optional<StressTensor>& tensor = SubsetStressPar[static_cast<std::size_t>(k)];
  // Sigma 1, 2, 3, R and Phi.
  const std::string values[] = {stress_text::Axis(tensor, 0), stress_text::Axis(tensor, 1), stress_text::Axis(tensor, 2),
                                stress_text::Ratio(tensor ? tensor->R : StressRatio{}),
                                stress_text::Ratio(tensor ? tensor->Phi : StressRatio{})};
  for (int v = 0; v < 5; ++v) Ctl<forms::Label>(kValueLabels[v], k).Caption(values[v]);
}

// Marks one of the rows 1 to 5 and turns the others grey; a row number of 0 therefore clears every
// mark.
void frmDialog_SeparateFSD::Highlight(int k) {
  for (int r = 1; r <= 5; ++r) {
    const forms::Color c = r == k ? forms::vbHighlightText : kRowGrey;
    Ctl<forms::Label>("lblSubset", r).BackColor(c);
    for (const char* name : kValueLabels) Ctl<forms::Label>(name, r).BackColor(c);
  }
}

void frmDialog_SeparateFSD::cboLoadSolutions_Click(int k) {
  auto& list = Ctl<forms::ComboBox>("cboLoadSolutions", k);
  const int s = list.ListIndex();
  // The request must come before the row is shown: the worksheet answers by replacing the record,
  // which ShowRowSolution then reads. The number is passed as a copy, so s still names the entry
  // chosen.
  if (!bLoadingLists) {
    // The worksheet sends the solution now chosen, so the row shows its present texts.
    int chosen = s;
    RefreshSolution(chosen);
  }
  if (ShowRowSolution(k, s)) cmdApplyStress.Enabled(true);
}

void frmDialog_SeparateFSD::CurrentSolutionChanged() {
  if (!IsLoaded()) return;
  // Renaming an entry raises nothing; the row that shows the current solution is shown anew.
  for (int k = 1; k <= 5; ++k) {
    auto& list = Ctl<forms::ComboBox>("cboLoadSolutions", k);
    if (list.ListCount() > 0)
      list.List(0, "0 - " + Solution(0).name + " (" + Solution(0).parameters.substr(0, 6) + ")");
    const std::size_t row = static_cast<std::size_t>(k);
    // The conditions keep a tensor loaded from the store: after such a load the list may still
    // stand at entry 0, but RowSource tells that the values come from elsewhere. Rows showing
    // another solution are left alone as well.
    if (list.Enabled() && list.ListIndex() == 0 && intSelectedSolution[row] == 0 &&
        RowSource[row] == TensorSource::Solution)
      ShowRowSolution(k, 0);
  }
}

bool frmDialog_SeparateFSD::ShowRowSolution(int k, int s) {
  auto& list = Ctl<forms::ComboBox>("cboLoadSolutions", k);
  // A row that is not in use has its values emptied and reports false, so cboLoadSolutions_Click
  // does not enable Apply Stress on its account.
  if (!list.Enabled()) {
    for (const char* name : kValueLabels) Ctl<forms::Label>(name, k).Caption("");
    list.ToolTipText("");
    return false;
  }
  if (s < 0) return false;
  const std::size_t row = static_cast<std::size_t>(k);
  // Both entries are needed later: cmdApplyStress_Click reads the tensor again from this solution
  // unless the source says it was loaded from the store. Choosing a solution thus replaces a
  // loaded tensor.
  intSelectedSolution[row] = s;
  RowSource[row] = TensorSource::Solution;
  const std::string& p = Solution(s).parameters;
  // The solution's axes, R and Phi; the row's other fields stay as they were.
  std::optional<StressTensor>& t = SubsetStressPar[row];
  if (!t) t.emplace();
  int decimals = 0;
  // The parameter text has fixed columns counted from 1. The axes start at 9, 17 and 25 with 6
  // characters each, R at 33 and Phi at 39 with 4 each, so the last one used is 42. A text too
  // short gives empty pieces to the parsers.
  for (std::size_t a = 0; a < 3; ++a) t->Axes[a] = stress_text::ParseAxis(Mid(p, 9 + 8 * a, 6), &decimals);
  t->AxisDecimals = decimals;
  t->R = stress_text::ParseRatio(Mid(p, 33, 4));
  t->Phi = stress_text::ParseRatio(Mid(p, 39, 4));
  Ctl<forms::Label>("lblSubset", k).ToolTipText(std::to_string(s) + " - " + Solution(s).name + " (" + p.substr(0, 6) +
                                                ")");
  ShowRowTensor(k);
  // The comment; before it the whole entry when its name is too long for the list's text field.
  const std::string entry = list.List(s), comment = Solution(s).comment;
  if (EntryFits(list, entry))
    list.ToolTipText(comment);
  else
    list.ToolTipText(comment.empty() ? entry : entry + "\n" + comment);
  return true;
}

void frmDialog_SeparateFSD::cboSubsets_Click() {
  // There cannot be more subsets than solutions, the current one included. With two recorded
  // solutions a choice of 5 gives min(5, 3) = 3 rows; with no entry selected the next line brings
  // 0 up to 1.
  Subsets = std::min(cboSubsets.ListIndex() + 1, intSolutions + 1);
  Subsets = std::max(Subsets, 1);
  bool tensorShown = false;
  for (int k = 1; k <= 5; ++k) {
    const bool used = k <= Subsets;
    auto& list = Ctl<forms::ComboBox>("cboLoadSolutions", k);
    auto& load = Ctl<forms::CommandButton>("cmdLoadTensor", k);
    auto& update = Ctl<forms::CommandButton>("cmdUpdateTensor", k);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Ctl<forms::Label>("lblSubset", k), &load, &list,
                                                                    &Ctl<forms::ComboBox>("cboTensorIndex", k)})
      c->Enabled(used);
    for (const char* name : kValueLabels) Ctl<forms::Label>(name, k).Enabled(used);
    // Choosing a number of subsets also ends the mode that cmdAssessIndexes_Click sets: the
    // captions read "Load" again and the lists are shown at full width.
    load.Caption("Load");
    load.Visible(used);
    update.Visible(used);
    list.Visible(used);
    if (used) {
      list.Width(kListWidth);
      // The caption of sigma 1 serves as the sign that a row shows a tensor; unused rows have it
      // emptied below.
      if (!Ctl<forms::Label>("lblSigma1", k).Caption().empty()) tensorShown = true;
      continue;
    }
    Ctl<forms::Label>("lblSubset", k).ToolTipText("");
    list.ToolTipText("");
    Ctl<forms::Label>("lblSubset", k).BackColor(kRowGrey);
    for (const char* name : kValueLabels) {
      Ctl<forms::Label>(name, k).Caption("");
      Ctl<forms::Label>(name, k).BackColor(kRowGrey);
    }
  }
  // One used row with a tensor is enough to enable Apply Stress. The indexes must then be assessed
  // afresh, after the tensors have been applied for the new number of rows.
  if (bLoadingLists || tensorShown) {
    cmdApplyStress.Enabled(true);
    cmdAssessIndexes.Enabled(false);
  } else {
    cmdApplyStress.Enabled(false);
  }
  if (fLoadTensor) fLoadTensor->ZOrder(0);
}

void frmDialog_SeparateFSD::cmdLoadTensor_Click(int k) {
  auto& button = Ctl<forms::CommandButton>("cmdLoadTensor", k);
  Highlight(k);
  if (button.CanSetFocus()) button.SetFocus();
  // The caption of the first row's button is the mode switch for all rows, so changing its text
  // elsewhere changes what a click does. "Apply" sends this row's tensor to the worksheet;
  // otherwise the load window is opened for the row.
  if (Ctl<forms::CommandButton>("cmdLoadTensor", 1).Caption() == "Apply") {
    int index = k, solution = intSelectedSolution[static_cast<std::size_t>(k)];
    ApplyCurrentTensor(index, SubsetStressPar, subsetIndex, solution);
  } else {
    if (intNextTensorRow == 0) intNextTensorRow = k;
    // One load window serves all rows. It is created at the first click, with its events attached
    // before it is shown; later clicks only point it to another row and raise it.
    // CreateLoadTensor, when set, supplies the window in place of the default one.
    if (!fLoadTensor) {
      fLoadTensor = CreateLoadTensor ? CreateLoadTensor() : std::make_unique<frmLoadTensor>();
      fLoadTensor->ApplyNewTensor = [this](int& index) { fLoadTensor_ApplyNewTensor(index); };
      fLoadTensor->SetToNothing = [this] { fLoadTensor_SetToNothing(); };
      fLoadTensor->CurrentIndex(k);
      if (fLoadTensor->optTensorList.size() > 5) fLoadTensor->optTensorList[5]->Value(true);
      fLoadTensor->FilePathName(strFilePathName);
      fLoadTensor->Tag(strFilePathName);
      fLoadTensor->FillTensorList();
      fLoadTensor->Show(forms::vbModeless);
    } else {
      fLoadTensor->CurrentIndex(k);
      fLoadTensor->ZOrder(0);
    }
  }
  cmdApplyStress.Enabled(true);
  cmdAssessIndexes.Enabled(false);
}

void frmDialog_SeparateFSD::fLoadTensor_ApplyNewTensor(int) {
  if (!fLoadTensor) return;
  // The row comes from the window, not from the event's argument, and a number outside 1 to 5 is
  // ignored.
  const int r = fLoadTensor->CurrentIndex();
  if (r < 1 || r > 5) return;
  const std::size_t row = static_cast<std::size_t>(r);
  SubsetStressPar[row] = fLoadTensor->Tensor();
  // This mark keeps Apply Stress from overwriting the tensor with that of the solution selected in
  // the row's list.
  RowSource[row] = TensorSource::StoredTensor;
  ShowRowTensor(r);
  // After each tensor the window moves on to the next row. Started at row 1 with three subsets,
  // the first goes to 2 and the second to 3; after the third, 3 < 3 fails, the marks are cleared,
  // the count returns to 1 and the window closes.
  if (intNextTensorRow < Subsets) {
    ++intNextTensorRow;
    fLoadTensor->CurrentIndex(intNextTensorRow);
    Highlight(intNextTensorRow);
    auto& next = Ctl<forms::CommandButton>("cmdLoadTensor", intNextTensorRow);
    if (next.CanSetFocus()) next.SetFocus();
    fLoadTensor->ZOrder(0);
    return;
  }
  Highlight(0);
  auto& first = Ctl<forms::CommandButton>("cmdLoadTensor", 1);
  if (first.CanSetFocus()) first.SetFocus();
  intNextTensorRow = 1;
  CloseLoadTensor();
}

// The window raises this event itself, so deleting it here would destroy an object whose code is
// still running. It is moved aside instead and stays alive until another closed window takes its
// place.
void frmDialog_SeparateFSD::fLoadTensor_SetToNothing() { closedLoadTensor = std::move(fLoadTensor); }

void frmDialog_SeparateFSD::CloseLoadTensor() {
  // The unload can raise SetToNothing, which empties the pointer; the reset after it then does
  // nothing. A second call finds no window and is harmless.
  if (fLoadTensor) fLoadTensor->UnloadForm();
  fLoadTensor.reset();
}

void frmDialog_SeparateFSD::cmdUpdateTensor_Click(int k) {
  int solution = intSelectedSolution[static_cast<std::size_t>(k)];
  // The worksheet updates the solution first; the click handler then asks for its record and shows
  // it, so the row displays the updated values and counts as taken from a solution.
  UpdateSolutionInProcessingSheet(solution);
  cboLoadSolutions_Click(k);
  cmdApplyStress.Enabled(true);
  cmdAssessIndexes.Enabled(false);
}

void frmDialog_SeparateFSD::cmdApplyStress_Click() {
  for (int k = 1; k <= Subsets; ++k) {
    const std::size_t row = static_cast<std::size_t>(k);
    // A tensor taken from the list of stored tensors stays as it was loaded.
    if (RowSource[row] == TensorSource::StoredTensor) continue;
    // Read again from the record, so the tensor follows the solution's latest text. The 34
    // characters from position 9 reach to 42, the same columns that ShowRowSolution takes one by
    // one.
    SubsetStressPar[row] = stress_text::ParseSolutionPart(Mid(Solution(intSelectedSolution[row]).parameters, 9, 34));
  }
  int n = Subsets;
  // The worksheet gets the whole container with the number of rows in use; the tensors start at
  // index 1.
  ApplyTensors(n, SubsetStressPar);
  cmdAssessIndexes.Enabled(true);
  CloseLoadTensor();
}

void frmDialog_SeparateFSD::cmdAssessIndexes_Click() {
  // Apply Stress is disabled while the assessed tensors are in force; a click on a row's button or
  // a new number of subsets enables it again.
  cmdApplyStress.Enabled(false);
  int n = Subsets;
  AssessIndexes(n, subsetIndex);
  for (int k = 1; k <= 5; ++k) {
    auto& list = Ctl<forms::ComboBox>("cboLoadSolutions", k);
    // The lists give way and every row button now reads "Apply", which makes cmdLoadTensor_Click
    // send the row's tensor instead of opening the load window. This lasts until cboSubsets_Click
    // restores the rows.
    list.Visible(false);
    list.Width(kListNarrow);
    Ctl<forms::CommandButton>("cmdLoadTensor", k).Caption("Apply");
  }
  // A second assessment needs Apply Stress first, which enables this button again.
  cmdAssessIndexes.Enabled(false);
}

void frmDialog_SeparateFSD::cmdClose_Click() {
  CloseLoadTensor();
  UnloadForm();
}
