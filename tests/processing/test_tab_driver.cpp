// The tab driver and the tab runs: the guard, tab 0, the tensor handed on when a tab is left,
// the pending selection, the row-index table, the menus of each tab, the engine calls of each
// command code, the processing-option strings and the optimisation settings transfer.
#include <gtest/gtest.h>

#include <functional>
#include "support/TensorTexts.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/ShearSearchSupport.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/mOrvaneMain.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cStressTensorEditor.h"
#include "processing/cProcessingGraphicOptions.h"
#include "platform/forms/Label.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "support/TempFolder.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/cProcessingTabDriver.h"

namespace {

using processing_test::DataRow;
namespace pg = ProcessingGridColumns;

// Fake data worksheet. It logs the notices and show requests it receives in the order they come,
// so a test can compare the whole sequence at once. Saving and closing report success and touch no
// disk, and an export leaves nothing in the log.
struct RecordingDataSheet : cProcessingDataSheet {
  forms::Form form{"frmOrvaneDataSheet"};
  // The reference is taken from form, so form has to be declared above it: members are initialised
  // in the order of their declaration, whatever the constructor does.
  forms::Grid& grid = form.Add<forms::Grid>("fgData");
  // What HasFileOfItsOwn answers. Tests of a worksheet that has no file set it to false before
  // they hand the fake to the worksheet.
  bool ownFile = true;
  std::vector<std::string> calls;
  RecordingDataSheet() {
    grid.Cols(DataGridColumns::kCols);
    // Four rows of which three are fixed leave one data row, at index 3: FirstDataRow answers 3
    // and DataGridRows answers 4.
    grid.Rows(4);
    grid.FixedRows(3);
  }
  std::string FilePathName() const override { return ""; }
  bool HasFileOfItsOwn() const override { return ownFile; }
  bool Save() override { return true; }
  bool SaveAs() override { return true; }
  int DataGridRows() const override { return grid.Rows(); }
  int FirstDataRow() const override { return grid.FixedRows(); }
  // The function returned reads the grid at the time it is called, so texts written later through
  // CellText are seen. It captures this and must not outlive the fake.
  std::function<std::string(int, int)> DataCells() const override {
    return [this](int row, int col) { return grid.TextMatrix(row, col); };
  }
  void CellText(int row, int col, const std::string& text) override { grid.TextMatrix(row, col, text); }
  void IndexModified(bool&) override { calls.push_back("IndexModified"); }
  void UpdateNodeProperties() override { calls.push_back("UpdateNodeProperties"); }
  void SubsetpropertiesChanged() override { calls.push_back("SubsetpropertiesChanged"); }
  void ShowDataSheet() override { calls.push_back("ShowDataSheet"); }
  void ShowDataSheetInPlaceOf(const forms::Form&) override { calls.push_back("ShowDataSheetInPlaceOf"); }
  void ExportSelection(bool, int) override {}
  bool Close() override { return true; }
};

// A loaded worksheet with a trace of its tab runs and a temporary folder. It is a plain struct and
// not a gtest fixture class, so a test can build a new one per case and start each case from an
// untouched worksheet.
struct Driver : processing_test::ProcessingSheetFixture {
  std::vector<std::string> trace;
  std::filesystem::path folder;

  Driver() {
    // The callback keeps a pointer to this object, so a Driver has to stay where it was built and
    // must not be copied or moved. Calls pile up in trace until Run or the test clears it.
    sheet.TabDriverPart().TabRunTrace([this](const std::string& call) { trace.push_back(call); });
    folder = testsupport::MakeTempFolder("orvane_tabs_");
  }
  // The folder goes first and the worksheet after it, since a base class is destroyed after the
  // derived destructor's body has run. Nothing a test wrote stays on the disk.
  ~Driver() { std::filesystem::remove_all(folder); }

  forms::TabStrip& Tabs() { return sheet.Ctl<forms::TabStrip>("sstProcessing"); }
  // The tab shown without running it, as the solution commands turn it.
  void Show(int tab) {
    // With this guard on, the click that comes with turning the tab returns without running it.
    // The guard is off again at the end whatever it was before, so a test that wants it on has to
    // set it after calling Show.
    sheet.sstProcessingTabDesactivate(true);
    Tabs().Tab(tab);
    sheet.sstProcessingTabDesactivate(false);
  }
  // Runs the shown tab with a code; returns the engine calls.
  std::vector<std::string> Run(int code) {
    // Cleared first, so the list returned holds the calls of this one run. In these tests a
    // positive code is the tab that was left, 0 a first display, -1 a redraw and -2 a grid that
    // was filled again.
    trace.clear();
    sheet.sstProcessing_Click(code);
    return trace;
  }
  // Twelve faults of a normal regime, selected.
  void FillFaults() {
    FillSelected(shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 12));
  }
  std::string DataFile() { return (folder / "site.ovx").string(); }
  // Counts the lines to which the solution file's reader gives a kind; other lines add nothing. A
  // file that can't be read counts as 0, so a test can ask before anything has been stored.
  int SolutionLines() {
    std::vector<std::string> lines;
    if (!mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(DataFile()), lines)) return 0;
    int n = 0;
    for (const std::string& l : lines) n += !mOrvaneSolutionFile::LineKind(l).empty();
    return n;
  }
  // Sets both update buttons and the worksheet's flag together, because the runs go by the flag
  // and not by the buttons alone. With (true, true) the curves are out of date; with (false, true)
  // they are current.
  void UncertaintiesEnabled(bool b0, bool b1) {
    sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled(b0);
    sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 1).Enabled(b1);
    // The worksheet keeps what the buttons show as its flag: out of date while both offer it.
    sheet.Flags().bUncertaintiesOutOfDate = b0 && b1;
  }
};

// Puts the lists one behind the other in the order given, so the long expected traces can be built
// from named pieces.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// ---- Frame of the driver ---------------------------------------------------------------------

TEST(TabDriver, GuardChangesNothing) {
  Driver d;
  d.Show(5);
  const GivenStressTensor before = d.sheet.CurrentTensor();
  const bool visible = d.sheet.Ctl<forms::Menu>("mnuOptimize").Visible();
  // Has to come after Show, which ends by switching the guard off. The run below then returns
  // before it reaches an engine, the row table, the tensor or the menus.
  d.sheet.sstProcessingTabDesactivate(true);
  EXPECT_TRUE(d.Run(0).empty());
  EXPECT_TRUE(d.sheet.TabDriverPart().GridRowIndex().empty());
  EXPECT_EQ(d.sheet.CurrentTensor(), before);
  EXPECT_EQ(d.sheet.Ctl<forms::Menu>("mnuOptimize").Visible(), visible);
}

TEST(TabDriver, TabZeroReturnsToTheDataWorksheetAndKeepsTheTab) {
  Driver d;
  RecordingDataSheet data;
  d.sheet.Lifecycle().DataSheet(&data);
  d.FillFaults();
  d.Show(5);
  d.sheet.Visible(true);
  // Whatever the steps above traced is dropped, so the empty trace below speaks for the move to
  // tab 0 alone.
  d.trace.clear();
  d.Tabs().UserSelectTab(0);
  EXPECT_EQ(d.Tabs().Tab(), 5);
  EXPECT_TRUE(d.trace.empty());
  EXPECT_FALSE(d.sheet.Visible());
  // The order counts: the data worksheet is told of the changed nodes and subset properties before
  // it is shown in the place of this one.
  EXPECT_EQ(data.calls, (std::vector<std::string>{"UpdateNodeProperties", "SubsetpropertiesChanged",
                                                  "ShowDataSheetInPlaceOf"}));
  // The menu item does the same.
  data.calls.clear();
  d.sheet.Ctl<forms::Menu>("mnuToolsDataWorksheet").UserClick();
  EXPECT_EQ(data.calls.back(), "ShowDataSheetInPlaceOf");
}

