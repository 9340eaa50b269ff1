// The data worksheet's handlers of its grid fgData, its cell editor txtEdit, its value box
// txtFormula and the four focus-trap boxes, as far as they pass the user's moves and keys on to
// the grid controller. The grid raises its cell events for moves made from code too (the
// controller's own moves), and these handlers run for them as well.
#include <string>

#include "geometry/AzertyDigit.h"
#include "datamodel/mDataModelText.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

void frmOrvaneDataSheet::WireGridEvents(cFlexGridInterface& controller) {
  gridController_ = &controller;
  Grid& grid = fgData();
  grid.SelChange = [this] { fgData_SelChange(); };
  grid.EnterCell = [this] { fgData_EnterCell(); };
  grid.LeaveCell = [this] { FgData_LeaveCell(); };
  grid.RowColChange = [this] { fgData_RowColChange(); };
  grid.Click = [this] { fgData_Click(); };
  grid.DblClick = [this] { FgData_DblClick(); };
  grid.KeyDown = [this](int& k, int shift) { fgData_KeyDown(k, shift); };
  grid.KeyPress = [this](int& k) { fgData_KeyPress(k); };
  grid.GotFocus = [this] { FgData_GotFocus(); };
  grid.LostFocus = [this] { fgData_LostFocus(); };
  txtEdit().KeyDown = [this](int& k, int shift) { txtEdit_KeyDown(k, shift); };
  txtEdit().Change = [this] { txtEdit_Change(); };
  txtFormula().KeyDown = [this](int& k, int shift) { txtFormula_KeyDown(k, shift); };
  Ctl<TextBox>("txtBeforeFgData").GotFocus = [this] { txtBeforeFgData_GotFocus(); };
  Ctl<TextBox>("txtAfterFgData").GotFocus = [this] { txtAfterFgData_GotFocus(); };
  Ctl<TextBox>("txtBeforeEdt").GotFocus = [this] { txtBeforeEdt_GotFocus(); };
  Ctl<TextBox>("txtAfterEdt").GotFocus = [this] { txtAfterEdt_GotFocus(); };
}

namespace {

bool ToolbarPressed(Toolbar& bar, const char* key) {
  const int i = bar.ButtonIndex(key);
  return i > 0 && bar.Button(i).Value != 0;
}

}  // namespace

bool frmOrvaneDataSheet::FileUnlockedOnToolbar() const {
  return ToolbarPressed(tbrDataSheet(), "UnlockFile");
}

bool frmOrvaneDataSheet::RowValidationOnToolbar() const {
  return !ToolbarPressed(tbrDataSheet(), "RowValidation");
}

void frmOrvaneDataSheet::RefreshFormula() {
  Grid& grid = fgData();
  gridController_->UpdateFormula(grid, grid.Text(), fraFormula(), fraStereonets(), txtFormula(),
                                 Ctl<TextBox>("txtDataType"), Ctl<TextBox>("txtDataObject"),
                                 Ctl<TextBox>("txtDataFormat"));
}

// --- selection, cells, mouse ------------------------------------------------------------------

void frmOrvaneDataSheet::fgData_SelChange() {
  if (!gridController_ || bfgDataSelChangeDisabled || !bDataValidation) return;
  Grid& grid = fgData();
  if (grid.Row() < grid.FixedRows()) {
    // Moved back to the first data row from this handler: that move must not run it again.
    bfgDataSelChangeDisabled = true;
    grid.Row(grid.FixedRows());
    bfgDataSelChangeDisabled = false;
    lngPreviousRow = grid.FixedRows();
    grid.SetFocus();
  }
  if (!bLoadingData && !bInitializing) {
    std::string value = grid.Text();
    gridController_->MSHFlexGrid_SelChange(grid, value, fraFormula(), fraStereonets(),
                                           txtFormula(), Ctl<TextBox>("txtDataType"),
                                           Ctl<TextBox>("txtDataObject"),
                                           Ctl<TextBox>("txtDataFormat"), txtMsg());
  }
  const int row = grid.Row();
  if (row != lngPreviousRow) {
    const std::string& state = grid.TextMatrix(row, colRowState);
    const int n = mDataModelText::LeadingInteger(state).value_or(0);
    if (n > 8) {
      int r = row;
      gridController_->RefreshNet1(r);
    }
  }
  lngPreviousRow = row;
  // Paste is offered while the clipboard holds some text; without text it keeps its state.
  const Clipboard& clip = Services::clipboard();
  if (clip.HasText()) Mnu("mnuEditPaste").Enabled(!clip.GetText().empty());
}

