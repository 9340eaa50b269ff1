// The tab runs: each sets its menus and pictures, hands the worksheet's display settings and what
// is the tab's own to its engine and runs the engine as the command asks; and the optimisation
// engine's settings transfer.
#include <cmath>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/cProcessingShearInterface.h"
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
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// The display settings an engine keeps, with the lettering size code and the graphic arrays of
// the worksheet's settings: what a run of the optimisation tabs refreshes without touching the
// rest of what the engine was last handed.
template <class Engine>
void RefreshTextSizeAndGraphics(Engine& e, const EngineSettings& held) {
  EngineSettings s = e.Settings();
  s.Net.DisplayTextSize = held.Net.DisplayTextSize;
  s.Graphics = held.Graphics;
  e.Settings(s);
}

// The run context, the method options and the display settings a tab engine is handed before
// each run, in that order (an engine may act on the options as it takes them), each whole; the
// engine's own overloads are called.
template <class Engine>
void HandOver(Engine& e, const EngineRunContext& context, const ProcessingOptionValues& options,
              const EngineSettings& settings) {
  e.Context(context);
  e.Options(options);
  e.Settings(settings);
}

}  // namespace

// The engines store tensors beside the data file; a worksheet without a file of its own stores
// none (its Tag is only a proposed path).
std::string frmOrvaneProcessingSheet::SolutionFilePath() const {
  if (DataSheet && !DataSheet->HasFileOfItsOwn()) return "";
  return mOrvaneSolutionFile::SolutionFilePath(strFilePathName);
}

EngineRunContext frmOrvaneProcessingSheet::RunContext(bool storesTensors) const {
  EngineRunContext c;
  c.FilePathName = storesTensors && SolutionFilePath().empty() ? std::string() : strFilePathName;
  c.GraphicFileName = strGraphicFileName;
  c.AutoRefreshLimit = intAutoRefreshLimit;
  c.AllowWarningMessages = bAllowWarningMessages;
  return c;
}

void frmOrvaneProcessingSheet::SizeResultNet(const char* name, int index) {
  auto* net = dynamic_cast<forms::PictureBox*>(Find(name, index));
  if (!net) return;
  const bool side = bDrawStressSymbol || bDrawSubsetlegend || bDrawAxisLegend || bPlotHistogram;
  net->Width(side ? static_cast<int>(std::lround(net->Height() * 1.33)) : net->Height());
}

// ---- Tabs 1 to 3 and 9 --------------------------------------------------------------------------
// Their engines take the worksheet's run context, method options and display settings, each
// whole, and what is the tab's own.

void frmOrvaneProcessingSheet::RunStereonetTab(int code) {
  cProcessingStereoInterface& e = *oProcessingStereoInterface;
  for (int i = 0; i <= 2; ++i)
    if (forms::Control* p = Find("pctStereonet", i)) p->Visible(true);
  SetTabMenus(1, code);

  e.FormInitialize(bFormInitialize);
  HandOver(e, RunContext(false), MethodOptions, Display);

  // A redraw draws the net and the triangle of the data of the last transfer.
  if (code == -1) {
    Trace("Stereo.StereoDrawPlot");
    e.StereoDrawPlot();
    Trace("Stereo.DrawFrohlich");
    e.DrawFrohlich();
    return;
  }
  Trace("Stereo.TransferForm");
  e.TransferForm(*this, *this);
  Trace("Stereo.FormatGrid");
  e.FormatGrid();
  Trace("Stereo.TransferData");
  e.TransferData();
  // Coming back from the rose tab keeps the engine as the worksheet set it.
  if (code != 2) e.FormInitialize(false);
  // The triangle is drawn on every run, initialising or not.
  Trace("Stereo.DrawFrohlich");
  e.DrawFrohlich();
}

void frmOrvaneProcessingSheet::DrawStereoSubsetLegend() {
  if (auto* legend = dynamic_cast<forms::PictureBox*>(Find("pctStereonet", 1)))
    oProcessingStereoInterface->DrawSubsetlegend(*legend, 100, intPrimarySubsetSelectedDataNumber,
                                                 intSecondarySubsetSelectedDataNumber);
}

