// Which rows of the processing grid the engines take in: one rule for all of them (the data rows
// the subset tree marks "True" and that are shown, never the footer), and every engine's intake
// takes exactly those rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "SelectedRows.h"
#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingSubsetTree.h"

using namespace processing_test;
namespace pg = ProcessingGridColumns;

namespace {

std::vector<int> Taken(const forms::Grid& g) {
  std::vector<int> rows;
  for (const int r : SelectedRows(g)) rows.push_back(r);
  return rows;
}

// The rule on a bare grid: 2 fixed rows, data rows 2 to 7, the footer row 8.
TEST(SelectedRows, TakesTheShownDataRowsMarkedTrueAndNeverTheFooter) {
  struct Row {
    const char* mark;
    int height;
    bool taken;
  };
  const Row rows[] = {{"True", 270, true},   {"False", 270, false}, {"True", 0, false},
                      {"true", 270, false},  {"", 0, false},        {"True", 270, true}};
  forms::Grid g;
  g.Rows(2 + 6 + 1);
  g.Cols(pg::kCols);
  g.FixedRows(2);
  for (int i = 0; i < 6; ++i) {
    g.TextMatrix(2 + i, pg::colSelected, rows[i].mark);
    g.RowHeight(2 + i, rows[i].height);
  }
  g.TextMatrix(8, pg::colSelected, "True");  // even marked, the footer is no data row
  std::vector<int> expected;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(SelectedRows::Taken(g, 2 + i), rows[i].taken) << "row " << 2 + i;
    if (rows[i].taken) expected.push_back(2 + i);
  }
  EXPECT_FALSE(SelectedRows::Taken(g, 8)) << "footer";
  EXPECT_FALSE(SelectedRows::Taken(g, 1)) << "caption row";
  EXPECT_FALSE(SelectedRows::Taken(g, 99)) << "outside the grid";
  EXPECT_EQ(Taken(g), expected) << "the last data row is taken";

  // No data row at all, only the fixed rows and a footer (marked or not): nothing is taken.
  for (const auto& [size, fixed] : {std::pair{2, 1}, std::pair{3, 2}}) {
    forms::Grid bare;
    bare.Rows(size);
    bare.Cols(pg::kCols);
    bare.FixedRows(fixed);
    bare.TextMatrix(size - 1, pg::colSelected, "True");
    EXPECT_TRUE(Taken(bare).empty()) << size << " rows";
  }
}

// The worksheet with its subset tree: faults of set 1 (subsets 1,0 and 1,1) and set 2, the last
// data row selected. Subset 1,1 and set 2 are unticked.
class EngineIntakes : public ::testing::Test {
 protected:
  ScopedDecimalSeparator comma{","};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ProcessingSheetFixture fx;
  forms::TreeView& tree = fx.sheet.Ctl<forms::TreeView>("tvwSubsetManager");

  void SetUp() override {
    const char* indexes[] = {"1,0", "1,1", "2,0", "1,0", "1,1", "1,0", "1,0"};
    const char* planes[][4] = {{"30", "090", "29", "100"}, {"40", "120", "35", "150"},
                               {"50", "200", "45", "230"}, {"60", "010", "55", "040"},
                               {"35", "300", "30", "330"}, {"70", "160", "60", "190"},
                               {"45", "250", "40", "280"}};
    std::vector<DataRow> rows;
    for (int i = 0; i < 7; ++i) {
      const auto& p = planes[i];
      DataRow d = Fault("F" + std::to_string(i + 1), p[0], p[1], p[2], p[3], "N", indexes[i]);
      namespace dg = DataGridColumns;
      const char* axes[] = {"10", "020", "70", "200", "15", "110"};
      for (int k = 0; k < 6; ++k) d[static_cast<std::size_t>(dg::colPPlunge + k)] = axes[k];
      rows.push_back(d);
    }
    fx.Fill(rows);
    fx.sheet.SubsetTree().Fill();
    tree.Node("Subset1,1")->Checked(false);
    tree.Node("Set2")->Checked(false);
    fx.sheet.MarkSelectedData(false);
  }
  void ShowNonSelected(bool on) {
    fx.sheet.Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Checked(on);
    fx.sheet.ShowNonSelectedSubsets();
  }

