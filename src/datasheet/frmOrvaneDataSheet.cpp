/*
 * Runs a data worksheet's window: it wires the commands, places the window inside the main frame,
 * prepares the grid with its controller, and arranges the site properties, Active Cell and
 * stereonet frames. Construction creates and wires the controls and then loads the form, and the
 * load builds the helper objects in the order they depend on each other. Menu items, toolbar
 * buttons and close buttons lead to shared handlers, which flip a flag and bring ticks, buttons
 * and frames into line with it. Commands for the whole program go through frame_, which may be
 * null. Resizing and the docking switch share the layout flags, so these must be set before a
 * layout is run.
 */
#include "datasheet/frmOrvaneDataSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datasheet/DataGridColumns.h"
#include "datasheet/DataSheetLayout.h"
#include "datasheet/StereonetFrameLayout.h"
#include "datasheet/cDataDigitizer.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cDataSheetProcessingLink.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "datasheet/frmDialog_DataFormatConversion.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

using namespace forms;

frmOrvaneDataSheet::frmOrvaneDataSheet(cDataSheetFrameLink* frame, forms::Form* mdiFrame)
    : Form("frmOrvaneDataSheet"), frame_(frame) {
  CreateControls();
  WireEvents();
  // Initialisation: the utility objects exist with the worksheet; no limit given yet.
  processing_.AutoRefreshLimit(-1);
  bGlobalNetDrawn = false;
  if (mdiFrame) MDIParent(mdiFrame);
  // Loading runs Form_Load through the handler set in WireEvents, so controls and handlers must be
  // in place by now. The processing worksheet comes after it, which is why the load must cope with
  // there being none yet.
  LoadForm();
  // The processing worksheet exists, hidden, with its data worksheet.
  processing_.Ensure().Hide();
}

// Releasing in the body matters: the members of this worksheet are destroyed after the body ends,
// so they still exist while the processing worksheet goes.
frmOrvaneDataSheet::~frmOrvaneDataSheet() {
  // The processing worksheet goes first; it must not reach back into this one meanwhile.
  processing_.Release();
}

// --- controls -----------------------------------------------------------------------------------
Grid& frmOrvaneDataSheet::fgData() const { return Ctl<Grid>("fgData"); }
// These accessors look the control up by name at each call and keep no pointer, so they can be
// used once CreateControls has run.
TextBox& frmOrvaneDataSheet::txtEdit() const { return Ctl<TextBox>("txtEdit"); }
TextBox& frmOrvaneDataSheet::txtFormula() const { return Ctl<TextBox>("txtFormula"); }
TextBox& frmOrvaneDataSheet::txtMsg() const { return Ctl<TextBox>("txtMsg"); }
TextBox& frmOrvaneDataSheet::txtProperties(int i) const { return Ctl<TextBox>("txtProperties", i); }
forms::Frame& frmOrvaneDataSheet::fraProperties() const { return Ctl<forms::Frame>("fraProperties"); }
forms::Frame& frmOrvaneDataSheet::fraFormula() const { return Ctl<forms::Frame>("fraFormula"); }
forms::Frame& frmOrvaneDataSheet::fraStereonets() const { return Ctl<forms::Frame>("fraStereonets"); }
Toolbar& frmOrvaneDataSheet::tbrDataSheet() const { return Ctl<Toolbar>("tbrDataSheet"); }
StatusBar& frmOrvaneDataSheet::sbrDataSheet() const { return Ctl<StatusBar>("sbrDataSheet"); }
ProgressBar& frmOrvaneDataSheet::pgbDataProgress() const { return Ctl<ProgressBar>("pgbDataProgress"); }
Menu& frmOrvaneDataSheet::Mnu(const std::string& name, int index) const { return Ctl<Menu>(name, index); }

// Deleted rows still take up rows in the grid and are therefore subtracted along with the headings
// and the footer. If a grid of 50 rows had 5 footer rows, 3 fixed rows and 2 deleted ones, the
// count would be 40.
int frmOrvaneDataSheet::DataCount() const {
  return fgData().Rows() - intFooterRows - DataGridColumns::kFixedRows - intDeletedRows;
}

