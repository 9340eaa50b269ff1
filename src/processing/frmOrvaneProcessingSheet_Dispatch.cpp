// What the worksheet asks of the engine of the current tab.
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/TabStrip.h"
#include "processing/frmOrvaneProcessingSheet.h"

int frmOrvaneProcessingSheet::CurrentTab() const { return Ctl<forms::TabStrip>("sstProcessing").Tab(); }

bool frmOrvaneProcessingSheet::TransferData(bool bUpdateInitialDataNumber) {
  const int tab = CurrentTab();
  if (tab >= 6 && tab <= 8) {
    if (bUpdateInitialDataNumber) oProcessingShearInterface->ResetInitialDataNumber = 0;
  }
  return true;
}

void frmOrvaneProcessingSheet::SolutionRecording() {
  // The current solution follows the subsets in use.
  if (SolutionSubsetTexts.empty()) SolutionSubsetTexts.resize(1);
  SolutionSubsetTexts[0] = SubsetUsed(false);
}

void frmOrvaneProcessingSheet::RefreshDataRowIndexOfEngines() {
  // Each engine that holds data finds its rows again by their keys.
  oProcessingPBTInterface->RefreshDataRowIndex();
}