TEST(TabDriver, FirstDisplayBuildsTheRowIndexTable) {
  Driver d;
  d.FillFaults();
  d.Show(1);
  d.Run(0);
  const int rows = d.grid.Rows();
  // One entry more than the grid has rows, so the index equal to the number of rows can still be
  // read. The loop below goes up to and including it and expects 0 there.
  ASSERT_EQ(static_cast<int>(d.sheet.TabDriverPart().GridRowIndex().size()), rows + 1);
  for (int r = 0; r <= rows; ++r) {
    // Header rows, rows behind the data and the extra last entry hold 0; a data row holds the
    // number in its key column. The conditional evaluates one branch only, so std::stoi is not
    // given the text of a row without a key, on which it would throw.
    const bool data = r >= d.FirstDataRow() && r <= d.LastDataRow();
    EXPECT_EQ(d.sheet.TabDriverPart().GridRowIndex()[static_cast<std::size_t>(r)],
              data ? std::stoi(d.grid.TextMatrix(r, pg::colRowKey)) : 0)
        << r;
  }
}

TEST(TabDriver, LeavingAnInversionTabHandsItsTensorOn) {
  // The right dihedron tab computes a tensor from the faults; leaving it hands slots 1-3, 9
  // and 11 on; leaving it without a result, or while a solution is applied, hands nothing.
  struct Case { bool result, applying; bool handed; };
  // The three cases are a result that is handed on, no result, and a result while a solution is
  // being applied. The last must hand nothing on, or the tensor just applied would be overwritten
  // by the one of the tab that is left.
  for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(std::to_string(c.result) + std::to_string(c.applying));
    Driver d;
    if (c.result) d.FillFaults();
    d.Show(5);
    d.Run(1);
    auto& dieder = d.sheet.DiederEngine();
    if (!c.result) dieder.PresentResult(DiederResult{});  // a run that gave no solution
    GivenStressTensor before = d.sheet.CurrentTensor();
    // 77 marks a field that the right dihedron does not hand on. It is put in the worksheet's
    // tensor as well as in the copy, and has to be there still after the tab is left.
    before.Given.Magnitude[0] = 77.0f;
    d.sheet.CurrentTensorValue().Edit([](GivenStressTensor& t) { t.Given.Magnitude[0] = 77.0f; });
    d.sheet.ApplyingSolution(c.applying);
    auto& pct = d.sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0);
    // A colour that neither clearing can give, so the check below can tell a cleared picture from
    // one left alone. Clearing gives the chosen background when that option is on, and white
    // otherwise.
    pct.BackColor(0x123456);
    d.Tabs().UserSelectTab(1);
    d.sheet.ApplyingSolution(false);
    // The optimisation pictures are cleared in any case.
    EXPECT_EQ(pct.BackColor(), d.sheet.GraphicBooleans(0) ? d.sheet.GraphicLongs(0) : 0xFFFFFFu);
    // The texts are compared and not the numbers, so the hand-over must also keep the form in
    // which the engine's solution shows them.
    if (c.handed) {
      // The axes, R and R' are handed on.
      const TensorTexts solution = TextsOf(dieder.Solution()), current = TextsOf(d.sheet.CurrentTensor());
      EXPECT_EQ(current.Axes, solution.Axes);
      EXPECT_EQ(current.R, solution.R);
      EXPECT_EQ(current.RPrime, solution.RPrime);
    }
    EXPECT_EQ(d.sheet.CurrentTensor().MagnitudeText(0), "77");  // the other fields keep their values
    if (!c.handed) {
      EXPECT_EQ(d.sheet.CurrentTensor().AxisText(0), before.AxisText(0));
    }
  }
}

TEST(TabDriver, LeavingTheOptimisationTabHandsEveryFieldOnTheOthersNothing) {
  for (int left : {6, 7, 8}) {
    SCOPED_TRACE(left);
    Driver d;
    d.Show(left);
    // The texts below are written with a point, and reading or showing a tensor follows the
    // decimal separator in force.
    ScopedDecimalSeparator dot(".");
    auto& e = d.sheet.ShearEngine();
    // Every field in a form of its own.
    const TensorTexts given{{"80.4/030", "80/010", "00/100"}, {"99", "51", "2"}, "50", "0.10", "0.473684", "1.50"};
    GivenStressTensor t = e.Tensor();
    GiveTexts(t, given);
    // The texts go to the optimisation engine and not to the worksheet, so they can reach the
    // worksheet's tensor only by the hand-over on leaving. For tabs 7 and 8 the worksheet has to
    // keep what it had, although the engine holds the same new tensor.
    e.TakeTensor(t);
    const GivenStressTensor before = d.sheet.CurrentTensor();
    // The tab chosen must differ from the one shown, or nothing would be left: 6 goes to 7, while
    // 7 and 8 go to 6.
    d.Tabs().UserSelectTab(left == 6 ? 7 : 6);
    EXPECT_EQ(TextsOf(d.sheet.CurrentTensor()), left == 6 ? given : TextsOf(before));
  }
}

TEST(TabDriver, APendingSelectionIsAppliedOnTabsTwoToNine) {
  for (int tab : {1, 2, 4, 6, 9}) {
    SCOPED_TRACE(tab);
    Driver d;
    // False means that a selection is waiting; a run that applies it sets the flag to true. Tab 1
    // leaves it waiting, and the other tabs tried here take it.
    d.sheet.Flags().bUpdate = false;
    d.Show(tab);
    d.Run(-6);
    EXPECT_EQ(d.sheet.Flags().bUpdate, tab != 1);
  }
}

// The subset tree follows the working indexes a run takes: built anew from a grid filled again
// (a set no row uses any more loses its node), and given the sets that came into use when the
// indexes changed since the last run.
TEST(TabDriver, TheSubsetTreeFollowsTheWorkingIndexesARunTakes) {
  namespace dg = DataGridColumns;
  // Makes one selected fault per index given, in that order, and writes the index into the working
  // subset column. faults({"30", "20"}) thus gives two rows, the first in set 30 and the second in
  // set 20.
  auto faults = [](std::initializer_list<const char*> indexes) {
    std::vector<DataRow> rows = shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4),
                                                       static_cast<int>(indexes.size()));
    std::size_t k = 0;
    for (const char* index : indexes) rows[k++][dg::colSet1WorkSubset] = index;
    return rows;
  };
  struct Case {
    const char* name;
    std::vector<DataRow> refill;
    int code;  // the run after the refill: -2 the grid filled again, -1 a redraw
    std::vector<std::string> shown, gone;
  };
  // In the first case both rows move from set 30 to set 10, so the tree built anew has Set10 and
  // has lost Set30. In the second one row stays in set 30 and the other moves to set 20, so Set20
  // joins and Set30 remains.
  const std::vector<Case> cases = {
      {"grid filled again", faults({"10", "10"}), -2, {"Set10"}, {"Set30"}},
      {"indexes changed since the last run", faults({"30", "20"}), -1, {"Set20", "Set30"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d;
    d.Show(2);
    d.FillSelected(faults({"30", "30"}));
    d.Run(-2);
    auto& tree = d.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
    // The node must be there before the refill, or its absence afterwards would prove nothing
    // about the rebuild.
    ASSERT_NE(tree.Node("Set30"), nullptr);
    d.FillSelected(c.refill);
    // The refilled grid counts as a waiting selection again, so that the run below takes the new
    // indexes, even when it is a plain redraw.
    d.sheet.Flags().bUpdate = false;
    d.Run(c.code);
    for (const std::string& key : c.shown) EXPECT_NE(tree.Node(key), nullptr) << key;
    for (const std::string& key : c.gone) EXPECT_EQ(tree.Node(key), nullptr) << key;
  }
}

// The rotation engine plots the rotation axis and the reference plane as the graphic options set
// them, each on its own.
TEST(TabDriver, TheRotationEngineTakesTheTwoPlotOptionsOfTheGraphicOptions) {
  // Each case has one option on and the other off, so two options that were swapped or tied
  // together would fail in both.
  struct Case { bool axis, plane; };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.axis);
    Driver d;
    // The graphic options hold their switches as numbers, with -1 for on and 0 for off.
    d.sheet.GraphicOptionsPart().GraphicOption("PlotRotationAxis", c.axis ? -1 : 0);
    d.sheet.GraphicOptionsPart().GraphicOption("PlotReferencePlane", c.plane ? -1 : 0);
    d.Show(9);
    d.Run(3);
    EXPECT_EQ(d.sheet.RotationEngine().PlotRotationAxis, c.axis);
    EXPECT_EQ(d.sheet.RotationEngine().PlotReferencePlane, c.plane);
  }
}

