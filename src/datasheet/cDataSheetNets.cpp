// The data worksheet's two stereonets: the frame (selection of a net, showing and hiding, zoom,
// re-layout), the Refresh Stereonets command, the redraws on grid events, the exports, and the
// options and properties with their two dialogs.
#include "datasheet/cDataSheetNets.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>

#include "datasheet/DataGridColumns.h"
#include "datasheet/DataSheetLayout.h"
#include "datasheet/StereonetFrameLayout.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/cStereoDataSheetCells.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "fileformats/mTextFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/services/Clipboard.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FileDialog.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

using namespace forms;

namespace {

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char above 127 can have.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An identifier as part of a file name: separators and the characters a file name cannot hold
// become "_".
std::string SafeName(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Besides the listed characters, control codes below 32 and code 127 are replaced; bytes of
    // 128 and above stay, so multi-byte letters remain whole. "A/1:b" becomes "A_1_b". The result
    // keeps its length, and an empty identifier stays empty.
    if (u < 32 || u == 127 || std::string("/\\<>:\"|?*").find(c) != std::string::npos) c = '_';
  }
  return out;
}

// Every open data worksheet, in the order of the list of open windows.
// The export switches of a net object, all cleared again whatever path the export takes.
class ExportSwitchesGuard {
 public:
  // Holds a reference, so the net object must outlive the guard. Creating the guard changes no
  // switch; the caller sets them afterwards.
  explicit ExportSwitchesGuard(cStereoDataSheet& nets) : nets_(nets) {}
  ~ExportSwitchesGuard() { Clear(); }
  // Not copyable, since the end of a copy would clear the switches while the first guard's export
  // is still drawing.
  ExportSwitchesGuard(const ExportSwitchesGuard&) = delete;
  ExportSwitchesGuard& operator=(const ExportSwitchesGuard&) = delete;
  // May be called early and again by the destructor: it just hands over a default ExportSwitches.
  // The exports call it as soon as the drawing is done, before a later redraw could run with a
  // switch still on.
  void Clear() { nets_.SetExports(ExportSwitches{}); }

 private:
  cStereoDataSheet& nets_;
};

using mTextFile::WriteVectorFile;

}  // namespace

cDataSheetNets::cDataSheetNets(cDataSheetNetsLink& ws) : ws_(ws) {
  for (PictureBox& p : pictures_) p.BackColor(0xFFFFFF);
}

// Gives the picture a net is drawn on, first brought to the size the worksheet has now given that
// net. The size is read at each call, so a net's place must be set before its picture is asked
// for. Any number other than 1 means net 2.
PictureBox& cDataSheetNets::Picture(int net) {
  PictureBox& p = pictures_[net == 1 ? 0 : 1];
  const StereonetFrameLayout::Rect place = ws_.NetPlace(net);
  if (p.Width() != place.width || p.Height() != place.height) p.Move(0, 0, place.width, place.height);
  return p;
}

// Hands the finished picture to the worksheet for display; drawing on a picture shows nothing
// until this is called. A picture that has no surface yet is skipped.
void cDataSheetNets::Shown(int net) {
  PictureBox& p = pictures_[net == 1 ? 0 : 1];
  if (p.HasSurface()) ws_.ShowNet(net, p.Surface(), p.BackColor());
}

// Draws the cursor row on net 1 and shows it. With prepare, the net is initialised first from the
// same cells, which are read once for both steps. The drawer must exist, as it is used here
// without a test.
void cDataSheetNets::DrawNet1(bool prepare) {
  const std::vector<std::string> cells = CursorRowCells();
  if (prepare) Drawer()->pctNet1Initialise(Picture(1), cells);
  Drawer()->RefreshNet1(Picture(1), cells);
  Shown(1);
}
cDataSheetNets::~cDataSheetNets() = default;

// The drawer is made at the first call; later calls return the same object, with the options and
// properties already handed to it.
cStereoDataSheet& cDataSheetNets::MakeDrawer() {
  if (!drawer_) drawer_ = std::make_unique<cStereoDataSheet>();
  return *drawer_;
}

// The wire function runs once, when the dialog is made. On a later call the existing dialog keeps
// its handlers and the new function is ignored.
void cDataSheetNets::MakeOptionsDialog(const std::function<void(frmDialog_StereoOptions&)>& wire) {
  if (options_) return;
  options_ = std::make_unique<frmDialog_StereoOptions>();
  wire(*options_);
}

void cDataSheetNets::MakePropertiesDialog(const std::function<void(frmDialog_StereoProperties&)>& wire) {
  if (properties_) return;
  properties_ = std::make_unique<frmDialog_StereoProperties>();
  wire(*properties_);
}

