// The processing grid in use: keys, focus, current cell and mouse of DataNew, the detail line of
// the current datum, the Edit menu while the grid is used, and the View menu's results sort.
#include <algorithm>
#include <exception>
#include <string>

#include "geometry/AzertyDigit.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr int kLastHandledCol = 38;    // handlers do nothing beyond this column
constexpr int kHeaderBandTwips = 520;  // the pointer over the column titles
constexpr int vbKeyShift = 16, vbKeyDelete = 46, vbKeyReturn = 13;

// Runs one step of a handler; a step that fails is skipped.
template <class F>
void Step(F&& f) {
  // What a step did before it threw stays done and the rest of that step is dropped, so work that
  // must run regardless needs a Step of its own. A return inside a step ends only that step, not
  // the handler.
  try {
    f();
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);
  }
}

}  // namespace

void frmOrvaneProcessingSheet::WireGrid() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  // Moves of the current cell made by the worksheet's own code raise no cell events.
  grid.RaiseCellEventsFromCode(false);
  // The key codes travel by reference, so a handler that sets one to 0 takes the key away from the
  // control.
  grid.KeyDown = [this](int& k, int s) { DataNew_KeyDown(k, s); };
  grid.KeyPress = [this](int& k) { DataNew_KeyPress(k); };
  grid.GotFocus = [this] { DataNew_GotFocus(); };
  grid.LostFocus = [this] { DataNew_LostFocus(); };
  grid.LeaveCell = [this] { DataNew_LeaveCell(); };
  grid.EnterCell = [this] { DataNew_EnterCell(); };
  grid.RowColChange = [this] { DataNew_RowColChange(); };
  grid.MouseMove = [this](int b, int s, float x, float y) { DataNew_MouseMove(b, s, x, y); };
  grid.MouseDown = [this](int b, int s, float x, float y) { DataNew_MouseDown(b, s, x, y); };
  grid.DblClick = [this] { DataNew_DblClick(); };

  auto& editor = Ctl<forms::TextBox>("TxtEdit");
  editor.BorderStyle(0);
  editor.Alignment(forms::vbCenter);
  editor.FontName("Arial");
  editor.FontSize(9.6f);
  editor.FontBold(true);
  editor.ForeColor(0);
  editor.BackColor(0xFFFFFF);
  editor.MaxLength(4);
  editor.KeyDown = [this](int& k, int s) { TxtEdit_KeyDown(k, s); };
  editor.KeyPress = [this](int& k) { TxtEdit_KeyPress(k); };
  editor.Change = [this] { TxtEdit_Change(); };

  // An editor that is open when one of these menus drops down writes its text first.
  for (const char* menu : {"mnuFile", "mnuData", "mnuGraphics", "mnuTools"})
    Ctl<forms::Menu>(menu).Click = [this] { DataNew_LeaveCell(); };
  Ctl<forms::Menu>("munViewSortResults").Click = [this] { munViewSortResults_Click(); };
  Ctl<forms::Menu>("mnuViewSortResultsAscending").Click = [this] { mnuViewSortResultsAscending_Click(); };
  Ctl<forms::Menu>("mnuFileExportDataSelected").Click = [this] { mnuFileExportDataSelected_Click(); };
  Ctl<forms::Menu>("mnuFileExportResults").Click = [this] { mnuFileExportResults_Click(); };
  WireGraphicDialogs();
}

// The three engines must exist before this call, as their pointers are used unchecked.
void frmOrvaneProcessingSheet::ConnectSortResultsEvents() {
  // The P-B-T, right dihedron and optimisation engines ask for the results sort when they have
  // written their result columns.
  oProcessingPBTInterface->SortResults = [this] { SortResultsColumn(); };
  oProcessingDiederInterface->SortResults = [this] { SortResultsColumn(); };
  oProcessingShearInterface->SortResults = [this] { SortResultsColumn(); };
}

