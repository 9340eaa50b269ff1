// Cells kept by column: a column holds cells only up to where it was written, formats by chunks
// of rows. Each case works on a grid of a few thousand rows (several format chunks) whose
// columns are filled unevenly, and the whole grid is checked against a plain model of its rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Grid.h"

using namespace forms;

namespace {

constexpr int kCols = 7, kRows = 2600;  // more than two chunks of formats
constexpr Color kGrey = 0xC0C0C0, kRed = 0x0000FF;

struct Cell {
  std::string text;
  Color back = 0;
  bool italic = false;
};
using Model = std::vector<std::vector<Cell>>;  // rows of cells

Model Blank(int rows, int cols) { return Model(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(cols))); }

// Rows 1..kRows-1 under one header row. Column 0: row numbers. Column 1: a key on every third
// row. Column 2: written at the last row only. Column 3: grey and italic over every data row, as
// a worksheet shows its compiled columns. Column 4: one red cell in the middle. Columns 5, 6:
// never written.
void Fill(Grid& g, Model& m) {
  g.Cols(kCols);
  g.Rows(kRows);
  m = Blank(kRows, kCols);
  for (int c = 0; c < kCols; ++c) {
    g.TextMatrix(0, c, "head " + std::to_string(c));
    m[0][static_cast<size_t>(c)].text = "head " + std::to_string(c);
  }
  for (int r = 1; r < kRows; ++r) {
    g.TextMatrix(r, 0, std::to_string(r));
    m[static_cast<size_t>(r)][0].text = std::to_string(r);
    if (r % 3 == 0) {
      const std::string key = "key " + std::to_string((r * 7919) % 1000);
      g.TextMatrix(r, 1, key);
      m[static_cast<size_t>(r)][1].text = key;
    }
  }
  g.TextMatrix(kRows - 1, 2, "late");
  m[kRows - 1][2].text = "late";
  g.FillStyle(flexFillRepeat);
  g.Row(1);
  g.Col(3);
  g.RowSel(kRows - 1);
  g.ColSel(3);
  g.CellBackColor(kGrey);
  g.CellFontItalic(true);
  for (int r = 1; r < kRows; ++r) {
    m[static_cast<size_t>(r)][3].back = kGrey;
    m[static_cast<size_t>(r)][3].italic = true;
  }
  g.FillStyle(flexFillSingle);
  g.Row(1500);
  g.Col(4);
  g.CellBackColor(kRed);
  m[1500][4].back = kRed;
}

void ExpectSame(const Grid& g, const Model& m, const char* what) {
  ASSERT_EQ(g.Rows(), static_cast<int>(m.size())) << what;
  ASSERT_EQ(g.Cols(), static_cast<int>(m[0].size())) << what;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      const Cell& e = m[static_cast<size_t>(r)][static_cast<size_t>(c)];
      ASSERT_EQ(g.TextView(r, c), e.text) << what << ": cell " << r << "," << c;
      ASSERT_EQ(g.Format(r, c).back, e.back) << what << ": cell " << r << "," << c;
      ASSERT_EQ(g.Format(r, c).italic, e.italic) << what << ": cell " << r << "," << c;
    }
}

void SetBack(Grid& g, Model& m, int r1, int r2, int c1, int c2, Color back) {
  g.FillStyle(flexFillRepeat);
  g.Row(r1);
  g.Col(c1);
  g.RowSel(r2);
  g.ColSel(c2);
  g.CellBackColor(back);
  g.FillStyle(flexFillSingle);
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) m[static_cast<size_t>(r)][static_cast<size_t>(c)].back = back;
}

