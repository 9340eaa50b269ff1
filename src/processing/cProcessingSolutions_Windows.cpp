// The solution management window and the optimisation tab's list of stored tensors, as the
// worksheet's solutions show them; the worksheet's handlers of their events forward here.
#include <algorithm>
#include <utility>
#include <vector>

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
#include "processing/cProcessingSelection.h"
#include "processing/cProcessingSolutions.h"
#include "processing/ProcessingDocument.h"
#include "processing/cProcessingStressSeparation.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/cProcessingSolutionsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/ProcessingRunState.h"
#include "processing/cOptionFormPlacement.h"
#include "processing/cIndexColumnUndo.h"

// Creates two modeless windows on demand and carries their requests back into the worksheet's
// solutions. The management window works on its own copy of the records: RefreshManagement hands
// over entry 0, the current solution, and the numbered ones after it, LoadSolutions has the window
// take them up, and TakeBackFromManagement replaces the stored solutions with the window's. The
// push methods do nothing until OpenManagement has raised the dialog's loaded flag. Applying a
// solution or a stored tensor selects it, then runs the processing and refreshes what the sheet
// shows.
frmDialog_SolutionManagement& cProcessingSolutions::ManagementWindow() {
  if (!management_) {
    management_ = std::make_unique<frmDialog_SolutionManagement>();
    frmDialog_SolutionManagement& d = *management_;
    // The shared dialog table receives only the address; management_ keeps the ownership, so the
    // entry is good only while management_ holds this window.
    dialogs_->fDialogs[dlgSolutionManagement] = &d;
    d.ApplySolution = [this](int solution, bool bUpdate) { ApplyFromManagement(solution, bUpdate); };
    d.GetUpdatedSolutions = [this] { TakeBackFromManagement(); };
    d.RefreshSolutions = [this] { RefreshManagement(); };
    // The reports the window asks for are told to the run state, whose reports make them.
    d.ApplyAllSolutions = [this](int start, int end, bool bStereogramOnly) {
      run_->SolutionsReportAsked.Tell(
          {.FirstSolution = start, .LastSolution = end, .StereogramOnly = bStereogramOnly, .Solution = std::nullopt});
    };
    // Solution is set here and left empty by the range request above, so a listener can tell the
    // two kinds of report apart by whether it holds a value.
    d.ReportToWord = [this](int solution) { run_->SolutionsReportAsked.Tell({.Solution = solution}); };
  }
  return *management_;
}

void cProcessingSolutions::PushToManagement() {
  // Tested before ManagementWindow() is called, because that call would build the window merely to
  // refresh it.
  if (!dialogs_->bDialogLoaded[dlgSolutionManagement]) return;
  RefreshManagement();
  ManagementWindow().LoadSolutions();
}

void cProcessingSolutions::ShowCurrentInWindows() {
  if (dialogs_->bDialogLoaded[dlgSolutionManagement]) {
    ManagementWindow().CurrentSolution(Solution(0));
  }
  own_->ShowCurrentSolutionInSeparation();
}

// Changes only the subsets in the window's own copy, so other fields edited there survive;
// PushToManagement overwrites whole records instead.
void cProcessingSolutions::PushSubsetsToManagement(int first) {
  if (!dialogs_->bDialogLoaded[dlgSolutionManagement]) return;
  frmDialog_SolutionManagement& d = ManagementWindow();
  // The entries before `first` keep the subsets the window holds; the window's entries past the
  // count keep no subsets.
  std::vector<SolutionRecord> copy = d.Solutions();
  // One more than the count because entry 0 is the current solution: a count of 3 gives n = 4,
  // indices 0 to 3. A negative count is taken as 0.
  const auto n = static_cast<std::size_t>(std::max(0, Count())) + 1;
  // The copy grows but is not cut, so records the window holds past the count stay in it.
  if (copy.size() < n) copy.resize(n);
  for (std::size_t i = 0; i < copy.size(); ++i) {
    if (i >= n) copy[i].subsets.clear();
    else if (static_cast<int>(i) >= first) copy[i].subsets = Solution(static_cast<int>(i)).subsets;
  }
  d.Solutions(std::move(copy));
  d.LoadSolutions();
}

