// The data worksheet's insertion and deletion of data rows (Edit > Insert, Delete Row(s)), the
// Paste enabling of its Edit menu, and the intake of rows from the stereonet image digitiser.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataDigitizer.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cFlexGridEdit.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/CodeMovesQuiet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {

// A typed number, as the input boxes read one ("." or "," as the decimal sign, blanks around);
// false for anything else.
bool ReadNumber(const std::string& s, double& v) {
  return mOrvaneMain::NumericDouble(s, v);
}

int FormatCode(const std::string& text) {
  double v = 0;
  return ReadNumber(text, v) && std::fabs(v) < 1e6 ? static_cast<int>(std::nearbyint(v)) : 0;
}

}  // namespace

void frmOrvaneDataSheet::mnuEdit_Click() {
  const Clipboard& clip = Services::clipboard();
  if (clip.HasText()) Mnu("mnuEditPaste").Enabled(!clip.GetText().empty());
}

void frmOrvaneDataSheet::mnuEditInsertRow_Click() {
  Grid& grid = fgData();
  {
    cFlexGridEdit edit;
    edit.FooterRows(intFooterRows);
    edit.DefaultDataFormat(FormatCode(txtProperties(15).Text()));
    for (int i = 1; i <= 14; ++i) edit.DefaultValues(i, strDefaultValues[static_cast<size_t>(i)]);
    edit.GridInsertRow(grid, txtProperties(1).Text(), 1);
  }
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  undo_.RecordInsertedRows(grid.Row(), 1);
  Mnu("mnuEditUndo").Visible(true);
  Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount()));
}

void frmOrvaneDataSheet::mnuEditInsertRows_Click() { InsertDataRows(false); }
void frmOrvaneDataSheet::mnuEditInsertRowsAtBottom_Click() { InsertDataRows(true); }

void frmOrvaneDataSheet::InsertDataRows(bool bAtBottom) {
  Grid& grid = fgData();
  cFlexGridEdit edit;
  edit.FooterRows(intFooterRows);
  const std::string answer =
      Services::InputBox("Number of rows to inserted", "Inserting Data Rows", "1");
  double v = 0;
  int n = 0;
  if (ReadNumber(answer, v)) n = v >= INT_MAX ? INT_MAX : v <= 0 ? 0 : static_cast<int>(std::nearbyint(v));
  if (n > 0) {
    for (int i = 1; i <= 14; ++i) edit.DefaultValues(i, strDefaultValues[static_cast<size_t>(i)]);
    if (bAtBottom) {
      // The first footer row: the rows go after the last data row, taking its values. The move
      // is the command's, not the user's: the footer guard of the cell entry does not apply.
      CodeMovesQuiet quiet(grid);
      grid.Row(grid.Rows() - intFooterRows);
    }
    edit.DefaultDataFormat(FormatCode(txtProperties(15).Text()));
    edit.GridInsertRow(grid, txtProperties(1).Text(), n);
    oFlexGridInterface->DataModifiedSinceLastSave(true);
    oFlexGridInterface->DataModifiedSinceLastTransfer(true);
    undo_.RecordInsertedRows(grid.Row(), n);
    Mnu("mnuEditUndo").Visible(true);
  }
  Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount()));
}

void frmOrvaneDataSheet::mnuEditDeleteRow_Click() {
  // A locked file keeps its rows, as it keeps its cells from typing.
  if (!oFlexGridInterface->FileUnlocked()) {
    txtMsg().Text("File Locked: Edit > UnLock File to delete rows");
    Services::MsgBox("The file is locked: its rows cannot be deleted.\r\nUnlock it first (Edit > UnLock File).",
                     vb::vbInformation, "Delete Row(s)");
    return;
  }
  // The whole grid is kept: Undo puts the deleted rows back as they were.
  undo_.RecordDeletion(fgData());
  DeleteSelectedRows();
  Mnu("mnuEditUndo").Caption("Undo");
  Mnu("mnuEditUndo").Visible(true);
  Mnu("mnuEditSep1").Visible(true);
}

void frmOrvaneDataSheet::DeleteSelectedRows() {
  Grid& grid = fgData();
  {
    cFlexGridEdit edit;
    edit.FooterRows(intFooterRows);
    for (int i = 1; i <= 14; ++i) edit.DefaultValues(i, strDefaultValues[static_cast<size_t>(i)]);
    edit.GridDeleteRow(grid);
    if (grid.Row() >= grid.Rows() - intFooterRows) grid.Row(LastDataRow());
    RefreshFormula();
    ShowDataCounts();
  }
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  int row = grid.Row();
  oFlexGridInterface_RefreshNet1(row);
  oFlexGridInterface_RefreshNet2();
}