// Unloads the forms but keeps the dialog objects and their handlers, so they can be shown again
// without new wiring. The loaded flags are cleared even if a form was already gone, because other
// methods go by them before raising a dialog.
void cDataSheetNets::UnloadDialogs() {
  if (options_ && options_->IsLoaded()) options_->UnloadForm();
  optionsLoaded_ = false;
  if (properties_ && properties_->IsLoaded()) properties_->UnloadForm();
  propertiesLoaded_ = false;
}

// The drawer has to be made before the declination, options and properties are handed to it at the
// end. Nothing is drawn here.
void cDataSheetNets::Load() {
  displayOptions_.Read(Services::settings(), ws_.ProgramTitle());
  MakeDrawer();
  // The handlers capture this object, which also owns the dialog. Apply is handled here, while OK,
  // closing and the properties button are passed to the worksheet.
  MakeOptionsDialog([this](frmDialog_StereoOptions& o) {
    o.Apply = [this] { ApplyOptions(); };
    o.OK = [this] { ws_.fDialog_GraphicOptions_OK(); };
    o.FormUnloaded = [this] { ws_.fDialog_GraphicOptions_FormUnloaded(); };
    o.GraphicProperties = [this] { ws_.fDialog_GraphicOptions_GraphicProperties(); };
    // The main frame is looked up at each call and not kept, so a worksheet without one answers 0.
    o.MainInnerWidth = [this] { return ws_.MainFrame() ? ws_.MainFrame()->InnerWidth() : 0; };
  });
  MakePropertiesDialog([this](frmDialog_StereoProperties& p) {
    p.Apply = [this] { ApplyProperties(); };
    p.FormUnloaded = [this] { ws_.fDialog_GraphicProperties_FormUnloaded(); };
    p.FormResize = [this] { ws_.fDialog_GraphicProperties_FormResize(); };
    p.MainInnerWidth = [this] { return ws_.MainFrame() ? ws_.MainFrame()->InnerWidth() : 0; };
  });
  // Site property 6 holds the declination. The refresh methods hand it over again before drawing,
  // so an edited value takes effect at the next refresh.
  Drawer()->Declination(ws_.SiteProperty(6));
  HandOptions(displayOptions_, *Drawer());
  LoadProperties();
}

// Copies a set of option values into a drawer and draws nothing, so the caller redraws afterwards.
// A new option needs a line here, or the drawer never learns of it.
void cDataSheetNets::HandOptions(const StereoOptionValues& v, cStereoDataSheet& nets) {
  nets.PROJECTION(v.bProjection);
  nets.Hemisphere(v.bHemisphere);
  nets.SNetGeyValueAsConfidenceLevel(v.bSNetGeyValueAsConfidenceLevel);
  nets.SNetLineWidthAsWeight(v.bSNetLineWidthAsWeight);
  nets.SNetDisplayPaxis(v.bSNetDisplayPaxis);
  nets.SNetDisplayBaxis(v.bSNetDisplayBaxis);
  nets.SNetDisplayTaxis(v.bSNetDisplayTaxis);
  nets.SNetDisplaySHmax(v.bSNetDisplaySHmax);
  nets.SNetDisplayShmin(v.bSNetDisplayShmin);
  nets.GNetDisplayData(v.bGNetDisplayData);
  nets.GNetTangentLineation(v.bGNetTangentLineation);
  nets.GNetDisplaySlipDirections(v.bGNetDisplaySlipDirections);
  nets.GNetDisplayGreatCircles(v.bGNetDisplayGreatCircles);
  nets.GNetDisplayPoles(v.bGNetDisplayPoles);
  nets.GNetDisplayPaxis(v.bGNetDisplayPaxis);
  nets.GNetDisplayBaxis(v.bGNetDisplayBaxis);
  nets.GNetDisplayTaxis(v.bGNetDisplayTaxis);
  nets.GNetDisplaySHmax(v.bGNetDisplaySHmax);
  nets.GNetDisplayShmin(v.bGNetDisplayShmin);
  nets.DisplayPTaxesInFocalMechanism(v.bDisplayPTaxesInFocalMechanism);
  nets.DisplaySlipDirectionInFocalMechanism(v.bDisplaySlipDirectionInFocalMechanism);
  nets.ScaleBeachBall(v.bScaleBeachBall);
  nets.S1ArrowColor(v.lngS1ArrowColor);
  nets.S2ArrowColor(v.lngS2ArrowColor);
  nets.S3ArrowColor(v.lngS3ArrowColor);
  nets.DefaultColor(v.bDefaultColor);
}

void cDataSheetNets::LoadProperties() {
  graphicProperties_.Read(Services::settings(), ws_.ProgramTitle());
  HandProperties();
}