void frmOrvaneDataSheet::fgData_EnterCell() {
  if (!gridController_) return;
  Grid& grid = fgData();
  const int lastData = grid.Rows() - intFooterRows - 1;
  const bool unlocked = FileUnlockedOnToolbar();
  if (!unlocked && grid.Row() > lastData) {
    grid.Row(lastData);
    grid.RowSel(lastData);
  }
  if (unlocked && RowValidationOnToolbar() && grid.Col() < colComments &&
      grid.Row() >= grid.FixedRows()) {
    const std::string& state = grid.TextMatrix(grid.Row(), colRowState);
    const std::optional<int> read = mDataModelText::LeadingInteger(state);
    const int r = read.value_or(0);
    const bool number = read.has_value();
    // The cells are typed in turn: the cursor goes back to the cell after the row's state. The
    // input cells the row's type does not use count as filled (a line row typed up to its type
    // column may enter column 6). A row sent back by a compilation question (Retype, Cancel) has
    // every cell filled: there the cursor goes back only to a cell still empty or refused, and a
    // click on the cell to retype lands on it.
    if (number && r < 14 && r < grid.Col()) {
      const int to = gridController_->SentBackRow() == grid.Row()
                         ? gridController_->FirstCellToType(grid, grid.Row(), r + 1, grid.Col())
                         : cFlexGridInterface::ColumnPastUnusedCells(grid, grid.Row(), r + 1);
      if (to < grid.Col()) {
        grid.Col(to);
        grid.ColSel(grid.Col());
      }
    }
  }
  if (!bLoadingData) {
    cFlexGridInitialize init;
    init.FooterRows(intFooterRows);
    init.GridDataLabel(grid);
    if (grid.Row() <= lastData) {
      init.ColumnHeaders(*this);
      if (grid.Col() <= colComments && bDataValidation) {
        if (lngPreviousRow == lngCancelledRow) {
          lngCancelledRow = 0;
        } else {
          const int entered = grid.Row();
          gridController_->MSHFlexGrid_EnterCell(grid, lngPreviousRow, lngPreviousCol, txtMsg());
          // Sent back into the invalid row just left: the row's reason is what the user sees.
          if (grid.Row() != entered) strRefusedMoveReason = txtMsg().Text();
        }
      }
    }
  }
  const bool input = grid.Col() <= colComments;
  Mnu("mnuEditCut").Visible(input);
  Mnu("mnuEditPaste").Visible(input);
}

void frmOrvaneDataSheet::FgData_LeaveCell() {
  if (!gridController_) return;
  if (fgData().Col() <= colComments)
    gridController_->MSHFlexGrid_LeaveCell(fgData(), txtEdit(), lngPreviousRow, lngPreviousCol);
}

void frmOrvaneDataSheet::fgData_RowColChange() {
  bRowColChanged = true;
  if (txtEdit().Visible()) txtEdit().Visible(false);
}

