// Handlers of the worksheet's own controls that the core needs: the rose parameters and options,
// the misfit-function lists and the update buttons (forwarded to the method settings part), the
// Input-to-Working index transfer and the undo of an index copy.
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmDialog_NodeEdition.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

void frmOrvaneProcessingSheet::WireHandlers() {
  for (int i = 0; i <= 5; ++i)
    if (auto* bar = dynamic_cast<forms::VScrollBar*>(Find("vscRoseStep", i)))
      bar->Change = [this, i] { vscRoseStep_Change(i); };
  for (int i = 0; i <= 7; ++i)
    if (auto* option = dynamic_cast<forms::OptionButton*>(Find("optRose", i)))
      option->Click = [this, i] { optRose_Click(i); };
  for (int i = 0; i <= 17; ++i)
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkRose", i))) box->Click = [this, i] { chkRose_Click(i); };
  for (int i = 0; i <= 1; ++i)
    if (auto* list = dynamic_cast<forms::ComboBox*>(Find("cboFct", i))) list->Click = [this, i] { cboFct_Click(i); };
  Ctl<forms::Menu>("mnuEditUndo").Click = [this] { mnuEditUndo_Click(); };
  Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Click = [this] {
    auto& item = Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets");
    item.Checked(!item.Checked());
    ShowNonSelectedSubsets();
  };
  Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets").Click = [this] {
    auto& item = Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets");
    item.Checked(!item.Checked());
    HighlightSelectedSubsets();
  };
  Ctl<forms::Menu>("mnuEdittvwNode").Click = [this] { mnuEdittvwNode_Click(); };
  EditSetNode = [this](forms::TreeNode& setNode) { return EditSetNodeInDialog(setNode); };
}

bool frmOrvaneProcessingSheet::EditSetNodeInDialog(forms::TreeNode& setNode) {
  // One dialog for one edit: the set node and its ten subsets, shown modal.
  frmDialog_NodeEdition dialog;
  dialog.TransferNode(setNode, 0);
  int k = 1;
  for (forms::TreeNode* child : setNode.ChildList()) {
    if (k > 10) break;
    dialog.TransferNode(*child, k++);
  }
  dialog.Show(forms::vbModal);
  return dialog.Applied;
}

void frmOrvaneProcessingSheet::RunTabCommand(int command) {
  // The tab driver runs with automatic update held on; the mode is given back afterwards.
  const bool remembered = flags.bAutoUpdate;
  flags.bAutoUpdate = true;
  if (sstProcessingCommand) sstProcessingCommand(command);
  flags.bAutoUpdate = remembered;
}

// ---- Rose parameters, misfit function, update buttons: the method settings part --------------

void frmOrvaneProcessingSheet::vscRoseStep_Change(int Index) { methodSettings_.vscRoseStep_Change(Index); }
void frmOrvaneProcessingSheet::optRose_Click(int Index) { methodSettings_.optRose_Click(Index); }
void frmOrvaneProcessingSheet::chkRose_Click(int Index) { methodSettings_.chkRose_Click(Index); }
void frmOrvaneProcessingSheet::cboFct_Click(int Index) { methodSettings_.cboFct_Click(Index); }
void frmOrvaneProcessingSheet::cmdAutoUpdate_Click() { methodSettings_.cmdAutoUpdate_Click(); }
void frmOrvaneProcessingSheet::cmdUpdate_Click() { methodSettings_.cmdUpdate_Click(); }

void frmOrvaneProcessingSheet::mnuEdittvwNode_Click() {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  forms::TreeNode* selected = tree.SelectedItem();
  if (selected && tree.Count() > 0 && selected != tree.Node(1)) EditNodeProperties(*selected);
  MarkSelectedData(false);
}

// ---- Index transfer and its undo ------------------------------------------------------------

