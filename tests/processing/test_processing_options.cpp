// The processing options as every loaded processing worksheet shares them: the rejected-data
// index spread over the worksheets, the options dialog, its Apply and the option strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/RoseView.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "engines/mOrvaneSolutionFile.h"
#include "support/TempFolder.h"
#include "processing/cProcessingSheetLifecycleLink.h"

namespace processing_test {
namespace {

// A worksheet filled with faults of the given working indexes, its subset tree built.
struct TreeSheet {
  ProcessingSheetFixture fx;
  // Each index becomes one fault row, and the rows differ only in name and index: {"1,3", "2,5"}
  // gives F1 in set 1 with minor index 3 and F2 in set 2 with minor index 5. The count goes up
  // before it is used, so names start at F1.
  explicit TreeSheet(const std::vector<std::string>& indexes) {
    std::vector<DataRow> rows;
    int n = 0;
    for (const std::string& index : indexes) {
      ++n;
      rows.push_back(Fault("F" + std::to_string(n), "30", "090", "20", "120", "N", index));
    }
    fx.Fill(rows);
    // The tree is built from the rows, so it has to be filled after them; the tests look up keys
    // such as "Subset1,3" that come from these indexes.
    fx.sheet.SubsetTree().Fill();
  }
  // A missing key throws with its name, so a test fails on the node it asked for and not on a null
  // pointer.
  forms::TreeNode& Node(const std::string& key) {
    forms::TreeNode* n = fx.sheet.Ctl<forms::TreeView>("tvwSubsetManager").Node(key);
    if (!n) throw std::runtime_error("no node " + key);
    return *n;
  }
};

// Members are destroyed in reverse order, so each guard lets go of its service before the fake it
// refers to is gone. The worksheets are locals of the test bodies and are destroyed earlier still,
// while both services are in place.
class RejectedIndex : public ::testing::Test {
 protected:
  ScopedDecimalSeparator comma{","};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
};

// The index is changed in one worksheet's options and then spread by that worksheet's method
// settings. The second worksheet is given nothing directly, so whatever it shows afterwards came
// through the spread.
TEST_F(RejectedIndex, SpreadsToEveryLoadedWorksheetTheirMenusEnginesTreeAndTheSettings) {
  TreeSheet a({"1,3", "1,9", "2,5"}), b({"1,3", "3,3", "3,0"});
  b.fx.sheet.Hide();  // hidden worksheets are loaded too
  EXPECT_TRUE(a.Node("Subset1,3").Checked());
  EXPECT_FALSE(a.Node("Subset1,9").Checked());
  // Before this the index in force is 9, which is why Subset1,9 starts unticked. This changes the
  // options of the first worksheet; the call after it carries the 3 to the other one.
  ChangeOptions(a.fx.sheet, [&](ProcessingOptionValues& v) { v.IndexRejectedData = 3; });
  a.fx.sheet.MethodSettings().ApplyIndexRejectedData();
  // The same index is held in several forms: a number in the options and the shear engine, text in
  // the dihedron and P-B-T engines, and part of the caption in two menus. All of them have to
  // agree in both worksheets.
  for (TreeSheet* s : {&a, &b}) {
    frmOrvaneProcessingSheet& w = s->fx.sheet;
    EXPECT_EQ(w.Options().IndexRejectedData, 3);
    EXPECT_EQ(w.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(), "&Reject current data (->3)");
    EXPECT_EQ(w.Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Caption(), "&Reject current data (->3)");
    EXPECT_EQ(w.DiederEngine().IndexRejectedData(), "3");
    EXPECT_EQ(w.PBTEngine().IndexRejectedData(), "3");
    EXPECT_EQ(w.ShearEngine().Parameters().Options.IndexRejectedData, 3);
  }
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "IndexRejectedData", ""), "3");
  // Subsets of minor index 3 unchecked and red in every set; all others white, checks kept.
  struct Case { TreeSheet* s; const char* key; bool checked; forms::Color back; };
  // Subset2,3 is looked up although no row has that index, so the tree must hold a node for it in
  // set 2. Subset1,9 was unticked under the old index and stays so: the spread turns it white but
  // does not tick it again. Colours keep red in the low byte, so 0x0000FF is red.
  for (Case c : {Case{&a, "Subset1,3", false, 0x0000FF}, Case{&a, "Subset2,3", false, 0x0000FF},
                 Case{&a, "Subset1,9", false, 0xFFFFFF}, Case{&a, "Subset2,5", true, 0xFFFFFF},
                 Case{&b, "Subset3,3", false, 0x0000FF}, Case{&b, "Subset3,0", true, 0xFFFFFF}}) {
    EXPECT_EQ(c.s->Node(c.key).Checked(), c.checked) << c.key;
    EXPECT_EQ(c.s->Node(c.key).BackColor(), c.back) << c.key;
  }
  // In set 1 the spread unticks Subset1,3, and Subset1,9 was unticked already, so nothing is left
  // to hold the set's tick. Set 2 still has Subset2,5, and the root still has a ticked set below
  // it.
  EXPECT_FALSE(a.Node("Set1").Checked()) << "a set left with no ticked subset is no longer ticked";
  EXPECT_TRUE(a.Node("Set2").Checked()) << "a set with a ticked subset keeps its tick";
  EXPECT_TRUE(b.Node("Set3").Checked());
  EXPECT_TRUE(a.Node("Root").Checked());
  EXPECT_FALSE(b.fx.sheet.Visible());
}

// The index stays at 9 while a caption, a colour and a tick are put out of step by hand. All three
// must come back, so the spread may not return early when the value has not changed.
TEST_F(RejectedIndex, TheSameIndexAgainStillRewritesEverything) {
  TreeSheet a({"1,9", "1,2"});
  a.fx.sheet.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption("&Reject Current Data");
  a.Node("Subset1,2").BackColor(0x00FF00);
  a.Node("Subset1,9").Checked(true);
  a.fx.sheet.MethodSettings().ApplyIndexRejectedData();
  EXPECT_EQ(a.fx.sheet.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(), "&Reject current data (->9)");
  EXPECT_EQ(a.Node("Subset1,2").BackColor(), 0xFFFFFFu);
  EXPECT_FALSE(a.Node("Subset1,9").Checked());
  EXPECT_EQ(store.Writes().back(), "Orvane/ProcessingOptions/IndexRejectedData=9");
}

// ---- The dialog on its own --------------------------------------------------------------------

class OptionsDialog : public ::testing::Test {
 protected:
  // The expected box texts, such as "25.5" and "0.35", are written with a point, so the separator
  // is fixed here and does not depend on the machine's locale.
  ScopedDecimalSeparator dot{"."};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  frmDialog_ProcessingOptions d;
  std::vector<bool> applies;  // bMohr of each Apply raised
  std::vector<int> pages;     // ChangeTab raised

