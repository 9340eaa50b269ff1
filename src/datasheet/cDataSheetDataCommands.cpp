// The Data commands that rewrite rows: the data format conversion (the dialog and the rows it
// converts) and the identifier reset.
#include "datasheet/cDataSheetDataCommands.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
std::string ErrorText(const std::exception& e) { return e.what(); }
}  // namespace

// --- Change Format ------------------------------------------------------------------------------
void cDataSheetDataCommands::FormatConversion() {
  const DataSheetGridSelection sel = ws_.GridSelection();
  // ConvertRowsDataFormat records no undo step of its own, so the rows have to be copied here,
  // before the dialog that starts it is shown.
  ws_.RecordUndoOfAllRows("FormatConversion");
  if (!ws_.RowValidationOn()) ws_.SwitchRowValidationOn();
  ws_.GridController()->RowNeedsValidation(true);
  // A selection that begins and ends on the same row counts as no selection, so the caption
  // announces all data. ConvertRowsDataFormat applies the same test when it picks its rows, and
  // the two must agree.
  ws_.ShowFormatConversion(std::string("Converting data format") +
                           (sel.rowSel == sel.row ? " (All data)" : " (Selected data only)"));
}

void cDataSheetDataCommands::ConvertRowsDataFormat(const std::string& strFormat) {
  // Declared outside the try so that the error message can name the row reached; it is still 0
  // when the failure came before the first row.
  int r = 0;
  try {
    // Two digits, each 1 to 4: "42" passes, "00" gets its own message, and another text such as
    // "51" converts nothing and only refreshes the boxes below.
    const bool valid = strFormat.size() == 2 && strFormat[0] >= '1' && strFormat[0] <= '4' &&
                       strFormat[1] >= '1' && strFormat[1] <= '4';
    if (strFormat == "00") {
      Services::MsgBox("Invalid Output data format", vb::vbExclamation, "Conversion of data format");
    } else if (valid) {
      const DataSheetGridSelection sel = ws_.GridSelection();
      const bool whole = sel.rowSel == sel.row;
      int first = ws_.FirstDataRow(), last = ws_.LastDataRow();
      // A selection can be dragged upwards, so its ends are put in order: row 12 with rowSel 8
      // gives rows 8 to 12. The end is also cut at the last data row, which keeps rows below the
      // data out of the conversion.
      if (!whole) {
        first = std::min(sel.row, sel.rowSel);
        last = std::min(std::max(sel.row, sel.rowSel), ws_.LastDataRow());
      }
      // Drawing is held back while the blocks are written. Both ways out, the normal end and the
      // catch, have to resume it.
      ws_.GridRedraw(false);
      cDataConversion& conv = conversion_;
      // Rows that the requested format cannot hold are left as they were and named afterwards.
      std::vector<std::string> kept;
      // The rows are read, converted and written back a block at a time.
      for (int b = first; b <= last; b += kRowBlock) {
        // The last block is cut at the last row. If a block were 100 rows, rows 5 to 250 would go
        // as 5 to 104, 105 to 204 and 205 to 250.
        const int e = std::min(last, b + kRowBlock - 1);
        const std::vector<std::vector<std::string>> rows = ws_.RowsCells(b, e);
        std::vector<DataSheetCellText> written;
        std::vector<int> converted;
        for (r = b; r <= e; ++r) {
          // The block's rows are counted from 0, so grid row r is found at r - b.
          const std::vector<std::string>& cells = rows[static_cast<std::size_t>(r - b)];
          const auto cell = [&cells](int c) { return cells.at(static_cast<std::size_t>(c)); };
          // Deleted rows are passed over silently: they are neither converted nor named among the
          // rows left as they were.
          if (cell(colNumber) == IsDeleted) continue;
          const std::string rowFormat = cell(colFormat);
          const std::string sense = cell(colSlipSense);
          // The row's present format must be readable too, since the converter is told to read the
          // cells by it. A row without one is kept and named.
          if (rowFormat.size() != 2 || rowFormat[0] < '1' || rowFormat[0] > '4' || rowFormat[1] < '1' ||
              rowFormat[1] > '4') {
            kept.push_back(cell(colId));
            continue;
          }
          // One converter serves every row and keeps its values between calls, so each input is
          // set again before ConvertRow. An input left out would carry over from the row before.
          conv.OutDataFormat(strFormat);
          conv.InDataFormat(rowFormat);
          conv.DataType(cell(colType));
          conv.Ori1A(cell(colOr1A));
          conv.Ori1B(cell(colOr1B));
          conv.Ori2A(cell(colOr2A));
          conv.Ori2B(cell(colOr2B));
          conv.SingleSlip(sense);
          conv.ConvertRow();
          // Asked only after ConvertRow. A refused row adds nothing to the written cells, so its
          // format and its orientations stay as a matching set.
          if (!conv.KeepsRow()) {
            kept.push_back(cell(colId));
            continue;
          }
          // The format goes out in the same batch as the cells it describes, because the
          // orientation cells can only be read correctly under their own format.
          written.push_back({r, colFormat, conv.OutDataFormat()});
          written.push_back({r, colOr1A, conv.Ori1A()});
          written.push_back({r, colOr1B, conv.Ori1B()});
          written.push_back({r, colOr2A, conv.Ori2A()});
          written.push_back({r, colOr2B, conv.Ori2B()});
          written.push_back({r, colSlipSense, conv.SenseCell(sense)});
          converted.push_back(r);
        }
        // The cells are written before the recolouring, as the colours follow what the cells hold.
        ws_.WriteCells(written);
        ws_.RecolourRows(converted);
      }
      ws_.GridRedraw(true);
      // The cursor's row is read again from the grid, since its format may just have changed and
      // the Active Cell frame has to describe the new one.
      const std::vector<std::string> current = ws_.RowsCells(sel.row, sel.row).front();
      ws_.DescribeCell(current.at(colFormat), current.at(colType), sel.col);
      if (whole) {
        // The digits become list indexes counted from 0: "42" selects 3 and 1. The lists are left
        // alone after a partial conversion, when other rows may still be in another format.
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
    ws_.FormulaText(ws_.CursorText());
    ws_.ShowCellDescription();
    ws_.FocusGridIfShown();
  } catch (const std::exception& e) {
    // Resumes the drawing that the failure left held back. Blocks written before the failure stay
    // converted.
    ws_.GridRedraw(true);
    Services::MsgBox("Error while converting format" + std::to_string(r) + "\nError number 0\nDescription " +
                         ErrorText(e),
                     vb::vbExclamation, "FrmOrvaneDataSheet");
  }
}

// --- Reset Id -----------------------------------------------------------------------------------
void cDataSheetDataCommands::ResetDataId() {
  try {
    // The identifiers of all data rows are copied, whatever the selection, and before the dialog
    // can lead to any change.
    ws_.RecordUndoOfIds(ws_.FirstDataRow(), ws_.LastDataRow());
    ws_.ShowUndoCommand(true);

    const DataSheetGridSelection sel = ws_.GridSelection();
    int first = ws_.FirstDataRow(), last = ws_.LastDataRow();
    std::string prefix = ws_.SiteProperty(1);
    long start = 1;
    // Here the columns count as well: only a single selected cell means all rows, while several
    // cells selected within one row limit the command to that row.
    if (!(sel.colSel == sel.col && sel.rowSel == sel.row)) {
      first = std::min(sel.row, sel.rowSel);
      last = std::min(std::max(sel.row, sel.rowSel), ws_.LastDataRow());
      const std::string id = ws_.RowsCells(first, first).front().at(colId);
      // The loop walks back from the end over the digits, leaving p at the first digit of the
      // closing number: for "AB-12" p is 3.
      size_t p = id.size();
      while (p > 0 && std::isdigit(static_cast<unsigned char>(id[p - 1]))) --p;
      // The first selected identifier does not end in a digit, so there is no number to continue
      // from: the dialog opens with an empty prefix and index 0.
      if (p == id.size()) {
        prefix.clear();
        start = 0;
      } else {
        // For "AB-12" the dialog proposes index 12 and prefix "AB"; the "-" is dropped because it
        // is added again below. At most nine digits are read, which keeps the number within a
        // long. An identifier made of digits alone takes the site id as its prefix.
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
      // Only ChangeID uses the index. AddPrefix keeps the old identifiers and puts the prefix in
      // front of them.
      start = dlg.IdIndex();
    } else if (response == "AddPrefix") {
      prefix = dlg.strIdPrefix;
    } else {
      return;
    }
    bool rewrite = true;
    // The range is compared, not the selection, so the question also comes up when the user has
    // selected every data row by hand.
    if (first == ws_.FirstDataRow() && last == ws_.LastDataRow())
      rewrite = Services::MsgBox("You will affect Id's of all data\nDo you really want to ?",
                                 vb::vbOKCancel + vb::vbExclamation, "Resetting data ID") == vb::vbOK;
    if (rewrite) {
      // The separator is added only to a prefix that exists: without one the identifier is "7",
      // not "-7".
      if (!prefix.empty()) prefix += "-";
      // Counts on across the blocks, and deleted rows use up no number. Prefix "AB" and start 12
      // give AB-12, AB-13 and so on without a gap.
      long n = start;
      // The rows are read and written back a block at a time.
      for (int b = first; b <= last; b += kRowBlock) {
        const int e = std::min(last, b + kRowBlock - 1);
        const std::vector<std::vector<std::string>> rows = ws_.RowsCells(b, e);
        std::vector<DataSheetCellText> written;
        for (int r = b; r <= e; ++r) {
          const std::vector<std::string>& cells = rows[static_cast<std::size_t>(r - b)];
          if (cells.at(colNumber) == IsDeleted) continue;
          const std::string id =
              response == "ChangeID" ? prefix + std::to_string(n++) : prefix + cells.at(colId);
          written.push_back({r, colId, id});
          // The sort key is derived from the identifier, so both are written together; otherwise
          // sorting would still follow the old one.
          written.push_back({r, colIdSortKey, IdSortKey(id)});
        }
        ws_.WriteCells(written);
      }
      ws_.GridController()->DataModifiedSinceLastSave(true);
      ws_.GridController()->DataModifiedSinceLastTransfer(true);
    }
    // Validation depends on the dialog's choice alone, so it also runs when the user declined to
    // rewrite all identifiers. The validity known so far is dropped before the rows are checked.
    if (dlg.validateData()) {
      ws_.ForgetValidity();
      ws_.ValidateDataRows(first, last);
    }
  } catch (const std::exception& e) {
    Services::MsgBox("Error while resetting data Id\n" + ErrorText(e), vb::vbExclamation,
                     "Resetting data ID");
  }
}
