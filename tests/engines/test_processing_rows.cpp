// The processing worksheet's rows as values, and the grid DataNew as their view: what a change
// tells its observers, the selection marks, and that the grid shows what the rows hold (a fill,
// a mark, an engine's result column) and gives its own edits, sorts included, to the rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingRowsView.h"
#include "engines/TakenRows.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/RoseTabBinding.h"

namespace {

namespace pg = ProcessingGridColumns;
using processing_test::MakeDataRow;

std::vector<ProcessingRow> ThreeRows() {
  std::vector<ProcessingRow> rows(3);
  for (int i = 0; i < 3; ++i) {
    rows[static_cast<std::size_t>(i)].Key = i + 1;
    rows[static_cast<std::size_t>(i)].Id = "F" + std::to_string(i + 1);
    rows[static_cast<std::size_t>(i)].Mark = RowMark::Unselected;
  }
  return rows;
}

struct Heard {
  std::vector<RowsChange> changes;
  int id = 0;
  explicit Heard(cProcessingRows& rows) {
    id = rows.Observe([this](const RowsChange& c) { changes.push_back(c); });
  }
};

TEST(ProcessingRows, EachChangeTellsTheRowsAndColumnsItTouched) {
  cProcessingRows rows;
  Heard heard(rows);
  rows.Assign(ThreeRows());
  const int first = cProcessingRows::kFirstRow;
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows.LastRow(), first + 2);

  rows.Mark(first + 1, true);
  rows.Mark(first + 1, true);  // already so: nothing to tell
  rows.Text(first + 2, pg::colWorkingIndex, "2,1");
  rows.Result(first, pg::colMisfit, {"12.5", 12.5});
  rows.Result(first, pg::colMisfit, {"12.5", 12.5});  // unchanged
  rows.Text(first, pg::colRowKey, "7");

  const std::vector<RowsChange> expected = {
      {first, first + 2, 0, pg::kCols - 1, true, {}},
      {first + 1, first + 1, pg::colSelected, pg::colSelected, false, {}},
      {first + 2, first + 2, pg::colWorkingIndex, pg::colWorkingIndex, false, {}},
      {first, first, pg::colMisfit, pg::colMisfit, false, {}},
      {first, first, pg::colRowKey, pg::colRowKey, false, {}},
  };
  EXPECT_EQ(heard.changes, expected);
  EXPECT_EQ(rows.Row(first).Key, 7);
  EXPECT_EQ(rows.Text(first, pg::colRowKey), "7");
  EXPECT_EQ(rows.Row(first + 2).WorkingIndex, "2,1");
  EXPECT_EQ(rows.Result(first, pg::colMisfit).Value, 12.5);
  // A result written as a new text holds no number; its own text keeps it.
  rows.Text(first, pg::colMisfit, "12.5");
  EXPECT_EQ(rows.Result(first, pg::colMisfit).Value, 12.5);
  rows.Text(first, pg::colMisfit, "12.6");
  EXPECT_FALSE(rows.Result(first, pg::colMisfit).Value);
}

TEST(ProcessingRows, ClearingResultsTellsOnlyTheRowsThatHeldOne) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  Heard heard(rows);
  const int first = cProcessingRows::kFirstRow;
  rows.ClearResults(pg::colFirstResult, pg::colLastResult);
  EXPECT_TRUE(heard.changes.empty()) << "nothing held, nothing told";
  rows.Result(first + 1, pg::colStrike, {"45", 45.0});
  rows.Result(first + 2, pg::colPitch, {"10", 10.0});
  heard.changes.clear();
  rows.ClearResults(pg::colStrike, pg::colRake);
  EXPECT_EQ(heard.changes, (std::vector<RowsChange>{{first + 1, first + 2, pg::colStrike, pg::colRake, false, {}}}));
  EXPECT_EQ(rows.Result(first + 2, pg::colPitch), ResultCell{});
}

TEST(ProcessingRows, AnUpdateTellsItsChangesOnceAsOneRectangle) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  Heard heard(rows);
  const int first = cProcessingRows::kFirstRow;
  {
    cProcessingRows::Update update(rows);
    rows.Result(first + 2, pg::colStrike, {"1", 1.0});
    {
      cProcessingRows::Update inner(rows);
      rows.Result(first, pg::colRake, {"2", 2.0});
    }
    EXPECT_TRUE(heard.changes.empty()) << "held until the outer update ends";
  }
  EXPECT_EQ(heard.changes, (std::vector<RowsChange>{{first, first + 2, pg::colStrike, pg::colRake, false, {}}}));

  rows.Forget(heard.id);
  rows.Mark(first, true);
  EXPECT_EQ(heard.changes.size(), 1u) << "a forgotten observer hears nothing";
}