  // Both handlers are set before the controls are initialised and the dialog is shown, so an event
  // raised while the lists and boxes are being filled would be recorded too. Tests that expect
  // empty records rely on this.
  void SetUp() override {
    d.Apply = [this](bool bMohr) { applies.push_back(bMohr); };
    d.ChangeTab = [this](int p) { pages.push_back(p); };
    d.InitialiseControls();
    d.Show();
  }
  // Tests that press OK have already unloaded the dialog, so it is unloaded here just when it is
  // still loaded.
  void TearDown() override {
    if (d.IsLoaded()) d.UnloadForm();
  }
  // Index -1 stands for a control that is not part of a control array, here and in the helpers
  // below.
  forms::CheckBox& Chk(const char* n, int i = -1) { return d.Ctl<forms::CheckBox>(n, i); }
  forms::TextBox& Txt(const char* n, int i = -1) { return d.Ctl<forms::TextBox>(n, i); }
  forms::VScrollBar& Vsc(const char* n, int i = -1) { return d.Ctl<forms::VScrollBar>(n, i); }
  forms::ComboBox& Cbo(const char* n) { return d.Ctl<forms::ComboBox>(n); }
  forms::CommandButton& Btn(const char* n) { return d.Ctl<forms::CommandButton>(n); }
  // The box is emptied first so that the typed characters replace the old text: with 30 in the
  // box, typing 95 must give 95 and not a mix of the two.
  void Type(forms::TextBox& box, const std::string& text) {
    box.UserSetText("");
    box.UserType(text);
  }
  void Enter(forms::TextBox& box) { box.UserType("\r"); }
};

// Values set by code have to reach the controls without looking like a user's change: no Apply is
// raised and the Apply button stays disabled, even where one value moves several controls or is
// brought into range.
TEST_F(OptionsDialog, SettersShowValuesRaiseNothingAndLeaveApplyDisabled) {
  d.Weighting(false);
  d.WeightingMode(2);
  d.IndexRejectedData(7);
  d.RoseView(RoseView::HorizontalStress);
  // The two boxes keep the fraction, while the two bars hold whole degrees: 25.5 is shown as
  // "25.5" and puts the bars at 26.
  d.LimitAngle(25.5f);
  d.AutoLimitConeAngle(true);
  d.Smoothing(true);
  d.FaultsAsNISDJoint(true);
  d.FaultsAsMJoint(true);
  d.DiederConeAngle(20);
  d.FctVariabilityPercent(15);
  d.FctMax(200);
  // The ratio's bar counts hundredths, so 0.25 puts it at 25 and its box shows "0.25".
  d.FctRatio(0.25f);
  d.FctExp(3);
  // Friction is held to at most 60 and cohesion to at least 0, also when set by code: 75 becomes
  // 60 and -2 becomes 0, both in the box and in the value read back.
  d.ShearIFA(75);
  d.ShearCOH(-2);
  d.OptimFct(MisfitFunction::CompositeMohrDistanceMin);
  // Entry 0 is the choice of using all the data. Setting it to false selects the second option
  // button and enables the single boxes, so that clearing entry 2 then counts.
  d.UseSlipSense(0, false);
  d.UseSlipSense(2, false);
  EXPECT_TRUE(applies.empty());
  EXPECT_FALSE(Btn("cmdApply").Enabled());
  EXPECT_EQ(Chk("chkWeighting").Value(), 0);
  EXPECT_EQ(Cbo("cboWM").ListCount(), 3);
  EXPECT_EQ(Cbo("cboWM").ListIndex(), 2);
  EXPECT_EQ(Cbo("cmbRejectedIndex").List(Cbo("cmbRejectedIndex").ListIndex()), "7");
  EXPECT_EQ(Cbo("cmbRosesView").List(Cbo("cmbRosesView").ListIndex()), "6 - SHmax, Shmin: Roses & Stereonets");
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(Txt("txtStatLimitingConeAngle", i).Text(), "25.5");
    EXPECT_EQ(Vsc("VscLimitConeAngle", i).Value(), 26);
    EXPECT_EQ(Chk("chkAutoLimitConeAngle", i).Value(), 1);
  }
  // Three options share these five boxes: 0 and 1 show Smoothing, 2 shows FaultsAsNISDJoint, 3 and
  // 4 show FaultsAsMJoint. All three were set above, so all five are ticked. Box 3 is visible
  // while box 2 is ticked.
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(Chk("chkSmoothing", i).Value(), 1) << i;
  EXPECT_TRUE(Chk("chkSmoothing", 3).Visible());
  EXPECT_EQ(Txt("txtFunctionStep", 3).Text(), "20");
  EXPECT_EQ(Vsc("vscFunctionStep", 1).Value(), 25);
  EXPECT_EQ(Txt("txtFunctionStep", 1).Text(), "0.25");
  EXPECT_EQ(d.Ctl<forms::Label>("lblPercent").Caption(), "15");
  EXPECT_EQ(Txt("txtShearIFA").Text(), "60");
  EXPECT_EQ(Txt("txtShearCOH").Text(), "0");
  EXPECT_FLOAT_EQ(d.ShearIFA(), 60.0f);
  // The list texts are compared whole, with the space at their end.
  EXPECT_EQ(Cbo("cmbShearFunction").List(Cbo("cmbShearFunction").ListIndex()), "F11:Composite MD MIN ");
  EXPECT_TRUE(d.Ctl<forms::OptionButton>("OptSlipSense", 1).Value());
  EXPECT_TRUE(Chk("chKUseSlipSense", 1).Enabled());
  EXPECT_EQ(Chk("chKUseSlipSense", 2).Value(), 0);
  EXPECT_FALSE(d.UseSlipSense(2));
}

// Typing in the friction box brings the text into range and enables Apply, but raises nothing even
// in real time; Enter raises the Apply, with true for the Mohr diagram. A smoothing click in real
// time raises its own Apply, with false.
TEST_F(OptionsDialog, FrictionBoxClampsEnablesApplyAndEnterAppliesForTheMohrDiagram) {
  Type(Txt("txtShearIFA"), "75");
  EXPECT_EQ(Txt("txtShearIFA").Text(), "60");
  EXPECT_FLOAT_EQ(d.ShearIFA(), 60.0f);
  EXPECT_TRUE(Btn("cmdApply").Enabled()) << "also in real time";
  EXPECT_TRUE(applies.empty());
  Enter(Txt("txtShearIFA"));
  EXPECT_EQ(applies, (std::vector<bool>{true}));
  Chk("chkSmoothing", 0).UserClick();
  EXPECT_EQ(applies, (std::vector<bool>{true, false}));
  // Cohesion below zero (pasted) becomes 0.
  Txt("txtShearCOH").UserPaste("-5");
  EXPECT_EQ(Txt("txtShearCOH").Text(), "0");
  EXPECT_FLOAT_EQ(d.ShearCOH(), 0.0f);
}

