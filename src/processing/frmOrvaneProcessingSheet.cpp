#include "processing/cShearTabPresenter.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "engines/cProcessingRowsView.h"

#include <stdexcept>

#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingSubsetTree.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingSheetLifecycle.h"
#include "processing/cProcessingResultsOutput.h"
#include "processing/cProcessingReports.h"
#include "processing/cProcessingGridEditor.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingTabDriver.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/cProcessingShearCommands.h"
#include "processing/cProcessingDiederCommands.h"
#include "processing/cProcessingStressSeparation.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingTabControls.h"
#include "processing/cProcessingSubsetWindows.h"
#include "processing/cStressTensorEditor.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/ProcessingDocument.h"
#include "processing/RotationPlotSettings.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmDialog_Results.h"

// The parts, in the order they are made (and, backwards, destroyed).
struct frmOrvaneProcessingSheet::Parts {
  explicit Parts(frmOrvaneProcessingSheet& ws)
      : subsetTree(ws.views_, ws, ws, ws.Display, ws.MethodOptions, ws.flags, ws.run_.StepEnded, gridEditor, selection),
        solutions(ws.views_, ws, ws, ws, ws.engines_, ws.Display, ws.MethodOptions, ws.flags, ws.dialogs_,
                  ws.switches_, ws.run_,
                  {subsetTree, indexUndo, methodSettings, document, layout, selection}),
        lifecycle(ws.views_, ws, document, ws.Display, ws.MethodOptions, ws.dialogs_, ws.switches_, subsetTree, solutions,
                  layout),
        results(ws.views_, ws, ws, ws, ws.engines_, ws.MethodOptions, ws.run_, ws.focus_, solutions, gridEditor,
                pointer, document, selection),
        reports(ws.views_, ws, ws.engines_, ws.MethodOptions, ws.dialogs_, ws.run_, solutions,
                results, document),
        gridEditor(ws.views_, ws, ws, ws.engines_, ws.Display, ws.flags, ws.switches_, ws.run_, indexUndo,
                   document),
        indexCommands(ws.views_, ws, ws, ws.MethodOptions, ws.flags, ws.dialogs_, ws.switches_, subsetTree,
                      solutions, gridEditor, ws.run_, indexUndo),
        tabDriver(ws.views_, ws, ws, ws.engines_, ws.Display, ws.MethodOptions, ws.flags, ws.dialogs_, ws.switches_,
                  ws.run_, selection, solutions, stressControls, layout, rotationPlot, document),
        stressControls(ws.Views(), ws, ws.engines_, ws.Display, ws.MethodOptions, ws.flags, ws.dialogs_,
                       ws.switches_, ws.run_, document, layout, methodSettings),
        layout(ws.views_, ws, ws, ws, ws.engines_, ws.Display, ws.flags, ws.dialogs_, ws.switches_, ws.run_,
               subsetTree, [this](int tab) { methodSettings.ProcessingOptionsPageFollows(tab); }),
        graphics(ws.views_, ws, ws, ws, ws.Display, ws.MethodOptions, rotationPlot, ws.flags, ws.dialogs_,
                 ws.switches_,
                 lifecycle.FilePathName(), layout, [this] { subsetWindows.PushColorBySubsetToWindow(); }),
        methodSettings(ws.views_, ws, ws, ws, ws.engines_, ws.Display, ws.MethodOptions, ws.flags, ws.dialogs_,
                       ws.switches_, ws.run_, ws.focus_, subsetTree, statSeparationText,
                       lifecycle.FilePathName(), layout, [this] { subsetWindows.PushColorBySubsetToWindow(); },
                       [this] { tabDriver.DrawStereoSubsetLegend(); },
                       [&ws](int command) { ws.RunTabCommand(command); }),
        shearCommands(ws.views_, ws, ws, ws.engines_, ws.Display, ws.MethodOptions, ws.flags, ws.dialogs_,
                      ws.switches_, ws.run_, ws.focus_,
                      {.indexUndo = indexUndo, .stressControls = stressControls, .update = methodSettings,
                       .placement = layout}),
        diederCommands(ws.views_, ws, ws, ws.engines_, ws.Display, ws.flags, ws.dialogs_, ws.switches_, ws.focus_,
                       {.indexUndo = indexUndo, .stepEnded = ws.run_.StepEnded,
                        .update = methodSettings, .shearSeparationRecounted = ws.run_.ShearSeparationRecounted},
                       [&ws](int command) { ws.RunTabCommand(command); }),
        stressSeparation(ws.views_, ws, ws, ws, ws.engines_, ws.MethodOptions, ws.flags, ws.dialogs_,
                         ws.switches_, ws.run_,
                         {.solutions = solutions, .indexUndo = indexUndo, .methodSettings = methodSettings,
                          .filePathName = lifecycle.FilePathName(), .tree = subsetTree}),
        pointer(ws.views_, ws, ws.engines_, ws.Display, ws.MethodOptions, ws.flags, ws.focus_, gridEditor,
                stressControls, tabControls),
        tabControls(ws.views_, ws, ws, ws.engines_, ws.flags, ws.switches_,
                    {.indexUndo = indexUndo,
                     .diederCommands = diederCommands,
                     .currentPbtPicture = ws.focus_.currentPbtPicture,
                     .update = methodSettings,
                     .layout = layout,
                     .subsetSelectionAsked = ws.run_.SubsetSelectionAsked,
                     .statSeparationText = statSeparationText}),
        subsetWindows(ws.views_, ws, ws, ws, ws.engines_, ws.Display, ws.MethodOptions, ws.flags, ws.dialogs_,
                      ws.switches_, ws.run_, subsetTree, solutions, indexUndo, stressControls, lifecycle.FilePathName()),
        shearDisplay(ws.views_.shear, ws.views_.sheet, ws.flags, ws.run_.CurrentTensor), run(ws.run_) {
    reports.SelectionMarker([&ws] { ws.MarkSelectedData(false); });
    reports.WideNets([this] { return layout.State().bGraphicSidePanel; });
    // An open results window follows the shown tab's result once its run ends, never the
    // selection itself (its nT would change before the result's n); but a selection of nothing
    // has no result at once, whether the tab runs again or not.
    selection.Observe([this](const cProcessingSelection& s) {
      shearCommands.SelectionChanged();
      if (s.Selected() == 0) results.ResultChanged();
    });
  }
  // The run state outlives the parts: the results output and the optimisation's commands stop
  // hearing it with them.
  ~Parts() {
    tabDriver.ForgetResultObserver(resultObserver);
    run.ShearRun.Forget(shearRunObserver);
    run.ShearInputChanged.Forget(shearInputObserver);
    run.RejectedIndexChanged.Forget(rejectedIndexObserver);
    run.StatLimitAngleChanged.Forget(statLimitAngleObserver);
    run.WorkingIndexesEdited.Forget(indexesEditedObserver);
    run.WorkingIndexesTaken.Forget(indexesTakenObserver);
    run.StepEnded.Forget(stepObserver);
    run.TensorApplied.Forget(tensorObserver);
    run.PicturesResized.Forget(resizeObserver);
    run.SheetLaidOut.Forget(layoutObserver);
    run.EngineCall.Forget(traceObserver);
    run.SolutionsReportAsked.Forget(reportObserver);
    run.ShearInitialDataShown.Forget(initialDataObserver);
    run.ShearSeparationRecounted.Forget(recountObserver);
    run.StabilityCheckAsked.Forget(stabilityObserver);
    run.StereonetRedrawn.Forget(stereonetObserver);
    run.SubsetSelectionAsked.Forget(subsetSelectionObserver);
    run.SubsetColouringTaken.Forget(subsetColouringObserver);
  }
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;
  // The selection value comes first: the tree publishes it, the others observe it.
  cProcessingSelection selection;
  // The data worksheet and the data file: the lifecycle sets them, the others read them.
  ProcessingDocument document;
  // The undo copy of an index column: the commands that rewrite indexes take it, the Edit menu's
  // Undo and the solutions read it, the index commands show it on the Edit menu.
  cIndexColumnUndo indexUndo;
  // The running separation texts of the statistics panes (the P-B-T tab shares the first): the
  // tab controls write them as the panes and nets run, the method settings rewrite the P-B-T
  // header when the limiting angle changes.
  std::array<std::string, 2> statSeparationText;
  // The rotation tab's two plot options: the graphic options set them, the tab driver hands them
  // to the rotation engine.
  RotationPlotSettings rotationPlot;
  cProcessingSubsetTree subsetTree;
  cProcessingSolutions solutions;
  cProcessingSheetLifecycle lifecycle;
  cProcessingResultsOutput results;
  cProcessingReports reports;
  cProcessingGridEditor gridEditor;
  cProcessingIndexCommands indexCommands;
  cProcessingTabDriver tabDriver;
  cProcessingStressControls stressControls;
  cProcessingLayoutSteps layout;
  cProcessingGraphicOptions graphics;
  cProcessingMethodSettings methodSettings;
  cProcessingShearCommands shearCommands;
  cProcessingDiederCommands diederCommands;
  cProcessingStressSeparation stressSeparation;
  cProcessingPointer pointer;
  cProcessingTabControls tabControls;
  cProcessingSubsetWindows subsetWindows;
  // What the optimisation engine gives, shown on its tabs.
  cShearTabPresenter shearDisplay;
  // The data rows, and the grid DataNew as their view (made once the controls are).
  cProcessingRows rows;
  std::unique_ptr<cProcessingRowsView> rowsView;
  int resultObserver = 0;
  ProcessingRunState& run;
  int shearRunObserver = 0;
  int shearInputObserver = 0;
  int rejectedIndexObserver = 0;
  int statLimitAngleObserver = 0;
  int indexesEditedObserver = 0;
  int indexesTakenObserver = 0;
  int stepObserver = 0;
  int tensorObserver = 0;
  int resizeObserver = 0;
  int layoutObserver = 0;
  int traceObserver = 0;
  int reportObserver = 0;
  int initialDataObserver = 0;
  int recountObserver = 0;
  int stabilityObserver = 0;
  int stereonetObserver = 0;
  int subsetSelectionObserver = 0;
  int subsetColouringObserver = 0;
};