void frmOrvaneProcessingSheet::RunRoseTab(int code) {
  cProcessingRosesInterface& e = *oProcessingRosesInterface;
  for (int i = 0; i <= 5; ++i) WipePicture("pctRose", i);
  SetTabMenus(2, code);

  e.RoseView = intRoseView();
  // The rose engine weighs its lists again as it takes the options.
  HandOver(e, RunContext(false), MethodOptions, Display);

  // A redraw draws the view from the data of the last transfer.
  if (code == -1) {
    Trace("Roses.ProcessRoses");
    e.ProcessRoses(false, true, -1);
    return;
  }
  Trace("Roses.TransferForm");
  e.TransferForm(*this, *this);
  Trace("Roses.FormatGrid");
  e.FormatGrid();
  Trace("Roses.TransferData");
  e.TransferData(true);
}

void frmOrvaneProcessingSheet::RunStatTab(int code) {
  cProcessingStatInterface& e = *oProcessingStatInterface;
  for (int i = 0; i <= 1; ++i) WipePicture("pctStat", i);
  SetTabMenus(3, code);

  // The weighting handed here is applied below only where the run asks for it.
  HandOver(e, RunContext(false), MethodOptions, Display);
  // The typed limiting angle sets the panes' active angles and the limit-angle controls.
  e.LimitAngle(Display.Stat.LimitAngle);

  if (code == -1) {
    // The panes are computed again only when the weighting changed; otherwise they are redrawn
    // from their results.
    if (e.WeightingAsComputed()) {
      Trace("Stat.ProcessStatInitial(False)");
      e.ProcessStatInitial(false);
      return;
    }
    Trace("Stat.ApplyWeighting");
    e.ApplyWeighting();
    Trace("Stat.ProcessStatInitial(True)");
    e.ProcessStatInitial(true);
    return;
  }
  // A refilled grid (-2) is read again like any other run.
  Trace("Stat.ApplyWeighting");
  e.ApplyWeighting();
  Trace("Stat.TransferForm");
  e.TransferForm(*this, *this);
  Trace("Stat.FormatGrid");
  e.FormatGrid();
  Trace("Stat.TransferData");
  e.TransferData();
}

void frmOrvaneProcessingSheet::RunRotationTab(int code) {
  cProcessingRotationInterface& e = *oProcessingRotationInterface;
  for (int i = 0; i <= 3; ++i) WipePicture("PctRotation", i);
  SetTabMenus(9, code);

  e.PlotRotationAxis = bPlotRotationAxis;
  e.PlotReferencePlane = bPlotReferencePlane;
  HandOver(e, RunContext(false), MethodOptions, Display);

  // The stress to rotate: the axes first, since the ratio derives the regime from them.
  TransferStressTensor();
  for (int i = 1; i <= 3; ++i) e.StressParameter(i, CurrentStressParameters[static_cast<std::size_t>(i)]);
  try {
    e.StressRatio(CurrentStressParameters[9]);
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);  // An R that does not read as a number leaves the regime description as it was.
  }

  const bool inserts = intInsertStressSymbol <= 5 && bDrawStressInsert;
  for (int i = 2; i <= 3; ++i)
    if (forms::Control* p = Find("PctRotation", i)) p->Visible(inserts);

  if (code == -1) {
    // A redraw: both nets from the data and the rotation last done, the grid not read.
    Trace("Rotation.RotationDrawPlot");
    e.RotationDrawPlot(0, 0, Ctl<forms::PictureBox>("PctRotation", 0), false);
    e.RotationDrawPlot(1, e.RotationIndex(), Ctl<forms::PictureBox>("PctRotation", 1), false);
    return;
  }
  Trace("Rotation.TransferForm");
  e.TransferForm(*this, *this);
  Trace("Rotation.FormatGrid");
  e.FormatGrid();
  Trace("Rotation.TransferData");
  e.TransferData(true);
}