TEST(GridColumnStore, EditsAcrossUnevenlyFilledColumnsKeepEveryCell) {
  struct Case {
    const char* what;
    std::function<void(Grid&, Model&)> act;
  };
  const std::vector<Case> cases = {
      {"nothing done", [](Grid&, Model&) {}},
      {"a column never written, written first at a late row, then emptied again",
       [](Grid& g, Model& m) {
         g.TextMatrix(2000, 5, "first written here");
         EXPECT_EQ(g.TextMatrix(1999, 5), "");
         g.TextMatrix(2000, 5, "");
         g.TextMatrix(2100, 6, "x");
         m[2100][6].text = "x";
       }},
      {"rows inserted above and within the written parts",
       [](Grid& g, Model& m) {
         for (int at : {1, 1500, kRows - 1, 2}) {
           g.AddItem("new\t\tinserted", at);
           std::vector<Cell> row(kCols);
           row[0].text = "new";
           row[2].text = "inserted";
           m.insert(m.begin() + at, row);
         }
       }},
      {"rows removed, among them the one holding the late cell",
       [](Grid& g, Model& m) {
         for (int at : {kRows - 1, 1, 1500, 700}) {
           g.RemoveItem(at);
           m.erase(m.begin() + at);
         }
       }},
      {"rows cut off and added back read empty and unformatted",
       [](Grid& g, Model& m) {
         g.Rows(1200);
         g.Rows(kRows + 500);
         m.resize(1200);
         m.resize(kRows + 500, std::vector<Cell>(kCols));
       }},
      {"rows cut off at a chunk's middle, moved ones first, then added back",
       [](Grid& g, Model& m) {
         g.RowPosition(10, 2000);
         std::rotate(m.begin() + 10, m.begin() + 11, m.begin() + 2001);
         g.Rows(1100);
         m.resize(1100);
         g.Rows(2100);
         m.resize(2100, std::vector<Cell>(kCols));
         g.AddItem("after", 2100);
         std::vector<Cell> row(kCols);
         row[0].text = "after";
         m.push_back(row);
       }},
      {"rows moved up and down",
       [](Grid& g, Model& m) {
         g.RowPosition(kRows - 1, 1);
         std::rotate(m.begin() + 1, m.end() - 1, m.end());
         g.RowPosition(1, 1500);
         std::rotate(m.begin() + 1, m.begin() + 2, m.begin() + 1501);
       }},
      {"sorted on the sparse key column; formats travel with their rows",
       [](Grid& g, Model& m) {
         g.Row(1);
         g.RowSel(1);
         g.Col(1);
         g.ColSel(1);
         g.Sort(flexSortStringAscending);
         std::stable_sort(m.begin() + 1, m.end(),
                          [](const std::vector<Cell>& a, const std::vector<Cell>& b) { return a[1].text < b[1].text; });
       }},
      {"sorted, then a format set over the whole column and one cell reset",
       [](Grid& g, Model& m) {
         g.Row(1);
         g.RowSel(1);
         g.Col(0);
         g.ColSel(0);
         g.Sort(flexSortNumericDescending);
         std::reverse(m.begin() + 1, m.end());
         SetBack(g, m, 1, kRows - 1, 4, 6, kGrey);
         SetBack(g, m, 1234, 1234, 4, 4, 0);
       }},
      {"formats set across chunk edges, then the same over the whole column",
       [](Grid& g, Model& m) {
         SetBack(g, m, 1000, 1100, 5, 5, kRed);
         SetBack(g, m, 1023, 1024, 3, 3, kRed);
         SetBack(g, m, 2047, 2600 - 1, 6, 6, kRed);
         SetBack(g, m, 1, kRows - 1, 5, 5, kGrey);
       }},
      {"everything cleared, then one cell written",
       [](Grid& g, Model& m) {
         g.Clear();
         m = Blank(kRows, kCols);
         g.TextMatrix(1800, 4, "again");
         m[1800][4].text = "again";
       }},
      {"columns moved: a never written one to the front, a full one to the end",
       [](Grid& g, Model& m) {
         g.FixedCols(0);
         g.ColPosition(6, 0);
         g.ColPosition(1, 6);
         for (auto& row : m) {
           std::rotate(row.begin(), row.begin() + 6, row.end());
           std::rotate(row.begin() + 1, row.begin() + 2, row.end());
         }
       }},
      {"columns cut off and added back read empty and unformatted",
       [](Grid& g, Model& m) {
         g.Cols(3);
         g.Cols(kCols + 1);
         for (auto& row : m) {
           row.resize(3);
           row.resize(kCols + 1);
         }
       }},
  };
  for (const Case& c : cases) {
    Grid g;
    Model m;
    Fill(g, m);
    c.act(g, m);
    ExpectSame(g, m, c.what);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// What a row leaves empty costs (nearly) nothing: a grid of 49 columns whose rows fill a dozen,
// with its compiled columns formatted as a whole, holds some 8 bytes a cell written (twice that
// while a column grows) where every cell of every column used to take 12.
TEST(GridColumnStore, ColumnsARowLeavesEmptyHoldNothing) {
  constexpr int kWide = 49, kFilled = 12, kMany = 100000;
  Grid g;
  g.Cols(kWide);
  g.Rows(kMany + 1);
  for (int c = 0; c < kWide; ++c) g.TextMatrix(0, c, "header " + std::to_string(c));
  for (int r = 1; r <= kMany; ++r)
    for (int c = 0; c < kFilled; ++c) g.TextMatrix(r, c, std::to_string(r % 1000 + c));
  g.FillStyle(flexFillRepeat);
  g.Row(1);
  g.Col(20);
  g.RowSel(kMany);
  g.ColSel(kWide - 1);
  g.CellBackColor(kGrey);
  g.CellFontItalic(true);
  const double perRow = static_cast<double>(g.CellBytes()) / kMany;
  EXPECT_LT(perRow, 2.0 * 8 * kFilled + 8) << "bytes a row";
  EXPECT_EQ(g.Format(kMany, kWide - 1).back, kGrey);
  EXPECT_EQ(g.Format(kMany, 19).back, 0u);

  // Formats differing cell by cell cost four bytes a cell in that column only, and nothing once
  // they are made alike again.
  const std::size_t before = g.CellBytes();
  g.FillStyle(flexFillSingle);
  g.Col(30);
  for (int r = 1; r <= kMany; r += 2) {
    g.Row(r);
    g.CellBackColor(kRed);
  }
  EXPECT_GT(g.CellBytes(), before + 4 * (kMany - 2048));
  EXPECT_LT(g.CellBytes(), before + 4 * (kMany + 2048));
  g.FillStyle(flexFillRepeat);
  g.Row(1);
  g.RowSel(kMany);
  g.CellBackColor(kGrey);
  EXPECT_LT(g.CellBytes(), before + 4096);
}

}  // namespace