// ---- Keys -------------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::DataNew_KeyDown(int& KeyCode, int /*Shift*/) {
  // Shift pressed alone must not count as a command, since the steps below move the current cell.
  if (KeyCode == vbKeyShift) return;
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Col() > kLastHandledCol) return;
  Step([&] {
    if (grid.Col() != pg::colWorkingIndex) grid.Col(pg::colWorkingIndex);
  });
  Step([&] {
    // The footer is the last row: with Rows() at 10 it is row 9, and rows up to 8 need no move.
    if (grid.Row() <= grid.Rows() - 2) return;
    // Off the footer row, onto a data row.
    int target = -1;
    if (Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Checked()) {
      target = grid.Row() - 1;
    } else {
      // Searches upwards for the nearest selected datum: if row 8 is not selected and row 7 is,
      // the target is 7. With none selected it stays -1, and the current cell is left where it is.
      for (int r = grid.Rows() - 2; r >= grid.FixedRows() && target < 0; --r)
        if (grid.TextMatrix(r, pg::colSelected) == "True") target = r;
    }
    if (target < grid.FixedRows()) return;
    grid.Row(target);
    // A move made by code raises no cell events, so the highlight and the row change are carried
    // out by hand.
    FgHighlightRowNew();
    DataNew_RowColChange();
  });
  // Delete and Return act on the edit column only; other keys keep their code and go on to the
  // grid.
  if (grid.Col() != lngEditCol) return;
  if (KeyCode == vbKeyDelete) {
    Step([&] {
      // The zero index into the shown rows of the selection, as a commit writes an index.
      const int top = std::min(grid.Row(), grid.RowSel()), bottom = std::max(grid.Row(), grid.RowSel());
      // Has to run before the loop below overwrites the cells.
      SaveIndexUndo();
      // Built with the current decimal separator, because cells are compared with it as text: with
      // a comma it is "0,0".
      const std::string zero = "0" + mOrvaneMain::DecimalSeparator + "0";
      bool changed = false;
      for (int r = std::max(top, grid.FixedRows()); r <= bottom && r <= grid.Rows() - 2; ++r) {
        // Rows of zero height are hidden and keep their index; a cell already at zero does not
        // count as a change.
        if (grid.RowHeight(r) == 0 || grid.TextMatrix(r, lngEditCol) == zero) continue;
        grid.TextMatrix(r, lngEditCol, zero);
        changed = true;
      }
      if (changed) bIndexChanged = true;
      AfterIndexChange(changed);
    });
  } else if (KeyCode == vbKeyReturn) {
    KeyCode = 0;
    Step([&] { SetEditorLook(); });
    Step([&] {
      if (grid.CanSetFocus()) grid.SetFocus();
    });
  }
}

void frmOrvaneProcessingSheet::DataNew_KeyPress(int& KeyAscii) {
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Col() > kLastHandledCol || grid.Col() != lngEditCol) return;
  const int key = AzertyDigit(KeyAscii);
  // 0 stands for "no digit". The key '0' is not confused with it, as its character code is 48.
  const char digit = key >= '0' && key <= '9' ? static_cast<char>(key) : 0;
  // Only a digit opens the editor; the grid itself takes no character.
  KeyAscii = 0;
  if (!digit) return;
  auto& editor = Ctl<forms::TextBox>("TxtEdit");
  Step([&] {
    SetEditorTextQuietly(std::string(1, digit));
    bIndexChanged = true;  // typed
    // The caret goes behind the first digit, so typing 2 and then 5 gives "25" and not "52".
    editor.SelStart(1);
  });
  Step([&] {
    // Cell positions are relative to the grid, so the grid's own offset is added: Left 120 and
    // CellLeft 600 place the editor at 720.
    editor.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth() - 8,
                grid.CellHeight() - 8);
  });
  Step([&] {
    // Shown before it is given the focus, since a hidden control cannot take it.
    editor.Visible(true);
    editor.SetFocus();
  });
}