// Fills the four property arrays slot by slot and calls TransferGraphicProperties once, after the
// last slot, so that it finds the complete set. The drawer must exist.
void cDataSheetNets::HandProperties() {
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    Drawer()->GraphicBooleans(i, graphicProperties_.Booleans[s]);
    Drawer()->GraphicIntegers(i, graphicProperties_.Integers[s]);
    Drawer()->GraphicSingles(i, graphicProperties_.Singles[s]);
    Drawer()->GraphicLongs(i, graphicProperties_.Longs[s]);
  }
  Drawer()->TransferGraphicProperties();
}

// The guarded way to draw a row on net 1: nothing happens while the worksheet initialises or
// validates its data. CompilationRefreshNet1 does the same drawing without that test.
void cDataSheetNets::RefreshNet1(int& ActiveRow) {
  if (ws_.Initializing() || ws_.ValidatingData()) return;
  CompilationRefreshNet1(ActiveRow);
}

// Draws the given row, which need not be the cursor row, and leaves ActiveRow unchanged. Unlike
// DrawNet1(true), it does not initialise the net first.
void cDataSheetNets::CompilationRefreshNet1(int& ActiveRow) {
  if (!Drawer()) return;
  Drawer()->Declination(ws_.SiteProperty(6));
  Drawer()->RefreshNet1(Picture(1), RowCells(ActiveRow));
  Shown(1);
}

void cDataSheetNets::RefreshNet2() {
  if (ws_.Initializing() || ws_.ValidatingData()) {
    // The rows changed under a drawing held back: the net shown is no longer theirs.
    globalDrawn_ = {};
    return;
  }
  // Without a drawer the record of the last drawing is left as it was, since nothing has been
  // drawn.
  if (!Drawer()) return;
  Drawer()->Declination(ws_.SiteProperty(6));
  RefreshGlobal();
}

// --- the global net ----------------------------------------------------------------------------

void cDataSheetNets::PlotGlobal(int first, int last, const StepProgress& progress) {
  GlobalRows(first, last);
  // The row limit does not apply when tangent lineations are displayed. DrawGlobalRows makes the
  // same test to choose what it draws, so the two conditions have to change together, and with
  // them the one in RefreshGlobal.
  const bool tooMany =
      (last - first - ws_.DeletedRows()) > ws_.AutoRefreshLimit() && !displayOptions_.bGNetTangentLineation;
  LastGlobalDrawing(tooMany ? Net2Drawing::TooManyData : Net2Drawing::Plotted);
  if (!Drawer()) return;
  Drawer()->pctNet2Initialise(Picture(2));
  // False when the progress callback stopped the drawing. The partial net is still shown, but its
  // record is cleared below, so that GlobalNetCurrent does not take it for a finished one.
  const bool whole = DrawGlobalRows(first, last, progress);
  Shown(2);
  if (whole)
    NoteGlobalDrawn(first, last);
  else
    globalDrawn_ = {};
}

// Plots the rows first to last on net 2, which the caller has initialised, and returns false if
// the progress callback stopped it. Above the row limit a notice is drawn in place of the data;
// that counts as a complete drawing and returns true.
bool cDataSheetNets::DrawGlobalRows(int first, int last, const StepProgress& progress) {
  PictureBox& net = Picture(2);
  if (last - first - ws_.DeletedRows() > ws_.AutoRefreshLimit() && !displayOptions_.bGNetTangentLineation) {
    Drawer()->Net2TooManyData(net);
    return true;
  }
  // The number of rows to be plotted, both ends included and deleted rows left out: rows 2 to 11
  // with one deleted give 9.
  Drawer()->Net2ArrowsFor(last - first + 1 - ws_.DeletedRows());
  // The upper end is kept above the lower one, so a single row still gives a range: first and last
  // both 5 are shown as 5 to 6.
  ws_.ShowRowProgress(first, std::max(last, first + 1));
  // The rows are read a block at a time.
  std::vector<std::vector<std::string>> block;
  // The block starts empty, so the first row already meets the reload test below. If a block held
  // 100 rows and first were 2, rows 2 to 101 would be read at once and row 102 would load the next
  // block, as 102 - 2 reaches the block's size.
  int blockFirst = first;
  EveryHundredth reached(progress, last - first + 1);
  bool whole = true;
  for (int r = first; r <= last; ++r) {
    ws_.RowProgress(r);
    // Tested before the row is plotted, so a stop leaves out this row and those after it. The loop
    // is left by break, not return, so that the progress display is still hidden.
    if (!reached(r - first)) {
      whole = false;
      break;
    }
    if (r - blockFirst >= static_cast<int>(block.size())) {
      // The last block is cut at last. RowsCells has to return the rows in grid order, because a
      // row is found in the block by its distance from blockFirst.
      blockFirst = r;
      block = ws_.RowsCells(r, std::min(last, r + DataGridColumns::kRowBlock - 1));
    }
    Drawer()->Net2PlotData(net, block[static_cast<std::size_t>(r - blockFirst)]);
  }
  ws_.HideRowProgress();
  return whole;
}

