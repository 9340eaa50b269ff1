// The worksheet's settings set by its opener: the warning switch, the text size of the nets, the
// magnetic declination, the update mode, the weighting mode and the misfit function's parameters.
#include <exception>
#include <utility>

#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/frmOrvaneProcessingSheet.h"

void cProcessingMethodSettings::AllowWarningMessages(bool v) {
  ws.bAllowWarningMessages = v;
  // The P-B-T engine receives the switch when its tab is next configured.
  if (ws.oProcessingDiederInterface) {
    EngineRunContext c = ws.oProcessingDiederInterface->Context();
    c.AllowWarningMessages = v;
    ws.oProcessingDiederInterface->Context(c);
  }
  if (ws.oProcessingShearInterface) {
    EngineRunContext c = ws.oProcessingShearInterface->Context();
    c.AllowWarningMessages = v;
    ws.oProcessingShearInterface->Context(c);
  }
}

void cProcessingMethodSettings::DisplayTextSize(int code) {
  ws.Display.Net.DisplayTextSize = code;
  cOrvaneFunctions functions;
  const float frameSize = static_cast<float>(functions.DisplayFontSize(code));
  static const std::pair<const char*, int> kFrames[] = {
      {"fraSolutionManager", -1}, {"fraRotationalOptimisation", -1}, {"fraStressTensorParameters", -1},
      {"fraShearDataOptimSep", 0}, {"fraUncertainties", -1},          {"fraDiederDataOptimSep", -1},
      {"fraPBT", 1},               {"fraMohr", -1},                    {"fraOptimisation", -1}};
  for (const auto& [name, index] : kFrames)
    if (forms::Control* c = ws.Find(name, index)) c->FontSize(frameSize);
  // The engine of the shown tab takes the code at once; the others when their tab is next shown.
  auto textSize = [code](auto& engine) {
    EngineSettings s = engine.Settings();
    s.Net.DisplayTextSize = code;
    engine.Settings(s);
  };
  try {
    switch (ws.ActiveTab()) {
      case ProcessingTab::Stereonet:
        textSize(*ws.oProcessingStereoInterface);
        ws.oProcessingStereoInterface->FormResize();
        if (auto* legend = dynamic_cast<forms::PictureBox*>(ws.Find("pctStereonet", 1))) {
          legend->AutoRedraw(true);
          legend->Surface().Cls();
          ws.DrawStereoSubsetLegend();
          legend->AutoRedraw(false);
        }
        break;
      case ProcessingTab::RoseDiagram:
        textSize(*ws.oProcessingRosesInterface);
        ws.oProcessingRosesInterface->FormResize(-1);
        break;
      case ProcessingTab::Statistics:
        textSize(*ws.oProcessingStatInterface);
        ws.oProcessingStatInterface->FormResize();
        break;
      case ProcessingTab::PbtAxes: textSize(*ws.oProcessingPBTInterface); break;
      case ProcessingTab::RightDihedron:
        textSize(*ws.oProcessingDiederInterface);
        ws.oProcessingDiederInterface->FormResize(0);
        break;
      case ProcessingTab::Optimisation:
      case ProcessingTab::Stability:
        textSize(*ws.oProcessingMohrInterface);
        textSize(*ws.oProcessingShearInterface);
        ws.oProcessingShearInterface->FormResize();
        break;
      case ProcessingTab::MohrCircle:
        textSize(*ws.oProcessingMohrInterface);
        ws.oProcessingMohrInterface->FormResize();
        break;
      case ProcessingTab::Rotations:
        textSize(*ws.oProcessingRotationInterface);
        ws.oProcessingRotationInterface->FormResize();
        break;
      default: break;
    }
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);  // An engine that cannot take the code is skipped.
  }
  const float factor = code == 2 ? 0.66667f : code == 1 ? 0.8f : 1.0f;
  for (auto* header : ws.Array<forms::TextBox>("txtFGHeader")) header->FontSize(10.0f * factor);
}

void cProcessingMethodSettings::MagneticDeclination(const std::string& text) {
  if (text.empty()) {
    ws.Display.Net.Declination = 0;
    return;
  }
  cOrvaneSub sub;
  ws.Display.Net.Declination = sub.MagneticDeclination(text);
}

void cProcessingMethodSettings::AutoUpdate(bool v) {
  if (v == ws.flags.bAutoUpdate) return;
  cmdAutoUpdate_Click();
}

void cProcessingMethodSettings::WeightingMode(int mode) {
  ws.MethodOptions.WeightingMode = mode;
  // The shown tab is processed again with the new weights.
  switch (ws.ActiveTab()) {
    case ProcessingTab::RoseDiagram: ws.oProcessingRosesInterface->Options(ws.MethodOptions); break;
    case ProcessingTab::Statistics:
      ws.oProcessingStatInterface->Options(ws.MethodOptions);
      ws.oProcessingStatInterface->ApplyWeighting();
      break;
    case ProcessingTab::PbtAxes:
      ws.oProcessingPBTInterface->Options(ws.MethodOptions);
      ws.oProcessingPBTInterface->ProcessPBT();
      ws.oProcessingPBTInterface->SaveTensor();
      break;
    case ProcessingTab::RightDihedron:
      ws.oProcessingDiederInterface->Weighting(ws.MethodOptions.WeightingMode, ws.MethodOptions.Weighting);
      ws.oProcessingDiederInterface->ProcessDieder();
      ws.oProcessingDiederInterface->DiederDrawPlot();
      ws.oProcessingDiederInterface->SaveTensor();
      break;
    case ProcessingTab::Optimisation:
    case ProcessingTab::Stability:
    case ProcessingTab::MohrCircle:
      ws.oProcessingShearInterface->Weighting(ws.MethodOptions.WeightingMode, ws.MethodOptions.Weighting);
      ws.oProcessingShearInterface->ProcessShear();
      ws.oProcessingShearInterface->SaveTensor("", "");
      break;
    default: break;
  }
}

void cProcessingMethodSettings::FctExp(int v) {
  if (v <= 0) v = 1;
  if (v > 5) v = 5;
  ws.MethodOptions.FctExp = v;
  ws.oProcessingShearInterface->Options(ws.MethodOptions);
}

void cProcessingMethodSettings::FctMax(float v) {
  ws.MethodOptions.FctMax = v;
  ws.oProcessingShearInterface->Options(ws.MethodOptions);
}

void cProcessingMethodSettings::FctRatio(float v) {
  if (!(v >= 0)) v = 0;  // negative or not a number
  if (v > 1) v = 1;
  ws.MethodOptions.FctRatio = v;
  ws.oProcessingShearInterface->Options(ws.MethodOptions);
}