// --- events -------------------------------------------------------------------------------------
void frmOrvaneDataSheet::WireEvents() {
  Initialize = [this] { Form_Initialize(); };
  Load = [this] { Form_Load(); };
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
  Unload = [this](int& cancel) { Form_Unload(cancel); };

  WireFloatingFrames();
  WireNets();
  Mnu("mnuViewSiteProperties").Click = [this] { mnuViewSiteProperties_Click(); };
  // The close button runs the same toggle as the menu item, so tick, toolbar button and flag stay
  // in step whichever way the frame is closed.
  Ctl<CommandButton>("cmdPropertiesClose").Click = [this] { mnuViewSiteProperties_Click(); };
  Mnu("mnuViewComments").Click = [this] { mnuViewComments_Click(); };
  Mnu("mnuViewFormula").Click = [this] { mnuViewFormula_Click(); };
  Ctl<CommandButton>("cmdFormulaClose").Click = [this] { mnuViewFormula_Click(); };
  Mnu("mnuViewAdjust").Click = [this] { mnuViewAdjust_Click(); };
  Mnu("mnuFileSave").Click = [this] { mnuFileSave_Click(); };
  Mnu("mnuFileSaveAs").Click = [this] { mnuFileSaveAs_Click(); };
  // Appending and inserting share one routine: appending passes 0, inserting the grid's current
  // row, which is read at the click and not when the handler is wired.
  Mnu("mnuFileAppend").Click = [this] { AppendDataFromFile(0); };
  Mnu("mnuEditInsertDataFromFile").Click = [this] { AppendDataFromFile(fgData().Row()); };
  Mnu("mnuEditDataValidation").Click = [this] { mnuEditDataValidation_Click(); };
  Mnu("mnuDataValidateData").Click = [this] { mnuDataValidateData_Click(); };
  Mnu("mnuFlexGridValidateData").Click = [this] { mnuDataValidateData_Click(); };
  Mnu("mnuDataFormatConversion").Click = [this] { mnuDataFormatConversion_Click(); };
  Mnu("mnuFlexGridFormatConversion").Click = [this] { mnuDataFormatConversion_Click(); };
  Mnu("mnuDataResetDataId").Click = [this] { mnuDataResetDataId_Click(); };
  Mnu("mnuDataDigitize").Click = [this] { mnuDataDigitize_Click(); };
  Mnu("mnuToolsProcessingWorksheet").Click = [this] { mnuToolsProcessingWorksheet_Click(); };
  Mnu("mnuToolsStereonet").Click = [this] { mnuToolsStereonet_Click(); };
  Mnu("mnuToolsRoses").Click = [this] { mnuToolsRoses_Click(); };
  Mnu("mnuToolsStat").Click = [this] { mnuToolsStat_Click(); };
  Mnu("mnuToolsPBT").Click = [this] { mnuToolsPBT_Click(); };
  Mnu("mnuToolsRightDieder").Click = [this] { mnuToolsRightDieder_Click(); };
  Mnu("mnuToolsRotationalOptimisation").Click = [this] { mnuToolsRotationalOptimisation_Click(); };
  Mnu("mnuToolsRotations").Click = [this] { mnuToolsRotations_Click(); };
  Mnu("mnuFlexGridResetDataId").Click = [this] { mnuDataResetDataId_Click(); };
  // The format lists compose the worksheet's format (box 15).
  for (const char* list : {"cboPlanes", "cboLines"})
    Ctl<ComboBox>(list).Click = [this] {
      // Each list composes the whole format from both lists, so changing one keeps the other's
      // part. Form_Load creates oDefaults before it fills the lists, so a Click raised by the
      // filling would find it.
      ShowSiteProperty(15, oDefaults->Format(Ctl<ComboBox>("cboPlanes"), Ctl<ComboBox>("cboLines")));
    };

  // Buttons are told apart by key here, though other methods address them by position (3 site
  // properties, 4 comments, 5 Active Cell). Moving a button leaves this handler intact but not
  // those calls. An unknown key returns without any further step.
  tbrDataSheet().ButtonClick = [this](int index) {
    const std::string key = tbrDataSheet().Button(index).Key;
    if (key == "UnlockFile") mnuEditUnLockFile_Click();
    else if (key == "RowValidation") mnuEditDataValidation_Click();
    else if (key == "Properties") mnuViewSiteProperties_Click();
    else if (key == "ShowComments") mnuViewComments_Click();
    else if (key == "ShowFormula") mnuViewFormula_Click();
    else if (key == "ShowStereonets") mnuViewStereonets_Click();
    else if (key == "ProcessingSheet") {
      // The processing worksheet is hidden before its command runs. The return skips the step
      // after the chain, so the digitizing window is not raised over the worksheet just asked for.
      tbrDataSheet().ButtonValue(index, tbrUnpressed);
      if (frmOrvaneProcessingSheet* ps = processing_.Sheet()) ps->Hide();
      mnuToolsProcessingWorksheet_Click();
      return;
    } else return;
    // The other commands end by bringing an open digitizing window back to the front.
    RepositionLoadedFormsOnTop();
  };

  // Forwards to the main frame.
  auto forward = [this](const char* item, void (cDataSheetFrameLink::*call)()) {
    // The handler keeps a pointer to the member function to call and tests frame_ at the click, so
    // a worksheet without a main frame ignores these commands.
    Mnu(item).Click = [this, call] {
      if (frame_) (frame_->*call)();
    };
  };
  forward("mnuFileCloseAll", &cDataSheetFrameLink::FileCloseAll);
  forward("mnuFilePrintSetup", &cDataSheetFrameLink::FilePrintSetup);
  Mnu("mnuFilePrint").Click = [this] { mnuFilePrint_Click(); };
  forward("mnuFileExit", &cDataSheetFrameLink::FileExit);
  forward("mnuToolsOptions", &cDataSheetFrameLink::ToolsOptions);
  forward("mnuWindowMinimizeAll", &cDataSheetFrameLink::WindowMinimizeAll);
  forward("mnuWindowMaximizeAll", &cDataSheetFrameLink::WindowMaximizeAll);
  forward("mnuHelpAboutOrvane", &cDataSheetFrameLink::HelpAbout);
  // New and Open do not use the forwarding helper because each has a second step, which sets the
  // save command and runs even without a frame.
  Mnu("mnuFileNew").Click = [this] {
    if (frame_) frame_->FileNew();
    ShowSaveCommand(false);
  };
  Mnu("mnuFileOpen").Click = [this] {
    if (frame_) frame_->FileOpen();
    ShowSaveCommand(true);
  };
  Mnu("mnuFileClose").Click = [this] { mnuFileClose_Click(); };
  const std::pair<const char*, int> arrange[] = {{"mnuWindowCascade", vbCascade},
                                                 {"mnuWindowTileHorizontal", vbTileHorizontal},
                                                 {"mnuWindowTileVertical", vbTileVertical}};
  // The capture "how = how" copies the value into the handler: C++17 does not allow a structured
  // binding to be captured by its name alone, and the copy outlives the loop.
  for (const auto& [item, how] : arrange)
    Mnu(item).Click = [this, how = how] {
      if (frame_) frame_->WindowArrange(how);
    };
  // The item's index is what the frame receives, so it must match the order in which
  // MirrorRecentFiles fills the items from the frame's list.
  WireArray<Menu>("mnuRecentFiles", [this](Menu& m) {
    m.Click = [this, &m] {
      if (frame_) frame_->RecentFileClick(m.Index());
    };
  });
  WireEditEvents();
}

