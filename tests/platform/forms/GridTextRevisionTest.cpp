// The text revision of a grid column: a cache of the column's texts is current while it stays.
#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/Grid.h"

namespace {

// The steps share one grid and run in order, each on the state the one before left: "row removed"
// takes out the row "row added" put in, and "rows cut" drops rows that "cleared" had already
// emptied, yet the revision must still grow.
TEST(GridTextRevision, GrowsWhenAColumnsTextsMayHaveChanged) {
  forms::Grid g;
  g.Cols(4);
  g.Rows(6);
  g.TextMatrix(1, 1, "a");
  g.TextMatrix(2, 1, "b");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool col1Changes;
  } steps[] = {
      {"same text written again", [&] { g.TextMatrix(1, 1, "a"); }, false},
      {"another column written", [&] { g.TextMatrix(1, 2, "x"); }, false},
      {"a cell of the column", [&] { g.TextMatrix(1, 1, "c"); }, true},
      {"row added", [&] { g.AddItem("\tq", 2); }, true},
      {"row removed", [&] { g.RemoveItem(2); }, true},
      {"row moved", [&] { g.RowPosition(2, 1); }, true},
      {"sorted", [&] { g.Row(1); g.Col(1); g.Sort(forms::flexSortStringAscending); }, true},
      {"column moved", [&] { g.ColPosition(2, 1); }, true},
      {"selection filled", [&] {
         // Row and Col collapse the selection to one cell, so RowSel has to come after them; the
         // fill then writes rows 1 to 3 of column 1.
         g.Row(1); g.Col(1); g.RowSel(3); g.FillStyle(forms::flexFillRepeat); g.Text("z");
       }, true},
      {"cleared", [&] { g.Clear(); }, true},
      {"rows cut", [&] { g.Rows(3); }, true},
  };
  for (const Step& s : steps) {
    // Read again before every step, so growth from earlier steps cannot satisfy the check.
    const unsigned long long before = g.TextRevision(1);
    s.act();
    if (s.col1Changes) {
      EXPECT_GT(g.TextRevision(1), before) << s.what;
    } else {
      EXPECT_EQ(g.TextRevision(1), before) << s.what;
    }
  }
  // Four columns are numbered 0 to 3, so 4 is the first index out of range.
  EXPECT_THROW(g.TextRevision(4), std::out_of_range);
}

TEST(GridFormatRevision, GrowsWhenAColumnsFormatsChange) {
  forms::Grid g;
  g.Cols(3);
  g.Rows(5);
  // Cell formats apply to the current cell, so it is moved before each one is set.
  auto at = [&](int r, int c) { g.Row(r); g.Col(c); };
  at(1, 0);
  // Coloured before the steps begin, so that the first step repeats a colour already there.
  g.CellForeColor(0xFF);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool col0Changes;
  } steps[] = {
      {"same colour set again", [&] { at(1, 0); g.CellForeColor(0xFF); }, false},
      {"another column coloured", [&] { at(1, 1); g.CellForeColor(0xFF00); }, false},
      {"a text of the column", [&] { g.TextMatrix(2, 0, "t"); }, false},
      {"another colour", [&] { at(1, 0); g.CellForeColor(0xFF00); }, true},
      {"bold", [&] { at(2, 0); g.CellFontBold(true); }, true},
      {"row added", [&] { g.AddItem("", 2); }, true},
      {"cleared", [&] { g.Clear(); }, true},
  };
  for (const Step& s : steps) {
    const unsigned long long before = g.FormatRevision(0);
    s.act();
    if (s.col0Changes) {
      EXPECT_GT(g.FormatRevision(0), before) << s.what;
    } else {
      EXPECT_EQ(g.FormatRevision(0), before) << s.what;
    }
  }
}

}  // namespace