cProcessingSelection& frmOrvaneProcessingSheet::Selection() { return parts_->selection; }
cShearTabDisplay& frmOrvaneProcessingSheet::ShearDisplay() { return parts_->shearDisplay; }

frmOrvaneProcessingSheet::frmOrvaneProcessingSheet(forms::Form* mdiFrame)
    : forms::Form("frmOrvaneProcessingSheet"),
      parts_(std::make_unique<Parts>(*this)),
      oSubsetTree(parts_->subsetTree),
      solutions_(parts_->solutions),
      lifecycle_(parts_->lifecycle),
      results_(parts_->results),
      reports_(parts_->reports),
      gridEditor_(parts_->gridEditor),
      indexCommands_(parts_->indexCommands),
      tabDriver_(parts_->tabDriver),
      stressControls_(parts_->stressControls),
      layout_(parts_->layout),
      graphics_(parts_->graphics),
      methodSettings_(parts_->methodSettings),
      shearCommands_(parts_->shearCommands),
      diederCommands_(parts_->diederCommands),
      stressSeparation_(parts_->stressSeparation),
      pointer_(parts_->pointer),
      tabControls_(parts_->tabControls),
      subsetWindows_(parts_->subsetWindows) {
  if (mdiFrame) MDIParent(mdiFrame);
  CreateProcessingSheetControls(*this);
  // The run state is made after the parts: the results output hears its results from here on.
  parts_->resultObserver = tabDriver_.ObserveResult([&results = results_] { results.ResultChanged(); });
  // The Mohr diagrams and the stability curves follow the optimisation tabs' runs.
  parts_->shearRunObserver = run_.ShearRun.Add(
      [&shearCommands = parts_->shearCommands](ProcessingRunState::ShearRunPoint point) {
        shearCommands.FollowShearRun(point);
      });
  // The stability curves follow the commands that change the optimisation's data or tensor.
  parts_->shearInputObserver = run_.ShearInputChanged.Add(
      [&shearCommands = parts_->shearCommands] { shearCommands.cmdShearRegressionCurvesUpdate_Click(0); });
  // The floating separation box follows the optimisation tab: its nT, and its scale and counts
  // after a recount.
  parts_->initialDataObserver = run_.ShearInitialDataShown.Add(
      [&shearCommands = parts_->shearCommands](const std::string& text) { shearCommands.ShowInitialDataInBox(text); });
  parts_->recountObserver = run_.ShearSeparationRecounted.Add(
      [&shearCommands = parts_->shearCommands] { shearCommands.ShowSeparationScaleInBox(); });
  // The stability curves computed again where a results line or an export asks for them current.
  parts_->stabilityObserver = run_.StabilityCheckAsked.Add(
      [&shearCommands = parts_->shearCommands] { shearCommands.cmdShearRegressionCurvesUpdate_Click(0); });
  // Every loaded worksheet shows the rejected-data index a command set.
  parts_->rejectedIndexObserver = run_.RejectedIndexChanged.Add(
      [&methodSettings = parts_->methodSettings] { methodSettings.ApplyIndexRejectedData(); });
  // Working indexes the grid's editor wrote under the automatic update: the tree gives the sets
  // that came into use their nodes.
  parts_->indexesEditedObserver =
      run_.WorkingIndexesEdited.Add([&subsetTree = parts_->subsetTree] { subsetTree.Update(); });
  // A tab run taking the grid's working indexes: the tree built again from a grid filled anew,
  // and the sets that came into use given their nodes.
  parts_->indexesTakenObserver = run_.WorkingIndexesTaken.Add([&subsetTree = parts_->subsetTree](bool refilled) {
    if (refilled) subsetTree.Fill();
    subsetTree.Update();
  });
  // The commands that offer the choice of subsets open the subset selection window; the colouring
  // it hands back shows in an open graphic options dialog.
  parts_->subsetSelectionObserver = run_.SubsetSelectionAsked.Add(
      [&subsetWindows = parts_->subsetWindows] { subsetWindows.mnuToolsSelectMinorSubsets_Click(); });
  parts_->subsetColouringObserver = run_.SubsetColouringTaken.Add(
      [&graphics = parts_->graphics](bool on) { graphics.ShowColorBySubsetInOptionsDialog(on); });
  // The statistics panes run again at a limiting angle set from their tab.
  parts_->statLimitAngleObserver = run_.StatLimitAngleChanged.Add([&tabControls = parts_->tabControls] {
    tabControls.cmbStatSubsets_PaneClick(0);
    tabControls.cmbStatSubsets_PaneClick(1);
  });
  // The solutions record each processing step that ends, while recording.
  parts_->stepObserver = run_.StepEnded.Add([&solutions = parts_->solutions] { solutions.RecordStep(); });
  // A tensor applied as the current one reaches the engine and the stress controls' editor.
  parts_->tensorObserver = run_.TensorApplied.Add(
      [&subsetWindows = parts_->subsetWindows](const std::optional<StressTensor>& t) { subsetWindows.ApplyCurrentTensor(t); });
  // The tab in front follows the layout: its pictures drawn again at their new sizes (or by the
  // redraw a test put in place), the stereonet's legend in its new box.
  parts_->resizeObserver = run_.PicturesResized.Add([this](int tab) {
    if (redrawTab_) redrawTab_(tab);
    else TabDriver().RedrawAtNewSize(tab);
  });
  parts_->layoutObserver = run_.SheetLaidOut.Add([&tabDriver = parts_->tabDriver] { tabDriver.DrawStereoSubsetLegend(); });
  // A stereonet drawn again for an export has its legend drawn beside it.
  parts_->stereonetObserver =
      run_.StereonetRedrawn.Add([&tabDriver = parts_->tabDriver] { tabDriver.DrawStereoSubsetLegend(); });
  // The engine calls of the stress controls and the optimisation tab's commands join the tab
  // driver's trace.
  parts_->traceObserver = run_.EngineCall.Add([&tabDriver = parts_->tabDriver](const char* call) { tabDriver.Trace(call); });
  // The reports the solution management window asks for.
  parts_->reportObserver = run_.SolutionsReportAsked.Add([&reports = parts_->reports](const SolutionReportRequest& r) {
    if (r.Solution)
      reports.ReportToWord(*r.Solution);
    else
      reports.ApplyAllSolutions(r.FirstSolution, r.LastSolution, r.StereogramOnly);
  });
  parts_->rowsView = std::make_unique<cProcessingRowsView>(parts_->rows, Ctl<forms::Grid>("DataNew"));
  // Rows reordered (a sort): each engine that holds data finds its rows again by their keys.
  parts_->rows.Observe([&tabDriver = tabDriver_](const RowsChange& change) {
    if (!change.Moved.empty()) tabDriver.RefreshDataRowIndexOfEngines();
  });
  Wire();
  WireHandlers();
  WireLayout();
  WireStressControls();
  WireTabs();
  WireDiederControls();
  WireRotationControls();
  WireTools();
  WireShearCommands();
  WireSolutions();
  WireProcessingOptions();
  WireResults();
  InitializeState();
  Load = [this] { Form_Load(); };
  LoadForm();
  AfterLoad();
  // The current solution follows the current tensor from here on; the worksheet's default
  // tensor given while it loads is no change of it.
  run_.CurrentTensor.Observe([this](const cProcessingCurrentTensor&) { solutions_.FollowCurrentTensor(); });
}