// Left empty because the constructor does the initial work itself.
void frmOrvaneDataSheet::Form_Initialize() {}

void frmOrvaneDataSheet::Form_Load() {
  // Together with bGridActivated this tells HalfDiederAngleNeof that the grid has not been worked
  // on yet and needs no new validation.
  bNewDataSheet = true;
  MirrorRecentFiles();
  // Placing the form resizes it, and the resize places the grid's header boxes.
  oFlexGridInitialize = std::make_unique<cFlexGridInitialize>();
  PlaceOnLoad();
  oFlexGridInterface = std::make_unique<cFlexGridInterface>();
  oFlexGridInterface->TransferForm(*this);
  // The controller must exist before this call, which sets its callbacks and gives it the default
  // values; it therefore comes before the grid is initialised.
  WireController();
  WireGridEvents(*oFlexGridInterface);
  oValidation = std::make_unique<cFaultSlipDataValidation>();
  // A dialog that already exists is kept with its handler, so a second load does not replace it.
  if (!fDialog_DataFormatConversion) {
    fDialog_DataFormatConversion = std::make_unique<frmDialog_DataFormatConversion>();
    fDialog_DataFormatConversion->Apply = [this](std::string& format) { ConvertRowsDataFormat(format); };
  }
  oDefaults = std::make_unique<cDefaults>();
  txtEdit().Text("");
  Grid& grid = fgData();
  KeyPreview(true);
  // The footer count is held here and in three helpers. They must agree, because DataCount
  // subtracts it while the helpers work on the same grid, so a change has to reach each of them.
  intFooterRows = DataGridColumns::kFooterRows;
  oFlexGridInterface->FooterRows(intFooterRows);
  files_.FooterRows(intFooterRows);
  oFlexGridInitialize->FooterRows(intFooterRows);
  oFlexGridInitialize->MSHFlexGrid_Initialize(grid, bMultiSelect, bShowComments, bInitializing);
  oFlexGridInterface->ShowValidationMessages(true);
  // Counting starts at 0, so the number of fixed columns or rows is also the index of the first
  // free one: with 3 fixed rows, 0 to 2, the first data row is 3.
  lngPreviousCol = grid.FixedCols();
  lngPreviousRow = grid.FixedRows();
  // The Active Cell frame is docked.
  Mnu("mnuViewFormula").Checked(true);
  Mnu("mnuViewFormula").Enabled(false);
  tbrDataSheet().ButtonEnabled(5, false);
  Ctl<CommandButton>("cmdFormulaClose").Visible(false);
  bShowComments = false;
  ProcessingCommandEnabled(false);
  Mnu("mnuEditDataValidation").Checked(true);
  sbrDataSheet().PanelText(2, "Data Validation On");
  bShowSiteProperties = true;
  bShowFormula = true;
  bMultiSelect = false;
  bDataValidation = true;
  oFlexGridInterface->DataRowValidation(bDataValidation);
  bTxtEditNotLeavingWithKeyDown = true;
  bGridActivated = false;
  auto& spin = Ctl<VScrollBar>("VScroll1");
  spin.Min(-25);
  spin.Max(25);
  if (grid.Col() >= 15) {
    const std::string clip = Services::clipboard().GetText();
    Mnu("mnuEditPaste").Enabled(!clip.empty());
  }
  // ZOrder(1) sends a control to the back, so these boxes lie behind the others.
  for (const char* trap : {"txtBeforeFgData", "txtAfterFgData", "txtBeforeEdt", "txtAfterEdt"})
    Find(trap)->ZOrder(1);
  nets_.FrameVisible(true);
  // The worksheet opens docked, where the nets are drawn at factor 1 and neither zoom button is
  // shown.
  nets_.Zoom(1.0f);
  Ctl<CommandButton>("cmdStereonetZoomIn").Visible(false);
  Ctl<CommandButton>("cmdStereonetZoomOut").Visible(false);
  nets_.Load();
  oDefaults->RefreshFormatCombos(txtProperties(15).Text(), Ctl<ComboBox>("cboPlanes"),
                                 Ctl<ComboBox>("cboLines"));
  // Initialisation after the load: the arrow captions and the first row's state.
  // The arrows in the program's own font, which draws them (no Symbol font is relied on).
  Ctl<CommandButton>("cmdUp").Caption("\xE2\x86\x91");    // up arrow
  Ctl<CommandButton>("cmdDown").Caption("\xE2\x86\x93");  // down arrow
  grid.TextMatrix(3, DataGridColumns::colRowState, "3");
  // Form_Resize returns early as long as the grid lacks its columns, so the layout is run once
  // directly now that the grid is complete.
  DataSheetLayout::Resize(*this, bFramesFloating);
}

