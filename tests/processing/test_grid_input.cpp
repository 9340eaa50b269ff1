// The processing grid in use, driven as a user drives it: keys and typing into the working-index
// column, the in-place editor and its commit, the current-row colours and detail line, sorting by
// a column title and by the results, and the highlight of the current datum on the graphs.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingGridEditor.h"
#include "processing/cProcessingIndexCommands.h"

namespace processing_test {
namespace {

namespace pg = ProcessingGridColumns;
using forms::Grid;
using forms::Menu;
using forms::TextBox;

constexpr int kEnter = 13, kEscape = 27, kUp = 38, kDown = 40, kDelete = 46;

class GridInput : public ::testing::Test {
 protected:
  ScopedDecimalSeparator comma{","};
  ProcessingSheetFixture fx;
  Grid& grid = fx.grid;
  TextBox& editor = fx.sheet.Ctl<TextBox>("TxtEdit");

  // Rows 2..(n+1) with working index "3,2", all selected and shown; the grid has the focus on
  // the working-index cell of row 2.
  // The optimisation engine applies a tensor to the data taken in.
  void RunShear() {
    cProcessingShearInterface& shear = fx.sheet.ShearEngine();
    shear.TransferData(false, false);
    const char* const axes[] = {"80/010", "10/190", "00/100"};
    const float magnitudes[] = {100, 50, 10};
    for (std::size_t k = 0; k < 3; ++k) {
      int decimals = 0;
      shear.GiveAxis(k, stress_text::ParseAxis(axes[k], &decimals), decimals);
      shear.GiveMagnitude(k, magnitudes[k]);
    }
    shear.GiveMeanStress(std::nullopt);
    shear.GivePhi(stress_text::ParseRatio("0.1"));
    shear.GiveR(stress_text::ParseRatio("0.5"));
    shear.ProcessShear();
  }
  void Open(int n = 4) {
    std::vector<DataRow> rows;
    for (int i = 1; i <= n; ++i) rows.push_back(Fault("F" + std::to_string(i), "30", "090", "20", "120", "N", "3,2"));
    fx.FillSelected(rows);
    fx.sheet.Show();
    fx.sheet.ShowNonSelectedSubsets();
    grid.Row(2);
    grid.Col(pg::colWorkingIndex);
    grid.SetFocus();
    fx.sheet.GridEditorPart().EditRow(2);
    fx.sheet.IndexChanged(false);
  }
  // A character typed in the grid (the key of a digit, or a key without a code of its own).
  void TypeInGrid(int keyAscii) {
    const int code = keyAscii >= '0' && keyAscii <= '9' ? keyAscii : 0;
    grid.UserKey(code, 0, keyAscii);
  }
  // Opens the editor with the first character typed into the grid and types the rest into it.
  void TypeIndex(const std::string& keys) {
    TypeInGrid(static_cast<unsigned char>(keys[0]));
    if (keys.size() > 1) editor.UserType(keys.substr(1));
  }
  std::string Index(int r) const { return grid.TextMatrix(r, pg::colWorkingIndex); }
};

TEST_F(GridInput, OnlyDigitsAndTheirAzertyKeysOpenTheEditor) {
  Open();
  struct Case { int key; bool opens; const char* text; };
  const Case cases[] = {{233, true, "2"}, {',', false, ""}, {';', false, ""}, {'7', true, "7"}, {'&', true, "1"}, {'a', false, ""}};
  for (const Case& c : cases) {
    editor.Visible(false);
    fx.sheet.GridEditorPart().SetEditorTextQuietly("");
    grid.SetFocus();
    TypeInGrid(c.key);
    EXPECT_EQ(editor.Visible(), c.opens) << c.key;
    if (!c.opens) continue;
    EXPECT_EQ(editor.Text(), c.text) << c.key;
    EXPECT_EQ(editor.SelStart(), 1);
    EXPECT_TRUE(editor.HasFocus());
    EXPECT_EQ(editor.Left(), grid.Left() + grid.CellLeft());
    EXPECT_EQ(editor.Width(), grid.CellWidth() - 8);
  }
  // In the temporary-index column a digit first moves the keyboard to the working index.
  editor.Visible(false);
  grid.SetFocus();
  grid.Col(pg::colTempIndex);
  TypeInGrid('3');
  EXPECT_EQ(grid.Col(), pg::colWorkingIndex);
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Text(), "3");
  EXPECT_EQ(Index(2), "3,2") << "nothing written before the commit";
}

TEST_F(GridInput, TypedIndexesCommitAsWorkedOut) {
  struct Case { const char* separator; const char* keys; const char* atEnter; const char* index; };
  const Case cases[] = {
      {",", "7", "7", "3,7"},       {",", "15", "15", "1,5"},    {",", "123", "12,3", "12,3"},
      {",", "1,", "1,", "1,0"},     {",", "4,6", "4,6", "4,6"},  {",", "4.6", "4,6", "4,6"},
      {",", "4;6", "4,6", "4,6"},   {",", "4,,6", "4,6", "4,6"}, {",", "12345", "12,3", "12,3"},
      {".", "4,6", "4.6", "4.6"},   {".", "7", "7", "3.7"},
  };
  for (const Case& c : cases) {
    ScopedDecimalSeparator sep(c.separator);
    ProcessingSheetFixture other;  // a fresh worksheet for each case
    GridInput::fx.sheet.Hide();
    std::vector<DataRow> rows = {Fault("F1", "30", "090", "20", "120", "N", std::string("3") + c.separator + "2")};
    other.FillSelected(rows);
    other.sheet.Show();
    other.sheet.ShowNonSelectedSubsets();
    Grid& g = other.grid;
    TextBox& e = other.sheet.Ctl<TextBox>("TxtEdit");
    g.Row(2);
    g.Col(pg::colWorkingIndex);
    g.SetFocus();
    g.UserKey(c.keys[0], 0, c.keys[0]);
    e.UserType(std::string(c.keys).substr(1));
    EXPECT_EQ(e.Text(), c.atEnter) << c.keys << " with " << c.separator;
    e.UserType("\r");
    EXPECT_EQ(g.TextMatrix(2, pg::colWorkingIndex), c.index) << c.keys << " with " << c.separator;
    EXPECT_FALSE(e.Visible());
    EXPECT_TRUE(g.HasFocus());
  }
}

TEST_F(GridInput, ACommitWritesTheShownRowsOfTheSelectionWithAnUndoCopy) {
  Open(5);
  grid.RowHeight(4, 0);  // a row of a non-selected subset, hidden
  grid.TextMatrix(5, pg::colWorkingIndex, "1,5");
  grid.Row(2);
  grid.RowSel(6);
  TypeIndex("15");
  EXPECT_TRUE(fx.sheet.IndexChanged()) << "typing marks the indexes changed";
  editor.UserType("\r");
  EXPECT_EQ(Index(2), "1,5");
  EXPECT_EQ(Index(3), "1,5");
  EXPECT_EQ(Index(4), "3,2") << "hidden row untouched";
  EXPECT_EQ(Index(6), "1,5");
  for (int r = 2; r <= 6; ++r) EXPECT_EQ(grid.TextMatrix(r, pg::colUndo), r == 5 ? "1,5" : "3,2") << r;
  Menu& undo = fx.sheet.Ctl<Menu>("mnuEditUndo");
  EXPECT_TRUE(undo.Visible());
  EXPECT_EQ(undo.Caption(), "Undo Change Indexes");
  EXPECT_TRUE(fx.sheet.Ctl<Menu>("mnuEditSep0").Visible());
  EXPECT_TRUE(fx.sheet.IndexCommandsPart().IndexUndoAvailable());
  EXPECT_TRUE(fx.sheet.Ctl<forms::CommandButton>("cmdUpdate").Enabled());
  EXPECT_EQ(editor.BackColor(), 0xFF0000u);
  EXPECT_EQ(editor.ForeColor(), 0xFFFFFFu);
}

TEST_F(GridInput, EscapeWritesNothingAndIndexesThatAreNoIndexAreRefused) {
  Open();
  TypeIndex("9");
  editor.UserKey(kEscape, 0, kEscape);
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(Index(2), "3,2");
  EXPECT_FALSE(fx.sheet.Ctl<Menu>("mnuEditUndo").Visible());
  EXPECT_TRUE(fx.sheet.IndexChanged()) << "set by the typing";

  // A minor index of two digits: nothing written, the editor shows the cell's index again.
  grid.SetFocus();
  TypeIndex("4,16");
  EXPECT_EQ(editor.Text(), "4,16");
  editor.UserType("\r");
  EXPECT_EQ(Index(2), "3,2");
  EXPECT_EQ(editor.Text(), "3,2");
  EXPECT_FALSE(fx.sheet.Ctl<Menu>("mnuEditUndo").Visible());

  // The same text left behind by a move of the current cell, or by opening a menu.
  grid.SetFocus();
  TypeIndex("4,16");
  grid.UserClickCell(3, pg::colWorkingIndex);
  EXPECT_EQ(Index(2), "3,2");
  EXPECT_EQ(Index(3), "3,2");
  grid.SetFocus();
  grid.Row(2);
  fx.sheet.GridEditorPart().EditRow(2);
  TypeIndex("8");
  fx.sheet.Ctl<Menu>("mnuData").UserClick();  // the menu drops down
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(Index(2), "8,0") << "written as an index";
}

TEST_F(GridInput, ASingleDigitSkipsARowWithoutIndexAndStillUpdates) {
  Open(3);
  grid.TextMatrix(3, pg::colWorkingIndex, "");
  fx.sheet.Flags().bAutoUpdate = true;
  grid.Row(2);
  grid.RowSel(4);
  TypeIndex("7");
  editor.UserType("\r");
  EXPECT_EQ(Index(2), "3,7");
  EXPECT_EQ(Index(3), "");
  EXPECT_EQ(Index(4), "3,7") << "the rows after the empty one are written too";
  EXPECT_NE(editor.Text(), "0,0") << "no failure";
  // The update ran: the tree holds the new subset.
  bool found = false;
  for (forms::TreeNode* n : fx.sheet.Ctl<forms::TreeView>("tvwSubsetManager").Nodes()) found |= n->Key() == "Subset3,7";
  EXPECT_TRUE(found);
}

// An index of a set not yet in use, typed into the grid: under the automatic update the tree
// gives the set its node at once; without it the tree waits for Update.
TEST_F(GridInput, ATypedIndexOfANewSetGrowsTheTreeOnlyUnderTheAutomaticUpdate) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic update" : "update pending");
    Open(3);
    auto& tree = fx.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
    ASSERT_EQ(tree.Node("Set5"), nullptr);
    fx.sheet.Flags().bAutoUpdate = automatic;
    grid.Row(2);
    grid.RowSel(2);
    TypeIndex("51");
    editor.UserType("\r");
    ASSERT_EQ(Index(2), "5,1");
    EXPECT_EQ(tree.Node("Set5") != nullptr, automatic);
    EXPECT_EQ(tree.Node("Subset5,1") != nullptr, automatic);
    if (!automatic) {
      EXPECT_TRUE(fx.sheet.Ctl<forms::CommandButton>("cmdUpdate").Enabled()) << "no update offered";
    }
  }
}

