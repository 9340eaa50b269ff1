// The flexible grid: event order for code moves, keys and the mouse; rows added, removed,
// sorted and moved with their formats; fill style; hidden rows; scrolling; redraw; cells read in
// place.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include <string>
#include <vector>

#include "platform/forms/CodeMovesQuiet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

using namespace forms;

namespace {

// A grid on a shown form, 3 header rows and 1 fixed column, with every event logged together
// with the current cell at the time it is raised.
struct GridFixture : ::testing::Test {
  Form form{"frmGrid"};
  Grid& fg = form.Add<Grid>("fgData");
  std::vector<std::string> log;

  void SetUp() override {
    fg.Move(0, 0, 6000, 3000);
    fg.Cols(8);
    fg.Rows(23);
    fg.FixedRows(3);
    fg.FixedCols(1);
    fg.Row(3);
    fg.Col(1);
    for (int r = 3; r < 23; ++r)
      for (int c = 0; c < 8; ++c) fg.TextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
    auto at = [this] { return " " + std::to_string(fg.Row()) + "," + std::to_string(fg.Col()); };
    fg.LeaveCell = [this, at] { log.push_back("LeaveCell" + at()); };
    fg.EnterCell = [this, at] { log.push_back("EnterCell" + at()); };
    fg.RowColChange = [this, at] { log.push_back("RowColChange" + at()); };
    fg.SelChange = [this, at] { log.push_back("SelChange" + at()); };
    fg.KeyDown = [this, at](int& k, int) { log.push_back("KeyDown " + std::to_string(k) + at()); };
    fg.KeyUp = [this, at](int& k, int) { log.push_back("KeyUp " + std::to_string(k) + at()); };
    fg.KeyPress = [this, at](int& a) { log.push_back("KeyPress " + std::to_string(a) + at()); };
    fg.MouseDown = [this, at](int b, int, float, float) { log.push_back("MouseDown " + std::to_string(b) + at()); };
    fg.MouseUp = [this, at](int b, int, float, float) { log.push_back("MouseUp " + std::to_string(b) + at()); };
    fg.Click = [this, at] { log.push_back("Click" + at()); };
    fg.DblClick = [this, at] { log.push_back("DblClick" + at()); };
    fg.Scroll = [this] { log.push_back("Scroll " + std::to_string(fg.TopRow())); };
    form.Show();
    fg.SetFocus();
    log.clear();
  }
  void TearDown() override { form.UnloadForm(); }
  using Log = std::vector<std::string>;
};

}  // namespace

TEST_F(GridFixture, CodeMovesRaiseLeaveChangeEnterSelChange) {
  fg.Row(5);
  EXPECT_EQ(log, (Log{"LeaveCell 3,1", "RowColChange 5,1", "EnterCell 5,1", "SelChange 5,1"}));
  log.clear();
  fg.Row(5);  // already there
  fg.RowSel(7);
  EXPECT_EQ(log, (Log{"SelChange 5,1"}));
  EXPECT_EQ(fg.RowSel(), 7);
  log.clear();
  fg.Col(4);  // keeps the rows of the selection, collapses its columns
  EXPECT_EQ(fg.RowSel(), 7);
  EXPECT_EQ(fg.ColSel(), 4);
  fg.Row(6);  // collapses the rows
  EXPECT_EQ(fg.RowSel(), 6);
  EXPECT_EQ(log.front(), "LeaveCell 5,1");

  // A grid whose owner moves it quietly from code.
  log.clear();
  fg.RaiseCellEventsFromCode(false);
  fg.Row(10);
  fg.Col(2);
  EXPECT_TRUE(log.empty());
  EXPECT_THROW(fg.Row(23), std::out_of_range);
  EXPECT_THROW(fg.TextMatrix(0, 8), std::out_of_range);
}