void cProcessingSolutions::OpenManagement() {
  frmDialog_SolutionManagement& d = ManagementWindow();
  // Loading comes before the refresh, since RefreshManagement redraws only a loaded form.
  if (!d.IsLoaded()) d.LoadForm();
  RefreshManagement();
  d.LoadSolutions();
  d.Show(forms::vbModeless);
  // From here on the push methods and ShowCurrentInWindows reach the window.
  dialogs_->bDialogLoaded[dlgSolutionManagement] = true;
  cOrvaneFileName names;
  d.Caption("Manage Solutions - [" + names.GetFileName(document_->FilePathName) + names.GetFileExtension(document_->FilePathName) + "]");
  worksheet_->RepositionLoadedFormsInFront();
}

void cProcessingSolutions::RefreshManagement() {
  frmDialog_SolutionManagement& d = ManagementWindow();
  d.nSolutions(Count());
  std::vector<SolutionRecord> copy;
  // The bound is inclusive: a count of 3 copies four records, the current solution first.
  for (int i = 0; i <= Count(); ++i) copy.push_back(Solution(i));
  d.Solutions(std::move(copy));
  if (d.IsLoaded()) d.Refresh();
  worksheet_->RepositionLoadedFormsInFront();
}

void cProcessingSolutions::RebuildList() {
  auto& list = views_->sheet.cboSolutions();
  list.Clear();
  list.AddItem("Current solution (" + Tag(0) + ")");
  list.AddItem("Define a new solution");
  // Two fixed entries come first, so solution i sits at list index i + 1; ApplyFromManagement
  // relies on this offset.
  for (int i = 1; i <= Count(); ++i)
    list.AddItem(std::to_string(i) + " - " + Solution(i).name + " (" + Tag(i) + ")");
}

void cProcessingSolutions::TakeBackFromManagement() {
  frmDialog_SolutionManagement& d = ManagementWindow();
  const int n = std::max(0, d.nSolutions());
  // The solution an "Undo Solution" would go back to: kept only while it stays where it was.
  const bool undoPending = views_->sheet.mnuEditUndo().Caption() == "Undo Solution";
  const int previous = PreviousSelected();
  // Taken before Replace, as afterwards the same number may stand for another solution.
  const std::string undoRecord = RecordLine(previous);

  Replace(n, [&d](int i) { return d.Solution(i); });

  // The undo is withdrawn if its solution is gone or altered. With previous = 4 and n = 3 the
  // first test decides, and no record line is asked for a solution that no longer exists.
  if (undoPending && previous > 0 && (previous > n || RecordLine(previous) != undoRecord))
    WithdrawSolutionUndo();
  RebuildList();
  views_->sheet.cboSolutions().ListIndex(0);
  worksheet_->RepositionLoadedFormsInFront();
}