// The dialog starts in real time, where one change raises one Apply. With real time off, changes
// gather until the button is pressed and then go out together.
TEST_F(OptionsDialog, RealTimeAppliesEachChangeOnceOtherwiseApplyDoes) {
  Vsc("VscLimitConeAngle", 0).UserScrollTo(40);
  EXPECT_EQ(applies.size(), 1u) << "one bar moves the other, one Apply";
  EXPECT_EQ(Vsc("VscLimitConeAngle", 1).Value(), 40);
  EXPECT_EQ(Txt("txtStatLimitingConeAngle", 1).Text(), "40");
  EXPECT_FLOAT_EQ(d.LimitAngle(), 40.0f);
  Chk("chkApplyImmediate").UserClick();
  EXPECT_TRUE(Btn("cmdApply").Enabled());
  // Switching real time off left the button enabled, so it is pressed once to start the next steps
  // with nothing pending.
  Btn("cmdApply").UserClick();
  applies.clear();
  // The two setters raise nothing and fix the starting state. The click then turns weighting off
  // and the list choice changes the mode: two changes by the user, which one press of Apply
  // carries.
  d.WeightingMode(1);
  d.Weighting(true);
  Chk("chkWeighting").UserClick();
  Cbo("cboWM").ListIndex(0);
  EXPECT_TRUE(applies.empty());
  EXPECT_TRUE(Btn("cmdApply").Enabled());
  Btn("cmdApply").UserClick();
  EXPECT_EQ(applies.size(), 1u);
  EXPECT_FALSE(Btn("cmdApply").Enabled());
  EXPECT_FALSE(Cbo("cboWM").Enabled()) << "weighting off";
  // OK & Save applies only what is pending.
  d.Ctl<forms::CommandButton>("cmdOK").UserClick();
  EXPECT_EQ(applies.size(), 1u);
  EXPECT_FALSE(d.IsLoaded());
  // The dialog can be used again after it is unloaded. This second session makes one change and
  // adds one Apply to the count, up to and including OK.
  d.InitialiseControls();
  d.Show();
  Chk("chkApplyImmediate").UserClick();
  Chk("chkSmoothing", 1).UserClick();
  d.Ctl<forms::CommandButton>("cmdOK").UserClick();
  EXPECT_EQ(applies.size(), 2u);
  // Ticking real time again applies what is pending.
  d.InitialiseControls();
  d.Show();
  EXPECT_TRUE(d.RealTime());
}

// The angle shows in two boxes and two bars. Enter in one box brings the value into range, moves
// all four controls and raises a single Apply.
TEST_F(OptionsDialog, LimitAngleEnterClampsAndMovesBothBars) {
  struct Case { const char* typed; const char* shown; float angle; int bar; };
  // 95 is above the range and becomes 89. The last case is the number 12 typed without Shift on a
  // French keyboard, where the keys for 1 and 2 give "&" and "é".
  for (Case c : {Case{"95", "89", 89, 89}, Case{"12", "12", 12, 12}, Case{"&é", "12", 12, 12}}) {
    applies.clear();
    // Each case starts from 30. Otherwise the last case would find the 12 left by the one before
    // and would pass even if its keys were ignored.
    d.LimitAngle(30);
    auto& box = Txt("txtStatLimitingConeAngle", 1);
    Type(box, c.typed);
    Enter(box);
    EXPECT_EQ(box.Text(), c.shown) << c.typed;
    EXPECT_FLOAT_EQ(d.LimitAngle(), c.angle);
    EXPECT_EQ(Txt("txtStatLimitingConeAngle", 0).Text(), c.shown);
    for (int i = 0; i <= 1; ++i) EXPECT_EQ(Vsc("VscLimitConeAngle", i).Value(), c.bar);
    EXPECT_EQ(applies.size(), 1u);
  }
  applies.clear();
  auto& box = Txt("txtStatLimitingConeAngle", 0);
  // With the box empty, Enter raises nothing and the angle keeps the 12 of the last case.
  box.UserSetText("");
  Enter(box);
  EXPECT_TRUE(applies.empty()) << "no number: Enter ignored";
  EXPECT_FLOAT_EQ(d.LimitAngle(), 12.0f);
}

// First each function is chosen in turn, then the boxes that mirror each other are clicked, then
// the slip sense choices, and last the function bars. A control that follows another must not
// raise an Apply of its own.
TEST_F(OptionsDialog, CompositeFunctionsEnableTheirControlsAndPairedBoxesMirror) {
  for (int f = 1; f <= 13; ++f) {
    // List positions count from 0 and function codes from 1, so code 5 is entry 4. Codes 5, 11 and
    // 13 are the composite functions, which use the ratio bar and box 2. Bar 3 belongs to the
    // right dihedron and stays enabled for every code.
    Cbo("cmbShearFunction").ListIndex(f - 1);
    const bool on = f == 5 || f == 11 || f == 13;
    EXPECT_EQ(MisfitFunctionCode(d.OptimFct()), f);
    EXPECT_EQ(Vsc("vscFunctionStep", 1).Enabled(), on) << f;
    EXPECT_EQ(Chk("chkSmoothing", 2).Enabled(), on) << f;
    EXPECT_EQ(d.Ctl<forms::Label>("lblMisfitFct", 0).Enabled(), on) << f;
    EXPECT_TRUE(Vsc("vscFunctionStep", 3).Enabled()) << "the right dihedron's cone angle";
  }
  EXPECT_EQ(applies.size(), 13u) << "each choice applied in real time";
  applies.clear();
  // Set by code, so it raises nothing and the count below starts at zero. The function is a
  // composite one, so box 2 is enabled when it is clicked.
  d.OptimFct(MisfitFunction::CompositeSineMin);
  Chk("chkSmoothing", 2).UserClick();
  EXPECT_TRUE(Chk("chkSmoothing", 3).Visible());
  EXPECT_TRUE(d.FaultsAsNISDJoint());
  Chk("chkSmoothing", 3).UserClick();
  EXPECT_EQ(Chk("chkSmoothing", 4).Value(), 1);
  EXPECT_TRUE(d.FaultsAsMJoint());
  Chk("chkSmoothing", 0).UserClick();
  EXPECT_EQ(Chk("chkSmoothing", 1).Value(), 1);
  EXPECT_TRUE(d.Smoothing());
  // Three clicks, on boxes 2, 3 and 0, give three Applies. Box 4 follows 3 and box 1 follows 0
  // without adding any.
  EXPECT_EQ(applies.size(), 3u) << "the twin's copy applies nothing more";
  // "Confidence" enables C, P, S; "All" disables them and keeps their states.
  Chk("chKUseSlipSense", 2).Value(0);
  d.Ctl<forms::OptionButton>("OptSlipSense", 1).UserClick();
  EXPECT_TRUE(Chk("chKUseSlipSense", 3).Enabled());
  EXPECT_FALSE(d.UseSlipSense(0));
  d.Ctl<forms::OptionButton>("OptSlipSense", 0).UserClick();
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Chk("chKUseSlipSense", i).Enabled());
  EXPECT_EQ(Chk("chKUseSlipSense", 2).Value(), 0);
  EXPECT_TRUE(d.UseSlipSense(0));
  // The function bars show their values in their read-only boxes.
  struct Bar { int index, value; const char* shown; };
  // Three of the bars show their value as it is; bar 1 counts hundredths, so 35 is shown as
  // "0.35".
  for (Bar b : {Bar{1, 35, "0.35"}, Bar{0, 250, "250"}, Bar{2, 4, "4"}, Bar{3, 20, "20"}})  {
    Vsc("vscFunctionStep", b.index).UserScrollTo(b.value);
    EXPECT_EQ(Txt("txtFunctionStep", b.index).Text(), b.shown);
  }
  EXPECT_FLOAT_EQ(d.FctRatio(), 0.35f);
  EXPECT_FLOAT_EQ(d.FctMax(), 250.0f);
  EXPECT_EQ(d.FctExp(), 4);
  EXPECT_EQ(d.DiederConeAngle(), 20);
}

