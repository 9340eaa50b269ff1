/*
 * Checks the column layout that ApplyLayout gives a worksheet grid, together with the helpers that
 * classify its rows and supply column defaults. Each test lays out a grid of its own, then reads
 * cells, widths and formats back, so no state passes between tests. Rows run from three fixed
 * header rows through the data rows to the footer, and the row helpers are checked against that
 * order.
 */
#include <gtest/gtest.h>

#include "datasheet/DataGridColumns.h"
#include "platform/forms/Grid.h"

namespace {

using namespace DataGridColumns;

TEST(DataGridColumns, FreshGridHasOneNumberedDataRowAndFooterRows) {
  // Total rows are 3 header rows, 1 data row and the footer: a footer of 5 gives 9 rows with
  // footer rows 4 to 8, a footer of 2 gives 6 with rows 4 and 5.
  for (int footer : {5, 2}) {
    forms::Grid g;
    g.Rows(20);
    g.Cols(10);
    g.TextMatrix(5, 3, "stale");
    ApplyLayout(g, footer);
    EXPECT_EQ(g.Cols(), 49);
    EXPECT_EQ(g.Rows(), footer + 4);
    EXPECT_EQ(g.FixedRows(), 3);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(FirstDataRow(g), 3);
    EXPECT_EQ(LastDataRow(g, footer), 3);
    EXPECT_EQ(DataRowCount(g, footer), 1);
    EXPECT_EQ(g.TextMatrix(3, 0), "1");
    EXPECT_EQ(g.TextMatrix(3, 3), "") << "no text left from before";
    for (int r = 4; r < g.Rows(); ++r) {
      EXPECT_TRUE(IsFooterRow(g, r)) << r;
      EXPECT_EQ(g.Format(r, 1).back, kCompiledBackColor);
      EXPECT_EQ(g.Format(r, 46).back, kCompiledBackColor);
      // Column 47 lies just past the coloured band, and like 48 it has zero width.
      EXPECT_EQ(g.Format(r, 47).back, 0u);
    }
    EXPECT_FALSE(IsFooterRow(g, 3));
    EXPECT_TRUE(g.Format(3, 15).italic);
    EXPECT_TRUE(g.Format(3, 46).italic);
    EXPECT_FALSE(g.Format(3, 14).italic);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_TRUE(g.Redraw());
  }
}

TEST(DataGridColumns, CaptionsWidthsAndAlignments) {
  forms::Grid g;
  ApplyLayout(g);
  struct Case {
    int col;
    const char* row0;
    const char* row1;
    const char* row2;
    int width;
  };
  const Case cases[] = {
      {0, "N\xC2\xB0", "N\xC2\xB0", "N\xC2\xB0", 400},
      {1, "Fault-slip data", "Definition", "Id", 1500},
      {4, "Input row data (User format)", "Fault Plane", "Or1A", 700},
      {13, "Input row data (User format)", "Subset", "Input", 700},
      {14, "Input row data (User format)", "Comments", "", 1000},
      {21, "Compiled data Set 1 (Standard format)", "Subsets", "Work.", 600},
      {26, "Compiled data Set 2 (Standard format)", "Slip", "Sense", 650},
      {32, "Planes", "Plane 1", "Pitch", 0},
      {41, "Kinematic axes", "T", "Incl.", 600},
      {46, "Map parameters", "Regime", "Code", 800},
      {47, "", "", "", 0},
      {48, "", "", "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(g.TextMatrix(0, c.col), c.row0) << c.col;
    EXPECT_EQ(g.TextMatrix(1, c.col), c.row1) << c.col;
    EXPECT_EQ(g.TextMatrix(2, c.col), c.row2) << c.col;
    EXPECT_EQ(g.ColWidth(c.col), c.width) << c.col;
  }
  EXPECT_EQ(g.ColAlignment(1), forms::flexAlignLeftCenter);
  EXPECT_EQ(g.ColAlignment(14), forms::flexAlignLeftCenter);
  EXPECT_EQ(g.ColAlignment(2), forms::flexAlignCenterCenter);
  // Valid columns are 0 to 48, so 49 is the first index past the end.
  EXPECT_THROW(Column(49), std::out_of_range);
}

TEST(DataGridColumns, RowKindsAndDefaults) {
  forms::Grid g;
  ApplyLayout(g);
  // Inserting at row 3 pushes the original data row down to 4. The count becomes 2 because
  // DataRowCount includes rows marked as deleted.
  g.AddItem("IsDeleted", 3);
  EXPECT_TRUE(IsDeletedRow(g, 3));
  EXPECT_FALSE(IsDeletedRow(g, 4));
  EXPECT_EQ(DataRowCount(g, kFooterRows), 2);
  EXPECT_EQ(FactoryDefaultValue(2), "11");
  EXPECT_EQ(FactoryDefaultValue(8), "X");
  EXPECT_EQ(FactoryDefaultValue(10), "2,0");
  EXPECT_EQ(FactoryDefaultValue(13), "1,0");
  EXPECT_EQ(FactoryDefaultValue(14), "");
  // Defaults end at column 14, the last input column; 15 starts the compiled ones.
  EXPECT_THROW(FactoryDefaultValue(15), std::out_of_range);
}

}  // namespace
