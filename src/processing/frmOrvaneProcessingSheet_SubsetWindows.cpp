// The worksheet's two subset tool windows, the statistical assessment window and the subset
// selection window, and the commands that open them, wired to the subset windows part
// (cProcessingSubsetWindows), which handles them.
#include "platform/forms/Control.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSubsetWindows.h"

// Creates both windows before anything else, because the references taken from subsetWindows_ are
// then wired and entered in the dialog table as plain pointers. The callbacks hold a reference to
// subsetWindows_ and not to the sheet, so that member has to outlive every control and window
// wired here. Window events are passed on with their arguments, except the parameter transfer,
// which reads its values back from the window. Buttons and the menu entry are looked up by name,
// and one that is not found is left without a handler.
void frmOrvaneProcessingSheet::WireSubsetWindows() {
  subsetWindows_.Create();
  frmDialog_StatAssessIndexes& a = subsetWindows_.AssessmentWindow();
  dialogs_.fDialogs[dlgStatAssessIndexes] = &a;
  a.FormUnloaded = [&subsetWindows = subsetWindows_] { subsetWindows.fDialog_StatAssessIndexes_FormUnloaded(); };
  a.ApplySeparation = [&subsetWindows = subsetWindows_](bool data, bool subsets, const std::array<int, 7>& indexes) {
    subsetWindows.fDialog_StatAssessIndexes_ApplySeparation(data, subsets, indexes);
  };
  a.UseSelectedSubset = [&subsetWindows = subsetWindows_](int index, int minor) {
    subsetWindows.fDialog_StatAssessIndexes_UseSelectedSubset(index, minor);
  };
  // The index i is captured by value, so each button keeps its own number after the loop ends.
  for (int i = 0; i <= 2; ++i)
    if (forms::Control* b = Find("cmdStatSubsets", i))
      b->Click = [&subsetWindows = subsetWindows_, i] { subsetWindows.cmdStatSubsets_Click(i); };

  frmDialog_SubsetSelection& s = subsetWindows_.SelectionWindow();
  dialogs_.fDialogs[dlgSubsetSelection] = &s;
  s.FormUnloaded = [&subsetWindows = subsetWindows_] { subsetWindows.fDialog_SubsetSelection_FormUnloaded(); };
  // This event carries no arguments, so the ten labels, ticks and colours are read from the window
  // when it fires, which hands on their state at that moment.
  s.TransferSubsetParameters = [&subsetWindows = subsetWindows_] {
    const frmDialog_SubsetSelection& w = subsetWindows.SelectionWindow();
    std::array<std::string, 10> labels{};
    std::array<bool, 10> selects{};
    std::array<forms::Color, 10> colors{};
    for (int i = 0; i <= 9; ++i) {
      const auto k = static_cast<std::size_t>(i);
      labels[k] = w.SubsetLabel(i);
      selects[k] = w.SubsetSelect(i);
      colors[k] = w.SubsetColor(i);
    }
    subsetWindows.fDialog_SubsetSelection_TransferSubsetParameters(labels, selects, colors, w.ColorBySubset());
  };
  // Unlike the parameter transfer, this event brings its own arrays, and they are passed on
  // unchanged.
  s.ApplySubsetSelection = [&subsetWindows = subsetWindows_](
                               bool toSubsets, const frmDialog_SubsetSelection::Labels& labels,
                               const frmDialog_SubsetSelection::Selects& selects,
                               const frmDialog_SubsetSelection::Colors& colors, bool checkMajor) {
    subsetWindows.fDialog_SubsetSelection_ApplySubsetSelection(toSubsets, labels, selects, colors, checkMajor);
  };
  s.ApplyCurrentTensor = [&subsetWindows = subsetWindows_](int row,
                                                           const frmDialog_SubsetSelection::TensorTable& tensors) {
    subsetWindows.fDialog_SubsetSelection_ApplyCurrentTensor(row, tensors);
  };
  s.TransferData = [&subsetWindows = subsetWindows_] { subsetWindows.fDialog_SubsetSelection_TransferData(); };
  if (forms::Control* m = Find("mnuToolsSelectMinorSubsets"))
    m->Click = [&subsetWindows = subsetWindows_] { subsetWindows.mnuToolsSelectMinorSubsets_Click(); };
  // All 22 buttons report the mouse press with the button used, whereas the loop below adds a
  // click handler for 12 to 21 only. A left click on one of those ten therefore reaches both
  // handlers, the press first.
  for (int i = 0; i <= 21; ++i)
    if (forms::Control* b = Find("cmdSigmaOptimize", i))
      b->MouseDown = [&subsetWindows = subsetWindows_, i](int button, int, float, float) {
        subsetWindows.cmdSigmaOptimize_MouseDown(i, button);
      };
  for (int i = 12; i <= 21; ++i)
    if (forms::Control* b = Find("cmdSigmaOptimize", i))
      b->Click = [&subsetWindows = subsetWindows_, i] { subsetWindows.cmdSigmaOptimize_Click(i); };
}