TEST_F(OptionsDialog, EverySpinnersUpArrowCountsUpAndItsDownArrowDown) {
  // The up arrow (UserLine(-1), the arrow at the top) raises the number the box beside shows by
  // the bar's small step; the down arrow lowers it again. Each starts inside its range.
  struct Spin { const char* bar; int index; const char* shown; int from, step; };
  // One step up is checked, then two steps down: the first returns to the start and the second
  // goes below it. For bar 0 the numbers are 100, 110, 100, 90; for the percentage 10, 15, 10, 5,
  // where 5 is also the lowest value allowed.
  for (const Spin& s : {Spin{"VscLimitConeAngle", 0, "txtStatLimitingConeAngle", 25, 1},
                        Spin{"VscLimitConeAngle", 1, "txtStatLimitingConeAngle", 25, 1},
                        Spin{"vscFunctionStep", 3, "txtFunctionStep", 15, 1},
                        Spin{"vscFunctionStep", 2, "txtFunctionStep", 3, 1},
                        Spin{"vscFunctionStep", 0, "txtFunctionStep", 100, 10},
                        Spin{"VscPercent", -1, "lblPercent", 10, 5}}) {
    SCOPED_TRACE(std::string(s.bar) + "(" + std::to_string(s.index) + ")");
    auto& bar = Vsc(s.bar, s.index);
    bar.UserScrollTo(s.from);
    auto shown = [&] {
      // The percentage is shown in a label and the other values in text boxes; the negative index
      // tells them apart.
      const std::string t = s.index < 0 ? d.Ctl<forms::Label>(s.shown).Caption() : Txt(s.shown, s.index).Text();
      return std::stoi(t);
    };
    ASSERT_EQ(shown(), s.from);
    bar.UserLine(-1);
    EXPECT_EQ(shown(), s.from + s.step) << "the up arrow";
    bar.UserLine(+1);
    bar.UserLine(+1);
    EXPECT_EQ(shown(), s.from - s.step) << "the down arrow";
  }
  // The ratio's box shows hundredths: up is larger there too.
  Vsc("vscFunctionStep", 1).UserScrollTo(50);
  // The bar's small step is 5, which is five hundredths here: 50 goes to 55 and the box from 0.50
  // to "0.55".
  Vsc("vscFunctionStep", 1).UserLine(-1);
  EXPECT_EQ(Txt("txtFunctionStep", 1).Text(), "0.55");
}

// The setters move four values off their defaults without raising anything, so the one Apply
// counted is the one from Reset. Nothing is pending after it, and OK therefore just writes the
// values to the store.
TEST_F(OptionsDialog, ResetAppliesThenOKAndSaveWritesTheDefaultsWithoutASecondApply) {
  d.ShearIFA(30);
  d.OptimFct(MisfitFunction::HalfAngleSineMin);
  d.Weighting(false);
  d.FctRatio(0.5f);
  Btn("cmdReset").UserClick();
  EXPECT_EQ(applies.size(), 1u);
  EXPECT_EQ(Txt("txtShearIFA").Text(), "16.7");
  EXPECT_EQ(Chk("chkWeighting").Value(), 1);
  Btn("cmdOK").UserClick();
  EXPECT_EQ(applies.size(), 1u);
  struct Case { const char* section; const char* key; const char* value; };
  for (Case c : {Case{"StereoOptions", "Weighting", "True"}, Case{"ProcessingOptions", "LimitAngle", "30"},
                 Case{"ProcessingOptions", "FctRatio", "0.1"}, Case{"ProcessingOptions", "ShearIFA", "16.7"},
                 Case{"ProcessingOptions", "OptimFct", "5"}, Case{"ProcessingOptions", "WeightingMode", "1"},
                 Case{"ProcessingOptions", "UseSlipSenseS", "True"}, Case{"ProcessingOptions", "ShearFctMax", "30"}})
    EXPECT_EQ(store.GetSetting("Orvane", c.section, c.key, "absent"), c.value) << c.key;
  EXPECT_EQ(store.GetSetting("Orvane", "ShearOptions", "ShearFctMax", "absent"), "absent");
  // The order of the writes is fixed at both ends: the weighting goes first, under StereoOptions,
  // and ShearFctMax last, under ProcessingOptions.
  EXPECT_EQ(store.Writes().front(), "Orvane/StereoOptions/Weighting=True");
  EXPECT_EQ(store.Writes().back(), "Orvane/ProcessingOptions/ShearFctMax=30");
}

// Stored texts may come from another locale or lie out of range. "0,3" is read as 0.3 although the
// point is in force, 900 becomes 360, 2 becomes 5, and a function that is not a number gives code
// 5. The whole load raises one Apply.
TEST_F(OptionsDialog, LoadReadsEitherDecimalSignAndBringsValuesIntoRange) {
  store.SaveSetting("Orvane", "ProcessingOptions", "FctRatio", "0,3");
  store.SaveSetting("Orvane", "ProcessingOptions", "FctMax", "900");
  store.SaveSetting("Orvane", "ProcessingOptions", "FctVariabilityPercent", "2");
  store.SaveSetting("Orvane", "ProcessingOptions", "OptimFct", "x");
  // ProcessingOptions holds no ShearFctMax in this test, and the value under ShearOptions is the
  // one taken.
  store.SaveSetting("Orvane", "ShearOptions", "ShearFctMax", "12.5");
  Btn("cmdLoad").UserClick();
  EXPECT_EQ(applies.size(), 1u);
  EXPECT_FLOAT_EQ(d.FctRatio(), 0.3f);
  EXPECT_FLOAT_EQ(d.FctMax(), 360.0f);
  EXPECT_EQ(Vsc("vscFunctionStep", 0).Value(), 360);
  EXPECT_EQ(d.FctVariabilityPercent(), 5);
  EXPECT_EQ(MisfitFunctionCode(d.OptimFct()), 5);
  EXPECT_FLOAT_EQ(d.Values().ShearFctMax, 12.5f);
}