// ---- Focus -----------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::DataNew_GotFocus() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Col() > kLastHandledCol) return;
  bGridHasFocus = true;
  Step([&] { Ctl<forms::Menu>("mnuDataCopyData").Visible(true); });
  // Only hides the editor. Its text must have been written by then, because DataNew_LeaveCell
  // writes nothing once the editor is invisible.
  Step([&] { Ctl<forms::TextBox>("TxtEdit").Visible(false); });
  Step([&] { SetEditMenuForGrid(); });
  Step([&] { ShowDataDetail(); });
}

void frmOrvaneProcessingSheet::DataNew_LostFocus() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Col() > kLastHandledCol) return;
  bGridHasFocus = false;
  Ctl<forms::Menu>("mnuDataCopyData").Visible(false);
  // Clears all eight labels and not just the current tab's, as the tab may have changed since
  // ShowDataDetail filled one.
  for (int i = 1; i <= 8; ++i) Ctl<forms::Label>("lblDataDetail", i).Visible(false);
  // With the pointer over the column titles, the edit row and the Paste item stay as they were.
  if (bColHeaderZone) return;
  lngEditRow = grid.Row();
  Ctl<forms::Menu>("mnuEditPaste").Visible(false);
}

void frmOrvaneProcessingSheet::SetEditMenuForGrid() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  auto& paste = Ctl<forms::Menu>("mnuEditPaste");
  // Paste depends on what the clipboard holds at this moment; it is looked at again when the grid
  // gets the focus or the current cell changes.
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

void frmOrvaneProcessingSheet::ShowDataDetail() {
  const int tab = CurrentTab();
  if (tab < 1 || tab > 9) return;  // no label on tab 0
  // Tabs 6 and 7 share label 6, so later tabs move down by one: tab 8 uses label 7 and tab 9 label
  // 8.
  const int index = tab <= 6 ? tab : tab - 1;
  auto& grid = Ctl<forms::Grid>("DataNew");
  const int r = grid.Row();
  const std::string text =
      grid.TextMatrix(r, pg::colRowKey) + "/ " + grid.TextMatrix(r, pg::colId) + ": " + grid.TextMatrix(r, pg::colComments);
  // Key 12, id A3 and comment "quarry" read "12/ A3: quarry"; the tooltip repeats the text in
  // full.
  auto& label = Ctl<forms::Label>("lblDataDetail", index);
  label.Caption(text);
  label.ToolTipText(text);
  label.Visible(true);
}

// ---- Current cell ----------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::DataNew_LeaveCell() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Col() > kLastHandledCol) return;
  // DataNew_EnterCell compares this row with the new one to decide whether the highlight moves.
  intPreviousRow = grid.Row();
  lngEditRow = grid.Row();
  auto& editor = Ctl<forms::TextBox>("TxtEdit");
  // A visible editor is the sign of an open edit. The menus that call this handler without any
  // cell change therefore write nothing unless an edit is under way.
  if (!editor.Visible()) return;
  WriteEditorTextToEditRow();
  editor.Visible(false);
}

void frmOrvaneProcessingSheet::DataNew_EnterCell() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Col() > kLastHandledCol) return;
  Step([&] {
    // Without a data row there is nowhere to go back to, and the current cell stays on the footer.
    if (grid.Rows() != grid.Row() + 1 || grid.Rows() - 2 < grid.FixedRows()) return;
    // Never on the footer row: back to the last data row, which then becomes the current datum.
    grid.Row(grid.Rows() - 2);
    grid.RowSel(grid.Rows() - 2);
    FgHighlightRowNew();
    DataNew_RowColChange();
  });
  Step([&] {
    // A move within the same row keeps its highlight.
    if (grid.Row() == intPreviousRow) return;
    // The row left may since have been removed or have become the footer: with Rows() at 10, only
    // rows below 9 are restored.
    if (intPreviousRow < grid.Rows() - 1) FgUnhighlightRow(intPreviousRow);
    FgHighlightRowNew();
  });
  Step([&] { ShowDataDetail(); });
}

