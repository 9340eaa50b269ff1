// The solution manager's controls, the solution management menu and the list of stored tensors
// wired to the solutions part (cProcessingSolutions), which handles them.
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingIndexCommandsLink.h"
#include "processing/cProcessingSolutions.h"


void frmOrvaneProcessingSheet::WireSolutions() {
  // A drop-down list: its shown text is the selected entry's, suffix included.
  Ctl<forms::ComboBox>("cboSolutions").Style(2);
  Ctl<forms::ComboBox>("cboSolutions").Click = [&solutions = solutions_] { solutions.ListClick(); };
  WireArray<forms::CommandButton>("cmdSolution", [this](forms::CommandButton& b) {
    const int index = b.Index();
    b.Click = [&solutions = solutions_, index] { solutions.ButtonClick(index); };
  });
  Ctl<forms::Menu>("mnuToolsSolutionManagement").Click = [&solutions = solutions_] { solutions.OpenManagement(); };
  Ctl<forms::CommandButton>("cmdRotOptim_LoadTensor").Click = [&solutions = solutions_] {
    solutions.ShowStoredTensors();
  };
  IndexCommands().SolutionSubsetsToManager([&solutions = solutions_] { solutions.PushSubsetsToManagement(1); });
}
