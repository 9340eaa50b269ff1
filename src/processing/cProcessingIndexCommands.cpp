// Commands that rewrite working indexes: the shared frame (rows of an apply-to choice,
// confirmation, refresh), the separations by kinematic type, codes and text query, the arbitrary
// change of indexes with the solutions' subsets lists and the tree's checks following.
#include "processing/cProcessingIndexCommands.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engines/cProcessingRows.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/ProcessingRunState.h"
#include "processing/cIndexColumnUndo.h"

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

namespace {

constexpr const char* kChangingTitle = "Changing subset indexes";

// Redraw of the grid off for a scope.
struct RedrawOff {
  // The destructor turns drawing on again however the scope is left, by its end, a return or an
  // exception. It does not restore an earlier state, so a guard nested in another would turn
  // drawing on too early.
  explicit RedrawOff(forms::Grid& g) : grid(g) { grid.Redraw(false); }
  ~RedrawOff() { grid.Redraw(true); }
  forms::Grid& grid;
};

}  // namespace

cProcessingIndexCommands::cProcessingIndexCommands(const ProcessingSheetViews& views,
                                                   cProcessingWorksheetLink& worksheet,
                                                   cProcessingSheetLink& sheetLink,
                                                   ProcessingOptionValues& options,
                                                   cProcessingSheetFlags& flags,
                                                   ProcessingDialogState& dialogs,
                                                   ProcessingSheetSwitches& switches,
                                                   cProcessingSubsetTreeLink& tree,
                                                   cProcessingSolutionsLink& solutions,
                                                   cProcessingGridEditorLink& gridEditor,
                                                   ProcessingRunState& run,
                                                   cIndexColumnUndo& undo)
    : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), options_(options), flags_(flags),
      dialogs_(dialogs), switches_(switches), tree_(tree), solutions_(solutions), gridEditor_(gridEditor),
      run_(run), undo_(undo) {
  // Whichever command took the copy, the Edit menu offers its Undo.
  undoObserver_ = undo_.Observe([this](const std::string& caption) { OfferIndexUndo(caption); });
}
// The observer's lambda holds this object's address, while the undo copy belongs to someone else
// and may live longer. Without the call, a later copy could call into a destroyed object.
cProcessingIndexCommands::~cProcessingIndexCommands() { undo_.Forget(undoObserver_); }

// ---- The frame --------------------------------------------------------------------------------

Rules::Range cProcessingIndexCommands::IndexChangeRange(int intApplyTo) {
  auto& grid = views_.sheet.DataNew();
  // Row and RowSel are the two ends of the grid selection. The loops over the result run from
  // first to last inclusive, so a range whose first exceeds its last touches no row.
  return Rules::RowsOf(intApplyTo, grid.Row(), grid.RowSel(), pg::kFirstDataRow, pg::LastDataRow(grid));
}

bool cProcessingIndexCommands::ConfirmIndexChange(int intApplyTo) {
  if (intApplyTo != Rules::SelectedSubsets && intApplyTo != Rules::AllData) return true;
  // The question is skipped if either switch is off: the one shared by the worksheet's parts or
  // the one held by this object.
  if (!switches_.bAllowWarningMessages2 || !bAskIndexChangeConfirmation) return true;
  const std::string what = intApplyTo == Rules::SelectedSubsets ? "ALL selected Subsets" : "ALL Data";
  const int answer = Services::MsgBox("Are you sure you want to modify the Subset Index of " + what +
                                          "?\r\nTo deactivate this message, press Cancel",
                                      vb::vbYesNoCancel, kChangingTitle);
  if (answer == vb::vbYes) return true;
  // Cancel declines this change as No does, and also drops the question: the next change of all
  // selected subsets or all data goes ahead unasked.
  if (answer == vb::vbCancel) bAskIndexChangeConfirmation = false;
  return false;
}

void cProcessingIndexCommands::ShowChangedIndexes(bool bUpdateInitialDataNumber) {
  tree_.Update();
  sheetLink_.MarkSelectedData(false);
  sheetLink_.ShowNonSelectedSubsets();
  sheetLink_.HighlightSelectedSubsets();
  worksheet_.TransferData(bUpdateInitialDataNumber);
}