void cProcessingSolutions::ApplyFromManagement(int SelectedSolution, bool bUpdate) {
  dialogs_->bApplyingSolution = true;
  auto& list = views_->sheet.cboSolutions();
  // Skips the "Define a new solution" entry: 0 stays 0, solution 3 becomes index 4. An index
  // outside the list leaves the selection unchanged.
  const int entry = SelectedSolution == 0 ? 0 : SelectedSolution + 1;
  if (entry >= 0 && entry < list.ListCount()) list.ListIndex(entry);
  if (bUpdate) {
    views_->sheet.cmdSolution(0).Enabled(false);
    auto& stop = views_->sheet.cmdSolution(1);
    stop.Caption("Stop");
    stop.ToolTipText("Stop recording");
  }
  // The solution's subsets are ticked before the tree and sheet are refreshed, because the marking
  // and the counts taken below depend on those ticks.
  CheckSubsetsOf(Selected());
  tree_->Update();
  sheet_->MarkSelectedData(false);
  sheet_->ShowNonSelectedSubsets();
  sheet_->HighlightSelectedSubsets();
  const std::string tag = Tag(SelectedSolution);
  // nT of the tab that takes the solution: the selection's count over the solution's ticks, now
  // marked (it is the stored count unless the data moved since the solution was stored).
  const auto initDataOf = [&](int tab) { return std::to_string(selection_->InitialData(tab)); };
  // Tags are compared at six characters, so the trailing blanks after PBT are part of the match.
  if (tag == "PBT   ") {
    worksheet_->RunTab(4);
    views_->pbt.TxtPBT(1).Text(initDataOf(4));
  } else if (tag == "Dieder") {
    worksheet_->RunTab(5);
    views_->dieder.txtDiederDataInitialSubsetValue().Text(initDataOf(5));
  } else if (tag == "ROptim") {
    const std::string& params = Solution(SelectedSolution).parameters;
    // Takes up to 34 characters from position 8. The size test matters because substr throws when
    // the start lies beyond the end; shorter text yields an empty string, parsed with the current
    // tensor at hand.
    run_->TensorApplied.Tell(stress_text::ParseSolutionPart(
        params.size() > 8 ? params.substr(8, 34) : std::string(), run_->CurrentTensor.Value()));
    if (worksheet_->ActiveTab() == ProcessingTab::Optimisation) {
      worksheet_->RunTab(6);
    } else {
      // Turning to the tab is this command's: the tab left hands on no tensor over the solution's.
      forms::QuietGuard keep(KeepTensorOnTabChangeFlag());
      worksheet_->RunTab(6);
    }
    views_->shear.txtShear(0).Text(initDataOf(6));
  }
  ShowCopyToCurrent(Selected());
  // Recording starts only after the tab has run and its initial count is shown.
  if (bUpdate) Recording(true);
  dialogs_->bApplyingSolution = false;
  worksheet_->RepositionLoadedFormsInFront();
}

// ---- The list of stored tensors ------------------------------------------------------------------

void cProcessingSolutions::ShowStoredTensors() {
  placement_->RepositionOptionForm();
  // Both the flag and the pointer must hold, as StoredTensorsClosed gives up both; a reused window
  // keeps the callbacks wired when it was opened.
  if (StoredTensorsLoaded() && StoredTensors()) {
    StoredTensors()->ZOrder(0);
  } else {
    frmLoadTensor& opened = OpenStoredTensors();
    opened.ApplyNewTensor = [this](int& index) { ApplyStoredTensor(index); };
    opened.SetToNothing = [this] { StoredTensorsClosed(); };
  }
  frmLoadTensor& list = *StoredTensors();
  // Without a solution file the list gets an empty path, while its tag still carries the data
  // file's path.
  list.FilePathName(document_->SolutionFilePath().empty() ? std::string() : document_->FilePathName);
  list.Tag(document_->FilePathName);
  list.FillTensorList();
  list.Show(forms::vbModeless);
  worksheet_->RepositionLoadedFormsInFront();
}

// The index passed by the list is ignored; the tensor is read from the window itself, and nothing
// happens once that window has been let go.
void cProcessingSolutions::ApplyStoredTensor(int) {
  frmLoadTensor* list = StoredTensors();
  if (!list) return;
  cProcessingShearInterface& e = *engines_->oProcessingShearInterface;
  // The tensor is announced before processing and drawing, so that both follow the one just
  // chosen.
  run_->TensorApplied.Tell(list->Tensor());
  e.ProcessShear();
  e.ShearDrawPlot();
  run_->ShearInputChanged.Tell();
  placement_->RepositionOptionForm();
}

void cProcessingSolutions::StoredTensorsClosed() {
  // Raised from the list's own unload: the window lives on until that unload has returned.
  closedStoredTensors_ = std::move(storedTensors_);
  // With the flag down, the next ShowStoredTensors opens a new window and wires it afresh.
  storedTensorsLoaded_ = false;
}