// Gives the rows of the global net, both ends included. A selection of more than one cell limits
// it to the selected rows; a single cell means the whole data area. With 50 grid rows and 1 footer
// row, that area ends at row 48.
std::pair<int, int> cDataSheetNets::GlobalRange() const {
  const DataSheetGridSelection sel = ws_.GridSelection();
  int first = ws_.FirstDataRow();
  int last = ws_.GridRows() - ws_.FooterRows() - 1;
  if (sel.rowSel != sel.row || sel.colSel != sel.col) {
    // A selection can run upwards: row 9 with rowSel 4 gives 4 to 9. Several cells selected in one
    // row give that row alone.
    first = std::min(sel.row, sel.rowSel);
    last = std::max(sel.row, sel.rowSel);
  }
  return {first, last};
}

void cDataSheetNets::NoteGlobalDrawn(int first, int last) {
  // A drawing made with an export switch on is not recorded as the net on screen, so the next
  // check draws it again.
  if (Drawer()->Exports().Any()) {
    globalDrawn_ = {};
    return;
  }
  // Taken once shown: showing makes the net's box as wide as it is high.
  const StereonetFrameLayout::Rect place = ws_.NetPlace(2);
  globalDrawn_ = {place.width, place.height, first, last};
}

// Compares the net's size and the row range with those of the last recorded drawing. Changed
// cells, options or properties are not noticed here: code that changes them must redraw or clear
// globalDrawn_.
bool cDataSheetNets::GlobalNetCurrent() const {
  const StereonetFrameLayout::Rect place = ws_.NetPlace(2);
  const auto [first, last] = GlobalRange();
  return globalDrawn_.width == place.width && globalDrawn_.height == place.height && globalDrawn_.first == first &&
         globalDrawn_.last == last;
}

void cDataSheetNets::RefreshGlobalUnlessCurrent() {
  if (!Drawer() || GlobalNetCurrent()) return;
  Drawer()->Declination(ws_.SiteProperty(6));
  RefreshGlobal();
}

// Draws and shows net 2 for the current range, whether or not it is up to date. The net is
// initialised before the rows and EPSNet2Terminate comes after them, so an export may read the
// texts only once this returns. Grid redraw is off meanwhile and is on at the end, whatever it was
// before.
void cDataSheetNets::RefreshGlobal() {
  if (!Drawer()) return;
  ws_.GridRedraw(false);
  const auto [first, last] = GlobalRange();
  GlobalRows(first, last);
  Drawer()->pctNet2Initialise(Picture(2));
  DrawGlobalRows(first, last);
  Shown(2);
  NoteGlobalDrawn(first, last);
  const bool tooMany =
      last - first - ws_.DeletedRows() > ws_.AutoRefreshLimit() && !displayOptions_.bGNetTangentLineation;
  LastGlobalDrawing(tooMany ? Net2Drawing::TooManyData : Net2Drawing::Plotted);
  Drawer()->EPSNet2Terminate();
  ws_.GridRedraw(true);
}

// --- the frame: selection, showing and hiding, zoom --------------------------------------------

void cDataSheetNets::SelectNet(int net, int button) {
  // Any button selects the net (a right click too, so that the pop-up menu acts on it).
  if (button != vbLeftButton) ws_.FocusNetBox(net);
  // The focus flag is what Export and CopyToClipboard go by, so it is set before the pop-up menu
  // that can lead to them is opened.
  HasFocus(net, true);
  ws_.NetLooksSelected(net, true);
  if (button == vbLeftButton) {
    if (OptionsLoaded()) OptionsDialog()->ZOrder(0);
    if (PropertiesLoaded()) PropertiesDialog()->ZOrder(0);
  } else if (button == vbRightButton) {
    ws_.ShowGraphicsPopup();
  }
  ws_.RepositionLoadedFormsOnTop();
}

// Once neither net has the focus flag, Export asks for a selection and CopyToClipboard does
// nothing.
void cDataSheetNets::NetLostFocus(int net) {
  HasFocus(net, false);
  ws_.NetLooksSelected(net, false);
}

