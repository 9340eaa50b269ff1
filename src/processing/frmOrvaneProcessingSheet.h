#pragma once
// The processing worksheet: the document window, owned by one data worksheet, that holds the
// processing grid of compiled data, the subset tree, the solution manager and the nine method
// tabs with their engines.
//
// Its controls are created by CreateProcessingSheetControls (ProcessingSheetControls.h). Engines
// reach its controls through the control model and its own members through cProcessingSheetLink.
// It reaches its data worksheet through cProcessingDataSheet, which the data worksheet implements.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/cShearTabDisplay.h"
#include "geometry/GivenStressTensor.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingShearCommandsSheetLink.h"
#include "processing/cProcessingStressSeparationSheetLink.h"
#include "processing/cProcessingResultsOutputSheetLink.h"
#include "processing/cProcessingSolutionsSheetLink.h"
#include "processing/cProcessingSheetLifecycleSheetLink.h"
#include "processing/cProcessingSubsetWindowsSheetLink.h"
#include "processing/cProcessingGraphicOptionsSheetLink.h"
#include "processing/cProcessingLayoutStepsSheetLink.h"
#include "processing/cProcessingMethodSettingsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"


enum class ProcessingTab : int;

class cProcessingSelection;
class cProcessingSubsetTree;
class cProcessingSubsetTreeLink;
class cProcessingSolutions;
class cProcessingSolutionsLink;
class cProcessingSheetLifecycle;
class cProcessingSheetLifecycleLink;
class cProcessingResultsOutput;
class cProcessingResultsOutputLink;
class cProcessingReports;
class cProcessingGridEditor;
class cProcessingGridEditorLink;
class cProcessingIndexCommands;
class cProcessingIndexCommandsLink;
class cProcessingTabDriver;
class cProcessingTabDriverLink;
class cProcessingStressControls;
class cProcessingStressControlsLink;
class cProcessingLayoutSteps;
class cProcessingLayoutStepsLink;
class cProcessingGraphicOptions;
class cProcessingGraphicOptionsLink;
class cProcessingMethodSettings;
class cProcessingMethodSettingsLink;
class cProcessingShearCommands;
class cProcessingShearCommandsLink;
class cProcessingDiederCommands;
class cProcessingDiederCommandsLink;
class cProcessingStressSeparation;
class cProcessingPointer;
class cProcessingPointerLink;
class cProcessingTabControls;
class cProcessingTabControlsLink;
class cProcessingSubsetWindows;
class cProcessingSubsetWindowsLink;
class cProcessingShearInterface;
class cStressTensorEditor;
class frmDialog_InputTensorLabel;
class frmDialog_SubsetIndexChange;
class frmDialog_SubsetIndexTransfer;
class frmDialog_SeparateFSD;
class cProcessingDiederInterface;
class cProcessingPBTInterface;
class cProcessingStereoInterface;
class cProcessingStatInterface;
class cProcessingRosesInterface;
class cProcessingRotationInterface;
class cProcessingMohrInterface;
class cProcessingDataSheet;
class frmDialog_GraphicSize;
class frmDialog_DiederOptimisationSeparation;
class frmDialog_ShearOptimisationSeparation;
class frmDialog_Uncertainties;
class cProcessingGraphicOptionsDialog;
class frmDialog_Results;
class cGraphicPropertiesDialog;
class frmDialog_SolutionManagement;
class frmLoadTensor;
class frmDialog_StatAssessIndexes;
class frmDialog_SubsetSelection;

namespace forms {
class Grid;
class PictureBox;
class TreeNode;
}

