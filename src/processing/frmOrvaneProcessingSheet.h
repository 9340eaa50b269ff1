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
#include <string>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/StressParameterArray.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/MohrPointValues.h"
#include "processing/ProcessingTab.h"


class cProcessingSubsetTree;
class cProcessingSolutions;
class cProcessingSheetLifecycle;
class cProcessingResultsOutput;
class cProcessingReports;
class cProcessingGridEditor;
class cProcessingIndexCommands;
class cProcessingTabDriver;
class cProcessingStressControls;
class cProcessingLayoutSteps;
class cProcessingGraphicOptions;
class cProcessingMethodSettings;
class cProcessingShearCommands;
class cProcessingDiederCommands;
class cProcessingStressSeparation;
class cProcessingPointer;
class cProcessingTabControls;
class cProcessingSubsetWindows;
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
struct MohrTensor;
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

class frmOrvaneProcessingSheet : public forms::Form, public cProcessingSheetLink {
  // The parts the worksheet owns, made with it and reached through the references declared with
  // their blocks below. Their headers stay out of this one: a change to a part recompiles the part,
  // the worksheet file that makes them and the files that use that part.
  struct Parts;
  std::unique_ptr<Parts> parts_;

 public:
  // mdiFrame: the frame it is a child window of (none in tests that show it alone).
  explicit frmOrvaneProcessingSheet(forms::Form* mdiFrame = nullptr);
  ~frmOrvaneProcessingSheet() override;

  // ---- Property interface -------------------------------------------------------------------
  bool FormInitialize() const { return switches_.bFormInitialize; }
  void FormInitialize(bool v) { switches_.bFormInitialize = v; }
  bool sstProcessingTabDesactivate() const { return switches_.bSstProcessingTabDesactivate; }
  void sstProcessingTabDesactivate(bool v) { switches_.bSstProcessingTabDesactivate = v; }
  // The caption "Processing Worksheet - [name.ext]" and the Tag follow the path.
  void FilePathName(const std::string& path);
  const std::string& FilePathName() const;
  // A negative limit is stored as 500.
  void AutoRefreshLimit(int v) { switches_.intAutoRefreshLimit = v < 0 ? 500 : v; }
  int AutoRefreshLimit() const { return switches_.intAutoRefreshLimit; }
  void NodeLabelDisplayDataSelected(bool v);
  void AllowFloatingFrames(bool v) { switches_.bAllowFloatingFrames = v; }
  bool AllowFloatingFrames() const { return switches_.bAllowFloatingFrames; }
  void AllowWarningMessages(bool v);
  bool AllowWarningMessages() const { return switches_.bAllowWarningMessages; }
  void AllowWarningMessages2(bool v) { switches_.bAllowWarningMessages2 = v; }
  bool AllowWarningMessages2() const { return switches_.bAllowWarningMessages2; }
  int DisplayTextSize() const { return Display.Net.DisplayTextSize; }
  void DisplayTextSize(int code);
  void Hemisphere(bool v) { Display.Net.Hemisphere = v; }
  void PROJECTION(bool v) { Display.Net.PROJECTION = v; }

  void UncertaintiesAfterOptim(bool v) { switches_.bUncertaintiesAfterOptim = v; }
  bool UncertaintiesAfterOptim() const { return switches_.bUncertaintiesAfterOptim; }
  void ShowDialogCopyDataToClipboard(bool v);
  void SiteId(const std::string& v);
  void SiteLong(const std::string& v);
  void SiteLat(const std::string& v);
  void SiteLocation(const std::string& v);
  void SiteContext(const std::string& v);
  // The method settings part checks and hands on these (cProcessingMethodSettings.h).
  void MagneticDeclination(const std::string& text);
  void AutoUpdate(bool v);
  void WeightingMode(int mode);
  void FctExp(int v);
  void FctMax(float v);
  void FctRatio(float v);
  void UseSlipSense(int i, bool v) { MethodOptions.UseSlipSense.at(Index(i, 3)) = v; }
  bool UseSlipSense(int i) const { return MethodOptions.UseSlipSense.at(Index(i, 3)); }
  int nSolutions() const;
  void nSolutions(int n);

  // Solution arrays (kept by the solutions part): a setter for index i resizes its array to 0..i
  // (keeping 0..i) and stores. A getter past the end throws std::out_of_range, except
  // SolutionProcessParam ("" instead).
  void SolutionName(int i, const std::string& v);
  const std::string& SolutionName(int i) const;
  void SolutionParameters(int i, const std::string& v);
  const std::string& SolutionParameters(int i) const;
  void SolutionSubsets(int i, const std::string& v);
  const std::string& SolutionSubsets(int i) const;
  void SolutionInitData(int i, const std::string& v);
  const std::string& SolutionInitData(int i) const;
  void SolutionComment(int i, const std::string& v);
  const std::string& SolutionComment(int i) const;
  void SolutionProcessParam(int i, const std::string& v);
  std::string SolutionProcessParam(int i) const;
  // Bounds of the name array (for tests and the data worksheet's save): count of elements.
  int SolutionNameCount() const;

  void GraphicBooleans(int i, bool v) { Display.Graphics.Booleans.at(Index(i, 31)) = v; }
  bool GraphicBooleans(int i) const { return Display.Graphics.Booleans.at(Index(i, 31)); }
  void GraphicIntegers(int i, int v) { Display.Graphics.Integers.at(Index(i, 31)) = v; }
  int GraphicIntegers(int i) const { return Display.Graphics.Integers.at(Index(i, 31)); }
  void GraphicSingles(int i, float v) { Display.Graphics.Singles.at(Index(i, 31)) = v; }
  float GraphicSingles(int i) const { return Display.Graphics.Singles.at(Index(i, 31)); }
  void GraphicLongs(int i, forms::Color v) { Display.Graphics.Longs.at(Index(i, 31)) = v; }
  forms::Color GraphicLongs(int i) const { return Display.Graphics.Longs.at(Index(i, 31)); }