TEST(ProcessingRows, AReorderMovesAndNumbersTheRowsAsOneStructuralChange) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  const int first = cProcessingRows::kFirstRow;
  rows.Result(first, pg::colMisfit, {"12.5", 12.5});
  Heard heard(rows);
  rows.Reorder({2, 0, 1});
  std::vector<std::string> ids, numbers;
  for (const ProcessingRow& row : rows.Rows()) {
    ids.push_back(row.Id);
    numbers.push_back(row.Number);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"F3", "F1", "F2"}));
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"})) << "numbered in their new order";
  EXPECT_EQ(rows.Row(first + 1).Key, 1) << "the key travels with its row";
  EXPECT_EQ(rows.Result(first + 1, pg::colMisfit).Value, 12.5) << "and its results";
  EXPECT_EQ(heard.changes, (std::vector<RowsChange>{{first, first + 2, 0, pg::kCols - 1, true, {2, 0, 1}}}));

  // A list that is no new order of these rows changes nothing.
  for (const std::vector<int>& bad : {std::vector<int>{0, 1}, {0, 0, 1}, {0, 1, 3}, {-1, 0, 1}}) {
    EXPECT_THROW(rows.Reorder(bad), std::invalid_argument);
    EXPECT_EQ(rows.Row(first).Id, "F3");
  }
  EXPECT_EQ(heard.changes.size(), 1u);

  // Told with other changes in one update, the moves are no longer said alone.
  heard.changes.clear();
  {
    cProcessingRows::Update update(rows);
    rows.Mark(first, true);
    rows.Reorder({1, 0, 2});
  }
  ASSERT_EQ(heard.changes.size(), 1u);
  EXPECT_TRUE(heard.changes[0].Structure);
  EXPECT_TRUE(heard.changes[0].Moved.empty());
}

TEST(ProcessingRows, TitlesAreTheRowsOwnAndTheirRowIsTold) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  Heard heard(rows);
  const int title = cProcessingRows::kTitleRow;
  rows.Title(pg::colMisfit, "Alpha");
  rows.Title(pg::colMisfit, "Alpha");  // unchanged
  rows.Title(pg::colId, "Id");
  EXPECT_EQ(rows.Title(pg::colMisfit), "Alpha");
  EXPECT_THROW(rows.Title(pg::kCols), std::out_of_range);
  rows.ClearTitles();
  rows.ClearTitles();  // none left to clear
  EXPECT_EQ(rows.Title(pg::colMisfit), "");
  EXPECT_EQ(heard.changes, (std::vector<RowsChange>{{title, title, pg::colMisfit, pg::colMisfit, false, {}},
                                                     {title, title, pg::colId, pg::colId, false, {}},
                                                     {title, title, pg::colId, pg::colMisfit, false, {}}}));
}

// What each row of the grid shows, read from the rows: the titles, the data rows, the footer's
// mark, and nothing above the titles or below the footer.
TEST(ProcessingRows, ShownGivesEachCellOfTheGridFromTheRows) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  const int first = cProcessingRows::kFirstRow, footer = rows.LastRow() + 1;
  rows.Title(pg::colId, "Id");
  rows.Mark(first + 1, true);
  struct Case {
    int row, col;
    const char* shown;
  };
  const Case cases[] = {{0, pg::colId, ""},
                        {cProcessingRows::kTitleRow, pg::colId, "Id"},
                        {first, pg::colId, "F1"},
                        {first + 1, pg::colSelected, "True"},
                        {first + 2, pg::colSelected, "False"},
                        {footer, pg::colSelected, "Footer"},
                        {footer, pg::colId, ""},
                        {footer + 1, pg::colSelected, ""}};
  for (const Case& c : cases) EXPECT_EQ(rows.Shown(c.row, c.col), c.shown) << c.row << "," << c.col;
  EXPECT_THROW(rows.Shown(footer, pg::kCols), std::out_of_range);
}

