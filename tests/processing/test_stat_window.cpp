// The statistics tab as a new user tries it on the sample file: tab 3 clicked, a grid row
// clicked, the window resized; and the same road through the real Qt widgets.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include "engines/cProcessingStatInterface.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/SampleProcessingWindow.h"

namespace datasheet_test {
namespace {

class StatWindow : public SampleProcessingWindow {
 protected:
  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }
  forms::PictureBox& Pic(int k) { return ps->Ctl<forms::PictureBox>("pctStat", k); }
  std::string Results(int k) { return ps->Ctl<forms::TextBox>("txtStatResults", k).Text(); }
  // Pixels of a colour (or, with -1, every pixel not white).
  int Pixels(int k, int colour = -1) {
    ::Picture& p = Pic(k).Surface();
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); ++x)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); ++y) {
        const unsigned c = p.Point(x, y) & 0xFFFFFF;
        n += colour < 0 ? c != 0xFFFFFF : c == static_cast<unsigned>(colour);
      }
    return n;
  }
  int FilledRows(int col) {
    int n = 0;
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) n += !Grid().TextMatrix(r, col).empty();
    return n;
  }
};

TEST_F(StatWindow, TabThreeThroughTheControls) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(3);
  const cProcessingStatInterface& e = ps->StatEngine();
  const int planes = e.Data().Planes.Count();
  ASSERT_GT(planes, 1);
  EXPECT_NE(Results(0).find("Orientation statistics of Poles of Planes (n=" + std::to_string(planes) + ")"),
            std::string::npos)
      << Results(0);
  EXPECT_NE(Results(1).find("b-axes"), std::string::npos) << Results(1);
  EXPECT_EQ(Label("lblStatSelectedDataValue", 0).Caption(), std::to_string(planes));
  EXPECT_EQ(FilledRows(15), planes);
  EXPECT_GT(FilledRows(16), 0);
  EXPECT_EQ(Grid().TextMatrix(1, 15), "    Planes");
  for (int k : {0, 1}) EXPECT_GT(Pixels(k), 500) << k;

  // A grid row clicked: its datum in red on its pane.
  const int redBefore = Pixels(0, 255);
  const int row = e.Data().Planes.Rows.RowOfDatum(1);
  Grid().UserClickCell(row, 3);
  EXPECT_GT(Pixels(0, 255), redBefore);

  // A resize redraws both panes.
  ps->Width(ps->Width() - 1500);
  for (int k : {0, 1}) EXPECT_GT(Pixels(k), 500) << k;
  ps->UnloadForm();
}

// With automatic update off, a set or a subset unticked and Update pressed: the tab counts what
// is left, and counts everything again once it is ticked back.
TEST_F(StatWindow, UpdateAfterUntickingRecountsTheTab) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(3);
  const cProcessingStatInterface& e = ps->StatEngine();
  const int all = e.Data().Planes.Count();
  ASSERT_GT(all, 1);
  if (ps->Flags().bAutoUpdate) ps->Ctl<forms::CommandButton>("cmdAutoUpdate").UserClick();
  ASSERT_FALSE(ps->Flags().bAutoUpdate);
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  for (const char* key : {"Set1", "Subset1,0"}) {
    tree.UserToggleCheck(*tree.Node(key));
    ps->Ctl<forms::CommandButton>("cmdUpdate").UserClick();
    EXPECT_EQ(e.Data().Planes.Count(), 0) << key;
    EXPECT_EQ(Label("lblStatSelectedDataValue", 0).Caption(), "0") << key;
    tree.UserToggleCheck(*tree.Node(key));
    ps->Ctl<forms::CommandButton>("cmdUpdate").UserClick();
    EXPECT_EQ(e.Data().Planes.Count(), all) << key;
  }
  ps->UnloadForm();
}

TEST_F(StatWindow, MainRoadThroughTheQtWidgets) {
  QtBackend::InstallForms();
  OpenSampleInProcessing();
  QtFormView& view = QtBackend::Attach(*ps);
  view.Sync();
  QWidget* strip = view.ViewOf(Tabs())->Widget();
  auto* bar = strip->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  view.Sync();
  ASSERT_EQ(Tabs().Tab(), 3);
  // What the panes' pictures show through their widgets: TabPicturesWindow's table.
  QWidget* report = view.ViewOf(ps->Ctl<forms::TextBox>("txtStatResults", 0))->Widget();
  QString shown;
  if (auto* edit = qobject_cast<QPlainTextEdit*>(report)) shown = edit->toPlainText();
  else if (auto* rich = qobject_cast<QTextEdit*>(report)) shown = rich->toPlainText();
  else if (auto* inner = report->findChild<QPlainTextEdit*>()) shown = inner->toPlainText();
  else shown = report->property("text").toString();
  EXPECT_TRUE(shown.contains("Orientation statistics of Poles of Planes")) << shown.toStdString();
  auto* table = view.ViewOf(Grid())->Widget()->findChild<QTableView*>();
  if (!table) table = qobject_cast<QTableView*>(view.ViewOf(Grid())->Widget());
  ASSERT_NE(table, nullptr);
  int distances = 0;
  for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
    distances += !table->model()->data(table->model()->index(r, 15)).toString().isEmpty();
  EXPECT_GT(distances, 0);
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