void frmOrvaneDataSheet::fgData_Click() {
  if (refusedEntry_.pending && gridController_) {
    // The click left a refused entry: the cursor goes back to its cell, the entry is shown there
    // again, selected for retyping, with the reason in red. Keys then go to that cell.
    refusedEntry_.pending = false;
    Grid& grid = fgData();
    const RefusedEntry e = refusedEntry_;
    if (grid.Row() != e.row) grid.Row(e.row);
    if (grid.Col() != e.col) grid.Col(e.col);
    grid.RowSel(e.row);
    grid.ColSel(e.col);
    gridController_->MSHFlexGrid_Edit(grid, txtEdit(), txtFormula(), 32);
    txtEdit().Text(e.text);
    txtEdit().SelStart(0);
    txtEdit().SelLength(forms::TextBox::CharCount(e.text));
    std::string refused = e.text;
    gridController_->CellValueIsValid(grid, refused, e.row, e.col, txtMsg());
    txtMsg().ForeColor(0x0000FF);
    refusedEntry_.shown = true;
    strRefusedMoveReason.clear();
    return;
  }
  if (gridController_) gridController_->ChangeCellWithMouseDuringInput(fgData(), txtMsg());
  // A click that could not leave an invalid row says why, in red, on the row it stays on.
  if (!strRefusedMoveReason.empty()) {
    txtMsg().ForeColor(0x0000FF);
    txtMsg().Text(strRefusedMoveReason);
    strRefusedMoveReason.clear();
  }
}

// A double click on a column header sorts the rows by that column (pressing a header selects
// the whole column, which makes the first data row current); on a cell it opens the cell editor
// on the cell's text.
void frmOrvaneDataSheet::FgData_DblClick() {
  if (!gridController_) return;
  Grid& grid = fgData();
  if (bMouseInHeader && grid.Row() == grid.FixedRows())
    HeaderSort(grid.Col());
  else if (grid.Row() >= grid.FixedRows() && grid.Row() <= LastDataRow() && grid.Col() != colId &&
           grid.Col() < kFirstCompiledCol) {
    refusedEntry_ = RefusedEntry{};
    gridController_->MSHFlexGrid_Edit(grid, txtEdit(), txtFormula(), 32);
  }
  gridController_->DataModifiedSinceLastSave(true);
  gridController_->DataModifiedSinceLastTransfer(true);
}

// --- keyboard and focus -----------------------------------------------------------------------

void frmOrvaneDataSheet::fgData_KeyDown(int& KeyCode, int /*Shift*/) {
  refusedEntry_.pending = false;
  if (!gridController_) return;
  if (KeyCode == vbKeyShift || KeyCode == vbKeyControl || KeyCode == vbKeyMenu ||
      KeyCode == vbKeyPageUp || KeyCode == vbKeyPageDown || KeyCode == vbKeyEnd ||
      KeyCode == vbKeyHome)
    return;
  Grid& grid = fgData();
  const int lastData = grid.Rows() - intFooterRows - 1;
  txtEdit().Text(grid.Text());
  if (grid.Col() <= colComments) {
    gridController_->MSHFlexGrid_KeyDown(grid, KeyCode, txtMsg());
    RefreshFormula();
    sbrDataSheet().PanelText(3, "Data:  " + std::to_string(DataCount()));
  } else {
    const int r = grid.Row();
    gridController_->MSHFlexGrid_KeyDown(grid, KeyCode, txtMsg());
    if (r > lastData) {
      cFlexGridInitialize init;
      init.FooterRows(intFooterRows);
      init.ColumnHeaders(*this);
      std::string value = grid.Text();
      gridController_->MSHFlexGrid_SelChange(grid, value, fraFormula(), fraStereonets(),
                                             txtFormula(), Ctl<TextBox>("txtDataType"),
                                             Ctl<TextBox>("txtDataObject"),
                                             Ctl<TextBox>("txtDataFormat"), txtMsg());
    }
  }
  int r1 = grid.Row(), r2 = grid.RowSel();
  if (r1 > r2) std::swap(r1, r2);
  if (r2 > r1) {
    int n = 0;
    for (int r = r1; r <= r2 && r < grid.Rows(); ++r)
      if (grid.TextMatrix(r, colNumber) != IsDeleted) ++n;
    txtMsg().Text(std::to_string(n) + "  data selected");
  }
  Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount()));
}