TEST(ProcessingRows, SelectedRowsAreThoseMarkedTrueInOrder) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  const int first = cProcessingRows::kFirstRow;
  EXPECT_TRUE(rows.SelectedRows().empty());
  rows.Mark(first + 2, true);
  rows.Mark(first, true);
  EXPECT_EQ(rows.SelectedRows(), (std::vector<int>{first, first + 2}));
  rows.Text(first, pg::colSelected, "true");  // not the tree's mark
  EXPECT_EQ(rows.SelectedRows(), (std::vector<int>{first + 2}));
  rows.Mark(first + 2, false);
  EXPECT_TRUE(rows.SelectedRows().empty());
}

// A mark is a flag: the grid's texts give it and it shows as its own text; a text the tree
// never writes is no selection, and a row without a mark holds no datum.
TEST(ProcessingRows, AMarkIsAFlagReadFromAndShownAsItsText) {
  struct Case {
    const char* text;
    RowMark mark;
    const char* shown;
  };
  const Case cases[] = {{"True", RowMark::Selected, "True"},
                        {"False", RowMark::Unselected, "False"},
                        {"", RowMark::None, ""},
                        {"true", RowMark::Unselected, "False"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ProcessingRow row;
    cProcessingRows::PutText(row, pg::colSelected, c.text);
    EXPECT_EQ(row.Mark, c.mark);
    EXPECT_EQ(cProcessingRows::TextOf(row, pg::colSelected), c.shown);
    EXPECT_EQ(cProcessingRows::Reads(row, pg::colSelected, c.text), std::string(c.text) == c.shown);
    EXPECT_EQ(row.HoldsDatum(), c.mark != RowMark::None);
    EXPECT_EQ(row.Selected(), c.mark == RowMark::Selected);
  }
}

// The intake revision moves on each change of what an intake reads, and on no other.
TEST(ProcessingRows, TheIntakeRevisionMovesOnEachChangeAnIntakeReads) {
  struct Case {
    const char* what;
    std::function<void(cProcessingRows&)> change;
    bool moves;
  };
  const int r = cProcessingRows::kFirstRow + 1;
  const Case cases[] = {
      {"rows filled", [](cProcessingRows& rows) { rows.Assign(ThreeRows()); }, true},
      {"rows reordered", [](cProcessingRows& rows) { rows.Reorder({2, 0, 1}); }, true},
      {"a mark", [&](cProcessingRows& rows) { rows.Mark(r, true); }, true},
      {"a mark read from text", [&](cProcessingRows& rows) { rows.Text(r, pg::colSelected, "True"); }, true},
      {"a number look", [&](cProcessingRows& rows) { rows.NumberLook(r, {0xFF, true}); }, true},
      {"an identifier", [&](cProcessingRows& rows) { rows.Text(r, pg::colId, "G7"); }, true},
      {"a plane", [&](cProcessingRows& rows) { rows.Text(r, pg::colPlane, "30/120"); }, true},
      {"a weight", [&](cProcessingRows& rows) { rows.Text(r, pg::colWeight, "2"); }, true},
      {"a working index", [&](cProcessingRows& rows) { rows.Text(r, pg::colWorkingIndex, "1,2"); }, true},
      {"a kinematic axis", [&](cProcessingRows& rows) { rows.Text(r, pg::colPAzimuth, "145"); }, true},
      {"a regime", [&](cProcessingRows& rows) { rows.Text(r, pg::colRegimeCode, "NF"); }, true},
      {"the same text again", [&](cProcessingRows& rows) { rows.Text(r, pg::colId, "F2"); }, false},
      {"a result", [&](cProcessingRows& rows) { rows.Result(r, pg::colMisfit, ResultCell("12.5", 12.5)); }, false},
      {"a result's weight", [&](cProcessingRows& rows) { rows.Bold(r, pg::colMisfit, true); }, false},
      {"results cleared", [](cProcessingRows& rows) { rows.ClearResults(pg::colFirstResult, pg::colLastResult); }, false},
      {"a failure column", [&](cProcessingRows& rows) { rows.Text(r, pg::colNfailure, "0.3"); }, false},
      {"a comment", [&](cProcessingRows& rows) { rows.Text(r, pg::colComments, "seen"); }, false},
      {"a title", [](cProcessingRows& rows) { rows.Title(pg::colMisfit, "Alpha"); }, false},
      {"a layout", [](cProcessingRows& rows) { rows.Lay(ColumnLayout().Hide(pg::colMisfit)); }, false},
      {"results and failures in one update",
       [&](cProcessingRows& rows) {
         const cProcessingRows::Update update(rows);
         rows.Result(r, pg::colMisfit, ResultCell("3"));
         rows.Text(r, pg::colTfailure, "0.1");
       },
       false},
      {"a mark in an update",
       [&](cProcessingRows& rows) {
         const cProcessingRows::Update update(rows);
         rows.Result(r, pg::colMisfit, ResultCell("4"));
         rows.Mark(r, true);
       },
       true},
      {"a row hidden", [&](cProcessingRows& rows) { rows.Hide(r, true); }, true},
  };
  for (const Case& c : cases) {
    cProcessingRows rows;
    rows.Assign(ThreeRows());
    rows.Result(r, pg::colMisfit, ResultCell("1"));
    const unsigned long long before = rows.IntakeRevision();
    c.change(rows);
    EXPECT_EQ(rows.IntakeRevision() != before, c.moves) << c.what;
  }
}

// A layout goes to its observers at once, an update scope notwithstanding; Current asks the view
// holding edits for them first.
TEST(ProcessingRows, ALayoutIsToldAtOnceAndCurrentTakesTheEditsHeld) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  std::vector<ColumnLayout> heard;
  const int id = rows.ObserveLayout([&](const ColumnLayout& l) { heard.push_back(l); });
  {
    const cProcessingRows::Update update(rows);
    rows.Lay(ColumnLayout().Width(pg::colComments, 2000).Hide(pg::colNfailure));
    ASSERT_EQ(heard.size(), 1u);
  }
  EXPECT_EQ(heard[0].Widths, (std::vector<std::pair<int, int>>{{pg::colComments, 2000}, {pg::colNfailure, 0}}));
  rows.ForgetLayout(id);
  rows.Lay(ColumnLayout().Hide(pg::colComments));
  EXPECT_EQ(heard.size(), 1u);

  int asked = 0, askedBefore = 0;
  const int view = 0, earlier = 0;
  rows.EditsFrom(&earlier, [&] { ++askedBefore; });
  rows.EditsFrom(&view, [&] {
    ++asked;
    rows.Text(cProcessingRows::kFirstRow, pg::colId, "typed");
  });
  EXPECT_EQ(rows.Current().Row(cProcessingRows::kFirstRow).Id, "typed");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(askedBefore, 0) << "the last view to hand its edits is asked";
  rows.ForgetEdits(&earlier);
  rows.Current();
  EXPECT_EQ(asked, 2) << "a view that no longer hands them takes nothing back";
  rows.ForgetEdits(&view);
  rows.Current();
  EXPECT_EQ(asked, 2);
}