// ---- Tab 4 ------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::RunPBTTab(int code) {
  cProcessingPBTInterface& e = *oProcessingPBTInterface;
  for (int i = 0; i <= 4; ++i) WipePicture("pctPBT", i);
  for (int i = 0; i <= 3; ++i)
    if (forms::Control* p = Find("pctPBT", i)) p->Visible(true);
  if (!LayoutState.bPBTModeSeparate)
    if (forms::Control* p = Find("pctPBT", 4)) p->Visible(bDrawStressInsert);
  SetTabMenus(4, code);

  e.Settings(Display);
  e.Options(MethodOptions);
  e.Context(RunContext(true));

  SetProcessingOptionsStrings();

  if (auto* ratio = dynamic_cast<forms::Label*>(Find("lblPBTValue", 30))) ratio->Caption("100 %");
  e.ResetInitialDataNumber(0);
  if (forms::Control* previous = Find("CmdPbt", 1)) previous->Enabled(false);
  Ctl<forms::Menu>("mnuPrevious").Enabled(false);

  Trace("PBT.Weighting");
  e.Options(MethodOptions);
  if (code == -1) {
    Trace("PBT.PBTRedraw");
    e.PBTRedraw();
    return;
  }
  // A refilled grid is read again, so rows appended to the data worksheet are processed.
  Trace("PBT.TransferForm");
  e.TransferForm(*this, *this);
  Trace("PBT.FormatGrid");
  e.FormatGrid();
  Trace("PBT.TransferData");
  e.TransferData(false, false);
  Trace("PBT.ProcessPBT");
  e.ProcessPBT();
  Trace("PBT.PBTDrawPlot");
  e.PBTDrawPlot();
  Trace("PBT.PBTDrawPBT");
  e.PBTDrawPBT(-1);
  // A run that used no datum stores and records nothing.
  if (e.nd > 0) {
    Trace("PBT.SaveTensor");
    e.SaveTensor();
    Trace("SolutionRecording");
    SolutionRecording();
  }
  for (const auto& [name, index] : {std::pair<const char*, int>{"txtPBTLimAngle", -1},
                                    {"VscLimitConeAngle", 1},
                                    {"txtStatLimitingConeAngle", 1},
                                    {"chkAutoLimitConeAngle", 1}})
    if (forms::Control* c = Find(name, index)) c->Visible(true);
  for (int i = 0; i <= 3; ++i)
    if (forms::Control* p = Find("pctPBT", i)) p->Visible(true);
}

// ---- Tab 5 ------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::RunDiederTab(int code) {
  cProcessingDiederInterface& e = *oProcessingDiederInterface;
  for (int i = 0; i <= 1; ++i) {
    WipePicture("pctDiederStereonet", i);
    WipePicture("pctDiederSelNet", i);
  }
  SetTabMenus(5, code);
  if (forms::Control* frame = Find("fraProcessing", 5)) frame->Visible(true);
  for (int i = 0; i <= 1; ++i)
    if (forms::Control* p = Find("pctDiederSelNet", i)) p->Visible(true);
  Ctl<forms::Menu>("mnuFileExportResults").Visible(false);
  SizeResultNet("pctDiederStereonet", 0);

  HandOver(e, RunContext(true), MethodOptions, Display);

  SetProcessingOptionsStrings();

  if (auto* ratio = dynamic_cast<forms::Label*>(Find("lblDiederUsedDataRatio"))) ratio->Caption("100 %");
  e.ResetInitialDataNumber(0);
  if (forms::Control* previous = Find("cmdDiederPreviousSeparation")) previous->Enabled(false);
  Ctl<forms::Menu>("mnuPrevious").Enabled(false);

  if (code == -1) {
    Trace("Dieder.Weighting");
    e.Weighting(intWeightingMode, bWeighting);
    Trace("Dieder.DiederDrawPlot");
    e.DiederDrawPlot();
    auto& grid = Ctl<forms::Grid>("DataNew");
    const int row = grid.Row();
    if (row >= grid.FixedRows() && row < grid.Rows() &&
        grid.TextMatrix(row, ProcessingGridColumns::colSelected) == "True") {
      Trace("Dieder.pctDiederCurrentCountingNet");
      e.pctDiederCurrentCountingNet(row);
    }
    return;
  }
  // A refilled grid is read again, so rows appended to the data worksheet are processed.
  Trace("Dieder.TransferForm");
  e.TransferForm(*this, *this);
  Trace("Dieder.FormatGrid");
  e.FormatGrid();
  Trace("Dieder.TransferData");
  e.TransferData(false, false);
  Trace("Dieder.Weighting");
  e.Weighting(intWeightingMode, bWeighting);
  Trace("Dieder.ProcessDieder");
  e.ProcessDieder();
  Trace("Dieder.DiederDrawPlot");
  e.DiederDrawPlot();
  if (e.ne > 0) {
    Trace("Dieder.SaveTensor");
    e.SaveTensor();
    Trace("SolutionRecording");
    SolutionRecording();
  }
  Trace("Dieder.DiederCountSeparateData");
  e.DiederCountSeparateData(false, true);
}

