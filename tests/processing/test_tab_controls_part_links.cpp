// The method tabs' own controls (cProcessingTabControls) driven without a worksheet: a plain form
// with the processing controls, its views, a real P-B-T engine over that form, and fakes of what
// the part asks of the worksheet and of its sibling parts, each logging the calls it is meant to
// answer and failing the test on any other.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/DiederTabBinding.h"
#include "processing/PbtTabBinding.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/ReadoutLabels.h"
#include "processing/cProcessingDiederCommands.h"
#include "processing/cProcessingDiederCommandsLink.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingPointerLink.h"
#include "processing/cProcessingShearCommandsLink.h"
#include "processing/cProcessingTabControls.h"
#include "processing/cProcessingWorksheetLink.h"

namespace {

// A call the scenario does not expect: the part asked the worksheet or a sibling for more than it
// should.
template <class T>
T Unexpected(const char* what) {
  throw std::logic_error(std::string("unexpected call: ") + what);
}

using Log = std::vector<std::string>;

struct FakeWorksheet : cProcessingWorksheetLink, cProcessingSheetLink {
  Log& log;
  cProcessingSheetFlags flags;
  ProcessingTab active = ProcessingTab::PbtAxes;
  explicit FakeWorksheet(Log& l) : log(l) {}
  void RepositionLoadedFormsInFront() override { log.push_back("front"); }
  int CurrentTab() const override { return TabIndex(active); }
  ProcessingTab ActiveTab() const override { return active; }
  bool TransferData(bool, bool) override { return Unexpected<bool>("TransferData"); }
  void sstProcessing_Click(int) override { Unexpected<void>("sstProcessing_Click"); }
  void RunTab(int) override { Unexpected<void>("RunTab"); }
  cProcessingSheetFlags& Flags() override { return flags; }
  void MarkSelectedData(bool) override { Unexpected<void>("MarkSelectedData"); }
  int CountInitialData(bool) override { return Unexpected<int>("CountInitialData"); }
  std::string SubsetUsed(bool) override { return Unexpected<std::string>("SubsetUsed"); }
  std::string ActiveTitle() const override { return {}; }
  void ActiveTitle(const std::string&) override { Unexpected<void>("ActiveTitle"); }
  void ColumnHeaders() override { Unexpected<void>("ColumnHeaders"); }
  void ShowNonSelectedSubsets() override { log.push_back("show non-selected"); }
  void HighlightSelectedSubsets() override { log.push_back("highlight"); }
  bool DataColSort(int) override { return Unexpected<bool>("DataColSort"); }
  void DrawSubsetlegend(forms::PictureBox&, int) override { Unexpected<void>("DrawSubsetlegend"); }
  void UntickRejectedSubsets(const std::string&) override {}
  void Refresh() override {}
};

// The undo copy of the index column, each copy taken logged with its caption.
struct LoggedIndexUndo : cIndexColumnUndo {
  explicit LoggedIndexUndo(Log& log) {
    Observe([&log](const std::string& caption) { log.push_back("undo copy " + caption); });
  }
};

// The separation frame: the title logged; the command runs only where the scenario lets it.
struct FakeDiederCommands : cProcessingDiederCommandsLink {
  Log& log;
  explicit FakeDiederCommands(Log& l) : log(l) {}
  bool SeparationRefused(const char*, const std::function<bool()>& refuses) override { return refuses(); }
  void RunDiederSeparation(const char* title, const std::function<void()>&) override {
    log.push_back(std::string("separation ") + title);
  }
  void cmdDiederNextSeparation_Click() override { Unexpected<void>("cmdDiederNextSeparation_Click"); }
  void cmdDiederPreviousSeparation_Click() override { Unexpected<void>("cmdDiederPreviousSeparation_Click"); }
  void cmdDiederAutomaticSeparation_Click() override { Unexpected<void>("cmdDiederAutomaticSeparation_Click"); }
  void txtDiederDataInitialSubsetValue_KeyPress(int&) override { Unexpected<void>("KeyPress"); }
};

struct FakeMethodSettings : cProcessingMethodSettingsLink {
  Log& log;
  explicit FakeMethodSettings(Log& l) : log(l) {}
  void ShowOptionsInDialog() override { Unexpected<void>("ShowOptionsInDialog"); }
  void ApplyIndexRejectedData() override { Unexpected<void>("ApplyIndexRejectedData"); }
  void FrictionCohesionChanged() override { Unexpected<void>("FrictionCohesionChanged"); }
  void SetProcessingOptionsStrings() override { Unexpected<void>("SetProcessingOptionsStrings"); }
  void SetBarQuietly(const char*, int, int) override { Unexpected<void>("SetBarQuietly"); }
  void cmdUpdate_Click() override { log.push_back("update"); }
  void ShowMisfitFunction(bool, bool) override { Unexpected<void>("ShowMisfitFunction"); }
  void ShowDeclaredOption(const char*) override { Unexpected<void>("ShowDeclaredOption"); }
  void AllowWarningMessages(bool) override { Unexpected<void>("AllowWarningMessages"); }
  void DisplayTextSize(int) override { Unexpected<void>("DisplayTextSize"); }
  void MagneticDeclination(const std::string&) override { Unexpected<void>("MagneticDeclination"); }
  void AutoUpdate(bool) override { Unexpected<void>("AutoUpdate"); }
  void WeightingMode(int) override { Unexpected<void>("WeightingMode"); }
  void FctExp(int) override { Unexpected<void>("FctExp"); }
  void FctMax(float) override { Unexpected<void>("FctMax"); }
  void FctRatio(float) override { Unexpected<void>("FctRatio"); }
};

struct FakeLayout : cProcessingLayoutStepsLink {
  void Form_Resize() override {}
  Log& log;
  BoxMaker maker;
  explicit FakeLayout(Log& l) : log(l) {}
  const ProcessingSheetLayout::State& State() const override {
    return Unexpected<const ProcessingSheetLayout::State&>("State");
  }
  ::RoseView shown = ::RoseView::PlanesLinesStereonets;
  ::RoseView ShownRoseView() const override { return shown; }
  void ShowRoseView(::RoseView) override { Unexpected<void>("ShowRoseView"); }
  void TakeRoseView(::RoseView v) override { log.push_back("rose view " + std::to_string(RoseViewCode(v))); }
  void ResizeTabInterior(bool) override { Unexpected<void>("ResizeTabInterior"); }
  bool SubsetLegendNeeds(int) override { return Unexpected<bool>("SubsetLegendNeeds"); }
  void RepositionOptionForm() override { Unexpected<void>("RepositionOptionForm"); }
  void CloseFloatingBox(ProcessingSheetLayout::Box) override { Unexpected<void>("CloseFloatingBox"); }
  const BoxMaker& FloatingBoxMaker() const override { return maker; }
  void FloatingBoxMaker(BoxMaker) override { Unexpected<void>("FloatingBoxMaker"); }
};




class TabControlsPartLinks : public ::testing::Test {
 protected:
  TabControlsPartLinks() {
    CreateProcessingSheetControls(form);
    engines.oProcessingPBTInterface = std::make_unique<cProcessingPBTInterface>();
    BindPbtEngine(*engines.oProcessingPBTInterface, form, worksheet);
  }

  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  forms::Form form{"frmOrvaneProcessingSheet"};
  ProcessingSheetViews views{form};
  Log log;
  FakeWorksheet worksheet{log};
  LoggedIndexUndo indexUndo{log};
  FakeDiederCommands diederCommands{log};
  int pbtPicture = 0;
  FakeMethodSettings methodSettings{log};
  FakeLayout layout{log};
  ObserverList<> subsetSelectionAsked;
  ProcessingEngines engines;
  ProcessingSheetSwitches switches;
  std::array<std::string, 2> statSeparationText;
  cProcessingTabControls part{views, worksheet, worksheet, engines, worksheet.flags, switches,
                              {.indexUndo = indexUndo, .diederCommands = diederCommands,
                               .currentPbtPicture = pbtPicture, .update = methodSettings, .layout = layout,
                               .subsetSelectionAsked = subsetSelectionAsked, .statSeparationText = statSeparationText}};
};

}  // namespace

