// The tab runs of the stereonet, rose, statistics, P-B-T, right dihedron and rotation tabs: each
// sets its menus and pictures, hands the worksheet's display settings and what is the tab's own to
// its engine and runs the engine as the command asks; the run context every engine is handed.
#include <cmath>
#include <initializer_list>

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
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/ProcessingDialogState.h"
#include "processing/DiederTabBinding.h"
#include "processing/PbtTabBinding.h"
#include "processing/RoseTabBinding.h"
#include "processing/RotationTabBinding.h"
#include "processing/StatTabBinding.h"
#include "processing/StereoTabBinding.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cStressTensorEditor.h"
#include "processing/cProcessingTabDriver.h"
#include "processing/ProcessingDocument.h"
#include "engines/PbtLabels.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cProcessingSelection.h"
#include "processing/ProcessingOptionsStrings.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/RotationPlotSettings.h"

namespace {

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
std::string cProcessingTabDriver::SolutionFilePath() const {
  return document_.SolutionFilePath();
}

EngineRunContext cProcessingTabDriver::RunContext(bool storesTensors) const {
  EngineRunContext c;
  c.FilePathName = storesTensors && SolutionFilePath().empty() ? std::string() : document_.FilePathName;
  c.GraphicFileName = run_.strGraphicFileName;
  c.AutoRefreshLimit = switches_.intAutoRefreshLimit;
  c.AllowWarningMessages = switches_.bAllowWarningMessages;
  return c;
}

void cProcessingTabDriver::SizeResultNet(forms::PictureBox& net) {
  const bool side = display_.Stress.DrawStressSymbol || display_.Net.DrawSubsetlegend || display_.Stress.DrawAxisLegend || display_.Stress.PlotHistogram;
  net.Width(side ? static_cast<int>(std::lround(net.Height() * 1.33)) : net.Height());
}

// ---- Tabs 1 to 3 and 9 --------------------------------------------------------------------------
// Their engines take the worksheet's run context, method options and display settings, each
// whole, and what is the tab's own.

void cProcessingTabDriver::RunStereonetTab(int code) {
  cProcessingStereoInterface& e = *engines_.oProcessingStereoInterface;
  for (int i = 0; i <= 2; ++i)
    views_.stereonet.pctStereonet(i).Visible(true);
  SetTabMenus(ProcessingTab::Stereonet, code);

  e.FormInitialize(switches_.bFormInitialize);
  HandOver(e, RunContext(false), options_, display_);

  // A redraw draws the net and the triangle of the data of the last transfer.
  if (code == -1) {
    Trace("Stereo.StereoDrawPlot");
    e.StereoDrawPlot();
    Trace("Stereo.DrawFrohlich");
    e.DrawFrohlich();
    return;
  }
  Trace("Stereo.TransferForm");
  BindStereoEngine(e, views_.sheet.Window(), sheetLink_);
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

void cProcessingTabDriver::DrawStereoSubsetLegend() {
  // The legend lists the subset tree's nodes as they stand now; its box takes the height its rows
  // need, so a legend whose rows changed is drawn again in the box laid out for them.
  cProcessingStereoInterface& e = *engines_.oProcessingStereoInterface;
  const auto draw = [&] {
    e.DrawSubsetlegend(views_.stereonet.pctStereonet(1), 100,
                       mSubsetLegend::Rows(views_.sheet.tvwSubsetManager().Nodes()), selection_.Marked().Sets,
                       selection_.Marked().Subsets);
  };
  draw();
  if (e.SubsetLegendHeight() > 0 && layout_.SubsetLegendNeeds(e.SubsetLegendHeight())) draw();
}

void cProcessingTabDriver::RunRoseTab(int code) {
  cProcessingRosesInterface& e = *engines_.oProcessingRosesInterface;
  for (int i = 0; i <= 5; ++i) WipePicture(views_.rose.pctRose(i));
  SetTabMenus(ProcessingTab::RoseDiagram, code);

  e.RoseView = layout_.ShownRoseView();
  // The rose engine weighs its lists again as it takes the options.
  HandOver(e, RunContext(false), options_, display_);

  // A redraw draws the view from the data of the last transfer.
  if (code == -1) {
    Trace("Roses.ProcessRoses");
    e.ProcessRoses(false, true, -1);
    return;
  }
  Trace("Roses.TransferForm");
  BindRosesEngine(e, views_.sheet.Window(), sheetLink_);
  Trace("Roses.FormatGrid");
  e.FormatGrid();
  Trace("Roses.TransferData");
  e.TransferData(true);
}

void cProcessingTabDriver::RunStatTab(int code) {
  cProcessingStatInterface& e = *engines_.oProcessingStatInterface;
  for (int i = 0; i <= 1; ++i) WipePicture(views_.stat.pctStat(i));
  SetTabMenus(ProcessingTab::Statistics, code);

  // The weighting handed here is applied below only where the run asks for it.
  HandOver(e, RunContext(false), options_, display_);
  // The typed limiting angle sets the panes' active angles and the limit-angle controls.
  e.LimitAngle(display_.Stat.LimitAngle);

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
  BindStatEngine(e, views_.sheet.Window(), sheetLink_);
  Trace("Stat.FormatGrid");
  e.FormatGrid();
  Trace("Stat.TransferData");
  e.TransferData();
}

void cProcessingTabDriver::RunRotationTab(int code) {
  cProcessingRotationInterface& e = *engines_.oProcessingRotationInterface;
  for (int i = 0; i <= 3; ++i) WipePicture(views_.rotation.PctRotation(i));
  SetTabMenus(ProcessingTab::Rotations, code);

  e.PlotRotationAxis = rotationPlot_.PlotRotationAxis;
  e.PlotReferencePlane = rotationPlot_.PlotReferencePlane;
  HandOver(e, RunContext(false), options_, display_);

  // The stress to rotate: the axes first, since the ratio derives the regime from them.
  TransferStressTensor();
  // A tensor without R leaves the regime description as it was.
  e.TensorToRotate(run_.CurrentTensor.Value());

  const bool inserts = display_.Stress.InsertStressSymbol <= 5 && display_.Stress.DrawStressInsert;
  for (int i = 2; i <= 3; ++i)
    views_.rotation.PctRotation(i).Visible(inserts);

  if (code == -1) {
    // A redraw: both nets as they show, from the data and the rotation last drawn, the grid not
    // read.
    Trace("Rotation.RotationDrawPlot");
    e.RotationDrawPlot(0, 0, views_.rotation.PctRotation(0), false);
    e.RotationDrawPlot(1, e.ShownRotationIndex(), views_.rotation.PctRotation(1), false);
    return;
  }
  Trace("Rotation.TransferForm");
  BindRotationEngine(e, views_.sheet.Window(), sheetLink_);
  Trace("Rotation.FormatGrid");
  e.FormatGrid();
  Trace("Rotation.TransferData");
  e.TransferData(true);
}

// ---- Tab 4 ------------------------------------------------------------------------------------

void cProcessingTabDriver::RunPBTTab(int code) {
  cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  for (int i = 0; i <= 4; ++i) WipePicture(views_.pbt.pctPBT(i));
  for (int i = 0; i <= 3; ++i) views_.pbt.pctPBT(i).Visible(true);
  if (!layout_.State().bPBTModeSeparate) views_.pbt.pctPBT(4).Visible(display_.Stress.DrawStressInsert);
  SetTabMenus(ProcessingTab::PbtAxes, code);

  e.Settings(display_);
  e.Options(options_);
  e.Context(RunContext(true));

  WriteProcessingOptionsStrings(run_, worksheet_.ActiveTab(), options_, display_, switches_.bSymmetry);

  views_.pbt.lblPBTValue(LabelIndex(PbtValueLabel::DataRatio)).Caption("100 %");
  e.ResetInitialDataNumber(0);
  views_.pbt.CmdPbt(1).Enabled(false);
  views_.sheet.mnuPrevious().Enabled(false);

  Trace("PBT.Weighting");
  e.Options(options_);
  if (code == -1) {
    Trace("PBT.PBTRedraw");
    e.PBTRedraw();
    return;
  }
  // A refilled grid is read again, so rows appended to the data worksheet are processed.
  Trace("PBT.TransferForm");
  BindPbtEngine(e, views_.sheet.Window(), sheetLink_);
  Trace("PBT.FormatGrid");
  e.FormatGrid();
  Trace("PBT.TransferData");
  // Data changed since this engine last took them in (ticks, indexes or edits made while another
  // tab was shown) start a new initial count, as the re-read would have; unchanged data are not
  // read again.
  e.TransferData(e.Intake().Taken() && !e.IntakeCurrent(), false, false);
  Trace("PBT.ProcessPBT");
  e.ProcessPBT();
  Trace("PBT.PBTDrawPlot");
  e.PBTDrawPlot();
  Trace("PBT.PBTDrawPBT");
  e.PBTDrawPBT(-1);
  // A run that used no datum, or was cancelled, stores and records nothing.
  if (e.DataCount() > 0 && !e.RunCancelled()) {
    Trace("PBT.SaveTensor");
    e.SaveTensor();
    Trace("SolutionRecording");
    run_.StepEnded.Tell();
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &views_.pbt.txtPBTLimAngle(), &views_.sheet.VscLimitConeAngle(1),
           &views_.sheet.txtStatLimitingConeAngle(1), &views_.sheet.chkAutoLimitConeAngle(1)})
    c->Visible(true);
  for (int i = 0; i <= 3; ++i) views_.pbt.pctPBT(i).Visible(true);
}

// ---- Tab 5 ------------------------------------------------------------------------------------

void cProcessingTabDriver::RunDiederTab(int code) {
  cProcessingDiederInterface& e = *engines_.oProcessingDiederInterface;
  for (int i = 0; i <= 1; ++i) {
    WipePicture(views_.dieder.pctDiederStereonet(i));
    WipePicture(views_.dieder.pctDiederSelNet(i));
  }
  SetTabMenus(ProcessingTab::RightDihedron, code);
  views_.sheet.fraProcessing(5).Visible(true);
  for (int i = 0; i <= 1; ++i) views_.dieder.pctDiederSelNet(i).Visible(true);
  views_.sheet.mnuFileExportResults().Visible(false);
  SizeResultNet(views_.dieder.pctDiederStereonet(0));

  HandOver(e, RunContext(true), options_, display_);

  WriteProcessingOptionsStrings(run_, worksheet_.ActiveTab(), options_, display_, switches_.bSymmetry);

  views_.dieder.lblDiederUsedDataRatio().Caption("100 %");
  e.ResetInitialDataNumber(0);
  views_.dieder.cmdDiederPreviousSeparation().Enabled(false);
  views_.sheet.mnuPrevious().Enabled(false);

  if (code == -1) {
    Trace("Dieder.Weighting");
    e.Weighting(options_.WeightingMode, options_.Weighting);
    Trace("Dieder.DiederDrawPlot");
    e.DiederDrawPlot();
    auto& grid = views_.sheet.DataNew();
    const int row = grid.Row();
    if (ProcessingGridColumns::RowSelected(grid, row)) {
      Trace("Dieder.pctDiederCurrentCountingNet");
      e.pctDiederCurrentCountingNet(row);
    }
    return;
  }
  // A refilled grid is read again, so rows appended to the data worksheet are processed.
  Trace("Dieder.TransferForm");
  BindDiederEngine(e, views_.sheet.Window(), sheetLink_);
  Trace("Dieder.FormatGrid");
  e.FormatGrid();
  Trace("Dieder.TransferData");
  // Data changed since this engine last took them in start a new initial count, as for P-B-T;
  // unchanged data are not read again.
  e.TransferData(e.Intake().Taken() && !e.IntakeCurrent(), false, false);
  Trace("Dieder.Weighting");
  e.Weighting(options_.WeightingMode, options_.Weighting);
  Trace("Dieder.ProcessDieder");
  e.ProcessDieder();
  Trace("Dieder.DiederDrawPlot");
  e.DiederDrawPlot();
  // A cancelled run stores and records nothing.
  if (e.DataCount() > 0 && !e.RunCancelled()) {
    Trace("Dieder.SaveTensor");
    e.SaveTensor();
    Trace("SolutionRecording");
    run_.StepEnded.Tell();
  }
  Trace("Dieder.DiederCountSeparateData");
  e.DiederCountSeparateData(false, true);
}