TEST_F(GridInput, MovingTheCurrentRowDoesNotMarkIndexesChanged) {
  Open();
  grid.TextMatrix(3, pg::colTempIndex, "5,1");
  grid.UserKeyDown(kDown);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(editor.Text(), "5,1") << "the editor follows the row";
  EXPECT_FALSE(fx.sheet.IndexChanged());
  EXPECT_EQ(fx.sheet.GridEditorPart().EditRow(), 3);
}

TEST_F(GridInput, UpAndDownCommitAndStayOnTheDataRows) {
  Open(4);
  // Down on the last data row keeps it current.
  grid.Row(5);
  fx.sheet.GridEditorPart().EditRow(5);
  TypeIndex("1");
  editor.UserKeyDown(kDown);
  EXPECT_EQ(Index(5), "3,1");
  EXPECT_EQ(grid.Row(), 5);
  // Up on the first data row keeps it current.
  grid.Row(2);
  fx.sheet.GridEditorPart().EditRow(2);
  grid.SetFocus();
  TypeIndex("4");
  editor.UserKeyDown(kUp);
  EXPECT_EQ(Index(2), "3,4");
  EXPECT_EQ(grid.Row(), 2);
  // With non-selected rows hidden, Down passes over them.
  grid.TextMatrix(3, pg::colSelected, "False");
  grid.TextMatrix(4, pg::colSelected, "False");
  fx.sheet.ShowNonSelectedSubsets();
  grid.Row(2);
  grid.SetFocus();
  TypeIndex("6");
  editor.UserKeyDown(kDown);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(fx.sheet.GridEditorPart().EditRow(), 5);
  EXPECT_EQ(grid.Format(5, 1).back, pg::kCurrentRowBackColor);
  // ... and Up back over them, never above the first data row.
  grid.SetFocus();
  TypeIndex("6");
  editor.UserKeyDown(kUp);
  EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridInput, EnterOnARowThatLeftTheSelectionMovesToTheNextSelectedRow) {
  Open(4);
  // The row the commit moved into a non-selected subset (marked, not yet hidden).
  grid.Row(3);
  fx.sheet.GridEditorPart().EditRow(3);
  TypeIndex("7");
  grid.TextMatrix(3, pg::colSelected, "False");
  grid.TextMatrix(4, pg::colSelected, "False");
  editor.UserType("\r");
  EXPECT_EQ(Index(3), "3,7");
  EXPECT_EQ(grid.Row(), 5) << "down to the next selected row";
  EXPECT_EQ(grid.Format(5, 1).back, pg::kCurrentRowBackColor);
  // The last data row is as far as it goes.
  grid.TextMatrix(5, pg::colSelected, "False");
  grid.SetFocus();
  TypeIndex("8");
  editor.UserType("\r");
  EXPECT_EQ(grid.Row(), 5);
}