void frmOrvaneDataSheet::fgData_KeyPress(int& KeyAscii) {
  if (!gridController_) return;
  Grid& grid = fgData();
  if (grid.ColSel() != grid.Col()) {
    // A typed key narrows the selection to its column: not a selection of the user's.
    bfgDataSelChangeDisabled = true;
    grid.ColSel(grid.Col());
    bfgDataSelChangeDisabled = false;
  }
  if (grid.Col() != colComments) {
    // The top row of a French keyboard types digits; ";" and "," type the decimal sign, which
    // in the weight column is always ",".
    KeyAscii = AzertyDigit(KeyAscii);
    switch (KeyAscii) {
      case ';':
      case ',': KeyAscii = mOrvaneMain::DecimalSeparator == "." ? '.' : ','; break;
      default: break;
    }
    if (grid.Col() == colWeight && KeyAscii == '.') KeyAscii = ',';
  }
  refusedEntry_ = RefusedEntry{};
  const bool typed = KeyAscii > 32 || KeyAscii < 0;
  if (grid.Col() <= colComments && grid.Row() == gridController_->NewRowSlot(grid) && typed) AppendRowAtNewRowSlot();
  if (grid.Col() <= colComments && grid.Row() >= grid.FixedRows() && grid.Row() <= LastDataRow())
    gridController_->MSHFlexGrid_Edit(grid, txtEdit(), txtFormula(), KeyAscii);
}

void frmOrvaneDataSheet::AppendRowAtNewRowSlot() {
  Grid& grid = fgData();
  const int row = grid.Row(), col = grid.Col();
  gridController_->AddDataRow(grid, txtMsg());
  if (grid.Row() != row) return;  // nothing appended
  // AddDataRow leaves the cursor on the new row's Type cell: the key goes to the column chosen
  // (or, by the rule of a row typed in turn, to the first cell still to type).
  if (grid.Col() != col) grid.Col(col);
  gridController_->SkipCellsWhenMovingRight(grid);  // a cell the row's type does not use
  grid.RowSel(row);
  grid.ColSel(grid.Col());
  // The row is typed from this cell on, as a key on a data row marks it.
  grid.TextMatrix(row, colRowState, std::to_string(grid.Col()));
  undo_.RecordInsertedRows(row, 1);
  Mnu("mnuEditUndo").Visible(true);
  appendedRow_ = row;
  ShowDataCounts();
}

void frmOrvaneDataSheet::FgData_GotFocus() {
  clipboard_.ActiveControl("FlexGrid");
  bfgDataHasFocus = true;
  Grid& grid = fgData();
  // The first focus of a new worksheet fills its first data row with the default values.
  if (bNewDataSheet && !bGridActivated && !bDataExported) {
    const std::string prefix = bFaultIDConstruction ? txtProperties(1).Text() : strDefaultValues[1];
    const int first = grid.FixedRows();
    grid.TextMatrix(first, colId, prefix.empty() ? "1" : prefix + "-1");
    grid.TextMatrix(first, colIdSortKey, prefix.empty() ? "1" : prefix + "-00001");
    for (int c = colFormat; c <= colComments; ++c) grid.TextMatrix(first, c, strDefaultValues[c]);
    grid.LeftCol(1);
    fgData_EnterCell();
    ProcessingCommandEnabled(true);
    bNewDataSheet = false;
  }
  bDataExported = false;
  bGridActivated = true;
  if (!gridController_) return;
  gridController_->Declination(txtProperties(6).Text());
  if (grid.Col() > colComments || grid.Row() < grid.FixedRows()) return;
  if (!txtEdit().Visible()) {
    RefreshFormula();
    int r = grid.Row();
    gridController_->RefreshNet1(r);
    gridController_->SkipCellsWhenMovingRight(grid);
    return;
  }
  const std::string oldValue = grid.Text();
  // An entry its column refuses stays in its cell, marked invalid, with the reason said: what
  // was typed is never lost, and the row stays invalid until a fit value replaces it.
  if (txtEdit().Text() != oldValue &&
      !gridController_->CellTextAccepted(grid, grid.Row(), grid.Col(), txtEdit().Text())) {
    std::string refused = txtEdit().Text();
    gridController_->CellValueIsValid(grid, refused, grid.Row(), grid.Col(), txtMsg());
    if (!txtEdit().Text().empty()) {
      grid.TextMatrix(grid.Row(), grid.Col(), txtEdit().Text());
      grid.CellBackColor(0x0000C0);
      grid.CellForeColor(0x0000FF);
      grid.CellFontBold(true);
    }
    // The click that took the focus (if one did) is refused once (fgData_Click); a key on the
    // grid forgets it. An entry already refused once is dropped: the cell shows the value it
    // kept.
    if (!refusedEntry_.shown)
      refusedEntry_ = RefusedEntry{true, false, grid.Row(), grid.Col(), txtEdit().Text()};
    else
      refusedEntry_ = RefusedEntry{};
    txtEdit().Visible(false);
    bTxtEditNotLeavingWithKeyDown = true;
    return;
  }
  grid.Text(txtEdit().Text());
  txtEdit().Visible(false);
  if (bTxtEditNotLeavingWithKeyDown) {
    gridController_->MSHFlexGrid_GotFocus(grid, txtEdit(), txtMsg(), oldValue);
  } else {
    bTxtEditNotLeavingWithKeyDown = true;
  }
}