  // The grid rows each engine took in at its intake.
  std::vector<std::pair<std::string, std::vector<int>>> RowsOfEachEngine() {
    std::vector<std::pair<std::string, std::vector<int>>> out;
    const auto links = [](const cDataRowLinks& l) {
      std::vector<int> rows;
      for (int i = 1; i <= l.Count(); ++i) rows.push_back(l.RowOfDatum(i));
      return rows;
    };
    const auto fromOne = [](const std::vector<int>& v, int n) {
      std::vector<int> rows;
      for (int i = 1; i <= n; ++i) rows.push_back(v.at(static_cast<std::size_t>(i)));
      return rows;
    };
    auto& s = fx.sheet;
    s.StereoEngine().TransferData();
    out.emplace_back("stereonet", links(s.StereoEngine().Data));
    s.StatEngine().TransferData();
    out.emplace_back("statistics", links(s.StatEngine().Data().Planes.Rows));
    s.RosesEngine().TransferData(false);
    out.emplace_back("roses", links(s.RosesEngine().Data().Planes.Rows));
    s.RotationEngine().TransferData(false);
    out.emplace_back("rotation", links(s.RotationEngine().Data));
    const PbtInput pbt = s.PBTEngine().ReadInput(*cProcessingRowsView::RowsOf(fx.grid));
    out.emplace_back("P-B-T", fromOne(pbt.DataRowIndex, pbt.Count()));
    s.DiederEngine().TransferData(false, false);
    const DiederInput& dieder = s.DiederEngine().Input();
    out.emplace_back("right dihedron", fromOne(dieder.DataRowIndex, dieder.Count()));
    s.ShearEngine().TransferData(false, false);
    const auto& shear = s.ShearEngine().Data();
    out.emplace_back("optimisation", fromOne(shear.DatumGridRow, shear.ne));
    s.MohrEngine().TransferData(ShearResult{});
    std::vector<int> mohr;
    for (int i = 1; i <= s.MohrEngine().DataCount(); ++i) mohr.push_back(s.MohrEngine().DataRow(i));
    out.emplace_back("Mohr", mohr);
    return out;
  }
};

TEST_F(EngineIntakes, EveryEngineTakesTheRowsTheTreeSelects) {
  // Data rows 2 to 8 (F1 to F7), the footer row 9: the tree selects F1, F4, F6 and F7.
  ASSERT_EQ(fx.LastDataRow(), 8);
  const std::vector<int> selected = {2, 5, 7, 8};
  for (bool showAll : {false, true}) {
    ShowNonSelected(showAll);
    EXPECT_EQ(fx.grid.RowHeight(3), showAll ? 270 : 0) << "an unticked subset's row";
    EXPECT_EQ(Taken(fx.grid), selected) << "the rows the grid shows marked";
    for (const auto& [engine, rows] : RowsOfEachEngine())
      EXPECT_EQ(rows, selected) << engine << (showAll ? ", unselected rows shown" : ", unselected rows hidden");
  }
}

// A marked row the worksheet hides: no engine takes it, and the grid shows it hidden; shown
// again, every engine takes it again (each intake sees the change).
TEST_F(EngineIntakes, NoEngineTakesAHiddenRowEvenWhenMarked) {
  ShowNonSelected(false);
  ASSERT_EQ(fx.grid.TextMatrix(5, pg::colSelected), "True");
  cProcessingRows& rows = *cProcessingRowsView::RowsOf(fx.grid);
  rows.Hide(5, true);
  fx.grid.RowHeight(5, 0);
  const std::vector<int> shown = {2, 7, 8};
  EXPECT_EQ(Taken(fx.grid), shown);
  for (const auto& [engine, taken] : RowsOfEachEngine()) EXPECT_EQ(taken, shown) << engine;
  ShowNonSelected(false);
  EXPECT_FALSE(rows.Row(5).Hidden) << "the worksheet shows every marked row";
  EXPECT_EQ(fx.grid.RowHeight(5), 270);
  for (const auto& [engine, taken] : RowsOfEachEngine()) EXPECT_EQ(taken, (std::vector<int>{2, 5, 7, 8})) << engine;
}

}  // namespace
