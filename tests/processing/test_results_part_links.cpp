// The results output driven without a worksheet: a plain form with the processing worksheet's
// controls, the engines it reads and fakes of what it asks of the worksheet and its other parts.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingMohrInterface_Values.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingDocument.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/NullGridEditor.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingPointerLink.h"
#include "processing/cProcessingResultsOutput.h"
#include "processing/cProcessingSelection.h"
#include "processing/cProcessingResultsOutputSheetLink.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingWorksheetLink.h"
#include "support/EditSolution.h"

namespace {

namespace pg = ProcessingGridColumns;

std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t next = s.find(sep, at);
    out.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) return out;
    at = next + sep.size();
  }
}

// The worksheet as the results output asks of it: the tab in front, the used subsets, the window.
struct FakeWorksheet : cProcessingWorksheetLink, cProcessingSheetLink, cProcessingResultsOutputSheetLink {
  ProcessingTab tab = ProcessingTab::PbtAxes;
  std::string subsets = "1,0 / 1,2";
  cProcessingSheetFlags flags;
  std::vector<std::string> log;

  void RepositionLoadedFormsInFront() override { log.push_back("in front"); }
  int CurrentTab() const override { return TabIndex(tab); }
  ProcessingTab ActiveTab() const override { return tab; }
  bool TransferData(bool, bool) override { return true; }
  void sstProcessing_Click(int) override { log.push_back("tab run"); }
  void RunTab(int tab) override { log.push_back("run tab " + std::to_string(tab)); }

  cProcessingSheetFlags& Flags() override { return flags; }
  void MarkSelectedData(bool) override {}
  int CountInitialData(bool) override { return 0; }
  std::string SubsetUsed(bool forFileName) override { return forFileName ? "1-0" : subsets; }
  std::string ActiveTitle() const override { return {}; }
  void ActiveTitle(const std::string&) override {}
  void ColumnHeaders() override {}
  void ShowNonSelectedSubsets() override {}
  void HighlightSelectedSubsets() override {}
  bool DataColSort(int) override { return false; }
  void DrawSubsetlegend(forms::PictureBox&, int) override {}
  void UntickRejectedSubsets(const std::string&) override {}
  void Refresh() override {}

  void ShowWorksheet() override { log.push_back("show"); }
  void PrintWorksheet() override { log.push_back("print"); }
};


using FakeGridEditor = processing_test::NullGridEditor;

struct FakePointer : cProcessingPointerLink {
  int none = 0;
  std::array<bool, 3> stereonet{}, shear{};
  std::array<bool, 6> rose{};
  std::array<bool, 2> stat{};
  std::array<bool, 5> pbt{};
  std::array<bool, 4> rotation{};
  bool mohr = false;
  const int& CurrentPBTPicture() const override { return none; }
  std::array<bool, 3>& StereonetHasFocus() override { return stereonet; }
  std::array<bool, 6>& RoseHasFocus() override { return rose; }
  std::array<bool, 2>& StatHasFocus() override { return stat; }
  std::array<bool, 5>& PBTHasFocus() override { return pbt; }
  std::array<bool, 3>& ShearStereonetHasFocus() override { return shear; }
  std::array<bool, 4>& RotationHasFocus() override { return rotation; }
  bool& MohrHasFocus() override { return mohr; }
  bool MohrHasFocus() const override { return mohr; }
};


class ResultsPartLinks : public ::testing::Test {
 protected:
  ResultsPartLinks() {
    CreateProcessingSheetControls(form);
    engines.oProcessingPBTInterface = std::make_unique<cProcessingPBTInterface>();
    solutions.EnsureCurrent();
  }

  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};

  forms::Form form{"frmOrvaneProcessingSheet"};
  ProcessingSheetViews views{form};
  FakeWorksheet ws;
  ProcessingEngines engines;
  ProcessingOptionValues options;
  ProcessingRunState run;
  ProcessingPictureFocus focus;
  cProcessingSolutions solutions;
  FakeGridEditor gridEditor;
  FakePointer pointer;
  ProcessingDocument document{.DataSheet = nullptr, .FilePathName = "/data/site.ovx"};
  cProcessingSelection selection;
  cProcessingResultsOutput results{views, ws,       ws,        ws,         engines, options, run,
                                   focus, solutions, gridEditor, pointer, document, selection};
  // The stability check the results ask for, which the worksheet's optimisation commands make.
  int stabilityObserver = run.StabilityCheckAsked.Add([this] { ws.log.push_back("stability check"); });
};

}  // namespace