void cDataSheetNets::ShowOrHideFrame() {
  frameVisible_ = !frameVisible_;
  if (!frameVisible_) {
    ws_.StereonetsCommandChecked(false);
    ws_.ShowStereonetFrame(false);
    // Docked, the hidden frame goes back to its designed width, which the properties take.
    if (ws_.SitePropertiesShown()) {
      ws_.PlaceDockedFrames();
      // The hidden nets were resized without being drawn: shown again, they are drawn whole.
      std::fill(std::begin(drawnSizes_), std::end(drawnSizes_), -1);
      // Together with the sizes of -1, which match no real size, this makes RedrawIfResized draw
      // both nets when the frame is shown again. If the old record stayed, the global net could
      // pass for current and be skipped.
      globalDrawn_ = {};
    }
    // The site properties take the width the hidden frame leaves free; the 0 passed when the frame
    // is shown takes it back.
    ws_.WidenSiteProperties(ws_.StereonetFramePlace().width);
    return;
  }
  ws_.StereonetsCommandChecked(true);
  StereonetFrameLayout::Rect place = ws_.StereonetFramePlace();
  place.width = 2535;
  place.top = ws_.SitePropertiesShown() ? 480 : ws_.GridTop() + 1080;
  place.left = 6240;
  // Moves the frame left when it would pass the right edge: with a worksheet 8000 wide, 6240 +
  // 2535 is too far, so left becomes 8000 - 2535 - 480 = 4985.
  if (place.left + place.width > ws_.WorksheetWidth()) place.left = ws_.WorksheetWidth() - place.width - 480;
  ws_.PlaceStereonetFrame(place);
  ws_.ShowStereonetFrame(true);
  ws_.WidenSiteProperties(0);
  // A frame shown again starts unzoomed. Steps and factor are reset together, because the next
  // zoom works out its factor from the steps.
  if (Zoom() > 1.0f) {
    ZoomSteps(0);
    Zoom(1.0f);
    ws_.ShowZoomOut(false);
    ResizeFrame(Zoom());
  }
  // Docking may change the size of the nets after they were drawn, so they are redrawn if their
  // sizes differ from those last noted.
  if (ws_.SitePropertiesShown()) {
    ws_.PlaceDockedFrames();
    RedrawIfResized();
  }
}

int cDataSheetNets::FreeHeight() const {
  return ws_.FreeHeight();
}

// The step count is the value that is kept; the factor is derived from it each time. Once the
// resized frame takes up the free height, zooming in is no longer offered.
void cDataSheetNets::ZoomIn() {
  ZoomSteps(ZoomSteps() + 1);
  Zoom(StereonetFrameLayout::Factor(ZoomSteps()));
  ws_.ShowZoomOut(true);
  ResizeFrame(Zoom());
  if (FreeHeight() <= ws_.StereonetFramePlace().height)
    ws_.ShowZoomIn(false);
}

void cDataSheetNets::ZoomOut() {
  // The steps stop at 0, the unzoomed size, where zooming out is no longer offered.
  if (ZoomSteps() > 0) ZoomSteps(ZoomSteps() - 1);
  Zoom(StereonetFrameLayout::Factor(ZoomSteps()));
  if (ZoomSteps() == 0) ws_.ShowZoomOut(false);
  ResizeFrame(Zoom());
  if (FreeHeight() > ws_.StereonetFramePlace().height)
    ws_.ShowZoomIn(true);
}

// Lays out the frame and both nets for a zoom factor and redraws them, with the frame hidden
// meanwhile. The top stays, while the left edge is worked out from the old left and width.
void cDataSheetNets::ResizeFrame(float factor) {
  ws_.ShowStereonetFrame(false);
  const StereonetFrameLayout::Rect was = ws_.StereonetFramePlace();
  const auto g = StereonetFrameLayout::At(factor, was.left, was.width);
  // The nets are placed before anything is drawn, because Picture takes its size from these
  // places.
  ws_.PlaceNet(1, g.net1);
  ws_.PlaceNet(2, g.net2);
  ws_.PlaceStereonetFrame({g.frameLeft, was.top, g.frameWidth, g.frameHeight});
  ws_.PlaceFrameButtons(g.buttonLeft);
  if (Drawer()) {
    const std::vector<std::string> cells = CursorRowCells();
    Drawer()->pctNet1Initialise(Picture(1), cells);
    Drawer()->pctNet2Initialise(Picture(2));
    Drawer()->RefreshNet1(Picture(1), cells);
    Shown(1);
    RefreshGlobal();
  }
  // Noted after the drawing, so that RedrawIfResized does not repeat it for the same sizes.
  if (Drawer()) NoteDrawnSizes();
  ws_.ShowStereonetFrame(true);
}

// Compares the width and height of both nets with those last noted, stores them if any differs and
// then returns true. A second call at the same sizes returns false, so a caller that gets true has
// to do the redraw.
bool cDataSheetNets::NoteDrawnSizes() {
  const StereonetFrameLayout::Rect net1 = ws_.NetPlace(1), net2 = ws_.NetPlace(2);
  const int sizes[4] = {net1.width, net1.height, net2.width, net2.height};
  if (std::equal(sizes, sizes + 4, drawnSizes_)) return false;
  std::copy(sizes, sizes + 4, drawnSizes_);
  return true;
}

