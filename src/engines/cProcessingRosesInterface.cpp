#include "engines/cProcessingRosesInterface.h"

#include "graphics/cStereonet.h"

cProcessingRosesInterface::cProcessingRosesInterface() : oRoseStereonet(std::make_unique<cStereonet>()) {}

cProcessingRosesInterface::~cProcessingRosesInterface() = default;

void cProcessingRosesInterface::TransferForm(forms::Form& fForm, cProcessingSheetLink& link) {
  fProcessingSheet = &fForm;
  mLink = &link;
}

void cProcessingRosesInterface::Weighting(int weightingMode, bool bOn) {
  intWeightingMode = weightingMode;
  bWeighting = bOn;
  for (cDataWeights* list : {&Planes, &Lines, &Pitches, &Rakes, &Axes}) list->Reweight(intWeightingMode, bWeighting);
}