// ---- Menus ------------------------------------------------------------------------------------

TEST(TabDriver, MenusOfEachTab) {
  const char* const items[] = {"mnuFileSaveResultsGraphics", "mnuFileSaveResults", "mnuEditDisplayResults",
                               "mnuEditCopyResults", "mnuDataSeparator2", "mnuDataSeparateFocalPlanes",
                               "mnuDataSeparateFSD", "mnuOptimize", "mnuReject", "mnuPrevious", "mnuNext",
                               "mnuDataSeparator5", "mnuDataProcessingOptions", "mnuFileExportResults"};
  // Per tab, per item: visible and enabled starting from all shown and enabled, then starting
  // from all hidden and disabled ("VE/he": V or v visible or not, E or e enabled or not).
  const std::vector<std::string> expected[9] = {
      /*1*/ {"vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "VE/Ve", "vE/he"},
      /*2*/ {"vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "VE/Ve", "VE/Ve", "vE/he"},
      /*3*/ {"vE/he", "vE/he", "VE/Ve", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "VE/Ve", "VE/Ve", "vE/he"},
      /*4*/ {"VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "vE/he", "vE/he", "vE/he", "VE/Ve", "Ve/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "vE/he"},
      /*5*/ {"VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "vE/he", "vE/he", "vE/he", "VE/Ve", "Ve/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "vE/he"},
      /*6*/ {"VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "VE/hE", "VE/hE", "VE/Ve", "VE/Ve", "Ve/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve"},
      /*7*/ {"VE/Ve", "vE/he", "VE/Ve", "VE/Ve", "vE/he", "VE/hE", "VE/hE", "VE/Ve", "VE/Ve", "Ve/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve"},
      /*8*/ {"VE/Ve", "vE/he", "VE/Ve", "VE/Ve", "VE/Ve", "Ve/he", "VE/VE", "VE/Ve", "VE/Ve", "Ve/Ve", "VE/Ve", "VE/Ve", "VE/Ve", "VE/Ve"},
      /*9*/ {"vE/he", "VE/Ve", "vE/he", "vE/he", "VE/Ve", "Ve/he", "Ve/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "vE/he", "VE/he"},
  };
  for (int tab = 1; tab <= 9; ++tab) {
    std::string got[14];
    // Two starting states are needed to tell what a run sets from what it leaves alone. An item
    // the run doesn't touch gives "VE/he"; one it shows gives "VE/Ve", one it hides "vE/he", and
    // one it shows and disables "Ve/Ve". "VE/hE" means that it was enabled and its visibility left
    // as it was.
    for (int pass = 0; pass < 2; ++pass) {
      // A new worksheet for each pass, so that the menus left by the first run can't colour the
      // second.
      Driver d;
      for (const char* item : items) {
        d.sheet.Ctl<forms::Menu>(item).Visible(pass == 0);
        d.sheet.Ctl<forms::Menu>(item).Enabled(pass == 0);
      }
      d.Show(tab);
      d.Run(-1);  // a redraw: nothing processed, so only the run sets the menus
      for (int i = 0; i < 14; ++i) {
        auto& m = d.sheet.Ctl<forms::Menu>(items[i]);
        // The second pass adds its half behind a slash. A hidden item is written v in the first
        // half and h in the second, while the other letters are the same in both.
        got[i] += std::string(pass ? "/" : "") + (m.Visible() ? (pass ? "V" : "V") : (pass ? "h" : "v")) +
                  (m.Enabled() ? "E" : "e");
      }
      // One menu item serves the tabs from 4 to 8 and changes its caption with them, so the
      // caption is checked along with its state.
      if (tab == 4 || tab == 5) {
        EXPECT_EQ(d.sheet.Ctl<forms::Menu>("mnuReject").Caption(), "AutoReject");
      }
      if (tab >= 6 && tab <= 8) {
        EXPECT_EQ(d.sheet.Ctl<forms::Menu>("mnuReject").Caption(), "Reject");
        EXPECT_EQ(d.sheet.Ctl<forms::Menu>("mnuFileExportResults").Caption(), "Export Resolved Shear");
      }
      // The rotation tab sets this caption even though it leaves the item's state as found, which
      // is the "VE/he" at the end of its row above.
      if (tab == 9) {
        EXPECT_EQ(d.sheet.Ctl<forms::Menu>("mnuFileExportResults").Caption(), "Export Rotated Data");
      }
    }
    for (int i = 0; i < 14; ++i) EXPECT_EQ(got[i], expected[tab - 1][static_cast<std::size_t>(i)]) << "tab " << tab << " " << items[i];
  }
}

TEST(TabDriver, ResultItemsAreHiddenWhenTheOptimisationTabsAreReachedFromPBTOrRightDihedron) {
  // The codes 4 and 5 name the tab that was left. 3 and -4 stand for the other ways in, for which
  // the items stay shown.
  for (int code : {4, 5, 3, -4}) {
    Driver d;
    d.Show(6);
    d.Run(code);
    const bool shown = code != 4 && code != 5;
    EXPECT_EQ(d.sheet.Ctl<forms::Menu>("mnuEditDisplayResults").Visible(), shown) << code;
    EXPECT_EQ(d.sheet.Ctl<forms::Menu>("mnuEditCopyResults").Visible(), shown) << code;
  }
}

// ---- Engine calls by code ---------------------------------------------------------------------

TEST(TabDriver, RightDihedronAndPBTRunsByCode) {
  const std::vector<std::string> dieder = {"Dieder.TransferForm", "Dieder.FormatGrid", "Dieder.TransferData",
                                           "Dieder.Weighting", "Dieder.ProcessDieder", "Dieder.DiederDrawPlot",
                                           "Dieder.SaveTensor", "SolutionRecording", "Dieder.DiederCountSeparateData"};
  // The P-B-T faults carry no kinematic axes here: the run reads no datum and stores nothing.
  const std::vector<std::string> pbt = {"PBT.Weighting", "PBT.TransferForm", "PBT.FormatGrid", "PBT.TransferData",
                                        "PBT.ProcessPBT", "PBT.PBTDrawPlot", "PBT.PBTDrawPBT"};
  struct Case { int tab, code; std::vector<std::string> calls; };
  // A redraw (-1) goes over the result already there and reads no data. The other codes tried run
  // the whole chain, whether they stand for a first display, a refilled grid or another tab that
  // was left.
  const Case cases[] = {
      {5, -1, {"Dieder.Weighting", "Dieder.DiederDrawPlot", "Dieder.pctDiederCurrentCountingNet"}},
      {5, -2, dieder}, {5, 0, dieder}, {5, 3, dieder}, {5, -3, dieder}, {5, -5, dieder},
      {4, -1, {"PBT.Weighting", "PBT.PBTRedraw"}},
      {4, -2, pbt}, {4, 0, pbt}, {4, 6, pbt}, {4, -4, pbt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.code));
    Driver d;
    d.FillFaults();
    d.grid.Row(d.FirstDataRow());
    d.Show(c.tab);
    EXPECT_EQ(d.Run(c.code), c.calls);
  }
}

// Each expected trace is put together from the pieces below. A first display (0) leaves out the
// settings transfer with which the other codes begin.
TEST(TabDriver, OptimisationRunKindsAndStabilityCheck) {
  const std::vector<std::string> head = {"TransferShearSettings"};
  // A reading stores its tensor once its drawing is done (a reading cancelled there stores none).
  const std::vector<std::string> full = {"Shear.FormatGrid", "Shear.TransferData", "Shear.Weighting",
                                         "Shear.ProcessShear", "Shear.ShearDrawPlot", "Shear.SaveTensor",
                                         "Shear.DrawStressArrowsOnNet", "Shear.DrawFrohlich"};
  const std::vector<std::string> check = {"Shear.OptimCheck"};
  const std::vector<std::string> count = {"Shear.ShearCountSeparateData"};
  // A full run with data records the current solution.
  const std::vector<std::string> record = {"SolutionRecording"};
  // Both diagrams are drawn by one engine, which is pointed at one picture after the other. The
  // one of the stability tab comes last, so the engine is left on that picture.
  const std::vector<std::string> mohr = {"Mohr.InitialiseMohrPicture(OptimTab)", "Mohr.MohrDrawDiagram",
                                         "Mohr.InitialiseMohrPicture(MohrTab)", "Mohr.MohrDrawDiagram",
                                         "Mohr.MohrDrawStereonet"};
  // bothEnabled says that the uncertainty curves are out of date. A full run then leaves the
  // stability check out, as the pair for code 0 shows: no check with true, a check with false.
  // Code -5 has none even with false, and the redraw (-1) makes it even with true.
  struct Case { int code; bool bothEnabled; std::vector<std::string> calls; };
  const Case cases[] = {
      {0, true, Join({full, count, record})},
      {0, false, Join({full, check, count, record})},
      {3, true, Join({head, full, count, record})},
      {9, false, Join({head, full, check, count, record})},
      {-2, true, Join({head, full, count, record})},
      {-5, false, Join({head, full, count, record})},
      {-6, false, Join({head, full, check, count, record})},
      {-4, true, Join({head, {"Shear.Weighting", "Shear.ProcessShear", "Shear.SaveTensor", "Shear.ShearDrawPlot"}, count})},
      {-4, false, Join({head, {"Shear.Weighting", "Shear.ProcessShear", "Shear.SaveTensor", "Shear.ShearDrawPlot"}, check, count})},
      {-3, false, Join({head, {"Shear.Weighting", "Shear.ProcessShear", "Shear.DrawMohr"}})},
      {-1, true, Join({head, {"Shear.Weighting", "Shear.ShearDrawPlot", "Shear.ShearPlotUncertainties"}, check, mohr})},
      {7, false, Join({head, count})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Driver d;
    d.FillFaults();
    d.Show(6);
    d.Run(0);  // the engine holds the data (a first display transfers no settings)
    // The second button is enabled in every case, so the worksheet's flag equals bothEnabled.
    d.UncertaintiesEnabled(c.bothEnabled, true);
    EXPECT_EQ(d.Run(c.code), c.calls);
  }
}

TEST(TabDriver, MovingBetweenTheOptimisationTabsOnlyRecounts) {
  Driver d;
  d.FillFaults();
  d.Show(6);
  // Gets the first settings transfer and the first reading done, so the loop below sees nothing
  // but the moves between the tabs.
  d.Run(1);  // the first transfer
  for (int code : {6, 7, 8, 9}) {
    d.Show(code == 9 ? 6 : 7);
    const auto calls = d.Run(code);
    // 9 is the rotation tab, which is not one of the three optimisation tabs. Coming from there,
    // the data are read again.
    if (code == 9) {
      EXPECT_EQ(calls.front(), "Shear.FormatGrid");  // a full run, the settings left as they were
    } else {
      // A recount, no new intake; the stability tab reached with the optimisation's result
      // current computes its curves once, on the first arrival.
      ASSERT_FALSE(calls.empty()) << code;
      EXPECT_EQ(calls.front(), "Shear.ShearCountSeparateData") << code;
      for (const char* full : {"Shear.FormatGrid", "Shear.TransferData", "Shear.ProcessShear"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), full), 0) << code << " " << full;
      // Counted rather than looked up at a position, since the check may come anywhere behind the
      // recount. The first arrival computes the curves, and the later ones find them current.
      const auto checks = std::count(calls.begin(), calls.end(), "Shear.OptimCheck");
      EXPECT_EQ(checks, code == 6 ? 1 : 0) << code;
    }
  }
  // Tab 8 formats the grid with the Mohr engine, not the optimisation engine.
  d.Show(8);
  const auto calls = d.Run(3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Shear.FormatGrid"), 0);
  // The first call is the settings transfer and the grid comes second. at() makes a trace that is
  // too short fail with an exception instead of reading past its end.
  EXPECT_EQ(calls.at(1), "Mohr.FormatGrid");
  // The stability tab makes column 24 wide. The stereonet and rotation runs further down give the
  // same column 1100, so its width follows the tab that ran last.
  EXPECT_EQ(d.grid.ColWidth(24), 2000);
}

// Pixels of a picture that differ from its background (the colour of its corner).
int Inked(forms::PictureBox& picture) {
  ::Picture& pic = picture.Surface();
  // Point and the scale sizes follow the picture's scale mode, so it has to be in pixels before
  // they are used. The picture keeps that mode afterwards.
  pic.ScaleMode(vb::vbPixels);
  // Works as long as nothing is drawn over this corner. Were it inked, the empty area would be
  // counted instead of the drawing.
  const int background = pic.Point(1, 1);
  int n = 0;
  for (int x = 0; x < static_cast<int>(pic.ScaleWidth()); ++x)
    for (int y = 0; y < static_cast<int>(pic.ScaleHeight()); ++y) n += pic.Point(x, y) != background;
  return n;
}

TEST(TabDriver, TheMohrEngineTakesTheSettingsAndTensorOfEveryRunOfTheThreeTabs) {
  // The magnitude "70,5" below is read with this separator and must reach the engine as the number
  // 70.5.
  ScopedDecimalSeparator comma(",");
  Driver d;
  d.sheet.Lifecycle().FilePathName(d.DataFile());
  d.FillFaults();
  ChangeOptions(d.sheet, [&](ProcessingOptionValues& v) {
    v.ShearIFA = 25.5f;
    v.ShearCOH = 7;
  });
  ChangeSettings(d.sheet, [&](EngineSettings& v) {
    v.Method.DisplayMohrDomains = true;
    v.Method.MohrBackColor = forms::Color{0x123456};
  });
  d.sheet.SubsetColor(3, forms::Color{0xABCDEF});
  d.sheet.GraphicLongs(5, forms::Color{0x654321});
  d.sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) {
    t.Given.Magnitude[0] = stress_text::ParseMagnitude("120");
    t.Given.Magnitude[1] = stress_text::ParseMagnitude("70,5");
    t.Given.Magnitude[2] = stress_text::ParseMagnitude("20");
  });
  d.Show(8);
  // The values are set before this run, because the engine receives them when a tab runs and not
  // when they change.
  d.Run(-4);  // settings pushed, no tensor handed to the optimisation engine
  const cProcessingMohrInterface& m = d.sheet.MohrEngine();
  EXPECT_FLOAT_EQ(m.Tensor().Sigma1Mag, 120);
  EXPECT_FLOAT_EQ(m.Tensor().Sigma2Mag, 70.5f);
  EXPECT_FLOAT_EQ(m.Tensor().Sigma3Mag, 20);
  EXPECT_FLOAT_EQ(m.Options().ShearIFA, 25.5f);
  EXPECT_FLOAT_EQ(m.Options().ShearCOH, 7);
  EXPECT_TRUE(m.Settings().Method.DisplayMohrDomains);
  EXPECT_EQ(m.MohrBackColor(), 0x123456);
  EXPECT_EQ(m.Context().FilePathName, d.DataFile());
  EXPECT_EQ(stress_text::Axis(m.Tensor().Axes[0], 0), d.sheet.CurrentTensor().AxisText(0));
  // Worked out from the magnitudes, the ratio (70.5 - 20) / (120 - 20) would be 0.505. The engine
  // must therefore hold a ratio that was not computed from them.
  EXPECT_FLOAT_EQ(m.StressRatio(), 0.5f);
  EXPECT_EQ(m.MohrPicture(), &d.sheet.Ctl<forms::PictureBox>("pctMohr"));
  EXPECT_EQ(m.DisplayTab(), "MohrTab");
  // A redraw draws both diagrams and the companion net.
  auto& small = d.sheet.Ctl<forms::PictureBox>("pctRegression", 4);
  auto& large = d.sheet.Ctl<forms::PictureBox>("pctMohr");
  auto& net = d.sheet.Ctl<forms::PictureBox>("pctShearStereonet", 2);
  // The run above drew nothing in the three pictures, so the ink counted below comes from the
  // redraw alone.
  for (forms::PictureBox* p : {&small, &large, &net}) EXPECT_EQ(Inked(*p), 0) << p->Name();
  d.Run(-1);
  EXPECT_GT(Inked(small), 0);
  EXPECT_GT(Inked(large), 0);
  EXPECT_GT(Inked(net), 0);
  // After drawing the small diagram the engine must point at the large picture again, or later
  // drawing on the stability tab would go to the wrong one.
  EXPECT_EQ(m.MohrPicture(), &large);
}

// ---- Stereonet, rose, statistics and rotation runs ---------------------------------------------

TEST(TabDriver, RunsOfTheStereonetRoseStatisticsAndRotationTabsByCode) {
  struct Case { int tab, code; std::vector<std::string> calls; };
  // For the stereonet, rose and rotation tabs a redraw goes straight to the drawing. The other
  // codes hand over the form, lay out the grid and read the data, and the statistics tab applies
  // the weighting before that.
  const Case cases[] = {
      {1, 3, {"Stereo.TransferForm", "Stereo.FormatGrid", "Stereo.TransferData", "Stereo.DrawFrohlich"}},
      {1, -1, {"Stereo.StereoDrawPlot", "Stereo.DrawFrohlich"}},
      {2, 3, {"Roses.TransferForm", "Roses.FormatGrid", "Roses.TransferData"}},
      {2, -1, {"Roses.ProcessRoses"}},
      {3, 4, {"Stat.ApplyWeighting", "Stat.TransferForm", "Stat.FormatGrid", "Stat.TransferData"}},
      {3, -2, {"Stat.ApplyWeighting", "Stat.TransferForm", "Stat.FormatGrid", "Stat.TransferData"}},
      // A fresh engine has another weighting than the worksheet: both panes are computed.
      {3, -1, {"Stat.ApplyWeighting", "Stat.ProcessStatInitial(True)"}},
      {9, 6, {"Rotation.TransferForm", "Rotation.FormatGrid", "Rotation.TransferData"}},
      {9, -1, {"Rotation.RotationDrawPlot"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.code));
    Driver d;
    d.FillFaults();
    d.Show(c.tab);
    EXPECT_EQ(d.Run(c.code), c.calls);
  }
}

TEST(TabDriver, StatisticsRedrawRecomputesOnlyAfterAWeightingChange) {
  Driver d;
  d.Show(3);
  // This run gives the engine the worksheet's weighting. The redraw that follows finds no
  // difference, so it applies no weighting and passes False.
  d.Run(4);
  EXPECT_EQ(d.Run(-1), (std::vector<std::string>{"Stat.ProcessStatInitial(False)"}));
  // Picks 1 when the mode is 2, and 2 otherwise, so the mode changes whatever the worksheet
  // started with.
  ChangeOptions(d.sheet, [](ProcessingOptionValues& v) { v.WeightingMode = v.WeightingMode == 2 ? 1 : 2; });
  EXPECT_EQ(d.Run(-1),
            (std::vector<std::string>{"Stat.ApplyWeighting", "Stat.ProcessStatInitial(True)"}));
  EXPECT_EQ(d.sheet.StatEngine().WeightingMode(), d.sheet.Options().WeightingMode);
  ChangeOptions(d.sheet, [&](ProcessingOptionValues& v) { v.Weighting = !v.Weighting; });
  EXPECT_EQ(d.Run(-1), (std::vector<std::string>{"Stat.ApplyWeighting", "Stat.ProcessStatInitial(True)"}));
  EXPECT_EQ(d.sheet.StatEngine().Weighting(), d.sheet.Options().Weighting);
}

TEST(TabDriver, TheTabEnginesTakeTheWorksheetsSettings) {
  Driver d;
  ChangeSettings(d.sheet, [&](EngineSettings& v) {
    v.Net.Declination = -7;
    v.Net.UseAllData = true;
  });
  d.sheet.AutoRefreshLimit(321);
  d.sheet.SubsetColor(4, forms::Color{0x00AA00});
  d.sheet.GraphicLongs(31, forms::Color{0x0000BB});
  d.sheet.GraphicSingles(2, 1.5f);
  ChangeSettings(d.sheet, [&](EngineSettings& v) {
    v.Stat.PlotMeanAxis = true;
    v.Stat.LimitAngle = 12.5f;
  });
  d.sheet.GraphicOptionsPart().GraphicOption("PlotReferencePlane", -1);
  ChangeSettings(d.sheet, [&](EngineSettings& v) {
    v.Stress.InsertStressSymbol = 3;
    v.Rose.RosesDisplayPoles = true;
    v.Rose.RoseBySubset = true;
  });
  // The checks shared by the four engines. Each reads the engine's own copies of the settings, the
  // options and the run context, so a value that was not handed over shows here.
  auto common = [&](const cTabEngineSettings& e, const char* tab) {
    SCOPED_TRACE(tab);
    const EngineSettings& s = e.Settings();
    EXPECT_EQ(s.Net.Declination, -7);
    // The statistics engine is left out of this check: for it the condition holds whatever the
    // setting is.
    EXPECT_TRUE(s.Net.UseAllData || std::string(tab) == "statistics");
    EXPECT_EQ(e.Context().AutoRefreshLimit, 321);
    EXPECT_EQ(e.Context().GraphicFileName, d.sheet.GraphicFileName());
    EXPECT_EQ(e.Options().Weighting, d.sheet.Options().Weighting);
    EXPECT_EQ(e.Options().WeightingMode, d.sheet.Options().WeightingMode);
    EXPECT_EQ(s.Subsets.Color(4), 0x00AA00);
    EXPECT_EQ(s.Graphics.Long(31), 0x0000BB);
    EXPECT_FLOAT_EQ(s.Graphics.Single(2), 1.5f);
  };
  // An engine takes the worksheet's settings when its own tab runs, so each of the four tabs has
  // to be run before its engine is looked at.
  for (int tab : {1, 2, 3, 9}) {
    d.Show(tab);
    d.Run(3);
  }
  common(d.sheet.StereoEngine(), "stereonet");
  EXPECT_TRUE(d.sheet.StereoEngine().Settings().Rose.RoseBySubset);
  common(d.sheet.RosesEngine(), "roses");
  EXPECT_TRUE(d.sheet.RosesEngine().Settings().Rose.RosesDisplayPoles);
  EXPECT_EQ(d.sheet.RosesEngine().RoseView, d.sheet.LayoutSteps().ShownRoseView());
  common(d.sheet.StatEngine(), "statistics");
  EXPECT_TRUE(d.sheet.StatEngine().Settings().Stat.PlotMeanAxis);
  EXPECT_FLOAT_EQ(d.sheet.StatEngine().Settings().Stat.LimitAngle, 12.5f);
  common(d.sheet.RotationEngine(), "rotation");
  EXPECT_TRUE(d.sheet.RotationEngine().PlotReferencePlane);
  EXPECT_EQ(d.sheet.RotationEngine().Settings().Stress.InsertStressSymbol, 3);
}

// The right dihedron run hands over the worksheet's method options, display settings and run
// context whole; a worksheet without a file of its own gives no path to store tensors at.
TEST(TabDriver, TheRightDihedronEngineTakesTheWorksheetsOptionsAndContext) {
  for (const bool ownFile : {true, false}) {
    SCOPED_TRACE(ownFile);
    Driver d;
    // Without this call the worksheet has no path, and the engine's context must then carry an
    // empty one.
    if (ownFile) d.sheet.Lifecycle().FilePathName(d.DataFile());
    d.FillFaults();
    ChangeOptions(d.sheet, [&](ProcessingOptionValues& v) {
      v.Smoothing = true;
      v.DiederConeAngle = 20;
      v.FaultsAsMJoint = true;
    });
    ChangeSettings(d.sheet, [&](EngineSettings& v) {
      v.Method.PlotGrid = true;
      v.Method.DiederColorScale = true;
      v.Method.CountingGridColor = forms::Color{0x102030};
    });
    d.sheet.AutoRefreshLimit(77);
    d.Show(5);
    d.Run(3);
    const cProcessingDiederInterface& e = d.sheet.DiederEngine();
    EXPECT_TRUE(e.Options().Smoothing);
    EXPECT_FLOAT_EQ(e.Options().ConeAngle, 20);
    EXPECT_TRUE(e.Options().FaultsAsMJoint);
    // The worksheet keeps this index as a number and the engine as text, hence the conversion
    // before they are compared.
    EXPECT_EQ(e.Options().IndexRejectedData, std::to_string(d.sheet.Options().IndexRejectedData));
    EXPECT_TRUE(e.Settings().Method.PlotGrid);
    EXPECT_TRUE(e.Settings().Method.DiederColorScale);
    EXPECT_EQ(e.Settings().Method.CountingGridColor, 0x102030u);
    EXPECT_EQ(e.Context().AutoRefreshLimit, 77);
    EXPECT_EQ(e.Context().FilePathName, ownFile ? d.DataFile() : std::string());
  }
}

TEST(TabDriver, StereonetEngineStopsInitialisingExceptWhenTheRoseTabWasLeft) {
  // A run on code 2, with the rose tab left, or on a redraw keeps the initialising flag. The other
  // three codes clear it.
  struct Case { int code; bool stays; };
  for (Case c : {Case{2, true}, {-1, true}, {3, false}, {-2, false}, {0, false}}) {
    Driver d;
    // Set by hand, so that a cleared flag can only be the work of the run.
    d.sheet.FormInitialize(true);
    d.Show(1);
    d.Run(c.code);
    EXPECT_EQ(d.sheet.StereoEngine().FormInitialize(), c.stays) << c.code;
  }
}

TEST(TabDriver, RotationRunFormatsTheRotatedDataColumnsAndTakesTheTensor) {
  Driver d;
  d.FillFaults();
  // Old text in one of the rotated-data columns, to show that the run empties them as well as
  // giving them titles and widths.
  for (int r = d.grid.FixedRows(); r < d.grid.Rows(); ++r) d.grid.TextMatrix(r, 20, "old");
  d.sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) {
    t.GiveAxis(0, "90/000");
    t.GiveAxis(1, "00/000");
    t.GiveAxis(2, "00/090");
    // The ratio is printed with the separator in force before it is parsed, so the test holds
    // under any locale.
    t.Given.R = stress_text::ParseRatio(mOrvaneMain::SingleToLocaleString(0.5f));
  });
  d.Show(9);
  d.Run(4);
  const char* const titles[] = {"Plane-1", "Line-1", "Slip-1", "Plane-2", "Line-2", "Slip-2", "SHmax", "Shmin", "R'"};
  const int widths[] = {700, 660, 560, 730, 660, 590, 690, 650, 400};
  // Nine columns from 15 to 23, with c - 15 as the index into both lists. The titles stand in the
  // last fixed row, right above the data.
  for (int c = 15; c <= 23; ++c) {
    EXPECT_EQ(d.grid.TextMatrix(d.grid.FixedRows() - 1, c), titles[c - 15]);
    EXPECT_EQ(d.grid.ColWidth(c), widths[c - 15]);
  }
  EXPECT_EQ(d.grid.TextMatrix(d.grid.FixedRows(), 20), "") << "the rotated-data columns are emptied";
  EXPECT_EQ(d.grid.ColWidth(24), 1100);
  EXPECT_EQ(d.grid.ColWidth(38), 0);
  EXPECT_EQ(d.sheet.ActiveTitle(), "Rotated data");
  const cProcessingRotationInterface& e = d.sheet.RotationEngine();
  // Index 3 is the third axis, counted from one. Its text "00/090" arrives split into plunge and
  // azimuth, without the leading zeros.
  EXPECT_EQ(e.OriginalPl(3), "0");
  EXPECT_EQ(e.OriginalAz(3), "90");
  // A vertical sigma 1 with sigma 3 east-west: normal faulting, Shmin east-west.
  EXPECT_EQ(e.OriginalRegimeWSM(), "NF");
  EXPECT_EQ(e.OriginalShmin(), "90");
  EXPECT_FALSE(e.OriginalRegimeDetails().empty());
}