// ---- Tabs 6 to 8 ------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::PushShearDisplaySettings() {
  RefreshTextSizeAndGraphics(*oProcessingShearInterface, Display);
}

// The Mohr engine draws the diagrams of tabs 6 and 8 from the worksheet's settings and current
// tensor, handed over on every run of the three tabs.
void frmOrvaneProcessingSheet::PushMohrSettings() {
  cProcessingMohrInterface& m = *oProcessingMohrInterface;
  m.Context(RunContext(true));
  m.Settings(Display);
  m.Options(MethodOptions);
  m.TransferForm(*this, *this);
  if (auto* mohr = dynamic_cast<forms::PictureBox*>(Find("pctMohr"))) m.InitialiseMohrPicture("MohrTab", *mohr);
  m.Tensor(CurrentMohrTensor(mOrvaneMain::SingleFromString(CurrentStressParameters[4]),
                             mOrvaneMain::SingleFromString(CurrentStressParameters[5]),
                             mOrvaneMain::SingleFromString(CurrentStressParameters[6])));
}

MohrTensor frmOrvaneProcessingSheet::CurrentMohrTensor(float s1, float s2, float s3) const {
  MohrTensor t;
  for (int i = 1; i <= 3; ++i) t.Axes[static_cast<std::size_t>(i)] = CurrentStressParameters[static_cast<std::size_t>(i)];
  t.Sigma1Mag = s1;
  t.Sigma2Mag = s2;
  t.Sigma3Mag = s3;
  t.Ratio = CurrentStressParameters[9];
  return t;
}

// Both Mohr diagrams (the small one of the stability frame, then the Mohr tab's) and the
// companion net, from the data the Mohr engine holds.
void frmOrvaneProcessingSheet::RedrawMohrDiagrams() {
  cProcessingMohrInterface& m = *oProcessingMohrInterface;
  if (auto* small = dynamic_cast<forms::PictureBox*>(Find("pctRegression", 4))) {
    Trace("Mohr.InitialiseMohrPicture(OptimTab)");
    m.InitialiseMohrPicture("OptimTab", *small);
  }
  m.Settings(Display);
  Trace("Mohr.MohrDrawDiagram");
  m.MohrDrawDiagram();
  if (auto* mohr = dynamic_cast<forms::PictureBox*>(Find("pctMohr"))) {
    Trace("Mohr.InitialiseMohrPicture(MohrTab)");
    m.InitialiseMohrPicture("MohrTab", *mohr);
  }
  Trace("Mohr.MohrDrawDiagram");
  m.MohrDrawDiagram();
  Trace("Mohr.MohrDrawStereonet");
  m.MohrDrawStereonet();
}

