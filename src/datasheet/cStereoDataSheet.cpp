// The data-sheet net object: its settings, the hand-over of the graphic properties to the two
// drawers, the initialisation of both nets and the finishing of their export texts.
#include "datasheet/cStereoDataSheet.h"

#include <algorithm>

#include "datasheet/cStereoDataSheetCells.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/RuntimeError.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

namespace {
// Sets up the two stereonets and turns their drawers' export texts into finished EPS, DXF or SVG
// documents. Both initialisations take the same path: the group count is reset, the drawer's texts
// are emptied when exporting, PreparePicture squares the picture and gives the base radius, and
// DrawEmptyNet draws the net. The drawer gets mExports at initialisation, and FinishExport reads
// it again to choose the trailer. So an initialisation comes before the drawing and FinishExport
// after it, with mExports unchanged in between.
constexpr const char* kCrLf = "\r\n";
constexpr int kNetGridColor = 0xC0C0C0;

// A drawer that exports starts with empty texts: a figure that fails before its header still
// never hands over the previous text.
void EmptyExportTexts(cStereonet& d) {
  d.NetEpsString("");
  d.NetDXFString("");
  d.NetSVGString("");
}
}  // namespace

cStereoDataSheet::cStereoDataSheet()
    : oStereonet1(std::make_unique<cStereonet>()), oStereonet2(std::make_unique<cStereonet>()) {}

// Defaulted here, where cStereonet is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete a drawer.
cStereoDataSheet::~cStereoDataSheet() = default;

// Passes a valid index through, so that it can wrap the subscript in the setters. ReportFailure
// shows the exception thrown here as number 9.
int cStereoDataSheet::Slot(int index) {
  if (index < 0 || index >= kSlots) throw std::out_of_range("Subscript out of range");
  return index;
}

int cStereoDataSheet::Index2(int index) {
  if (index < 0 || index > 1) throw std::out_of_range("Subscript out of range");
  return index;
}

void cStereoDataSheet::Declination(const std::string& text) {
  intDeclination = text.empty() ? 0 : oOrvaneSub.MagneticDeclination(text);
}

void cStereoDataSheet::GraphicFileName(const std::string& path) {
  if (!path.empty()) strGraphicFileName = oOrvaneFileName.GetFileNameExtension(path);
}

// The slot setters only store their value, so a changed slot reaches the drawers when this runs
// again.
void cStereoDataSheet::TransferGraphicProperties() {
  for (int i = 0; i < kSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    for (cStereonet* d : {oStereonet1.get(), oStereonet2.get()}) {
      d->GraphicBooleans(i, Booleans[s] ? 1 : 0);
      // No stored setting fills the dash patterns (slots 0 to 3); a pattern of 0 would make the
      // PostScript of a dotted line invalid, so the drawer keeps its own.
      if (i > 3 || Integers[s] != 0) d->GraphicIntegers(i, Integers[s]);
      d->GraphicSingles(i, Singles[s]);
      d->GraphicLongs(i, static_cast<int>(Longs[s]));
    }
  }
}

// --- failures -------------------------------------------------------------------------------------

void cStereoDataSheet::ReportFailure(const std::string& action, const std::exception& e) {
  // The number shown is the error's own for a RuntimeError, 9 for an index out of range and 5 for
  // everything else.
  int number = 5;
  if (const auto* r = dynamic_cast<const forms::RuntimeError*>(&e)) number = r->Number();
  else if (dynamic_cast<const std::out_of_range*>(&e)) number = 9;
  Services::MsgBox(action + "\n" + std::to_string(number) + e.what(), vb::vbExclamation,
                   "Module StereoDataSheet");
}

// The flag stays set until pctNet2Initialise clears it, so if 200 rows fail one after the other,
// the user gets one message box and not 200.
void cStereoDataSheet::Net2Failure(const std::exception& e) {
  if (net2Reported_) return;
  net2Reported_ = true;
  ReportFailure("Error when plotting data on Net 2", e);
}

// --- groups and export texts ----------------------------------------------------------------------

void cStereoDataSheet::Open(cStereonet& drawer, int& depth, const std::string& id) {
  drawer.GraphicGroupOpening(id);
  ++depth;
}

// With no group open nothing is sent to the drawer, so a surplus call cannot unbalance the export
// text.
void cStereoDataSheet::Close(cStereonet& drawer, int& depth) {
  if (depth <= 0) return;
  drawer.GraphicGroupClosing();
  --depth;
}