TEST(TabDriver, StereonetRunHidesTheResultColumns) {
  Driver d;
  d.Show(4);
  // Gives the grid the result columns of the P-B-T tab first, so the stereonet run has something
  // to hide.
  d.Run(3);
  d.Show(1);
  d.Run(4);
  for (int c : {15, 18, 23, 38, 39}) EXPECT_EQ(d.grid.ColWidth(c), 0) << c;
  EXPECT_EQ(d.grid.ColWidth(24), 1100);
  EXPECT_EQ(d.sheet.ActiveTitle(), "Results") << "the title cleared, the headers give the general one";
}

TEST(TabDriver, ReReadingTheGridHandsTheDeclinationToTheTabEngines) {
  Driver d;
  ChangeSettings(d.sheet, [&](EngineSettings& v) { v.Net.Declination = 4; });
  struct Case { int tab; const cTabEngineSettings* engine; };
  // The four engines are asked for once, before the tabs run, and each tab must then fill that
  // same engine.
  for (Case c : {Case{1, &d.sheet.StereoEngine()}, {2, &d.sheet.RosesEngine()}, {3, &d.sheet.StatEngine()},
                 {9, &d.sheet.RotationEngine()}}) {
    d.Show(c.tab);
    d.sheet.TransferData(true);
    EXPECT_EQ(c.engine->Settings().Net.Declination, 0) << c.tab << ": a renewed count takes no declination";
    d.sheet.TransferData(false);
    EXPECT_EQ(c.engine->Settings().Net.Declination, 4) << c.tab;
  }
}

