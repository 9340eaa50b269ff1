// The Data and Edit menu commands on index columns: the index change dialog and its requests, the
// paste of working indexes, the index transfer dialog, the rejection of the rows of the grid
// selection and the rejected-data index; the undo copy of an index column, the transfer of
// indexes between columns and the Edit menu's Undo of both.
#include "processing/cProcessingIndexCommands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engines/cProcessingRows.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/RejectedSubsets.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmDialog_RejectedData.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/ProcessingRunState.h"

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

// ---- Index change dialog -------------------------------------------------------------------------

frmDialog_SubsetIndexChange& cProcessingIndexCommands::SubsetIndexChangeDialog() {
  // The dialog is built and wired on the first call only. Later calls return the same object, so
  // its handlers are never connected twice.
  if (fDialog_SubsetIndexChange) return *fDialog_SubsetIndexChange;
  fDialog_SubsetIndexChange = std::make_unique<frmDialog_SubsetIndexChange>();
  frmDialog_SubsetIndexChange& d = *fDialog_SubsetIndexChange;
  // The slot holds a plain pointer, while fDialog_SubsetIndexChange owns the dialog.
  // RepositionLoadedFormsInFront raises a slot only when its bDialogLoaded flag is set as well.
  dialogs_.fDialogs[dlgSubsetIndexChange] = &d;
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

// The scope offered first follows the grid. A selection from row 5 to row 8 gives a difference of
// 3 and so the selected data. A single current row gives 0 and falls to all data when non-selected
// subsets are shown, otherwise to the selected subsets.
void cProcessingIndexCommands::mnuDataChangeSubsetIndex_Click() {
  auto& grid = views_.sheet.DataNew();
  int applyTo = Rules::SelectedSubsets;
  if (grid.RowSel() - grid.Row() > 0)
    applyTo = Rules::SelectedData;
  else if (views_.sheet.mnuViewShowNonSelectedSubsets().Checked())
    applyTo = Rules::AllData;
  frmDialog_SubsetIndexChange& d = SubsetIndexChangeDialog();
  if (!d.IsLoaded()) d.LoadForm();
  d.ApplyTo(applyTo);
  d.Show(forms::vbModeless);
  // The flag has to be set before the call below, which passes over slots whose flag is off.
  dialogs_.bDialogLoaded[dlgSubsetIndexChange] = true;
  worksheet_.RepositionLoadedFormsInFront();
}

// Only the flag falls. The dialog object and its pointer in the slot stay, and the next menu click
// loads the same form again.
void cProcessingIndexCommands::fDialog_SubsetIndexChange_FormUnloaded() {
  dialogs_.bDialogLoaded[dlgSubsetIndexChange] = false;
}

// ---- Paste ------------------------------------------------------------------------------------------

void cProcessingIndexCommands::EditorFollowsIndexes(int lastRow) {
  const int lngEditRow = gridEditor_.EditRow(), lngEditCol = gridEditor_.EditCol();
  // An editor open over a rewritten cell would go on showing the old index, so its text is read
  // again from the rows. An editor above the first data row or below lastRow is left alone.
  if (gridEditor_.EditorOpen() && lngEditRow >= pg::kFirstDataRow && lngEditRow <= lastRow)
    gridEditor_.SetEditorTextQuietly(pg::RowsOf(views_.sheet.DataNew()).Text(lngEditRow, lngEditCol));
}

// The paste is all or nothing. Every line is checked and formatted before the undo copy is taken
// and the first cell written, so a refused paste leaves both the column and the pending undo as
// they were.
void cProcessingIndexCommands::mnuEditPaste_Click() {
  auto& grid = views_.sheet.DataNew();
  Clipboard& clipboard = Services::clipboard();
  const std::string text = clipboard.HasText() ? clipboard.GetText() : std::string();
  const std::vector<std::string> lines = Rules::PastedIndexes(text);
  if (lines.empty()) return;
  const int last = pg::LastDataRow(grid);
  const int rows = last - pg::kFirstDataRow + 1;
  // A whole column (as Copy Working Indexes gives it with no rows selected) goes back where it
  // came from; fewer lines go from the current row down.
  const int start = static_cast<int>(lines.size()) == rows ? pg::kFirstDataRow : std::max(grid.Row(), pg::kFirstDataRow);
  auto refuse = [](const std::string& why) {
    Services::MsgBox(why + ": nothing was pasted.", vb::vbExclamation, "Paste Working Indexes");
  };
  // The last row written is start plus the number of lines less one. With 100 data rows and the
  // 98th current, 5 lines would end at the 102nd and are refused, the message naming 3 rows from
  // row 98. Its row number counts data rows from 1, not grid rows.
  if (start + static_cast<int>(lines.size()) - 1 > last) {
    refuse("The clipboard holds " + std::to_string(lines.size()) + " lines for the " +
           std::to_string(last - start + 1) + " rows from row " + std::to_string(start - pg::kFirstDataRow + 1));
    return;
  }
  std::vector<std::string> indexes;
  indexes.reserve(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Each first field as the editor takes a typed index.
    const std::string index = lines[k].empty() ? lines[k] : mOrvaneMain::FormatSubsetIndex(lines[k]);
    // An empty line is refused too, so a gap in the clipboard cannot shift or blank an index. The
    // message quotes the line as it was pasted, before formatting.
    if (lines[k].empty() || !gridEditor_.IndexTextAcceptable(index)) {
      refuse("Line " + std::to_string(k + 1) + " of the clipboard (\"" + lines[k] +
             "\") holds no subset index (major 0 to 99, separator, minor 0 to 9)");
      return;
    }
    indexes.push_back(index);
  }
  // The copy must be taken while the column still holds the old indexes. The tree's checks are
  // recorded after it because OfferIndexUndo drops any earlier record of them.
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Paste");
  // Undo gives the tree back as it was, the sets the paste opens included.
  tree_.RecordChecksForUndo();
  // Painting stays off while the rows are rewritten. Nothing may return between here and
  // Redraw(true), or the grid would stay frozen.
  grid.Redraw(false);
  {
    // The block ends the Update before painting is turned on again and before the tree and the
    // counts are refreshed.
    cProcessingRows& model = pg::RowsOf(grid);
    cProcessingRows::Update update(model);
    for (std::size_t k = 0; k < indexes.size(); ++k)
      model.Text(start + static_cast<int>(k), pg::colWorkingIndex, indexes[k]);
  }
  grid.Redraw(true);
  // A pasted index may open a set the tree does not hold yet: its node comes before the counts.
  ShowChangedIndexes(false);
  EditorFollowsIndexes(last);
  switches_.bIndexChanged = true;
}

// ---- Transfer ---------------------------------------------------------------------------------------

frmDialog_SubsetIndexTransfer& cProcessingIndexCommands::SubsetIndexTransferDialog() {
  if (fDialog_SubsetIndexTransfer) return *fDialog_SubsetIndexTransfer;
  fDialog_SubsetIndexTransfer = std::make_unique<frmDialog_SubsetIndexTransfer>();
  // The dialog's second value is a number: 0 stands for the whole column, anything else for the
  // selected rows only.
  fDialog_SubsetIndexTransfer->ApplyIndexChange = [this](int mode, int applyTo) {
    fDialog_SubsetIndexTransfer_ApplyIndexChange(mode, applyTo != 0);
  };
  return *fDialog_SubsetIndexTransfer;
}

void cProcessingIndexCommands::mnuDataTransferSubsetIndex_Click() {
  auto& grid = views_.sheet.DataNew();
  frmDialog_SubsetIndexTransfer& d = SubsetIndexTransferDialog();
  if (!d.IsLoaded()) d.LoadForm();
  // A selection of several rows is offered as the scope, as with rows 5 to 8. A single current row
  // offers the whole column.
  d.ApplyTo(grid.RowSel() > grid.Row() ? 1 : 0);
  d.Show(forms::vbModeless);
}

// ---- Data menu ------------------------------------------------------------------------------------

void cProcessingIndexCommands::mnuData_Click() { gridEditor_.DataNew_LeaveCell(); }

// The minor index written is the one held in options_.IndexRejectedData, whatever the method's
// name says. It is read once, so all rows of one command get the same value.
void cProcessingIndexCommands::mnuDataSetMinorIndexTo9_Click() {
  const int r = options_.IndexRejectedData;
  UntickRejectedSubsets(views_.sheet.tvwSubsetManager(), std::to_string(r));
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Minor Index change");
  auto& grid = views_.sheet.DataNew();
  const Rules::Range range = Rules::RowsOf(Rules::SelectedData, grid.Row(), grid.RowSel(), pg::kFirstDataRow,
                                           pg::LastDataRow(grid));
  cProcessingRows& rows = pg::RowsOf(grid);
  // The Update sits in an optional so that it can be ended by hand after the loop, while range and
  // rows stay in scope.
  std::optional<cProcessingRows::Update> update(std::in_place, rows);
  for (int row = range.first; row <= range.last; ++row) {
    const std::string index = rows.Row(row).WorkingIndex;
    if (Rules::AlreadyRejected(index, r)) {
      // Once the warning is muted the message is skipped, but the row is still passed over. Cancel
      // mutes it for the remaining rows and for later commands, while OK lets it come again: three
      // such rows answered with OK give three messages.
      if (bRejectSameIndexWarning &&
          Services::MsgBox("Minor Index for rejected data is the same as for the data selected !\r\n"
                           "No separation will be performed.\r\nTo deactivate this message, press Cancel",
                           vb::vbOKCancel, "Data separation") == vb::vbCancel)
        bRejectSameIndexWarning = false;
      continue;
    }
    rows.Text(row, pg::colWorkingIndex, Rules::Rejected(index, r));
  }
  // The change is closed here, before the display follows it. Left to the end of the method, it
  // would still be open during the refresh.
  update.reset();
  ShowChangedIndexes(false);
  EditorFollowsIndexes(pg::LastDataRow(grid));
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingIndexCommands::mnuDataIndexRejectedData_Click() {
  auto dialog = std::make_unique<frmDialog_RejectedData>();
  dialog->IndexRejectedData(options_.IndexRejectedData);
  dialog->ZOrder(0);
  dialog->Show(forms::vbModal);
  // Any answer other than OK leaves the option and the solutions untouched. The dialog is released
  // on this path as well as at the end.
  if (dialog->Response() != "OK") {
    dialog->Release();
    return;
  }
  options_.IndexRejectedData = dialog->IndexRejectedData();
  const std::string chosen = std::to_string(options_.IndexRejectedData);
  // The first character of a solution's process parameters is its rejected index, and only that
  // one is replaced: with 8 chosen, a text starting with 9 then starts with 8 and the rest keeps
  // its place. The text must not be empty, since substr(1) throws on an empty string.
  auto rewrite = [&](int i) {
    solutions_.RewriteProcessParam(i, [&](const std::string& text) { return chosen + text.substr(1); });
  };
  if (dialog->ApplyToAllSolutions()) {
    // Solutions are numbered from 1, so Count() itself is included. When neither choice is ticked,
    // the new index goes into the options alone.
    for (int i = 1; i <= solutions_.Count(); ++i) rewrite(i);
  } else if (dialog->ApplyToActiveSolution()) {
    rewrite(solutions_.Selected());
  }
  dialog->Release();
  // Listeners are told last, when both the options and the rewritten solutions already hold the
  // new index.
  run_.RejectedIndexChanged.Tell();
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- The undo copy, the transfer between index columns, the undo ---------------------------------

void cProcessingIndexCommands::TakeIndexUndoCopy(int column, const std::string& caption) {
  undo_.Take(pg::RowsOf(views_.sheet.DataNew()), column, caption);
}

void cProcessingIndexCommands::OfferIndexUndo(const std::string& caption) {
  // The copy answers another change than the subsets backup and the tree's checks record did.
  solutions_.ForgetSubsetBackup();
  tree_.DropChecksUndo();
  // The caption is more than a label: mnuEditUndo_Click compares it to decide what to undo.
  // Changing one of the texts it tests for means changing it there too.
  views_.sheet.mnuEditUndo().Caption(caption);
  views_.sheet.mnuEditUndo().Visible(true);
  views_.sheet.mnuEditSep0().Visible(true);
  switches_.bIndexChanged = true;
}

// Mode 0 copies the input indexes to the working ones, mode 1 the working to the temporary, and
// mode 2 the temporary back to the working. Each branch first takes the undo copy of the column it
// is about to overwrite, not of its source.
void cProcessingIndexCommands::fDialog_SubsetIndexTransfer_ApplyIndexChange(int mode, bool bSelectedOnly) {
  auto& grid = views_.sheet.DataNew();
  const int firstData = pg::kFirstDataRow, lastData = pg::LastDataRow(grid);
  int first = firstData, last = lastData;
  if (bSelectedOnly) {
    // The selection may have been drawn upwards, so its ends are put in order: Row 12 with RowSel
    // 7 gives rows 7 to 12. Both ends are also kept within the data rows.
    first = std::max(firstData, std::min(grid.Row(), grid.RowSel()));
    last = std::min(lastData, std::max(grid.Row(), grid.RowSel()));
  }
  // The index given to a row whose source is empty, written with the separator in use: 0.0 or 0,0.
  const std::string zero = "0" + mOrvaneMain::DecimalSeparator + "0";
  cOrvaneFunctions functions;
  // Column `to` of the rows first to last from column `from`, as one change.
  auto transfer = [&](int from, int to, bool asIndex) {
    cProcessingRows& rows = pg::RowsOf(grid);
    cProcessingRows::Update update(rows);
    for (int r = first; r <= last; ++r) {
      // With asIndex the text passes through IndexOut first; without it the text is copied
      // unchanged. The empty test comes after this, so it also covers an empty result of IndexOut.
      const std::string index = asIndex ? functions.IndexOut(rows.Text(r, from)) : rows.Text(r, from);
      rows.Text(r, to, index.empty() ? zero : index);
    }
  };
  if (mode == 0) {
    TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Working indexes");
    transfer(pg::colInputIndex, pg::colWorkingIndex, true);
    ShowChangedIndexes(false);
  } else if (mode == 1) {
    TakeIndexUndoCopy(pg::colTempIndex, "Undo Tmp indexes");
    // The working indexes do not change here, so the refresh the other two modes make is not
    // needed.
    transfer(pg::colWorkingIndex, pg::colTempIndex, true);
  } else if (mode == 2) {
    // The temporary indexes come back as they stand; the stability curves of the optimisation
    // tab are made again for the new selection.
    TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Working Indexes");
    transfer(pg::colTempIndex, pg::colWorkingIndex, false);
    ShowChangedIndexes(false);
    run_.ShearInputChanged.Tell();
  }
  switches_.bIndexChanged = true;
}

void cProcessingIndexCommands::mnuEditUndo_Click() {
  auto& undo = views_.sheet.mnuEditUndo();
  // The undo of an applied solution belongs to the solution commands.
  if (undo.Caption() == "Undo Solution") {
    solutions_.Undo();
    return;
  }
  auto& grid = views_.sheet.DataNew();
  // The column goes back first, because the tree and the counts refreshed further down have to
  // follow the restored indexes.
  undo_.Restore(pg::RowsOf(grid));
  // The subsets backup is restored only for this caption, and only if one is still held.
  // OfferIndexUndo forgets it when another index change takes over the undo.
  if (undo.Caption() == "Undo Change Indexes" && solutions_.SubsetsBackedUp()) {
    solutions_.RestoreSubsetBackup();
    solutions_.PushSubsetsToManagement(0);
  }
  tree_.RestoreChecksOfUndo();
  // The selection collapses to the current row.
  grid.RowSel(grid.Row());
  ShowChangedIndexes(false);
  // The neutral caption and the hidden entry end this undo: it can be used once, until another
  // change offers a new one.
  undo.Caption("Undo");
  undo.Visible(false);
  views_.sheet.mnuEditSep0().Visible(false);
  // The initial data are counted again only while the focal plane command is on show, after the
  // indexes are back.
  if (views_.sheet.mnuDataSeparateFocalPlanes().Visible())
    views_.shear.txtShear(0).Text(std::to_string(sheetLink_.CountInitialData(true)));
}