// The P-B-T threshold bar counts from its top: the factor is a tenth of the distance from the
// bar's maximum, shown in its box and handed to the engine; while the engine itself moves the bar
// nothing changes. The dialogs come back in front either way.
TEST_F(TabControlsPartLinks, PbtThresholdBarSetsTheFactorShownAndTheEngines) {
  struct Case {
    int max, value;
    bool quiet;
    const char* text;
    float factor;
  };
  const Case cases[] = {{30, 5, false, "2.5", 2.5f}, {30, 0, false, "3", 3.0f}, {12, 12, false, "0", 0.0f},
                        {30, 5, true, "1", 7.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.max) + "/" + std::to_string(c.value) + (c.quiet ? " quiet" : ""));
    cProcessingPBTInterface& e = *engines.oProcessingPBTInterface;
    e.ThresholdFactor(7.0f);
    views.pbt.TxtPBT(0).Text("1");
    auto& bar = views.pbt.VScPBT();
    bar.Max(c.max);
    bar.Value(c.value);
    worksheet.flags.bPBTvscTreshold_ChangeDesactivate = c.quiet;
    log.clear();
    part.VScPBT_Change();
    EXPECT_EQ(views.pbt.TxtPBT(0).Text(), c.text);
    EXPECT_FLOAT_EQ(e.ThresholdFactor(), c.factor);
    EXPECT_EQ(log, Log{"front"});
  }
}

