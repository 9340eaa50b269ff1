// The Data commands that rewrite rows: the data format conversion (the dialog and the rows it
// converts) and the identifier reset.
#include "datasheet/cDataSheetDataCommands.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "datasheet/cDataSheetUndo.h"
#include "platform/forms/Grid.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
std::string ErrorText(const std::exception& e) { return e.what(); }
}  // namespace

// --- Change Format ------------------------------------------------------------------------------
void cDataSheetDataCommands::FormatConversion() {
  Grid& grid = ws_.DataGrid();
  ws_.RecordUndoOfAllRows("FormatConversion");
  if (!ws_.RowValidationOn()) ws_.SwitchRowValidationOn();
  ws_.GridController()->RowNeedsValidation(true);
  ws_.ShowFormatConversion(std::string("Converting data format") +
                           (grid.RowSel() == grid.Row() ? " (All data)" : " (Selected data only)"));
}

void cDataSheetDataCommands::ConvertRowsDataFormat(const std::string& strFormat) {
  Grid& grid = ws_.DataGrid();
  int r = 0;
  try {
    const bool valid = strFormat.size() == 2 && strFormat[0] >= '1' && strFormat[0] <= '4' &&
                       strFormat[1] >= '1' && strFormat[1] <= '4';
    if (strFormat == "00") {
      Services::MsgBox("Invalid Output data format", vb::vbExclamation, "Conversion of data format");
    } else if (valid) {
      const bool whole = grid.RowSel() == grid.Row();
      int first = grid.FixedRows(), last = ws_.LastDataRow();
      if (!whole) {
        first = std::min(grid.Row(), grid.RowSel());
        last = std::min(std::max(grid.Row(), grid.RowSel()), ws_.LastDataRow());
      }
      grid.Redraw(false);
      cDataConversion& conv = conversion_;
      // Rows that the requested format cannot hold are left as they were and named afterwards.
      std::vector<std::string> kept;
      for (r = first; r <= last; ++r) {
        if (IsDeletedRow(grid, r)) continue;
        const std::string rowFormat = grid.TextMatrix(r, colFormat);
        const std::string sense = grid.TextMatrix(r, colSlipSense);
        if (rowFormat.size() != 2 || rowFormat[0] < '1' || rowFormat[0] > '4' || rowFormat[1] < '1' ||
            rowFormat[1] > '4') {
          kept.push_back(grid.TextMatrix(r, colId));
          continue;
        }
        conv.OutDataFormat(strFormat);
        conv.InDataFormat(rowFormat);
        conv.DataType(grid.TextMatrix(r, colType));
        conv.Ori1A(grid.TextMatrix(r, colOr1A));
        conv.Ori1B(grid.TextMatrix(r, colOr1B));
        conv.Ori2A(grid.TextMatrix(r, colOr2A));
        conv.Ori2B(grid.TextMatrix(r, colOr2B));
        conv.SingleSlip(sense);
        conv.ConvertRow();
        if (!conv.KeepsRow()) {
          kept.push_back(grid.TextMatrix(r, colId));
          continue;
        }
        grid.TextMatrix(r, colFormat, conv.OutDataFormat());
        grid.TextMatrix(r, colOr1A, conv.Ori1A());
        grid.TextMatrix(r, colOr1B, conv.Ori1B());
        grid.TextMatrix(r, colOr2A, conv.Ori2A());
        grid.TextMatrix(r, colOr2B, conv.Ori2B());
        grid.TextMatrix(r, colSlipSense, conv.SenseCell(sense));
        ws_.GridController()->SetBGColor(grid, r);
      }
      grid.Redraw(true);
      ws_.DescribeCell(grid.TextMatrix(grid.Row(), colFormat), grid.TextMatrix(grid.Row(), colType),
                       grid.Col());
      if (whole) {
        ws_.ShowDataFormat(strFormat[0] - '1', strFormat[1] - '1');
      }
      if (kept.empty()) {
        ws_.ShowMessage(whole ? "All data validated and converted" : "Selected data validated and converted");
      } else {
        std::string ids;
        for (const std::string& id : kept) ids += (ids.empty() ? "" : ", ") + id;
        ws_.ShowMessage(std::to_string(kept.size()) + " data could not be converted and were left as they were");
        Services::MsgBox("These data cannot be written in format " + strFormat +
                             " and were left as they were:\n" + ids,
                         vb::vbExclamation, "Conversion of data format");
      }
      // The rows changed: both modification flags.
      ws_.GridController()->DataModifiedSinceLastSave(true);
      ws_.GridController()->DataModifiedSinceLastTransfer(true);
    }
    ws_.RefreshGridDataLabel();
    ws_.FormulaText(grid.Text());
    ws_.ShowCellDescription();
    ws_.FocusGridIfShown();
  } catch (const std::exception& e) {
    grid.Redraw(true);
    Services::MsgBox("Error while converting format" + std::to_string(r) + "\nError number 0\nDescription " +
                         ErrorText(e),
                     vb::vbExclamation, "FrmOrvaneDataSheet");
  }
}