TEST(ProcessingRows, RowsOutsideAndColumnsUnknownAreRefused) {
  cProcessingRows rows;
  rows.Assign(ThreeRows());
  const int first = cProcessingRows::kFirstRow;
  EXPECT_THROW(rows.Row(first - 1), std::out_of_range);
  EXPECT_THROW(rows.Mark(first + 3, true), std::out_of_range) << "the footer is no row";
  EXPECT_THROW(rows.Text(first, pg::kCols), std::out_of_range);
  EXPECT_THROW(rows.Result(first, pg::colComments), std::out_of_range);
}

// The worksheet's grid as the view of its rows.
struct Shown : processing_test::ProcessingSheetFixture {
  cProcessingRows& rows = *cProcessingRowsView::RowsOf(grid);
  void FillFour() {
    Fill({MakeDataRow("F1", "1", {"30", "090", "20", "120", "N", "", "1,0"}),
          MakeDataRow("F2", "2", {"40", "100", "30", "130", "I", "", "1,0"}, {"50", "200", "10", "210", "D", "", "1,1"}),
          MakeDataRow("F3", "4", {"60", "300", "", "", "", "", "2,0"})});
  }
  // Every cell of the data rows and the footer, grid against rows.
  void ExpectGridShowsRows() {
    ASSERT_EQ(grid.Rows(), rows.LastRow() + 2) << "the data rows and one footer";
    for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r)
      for (int c = 0; c < pg::kCols; ++c) ASSERT_EQ(grid.TextMatrix(r, c), rows.Text(r, c)) << r << "," << c;
    EXPECT_EQ(grid.TextMatrix(rows.LastRow() + 1, pg::colSelected), pg::Footer);
  }
};