void frmOrvaneProcessingSheet::Wire() {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  tree.NodeCheck = [&tree = oSubsetTree](forms::TreeNode& n) { tree.NodeCheck(n); };
  tree.NodeClick = [&tree = oSubsetTree](forms::TreeNode& n) { tree.NodeClick(n); };
  tree.DblClick = [&tree = oSubsetTree] { tree.DblClick(); };
  tree.MouseDown = [this](int button, int, float, float) {
    if (button == forms::vbRightButton) oSubsetTree.RightButtonDown();
  };
  Ctl<forms::CommandButton>("cmdUpdate").Click = [&methodSettings = methodSettings_] {
    methodSettings.cmdUpdate_Click();
  };
  QueryUnload = [this](int& cancel, int mode) {
    // The data worksheet asks the one question for the file they share: closing this worksheet
    // (vbFormOwner), it has asked already; the frame closing (vbFormMDIForm) asks it as well.
    // This worksheet's own question is left out then; its changes stay for the data worksheet
    // to see when the frame asks it after this one.
    const bool dataSheetAsks = mode == forms::vbFormOwner || (mode == forms::vbFormMDIForm && lifecycle_.DataSheet());
    if (!dataSheetAsks) {
      lifecycle_.Form_QueryUnload(cancel);
      return;
    }
    const bool index = switches_.bIndexChanged, selection = oSubsetTree.SelectionModified(), solutions = solutions_.Modified();
    switches_.bIndexChanged = false;
    oSubsetTree.SelectionModified(false);
    solutions_.Modified(false);
    lifecycle_.Form_QueryUnload(cancel);
    if (mode == forms::vbFormMDIForm) {
      switches_.bIndexChanged = index;
      oSubsetTree.SelectionModified(selection);
      solutions_.Modified(solutions);
    }
  };
  MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
  Terminate = [&lifecycle = lifecycle_] { lifecycle.Form_Terminate(); };
  Ctl<forms::Menu>("mnuFileSave").Click = [&lifecycle = lifecycle_] { lifecycle.SaveThroughDataSheet(); };
  Ctl<forms::Menu>("mnuFileSaveAs").Click = [&lifecycle = lifecycle_] { lifecycle.mnuFileSaveAs_Click(); };
  Ctl<forms::Menu>("mnuFileClose").Click = [this] { UnloadForm(); };
  // The main frame's commands, reached through the data worksheet; nothing of this worksheet is
  // touched after the call, which may close it.
  const auto forward = [this](const char* item, void (cProcessingDataSheet::*call)()) {
    Ctl<forms::Menu>(item).Click = [this, call] {
      if (cProcessingDataSheet* owner = lifecycle_.DataSheet()) (owner->*call)();
    };
  };
  forward("mnuFileNew", &cProcessingDataSheet::FileNew);
  forward("mnuFileOpen", &cProcessingDataSheet::FileOpen);
  forward("mnuFileCloseAll", &cProcessingDataSheet::FileCloseAll);
  forward("mnuFilePrintSetup", &cProcessingDataSheet::FilePrintSetup);
  forward("mnuFileExit", &cProcessingDataSheet::FileExit);
  forward("mnuToolsOptions", &cProcessingDataSheet::ToolsOptions);
  forward("mnuWindowMinimizeAll", &cProcessingDataSheet::WindowMinimizeAll);
  forward("mnuWindowMaximizeAll", &cProcessingDataSheet::WindowMaximizeAll);
  forward("mnuHelpAboutOrvane", &cProcessingDataSheet::HelpAbout);
  for (auto [item, how] : {std::pair{"mnuWindowCascade", forms::vbCascade},
                           std::pair{"mnuWindowTileHorizontal", forms::vbTileHorizontal},
                           std::pair{"mnuWindowTileVertical", forms::vbTileVertical}})
    Ctl<forms::Menu>(item).Click = [this, how = how] {
      if (cProcessingDataSheet* owner = lifecycle_.DataSheet()) owner->WindowArrange(how);
    };
  Ctl<forms::Menu>("mnuWindowsAdjust").Click = [&lifecycle = lifecycle_] { lifecycle.mnuWindowsAdjust_Click(); };
  lifecycle_.WireRecentFile(0);
  Ctl<forms::CommandButton>("cmdAutoUpdate").Click = [&methodSettings = methodSettings_] {
    methodSettings.cmdAutoUpdate_Click();
  };
  WireGrid();
  WireSubsets();
  WireSubsetWindows();
}

