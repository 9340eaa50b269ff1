// The processing worksheet's grid editor and subset tree driven without a worksheet: a plain form
// with the processing controls, the views over it, and fakes of the links the parts are handed
// that log what the parts ask of the worksheet and of the other parts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingMohrInterface_Values.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TreeView.h"
#include "processing/NullSolutions.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingDocument.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingGridEditor.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "engines/cProcessingRowsView.h"
#include "processing/cProcessingSubsetTree.h"
#include "processing/cProcessingWorksheetLink.h"

namespace processing_test {
namespace {

namespace pg = ProcessingGridColumns;

using Log = std::vector<std::string>;

struct FakeWorksheet : cProcessingWorksheetLink {
  explicit FakeWorksheet(Log& log) : log(log) {}
  Log& log;
  ProcessingTab tab = ProcessingTab::Stereonet;
  void RepositionLoadedFormsInFront() override { log.push_back("RepositionLoadedFormsInFront"); }
  int CurrentTab() const override { return TabIndex(tab); }
  ProcessingTab ActiveTab() const override { return tab; }
  bool TransferData(bool bUpdateInitialDataNumber, bool) override {
    log.push_back(std::string("TransferData(") + (bUpdateInitialDataNumber ? "True" : "False") + ")");
    return true;
  }
  void sstProcessing_Click(int) override { log.push_back("sstProcessing_Click"); }
  void RunTab(int) override { log.push_back("RunTab"); }
};

struct FakeGridEditor : cProcessingGridEditorLink {
  explicit FakeGridEditor(Log& log) : log(log) {}
  Log& log;
  bool GridHasFocus() const override { return false; }
  int EditRow() const override { return 0; }
  int EditCol() const override { return pg::colWorkingIndex; }
  bool ColHeaderZone() const override { return false; }
  void ColHeaderZone(bool) override {}
  void FgHighlightRowNew() override {}
  void FgUnhighlightRow(int) override {}
  void SortResultsColumn() override {}
  void FrohlichColor() override { log.push_back("FrohlichColor"); }
  void DataNew_LeaveCell() override {}
  bool EditorOpen() const override { return false; }
  void SetEditorTextQuietly(const std::string&) override {}
  bool IndexTextAcceptable(const std::string&) const override { return true; }
  MohrPointValues MohrValuesOfRow(int) const override { return {}; }
};

// A plain form with the processing controls; its grid holds one data row per working index
// (all unselected) and the footer row.
struct PlainSheet {
  forms::Form form{"frmOrvaneProcessingSheet"};
  ProcessingSheetViews views{form};
  forms::Grid& grid;
  Log log;
  FakeWorksheet worksheet{log};
  RecordingSheetLink sheetLink;
  cProcessingRows rows;
  std::unique_ptr<cProcessingRowsView> rowsView;

  explicit PlainSheet(const std::vector<std::string>& workingIndexes) : grid(MakeGrid(form)) {
    grid.Rows(pg::kFirstDataRow + static_cast<int>(workingIndexes.size()) + 1);
    for (int k = 0; k < static_cast<int>(workingIndexes.size()); ++k) {
      const int r = pg::kFirstDataRow + k;
      grid.TextMatrix(r, pg::colSelected, "False");
      grid.TextMatrix(r, pg::colNumber, std::to_string(k + 1));
      grid.TextMatrix(r, pg::colRowKey, std::to_string(k + 3));
      grid.TextMatrix(r, pg::colWorkingIndex, workingIndexes[static_cast<std::size_t>(k)]);
    }
    grid.TextMatrix(grid.Rows() - 1, pg::colSelected, pg::Footer);
    // The grid is the view of the sheet's rows, as on the worksheet.
    rowsView = std::make_unique<cProcessingRowsView>(rows, grid);
  }
  static forms::Grid& MakeGrid(forms::Form& form) {
    CreateProcessingSheetControls(form);
    forms::Grid& grid = form.Ctl<forms::Grid>("DataNew");
    pg::ApplyLayout(grid);
    return grid;
  }
  // The selection marks of the data rows, top down.
  std::vector<std::string> Marks() const {
    std::vector<std::string> out;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) out.push_back(grid.TextMatrix(r, pg::colSelected));
    return out;
  }
};

// ---- The subset tree ------------------------------------------------------------------------------

struct TreeOnPlainSheet : PlainSheet {
  EngineSettings display;
  ProcessingOptionValues options;
  ProcessingRunState run;
  int recordObserver = run.StepEnded.Add([this] { log.push_back("RecordStep"); });
  FakeGridEditor gridEditor{log};
  cProcessingSelection selection;
  cProcessingSubsetTree tree{views,    worksheet,  sheetLink, display, options, sheetLink.flags,
                             run.StepEnded, gridEditor, selection};