class frmOrvaneProcessingSheet : public forms::Form,
                                 public cProcessingSheetLink,
                                 public cProcessingWorksheetLink,
                                 private cProcessingShearCommandsSheetLink,
                                 private cProcessingStressSeparationSheetLink,
                                 private cProcessingResultsOutputSheetLink,
                                 private cProcessingSolutionsSheetLink,
                                 private cProcessingSheetLifecycleSheetLink,
                                 private cProcessingSubsetWindowsSheetLink,
                                 private cProcessingGraphicOptionsSheetLink,
                                 private cProcessingLayoutStepsSheetLink,
                                 private cProcessingMethodSettingsSheetLink {
  // The parts the worksheet owns, made with it and reached through the references declared with
  // their blocks below. Their headers stay out of this one: a change to a part recompiles the part,
  // the worksheet file that makes them and the files that use that part.
  // The controls as the parts find them, one view a tab; made before the parts.
  ProcessingSheetViews views_{*this};
  struct Parts;
  std::unique_ptr<Parts> parts_;
  // The optimisation engine's display on its tabs (a part of the worksheet).
  cShearTabDisplay& ShearDisplay();

 public:
  // mdiFrame: the frame it is a child window of (none in tests that show it alone).
  explicit frmOrvaneProcessingSheet(forms::Form* mdiFrame = nullptr);
  ~frmOrvaneProcessingSheet() override;

  // The worksheet's controls by tab, where its parts look them up.
  const ProcessingSheetViews& Views() const { return views_; }

  // ---- Property interface -------------------------------------------------------------------
  bool FormInitialize() const { return switches_.bFormInitialize; }
  void FormInitialize(bool v) { switches_.bFormInitialize = v; }
  bool sstProcessingTabDesactivate() const { return switches_.bSstProcessingTabDesactivate; }
  void sstProcessingTabDesactivate(bool v) { switches_.bSstProcessingTabDesactivate = v; }
  // A negative limit is stored as 500.
  void AutoRefreshLimit(int v) { switches_.intAutoRefreshLimit = v < 0 ? 500 : v; }
  int AutoRefreshLimit() const { return switches_.intAutoRefreshLimit; }
  void AllowFloatingFrames(bool v) { switches_.bAllowFloatingFrames = v; }
  bool AllowFloatingFrames() const { return switches_.bAllowFloatingFrames; }
  bool AllowWarningMessages() const { return switches_.bAllowWarningMessages; }
  void AllowWarningMessages2(bool v) { switches_.bAllowWarningMessages2 = v; }
  bool AllowWarningMessages2() const { return switches_.bAllowWarningMessages2; }
  int DisplayTextSize() const { return Display.Net.DisplayTextSize; }
  void Hemisphere(bool v) { Display.Net.Hemisphere = v; }
  void PROJECTION(bool v) { Display.Net.PROJECTION = v; }

  void UncertaintiesAfterOptim(bool v) { switches_.bUncertaintiesAfterOptim = v; }
  bool UncertaintiesAfterOptim() const { return switches_.bUncertaintiesAfterOptim; }
  void UseSlipSense(int i, bool v) { MethodOptions.UseSlipSense.at(Index(i, 3)) = v; }
  bool UseSlipSense(int i) const { return MethodOptions.UseSlipSense.at(Index(i, 3)); }

  void GraphicBooleans(int i, bool v) { Display.Graphics.Booleans.at(Index(i, 31)) = v; }
  bool GraphicBooleans(int i) const { return Display.Graphics.Booleans.at(Index(i, 31)); }
  void GraphicIntegers(int i, int v) { Display.Graphics.Integers.at(Index(i, 31)) = v; }
  int GraphicIntegers(int i) const { return Display.Graphics.Integers.at(Index(i, 31)); }
  void GraphicSingles(int i, float v) { Display.Graphics.Singles.at(Index(i, 31)) = v; }
  float GraphicSingles(int i) const { return Display.Graphics.Singles.at(Index(i, 31)); }
  void GraphicLongs(int i, forms::Color v) { Display.Graphics.Longs.at(Index(i, 31)) = v; }
  forms::Color GraphicLongs(int i) const { return Display.Graphics.Longs.at(Index(i, 31)); }

  void SubsetColor(int j, forms::Color v) { Display.Subsets.Colors.at(Index(j, 9)) = v; }
  forms::Color SubsetColor(int j) const { return Display.Subsets.Colors.at(Index(j, 9)); }

  // ---- The engines' link ----------------------------------------------------------------------
  cProcessingSheetFlags& Flags() override { return flags; }
  void MarkSelectedData(bool bUpdate) override;
  int CountInitialData(bool bSingleFocalPlane) override;
  std::string SubsetUsed(bool bForFileName) override;
  std::string ActiveTitle() const override { return run_.strActiveTitle; }
  void ActiveTitle(const std::string& title) override { run_.strActiveTitle = title; }
  void ColumnHeaders() override;
  void ShowNonSelectedSubsets() override;
  void HighlightSelectedSubsets() override;
  bool DataColSort(int dataCol) override;
  void DrawSubsetlegend(forms::PictureBox& pctLegend, int intMaxHeightPercent) override;
  void UntickRejectedSubsets(const std::string& rejectedIndex) override;
  void Refresh() override {}

  // ---- Subset tree ---------------------------------------------------------------------------
  // The tree's Update, MarkSelectedData(False), ShowNonSelectedSubsets, HighlightSelectedSubsets,
  // TransferData(b), bUpdate = True.
  void UpdateChain(bool bInitialDataNumber);
  // After a change of working indexes with the automatic update off: the tree gets the nodes of
  // new sets, the selection marks and the counts at once, and "Update" waits to process them.
  void ShowIndexChangeInTree() override;

 private:
  // The subset tool windows' link (frmOrvaneProcessingSheet_SubsetWindowsLink.cpp).
  void ShowIndexChangeAwaitingUpdate() override;

 public:

  // ---- Grid interaction, index editor, sorting commands, graph highlight ------------------------

  // ---- Graphic options and graphic properties dialogs ----------------------------------------
  // The graphic options part: the options and properties dialogs and the options they hold.
  // The part as the other parts see it; the part itself for the worksheet's wiring and the tests.
  cProcessingGraphicOptionsLink& GraphicOptions();
  const cProcessingGraphicOptionsLink& GraphicOptions() const;
  cProcessingGraphicOptions& GraphicOptionsPart() { return graphics_; }
  // The worksheet's two dialogs; their commands are offered once they are attached.
  void AttachGraphicDialogs(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
                            std::unique_ptr<cGraphicPropertiesDialog> properties) override;

 private:
  // What the graphic options ask of the worksheet (frmOrvaneProcessingSheet_GraphicOptionsLink.cpp).
  std::vector<cProcessingGraphicOptions*> LoadedGraphicOptions() const override;
  int FrameInnerWidth() const override;
  // Every loaded processing worksheet, hidden ones included, taken before a pass over them.
  static std::vector<frmOrvaneProcessingSheet*> LoadedSheets();

 public:

  // ---- Tab processing ----------------------------------------------------------------------------
  // The tab shown: the tab control's index, 0 to 9, and the same as a tab.
  int CurrentTab() const override;
  ProcessingTab ActiveTab() const override;
  // Makes the engine of the current tab re-read the grid. With bOnlyChangedData an engine whose
  // data are unchanged since its last intake is not made to read them again; it only processes
  // them as the re-read would have.
  bool TransferData(bool bUpdateInitialDataNumber, bool bOnlyChangedData = false) override;

  // ---- Tab driver and tab runs (cProcessingTabDriver) ----------------------------------
  // The tab driver part: the tab runs, the return to the data worksheet, the choice of tab. The
  // other parts and the data worksheet reach it as cProcessingTabDriverLink (the grid filled from
  // the data worksheet's rows, the stress-solution file, the stereonet tab's subset legend); the
  // part itself, for the files that wire it and the tests.
  cProcessingTabDriverLink& TabDriver();
  const cProcessingTabDriverLink& TabDriver() const;
  cProcessingTabDriver& TabDriverPart() { return tabDriver_; }
  const cProcessingTabDriver& TabDriverPart() const { return tabDriver_; }
  // The one entry that shows and recomputes a tab: PreviousTab is the tab left (1 to 9) or a
  // ProcessingTabCommand (0 first display, -1 redraw, -2 grid refilled, -3 quick re-run, -4
  // processing options, -5 rose/colour/tendency option, -6 graphic options).
  void sstProcessing_Click(int PreviousTab) override;
  // A tab run as an applied solution or a report makes it: the tab turned to, or run again with
  // code 1 when it is in front already.
  void RunTab(int tab) override;
  // Records the tab runs of RunTab instead of making them (tests, benchmark): the tab is turned
  // quietly, then the double receives the tab driver's argument (the tab left, or 1 for a re-run).
  void TabRunDouble(std::function<void(int PreviousTab)> f) { tabRunDouble_ = std::move(f); }
  const std::string& GraphicFileName() const { return run_.strGraphicFileName; }
  // The optimisation tab's stress controls part: the tensor editor, Mark and paste.
  cProcessingStressControls& StressControls() { return stressControls_; }
  const cProcessingStressControls& StressControls() const { return stressControls_; }

  // ---- Optimise and separation commands (frmOrvaneProcessingSheet_ShearCommands.cpp) ----------
  // The optimisation tab's commands part: optimise, separation, stability curves, Mohr events.
  // The other parts and the floating box reach it as cProcessingShearCommandsLink; the part
  // itself, for the files that wire it and the tests.
  cProcessingShearCommandsLink& ShearCommands();
  cProcessingShearCommands& ShearCommandsPart() { return shearCommands_; }
  const cProcessingShearCommands& ShearCommandsPart() const { return shearCommands_; }

  // ---- Stability curves and uncertainties (frmOrvaneProcessingSheet_Stability.cpp) -------------
  bool RegressionCurveHasFocus(int i) const { return focus_.bRegressionCurveHasFocus.at(Index(i, 3)); }

  // ---- Results output and graphic export (frmOrvaneProcessingSheet_Results.cpp) ----------------
  // The results output part (cProcessingResultsOutput) holds the site texts and the dialogs; the
  // other parts, the data worksheet and the main frame reach it through its link.
  cProcessingResultsOutputLink& ResultsOutput();
  const cProcessingResultsOutputLink& ResultsOutput() const;

  // ---- Data worksheet, saving and closing (forwarded to cProcessingSheetLifecycle) ------------
  // The lifecycle part: the data worksheet link, the data file's path, saving, closing and the
  // Window menu; reached through its link (the path, the data worksheet, the recent files).
  cProcessingSheetLifecycleLink& Lifecycle();
  const cProcessingSheetLifecycleLink& Lifecycle() const;
  // The pointer over the worksheet's own surface brings its tool dialogs back in front.
  void Form_MouseMove() { RepositionLoadedFormsInFront(); }

 private:
  // The window as the lifecycle part asks for it (frmOrvaneProcessingSheet_LifecycleLink.cpp).
  void TitleWindow(const std::string& caption, const std::string& path) override;
  std::string WindowCaption() const override;
  void ShowWindow() override;
  void PlaceWindow(int left, int top, int width, int height) override;
  int LastRecentFileItem() const override;
  forms::Menu& AddRecentFileItem(int index) override;
  bool IsWindow(const forms::Form& form) const override;

 public:

  // ---- Handlers ------------------------------------------------------------------------------
  // The tab driver (sstProcessing_Click) with a command: -1 redraw, -5 redraw after a change of
  // the colour options; the handlers above run it with automatic update held on.
  void sstProcessingCommand(std::function<void(int& command)> run) { sstProcessingCommand_ = std::move(run); }

  // ---- Engines --------------------------------------------------------------------------------
  cProcessingShearInterface& ShearEngine() { return *engines_.oProcessingShearInterface; }
  cProcessingDiederInterface& DiederEngine() { return *engines_.oProcessingDiederInterface; }
  cProcessingPBTInterface& PBTEngine() { return *engines_.oProcessingPBTInterface; }
  cProcessingStereoInterface& StereoEngine() { return *engines_.oProcessingStereoInterface; }
  cProcessingStatInterface& StatEngine() { return *engines_.oProcessingStatInterface; }
  cProcessingRosesInterface& RosesEngine() { return *engines_.oProcessingRosesInterface; }
  cProcessingRotationInterface& RotationEngine() { return *engines_.oProcessingRotationInterface; }
  cProcessingMohrInterface& MohrEngine() { return *engines_.oProcessingMohrInterface; }

  // ---- Layout ----------------------------------------------------------------------------------
  // The layout part: the panes, the dividers' drags, the graphic size and the column commands.
  // The part as the other parts see it; the part itself for the worksheet's wiring and the tests.
  cProcessingLayoutStepsLink& LayoutSteps();
  const cProcessingLayoutStepsLink& LayoutSteps() const;
  cProcessingLayoutSteps& LayoutStepsPart() { return layout_; }

 private:
  // What the layout steps ask of the window (frmOrvaneProcessingSheet_LayoutStepsLink.cpp).
  Place WindowPlace() const override;
  ProcessingLayoutGeometry LayoutGeometry() const override;
  std::vector<int> PictureSizes() const override;

 public:
  // The panes at the window's size, then the tab interiors, grid headers, legend and dialogs.
  void Form_Resize();
  // Raises every loaded dialog of the worksheet in a fixed order (nothing while a solution is
  // applied); turns the option dialogs to the current tab's page.
  void RepositionLoadedFormsInFront() override;
  // True once a separation around picked nuclei has been completed in this worksheet.
  bool PBTNucleiSeparationDone() const { return switches_.bPBTNucleiSeparationDone; }
  void PBTNucleiSeparationDone(bool v) { switches_.bPBTNucleiSeparationDone = v; }

  // The worksheet's modeless dialogs in the order they come to the front (ProcessingDialogState.h).
  using DialogInFront = ProcessingDialogInFront;
  using enum ProcessingDialogInFront;
  // A dialog is raised while its flag is set and it exists (the dialogs of later commands are
  // attached here when they are built).
  bool DialogLoaded(int d) const { return dialogs_.bDialogLoaded.at(Index(d, kDialogsInFront - 1)); }
  void AttachDialog(int d, forms::Form* form, bool loaded) {
    dialogs_.fDialogs.at(Index(d, kDialogsInFront - 1)) = form;
    dialogs_.bDialogLoaded.at(Index(d, kDialogsInFront - 1)) = loaded;
  }
  // A recorded solution is being applied (dialogs stay where they are).
  bool ApplyingSolution() const { return dialogs_.bApplyingSolution; }
  void ApplyingSolution(bool v) { dialogs_.bApplyingSolution = v; }
  // Replaces the engines' redraw of the shown tab at the end of a layout pass (tests, benchmark).
  void RedrawTab(std::function<void(int tab)> redraw) { redrawTab_ = std::move(redraw); }

  // ---- Right dihedron tab controls (frmOrvaneProcessingSheet_DiederCommands.cpp) -------------
  // The right dihedron commands part, which the tab's controls and its floating box call.
  // The floating box reaches it as cProcessingDiederCommandsLink; the part itself, for the files
  // that wire it and the tests.
  cProcessingDiederCommandsLink& DiederCommands();
  cProcessingDiederCommands& DiederCommandsPart() { return diederCommands_; }
  const cProcessingDiederCommands& DiederCommandsPart() const { return diederCommands_; }
  bool bDiederOptimDialogLoaded() const { return dialogs_.bDialogLoaded[dlgDiederOptimisationSeparation]; }

  // ---- Subsets: index changes, rejection, selection (frmOrvaneProcessingSheet_Subset*.cpp) ------
  // The subset-selection dialog's stored tensors: the tensor of minor subset i (0 to 9), none
  // before one is loaded.
  using SubsetTensorTable = std::array<std::optional<StressTensor>, 10>;

  void WireSubsets();

  // ---- Stress-based and focal-plane separation (frmOrvaneProcessingSheet_Separation.cpp) ------
  // The separation part: the separation dialog's requests and the focal-plane separation.
  cProcessingStressSeparation& StressSeparation() { return stressSeparation_; }
  const cProcessingStressSeparation& StressSeparation() const { return stressSeparation_; }
  bool bDialogSeparateSFDLoaded() const { return dialogs_.bDialogLoaded[dlgSeparateFSD]; }

  // ---- Processing options (frmOrvaneProcessingSheet_Options.cpp) ----------------------------
  // The method settings part: the processing options, weighting, rose and limiting-angle controls.
  // The part as the other parts, the data worksheet and the frame see it; the part itself for the
  // worksheet's wiring and the tests.
  cProcessingMethodSettingsLink& MethodSettings();
  cProcessingMethodSettings& MethodSettingsPart() { return methodSettings_; }
  bool bDialogProcessingOptionsLoaded() const { return dialogs_.bDialogLoaded[dlgProcessingOptions]; }

 private:
  // What the method settings ask of the worksheet (frmOrvaneProcessingSheet_MethodSettingsLink.cpp).
  std::vector<cProcessingMethodSettings*> LoadedMethodSettings() const override;
  void ShowSheet() override;

  void WirePbtControls();
  void WireStatControls();
  void WireLimitAngleControls();
  void WireStereoRotationPictures();
  void WireRoseControls();
  void CreateSeparationDialog();
  void WireProcessingOptions();
  void WirePBTPictures();
  void WireWeighting();

 public:
  // ---- Fields ----------------------------------------------------------------------------------
  // The display settings and the method options, held once and handed to each engine before a run;
  // a change is a changed copy handed back whole. The limiting cone angle and its automatic choice
  // live in Settings().Stat; the options value's own two are the options dialog's.
  const EngineSettings& Settings() const { return Display; }
  void Settings(const EngineSettings& v) { Display = v; }
  const ProcessingOptionValues& Options() const { return MethodOptions; }
  void Options(const ProcessingOptionValues& v) { MethodOptions = v; }
  // The processing-option strings of the P-B-T, right-dihedron and optimisation tabs.
  const std::string& ProcessingOptionsPBT() const { return run_.strProcessingOptionsPBT; }
  const std::string& ProcessingOptionsDieder() const { return run_.strProcessingOptionsDieder; }
  const std::string& ProcessingOptionsOptim() const { return run_.strProcessingOptionsOptim; }
  // The indexes changed since the last save (closing then asks to save).
  bool IndexChanged() const { return switches_.bIndexChanged; }
  void IndexChanged(bool v) { switches_.bIndexChanged = v; }
  // The current tensor.
  const GivenStressTensor& CurrentTensor() const { return run_.CurrentTensor.Given(); }
  // The current tensor as the value its observers follow.
  cProcessingCurrentTensor& CurrentTensorValue() { return run_.CurrentTensor; }
  // The stress ratio R' of the current tensor as loaded.
  float RPrime() const { return run_.sngRPrime; }
  // The subset tree as the other parts, the data worksheet and the frame see it; the part itself
  // (its events and marking) for the worksheet's wiring and the tests.
  cProcessingSubsetTreeLink& SubsetTree();
  const cProcessingSubsetTreeLink& SubsetTree() const;
  cProcessingSubsetTree& SubsetTreePart() { return oSubsetTree; }
  // The selection value: the ticked sets and subsets, the rows they select, nT by tab.
  cProcessingSelection& Selection();

 private:
  EngineSettings Display;
  ProcessingOptionValues MethodOptions;
  cProcessingSheetFlags flags;  // bAutoUpdate, bUpdate, bControlInitializing and the quiet flags
  // The state the parts share, each handed by reference to the parts that use it.
  ProcessingEngines engines_;
  ProcessingDialogState dialogs_;
  ProcessingSheetSwitches switches_;
  ProcessingRunState run_;
  ProcessingPictureFocus focus_;
  std::function<void(int& command)> sstProcessingCommand_;
  std::function<void(int tab)> redrawTab_;
  std::function<void(int PreviousTab)> tabRunDouble_;
  cProcessingSubsetTree& oSubsetTree;

 public:
  // ---- Solutions (frmOrvaneProcessingSheet_Solutions*.cpp) -------------------------------------
  // The solutions and stored tensors part: the records, the selection and recording state, the
  // two windows that show them; reached through its link.
  cProcessingSolutionsLink& Solutions();
  const cProcessingSolutionsLink& Solutions() const;

  // ---- Solution reports (frmOrvaneProcessingSheet_Reports.cpp) ---------------------------------
  // The reports part (cProcessingReports), where the tests' and benchmark's doubles are set.
  cProcessingReports& Reports() { return reports_; }

 private:
  void WireSolutions();
  // What the solutions ask of the worksheet (frmOrvaneProcessingSheet_SolutionsLink.cpp).
  void ShowCurrentSolutionInSeparation() override;
  // The solutions and stored tensors: the part finds the worksheet's controls through their
  // views; the state it records and applies is handed to it when it is made.
  cProcessingSolutions& solutions_;

  void InitializeState();
  void Form_Load();
  void AfterLoad();
  void Wire();
  void WireHandlers();
  void RunTabCommand(int command);

  static std::size_t Index(int i, int hi) {
    if (i < 0 || i > hi) throw std::out_of_range("subscript out of range");
    return static_cast<std::size_t>(i);
  }

  // The engines, created at load in this order: stereonet (tab 1), statistics (3), P-B-T (4),
  // rose diagrams (2), right dihedron (5), rotational optimisation (6 to 8), Mohr diagram (8),
  // rotation (9).
  void CreateEngines();
  void WireStressControls();
  void WireTabs();

  // The optimise and separation commands, the stability commands and the net mouse.
  void WireShearCommands();
  // The optimisation engine's SortResults (each engine made).
  void ConnectShearCommandEvents();
  // What the shear commands ask of the worksheet (frmOrvaneProcessingSheet_ShearCommandsLink.cpp).
  void RefillUncertaintiesBox(frmDialog_Uncertainties& box) override;
  void WireStabilityControls();
  void WireShearNetMouse();
  void WireDiederControls();
  // The rotation tab's entry of axes, reference plane and angles.
  void WireRotationControls();
  void WireTools();
  void ConnectSeparationEngineEvents();

  void WireLayout();
  void WireGrid();
  void WireGraphicDialogs();
  // The engines' SortResults requests end in SortResultsColumn (each engine made).
  void ConnectSortResultsEvents();
  // Results output: its dialogs made and wired with the menus.
  void WireResults();
  // What the results output asks of the window (frmOrvaneProcessingSheet_ResultsOutputLink.cpp).
  void ShowWorksheet() override;
  void PrintWorksheet() override;

  // ---- Subset windows: statistical assessment, subset selection (_SubsetWindows.cpp) ----------
 public:
  // The subset windows part: the statistical assessment and subset selection windows it shows;
  // as the other parts see it, and the part itself for the worksheet's wiring and the tests.
  cProcessingSubsetWindowsLink& SubsetWindows();
  cProcessingSubsetWindows& SubsetWindowsPart() { return subsetWindows_; }

 private:
  void WireSubsetWindows();

  // ---- Parts the worksheet owns, one block each ----
  // Each part is made with the worksheet's public interface (its controls by their names) and
  // the state it uses, handed by reference: the engines (ProcessingEngines.h), the display
  // settings and method options, the flags, the dialog state (ProcessingDialogState.h), the
  // switches (ProcessingSheetSwitches.h), the run state (ProcessingRunState.h), the picture marks
  // (ProcessingPictureFocus.h), the subset tree and the other parts it calls.
  // (data worksheet, saving and closing)
  cProcessingSheetLifecycle& lifecycle_;

  // (results output and reports)
  // The results output and the solution reports.
  cProcessingResultsOutput& results_;
  cProcessingReports& reports_;

  // (grid editing and the index editor)
  // The grid editor (grid, index editor, highlight on the graphs) and the commands that rewrite
  // working indexes.
  cProcessingGridEditor& gridEditor_;
  cProcessingIndexCommands& indexCommands_;

 public:
  // The grid editor as the other parts and the data worksheet reach it; the part itself, for the
  // files that wire it and the tests.
  cProcessingGridEditorLink& GridEditor();
  const cProcessingGridEditorLink& GridEditor() const;
  cProcessingGridEditor& GridEditorPart() { return gridEditor_; }
  const cProcessingGridEditor& GridEditorPart() const { return gridEditor_; }
  // The index commands as the other parts see them, and the part itself for the worksheet's
  // wiring and the tests.
  cProcessingIndexCommandsLink& IndexCommands();
  cProcessingIndexCommands& IndexCommandsPart() { return indexCommands_; }

 private:
  // (tab driver and runs)
  // The tab driver with its runs, and the optimisation tab's stress controls.
  cProcessingTabDriver& tabDriver_;
  cProcessingStressControls& stressControls_;

  // (layout, graphic options and settings)
  // The layout steps, the graphic options and the method settings.
  cProcessingLayoutSteps& layout_;
  cProcessingGraphicOptions& graphics_;
  cProcessingMethodSettings& methodSettings_;

  // (commands of the inversion tabs)
  // The optimisation tab's commands, stability and Mohr events; the right dihedron tab's
  // commands; the stress-based and focal-plane separation.
  cProcessingShearCommands& shearCommands_;
  cProcessingDiederCommands& diederCommands_;
  cProcessingStressSeparation& stressSeparation_;

  // (method tab controls and the pointer)
  // The pictures' mouse and the read-out, the four method tabs' own controls, the subset windows.
  cProcessingPointer& pointer_;
  cProcessingTabControls& tabControls_;
  cProcessingSubsetWindows& subsetWindows_;

 public:
  // The pointer as the other parts reach it; the part itself, for the files that wire it and the
  // tests.
  cProcessingPointerLink& Pointer();
  cProcessingPointer& PointerPart() { return pointer_; }
  const cProcessingPointer& PointerPart() const { return pointer_; }
  // The part as the other parts see it; the part itself for the worksheet's wiring and the tests.
  cProcessingTabControlsLink& TabControls();
  cProcessingTabControls& TabControlsPart() { return tabControls_; }
};
