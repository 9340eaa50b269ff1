// Working indexes changed through the real widgets: Ctrl+J opens the index change dialog, the
// slip-sense page separates the selected subsets after the question is answered Yes, then
// Shift+Del rejects a block of grid rows; the grid's working-index column and the tree's ticks
// show the result.
#include <QTableView>
#include <algorithm>
#include <QTest>
#include <QTreeWidget>

#include "Journey.h"
#include "geometry/mOrvaneMain.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class SubsetsJourney : public Journey {
 protected:
  frmOrvaneProcessingSheet& Open(const std::string& path) {
    return StartInProcessing(path);
  }
  // The text a cell of the processing grid shows, the grid scrolled to it first.
  QString Shown(frmOrvaneProcessingSheet& p, int row, int col) {
    auto& g = p.Ctl<forms::Grid>("DataNew");
    g.TopRow(row);
    g.LeftCol(std::max(g.FixedCols(), col - 2));
    Settle();
    return CellText(p, "DataNew", row, col);
  }
};

}  // namespace

TEST_F(SubsetsJourney, SlipSenseSeparationThenRejectionOfGridRows) {
  frmOrvaneProcessingSheet& p = Open(Sample());
  for (const char* key : {"Root", "Set1", "Subset1,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  const auto& grid = p.Ctl<forms::Grid>("DataNew");
  const int first = pg::kFirstDataRow, last = pg::LastDataRow(grid);
  const QString sep = QString::fromStdString(mOrvaneMain::DecimalSeparator);
  // Rows of subsets not ticked stay in view, greyed.
  if (!p.Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Checked()) ChooseMenu({"View", "Show non-selected subsets"});
  ASSERT_TRUE(p.Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Checked());

  // Ctrl+J from the grid, the Slip Sense page, "Selected subsets", Apply, Yes.
  ClickCell(p, "DataNew", first, pg::colId);
  Key(Qt::Key_J, Qt::ControlModifier);
  forms::Form& d = FormNamed("frmDialog_SubsetIndexChange");
  ClickTab(d, "SSTIndexChange", 2);
  Click(d, "optApplyTo", 1);
  OnModal("Changing subset indexes", [this](QWidget* w) { ClickButton(w, "Yes"); });
  Click(d, "cmdApplySeparation", 2);
  EXPECT_EQ(PendingModals(), 0u) << "the question was asked and answered";
  int separated = 0;
  for (int r = first; r <= last; ++r) {
    const int k = cSubsetIndexRules::SlipSenseOf(Shown(p, r, pg::colSense).toStdString());
    const QString expected = "1" + sep + QString::number(k);
    EXPECT_EQ(Shown(p, r, pg::colWorkingIndex), expected) << "row " << r;
    separated += k > 0;
  }
  EXPECT_GT(separated, 10);
  Click(d, "CancelButton");
  // The user ticks the new subsets of set 1: their data are selected again.
  for (int k = 1; k <= 8; ++k) {
    const std::string key = "Subset1," + std::to_string(k);
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
    EXPECT_TRUE(NodeTicked(p, "tvwSubsetManager", key)) << key;
  }
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  EXPECT_EQ(p.Ctl<forms::Grid>("DataNew").TextMatrix(first, pg::colSelected), "True");
  Shot(p, "separated");

  // Three rows of the grid selected with the mouse and Shift, then Shift+Del.
  p.Ctl<forms::Grid>("DataNew").TopRow(first);
  p.Ctl<forms::Grid>("DataNew").LeftCol(1);
  Settle();
  ClickCell(p, "DataNew", first, pg::colId);
  auto* view = dynamic_cast<QtGridView*>(View(p).ViewOf(*p.Find("DataNew")));
  ASSERT_NE(view, nullptr);
  QTableView* table = view->Table();
  const QPoint at = view->CellCentre(first + 2, pg::colId);
  ASSERT_TRUE(table->viewport()->rect().contains(at));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
  Settle();
  EXPECT_EQ(grid.RowSel(), first + 2);
  Key(Qt::Key_Delete, Qt::ShiftModifier, table);
  for (int r = first; r <= first + 2; ++r) EXPECT_EQ(Shown(p, r, pg::colWorkingIndex), "1" + sep + "9") << r;
  EXPECT_NE(Shown(p, first + 3, pg::colWorkingIndex), "1" + sep + "9");
  EXPECT_FALSE(NodeTicked(p, "tvwSubsetManager", "Subset1,9"));
  EXPECT_EQ(p.Ctl<forms::Grid>("DataNew").TextMatrix(first, pg::colSelected), "False");
  Shot(p, "rejected");
}