  explicit TreeOnPlainSheet(const std::vector<std::string>& workingIndexes, int rejectedMinor)
      : PlainSheet(workingIndexes) {
    options.IndexRejectedData = rejectedMinor;
    // The worksheet's marking is the tree's.
    sheetLink.onMarkSelectedData = [this](bool bUpdate) { tree.Mark(bUpdate); };
  }
  forms::TreeNode& Node(const std::string& key) {
    forms::TreeNode* n = views.sheet.tvwSubsetManager().Node(key);
    if (!n) throw std::logic_error("no node " + key);
    return *n;
  }
};

// The tree built from the grid leaves the rejected-data minor subset (from the method options the
// tree is handed) unticked and red; the marking selects the rows of the other ticked subsets and
// the rows of ticked sets are the initial data.
TEST(ProcessingPartLinks, TheTreeLeavesTheRejectedMinorSubsetUnticked) {
  ScopedDecimalSeparator comma(",");
  const std::vector<std::string> indexes{"1,0", "1,9", "2,3", "1,3"};
  // Set 2 holds only the rejected minor when it is 3: nothing of it can be selected, so the set
  // is left unticked too and its row is no initial datum.
  struct Case {
    int rejected;
    std::vector<std::string> marks;
    int initialData;
  } cases[] = {
      {9, {"True", "False", "True", "True"}, 4},
      {3, {"True", "True", "False", "False"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rejected);
    TreeOnPlainSheet t(indexes, c.rejected);
    t.tree.Fill();
    t.tree.Mark(false);
    EXPECT_EQ(t.Marks(), c.marks);
    const std::string rejectedKey = "Subset1," + std::to_string(c.rejected);
    EXPECT_FALSE(t.Node(rejectedKey).Checked());
    EXPECT_EQ(t.Node(rejectedKey).BackColor(), 0x0000FFu);
    EXPECT_EQ(t.tree.CountInitialData(), c.initialData);
  }
}

// Unticking a set: with the automatic update on, the rows are marked again at once and, the node
// texts showing their counts, the tab's engine takes the data with a new initial count, the step
// is recorded and the regime codes coloured; with it off, only the Update button waits.
TEST(ProcessingPartLinks, UntickingASetRefreshesThroughTheLinksOnlyWithAutomaticUpdate) {
  ScopedDecimalSeparator comma(",");
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    TreeOnPlainSheet t({"1,0", "2,0", "1,1"}, 9);
    t.form.Show();  // the check gives the grid the focus
    t.tree.NodeLabelDisplayDataSelected(true);
    t.tree.Fill();
    t.tree.Mark(true);
    ASSERT_EQ(t.Marks(), (std::vector<std::string>{"True", "True", "True"}));
    t.sheetLink.flags.bAutoUpdate = automatic;
    t.sheetLink.calls.clear();
    t.log.clear();
    t.views.sheet.cmdUpdate().Enabled(false);

    forms::TreeNode& set2 = t.Node("Set2");
    set2.Checked(false);
    t.tree.NodeCheck(set2);

    EXPECT_TRUE(t.views.sheet.cmdUpdate().Enabled());
    EXPECT_TRUE(t.tree.InitialDataNumberChanged());
    EXPECT_TRUE(t.tree.SelectionModified());
    if (automatic) {
      EXPECT_EQ(t.Marks(), (std::vector<std::string>{"True", "False", "True"}));
      EXPECT_EQ(t.sheetLink.calls, (std::vector<std::string>{"MarkSelectedData(False)", "ShowNonSelectedSubsets",
                                                              "HighlightSelectedSubsets"}));
      EXPECT_EQ(t.log, (Log{"TransferData(True)", "RecordStep", "FrohlichColor"}));
      EXPECT_TRUE(t.sheetLink.flags.bUpdate);
      EXPECT_EQ(set2.Text(), "2  (0/1)");
    } else {
      EXPECT_EQ(t.Marks(), (std::vector<std::string>{"True", "True", "True"}));
      EXPECT_TRUE(t.sheetLink.calls.empty());
      EXPECT_TRUE(t.log.empty());
      EXPECT_FALSE(t.sheetLink.flags.bUpdate);
    }
  }
}

// A double click on a set under the automatic update runs the whole update chain itself: the tree
// grows, the rows are marked, shown and coloured, the engine takes them with a new initial count.
TEST(ProcessingPartLinks, ADoubleClickedSetRunsTheUpdateChain) {
  ScopedDecimalSeparator comma(",");
  TreeOnPlainSheet t({"1,0", "1,1", "2,0"}, 9);
  t.tree.Fill();
  t.tree.Mark(false);
  t.sheetLink.flags.bUpdate = false;
  forms::TreeNode& set1 = t.Node("Set1");
  set1.Checked(false);
  t.tree.NodeClick(set1);
  t.sheetLink.calls.clear();
  t.tree.DblClick();
  EXPECT_EQ(t.Marks(), (std::vector<std::string>{"False", "False", "True"}));
  EXPECT_EQ(t.sheetLink.calls, (std::vector<std::string>{"MarkSelectedData(False)", "ShowNonSelectedSubsets",
                                                          "HighlightSelectedSubsets"}));
  EXPECT_EQ(t.log, (Log{"TransferData(True)", "RecordStep"}));
  EXPECT_TRUE(t.sheetLink.flags.bUpdate);
}

// ---- The grid editor ------------------------------------------------------------------------------

struct EditorOnPlainSheet : PlainSheet {
  ProcessingEngines engines;
  EngineSettings display;
  ProcessingSheetSwitches switches;
  ProcessingRunState run;
  cIndexColumnUndo indexUndo;
  // The indexes written under the automatic update, as the tree hears them.
  int indexesEdited = run.WorkingIndexesEdited.Add([this] { log.push_back("WorkingIndexesEdited"); });
  ProcessingDocument document;
  cProcessingGridEditor editor{views,    worksheet,     sheetLink, engines, display, sheetLink.flags, switches,
                               run,      indexUndo, document};

