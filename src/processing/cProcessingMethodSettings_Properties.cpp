// The worksheet's settings set by its opener: the warning switch, the text size of the nets, the
// magnetic declination, the update mode, the weighting mode and the misfit function's parameters.
#include <exception>

#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/cProcessingSheetLink.h"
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
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/ShearRunParametersOf.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/cProcessingMethodSettingsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"

// The new value goes into switches_ first and is then pushed into the right-dihedron and shear
// engines if they exist; a null engine pointer is skipped.
void cProcessingMethodSettings::AllowWarningMessages(bool v) {
  switches_.bAllowWarningMessages = v;
  // The P-B-T engine receives the switch when its tab is next configured.
  if (engines_.oProcessingDiederInterface) {
    // The context is copied, changed in one field and handed back, so the other fields stay as the
    // engine held them.
    EngineRunContext c = engines_.oProcessingDiederInterface->Context();
    c.AllowWarningMessages = v;
    engines_.oProcessingDiederInterface->Context(c);
  }
  if (engines_.oProcessingShearInterface) {
    cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    // This engine takes its context only inside a full parameter set, so the set is rebuilt around
    // the settings it already holds. switches_ was updated above, so the switches and the context
    // passed in agree.
    EngineRunContext c = e.Parameters().Context;
    c.AllowWarningMessages = v;
    e.Parameters(ShearRunParametersOf(options_, switches_, e.Parameters().Settings, c));
  }
}

// Stores the code, then applies it to the frame fonts, the engine of the active tab and the grid
// header boxes. The cases below dereference the active tab's engine without a test, so that engine
// must exist before this is called.
void cProcessingMethodSettings::DisplayTextSize(int code) {
  display_.Net.DisplayTextSize = code;
  cOrvaneFunctions functions;
  const float frameSize = static_cast<float>(functions.DisplayFontSize(code));
  for (forms::Frame* frame :
       {&views_.sheet.fraSolutionManager(), &views_.shear.fraRotationalOptimisation(),
        &views_.shear.fraStressTensorParameters(), &views_.shear.fraShearDataOptimSep(0),
        &views_.shear.fraUncertainties(), &views_.dieder.fraDiederDataOptimSep(), &views_.pbt.fraPBT(1),
        &views_.shear.fraMohr(), &views_.shear.fraOptimisation()})
    frame->FontSize(frameSize);
  // The engine of the shown tab takes the code at once; the others when their tab is next shown.
  auto textSize = [code](auto& engine) {
    // The lambda is generic because the engines are separate classes sharing only the Settings
    // getter and setter. Working on a copy of the engine's own settings changes the text size and
    // nothing else.
    EngineSettings s = engine.Settings();
    s.Net.DisplayTextSize = code;
    engine.Settings(s);
  };
  switch (worksheet_.ActiveTab()) {
    case ProcessingTab::Stereonet:
      // The engine gets the code before FormResize, so the resize already runs with the new size
      // in its settings; the other tabs keep the same order.
      textSize(*engines_.oProcessingStereoInterface);
      sheetLink_.ShowSheet();  // a stereonet redraw shows a hidden worksheet
      engines_.oProcessingStereoInterface->FormResize();
      {
        // The legend is a picture of its own, so it is cleared and redrawn here. AutoRedraw is on
        // only while this happens and goes back off for later drawing.
        forms::PictureBox& legend = views_.stereonet.pctStereonet(1);
        legend.AutoRedraw(true);
        legend.Surface().Cls();
        drawStereoSubsetLegend_();
        legend.AutoRedraw(false);
      }
      break;
    case ProcessingTab::RoseDiagram:
      textSize(*engines_.oProcessingRosesInterface);
      engines_.oProcessingRosesInterface->FormResize(-1);
      break;
    case ProcessingTab::Statistics:
      textSize(*engines_.oProcessingStatInterface);
      engines_.oProcessingStatInterface->FormResize();
      break;
    case ProcessingTab::PbtAxes: textSize(*engines_.oProcessingPBTInterface); break;
    case ProcessingTab::RightDihedron:
      textSize(*engines_.oProcessingDiederInterface);
      engines_.oProcessingDiederInterface->FormResize(0, views_.sheet.DataNew().Row());
      break;
    case ProcessingTab::Optimisation:
    case ProcessingTab::Stability:
      // Both tabs use two engines: the Mohr engine takes the code through the lambda, the shear
      // engine through its parameter set, and the shear engine then does the resize.
      textSize(*engines_.oProcessingMohrInterface);
      {
        // The optimisation takes the display settings it holds with the new code alone.
        cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
        EngineSettings held = e.Parameters().Settings;
        held.Net.DisplayTextSize = code;
        // The context goes back unchanged, but options_ and switches_ are passed as they stand
        // now, not as they were at the last hand-over.
        e.Parameters(ShearRunParametersOf(options_, switches_, held, e.Parameters().Context));
      }
      engines_.oProcessingShearInterface->FormResize(views_.sheet.DataNew().Row());
      break;
    case ProcessingTab::MohrCircle:
      textSize(*engines_.oProcessingMohrInterface);
      engines_.oProcessingMohrInterface->FormResize();
      break;
    case ProcessingTab::Rotations:
      textSize(*engines_.oProcessingRotationInterface);
      engines_.oProcessingRotationInterface->FormResize();
      break;
    default: break;
  }
  // The factor scales a base size of 10: code 2 gives about 6.67, code 1 gives 8, and any other
  // code keeps 10.
  const float factor = code == 2 ? 0.66667f : code == 1 ? 0.8f : 1.0f;
  for (forms::TextBox* header : views_.sheet.txtFGHeaders()) header->FontSize(10.0f * factor);
}