TEST(ProcessingRowsView, AFillGoesToTheRowsAndTheGridShowsThem) {
  Shown s;
  s.FillFour();
  ASSERT_EQ(s.rows.Count(), 4) << "F2 holds two planes";
  const ProcessingRow& b = s.rows.Row(s.FirstDataRow() + 2);
  EXPECT_EQ(b.Id, "F2-b");
  EXPECT_EQ(b.Plane, "50/200");
  EXPECT_EQ(b.Sense, "D");
  EXPECT_EQ(b.Key, 3);
  EXPECT_EQ(b.Link, 4) << "the data worksheet's row";
  EXPECT_EQ(b.Mark, RowMark::Unselected);
  EXPECT_EQ(s.rows.Row(s.FirstDataRow() + 3).Line, "") << "a plane alone has no line";
  s.ExpectGridShowsRows();

  // A smaller refill leaves no row of the larger one behind.
  s.Fill({MakeDataRow("G1", "1", {"10", "010", "5", "020", "N", "", "1,0"})});
  EXPECT_EQ(s.rows.Count(), 1);
  s.ExpectGridShowsRows();
}

TEST(ProcessingRowsView, TheGridShowsEachChangeInItsCellsAlone) {
  Shown s;
  s.FillFour();
  const int r = s.FirstDataRow() + 1;
  const auto idRevision = s.grid.TextRevision(pg::colId);
  s.rows.Mark(r, true);
  s.rows.Result(r, pg::colTendency, {"0.75", 0.75});
  EXPECT_EQ(s.grid.TextMatrix(r, pg::colSelected), "True");
  EXPECT_EQ(s.grid.TextMatrix(r, pg::colTendency), "0.75");
  EXPECT_EQ(s.grid.TextRevision(pg::colId), idRevision) << "an untouched column is not rewritten";
  s.rows.ClearResults(pg::colFirstResult, pg::colLastResult);
  EXPECT_EQ(s.grid.TextMatrix(r, pg::colTendency), "");
  s.ExpectGridShowsRows();
}

TEST(ProcessingRowsView, EditsAndSortsOfTheGridReachTheRows) {
  Shown s;
  s.FillFour();
  Heard heard(s.rows);
  const int r = s.FirstDataRow();
  // What a command or the user writes into the grid is the rows' own, taken at the next look.
  s.grid.TextMatrix(r, pg::colWorkingIndex, "3,2");
  processing_test::MarkRows(s.grid, [&](int row) { return row != r; });
  ASSERT_EQ(cProcessingRowsView::RowsOf(s.grid), &s.rows);
  EXPECT_EQ(s.rows.Row(r).WorkingIndex, "3,2");
  EXPECT_EQ(s.rows.SelectedRows(), (std::vector<int>{r + 1, r + 2, r + 3}));
  EXPECT_EQ(heard.changes, (std::vector<RowsChange>{{r, r + 3, pg::colSelected, pg::colWorkingIndex, false, {}}}))
      << "the edits told as one change";
  // A result keeps its number while the grid writes another cell of its column.
  s.rows.Result(r, pg::colMisfit, {"12.5", 12.5});
  s.grid.TextMatrix(r + 1, pg::colMisfit, "3");
  cProcessingRowsView::RowsOf(s.grid);
  EXPECT_EQ(s.rows.Result(r, pg::colMisfit).Value, 12.5);
  EXPECT_EQ(s.rows.Result(r + 1, pg::colMisfit).Text, "3");

  // A sort of the grid moves the rows with it.
  s.grid.Row(s.FirstDataRow());
  s.grid.RowSel(s.LastDataRow());
  s.grid.Col(pg::colId);
  s.grid.ColSel(pg::colId);
  s.grid.Sort(forms::flexSortStringDescending);
  cProcessingRowsView::RowsOf(s.grid);
  EXPECT_EQ(s.rows.Row(r).Id, "F3");
  EXPECT_EQ(s.rows.Row(r).Key, 4) << "the key travels with its row";
  s.ExpectGridShowsRows();
}

