// The processing grid in use: keys, focus, current cell and mouse of DataNew, the detail line of
// the current datum, the Edit menu while the grid is used, the View menu's results sort and the
// File menu's export of the selection.
#include "processing/cProcessingGridEditor.h"

#include <algorithm>
#include <exception>
#include <string>

#include "geometry/AzertyDigit.h"
#include "engines/cProcessingRotationInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingDocument.h"
#include "processing/ReadoutLabels.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr int kLastHandledCol = 38;    // handlers do nothing beyond this column
constexpr int kHeaderBandTwips = 520;  // the pointer over the column titles
constexpr int vbKeyShift = 16, vbKeyDelete = 46, vbKeyReturn = 13;


}  // namespace

// ---- Keys -------------------------------------------------------------------------------------------

void cProcessingGridEditor::DataNew_KeyDown(int& KeyCode, int /*Shift*/) {
  // Pressing Shift raises a key event of its own; without this return, the press that begins a
  // shifted selection would already move the current cell to the working index column.
  if (KeyCode == vbKeyShift) return;
  auto& grid = views_.sheet.DataNew();
  if (grid.Col() > kLastHandledCol) return;
  {
    // A key struck in another handled column is carried over to the working index column, and the
    // test against lngEditCol further down is made on the column set here.
    if (grid.Col() != pg::colWorkingIndex) grid.Col(pg::colWorkingIndex);
  }
  [&] {
    // The footer is row Rows - 1. With 12 rows, rows up to 10 return here and only row 11 goes on.
    if (grid.Row() <= grid.Rows() - 2) return;
    // Off the footer row, onto a data row.
    int target = -1;
    // While the non-selected subsets are shown, the row above the footer will do. Otherwise the
    // search runs up from the last data row and stops at the first selected one, so the current
    // cell does not land on a row of an unselected subset.
    if (views_.sheet.mnuViewShowNonSelectedSubsets().Checked()) {
      target = grid.Row() - 1;
    } else {
      const cProcessingRows& rows = pg::RowsOf(grid);
      for (int r = rows.LastRow(); r >= rows.FirstRow() && target < 0; --r)
        if (rows.Row(r).Selected()) target = r;
    }
    // The target is still -1 when no row is selected, and it lies among the fixed rows when the
    // grid holds no data; in both cases the current row stays where it is.
    if (target < grid.FixedRows()) return;
    grid.Row(target);
    FgHighlightRowNew();
    DataNew_RowColChange();
  }();
  if (grid.Col() != lngEditCol) return;
  if (KeyCode == vbKeyDelete) {
    {
      // The zero index into the shown rows of the selection, as a commit writes an index.
      const int top = std::min(grid.Row(), grid.RowSel()), bottom = std::max(grid.Row(), grid.RowSel());
      // The undo copy has to be taken before the first row is written, or it would already hold
      // zeros.
      SaveIndexUndo();
      // The zero carries the decimal separator in use, "0,0" with a comma. The comparison below is
      // one of text, so it finds the rows already at zero only in this same form.
      const std::string zero = "0" + mOrvaneMain::DecimalSeparator + "0";
      bool changed = false;
      {
        cProcessingRows& rows = pg::RowsOf(grid);
        cProcessingRows::Update update(rows);
        // The selection may reach into the titles or the footer, so both of its ends are held to
        // the data rows.
        for (int r = std::max(top, rows.FirstRow()); r <= bottom && r <= rows.LastRow(); ++r) {
          // Rows of height 0 are hidden and keep their index. For a selection of rows 3 to 6 with
          // 5 hidden and 6 already at zero, only 3 and 4 are written; if nothing is written,
          // changed stays false.
          if (grid.RowHeight(r) == 0 || rows.Text(r, lngEditCol) == zero) continue;
          rows.Text(r, lngEditCol, zero);
          changed = true;
        }
      }
      if (changed) switches_.bIndexChanged = true;
      AfterIndexChange(changed);
    }
  } else if (KeyCode == vbKeyReturn) {
    // KeyCode is a reference, so the zero goes back to the caller in place of Return.
    KeyCode = 0;
    SetEditorLook();
    {
      if (grid.CanSetFocus()) grid.SetFocus();
    }
  }
}