  void SubsetLabel(int j, const std::string& v);
  const std::string& SubsetLabel(int j) const;
  void SubsetSelect(int j, bool v);
  bool SubsetSelect(int j) const;
  void SubsetColor(int j, forms::Color v) { Display.Subsets.Colors.at(Index(j, 9)) = v; }
  forms::Color SubsetColor(int j) const { return Display.Subsets.Colors.at(Index(j, 9)); }

  // ---- Processing grid -----------------------------------------------------------------------
  // The text of column c of row r of the data worksheet's grid.
  using DataCell = std::function<std::string(int r, int c)>;
  // Writes the data rows firstRow..lastRow of the data worksheet into DataNew (deleted rows
  // skipped), then one footer row; surplus rows are removed; column 14 and the footer coloured.
  void WriteDataRows(int firstRow, int lastRow, const DataCell& cell);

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
  // The stereonet tab's subset legend, drawn by its engine into pctStereonet(1) with the
  // worksheet's counts of selected data (the handler of the engine's DrawSubsetLegend).
  void DrawStereoSubsetLegend();
  void oProcessingStereoInterface_DrawSubsetLegend() { DrawStereoSubsetLegend(); }
  void Refresh() override {}

  // ---- Subset tree ---------------------------------------------------------------------------
  // Node number 10 x index (halves to even) of a working-index text; of a "Subset" key.
  static int NodeNumber(const std::string& workingIndex);
  static int SubsetNodeNumber(const std::string& key);
  void FillTreeView();
  void UpdateTreeView();
  void tvwSubsetManager_NodeCheck(forms::TreeNode& node);
  void tvwSubsetManager_DblClick();
  void tvwSubsetManager_NodeClick(forms::TreeNode& node);
  // UpdateTreeView, MarkSelectedData(False), ShowNonSelectedSubsets, HighlightSelectedSubsets,
  // TransferData(b), bUpdate = True.
  void UpdateChain(bool bInitialDataNumber);
  void EditNodeProperties(forms::TreeNode& node);
  // The node-edition dialog for a set node and its ten subsets (shown modal; true on Apply);
  // EditSetNode runs the one set (the dialog when the worksheet is wired; false without one).
  void EditSetNode(std::function<bool(forms::TreeNode& setNode)> edit) { editSetNode_ = std::move(edit); }
  bool EditSetNode(forms::TreeNode& setNode) { return editSetNode_ && editSetNode_(setNode); }
  bool EditSetNodeInDialog(forms::TreeNode& setNode);

  // ---- Grid ------------------------------------------------------------------------------------
  void FgHighlightRowNew();
  void FgUnhighlightRow(int row);
  void SortResultsColumn();
  void FrohlichColor();

  // ---- Grid interaction, index editor, sorting commands, graph highlight ------------------------
  void DataNew_KeyDown(int& KeyCode, int Shift);
  void DataNew_KeyPress(int& KeyAscii);
  void DataNew_GotFocus();
  void DataNew_LostFocus();
  void DataNew_LeaveCell();
  void DataNew_EnterCell();
  void DataNew_RowColChange();
  void DataNew_MouseMove(int Button, int Shift, float X, float Y);
  void DataNew_MouseDown(int Button, int Shift, float X, float Y);
  void DataNew_DblClick();
  void TxtEdit_KeyDown(int& KeyCode, int Shift);
  void TxtEdit_KeyPress(int& KeyAscii);
  void TxtEdit_Change();
  // The commit of the editor: the edited index into every visible row of the selection.
  void ApplyEditedIndex();
  // Sets the editor's text as the grid does on a move, without marking the indexes changed.
  void SetEditorTextQuietly(const std::string& text);
  // The datum of the current row highlighted on the graphs of the current tab.
  void HighlightDataOnGraphs();
  // The values of a grid row that the Mohr point of the highlight is drawn from.
  MohrPointValues MohrValuesOfRow(int row) const;
  void munViewSortResults_Click();
  void mnuViewSortResultsAscending_Click();
  void mnuFileExportDataSelected_Click();
  void mnuFileExportResults_Click();

  // ---- Graphic options and graphic properties dialogs ----------------------------------------
  // The worksheet's two dialogs; their commands are offered once they are attached.
  void AttachGraphicDialogs(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
                            std::unique_ptr<cGraphicPropertiesDialog> properties);
  // One of the 73 graphic options by its name in the dialog, as the dialog holds it (Booleans -1
  // or 0); std::out_of_range for another name. Setting stores the field only.
  void GraphicOption(const std::string& name, long value);
  long GraphicOption(const std::string& name) const;
  // The worksheet's own two dialogs, made when it loads (AttachGraphicDialogs is also the seam
  // through which tests hand it others).
  void CreateGraphicDialogs();
  cProcessingGraphicOptionsDialog* GraphicOptionsDialog() const;
  cGraphicPropertiesDialog* GraphicPropertiesDialog() const;
  void mnuGraphicOptions_Click();
  void mnuGraphicProperties_Click();
  void fDialog_ProcessingGraphicOptions_Apply();
  void fDialog_ProcessingGraphicOptions_FormUnloaded();
  void fDialog_ProcessingGraphicOptions_FormResize();
  void fDialog_ProcessingGraphicOptions_GraphicProperties();
  void fDialog_GraphicProperties_Apply();
  void fDialog_GraphicProperties_FormUnloaded();
  void fDialog_GraphicProperties_FormResize();
  void SetTangentLineationInGraphicOptions(bool value);