void frmOrvaneDataSheet::PlaceOnLoad() {
  // A maximised or minimised window keeps its place; sizes are set for a normal window alone.
  if (WindowState() != vbNormal) return;
  if (frame_) {
    const int inner = frame_->InnerWidth();
    // Wide enough for the Active Cell frame beside the site properties and the nets, as far as
    // the frame holds it: the worksheet never opens past the frame's edge.
    const int width = std::min(inner, std::max(DataSheetLayout::kMinimumWidth, static_cast<int>(std::lround(0.972 * inner))));
    // For an inner width of 20000 the width is 19440, provided the minimum width is smaller, and
    // the left edge is 298, within the 560 left over. When the frame is narrower than the minimum,
    // the window takes the frame's whole width and starts at 0.
    Width(width);
    Left(std::clamp(static_cast<int>(std::lround(0.0149 * inner)), 0, std::max(0, inner - width)));
    Height(frame_->InnerHeight());
  }
  // Below the lowest worksheet loaded (the first opens at the top).
  bool others = false;
  int lowest = 0;
  // Data and processing worksheets both count, and the test is whether they are loaded, not
  // whether they are visible. The window itself is left out, or it would be placed below its own
  // old position.
  for (Form* f : Application::Forms())
    if (f != this && f->IsLoaded() && (f->Name() == "frmOrvaneDataSheet" || f->Name() == "frmOrvaneProcessingSheet")) {
      others = true;
      lowest = std::max(lowest, f->Top());
    }
  int top = others ? lowest + 360 : 0;
  if (frame_) {
    // Each new worksheet cascades 360 twips lower, its bottom on the frame's bottom edge; once
    // it would be shorter than half the frame's area the cascade starts again at the top.
    const int innerH = frame_->InnerHeight();
    // With an inner height of 8000, a top of 3960 is kept and leaves a height of 4040; the next
    // step, 4320, is past 4000 and becomes 0, with the full height of 8000.
    if (innerH > 0 && top > innerH / 2) top = 0;
    Height(std::max(0, innerH - top));
  }
  Top(top);
}