TEST_F(OptionsDialog, OptionTabTurnsPagesQuietlyAndUserPagesRaiseChangeTab) {
  auto& sst = d.Ctl<forms::TabStrip>("SSTabOptions");
  EXPECT_EQ(sst.Tab(), 4);
  struct Case { int tab, page; };
  // Worksheet tabs 2 to 5 show the page two below their number, and tabs 7 and 8 share page 4. The
  // order of the cases matters: tab 0 comes after page 0, and tabs 1 and 9 come after page 1, and
  // the page is expected to stay where it was.
  for (Case c : {Case{2, 0}, Case{0, 0}, Case{3, 1}, Case{1, 1}, Case{9, 1}, Case{4, 2}, Case{5, 3}, Case{7, 4},
                 Case{8, 4}}) {
    d.OptionTab(c.tab);
    EXPECT_EQ(sst.Tab(), c.page) << c.tab;
  }
  EXPECT_TRUE(pages.empty());
  sst.UserSelectTab(1);
  EXPECT_EQ(pages, (std::vector<int>{1}));
}

// SetUp has initialised the controls once already. The second call must leave the lists at 10, 8
// and 13 entries and not double them.
TEST_F(OptionsDialog, ListsKeepTheirEntriesOnceAndShowTheTextsAsGiven) {
  d.InitialiseControls();
  EXPECT_EQ(Cbo("cmbRejectedIndex").ListCount(), 10);
  EXPECT_EQ(Cbo("cmbRosesView").ListCount(), 8);
  EXPECT_EQ(Cbo("cmbShearFunction").ListCount(), 13);
  EXPECT_EQ(Cbo("cmbShearFunction").List(9), "F10:Mohr Distance MIN ");
  EXPECT_EQ(Chk("chkSmoothing", 0).Caption(), "Smooting dieder margins");
  // In a caption a doubled ampersand shows as a single one; one alone would underline the next
  // letter.
  EXPECT_EQ(Btn("cmdOK").Caption(), "OK && Save");
  EXPECT_EQ(d.Caption(), "Processing Options");
}

// ---- The worksheet's side -------------------------------------------------------------------

struct OptionsSheet {
  ProcessingSheetFixture fx;
  explicit OptionsSheet(const std::string& path) {
    fx.sheet.Lifecycle().FilePathName(path);
    std::vector<DataRow> rows{Fault("F1", "30", "090", "20", "120", "N"), Fault("F2", "60", "200", "40", "250", "I"),
                              Fault("F3", "45", "010", "45", "010", "N"), Fault("F4", "70", "300", "10", "215", "D")};
    // Kinematic axes about p 75/010, b 05/100, t 10/190, as the compilation gives them.
    const char* axes[4][6] = {{"75", "010", "05", "100", "10", "190"}, {"70", "015", "08", "105", "12", "195"},
                              {"78", "005", "04", "095", "09", "185"}, {"72", "020", "06", "110", "11", "200"}};
    // The six values of a fault go into consecutive columns starting at colPPlunge: plunge and
    // trend of p, then of b, then of t. They are written before the rows are handed to the grid.
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (int k = 0; k < 6; ++k) rows[i][static_cast<std::size_t>(DataGridColumns::colPPlunge + k)] = axes[i][k];
    fx.FillSelected(rows);
  }
  frmOrvaneProcessingSheet& W() { return fx.sheet; }
  void Tab(int t) { fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(t); }
  // The dialog is opened through the worksheet's menu, so it gets the worksheet's options and
  // handlers the way a user's click would give them.
  frmDialog_ProcessingOptions& Open() {
    fx.sheet.Ctl<forms::Menu>("mnuDataProcessingOptions").UserClick();
    return fx.sheet.MethodSettingsPart().ProcessingOptionsDialog();
  }
};

class ProcessingOptionsOnWorksheets : public ::testing::Test {
 protected:
  ScopedDecimalSeparator dot{"."};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  // Writes are recorded as "Orvane/ProcessingOptions/IndexRejectedData=9". The slash before the
  // key and the equals sign after it keep longer key names out of the count.
  int RejectedWrites() const {
    int n = 0;
    for (const std::string& w : store.Writes())
      if (w.find("/IndexRejectedData=") != std::string::npos) ++n;
    return n;
  }
};

TEST_F(ProcessingOptionsOnWorksheets, OpeningHandsTheWorksheetsOptionsAndNamesItsFile) {
  OptionsSheet a("/data/Site12.OVX");
  ChangeOptions(a.W(), [&](ProcessingOptionValues& v) {
    v.ShearIFA = 25.5f;
    v.OptimFct = MisfitFunction::CompositeMohrDistanceMin;
    v.IndexRejectedData = 4;
  });
  a.Tab(5);
  frmDialog_ProcessingOptions& d = a.Open();
  EXPECT_TRUE(d.Visible());
  EXPECT_TRUE(a.W().bDialogProcessingOptionsLoaded());
  // The caption shows the file name with its extension in small letters, while the tag keeps the
  // path as it was given. Tab 5 of the worksheet corresponds to page 3 of the dialog.
  EXPECT_EQ(d.Caption(), "Processing Options - [Site12.ovx]");
  EXPECT_EQ(d.Tag(), "/data/Site12.OVX");
  EXPECT_FLOAT_EQ(d.ShearIFA(), 25.5f);
  EXPECT_EQ(MisfitFunctionCode(d.OptimFct()), 11);
  EXPECT_EQ(d.IndexRejectedData(), 4);
  EXPECT_EQ(d.Ctl<forms::TabStrip>("SSTabOptions").Tab(), 3);
  EXPECT_EQ(a.W().CurrentTab(), 5);
  // The rejected index spread from elsewhere reaches the open dialog.
  ChangeOptions(a.W(), [&](ProcessingOptionValues& v) { v.IndexRejectedData = 6; });
  a.W().MethodSettings().ApplyIndexRejectedData();
  EXPECT_EQ(d.IndexRejectedData(), 6);
  d.Ctl<forms::CommandButton>("cmdOK").UserClick();
  EXPECT_FALSE(a.W().bDialogProcessingOptionsLoaded());
  // Opened again: the same dialog, its lists once.
  EXPECT_EQ(&a.Open(), &d);
  EXPECT_EQ(d.Ctl<forms::ComboBox>("cmbShearFunction").ListCount(), 13);
}

