// The processing grid as a fill writes it: one row per datum, two for the two-plane types,
// consecutive numbers without gaps for deleted rows, the link to the data row, the footer row.
#include <gtest/gtest.h>

#include "geometry/ScopedDecimalSeparator.h"
#include "processing/ProcessingSheetFixture.h"

using namespace processing_test;
namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

namespace {

TEST(ProcessingGrid, TwoPlaneDataTakeTwoRowsWithSuffixesAndOneLink) {
  ProcessingSheetFixture fx;
  DataRow conj = MakeDataRow("F12", "2", {"60", "090", "30", "180", "N", "", "1"},
                             {"50", "270", "20", "000", "I", "", "2"}, "", "3");
  conj[dg::colIdSortKey] = "F00012";
  DataRow deleted = Fault("X", "10", "010", "05", "100", "N");
  deleted[dg::colNumber] = dg::IsDeleted;
  fx.Fill({Fault("F1", "30", "090", "20", "120", "N"), deleted, conj});
  auto& g = fx.grid;
  ASSERT_EQ(g.Rows(), 2 + 3 + 1);
  EXPECT_EQ(g.TextMatrix(2, pg::colId), "F1");
  EXPECT_EQ(g.TextMatrix(3, pg::colId), "F12-a");
  EXPECT_EQ(g.TextMatrix(4, pg::colId), "F12-b");
  EXPECT_EQ(g.TextMatrix(3, pg::colIdSortKey), "F00012-a");
  EXPECT_EQ(g.TextMatrix(4, pg::colIdSortKey), "F00012-b");
  for (int r = 2; r <= 4; ++r) {
    EXPECT_EQ(g.TextMatrix(r, pg::colNumber), std::to_string(r - 1));
    EXPECT_EQ(g.TextMatrix(r, pg::colRowKey), std::to_string(r - 1));
    EXPECT_EQ(g.TextMatrix(r, pg::colSelected), "False");
  }
  EXPECT_EQ(g.TextMatrix(2, pg::colLink), "3");
  EXPECT_EQ(g.TextMatrix(3, pg::colLink), "5");
  EXPECT_EQ(g.TextMatrix(4, pg::colLink), "5");
  EXPECT_EQ(g.TextMatrix(3, pg::colPlane), "60/090");
  EXPECT_EQ(g.TextMatrix(4, pg::colPlane), "50/270");
  EXPECT_EQ(g.TextMatrix(4, pg::colLine), "20/000");
  EXPECT_EQ(g.TextMatrix(3, pg::colActivation), "3");
  EXPECT_EQ(g.TextMatrix(4, pg::colActivation), "6");
  EXPECT_EQ(g.TextMatrix(5, pg::colSelected), pg::Footer);
  EXPECT_EQ(g.Format(2, pg::colWorkingIndex).back, pg::kEditableBackColor);
  EXPECT_EQ(g.Format(5, pg::colRegimeCode).back, pg::kGreyBackColor);
}

TEST(ProcessingGrid, TypesThatLackAnElementLeaveItsColumnEmpty) {
  ScopedDecimalSeparator dot(".");
  ProcessingSheetFixture fx;
  struct Case { const char* type; const char* plane; const char* line; };
  const Case cases[] = {{"4", "30/090", ""}, {"8", "", "20/120"}, {"11", "30", "090"}, {"12", "30", "090"},
                        {"1", "30/090", "20/120"}};
  std::vector<DataRow> rows;
  for (const Case& c : cases) rows.push_back(MakeDataRow("D", c.type, {"30", "090", "20", "120", "N", "", "1"}));
  fx.Fill(rows);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    int r = 2 + static_cast<int>(i);
    EXPECT_EQ(fx.grid.TextMatrix(r, pg::colPlane), cases[i].plane) << cases[i].type;
    EXPECT_EQ(fx.grid.TextMatrix(r, pg::colLine), cases[i].line) << cases[i].type;
    EXPECT_EQ(fx.grid.TextMatrix(r, pg::colWorkingIndex), "0.1") << "one-character index held as 0.x";
  }
  // The captions of columns 5 and 6 follow row 2's type alone.
  EXPECT_EQ(fx.grid.TextMatrix(1, pg::colPlane), "Plane");
  fx.Fill({MakeDataRow("L", "12", {"30", "15", "", "", "", "", "1"}), Fault("F", "1", "2", "3", "4", "N")});
  EXPECT_EQ(fx.grid.TextMatrix(1, pg::colPlane), "Azimuth");
  EXPECT_EQ(fx.grid.ColWidth(pg::colLine), 1000);
}

TEST(ProcessingGrid, ARefillWithFewerRowsLeavesNoStaleDatumBeforeTheFooter) {
  ProcessingSheetFixture fx;
  fx.Fill({Fault("A", "1", "2", "3", "4", "N"), Fault("B", "1", "2", "3", "4", "N"), Fault("C", "1", "2", "3", "4", "N")});
  fx.Fill({Fault("A", "1", "2", "3", "4", "N")});
  EXPECT_EQ(fx.grid.Rows(), 4);
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), pg::Footer);
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colId), "");
  fx.Fill({});
  EXPECT_EQ(fx.grid.Rows(), 3);
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colSelected), pg::Footer);
}

}  // namespace
