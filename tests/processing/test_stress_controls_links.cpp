// The stress tensor controls driven without a worksheet: a plain form with the worksheet's
// controls, the optimisation engine alone, and a fake of every link the part asks through, which
// logs what it is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ShearLabels.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/GivenStressTensor.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/StressTensor.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/ProcessingDocument.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cProcessingTabDriverLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cStressTensorEditor.h"

namespace {

using Step = cStressTensorEditor::Step;

// Every link of the part: what the part may ask is logged (with the automatic update flag the
// worksheet would see), anything else fails the test.
class FakeLinks : public cProcessingWorksheetLink,
                  public cProcessingTabDriverLink,
                  public cProcessingLayoutStepsLink,
                  public cProcessingMethodSettingsLink {
 public:
  explicit FakeLinks(const cProcessingSheetFlags& flags) : flags_(flags) {}
  std::vector<std::string> log;
  std::string solutionFile;

  void RepositionLoadedFormsInFront() override { log.push_back("front"); }
  void sstProcessing_Click(int previousTab) override {
    log.push_back("tab " + std::to_string(previousTab) + (flags_.bAutoUpdate ? " auto" : ""));
  }
  void Trace(const char* call) override { log.push_back(call); }
  std::string SolutionFilePath() const override { return solutionFile; }
  void RepositionOptionForm() override { log.push_back("option form"); }
  void FrictionCohesionChanged() override { log.push_back("friction"); }
  void SetProcessingOptionsStrings() override { log.push_back("option strings"); }
  void cmdUpdate_Click() override { log.push_back("update"); }

  int CurrentTab() const override { Unexpected("CurrentTab"); }
  ProcessingTab ActiveTab() const override { Unexpected("ActiveTab"); }
  bool TransferData(bool, bool) override { Unexpected("TransferData"); }
  void RunTab(int) override { Unexpected("RunTab"); }
  void WriteDataRows(int, int, const std::function<std::string(int r, int c)>&) override { Unexpected("WriteDataRows"); }
  void DrawStereoSubsetLegend() override { Unexpected("DrawStereoSubsetLegend"); }
  void RedrawAtNewSize(int) override { Unexpected("RedrawAtNewSize"); }
  void ResultChanged() override {}
  const ProcessingSheetLayout::State& State() const override { Unexpected("State"); }
  ::RoseView ShownRoseView() const override { Unexpected("ShownRoseView"); }
  void ShowRoseView(::RoseView) override { Unexpected("ShowRoseView"); }
  void TakeRoseView(::RoseView) override { Unexpected("TakeRoseView"); }
  void ResizeTabInterior(bool) override { Unexpected("ResizeTabInterior"); }
  bool SubsetLegendNeeds(int) override { Unexpected("SubsetLegendNeeds"); return false; }
  void CloseFloatingBox(ProcessingSheetLayout::Box) override { Unexpected("CloseFloatingBox"); }
  const cProcessingLayoutStepsLink::BoxMaker& FloatingBoxMaker() const override { Unexpected("FloatingBoxMaker"); }
  void FloatingBoxMaker(cProcessingLayoutStepsLink::BoxMaker) override { Unexpected("FloatingBoxMaker"); }
  void Form_Resize() override { Unexpected("Form_Resize"); }
  void ShowOptionsInDialog() override { Unexpected("ShowOptionsInDialog"); }
  void ApplyIndexRejectedData() override { Unexpected("ApplyIndexRejectedData"); }
  void SetBarQuietly(const char*, int, int) override { Unexpected("SetBarQuietly"); }
  void ShowMisfitFunction(bool, bool) override { Unexpected("ShowMisfitFunction"); }
  void ShowDeclaredOption(const char*) override { Unexpected("ShowDeclaredOption"); }
  void AllowWarningMessages(bool) override { Unexpected("AllowWarningMessages"); }
  void DisplayTextSize(int) override { Unexpected("DisplayTextSize"); }
  void MagneticDeclination(const std::string&) override { Unexpected("MagneticDeclination"); }
  void AutoUpdate(bool) override { Unexpected("AutoUpdate"); }
  void WeightingMode(int) override { Unexpected("WeightingMode"); }
  void FctExp(int) override { Unexpected("FctExp"); }
  void FctMax(float) override { Unexpected("FctMax"); }
  void FctRatio(float) override { Unexpected("FctRatio"); }

 private:
  [[noreturn]] static void Unexpected(const char* call) {
    throw std::logic_error(std::string("the stress controls asked for ") + call);
  }
  const cProcessingSheetFlags& flags_;
};

struct Rig {
  ScopedDecimalSeparator comma{","};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  forms::Form form{"frmStressControls"};
  ProcessingSheetViews views{form};
  ProcessingEngines engines;
  EngineSettings display;
  ProcessingOptionValues options;
  cProcessingSheetFlags flags;
  ProcessingDialogState dialogs;
  ProcessingSheetSwitches switches;
  ProcessingRunState run;
  FakeLinks links{flags};
  ProcessingDocument document;
  cProcessingStressControls part{views, links, engines, display, options, flags, dialogs, switches, run,
                                 document, links, links};

