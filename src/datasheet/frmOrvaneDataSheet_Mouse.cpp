// The data worksheet's mouse handling of its grid (the header band, the Comments editor on a
// second click, the pop-up menu, the selection kept above the footer rows), the header sort and
// the two row-move buttons.
#include <algorithm>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/CodeMovesQuiet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Hourglass.h"

using namespace forms;
using namespace DataGridColumns;

namespace {

// Presses above this line (twips from the grid's top) lie on the header rows.
constexpr float kHeaderBand = 825;

void PlaceOverCell(Grid& grid, TextBox& edit) {
  edit.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth() - 8,
            grid.CellHeight() - 8);
}

// Column 0 of the rows below the header: running numbers of the live data rows, two blanks on
// the footer rows, deleted rows keep their mark.
void Renumber(Grid& grid, int footerRows) {
  const int lastData = grid.Rows() - footerRows - 1;
  int n = 0;
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
    if (grid.TextMatrix(r, colNumber) == IsDeleted) continue;
    grid.TextMatrix(r, colNumber, r <= lastData ? std::to_string(++n) : FooterMark);
  }
}

}  // namespace

void frmOrvaneDataSheet::fgData_MouseDown(int Button, int /*Shift*/, float /*x*/, float y) {
  Grid& grid = fgData();
  bMouseInHeader = y < kHeaderBand;
  if (Button == vbLeftButton && !bMouseInHeader && !bRowColChanged && grid.Row() > 1 &&
      grid.Col() == colComments) {
    // A second press on a Comments cell opens the editor over it.
    PlaceOverCell(grid, txtEdit());
    txtEdit().Text(grid.Text());
    txtEdit().Visible(true);
  }
  if (Button == vbRightButton) {
    PopupMenu(Mnu("MnuFlexGrid"));
    return;
  }
  bRowColChanged = false;
  if (grid.Row() == grid.FixedRows() && grid.Col() == colOr1A) {
    grid.Col(colId);
    grid.Col(colOr1A);
  }
  if (oFlexGridInterface) oFlexGridInterface->PreviousRow(grid.Row());
  RepositionLoadedFormsOnTop();
  if (!bDataValidation) txtFormula().Text(grid.Text());
}

void frmOrvaneDataSheet::FgData_MouseUp(int /*Button*/, int /*Shift*/, float /*x*/, float /*y*/) {
  Grid& grid = fgData();
  const int last = LastDataRow();
  if (bDataValidation && grid.RowSel() > last) {
    // The release cuts the dragged selection back to the data rows: not a move of the user's.
    QuietGuard quiet(bfgDataSelChangeDisabled);
    grid.RowSel(last);
  }
}

void frmOrvaneDataSheet::fgData_Scroll() {
  Grid& grid = fgData();
  if (txtEdit().Visible()) PlaceOverCell(grid, txtEdit());
  if (oFlexGridInitialize) oFlexGridInitialize->ColumnHeaders(*this);
}

void frmOrvaneDataSheet::HeaderSort(int col) {
  Grid& grid = fgData();
  if (col < 0 || col >= grid.Cols() || grid.Rows() <= grid.FixedRows() + 1) return;
  const int key = col == colId ? colIdSortKey : col;
  const bool numeric = col == colFormat || col == colType || col == colOr2A ||
                       col == colActivation || col == colStriae;
  const bool ascending = bSortAscending[static_cast<size_t>(key)];
  bSortAscending[static_cast<size_t>(key)] = !ascending;
  const int how = numeric ? (ascending ? flexSortNumericAscending : flexSortNumericDescending)
                          : (ascending ? flexSortGenericAscending : flexSortGenericDescending);
  // Thousands of rows take a moment: the pointer says so.
  Hourglass busy;
  {
    // The sort, the moves of the deleted and footer rows and the renumbering paint once.
    const bool redraw = grid.Redraw();
    grid.Redraw(false);
    struct RedrawBack {
      Grid& g;
      bool on;
      ~RedrawBack() { g.Redraw(on); }
    } back{grid, redraw};
    // Moves made by code while rows are reordered raise no cell events.
    CodeMovesQuiet quiet(grid);
    // and the selection's handler stays silent as well: the sort's moves are not the user's.
    QuietGuard selection(bfgDataSelChangeDisabled);
    const int row = grid.Row();
    grid.Row(grid.FixedRows());
    grid.Col(key);
    grid.Sort(how);
    // Deleted rows go directly below the header rows, in their order.
    int at = grid.FixedRows();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
      if (grid.TextMatrix(r, colNumber) == IsDeleted) {
        if (r != at) grid.RowPosition(r, at);
        ++at;
      }
    // The footer rows go last, in their order.
    int moved = 0;
    for (int r = grid.FixedRows(); r < grid.Rows() - moved;) {
      if (grid.TextMatrix(r, colNumber) == FooterMark) {
        if (r != grid.Rows() - 1) grid.RowPosition(r, grid.Rows() - 1);
        ++moved;
      } else {
        ++r;
      }
    }
    for (int r = 0; r < grid.FixedRows(); ++r) grid.TextMatrix(r, colNumber, "N°");
    Renumber(grid, intFooterRows);
    grid.Col(col);
    grid.Row(row);
  }
  txtFormula().Text(grid.TextMatrix(grid.FixedRows(), col));
  // The grid copy of the undo record no longer matches the rows' places.
  DropGridUndo();
}

void frmOrvaneDataSheet::cmdUp_Click() {
  Grid& grid = fgData();
  const int r1 = grid.Row(), r2 = grid.RowSel();
  // The block moves among the live data rows only: never above a deleted row, never with
  // footer rows in it.
  if (r2 < r1 || r1 <= grid.FixedRows() || r2 > LastDataRow()) return;
  if (IsDeletedRow(grid, r1 - 1) || IsDeletedRow(grid, r1)) return;
  grid.RowPosition(r1 - 1, r2);
  Renumber(grid, intFooterRows);
  grid.Row(r1 - 1);
  grid.RowSel(r2 - 1);
  grid.Col(0);
  grid.ColSel(38);
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  DropGridUndo();
}

void frmOrvaneDataSheet::cmdDown_Click() {
  Grid& grid = fgData();
  const int r1 = grid.Row(), r2 = grid.RowSel();
  if (r2 < r1 || r2 >= LastDataRow() || r1 < grid.FixedRows()) return;
  if (IsDeletedRow(grid, r1)) return;
  grid.RowPosition(r2 + 1, r1);
  Renumber(grid, intFooterRows);
  grid.Row(r1 + 1);
  grid.RowSel(r2 + 1);
  grid.Col(0);
  grid.ColSel(38);
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  DropGridUndo();
}
