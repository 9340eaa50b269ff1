/*
 * Checks row insertion, row deletion and column hiding by running cFlexGridEdit on a laid-out grid
 * and reading the cells back. The grid's own cursor is the input: a test adds rows, sets Row and
 * RowSel or Col and ColSel, and only then calls the editor, which works on that position or block.
 * The fixture's row invariants then show whether numbering and the place of deleted rows survived
 * the edit.
 */
#include <gtest/gtest.h>

#include "DataGridFixture.h"
#include "datasheet/cFlexGridEdit.h"

namespace {

using namespace DataGridColumns;
using testgrid::DataGrid;

// Default texts d1 to d14 name their column, so a cell shows whether it was filled from a default
// or copied from another row.
cFlexGridEdit Editor() {
  cFlexGridEdit e;
  e.FooterRows(kFooterRows);
  e.DefaultDataFormat(12);
  for (int i = 1; i <= 14; ++i) e.DefaultValues(i, "d" + std::to_string(i));
  return e;
}

std::vector<std::string> Ids(const DataGrid& d) {
  std::vector<std::string> ids;
  for (int r = FirstDataRow(d.g); r <= d.LastData(); ++r)
    if (!IsDeletedRow(d.g, r)) ids.push_back(d.Cell(r, colId));
  return ids;
}

TEST(cFlexGridEdit, InsertedIdentifiersContinueTheSeries) {
  // The new number is one above the highest found in the live rows, even if that one has no
  // prefix: S12 and 40 give S41. Leading zeros are dropped (XX-010 leads to XX-11), and with no
  // number at all the series starts at a bare 1. The sort key pads the number after a prefix to
  // five digits, S8 becoming S00008, and keeps just the first five of a longer one, K123456789013
  // becoming K12345.
  struct Case {
    std::vector<std::string> ids;
    int count;
    std::vector<std::string> newIds;
    std::vector<std::string> keys;
  } cases[] = {
      {{"S1", "S2", "S7"}, 2, {"S8", "S9"}, {"S00008", "S00009"}},
      {{"A:5", "A;12"}, 1, {"A;13"}, {"A;00013"}},
      {{"S12", "40"}, 1, {"S41"}, {"S00041"}},
      {{"AB", ""}, 2, {"1", "2"}, {"1", "2"}},
      {{"XX-001", "XX-010"}, 1, {"XX-11"}, {"XX-00011"}},
      {{"K123456789012"}, 1, {"K123456789013"}, {"K12345"}},
  };
  for (const Case& c : cases) {
    DataGrid d;
    for (const std::string& id : c.ids) d.Add({id, "11", "1"});
    d.g.Row(d.LastData());
    cFlexGridEdit e = Editor();
    e.GridInsertRow(d.g, "OUT", c.count);
    for (size_t k = 0; k < c.newIds.size(); ++k) {
      const int row = d.LastData() - static_cast<int>(c.newIds.size()) + 1 + static_cast<int>(k);
      EXPECT_EQ(d.Cell(row, colId), c.newIds[k]) << c.ids[0];
      EXPECT_EQ(d.Cell(row, colIdSortKey), c.keys[k]) << c.ids[0];
    }
    EXPECT_EQ(d.g.Row(), d.LastData()) << "the cursor ends on the last row inserted";
    EXPECT_EQ(d.g.Col(), colType);
    d.ExpectRowInvariants();
  }
}

TEST(cFlexGridEdit, ADeletedRowsNumberCanBeGivenAgain) {
  DataGrid d;
  d.Add({"S1", "11", "1"});
  const int r9 = d.Add({"S9", "11", "1"});
  d.Add({"S2", "11", "1"});
  // Marking moves the row to the top, so r9 no longer points at S9 afterwards. The highest live
  // number is then 2, which makes the next id S3 and not S10.
  d.MarkDeleted(r9);
  d.g.Row(d.LastData());
  Editor().GridInsertRow(d.g, "", 1);
  EXPECT_EQ(d.Cell(d.LastData(), colId), "S3");
}

TEST(cFlexGridEdit, NewRowsCopyTheRowAboveOrTakeTheDefaults) {
  DataGrid d;
  d.Add({"F1", "21", "4", "10", "20", "30", "40", "T", "C", "5,0", "1", "3", "2,0", "note"});
  d.g.Row(d.LastData());
  Editor().GridInsertRow(d.g, "", 1);
  const int row = d.LastData();
  // Columns 4, 7 and 14 held 10, 40 and note in the source row, yet must come out empty in the new
  // one.
  const std::vector<std::pair<int, std::string>> copied = {
      {2, "21"}, {3, "4"}, {4, ""}, {7, ""}, {8, "T"}, {9, "C"}, {10, "5,0"}, {11, ""},
      {12, ""}, {13, "2,0"}, {14, ""}, {47, ""}};  // 11 and 12: kind T uses neither
  for (const auto& [c, v] : copied) EXPECT_EQ(d.Cell(row, c), v) << c;
  for (int c = 15; c < kCols; ++c) {
    EXPECT_EQ(d.g.Format(row, c).back, kCompiledBackColor) << c;
    EXPECT_TRUE(d.g.Format(row, c).italic) << c;
  }
  // Type 4 of kind T: the cells it does not use are grey.
  EXPECT_EQ(d.g.Format(row, 6).back, 0xC8C8C8u);
  EXPECT_EQ(d.g.Format(row, 5).back, 0xFFFFFFu);

  // Inserting at the first data row, with no data row above: the defaults.
  d.g.Row(FirstDataRow(d.g));
  // A new editor knows nothing of the earlier insertion; the id F3 follows because F2 is found in
  // the grid.
  Editor().GridInsertRow(d.g, "", 1);
  const int first = FirstDataRow(d.g);
  EXPECT_EQ(d.Cell(first, colId), "F3");
  // The format comes from DefaultDataFormat, not from the d2 given for column 2.
  EXPECT_EQ(d.Cell(first, colFormat), "12");
  for (int c = 3; c <= 14; ++c) EXPECT_EQ(d.Cell(first, c), "d" + std::to_string(c)) << c;
  d.ExpectRowInvariants();
}

TEST(cFlexGridEdit, RowsInsertedAboveAreNumberedFromTheTopWithTheCursorOnTheTopOne) {
  DataGrid d;
  // Types 1, 5 and 7 tell the possible source rows apart: a copy of P2, the row pushed down, would
  // show 5.
  d.Add({"P1", "11", "1"});
  d.Add({"P2", "11", "5"});
  d.Add({"P3", "11", "7"});
  const int at = FirstDataRow(d.g) + 1;
  d.g.Row(at);
  Editor().GridInsertRow(d.g, "", 3);
  EXPECT_EQ(Ids(d), (std::vector<std::string>{"P1", "P4", "P5", "P6", "P2", "P3"}));
  EXPECT_EQ(d.g.Row(), at);
  EXPECT_EQ(d.g.Col(), colType);
  EXPECT_EQ(d.Cell(at, colType), "1") << "copied from the row above the insertion point";
  EXPECT_EQ(d.Cell(at + 2, colType), "1");
  d.ExpectRowInvariants();

  // Rows at Bottom: the first footer row current, the new rows after the last data row.
  d.g.Row(d.LastData() + 1);
  // The row above the first footer row is P3, hence type 7, and the ids go on with P7 and P8.
  Editor().GridInsertRow(d.g, "", 2);
  EXPECT_EQ(Ids(d).back(), "P8");
  EXPECT_EQ(d.Cell(d.LastData(), colType), "7");
  d.ExpectRowInvariants();
}

TEST(cFlexGridEdit, InsertingAboveWhileDeletedRowsLieAtTheTopCopiesTheDeletedRow) {
  DataGrid d;
  const int del = d.Add({"D1", "44", "9"});
  d.Add({"L1", "11", "1"});
  d.Add({"L2", "11", "1"});
  d.MarkDeleted(del);
  d.g.Row(FirstDataRow(d.g) + 1);  // the live row, right below the deleted one
  Editor().GridInsertRow(d.g, "", 1);
  const int row = FirstDataRow(d.g) + 1;
  // Copying takes the row directly above even when it is deleted; L1 below would have given 11 and
  // 1. Id numbering, by contrast, skips deleted rows.
  EXPECT_EQ(d.Cell(row, colFormat), "44");
  EXPECT_EQ(d.Cell(row, colType), "9");
  d.ExpectRowInvariants();
}

TEST(cFlexGridEdit, NumberColumnWidthFollowsTheRowCount) {
  const std::pair<int, int> cases[] = {{9, 400}, {994, 400}, {995, 500}, {9994, 500}, {9995, 600}};
  for (auto [rows, width] : cases) EXPECT_EQ(cFlexGridEdit::NumberColumnWidth(rows), width) << rows;
  DataGrid d;
  d.g.Row(d.LastData());
  // A fresh grid has 9 rows, so 986 more reach exactly 995, the first count that needs the wider
  // column. The count includes header and footer rows.
  Editor().GridInsertRow(d.g, "", 986);  // 995 rows
  EXPECT_EQ(d.g.Rows(), 995);
  EXPECT_EQ(d.g.ColWidth(0), 500);
  d.ExpectRowInvariants();
}

TEST(cFlexGridEdit, DeletingEveryVisibleRowLeavesTheLastOneResetAndNumberedOne) {
  DataGrid d;
  for (int i = 1; i <= 4; ++i) {
    const int r = d.Add({"R" + std::to_string(i), "11", "1", "30", "120", "30", "120", "N", "S",
                         "2,0", "2", "2", "1,0", "c"});
    for (int c = 15; c <= 46; ++c) d.g.TextMatrix(r, c, "v");
    d.g.TextMatrix(r, colRowState, "14");
    d.g.TextMatrix(r, colIdSortKey, "R0000" + std::to_string(i));
  }
  d.g.Row(FirstDataRow(d.g));
  d.g.RowSel(d.LastData() + 2);  // runs into the footer rows
  Editor().GridDeleteRow(d.g);
  const int last = d.LastData();
  // Deleted rows stay in the grid, hidden, so the last data row keeps its index.
  EXPECT_EQ(last, FirstDataRow(d.g) + 3);
  for (int r = FirstDataRow(d.g); r < last; ++r) {
    EXPECT_TRUE(IsDeletedRow(d.g, r));
    EXPECT_EQ(d.Cell(r, 15), "");
    EXPECT_EQ(d.Cell(r, 38), "");
    EXPECT_EQ(d.Cell(r, 39), "v") << "columns after 38 keep their texts";
    EXPECT_EQ(d.Cell(r, colIdSortKey), "");
  }
  EXPECT_EQ(d.Cell(last, colNumber), "1");
  EXPECT_EQ(d.Cell(last, colId), "R4");
  EXPECT_NE(d.g.RowHeight(last), 0);
  for (int c = 4; c <= 14; ++c) EXPECT_EQ(d.Cell(last, c), "d" + std::to_string(c)) << c;
  for (int c = 15; c <= 46; ++c) EXPECT_EQ(d.Cell(last, c), "") << c;
  EXPECT_EQ(d.Cell(last, colRowState), "3") << "a reset row never claims to be valid";
  EXPECT_EQ(d.Cell(last, colIdSortKey), "");
  EXPECT_EQ(d.g.RowSel(), d.g.Row());
  d.ExpectRowInvariants();
}

TEST(cFlexGridEdit, DeletingMovesTheRowsToTheTopAndRenumbers) {
  DataGrid d;
  for (int i = 1; i <= 5; ++i) d.Add({"R" + std::to_string(i), "11", "1"});
  const int first = FirstDataRow(d.g);
  d.g.Row(first + 3);  // R4
  d.g.RowSel(first + 1);  // selected upwards to R2
  Editor().GridDeleteRow(d.g);
  // R2, R3 and R4 go although the block runs upwards. They end up as three hidden rows on top,
  // with R1 and R5 below them.
  EXPECT_EQ(Ids(d), (std::vector<std::string>{"R1", "R5"}));
  d.ExpectRowInvariants();
  // A second deletion among deleted rows at the top.
  d.g.Row(d.LastData());
  d.g.RowSel(d.LastData());
  Editor().GridDeleteRow(d.g);
  EXPECT_EQ(Ids(d), (std::vector<std::string>{"R1"}));
  d.ExpectRowInvariants();
}

TEST(cFlexGridEdit, HideColumns) {
  struct Case {
    int col, colSel;
    int newCol;
    std::vector<int> hidden;
  } cases[] = {
      {1, 3, 4, {1, 2, 3}},      // from column 1: the column right of the block
      {5, 7, 4, {5, 6, 7}},      // else the column left of the current one
      {9, 6, 8, {}},             // selected leftwards: nothing hidden, the cursor moves
      {10, 48, 9, {10, 30, 48}},
      {1, 48, 0, {1, 48}},       // nothing to the right: the first column
  };
  for (const Case& c : cases) {
    DataGrid d;
    d.g.Row(FirstDataRow(d.g));
    d.g.Col(c.col);
    d.g.ColSel(c.colSel);
    cFlexGridEdit().GridHideCol(d.g);
    EXPECT_EQ(d.g.Col(), c.newCol) << c.col;
    EXPECT_EQ(d.g.ColSel(), c.newCol);
    EXPECT_EQ(d.g.Row(), FirstDataRow(d.g));
    for (int h : c.hidden) EXPECT_EQ(d.g.ColWidth(h), 0) << c.col << " " << h;
    if (c.hidden.empty()) {
      // Stops before column 32, which has no width even after unhiding, as the end of this test
      // shows.
      for (int col = 1; col < 32; ++col) EXPECT_NE(d.g.ColWidth(col), 0) << col;
    }
  }
  DataGrid d;
  d.g.Col(5);
  d.g.ColSel(6);
  cFlexGridEdit().GridHideCol(d.g);
  // A second editor object does the unhiding, so the widths cannot come from a member of the one
  // that hid the columns.
  cFlexGridEdit().GridUnHideCol(d.g);
  EXPECT_EQ(d.g.ColWidth(5), 700);
  EXPECT_EQ(d.g.ColWidth(32), 0);
}

}  // namespace