// A pass that moves the cursor from code holds the cell events for its moves only, and gives the
// grid back as it found it however it ends: normally, through an exception, or nested in another.
TEST_F(GridFixture, CodeMovesQuietHoldsTheCellEventsForItsPassOnly) {
  enum class End { Normally, Throwing, Nested };
  for (const bool raising : {true, false}) {
    for (const End end : {End::Normally, End::Throwing, End::Nested}) {
      SCOPED_TRACE(::testing::Message() << "raising " << raising << ", end " << static_cast<int>(end));
      fg.RaiseCellEventsFromCode(false);
      fg.Row(5);
      fg.Col(2);
      fg.RaiseCellEventsFromCode(raising);
      log.clear();
      try {
        CodeMovesQuiet quiet(fg);
        fg.Row(7);
        if (end == End::Nested) {
          CodeMovesQuiet inner(fg);
          fg.Col(3);
        }
        fg.Col(4);
        if (end == End::Throwing) throw std::runtime_error("pass failed");
      } catch (const std::runtime_error&) {
      }
      EXPECT_TRUE(log.empty());
      EXPECT_EQ(fg.RaiseCellEventsFromCode(), raising);
      fg.Row(8);
      EXPECT_EQ(log.empty(), !raising);
      fg.RaiseCellEventsFromCode(false);
    }
  }
}

TEST_F(GridFixture, ArrowKeysMoveFirstThenReportTheKey) {
  struct Case {
    int key, shift;
    int row, col, rowSel, colSel;
    Log events;
  };
  const std::vector<Case> cases = {
      {vbKeyRight, 0, 5, 3, 5, 3,
       {"LeaveCell 5,2", "RowColChange 5,3", "EnterCell 5,3", "SelChange 5,3", "KeyDown 39 5,3"}},
      {vbKeyDown, 0, 6, 2, 6, 2,
       {"LeaveCell 5,2", "RowColChange 6,2", "EnterCell 6,2", "SelChange 6,2", "KeyDown 40 6,2"}},
      {vbKeyUp, 0, 4, 2, 4, 2,
       {"LeaveCell 5,2", "RowColChange 4,2", "EnterCell 4,2", "SelChange 4,2", "KeyDown 38 4,2"}},
      {vbKeyLeft, 0, 5, 1, 5, 1,
       {"LeaveCell 5,2", "RowColChange 5,1", "EnterCell 5,1", "SelChange 5,1", "KeyDown 37 5,1"}},
      {vbKeyDown, vbShiftMask, 5, 2, 6, 2, {"SelChange 5,2", "KeyDown 40 5,2"}},
      {vbKeyEnd, vbCtrlMask, 22, 7, 22, 7,
       {"LeaveCell 5,2", "RowColChange 22,7", "EnterCell 22,7", "SelChange 22,7", "Scroll 14", "KeyDown 35 22,7"}},
  };
  for (const auto& c : cases) {
    fg.RaiseCellEventsFromCode(false);
    fg.TopRow(3);
    fg.Row(5);
    fg.Col(2);
    log.clear();
    fg.UserKey(c.key, c.shift);
    EXPECT_EQ(fg.Row(), c.row) << c.key;
    EXPECT_EQ(fg.Col(), c.col) << c.key;
    EXPECT_EQ(fg.RowSel(), c.rowSel) << c.key;
    EXPECT_EQ(fg.ColSel(), c.colSel) << c.key;
    Log expected = c.events;
    expected.push_back("KeyUp " + std::to_string(c.key) + " " + std::to_string(c.row) + "," + std::to_string(c.col));
    EXPECT_EQ(log, expected) << c.key;
  }
}

TEST_F(GridFixture, KeysStopAtEdgesAndSkipHiddenRows) {
  fg.RowHeight(4, 0);
  fg.RowHeight(5, 0);
  fg.Row(3);
  fg.UserKeyDown(vbKeyDown);
  EXPECT_EQ(fg.Row(), 6);
  fg.UserKeyDown(vbKeyUp);
  EXPECT_EQ(fg.Row(), 3);
  log.clear();
  fg.UserKeyDown(vbKeyUp);  // no row above the first data row: only the key is reported
  EXPECT_EQ(fg.Row(), 3);
  EXPECT_EQ(log, (Log{"KeyDown 38 3,1"}));
  fg.Col(1);
  fg.UserKeyDown(vbKeyLeft);
  EXPECT_EQ(fg.Col(), 1);  // the fixed column is never entered by keys
}