// Previous and Next run in the right dihedron's separation frame under their own titles; Auto
// Reject with "1 by 1" on a large count asks first, and a No leaves the frame unused.
TEST_F(TabControlsPartLinks, PbtSeparationCommandsRunInTheSeparationFrame) {
  struct Case {
    int index;
    bool oneByOne;
    int answer;
    Log expected;
    int questions;
  };
  const std::vector<Case> cases = {
      {1, false, 0, {"separation PBT Previous Separation "}, 0},
      {2, false, 0, {"separation PBT Next Separation "}, 0},
      {0, false, 0, {"separation PBT Automatic Separation "}, 0},
      {0, true, vb::vbNo, {}, 1},
      {0, true, vb::vbYes, {"separation PBT Automatic Separation "}, 1},
      {3, false, 0, {}, 0},
  };
  switches.intAutoRefreshLimit = -1;  // any count is large
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + (c.oneByOne ? " 1 by 1" : ""));
    engines.oProcessingPBTInterface->SeparateOneByOne(c.oneByOne);  // as the sheet hands its "1 by 1" box
    box.Reset();
    if (c.answer) box.Answer(c.answer);
    log.clear();
    part.CmdPbt_Click(c.index);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(box.Count(), c.questions);
  }
}

// The rose view list shows the layout's view: set to the view the layout holds (shown from code),
// it hands nothing on and draws nothing; the third section button opens the minor-subset
// selection.
TEST_F(TabControlsPartLinks, RoseViewAndSectionButtonsReachTheirParts) {
  auto& list = views.rose.cmbRosesView();
  // The worksheet fills the list as it loads.
  while (list.ListCount() < 3) list.AddItem("view");
  for (int i : {0, 2}) {
    layout.shown = *RoseViewOf(i);
    log.clear();
    list.ListIndex(i);
    part.cmbRosesView_Click();
    EXPECT_TRUE(log.empty()) << i;
  }
  log.clear();
  const int asked = subsetSelectionAsked.Add([this] { log.push_back("select minor subsets"); });
  part.cmdRoses_Section_Click(2);
  EXPECT_EQ(log, Log{"select minor subsets"});
  subsetSelectionAsked.Forget(asked);
}