// ---- Texts ------------------------------------------------------------------------------------

TEST(TabDriver, ProcessingOptionStrings) {
  // The number called cone goes into the statistics limit angle below.
  struct Case { std::string sep; float cone; std::string pbt; };
  for (const Case& c : {Case{".", 30.0f, "9\t0\t1\t30\t-1"}, Case{",", 27.5f, "9\t0\t1\t27,5\t-1"}}) {
    ScopedDecimalSeparator sep(c.sep);
    Driver d;
    ChangeOptions(d.sheet, [&](ProcessingOptionValues& v) {
      v.IndexRejectedData = 9;
      v.Weighting = false;
      v.WeightingMode = 1;
    });
    ChangeSettings(d.sheet, [&](EngineSettings& v) {
      v.Stat.LimitAngle = c.cone;
      v.Stat.AutoLimitAngle = true;
    });
    d.Show(4);
    d.Run(-1);
    // The fields are parted by tabs: index of rejected data 9, weighting off as 0, weighting mode
    // 1, limit angle, automatic limit angle on as -1. The angle is written with the separator in
    // force, so 27.5 becomes "27,5" under a comma.
    EXPECT_EQ(d.sheet.ProcessingOptionsPBT(), c.pbt);
  }
  Driver d;
  ChangeOptions(d.sheet, [&](ProcessingOptionValues& v) {
    v.IndexRejectedData = 9;
    v.Weighting = true;
    v.WeightingMode = 1;
    v.Smoothing = false;
    v.FaultsAsMJoint = true;
    v.DiederConeAngle = 15;
  });
  d.Show(5);
  d.Run(-1);
  EXPECT_EQ(d.sheet.ProcessingOptionsDieder(), "9\t-1\t1\t0\t\t-1\t15");

  // In force up to the end of the test, so the fractions of the optimisation string below carry a
  // comma.
  ScopedDecimalSeparator comma(",");
  ChangeOptions(d.sheet, [&](ProcessingOptionValues& v) {
    v.Smoothing = true;
    v.FaultsAsNISDJoint = false;
    v.ShearIFA = 16.7f;
    v.ShearCOH = 0;
    v.OptimFct = MisfitFunction::FrictionMax;
    v.FctRatio = 0.5f;
    v.FctExp = 2;
    v.FctMax = 1.5f;
    v.FctVariabilityPercent = 10;
    v.UseSlipSense = {true, false, true, false};
  });
  d.sheet.Ctl<forms::CheckBox>("chkSymmetry").Value(1);
  d.Show(6);
  d.Run(-1);
  // In order: 9, weighting -1, mode 1, smoothing -1, the two fault-as-joint options 0 and -1,
  // friction angle 16,7, cohesion 0, misfit function 3, ratio 0,5, exponent 2, maximum 1,5,
  // variability 10, the four slip senses and the symmetry box. The index, the weighting and one
  // joint option still come from the change made for the right dihedron.
  EXPECT_EQ(d.sheet.ProcessingOptionsOptim(),
            "9\t-1\t1\t-1\t0\t-1\t16,7\t0\t3\t0,5\t2\t1,5\t10\t-1\t0\t-1\t0\t1");
}