TEST_F(GridFixture, OtherKeysAreDownPressUpWithoutMoving) {
  fg.Row(4);
  log.clear();
  fg.UserKey('A', 0, 'a');
  EXPECT_EQ(log, (Log{"KeyDown 65 4,1", "KeyPress 97 4,1", "KeyUp 65 4,1"}));
}

TEST_F(GridFixture, MouseClickMovesBeforeThePressIsReported) {
  fg.RaiseCellEventsFromCode(false);
  fg.Row(3);
  fg.Col(1);
  log.clear();
  fg.UserClickCell(5, 2);
  EXPECT_EQ(log, (Log{"LeaveCell 3,1", "RowColChange 5,2", "EnterCell 5,2", "SelChange 5,2", "MouseDown 1 5,2",
                      "MouseUp 1 5,2", "Click 5,2"}));
  log.clear();
  fg.UserDblClickCell(5, 2);  // same cell: no move
  EXPECT_EQ(log, (Log{"MouseDown 1 5,2", "MouseUp 1 5,2", "Click 5,2", "DblClick 5,2", "MouseUp 1 5,2"}));
  log.clear();
  fg.UserClickCell(7, 3, vbRightButton);  // a right press leaves the current cell alone
  EXPECT_EQ(log, (Log{"MouseDown 2 5,2", "MouseUp 2 5,2", "Click 5,2"}));
  EXPECT_EQ(fg.MouseRow(), 7);
  EXPECT_EQ(fg.MouseCol(), 3);
}

TEST_F(GridFixture, HeaderPressSelectsTheColumnAndDragExtendsTheSelection) {
  fg.UserClickCell(1, 4);  // a header cell
  EXPECT_EQ(fg.Row(), 3);
  EXPECT_EQ(fg.Col(), 4);
  EXPECT_EQ(fg.RowSel(), 22);
  EXPECT_EQ(fg.ColSel(), 4);
  fg.UserClickCell(6, 0);  // a row header
  EXPECT_EQ(fg.Row(), 6);
  EXPECT_EQ(fg.Col(), 1);
  EXPECT_EQ(fg.ColSel(), 7);

  const float x = float(fg.ColPos(2) + 10), y = float(fg.RowPos(4) + 10);
  fg.UserMouseDown(vbLeftButton, 0, x, y);
  log.clear();
  fg.UserMouseMove(vbLeftButton, 0, float(fg.ColPos(3) + 10), float(fg.RowPos(6) + 10));
  EXPECT_EQ(log, (Log{"SelChange 4,2"}));
  fg.UserMouseUp(vbLeftButton, 0, x, y);
  EXPECT_EQ(fg.RowSel(), 6);
  EXPECT_EQ(fg.ColSel(), 3);
}

// Row headers select whole rows: Shift extends from the current row, a drag over the headers
// (or on into the cells) extends row by row; column headers likewise by columns. Shift+Down in a
// selection of whole rows scrolls down only, never to the rows' last column.
TEST_F(GridFixture, HeaderShiftClickAndDragExtendWholeRowsOrColumns) {
  for (int c = 0; c < 8; ++c) fg.ColWidth(c, 1000);  // wider than the grid: columns 6 and 7 off view
  auto at = [this](int r, int c) { return std::pair{float(fg.ColPos(c) + 10), float(fg.RowPos(r) + 10)}; };
  struct Sel { int row, col, rowSel, colSel; };
  auto sel = [this] { return Sel{fg.Row(), fg.Col(), fg.RowSel(), fg.ColSel()}; };
  auto expect = [&](Sel want, const char* what) {
    const Sel got = sel();
    EXPECT_EQ(got.row, want.row) << what;
    EXPECT_EQ(got.col, want.col) << what;
    EXPECT_EQ(got.rowSel, want.rowSel) << what;
    EXPECT_EQ(got.colSel, want.colSel) << what;
  };
  fg.UserClickCell(5, 0);
  expect({5, 1, 5, 7}, "a row header");
  fg.UserClickCell(8, 0, vbLeftButton, vbShiftMask);
  expect({5, 1, 8, 7}, "Shift on another row header");
  auto [x, y] = at(6, 0);
  fg.UserMouseDown(vbLeftButton, 0, x, y);
  auto [x2, y2] = at(9, 0);
  fg.UserMouseMove(vbLeftButton, 0, x2, y2);
  expect({6, 1, 9, 7}, "a drag down the row headers");
  auto [x3, y3] = at(4, 3);
  fg.UserMouseMove(vbLeftButton, 0, x3, y3);
  expect({6, 1, 4, 7}, "the drag goes on into the cells, by whole rows");
  fg.UserMouseUp(vbLeftButton, 0, x3, y3);
  fg.UserClickCell(1, 2);
  fg.UserClickCell(1, 4, vbLeftButton, vbShiftMask);
  expect({3, 2, 22, 4}, "Shift on another column header");

  fg.UserClickCell(5, 0);
  ASSERT_EQ(fg.LeftCol(), 1);
  fg.UserKeyDown(vbKeyDown, vbShiftMask);
  expect({5, 1, 6, 7}, "Shift+Down");
  EXPECT_EQ(fg.LeftCol(), 1) << "Shift+Down scrolled the grid sideways";
  for (int i = 0; i < 8; ++i) fg.UserKeyDown(vbKeyDown, vbShiftMask);
  EXPECT_EQ(fg.RowSel(), 14);
  EXPECT_TRUE(fg.RowIsVisible(14)) << "the far row came into view";
  EXPECT_EQ(fg.LeftCol(), 1);
}

