// The worksheet's two subset tool windows: the assessment of statistical subsets (opened by the
// "Assess" buttons of the statistics and P-B-T tabs) and the subset selection window (Data >
// Select Subsets, or the right button on an optimisation-tab button). Both are created with the
// worksheet and kept for its life.
#include "processing/cProcessingSubsetWindows.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/SubsetTicks.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/StatSubsetLists.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/cProcessingSubsetWindowsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

// Binds references and copies nothing, so each object passed in, the path string included, must
// outlive this part, and later changes to them are seen here. Both window pointers stay null until
// Create has run; the accessors and the handlers that open a window dereference them without a
// check.
cProcessingSubsetWindows::cProcessingSubsetWindows(
    const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet, cProcessingSheetLink& sheetLink,
    cProcessingSubsetWindowsSheetLink& sheet, ProcessingEngines& engines, EngineSettings& display,
    ProcessingOptionValues& options, cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
    ProcessingSheetSwitches& switches, ProcessingRunState& run, cProcessingSubsetTreeLink& tree,
    cProcessingSolutionsLink& solutions, cIndexColumnUndo& indexUndo,
    cProcessingStressControlsLink& stressControls, const std::string& filePathName)
    : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), subsetSheet_(sheet), engines_(engines),
      display_(display), options_(options), flags_(flags), dialogs_(dialogs), switches_(switches), run_(run),
      tree_(tree), solutions_(solutions), indexUndo_(indexUndo), stressControls_(stressControls),
      filePathName_(filePathName) {}
// Defined here because the header only forward-declares the two dialog classes, and unique_ptr
// needs their full definitions to delete them.
cProcessingSubsetWindows::~cProcessingSubsetWindows() = default;

// A second call would destroy the first pair of windows and leave references obtained from
// AssessmentWindow or SelectionWindow dangling.
void cProcessingSubsetWindows::Create() {
  fDialog_StatAssessIndexes = std::make_unique<frmDialog_StatAssessIndexes>();
  fDialog_SubsetSelection = std::make_unique<frmDialog_SubsetSelection>();
}

// ---- Statistical subsets -------------------------------------------------------------------------

void cProcessingSubsetWindows::cmdStatSubsets_Click(int Index) {
  auto& grid = views_.sheet.DataNew();
  frmDialog_StatAssessIndexes& d = *fDialog_StatAssessIndexes;
  // Kept for StatAssignments, which reads it when the modeless window later asks for a separation
  // to be applied.
  intStatAssessIndex = Index;
  d.IndexRejectedData(std::to_string(options_.IndexRejectedData));
  if (!d.IsLoaded()) d.LoadForm();
  d.Index(Index);
  // The P-B-T count goes over as it is, while a pane's stored choice is one less than its count: a
  // stored 2 is shown as 3 subsets. Any Index other than 2 goes straight into SubsetList, so it
  // must be a valid pane number.
  d.Subsets(Index == 2 ? engines_.oProcessingPBTInterface->AxisSubsets()
                       : engines_.oProcessingStatInterface->TabChoices().SubsetList[static_cast<std::size_t>(Index)] + 1);
  // True when the selection runs down over several rows: Row 5 with RowSel 9 gives 4, a single row
  // gives 0.
  d.ApplyToSelection(grid.RowSel() - grid.Row() > 0);
  d.Show(forms::vbModeless);
  dialogs_.bDialogLoaded[dlgStatAssessIndexes] = true;
  switches_.bIndexChanged = true;
  views_.sheet.cmdStatSubsets(2).Visible(false);
  // The count was handed to the window above, before this puts the P-B-T choice back to its first
  // entry.
  views_.sheet.cmbStatSubsets(2).ListIndex(0);
}

