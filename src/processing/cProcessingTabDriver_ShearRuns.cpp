// The tab runs of the optimisation tabs (6 to 8) and the Mohr diagrams they draw: the settings
// handed to the optimisation and Mohr engines, the engines run as the command asks; and the
// optimisation engine's settings transfer with the current tensor.
#include <cmath>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/ShearLabels.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/ShearRunParametersOf.h"
#include "processing/ShearTabBinding.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/MohrTabBinding.h"
#include "processing/MohrValues.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cStressTensorEditor.h"
#include "processing/cProcessingTabDriver.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingStressControlsLink.h"
#include "processing/ProcessingOptionsStrings.h"

// The display settings the optimisation engine keeps, with the lettering size code and the
// graphic arrays of the worksheet's settings: what a run of the optimisation tabs refreshes
// without touching the rest of what the engine was last handed.
void cProcessingTabDriver::PushShearDisplaySettings() {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  EngineSettings s = e.Parameters().Settings;
  s.Net.DisplayTextSize = display_.Net.DisplayTextSize;
  s.Graphics = display_.Graphics;
  e.Parameters(ShearRunParametersOf(options_, switches_, s, e.Parameters().Context));
}

// The Mohr engine draws the diagrams of tabs 6 and 8 from the worksheet's settings and current
// tensor, handed over on every run of the three tabs.
void cProcessingTabDriver::PushMohrSettings() {
  cProcessingMohrInterface& m = *engines_.oProcessingMohrInterface;
  m.Context(RunContext(true));
  m.Settings(display_);
  m.Options(options_);
  BindMohrEngine(m, views_.sheet.Window(), sheetLink_);
  m.InitialiseMohrPicture("MohrTab", views_.shear.pctMohr());
  const GivenStressTensor shown = run_.CurrentTensor.Given().AsShown();
  m.Tensor(CurrentMohrTensor(run_.CurrentTensor, shown.Given.Magnitude[0].value_or(0.0f),
                             shown.Given.Magnitude[1].value_or(0.0f), shown.Given.Magnitude[2].value_or(0.0f)));
}

// Both Mohr diagrams (the small one of the stability frame, then the Mohr tab's) and the
// companion net, from the data the Mohr engine holds.
void cProcessingTabDriver::RedrawMohrDiagrams() {
  cProcessingMohrInterface& m = *engines_.oProcessingMohrInterface;
  Trace("Mohr.InitialiseMohrPicture(OptimTab)");
  m.InitialiseMohrPicture("OptimTab", views_.shear.pctRegression(4));
  m.Settings(display_);
  Trace("Mohr.MohrDrawDiagram");
  m.MohrDrawDiagram();
  Trace("Mohr.InitialiseMohrPicture(MohrTab)");
  m.InitialiseMohrPicture("MohrTab", views_.shear.pctMohr());
  Trace("Mohr.MohrDrawDiagram");
  m.MohrDrawDiagram();
  Trace("Mohr.MohrDrawStereonet");
  m.MohrDrawStereonet();
}

void cProcessingTabDriver::RedrawAtNewSize(int tab) {
  switch (ProcessingTabOf(tab).value_or(ProcessingTab::DataSheet)) {
    case ProcessingTab::Stereonet:
      // A stereonet redraw shows a hidden worksheet.
      if (forms::Form& window = views_.sheet.Window(); !window.Visible()) window.Visible(true);
      Trace("Stereo.FormResize");
      engines_.oProcessingStereoInterface->FormResize();
      DrawStereoSubsetLegend();
      break;
    case ProcessingTab::RoseDiagram:
      Trace("Roses.FormResize");
      engines_.oProcessingRosesInterface->FormResize(-1);
      break;
    case ProcessingTab::Statistics:
      Trace("Stat.FormResize");
      engines_.oProcessingStatInterface->FormResize();
      break;
    case ProcessingTab::PbtAxes:
      Trace("PBT.FormResize");
      engines_.oProcessingPBTInterface->FormResize(-1);
      break;
    case ProcessingTab::RightDihedron:
      Trace("Dieder.FormResize");
      engines_.oProcessingDiederInterface->FormResize(-1, views_.sheet.DataNew().Row());
      break;
    case ProcessingTab::Optimisation:
    case ProcessingTab::Stability:
    case ProcessingTab::MohrCircle:
      // Nothing to draw before the tab took its data in.
      if (!engines_.oProcessingShearInterface->Intake().Taken()) return;
      RunShearTab(-1);
      break;
    case ProcessingTab::Rotations:
      DrawStereoSubsetLegend();
      // Both nets as they show, from the data and the rotation last drawn.
      RunRotationTab(-1);
      break;
    default: break;
  }
}

