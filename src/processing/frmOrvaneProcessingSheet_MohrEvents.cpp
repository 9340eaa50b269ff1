// The engines' events that keep the two Mohr diagrams, the Mohr tab's net and the optimisation
// result net in step with the optimisation and with the grid's current datum, and the right
// dihedron engine's request to sort the grid on its results. The Mohr events forward to the shear
// commands part (cProcessingShearCommands); the connection stays here.
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingShearCommands.h"

void frmOrvaneProcessingSheet::ConnectSeparationEngineEvents() {
  engines_.oProcessingDiederInterface->SortResults = [this] { oProcessingDiederInterface_SortResults(); };
  engines_.oProcessingShearInterface->DrawMohr = [this] { oProcessingShearInterface_DrawMohr(); };
  engines_.oProcessingShearInterface->RefreshMohr = [this](int Index) { oProcessingShearInterface_RefreshMohr(Index); };
  engines_.oProcessingShearInterface->HighlightDataOnMohrCircle = [this](int) {
    oProcessingShearInterface_HighlightDataOnMohrCircle();
  };
  engines_.oProcessingMohrInterface->HighlightDataOnShearNet = [this] { oProcessingMohrInterface_HighlightDataOnShearNet(); };
}

void frmOrvaneProcessingSheet::oProcessingShearInterface_DrawMohr() { shearCommands_.oProcessingShearInterface_DrawMohr(); }
void frmOrvaneProcessingSheet::oProcessingShearInterface_RefreshMohr(int Index) {
  shearCommands_.oProcessingShearInterface_RefreshMohr(Index);
}
void frmOrvaneProcessingSheet::oProcessingShearInterface_HighlightDataOnMohrCircle() {
  shearCommands_.oProcessingShearInterface_HighlightDataOnMohrCircle();
}
void frmOrvaneProcessingSheet::oProcessingMohrInterface_HighlightDataOnShearNet() {
  shearCommands_.oProcessingMohrInterface_HighlightDataOnShearNet();
}
