#pragma once
// The data worksheet: the window of one data file. It shows the rows of the file in the grid
// fgData, the site properties in fraProperties, the current cell in the Active Cell frame
// fraFormula and the two stereonets in fraStereonets; it loads, validates and saves the file and
// carries the worksheet's File, Edit, View, Data, Tools, Graphics, Window and Help menus.
//
// Every control and menu item of the window is created by CreateControls (called by the
// constructor); the layout of Resize and of the floating frames is DataSheetLayout's.
// The worksheet reaches the main frame through cDataSheetFrameLink only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datamodel/cDataConversion.h"
#include "datamodel/cDefaults.h"
#include "datamodel/cFaultSlipDataValidation.h"
#include "datasheet/StereoOptionValues.h"
#include "datasheet/cDataDigitizer.h"
#include "datasheet/StereoPropertyValues.h"
#include "datasheet/cDataSheetClipboard.h"
#include "datasheet/cDataSheetClipboardLink.h"
#include "datasheet/cDataSheetDataCommands.h"
#include "datasheet/cDataSheetDataCommandsLink.h"
#include "datasheet/cDataSheetFile.h"
#include "datasheet/cDataSheetFileCommands.h"
#include "datasheet/cDataSheetFileCommandsLink.h"
#include "datasheet/cDataSheetNets.h"
#include "datasheet/cDataSheetNetsLink.h"
#include "datasheet/cDataSheetProcessingState.h"
#include "datasheet/cDataSheetProcessingStateLink.h"
#include "datasheet/cDataSheetUndo.h"
#include "datasheet/cDataSheetUndoLink.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/Form.h"

class cDataSheetFrameLink;
class cDataSheetProcessingLink;
class cFlexGridInitialize;
class cFlexGridInterface;
class cStereoDataSheet;
class frmDialog_StereoOptions;
class frmDialog_StereoProperties;
class frmDialog_DataFormatConversion;
class frmOrvaneProcessingSheet;

namespace forms {
class Grid;
class TextBox;
class Frame;
class Toolbar;
class StatusBar;
class ProgressBar;
class PictureBox;
class CommandButton;
class ComboBox;
class VScrollBar;
class Menu;
}  // namespace forms