// The parts go first, before the engines and the controls they reach.
frmOrvaneProcessingSheet::~frmOrvaneProcessingSheet() {
  if (parts_) cNoValidDataWarnings::Forget(parts_->rows);
  parts_.reset();
}

// ---- The worksheet's own calls that its parts answer ----
cProcessingMethodSettingsLink& frmOrvaneProcessingSheet::MethodSettings() { return methodSettings_; }
cProcessingTabDriverLink& frmOrvaneProcessingSheet::TabDriver() { return tabDriver_; }
const cProcessingTabDriverLink& frmOrvaneProcessingSheet::TabDriver() const { return tabDriver_; }
cProcessingShearCommandsLink& frmOrvaneProcessingSheet::ShearCommands() { return shearCommands_; }
cProcessingDiederCommandsLink& frmOrvaneProcessingSheet::DiederCommands() { return diederCommands_; }
cProcessingPointerLink& frmOrvaneProcessingSheet::Pointer() { return pointer_; }
cProcessingGridEditorLink& frmOrvaneProcessingSheet::GridEditor() { return gridEditor_; }
const cProcessingGridEditorLink& frmOrvaneProcessingSheet::GridEditor() const { return gridEditor_; }
cProcessingSubsetTreeLink& frmOrvaneProcessingSheet::SubsetTree() { return oSubsetTree; }
const cProcessingSubsetTreeLink& frmOrvaneProcessingSheet::SubsetTree() const { return oSubsetTree; }
cProcessingIndexCommandsLink& frmOrvaneProcessingSheet::IndexCommands() { return indexCommands_; }
cProcessingSubsetWindowsLink& frmOrvaneProcessingSheet::SubsetWindows() { return subsetWindows_; }

cProcessingSolutionsLink& frmOrvaneProcessingSheet::Solutions() { return solutions_; }
const cProcessingSolutionsLink& frmOrvaneProcessingSheet::Solutions() const { return solutions_; }
cProcessingSheetLifecycleLink& frmOrvaneProcessingSheet::Lifecycle() { return lifecycle_; }
const cProcessingSheetLifecycleLink& frmOrvaneProcessingSheet::Lifecycle() const { return lifecycle_; }
cProcessingResultsOutputLink& frmOrvaneProcessingSheet::ResultsOutput() { return results_; }
const cProcessingResultsOutputLink& frmOrvaneProcessingSheet::ResultsOutput() const { return results_; }