// --- Reset Id -----------------------------------------------------------------------------------
void cDataSheetDataCommands::ResetDataId() {
  Grid& grid = ws_.DataGrid();
  try {
    ws_.UndoRecord().RecordIds(grid, grid.FixedRows(), ws_.LastDataRow());
    ws_.ShowUndoCommand(true);

    int first = grid.FixedRows(), last = ws_.LastDataRow();
    std::string prefix = ws_.SiteProperty(1);
    long start = 1;
    if (!(grid.ColSel() == grid.Col() && grid.RowSel() == grid.Row())) {
      first = std::min(grid.Row(), grid.RowSel());
      last = std::min(std::max(grid.Row(), grid.RowSel()), ws_.LastDataRow());
      const std::string id = grid.TextMatrix(first, colId);
      size_t p = id.size();
      while (p > 0 && std::isdigit(static_cast<unsigned char>(id[p - 1]))) --p;
      if (p == id.size()) {
        prefix.clear();
        start = 0;
      } else {
        start = std::atol(id.substr(p, 9).c_str());
        prefix = p == 0 ? ws_.SiteProperty(1) : id.substr(0, p - 1);
      }
    }
    frmDialog_DataIdInitialize dlg;
    dlg.IdPrefix(prefix);
    dlg.IdIndex(start);
    dlg.validateData(ws_.RowValidationOn());
    dlg.Show(vbModal);
    const std::string response = dlg.Response();
    if (response == "ChangeID") {
      prefix = dlg.strIdPrefix;
      start = dlg.IdIndex();
    } else if (response == "AddPrefix") {
      prefix = dlg.strIdPrefix;
    } else {
      return;
    }
    bool rewrite = true;
    if (first == grid.FixedRows() && last == ws_.LastDataRow())
      rewrite = Services::MsgBox("You will affect Id's of all data\nDo you really want to ?",
                                 vb::vbOKCancel + vb::vbExclamation, "Resetting data ID") == vb::vbOK;
    if (rewrite) {
      if (!prefix.empty()) prefix += "-";
      long n = start;
      for (int r = first; r <= last; ++r) {
        if (IsDeletedRow(grid, r)) continue;
        const std::string id = response == "ChangeID" ? prefix + std::to_string(n++)
                                                      : prefix + grid.TextMatrix(r, colId);
        grid.TextMatrix(r, colId, id);
        grid.TextMatrix(r, colIdSortKey, IdSortKey(id));
      }
      ws_.GridController()->DataModifiedSinceLastSave(true);
      ws_.GridController()->DataModifiedSinceLastTransfer(true);
    }
    if (dlg.validateData()) {
      ws_.ForgetValidity();
      ws_.ValidateDataRows(first, last);
    }
  } catch (const std::exception& e) {
    Services::MsgBox("Error while resetting data Id\n" + ErrorText(e), vb::vbExclamation,
                     "Resetting data ID");
  }
}