// The rows look at the grid only when it changed since they were last in step with it: whatever
// change of theirs the grid has just shown, an edit of the grid made after it (a text of another
// column, the look of a result cell) is still taken at the next look, and a look with no edit
// between leaves the rows as they are.
TEST(ProcessingRowsView, AnEditOfTheGridAfterTheRowsWereShownIsTakenAtTheNextLook) {
  struct Case {
    const char* change;
    std::function<void(cProcessingRows&, int)> make;
  };
  const Case cases[] = {
      {"a mark", [](cProcessingRows& rows, int r) { rows.Mark(r, true); }},
      {"a result", [](cProcessingRows& rows, int r) { rows.Result(r, pg::colTendency, {"0.75", 0.75}); }},
      {"a bold result", [](cProcessingRows& rows, int r) { rows.Bold(r, pg::colTendency, true); }},
      {"a title", [](cProcessingRows& rows, int) { rows.Title(pg::colTendency, "Tendency"); }},
      {"no change", [](cProcessingRows&, int) {}},
  };
  for (const Case& c : cases) {
    Shown s;
    s.FillFour();
    const int r = s.FirstDataRow() + 1;
    s.rows.Result(r, pg::colMisfit, {"1.5", 1.5});
    ASSERT_EQ(cProcessingRowsView::RowsOf(s.grid), &s.rows);
    // An edit of the grid, then a change of the rows shown before the next look.
    s.grid.TextMatrix(r + 1, pg::colWorkingIndex, "7,1");
    c.make(s.rows, r);
    cProcessingRowsView::RowsOf(s.grid);
    EXPECT_EQ(s.rows.Row(r + 1).WorkingIndex, "7,1") << "an edit before " << c.change;
    // A change of the rows shown, then edits of the grid.
    c.make(s.rows, r);
    s.grid.TextMatrix(r + 2, pg::colWorkingIndex, "8,2");
    s.grid.CellLook(r + 2, pg::colMisfit, static_cast<forms::Color>(255), true);
    cProcessingRowsView::RowsOf(s.grid);
    EXPECT_EQ(s.rows.Row(r + 2).WorkingIndex, "8,2") << "an edit after " << c.change;
    EXPECT_TRUE(s.rows.Result(r + 2, pg::colMisfit).Look.Bold) << "a look after " << c.change;
    EXPECT_EQ(s.rows.Result(r, pg::colMisfit).Value, 1.5) << "after " << c.change;
    s.ExpectGridShowsRows();
  }
}

// A reorder of the rows moves the grid's rows, the formats of their cells with them, and the
// footer stays under the data; the titles the rows hold show in the grid's titles row.
TEST(ProcessingRowsView, TheGridMovesItsRowsAsTheRowsMoveAndShowsTheirTitles) {
  Shown s;
  s.FillFour();
  const int r = s.FirstDataRow();
  // F2-a's id cell coloured, as a highlight leaves it.
  s.grid.Row(r + 1);
  s.grid.Col(pg::colId);
  s.grid.CellBackColor(0x00FF00);
  s.grid.Row(r);
  s.rows.Reorder({3, 1, 2, 0});
  s.ExpectGridShowsRows();
  EXPECT_EQ(s.grid.TextMatrix(r, pg::colId), "F3");
  EXPECT_EQ(s.grid.TextMatrix(r, pg::colNumber), "1");
  EXPECT_EQ(s.grid.TextMatrix(r + 3, pg::colId), "F1");
  EXPECT_EQ(s.grid.Format(r + 1, pg::colId).back, 0x00FF00) << "the colour went with its row";
  EXPECT_NE(s.grid.Format(r, pg::colId).back, 0x00FF00);
  EXPECT_EQ(s.grid.Row(), r) << "the cursor stays where it was";

  s.rows.Title(pg::colMisfit, "Alpha");
  EXPECT_EQ(s.grid.TextMatrix(cProcessingRows::kTitleRow, pg::colMisfit), "Alpha");
  EXPECT_EQ(s.grid.TextMatrix(s.rows.LastRow() + 1, pg::colMisfit), "") << "the footer untouched";
}