TEST_F(GridInput, DeleteWritesTheZeroIndexIntoTheShownSelectedRows) {
  Open(5);
  grid.RowHeight(4, 0);
  grid.Row(6);
  grid.RowSel(3);
  grid.UserKeyDown(kDelete);
  EXPECT_EQ(Index(2), "3,2");
  EXPECT_EQ(Index(3), "0,0");
  EXPECT_EQ(Index(4), "3,2") << "hidden";
  EXPECT_EQ(Index(5), "0,0");
  EXPECT_EQ(Index(6), "0,0");
  EXPECT_EQ(grid.TextMatrix(6, pg::colUndo), "3,2");
  EXPECT_TRUE(fx.sheet.IndexChanged());
  EXPECT_EQ(fx.sheet.Ctl<Menu>("mnuEditUndo").Caption(), "Undo Change Indexes");
  EXPECT_TRUE(fx.sheet.Ctl<forms::CommandButton>("cmdUpdate").Enabled());
  EXPECT_EQ(grid.TextMatrix(3, pg::colType), "1") << "no other column";
}

TEST_F(GridInput, TheCurrentRowStaysOffTheFooterAndTakesItsColoursAlong) {
  Open(3);
  fx.sheet.Ctl<Menu>("mnuViewHighlightSelectedSubsets").Checked(true);
  fx.sheet.HighlightSelectedSubsets();
  grid.Row(4);
  grid.SetFocus();
  grid.UserKeyDown(kDown);  // onto the footer row, and back
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.RowSel(), 4);
  EXPECT_EQ(grid.Format(4, 1).back, pg::kCurrentRowBackColor);
  grid.UserKeyDown(kUp);
  EXPECT_EQ(grid.Format(3, 1).back, pg::kCurrentRowBackColor);
  EXPECT_EQ(grid.Format(4, 1).back, pg::kSelectedBackColor) << "a selected row left while highlighted";
  EXPECT_EQ(grid.Format(4, pg::colWorkingIndex).back, pg::kEditableBackColor);
  fx.sheet.Ctl<Menu>("mnuViewHighlightSelectedSubsets").Checked(false);
  grid.UserKeyDown(kUp);
  EXPECT_EQ(grid.Format(3, 1).back, pg::kGreyBackColor);
  EXPECT_EQ(grid.Format(3, pg::colWorkingIndex).back, pg::kEditableBackColor);
  // Enter gives the next editor its look and changes no index.
  grid.UserKeyDown(kEnter);
  EXPECT_EQ(editor.BackColor(), 0xFF0000u);
  EXPECT_EQ(Index(2), "3,2");
}