// The last step of the separations, called once the rows are written. The arbitrary change does
// not use it: it calls ShowChangedIndexes itself and ends with its own finish, which also moves
// the current row.
void cProcessingIndexCommands::RefreshAfterIndexChange(bool bUpdateInitialDataNumber) {
  ShowChangedIndexes(bUpdateInitialDataNumber);
  run_.ShearInputChanged.Tell();
  flags_.bUpdate = true;
  worksheet_.RepositionLoadedFormsInFront();
}

// Shared by the separations that sort rows by a class. The caller supplies only minorOf, which is
// called with a row number for the rows the choice takes; range, question, undo copy, writing and
// refresh are done here. A negative result keeps the row's index.
void cProcessingIndexCommands::ApplyCriterionSeparation(int intApplyTo, const std::function<int(int row)>& minorOf) {
  const Rules::Range range = IndexChangeRange(intApplyTo);
  // Asked before the undo copy is taken, so a refusal leaves both the rows and the earlier copy
  // untouched.
  if (!ConfirmIndexChange(intApplyTo)) {
    worksheet_.RepositionLoadedFormsInFront();
    return;
  }
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Change Indexes");
  auto& grid = views_.sheet.DataNew();
  {
    // Declared before the update, the guard is destroyed after it: the row changes are closed
    // first and the grid draws only then.
    RedrawOff off(grid);
    cProcessingRows& rows = pg::RowsOf(grid);
    cProcessingRows::Update update(rows);
    for (int r = range.first; r <= range.last; ++r) {
      // A row whose class cannot be read keeps its index; the next row follows.
      [&] {
        // The return leaves the lambda, not the loop, so it skips this one row.
        if (!Rules::RowTaken(intApplyTo, rows.Row(r).Selected())) return;
        const int minor = minorOf(r);
        if (minor < 0) return;
        rows.Text(r, pg::colWorkingIndex, Rules::WithMinor(rows.Row(r).WorkingIndex, minor));
      }();
    }
  }
  RefreshAfterIndexChange(true);
}

