// The stereonet tab as a new user tries it on the sample file: tab 1 clicked, a grid row
// clicked, a set unticked, the grid sorted by a column title, the window resized; and the main
// road through the real Qt widgets.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/TabStrip.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/cProcessingSubsetTree.h"
#include "processing/cProcessingTabDriverLink.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

class StereoWindow : public SampleProcessingWindow {
 protected:
  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }
  forms::PictureBox& Pic(int k) { return ps->Ctl<forms::PictureBox>("pctStereonet", k); }
  cProcessingStereoInterface& Engine() { return ps->StereoEngine(); }
  // Pixels of picture k that are not white, or that are pure red.
  int Count(int k, bool red) {
    ::Picture& p = Pic(k).Surface();
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); ++x)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); ++y) {
        const int c = p.Point(x, y) & 0xFFFFFF;
        n += red ? c == 255 : c != 0xFFFFFF;
      }
    return n;
  }
  // The first selected row whose datum has its three axes.
  int RowWithAxes(int after = 0) {
    const StereoInput& in = Engine().Input();
    for (int i = 1; i <= in.DataCount(); ++i) {
      const StereoDatum& d = in.Data[static_cast<std::size_t>(i)];
      const int row = Engine().Data.RowOfDatum(i);
      if (row > after && d.Type < 8 && d.PPl != -1 && d.BPl != -1 && d.TPl != -1) return row;
    }
    return 0;
  }
  std::string LegendSvg() {
    Engine().SetExports(ExportSwitches{.SVG = true});
    ps->TabDriver().DrawStereoSubsetLegend();
    Engine().SetExports(ExportSwitches{});
    return Engine().SVGgraphic(1);
  }
  void ShowTab1() {
    Tabs().UserSelectTab(2);
    Tabs().UserSelectTab(1);
  }
};

TEST_F(StereoWindow, TabOneThroughTheControls) {
  OpenSampleInProcessing();
  ShowTab1();
  ASSERT_EQ(Tabs().Tab(), 1);
  const StereoInput& in = Engine().Input();
  ASSERT_GT(in.DataCount(), 0);
  for (int k = 0; k <= 2; ++k) EXPECT_GT(Count(k, false), 100) << k;
  EXPECT_EQ(Label("lblStereo", 1).Caption(), std::to_string(in.SelectedCount));
  EXPECT_GT(Engine().Result().FrohlichPlotted, 0);

  // A click on a row marks its datum in red on the net and in the triangle.
  const int row = RowWithAxes();
  ASSERT_GT(row, 0);
  const int netReds = Count(0, true), triangleReds = Count(2, true);
  Grid().UserClickCell(row, pg::colId);
  EXPECT_GT(Count(0, true), netReds);
  EXPECT_GT(Count(2, true), triangleReds);

  // Unticking a minor subset with data: fewer data, and a legend row goes.
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  auto rows = [](const std::string& svg) {
    int n = 0;
    for (auto p = svg.find("_subset-"); p != std::string::npos; p = svg.find("_subset-", p + 1)) ++n;
    return n;
  };
  const int legendRows = rows(LegendSvg());
  ASSERT_GT(legendRows, 0);
  forms::TreeNode* subset = nullptr;
  for (forms::TreeNode* n : tree.Nodes())
    if (!subset && n->Key().rfind("Subset", 0) == 0 && n->Checked() &&
        ps->Selection().Marked().Subsets[static_cast<std::size_t>(cProcessingSubsetTree::SubsetNodeNumber(n->Key()))] > 0)
      subset = n;
  ASSERT_NE(subset, nullptr);
  const int data = in.DataCount();
  tree.UserToggleCheck(*subset);
  ShowTab1();
  EXPECT_LT(Engine().Input().DataCount(), data);
  EXPECT_LT(rows(LegendSvg()), legendRows);
  tree.UserToggleCheck(*subset);
  ShowTab1();
  EXPECT_EQ(Engine().Input().DataCount(), data);
  EXPECT_EQ(rows(LegendSvg()), legendRows);

  // Sorted by the Id title: a row clicked marks the datum now standing in it.
  Grid().UserMouseMove(0, 0, 200, 300);
  Grid().UserDblClickCell(1, pg::colId);
  const int sorted = RowWithAxes(row);
  ASSERT_GT(sorted, 0);
  Grid().UserScroll(sorted, Grid().LeftCol());
  Grid().UserClickCell(sorted, pg::colId);
  const int i = Engine().Data.DatumOfRow(sorted);
  ASSERT_GT(i, 0);
  const StereoDatum& d = Engine().Input().Data[static_cast<std::size_t>(i)];
  EXPECT_EQ(d.Id, Grid().TextMatrix(sorted, pg::colId));
  const FrohlichTriangle& t = Engine().Result().Triangle;
  float h = 0, v = 0;
  Engine().FrohlichProjection(d.PPl, d.BPl, d.TPl, h, v);
  EXPECT_EQ(Pic(2).Surface().Point(t.Cx + h, t.Cy - v) & 0xFFFFFF, 255);

  // A smaller window draws the three pictures again: the marks of the current row go with the
  // old drawing.
  const int marked = Count(2, true);
  ps->Height(ps->Height() - 1500);
  ps->Width(ps->Width() - 1500);
  EXPECT_LT(Count(2, true), marked);
  for (int k = 0; k <= 2; ++k) EXPECT_GT(Count(k, false), 100) << k;
  ps->UnloadForm();
}

TEST_F(StereoWindow, MainRoadThroughTheQtWidgets) {
  QtBackend::InstallForms();
  OpenSampleInProcessing();
  QtFormView& view = QtBackend::Attach(*ps);
  view.Sync();
  QWidget* strip = view.ViewOf(Tabs())->Widget();
  auto* bar = strip->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  view.Sync();
  ASSERT_EQ(Tabs().Tab(), 1);
  auto grab = [&](int k) { return view.ViewOf(Pic(k))->Widget()->grab().toImage(); };
  auto count = [](const QImage& image, bool red) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y) & 0xFFFFFF;
        n += red ? c == 0xFF0000 : c != 0xFFFFFF;
      }
    return n;
  };
  for (int k = 0; k <= 2; ++k) EXPECT_GT(count(grab(k), false), 100) << k;
  const int netReds = count(grab(0), true), triangleReds = count(grab(2), true);

  // A real click on a row with axes: red on the net and in the triangle.
  const int row = RowWithAxes();
  ASSERT_GT(row, 0);
  Grid().TopRow(row);
  view.Sync();
  auto* grid = dynamic_cast<QtGridView*>(view.ViewOf(Grid()));
  ASSERT_NE(grid, nullptr);
  const QPoint cell = grid->CellCentre(row, pg::colId);
  ASSERT_TRUE(grid->Table()->viewport()->rect().contains(cell));
  QTest::mouseClick(grid->Table()->viewport(), Qt::LeftButton, {}, cell);
  view.Sync();
  ASSERT_EQ(Grid().Row(), row);
  EXPECT_GT(count(grab(0), true), netReds);
  EXPECT_GT(count(grab(2), true), triangleReds);
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