  explicit EditorOnPlainSheet(const std::vector<std::string>& results) : PlainSheet(std::vector<std::string>(results.size(), "1,0")) {
    for (int k = 0; k < static_cast<int>(results.size()); ++k)
      for (const int c : {15, 17, 22}) grid.TextMatrix(pg::kFirstDataRow + k, c, results[static_cast<std::size_t>(k)]);
    // The rows reordered are told to the rows' observers (the engines find their rows again).
    rows.Observe([this](const RowsChange& change) {
      if (!change.Moved.empty()) log.push_back("Reorder");
    });
  }
  std::vector<std::string> Column(int c) const {
    std::vector<std::string> out;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) out.push_back(grid.TextMatrix(r, c));
    return out;
  }
};

// The results sort orders the rows by the results column of the tab in front (the tab comes from
// the worksheet link, the optimised function from the settings handed), the footer stays last and
// the engines re-read their rows; a tab without results leaves the rows alone.
TEST(ProcessingPartLinks, TheResultsSortFollowsTheTabInFront) {
  ScopedDecimalSeparator comma(",");
  const std::vector<std::string> results{"3", "12", "1", "7"};
  const std::vector<std::string> up{"1", "3", "7", "12"}, down{"12", "7", "3", "1"};
  struct Case {
    ProcessingTab tab;
    bool histogram;
    bool ascending;
    int column;
    std::vector<std::string> expected;
  } cases[] = {
      {ProcessingTab::PbtAxes, false, false, 15, down},
      {ProcessingTab::RightDihedron, false, true, 15, up},
      {ProcessingTab::Optimisation, false, true, 17, up},
      {ProcessingTab::Optimisation, true, false, 22, down},
      {ProcessingTab::Stereonet, false, true, 15, results},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TabIndex(c.tab) * 10 + c.column);
    EditorOnPlainSheet e(results);
    e.worksheet.tab = c.tab;
    e.display.Method.ShearHistoFunction = c.histogram;
    e.editor.SortResults(true);
    e.editor.SortResultsAscending(c.ascending);
    // The column is sorted by itself only: the other results columns are scrambled apart from it.
    for (const int other : {15, 17, 22})
      if (other != c.column) e.grid.TextMatrix(pg::kFirstDataRow, other, "99");
    e.editor.SortResultsColumn();
    EXPECT_EQ(e.Column(c.column), c.expected);
    EXPECT_EQ(e.grid.TextMatrix(e.grid.Rows() - 1, pg::colSelected), pg::Footer);
    const bool sorted = c.expected != results;
    EXPECT_EQ(!e.log.empty(), sorted);
    if (sorted) {
      EXPECT_EQ(e.Column(pg::colNumber), (std::vector<std::string>{"1", "2", "3", "4"}));
    }
  }
}

