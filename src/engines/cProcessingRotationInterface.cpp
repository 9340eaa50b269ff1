#include "engines/cProcessingRotationInterface.h"
#include "engines/mEngineControls.h"

#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

cProcessingRotationInterface::cProcessingRotationInterface()
    : oNets{std::make_unique<cStereonet>(), std::make_unique<cStereonet>()},
      oInsertNet(std::make_unique<cStereonet>()) {}

cProcessingRotationInterface::~cProcessingRotationInterface() = default;

void cProcessingRotationInterface::TransferForm(forms::Form& fForm, cProcessingSheetLink& link) {
  fProcessingSheet = &fForm;
  mLink = &link;
}

void cProcessingRotationInterface::RefreshDataRowIndex() {
  if (!fProcessingSheet) return;
  if (auto* grid = mEngineControls::Reach<forms::Grid>(fProcessingSheet, "DataNew")) Data.Refresh(*grid);
}