void frmOrvaneDataSheet::ShowDataCounts() {
  const Grid& grid = fgData();
  intDeletedRows = 0;
  for (int r = grid.FixedRows(); r < LastDataRow(); ++r)
    if (IsDeletedRow(grid, r)) ++intDeletedRows;
  Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount()));
  sbrDataSheet().PanelText(3, "Data:  " + std::to_string(DataCount()));
  PaintNewRowSlot();
}

void frmOrvaneDataSheet::PaintNewRowSlot() {
  Grid& grid = fgData();
  const int slot = LastDataRow() + 1;
  if (!oFlexGridInterface || slot >= grid.Rows() || slot < grid.FixedRows()) return;
  // The cursor is borrowed to colour the cells: no cell event, no selection change.
  CodeMovesQuiet codeMoves(grid);
  QuietGuard quiet(bfgDataSelChangeDisabled);
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  const int row = grid.Row(), col = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
  const int fill = grid.FillStyle(), top = grid.TopRow(), left = grid.LeftCol();
  grid.Row(slot);
  grid.Col(colId);
  grid.RowSel(slot);
  grid.ColSel(colComments);
  grid.FillStyle(flexFillRepeat);
  grid.CellBackColor(oFlexGridInterface->FileUnlocked() ? 0xFFFFFF : kCompiledBackColor);
  grid.FillStyle(fill);
  grid.Row(row);
  grid.Col(col);
  grid.RowSel(rowSel);
  grid.ColSel(colSel);
  if (grid.TopRow() != top) grid.TopRow(top);
  if (grid.LeftCol() != left) grid.LeftCol(left);
  grid.Redraw(redraw);
}

void frmOrvaneDataSheet::DeletionUndone() {
  ShowDataCounts();
  RefreshFormula();
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  int row = fgData().Row();
  oFlexGridInterface_RefreshNet1(row);
  oFlexGridInterface_RefreshNet2();
}

void frmOrvaneDataSheet::DropGridUndo() {
  if (!undo_.DropGridStep()) return;
  Mnu("mnuEditUndo").Visible(false);
  Mnu("mnuEditSep1").Visible(false);
}

// --- digitised data -----------------------------------------------------------------------------

int frmOrvaneDataSheet::DigitizeInitId() const {
  const Grid& grid = fgData();
  const std::string prefix = bFaultIDConstruction ? txtProperties(1).Text() : strDefaultValues[1];
  const int n = TextBox::CharCount(prefix);
  long long highest = 0;
  for (int r = grid.FixedRows(); r <= LastDataRow(); ++r) {
    const std::string& id = grid.TextMatrix(r, colId);
    std::string candidate;
    if (n > 0) {
      // The character after the prefix is its separator; the prefix itself is not compared.
      if (TextBox::CharCount(id) <= n) continue;
      candidate = TextBox::CharSubstr(id, n + 1);
    } else {
      candidate = id;
    }
    double v = 0;
    if (!ReadNumber(candidate, v)) continue;
    const long long whole =
        v >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<long long>(std::nearbyint(v));
    highest = std::max(highest, whole);
  }
  return static_cast<int>(highest);
}

void frmOrvaneDataSheet::mnuDataDigitize_Click() {
  if (!frame_) return;
  fDataDigitize = &frame_->DataDigitizer();
  cDataDigitizer& d = *fDataDigitize;
  d.Hemisphere(nets_.Options().bHemisphere);
  d.PROJECTION(nets_.Options().bProjection);
  d.MagneticDeclination(txtProperties(6).Text());
  d.DataFormat(txtProperties(15).Text());
  d.OutcropCode(txtProperties(1).Text());
  d.FaultIDConstruction(bFaultIDConstruction);
  d.FooterRows(intFooterRows);
  for (int i = 1; i <= 14; ++i) d.DefaultValues(i, strDefaultValues[static_cast<size_t>(i)]);
  d.InitId(DigitizeInitId());
  d.ShowFor(*this);
  bDataDigitizeLoaded = true;
}

void frmOrvaneDataSheet::fDataDigitize_TransferDigitizedData(bool bAtBottom) {
  if (fDataDigitize) fDataDigitize->TransferDigitizedDataToDataSheet(fgData(), bAtBottom);
  oFlexGridInterface->DataLineAddedSinceLastTransfer(true);
}

void frmOrvaneDataSheet::fDataDigitize_TransferCompleted(int& startRow, int& endRow) {
  if (endRow < startRow) std::swap(startRow, endRow);
  bGridActivated = true;
  bDataValid = false;
  ValidateDataRows(startRow, endRow);
  int row = fgData().Row();
  oFlexGridInterface_RefreshNet1(row);
  oFlexGridInterface_RefreshNet2();
  ProcessingCommandEnabled(true);
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  // New rows came in: a recorded grid step no longer matches the rows' places.
  DropGridUndo();
}