// Copies the frame's recent files into the menu, caption from the first string of each pair and
// Tag from the second. It can run repeatedly, as the menu array grows when needed and surplus
// items are hidden.
void frmOrvaneDataSheet::MirrorRecentFiles() {
  if (!frame_) return;
  auto recent = frame_->RecentFiles();
  // One blank entry stands in for an empty list, so that item 0 is cleared and recent[0] can be
  // read below.
  if (recent.empty()) recent.push_back({"", ""});
  // Missing items alone are created: with item 0 present and four files, items 1 to 3 are loaded.
  for (int i = UBound("mnuRecentFiles") + 1; i < static_cast<int>(recent.size()); ++i)
    LoadControl<Menu>("mnuRecentFiles", i);
  for (int i = 0; i < static_cast<int>(recent.size()); ++i) {
    Menu& m = Mnu("mnuRecentFiles", i);
    m.Caption(recent[i].first);
    m.Tag(recent[i].second);
  }
  const bool any = !recent[0].first.empty();
  Mnu("mnuFileSep4").Visible(any);
  // The array never shrinks here. When the list falls from four files to two, items 2 and 3 stay
  // loaded but hidden; with no files at all, item 0 is hidden as well.
  for (int i = 0; i <= UBound("mnuRecentFiles"); ++i)
    Mnu("mnuRecentFiles", i).Visible(any ? i < static_cast<int>(recent.size()) : false);
  // During the first load there is no processing worksheet yet, hence the test.
  if (frmOrvaneProcessingSheet* ps = processing_.Sheet()) ps->Lifecycle().MirrorRecentFiles();
}