void cProcessingTabDriver::RunShearTab(int code) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  const ProcessingTab tab = worksheet_.ActiveTab();
  SetTabMenus(tab, code);
  BindShearEngine(e, views_.sheet.Window(), sheetLink_);
  Beat();
  // A reading of the data (any code but the redraws, the runs and the moves between the three
  // tabs) reports to a progress window; a Cancel leaves the tab as it was and stores nothing.
  const bool reads = code != -1 && code != -3 && code != -4 && (code < 6 || code > 8);
  cProcessingShearInterface::TabReading reading(reads ? &e : nullptr);
  if (code != 0 && (code < 6 || !bShearSettingsTransferred)) {
    Trace("TransferShearSettings");
    TransferShearSettings(code);
  }
  PushShearDisplaySettings();

  WriteProcessingOptionsStrings(run_, tab, options_, display_, switches_.bSymmetry);

  PushMohrSettings();
  Beat();

  auto stabilityCheck = [&](bool always) {
    // Curves shown for the tensor are computed again for it.
    if (always || !flags_.bUncertaintiesOutOfDate) {
      Trace("Shear.OptimCheck");
      e.OptimCheck(-1, false);
    }
  };
  auto store = [&] {
    // A run that used no datum stores nothing; the skipped storing is the one the flag meant.
    if (e.Data().ne > 0) {
      Trace("Shear.SaveTensor");
      e.SaveTensor("", "");
    } else {
      e.TensorNoChange(false);
    }
  };
  auto count = [&] {
    Trace("Shear.ShearCountSeparateData");
    e.ShearCountSeparateData(false, true);
  };
  auto weighting = [&] {
    Trace("Shear.Weighting");
    HandShearParameters(e, options_, switches_);
  };
  auto process = [&] {
    Trace("Shear.ProcessShear");
    e.ProcessShear();
  };

  switch (code) {
    case -1:
      weighting();
      Trace("Shear.ShearDrawPlot");
      e.ShearDrawPlot();
      Trace("Shear.ShearPlotUncertainties");
      e.ShearPlotUncertainties();
      stabilityCheck(true);
      RedrawMohrDiagrams();
      break;
    case -3:
      weighting();
      process();
      // The new axes and magnitudes into both Mohr diagrams and the companion net.
      Trace("Shear.DrawMohr");
      run_.ShearRun.Tell(ProcessingRunState::ShearRunPoint::TensorProcessed);
      break;
    case -4:
      weighting();
      process();
      store();
      Trace("Shear.ShearDrawPlot");
      e.ShearDrawPlot();
      stabilityCheck(false);
      count();
      break;
    case 6:
    case 7:
    case 8:
      count();
      run_.ShearRun.Tell(ProcessingRunState::ShearRunPoint::MovedBetweenTabs);
      break;
    default:
      if (tab == ProcessingTab::MohrCircle) {
        Trace("Mohr.FormatGrid");
        engines_.oProcessingMohrInterface->FormatGrid();
      } else {
        Trace("Shear.FormatGrid");
        e.FormatGrid();
      }
      Trace("Shear.TransferData");
      {
        // Data changed since this engine last took them in (ticks, indexes or edits made while
        // another tab was shown) start a new initial count, as the re-read would have.
        const bool newCount = e.Intake().Taken() && !e.IntakeCurrent();
        if (newCount) e.InitialDataReset(0);
        e.TransferData(newCount, false);
      }
      weighting();
      process();
      Trace("Shear.ShearDrawPlot");
      e.ShearDrawPlot();
      if (!reading.End()) break;
      store();
      Trace("Shear.DrawStressArrowsOnNet");
      e.DrawStressArrowsOnNet();
      Trace("Shear.DrawFrohlich");
      e.DrawFrohlich();
      if (code != -5) stabilityCheck(false);
      count();
      // The current solution follows the tensor the tab now shows (a named one is written
      // only by its own commands).
      if (e.Data().ne > 0 && solutions_.Selected() == 0) {
        Trace("SolutionRecording");
        run_.StepEnded.Tell();
      }
      break;
  }

  ShowHeldAxes();
  stressControls_.Editor().sngCurrentRPrime =
      cProcessingShearInterface::HeldTensor(run_.CurrentTensor.Given()).Given.RPrime.ShownValue();

  auto smoothing = [this](int index) -> forms::CheckBox& { return views_.sheet.chkSmoothing(index); };
  auto curves = [this](int index) -> forms::CommandButton& {
    return views_.shear.cmdShearRegressionCurvesUpdate(index);
  };
  if (tab == ProcessingTab::Optimisation) {
    smoothing(0).Visible(true);
    smoothing(2).Visible(true);
    curves(0).Visible(true);
    curves(1).Visible(views_.sheet.fraProcessing(6).Left() >= 8900);
    smoothing(1).Visible(false);
    smoothing(3).Visible(false);
    curves(2).Visible(false);
  } else if (tab == ProcessingTab::MohrCircle) {
    smoothing(0).Visible(false);
    smoothing(2).Visible(false);
    curves(0).Visible(false);
    curves(1).Visible(false);
    smoothing(1).Visible(true);
    smoothing(3).Visible(true);
    curves(2).Visible(true);
  }
  // The stability tab may compute its curves on arrival; without them a hint says what to press.
  run_.ShearRun.Tell(ProcessingRunState::ShearRunPoint::Shown);
  views_.shear.lblStabilityHint().Visible(flags_.bUncertaintiesOutOfDate);
}