class frmOrvaneDataSheet : public forms::Form,
                           public cDataDigitizerOpener,
                           private cDataSheetUndoLink,
                           private cDataSheetClipboardLink,
                           private cDataSheetDataCommandsLink,
                           private cDataSheetProcessingStateLink,
                           private cDataSheetFileCommandsLink,
                           private cDataSheetNetsLink {
 public:
  // Creates and loads the worksheet (hidden): every control, then the window's Load. frame may be
  // nullptr (a worksheet without a main frame: no placement, no forwards); mdiFrame, when given,
  // becomes the MDI parent before the load.
  explicit frmOrvaneDataSheet(cDataSheetFrameLink* frame = nullptr, forms::Form* mdiFrame = nullptr);
  ~frmOrvaneDataSheet() override;

  // The one function that creates every control and menu item of the window (the constructor
  // calls it; nothing else creates controls of the worksheet).
  void CreateControls();

  // --- controls most used by code ------------------------------------------------------------
  forms::Grid& fgData() const;
  forms::TextBox& txtEdit() const;
  forms::TextBox& txtFormula() const;
  forms::TextBox& txtMsg() const;
  forms::TextBox& txtProperties(int i) const;
  forms::Frame& fraProperties() const;
  forms::Frame& fraFormula() const;
  forms::Frame& fraStereonets() const;
  forms::Toolbar& tbrDataSheet() const;
  forms::StatusBar& sbrDataSheet() const;
  forms::ProgressBar& pgbDataProgress() const;
  forms::Menu& Mnu(const std::string& name, int index = -1) const;

  // --- properties set by the main frame ------------------------------------------------------
  const std::string& FilePathName() const override { return file_.Path(); }
  void FilePathName(const std::string& path) override;
  void DefaultValues(int i, const std::string& v);
  const std::string& DefaultValues(int i) const override { return strDefaultValues.at(i); }
  void DefaultProperties(int i, const std::string& v) { strDefaultProperties.at(i) = v; }
  const std::string& DefaultProperties(int i) const { return strDefaultProperties.at(i); }
  void InitialiseProperties();
  void FilesInSubdirectory(bool v) { bFilesInSubdirectory = v; }
  void FaultIDConstruction(bool v) { bFaultIDConstruction = v; }
  void NodeLabelDisplayDataSelected(bool v);
  void AllowFloatingFrames(bool v);
  void AllowWarningMessages(bool v);
  void AllowWarningMessages2(bool v);
  void AutoRefreshLimit(int v) { processing_.AutoRefreshLimit(v < 0 ? 500 : v); }
  int AutoRefreshLimit() const override { return processing_.AutoRefreshLimit(); }
  void HalfDiederAngleNeof(int v);
  int HalfDiederAngleNeof() const { return intHalfDiederAngleNeof; }
  void UncertaintiesAfterOptim(bool v) { processing_.UncertaintiesAfterOptim(v); }
  void ShowDialogCopyDataToClipboard(bool v) { processing_.ShowDialogCopyDataToClipboard(v); }
  void DisplayTextSize(int v) { processing_.DisplayTextSize(v); }
  void fDataDigitize_FormUnloaded() override { bDataDigitizeLoaded = false; }
  // A worksheet with no file of its own (File > New, an export): saving goes through Save As.
  bool HasNoFileOfItsOwn() const { return file_.NoFileOfItsOwn(); }
  void HasNoFileOfItsOwn(bool v) { file_.NoFileOfItsOwn(v); }
  // The File > Save command shown (a file the worksheet can write in its own format); the
  // worksheet keeps what it last showed.
  bool SaveCommandShown() const override { return bSaveCommandShown; }
  void ShowSaveCommand(bool shown) override;
  // A file was appended or inserted since the load.
  bool FileAppended() const override { return file_.Appended(); }

  // The processing worksheet (made, hidden, with the worksheet) and what this worksheet holds for
  // it: the node properties of the subset tree, the options it reads.
  frmOrvaneProcessingSheet* ProcessingSheet() const { return processing_.Sheet(); }
  const cDataSheetProcessingState& ProcessingState() const { return processing_; }
  cDataSheetProcessingState& ProcessingState() override { return processing_; }

  // --- loading, saving, validation -----------------------------------------------------------
  // Reads a data file into the worksheet (bAppend False: as its document; True: its rows added
  // at RowStartInsertingFile, or after the last data row when that is not above the fixed rows).
  // False when the reader failed (it told the user); a failed new load leaves the worksheet
  // bound to no file. A cancelled read leaves the worksheet as it was and returns false.
  bool LoadData(const std::string& strFileName, bool bAppend, int RowStartInsertingFile);
  bool LoadCancelled() const;
  // Writes the worksheet to strFileName; true only after a real write (the modification flag
  // is cleared then only). A path with no writer writes nothing and returns false.
  bool SaveData(const std::string& strFileName);
  bool ValidateDataRows(int firstRow, int lastRow) override;
  bool ValidateDataRows(int firstRow, int lastRow, const StepProgress& validation,
                        const StepProgress& drawing) override;
  // Whether the data are known valid: a pass over every data row found them valid and no input
  // cell has changed since.
  bool DataKnownValid() const;

  // --- commands ------------------------------------------------------------------------------
  void mnuFileSave_Click() { FileSave(); }
  void mnuFileSaveAs_Click() { FileSaveAs(); }
  // The Save and Save As commands; true when the file was written.
  bool FileSave() override;
  bool FileSaveAs();
  void mnuFileClose_Click();
  // Prints the worksheet window through the printer dialog (the item is hidden at design).
  void mnuFilePrint_Click();
  void mnuFileCloseAll_Click();
  void mnuFileExit_Click();
  void AppendDataFromFile(int RowStartInsertingFile);
  void mnuDataValidateData_Click();
  void mnuDataFormatConversion_Click();
  void mnuDataResetDataId_Click();
  void ConvertRowsDataFormat(const std::string& strFormat) override;
  void mnuEditDataValidation_Click();
  void mnuViewSiteProperties_Click();
  void mnuViewComments_Click();
  void mnuViewFormula_Click();
  void mnuViewAdjust_Click();
  // Tools menu: the processing worksheet filled from the data and shown; the direct tab commands
  // (shown once the Processing Worksheet command has run) open it on one method tab.
  void mnuToolsProcessingWorksheet_Click();
  // While the Processing command is disabled its tool tips say what it waits for.
  static constexpr const char* kProcessingWaitsForData =
      "Click the grid and type a datum first: a new worksheet has no data to process.";
  void mnuToolsStereonet_Click();
  void mnuToolsRoses_Click();
  void mnuToolsStat_Click();
  void mnuToolsPBT_Click();
  void mnuToolsRightDieder_Click();
  void mnuToolsRotationalOptimisation_Click();
  void mnuToolsRotations_Click();
  // Handlers of the processing worksheet's events.
  void fOrvaneProcessingSheet_IndexModified(bool& bIndexChanged);
  void fOrvaneProcessingSheet_UpdateNodeProperties();
  void fOrvaneProcessingSheet_SubsetpropertiesChanged();
  // Fills the new worksheet eDataSheet from the selected rows of this worksheet's processing
  // worksheet (measured, or with bResults the results of its shown tab; RotIndex the rotation
  // step whose orientations the Rotations tab exports), with the site values, node properties and
  // solutions, then validates its rows.
  void ExportSelection(frmOrvaneDataSheet& eDataSheet, bool bResults, int RotIndex);
  void SetCommentsColumnWidth(bool bRecompute);
  // Moves a dropped frame to (x, y) of the window's inner area (the drop point of the target
  // converted by DataSheetLayout::DropPoint).
  void MoveFloatingFrame(forms::Control& source, int x, int y);
  // Both frames dragged by a press of the mouse (floating) or not (docked).
  void SetFramesDragMode(bool floating);
  // Mirrors the main frame's recent-files list into the File menu.
  void MirrorRecentFiles();

  // Whether the Active Cell frame floats (automatic drag) or is docked (manual).
  bool FormulaFrameFloating() const { return bFramesFloating; }

  // Data count: rows less footer, header and deleted rows.
  int DataCount() const override;
  int LastDataRow() const override;

  // Handlers of the grid controller's events.
  void oFlexGridInterface_RefreshNet1(int& ActiveRow);
  void oFlexGridInterface_RefreshNet2();
  void oFlexGridInterface_DataCompilationRefreshNet1(int& ActiveRow);
  void oFlexGridInterface_LineNotInPlane(std::string& action, float& NewPlunge, float& NewAzimuth);
  void oFlexGridInterface_DataNotOrthogonal(std::string& action, float& NewDip1, float& NewDir1,
                                            float& NewDip2, float& NewDir2);
  void oFlexGridInterface_SlipSenseUndefined(std::string& action, std::string& NewSlipSense);
  void oFlexGridInterface_UpdateGridDataLabel();
  void oFlexGridInterface_DefinePitch(std::string& PitchAngle, std::string& NewPitchDirection);

  // What the global net was last asked to show by a validation pass: nothing yet, the rows
  // plotted, or the too-many-data notice.
  using Net2Drawing = cDataSheetNets::Net2Drawing;

  // --- state (the fields are private below) ---------------------------------------------------
  // The grid controller (none before the load) and the Change Format dialog.
  cFlexGridInterface* FlexGridInterface() const { return oFlexGridInterface.get(); }
  frmDialog_DataFormatConversion* FormatConversionDialog() const {
    return fDialog_DataFormatConversion.get();
  }
  // A new worksheet that holds no data read from a file yet.
  bool NewDataSheet() const override { return bNewDataSheet; }
  void NewDataSheet(bool v) override { bNewDataSheet = v; }
  int FooterRows() const override { return intFooterRows; }
  void FooterRows(int v) { intFooterRows = v; }
  int DeletedRows() const override { return intDeletedRows; }
  void DeletedRows(int v) override { intDeletedRows = v; }
  bool ShowComments() const { return bShowComments; }
  // Row validation is on (Edit > Data Validation).
  bool DataValidation() const { return bDataValidation; }
  void DataValidation(bool v) { bDataValidation = v; }
  // The grid has been activated by the user once.
  bool GridActivated() const { return bGridActivated; }
  void GridActivated(bool v) { bGridActivated = v; }
  // The digitiser this worksheet handles the events of, and whether its window is loaded.
  void DataDigitizer(cDataDigitizer* d) { fDataDigitize = d; }
  bool DataDigitizeLoaded() const { return bDataDigitizeLoaded; }
  void DataDigitizeLoaded(bool v) { bDataDigitizeLoaded = v; }
  // A file is being read; a validation pass is running; the grid's selection events are held.
  bool LoadingData() const override { return bLoadingData; }
  bool ValidatingData() const override { return bValidateData; }
  bool SelChangeDisabled() const { return bfgDataSelChangeDisabled; }
  // A compiler question was cancelled: the running pass stops (at the row given).
  bool StopValidation() const { return bStopValidation; }
  void StopValidation(bool v) { bStopValidation = v; }
  int CancelledRow() const { return lngCancelledRow; }
  // The last validation pass was cancelled from its progress window.
  bool ValidationCancelled() const override { return bValidationCancelled; }
  // The message of a validation pass that left invalid rows: what to do, then the first rows
  // and cells still invalid and why.
  std::string InvalidDataMessage() const override;
  // The global net has been drawn by a validation pass.
  bool GlobalNetDrawn() const { return bGlobalNetDrawn; }
  bool TxtEditHasFocus() const { return bTxtEditHasFocus; }
  // The one-level undo record.
  const cDataSheetUndo& UndoRecord() const { return undo_; }
  cDataSheetUndo& UndoRecord() override { return undo_; }


  // --- the grid, the cell editor, the value box and the focus traps ------------------------
  // Connects the handlers below to their controls and to the grid controller they pass the
  // user's moves and keys on to.
  void WireGridEvents(cFlexGridInterface& controller);
  void fgData_SelChange();
  void fgData_EnterCell();
  void FgData_LeaveCell();
  void fgData_RowColChange();
  void fgData_Click();
  void FgData_DblClick();
  void fgData_KeyDown(int& KeyCode, int Shift);
  void fgData_KeyPress(int& KeyAscii);
  void FgData_GotFocus();
  void fgData_LostFocus();
  void txtBeforeFgData_GotFocus();
  void txtAfterFgData_GotFocus();
  void txtBeforeEdt_GotFocus();
  void txtAfterEdt_GotFocus();
  void txtEdit_KeyDown(int& KeyCode, int Shift);
  void txtEdit_Change();
  void txtFormula_KeyDown(int& KeyCode, int Shift);
  // The control Cut, Copy and Paste act on, and the clipboard texts of the grid.
  const cDataSheetClipboard& ClipboardPart() const { return clipboard_; }


  // --- editing: grid mouse, row moves and header sort; the cell editor and the value box; the
  // site properties; View columns; rows; clipboard; undo; the lock; digitised data -------------
  // Connects the editing handlers below to their controls and menu items.
  void WireEditEvents();
  void fgData_MouseDown(int Button, int Shift, float x, float y);
  void FgData_MouseUp(int Button, int Shift, float x, float y);
  void fgData_Scroll();
  // Header double-click on column col: sorts every row below the header rows.
  void HeaderSort(int col);
  void cmdUp_Click();
  void cmdDown_Click();
  void txtEdit_GotFocus();
  void txtEdit_KeyPress(int& KeyAscii);
  void txtEdit_LostFocus();
  void txtFormula_GotFocus();
  void txtFormula_LostFocus();
  void txtFormula_KeyPress(int& KeyAscii);
  void txtFormula_Change();
  void txtProperties_GotFocus(int Index);
  void txtProperties_LostFocus(int Index);
  void txtProperties_MouseDown(int Index);
  void txtProperties_KeyPress(int Index, int& KeyAscii);
  void txtProperties_Change(int Index);
  void txtProperties_Validate(int Index);
  void VScroll1_Change();
  // The spinner's text of a spinner value: v > 0 "vW" (a westerly declination), v < 0 "|v|E".
  static std::string DeclinationText(int v);
  void mnuViewHideColumns_Click();
  void mnuViewUnhideColumns_Click();
  void mnuEdit_Click();
  void mnuEditInsertRow_Click();
  void mnuEditInsertRows_Click();
  void mnuEditInsertRowsAtBottom_Click();
  void InsertDataRows(bool bAtBottom);
  void mnuEditDeleteRow_Click();
  void mnuEditCopy_Click();
  void mnuEditCut_Click();
  void mnuEditCopyAllProperties_Click();
  void mnuEditPaste_Click();
  void CopySelectionToClipboard();
  void CutSelectionToClipboard();
  void PasteClipboardText();
  void ClearGridSelection() override;
  void mnuEditUndo_Click();
  void mnuEditUnLockFile_Click();
  void mnuEditHideCol_Click();
  void mnuEditUnhideCols_Click();
  void mnuEditRefreshNet2_Click();
  // The highest identifier number of the data rows, handed to the digitiser as its InitId.
  int DigitizeInitId() const;
  void fDataDigitize_TransferDigitizedData(bool bAtBottom) override;
  void fDataDigitize_TransferCompleted(int& startRow, int& endRow) override;
  // Data > Digitize from stereonet: the program's digitiser window with this worksheet's settings.
  void mnuDataDigitize_Click();
  // Rows were inserted, deleted, sorted or moved: a grid step of the undo record is dropped, so
  // Undo never writes rows to other places.
  void DropGridUndo();
  // Deletes the selected data rows (Delete Row(s) once the lock let it run, and Undo of an
  // insertion); records nothing.
  void DeleteSelectedRows();
  // The data counts of the count box and the status bar.
  void ShowDataCounts();
  // The row below the last data row shows whether a new row can be typed there: its input cells
  // white while the file is unlocked, grey like the rows below it while it is locked.
  void PaintNewRowSlot();

  cDataSheetFrameLink* MainFrame() const override { return frame_; }
  // The grid's initialiser (header captions and boxes); it exists from the start of the load on.
  const cFlexGridInitialize* GridInitializer() const { return oFlexGridInitialize.get(); }

  // --- the two stereonets: frame, global net, exports, options and properties ----------------
  forms::PictureBox& pctNet1() const;
  forms::PictureBox& pctNet2() const;
  // The nets' drawer, their windows, focus, zoom and global drawing.
  const cDataSheetNets& Nets() const { return nets_; }
  void pctNet_MouseDown(int net, int button);
  void pctNet_LostFocus(int net);
  void mnuViewStereonets_Click();
  void cmdStereonetZoomIn_Click();
  void cmdStereonetZoomOut_Click();
  // Lays the stereonet frame out at a zoom factor and redraws both nets.
  void ResizeStereonetFrame(float factor);
  // Refresh Stereonets: the global net of the selected rows, or of all rows.
  void mnuGraphicsRefreshNet2_Click();
  void mnuGraphicsExport_Click();
  void mnuGraphicsExportAll_Click();
  void mnuGraphicsCopyToClopboard_Click();
  void mnuGraphicsOptions_Click();
  void mnuGraphicProperties_Click();
  void fDialog_GraphicOptions_Apply();
  void fDialog_GraphicProperties_Apply();
  void fDialog_GraphicProperties_FormUnloaded() override;
  void fDialog_GraphicProperties_FormResize() override;
  // The 26 display options of both nets; a whole value replaces them (the drawer is not told).
  const StereoOptionValues& StereoOptions() const override { return nets_.Options(); }
  void StereoOptions(const StereoOptionValues& v) override { nets_.Options(v); }

 private:
  std::string strProgramTitle = "Orvane";
  std::array<std::string, 15> strDefaultValues{};
  std::array<std::string, 16> strDefaultProperties{};
  std::string strDefaultOutcropCode;
  bool bFilesInSubdirectory = false, bFaultIDConstruction = false;
  int intHalfDiederAngleNeof = 0;

  bool bNewDataSheet = false;
  bool bSaveCommandShown = true;
  int lngPreviousCol = 0, lngPreviousRow = 0;
  int intFooterRows = 0;
  bool bShowComments = false;
  bool bMultiSelect = false;
  bool bShowSiteProperties = false;
  bool bShowFormula = false;
  bool bDataValidation = false;
  bool bTxtEditNotLeavingWithKeyDown = false;
  bool bGridActivated = false;
  bool bInitializing = false;
  bool bDataDigitizeLoaded = false;
  bool bFramesFloating = false;
  bool bLoadingData = false;
  bool bDataValid = false;
  bool bStopValidation = false;
  bool bValidationCancelled = false;
  // The last validation pass: where and why its first invalid rows failed, and how many failed.
  std::vector<std::string> invalidRows_;
  int invalidRowCount_ = 0;
  bool bGlobalNetDrawn = false;
  bool bValidateData = false;
  bool bfgDataSelChangeDisabled = false;
  int intDeletedRows = 0;
  int lngCancelledRow = 0;
  // Why a move out of an invalid row was refused (the cursor sent back into it), for the click
  // that asked for the move to show once its own handling is done.
  std::string strRefusedMoveReason;
  // An entry its column refused, left open in the editor when the grid took the focus by a
  // press on another cell: the click that follows is refused once, the cursor and the entry put
  // back on the refused cell (a second click goes where it points, the entry dropped).
  struct RefusedEntry {
    bool pending = false;   // the click to refuse is under way
    bool shown = false;     // the editor holds an entry whose move was refused once already
    int row = 0, col = 0;
    std::string text;
  } refusedEntry_;
  // The row last appended by typing below the last row (0: none): Undo takes it back whole while
  // it is the last step, the values typed into it included.
  int appendedRow_ = 0;
  // A character typed on the row below the last one (the file unlocked) appends a data row there
  // first; the cursor stays in the column the user chose.
  void AppendRowAtNewRowSlot();
  // Owned objects.
  cOrvaneFunctions oFunctions;
  cOrvaneSub oSub;
  cOrvaneFileName oFileName;
  std::unique_ptr<cFaultSlipDataValidation> oValidation;
  std::unique_ptr<cDefaults> oDefaults;
  std::unique_ptr<cFlexGridInterface> oFlexGridInterface;
  std::unique_ptr<cFlexGridInitialize> oFlexGridInitialize;
  std::unique_ptr<frmDialog_DataFormatConversion> fDialog_DataFormatConversion;
  bool bRowColChanged = false;
  bool bfgDataHasFocus = false;
  bool bDataExported = false;
  // The digitiser window whose events this worksheet handles (none until it is opened).
  cDataDigitizer* fDataDigitize = nullptr;
  bool bMouseInHeader = false;
  std::array<bool, 50> bSortAscending{};
  bool bTxtEditHasFocus = false, bTxtFormulaHasFocus = false, bTxtFormulaKeyDown = false;
  std::array<bool, 16> bTxtPropertiesHasFocus{};
  // The site properties in force, as the boxes txtProperties(0..15) last showed them. Code that
  // shows a property without it counting as an edit (a file read, a new sheet's defaults, the
  // format lists) hands it here first (ShowSiteProperty); a box's change acts only when its text
  // differs from the property in force.
  std::array<std::string, 16> sitePropertiesInForce_{};
  void ShowSiteProperty(int i, const std::string& text);
  int lngEditTopRow = 0;
  std::vector<int> intSelTypes, intSelFormats;

  void WireNets();

  void WireEvents();
  void WireFloatingFrames();
  // A drag released on target (nullptr: the window) at (x, y) in target's own coordinates.
  void DropFrame(forms::Control& source, const forms::Control* target, float x, float y);
  void Form_Initialize();
  void Form_Load();
  void Form_Resize();
  void Form_QueryUnload(int& Cancel, int UnloadMode);
  void Form_Unload(int& Cancel);
  void PlaceOnLoad();
  void WireController();
  void UndoRecordAllRows(const std::string& action);
  void StampValidInputs();

  // Asked by the parts only.
  // The Processing command (menu item and toolbar button) enabled or not; while it is not, its
  // tool tips say what it waits for.
  void ProcessingCommandEnabled(bool enabled) override;
  // The solutions 0..intSolutions into this worksheet's processing worksheet and its solution box.
  void TransferSolutions(const std::vector<SolutionRecord>& solutions) override;
  void RepositionLoadedFormsOnTop() override;
  void fDialog_GraphicOptions_OK() override;
  void fDialog_GraphicOptions_FormUnloaded() override;
  void fDialog_GraphicOptions_GraphicProperties() override;
  // Unloads the options and properties windows when they are loaded.
  void UnloadNetDialogs() override;
  // What the undo record and the Edit commands ask of the worksheet.
  int GridRows() const override;
  int FirstDataRow() const override;
  std::function<std::string(int, int)> DataCells() const override;
  void CellText(int row, int col, const std::string& text) override;
  void RowCells(int row, const std::vector<std::string>& cells) override;
  void RowHeight(int row, int height) override;
  int CursorRow() const override;
  void CursorRow(int row) override;
  int CursorCol() const override;
  std::string CursorText() const override;
  void PlaceCursor(int row, int col) override;
  void WithCellEventsHeld(const std::function<void()>& what) override;
  void GridRedraw(bool on) override;
  std::string BoxText(DataSheetBox box) const override;
  void BoxText(DataSheetBox box, const std::string& text) override;
  std::string SelectedText(DataSheetBox box) const override;
  void ReplaceSelectedText(DataSheetBox box, const std::string& text) override;
  // The text box the Edit commands mean by box.
  forms::TextBox& Box(DataSheetBox box) const;
  std::string FormulaText() const override;
  void FormulaText(const std::string& text) override;
  void UndoFormulaEdit() override;
  void EditorText(const std::string& text) override;
  void SiteProperty(int i, const std::string& text) override;
  void UndoSitePropertyEdit(int i) override;
  bool GridHasFocus() const override { return bfgDataHasFocus; }
  bool FormulaHasFocus() const override { return bTxtFormulaHasFocus; }
  bool EditorHasFocus() const override { return bTxtEditHasFocus; }
  bool PropertyHasFocus(int i) const override;
  int NetWithFocus() const override;
  void NetToClipboard(int net) override;
  DataSheetGridSelection GridSelection() const override;
  std::string GridBlockText(int r1, int c1, int r2, int c2) const override;
  std::optional<DataSheetPastedRows> PasteIntoGrid(const std::string& text) override;
  void ShowUndoCommand(bool visible) override;
  void ToggleUndoCaption() override;
  void RowRestored(int r) override;
  void RowsRewritten() override;
  void ForgetValidity() override { bDataValid = false; }
  void DeleteCurrentRow() override { DeleteSelectedRows(); }
  void DeletionUndone() override;
  void ExtendSelectionTo(int row) override;
  void RefreshPasteCommand() override { mnuEdit_Click(); }
  void RecordUndoOfAllRows(const std::string& action) override { UndoRecordAllRows(action); }
  void MarkDataModified() override;
  bool RowValidationOn() const override { return bDataValidation; }
  void ShowMessage(const std::string& text) override;
  void ShowMessage(const std::string& text, int colour) override;
  void RefreshGlobalNet() override { oFlexGridInterface_RefreshNet2(); }
  void RefreshActiveRow(int row) override;
  // What the Data commands and the compiler's answers ask of the worksheet.
  cFlexGridInterface* GridController() const override { return oFlexGridInterface.get(); }
  void SwitchRowValidationOn() override { mnuEditDataValidation_Click(); }
  void CancelValidationAt(int row) override;
  void CompileRowFrom(int row, int column) override;
  void CommitCellEdit() override;
  void RewriteRowInFormat(int row, const std::string& format) override;
  void ShowFormatConversion(const std::string& caption) override;
  int GridCols() const override;
  std::vector<std::vector<std::string>> RowsCells(int first, int last) const override;
  void WriteCells(const std::vector<DataSheetCellText>& cells) override;
  void RecolourRows(const std::vector<int>& rows) override;
  void CursorCol(int col) override;
  void PaintCells(int row, int c1, int c2, unsigned colour) override;
  void RecordUndoOfIds(int first, int last) override;
  void FocusGrid() override;
  void DescribeCell(const std::string& format, const std::string& type, int col) override;
  void ShowCellDescription() override;
  void ShowDataFormat(int planeIndex, int lineIndex) override;
  void RefreshGridDataLabel() override;
  void FocusGridIfShown() override;
  // What the processing side asks of the worksheet.
  std::unique_ptr<cDataSheetProcessingLink> MakeProcessingLink() override;
  std::unique_ptr<frmOrvaneProcessingSheet> MakeProcessingSheet() const override;
  const std::string& WorksheetTag() const override { return Tag(); }
  const std::string& WorksheetCaption() const override { return Caption(); }
  int WorksheetWindowState() const override { return WindowState(); }
  void PlaceOver(forms::Form& other) const override;
  void HideWorksheet() override { Hide(); }
  void ShowWorksheet() override { Show(); }
  std::string SiteProperty(int i) const override;
  void ShowProcessingTabCommands() override;
  // What the file commands ask of the worksheet.
  void SetSiteProperties(const std::array<std::string, 16>& properties) override;
  const std::string& DefaultOutcropCode() const override { return strDefaultOutcropCode; }
  cDataSheetFile& FileState() override { return file_; }
  void WorksheetTag(const std::string& tag) override { Tag(tag); }
  void WorksheetCaption(const std::string& caption) override { Caption(caption); }
  void LoadingData(bool v) override { bLoadingData = v; }
  void DeclinationEditable(bool editable) override;
  void DeclinationSpinner(int value) override;
  void StatusText(int panel, const std::string& text) override;
  void ShowValidDataCount() override;
  void LockFile() override;
  void CaptionFrames(const std::string& stereonets, const std::string& formula) override;
  void RefreshColumnHeaders() override;
  void TangentLineationsOnGlobalNet() override;
  void RefreshRowNet(int row) override { oFlexGridInterface_RefreshNet1(row); }
  void ShowReadRowsOnGlobalNet() override { nets_.RefreshGlobalUnlessCurrent(); }
  void ValidateAllData() override { mnuDataValidateData_Click(); }
  void ShowUndoItem() override;
  void MarkExported() override { bDataExported = true; }
  std::vector<std::string> ColumnCells(int col, int first, int last) const override;
  void InsertDataRow(int row) override;
  void RowNumberColumnWidth(int twips) override;
  void ApplyRead(cDataSheetFileIO& io, cOrvaneDataSheetInterface::FileRead& read, SiteProperties& site, bool append,
                 int rowStart) override;
  // What the two stereonets ask of the worksheet.
  bool Initializing() const override { return bInitializing; }
  StereonetFrameLayout::Rect NetPlace(int net) const override;
  void PlaceNet(int net, const StereonetFrameLayout::Rect& place) override;
  void ShowNet(int net, const ::Picture& picture, forms::Color background) override;
  void NetLooksSelected(int net, bool selected) override;
  StereonetFrameLayout::Rect StereonetFramePlace() const override;
  void PlaceStereonetFrame(const StereonetFrameLayout::Rect& place) override;
  void ShowStereonetFrame(bool shown) override;
  void ShowRowProgress(int first, int last) override;
  void RowProgress(int row) override;
  void HideRowProgress() override;
  void FocusNetBox(int net) override;
  void ShowGraphicsPopup() override;
  void StereonetsCommandChecked(bool checked) override;
  bool SitePropertiesShown() const override { return bShowSiteProperties; }
  void PlaceDockedFrames() override;
  void WidenSiteProperties(int extra) override;
  int WorksheetWidth() const override { return Width(); }
  int GridTop() const override;
  int FreeHeight() const override;
  void ShowZoomIn(bool shown) override;
  void ShowZoomOut(bool shown) override;
  void PlaceFrameButtons(int left) override;
  const std::string& ProgramTitle() const override { return strProgramTitle; }
  std::vector<cDataSheetNets*> OpenWorksheetNets() override;

  std::vector<unsigned long long> validStamp_;
  cDataSheetUndo undo_{*this};
  cDataSheetClipboard clipboard_{*this};
  cDataSheetNets nets_{*this};
  cDataSheetFile file_;
  cDataSheetFileCommands files_{*this};
  cDataSheetDataCommands data_{*this};

  // Grid handler helpers: the toolbar's lock and validation buttons, the Active Cell refresh,
  // a focus-trap move (+1 Tab, -1 Shift+Tab).
  bool FileUnlockedOnToolbar() const;
  bool RowValidationOnToolbar() const;
  void RefreshFormula();
  void TrapMove(int increment);
  cFlexGridInterface* gridController_ = nullptr;
  cDataSheetFrameLink* frame_ = nullptr;
  // Declared last: the processing worksheet goes first.
  cDataSheetProcessingState processing_{*this};
};
