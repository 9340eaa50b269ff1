// The worksheet's two subset tool windows: the assessment of statistical subsets (opened by the
// "Assess" buttons of the statistics and P-B-T tabs) and the subset selection window (Data >
// Select Subsets, or the right button on an optimisation-tab button). Both are created with the
// worksheet and kept for its life.
#include <string>
#include <vector>

#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

void frmOrvaneProcessingSheet::WireSubsetWindows() {
  fDialog_StatAssessIndexes = std::make_unique<frmDialog_StatAssessIndexes>();
  frmDialog_StatAssessIndexes& a = *fDialog_StatAssessIndexes;
  fDialogs[dlgStatAssessIndexes] = &a;
  a.FormUnloaded = [this] { fDialog_StatAssessIndexes_FormUnloaded(); };
  a.ApplySeparation = [this](bool data, bool subsets, const std::array<int, 7>& indexes) {
    fDialog_StatAssessIndexes_ApplySeparation(data, subsets, indexes);
  };
  a.UseSelectedSubset = [this](int index, int minor) { fDialog_StatAssessIndexes_UseSelectedSubset(index, minor); };
  for (int i = 0; i <= 2; ++i)
    if (forms::Control* b = Find("cmdStatSubsets", i)) b->Click = [this, i] { cmdStatSubsets_Click(i); };

  fDialog_SubsetSelection = std::make_unique<frmDialog_SubsetSelection>();
  frmDialog_SubsetSelection& s = *fDialog_SubsetSelection;
  fDialogs[dlgSubsetSelection] = &s;
  s.FormUnloaded = [this] { fDialog_SubsetSelection_FormUnloaded(); };
  s.TransferSubsetParameters = [this] {
    const frmDialog_SubsetSelection& w = *fDialog_SubsetSelection;
    MinorSubsetParameters p;
    for (int i = 0; i <= 9; ++i) {
      const auto k = static_cast<std::size_t>(i);
      p.Label[k] = w.SubsetLabel(i);
      p.Select[k] = w.SubsetSelect(i);
      p.Color[k] = w.SubsetColor(i);
    }
    p.ColorBySubset = w.ColorBySubset();
    fDialog_SubsetSelection_TransferSubsetParameters(p);
  };
  s.ApplySubsetSelection = [this](bool toSubsets, const frmDialog_SubsetSelection::Labels& labels,
                                  const frmDialog_SubsetSelection::Selects& selects,
                                  const frmDialog_SubsetSelection::Colors& colors, bool checkMajor) {
    fDialog_SubsetSelection_ApplySubsetSelection(toSubsets, labels, selects, colors, checkMajor);
  };
  s.ApplyCurrentTensor = [this](int row, const frmDialog_SubsetSelection::TensorTable& tensors) {
    fDialog_SubsetSelection_ApplyCurrentTensor(row, tensors);
  };
  s.TransferData = [this] { fDialog_SubsetSelection_TransferData(); };
  if (forms::Control* m = Find("mnuToolsSelectMinorSubsets")) m->Click = [this] { mnuToolsSelectMinorSubsets_Click(); };
  for (int i = 0; i <= 21; ++i)
    if (forms::Control* b = Find("cmdSigmaOptimize", i))
      b->MouseDown = [this, i](int button, int, float, float) { cmdSigmaOptimize_MouseDown(i, button); };
}

// ---- Statistical subsets -------------------------------------------------------------------------

void frmOrvaneProcessingSheet::cmdStatSubsets_Click(int Index) {
  auto& grid = Ctl<forms::Grid>("DataNew");
  frmDialog_StatAssessIndexes& d = *fDialog_StatAssessIndexes;
  intStatAssessIndex = Index;
  d.IndexRejectedData(std::to_string(intIndexRejectedData));
  if (!d.IsLoaded()) d.LoadForm();
  d.Index(Index);
  d.Subsets(Ctl<forms::ComboBox>("cmbStatSubsets", Index).ListIndex() + 1);
  d.ApplyToSelection(grid.RowSel() - grid.Row() > 0);
  d.Show(forms::vbModeless);
  bDialogLoaded[dlgStatAssessIndexes] = true;
  bIndexChanged = true;
  Ctl<forms::CommandButton>("cmdStatSubsets", 2).Visible(false);
  Ctl<forms::ComboBox>("cmbStatSubsets", 2).ListIndex(0);
}

std::vector<cSubsetIndexRules::StatAssignment> frmOrvaneProcessingSheet::StatAssignments() const {
  std::vector<Rules::StatAssignment> out;
  if (intStatAssessIndex == 2) {
    const cProcessingPBTInterface& e = *oProcessingPBTInterface;
    if (!e.PlotSeparation()) return out;
    for (std::size_t d = 1; d < e.DataToRow.size() && d < e.DataSubset.size(); ++d)
      out.push_back({e.DataToRow[d], e.DataSubset[d]});
    return out;
  }
  const cProcessingStatInterface& e = *oProcessingStatInterface;
  if (intStatAssessIndex < 0 || intStatAssessIndex > 1 || !e.SeparationDone(intStatAssessIndex)) return out;
  const StatList* list = &e.PaneData(intStatAssessIndex);
  for (int d = 1; d <= list->Count(); ++d) out.push_back({list->Rows.RowOfDatum(d), (*list)[d].Subset});
  return out;
}