  Rig() {
    // A step that ended is told to the run state, which the worksheet's solutions observe.
    run.StepEnded.Add([this] { links.log.push_back("record"); });
    // So is each engine call, which the worksheet's tab driver traces.
    run.EngineCall.Add([this](const char* call) { links.log.push_back(call); });
    // And each edit of the tensor, for which the worksheet's optimisation commands compute the
    // stability curves again.
    run.ShearInputChanged.Add([this] { links.log.push_back("curves"); });
    CreateProcessingSheetControls(form);
    form.Show();
    engines.oProcessingShearInterface = std::make_unique<cProcessingShearInterface>();
    flags.bAutoUpdate = false;
    flags.bControlInitializing = false;
    part.Wire();
    part.ConnectEngineEvents();
  }
  bool Logged(const std::string& entry) const {
    return std::find(links.log.begin(), links.log.end(), entry) != links.log.end();
  }
};

// R typed and entered becomes the current tensor's R, with R' of the axes; the part asks the
// worksheet for what follows through its links and tells the run state of the edit once, for the
// stability curves.
TEST(StressControlsLinks, AnEnteredRBecomesCurrent) {
  Rig r;
  auto& rBox = r.views.shear.txtShearRvalue();
  rBox.Text("0,3");
  rBox.UserKeyPress(13);
  EXPECT_EQ(r.run.CurrentTensor.Given().RText(), "0,30");  // completed as the engine stores it
  EXPECT_EQ(r.run.CurrentTensor.Given().RPrimeText(), "0,30");
  EXPECT_EQ(r.views.shear.txtShearRPrimeValue().Text(), "0,30");
  EXPECT_TRUE(r.views.sheet.cmdUpdate().Enabled());
  EXPECT_EQ(std::count(r.links.log.begin(), r.links.log.end(), "curves"), 1);
  EXPECT_TRUE(r.Logged("front"));
}

// The stability pictures of the axis asked for (and of R) are blanked, no others; the recording
// goes to the solutions and a refresh to the worksheet's tab entry with the update forced on.
TEST(StressControlsLinks, StepsReachTheirPicturesAndLinks) {
  Rig r;
  for (int i = 0; i <= 3; ++i) {
    r.views.shear.pctRegressionCurve(i).BackColor(0x123456);
    r.views.shear.pctRegression(i).BackColor(0x123456);
  }
  r.part.RunStep(static_cast<int>(Step::ClearAxisStability), 2);
  r.part.RunStep(static_cast<int>(Step::ClearRStability), 0);
  for (int i = 0; i <= 3; ++i) {
    const forms::Color expected = i == 1 || i == 3 ? 0xFFFFFFu : 0x123456u;
    EXPECT_EQ(r.views.shear.pctRegressionCurve(i).BackColor(), expected) << i;
    EXPECT_EQ(r.views.shear.pctRegression(i).BackColor(), expected) << i;
  }
  r.part.RunStep(static_cast<int>(Step::SolutionRecording), 0);
  r.part.RunStep(static_cast<int>(Step::Refresh), 0);
  EXPECT_EQ(r.links.log, (std::vector<std::string>{"record", "tab -3 auto"}));
  EXPECT_FALSE(r.flags.bAutoUpdate) << "the update flag is given back";
}

// The optimisation engine's optimised tensor reaches the current tensor as a value and the boxes
// show it.
TEST(StressControlsLinks, TheOptimisedTensorBecomesCurrent) {
  Rig r;
  GivenStressTensor optimised;
  optimised.GiveAxis(0, "10,000/020,000");
  optimised.GiveAxis(1, "80,000/200,000");
  optimised.GiveAxis(2, "00,000/110,000");
  optimised.Given.R = stress_text::ParseRatio("0,4");
  r.engines.oProcessingShearInterface->UpdateStresses(optimised, 0.4f);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(r.run.CurrentTensor.Given().AxisText(k), optimised.AxisText(k)) << k;
  EXPECT_EQ(r.run.CurrentTensor.Given().RText(), "0,4");
  EXPECT_EQ(r.views.shear.txtShearSigmaOrient(1).Text(), "10/020");
  EXPECT_EQ(r.views.shear.hscShearR().Value(), 40);
}

// Axes typed but not applied are applied when another control takes the focus: only while the
// Apply button shows and the focus is the user's, not one the window moves while it lays itself
// out. Applied, they become the current tensor's axes and the Apply button hides; otherwise
// nothing changes.
TEST(StressControlsLinks, PendingAxesAreAppliedOnlyWhileTheyArePending) {
  enum class By { Call, UserFocus, LayoutFocus };
  struct Case {
    const char* name;
    bool applyShowing;
    By by;
    bool applied;
  };
  const Case cases[] = {{"pending", true, By::Call, true},
                        {"nothing typed", false, By::Call, false},
                        {"the user's focus on a bar", true, By::UserFocus, true},
                        {"a focus the layout moves", true, By::LayoutFocus, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    const GivenStressTensor before = r.run.CurrentTensor.Given();
    const char* typed[] = {"00/010", "90/000", "00/100"};
    for (int i = 1; i <= 3; ++i) r.views.shear.txtShearSigmaOrient(i).Text(typed[i - 1]);
    r.views.shear.cmdRotOptim_ApplyTensor().Visible(c.applyShowing);
    if (c.by == By::Call) {
      EXPECT_EQ(r.part.ApplyPendingAxes(3), c.applied);
    } else {
      forms::QuietGuard laidOut(r.flags.bControlInitializing, c.by == By::LayoutFocus);
      r.views.shear.hscShearR().GotFocus();
    }
    if (c.applied) {
      const std::optional<StressTensor> t = r.run.CurrentTensor.Value();
      ASSERT_TRUE(t.has_value());
      EXPECT_NEAR(t->Axes[0].Azimuth, 10.0f, 0.01f);
      EXPECT_NEAR(t->Axes[0].Plunge, 0.0f, 0.01f);
      EXPECT_NEAR(t->Axes[2].Azimuth, 100.0f, 0.01f);
      EXPECT_FALSE(r.views.shear.cmdRotOptim_ApplyTensor().Visible());
      EXPECT_TRUE(r.Logged("curves"));
    } else {
      EXPECT_TRUE(r.run.CurrentTensor.Given() == before);
      EXPECT_EQ(r.views.shear.cmdRotOptim_ApplyTensor().Visible(), c.applyShowing);
      EXPECT_TRUE(r.links.log.empty());
    }
  }
}

// A bar the user leaves stores the tensor it set; a focus the window moves off a bar while it
// lays itself out stores nothing.
TEST(StressControlsLinks, ABarLeftByTheUserStoresTheTensorAndOneLeftByTheLayoutDoesNot) {
  const struct {
    const char* name;
    bool laidOut;
  } cases[] = {{"the user", false}, {"the layout", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    r.engines.oProcessingShearInterface->TensorNoChange(false);
    {
      forms::QuietGuard laidOut(r.flags.bControlInitializing, c.laidOut);
      r.views.shear.hscShearR().LostFocus();
      r.views.shear.txtShearPhiValue(0).LostFocus();
    }
    EXPECT_EQ(r.Logged("Shear.SaveTensor"), !c.laidOut);
    EXPECT_EQ(r.links.log.empty(), c.laidOut);
  }
}

// The end of a rotation dragged on the net: the axes it left (held in the axis boxes' tags)
// become current, the rotation controls of that axis go back to 0 and an update is offered.
TEST(StressControlsLinks, TheEndOfADraggedRotationKeepsItsAxes) {
  Rig r;
  {
    forms::QuietGuard quiet(r.flags.bDesactivatehscShearAxisRotationAngle_Change);
    r.views.shear.hscShearAxisRotationAngle(2).Value(30);
  }
  r.views.shear.txtShearSigmaRotAngle(2).Text("30");
  r.part.Editor().RotationTag[2] = "30";
  const char* left[] = {"00/030", "90/000", "00/120"};
  for (std::size_t i = 1; i <= 3; ++i) r.part.Editor().OrientTag[i] = left[i - 1];
  r.views.sheet.cmdUpdate().Enabled(false);
  r.part.EndAxisRotation(2);
  const std::optional<StressTensor> t = r.run.CurrentTensor.Value();
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(t->Axes[0].Azimuth, 30.0f, 0.01f);
  EXPECT_NEAR(t->Axes[2].Azimuth, 120.0f, 0.01f);
  EXPECT_EQ(r.views.shear.hscShearAxisRotationAngle(2).Value(), 0);
  EXPECT_EQ(r.views.shear.txtShearSigmaRotAngle(2).Text(), "0");
  EXPECT_EQ(r.part.Editor().RotationTag[2], "0");
  EXPECT_TRUE(r.views.sheet.cmdUpdate().Enabled());
}

// Mark with no file of its own is refused with the reason.
TEST(StressControlsLinks, MarkingWithoutASolutionFileIsRefused) {
  Rig r;
  EXPECT_FALSE(r.part.InputTensorLabelOK("label", ""));
  ASSERT_EQ(r.box.Count(), 1);
  EXPECT_NE(r.box.Calls()[0].prompt.find("Save the data file first"), std::string::npos);
}

}  // namespace

// Enter in the initial data box: nT is no less than the data left after the separations, the
// share of used data follows in both its labels, and the tensor is processed again when data are
// left.
TEST(StressControlsLinks, TheInitialDataCountEnteredIsHeldAboveTheDataLeft) {
  struct Case {
    std::string typed, left, shown, ratio;
    int processed;
  };
  const Case cases[] = {{"10", "25", "25", "100 %", 1}, {"50", "25", "50", "50 %", 1},
                        {"8", "0", "8", "0 %", 0}, {"0", "0", "0", "kept", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " " + c.left);
    Rig r;
    for (ShearUsedDataLabel l : kShearUsedDataLabels) r.views.shear.lblShear(l).Caption("kept");
    r.views.shear.lblShearDataAfterSeparationValue().Caption(c.left);
    auto& box = r.views.shear.txtShear(0);
    box.Text(c.typed);
    box.UserKeyPress(13);
    EXPECT_EQ(box.Text(), c.shown);
    for (ShearUsedDataLabel l : kShearUsedDataLabels) EXPECT_EQ(r.views.shear.lblShear(l).Caption(), c.ratio);
    EXPECT_EQ(std::count(r.links.log.begin(), r.links.log.end(), "Shear.ProcessShear"), c.processed);
    EXPECT_TRUE(r.Logged("front"));
  }
}

// The friction angle and the cohesion entered in their boxes are held to their ranges and their
// bars follow (the cohesion's bar at the value typed when within its range); a bar moved writes
// its whole value. Each reaches the options, the dialogs and the tab.
TEST(StressControlsLinks, FrictionAndCohesionFollowTheirBoxesAndBars) {
  struct Case {
    int box;
    std::string typed;
    int barBefore;
    std::string shown;
    float value;
    int bar;
  };
  const Case cases[] = {
      {1, "75", 17, "60", 60.0f, 60},     {1, "16.7", 20, "16.7", 16.7f, 17}, {1, "16,7", 20, "16,7", 16.7f, 17},
      {1, "-3", 20, "0", 0.0f, 0},        {2, "70", 5, "50", 50.0f, 5},        {2, "12.5", 5, "12.5", 12.5f, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Rig r;
    auto& bar = r.views.shear.hscShearPhi(c.box + 1);
    // The bar at the value in force, which it then shows.
    (c.box == 1 ? r.options.ShearIFA : r.options.ShearCOH) = static_cast<float>(c.barBefore);
    bar.Value(c.barBefore);
    ASSERT_TRUE(r.links.log.empty());
    auto& box = r.views.shear.txtShear(c.box);
    box.Text(c.typed);
    box.UserKeyPress(13);
    EXPECT_EQ(box.Text(), c.shown);
    EXPECT_FLOAT_EQ(c.box == 1 ? r.options.ShearIFA : r.options.ShearCOH, c.value);
    EXPECT_EQ(bar.Value(), c.bar);
    EXPECT_TRUE(r.Logged("friction"));
    EXPECT_TRUE(r.Logged("tab -3 auto"));
    EXPECT_EQ(r.Logged("Shear.DrawMohr"), c.box == 2);
  }
  Rig r;
  auto& bar = r.views.shear.hscShearPhi(2);
  bar.Value(33);
  EXPECT_EQ(r.views.shear.txtShear(1).Text(), "33");
  EXPECT_FLOAT_EQ(r.options.ShearIFA, 33.0f);
  EXPECT_TRUE(r.Logged("friction"));
  EXPECT_FALSE(r.Logged("Shear.DrawMohr"));
}