void frmOrvaneProcessingSheet::TakeIndexUndoCopy(int column, const std::string& caption) {
  auto& grid = Ctl<forms::Grid>("DataNew");
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r)
    grid.TextMatrix(r, pg::colUndo, grid.TextMatrix(r, column));
  bUndoTmpIndexes = column == pg::colTempIndex;
  solutions_.ForgetSubsetBackup();
  oSubsetTree.DropChecksUndo();
  Ctl<forms::Menu>("mnuEditUndo").Caption(caption);
  Ctl<forms::Menu>("mnuEditUndo").Visible(true);
  Ctl<forms::Menu>("mnuEditSep0").Visible(true);
  bIndexUndoAvailable = true;
  bIndexChanged = true;
}

void frmOrvaneProcessingSheet::fDialog_SubsetIndexTransfer_ApplyIndexChange(int mode, bool bSelectedOnly) {
  auto& grid = Ctl<forms::Grid>("DataNew");
  const int firstData = pg::kFirstDataRow, lastData = pg::LastDataRow(grid);
  int first = firstData, last = lastData;
  if (bSelectedOnly) {
    first = std::max(firstData, std::min(grid.Row(), grid.RowSel()));
    last = std::min(lastData, std::max(grid.Row(), grid.RowSel()));
  }
  const std::string zero = "0" + mOrvaneMain::DecimalSeparator + "0";
  cOrvaneFunctions functions;
  if (mode == 0) {
    TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Working indexes");
    for (int r = first; r <= last; ++r) {
      const std::string index = functions.IndexOut(grid.TextMatrix(r, pg::colInputIndex));
      grid.TextMatrix(r, pg::colWorkingIndex, index.empty() ? zero : index);
    }
    UpdateTreeView();
    MarkSelectedData(false);
    ShowNonSelectedSubsets();
    HighlightSelectedSubsets();
    TransferData(false);
  } else if (mode == 1) {
    TakeIndexUndoCopy(pg::colTempIndex, "Undo Tmp indexes");
    for (int r = first; r <= last; ++r) {
      const std::string index = functions.IndexOut(grid.TextMatrix(r, pg::colWorkingIndex));
      grid.TextMatrix(r, pg::colTempIndex, index.empty() ? zero : index);
    }
  } else if (mode == 2) {
    // The temporary indexes come back as they stand; the stability curves of the optimisation
    // tab are made again for the new selection.
    TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Working Indexes");
    for (int r = first; r <= last; ++r) {
      const std::string& index = grid.TextMatrix(r, pg::colTempIndex);
      grid.TextMatrix(r, pg::colWorkingIndex, index.empty() ? zero : std::string(index));
    }
    UpdateTreeView();
    MarkSelectedData(false);
    ShowNonSelectedSubsets();
    HighlightSelectedSubsets();
    TransferData(false);
    RunStressStep(static_cast<int>(cStressTensorEditor::Step::StabilityCheck), 0);
  }
  bIndexChanged = true;
}

void frmOrvaneProcessingSheet::mnuEditUndo_Click() {
  auto& undo = Ctl<forms::Menu>("mnuEditUndo");
  // The undo of an applied solution belongs to the solution commands.
  if (undo.Caption() == "Undo Solution") {
    UndoSolution();
    return;
  }
  auto& grid = Ctl<forms::Grid>("DataNew");
  const int target = bUndoTmpIndexes ? pg::colTempIndex : pg::colWorkingIndex;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) {
    const std::string& copy = grid.TextMatrix(r, pg::colUndo);
    if (!copy.empty()) grid.TextMatrix(r, target, copy);
  }
  if (undo.Caption() == "Undo Change Indexes" && solutions_.SubsetsBackedUp()) {
    solutions_.RestoreSubsetBackup();
    PushSolutionSubsetsToManagement(0);
  }
  bUndoTmpIndexes = false;
  RestoreNodeChecksOfUndo();
  grid.RowSel(grid.Row());
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(false);
  undo.Caption("Undo");
  undo.Visible(false);
  Ctl<forms::Menu>("mnuEditSep0").Visible(false);
  bIndexUndoAvailable = false;
  if (Ctl<forms::Menu>("mnuDataSeparateFocalPlanes").Visible())
    Ctl<forms::TextBox>("txtShear", 0).Text(std::to_string(CountInitialData(true)));
}