TEST_F(GridInput, DetailLineAndColumnTitlesFollowTheCurrentDatum) {
  Open(2);
  grid.TextMatrix(3, pg::colComments, "near the road");
  grid.TextMatrix(3, pg::colType, "12");
  auto& sst = fx.sheet.Ctl<forms::TabStrip>("sstProcessing");
  struct Case { int tab, label; };
  for (Case c : {Case{1, 1}, Case{6, 6}, Case{7, 9}, Case{9, 8}}) {  // the stability tab has its own line
    sst.Tab(c.tab);
    grid.UserClickCell(3, pg::colWorkingIndex);
    auto& label = fx.sheet.Ctl<forms::Label>("lblDataDetail", c.label);
    EXPECT_TRUE(label.Visible()) << c.tab;
    EXPECT_EQ(label.Caption(), grid.TextMatrix(3, 1) + "/ F2: near the road") << c.tab;
    EXPECT_EQ(label.ToolTipText(), label.Caption());
    fx.sheet.Ctl<TextBox>("txtFGHeader", 0).SetFocus();  // the grid loses the focus
    EXPECT_FALSE(label.Visible());
  }
  grid.UserClickCell(3, pg::colWorkingIndex);
  EXPECT_EQ(grid.TextMatrix(1, pg::colPlane), "Azimuth");
  EXPECT_EQ(grid.TextMatrix(1, pg::colLine), "Length");
  EXPECT_EQ(grid.ColWidth(pg::colLine), 1000);
  grid.UserClickCell(2, pg::colWorkingIndex);
  EXPECT_EQ(grid.TextMatrix(1, pg::colPlane), "Plane");
  EXPECT_EQ(grid.ColWidth(pg::colLine), 700);
  // The Edit menu offers the working indexes in their column only.
  EXPECT_EQ(fx.sheet.Ctl<Menu>("mnuEditCopy").Caption(), "Copy Working Indexes");
  grid.UserClickCell(2, pg::colId);
  EXPECT_EQ(fx.sheet.Ctl<Menu>("mnuEditCopy").Caption(), "Copy");
  EXPECT_FALSE(fx.sheet.Ctl<Menu>("mnuEditCopy").Enabled());
}