// The results line of a tab gathers the site texts (a longitude or latitude holding only its
// unit blanked), the solution chosen in the list, the worksheet's used subsets, the initial count
// the selection counts for the tab and the options of the last run; a stability check that is
// out of date is made first, and only then.
TEST_F(ResultsPartLinks, TheResultsLineGathersSiteSolutionSubsetsAndCounts) {
  const int n = solutions.Add();
  EditSolution(solutions, n, [](SolutionRecord& r) { r.name = "Extension"; });
  solutions.Select(n);
  results.SiteId("S1");
  results.SiteLong("°E");
  results.SiteLat("45°N");
  results.SiteLocation("Quarry");
  results.SiteContext("Rift");
  results.SiteStructure("Fault zone");
  results.SiteComment("Late");
  // nT is the selection's count for the tab, not what a box holds.
  views.pbt.TxtPBT(1).Text("7");
  cProcessingSelection::State counted;
  counted.Initial.fill(12);
  selection.Publish(counted);
  run.strProcessingOptionsPBT = "9\t1\t0";

  struct Case {
    const char* name;
    bool curvesOutOfDate;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"curves up to date", false, {}},
      {"curves out of date", true, {"stability check"}},
  };
  for (const Case& c : cases) {
    ws.log.clear();
    ws.flags.bUncertaintiesOutOfDate = c.curvesOutOfDate;
    const std::vector<std::string> lines = Split(results.ResultsClipData(true), "\r\n");
    ASSERT_EQ(lines.size(), 2u) << c.name;
    const std::vector<std::string> v = Split(lines[1], "\t");
    ASSERT_GT(v.size(), 11u) << c.name;
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 9),
              (std::vector<std::string>{"S1", "", "45°N", "Quarry", "Rift", "Fault zone", "Late", "Extension",
                                        "1,0 / 1,2"}))
        << c.name;
    EXPECT_EQ(v[9], "PBT") << c.name;
    EXPECT_EQ(v[11], "12") << c.name;
    EXPECT_EQ(lines[1].substr(lines[1].size() - run.strProcessingOptionsPBT.size()), run.strProcessingOptionsPBT)
        << c.name;
    EXPECT_EQ(ws.log, c.log) << c.name;
  }
  // The blanked longitude stays blank.
  EXPECT_EQ(results.SiteLong(), "");
}

// Data > Copy Data without a selection copies every row under the column words, leaving out the
// rows of unticked subsets while those are hidden; the worksheet's dialogs come back in front.
TEST_F(ResultsPartLinks, CopyDataLeavesOutHiddenSubsetsRows) {
  // The worksheet's rows, shown by its grid: a title, three data and the footer.
  forms::Grid& g = views.sheet.DataNew();
  pg::ApplyLayout(g);
  cProcessingRows model;
  cProcessingRowsView view(model, g);
  const char* ids[] = {"F1", "F2", "F3"};
  const RowMark marks[] = {RowMark::Selected, RowMark::Unselected, RowMark::Selected};
  std::vector<ProcessingRow> filled(3);
  for (std::size_t i = 0; i < filled.size(); ++i) {
    filled[i].Id = ids[i];
    filled[i].Mark = marks[i];
  }
  model.Assign(std::move(filled));
  model.Title(pg::colId, "Id");
  g.Row(pg::kFirstDataRow);
  g.Col(pg::colId);
  g.RowSel(pg::kFirstDataRow);
  g.ColSel(pg::colId);

  struct Case {
    bool showNonSelected;
    std::vector<std::string> ids;
  };
  const Case cases[] = {{false, {"Id", "F1", "F3", ""}}, {true, {"Id", "F1", "F2", "F3", ""}}};
  for (const Case& c : cases) {
    ws.log.clear();
    views.sheet.mnuViewShowNonSelectedSubsets().Checked(c.showNonSelected);
    results.CopyData();
    const std::vector<std::string> rows = Split(clip.GetText(), "\r\n");
    ASSERT_EQ(rows.size(), c.ids.size() + 1) << c.showNonSelected;
    EXPECT_EQ(rows[0].rfind("Data Id\t", 0), 0u);
    std::vector<std::string> copied;
    // Column 0, then the identifier: the row key and selection columns are left out.
    for (std::size_t r = 1; r < rows.size(); ++r) copied.push_back(Split(rows[r], "\t").at(1));
    EXPECT_EQ(copied, c.ids) << c.showNonSelected;
    EXPECT_EQ(ws.log, (std::vector<std::string>{"in front"}));
  }
}