// How a result cell shows is the rows' too: the grid shows its colour and weight, a new value or
// a cleared column keeps it, and a sort of the grid carries it with its row.
TEST(ProcessingRowsView, TheGridShowsEachResultCellsLookAndASortCarriesIt) {
  Shown s;
  s.FillFour();
  const int r = s.FirstDataRow();
  s.grid.Row(s.LastDataRow());
  s.grid.Col(pg::colId);
  s.rows.Result(r, pg::colFractureType, {"Slip"});
  s.rows.Look(r, pg::colFractureType, {0x8000, true});
  s.rows.Bold(r + 1, pg::colMisfit, true);
  EXPECT_EQ(s.grid.Format(r, pg::colFractureType).fore, 0x8000u);
  EXPECT_TRUE(s.grid.Format(r, pg::colFractureType).bold);
  EXPECT_TRUE(s.grid.Format(r + 1, pg::colMisfit).bold);
  EXPECT_FALSE(s.grid.Format(r + 1, pg::colTendency).bold) << "only the cell given a look";
  EXPECT_EQ(s.grid.Row(), s.LastDataRow()) << "the grid's current cell stays";
  EXPECT_EQ(s.grid.Col(), pg::colId);

  s.rows.Result(r, pg::colFractureType, {"Shear"});
  s.rows.ClearResults(pg::colMisfit, pg::colMisfit);
  EXPECT_EQ(s.rows.Result(r, pg::colFractureType).Look, (CellLook{0x8000, true})) << "a new value keeps the look";
  EXPECT_TRUE(s.rows.Result(r + 1, pg::colMisfit).Look.Bold) << "a cleared column keeps the look";
  s.rows.Bold(r, pg::colFractureType, false);
  EXPECT_EQ(s.rows.Result(r, pg::colFractureType).Look, (CellLook{0x8000, false})) << "the weight alone";
  EXPECT_FALSE(s.grid.Format(r, pg::colFractureType).bold);
  EXPECT_EQ(s.grid.Format(r, pg::colFractureType).fore, 0x8000u);

  // The grid sorted by its Id column, descending: F1's row goes last, its look with it.
  s.grid.Row(s.FirstDataRow());
  s.grid.RowSel(s.LastDataRow());
  s.grid.ColSel(pg::colId);
  s.grid.Sort(forms::flexSortStringDescending);
  cProcessingRowsView::RowsOf(s.grid);
  const int moved = s.LastDataRow();
  ASSERT_EQ(s.rows.Row(moved).Id, "F1");
  EXPECT_EQ(s.rows.Result(moved, pg::colFractureType).Look, (CellLook{0x8000, false}));
  EXPECT_EQ(s.grid.Format(moved, pg::colFractureType).fore, 0x8000u);
}

// The colour and weight the marking gives a row's number are the row's: told as a change of the
// number's column, shown by the grid, carried by a reorder or a sort of the grid, and the colour
// an engine takes the row in with.
TEST(ProcessingRowsView, EachRowsNumberShowsItsMarkingColourAndEnginesTakeItFromTheRow) {
  Shown s;
  s.FillFour();
  processing_test::MarkRows(s.grid, [](int) { return true; });
  cProcessingRowsView::RowsOf(s.grid);
  const int r = s.FirstDataRow();
  Heard heard(s.rows);
  s.rows.NumberLook(r, {0x0000FF, true});
  s.rows.NumberLook(r, {0x0000FF, true});  // already so: nothing to tell
  s.rows.NumberLook(r + 2, {0x00C000, true});
  EXPECT_EQ(heard.changes, (std::vector<RowsChange>{{r, r, pg::colNumber, pg::colNumber, false, {}},
                                                    {r + 2, r + 2, pg::colNumber, pg::colNumber, false, {}}}));
  EXPECT_EQ(s.grid.Format(r, pg::colNumber).fore, 0x0000FFu);
  EXPECT_TRUE(s.grid.Format(r, pg::colNumber).bold);
  EXPECT_EQ(s.grid.Format(r + 1, pg::colNumber).fore, 0u) << "only the row given a look";
  EXPECT_EQ(s.grid.TextMatrix(r, pg::colNumber), "1");

  const auto colours = [&] {
    std::vector<std::pair<std::string, int>> taken;
    for (const TakenRow& row : TakeRows(*cProcessingRowsView::RowsOf(s.grid))) taken.emplace_back(row.Id, row.ForeColor);
    return taken;
  };
  using Taken = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(colours(), (Taken{{"F1", 0x0000FF}, {"F2-a", 0}, {"F2-b", 0x00C000}, {"F3", 0}}));

  // A reorder of the rows: the colours go with their rows, in the rows and on the grid.
  s.rows.Reorder({3, 2, 1, 0});
  EXPECT_EQ(colours(), (Taken{{"F3", 0}, {"F2-b", 0x00C000}, {"F2-a", 0}, {"F1", 0x0000FF}}));
  EXPECT_EQ(s.grid.Format(s.LastDataRow(), pg::colNumber).fore, 0x0000FFu);
  EXPECT_EQ(s.grid.Format(r, pg::colNumber).fore, 0u);

  // A sort of the grid by its Id column, ascending: the rows take the colours it moved.
  s.grid.Row(s.FirstDataRow());
  s.grid.RowSel(s.LastDataRow());
  s.grid.Col(pg::colId);
  s.grid.ColSel(pg::colId);
  s.grid.Sort(forms::flexSortStringAscending);
  EXPECT_EQ(colours(), (Taken{{"F1", 0x0000FF}, {"F2-a", 0}, {"F2-b", 0x00C000}, {"F3", 0}}));
  EXPECT_EQ(s.rows.Row(r).NumberLook, (CellLook{0x0000FF, true}));

  // Taken off again, the number shows as the grid's own.
  s.rows.NumberLook(r, {});
  EXPECT_EQ(s.grid.Format(r, pg::colNumber).fore, 0u);
  EXPECT_FALSE(s.grid.Format(r, pg::colNumber).bold);
  s.ExpectGridShowsRows();
}