TEST_F(GridInput, DoubleClicksOnATitleSortAndElsewhereNot) {
  Open(3);
  const char* weights[] = {"2", "", "5"};
  for (int r = 2; r <= 4; ++r) grid.TextMatrix(r, pg::colWeight, weights[r - 2]);
  auto order = [&] {
    std::string s;
    for (int r = 2; r <= 4; ++r) s += grid.TextMatrix(r, pg::colWeight) + ";";
    return s;
  };
  fx.sheet.GridEditorPart().RowDataNumbers({0, 0, 1, 2, 3, 4});
  auto dblClickTitle = [&] {
    grid.UserMouseMove(0, 0, 100, 300);  // over the titles
    grid.UserDblClickCell(1, pg::colWeight);
  };
  dblClickTitle();
  EXPECT_EQ(order(), "5;2;;") << "descending, the empty key last";
  EXPECT_TRUE(fx.sheet.IndexChanged());
  dblClickTitle();
  EXPECT_EQ(order(), "2;5;;") << "ascending, the empty key last";
  dblClickTitle();
  EXPECT_EQ(order(), "5;2;;");
  EXPECT_EQ(grid.TextMatrix(2, 0), "1");
  EXPECT_EQ(grid.TextMatrix(4, 0), "3");
  // In the data area a double-click sorts nothing.
  fx.sheet.IndexChanged(false);
  grid.UserMouseMove(0, 0, 100, 900);
  grid.UserDblClickCell(3, pg::colWeight);
  EXPECT_EQ(order(), "5;2;;");
  EXPECT_FALSE(fx.sheet.IndexChanged());
}