// Empty text means no declination and gives 0 without calling the converter. The value is only
// stored here; no engine is told of it.
void cProcessingMethodSettings::MagneticDeclination(const std::string& text) {
  if (text.empty()) {
    display_.Net.Declination = 0;
    return;
  }
  cOrvaneSub sub;
  display_.Net.Declination = sub.MagneticDeclination(text);
}

// The click handler toggles the mode instead of setting it, so an equal value must return first:
// asking for true while already true would switch automatic update off. The handler also ignores
// calls while bControlInitializing is set, so the mode then stays as it was.
void cProcessingMethodSettings::AutoUpdate(bool v) {
  if (v == flags_.bAutoUpdate) return;
  cmdAutoUpdate_Click();
}

// The mode is stored for every tab, but only the engine of the active tab is handed it and run
// here; on a tab without a case, such as the stereonet, nothing more happens.
void cProcessingMethodSettings::WeightingMode(int mode) {
  options_.WeightingMode = mode;
  // The shown tab is processed again with the new weights.
  switch (worksheet_.ActiveTab()) {
    case ProcessingTab::RoseDiagram: engines_.oProcessingRosesInterface->Options(options_); break;
    case ProcessingTab::Statistics:
      engines_.oProcessingStatInterface->Options(options_);
      engines_.oProcessingStatInterface->ApplyWeighting();
      break;
    case ProcessingTab::PbtAxes:
      // The options must go in before ProcessPBT, and SaveTensor must come last, so that the
      // tensor saved is the one computed with the new weights.
      engines_.oProcessingPBTInterface->Options(options_);
      engines_.oProcessingPBTInterface->ProcessPBT();
      engines_.oProcessingPBTInterface->SaveTensor();
      break;
    case ProcessingTab::RightDihedron:
      // This engine takes the weighting as two separate values, not as the whole options
      // structure.
      engines_.oProcessingDiederInterface->Weighting(options_.WeightingMode, options_.Weighting);
      engines_.oProcessingDiederInterface->ProcessDieder();
      engines_.oProcessingDiederInterface->DiederDrawPlot();
      engines_.oProcessingDiederInterface->SaveTensor();
      break;
    case ProcessingTab::Optimisation:
    case ProcessingTab::Stability:
    case ProcessingTab::MohrCircle:
      // The three tabs share the shear engine, whose parameters must be refreshed before
      // ProcessShear or it would run with the old mode.
      HandShearParameters(*engines_.oProcessingShearInterface, options_, switches_);
      engines_.oProcessingShearInterface->ProcessShear();
      engines_.oProcessingShearInterface->SaveTensor("", "");
      break;
    default: break;
  }
}

// The exponent is held within 1 to 5: 0 or -3 becomes 1, and 9 becomes 5. The shear engine
// receives it but is not run here, and it must already exist.
void cProcessingMethodSettings::FctExp(int v) {
  if (v <= 0) v = 1;
  if (v > 5) v = 5;
  options_.FctExp = v;
  HandShearParameters(*engines_.oProcessingShearInterface, options_, switches_);
}

// Unlike the exponent and the ratio, this value is passed on without any limit, so its range is up
// to the caller.
void cProcessingMethodSettings::FctMax(float v) {
  options_.FctMax = v;
  HandShearParameters(*engines_.oProcessingShearInterface, options_, switches_);
}

void cProcessingMethodSettings::FctRatio(float v) {
  // The negated test matters: every comparison with NaN is false, so a plain v < 0 would let NaN
  // through to the engine. With the next line, -0.2 gives 0, 1.4 gives 1 and 0.35 is kept.
  if (!(v >= 0)) v = 0;  // negative or not a number
  if (v > 1) v = 1;
  options_.FctRatio = v;
  HandShearParameters(*engines_.oProcessingShearInterface, options_, switches_);
}