void frmOrvaneDataSheet::Form_Resize() {
  if (WindowState() == vbMinimized) return;
  if (fgData().Cols() < DataGridColumns::kCols) return;  // the grid is laid out later in the load
  DataSheetLayout::Resize(*this, bFramesFloating);
  // Docked, the nets follow the size given by the layout and are redrawn if it changed. Floating,
  // they keep their own size, and the zoom has to be checked against the room left.
  if (bShowSiteProperties) {
    if (nets_.FrameVisible()) fraStereonets().Visible(true);
    nets_.RedrawIfResized();
  } else {
    // What remains for the nets after the two bars and a 600 twip margin: a height of 9000 with
    // bars of 300 and 400 leaves 7700. A nets frame 7800 high then loses one zoom step.
    const int free = Height() - sbrDataSheet().Height() - tbrDataSheet().Height() - 600;
    if (free <= fraStereonets().Height() && nets_.ZoomSteps() > 0) {
      // The zoomed nets no longer fit: one step down.
      nets_.ZoomSteps(nets_.ZoomSteps() - 1);
      nets_.Zoom(StereonetFrameLayout::Factor(nets_.ZoomSteps()));
      // At step 0 there is nothing left to zoom out of.
      if (nets_.ZoomSteps() == 0) Ctl<CommandButton>("cmdStereonetZoomOut").Visible(false);
      ResizeStereonetFrame(nets_.Zoom());
    } else if (free > fraStereonets().Height()) {
      Ctl<CommandButton>("cmdStereonetZoomIn").Visible(true);
    }
  }
  // Passing false keeps the width of a shown comments column while the window is being resized; a
  // hidden one goes back to 1000.
  SetCommentsColumnWidth(false);
  if (oFlexGridInitialize) oFlexGridInitialize->ColumnHeaders(*this);
}

// Connects the controller's callbacks to this worksheet. Several arguments are references, so a
// handler can hand a changed value back to the controller that raised the event.
void frmOrvaneDataSheet::WireController() {
  cFlexGridInterface& c = *oFlexGridInterface;
  c.RefreshNet1 = [this](int& row) { oFlexGridInterface_RefreshNet1(row); };
  c.RefreshNet2 = [this] { oFlexGridInterface_RefreshNet2(); };
  c.DataCompilationRefreshNet1 = [this](int& row) { oFlexGridInterface_DataCompilationRefreshNet1(row); };
  c.LineNotInPlane = [this](std::string& a, float& p, float& az) { oFlexGridInterface_LineNotInPlane(a, p, az); };
  c.DataNotOrthogonal = [this](std::string& a, float& d1, float& r1, float& d2, float& r2) {
    oFlexGridInterface_DataNotOrthogonal(a, d1, r1, d2, r2);
  };
  c.SlipSenseUndefined = [this](std::string& a, std::string& s) { oFlexGridInterface_SlipSenseUndefined(a, s); };
  c.UpdateGridDataLabel = [this] { oFlexGridInterface_UpdateGridDataLabel(); };
  c.DefinePitch = [this](std::string& angle, std::string& dir) { oFlexGridInterface_DefinePitch(angle, dir); };
  // Defaults given before the load were stored in this class alone, as there was no controller to
  // receive them; entries 1 to 14 are passed on here.
  for (int i = 1; i <= 14; ++i) c.DefaultValues(i, strDefaultValues[static_cast<size_t>(i)]);
  c.HalfDiederAngleNeof(intHalfDiederAngleNeof);
}

// Gives the comments column the grid width that the columns before it leave free, less 500. A grid
// 12000 wide with 9000 taken gives 2500; with 11600 taken the result would be -100, so the minimum
// of 100 applies.
void frmOrvaneDataSheet::SetCommentsColumnWidth(bool bRecompute) {
  Grid& grid = fgData();
  if (!bShowComments) {
    grid.ColWidth(DataGridColumns::colComments, 1000);
    return;
  }
  int sum = 0;
  for (int c = 0; c < DataGridColumns::colComments; ++c) sum += grid.ColWidth(c);
  if (!bRecompute) return;
  const int x = grid.Width() - sum - 500;
  grid.ColWidth(DataGridColumns::colComments, x > 100 ? x : 100);
}


// --- properties -----------------------------------------------------------------------------
void frmOrvaneDataSheet::FilePathName(const std::string& path) {
  // The full path is kept in file_ and in Tag, while the caption shows just the file's name and
  // extension.
  file_.Path(path);
  Caption("Data Worksheet - [" + oFileName.GetFileName(path) + oFileName.GetFileExtension(path) + "]");
  Tag(path);
}