TEST_F(GridInput, ResultsSortFollowsTheTabAndTheViewMenu) {
  Open(3);
  const char* results[] = {"1", "3", "2"};
  for (int r = 2; r <= 4; ++r) {
    grid.TextMatrix(r, 15, results[r - 2]);
    grid.TextMatrix(r, 17, results[r - 2]);
  }
  auto column = [&](int c) {
    std::string s;
    for (int r = 2; r <= 4; ++r) s += grid.TextMatrix(r, c);
    return s;
  };
  // The tabs are only shown: their runs would write their own results over these.
  fx.sheet.sstProcessingTabDesactivate(true);
  auto& sst = fx.sheet.Ctl<forms::TabStrip>("sstProcessing");
  // The optimisation tab orders by the angle Alpha.
  ChangeSettings(fx.sheet, [&](EngineSettings& v) { v.Method.ShearHistoFunction = false; });
  Menu& sortResults = fx.sheet.Ctl<Menu>("munViewSortResults");
  Menu& ascending = fx.sheet.Ctl<Menu>("mnuViewSortResultsAscending");
  // Off: the ascending command only toggles its mark.
  sst.Tab(5);
  ascending.Visible(true);
  ascending.UserClick();
  EXPECT_TRUE(fx.sheet.GridEditorPart().SortResultsAscending());
  EXPECT_EQ(column(15), "132");
  // On: the results column of the tab, in the order chosen.
  struct Case { int tab; bool ascending; int col; const char* order; };
  const Case cases[] = {{5, true, 15, "123"}, {5, false, 15, "321"}, {4, true, 15, "123"},
                        {6, false, 17, "321"}, {2, true, 15, "321"}, {9, true, 15, "321"}};
  sortResults.UserClick();
  EXPECT_TRUE(fx.sheet.GridEditorPart().SortResults());
  EXPECT_TRUE(ascending.Visible());
  for (const Case& c : cases) {
    sst.Tab(c.tab);
    fx.sheet.GridEditorPart().SortResultsAscending(c.ascending);
    fx.sheet.GridEditor().SortResultsColumn();
    EXPECT_EQ(column(c.col), c.order) << "tab " << c.tab;
  }
  sortResults.UserClick();
  EXPECT_FALSE(fx.sheet.GridEditorPart().SortResults());
  EXPECT_FALSE(ascending.Visible());
}

TEST_F(GridInput, ClearingTheHighlightLeavesTheEnginesDrawing) {
  Open(2);
  auto& sst = fx.sheet.Ctl<forms::TabStrip>("sstProcessing");
  sst.Tab(1);
  auto& net = fx.sheet.Ctl<forms::PictureBox>("pctStereonet", 0);
  net.Width(1500);
  net.Height(1500);
  ::Picture& p = net.Surface();
  p.ScaleMode(vb::vbPixels);
  p.AutoRedraw(true);
  p.Cls();
  p.Line(0, 0, 50, 50, 0x00FF00);  // the engine's graph
  p.AutoRedraw(false);
  p.Line(0, 50, 50, 0, 0x0000FF);  // a highlight drawn over it
  ASSERT_EQ(p.Point(40, 10), 0x0000FF);
  grid.UserClickCell(3, pg::colWorkingIndex);
  EXPECT_EQ(p.Point(40, 10), p.Point(90, 5)) << "the highlight is gone";
  EXPECT_EQ(p.Point(10, 10), 0x00FF00) << "the graph stays";
}

TEST_F(GridInput, ANonSelectedRowOnTheRightDihedronTabEmptiesTheDatumNets) {
  Open(2);
  grid.TextMatrix(3, pg::colSelected, "False");
  fx.sheet.Ctl<Menu>("mnuViewShowNonSelectedSubsets").Checked(true);
  fx.sheet.ShowNonSelectedSubsets();
  fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(5);
  for (int i = 0; i <= 1; ++i) {
    auto& p = fx.sheet.Ctl<forms::PictureBox>("pctDiederSelNet", i);
    p.Width(600);
    p.Height(600);
    p.Surface().ScaleMode(vb::vbPixels);
    p.AutoRedraw(true);
    p.Surface().Line(0, 0, 30, 30, 0xFF0000);
  }
  grid.UserClickCell(3, pg::colWorkingIndex);
  EXPECT_EQ(fx.sheet.Ctl<forms::Frame>("fraProcessing", 5).Caption(), "Click a datum");
  for (int i = 0; i <= 1; ++i) {
    auto& p = fx.sheet.Ctl<forms::PictureBox>("pctDiederSelNet", i);
    EXPECT_EQ(p.Surface().Point(10, 10), p.Surface().Point(35, 5)) << i;
  }
}