  // ---- Tab processing ----------------------------------------------------------------------------
  // The tab shown: the tab control's index, 0 to 9, and the same as a tab.
  int CurrentTab() const;
  ProcessingTab ActiveTab() const;
  // Makes the engine of the current tab re-read the grid.
  bool TransferData(bool bUpdateInitialDataNumber);
  void SolutionRecording();

  // ---- Tab driver and tab runs (forwarded to cProcessingTabDriver) ---------------------
  // The one entry that shows and recomputes a tab: PreviousTab is the tab left (1 to 9) or a
  // ProcessingTabCommand (0 first display, -1 redraw, -2 grid refilled, -3 quick re-run, -4
  // processing options, -5 rose/colour/tendency option, -6 graphic options).
  void sstProcessing_Click(int PreviousTab);
  // Tools > Data Worksheet (and tab 0): indexes written back, the data worksheet shown in this
  // worksheet's place, the floating boxes and graphic dialogs closed, this worksheet hidden.
  void mnuToolsDataWorksheet_Click();
  // The worksheet's settings into the optimisation engine; with a code of 0 or more the current
  // tensor too (completed from the stress-solution file first).
  void TransferShearSettings(int code);
  // An incomplete current tensor is replaced by the last tensor of the stress-solution file.
  void TransferStressTensor();
  // The stress-solution file of this worksheet's data file; empty for a data worksheet without
  // a file of its own, which stores no tensor.
  std::string SolutionFilePath() const;
  // Row index (column 1) of each grid row when the table was last built (0 for fixed rows and
  // the footer).
  const std::vector<int>& GridRowIndex() const;
  // Whether the optimisation engine has had the worksheet's settings since the worksheet loaded.
  bool ShearSettingsTransferred() const;
  const std::string& GraphicFileName() const { return run_.strGraphicFileName; }
  // Every engine call of the tab runs, by name, before it is made (tests, diagnostics).
  void TabRunTrace(std::function<void(const std::string& call)> trace);
  // The stress controls of the optimisation tab as data, mirrored into the controls.
  cStressTensorEditor& StressEditor();
  float sngCurrentRPrime() const;
  // Mark's label dialog result: the engine appends a labelled line (false and a message when
  // nothing could be written).
  bool fDialog_InputTensorLabel_cmdOK(const std::string& TensorLabel, const std::string& Comment);
  // Mark: a new label dialog each time, shown modeless; only the newest one's OK stores.
  void cmdRotOptim_MarkTensor_Click();
  // The newest label dialog of Mark while it is open, else nullptr.
  frmDialog_InputTensorLabel* InputTensorLabelDialog() const;

  // ---- Optimise and separation commands (frmOrvaneProcessingSheet_ShearCommands.cpp) ----------
  // cmdSigmaOptimize: 0-4 optimise (all, about sigma 1-3, the ratio), 5 the uncertainties frame up
  // or down, 6-11 the Mohr tab's twins of 0-4, 12-21 the minor-subset buttons.
  void cmdSigmaOptimize_Click(int Index);
  void cmdSigmaOptimize_GotFocus(int Index);
  void cmdShearSeparate_Click();
  void cmdShearNextSeparation_Click(int Index);
  void cmdShearPreviousSeparation_Click(int Index);
  void cmdShearSeparate_GotFocus();
  void cmdShearNextSeparation_GotFocus(int Index);
  void cmdShearPreviousSeparation_GotFocus(int Index);
  void vscFunctionStep_Change(int Index);
  void txtFunctionStep_Change(int Index);
  void txtFunctionStep_KeyPress(int Index, int& KeyAscii);
  void cmbAutoOptimMode_Click();
  void oProcessingShearInterface_SortResults();
  // The menu bar's Optimize, Reject, Previous and Next: the focus to the button they stand for on
  // the shown tab, then its command; failures are ignored.
  void mnuOptimize_Click();
  void mnuReject_Click();
  void mnuPrevious_Click();
  void mnuNext_Click();
  // The floating boxes of the optimisation tab while they are loaded (else nullptr).
  frmDialog_ShearOptimisationSeparation* fDialog_ShearOptimisationSeparation() const;
  frmDialog_Uncertainties* fDialog_Uncertainties() const;

  // ---- Stability curves and uncertainties (frmOrvaneProcessingSheet_Stability.cpp) -------------
  void cmdShearRegressionCurvesUpdate_Click(int Index);
  void cmdRegressionApplyTensor_Click();
  void pctRegressionCurve_MouseDown(int Index, int Button);
  void pctRegressionCurve_LostFocus(int Index);
  bool RegressionCurveHasFocus(int i) const { return focus_.bRegressionCurveHasFocus.at(Index(i, 3)); }

  // ---- Optimisation net and Mohr diagram mouse (forwarded to cProcessingPointer) -----
  void pctShearStereonet_GotFocus(int Index);
  void pctShearStereonet_LostFocus(int Index);
  void pctShearStereonet_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctShearStereonet_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctShearStereonet_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void pctMohr_LostFocus();
  void pctMohr_MouseDown(int Button, int Shift, float X, float Y);
  void pctMohr_MouseMove(int Button, int Shift, float X, float Y);
  void pctMohr_MouseUp(int Button, int Shift, float X, float Y);

