// The worksheet's side of the solution management window and of the list of stored tensors.
#include <algorithm>

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// An index outside the array, negative ones included, gives a shared empty text, so callers may
// run to intSolutions even when an array is shorter. The result is a reference into the array:
// copy it if the array may be resized before use.
const std::string& At(const std::vector<std::string>& a, int i) {
  static const std::string empty;
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : empty;
}

}  // namespace

// Built on first call and reused afterwards. The callbacks capture the worksheet, and fDialogs
// keeps a plain pointer to the window that fDialog_SolutionManagement owns. Creating it does not
// load the form; the menu command does that.
frmDialog_SolutionManagement& frmOrvaneProcessingSheet::SolutionManagementDialog() {
  if (!fDialog_SolutionManagement) {
    fDialog_SolutionManagement = std::make_unique<frmDialog_SolutionManagement>();
    frmDialog_SolutionManagement& d = *fDialog_SolutionManagement;
    fDialogs[dlgSolutionManagement] = &d;
    d.ApplySolution = [this](int solution, bool bUpdate) { fDialog_SolutionManagement_ApplySolution(solution, bUpdate); };
    d.GetUpdatedSolutions = [this] { fDialog_SolutionManagement_GetUpdatedSolutions(); };
    d.RefreshSolutions = [this] { fDialog_SolutionManagement_RefreshSolutions(); };
    d.ApplyAllSolutions = [this](int start, int end, bool bStereogramOnly) {
      fDialog_SolutionManagement_ApplyAllSolutions(start, end, bStereogramOnly);
    };
    d.ReportToWord = [this](int solution) { fDialog_SolutionManagement_ReportToWord(solution); };
  }
  return *fDialog_SolutionManagement;
}

void frmOrvaneProcessingSheet::PushSolutionsToManagement() {
  // The flag is tested before SolutionManagementDialog() is called, since that call would create
  // the window just to fill it.
  if (!bDialogLoaded[dlgSolutionManagement]) return;
  fDialog_SolutionManagement_RefreshSolutions();
  SolutionManagementDialog().LoadSolutions();
}

// Sends subset texts from index `first` on. With first = 1, entry 0 is given back its own text
// from the window and entries 1 to intSolutions come from SolutionSubsetTexts.
void frmOrvaneProcessingSheet::PushSolutionSubsetsToManagement(int first) {
  if (!bDialogLoaded[dlgSolutionManagement]) return;
  frmDialog_SolutionManagement& d = SolutionManagementDialog();
  // A setter keeps the entries below its index: the entries before `first` are set again as
  // the window holds them.
  for (int i = 0; i <= intSolutions; ++i)
    d.SolutionSubsets(i, i < first ? d.SolutionSubsets(i) : At(SolutionSubsetTexts, i));
  d.LoadSolutions();
}