TEST(TabDriver, ResultColumnsOfThePBTAndRightDihedronTabs) {
  Driver d;
  d.FillFaults();
  d.Show(4);
  d.Run(3);
  EXPECT_EQ(d.sheet.ActiveTitle(), "PBT Results (Angular deviations)");
  const char* const pbt[] = {"PBT Dev.", "p axis - S1", "b axis - S2", "t axis - S3"};
  for (int c = 15; c <= 18; ++c) EXPECT_EQ(d.grid.TextMatrix(d.grid.FixedRows() - 1, c), pbt[c - 15]);
  d.Show(5);
  d.Run(3);
  EXPECT_EQ(d.sheet.ActiveTitle(), "Dieder Results");
  // The title stands in column 15, where the P-B-T run had put "PBT Dev.": the tabs share the
  // result columns, and the last run decides their headers.
  EXPECT_EQ(d.grid.TextMatrix(d.grid.FixedRows() - 1, 15), "Counting Deviation (%)");
}

// ---- Optimisation settings transfer -------------------------------------------------------------

TEST(TabDriver, ResultNetSizeStabilityFrameAndSecondUncertaintiesButton) {
  for (bool side : {false, true}) {
    Driver d;
    ChangeSettings(d.sheet, [&](EngineSettings& v) {
      // The symbol and both legends are switched off, so the histogram alone decides whether the
      // net is wider than high.
      v.Stress.DrawStressSymbol = v.Net.DrawSubsetlegend = v.Stress.DrawAxisLegend = false;
      v.Stress.PlotHistogram = side;
    });
    d.Show(6);
    d.Run(1);
    auto& net = d.sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0);
    // With the histogram the width is 1.33 times the height, rounded to a whole number; without it
    // the net is square.
    EXPECT_EQ(net.Width(), side ? static_cast<int>(std::lround(net.Height() * 1.33)) : net.Height());
    EXPECT_EQ(d.sheet.Ctl<forms::Frame>("fraProcessing", 6).Left(), net.Left() + net.Width() + 60);
  }
  Driver d;
  d.Show(6);
  d.Run(1);
  // The two values lie on either side of the limit. From 8900 on the second button is shown, and
  // at 8899 it is hidden.
  for (int left : {8900, 8899}) {
    d.sheet.Ctl<forms::Frame>("fraProcessing", 6).Left(left);
    d.Show(6);
    // Code 7 merely recounts, so the frame stays where the line above put it, and the button is
    // judged by that place.
    d.Run(7);
    EXPECT_EQ(d.sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 1).Visible(), left >= 8900);
  }
}