// ---- The dialog's criteria --------------------------------------------------------------------

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplyKinematicSeparation(int intApplyTo,
                                                                                const std::vector<int>& PlaneIndex,
                                                                                const std::vector<int>& FaultIndex,
                                                                                const std::vector<int>& LineIndex) {
  const cProcessingRows& rows = pg::RowsOf(views_.sheet.DataNew());
  ApplyCriterionSeparation(intApplyTo, [&](int r) {
    // The regime code gives both the list to look in and the place in it: class Fault with element
    // 3 takes its minor from FaultIndex for 3. A code belonging to none of the three lists gives
    // -1, and the row stays as it is.
    const Rules::KinematicClass k = Rules::KinematicOf(rows.Row(r).CompiledAt(pg::colRegimeCode));
    switch (k.array) {
      case Rules::KinematicArray::Plane: return Rules::Choice(PlaneIndex, k.element);
      case Rules::KinematicArray::Fault: return Rules::Choice(FaultIndex, k.element);
      case Rules::KinematicArray::Line: return Rules::Choice(LineIndex, k.element);
      default: return -1;
    }
  });
}

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplySlipSenseSeparation(int intApplyTo,
                                                                                const std::vector<int>& SlipSenseIndex) {
  const cProcessingRows& rows = pg::RowsOf(views_.sheet.DataNew());
  ApplyCriterionSeparation(intApplyTo, [&](int r) {
    const int k = Rules::SlipSenseOf(rows.Row(r).Sense);
    // A result of zero or below means no usable slip sense, so the list is not consulted and the
    // row keeps its index.
    return k > 0 ? Rules::Choice(SlipSenseIndex, k) : -1;
  });
}

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(
    int intApplyTo, const std::vector<int>& ConfidenceLevelIndex) {
  const cProcessingRows& rows = pg::RowsOf(views_.sheet.DataNew());
  ApplyCriterionSeparation(intApplyTo, [&](int r) {
    const int k = Rules::ConfidenceLevelOf(rows.Row(r).Confidence);
    return k > 0 ? Rules::Choice(ConfidenceLevelIndex, k) : -1;
  });
}

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplyWeightSeparation(int intApplyTo,
                                                                             const std::vector<int>& WeightIndex) {
  const cProcessingRows& rows = pg::RowsOf(views_.sheet.DataNew());
  ApplyCriterionSeparation(intApplyTo, [&](int r) {
    // The weight goes to the lookup without a test for zero, unlike slip sense and confidence.
    // Only a negative answer from Choice keeps the row.
    return Rules::Choice(WeightIndex, Rules::WeightOf(rows.Row(r).Weight));
  });
}

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplyActivationTypeSeparation(
    int intApplyTo, const std::vector<int>& ActivationTypeIndex) {
  const cProcessingRows& rows = pg::RowsOf(views_.sheet.DataNew());
  ApplyCriterionSeparation(intApplyTo, [&](int r) {
    return Rules::Choice(ActivationTypeIndex, Rules::CodeValueOf(rows.Row(r).Activation));
  });
}

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplyStriaeIntensitySeparation(
    int intApplyTo, const std::vector<int>& StriaeIntensityIndex) {
  const cProcessingRows& rows = pg::RowsOf(views_.sheet.DataNew());
  ApplyCriterionSeparation(intApplyTo, [&](int r) {
    return Rules::Choice(StriaeIntensityIndex, Rules::CodeValueOf(rows.Row(r).Striae));
  });
}

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplyQuerySeparation(int intApplyTo, int intQueryObject,
                                                                            int intQueryTarget,
                                                                            const std::string& strQueryText,
                                                                            bool bMatchCase,
                                                                            const std::vector<int>& QueryIndex) {
  // An empty query ends here, before the question and the undo copy, so nothing changes.
  if (strQueryText.empty()) return;
  const Rules::Range range = IndexChangeRange(intApplyTo);
  if (!ConfirmIndexChange(intApplyTo)) {
    worksheet_.RepositionLoadedFormsInFront();
    return;
  }
  const Rules::Query query = Rules::MakeQuery(intQueryObject, strQueryText, bMatchCase);
  // Target 0 searches the Id; every other value searches the comments.
  const int column = intQueryTarget == 0 ? pg::colId : pg::colComments;
  // The copy serves Edit > Undo and also the catch block below, which puts the rows back from it.
  // It must therefore come before the first write.
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Change Indexes");
  auto& grid = views_.sheet.DataNew();
  cProcessingRows& rows = pg::RowsOf(grid);
  try {
    RedrawOff off(grid);
    cProcessingRows::Update update(rows);
    for (int r = range.first; r <= range.last; ++r) {
      const ProcessingRow& row = rows.Row(r);
      if (!Rules::RowTaken(intApplyTo, row.Selected())) continue;
      // Rows that match take choice 2 and the others choice 1, so one query can move both groups.
      // With -1 as choice 1, only the matching rows change.
      const int minor = Rules::Choice(QueryIndex, Rules::Matches(query, column == pg::colId ? row.Id : row.Comments) ? 2 : 1);
      if (minor < 0) continue;
      rows.Text(r, pg::colWorkingIndex, Rules::WithMinor(row.WorkingIndex, minor));
    }
  } catch (const std::exception&) {
    // The rows go back to the undo copy; the grid draws again; one message.
    {
      cProcessingRows::Update update(rows);
      // Runs over all data rows, not just the range, because the loop may have stopped anywhere. A
      // row with an empty undo text has nothing to go back to and is passed over.
      for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
        const std::string copy = rows.Row(r).Undo;
        if (!copy.empty()) rows.Text(r, pg::colWorkingIndex, copy);
      }
    }
    grid.Redraw(true);
    // The refresh is skipped on this path, as the indexes are back to what the tree and the
    // engines already follow.
    Services::MsgBox("Error while applying query", vb::vbExclamation, "Query separation");
    return;
  }
  RefreshAfterIndexChange(true);
}

// ---- Arbitrary change --------------------------------------------------------------------------