void frmOrvaneProcessingSheet::RunShearTab(int code) {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  const int tab = CurrentTab();
  SetTabMenus(tab, code);
  e.TransferForm(*this, *this);
  if (code != 0 && (code < 6 || !bShearSettingsTransferred)) {
    Trace("TransferShearSettings");
    TransferShearSettings(code);
  }
  PushShearDisplaySettings();

  SetProcessingOptionsStrings();

  PushMohrSettings();

  auto stabilityCheck = [&](bool always) {
    const bool pending = !Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled() ||
                         !Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 1).Enabled();
    if (always || pending) {
      Trace("Shear.OptimCheck");
      e.OptimCheck(-1, false);
    }
  };
  auto store = [&] {
    // A run that used no datum stores nothing; the skipped storing is the one the flag meant.
    if (e.ne > 0) {
      Trace("Shear.SaveTensor");
      e.SaveTensor("", "");
    } else {
      e.TensorNoChange = false;
    }
  };
  auto count = [&] {
    Trace("Shear.ShearCountSeparateData");
    e.ShearCountSeparateData(false, true);
  };
  auto weighting = [&] {
    Trace("Shear.Weighting");
    e.Weighting(intWeightingMode, bWeighting);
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
      oProcessingShearInterface_DrawMohr();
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
    case 8: count(); break;
    default:
      if (tab == 8) {
        Trace("Mohr.FormatGrid");
        oProcessingMohrInterface->FormatGrid();
      } else {
        Trace("Shear.FormatGrid");
        e.FormatGrid();
      }
      Trace("Shear.TransferData");
      e.TransferData(false, false);
      weighting();
      process();
      store();
      Trace("Shear.ShearDrawPlot");
      e.ShearDrawPlot();
      Trace("Shear.DrawStressArrowsOnNet");
      e.DrawStressArrowsOnNet();
      Trace("Shear.DrawFrohlich");
      e.DrawFrohlich();
      if (code != -5) stabilityCheck(false);
      count();
      break;
  }

  oStressEditor->sngCurrentRPrime =
      mOrvaneMain::SingleFromString(Ctl<forms::TextBox>("txtShearRPrimeValue").Text());

  auto show = [this](const char* name, int index, bool v) {
    if (forms::Control* c = Find(name, index)) c->Visible(v);
  };
  if (tab == 6) {
    show("chkSmoothing", 0, true);
    show("chkSmoothing", 2, true);
    show("cmdShearRegressionCurvesUpdate", 0, true);
    show("cmdShearRegressionCurvesUpdate", 1, Ctl<forms::Frame>("fraProcessing", 6).Left() >= 8900);
    show("chkSmoothing", 1, false);
    show("chkSmoothing", 3, false);
    show("cmdShearRegressionCurvesUpdate", 2, false);
  } else if (tab == 8) {
    show("chkSmoothing", 0, false);
    show("chkSmoothing", 2, false);
    show("cmdShearRegressionCurvesUpdate", 0, false);
    show("cmdShearRegressionCurvesUpdate", 1, false);
    show("chkSmoothing", 1, true);
    show("chkSmoothing", 3, true);
    show("cmdShearRegressionCurvesUpdate", 2, true);
  }
}

void frmOrvaneProcessingSheet::TransferShearSettings(int code) {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  bShearSettingsTransferred = true;
  e.Context(RunContext(true));
  e.Settings(Display);
  e.MethodDisplay(Display.Method);
  e.Options(MethodOptions);

  for (int i = 0; i <= 1; ++i)
    if (auto* ratio = dynamic_cast<forms::Label*>(Find("lblShearUsedDataRatio", i))) ratio->Caption("100 %");
  e.ResetInitialDataNumber = 0;
  for (int i = 0; i <= 1; ++i)
    if (forms::Control* previous = Find("cmdShearPreviousSeparation", i)) previous->Enabled(false);
  Ctl<forms::Menu>("mnuPrevious").Enabled(false);

  SizeResultNet("pctShearStereonet", 0);
  auto& net = Ctl<forms::PictureBox>("pctShearStereonet", 0);
  Ctl<forms::Frame>("fraProcessing", 6).Left(net.Left() + net.Width() + 60);

  if (code >= 0) {
    TransferStressTensor();
    forms::QuietGuard quiet(bStressMirroring);
    for (int i = 1; i <= 11; ++i) {
      std::string copy = CurrentStressParameters[static_cast<std::size_t>(i)];
      e.StressParameter(i, copy);
    }
  }
  cOrvaneFunctions functions;
  for (int i = 1; i <= 3; ++i)
    Ctl<forms::TextBox>("txtShearSigmaOrient", i)
        .Tag(functions.StringFormatORD(CurrentStressParameters[static_cast<std::size_t>(i)], 3));
  const std::string& rPrime = CurrentStressParameters[11];
  if (rPrime.empty() || !mOrvaneMain::IsNumericText(rPrime)) return;
  oStressEditor->sngCurrentRPrime = mOrvaneMain::SingleFromString(rPrime);
  e.TensorNoChange = true;
}