// An engine writes its result columns to the rows; the grid shows what they hold.
TEST(ProcessingRowsView, TheGridShowsTheResultColumnAnEngineWrote) {
  Shown s;
  cProcessingRosesInterface engine;
  BindRosesEngine(engine, s.sheet, s.link);
  s.FillSelected({MakeDataRow("F1", "1", {"30", "090", "20", "120", "N", "", "1,0"}),
                  MakeDataRow("F2", "3", {"40", "100", "30", "130", "I", "", "1,0"})});
  engine.TransferData(false);
  const int r = s.FirstDataRow();
  EXPECT_FALSE(s.rows.Result(r, pg::colStrike).Text.empty()) << "the strike of F1's plane";
  s.ExpectGridShowsRows();
}

// A tab's engine lays the columns out and writes its column: the grid takes the widths its layout
// sets, and the user's current cell stays where it was, the run over.
TEST(ProcessingRowsView, TheGridTakesAnEnginesColumnLayoutAndKeepsItsCurrentCell) {
  Shown s;
  cProcessingRosesInterface engine;
  BindRosesEngine(engine, s.sheet, s.link);
  s.FillSelected({MakeDataRow("F1", "1", {"30", "090", "20", "120", "N", "", "1,0"}),
                  MakeDataRow("F2", "3", {"40", "100", "30", "130", "I", "", "1,0"}),
                  MakeDataRow("F3", "1", {"50", "200", "40", "210", "N", "", "1,0"})});
  const int row = s.FirstDataRow() + 2, col = pg::colWeight;
  s.grid.Row(row);
  s.grid.Col(col);
  s.grid.ColWidth(pg::colComments, 123);
  s.grid.ColWidth(pg::colApparentDip + 1, 456);
  engine.FormatGrid();
  engine.TransferData(false);
  EXPECT_EQ(s.grid.ColWidth(pg::colStrike), 900);
  EXPECT_EQ(s.grid.ColWidth(pg::colApparentDip), 1200);
  EXPECT_EQ(s.grid.ColWidth(pg::colApparentDip + 1), 0) << "a column the rose tab hides";
  EXPECT_EQ(s.grid.ColWidth(pg::colComments), 4000);
  EXPECT_FALSE(s.rows.Result(row, pg::colStrike).Text.empty()) << "the engine wrote the row";
  EXPECT_EQ(s.grid.Row(), row);
  EXPECT_EQ(s.grid.Col(), col);

  // A layout alone: the columns it names change, the others keep their widths.
  s.rows.Lay(ColumnLayout().Width(pg::colStrike, 777).Hide(pg::colTfailure));
  EXPECT_EQ(s.grid.ColWidth(pg::colStrike), 777);
  EXPECT_EQ(s.grid.ColWidth(pg::colTfailure), 0);
  EXPECT_EQ(s.grid.ColWidth(pg::colApparentDip), 1200);
}

// The writes of an update reach the grid when it ends, told once.
TEST(ProcessingRowsView, TheGridShowsAnUpdateWhenItEnds) {
  Shown s;
  s.FillFour();
  const int r = s.FirstDataRow();
  const auto before = s.grid.TextRevision(pg::colMisfit);
  {
    const cProcessingRows::Update update(s.rows);
    s.rows.Result(r, pg::colMisfit, {"1.5", 1.5});
    s.rows.Result(r + 1, pg::colMisfit, {"2.5", 2.5});
    EXPECT_EQ(s.grid.TextMatrix(r, pg::colMisfit), "") << "held while the update lasts";
    EXPECT_EQ(s.grid.TextRevision(pg::colMisfit), before);
  }
  EXPECT_EQ(s.grid.TextMatrix(r, pg::colMisfit), "1.5");
  EXPECT_EQ(s.grid.TextMatrix(r + 1, pg::colMisfit), "2.5");
  s.ExpectGridShowsRows();
}

}  // namespace
