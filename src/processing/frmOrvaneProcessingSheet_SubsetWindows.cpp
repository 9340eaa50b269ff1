// The worksheet's handlers of its two subset tool windows, the statistical assessment window and
// the subset selection window: the wiring, and each handler forwarding to the subset windows part
// (cProcessingSubsetWindows).
#include "platform/forms/Control.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSubsetWindows.h"

void frmOrvaneProcessingSheet::WireSubsetWindows() {
  subsetWindows_.Create();
  frmDialog_StatAssessIndexes& a = subsetWindows_.AssessmentWindow();
  dialogs_.fDialogs[dlgStatAssessIndexes] = &a;
  a.FormUnloaded = [this] { fDialog_StatAssessIndexes_FormUnloaded(); };
  a.ApplySeparation = [this](bool data, bool subsets, const std::array<int, 7>& indexes) {
    fDialog_StatAssessIndexes_ApplySeparation(data, subsets, indexes);
  };
  a.UseSelectedSubset = [this](int index, int minor) { fDialog_StatAssessIndexes_UseSelectedSubset(index, minor); };
  for (int i = 0; i <= 2; ++i)
    if (forms::Control* b = Find("cmdStatSubsets", i)) b->Click = [this, i] { cmdStatSubsets_Click(i); };

  frmDialog_SubsetSelection& s = subsetWindows_.SelectionWindow();
  dialogs_.fDialogs[dlgSubsetSelection] = &s;
  s.FormUnloaded = [this] { fDialog_SubsetSelection_FormUnloaded(); };
  s.TransferSubsetParameters = [this] {
    const frmDialog_SubsetSelection& w = subsetWindows_.SelectionWindow();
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

void frmOrvaneProcessingSheet::cmdStatSubsets_Click(int Index) { subsetWindows_.cmdStatSubsets_Click(Index); }
void frmOrvaneProcessingSheet::fDialog_StatAssessIndexes_ApplySeparation(bool bApplyToDataSelection,
                                                                         bool bApplyToSubsetSelection,
                                                                         const std::array<int, 7>& SubsetIndexes) {
  subsetWindows_.fDialog_StatAssessIndexes_ApplySeparation(bApplyToDataSelection, bApplyToSubsetSelection,
                                                           SubsetIndexes);
}
void frmOrvaneProcessingSheet::fDialog_StatAssessIndexes_UseSelectedSubset(int Index, int subsetIndex) {
  subsetWindows_.fDialog_StatAssessIndexes_UseSelectedSubset(Index, subsetIndex);
}
void frmOrvaneProcessingSheet::fDialog_StatAssessIndexes_FormUnloaded() {
  subsetWindows_.fDialog_StatAssessIndexes_FormUnloaded();
}

void frmOrvaneProcessingSheet::mnuToolsSelectMinorSubsets_Click() { subsetWindows_.mnuToolsSelectMinorSubsets_Click(); }
void frmOrvaneProcessingSheet::cmdSigmaOptimize_MouseDown(int Index, int Button) {
  subsetWindows_.cmdSigmaOptimize_MouseDown(Index, Button);
}
void frmOrvaneProcessingSheet::PushSubsetSelectToWindow(int j) { subsetWindows_.PushSubsetSelectToWindow(j); }
void frmOrvaneProcessingSheet::PushColorBySubsetToWindow() { subsetWindows_.PushColorBySubsetToWindow(); }

void frmOrvaneProcessingSheet::ApplyCurrentTensor(const StressParameterArray& tensor) {
  subsetWindows_.ApplyCurrentTensor(tensor);
}
void frmOrvaneProcessingSheet::fDialog_SubsetSelection_ApplyCurrentTensor(int Index, const SubsetTensorTable& Tensors) {
  subsetWindows_.fDialog_SubsetSelection_ApplyCurrentTensor(Index, Tensors);
}
void frmOrvaneProcessingSheet::fDialog_SubsetSelection_ApplySubsetSelection(
    bool bApplyToSubsetSelection, const std::array<std::string, 10>& Label, const std::array<bool, 10>& Select,
    const std::array<forms::Color, 10>& Color, bool bCheckMajorSubsetsAfterApply) {
  subsetWindows_.fDialog_SubsetSelection_ApplySubsetSelection(bApplyToSubsetSelection, Label, Select, Color,
                                                              bCheckMajorSubsetsAfterApply);
}
void frmOrvaneProcessingSheet::fDialog_SubsetSelection_TransferSubsetParameters(const MinorSubsetParameters& p) {
  subsetWindows_.fDialog_SubsetSelection_TransferSubsetParameters(p.Label, p.Select, p.Color, p.ColorBySubset);
}
void frmOrvaneProcessingSheet::fDialog_SubsetSelection_TransferData() {
  subsetWindows_.fDialog_SubsetSelection_TransferData();
}
void frmOrvaneProcessingSheet::fDialog_SubsetSelection_FormUnloaded() {
  subsetWindows_.fDialog_SubsetSelection_FormUnloaded();
}