void frmOrvaneProcessingSheet::TransferStressTensor() {
  bool incomplete = false;
  for (int i = 1; i <= 9; ++i) incomplete = incomplete || CurrentStressParameters[static_cast<std::size_t>(i)].empty();
  if (!incomplete) return;
  StressParameterArray loaded{};
  const std::string path = SolutionFilePath();
  if (!path.empty() && mOrvaneSolutionFile::LastTensor(path, loaded)) {
    CurrentStressParameters = loaded;
    return;
  }
  // No stored tensor: the worksheet's default tensor, all eleven slots.
  const bool dot = mOrvaneMain::DecimalSeparator == ".";
  const char* const dotted[] = {"", "90.0/000.0", "00.0/000.0", "00.0/090.0", "100", "60.4", "10", "0", "0.10", "0.50", "0.50", "0.50"};
  const char* const comma[] = {"", "90,0/000,0", "00,0/000,0", "00,0/090,0", "100", "60,4", "10", "0", "0,10", "0,50", "0,50", "0,50"};
  for (std::size_t i = 1; i <= 11; ++i) CurrentStressParameters[i] = dot ? dotted[i] : comma[i];
}

// What the stress controls ask of the engine and of the worksheet.
void frmOrvaneProcessingSheet::RunStressStep(int step, int arg) {
  using Step = cStressTensorEditor::Step;
  cProcessingShearInterface& e = *oProcessingShearInterface;
  auto white = [this](const char* name, int index) {
    if (auto* p = dynamic_cast<forms::PictureBox*>(Find(name, index))) p->BackColor(0xFFFFFF);
  };
  auto uncertainties = [this](bool enabled) {
    for (int i = 0; i <= 2; ++i)
      if (forms::Control* c = Find("cmdShearRegressionCurvesUpdate", i)) c->Enabled(enabled);
  };
  switch (static_cast<Step>(step)) {
    case Step::Process: Trace("Shear.ProcessShear"); e.ProcessShear(); break;
    case Step::SaveTensor:
      Trace("Shear.SaveTensor");
      if (e.ne > 0) e.SaveTensor("", "");
      break;
    case Step::DrawPlot: Trace("Shear.ShearDrawPlot"); e.ShearDrawPlot(); break;
    case Step::DrawArrows: Trace("Shear.DrawStressArrowsOnNet"); e.DrawStressArrowsOnNet(); break;
    case Step::DrawFrohlich: Trace("Shear.DrawFrohlich"); e.DrawFrohlich(); break;
    case Step::PlotUncertainties: Trace("Shear.ShearPlotUncertainties"); e.ShearPlotUncertainties(); break;
    case Step::EnableUpdate: Ctl<forms::CommandButton>("cmdUpdate").Enabled(true); break;
    case Step::RunUpdate: cmdUpdate_Click(); break;
    case Step::EnableUncertainties: uncertainties(true); break;
    case Step::StabilityCheck:
      // The Uncertainties command: the four stability curves, then the buttons wait for the
      // next change of the tensor.
      cmdShearRegressionCurvesUpdate_Click(0);
      break;
    case Step::ClearAxisStability:
      white("pctRegressionCurve", arg - 1);
      white("pctRegression", arg - 1);
      break;
    case Step::ClearRStability:
      white("pctRegressionCurve", 3);
      white("pctRegression", 3);
      break;
    case Step::SolutionRecording: SolutionRecording(); break;
    case Step::ClearDeviationLabels:
      if (auto* l = dynamic_cast<forms::Label*>(Find("lblShear", 26))) l->Caption("");
      if (auto* l = dynamic_cast<forms::Label*>(Find("lblShearSHmaxValue", 1))) l->Caption("");
      break;
    case Step::FrictionSettings:
      sngShearIFA = oStressEditor->sngShearIFA;
      sngShearCOH = oStressEditor->sngShearCOH;
      FrictionCohesionChanged();
      break;
    case Step::DrawMohr: Trace("Shear.DrawMohr"); e.DrawMohr(); break;
    case Step::Refresh: {
      const bool autoUpdate = flags.bAutoUpdate;
      flags.bAutoUpdate = true;
      sstProcessing_Click(-3);
      flags.bAutoUpdate = autoUpdate;
      flags.bControlInitializing = false;
      break;
    }
  }
}