  // ---- Results output and graphic export (frmOrvaneProcessingSheet_Results.cpp) ----------------
  // The results output part (cProcessingResultsOutput) holds the site texts and the dialogs.
  cProcessingResultsOutput& ResultsOutput() { return results_; }
  const std::string& SiteId() const;
  const std::string& SiteLong() const;
  const std::string& SiteLat() const;
  const std::string& SiteLocation() const;
  const std::string& SiteContext() const;
  const std::string& SiteStructure() const;
  void SiteStructure(const std::string& v);
  void SiteStructureFromSite(const std::string& v);
  const std::string& SiteComment() const;
  void SiteComment(const std::string& v);
  // The site-and-subset dialog's OK.
  void fDialog_ResultComments_cmdOK();
  void mnuEditCopyResultsHeader_Click();
  void mnuEditCopyResultsNoHeader_Click();
  void mnuDataCopyData_Click();
  void fDialog_CopyDataToClipboard_ApplyCopyData(bool bApplyToDataSelection, bool bApplyToSubsetSelection);
  void mnuDataExtractToFile_Click();
  // The marked graph of the shown tab to a file; every graph of the tab to files.
  void mnuGraphicsExport_Click();
  void mnuGraphicsExportAll_Click();
  void ExportAllGraphics(const std::string& strBasePath, const std::string& strExtension, bool bStereogramOnly);
  void mnuGraphicsExportGraphicResults_Click();
  void mnuGraphics_Click();
  void mnuGraphicsSetMinorIndexTo9_Click();
  void mnuEditCopy_Click();
  void mnuGraphicsCopyToClipboard_Click();
  // The results text file beside the data file, printing.
  void mnuFileSaveResults_Click();
  void mnuFileSaveResultsGraphics_Click();
  void mnuGraphicsSaveOrvaneGraphics_Click();
  void mnuFilePrint_Click();
  // The results window.
  void mnuEditDisplayResults_Click();
  frmDialog_Results& ResultsDialog();
  bool bMohrDiagramHasFocus() const;

  // ---- Data worksheet, saving and closing (forwarded to cProcessingSheetLifecycle) ------------
  // The owning data worksheet (not owned); nullptr while none is attached.
  cProcessingDataSheet* DataSheetLink() const;
  void DataSheetLink(cProcessingDataSheet* link);
  void WriteIndexesToDataSheet();
  bool SaveThroughDataSheet();
  void mnuFileSave_Click();
  void mnuWindowsAdjust_Click();
  void MirrorRecentFiles();
  void WireRecentFile(int index);
  void mnuFileSaveAs_Click();
  void Form_QueryUnload(int& cancel);
  void UnloadLoadedDialogs();
  // The pointer over the worksheet's own surface brings its tool dialogs back in front.
  void Form_MouseMove() { RepositionLoadedFormsInFront(); }
  void Form_Terminate();

  // ---- Handlers ------------------------------------------------------------------------------
  void cmdAutoUpdate_Click();
  void cmdUpdate_Click();
  void vscRoseStep_Change(int Index);
  void optRose_Click(int Index);
  void chkRose_Click(int Index);
  void cboFct_Click(int Index);
  void mnuEdittvwNode_Click();
  void mnuEditUndo_Click();
  // Index transfer: mode 0 Input to Working, 1 Working to Tmp; every data row, or the rows
  // between Row and RowSel.
  void fDialog_SubsetIndexTransfer_ApplyIndexChange(int mode, bool bSelectedOnly);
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
  // The panes at the window's size, then the tab interiors, grid headers, legend and dialogs.
  void Form_Resize();
  // The nine tab interiors; bRedraw: the shown tab's engine redraws at the new size.
  void ResizeTabInterior(bool bRedraw);
  // Raises every loaded dialog of the worksheet in a fixed order (nothing while a solution is
  // applied); turns the option dialogs to the current tab's page.
  void RepositionLoadedFormsInFront();
  void RepositionOptionForm();
  void fDialog_ProcessingGraphicOptions_ChangeTab(int index);
  // Graphics menu: the default size, the custom size dialog and its events.
  void mnuGraphicsAsFullSize_Click();
  void mnuGraphicAsCustomSize_Click();
  void fDialog_GraphicSize_Apply(int intGraphicSize);
  void fDialog_GraphicSize_FormUnload();
  // Edit menu: hide the selected columns, unhide all.
  void mnuEditHideCol_Click();
  void mnuEditUnhideCols_Click();
  // The dividers: the data pane's top, the subset manager's right edge, each tab's side frame.
  void fraData_MouseDown();
  void fraData_MouseMove(float X, float Y);
  void fraData_MouseUp();
  void fraSubsetManager_MouseDown();
  void fraSubsetManager_MouseMove(float X, float Y);
  void fraSubsetManager_MouseUp();
  void fraProcessing_MouseDown(int Index);
  void fraProcessing_MouseMove(int Index, float X, float Y);
  void fraProcessing_MouseUp(int Index);
  // The P-B-T tab's mode button: the separation arrangement and back, laid out at once.
  void cmdPBTMode_Click();
  // True once a separation around picked nuclei has been completed in this worksheet.
  bool PBTNucleiSeparationDone() const { return switches_.bPBTNucleiSeparationDone; }
  void PBTNucleiSeparationDone(bool v) { switches_.bPBTNucleiSeparationDone = v; }
  // Edit menu: long or short subset labels; the subset manager 3200 or 2700 wide.
  void mnuEditSwapNodeLabel_Click();
  // The floating option boxes' unload handlers (also called to close a box).
  void fDialog_DiederOptimisationSeparation_FormUnloaded();
  void fDialog_ShearOptimisationSeparation_FormUnloaded();
  void fDialog_Uncertainties_FormUnloaded();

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
  frmDialog_GraphicSize& GraphicSizeDialog();
  // Creates the floating box of the worksheet, filled from it; none yet: the frame stays docked.
  using FloatingBoxMaker = std::function<std::unique_ptr<forms::Form>(ProcessingSheetLayout::Box)>;
  void CreateFloatingBox(FloatingBoxMaker make) { createFloatingBox_ = std::move(make); }
  // Replaces the engines' redraw of the shown tab at the end of a layout pass (tests, benchmark).
  void RedrawTab(std::function<void(int tab)> redraw) { redrawTab_ = std::move(redraw); }