// On the optimisation and Mohr tabs the current datum's Mohr point is drawn in red from the
// row's values over the diagram the Mohr engine drew; a row that is not selected removes it and
// still hands the diagram to the Mohr engine.
TEST_F(GridInput, TheMohrPointOfTheCurrentDatumOnTheOptimisationAndMohrTabs) {
  Open(3);
  fx.sheet.sstProcessingTabDesactivate(true);  // the tabs are only shown
  grid.TextMatrix(4, pg::colSelected, "False");
  fx.sheet.Ctl<Menu>("mnuViewShowNonSelectedSubsets").Checked(true);
  fx.sheet.ShowNonSelectedSubsets();
  // The stresses of rows 2 and 3 come from an optimisation run; row 3 is the same datum as row
  // 2, with weight 0.
  grid.TextMatrix(3, pg::colWeight, "0");
  RunShear();
  const auto stresses = fx.sheet.GridEditorPart().MohrValuesOfRow(2);
  ASSERT_GT(stresses.Nmag, 0.0f);
  ASSERT_GT(stresses.Tmag, 0.0f);
  cProcessingMohrInterface& mohr = fx.sheet.MohrEngine();
  MohrTensor tensor = mohr.Tensor();
  tensor.Sigma1Mag = 100;
  tensor.Sigma2Mag = 50;
  tensor.Sigma3Mag = 10;
  mohr.Tensor(tensor);
  struct Case { int tab; const char* picture; int index; const char* display; };
  for (Case c : {Case{6, "pctRegression", 4, "OptimTab"}, Case{8, "pctMohr", -1, "MohrTab"}}) {
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(c.tab);
    auto& pct = fx.sheet.Ctl<forms::PictureBox>(c.picture, c.index);
    pct.Width(3000);
    pct.Height(3000);
    ::Picture& p = pct.Surface();
    p.ScaleMode(vb::vbPixels);
    p.AutoRedraw(true);
    p.Cls();
    p.Line(0, 0, 20, 20, 0x00FF00);  // the engine's diagram
    p.AutoRedraw(false);
    grid.UserClickCell(2, pg::colWorkingIndex);
    EXPECT_EQ(mohr.MohrPicture(), &pct) << c.tab;
    EXPECT_EQ(mohr.DisplayTab(), c.display);
    const int x = static_cast<int>(mohr.Xplot(stresses.Nmag)),
              y = static_cast<int>(mohr.Yplot(stresses.Tmag));
    EXPECT_EQ(p.Point(x, y), 0x0000FFu) << "red point, tab " << c.tab;
    grid.UserClickCell(3, pg::colWorkingIndex);
    EXPECT_EQ(p.Point(x, y), p.Point(x + 40, y - 40)) << "weight 0: no point, tab " << c.tab;
    grid.UserClickCell(2, pg::colWorkingIndex);
    mohr.MohrPicture(nullptr);
    grid.UserClickCell(4, pg::colWorkingIndex);
    EXPECT_EQ(mohr.MohrPicture(), &pct) << "taken over also for a row not selected, tab " << c.tab;
    EXPECT_EQ(p.Point(x, y), p.Point(x + 40, y - 40)) << "the previous point is gone, tab " << c.tab;
    EXPECT_EQ(p.Point(10, 10), 0x00FF00u) << "the diagram stays, tab " << c.tab;
  }
}

TEST_F(GridInput, GraphicDialogCommandsAreNotOfferedWithoutTheirDialogs) {
  fx.sheet.AttachGraphicDialogs(nullptr, nullptr);
  for (const char* item : {"mnuGraphicOptions", "mnuGraphicProperties"})
    EXPECT_FALSE(fx.sheet.Ctl<Menu>(item).Visible()) << item;
}

// The data worksheet's side, recording the export requests.
struct ExportRequests : cProcessingDataSheet {
  Grid grid;
  std::vector<std::string> calls;
  std::string FilePathName() const override { return "/d/site.ovx"; }
  bool HasFileOfItsOwn() const override { return true; }
  bool Save() override { return true; }
  bool SaveAs() override { return true; }
  int DataGridRows() const override { return grid.Rows(); }
  int FirstDataRow() const override { return grid.FixedRows(); }
  std::function<std::string(int, int)> DataCells() const override {
    return [this](int row, int col) { return grid.TextMatrix(row, col); };
  }
  void CellText(int row, int col, const std::string& text) override { grid.TextMatrix(row, col, text); }
  void IndexModified(bool&) override {}
  void UpdateNodeProperties() override {}
  void SubsetpropertiesChanged() override {}
  void ShowDataSheet() override {}
  void ExportSelection(bool bResults, int RotIndex) override {
    calls.push_back(std::string(bResults ? "True" : "False") + " " + std::to_string(RotIndex));
  }
  bool Close() override { return true; }
};

