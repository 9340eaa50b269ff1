// The worksheet's handlers of the commands that rewrite working indexes (the index change and
// transfer dialogs, paste, rejection, the rejected-data index, the undo of an index copy): each
// forwards to the index commands part (cProcessingIndexCommands); the wiring of their menus.
#include "platform/forms/Menu.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingSubsetTree.h"

void frmOrvaneProcessingSheet::WireSubsets() {
  Ctl<forms::Menu>("mnuDataChangeSubsetIndex").Click = [this] { mnuDataChangeSubsetIndex_Click(); };
  Ctl<forms::Menu>("mnuDataTransferSubsetIndex").Click = [this] { mnuDataTransferSubsetIndex_Click(); };
  Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Click = [this] { mnuDataSetMinorIndexTo9_Click(); };
  Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Click = [this] { mnuDataSetMinorIndexTo9_Click(); };
  Ctl<forms::Menu>("mnuDataIndexRejectedData").Click = [this] { mnuDataIndexRejectedData_Click(); };
  Ctl<forms::Menu>("mnuData").Click = [this] { mnuData_Click(); };
  Ctl<forms::Menu>("mnuEditPaste").Click = [this] { mnuEditPaste_Click(); };
}

// ---- The index change dialog and its separations ---------------------------------------------------

frmDialog_SubsetIndexChange& frmOrvaneProcessingSheet::SubsetIndexChangeDialog() {
  return indexCommands_.SubsetIndexChangeDialog();
}
void frmOrvaneProcessingSheet::mnuDataChangeSubsetIndex_Click() { indexCommands_.mnuDataChangeSubsetIndex_Click(); }
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_FormUnloaded() {
  indexCommands_.fDialog_SubsetIndexChange_FormUnloaded();
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplyArbitrarySeparation(
    int intApplyTo, int ActionSelected, const std::string& OldIndex, const std::string& NewIndex,
    const std::array<bool, 2>& bApplyIndexChangeToSubsets) {
  indexCommands_.fDialog_SubsetIndexChange_ApplyArbitrarySeparation(intApplyTo, ActionSelected, OldIndex, NewIndex,
                                                                    bApplyIndexChangeToSubsets);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplyKinematicSeparation(int intApplyTo,
                                                                                const std::vector<int>& PlaneIndex,
                                                                                const std::vector<int>& FaultIndex,
                                                                                const std::vector<int>& LineIndex) {
  indexCommands_.fDialog_SubsetIndexChange_ApplyKinematicSeparation(intApplyTo, PlaneIndex, FaultIndex, LineIndex);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplySlipSenseSeparation(int intApplyTo,
                                                                                const std::vector<int>& SlipSenseIndex) {
  indexCommands_.fDialog_SubsetIndexChange_ApplySlipSenseSeparation(intApplyTo, SlipSenseIndex);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(
    int intApplyTo, const std::vector<int>& ConfidenceLevelIndex) {
  indexCommands_.fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(intApplyTo, ConfidenceLevelIndex);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplyWeightSeparation(int intApplyTo,
                                                                             const std::vector<int>& WeightIndex) {
  indexCommands_.fDialog_SubsetIndexChange_ApplyWeightSeparation(intApplyTo, WeightIndex);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplyActivationTypeSeparation(
    int intApplyTo, const std::vector<int>& ActivationTypeIndex) {
  indexCommands_.fDialog_SubsetIndexChange_ApplyActivationTypeSeparation(intApplyTo, ActivationTypeIndex);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplyStriaeIntensitySeparation(
    int intApplyTo, const std::vector<int>& StriaeIntensityIndex) {
  indexCommands_.fDialog_SubsetIndexChange_ApplyStriaeIntensitySeparation(intApplyTo, StriaeIntensityIndex);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexChange_ApplyQuerySeparation(int intApplyTo, int intQueryObject,
                                                                            int intQueryTarget,
                                                                            const std::string& strQueryText,
                                                                            bool bMatchCase,
                                                                            const std::vector<int>& QueryIndex) {
  indexCommands_.fDialog_SubsetIndexChange_ApplyQuerySeparation(intApplyTo, intQueryObject, intQueryTarget,
                                                                strQueryText, bMatchCase, QueryIndex);
}

// ---- Paste, transfer, rejection, undo ---------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuEditPaste_Click() { indexCommands_.mnuEditPaste_Click(); }
frmDialog_SubsetIndexTransfer& frmOrvaneProcessingSheet::SubsetIndexTransferDialog() {
  return indexCommands_.SubsetIndexTransferDialog();
}
void frmOrvaneProcessingSheet::mnuDataTransferSubsetIndex_Click() { indexCommands_.mnuDataTransferSubsetIndex_Click(); }
void frmOrvaneProcessingSheet::mnuData_Click() { indexCommands_.mnuData_Click(); }
void frmOrvaneProcessingSheet::mnuDataSetMinorIndexTo9_Click() { indexCommands_.mnuDataSetMinorIndexTo9_Click(); }
void frmOrvaneProcessingSheet::mnuDataIndexRejectedData_Click() { indexCommands_.mnuDataIndexRejectedData_Click(); }
void frmOrvaneProcessingSheet::TakeIndexUndoCopy(int column, const std::string& caption) {
  indexCommands_.TakeIndexUndoCopy(column, caption);
}
void frmOrvaneProcessingSheet::fDialog_SubsetIndexTransfer_ApplyIndexChange(int mode, bool bSelectedOnly) {
  indexCommands_.fDialog_SubsetIndexTransfer_ApplyIndexChange(mode, bSelectedOnly);
}
void frmOrvaneProcessingSheet::mnuEditUndo_Click() { indexCommands_.mnuEditUndo_Click(); }

// ---- The undo record of the tree's checks -------------------------------------------------------------

void frmOrvaneProcessingSheet::RecordNodeChecksForUndo() { oSubsetTree.RecordChecksForUndo(); }
void frmOrvaneProcessingSheet::RestoreNodeChecksOfUndo() { oSubsetTree.RestoreChecksOfUndo(); }