void cDataSheetNets::RedrawIfResized() {
  // NoteDrawnSizes comes last on purpose: it stores the new sizes, and calling it while the
  // worksheet initialises would mark them as drawn when nothing was.
  if (!Drawer() || ws_.Initializing() || !NoteDrawnSizes()) return;
  DrawNet1(true);
  // A global net drawn whole at this size (as a file's rows were validated) is not drawn again.
  if (!GlobalNetCurrent()) RefreshGlobal();
}

// --- exports ----------------------------------------------------------------------------------

void cDataSheetNets::Export() {
  if (!Drawer()) return;
  const bool net1 = HasFocus(1);
  if (!net1 && !HasFocus(2)) {
    Services::MsgBox("No graphic selected\nSelect first a graphic by clicking on it", vb::vbInformation,
                     "Saving graphic to BMP file");
    return;
  }
  if (!ws_.MainFrame()) return;
  // Net 1 is named after the text of column 1 in the cursor row, made fit for a file name: "A/1"
  // gives "_A_1".
  const std::string suffix = net1 ? "_" + SafeName(dscells::Text(CursorRowCells(), 1)) : "_AllData";
  const std::string path = ws_.MainFrame()->FileNameForGraphicExport(ws_.FilePathName(), suffix, true);
  if (path.empty()) return;
  // Read after the file dialog has returned, since the common dialog keeps the chosen filter: 1 is
  // BMP, 2 EPS, 3 DXF and 4 SVG. Another value writes nothing. The filter decides the format here,
  // not the extension of the path.
  const int filter = ws_.MainFrame()->cdlOrvane().FilterIndex();
  PictureBox& picture = Picture(net1 ? 1 : 2);
  const int i = net1 ? 0 : 1;
  std::string error;
  bool written = false;
  if (filter == 1) {
    std::string reason;
    written = picture.Surface().SaveBMP(path, reason);
    if (!written) error = "the picture could not be written to " + path + ": " + reason;
  } else if (filter >= 2 && filter <= 4) {
    ExportSwitchesGuard switches(*Drawer());
    // The vector text is made while the net is drawn, so the file name and the switches must be
    // set before the redraw below.
    Drawer()->GraphicFileName(path);
    Drawer()->SetExports(ExportSwitches{.EPS2 = filter == 2, .DXF = filter == 3, .SVG = filter == 4});
    if (net1) {
      DrawNet1(true);
    } else {
      RefreshGlobal();
    }
    switches.Clear();
    // The texts are kept by net, 0 for net 1 and 1 for the global net, and are read after the
    // switches are cleared.
    const std::string& text = filter == 2   ? Drawer()->EPSgraphic(i)
                              : filter == 3 ? Drawer()->DXFgraphic(i)
                                            : Drawer()->SVGgraphic(i);
    written = WriteVectorFile(path, text, filter == 4, error);
  } else {
    return;
  }
  if (!written)
    Services::MsgBox("Error while exporting graphic: " + error, vb::vbExclamation,
                     GraphicFileTitle(fileName_.GetFileExtension(path)));
}