void frmOrvaneProcessingSheet::DataNew_RowColChange() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Col() > kLastHandledCol) return;
  // The edit row is kept while the pointer is over the titles, so work on the headers does not
  // redirect an edit.
  if (!bColHeaderZone) lngEditRow = grid.Row();
  Step([&] { SetEditorTextQuietly(grid.TextMatrix(grid.Row(), pg::colTempIndex)); });
  Step([&] { HighlightDataOnGraphs(); });
  Step([&] { SetEditMenuForGrid(); });
  Step([&] {
    // The last fixed row holds the titles, which follow the type of the current datum; every other
    // type puts the usual titles and width back.
    const int titles = grid.FixedRows() - 1;
    if (grid.TextMatrix(grid.Row(), pg::colType) == "12") {
      grid.TextMatrix(titles, pg::colPlane, "Azimuth");
      grid.TextMatrix(titles, pg::colLine, "Length");
      grid.ColWidth(pg::colLine, 1000);
    } else {
      grid.TextMatrix(titles, pg::colPlane, "Plane");
      grid.TextMatrix(titles, pg::colLine, "Line");
      grid.ColWidth(pg::colLine, 700);
    }
  });
}

// ---- Mouse -----------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::DataNew_MouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float Y) {
  // Kept up to date on each move because the double click, focus and row change handlers receive
  // no position: Y 300 is over the titles, Y 520 is not.
  bColHeaderZone = Y < kHeaderBandTwips;
  MousePointer(forms::vbDefault);
}

void frmOrvaneProcessingSheet::DataNew_MouseDown(int Button, int /*Shift*/, float X, float Y) {
  MousePointer(forms::vbDefault);
  Step([&] { ColumnHeaders(); });
  Step([&] { HighlightDataOnGraphs(); });
  if (Button == forms::vbRightButton) {
    Ctl<forms::Menu>("mnuDataSeparator2").Visible(true);
    Ctl<forms::Menu>("mnuDataCopyData").Visible(true);
    // Cleared before the menu opens, so that a loss of focus meanwhile is handled as coming from
    // the data rows.
    bColHeaderZone = false;
    auto& grid = Ctl<forms::Grid>("DataNew");
    // X and Y count from the grid's corner, hence the added grid position.
    PopupMenu(Ctl<forms::Menu>("mnuData"), 0, grid.Left() + X, grid.Top() + Y);
  } else {
    bColHeaderZone = Y < kHeaderBandTwips;
  }
}

void frmOrvaneProcessingSheet::DataNew_DblClick() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  // A double click sorts only when the last pointer position was over the titles.
  if (grid.Col() > kLastHandledCol || !bColHeaderZone) return;
  Step([&] { DataColSort(grid.ColSel()); });
  bIndexChanged = true;
}

// ---- View menu: results sort ------------------------------------------------------------------------

void frmOrvaneProcessingSheet::munViewSortResults_Click() {
  auto& item = Ctl<forms::Menu>("munViewSortResults");
  item.Checked(!item.Checked());
  // The flag follows the menu's check mark. Switching it off leaves the rows in their present
  // order and only hides the direction item.
  bSortResults = item.Checked();
  auto& ascending = Ctl<forms::Menu>("mnuViewSortResultsAscending");
  if (bSortResults) {
    SortResultsColumn();
    ascending.Visible(true);
  } else {
    ascending.Visible(false);
  }
}

void frmOrvaneProcessingSheet::mnuViewSortResultsAscending_Click() {
  auto& item = Ctl<forms::Menu>("mnuViewSortResultsAscending");
  item.Checked(!item.Checked());
  // Set before the sort is asked for, so that it can run in the new direction.
  bSortResultsAscending = item.Checked();
  SortResultsColumn();
}

// ---- File menu: export of the selection -------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuFileExportDataSelected_Click() {
  // The data sheet does the export, so without one the command does nothing.
  if (DataSheet) DataSheet->ExportSelection(false, 0);
}

void frmOrvaneProcessingSheet::mnuFileExportResults_Click() {
  // "Export Rotated Data" takes the orientations after the rotation step done last.
  if (DataSheet) DataSheet->ExportSelection(true, oProcessingRotationInterface->RotationIndex());
}