// Enter in a rotation angle box moves its bar to the whole angle typed; an angle outside the
// bar's range, or the bar's own angle, leaves the bar and the box shows the bar's angle; a text
// that is no number changes nothing. Keys other than digits, '-', '/' and backspace are eaten.
TEST_F(TabControlsPartLinks, RotationAngleBoxMovesItsBarOnEnter) {
  struct Case {
    const char* typed;
    int bar;
    int barAfter;
    const char* textAfter;
  };
  const Case cases[] = {{"45", 10, 45, "45"},   {"-180", 0, -180, "-180"}, {"44.6", 0, 45, "44.6"},
                        {"10.2", 10, 10, "10"}, {"200", 30, 30, "30"},     {"abc", 30, 30, "abc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto& box = views.rotation.txtRotationAngle(1);
    auto& bar = views.rotation.hscRotationAngle(1);
    bar.Value(c.bar);
    box.Text(c.typed);
    int key = 13;
    part.txtRotationAngle_KeyPress(1, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(bar.Value(), c.barAfter);
    EXPECT_EQ(box.Text(), c.textAfter);
  }
  for (auto [key, kept] : {std::pair{'7', true}, {'-', true}, {'/', true}, {8, true}, {'x', false}, {'.', false}}) {
    int k = key;
    part.txtRotationAngle_KeyPress(1, k);
    EXPECT_EQ(k, kept ? key : 0) << key;
  }
}

namespace {

// The right dihedron tab's commands over the same plain form, with a real right dihedron engine.
class DiederCommandsPartLinks : public ::testing::Test {
 protected:
  DiederCommandsPartLinks() {
    CreateProcessingSheetControls(form);
    // The grid is the view of the sheet's rows, as on the worksheet.
    rowsView = std::make_unique<cProcessingRowsView>(rows, form.Ctl<forms::Grid>("DataNew"));
    engines.oProcessingDiederInterface = std::make_unique<cProcessingDiederInterface>();
    BindDiederEngine(*engines.oProcessingDiederInterface, form, worksheet);
  }
  cProcessingRows rows;
  std::unique_ptr<cProcessingRowsView> rowsView;

  // The pointer of the worksheet, its tab control, grid and subset tree, all equal to p.
  bool PointersAre(int p) const {
    return views.sheet.MousePointer() == p && views.sheet.sstProcessing().MousePointer() == p &&
           views.sheet.DataNew().MousePointer() == p && views.sheet.tvwSubsetManager().MousePointer() == p;
  }

  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  forms::Form form{"frmOrvaneProcessingSheet"};
  ProcessingSheetViews views{form};
  Log log;
  FakeWorksheet worksheet{log};
  LoggedIndexUndo indexUndo{log};
  // The run state's notice of a step that ended, which the worksheet's solutions observe.
  ProcessingRunState run;
  int recordObserver = run.StepEnded.Add([this] { log.push_back("record step"); });
  // And its notice of a recount of the optimisation's separation, which the floating box follows.
  int recountObserver = run.ShearSeparationRecounted.Add([this] { log.push_back("shear recount"); });
  FakeMethodSettings methodSettings{log};
  ProcessingEngines engines;
  EngineSettings display;
  ProcessingDialogState dialogs;
  ProcessingSheetSwitches switches;
  ProcessingPictureFocus focus;
  std::vector<int> tabCommands;
  cProcessingDiederCommands part{views, worksheet, worksheet, engines, display, worksheet.flags, dialogs,
                                 switches, focus,
                                 {.indexUndo = indexUndo, .stepEnded = run.StepEnded,
                                  .update = methodSettings, .shearSeparationRecounted = run.ShearSeparationRecounted},
                                 [this](int command) { tabCommands.push_back(command); }};
};

}  // namespace

// A separation command runs with the hourglass on the worksheet, its tab control, grid and tree,
// and with the threshold bar quiet; after it the pointers and the bar are back, the indexes count
// as changed and the step is recorded among the solutions.
TEST_F(DiederCommandsPartLinks, SeparationRunsBusyAndRecordsItsStep) {
  bool busyInside = false, quietInside = false;
  part.RunDiederSeparation("Dieder Next Separation ", [&] {
    busyInside = PointersAre(forms::vbHourglass);
    quietInside = worksheet.flags.bDiedervscTreshold_ChangeDesactivate;
  });
  EXPECT_TRUE(busyInside);
  EXPECT_TRUE(quietInside);
  EXPECT_TRUE(PointersAre(forms::vbDefault));
  EXPECT_FALSE(worksheet.flags.bDiedervscTreshold_ChangeDesactivate);
  EXPECT_TRUE(switches.bIndexChanged);
  EXPECT_EQ(log, Log{"record step"});
  EXPECT_EQ(box.Count(), 0);
}

// A failure ends the command with one message that carries the platform's number of the failure;
// the pointers, the bar and the grid's drawing are given back, and nothing is recorded.
TEST_F(DiederCommandsPartLinks, FailedSeparationReportsAndGivesEverythingBack) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* number;
  };
  const std::vector<Case> cases = {
      {"subscript", [] { throw std::out_of_range("out of range"); }, "9"},
      {"memory", [] { throw std::bad_alloc(); }, "7"},
      {"other", [] { throw std::runtime_error("broken"); }, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.Reset();
    log.clear();
    switches.bIndexChanged = false;
    part.RunDiederSeparation("Dieder Automatic Separation ", [&] {
      views.sheet.DataNew().Redraw(false);
      c.fail();
    });
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().title, "Dieder Automatic Separation ");
    EXPECT_EQ(box.Last().prompt.rfind(std::string("Error when processing separation\r\nError N\xc2\xb0 ") + c.number +
                                          ":  ",
                                      0),
              0u)
        << box.Last().prompt;
    EXPECT_TRUE(PointersAre(forms::vbDefault));
    EXPECT_FALSE(worksheet.flags.bDiedervscTreshold_ChangeDesactivate);
    EXPECT_TRUE(views.sheet.DataNew().Redraw());
    EXPECT_FALSE(switches.bIndexChanged);
    EXPECT_TRUE(log.empty());
  }
}