// The stored button index picks the source: 2 reads the P-B-T input, 0 and 1 a statistics pane. An
// empty result is what makes ApplySeparation stop with its message.
std::vector<cSubsetIndexRules::StatAssignment> cProcessingSubsetWindows::StatAssignments() const {
  std::vector<Rules::StatAssignment> out;
  if (intStatAssessIndex == 2) {
    const cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
    if (!e.PlotSeparation()) return out;
    const PbtInput& in = e.Input();
    // Data count from 1, so element 0 is skipped, and the double bound stops at the shorter array:
    // sizes 6 and 4 give data 1 to 3.
    for (std::size_t d = 1; d < in.DataRowIndex.size() && d < in.DataSubset.size(); ++d)
      out.push_back({in.DataRowIndex[d], in.DataSubset[d]});
    return out;
  }
  const cProcessingStatInterface& e = *engines_.oProcessingStatInterface;
  // The range is tested first, so an invalid pane number never reaches the engine.
  if (intStatAssessIndex < 0 || intStatAssessIndex > 1 || !e.SeparationDone(intStatAssessIndex)) return out;
  const StatList* list = &e.PaneData(intStatAssessIndex);
  for (int d = 1; d <= list->Count(); ++d) out.push_back({list->Rows.RowOfDatum(d), (*list)[d].Subset});
  return out;
}

// Turns the window's seven choices into a minor subset per grid row, writes these into the working
// index column, then either refreshes the worksheet or leaves that to a later update.
void cProcessingSubsetWindows::fDialog_StatAssessIndexes_ApplySeparation(bool bApplyToDataSelection,
                                                                         bool bApplyToSubsetSelection,
                                                                         const std::array<int, 7>& SubsetIndexes) {
  const std::vector<Rules::StatAssignment> data = StatAssignments();
  // Checked before the undo copy is taken, so a refused request changes neither the grid nor the
  // undo state.
  if (data.empty()) {
    Services::MsgBox("No separation into statistical subsets to assess: separate the data around nuclei first.",
                     vb::vbExclamation, "Assess to Subset");
    return;
  }
  // Must come before the first write below, or the undo would hold the new indexes instead of the
  // old ones.
  indexUndo_.Take(pg::RowsOf(views_.sheet.DataNew()), pg::colWorkingIndex, "Undo Separation");
  auto& grid = views_.sheet.DataNew();
  const int lastData = pg::LastDataRow(grid);
  const Rules::Range range = Rules::RowsOf(bApplyToDataSelection ? Rules::SelectedData : Rules::AllData, grid.Row(),
                                           grid.RowSel(), pg::kFirstDataRow, lastData);
  // The result is indexed by grid row, hence lastData + 1: if the last data row is 40, minors[40]
  // must exist, which takes 41 entries.
  const std::vector<int> minors = Rules::StatSubsetMinors(data, SubsetIndexes, lastData + 1);
  grid.Redraw(false);
  {
    cProcessingRows& rows = pg::RowsOf(grid);
    // Lives until the inner block closes, so the batch of row changes ends before redrawing is
    // switched on again.
    cProcessingRows::Update update(rows);
    for (int r = range.first; r <= range.last; ++r) {
      const int minor = minors[static_cast<std::size_t>(r)];
      // A negative entry leaves the row's working index as it stands.
      if (minor < 0) continue;
      // Narrows the range further: with both flags set, a row must lie in the grid selection and
      // also be marked as selected.
      if (bApplyToSubsetSelection && !rows.Row(r).Selected()) continue;
      rows.Text(r, pg::colWorkingIndex, Rules::WithMinor(rows.Row(r).WorkingIndex, minor));
    }
  }
  grid.Redraw(true);
  // With automatic update off, the indexes are already written, but the data transfer below is
  // skipped.
  if (!flags_.bAutoUpdate) {
    subsetSheet_.ShowIndexChangeAwaitingUpdate();
    return;
  }
  tree_.Update();
  sheetLink_.MarkSelectedData(false);
  sheetLink_.ShowNonSelectedSubsets();
  sheetLink_.HighlightSelectedSubsets();
  worksheet_.TransferData(false);
}

// Leaves one minor subset ticked in the tree, renews the marks and transfers the data. A request
// from a statistics pane also resets both panes to choice 0 before the statistics are processed
// again; one from the P-B-T tab ends after the transfer.
void cProcessingSubsetWindows::fDialog_StatAssessIndexes_UseSelectedSubset(int Index, int subsetIndex) {
  // "X" names no minor subset: the checks stay as they are and nothing is processed again.
  if (subsetIndex < 0 || subsetIndex > 9) return;
  TickOnlyMinorSubset(views_.sheet.tvwSubsetManager(), subsetIndex);
  tree_.Update();
  sheetLink_.MarkSelectedData(false);
  sheetLink_.ShowNonSelectedSubsets();
  sheetLink_.HighlightSelectedSubsets();
  worksheet_.TransferData(true);
  if (Index == 0 || Index == 1) {
    for (int i = 0; i <= 1; ++i) StatSubsetLists::Show(engines_, views_.sheet.cmbStatSubsets(i), i, 0);
    engines_.oProcessingStatInterface->ProcessStatInitial(true);
  }
}

