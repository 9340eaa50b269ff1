#include "engines/cProcessingStereoInterface.h"
#include "engines/mEngineControls.h"

#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

cProcessingStereoInterface::cProcessingStereoInterface()
    : oNetStereo(std::make_unique<cStereonet>()),
      oNetLegend(std::make_unique<cStereonet>()),
      oNetFrohlich(std::make_unique<cStereonet>()) {
  mSettings.Rose.NetRoseBG = true;
  mSettings.Net.NetGrid = true;
  mSettings.Rose.NetRoseLineament = true;
  mSettings.Rose.NetRoseLineamentColor = 16576;
}

cProcessingStereoInterface::~cProcessingStereoInterface() = default;

void cProcessingStereoInterface::TransferForm(forms::Form& fForm, cProcessingSheetLink& link) {
  fProcessingSheet = &fForm;
  mLink = &link;
}

void cProcessingStereoInterface::Settings(const EngineSettings& s) {
  cTabEngineSettings::Settings(s);
  const int code = s.Net.DisplayTextSize;
  sngTextSizeFactor = code == 2 ? 0.66667f : code == 1 ? 0.8f : 1.0f;
}

void cProcessingStereoInterface::FrohlichColor(float fR, float fG, float fB, int& fColor) const {
  oNetFrohlich->FrohlichColor(fR, fG, fB, fColor);
}

void cProcessingStereoInterface::RefreshDataRowIndex() {
  if (!fProcessingSheet) return;
  if (auto* grid = mEngineControls::Reach<forms::Grid>(fProcessingSheet, "DataNew")) Data.Refresh(*grid);
}
