#pragma once
// The commands that rewrite the processing grid's working indexes: the index change dialog and its
// separations (by kinematic type, slip sense, confidence, weight, activation, striae, text query,
// and the arbitrary change with the solutions' subsets lists and the tree's checks following), the
// paste of working indexes, the index transfer dialog, the rejection of the rows of the grid
// selection and the rejected-data index; the undo copy of an index column and its Undo.
//
// It holds the two dialogs and the switches of their confirmation questions; the undo copy is the
// worksheet's value (cIndexColumnUndo), which any part rewriting indexes takes and this part shows
// on the Edit menu and restores. The worksheet owns one and its handlers forward here; the part reaches the grid, the
// tree and the menus through the worksheet's views, the worksheet's refresh steps and the other
// parts through their links, and reads each row's class through cSubsetIndexRules.
#include "processing/ProcessingSheetViews.h"
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "processing/cIndexColumnUndo.h"
#include "processing/cProcessingIndexCommandsLink.h"
#include "processing/cSubsetIndexRules.h"

class frmDialog_SubsetIndexChange;
class frmDialog_SubsetIndexTransfer;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
class cProcessingSubsetTreeLink;
class cProcessingSolutionsLink;
class cProcessingGridEditorLink;
struct ProcessingRunState;
class cProcessingSheetLink;
class cProcessingWorksheetLink;

class cProcessingIndexCommands : public cProcessingIndexCommandsLink {
 public:
  cProcessingIndexCommands(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                           cProcessingSheetLink& sheetLink, ProcessingOptionValues& options,
                           cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
                           ProcessingSheetSwitches& switches, cProcessingSubsetTreeLink& tree,
                           cProcessingSolutionsLink& solutions, cProcessingGridEditorLink& gridEditor,
                           ProcessingRunState& run,
                           cIndexColumnUndo& undo);
  ~cProcessingIndexCommands() override;
  cProcessingIndexCommands(const cProcessingIndexCommands&) = delete;
  cProcessingIndexCommands& operator=(const cProcessingIndexCommands&) = delete;

  // ---- State ------------------------------------------------------------------------------------
  // The question before a change of the indexes of all selected subsets or all data (Cancel on it
  // turns it off for the worksheet).
  bool AskIndexChangeConfirmation() const { return bAskIndexChangeConfirmation; }
  void AskIndexChangeConfirmation(bool v) { bAskIndexChangeConfirmation = v; }
  // An undo copy of an index column is held (the Edit menu's Undo restores it).
  bool IndexUndoAvailable() const { return undo_.Held(); }
  // The solution-management window takes the rewritten subsets lists (set by its opener).
  void SolutionSubsetsToManager(std::function<void()> push) override { solutionSubsetsToManager_ = std::move(push); }

  // ---- The index change dialog's separations (cProcessingIndexCommands.cpp) ---------------------
  // intApplyTo 0 selected data, 1 selected subsets, 2 all data; an index array element of -1
  // leaves its class.
  void fDialog_SubsetIndexChange_ApplyArbitrarySeparation(int intApplyTo, int ActionSelected,
                                                          const std::string& OldIndex, const std::string& NewIndex,
                                                          const std::array<bool, 2>& bApplyIndexChangeToSubsets);
  void fDialog_SubsetIndexChange_ApplyKinematicSeparation(int intApplyTo, const std::vector<int>& PlaneIndex,
                                                          const std::vector<int>& FaultIndex,
                                                          const std::vector<int>& LineIndex);
  void fDialog_SubsetIndexChange_ApplySlipSenseSeparation(int intApplyTo, const std::vector<int>& SlipSenseIndex);
  void fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(int intApplyTo,
                                                                const std::vector<int>& ConfidenceLevelIndex);
  void fDialog_SubsetIndexChange_ApplyWeightSeparation(int intApplyTo, const std::vector<int>& WeightIndex);
  void fDialog_SubsetIndexChange_ApplyActivationTypeSeparation(int intApplyTo,
                                                               const std::vector<int>& ActivationTypeIndex);
  void fDialog_SubsetIndexChange_ApplyStriaeIntensitySeparation(int intApplyTo,
                                                                const std::vector<int>& StriaeIntensityIndex);
  void fDialog_SubsetIndexChange_ApplyQuerySeparation(int intApplyTo, int intQueryObject, int intQueryTarget,
                                                      const std::string& strQueryText, bool bMatchCase,
                                                      const std::vector<int>& QueryIndex);

  // ---- Menu commands and dialogs (cProcessingIndexCommands_Menus.cpp) ---------------------------
  frmDialog_SubsetIndexChange& SubsetIndexChangeDialog();
  void mnuDataChangeSubsetIndex_Click();
  void fDialog_SubsetIndexChange_FormUnloaded();
  void mnuEditPaste_Click();
  frmDialog_SubsetIndexTransfer& SubsetIndexTransferDialog();
  void mnuDataTransferSubsetIndex_Click();
  void mnuData_Click();
  void mnuDataSetMinorIndexTo9_Click();
  void mnuDataIndexRejectedData_Click();
  // The rows of the index column copied into the undo copy; Edit > Undo offered under caption.
  void TakeIndexUndoCopy(int column, const std::string& caption);
  // Index transfer: mode 0 Input to Working, 1 Working to Tmp, 2 Tmp to Working; every data row,
  // or the rows between Row and RowSel.
  void fDialog_SubsetIndexTransfer_ApplyIndexChange(int mode, bool bSelectedOnly);
  void mnuEditUndo_Click();

 private:
  // Frame of every index change: the rows of a choice; the question (true: go ahead); the refresh.
  cSubsetIndexRules::Range IndexChangeRange(int intApplyTo);
  bool ConfirmIndexChange(int intApplyTo);
  void RefreshAfterIndexChange(bool bUpdateInitialDataNumber);
  // The tree, the marks, the subsets shown and the engines' data follow the working indexes.
  void ShowChangedIndexes(bool bUpdateInitialDataNumber);
  // An open index editor on a data row up to lastRow shows the row's index as it now stands.
  void EditorFollowsIndexes(int lastRow);
  // One separation by a class of each row: minorOf gives the row's new minor (-1 keeps it).
  void ApplyCriterionSeparation(int intApplyTo, const std::function<int(int row)>& minorOf);
  void MoveSubsetChecks(int action, const std::string& OldIndex, const std::string& NewIndex);
  // A copy was taken (by this part or another): the Edit menu offers its Undo under caption.
  void OfferIndexUndo(const std::string& caption);

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheetLink_;

  ProcessingOptionValues& options_;

  cProcessingSheetFlags& flags_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  cProcessingSubsetTreeLink& tree_;

  cProcessingSolutionsLink& solutions_;

  cProcessingGridEditorLink& gridEditor_;


  ProcessingRunState& run_;

  cIndexColumnUndo& undo_;
  int undoObserver_ = 0;

  bool bAskIndexChangeConfirmation = true;
  bool bRejectSameIndexWarning = true;
  std::function<void()> solutionSubsetsToManager_;
  std::unique_ptr<frmDialog_SubsetIndexChange> fDialog_SubsetIndexChange;
  std::unique_ptr<frmDialog_SubsetIndexTransfer> fDialog_SubsetIndexTransfer;
};