void cProcessingGridEditor::DataNew_KeyPress(int& KeyAscii) {
  auto& grid = views_.sheet.DataNew();
  if (grid.Col() > kLastHandledCol || grid.Col() != lngEditCol) return;
  const int key = AzertyDigit(KeyAscii);
  // Zero stands for "no digit" here. The character '0' has code 48, so typing a zero still opens
  // the editor.
  const char digit = key >= '0' && key <= '9' ? static_cast<char>(key) : 0;
  // Only a digit opens the editor; the grid itself takes no character.
  KeyAscii = 0;
  if (!digit) return;
  auto& editor = views_.sheet.TxtEdit();
  {
    SetEditorTextQuietly(std::string(1, digit));
    switches_.bIndexChanged = true;  // typed
    // The caret goes behind the digit just set, so typing 1 and then 2 gives 12 and not 21.
    editor.SelStart(1);
  }
  {
    // Cell positions are counted from the grid's own corner, so the grid's position is added: a
    // grid at 120 with its cell at 600 puts the editor at 720. The 8 taken off keeps the editor
    // inside the cell's lines.
    editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth() - 8,
                grid.CellHeight() - 8);
  }
  ShowEditor(true);
  // An editor that cannot take the focus now (its worksheet not shown) is not given it.
  if (editor.CanSetFocus()) editor.SetFocus();
}

// ---- Focus -----------------------------------------------------------------------------------------

void cProcessingGridEditor::DataNew_GotFocus() {
  auto& grid = views_.sheet.DataNew();
  if (grid.Col() > kLastHandledCol) return;
  bGridHasFocus = true;
  views_.sheet.mnuDataCopyData().Visible(true);
  ShowEditor(false);
  SetEditMenuForGrid();
  ShowDataDetail();
}

void cProcessingGridEditor::DataNew_LostFocus() {
  auto& grid = views_.sheet.DataNew();
  if (grid.Col() > kLastHandledCol) return;
  bGridHasFocus = false;
  views_.sheet.mnuDataCopyData().Visible(false);
  for (int i = 1; i <= kDataDetailLines; ++i) {
    auto& line = views_.sheet.lblDataDetail(i);
    // A line showing the hint that nothing is ticked stays visible when the grid loses the focus.
    if (!ShowsNothingTickedHint(line)) line.Visible(false);
  }
  // With the pointer over the column titles, the edit row and the Paste item are left as they are.
  if (bColHeaderZone) return;
  lngEditRow = grid.Row();
  views_.sheet.mnuEditPaste().Visible(false);
}

// Runs when the grid gets the focus and when the current cell changes, because Copy and Paste
// serve the working index column only. The clipboard is looked at just then, so text copied later
// brings up Paste at the next such event.
void cProcessingGridEditor::SetEditMenuForGrid() {
  auto& grid = views_.sheet.DataNew();
  auto& copy = views_.sheet.mnuEditCopy();
  auto& paste = views_.sheet.mnuEditPaste();
  if (grid.Col() == pg::colWorkingIndex) {
    copy.Enabled(true);
    copy.Caption("Copy Working Indexes");
    paste.Visible(Services::clipboard().HasText());
  } else {
    copy.Enabled(false);
    copy.Caption("Copy");
    paste.Visible(false);
  }
}

void cProcessingGridEditor::ShowDataDetail() {
  const int line = DataDetailIndex(worksheet_.ActiveTab());
  if (line != 0) ::ShowDataDetail(views_.sheet.lblDataDetail(line), views_.sheet.DataNew());
}

// ---- Current cell ----------------------------------------------------------------------------------

void cProcessingGridEditor::DataNew_LeaveCell() {
  auto& grid = views_.sheet.DataNew();
  if (grid.Col() > kLastHandledCol) return;
  // The grid still stands on the row being left. DataNew_EnterCell compares this value with the
  // new row to decide which highlight to remove.
  intPreviousRow = grid.Row();
  lngEditRow = grid.Row();
  if (!bEditorOpen) return;
  // The edit row is set above, before the text is written, so that a pending entry goes to the row
  // being left and not to the one entered next.
  WriteEditorTextToEditRow();
  ShowEditor(false);
}

void cProcessingGridEditor::DataNew_EnterCell() {
  auto& grid = views_.sheet.DataNew();
  if (grid.Col() > kLastHandledCol) return;
  [&] {
    // Goes on only from the last row, and only if a data row exists. With 12 rows and 2 fixed, row
    // 11 moves to 10; with 3 rows and 2 fixed, 3 - 2 = 1 is a fixed row and nothing moves.
    if (grid.Rows() != grid.Row() + 1 || grid.Rows() - 2 < grid.FixedRows()) return;
    // Never on the footer row: back to the last data row, which then becomes the current datum.
    grid.Row(grid.Rows() - 2);
    grid.RowSel(grid.Rows() - 2);
    FgHighlightRowNew();
    DataNew_RowColChange();
  }();
  [&] {
    if (grid.Row() == intPreviousRow) return;
    // The previous row is tested against the present row count, since it may be the footer or may
    // no longer exist after the grid has shrunk.
    if (intPreviousRow < grid.Rows() - 1) FgUnhighlightRow(intPreviousRow);
    FgHighlightRowNew();
  }();
  ShowDataDetail();
}

