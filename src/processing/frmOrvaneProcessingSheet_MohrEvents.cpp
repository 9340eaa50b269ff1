// The engines' events that keep the two Mohr diagrams, the Mohr tab's net and the optimisation
// result net in step with the optimisation and with the grid's current datum, and the right
// dihedron engine's request to sort the grid on its results. The Mohr events are connected to
// the shear commands part (cProcessingShearCommands), which handles them.
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingShearCommands.h"
#include "processing/cProcessingGridEditorLink.h"

void frmOrvaneProcessingSheet::ConnectSeparationEngineEvents() {
  engines_.oProcessingDiederInterface->SortResults = [&gridEditor = GridEditor()] { gridEditor.SortResultsColumn(); };
  engines_.oProcessingShearInterface->DrawMohr = [&shearCommands = shearCommands_] {
    shearCommands.oProcessingShearInterface_DrawMohr();
  };
  engines_.oProcessingShearInterface->RefreshMohr = [&shearCommands = shearCommands_](int Index) {
    shearCommands.oProcessingShearInterface_RefreshMohr(Index);
  };
  engines_.oProcessingShearInterface->HighlightDataOnMohrCircle = [&shearCommands = shearCommands_](int) {
    shearCommands.oProcessingShearInterface_HighlightDataOnMohrCircle();
  };
  engines_.oProcessingMohrInterface->HighlightDataOnShearNet = [&shearCommands = shearCommands_] {
    shearCommands.oProcessingMohrInterface_HighlightDataOnShearNet();
  };
}