TEST_F(ProcessingOptionsOnWorksheets, ApplyFromEitherWorksheetSetsBothAndRerunsEachTab) {
  OptionsSheet a("/d/A.ovx"), b("/d/B.ovx");
  a.Tab(6);
  b.Tab(6);
  // Weighting is set to true first so that the click below turns it off; both worksheets are then
  // expected to hold false.
  ChangeOptions(b.W(), [&](ProcessingOptionValues& v) { v.Weighting = true; });
  frmDialog_ProcessingOptions& d = b.Open();
  d.Ctl<forms::CheckBox>("chkWeighting").UserClick();
  for (OptionsSheet* s : {&a, &b}) {
    EXPECT_FALSE(s->W().Options().Weighting);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s->W().Ctl<forms::CheckBox>("chkWeighting", i).Value(), 0) << i;
    // The flag is up while code sets the controls. If it stayed up after an Apply, later clicks by
    // the user could be taken for changes made by code.
    EXPECT_FALSE(s->W().Flags().bControlInitializing);
  }
  // F5 on the optimisation tab: heading, labels and "R'"; F3 disables "R'".
  struct Case { int fct; const char* label; bool rPrime; };
  for (Case c : {Case{5, "F5", true}, Case{3, "F3", false}}) {
    d.Ctl<forms::ComboBox>("cmbShearFunction").ListIndex(c.fct - 1);
    for (OptionsSheet* s : {&a, &b}) {
      frmOrvaneProcessingSheet& W = s->W();
      EXPECT_EQ(MisfitFunctionCode(W.Options().OptimFct), c.fct);
      EXPECT_TRUE(W.Ctl<forms::Grid>("DataNew").TextMatrix(1, 22).ends_with(c.label));
      EXPECT_EQ(W.Ctl<forms::Label>("lblShear", 57).Caption(), c.label);
      EXPECT_EQ(W.Ctl<forms::Label>("lblShear", 17).Caption(), std::string("Mean ") + c.label + " +");
      EXPECT_EQ(W.Ctl<forms::Label>("lblShear", 62).Caption(), c.label) << "the Mohr tab's function label";
      EXPECT_EQ(W.Ctl<forms::CommandButton>("cmdSigmaOptimize", 4).Enabled(), c.rPrime);
      EXPECT_EQ(W.Ctl<forms::ComboBox>("cboFct", 0).ListIndex(), c.fct - 1);
      EXPECT_EQ(W.Ctl<forms::ComboBox>("cboFct", 1).ListIndex(), c.fct - 1);
    }
  }
}

// Four worksheets stand on different tabs when one Apply goes out. Weighting mode, limit angle and
// rose view reach all four. Smoothing reaches the worksheet on tab 5 but not the one on tab 2, and
// the misfit function does not reach tab 5.
TEST_F(ProcessingOptionsOnWorksheets, EachTabTakesOnlyItsMethodsOptionsAndTabsOneAndNineAreReached) {
  OptionsSheet rose("/d/R.ovx"), dieder("/d/D.ovx"), stereo("/d/S.ovx"), rotation("/d/T.ovx");
  rose.Tab(2);
  dieder.Tab(5);
  stereo.Tab(1);
  rotation.Tab(9);
  for (OptionsSheet* s : {&rose, &dieder, &stereo, &rotation}) {
    ChangeOptions(s->W(), [&](ProcessingOptionValues& v) {
      v.Smoothing = false;
      v.OptimFct = MisfitFunction::CompositeSineMin;
    });
  }
  frmDialog_ProcessingOptions& d = stereo.Open();
  // The setters raise nothing, so the worksheets still hold their old values here. The two clicks
  // below switch real time off and on again, and switching it on sends everything out in one
  // Apply.
  d.Smoothing(true);
  d.OptimFct(MisfitFunction::HalfAngleSineMin);
  d.RoseView(RoseView::AxesOrientationStereonet);
  d.LimitAngle(44);
  d.WeightingMode(0);
  // Real time ticked again applies what was set.
  d.Ctl<forms::CheckBox>("chkApplyImmediate").UserClick();
  d.Ctl<forms::CheckBox>("chkApplyImmediate").UserClick();
  EXPECT_TRUE(dieder.W().Options().Smoothing);
  EXPECT_EQ(MisfitFunctionCode(dieder.W().Options().OptimFct), 5) << "tab 5 takes the right dihedron's options only";
  EXPECT_FALSE(rose.W().Options().Smoothing);
  for (OptionsSheet* s : {&rose, &dieder, &stereo, &rotation}) {
    EXPECT_EQ(s->W().Options().WeightingMode, 0) << s->W().Lifecycle().FilePathName();
    EXPECT_FLOAT_EQ(s->W().Settings().Stat.LimitAngle, 44.0f);
    EXPECT_EQ(s->W().Ctl<forms::ComboBox>("cmbRosesView").ListIndex(), 3);
    EXPECT_EQ(s->W().Ctl<forms::TextBox>("txtStatLimitingConeAngle", 0).Text(), "44");
    EXPECT_EQ(s->W().Ctl<forms::VScrollBar>("VscLimitConeAngle", 1).Value(), 44);
  }
  EXPECT_EQ(rotation.W().CurrentTab(), 9);
  EXPECT_EQ(stereo.W().CurrentTab(), 1);
}

// The weighting click also raises an Apply, but the index in it is unchanged and nothing is
// stored. Choosing entry 4 changes the index and gives two writes, one for each of the two loaded
// worksheets.
TEST_F(ProcessingOptionsOnWorksheets, AChangedRejectedIndexSpreadsOnceAnUnchangedOneNotAtAll) {
  OptionsSheet a("/d/A.ovx"), b("/d/B.ovx");
  a.Tab(4);
  b.Tab(4);
  frmDialog_ProcessingOptions& d = a.Open();
  d.Ctl<forms::CheckBox>("chkWeighting").UserClick();
  EXPECT_EQ(RejectedWrites(), 0);
  d.Ctl<forms::ComboBox>("cmbRejectedIndex").ListIndex(4);
  EXPECT_EQ(RejectedWrites(), 2) << "one spread, which stores the index once per worksheet";
  for (OptionsSheet* s : {&a, &b}) {
    EXPECT_EQ(s->W().Options().IndexRejectedData, 4);
    EXPECT_EQ(s->W().PBTEngine().IndexRejectedData(), "4");
    EXPECT_EQ(s->W().Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(), "&Reject current data (->4)");
  }
}