void cProcessingTabDriver::ShowHeldAxes() {
  // The processing makes the axes orthogonal: an axis given off orthogonal (a stored tensor)
  // shows in its box as the engine holds it.
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  cOrvaneFunctions functions;
  // The axis boxes take their text alone: an axis is read from them on Enter or Apply.
  for (int i = 1; i <= 3; ++i) {
    const std::string held = functions.StringFormatORD(e.Tensor().AxisText(static_cast<std::size_t>(i - 1)), 0);
    auto& box = views_.shear.txtShearSigmaOrient(i);
    if (held.empty() || functions.StringFormatORD(box.Text(), 0) == held) continue;
    box.Text(held);
  }
}

void cProcessingTabDriver::TransferShearSettings(int code) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  bShearSettingsTransferred = true;
  e.Parameters(ShearRunParametersOf(options_, switches_, display_, RunContext(true)));

  for (ShearUsedDataLabel l : kShearUsedDataLabels)
    views_.shear.lblShearUsedDataRatio(LabelIndex(l)).Caption("100 %");
  e.InitialDataReset(0);
  for (int i = 0; i <= 1; ++i)
    views_.shear.cmdShearPreviousSeparation(i).Enabled(false);
  views_.sheet.mnuPrevious().Enabled(false);

  SizeResultNet(views_.shear.pctShearStereonet(0));
  auto& net = views_.shear.pctShearStereonet(0);
  views_.sheet.fraProcessing(6).Left(net.Left() + net.Width() + 60);

  if (code >= 0) {
    TransferStressTensor();
    e.GiveTensor(run_.CurrentTensor.Given().AsShown());
  }
  const GivenStressTensor& now = run_.CurrentTensor.Given();
  for (std::size_t k = 0; k < 3; ++k)
    stressControls_.Editor().OrientTag[k + 1] =
        now.AxisGiven[k] ? stress_text::AxisReadIn(now.Given.Axes[k], now.Given.AxisDecimals, 3) : "/";
  const RegimeIndexValue& rPrime = run_.CurrentTensor.Given().Given.RPrime;
  if (!rPrime.Shown()) return;
  stressControls_.Editor().sngCurrentRPrime = rPrime.ShownValue();
  e.TensorNoChange(true);
}

void cProcessingTabDriver::TransferStressTensor() {
  if (run_.CurrentTensor.Given().FieldsGiven()) return;
  StressTensor loaded;
  const std::string path = SolutionFilePath();
  if (!path.empty() && mOrvaneSolutionFile::LastTensor(path, loaded)) {
    // A stored line carries its regime's fixed R', which holds for one R alone: R' follows from
    // the axes and R, as for every tensor made current.
    GivenStressTensor stored;
    stored.GiveTensor(loaded);
    if (stored.RGiven()) stored.Given.RPrime = cStressTensorEditor::RPrimeOf(stored);
    run_.CurrentTensor.Publish(stored);
    return;
  }
  // No stored tensor: the worksheet's default tensor, every field.
  run_.CurrentTensor.GiveDefault();
}