void cDataSheetNets::ExportAll() {
  if (!Drawer() || !ws_.MainFrame()) return;
  const DataSheetGridSelection sel = ws_.GridSelection();
  int first = ws_.FirstDataRow();
  int last = ws_.GridRows() - ws_.FooterRows() - 1;
  // Here a selection counts when it spans several rows; cells selected across one row leave the
  // whole data area to be exported.
  if (sel.rowSel != sel.row) {
    first = std::min(sel.row, sel.rowSel);
    last = std::max(sel.row, sel.rowSel);
  }
  const std::string path = ws_.MainFrame()->FileNameForGraphicExport(ws_.FilePathName(), "", true, true);
  if (path.empty()) return;
  // The chosen name without its extension is the start of each file name: "site.svg" with the
  // identifiers A1 and A2 gives site_A1.svg, site_A2.svg and site_AllData.svg in the chosen
  // folder.
  const std::string base = fileName_.GetFilePath(path) + fileName_.GetFileName(path);
  const std::string ext = fileName_.GetFileExtension(path);
  if (ext != ".bmp" && ext != ".svg") return;
  const bool svg = ext == ".svg";
  const std::string title = GraphicFileTitle(ext);
  // The files of the series, asked about once before any is replaced: No keeps the existing
  // ones and writes the others, Cancel writes none.
  // The identifiers of the series' rows, read once.
  std::vector<std::string> ids;
  // One identifier is stored for each row from first on, so that the export loop finds the one for
  // row r at r - first.
  for (int b = first; b <= last; b += DataGridColumns::kRowBlock)
    for (const std::vector<std::string>& cells : ws_.RowsCells(b, std::min(last, b + DataGridColumns::kRowBlock - 1)))
      ids.push_back(dscells::Text(cells, DataGridColumns::colId));
  std::set<std::string> kept;
  {
    std::vector<std::string> targets;
    for (const std::string& id : ids) targets.push_back(base + "_" + SafeName(id) + ext);
    targets.push_back(base + "_AllData" + ext);
    if (!ConfirmReplacingSeries(targets, title, kept)) return;
  }
  // A failing file asks whether to go on; No ends the series with the grid and net 1 restored.
  auto goOn = [&](const std::string& error) {
    return Services::MsgBox("Error while exporting All Graphics" + path + "\n" + error + "\nContinue ?",
                            vb::vbYesNo, title) == vb::vbYes;
  };
  // Redraws net 1 for the cursor row, as the series has left another row on it, and turns the
  // grid's redraw on again. Every way out after the redraw is switched off below has to call this.
  auto restore = [&] {
    int row = ws_.GridSelection().row;
    if (pictures_[0].HasSurface()) pictures_[0].Surface().Cls();
    RefreshNet1(row);
    ws_.GridRedraw(true);
  };
  ws_.GridRedraw(false);
  int written = 0;
  {
    ExportSwitchesGuard switches(*Drawer());
    for (int r = first; r <= last; ++r) {
      const std::string file = base + "_" + SafeName(ids[static_cast<std::size_t>(r - first)]) + ext;
      if (kept.count(file)) continue;
      std::string error;
      bool ok = false;
      if (svg) {
        Drawer()->GraphicFileName(file);
        Drawer()->SetExports(ExportSwitches{.SVG = true});
        // This path calls the drawer directly, so it hands over the declination itself; the bitmap
        // path gets it through RefreshNet1.
        Drawer()->Declination(ws_.SiteProperty(6));
        Drawer()->RefreshNet1(Picture(1), RowCells(r));
        switches.Clear();
        ok = WriteVectorFile(file, Drawer()->SVGgraphic(0), true, error);
      } else {
        Picture(1).Surface().Cls();
        // RefreshNet1 takes its row by non-const reference, so it gets a copy and the loop counter
        // stays out of its reach.
        int row = r;
        RefreshNet1(row);
        std::string reason;
        ok = Picture(1).Surface().SaveBMP(file, reason);
        if (!ok) error = "the picture could not be written to " + file + ": " + reason;
      }
      if (ok) {
        ++written;
      } else if (!goOn(error)) {
        switches.Clear();
        restore();
        return;
      }
    }
    const std::string all = base + "_AllData" + ext;
    std::string error;
    bool ok = false;
    // A kept file counts as done, so no failure is reported for it.
    if (kept.count(all)) {
      ok = true;
    } else if (svg) {
      Drawer()->GraphicFileName(all);
      Drawer()->SetExports(ExportSwitches{.SVG = true});
      RefreshGlobal();
      switches.Clear();
      ok = WriteVectorFile(all, Drawer()->SVGgraphic(1), true, error);
    } else {
      std::string reason;
      ok = Picture(2).Surface().SaveBMP(all, reason);
      if (!ok) error = "the picture could not be written to " + all + ": " + reason;
    }
    if (!ok && !goOn(error)) {
      switches.Clear();
      restore();
      return;
    }
  }
  restore();
  // The extension carries its dot: the text shows ".SVG", while the title drops the first
  // character and shows "SVG".
  Services::MsgBox(std::to_string(written) + " Graphics saved as " + Upper(ext) + " in folder: \n" +
                       fileName_.GetFilePath(base),
                   vb::vbOKOnly, "Saving graphics as " + Upper(ext.substr(1)) + " files");
  ws_.FocusGrid();
}

void cDataSheetNets::CopyToClipboard() {
  // Net 1 is tested first; with neither net selected the clipboard is left untouched.
  PictureBox* picture = HasFocus(1) ? &Picture(1) : HasFocus(2) ? &Picture(2) : nullptr;
  if (!picture) return;
  Clipboard& clipboard = Services::clipboard();
  // Cleared once, before the first attempt, so giving up after a failure does not bring the former
  // content back.
  clipboard.Clear();
  // Each failing attempt asks again whether to retry.
  while (!clipboard.SetImage(picture->Surface())) {
    if (Services::MsgBox("The Clipboard is busy", vb::vbRetryCancel, "Copying image to the Clipboard") !=
        vb::vbRetry)
      return;
  }
}

// --- options and properties ---------------------------------------------------------------------

std::string cDataSheetNets::FileNameForCaption() const {
  std::string ext = fileName_.GetFileExtension(ws_.FilePathName());
  return fileName_.GetFileName(ws_.FilePathName()) + ext;
}

// The dialog is filled from this worksheet's options before it is shown. Its loaded flag is set
// here, as the other methods test that flag before they raise the dialog.
void cDataSheetNets::ShowOptions() {
  frmDialog_StereoOptions& dlg = *OptionsDialog();
  dlg.Options(displayOptions_);
  dlg.InitialiseControls();
  dlg.Tag(ws_.FilePathName());
  dlg.Caption("Graphic Options - [" + FileNameForCaption() + "]");
  dlg.Show(vbModeless);
  dlg.ZOrder(0);
  OptionsLoaded(true);
  if (PropertiesLoaded()) PropertiesDialog()->ZOrder(0);
}

