/*
 * Drives the stereonet digitiser window from opening to closing: it ties controls to handlers,
 * keeps the opener's settings, adapts the layout to the window size and switches between the
 * digitising types. The opener's settings are stored first, then ShowFor loads the window and
 * Form_Load hands hemisphere, projection and declination to a new drawer. DigitizeStep and
 * PointIndex are the state the handlers share: step 2 is point capture, and point 1 there means
 * that no datum is under way. intUntransferredCount guards the results, so both closing the window
 * and starting a new net ask the user before rows are lost.
 */
#include "datasheet/frmDialog_DataDigitize.h"

#include <algorithm>
#include <functional>

#include "datamodel/cDataConversion.h"
#include "datasheet/frmDialog_DataDigitize_DefaultValues.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/App.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {
// Reading in Form_Load and saving in optStep4_Click must use this same key, or the stored option
// is not found again.
const char* kApp = "Orvane";
// Entries 2 and 4 have the same text, and so do 3 and 5, so only the position in the list tells
// them apart.
const char* kPlaneTypes[] = {"TJ - Tension     plane", "CJ - Compression plane", "MJ - Movement    plane",
                             "BJ - Bedding     plane", "MJ - Movement    plane", "BJ - Bedding     plane",
                             "XJ - Undefined   plane"};
const char* kAxisTypes[] = {"FA - Fold      axis", "BA - Boudinage axis", "SA - Stylolite peak",
                            "XA - Undefined axis"};
}  // namespace