TEST(TabDriver, NegativeCodeTransfersSettingsButNoTensor) {
  ScopedDecimalSeparator dot(".");
  Driver d;
  auto& e = d.sheet.ShearEngine();
  d.sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) {
    t.GiveAxis(0, "10.0/020.0");
    t.Given.RPrime = stress_text::ParseRegimeIndex("2.25");
  });
  GivenStressTensor held = e.Tensor();
  // The engine holds another first axis than the worksheet, so a tensor handed over by mistake
  // would show at once.
  held.GiveAxis(0, "33/044");
  e.TakeTensor(held);
  // Put to false so that the true expected below can come only from the transfer.
  e.TensorNoChange(false);
  d.sheet.TabDriverPart().TransferShearSettings(-4);
  EXPECT_EQ(e.Tensor().AxisText(0), "33/044");
  // The editor does take the worksheet's axis, while the engine keeps its own. Its tags count the
  // axes from one and are written with three decimals, so "10.0/020.0" becomes "10.000/020.000".
  EXPECT_EQ(d.sheet.StressControls().Editor().OrientTag[1], "10.000/020.000");
  EXPECT_FLOAT_EQ(d.sheet.StressControls().CurrentRPrime(), 2.25f);
  EXPECT_TRUE(e.TensorNoChange());
  EXPECT_TRUE(d.sheet.TabDriverPart().ShearSettingsTransferred());
  // With a code that isn't negative the tensor goes over as well, and the axis held by the engine
  // is replaced.
  d.sheet.TabDriverPart().TransferShearSettings(1);
  EXPECT_NE(e.Tensor().AxisText(0), "33/044");
}

TEST(TabDriver, StoredLinesOfOptimisationRuns) {
  Driver d;
  d.sheet.Lifecycle().FilePathName(d.DataFile());
  d.FillFaults();
  d.Show(6);
  d.Run(1);  // the transfer went through: its run stores nothing
  EXPECT_EQ(d.SolutionLines(), 0);
  d.Run(0);  // no transfer: one line
  EXPECT_EQ(d.SolutionLines(), 1);
  d.Show(7);
  d.Run(6);  // moving between the tabs stores nothing
  EXPECT_EQ(d.SolutionLines(), 1);
  // A pending selection applied on tab 6 makes that run's storing write nothing.
  d.Show(6);
  // Code 0 stored a line further up, so it is the waiting selection that keeps this run from
  // storing one.
  d.sheet.Flags().bUpdate = false;
  d.Run(0);
  EXPECT_EQ(d.SolutionLines(), 1);
  // A run that used no datum stores nothing.
  processing_test::MarkRows(d.grid, [](int) { return false; });
  d.Run(0);
  EXPECT_EQ(d.SolutionLines(), 1);
}

TEST(TabDriver, AWorksheetWithoutAFileOfItsOwnStoresNoTensor) {
  Driver d;
  RecordingDataSheet data;
  data.ownFile = false;
  d.sheet.Lifecycle().DataSheet(&data);
  d.sheet.Lifecycle().FilePathName(d.DataFile());
  d.FillFaults();
  // The right dihedron and the optimisation store their tensors by calls of their own, so both
  // tabs are run.
  for (int tab : {5, 6}) {
    d.Show(tab);
    d.Run(0);
  }
  EXPECT_TRUE(d.sheet.TabDriverPart().SolutionFilePath().empty());
  EXPECT_FALSE(std::filesystem::exists(mOrvaneSolutionFile::SolutionFilePath(d.DataFile())));
}

TEST(TabDriver, AnIncompleteTensorIsReplaced) {
  ScopedDecimalSeparator dot(".");
  Driver d;
  d.sheet.Lifecycle().FilePathName(d.DataFile());
  // No stored tensor: the default tensor, every field.
  d.sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) {
    // One blank magnitude is enough to make the tensor incomplete. The whole of it is then
    // replaced, not just the blank field.
    t.Given.Magnitude[1] = stress_text::ParseMagnitude("");
  });
  d.sheet.TabDriverPart().TransferStressTensor();
  const TensorTexts defaults{
      {"90.0/000.0", "00.0/000.0", "00.0/090.0"}, {"100", "60.4", "10"}, "0", "0.10", "0.50", "0.50"};
  EXPECT_EQ(TextsOf(d.sheet.CurrentTensor()), defaults);
  // A stored tensor: the last line of the file.
  d.FillFaults();
  d.Show(6);
  d.Run(1);
  // The run before it transferred the settings and therefore stored nothing. This one writes the
  // single line that is read back below.
  d.Run(0);
  ASSERT_EQ(d.SolutionLines(), 1);
  StressTensor last;
  mOrvaneSolutionFile::LastTensor(mOrvaneSolutionFile::SolutionFilePath(d.DataFile()), last);
  GivenStressTensor stored;
  stored.GiveTensor(last);
  d.sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) { t.Given.R = stress_text::ParseRatio(""); });
  d.sheet.TabDriverPart().TransferStressTensor();
  // Every field as stored but R', which follows the axes and R (AStoredTensorTakesTheRPrimeOfItsR).
  TensorTexts expected = TextsOf(stored);
  // Taken from the outcome itself, so R' is not tested here; the next test covers it.
  expected.RPrime = d.sheet.CurrentTensor().RPrimeText();
  EXPECT_EQ(TextsOf(d.sheet.CurrentTensor()), expected);
  // R' alone does not count.
  d.sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) { t.Given.RPrime = stress_text::ParseRegimeIndex(""); });
  // With R' alone blank the tensor counts as complete, so nothing is read from the file and R'
  // stays blank.
  d.sheet.TabDriverPart().TransferStressTensor();
  EXPECT_TRUE(d.sheet.CurrentTensor().RPrimeText().empty());
}