TEST_F(GridFixture, CellFormatsFollowTheFillStyle) {
  fg.Row(4);
  fg.Col(2);
  fg.RowSel(5);
  fg.ColSel(4);
  fg.CellBackColor(0xE0E0E0);  // single: the current cell only
  EXPECT_EQ(fg.Format(4, 2).back, 0xE0E0E0u);
  EXPECT_EQ(fg.Format(5, 4).back, 0u);
  fg.FillStyle(flexFillRepeat);
  fg.CellFontItalic(true);
  fg.Text("x");
  for (int r = 4; r <= 5; ++r)
    for (int c = 2; c <= 4; ++c) {
      EXPECT_TRUE(fg.Format(r, c).italic);
      EXPECT_EQ(fg.TextMatrix(r, c), "x");
    }
  EXPECT_FALSE(fg.Format(6, 2).italic);
  // Colour 0 is the grid's default; fixed cells take the fixed colour.
  EXPECT_EQ(fg.EffectiveBackColor(6, 2), fg.BackColor());
  EXPECT_EQ(fg.EffectiveBackColor(1, 2), fg.BackColorFixed());
  EXPECT_EQ(fg.EffectiveBackColor(4, 2), 0xE0E0E0u);
}

TEST_F(GridFixture, AddItemRemoveItemAndClear) {
  fg.AddItem("new\ta\tb");
  EXPECT_EQ(fg.Rows(), 24);
  EXPECT_EQ(fg.RowText(23), "new\ta\tb\t\t\t\t\t");
  fg.Row(5);
  fg.CellBackColor(0xFF);
  fg.AddItem("ins\tz", 4);  // inserted: the rows below move down with their formats
  EXPECT_EQ(fg.TextMatrix(4, 0), "ins");
  EXPECT_EQ(fg.TextMatrix(5, 0), "4:0");
  EXPECT_EQ(fg.Format(6, 1).back, 0xFFu);
  fg.RemoveItem(4);
  EXPECT_EQ(fg.TextMatrix(4, 0), "4:0");
  EXPECT_EQ(fg.Format(5, 1).back, 0xFFu);
  EXPECT_THROW(fg.AddItem("x", 2), std::out_of_range);  // not among the header rows
  EXPECT_THROW(fg.RemoveItem(1), std::out_of_range);

  fg.Rows(fg.FixedRows() + 1);
  EXPECT_THROW(fg.RemoveItem(3), std::logic_error);  // the last non-fixed row stays
  fg.TextMatrix(0, 1, "Id");
  fg.Clear();
  EXPECT_EQ(fg.TextMatrix(0, 1), "");
  EXPECT_EQ(fg.Rows(), 4);
  EXPECT_EQ(fg.Format(3, 1).back, 0u);
}