TEST_F(GridInput, TheExportCommandsAskTheDataWorksheet) {
  Open(1);
  ExportRequests data;
  fx.sheet.Lifecycle().DataSheet(&data);
  fx.sheet.Ctl<Menu>("mnuFileExportDataSelected").UserClick();
  fx.sheet.Ctl<Menu>("mnuFileExportResults").UserClick();
  EXPECT_EQ(data.calls, (std::vector<std::string>{"False 0", "True 0"})) << "no rotation done yet";
  fx.sheet.Lifecycle().DataSheet(nullptr);
}

TEST_F(GridInput, MohrPointValuesOfARow) {
  Open(1);
  struct Case { const char* activation; int fact; };
  for (Case c : {Case{"2", 2}, Case{"", 0}, Case{"x", 0}, Case{"2,5", 2}}) {
    grid.TextMatrix(2, pg::colActivation, c.activation);
    EXPECT_EQ(fx.sheet.GridEditorPart().MohrValuesOfRow(2).Fact, c.fact) << c.activation;
  }
  // Before a run the row has no stresses; after it, those its result columns show.
  EXPECT_FLOAT_EQ(fx.sheet.GridEditorPart().MohrValuesOfRow(2).Nmag, 0.0f);
  RunShear();
  const auto v = fx.sheet.GridEditorPart().MohrValuesOfRow(2);
  EXPECT_GT(v.Nmag, 0.0f);
  EXPECT_EQ(mOrvaneMain::SingleToLocaleString(v.Nmag), grid.TextMatrix(2, pg::colNmag));
  EXPECT_EQ(mOrvaneMain::SingleToLocaleString(v.Tmag), grid.TextMatrix(2, pg::colTmag));
  EXPECT_EQ(mOrvaneMain::SingleToLocaleString(v.Nfailure), grid.TextMatrix(2, pg::colNfailure));
  EXPECT_EQ(v.Fsense, "N");
}


// Under the Qt backend the keys reach the grid and the editor as on screen: a digit typed on the
// working-index cell shows the editor over that cell, Enter there writes the index.
TEST(ProcessingGridOnScreen, TypingOverAWorkingIndexShowsTheEditorOnItsCell) {
  QtBackend::InstallForms();
  ScopedDecimalSeparator comma(",");
  ProcessingSheetFixture fx;
  fx.FillSelected({Fault("F1", "30", "090", "20", "120", "N", "3,2"), Fault("F2", "30", "090", "20", "120", "N", "3,2")});
  fx.sheet.Show();
  fx.sheet.FormInitialize(false);
  fx.sheet.Form_Resize();
  fx.sheet.ShowNonSelectedSubsets();
  QtFormView& view = QtBackend::Attach(fx.sheet);
  fx.grid.Row(3);
  fx.grid.Col(pg::colWorkingIndex);
  fx.grid.SetFocus();
  view.Sync();
  auto* table = static_cast<QtGridView*>(view.ViewOf(fx.grid))->Table();
  auto key = [](QWidget* w, int k, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
    QCoreApplication::processEvents();
  };
  key(table, Qt::Key_7, "7");
  auto& editor = fx.sheet.Ctl<TextBox>("TxtEdit");
  ASSERT_TRUE(editor.Visible());
  view.Sync();
  QWidget* box = view.ViewOf(editor)->Widget();
  EXPECT_TRUE(box->isVisible());
  QWidget* window = view.Window();
  const QRect onGrid(table->mapTo(window, QPoint(0, 0)), table->size());
  const QRect editorRect(box->mapTo(window, QPoint(0, 0)), box->size());
  EXPECT_TRUE(onGrid.contains(editorRect.center())) << "the editor lies over the grid";
  key(box, Qt::Key_Return, "\r");
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colWorkingIndex), "3,7");
  EXPECT_FALSE(box->isVisible());
  fx.sheet.UnloadForm();
}

}  // namespace
}  // namespace processing_test