// A tensor read back from the stress-solution file: its line carries the fixed R' of its regime,
// but R' follows R within the regime (R for a vertical Sigma 1, 2 - R for a vertical Sigma 2,
// 2 + R for a vertical Sigma 3).
TEST(TabDriver, AStoredTensorTakesTheRPrimeOfItsR) {
  ScopedDecimalSeparator dot(".");
  struct Case {
    const char* axes;
    const char* r;
    const char* rPrime;
  };
  // The first two cases have the same axes with the first two swapped. With R 0.55 a steep second
  // axis gives 2 - 0.55 = 1.45, and a steep first axis gives 0.55 itself. With the third axis
  // steep it is 2 + 0.55 = 2.55.
  for (Case c : {Case{"05/120  85/300  02/030", "0.55", "1.45"}, Case{"85/300  05/120  02/030", "0.55", "0.55"},
                 Case{"05/120  02/030  85/300", "0.55", "2.55"}, Case{"02/030  85/300  05/120", "0.20", "1.80"}}) {
    // Every case has a folder of its own, so the line added below is the one line in its file and
    // also the last, which is the one taken.
    Driver d;
    d.sheet.Lifecycle().FilePathName(d.DataFile());
    const std::string path = mOrvaneSolutionFile::SolutionFilePath(d.DataFile());
    std::string error;
    ASSERT_TRUE(mOrvaneSolutionFile::AppendLine(
        path, std::string("Optimisation F1 : n=25   <") + c.axes + "  " + c.r + "  0.20> 12.3", "", error))
        << error;
    // A blank R makes the worksheet's tensor incomplete, without which the file would not be
    // consulted.
    d.sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) { t.Given.R = stress_text::ParseRatio(""); });
    d.sheet.TabDriverPart().TransferStressTensor();
    EXPECT_EQ(d.sheet.CurrentTensor().RText(), c.r) << c.axes;
    EXPECT_EQ(d.sheet.CurrentTensor().RPrimeText(), c.rPrime) << c.axes;
  }
}

TEST(TabDriver, RotationInsertsFollowTheStressSymbol) {
  struct Case { int symbol; bool insert, shown; };
  // The symbols 6 and 7 keep the two pictures hidden although the insert is switched on. With
  // symbol 5 they follow that switch.
  for (Case c : {Case{6, true, false}, Case{7, true, false}, Case{5, true, true}, Case{5, false, false}}) {
    Driver d;
    ChangeSettings(d.sheet, [&](EngineSettings& v) {
      v.Stress.InsertStressSymbol = c.symbol;
      v.Stress.DrawStressInsert = c.insert;
    });
    d.Show(9);
    d.Run(-6);
    for (int i = 2; i <= 3; ++i)
      EXPECT_EQ(d.sheet.Ctl<forms::PictureBox>("PctRotation", i).Visible(), c.shown) << c.symbol;
  }
}

}  // namespace

// ---- Mark ---------------------------------------------------------------------------------------

namespace mark_test {

// Adds a fake message box to the driver. The guard is declared below the box it refers to, so it
// is destroyed first and the service is given back while the box still exists. Both come after the
// worksheet, which is built before the fake is in place.
struct Marking : Driver {
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  // The labelled lines of the stress-solution file.
  std::vector<std::string> Labelled() {
    // A file that has not been written yet leaves this list empty, so no labelled line is found.
    std::vector<std::string> lines, labelled;
    mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(DataFile()), lines);
    for (const std::string& l : lines)
      if (mOrvaneSolutionFile::LineKind(l) == "LAB") labelled.push_back(l);
    return labelled;
  }
  // Fills in the dialog as a user does, with clicks and keys instead of setting the texts, so that
  // the boxes' own rules, such as the limit on the label's length, take effect.
  void Ok(frmDialog_InputTensorLabel& d, const std::string& label, const std::string& comment) {
    d.txtTensorLabel.UserClick();
    d.txtTensorLabel.UserType(label);
    d.txtComment.UserClick();
    d.txtComment.UserType(comment);
    d.OKButton.UserClick();
  }
};

TEST(TabDriverMark, OnlyTheNewestLabelDialogStoresAndAlwaysWrites) {
  Marking m;
  m.sheet.Lifecycle().FilePathName(m.DataFile());
  m.FillFaults();
  m.Show(6);
  m.Run(1);  // a settings transfer: the next plain storing writes nothing, a labelled one does
  auto& mark = m.sheet.Ctl<forms::CommandButton>("cmdRotOptim_MarkTensor");
  mark.UserClick();
  frmDialog_InputTensorLabel* first = m.sheet.StressControls().InputTensorLabelDialog();
  // The first dialog is left open on purpose. The worksheet now refers to the second, and an OK in
  // the first must find that it is no longer the current one.
  mark.UserClick();
  frmDialog_InputTensorLabel* second = m.sheet.StressControls().InputTensorLabelDialog();
  // Stops the test before either pointer is used, and makes sure that the second click opened a
  // new dialog instead of returning the old one.
  ASSERT_TRUE(first && second && first != second);
  EXPECT_EQ(second->Caption(), "Marking a Tensor Solution");
  EXPECT_EQ(second->lblTensorLabel.Caption(), "Label  (max. 10 characters)");
  m.Ok(*first, "OLD", "");
  EXPECT_TRUE(m.Labelled().empty());
  EXPECT_FALSE(first->IsLoaded());
  m.Ok(*second, "FAULTS-1234567", "normal regime");
  const auto lines = m.Labelled();
  ASSERT_EQ(lines.size(), 1u);
  // "FAULTS-1234567" has fourteen characters and is cut after the tenth, which leaves
  // "FAULTS-123".
  EXPECT_NE(lines[0].find("LABEL: FAULTS-123"), std::string::npos);
  EXPECT_EQ(lines[0].find("FAULTS-1234"), std::string::npos);  // the label box takes ten characters
  EXPECT_NE(lines[0].find("normal regime"), std::string::npos);
  // Once the current dialog has been answered, the worksheet refers to none, so the next click
  // starts afresh.
  EXPECT_EQ(m.sheet.StressControls().InputTensorLabelDialog(), nullptr);
  // Cancel stores nothing.
  mark.UserClick();
  m.sheet.StressControls().InputTensorLabelDialog()->CancelButton.UserClick();
  EXPECT_EQ(m.Labelled().size(), 1u);
  EXPECT_EQ(m.box.Count(), 0);
}

TEST(TabDriverMark, AWorksheetWithoutAFileOfItsOwnSaysWhy) {
  Marking m;
  RecordingDataSheet data;
  data.ownFile = false;
  m.sheet.Lifecycle().DataSheet(&data);
  m.sheet.Lifecycle().FilePathName(m.DataFile());
  m.sheet.Ctl<forms::CommandButton>("cmdRotOptim_MarkTensor").UserClick();
  m.Ok(*m.sheet.StressControls().InputTensorLabelDialog(), "A", "");
  // An assertion and not an expectation, since the next line reads the first message and needs it
  // to be there.
  ASSERT_EQ(m.box.Count(), 1);
  EXPECT_NE(m.box.Calls()[0].prompt.find("no file of its own"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(mOrvaneSolutionFile::SolutionFilePath(m.DataFile())));
}

}  // namespace mark_test