void frmOrvaneProcessingSheet::mnuToolsSolutionManagement_Click() {
  frmDialog_SolutionManagement& d = SolutionManagementDialog();
  if (!d.IsLoaded()) d.LoadForm();
  fDialog_SolutionManagement_RefreshSolutions();
  d.LoadSolutions();
  d.Show(forms::vbModeless);
  // From here on the two push methods reach the window; until the flag is set they return at once.
  bDialogLoaded[dlgSolutionManagement] = true;
  cOrvaneFileName names;
  d.Caption("Manage Solutions - [" + names.GetFileName(strFilePathName) + names.GetFileExtension(strFilePathName) + "]");
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::fDialog_SolutionManagement_RefreshSolutions() {
  frmDialog_SolutionManagement& d = SolutionManagementDialog();
  d.nSolutions(intSolutions);
  // The loop includes intSolutions because slot 0 is the current solution and the stored ones are
  // numbered from 1.
  for (int i = 0; i <= intSolutions; ++i) {
    d.SolutionName(i, At(SolutionNames, i));
    d.SolutionParameters(i, At(SolutionParameterTexts, i));
    d.SolutionSubsets(i, At(SolutionSubsetTexts, i));
    d.SolutionComment(i, At(SolutionCommentTexts, i));
    d.SolutionInitData(i, At(SolutionInitDataTexts, i));
    d.SolutionProcessParam(i, At(SolutionProcessParamTexts, i));
  }
  if (d.IsLoaded()) d.Refresh();
  RepositionLoadedFormsInFront();
}

// Row 0 is the current solution and row 1 the entry for a new one, so stored solution i sits at
// row i + 1. ApplySolution counts on this offset; change both together.
void frmOrvaneProcessingSheet::RebuildSolutionList() {
  auto& list = Ctl<forms::ComboBox>("cboSolutions");
  list.Clear();
  list.AddItem("Current solution (" + SolutionTag(0) + ")");
  list.AddItem("Define a new solution");
  for (int i = 1; i <= intSolutions; ++i)
    list.AddItem(std::to_string(i) + " - " + At(SolutionNames, i) + " (" + SolutionTag(i) + ")");
}

// Takes the window's edited list back into the worksheet. Slot 0, the current solution, is not
// read back, so the copy starts at 1.
void frmOrvaneProcessingSheet::fDialog_SolutionManagement_GetUpdatedSolutions() {
  frmDialog_SolutionManagement& d = SolutionManagementDialog();
  // A negative count is raised to 0, so that the arrays below keep at least slot 0.
  const int n = std::max(0, d.nSolutions());
  // The solution an "Undo Solution" would go back to: kept only while it stays where it was.
  auto record = [this](int i) {
    return At(SolutionNames, i) + '\t' + At(SolutionParameterTexts, i) + '\t' + At(SolutionSubsetTexts, i) + '\t' +
           At(SolutionInitDataTexts, i) + '\t' + At(SolutionCommentTexts, i) + '\t' + At(SolutionProcessParamTexts, i);
  };
  const bool undoPending = Ctl<forms::Menu>("mnuEditUndo").Caption() == "Undo Solution";
  // Taken before the arrays are overwritten; the same lambda is run again after the copy to see
  // whether that slot still holds the same six texts.
  const std::string undoRecord = record(intPreviousSolution);

  intSolutions = n;
  // One element more than the count, for slot 0: four solutions need five elements. All eight
  // arrays are brought to this length together.
  const auto size = static_cast<std::size_t>(n) + 1;
  for (auto* a : {&SolutionNames, &SolutionParameterTexts, &SolutionSubsetTexts, &SolutionInitDataTexts,
                  &SolutionCommentTexts, &SolutionProcessParamTexts, &SolutionSubsetBackup, &SolutionValidData})
    a->resize(size);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    SolutionNames[k] = d.SolutionName(i);
    SolutionParameterTexts[k] = d.SolutionParameters(i);
    SolutionSubsetTexts[k] = d.SolutionSubsets(i);
    SolutionCommentTexts[k] = d.SolutionComment(i);
    SolutionInitDataTexts[k] = d.SolutionInitData(i);
    SolutionProcessParamTexts[k] = d.SolutionProcessParam(i);
  }
  // Renames, deletions and moves are changes of the data file.
  bSolutionsModified = true;

  // The undo is withdrawn when its slot is gone or holds other texts. With intPreviousSolution =
  // 3, a list cut to two fails the first test, and a different solution now in slot 3 fails the
  // second.
  if (undoPending && intPreviousSolution > 0 && (intPreviousSolution > n || record(intPreviousSolution) != undoRecord)) {
    auto& undo = Ctl<forms::Menu>("mnuEditUndo");
    // An available separation undo takes the menu entry over; otherwise the entry and its
    // separator are hidden.
    if (bIndexUndoAvailable) {
      undo.Caption("Undo last separation");
    } else {
      undo.Caption("Undo");
      undo.Visible(false);
      Ctl<forms::Menu>("mnuEditSep0").Visible(false);
    }
  }
  RebuildSolutionList();
  Ctl<forms::ComboBox>("cboSolutions").ListIndex(0);
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::fDialog_SolutionManagement_ApplySolution(int SelectedSolution, bool bUpdate) {
  bApplyingSolution = true;
  auto& list = Ctl<forms::ComboBox>("cboSolutions");
  // Solution 0 maps to row 0 and solution 3 to row 4, stepping over the "Define a new solution"
  // row. A row outside the list leaves the selection as it is.
  const int entry = SelectedSolution == 0 ? 0 : SelectedSolution + 1;
  if (entry >= 0 && entry < list.ListCount()) list.ListIndex(entry);
  if (bUpdate) {
    Ctl<forms::CommandButton>("cmdSolution", 0).Enabled(false);
    auto& stop = Ctl<forms::CommandButton>("cmdSolution", 1);
    stop.Caption("Stop");
    stop.ToolTipText("Stop recording");
  }
  SelectSolutionSubsets(intCurrentSolution);
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  const std::string tag = SolutionTag(SelectedSolution);
  const std::string& initData = At(SolutionInitDataTexts, SelectedSolution);
  // Tags are compared with their padding: "PBT" needs its three trailing spaces to match. A tag
  // that fits no branch runs no tab. The initial data is written after the tab has run, and
  // initData refers to the array element itself, so SolutionInitDataTexts must not be resized in
  // between.
  if (tag == "PBT   ") {
    RunTabForReport(4);
    Ctl<forms::TextBox>("TxtPBT", 1).Text(initData);
  } else if (tag == "Dieder") {
    RunTabForReport(5);
    Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue").Text(initData);
  } else if (tag == "ROptim") {
    const std::string& params = At(SolutionParameterTexts, SelectedSolution);
    StressParameterArray tensor = CurrentStressParameters;
    // The tensor text is up to 34 characters from offset 8. The length test matters because substr
    // throws when the offset lies beyond the end.
    cOrvaneSub().ExtractTensorParameters(params.size() > 8 ? params.substr(8, 34) : std::string(), tensor);
    ApplyCurrentTensor(tensor);
    // The tensor is already applied here. If tab 6 is not yet shown, bKeepTensorOnTabChange is
    // guarded for just the call that switches to it.
    if (CurrentTab() == 6) {
      RunTabForReport(6);
    } else {
      forms::QuietGuard keep(bKeepTensorOnTabChange);
      RunTabForReport(6);
    }
    Ctl<forms::TextBox>("txtShear", 0).Text(initData);
  }
  CopySolutionToCurrent(intCurrentSolution);
  // Recording starts only after the tab has run and the solution has been copied to the current
  // one.
  if (bUpdate) bRecordingSolution = true;
  bApplyingSolution = false;
  RepositionLoadedFormsInFront();
}

// ---- The list of stored tensors ------------------------------------------------------------------

void frmOrvaneProcessingSheet::cmdRotOptim_LoadTensor_Click() {
  RepositionOptionForm();
  // An open list is brought forward, otherwise a new one is made; both are then refilled and
  // shown.
  if (bLoadTensorDialogLoaded && fLoadTensor) {
    fLoadTensor->ZOrder(0);
  } else {
    fLoadTensor = std::make_unique<frmLoadTensor>();
    fLoadTensor->ApplyNewTensor = [this](int& index) { fLoadTensor_ApplyNewTensor(index); };
    fLoadTensor->SetToNothing = [this] { fLoadTensor_SetToNothing(); };
    bLoadTensorDialogLoaded = true;
  }
  frmLoadTensor& list = *fLoadTensor;
  list.FilePathName(SolutionFilePath().empty() ? std::string() : strFilePathName);
  list.Tag(strFilePathName);
  list.FillTensorList();
  list.Show(forms::vbModeless);
  RepositionLoadedFormsInFront();
}

// The index passed in is not used: parameters 1 to 11 are read from the window, while element 0
// keeps its value from CurrentStressParameters. The tensor must be applied before the shear is
// processed, and the plot and curves follow from that.
void frmOrvaneProcessingSheet::fLoadTensor_ApplyNewTensor(int) {
  if (!fLoadTensor) return;
  cProcessingShearInterface& e = *oProcessingShearInterface;
  StressParameterArray tensor = CurrentStressParameters;
  for (int i = 1; i <= 11; ++i) tensor[static_cast<std::size_t>(i)] = fLoadTensor->TensorParameter(i);
  ApplyCurrentTensor(tensor);
  e.ProcessShear();
  e.ShearDrawPlot();
  cmdShearRegressionCurvesUpdate_Click(0);
  RepositionOptionForm();
}

void frmOrvaneProcessingSheet::fLoadTensor_SetToNothing() {
  // Raised from the list's own unload: the window lives on until that unload has returned.
  closedLoadTensor = std::move(fLoadTensor);
  // With the flag down, the next click on the command builds a fresh window instead of raising
  // this one.
  bLoadTensorDialogLoaded = false;
}