// A rose view applied from the window: every worksheet's list shows it; the list, finding the
// view its layout holds, draws nothing, so a worksheet showing another tab hands the view to its
// rose engine when its rose tab runs. A view the user picks on the list is drawn at once.
TEST_F(ProcessingOptionsOnWorksheets, AnAppliedRoseViewIsDrawnWhereTheRoseTabRunsOnly) {
  OptionsSheet rose("/d/R.ovx"), stereo("/d/S.ovx");
  rose.Tab(2);
  stereo.Tab(1);
  const RoseView before = stereo.W().RosesEngine().RoseView;
  // Were the starting view already the one applied below, the check that the stereonet worksheet's
  // engine keeps its view would prove nothing.
  ASSERT_NE(before, RoseView::AxesOrientationStereonet);
  frmDialog_ProcessingOptions& d = stereo.Open();
  d.RoseView(RoseView::AxesOrientationStereonet);
  // Real time ticked again applies what was set.
  d.Ctl<forms::CheckBox>("chkApplyImmediate").UserClick();
  d.Ctl<forms::CheckBox>("chkApplyImmediate").UserClick();
  for (OptionsSheet* s : {&rose, &stereo})
    EXPECT_EQ(s->W().Ctl<forms::ComboBox>("cmbRosesView").ListIndex(), 3) << s->W().Lifecycle().FilePathName();
  EXPECT_EQ(rose.W().RosesEngine().RoseView, RoseView::AxesOrientationStereonet) << "the rose tab ran";
  EXPECT_EQ(stereo.W().RosesEngine().RoseView, before) << "the stereonet tab ran, the list drew nothing";
  stereo.Tab(2);
  EXPECT_EQ(stereo.W().RosesEngine().RoseView, RoseView::AxesOrientationStereonet);
  stereo.W().Ctl<forms::ComboBox>("cmbRosesView").UserSelect(1);
  EXPECT_EQ(stereo.W().RosesEngine().RoseView, RoseView::PlanesLinesPitchRake);
}

TEST_F(ProcessingOptionsOnWorksheets, BarsMovedByApplyKeepTheAppliedFriction) {
  OptionsSheet a("/d/A.ovx");
  a.Tab(6);
  // The bar is moved away first, so that the Apply has to move it from 40 to 17. If the bar then
  // wrote its whole value back, the friction would end at 17 and not at the applied 16.7.
  a.W().Ctl<forms::ScrollBar>("hscShearPhi", 2).Value(40);
  frmDialog_ProcessingOptions& d = a.Open();
  d.Ctl<forms::TextBox>("txtShearIFA").UserSetText("16.7");
  d.Ctl<forms::TextBox>("txtShearIFA").UserType("\r");
  EXPECT_FLOAT_EQ(a.W().Options().ShearIFA, 16.7f);
  EXPECT_EQ(a.W().Ctl<forms::TextBox>("txtShear", 1).Text(), "16.7");
  EXPECT_EQ(a.W().Ctl<forms::ScrollBar>("hscShearPhi", 2).Value(), 17);
}

// The friction angle and the cohesion applied from the window: the worksheet's option, its box,
// its bar (at the whole value) and the engine agree, and the bar, finding the value in force,
// neither rounds it nor runs the optimisation again; a bar the user moves does.
TEST_F(ProcessingOptionsOnWorksheets, AppliedFrictionAndCohesionReachBoxBarAndEngineWithoutARunMore) {
  OptionsSheet a("/d/A.ovx");
  a.Tab(6);
  cProcessingShearInterface& e = a.W().ShearEngine();
  int runs = 0;
  const auto sorted = e.SortResults;
  // The handler is wrapped to count the optimisation runs. The old one is copied beforehand and
  // still called, so the results are sorted as usual.
  e.SortResults = [&runs, sorted] {
    ++runs;
    sorted();
  };
  frmDialog_ProcessingOptions& d = a.Open();
  struct Case {
    const char* dialogBox;
    const char* typed;
    int box;  // txtShear(box), its bar hscShearPhi(box + 1)
    float value;
    int bar;
  };
  // Box n goes with bar n + 1. The bars hold whole numbers: 16.7 puts the bar at 17 and 12.4 puts
  // it at 12, while option, box and engine keep the fraction. 31 is whole and is the same
  // everywhere.
  for (const Case& c : {Case{"txtShearIFA", "16.7", 1, 16.7f, 17}, Case{"txtShearCOH", "12.4", 2, 12.4f, 12},
                        Case{"txtShearIFA", "31", 1, 31.0f, 31}}) {
    SCOPED_TRACE(std::string(c.dialogBox) + " " + c.typed);
    // An Apply that changes nothing: what the window's Apply runs by itself.
    runs = 0;
    // The text already in the box is entered again, so this counts the runs of an Apply without a
    // change. The real change below must give the same count; a higher one would mean that the
    // moved bar had started a run of its own.
    d.Ctl<forms::TextBox>(c.dialogBox).UserSetText(d.Ctl<forms::TextBox>(c.dialogBox).Text());
    d.Ctl<forms::TextBox>(c.dialogBox).UserType("\r");
    const int itself = runs;
    runs = 0;
    d.Ctl<forms::TextBox>(c.dialogBox).UserSetText(c.typed);
    d.Ctl<forms::TextBox>(c.dialogBox).UserType("\r");
    const float held = c.box == 1 ? a.W().Options().ShearIFA : a.W().Options().ShearCOH;
    EXPECT_FLOAT_EQ(held, c.value);
    EXPECT_FLOAT_EQ(c.box == 1 ? e.Options().FrictionAngle : e.Options().Cohesion, c.value);
    EXPECT_EQ(a.W().Ctl<forms::TextBox>("txtShear", c.box).Text(), c.typed);
    EXPECT_EQ(a.W().Ctl<forms::ScrollBar>("hscShearPhi", c.box + 1).Value(), c.bar);
    EXPECT_EQ(runs, itself);
  }
  // The user's bar takes its whole value and runs.
  runs = 0;
  auto& bar = a.W().Ctl<forms::ScrollBar>("hscShearPhi", 2);
  // The last case left the bar at 31, so the user's step makes it 32. The option takes that whole
  // value, and at least one run follows.
  bar.Value(bar.Value() + 1);
  EXPECT_FLOAT_EQ(a.W().Options().ShearIFA, 32.0f);
  EXPECT_GT(runs, 0);
}

TEST_F(ProcessingOptionsOnWorksheets, FrictionAndSymmetryOnTheTabReachTheOpenDialogAndTheStrings) {
  OptionsSheet a("/d/A.ovx");
  a.Tab(6);
  frmDialog_ProcessingOptions& d = a.Open();
  auto& friction = a.W().Ctl<forms::TextBox>("txtShear", 1);
  friction.UserSetText("25");
  friction.UserType("\r");
  EXPECT_FLOAT_EQ(a.W().Options().ShearIFA, 25.0f);
  EXPECT_FLOAT_EQ(d.ShearIFA(), 25.0f);
  EXPECT_EQ(d.Ctl<forms::TextBox>("txtShearIFA").Text(), "25");
  // The value came from the worksheet and not from the dialog's user, so the dialog has nothing to
  // apply.
  EXPECT_FALSE(d.Ctl<forms::CommandButton>("cmdApply").Enabled());
  // Fields count from 1: k - 1 fields are cut off the front and the text up to the next tab is
  // returned. A k beyond the last field gives the last field again, because a search that finds no
  // tab leaves the text as it is.
  auto field = [&](int k) {
    std::string s = a.W().ProcessingOptionsOptim();
    for (int i = 1; i < k; ++i) s = s.substr(s.find('\t') + 1);
    return s.substr(0, s.find('\t'));
  };
  EXPECT_EQ(field(7), "25");
  a.W().Ctl<forms::CheckBox>("chkSymmetry").UserClick();
  // Symmetry is written as the check box value, 1 when ticked, whereas the options that are true
  // or false are written as -1 or 0.
  EXPECT_EQ(field(18), "1");
}

