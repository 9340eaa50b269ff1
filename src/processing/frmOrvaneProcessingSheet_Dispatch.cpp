// What the worksheet asks of the engine of the current tab.
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Step.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"

int frmOrvaneProcessingSheet::CurrentTab() const { return Ctl<forms::TabStrip>("sstProcessing").Tab(); }

bool frmOrvaneProcessingSheet::TransferData(bool bUpdateInitialDataNumber) {
  // The engine of the shown tab reads the selected rows again and processes them: True takes the
  // count of this run as the new initial data number, False keeps it and hands the declination
  // first.
  const int tab = CurrentTab();
  const bool b = bUpdateInitialDataNumber;
  auto declination = [this](auto& engine) {
    EngineSettings s = engine.Settings();
    s.Net.Declination = intDeclination;
    engine.Settings(s);
  };
  if (tab == 4 && oProcessingPBTInterface) {
    cProcessingPBTInterface& e = *oProcessingPBTInterface;
    if (b) e.ResetInitialDataNumber(0);
    else declination(e);
    e.TransferData(b, true);
    e.ProcessPBT();
    e.PBTDrawPlot();
    e.PBTDrawPBT(-1);
    e.SaveTensor();
  } else if (tab == 5 && oProcessingDiederInterface) {
    cProcessingDiederInterface& e = *oProcessingDiederInterface;
    if (b) e.ResetInitialDataNumber(0);
    else declination(e);
    e.TransferData(b, true);
    e.DiederDrawPlot();
  } else if (tab >= 6 && tab <= 8 && oProcessingShearInterface) {
    cProcessingShearInterface& e = *oProcessingShearInterface;
    if (b) {
      e.ResetInitialDataNumber = 0;
      e.AutoRefreshLimit = intAutoRefreshLimit;
    } else {
      declination(e);
    }
    e.TransferData(b, true);
  } else if (tab == 1 && oProcessingStereoInterface) {
    if (!b) declination(*oProcessingStereoInterface);
    oProcessingStereoInterface->TransferData();
  } else if (tab == 2 && oProcessingRosesInterface) {
    if (!b) declination(*oProcessingRosesInterface);
    oProcessingRosesInterface->TransferData(true);
  } else if (tab == 3 && oProcessingStatInterface) {
    // Its transfer ends by processing both panes.
    if (!b) declination(*oProcessingStatInterface);
    oProcessingStatInterface->TransferData();
  } else if (tab == 9 && oProcessingRotationInterface) {
    if (!b) declination(*oProcessingRotationInterface);
    oProcessingRotationInterface->TransferData(true);
  }
  RepositionLoadedFormsInFront();
  return true;
}

void frmOrvaneProcessingSheet::SolutionRecording() { solutions_.RecordStep(); }

void frmOrvaneProcessingSheet::RefreshDataRowIndexOfEngines() {
  // Each engine that holds data finds its rows again by their keys; one that fails is skipped.
  const std::function<void()> steps[] = {
      [this] { oProcessingStereoInterface->RefreshDataRowIndex(); },
      [this] { oProcessingRosesInterface->RefreshDataRowIndex(); },
      [this] { oProcessingStatInterface->RefreshDataRowIndex(); },
      [this] { oProcessingPBTInterface->RefreshDataRowIndex(); },
      [this] { oProcessingDiederInterface->RefreshDataRowIndex(); },
      [this] { oProcessingShearInterface->RefreshDataRowIndex(); },
      [this] { oProcessingMohrInterface->RefreshDataRowIndex(); },
      [this] { oProcessingRotationInterface->RefreshDataRowIndex(); },
  };
  for (const auto& step : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      forms::SkipStepFailure(e);
    }
  }
}