void cProcessingGridEditor::DataNew_RowColChange() {
  auto& grid = views_.sheet.DataNew();
  if (grid.Col() > kLastHandledCol) return;
  if (!bColHeaderZone) lngEditRow = grid.Row();
  cProcessingRows& rows = pg::RowsOf(grid);
  SetEditorTextQuietly(rows.Shown(grid.Row(), pg::colTempIndex));
  HighlightDataOnGraphs();
  SetEditMenuForGrid();
  // The titles belong to whole columns but follow the type of the current row alone. The other
  // branch therefore has to set both titles and the width back each time the current row is of
  // another type.
  if (rows.Shown(grid.Row(), pg::colType) == "12") {
    rows.Title(pg::colPlane, "Azimuth");
    rows.Title(pg::colLine, "Length");
    grid.ColWidth(pg::colLine, 1000);
  } else {
    rows.Title(pg::colPlane, "Plane");
    rows.Title(pg::colLine, "Line");
    grid.ColWidth(pg::colLine, 700);
  }
}

// ---- Mouse -----------------------------------------------------------------------------------------

void cProcessingGridEditor::DataNew_MouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float Y) {
  // Kept up to date on each move because later handlers get no pointer position: a Y of 519 is in
  // the titles, 520 is not.
  bColHeaderZone = Y < kHeaderBandTwips;
  views_.sheet.MousePointer(forms::vbDefault);
}

void cProcessingGridEditor::DataNew_MouseDown(int Button, int /*Shift*/, float X, float Y) {
  views_.sheet.MousePointer(forms::vbDefault);
  ColumnHeaders();
  HighlightDataOnGraphs();
  if (Button == forms::vbRightButton) {
    views_.sheet.mnuDataSeparator2().Visible(true);
    views_.sheet.mnuDataCopyData().Visible(true);
    // Cleared even for a right click on the titles, so that a row change after the popup menu
    // still records the edit row.
    bColHeaderZone = false;
    auto& grid = views_.sheet.DataNew();
    views_.sheet.PopupMenu(views_.sheet.mnuData(), grid.Left() + X, grid.Top() + Y);
  } else {
    bColHeaderZone = Y < kHeaderBandTwips;
  }
}

void cProcessingGridEditor::DataNew_DblClick() {
  auto& grid = views_.sheet.DataNew();
  // A double click brings no coordinates, so the zone found by the last mouse move or button press
  // decides whether it fell on the titles.
  if (grid.Col() > kLastHandledCol || !bColHeaderZone) return;
  DataColSort(grid.ColSel());
  switches_.bIndexChanged = true;
}

// ---- View menu: results sort ------------------------------------------------------------------------

void cProcessingGridEditor::munViewSortResults_Click() {
  bool& sort = switches_.bSortResults;
  sort = !sort;
  views_.sheet.munViewSortResults().Checked(sort);
  auto& ascending = views_.sheet.mnuViewSortResultsAscending();
  if (sort) {
    SortResultsColumn();
    ascending.Visible(true);
  } else {
    // Turning the sort off only hides the ascending item; the column is not sorted again.
    ascending.Visible(false);
  }
}

void cProcessingGridEditor::mnuViewSortResultsAscending_Click() {
  bool& ascending = switches_.bSortResultsAscending;
  ascending = !ascending;
  views_.sheet.mnuViewSortResultsAscending().Checked(ascending);
  SortResultsColumn();
}

// ---- File menu: export of the selection -------------------------------------------------------------

void cProcessingGridEditor::mnuFileExportDataSelected_Click() {
  // Without a data sheet the pointer is null and the command does nothing.
  if (cProcessingDataSheet* dataSheet = document_.DataSheet) dataSheet->ExportSelection(false, 0);
}

void cProcessingGridEditor::mnuFileExportResults_Click() {
  // "Export Rotated Data" takes the orientations after the rotation step done last.
  if (cProcessingDataSheet* dataSheet = document_.DataSheet)
    dataSheet->ExportSelection(true, engines_.oProcessingRotationInterface->RotationIndex());
}