  int intRoseView() const;

  // ---- Right dihedron tab controls (frmOrvaneProcessingSheet_DiederCommands.cpp) -------------
  // The threshold bar: the multiple of the counting deviation's spread, recounted unless the
  // separation guard is set.
  void vscCDTreshold_Change();
  // Next and Auto Reject follow the count of non-compatible data.
  void lblDiederNonCompatibleData_Change();
  // The three separation commands (also run by the menu bar and the floating box).
  void cmdDiederNextSeparation_Click();
  void cmdDiederPreviousSeparation_Click();
  void cmdDiederAutomaticSeparation_Click();
  // The initial data count box: the key filtered in place; Enter applies the count.
  void txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii);
  // The shared switches: TsN (0, 1), TdN (2, 3), one by one (5 right dihedron, 6 optimisation,
  // 7 P-B-T).
  void chkSmoothing_Click(int Index);
  void pctDiederStereonet_MouseDown(int Index, int Button, float X, float Y);
  void pctDiederStereonet_MouseMove(int Index, int Button, float X, float Y);
  void pctDiederStereonet_MouseUp(int Index, int Button, float X, float Y);
  void pctDiederStereonet_LostFocus(int Index);
  void pctDiederSelNet_MouseDown(int Index, int Button);
  void pctDiederSelNet_MouseUp(int Index, int Button);
  void pctDiederSelNet_LostFocus(int Index);
  void oProcessingDiederInterface_SortResults() { SortResultsColumn(); }
  bool bDiederOptimDialogLoaded() const { return dialogs_.bDialogLoaded[dlgDiederOptimisationSeparation]; }
  // The floating right dihedron box while it is loaded, else nullptr.
  frmDialog_DiederOptimisationSeparation* fDialog_DiederOptimisationSeparation() const;

  // ---- Re-processing, Tools and paste (forwarded to cProcessingTabDriver) ---
  // F1 to F9: the tab shown through the tab control (the driver runs on its click).
  void mnuToolsTab_Click(int Index);
  // Edit > Paste stress parameters: the three axes and R of the optimisation tab from the
  // clipboard's seven numbers; anything else is refused and changes nothing.
  void mnuEditPasteStressParameters_Click();

  // ---- Subsets: index changes, rejection, selection (frmOrvaneProcessingSheet_Subset*.cpp) ------
  // Makes a tensor current: for k = 1 to 11, in that order, slot k of the current tensor takes
  // tensor[k] and the optimisation engine's StressParameter(k) the same text; the stress controls
  // and their editor follow what the engine shows. Nothing is processed.
  void ApplyCurrentTensor(const StressParameterArray& tensor);
  // The subset-selection dialog's stored tensors: Tensors[i][k] is parameter k (1 to 11) of the
  // tensor of minor subset i (0 to 9).
  using SubsetTensorTable = std::array<StressParameterArray, 10>;
  // The tensor of minor subset Index made current, the grid re-read and the stability checked.
  void fDialog_SubsetSelection_ApplyCurrentTensor(int Index, const SubsetTensorTable& Tensors);
  // The minor subsets of every checked set ("Selected") or of every set ("All") follow Select;
  // the colour mode goes to the engines; tree, marks and display follow. Nothing is processed.
  void fDialog_SubsetSelection_ApplySubsetSelection(bool bApplyToSubsetSelection,
                                                    const std::array<std::string, 10>& Label,
                                                    const std::array<bool, 10>& Select,
                                                    const std::array<forms::Color, 10>& Color,
                                                    bool bCheckMajorSubsetsAfterApply);
  // What the subset-selection dialog holds of the ten minor subsets and its colour mode.
  struct MinorSubsetParameters {
    std::array<std::string, 10> Label{};
    std::array<bool, 10> Select{};
    std::array<forms::Color, 10> Color{};
    bool ColorBySubset = false;
  };
  void fDialog_SubsetSelection_TransferSubsetParameters(const MinorSubsetParameters& p);
  void fDialog_SubsetSelection_TransferData();
  void fDialog_SubsetSelection_FormUnloaded();

  // Data menu: Change/Assess Subset Indexes (Ctrl+J) opens the index change dialog.
  void mnuDataChangeSubsetIndex_Click();
  frmDialog_SubsetIndexChange& SubsetIndexChangeDialog();
  // The dialog's requests; intApplyTo 0 selected data, 1 selected subsets, 2 all data; an index
  // array element of -1 leaves its class.
  void fDialog_SubsetIndexChange_FormUnloaded();
  void fDialog_SubsetIndexChange_ApplyArbitrarySeparation(int intApplyTo, int ActionSelected,
                                                          const std::string& OldIndex, const std::string& NewIndex,
                                                          const std::array<bool, 2>& bApplyIndexChangeToSubsets);
  void fDialog_SubsetIndexChange_ApplyKinematicSeparation(int intApplyTo, const std::vector<int>& PlaneIndex,
                                                          const std::vector<int>& FaultIndex,
                                                          const std::vector<int>& LineIndex);
  void fDialog_SubsetIndexChange_ApplySlipSenseSeparation(int intApplyTo, const std::vector<int>& SlipSenseIndex);
  void fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(int intApplyTo,
                                                                const std::vector<int>& ConfidenceLevelIndex);
  void fDialog_SubsetIndexChange_ApplyWeightSeparation(int intApplyTo, const std::vector<int>& WeightIndex);
  void fDialog_SubsetIndexChange_ApplyActivationTypeSeparation(int intApplyTo,
                                                               const std::vector<int>& ActivationTypeIndex);
  void fDialog_SubsetIndexChange_ApplyStriaeIntensitySeparation(int intApplyTo,
                                                                const std::vector<int>& StriaeIntensityIndex);
  void fDialog_SubsetIndexChange_ApplyQuerySeparation(int intApplyTo, int intQueryObject, int intQueryTarget,
                                                      const std::string& strQueryText, bool bMatchCase,
                                                      const std::vector<int>& QueryIndex);
  // Edit > Paste Working Indexes (Shift+Ins): one index per clipboard line from the current row.
  void mnuEditPaste_Click();
  // Data > Transfer Subset Indexes (Ctrl+I): the transfer dialog, "Selected" for a block of rows.
  void mnuDataTransferSubsetIndex_Click();
  frmDialog_SubsetIndexTransfer& SubsetIndexTransferDialog();
  // The Data menu opens: a pending in-place edit goes into its cell.
  void mnuData_Click();
  // Reject current data (Shift+Del; also the Graphics menu's item): the rows of the block into the
  // rejected minor subset of their own set.
  void mnuDataSetMinorIndexTo9_Click();
  // Set Minor Index for Rejected Data (Ctrl+M).
  void mnuDataIndexRejectedData_Click();
  // The undo record of the tree's checks, taken when a command moves them.
  void RecordNodeChecksForUndo();
  void RestoreNodeChecksOfUndo();
  void WireSubsets();

  // ---- Stress-based and focal-plane separation (frmOrvaneProcessingSheet_Separation.cpp) ------
  // Data > Process & Separate Fault-slip Data (Ctrl+E): the separation dialog filled and shown.
  void mnuDataSeparateFSD_Click();
  // Data > Process & Separate Focal Mechanisms (Ctrl+F): fault and auxiliary planes told apart.
  void mnuDataSeparateFocalPlanes_Click();
  frmDialog_SeparateFSD& SeparateFSDDialog();
  bool bDialogSeparateSFDLoaded() const { return dialogs_.bDialogLoaded[dlgSeparateFSD]; }
  // The separation dialog's events.
  void fDialog_SeparateFSD_Apply(bool bMohr);
  void fDialog_SeparateFSD_FormUnloaded();
  void fDialog_SeparateFSD_ApplyTensors(int Subsets, const std::vector<StressParameterArray>& SubsetStressPar);
  void fDialog_SeparateFSD_AssessIndexes(int Subsets, const std::vector<int>& subsetIndex);
  void fDialog_SeparateFSD_RefreshSolution(int Solution);
  void fDialog_SeparateFSD_ApplyCurrentTensor(int Index, const std::vector<StressParameterArray>& SubsetStressPar,
                                              const std::vector<int>& subsetIndex, int intSelectedSolution);
  void fDialog_SeparateFSD_AssessFractureType(bool bApplyToSubsetSelection, bool bApplyToDataSelection,
                                              const std::vector<int>& FractureTypeIndex);
  void fDialog_SeparateFSD_AssessMisfitResolvedStress(bool bApplyToSubsetSelection, bool bApplyToDataSelection,
                                                      int intSeparationParameter, float sngLimitValue,
                                                      const std::vector<int>& MisfitIndex);
  void fDialog_SeparateFSD_SelectSubset();

  // ---- Mohr diagram events (frmOrvaneProcessingSheet_MohrEvents.cpp) ------------------------
  void oProcessingShearInterface_DrawMohr();
  void oProcessingShearInterface_RefreshMohr(int Index);
  void oProcessingShearInterface_HighlightDataOnMohrCircle();
  void oProcessingMohrInterface_HighlightDataOnShearNet();

  // ---- Processing options (frmOrvaneProcessingSheet_Options.cpp) ----------------------------
  // Spreads this worksheet's rejected-data index to every loaded processing worksheet: their own
  // index, reject commands, engines, open options dialog and subset tree, and the settings.
  void ApplyIndexRejectedData();
  // Data > Processing Options: the worksheet's own dialog (made with the worksheet) shown with
  // this worksheet's options, on the page of the current tab.
  void mnuDataProcessingOptions_Click();
  // The dialog's events: Apply brings every loaded processing worksheet to its values and
  // re-runs the tab each shows; a page chosen turns this worksheet to that method's tab.
  void fDialog_ProcessingOptions_Apply(bool bMohr);
  void fDialog_ProcessingOptions_ChangeTab(int ActiveTab);
  void fDialog_ProcessingOptions_FormUnloaded();
  // The three processing-option strings from the current options: the current tab's string
  // written (4 P-B-T, 5 right dihedron, 6-8 optimisation), the others empty.
  void SetProcessingOptionsStrings();
  bool bDialogProcessingOptionsLoaded() const { return dialogs_.bDialogLoaded[dlgProcessingOptions]; }
  class frmDialog_ProcessingOptions& ProcessingOptionsDialog();

  // The read-out of every graph while a button is held on it (tabs 1, 3, 4, 5, 6, 8, 9): the
  // picture under the cursor, its index in its control array, the cursor in its own scale.
  void DisplayCursorPosition(forms::PictureBox& pct, int Index, float X, float Y);
  // The P-B-T tab's pictures: the main net (0), the p, b and t nets (1-3), the insert (4).
  void pctPBT_GotFocus(int Index);
  void pctPBT_LostFocus(int Index);
  void pctPBT_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctPBT_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctPBT_MouseUp(int Index, int Button, int Shift, float X, float Y);
  // The weighting boxes of tabs 1 to 6 (one switch, the box's tab processed at once) and the
  // rose factor boxes 1 and 3, which keep four characters and follow each other.
  void chkWeighting_Click(int Index);
  void txtRose_Change(int Index);
  // Friction or cohesion changed on the optimisation tab: into the open options dialog, and the
  // option strings rebuilt.
  void FrictionCohesionChanged();

  // ---- P-B-T tab controls (forwarded to cProcessingTabControls) -------------------
  void VScPBT_Change();
  void lblPBTValue_Change(int Index);
  void lblPBTValue_Click(int Index);
  // Auto Reject (0), Previous (1), Next (2).
  void CmdPbt_Click(int Index);
  void TxtPBT_KeyPress(int Index, int& KeyAscii);
  // The subset counts of the statistics panes (0, 1) and of the P-B-T axis nets (2).
  void cmbStatSubsets_Click(int Index);
  // ---- Statistics tab controls (forwarded to cProcessingTabControls) --------------
  void pctStat_LostFocus(int Index);
  void pctStat_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctStat_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctStat_MouseUp(int Index, int Button, int Shift, float X, float Y);
  // "Plane from lines" (0) and "Lineaments" (1).
  void chkStat_Click(int Index);
  // ---- Limiting cone angle and results texts (frmOrvaneProcessingSheet_LimitAngle.cpp) --------
  void txtStatLimitingConeAngle_KeyPress(int Index, int& KeyAscii);
  void VscLimitConeAngle_Change(int Index);
  void chkAutoLimitConeAngle_Click(int Index);
  void txtStatResults_GotFocus(int Index);
  void txtStatResults_LostFocus(int Index);
  // ---- Stereonet and rotation tab pictures (forwarded to cProcessingPointer)
  void pctStereonet_DragOver(int Index);
  void pctStereonet_LostFocus(int Index);
  void pctStereonet_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctStereonet_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctStereonet_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PctRotation_LostFocus(int Index);
  void PctRotation_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PctRotation_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PctRotation_MouseUp(int Index, int Button, int Shift, float X, float Y);
  // ---- Rose tab controls (forwarded to cProcessingTabControls) ---------------------
  void cmbRosesView_Click();
  void txtRosesPlaneSection_KeyPress(int Index, int& KeyAscii);
  void hscPlaneSection_Change(int Index);
  void cmdRoses_Section_Click(int Index);
  void pctRose_MouseDown(int Index, int Button);
  void pctRose_LostFocus(int Index);

 private:
  void WirePbtControls();
  void cmbStatSubsets_PaneClick(int Index);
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
  // The current tensor (texts 1 to 11); setting one slot changes nothing else.
  const StressParameterArray& CurrentTensor() const { return run_.CurrentStressParameters; }
  void CurrentTensor(int k, const std::string& v) { run_.CurrentStressParameters.at(Index(k, 11)) = v; }
  // The stress ratio R' of the current tensor as loaded.
  float RPrime() const { return run_.sngRPrime; }
  cProcessingSubsetTree& SubsetTree() { return oSubsetTree; }
  const cProcessingSubsetTree& SubsetTree() const { return oSubsetTree; }
  bool SubsetSelectionModified() const;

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
  std::function<bool(forms::TreeNode& setNode)> editSetNode_;
  std::function<void(int& command)> sstProcessingCommand_;
  FloatingBoxMaker createFloatingBox_;
  std::function<void(int tab)> redrawTab_;
  cProcessingSubsetTree& oSubsetTree;

 public:
  // ---- Solutions (frmOrvaneProcessingSheet_Solutions*.cpp) -------------------------------------
  // The solution list: entry 0 the current solution, 1 "Define a new solution", k + 1 solution k.
  void cboSolutions_Click();
  // 0 Record, 1 Update or Stop (by the recording state), 2 Apply.
  void cmdSolution_Click(int Index);
  // Re-checks the subset tree from the subsets text of solution index.
  void SelectSolutionSubsets(int index);
  // The first six characters of solution k's parameters (its method tag).
  std::string SolutionTag(int k) const;
  // Data > Manage Solutions: the management window filled from the records and shown.
  void mnuToolsSolutionManagement_Click();
  void fDialog_SolutionManagement_ApplySolution(int SelectedSolution, bool bUpdate);
  void fDialog_SolutionManagement_RefreshSolutions();
  void fDialog_SolutionManagement_GetUpdatedSolutions();
  // The subsets texts, entries first to nSolutions, into the open management window, which
  // refills (the subset-index commands and their undo).
  void PushSolutionSubsetsToManagement(int first);
  void fDialog_SeparateFSD_UpdateSolutionInProcessingSheet(int index);
  frmDialog_SolutionManagement& SolutionManagementDialog();
  // The optimisation tab's list of stored tensors ("Load") and its events.
  void cmdRotOptim_LoadTensor_Click();
  void fLoadTensor_ApplyNewTensor(int CurrentIndex);
  void fLoadTensor_SetToNothing();
  frmLoadTensor* LoadTensorList() const;
  bool LoadTensorDialogLoaded() const;
  int CurrentSolution() const;
  int PreviousSolution() const;
  bool RecordingSolution() const;
  bool SolutionsModified() const;
  // The solutions and stored tensors part: the records, the selection and recording state, the
  // two windows that show them.
  const cProcessingSolutions& Solutions() const { return solutions_; }

  // ---- Solution reports (frmOrvaneProcessingSheet_Reports.cpp) ---------------------------------
  // The reports part (cProcessingReports), where the tests' and benchmark's doubles are set.
  cProcessingReports& Reports() { return reports_; }
  // Replays solutions StartSolution to EndSolution (both included) and reports them: one file
  // name asked, graphics exported per solution, the database text to the clipboard and the text
  // report, then the HTML (SVG chosen) or word-processor (BMP chosen) report of the range.
  void fDialog_SolutionManagement_ApplyAllSolutions(int StartSolution, int EndSolution, bool bStereogramOnly);
  // Reports one solution under the three inversion methods.
  void fDialog_SolutionManagement_ReportToWord(int SelectedSolution);
  // The writers; each shows its own failure (once) and its confirmation, and returns nothing.
  // Solution -1: all recorded solutions.
  void ReportSolutionsToText(const std::string& FilePath, const std::string& Text, int Solution);
  void ReportSolutionToHTML(const std::string& BasePath, int Solution);
  void ReportAllSolutionsToHTML(const std::string& BasePath, int FirstSolution, int LastSolution);
  void ReportSolutionToWord(const std::string& BasePath, int Solution);
  void ReportAllSolutionsToWord(const std::string& BasePath, int FirstSolution, int LastSolution);

 private:
  // Reports: runs a tab as a change of tab, or as a re-run when it is in front already.
  void RunTabForReport(int tab);
  void WireSolutions();
  void UndoSolution();
  // The solutions and stored tensors: the part reaches the worksheet's controls; the state it
  // records and applies is handed to it when it is made.
  cProcessingSolutions& solutions_;

  void InitializeState();
  void Form_Load();
  void AfterLoad();
  void Wire();
  void WireHandlers();
  void RunTabCommand(int command);
  void TakeIndexUndoCopy(int column, const std::string& caption);
  void RefreshDataRowIndexOfEngines();

  static std::size_t Index(int i, int hi) {
    if (i < 0 || i > hi) throw std::out_of_range("subscript out of range");
    return static_cast<std::size_t>(i);
  }

  // The engines, created at load in this order: stereonet (tab 1), statistics (3), P-B-T (4),
  // rose diagrams (2), right dihedron (5), rotational optimisation (6 to 8), Mohr diagram (8),
  // rotation (9).
  void CreateEngines();
  void Trace(const char* call);
  void WireStressControls();
  // The optimisation engine's UpdateStresses shows the optimised tensor (each engine made).
  void ConnectStressEngineEvents();
  void WireTabs();
  void MirrorStressControls();
  void CaptureStressControls();
  void RunStressStep(int step, int arg);

  // The optimise and separation commands, the stability commands and the net mouse.
  void WireShearCommands();
  // The optimisation engine's SortResults (each engine made).
  void ConnectShearCommandEvents();
  void WireStabilityControls();
  void WireShearNetMouse();
  void WireDiederControls();
  // The rotation tab's entry of axes, reference plane and angles.
  void WireRotationControls();
  void txtRotationAxis_KeyPress(int Index, int& KeyAscii);
  void txtRotationAngle_KeyPress(int Index, int& KeyAscii);
  void txtRotationAngle_GotFocus(int Index);
  void hscRotationAngle_Change(int Index);
  void WireTools();
  void ConnectSeparationEngineEvents();
  // Runs one separation command in its busy frame; a failure is reported under the title.
  void RunDiederSeparation(const char* title, const std::function<void()>& command);

  void WireLayout();
  void WireGrid();
  void WireGraphicDialogs();
  // The engines' SortResults requests end in SortResultsColumn (each engine made).
  void ConnectSortResultsEvents();
  // Results output: its dialogs made and wired with the menus.
  void WireResults();

  // ---- Subset windows: statistical assessment, subset selection (_SubsetWindows.cpp) ----------
 public:
  // The statistics tab's and the P-B-T tab's "Assess" buttons (0, 1 the panes, 2 the P-B-T axes).
  void cmdStatSubsets_Click(int Index);
  // The assessment window's requests. The minor index choices: element 0 the data of no subset,
  // 1 to 5 subsets 1 to 5.
  void fDialog_StatAssessIndexes_ApplySeparation(bool bApplyToDataSelection, bool bApplyToSubsetSelection,
                                                 const std::array<int, 7>& SubsetIndexes);
  void fDialog_StatAssessIndexes_UseSelectedSubset(int Index, int subsetIndex);
  void fDialog_StatAssessIndexes_FormUnloaded();
  // Data > Select Subsets (Ctrl+F7) and the right button on an optimisation-tab command button.
  void mnuToolsSelectMinorSubsets_Click();
  void cmdSigmaOptimize_MouseDown(int Index, int Button);
  // The window's SubsetSelect(j) follows minor subset j of the worksheet while the window is open.
  void PushSubsetSelectToWindow(int j);
  // Its ColorBySubset follows the worksheet's while it is open.
  void PushColorBySubsetToWindow();
  frmDialog_StatAssessIndexes& StatAssessIndexesDialog();
  frmDialog_SubsetSelection& SubsetSelectionDialog();

 private:
  void WireSubsetWindows();

  // ---- The Mohr engine's tensor ----
  // The current tensor's axes and ratio with the magnitudes given, as the Mohr engine draws it.
  MohrTensor CurrentMohrTensor(float s1, float s2, float s3) const;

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
  cProcessingGridEditor& GridEditor() { return gridEditor_; }
  const cProcessingGridEditor& GridEditor() const { return gridEditor_; }
  cProcessingIndexCommands& IndexCommands() { return indexCommands_; }
  const cProcessingIndexCommands& IndexCommands() const { return indexCommands_; }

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

 public:
  // The graphic options and method settings parts (every loaded worksheet takes the dialogs'
  // values through its own).
  cProcessingGraphicOptions& GraphicOptionsPart() { return graphics_; }
  cProcessingMethodSettings& MethodSettingsPart() { return methodSettings_; }
  const ProcessingSheetLayout::State& LayoutState() const;
  bool DraggingOptionFrameBorder() const;
  // The limiting-angle bars are being set from code (their handlers do nothing).
  bool LimitAngleQuiet() const;

 private:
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
  cProcessingPointer& Pointer() { return pointer_; }
  const cProcessingPointer& Pointer() const { return pointer_; }
  cProcessingTabControls& TabControls() { return tabControls_; }
};