void frmOrvaneProcessingSheet::fDialog_StatAssessIndexes_ApplySeparation(bool bApplyToDataSelection,
                                                                         bool bApplyToSubsetSelection,
                                                                         const std::array<int, 7>& SubsetIndexes) {
  const std::vector<Rules::StatAssignment> data = StatAssignments();
  if (data.empty()) {
    Services::MsgBox("No separation into statistical subsets to assess: separate the data around nuclei first.",
                     vb::vbExclamation, "Assess to Subset");
    return;
  }
  TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Separation");
  auto& grid = Ctl<forms::Grid>("DataNew");
  const int lastData = pg::LastDataRow(grid);
  const Rules::Range range = Rules::RowsOf(bApplyToDataSelection ? Rules::SelectedData : Rules::AllData, grid.Row(),
                                           grid.RowSel(), pg::kFirstDataRow, lastData);
  const std::vector<int> minors = Rules::StatSubsetMinors(data, SubsetIndexes, lastData + 1);
  grid.Redraw(false);
  for (int r = range.first; r <= range.last; ++r) {
    const int minor = minors[static_cast<std::size_t>(r)];
    if (minor < 0) continue;
    if (bApplyToSubsetSelection && grid.TextMatrix(r, pg::colSelected) != "True") continue;
    grid.TextMatrix(r, pg::colWorkingIndex, Rules::WithMinor(grid.TextMatrix(r, pg::colWorkingIndex), minor));
  }
  grid.Redraw(true);
  if (!flags.bAutoUpdate) {
    Ctl<forms::CommandButton>("cmdUpdate").Enabled(true);
    return;
  }
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(false);
}

void frmOrvaneProcessingSheet::fDialog_StatAssessIndexes_UseSelectedSubset(int Index, int subsetIndex) {
  // "X" names no minor subset: the checks stay as they are and nothing is processed again.
  if (subsetIndex < 0 || subsetIndex > 9) return;
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  for (forms::TreeNode* n : tree.Nodes()) {
    const std::string& key = n->Key();
    if (key.rfind("Set", 0) != 0) continue;
    const std::string major = key.substr(3);
    for (int i = 0; i <= 9; ++i)
      if (forms::TreeNode* sub = tree.Node("Subset" + major + "," + std::to_string(i))) sub->Checked(i == subsetIndex);
  }
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(true);
  if (Index == 0 || Index == 1) {
    forms::QuietGuard quiet(flags.bControlInitializing);
    Ctl<forms::ComboBox>("cmbStatSubsets", 0).ListIndex(0);
    Ctl<forms::ComboBox>("cmbStatSubsets", 1).ListIndex(0);
    oProcessingStatInterface->ProcessStatInitial(true);
  }
}

void frmOrvaneProcessingSheet::fDialog_StatAssessIndexes_FormUnloaded() { bDialogLoaded[dlgStatAssessIndexes] = false; }

// ---- Subset selection window -------------------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuToolsSelectMinorSubsets_Click() {
  frmDialog_SubsetSelection& d = *fDialog_SubsetSelection;
  d.nSolutions(solutions_.Count());
  for (int i = 0; i <= solutions_.Count() && i < SolutionNameCount(); ++i) {
    d.SolutionName(i, SolutionName(i));
    d.SolutionParameters(i, SolutionParameters(i));
    d.SolutionSubsets(i, SolutionSubsets(i));
    d.SolutionComment(i, SolutionComment(i));
    d.SolutionInitData(i, SolutionInitData(i));
    d.SolutionProcessParam(i, SolutionProcessParam(i));
  }
  if (!d.IsLoaded()) d.LoadForm();
  for (int i = 0; i <= 9; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.SubsetLabel(i, SubsetLabels[k]);
    d.SubsetSelect(i, SubsetSelects[k]);
    d.SubsetColor(i, static_cast<long>(SubsetColors[k]));
  }
  d.ColorBySubset(bColorBySubset);
  d.LoadSolutionCombo();
  d.Show(forms::vbModeless);
  d.FilePathName(strFilePathName);
  bDialogLoaded[dlgSubsetSelection] = true;
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::cmdSigmaOptimize_MouseDown(int, int Button) {
  if (Button == forms::vbRightButton) mnuToolsSelectMinorSubsets_Click();
}

void frmOrvaneProcessingSheet::PushSubsetSelectToWindow(int j) {
  if (!bDialogLoaded[dlgSubsetSelection] || !fDialog_SubsetSelection) return;
  fDialog_SubsetSelection->SubsetSelect(j, SubsetSelect(j));
}

void frmOrvaneProcessingSheet::PushColorBySubsetToWindow() {
  if (!bDialogLoaded[dlgSubsetSelection] || !fDialog_SubsetSelection) return;
  fDialog_SubsetSelection->ColorBySubset(bColorBySubset);
}
