// A grid view changes only what changed: the table is shown afresh (its model reset) for a new
// row or column count alone; cells written, the cursor, marks, row heights and hidden rows, the
// pointer and tool tip reach the view as what they are, with or without Redraw around them.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"

using namespace forms;

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class QtGridRefreshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QtBackend::InstallForms();
    f.Move(0, 0, 9000, 6000);
    grd.Move(0, 0, 8000, 5000);
    grd.Cols(6);
    grd.Rows(2 + 200);
    grd.FixedRows(2);
    for (int r = 0; r < grd.Rows(); ++r)
      for (int c = 0; c < grd.Cols(); ++c) grd.TextMatrix(r, c, std::to_string(r * 10 + c));
    f.Show();
    view = static_cast<QtGridView*>(QtBackend::Attach(f).ViewOf(grd));
    QApplication::processEvents();
  }
  QTableView* Table() const { return view->Table(); }
  // The model resets and data changes a step causes.
  struct Counts {
    long long resets = 0;
    int dataChanged = 0;
  };
  Counts Count(const std::function<void()>& step) {
    QSignalSpy changed(Table()->model(), &QAbstractItemModel::dataChanged);
    const long long before = QtGridView::StructuralRefreshes();
    step();
    QApplication::processEvents();
    return {QtGridView::StructuralRefreshes() - before, static_cast<int>(changed.count())};
  }

  Form f{"frmRefresh"};
  Grid& grd = f.Add<Grid>("grdRows");
  QtGridView* view = nullptr;
};

TEST_F(QtGridRefreshTest, OnlyANewRowOrColumnCountResetsTheTable) {
  struct Case {
    const char* what;
    std::function<void(Grid&)> step;
    long long resets;
    bool cellsChanged;
  };
  const Case cases[] = {
      {"the cursor moved", [](Grid& g) { g.Row(50), g.Col(3); }, 0, false},
      {"a selection", [](Grid& g) { g.RowSel(80), g.ColSel(4); }, 0, false},
      {"one cell written", [](Grid& g) { g.TextMatrix(10, 2, "x"); }, 0, true},
      {"a column written under Redraw off",
       [](Grid& g) {
         g.Redraw(false);
         for (int r = 2; r < g.Rows(); ++r) g.TextMatrix(r, 4, "v" + std::to_string(r));
         g.Redraw(true);
       },
       0, true},
      {"rows marked in colour under Redraw off",
       [](Grid& g) {
         g.Redraw(false);
         g.FillStyle(flexFillRepeat);
         g.Row(5), g.Col(1), g.RowSel(40), g.ColSel(5);
         g.CellBackColor(0xFF);
         g.FillStyle(flexFillSingle);
         g.Redraw(true);
       },
       0, true},
      {"rows hidden and a height set under Redraw off",
       [](Grid& g) {
         g.Redraw(false);
         for (int r = 20; r < 60; ++r) g.RowHeight(r, 0);
         g.RowHeight(70, 600);
         g.Redraw(true);
       },
       0, false},
      {"the hourglass on the grid", [](Grid& g) { g.MousePointer(vbHourglass); }, 0, false},
      {"a tool tip", [](Grid& g) { g.ToolTipText("rows"); }, 0, false},
      {"a sort", [](Grid& g) { g.Col(2), g.ColSel(2), g.Sort(flexSortNumericDescending); }, 0, true},
      {"rows added", [](Grid& g) { g.Rows(g.Rows() + 10); }, 1, false},
      {"rows added and written under Redraw off",
       [](Grid& g) {
         g.Redraw(false);
         g.Rows(g.Rows() + 10);
         for (int r = 2; r < g.Rows(); ++r) g.TextMatrix(r, 1, "n");
         g.RowHeight(3, 0);
         g.Redraw(true);
       },
       1, false},
  };
  for (const Case& c : cases) {
    const Counts n = Count([&] { c.step(grd); });
    EXPECT_EQ(n.resets, c.resets) << c.what;
    EXPECT_EQ(n.dataChanged > 0, c.cellsChanged) << c.what;
  }
}

TEST_F(QtGridRefreshTest, TheViewShowsWhatARefreshWithoutResetChanged) {
  grd.Redraw(false);
  for (int r = 2; r < grd.Rows(); ++r) grd.TextMatrix(r, 3, "c" + std::to_string(r));
  for (int r = 10; r < 20; ++r) grd.RowHeight(r, 0);
  grd.RowHeight(30, 480);
  grd.Redraw(true);
  QApplication::processEvents();
  QAbstractItemModel* m = Table()->model();
  EXPECT_EQ(m->data(m->index(150 - 2, 3 - 1)).toString(), "c150");
  for (int r = 2; r < grd.Rows(); ++r)
    ASSERT_EQ(Table()->isRowHidden(r - 2), r >= 10 && r < 20) << "row " << r;
  EXPECT_EQ(Table()->verticalHeader()->sectionSize(30 - 2), QtBackend::ToPixels(480));
  EXPECT_EQ(Table()->verticalHeader()->sectionSize(31 - 2), QtBackend::ToPixels(Grid::kDefaultRowHeight));
  // Shown again and back to the default height.
  grd.Redraw(false);
  for (int r = 10; r < 20; ++r) grd.RowHeight(r, -1);
  grd.RowHeight(30, -1);
  grd.Redraw(true);
  QApplication::processEvents();
  for (int r = 10; r < 20; ++r) EXPECT_FALSE(Table()->isRowHidden(r - 2)) << "row " << r;
  EXPECT_EQ(Table()->verticalHeader()->sectionSize(30 - 2), QtBackend::ToPixels(Grid::kDefaultRowHeight));
  // The pointer reaches the widget.
  grd.MousePointer(vbHourglass);
  EXPECT_EQ(Table()->cursor().shape(), Qt::WaitCursor);
  grd.MousePointer(vbDefault);
}

// One refresh of a grid whose every other row is hidden costs about what its rows cost: ten times
// the rows within thirty times the time (a cost of the square of the rows would be a hundred).
TEST_F(QtGridRefreshTest, ARefreshOfManyRowsGrowsWithTheRows) {
  auto refresh = [&](int rows) {
    grd.Redraw(false);
    grd.Rows(2 + rows);
    for (int r = 2; r < grd.Rows(); r += 2) grd.RowHeight(r, 0);
    grd.Redraw(true);
    QApplication::processEvents();
    const double start = ThreadSeconds();
    grd.Redraw(false);
    for (int r = 2; r < grd.Rows(); r += 2) grd.RowHeight(r, -1);
    for (int r = 3; r < grd.Rows(); r += 2) grd.RowHeight(r, 0);
    grd.Rows(grd.Rows() + 1);
    grd.Redraw(true);
    QApplication::processEvents();
    return ThreadSeconds() - start;
  };
  // The least of three runs each: a loaded machine lengthens single runs.
  auto least = [&](int rows) { return std::min({refresh(rows), refresh(rows), refresh(rows)}); };
  const double small = std::max(least(5000), 1e-6), large = least(50000);
  EXPECT_LT(large, 30 * small) << small << " s for 5,000 rows, " << large << " s for 50,000";
  EXPECT_EQ(Table()->isRowHidden(3 - 2), true);
  EXPECT_EQ(Table()->isRowHidden(4 - 2), false);
}

}  // namespace
