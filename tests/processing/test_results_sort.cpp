// The engines' sort requests: a run that writes its result column leaves the grid sorted by it
// when the results sort is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/ShearSearchSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingGridEditor.h"

namespace processing_test {
namespace {

namespace pg = ProcessingGridColumns;

// With the results sort on and descending, a run of the right dihedron leaves its results column
// in descending order, the footer last: the engine's sort request reaches the worksheet.
TEST(ResultsSort, ARightDihedronRunSortsItsResultsWhenAsked) {
  ScopedDecimalSeparator comma(",");
  ProcessingSheetFixture fx;
  forms::Grid& grid = fx.grid;
  // Faults of a normal regime, one of them with its sense turned over.
  std::vector<DataRow> rows = shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 6);
  rows[3] = Fault("R4", "30", "090", "30", "090", "I");
  fx.FillSelected(rows);
  fx.sheet.Show();
  fx.sheet.GridEditorPart().SortResults(true);
  fx.sheet.GridEditorPart().SortResultsAscending(false);
  fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(5);
  std::vector<float> values;
  for (int r = 2; r <= grid.Rows() - 2; ++r) {
    ASSERT_FALSE(grid.TextMatrix(r, 15).empty()) << r;
    values.push_back(mOrvaneMain::SingleFromString(grid.TextMatrix(r, 15)));
  }
  ASSERT_EQ(values.size(), 6u);
  EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << grid.TextMatrix(2, 15) << " .. " << grid.TextMatrix(7, 15);
  EXPECT_NE(values.front(), values.back());
  EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, pg::colSelected), "Footer");
}

}  // namespace
}  // namespace processing_test