// A bad index throws before the controller is told anything. Before the load there is no
// controller, and the value waits in the array until WireController copies it.
void frmOrvaneDataSheet::DefaultValues(int i, const std::string& v) {
  strDefaultValues.at(i) = v;
  if (oFlexGridInterface) oFlexGridInterface->DefaultValues(i, v);
}

// Fills boxes 0 to 4, 6 and 15 from the defaults and box 5 with the current date; boxes 7 to 14
// are left alone. The outcrop code from box 1 is also kept separately.
void frmOrvaneDataSheet::InitialiseProperties() {
  for (int i = 0; i <= 15; ++i) {
    if (i <= 4 || i == 6 || i == 15) ShowSiteProperty(i, strDefaultProperties[i]);
    if (i == 1) strDefaultOutcropCode = strDefaultProperties[1];
    if (i == 5) {
      const DateTime d = Services::clock().Now();
      char text[16];
      // Day and month are padded to two digits, so day 7 of month 3 starts as 07/03/. Ten
      // characters and the closing null fit the buffer for a four-digit year.
      std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day, d.month, d.year);
      ShowSiteProperty(5, text);
    }
  }
}

// Holds the angle within 10 to 45, so 5 becomes 10 and 60 becomes 45, and gives the controller the
// limited value. The controller is used without a test, so the form must have been loaded first.
void frmOrvaneDataSheet::HalfDiederAngleNeof(int v) {
  intHalfDiederAngleNeof = std::clamp(v, 10, 45);
  oFlexGridInterface->HalfDiederAngleNeof(intHalfDiederAngleNeof);
  // A new worksheet whose grid was never activated needs nothing recalculated and must not be
  // marked as modified.
  if (bNewDataSheet && !bGridActivated) return;
  Grid& grid = fgData();
  // Reduces the selection to the current row before the validation command runs.
  grid.RowSel(grid.Row());
  mnuDataValidateData_Click();
  // RefreshNet1 takes its row by reference, so it gets a local copy that it may change.
  int row = grid.Row();
  oFlexGridInterface_RefreshNet1(row);
  oFlexGridInterface_RefreshNet2();
  // The new angle counts as a change of the data, so the worksheet is due both for saving and for
  // transfer to the processing worksheet.
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
}

// --- view commands and frames ---------------------------------------------------------------
void frmOrvaneDataSheet::mnuViewSiteProperties_Click() {
  // Switches between two layouts: site properties hidden with the other frames floating, or shown
  // with them docked. The flag is flipped first, as Form_Resize reads it to choose its branch.
  bShowSiteProperties = !bShowSiteProperties;
  auto& zoomIn = Ctl<CommandButton>("cmdStereonetZoomIn");
  auto& zoomOut = Ctl<CommandButton>("cmdStereonetZoomOut");
  if (!bShowSiteProperties) {
    fraProperties().Visible(false);
    // For this button pressed means hidden, the reverse of the menu item's tick.
    tbrDataSheet().ButtonValue(3, tbrPressed);
    Mnu("mnuViewSiteProperties").Checked(false);
    bFramesFloating = true;
    // Floating, the nets take their designed places again (then the zoom factor's), not the
    // docked frame's width.
    DataSheetLayout::PlaceNetsAtDesign(*this);
    nets_.RedrawIfResized();
    DataSheetLayout::FloatFrames(*this);
    // Floating, the frames lie over the grid: in front of it.
    fraStereonets().ZOrder(0);
    fraFormula().ZOrder(0);
    SetFramesDragMode(true);
    Ctl<CommandButton>("cmdFormulaClose").Visible(true);
    // Floating, the Active Cell frame may be hidden on its own, so its menu item and toolbar
    // button become usable.
    Mnu("mnuViewFormula").Enabled(true);
    tbrDataSheet().ButtonEnabled(5, true);
    zoomIn.Visible(true);
    zoomOut.Visible(nets_.Zoom() > 1.0f);
    // The design places stand for factor 1, so a zoom kept from an earlier floating phase has to
    // be applied again.
    if (nets_.Zoom() > 1.0f) ResizeStereonetFrame(nets_.Zoom());
  } else {
    // Docked beside the site properties, the nets are laid out at factor 1; the zoom is kept.
    ResizeStereonetFrame(1.0f);
    fraProperties().Visible(true);
    tbrDataSheet().ButtonValue(3, tbrUnpressed);
    Mnu("mnuViewSiteProperties").Checked(true);
    bFramesFloating = false;
    DataSheetLayout::DockFrames(*this);
    nets_.RedrawIfResized();
    SetFramesDragMode(false);
    Ctl<CommandButton>("cmdFormulaClose").Visible(true);
    // Docked, the Active Cell frame has to be visible. A hidden one is switched on through its own
    // toggle, so that flag, tick and toolbar button change with it.
    if (!bShowFormula) mnuViewFormula_Click();
    Mnu("mnuViewFormula").Enabled(false);
    tbrDataSheet().ButtonEnabled(5, false);
    zoomIn.Visible(false);
    zoomOut.Visible(false);
  }
  // The header boxes follow the grid up or down.
  if (oFlexGridInitialize) oFlexGridInitialize->ColumnHeaders(*this);
}

