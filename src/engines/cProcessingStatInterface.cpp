#include "engines/cProcessingStatInterface.h"
#include "engines/mEngineControls.h"

#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

cProcessingStatInterface::cProcessingStatInterface()
    : oStatNet{std::make_unique<cStereonet>(), std::make_unique<cStereonet>()} {}

cProcessingStatInterface::~cProcessingStatInterface() = default;

void cProcessingStatInterface::TransferForm(forms::Form& fForm, cProcessingSheetLink& link) {
  fProcessingSheet = &fForm;
  mLink = &link;
}

void cProcessingStatInterface::Weighting(bool v) {
  bWeighting = v;
  PlaneWeights.Reweight(intWeightingMode, bWeighting);
  LineWeights.Reweight(intWeightingMode, bWeighting);
}

void cProcessingStatInterface::RefreshDataRowIndex() {
  if (!fProcessingSheet) return;
  auto* grid = mEngineControls::Reach<forms::Grid>(fProcessingSheet, "DataNew");
  if (!grid) return;
  for (cDataRowLinks* list : {&Lineaments, &Planes, &Lines, &SHmax}) list->Refresh(*grid);
}