// The controls must exist before WireEvents looks them up by name. oSub lives as long as the
// object, so a declination can be converted before the window is loaded; the drawer and the
// converter exist only between Form_Load and Form_Unload.
frmDialog_DataDigitize::frmDialog_DataDigitize(std::string defaultFolder)
    : Form("frmDialog_DataDigitize"), strDefaultFolder(std::move(defaultFolder)), oSub(std::make_unique<cOrvaneSub>()) {
  CreateControls();
  WireEvents();
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the complete types.
frmDialog_DataDigitize::~frmDialog_DataDigitize() = default;

PictureBox& frmDialog_DataDigitize::PicCtl() const { return Ctl<PictureBox>("PicCtl"); }
Grid& frmDialog_DataDigitize::Results() const { return Ctl<Grid>("Results"); }
TextBox& frmDialog_DataDigitize::txtCoordonnees() const { return Ctl<TextBox>("txtCoordonnees"); }

void frmDialog_DataDigitize::WireEvents() {
  Load = [this] { Form_Load(); };
  QueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
  Unload = [this](int&) { Form_Unload(); };
  Resize = [this] { Form_Resize(); };
  // Manual mode leaves the drop to the OLEDragDrop handler below instead of an automatic one.
  OLEDropMode(vbOLEDropManual);
  OLEDragDrop = [this](const std::vector<std::string>& paths) {
    // A dropped image file is loaded while the viewport waits for a picture.
    if (!paths.empty() && Ctl<CommandButton>("cmdLoad").Enabled()) LoadImageFile(paths.front());
  };
  // Buttons and menu entries for the same command end in the same handler, so a change to a
  // command belongs in the handler and not in one of the two bindings.
  auto button = [this](const char* name, std::function<void()> f) { Ctl<CommandButton>(name).Click = std::move(f); };
  auto menu = [this](const char* name, std::function<void()> f) { Ctl<Menu>(name).Click = std::move(f); };
  button("cmdLoad", [this] { cmdLoad_Click(); });
  button("cmdPaste", [this] { cmdPaste_Click(); });
  // The sign gives the direction: a positive factor zooms in, a negative one zooms out.
  button("cmdZoomIn", [this] { Zoom(1.5f); });
  button("cmdZoomOut", [this] { Zoom(-1.5f); });
  button("cmdCenter", [this] { cmdCenter_Click(); });
  button("CornerCtl", [this] { CornerCtl_Click(); });
  button("cmdDefaultValues", [this] { ShowDefaultValuesDialog(); });
  button("cmdStep3Start", [this] { cmdStep3Start_Click(); });
  button("cmdStep3Reset", [this] { cmdStep3Reset_Click(); });
  button("cmdStep3Validate", [this] { cmdStep3Validate_Click(); });
  button("cmdDataDelete", [this] { DeleteResultsRow(); });
  button("cmdDataChangeImage", [this] { cmdDataChangeImage_Click(); });
  button("cmdInitializeDigitalisation", [this] { cmdInitializeDigitalisation_Click(); });
  button("cmdInvertSlipSense", [this] { cmdInvertSlipSense_Click(); });
  button("cmdEndDigitalisation", [this] { cmdEndDigitalisation_Click(); });
  button("cmdRestartDigitalisation", [this] { cmdRestartDigitalisation_Click(); });
  button("cmdInitializeRefresh", [this] { cmdInitializeRefresh_Click(); });
  for (int i = 0; i < 2; ++i) Ctl<CommandButton>("cmdTransferData", i).Click = [this, i] { cmdTransferData_Click(i); };
  for (int i = 0; i < 4; ++i) Ctl<CommandButton>("cmdColor", i).Click = [this, i] { cmdColor_Click(i); };
  for (int i = 0; i < 6; ++i) Ctl<OptionButton>("optStep4", i).Click = [this, i] { optStep4_Click(i); };
  for (int i = 0; i < 3; ++i) {
    Ctl<OptionButton>("optStep4GreatCircleMode", i).Click = [this, i] { optStep4GreatCircleMode_Click(i); };
    Ctl<OptionButton>("optNetDefinitionMode", i).Click = [this, i] { optNetDefinitionMode_Click(i); };
  }
  Ctl<VScrollBar>("VScSymbolSize").Change = [this] { VScSymbolSize_Change(); };
  Ctl<CheckBox>("chkSymbolSize").Click = [this] { chkSymbolSize_Click(); };
  Ctl<HScrollBar>("HCtl").Change = [this] { ResizePictureFrame(); };
  Ctl<VScrollBar>("VCtl").Change = [this] { ResizePictureFrame(); };
  // Scroll fires while the thumb is dragged and Change once the value is settled; with both wired,
  // the picture follows the drag.
  Ctl<HScrollBar>("HCtl").Scroll = [this] { ResizePictureFrame(); };
  Ctl<VScrollBar>("VCtl").Scroll = [this] { ResizePictureFrame(); };
  auto& pic = PicCtl();
  pic.MouseDown = [this](int b, int s, float x, float y) { PicCtl_MouseDown(b, s, x, y); };
  pic.MouseMove = [this](int b, int s, float x, float y) { PicCtl_MouseMove(b, s, x, y); };
  pic.MouseUp = [this](int b, int s, float x, float y) { PicCtl_MouseUp(b, s, x, y); };

  menu("mnuImageLoad", [this] { cmdLoad_Click(); });
  menu("mnuImageChange", [this] { cmdDataChangeImage_Click(); });
  menu("mnuImagePaste", [this] { cmdPaste_Click(); });
  menu("mnuImageZoomIn", [this] { Zoom(1.5f); });
  menu("mnuImageZoomOut", [this] { Zoom(-1.5f); });
  menu("mnuImageCenter", [this] { cmdCenter_Click(); });
  menu("mnuImageInvert", [this] { Invert(); });
  menu("mnuImageFlipH", [this] { hMirror(); });
  menu("mnuImageFlipV", [this] { vMirror(); });
  menu("mnuDataSetProperties", [this] { ShowDefaultValuesDialog(); });
  menu("mnuDataDelete", [this] { DeleteResultsRow(); });
  menu("mnuDataEndDigitalisation", [this] { cmdEndDigitalisation_Click(); });
  menu("mnuDataRestartDigitalisation", [this] { cmdRestartDigitalisation_Click(); });
  menu("mnuDataInitializeDigitalisation", [this] { cmdInitializeDigitalisation_Click(); });
  menu("mnuDataInitializeRefreshDigitalisation", [this] { cmdInitializeRefresh_Click(); });
  menu("MnuDataInvertSlipSense", [this] { cmdInvertSlipSense_Click(); });
  menu("mnuDataTransferInsert", [this] { TransferResults(false); });
  menu("mnuDataTransferAppend", [this] { TransferResults(true); });
  WireResults();
}

// ---- the opener's settings ----------------------------------------------------------------------

void frmDialog_DataDigitize::MagneticDeclination(const std::string& text) {
  // Form_Load passes the result to the drawer, so it has to be set before the window loads to be
  // included there.
  intDeclination = text.empty() ? 0 : oSub->MagneticDeclination(text);
}

void frmDialog_DataDigitize::DataFormat(const std::string& format) {
  strDataFormat = format.empty() ? "11" : format;
  Ctl<Label>("lblDataFormatValue").Caption(strDataFormat);
}

void frmDialog_DataDigitize::DefaultValues(int index, const std::string& value) {
  // Indexes outside the array's 15 slots are ignored. The properties dialog exchanges slots 1 to
  // 14 only, so slot 0 changes only through this setter.
  if (index >= 0 && index <= 14) strDefaultValues[static_cast<size_t>(index)] = value;
}

void frmDialog_DataDigitize::ShowFor(cDataDigitizerOpener& opener) {
  // The pointer is not owned, and a later opener replaces an earlier one. It is set before Show so
  // that it is already in place while the window loads.
  opener_ = &opener;
  Show(vbModeless);
  ZOrder(0);
}

bool frmDialog_DataDigitize::CloseFor(cDataDigitizerOpener& opener) {
  // A window now serving another opener is left open, and the caller may go on. When the user
  // cancels the unload, false comes back and opener_ stays, so the window still has its opener.
  if (opener_ != &opener) return true;
  if (IsLoaded() && !UnloadForm()) return false;
  opener_ = nullptr;
  return true;
}

// ---- lifecycle ----------------------------------------------------------------------------------

void frmDialog_DataDigitize::Form_Load() {
  DigitizeStep = 0;
  PointIndex = 0;
  const int colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
  for (int i = 0; i < 4; ++i) Ctl<CommandButton>("cmdColor", i).BackColor(static_cast<Color>(colours[i]));
  // The picture and its clean copy start empty, so that showing the first net definition mode
  // has no picture to take a clean copy of.
  bHasPicture = false;
  PicBuffer2.reset();
  bPictureLocked = false;
  Ctl<OptionButton>("optNetDefinitionMode", 0).Value(true);
  Ctl<CommandButton>("cmdStep3Start").Enabled(true);
  Ctl<CommandButton>("cmdStep3Reset").Enabled(false);
  Ctl<CommandButton>("cmdStep3Validate").Enabled(false);
  oStereonet = std::make_unique<cStereonet>();
  oConversion = std::make_unique<cDataConversion>();
  Ctl<CheckBox>("chkSymbolSize").Value(vbUnchecked);
  // The drawer works on the surface of PicCtl itself, so the settings that follow apply to what is
  // drawn over the picture.
  oStereonet->TransferPicture(&PicCtl().Surface());
  oStereonet->SymbolSize(2);
  oStereonet->Hemisphere(bHemisphere);
  oStereonet->PROJECTION(bPROJECTION);
  oStereonet->MagneticDeclination(intDeclination);
  strSelectedDataType = "1";
  InitialiseResultsGrid();
  // Without a picture there is nothing to zoom, centre or scroll.
  for (const char* off : {"cmdCenter", "cmdZoomOut", "cmdZoomIn", "CornerCtl"}) Ctl<CommandButton>(off).Enabled(false);
  Ctl<HScrollBar>("HCtl").Enabled(false);
  Ctl<VScrollBar>("VCtl").Enabled(false);
  Ctl<Menu>("mnuImageZoomIn").Enabled(false);
  Ctl<Menu>("mnuImageZoomOut").Enabled(false);
  Ctl<Menu>("mnuImageCenter").Visible(false);
  auto& planes = Ctl<ComboBox>("cmbPlaneType");
  auto& axes = Ctl<ComboBox>("cmbAxisType");
  planes.Clear();
  axes.Clear();
  for (const char* t : kPlaneTypes) planes.AddItem(t);
  for (const char* t : kAxisTypes) axes.AddItem(t);
  planes.Enabled(false);
  axes.Enabled(false);
  ResizePictureFrame();
  // The stored digitising option; anything but a whole number 0 to 5 reads as 0.
  const std::string stored = Services::settings().GetSetting(kApp, "DataDigitize", "DigitType", "0");
  int type = 0;
  if (stored.size() == 1 && stored[0] >= '0' && stored[0] <= '5') type = stored[0] - '0';
  auto& option = Ctl<OptionButton>("optStep4", type);
  // Setting an option that is already on would bring no Click, so the handler is then called
  // directly. Either way optStep4_Click runs once the lists are filled, and ApplyTypeSelection
  // sets their state.
  if (option.Value())
    optStep4_Click(type);
  else
    option.Value(true);
}

void frmDialog_DataDigitize::Form_QueryUnload(int& Cancel, int) {
  // Data not yet transferred: the user decides before the window closes.
  if (!AskTransferBeforeEmptying()) Cancel = 1;
}

void frmDialog_DataDigitize::Form_Unload() {
  // The properties dialog goes first, because its OK callback points into this window.
  if (fDefaultValues && fDefaultValues->IsLoaded()) fDefaultValues->UnloadForm();
  fDefaultValues.reset();
  // The rows left behind are dropped with the window: nothing waits any more.
  ClearResults();
  intUntransferredCount = 0;
  // opener_ is kept here: when CloseFor started the unload, it clears the pointer itself
  // afterwards. If the user closed the window, a later CloseFor finds it unloaded and only clears
  // the pointer.
  if (opener_) opener_->fDataDigitize_FormUnloaded();
  // The next Form_Load makes both anew; until then Drawer() returns null.
  oStereonet.reset();
  oConversion.reset();
}

void frmDialog_DataDigitize::Form_Resize() {
  // A minimised window has no useful inner size, so the last layout is kept for when it is
  // restored.
  if (WindowState() == vbMinimized) return;
  // In its normal state the window keeps its design size; maximised, it grows.
  if (WindowState() == vbNormal && (Width() != kDesignWidth || Height() != kDesignHeight)) {
    Width(kDesignWidth);
    Height(kDesignHeight);
  }
  LayoutForSize();
}

void frmDialog_DataDigitize::LayoutForSize() {
  // Growth beyond the design size, never negative: an inner width 3000 twips above the design
  // gives dw = 3000 and a viewport side of kFrameSide + 3000, while a smaller window keeps the
  // design layout.
  const int dw = std::max(0, ScaleWidth() - intDesignScaleWidth);
  const int dh = std::max(0, ScaleHeight() - intDesignScaleHeight);
  const int sideW = mDigitizer::kFrameSide + dw, sideH = mDigitizer::kFrameSide + dh;
  // The viewport members start at kFrameSide, so a window at its design size returns here and no
  // control is moved.
  if (sideW == intViewportWidth && sideH == intViewportHeight) return;
  intViewportWidth = sideW;
  intViewportHeight = sideH;
  // Grown, the steps stand at the right edge and the grid runs to it, a margin inside the window
  // (the design size keeps its design places).
  const int stepsLeft = dw > 0 ? std::min(kStepsLeft + dw, ScaleWidth() - kStepsWidth - 60) : kStepsLeft;
  Ctl<forms::Frame>("fraProperties").Left(stepsLeft);
  Ctl<forms::Frame>("fraStep3").Left(stepsLeft);
  Ctl<forms::Frame>("fraStep4").Left(stepsLeft);
  // The grid stands at 120, so a width of ScaleWidth() - 180 ends it 60 twips before the right
  // edge, the same margin the steps keep.
  const int gridWidth = dw > 0 ? std::min(kResultsWidth + dw, ScaleWidth() - 180) : kResultsWidth;
  Ctl<Grid>("Results").Move(120, 6600 + dh, gridWidth, 2895);
  // The comments column takes the width the grid gained.
  Results().ColWidth(7, CommentsWidth());
  ResizePictureFrame();
}

int frmDialog_DataDigitize::CommentsWidth() const {
  // Repeats the grid width computed in LayoutForSize, so the two formulas must change together. A
  // grid grown from 11985 to 13985 gives the column 5800 + 2000 = 7800; the inner limit keeps it
  // from falling below its design width.
  const int dw = ScaleWidth() - intDesignScaleWidth;
  if (dw <= 0) return kCommentsWidth;
  return kCommentsWidth + std::max(0, std::min(kResultsWidth + dw, ScaleWidth() - 180) - kResultsWidth);
}

void frmDialog_DataDigitize::SetStatus(const std::string& text) { txtCoordonnees().Text(text); }

int frmDialog_DataDigitize::Colour(int index) const {
  // The colour buttons themselves hold the drawing colours, so changing a button's back colour
  // changes what is read here.
  return static_cast<int>(Ctl<CommandButton>("cmdColor", index).BackColor());
}

int frmDialog_DataDigitize::SymbolSizeText() const {
  const float v = mOrvaneMain::SingleFromString(Ctl<TextBox>("txtSymbolSize").Text());
  // The fraction is cut off before the limits apply: 12.7 gives 12, 250 gives 100 and -3 gives 0.
  return std::clamp(static_cast<int>(v), 0, 100);
}

// ---- digitising type ----------------------------------------------------------------------------

int frmDialog_DataDigitize::GreatCircleSubMode() const {
  for (int i = 0; i < 3; ++i)
    if (Ctl<OptionButton>("optStep4GreatCircleMode", i).Value()) return i;
  // With no option selected, the last sub-mode stands in, so callers always get 0 to 2.
  return 2;
}

void frmDialog_DataDigitize::optStep4_Click(int index) {
  // A datum under way belongs to the type it was begun with: it is dropped.
  if (DigitizeStep == 2 && PointIndex != 1) {
    PointIndex = 1;
    PicCtl().Surface().Cls();
  }
  // Must be set before ApplyTypeSelection, which derives the type code and the state of the lists
  // from it.
  intDigitType = index;
  Services::settings().SaveSetting(kApp, "DataDigitize", "DigitType", std::to_string(index));
  // The three sub-modes refine type 0 only; they keep their selection while disabled.
  for (int i = 0; i < 3; ++i) Ctl<OptionButton>("optStep4GreatCircleMode", i).Enabled(index == 0);
  ApplyTypeSelection();
}

void frmDialog_DataDigitize::optStep4GreatCircleMode_Click(int) {
  // The sub-mode also takes part in the type code, so a half-read datum cannot go on under a new
  // one.
  if (DigitizeStep == 2 && PointIndex != 1) {
    PointIndex = 1;
    PicCtl().Surface().Cls();
  }
  ApplyTypeSelection();
}

void frmDialog_DataDigitize::ApplyTypeSelection() {
  auto& planes = Ctl<ComboBox>("cmbPlaneType");
  auto& axes = Ctl<ComboBox>("cmbAxisType");
  const int sub = GreatCircleSubMode();
  strSelectedDataType = mDigitizer::TypeCode(intDigitType, sub);
  // One plane list serves types 0 and 1 and is moved between their two places. Type 0 needs it
  // only in sub-mode 0, type 1 in every case; type 2 uses the axis list instead, and the remaining
  // types use neither.
  switch (intDigitType) {
    case 0:
      planes.Enabled(sub == 0);
      planes.Top(240);
      axes.Visible(true);
      axes.Enabled(false);
      break;
    case 1:
      planes.Enabled(true);
      planes.Top(1920);
      axes.Visible(false);
      break;
    case 2:
      planes.Enabled(false);
      axes.Visible(true);
      axes.Enabled(true);
      break;
    default:
      planes.Enabled(false);
      axes.Enabled(false);
      break;
  }
}

void frmDialog_DataDigitize::optNetDefinitionMode_Click(int) { TakeCleanCopy(); }

// ---- commands of step 4 and the Data menu --------------------------------------------------------

void frmDialog_DataDigitize::cmdEndDigitalisation_Click() {
  // Leaves step 2, so capture ends, but the rows and the net stay as they are and
  // cmdRestartDigitalisation_Click can carry on with them.
  PointIndex = -1;
  DigitizeStep = 0;
  PicCtl().Surface().Cls();
  SetStatus("Digitalisation stopped");
}

void frmDialog_DataDigitize::cmdRestartDigitalisation_Click() {
  DigitizeStep = 2;
  // Capture resumes at the first point: a datum left half-read when digitising stopped is not
  // continued.
  PointIndex = 1;
  PicCtl().Surface().Cls();
  SetStatus("Digitalisation resumed");
}

bool frmDialog_DataDigitize::AskTransferBeforeEmptying() {
  if (intUntransferredCount <= 0) return true;
  // Only Cancel stops the caller. Yes appends the rows to the worksheet first, and No lets the
  // caller drop them.
  const int answer = Services::MsgBox("This will empty the data table, do you want to transfer the results before ?",
                                      vb::vbYesNoCancel, "Re-initializing the Net definition");
  if (answer == vb::vbCancel) return false;
  if (answer == vb::vbYes) {
    TransferResults(true);
    ZOrder(0);
  }
  return true;
}

bool frmDialog_DataDigitize::cmdInitializeDigitalisation_Click() {
  // The question comes before anything is changed, so after Cancel the rows, net and picture are
  // untouched. The result tells cmdInitializeRefresh_Click whether to go on.
  if (!AskTransferBeforeEmptying()) return false;
  InitializeNet();
  return true;
}

void frmDialog_DataDigitize::InitializeNet() {
  // Empties the results without asking, so callers must have gone through
  // AskTransferBeforeEmptying first.
  ClearResults();
  InitialiseResultsGrid();
  RestoreCleanCopy();
  // Index -1 stands for a single control; members of a control array pass their own index.
  auto enable = [this](const char* name, bool on, int index = -1) { Ctl<Control>(name, index).Enabled(on); };
  for (const char* on : {"fraProperties", "cmdDefaultValues", "chkSymbolSize", "fraStep3", "cmdStep3Start"})
    enable(on, true);
  // While the automatic symbol size is ticked, the manual size controls stay disabled.
  const bool automatic = Ctl<CheckBox>("chkSymbolSize").Value() == vbChecked;
  enable("txtSymbolSize", !automatic);
  enable("VScSymbolSize", !automatic);
  for (int i = 0; i < 4; ++i) enable("cmdColor", true, i);
  for (int i = 0; i < 3; ++i) enable("optNetDefinitionMode", true, i);
  enable("cmdStep3Reset", false);
  enable("cmdStep3Validate", false);
  enable("fraStep4", false);
  for (const char* off : {"cmdEndDigitalisation", "cmdInitializeDigitalisation", "cmdInitializeRefresh",
                          "cmdRestartDigitalisation", "cmdInvertSlipSense", "cmdDataDelete", "cmdDataChangeImage"})
    enable(off, false);
  enable("cmdTransferData", false, 0);
  enable("cmdTransferData", false, 1);
  // The drop handler tests cmdLoad, so this line also decides whether a dropped image file is
  // accepted.
  enable("cmdLoad", !bHasPicture);
  enable("cmdPaste", !bHasPicture);
  Ctl<CommandButton>("cmdDefaultValues").Visible(true);
  Ctl<Label>("lblDataFormat").Visible(false);
  Ctl<Label>("lblDataFormatValue").Visible(false);
  for (const char* off : {"mnuDataEndDigitalisation", "mnuDataTransferDataToDatasheet", "mnuDataInitializeDigitalisation",
                          "mnuDataInitializeRefreshDigitalisation", "mnuDataRestartDigitalisation", "mnuDataDelete",
                          "MnuDataInvertSlipSense"})
    Ctl<Menu>(off).Enabled(false);
  SetStatus("Reinitializing Net");
  DigitizeStep = 0;
  PointIndex = 1;
  // The picture may be zoomed, mirrored and inverted again.
  bPictureLocked = false;
  ZoomButtons();
}

void frmDialog_DataDigitize::cmdInitializeRefresh_Click() {
  if (!cmdInitializeDigitalisation_Click()) return;
  RestoreCleanCopy();
}

// Button 0 appends at the bottom like mnuDataTransferAppend, and button 1 inserts like
// mnuDataTransferInsert.
void frmDialog_DataDigitize::cmdTransferData_Click(int index) { TransferResults(index == 0); }

// ---- Set Properties -----------------------------------------------------------------------------

void frmDialog_DataDigitize::ShowDefaultValuesDialog() {
  // A new dialog is made for each call and filled from the stored values. Show is modal, so the
  // code after it runs only when the dialog is closed; without OK nothing is copied back.
  fDefaultValues = std::make_unique<frmDialog_DataDigitize_DefaultValues>();
  frmDialog_DataDigitize_DefaultValues& dlg = *fDefaultValues;
  dlg.OK = [this] { fDefaultValues_OK(); };
  dlg.LoadForm();
  for (int i = 1; i <= 14; ++i) dlg.DefaultValues(i, strDefaultValues[static_cast<size_t>(i)]);
  dlg.FaultIDConstruction(bFaultIDConstruction);
  dlg.OutcropCode(strOutcropCode);
  dlg.Show(vbModal, this);
  // Form_Unload also releases the dialog, so the pointer is tested again here.
  if (fDefaultValues && fDefaultValues->IsLoaded()) fDefaultValues->UnloadForm();
  fDefaultValues.reset();
}

void frmDialog_DataDigitize::fDefaultValues_OK() {
  if (!fDefaultValues) return;
  // Runs while the dialog is still alive, before ShowDefaultValuesDialog releases it. The values
  // are stored first, so the grid is set up again with the new ones already in place.
  for (int i = 1; i <= 14; ++i) strDefaultValues[static_cast<size_t>(i)] = fDefaultValues->DefaultValues(i);
  bFaultIDConstruction = fDefaultValues->FaultIDConstruction();
  InitialiseResultsGrid();
}