// A cell read in place gives the text a copy gives: empty, short texts held in the cell (up to
// seven bytes) and long ones held apart, also after they were overwritten; and the same bounds.
TEST_F(GridFixture, CellsReadInPlaceMatchTheirCopies) {
  const std::string texts[] = {"", "7", "1234567", "12345678", "a longer text of a comment cell"};
  int c = 1;
  for (const std::string& text : texts) {
    fg.TextMatrix(5, c, "an earlier long text that this one replaces");
    fg.TextMatrix(5, c, text);
    EXPECT_EQ(fg.TextView(5, c), text) << "column " << c;
    EXPECT_EQ(fg.TextView(5, c), fg.TextMatrix(5, c));
    ++c;
  }
  EXPECT_EQ(fg.TextView(0, 0), "");  // a header cell never written
  EXPECT_THROW(fg.TextView(0, 8), std::out_of_range);
  EXPECT_THROW(fg.TextView(23, 0), std::out_of_range);
  EXPECT_THROW(fg.TextView(-1, 0), std::out_of_range);
}

TEST(GridSort, KindsOfSortAndTheRowsTheyTouch) {
  struct Case {
    const char* what;
    int how;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> keys = {"10", "", "b", "2", "A", "2,5", "-1"};
  const std::vector<Case> cases = {
      {"generic ascending: numbers by value, then texts; empty first", flexSortGenericAscending,
       {"", "-1", "2", "2,5", "10", "A", "b"}},
      {"generic descending", flexSortGenericDescending, {"b", "A", "10", "2,5", "2", "-1", ""}},
      {"numeric ascending: texts read as 0, order kept", flexSortNumericAscending,
       {"-1", "", "b", "A", "2", "2,5", "10"}},
      {"string ascending: case counts", flexSortStringAscending, {"", "-1", "10", "2", "2,5", "A", "b"}},
      {"string no case descending", flexSortStringNoCaseDescending, {"b", "A", "2,5", "2", "10", "-1", ""}},
  };
  for (const auto& c : cases) {
    Grid g;
    g.Cols(3);
    g.Rows(1);
    for (size_t i = 0; i < keys.size(); ++i) g.AddItem(std::to_string(i) + "\t" + keys[i]);
    g.Row(1);
    g.Col(1);
    g.Sort(c.how);
    std::vector<std::string> got;
    for (int r = 1; r < g.Rows(); ++r) got.push_back(g.TextMatrix(r, 1));
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST(GridSort, NumbersMixedWithTextsCompareAsTextInGenericSorts) {
  // "2" and "10" are both numbers; "10" against "b" is text against text.
  Grid g;
  g.Rows(1);
  for (const char* s : {"10", "2", "b"}) g.AddItem(std::string("\t") + s);
  g.Row(1);
  g.Col(1);
  g.Sort(flexSortGenericAscending);
  EXPECT_EQ(g.TextMatrix(1, 1), "2");
  EXPECT_EQ(g.TextMatrix(2, 1), "10");
  EXPECT_EQ(g.TextMatrix(3, 1), "b");
}

TEST(GridSort, SelectedRowsOnlyAndFormatsTravelWithTheirRows) {
  Grid g;
  g.Cols(3);
  g.Rows(1);
  for (const char* s : {"d", "c", "b", "a"}) g.AddItem(std::string(s) + "\tx");
  g.Row(2);
  g.Col(0);
  g.CellBackColor(0xFFFFC0);  // row "c"
  g.RowHeight(2, 0);
  g.RowData(2, 77);
  g.RowSel(3);  // sort rows 2..3 only
  g.Sort(flexSortStringAscending);
  EXPECT_EQ(g.TextMatrix(1, 0), "d");
  EXPECT_EQ(g.TextMatrix(2, 0), "b");
  EXPECT_EQ(g.TextMatrix(3, 0), "c");
  EXPECT_EQ(g.TextMatrix(4, 0), "a");
  EXPECT_EQ(g.Format(3, 0).back, 0xFFFFC0u);
  EXPECT_EQ(g.RowHeight(3), 0);
  EXPECT_EQ(g.RowData(3), 77);
  EXPECT_EQ(g.Row(), 2);  // the current cell stays where it was

  // Custom comparison through the Compare event: by length of column 1.
  g.TextMatrix(1, 1, "xxx");
  g.TextMatrix(2, 1, "x");
  g.TextMatrix(3, 1, "xx");
  g.TextMatrix(4, 1, "xxxx");
  g.Compare = [&g](int r1, int r2, int& result) {
    const auto a = g.TextMatrix(r1, 1).size(), b = g.TextMatrix(r2, 1).size();
    result = a < b ? -1 : (a > b ? 1 : 0);
  };
  g.Row(1);
  g.Col(1);
  g.Sort(flexSortCustom);
  EXPECT_EQ(g.TextMatrix(1, 1), "x");
  EXPECT_EQ(g.TextMatrix(4, 1), "xxxx");
}

TEST(GridRows, RowPositionMovesWholeRows) {
  Grid g;
  g.Rows(1);
  for (const char* s : {"a", "b", "c", "d"}) g.AddItem(s);
  g.Row(1);
  g.CellBackColor(0xFF);
  g.RowPosition(1, 3);  // "a" goes below "c"
  EXPECT_EQ(g.RowText(1), "b\t");
  EXPECT_EQ(g.RowText(3), "a\t");
  EXPECT_EQ(g.Format(3, 1).back, 0xFFu);
  g.RowPosition(4, 1);  // "d" to the top
  EXPECT_EQ(g.RowText(1), "d\t");
  EXPECT_EQ(g.RowText(2), "b\t");
  EXPECT_THROW(g.RowPosition(0, 2), std::out_of_range);
}

TEST_F(GridFixture, ScrollingGeometryAndRedraw) {
  // 3000 twips high, three 240-twip header rows: 9 data rows fit.
  EXPECT_EQ(fg.CellTop(), 720);
  EXPECT_TRUE(fg.RowIsVisible(11));
  EXPECT_FALSE(fg.RowIsVisible(13));
  fg.TopRow(10);
  EXPECT_EQ(log, (Log{"Scroll 10"}));
  EXPECT_EQ(fg.RowPos(10), 720);
  EXPECT_FALSE(fg.RowIsVisible(9));
  fg.TopRow(22);  // no further than the last page allows
  EXPECT_EQ(fg.TopRow(), 14);
  int r = 0, c = 0;
  ASSERT_TRUE(fg.HitTest(float(fg.ColPos(2) + 1), 730.0f, r, c));
  EXPECT_EQ(r, 14);
  EXPECT_EQ(c, 2);
  EXPECT_THROW(fg.UserClickCell(3, 2), std::logic_error);  // scrolled away

  // Redraw off holds every report back; on again, each kind of change is reported once: the
  // sizes, and the cells written as one range.
  struct CountPeer : ControlPeer {
    std::vector<Prop> changes;
    std::vector<std::array<int, 4>> cells;
    void Changed(Control&, Prop p) override { changes.push_back(p); }
    void CellsChanged(Control&, int r1, int c1, int r2, int c2) override { cells.push_back({r1, c1, r2, c2}); }
  } peer;
  fg.Peer(&peer);
  fg.Redraw(false);
  for (int i = 3; i < 23; ++i) fg.TextMatrix(i, 1, "v");
  fg.TextMatrix(7, 3, "w");
  fg.RowHeight(5, 0);
  EXPECT_EQ(peer.changes.size() + peer.cells.size(), 0u);
  fg.Redraw(true);
  EXPECT_EQ(peer.changes, std::vector<Prop>{Prop::Sizes});
  EXPECT_EQ(peer.cells, (std::vector<std::array<int, 4>>{{3, 1, 22, 3}}));
  fg.TextMatrix(3, 2, "w");
  EXPECT_EQ(peer.cells.size(), 2u);
  // A new row count under Redraw off is reported as a new structure alone.
  peer.changes.clear(), peer.cells.clear();
  fg.Redraw(false);
  fg.Rows(fg.Rows() + 1);
  fg.TextMatrix(3, 2, "x");
  fg.Row(4);
  fg.Redraw(true);
  EXPECT_EQ(peer.changes, std::vector<Prop>{Prop::Structure});
  EXPECT_TRUE(peer.cells.empty());
  fg.Peer(nullptr);
}