TEST_F(ProcessingOptionsOnWorksheets, DialogPagesTurnTheWorksheetButPagesTurnedForItDoNot) {
  OptionsSheet a("/d/A.ovx");
  a.Tab(7);
  frmDialog_ProcessingOptions& d = a.Open();
  EXPECT_EQ(a.W().CurrentTab(), 7) << "placing the dialog on page 4 leaves tab 7";
  auto& pages = d.Ctl<forms::TabStrip>("SSTabOptions");
  struct Case { int page, tab; };
  // A page picked by the user turns the worksheet to the tab two above it, so page 0 leads to tab
  // 2 and page 4 to tab 6. Tabs 7 and 8 share page 4 with tab 6 and are not reached this way.
  for (Case c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{3, 5}, Case{4, 6}}) {
    pages.UserSelectTab(c.page);
    EXPECT_EQ(a.W().CurrentTab(), c.tab) << c.page;
  }
  a.Tab(8);
  // The dialog stands on page 4 after the cases above, so another page is picked first to make the
  // return to page 4 a change. It leads to tab 6, not back to tab 8.
  pages.UserSelectTab(3);
  pages.UserSelectTab(4);
  EXPECT_EQ(a.W().CurrentTab(), 6);
}

TEST_F(ProcessingOptionsOnWorksheets, OptionStringsHoldTheirTabsFields) {
  OptionsSheet a("/d/A.ovx");
  frmOrvaneProcessingSheet& W = a.W();
  // Empty fields are kept, so n tabs give n + 1 fields, and an empty text gives one empty field.
  auto fields = [](const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
      if (c == '\t') out.emplace_back();
      else out.back() += c;
    }
    return out;
  };
  a.Tab(4);
  // The strings are made for the tab in front, and those of the other methods are emptied: after
  // tab 5 the P-B-T string filled on tab 4 is empty again, and after tab 9 all three are.
  W.MethodSettings().SetProcessingOptionsStrings();
  EXPECT_EQ(fields(W.ProcessingOptionsPBT()).size(), 5u);
  EXPECT_TRUE(W.ProcessingOptionsOptim().empty());
  a.Tab(5);
  W.MethodSettings().SetProcessingOptionsStrings();
  const auto dieder = fields(W.ProcessingOptionsDieder());
  ASSERT_EQ(dieder.size(), 7u);
  EXPECT_TRUE(dieder[4].empty());
  EXPECT_TRUE(W.ProcessingOptionsPBT().empty());
  a.Tab(6);
  ChangeOptions(W, [&](ProcessingOptionValues& v) {
    v.IndexRejectedData = 9;
    v.Weighting = true;
    v.WeightingMode = 1;
    v.Smoothing = v.FaultsAsNISDJoint = v.FaultsAsMJoint = false;
    v.ShearIFA = 16.7f;
    v.ShearCOH = 0;
    v.OptimFct = MisfitFunction::CompositeSineMin;
    v.FctRatio = 0.1f;
    v.FctExp = 2;
    v.FctMax = 360;
    v.FctVariabilityPercent = 10;
  });
  for (int i = 0; i <= 3; ++i) W.UseSlipSense(i, true);
  W.Ctl<forms::CheckBox>("chkSymmetry").Value(0);
  W.MethodSettings().SetProcessingOptionsStrings();
  // The 18 fields in order: rejected index 9, weighting -1, its mode 1, three zeros for smoothing
  // and the two joint options, friction 16.7, cohesion 0, function 5, ratio 0.1, exponent 2,
  // maximum 360, variability 10, four slip sense choices at -1, and symmetry 0.
  EXPECT_EQ(W.ProcessingOptionsOptim(), "9\t-1\t1\t0\t0\t0\t16.7\t0\t5\t0.1\t2\t360\t10\t-1\t-1\t-1\t-1\t0");
  a.Tab(9);
  W.MethodSettings().SetProcessingOptionsStrings();
  EXPECT_TRUE(W.ProcessingOptionsPBT().empty() && W.ProcessingOptionsDieder().empty() &&
              W.ProcessingOptionsOptim().empty());
}

TEST_F(ProcessingOptionsOnWorksheets, AWeightingClickSetsEveryBoxAndStoresATensorOnTheInversionTabsOnly) {
  const std::filesystem::path folder = testsupport::MakeTempFolder("orvane_weighting_");
  const std::string data = (folder / "site.ovx").string();
  // Lines of the solution file are counted, and a file that does not exist yet gives 0, so the
  // first stored tensor also shows as a difference of one.
  auto lines = [&] {
    std::ifstream in(mOrvaneSolutionFile::SolutionFilePath(data));
    int n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    return n;
  };
  {
    // The inner block ends the worksheet's life before the folder with its files is removed.
    OptionsSheet a(data);
    frmDialog_ProcessingOptions& d = a.Open();
    struct Case { int tab; int added; };
    // A click on tabs 4, 5 and 6 adds one line to the solution file; on tabs 1, 2 and 3 it changes
    // the weighting but stores nothing. The box clicked is the one with the tab's own number, and
    // the other five must follow it.
    for (Case c : {Case{4, 1}, Case{5, 1}, Case{6, 1}, Case{1, 0}, Case{2, 0}, Case{3, 0}}) {
      a.Tab(c.tab);
      auto& box = a.W().Ctl<forms::CheckBox>("chkWeighting", c.tab);
      const int before = lines();
      box.UserClick();
      EXPECT_EQ(lines() - before, c.added) << "tab " << c.tab;
      for (int i = 1; i <= 6; ++i) EXPECT_EQ(a.W().Ctl<forms::CheckBox>("chkWeighting", i).Value(), box.Value()) << i;
      EXPECT_EQ(a.W().Options().Weighting, box.Value() == 1);
      EXPECT_EQ(d.Ctl<forms::CheckBox>("chkWeighting").Value(), box.Value()) << "the open dialog follows";
      EXPECT_FALSE(a.W().Flags().bControlInitializing);
    }
    // The factor boxes keep four characters and follow each other.
    a.W().Ctl<forms::TextBox>("txtRose", 1).Text("0,855");
    EXPECT_EQ(a.W().Ctl<forms::TextBox>("txtRose", 1).Text(), "0,85");
    EXPECT_EQ(a.W().Ctl<forms::TextBox>("txtRose", 3).Text(), "0,85");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace processing_test