void frmOrvaneDataSheet::mnuViewFormula_Click() {
  bShowFormula = !bShowFormula;
  // As with the site properties, a pressed button means that the frame is hidden; the comments
  // button works the other way round.
  tbrDataSheet().ButtonValue(5, bShowFormula ? tbrUnpressed : tbrPressed);
  Mnu("mnuViewFormula").Checked(bShowFormula);
  fraFormula().Visible(bShowFormula);
  // Keeps the close button at the right end of the frame: a frame 3000 wide puts it at 2715.
  if (bShowFormula) Ctl<CommandButton>("cmdFormulaClose").Left(fraFormula().Width() - 285);
}

void frmOrvaneDataSheet::mnuViewComments_Click() {
  bShowComments = !bShowComments;
  tbrDataSheet().ButtonValue(4, bShowComments ? tbrPressed : tbrUnpressed);
  Mnu("mnuViewComments").Checked(bShowComments);
  // True asks for a fresh width when the column is being shown. The header boxes are placed after
  // this because they depend on the column widths.
  SetCommentsColumnWidth(true);
  if (oFlexGridInitialize) oFlexGridInitialize->ColumnHeaders(*this);
}

// Fits the worksheet to the main frame's whole inner area, starting at its top left corner;
// without a frame it does nothing.
void frmOrvaneDataSheet::mnuViewAdjust_Click() {
  if (!frame_) return;
  Width(frame_->InnerWidth());
  Move(0, 0);
  Height(frame_->InnerHeight());
}

void frmOrvaneDataSheet::RepositionLoadedFormsOnTop() {
  // Both the flag and the pointer are tested, so nothing happens once the digitizing window is
  // marked as not loaded.
  if (bDataDigitizeLoaded && fDataDigitize) fDataDigitize->BringToFront();
}

// Places a dropped frame. Any control may arrive as the source: one that is not a frame is
// ignored, and so is a frame with another caption.
void frmOrvaneDataSheet::MoveFloatingFrame(Control& source, int x, int y) {
  auto* frame = dynamic_cast<forms::Frame*>(&source);
  if (!frame) return;
  // The two movable frames are recognised by their current captions, so another frame given one of
  // these captions would become movable too.
  if (frame->Caption() != fraFormula().Caption() && frame->Caption() != fraStereonets().Caption()) return;
  // The layout works out the place from the window's inner size, the frame's size and the drop
  // point.
  const auto p = DataSheetLayout::FloatingFramePlace(ScaleWidth(), ScaleHeight(), frame->Width(),
                                                     frame->Height(), x, y);
  frame->Move(p.x, p.y);
  frame->ZOrder(0);
}

// The reason vbFormCode marks the close as requested by code, which a query handler can tell from
// the mode it receives.
void frmOrvaneDataSheet::mnuFileClose_Click() { UnloadForm(vbFormCode); }
// This and the exit command below do what the forwarded menu items do, as methods that can be
// called on the worksheet.
void frmOrvaneDataSheet::mnuFileCloseAll_Click() {
  if (frame_) frame_->FileCloseAll();
}
void frmOrvaneDataSheet::mnuFileExit_Click() {
  if (frame_) frame_->FileExit();
}