// Closes the open groups first, because their closing text has to stand before the trailer. If
// several switches are on, EPS wins over DXF and DXF over SVG. The trailer is added to the stored
// text, not to the drawer's own.
void cStereoDataSheet::FinishExport(cStereonet& drawer, int& depth, int net) {
  const auto i = static_cast<size_t>(net);
  while (depth > 0) Close(drawer, depth);
  if (mExports.EPS || mExports.EPS2) {
    strEPSgraphics[i] = drawer.NetEpsString() + kCrLf + "grestore" + kCrLf + "showpage" + kCrLf + "%%EndDocument";
  } else if (mExports.DXF || mExports.DXF2) {
    strDXFgraphics[i] = drawer.NetDXFString() + kCrLf + "  0" + kCrLf + "ENDSEC" + kCrLf + "  0" + kCrLf + "EOF";
  } else if (mExports.SVG) {
    strSVGgraphics[i] = drawer.NetSVGString() + kCrLf + "</g>" + kCrLf + "</svg>";
  } else {
    return;
  }
  // The drawer stops appending; the object's own switches are the caller's.
  drawer.SetExports(ExportSwitches{});
}

// --- initialisation -------------------------------------------------------------------------------

float cStereoDataSheet::PreparePicture(cStereonet& drawer, forms::PictureBox& picture) {
  drawer.SetExports(mExports);
  ::Picture& surface = picture.Surface();
  drawer.TransferPicture(&surface);
  drawer.GraphicFileName(strGraphicFileName);
  if (!mExports.Any()) {
    surface.AutoRedraw(true);
    picture.BackColor(static_cast<forms::Color>(Booleans[0] ? Longs[0] : 0xFFFFFF));
  }
  // The scale mode is set before the size is read, so that the centre and the radius are in
  // pixels. The picture is also made square first, its width following its height; a centre taken
  // earlier would belong to the old shape.
  surface.ScaleMode(vb::vbPixels);
  if (picture.Width() != picture.Height()) picture.Width(picture.Height());
  const float cx = surface.ScaleWidth() / 2.0f;
  const float cy = surface.ScaleHeight() / 2.0f;
  drawer.NetCx(cx);
  drawer.NetCy(cy);
  // The radius is 85 % of the half side, which leaves a margin around the net: a surface of 400 by
  // 400 pixels has its centre at 200, 200 and gives 170.
  return std::min(cx, cy) * 8.5f / 10.0f;
}

void cStereoDataSheet::DrawEmptyNet(cStereonet& d, forms::PictureBox& picture, float radius,
                                    const std::string& comment) {
  // The radius, declination, hemisphere and projection are given before the net is drawn with
  // them. The height scale maps the picture height to 4000 units, so a height of 400 gives 10; a
  // height of 0 skips the division.
  d.NetRadius(radius);
  d.MagneticDeclination(intDeclination);
  d.Hemisphere(bHemisphere);
  d.PROJECTION(bPROJECTION);
  d.DisplayMagNorth(true);
  // The document scale is set before anything is written with it.
  if (picture.Height() != 0) d.PCTHeightScale(4000.0f / static_cast<float>(picture.Height()));
  d.InitialiseNetGraphic();
  d.GraphicComment(comment);
  d.DrawNet(false, false, kNetGridColor);
}

// A failure is reported here and not passed on, so RefreshNet1 carries on with the row afterwards.
void cStereoDataSheet::InitialiseNet1(forms::PictureBox& picture, const std::vector<std::string>& cells) {
  cStereonet& d = *oStereonet1;
  net1Depth_ = 0;
  if (mExports.Any()) EmptyExportTexts(d);
  try {
    const float r0 = PreparePicture(d, picture);
    float radius = r0;
    const std::string& type = dscells::Text(cells, 3);
    if ((type == "5" || type == "6" || type == "7") && bScaleBeachBall) {
      float w = dscells::Single(dscells::Text(cells, 10));
      // Caps the cell value at 8.5, where the formula gives the full radius: 0.85 r0 + 0.15 r0.
      // With r0 = 170, a value of 5 gives 85 + 25.5 = 110.5, and a value of 0 still leaves 25.5.
      if (w * 10.0f > 85.0f) w = 8.5f;
      radius = r0 / 10.0f * w + r0 * 15.0f / 100.0f;
    }
    DrawEmptyNet(d, picture, radius, "Single net for data ID: " + dscells::Text(cells, 1));
  } catch (const std::exception& e) {
    ReportFailure("Error when initializing Net 1", e);
  }
}

void cStereoDataSheet::pctNet1Initialise(forms::PictureBox& picture, const std::vector<std::string>& cells) {
  InitialiseNet1(picture, cells);
}

void cStereoDataSheet::pctNet2Initialise(forms::PictureBox& picture) {
  cStereonet& d = *oStereonet2;
  net2Depth_ = 0;
  net2Reported_ = false;
  if (mExports.Any()) EmptyExportTexts(d);
  try {
    const float r0 = PreparePicture(d, picture);
    DrawEmptyNet(d, picture, r0, "Global stereonet");
    // Net 2 gets its border now, before any row is plotted, whereas net 1 gets its border after
    // the data.
    d.DrawNetBorder(false, false);
  } catch (const std::exception& e) {
    ReportFailure("Error when initializing Net 2", e);
  }
}

// Serves DXF and SVG as well as EPS. Without an export it returns at once and leaves the group
// count as it is.
void cStereoDataSheet::EPSNet2Terminate() {
  if (!mExports.Any()) return;
  FinishExport(*oStereonet2, net2Depth_, 1);
}
