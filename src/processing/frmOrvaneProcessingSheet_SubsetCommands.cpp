// The Data and Edit menu commands on index columns: the index change dialog and its requests, the
// paste of working indexes, the index transfer dialog, the rejection of the rows of the grid
// selection and the rejected-data index.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmDialog_RejectedData.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

// Changes the working indexes of the DataNew grid by dialog, paste or rejection, and keeps the
// subset tree, the grid marking and the cell editor in step with them. The change and transfer
// dialogs are modeless, built on first use and kept by the sheet, and they call back into it when
// a change is applied. Paste and rejection share one order: take the undo copy, write the cells,
// then mark, highlight and transfer the data. Rejection works with the digit in
// intIndexRejectedData, which the modal rejected-data dialog sets.
void frmOrvaneProcessingSheet::WireSubsets() {
  Ctl<forms::Menu>("mnuDataChangeSubsetIndex").Click = [this] { mnuDataChangeSubsetIndex_Click(); };
  Ctl<forms::Menu>("mnuDataTransferSubsetIndex").Click = [this] { mnuDataTransferSubsetIndex_Click(); };
  Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Click = [this] { mnuDataSetMinorIndexTo9_Click(); };
  Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Click = [this] { mnuDataSetMinorIndexTo9_Click(); };
  Ctl<forms::Menu>("mnuDataIndexRejectedData").Click = [this] { mnuDataIndexRejectedData_Click(); };
  Ctl<forms::Menu>("mnuData").Click = [this] { mnuData_Click(); };
  Ctl<forms::Menu>("mnuEditPaste").Click = [this] { mnuEditPaste_Click(); };
}

// ---- Index change dialog -------------------------------------------------------------------------

frmDialog_SubsetIndexChange& frmOrvaneProcessingSheet::SubsetIndexChangeDialog() {
  // Later calls return the same object, so the callbacks below are wired once.
  if (fDialog_SubsetIndexChange) return *fDialog_SubsetIndexChange;
  fDialog_SubsetIndexChange = std::make_unique<frmDialog_SubsetIndexChange>();
  frmDialog_SubsetIndexChange& d = *fDialog_SubsetIndexChange;
  // The table holds a plain pointer while the unique_ptr member owns the dialog. The pointer stays
  // good after the form is closed because the unload handler only clears a flag and leaves the
  // object in place.
  fDialogs[dlgSubsetIndexChange] = &d;
  d.FormUnloaded = [this] { fDialog_SubsetIndexChange_FormUnloaded(); };
  d.ApplyArbitrarySeparation = [this](int& applyTo, int& action, std::string& oldIndex, std::string& newIndex,
                                      std::array<bool, 2>& toSubsets) {
    fDialog_SubsetIndexChange_ApplyArbitrarySeparation(applyTo, action, oldIndex, newIndex, toSubsets);
  };
  d.ApplyKinematicSeparation = [this](int& applyTo, std::vector<int>& plane, std::vector<int>& fault,
                                      std::vector<int>& line) {
    fDialog_SubsetIndexChange_ApplyKinematicSeparation(applyTo, plane, fault, line);
  };
  d.ApplySlipSenseSeparation = [this](int& applyTo, std::vector<int>& a) {
    fDialog_SubsetIndexChange_ApplySlipSenseSeparation(applyTo, a);
  };
  d.ApplyConfidenceLevelSeparation = [this](int& applyTo, std::vector<int>& a) {
    fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(applyTo, a);
  };
  d.ApplyWeightSeparation = [this](int& applyTo, std::vector<int>& a) {
    fDialog_SubsetIndexChange_ApplyWeightSeparation(applyTo, a);
  };
  d.ApplyActivationTypeSeparation = [this](int& applyTo, std::vector<int>& a) {
    fDialog_SubsetIndexChange_ApplyActivationTypeSeparation(applyTo, a);
  };
  d.ApplyStriaeIntensitySeparation = [this](int& applyTo, std::vector<int>& a) {
    fDialog_SubsetIndexChange_ApplyStriaeIntensitySeparation(applyTo, a);
  };
  d.ApplyQuerySeparation = [this](int& applyTo, int& object, int& target, std::string& text, bool& matchCase,
                                  std::vector<int>& index) {
    fDialog_SubsetIndexChange_ApplyQuerySeparation(applyTo, object, target, text, matchCase, index);
  };
  return d;
}

