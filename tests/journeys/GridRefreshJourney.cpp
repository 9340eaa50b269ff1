// The processing grid is a view of the worksheet's rows, through the real widgets: each command
// that writes marks or working indexes into the rows, or sorts them, costs the grid's table at most one
// structural refresh (a model reset), a move of the cursor none, and the grid then shows what
// the rows hold.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Journey.h"
#include "engines/cProcessingRows.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtGridView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class GridRefreshJourney : public Journey {};

}  // namespace

TEST_F(GridRefreshJourney, EachIndexAndMarkCommandRefreshesTheGridAtMostOnce) {
  frmOrvaneProcessingSheet& p = StartInProcessing(Sample());
  TickSampleSubsets(p);
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  Settle(50);
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  QTableView* table = Table(p, "DataNew");
  ASSERT_NE(table, nullptr);
  const int first = pg::kFirstDataRow;
  const QString sep = QString::fromStdString(mOrvaneMain::DecimalSeparator);
  auto select = [&](int row, int rowSel) {
    grid.TopRow(first);
    Settle();
    ClickCell(p, "DataNew", row, pg::colWorkingIndex);
    grid.RowSel(rowSel);
    Settle();
  };
  struct Step {
    const char* name;
    std::function<void()> run;
    long long most;  // structural refreshes allowed
    std::function<void()> check = [] {};
  };
  // The working index of a row as the rows hold it.
  auto index = [&](int r) { return QString::fromStdString(pg::RowsOf(grid).Row(r).WorkingIndex); };
  const QString original = index(first);
  std::vector<std::string> sortKeysBefore;
  for (const ProcessingRow& row : pg::RowsOf(grid).Rows()) sortKeysBefore.push_back(row.IdSortKey);
  ASSERT_FALSE(original.endsWith("9")) << original.toStdString();
  const Step steps[] = {
      {"the cursor moved", [&] { ClickCell(p, "DataNew", first + 3, pg::colId); }, 0},
      {"the cursor moved by a key", [&] { Key(Qt::Key_Down, Qt::NoModifier, table); }, 0},
      {"untick subset 1,0", [&] { TickNode(p, "tvwSubsetManager", "Subset1,0"); }, 1},
      {"tick subset 1,0", [&] { TickNode(p, "tvwSubsetManager", "Subset1,0"); }, 1},
      {"rows rejected by Shift+Del",
       [&] {
         select(first, first + 2);
         Key(Qt::Key_Delete, Qt::ShiftModifier, table);
       },
       1,
       [&] {
         for (int r = first; r <= first + 2; ++r) EXPECT_EQ(index(r), "1" + sep + "9") << r;
         EXPECT_FALSE(pg::RowsOf(grid).Row(first).Selected());
       }},
      {"undo", [&] { ChooseMenu({"Edit", "Undo Minor Index change"}); }, 1, [&] { EXPECT_EQ(index(first), original); }},
      {"paste indexes",
       [&] {
         QApplication::clipboard()->setText("1" + sep + "4\r\n1" + sep + "4\r\n");
         select(first, first);
         p.Ctl<forms::Menu>("mnuEditPaste").Click();
       },
       1,
       [&] {
         EXPECT_EQ(index(first), "1" + sep + "4");
         EXPECT_EQ(index(first + 1), "1" + sep + "4");
       }},
      {"undo the paste", [&] { ChooseMenu({"Edit", "Undo Paste"}); }, 1, [&] { EXPECT_EQ(index(first), original); }},
      {"slip-sense separation",
       [&] {
         select(first, first);
         Key(Qt::Key_J, Qt::ControlModifier);
         forms::Form& d = FormNamed("frmDialog_SubsetIndexChange");
         ClickTab(d, "SSTIndexChange", 2);
         Click(d, "optApplyTo", 2);
         OnModal("Changing subset indexes", [this](QWidget* w) { ClickButton(w, "Yes"); });
         Click(d, "cmdApplySeparation", 2);
         Click(d, "CancelButton");
       },
       1},
      {"undo the separation", [&] { ChooseMenu({"Edit", "Undo Change Indexes"}); }, 1},
      {"sort by the Id column",
       [&] {
         // A double click on the Id column's title, as the table hands it to the grid.
         const float x = static_cast<float>(grid.ColPos(pg::colId) + grid.ColWidth(pg::colId) / 2);
         const float y = static_cast<float>(grid.RowPos(pg::kFixedRows - 1) + grid.RowHeight(pg::kFixedRows - 1) / 2);
         grid.UserMouseDown(forms::vbLeftButton, 0, x, y);
         grid.UserMouseUp(forms::vbLeftButton, 0, x, y);
         grid.UserDblClick();
       },
       1,
       [&] {
         // The rows went in another order, numbered anew, and the table shows them.
         const cProcessingRows& rows = pg::RowsOf(grid);
         std::vector<std::string> keys;
         for (const ProcessingRow& row : rows.Rows()) keys.push_back(row.IdSortKey);
         EXPECT_NE(keys, sortKeysBefore) << "the rows moved";
         EXPECT_TRUE(std::is_permutation(keys.begin(), keys.end(), sortKeysBefore.begin(), sortKeysBefore.end()));
         const QAbstractItemModel* shown = table->model();
         for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
           const ProcessingRow& row = rows.Row(r);
           ASSERT_EQ(row.Number, std::to_string(r - rows.FirstRow() + 1));
           ASSERT_EQ(shown->data(shown->index(r - grid.FixedRows(), pg::colId - grid.FixedCols())).toString().toStdString(), row.Id)
               << "row " << r;
           ASSERT_EQ(shown->headerData(r - grid.FixedRows(), Qt::Vertical).toString().toStdString(), row.Number) << "row " << r;
         }
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    const long long before = QtGridView::StructuralRefreshes();
    s.run();
    Settle(50);
    ASSERT_EQ(PendingModals(), 0u);
    EXPECT_LE(QtGridView::StructuralRefreshes() - before, s.most);
    s.check();
    // The grid shows the rows: their marks and working indexes, in every data row.
    const cProcessingRows& rows = pg::RowsOf(grid);
    ASSERT_EQ(rows.LastRow(), pg::LastDataRow(grid));
    for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
      ASSERT_EQ(grid.TextMatrix(r, pg::colWorkingIndex), rows.Row(r).WorkingIndex) << "row " << r;
      ASSERT_EQ(grid.TextMatrix(r, pg::colSelected), rows.Row(r).Selected() ? "True" : "False") << "row " << r;
    }
    // And the table on screen shows them.
    const QAbstractItemModel* shown = table->model();
    for (int r : {first, first + 1, first + 2, rows.LastRow()})
      EXPECT_EQ(shown->data(shown->index(r - grid.FixedRows(), pg::colWorkingIndex - grid.FixedCols())).toString().toStdString(),
                rows.Row(r).WorkingIndex)
          << "row " << r;
  }
}