// Only the flag changes; the window object stays, and cmdStatSubsets_Click loads its form again
// when needed.
void cProcessingSubsetWindows::fDialog_StatAssessIndexes_FormUnloaded() {
  dialogs_.bDialogLoaded[dlgStatAssessIndexes] = false;
}

// ---- Subset selection window -------------------------------------------------------------------------

void cProcessingSubsetWindows::mnuToolsSelectMinorSubsets_Click() {
  frmDialog_SubsetSelection& d = *fDialog_SubsetSelection;
  d.nSolutions(solutions_.Count());
  const std::vector<SolutionRecord>& records = solutions_.List();
  // One record more than the solution count is offered, limited to those that exist: 3 solutions
  // with 50 records pass the first 4. A negative count is raised to 0 before the unsigned cast,
  // which would otherwise make it huge.
  const auto offered = std::min(records.size(), static_cast<std::size_t>(std::max(0, solutions_.Count())) + 1);
  d.Solutions(std::vector<SolutionRecord>(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(offered)));
  if (!d.IsLoaded()) d.LoadForm();
  // The window opens on the minor subsets the selection uses.
  const std::array<bool, 10> inUse = tree_.MinorSubsetsSelected();
  // Runs at each opening, even if the form is still loaded, so labels, switches and colours
  // changed meanwhile are shown.
  for (int i = 0; i <= 9; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.SubsetLabel(i, tree_.SubsetLabelArray()[k]);
    d.SubsetSelect(i, inUse[k]);
    d.SubsetColor(i, static_cast<long>(display_.Subsets.Colors[k]));
  }
  d.ColorBySubset(display_.Subsets.ColorBySubset);
  d.LoadSolutionCombo();
  d.Show(forms::vbModeless);
  d.FilePathName(filePathName_);
  // From here on the two Push methods reach the window; until then they return at once.
  dialogs_.bDialogLoaded[dlgSubsetSelection] = true;
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingSubsetWindows::cmdSigmaOptimize_MouseDown(int, int Button) {
  if (Button == forms::vbRightButton) mnuToolsSelectMinorSubsets_Click();
}

// Buttons 12 to 21 stand for minor subsets 0 to 9, so button 15 flips subset 3; other indexes are
// ignored.
void cProcessingSubsetWindows::cmdSigmaOptimize_Click(int Index) {
  if (Index < 12 || Index > 21) return;
  const int j = Index - 12;
  // Flipped first, because the window, the button colour and the tree nodes below all read the new
  // state.
  tree_.SubsetSelect(j, !tree_.SubsetSelect(j));
  PushSubsetSelectToWindow(j);
  views_.shear.cmdSigmaOptimize(Index).BackColor(tree_.SubsetSelect(j)
                                                     ? display_.Subsets.Colors.at(static_cast<std::size_t>(j))
                                                     : static_cast<forms::Color>(0x80000000u));
  // Under every checked set node, the ten subset nodes take the buttons' states; the marks of
  // the selected data and the subset colours follow.
  fDialog_SubsetSelection_ApplySubsetSelection(true, tree_.SubsetLabelArray(), tree_.SubsetSelectArray(),
                                               display_.Subsets.Colors, true);
  // The call above changes checks, colours and marks only; the data are transferred here.
  fDialog_SubsetSelection_TransferData();
  worksheet_.RepositionLoadedFormsInFront();
}

// Does nothing while the window is not loaded, as its switches are set afresh at the next opening.
void cProcessingSubsetWindows::PushSubsetSelectToWindow(int j) {
  if (!dialogs_.bDialogLoaded[dlgSubsetSelection] || !fDialog_SubsetSelection) return;
  fDialog_SubsetSelection->SubsetSelect(j, tree_.SubsetSelect(j));
}

// Reads the stored setting instead of taking an argument, so a caller must store the new choice
// first.
void cProcessingSubsetWindows::PushColorBySubsetToWindow() {
  if (!dialogs_.bDialogLoaded[dlgSubsetSelection] || !fDialog_SubsetSelection) return;
  fDialog_SubsetSelection->ColorBySubset(display_.Subsets.ColorBySubset);
}