void frmOrvaneProcessingSheet::mnuDataChangeSubsetIndex_Click() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  int applyTo = Rules::SelectedSubsets;
  // A block that extends below the current row limits the change to the selected data: Row 5 with
  // RowSel 8 gives 3. A single row gives 0, and the scope then depends on whether the non-selected
  // subsets are shown.
  if (grid.RowSel() - grid.Row() > 0)
    applyTo = Rules::SelectedData;
  else if (Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Checked())
    applyTo = Rules::AllData;
  frmDialog_SubsetIndexChange& d = SubsetIndexChangeDialog();
  // A dialog that is still open is not loaded again; the command then only resets its scope and
  // shows it.
  if (!d.IsLoaded()) d.LoadForm();
  d.ApplyTo(applyTo);
  d.Show(forms::vbModeless);
  bDialogLoaded[dlgSubsetIndexChange] = true;
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_FormUnloaded() { bDialogLoaded[dlgSubsetIndexChange] = false; }

// ---- Paste ------------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuEditPaste_Click() {
  // Taken before the first cell is written; a later copy would already hold pasted text.
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Paste");
  auto& grid = Ctl<forms::Grid>("DataNew");
  Clipboard& clipboard = Services::clipboard();
  const std::string text = clipboard.HasText() ? clipboard.GetText() : std::string();
  const std::vector<std::string> lines = Rules::PastedIndexes(text);
  const int start = grid.Row(), last = pg::LastDataRow(grid);
  int refused = 0;
  grid.Redraw(false);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Line k belongs to row start + k, and lines past the last data row are dropped without being
    // counted as refused. With start 5, last 7 and five lines, rows 5 to 7 are handled and k = 3
    // gives row 8, which ends the loop.
    const int r = start + static_cast<int>(k);
    if (r < pg::kFirstDataRow || r > last) break;
    // Each first field as the editor takes a typed index; a text that is no index keeps the row's.
    const std::string index = lines[k].empty() ? lines[k] : mOrvaneMain::FormatSubsetIndex(lines[k]);
    // A refused line still uses up its row, so the lines after it stay aligned with their own
    // rows.
    if (IndexTextAcceptable(index))
      grid.TextMatrix(r, pg::colWorkingIndex, index);
    else
      ++refused;
  }
  grid.Redraw(true);
  if (refused > 0)
    Services::MsgBox(std::to_string(refused) +
                         (refused == 1 ? " pasted line holds" : " pasted lines hold") +
                         " no subset index (major 0 to 99, separator, minor 0 to 9): " +
                         (refused == 1 ? "its row keeps its" : "their rows keep their") + " working index.",
                     vb::vbExclamation, "Paste Working Indexes");
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(false);
  // An open editor still shows the text from before the paste, so it is filled again from its
  // cell. The row check keeps a stale edit row from reading outside the data rows.
  if (Ctl<forms::TextBox>("TxtEdit").Visible() && lngEditRow >= pg::kFirstDataRow && lngEditRow <= last)
    SetEditorTextQuietly(grid.TextMatrix(lngEditRow, lngEditCol));
  bIndexChanged = true;
}

// ---- Transfer ---------------------------------------------------------------------------------------

frmDialog_SubsetIndexTransfer& frmOrvaneProcessingSheet::SubsetIndexTransferDialog() {
  if (fDialog_SubsetIndexTransfer) return *fDialog_SubsetIndexTransfer;
  fDialog_SubsetIndexTransfer = std::make_unique<frmDialog_SubsetIndexTransfer>();
  // The dialog passes its scope as an int; any value but 0 counts as true, which fits the 1 or 0
  // handed to it when the menu opens it.
  fDialog_SubsetIndexTransfer->ApplyIndexChange = [this](int mode, int applyTo) {
    fDialog_SubsetIndexTransfer_ApplyIndexChange(mode, applyTo != 0);
  };
  return *fDialog_SubsetIndexTransfer;
}