// A left press on the result net swaps the datum line for the read-out block; the release puts the
// line back, on the datum nearest the pointer, which becomes the grid's current row.
TEST_F(DiederCommandsPartLinks, ResultNetPressShowsTheReadoutAndReleaseTheNearestDatum) {
  namespace pg = ProcessingGridColumns;
  auto& grid = views.sheet.DataNew();
  grid.Cols(pg::colComments + 1);
  grid.Rows(pg::kFirstDataRow + 3);
  const int near = pg::kFirstDataRow + 1;
  grid.TextMatrix(near, pg::colRowKey, "7");
  grid.TextMatrix(near, pg::colId, "F7");
  grid.TextMatrix(near, pg::colComments, "scarp");
  grid.Row(pg::kFirstDataRow);
  focus.closestDataRow = near;
  auto& line = views.sheet.lblDataDetail(DataDetailIndex(ProcessingTab::RightDihedron));
  const auto readout = [&](bool visible) {
    for (int i = 4; i <= 7; ++i)
      if (views.sheet.lblCoord(i).Visible() != visible) return false;
    return true;
  };
  line.Visible(true);
  for (int i = 0; i <= 3; ++i) views.sheet.lblCoord(i).Visible(false);
  part.pctDiederStereonet_MouseDown(0, forms::vbLeftButton, 10, 10);
  EXPECT_FALSE(line.Visible());
  EXPECT_TRUE(readout(true));
  // Only the right dihedron tab's block: the optimisation tab's read-out stays hidden.
  EXPECT_FALSE(views.sheet.lblCoord(0).Visible());
  EXPECT_TRUE(focus.bDiederStereonetHasFocus[0]);
  EXPECT_TRUE(views.sheet.mnuEditCopy().Enabled());

  part.pctDiederStereonet_MouseUp(0, forms::vbLeftButton, 10, 10);
  EXPECT_TRUE(readout(false));
  EXPECT_TRUE(line.Visible());
  EXPECT_EQ(grid.Row(), near);
  EXPECT_EQ(line.Caption(), "7/ F7: scarp");
  EXPECT_EQ(line.ToolTipText(), "7/ F7: scarp");
  EXPECT_EQ(log, Log{"front"});
}