// Delete on the index column writes the zero index into the shown rows of the selection, after
// the undo copy; without the automatic update the Update button waits and nothing is re-read.
TEST(ProcessingPartLinks, DeleteZeroesTheSelectedIndexesAfterTheUndoCopy) {
  ScopedDecimalSeparator comma(",");
  EditorOnPlainSheet e({"1", "2", "3", "4"});
  for (int k = 0; k < 4; ++k) e.grid.TextMatrix(pg::kFirstDataRow + k, pg::colWorkingIndex, std::to_string(k + 1) + ",2");
  e.grid.RowHeight(pg::kFirstDataRow + 2, 0);  // a hidden row keeps its index
  e.sheetLink.flags.bAutoUpdate = false;
  e.views.sheet.cmdUpdate().Enabled(false);
  e.grid.Row(pg::kFirstDataRow + 1);
  e.grid.RowSel(pg::kFirstDataRow + 3);
  e.grid.Col(pg::colWorkingIndex);
  int key = 46;
  e.editor.DataNew_KeyDown(key, 0);
  EXPECT_EQ(e.Column(pg::colWorkingIndex), (std::vector<std::string>{"1,2", "0,0", "3,2", "0,0"}));
  // The copy holds the indexes as they were, hidden row included.
  EXPECT_TRUE(e.indexUndo.Held());
  EXPECT_EQ(e.indexUndo.Column(), pg::colWorkingIndex);
  EXPECT_EQ(e.indexUndo.Caption(), "Undo Change Indexes");
  EXPECT_EQ(e.Column(pg::colUndo), (std::vector<std::string>{"1,2", "2,2", "3,2", "4,2"}));
  EXPECT_TRUE(e.log.empty());
  EXPECT_TRUE(e.views.sheet.cmdUpdate().Enabled());
  EXPECT_TRUE(e.switches.bIndexChanged);
  EXPECT_TRUE(e.sheetLink.calls.empty());
}

// A typed digit opens the editor over the current index cell; the grid's leaving the cell writes
// the editor's index into the row and closes it, and a closed editor writes nothing more.
TEST(ProcessingPartLinks, TheEditorWritesItsIndexOnlyWhileOpen) {
  ScopedDecimalSeparator comma(",");
  EditorOnPlainSheet e({"1", "2"});
  const int row = pg::kFirstDataRow + 1;
  e.grid.Row(row);
  e.grid.Col(pg::colWorkingIndex);
  int key = 'a';
  e.editor.DataNew_KeyPress(key);
  EXPECT_FALSE(e.editor.EditorOpen()) << "a letter opens nothing";
  key = '5';
  e.editor.DataNew_KeyPress(key);
  ASSERT_TRUE(e.editor.EditorOpen());
  EXPECT_TRUE(e.views.sheet.TxtEdit().Visible());
  EXPECT_EQ(e.views.sheet.TxtEdit().Text(), "5");
  e.editor.SetEditorTextQuietly("5,1");
  e.editor.DataNew_LeaveCell();
  EXPECT_EQ(e.grid.TextMatrix(row, pg::colWorkingIndex), "5,1");
  EXPECT_FALSE(e.editor.EditorOpen());
  EXPECT_FALSE(e.views.sheet.TxtEdit().Visible());
  e.editor.SetEditorTextQuietly("7,7");
  e.editor.DataNew_LeaveCell();
  EXPECT_EQ(e.grid.TextMatrix(row, pg::colWorkingIndex), "5,1");
}

}  // namespace
}  // namespace processing_test