void frmOrvaneProcessingSheet::mnuDataTransferSubsetIndex_Click() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  frmDialog_SubsetIndexTransfer& d = SubsetIndexTransferDialog();
  if (!d.IsLoaded()) d.LoadForm();
  // 1 stands for a block reaching below the current row, 0 for anything else, including a single
  // row.
  d.ApplyTo(grid.RowSel() > grid.Row() ? 1 : 0);
  d.Show(forms::vbModeless);
}

// ---- Data menu ------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuData_Click() { DataNew_LeaveCell(); }

void frmOrvaneProcessingSheet::mnuDataSetMinorIndexTo9_Click() {
  // The digit is the current setting, whatever the method's name says, so with a setting of 7 the
  // rows are rejected to 7.
  const int r = intIndexRejectedData;
  const std::string digit = std::to_string(r);
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  for (forms::TreeNode* n : tree.Nodes()) {
    const std::string& key = n->Key();
    // Subset keys end in their minor digit after a comma, so with digit 9 both "Subset3,9" and
    // "Subset12,9" lose their tick. The prefix test leaves out the major nodes, whose keys begin
    // with "Set".
    if (key.rfind("Subset", 0) == 0 && !key.empty() && key.back() == digit[0]) n->Checked(false);
  }
  // This copy covers the index column only; the ticks removed above are not part of it.
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Minor Index change");
  auto& grid = Ctl<forms::Grid>("DataNew");
  const Rules::Range range = Rules::RowsOf(Rules::SelectedData, grid.Row(), grid.RowSel(), pg::kFirstDataRow,
                                           pg::LastDataRow(grid));
  for (int row = range.first; row <= range.last; ++row) {
    const std::string index = grid.TextMatrix(row, pg::colWorkingIndex);
    if (Rules::AlreadyRejected(index, r)) {
      // Cancel does not stop the command: the row is skipped whichever button is pressed and the
      // loop goes on. Cancel only clears the member flag, so the message stays off for the
      // remaining rows and for later runs while the flag is false.
      if (bRejectSameIndexWarning &&
          Services::MsgBox("Minor Index for rejected data is the same as for the data selected !\r\n"
                           "No separation will be performed.\r\nTo desactivate this message, press Cancel",
                           vb::vbOKCancel, "Data separation") == vb::vbCancel)
        bRejectSameIndexWarning = false;
      continue;
    }
    grid.TextMatrix(row, pg::colWorkingIndex, Rules::Rejected(index, r));
  }
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(false);
  if (Ctl<forms::TextBox>("TxtEdit").Visible() && lngEditRow >= pg::kFirstDataRow && lngEditRow <= pg::LastDataRow(grid))
    SetEditorTextQuietly(grid.TextMatrix(lngEditRow, lngEditCol));
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::mnuDataIndexRejectedData_Click() {
  auto dialog = std::make_unique<frmDialog_RejectedData>();
  dialog->IndexRejectedData(std::to_string(intIndexRejectedData));
  dialog->ZOrder(0);
  // The modal call returns once the dialog is finished with, so the response and the choices can
  // be read straight after it.
  dialog->Show(forms::vbModal);
  if (dialog->Response() != "OK") {
    dialog->Release();
    return;
  }
  const std::string chosen = dialog->IndexRejectedData();
  // The setting must stay a single digit because the rejection command compares its first
  // character with the end of each tree key. A value of 12 becomes 9 and a negative one becomes 0.
  intIndexRejectedData = std::clamp(static_cast<int>(std::floor(mOrvaneMain::SingleFromString(chosen))), 0, 9);
  // Only the first character of a stored parameter text is replaced: with "7" chosen, "9ab"
  // becomes "7ab".
  auto rewrite = [&](int i) {
    solutions_.RewriteProcessParam(i, [&](const std::string& text) { return chosen + text.substr(1); });
  };
  // Solutions are numbered from 1. The choice of all solutions wins over the active one, and with
  // neither chosen the stored solutions keep their text while the sheet's setting still changes.
  if (dialog->ApplyToAllSolutions()) {
    for (int i = 1; i <= solutions_.Count(); ++i) rewrite(i);
  } else if (dialog->ApplyToActiveSolution()) {
    rewrite(solutions_.Selected());
  }
  dialog->Release();
  ApplyIndexRejectedData();
  RepositionLoadedFormsInFront();
}