void frmOrvaneDataSheet::fgData_LostFocus() { bfgDataHasFocus = false; }

void frmOrvaneDataSheet::txtAfterFgData_GotFocus() {
  if (gridController_ && bGridActivated) TrapMove(1);
  fgData().SetFocus();
}

void frmOrvaneDataSheet::txtBeforeFgData_GotFocus() {
  if (gridController_ && bGridActivated) TrapMove(-1);
}

void frmOrvaneDataSheet::TrapMove(int increment) {
  Grid& grid = fgData();
  gridController_->txtControl_GotFocus(grid, grid.Text(), txtEdit(), fraFormula(), txtFormula(),
                                       Ctl<TextBox>("txtDataType"),
                                       Ctl<TextBox>("txtDataObject"),
                                       Ctl<TextBox>("txtDataFormat"), txtMsg(), increment);
}

void frmOrvaneDataSheet::txtAfterEdt_GotFocus() { fgData().SetFocus(); }

void frmOrvaneDataSheet::txtBeforeEdt_GotFocus() {
  Grid& grid = fgData();
  if (grid.Col() <= 1) {
    if (grid.Row() <= grid.FixedRows()) return;
    grid.SetFocus();
    grid.Row(grid.Row() - 1);
  } else {
    grid.SetFocus();
    // Taking the focus committed the entry and moved one column right; a cursor put back on
    // column 1 or a new row leaves nothing two columns to the left, and then stays.
    if (grid.Col() >= 2) grid.Col(grid.Col() - 2);
  }
}

// --- the cell editor and the value box -----------------------------------------------------------

void frmOrvaneDataSheet::txtEdit_Change() {
  // The value box follows; rewriting the text it already shows would lose its caret.
  if (txtFormula().Text() != txtEdit().Text()) txtFormula().Text(txtEdit().Text());
}

void frmOrvaneDataSheet::txtFormula_KeyDown(int& KeyCode, int /*Shift*/) {
  Grid& grid = fgData();
  if (gridController_ && grid.Col() <= colComments)
    gridController_->EditFormula(grid, txtEdit(), txtFormula(), KeyCode, fraFormula(),
                                 fraStereonets(), Ctl<TextBox>("txtDataType"),
                                 Ctl<TextBox>("txtDataObject"), Ctl<TextBox>("txtDataFormat"),
                                 txtMsg());
  // The change this key makes in the box is the user's: it goes to the cell.
  bTxtFormulaKeyDown = true;
}