void cProcessingIndexCommands::fDialog_SubsetIndexChange_ApplyArbitrarySeparation(
    int intApplyTo, int ActionSelected, const std::string& OldIndex, const std::string& NewIndex,
    const std::array<bool, 2>& bApplyIndexChangeToSubsets) {
  // Only action 2 is stopped for equal indexes, and it stops before the undo copy, so the earlier
  // copy stays available.
  if (ActionSelected == 2 && OldIndex == NewIndex) {
    Services::MsgBox("New index is the same as the old Index, no separation performed !", vb::vbExclamation,
                     kChangingTitle);
    return;
  }
  auto& grid = views_.sheet.DataNew();
  auto& tree = views_.sheet.tvwSubsetManager();
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Change Indexes");
  const Rules::Range range = IndexChangeRange(intApplyTo);
  const bool wide = intApplyTo == Rules::SelectedSubsets || intApplyTo == Rules::AllData;
  if (wide) {
    // The lists are saved before RewriteSubsets can alter them. A change limited to the selected
    // data never reaches that step, because follows requires wide, so it needs no backup.
    solutions_.BackUpSubsets();
  }
  auto finish = [&] {
    worksheet_.RepositionLoadedFormsInFront();
    // Shared by the refused and the completed change. The test for an empty range keeps the
    // current row from being set to a first row that lies beyond the last.
    if (grid.Row() != range.first && range.first <= range.last) grid.Row(range.first);
  };
  if (!ConfirmIndexChange(intApplyTo)) {
    finish();
    return;
  }
  // Says whether the subsets lists and the tree's checks may move along with the rows. Action 3,
  // or a change of the selected data only, rewrites rows and nothing else.
  const bool follows = wide && (ActionSelected == 0 || ActionSelected == 1 || ActionSelected == 2 || ActionSelected == 4);

  // The rows.
  grid.Redraw(false);
  {
    cProcessingRows& rows = pg::RowsOf(grid);
    // The update closes with this block, before the lists are rewritten and the grid draws again.
    cProcessingRows::Update update(rows);
    for (int r = range.first; r <= range.last; ++r) {
      [&] {
        const bool selected = rows.Row(r).Selected();
        if (!Rules::RowTaken(intApplyTo, selected)) return;
        // An empty result means that the action does not concern this row, and nothing is written.
        if (auto index = Rules::ArbitraryRow(ActionSelected, OldIndex, NewIndex, rows.Row(r).WorkingIndex, selected))
          rows.Text(r, pg::colWorkingIndex, *index);
      }();
    }
  }

  // The recorded solutions' subsets lists (the current solution's is the tree's).
  if (follows && bApplyIndexChangeToSubsets[1]) {
    // A part counts as selected only if its set and its subset are both ticked. For a part
    // numbered 3, the node "Set3" must exist and be ticked as well as the subset's own node; a
    // missing node counts as not ticked.
    auto partSelected = [&](const std::string& part) {
      const forms::TreeNode* set = tree.Node("Set" + std::to_string(Rules::NumberOf(part)));
      const forms::TreeNode* sub = tree.Node("Subset" + Rules::CommaForm(part));
      return set && sub && set->Checked() && sub->Checked();
    };
    // Recorded solutions are numbered from 1. Number 0 is the current one, whose list
    // MoveSubsetChecks reads, so it is left out here.
    for (int k = 1; k <= solutions_.Count(); ++k)
      solutions_.RewriteSubsets(k, [&](const std::string& text) {
        return Rules::ArbitraryList(ActionSelected, OldIndex, NewIndex, text, partSelected);
      });
    // The callback is empty until an opener sets it, and calling an empty std::function throws.
    if (solutionSubsetsToManager_) solutionSubsetsToManager_();
  }
  grid.Redraw(true);

  // The subset selection follows the moved indexes.
  if (follows && bApplyIndexChangeToSubsets[0]) {
    // The ticks are recorded before they move, so that the earlier selection can be restored. This
    // block must also stay behind the rewriting of the lists, because partSelected reads the ticks
    // as they were before the change.
    tree_.RecordChecksForUndo();
    MoveSubsetChecks(ActionSelected, OldIndex, NewIndex);
  }

  // Comes after the checks have moved, so the tree update and the marking of subsets work from the
  // new selection. False is passed on to the data transfer, where the class separations pass true.
  ShowChangedIndexes(false);
  run_.ShearInputChanged.Tell();
  flags_.bUpdate = true;
  finish();
}

void cProcessingIndexCommands::MoveSubsetChecks(int action, const std::string& OldIndex, const std::string& NewIndex) {
  // The parts come from the list of solution 0, the current one, which the loop over the recorded
  // solutions has not rewritten.
  tree_.MoveChecks(action, OldIndex, NewIndex, Rules::ListParts(solutions_.Solution(0).subsets));
}
