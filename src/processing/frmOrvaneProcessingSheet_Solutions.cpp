// The worksheet's handlers of the solution manager, the solution management window and the list
// of stored tensors: each forwards to the solutions part (cProcessingSolutions).
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingSolutions.h"

std::string frmOrvaneProcessingSheet::SolutionTag(int k) const { return solutions_.Tag(k); }

void frmOrvaneProcessingSheet::WireSolutions() {
  // A drop-down list: its shown text is the selected entry's, suffix included.
  Ctl<forms::ComboBox>("cboSolutions").Style(2);
  Ctl<forms::ComboBox>("cboSolutions").Click = [this] { cboSolutions_Click(); };
  WireArray<forms::CommandButton>("cmdSolution", [this](forms::CommandButton& b) {
    const int index = b.Index();
    b.Click = [this, index] { cmdSolution_Click(index); };
  });
  Ctl<forms::Menu>("mnuToolsSolutionManagement").Click = [this] { mnuToolsSolutionManagement_Click(); };
  Ctl<forms::CommandButton>("cmdRotOptim_LoadTensor").Click = [this] { cmdRotOptim_LoadTensor_Click(); };
  indexCommands_.SolutionSubsetsToManager([this] { PushSolutionSubsetsToManagement(1); });
}

void frmOrvaneProcessingSheet::cboSolutions_Click() { solutions_.ListClick(); }
void frmOrvaneProcessingSheet::cmdSolution_Click(int Index) { solutions_.ButtonClick(Index); }
void frmOrvaneProcessingSheet::SelectSolutionSubsets(int index) { solutions_.CheckSubsetsOf(index); }
void frmOrvaneProcessingSheet::UndoSolution() { solutions_.Undo(); }
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_UpdateSolutionInProcessingSheet(int index) {
  solutions_.UpdateFromSeparation(index);
}

frmDialog_SolutionManagement& frmOrvaneProcessingSheet::SolutionManagementDialog() { return solutions_.ManagementWindow(); }
void frmOrvaneProcessingSheet::mnuToolsSolutionManagement_Click() { solutions_.OpenManagement(); }
void frmOrvaneProcessingSheet::fDialog_SolutionManagement_RefreshSolutions() { solutions_.RefreshManagement(); }
void frmOrvaneProcessingSheet::fDialog_SolutionManagement_GetUpdatedSolutions() { solutions_.TakeBackFromManagement(); }
void frmOrvaneProcessingSheet::fDialog_SolutionManagement_ApplySolution(int SelectedSolution, bool bUpdate) {
  solutions_.ApplyFromManagement(SelectedSolution, bUpdate);
}
void frmOrvaneProcessingSheet::PushSolutionSubsetsToManagement(int first) { solutions_.PushSubsetsToManagement(first); }

void frmOrvaneProcessingSheet::cmdRotOptim_LoadTensor_Click() { solutions_.ShowStoredTensors(); }
void frmOrvaneProcessingSheet::fLoadTensor_ApplyNewTensor(int CurrentIndex) { solutions_.ApplyStoredTensor(CurrentIndex); }
void frmOrvaneProcessingSheet::fLoadTensor_SetToNothing() { solutions_.StoredTensorsClosed(); }
