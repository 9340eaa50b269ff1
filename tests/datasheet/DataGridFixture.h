#pragma once
// A data grid laid out as the worksheet lays it out, with helpers to fill its data rows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"

namespace testgrid {

using namespace DataGridColumns;

struct DataGrid {
  forms::Grid g;
  forms::TextBox msg;
  bool usedFirst = false;

  DataGrid() {
    g.Move(0, 0, 20000, 6000);
    ApplyLayout(g, kFooterRows);
  }
  int LastData() const { return LastDataRow(g, kFooterRows); }
  // Writes cols 1, 2, 3, ... from the list into a new data row (the first call fills row 3);
  // returns the grid row.
  int Add(std::initializer_list<std::string> cells) {
    int row = FirstDataRow(g);
    if (usedFirst) {
      row = g.Rows() - kFooterRows;
      g.AddItem("", row);
    }
    usedFirst = true;
    int c = 1;
    for (const std::string& v : cells) g.TextMatrix(row, c++, v);
    Renumber();
    return row;
  }
  // Marks a row deleted the way deletion leaves it (hidden, at the top of the data area).
  void MarkDeleted(int row) {
    g.TextMatrix(row, colNumber, IsDeleted);
    g.RowHeight(row, 0);
    g.RowPosition(row, FirstDataRow(g));
    Renumber();
  }
  void Renumber() {
    int n = 0;
    for (int r = FirstDataRow(g); r <= LastData(); ++r)
      if (!IsDeletedRow(g, r)) g.TextMatrix(r, colNumber, std::to_string(++n));
  }
  // The invariants of the row layout: live rows numbered 1, 2, ... from the top, deleted rows
  // hidden and directly below the header rows, footer rows marked with two blanks.
  void ExpectRowInvariants() const {
    int n = 0;
    bool liveSeen = false;
    for (int r = FirstDataRow(g); r <= LastData(); ++r) {
      if (IsDeletedRow(g, r)) {
        EXPECT_FALSE(liveSeen) << "deleted row " << r << " below a live row";
        EXPECT_EQ(g.RowHeight(r), 0) << r;
      } else {
        liveSeen = true;
        EXPECT_EQ(g.TextMatrix(r, colNumber), std::to_string(++n)) << r;
      }
    }
    EXPECT_GE(n, 1) << "at least one live data row";
    for (int r = LastData() + 1; r < g.Rows(); ++r) EXPECT_TRUE(IsFooterRow(g, r)) << r;
  }
  std::string Cell(int r, int c) const { return g.TextMatrix(r, c); }
};

}  // namespace testgrid