// Takes the dialog's values as this worksheet's options and redraws the open worksheets with them.
// Every drawer gets the whole set, while the stored options of the other worksheets take over just
// the five values copied below.
void cDataSheetNets::ApplyOptions() {
  const StereoOptionValues& v = OptionsDialog()->Options();
  displayOptions_ = v;
  for (cDataSheetNets* target : ws_.OpenWorksheetNets()) {
    cDataSheetNets& nets = *target;
    StereoOptionValues& o = nets.displayOptions_;
    o.bProjection = v.bProjection;
    o.bHemisphere = v.bHemisphere;
    o.bGNetDisplaySHmax = v.bGNetDisplaySHmax;
    o.bGNetDisplayShmin = v.bGNetDisplayShmin;
    // The plot kind goes with them, so that each worksheet's limit test follows what it draws.
    o.bGNetTangentLineation = v.bGNetTangentLineation;
    if (!nets.Drawer()) continue;
    // The declination comes from the target's own worksheet, since it belongs to the site and not
    // to the shared options.
    nets.Drawer()->Declination(nets.ws_.SiteProperty(6));
    HandOptions(v, *nets.Drawer());
    nets.Redraw();
    BringDialogsToFront(nets);
  }
}

// Copies the slots of the four property arrays into the dialog before showing it; ApplyProperties
// copies them back the same way.
void cDataSheetNets::ShowProperties() {
  frmDialog_StereoProperties& dlg = *PropertiesDialog();
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    dlg.GraphicBooleans(i, graphicProperties_.Booleans[s]);
    dlg.GraphicIntegers(i, graphicProperties_.Integers[s]);
    dlg.GraphicSingles(i, graphicProperties_.Singles[s]);
    dlg.GraphicLongs(i, graphicProperties_.Longs[s]);
  }
  dlg.Show(vbModeless);
  dlg.ZOrder(0);
  PropertiesLoaded(true);
  dlg.InitialiseControls();
  dlg.Tag(ws_.FilePathName());
  dlg.Caption("Graphic Properties - [" + FileNameForCaption() + "]");
  if (OptionsLoaded()) OptionsDialog()->ZOrder(0);
}

void cDataSheetNets::ApplyProperties() {
  const frmDialog_StereoProperties& dlg = *PropertiesDialog();
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) graphicProperties_.Booleans[static_cast<size_t>(i)] = dlg.GraphicBooleans(i);
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) graphicProperties_.Integers[static_cast<size_t>(i)] = dlg.GraphicIntegers(i);
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) graphicProperties_.Singles[static_cast<size_t>(i)] = dlg.GraphicSingles(i);
  for (int i = 0; i < cStereoDataSheet::kSlots; ++i) graphicProperties_.Longs[static_cast<size_t>(i)] = dlg.GraphicLongs(i);
  for (cDataSheetNets* target : ws_.OpenWorksheetNets()) {
    cDataSheetNets& nets = *target;
    // Unlike the options, the properties are taken over whole by the open worksheets, even by one
    // that has no drawer yet.
    nets.graphicProperties_ = graphicProperties_;
    if (!nets.Drawer()) continue;
    nets.HandProperties();
    nets.Redraw();
    BringDialogsToFront(nets);
  }
}

// Returns the cells of one grid row, or an empty list when the worksheet gives none, so callers
// must be ready for an empty list.
std::vector<std::string> cDataSheetNets::RowCells(int row) const {
  const std::vector<std::vector<std::string>> rows = ws_.RowsCells(row, row);
  return rows.empty() ? std::vector<std::string>() : rows.front();
}

// The cursor row is the row where the selection is anchored, not its other end in rowSel.
std::vector<std::string> cDataSheetNets::CursorRowCells() const { return RowCells(ws_.GridSelection().row); }

// Draws both nets afresh, with net 1 initialised again, as changed options or properties can
// affect more than the plotted data. The drawer must exist; callers here test for it first.
void cDataSheetNets::Redraw() {
  DrawNet1(true);
  RefreshGlobal();
}

// A dialog is raised if it is loaded both in the target and in this worksheet. The properties come
// second, so they end in front of the options.
void cDataSheetNets::BringDialogsToFront(const cDataSheetNets& target) {
  // This worksheet's open dialogs end in front of the worksheets just redrawn.
  if (target.OptionsLoaded() && OptionsLoaded()) OptionsDialog()->ZOrder(0);
  if (target.PropertiesLoaded() && PropertiesLoaded()) PropertiesDialog()->ZOrder(0);
}
