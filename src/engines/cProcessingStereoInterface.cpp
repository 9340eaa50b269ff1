/*
 * Keeps three drawers, for the net, its legend and the triangle, and ends their exported figures.
 * The surfaces and the sheet link are handed in from outside, and until that has happened the row
 * and picture lookups return null and their callers do nothing. An index of 0, 1 or any other
 * value picks the net, the legend or the triangle, and the same index names the picture and the
 * slot of the finished text. A figure must be started on its drawer before its text is closed.
 */
#include "engines/cProcessingStereoInterface.h"

#include <exception>

#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "engines/cProcessingRows.h"
#include "platform/forms/Constants.h"
#include "platform/forms/PictureBox.h"

namespace {

const char* const kCRLF = "\r\n";

}  // namespace

cProcessingStereoInterface::cProcessingStereoInterface()
    : oNetStereo(std::make_unique<cStereonet>()),
      oNetLegend(std::make_unique<cStereonet>()),
      oNetFrohlich(std::make_unique<cStereonet>()),
      oSub(std::make_unique<cOrvaneSub>()) {
  mSettings.Rose.NetRoseBG = true;
  mSettings.Net.NetGrid = true;
  mSettings.Rose.NetRoseLineament = true;
  mSettings.Rose.NetRoseLineamentColor = 16576;
}

cProcessingStereoInterface::~cProcessingStereoInterface() = default;

void cProcessingStereoInterface::TransferForm(const StereoSurfaces& surfaces, cProcessingSheetLink& link) {
  mSurfaces = surfaces;
  mLink = &link;
}

void cProcessingStereoInterface::Settings(const EngineSettings& s) {
  cTabEngineSettings::Settings(s);
  // Code 2 shrinks the text to two thirds and code 1 to four fifths; any other code keeps the full
  // size.
  const int code = s.Net.DisplayTextSize;
  sngTextSizeFactor = code == 2 ? 0.66667f : code == 1 ? 0.8f : 1.0f;
}

cProcessingRows* cProcessingStereoInterface::Rows() const {
  return mSurfaces.Rows ? &mSurfaces.Rows->Current() : nullptr;
}

forms::PictureBox* cProcessingStereoInterface::Picture(int index) const {
  // The negative test comes first, so Slot is only given an index of zero or more.
  if (!mSurfaces.Rows || index < 0 || Slot(index) >= mSurfaces.Pictures.size()) return nullptr;
  return mSurfaces.Pictures[Slot(index)];
}

void cProcessingStereoInterface::FrohlichColor(float fR, float fG, float fB, int& fColor) const {
  oNetStereo->FrohlichColor(fR, fG, fB, fColor);
}

void cProcessingStereoInterface::RefreshDataRowIndex() {
  if (const cProcessingRows* rows = Rows()) Data.Refresh(*rows);
}

void cProcessingStereoInterface::FormResize() {
  // Resizes that arrive while the form is being set up draw nothing.
  if (bFormInitialize) return;
  StereoDrawPlot();
  DrawFrohlich();
}

void cProcessingStereoInterface::CloseVectorText(int index) {
  cStereonet& d = index == 0 ? *oNetStereo : index == 1 ? *oNetLegend : *oNetFrohlich;
  const std::size_t i = Slot(index);
  if (mExports.EPS || mExports.EPS2) {
    // The net ends the second flavour as a page of its own; the legend and the triangle end both
    // flavours alike.
    if (index == 0 && !mExports.EPS)
      EPSText[i] = d.NetEpsString() + kCRLF + "showpage" + kCRLF + "%%EOF";
    else
      EPSText[i] = d.NetEpsString() + kCRLF + "grestore" + kCRLF + "showpage" + kCRLF + "%%EndDocument";
    // The switch is turned off only after the text has been taken.
    if (mExports.EPS) d.EPS(false);
    else d.EPS2(false);
  } else if (mExports.DXF || mExports.DXF2) {
    DXFText[i] = d.NetDXFString() + kCRLF + "  0" + kCRLF + "ENDSEC" + kCRLF + "  0" + kCRLF + "EOF";
    if (mExports.DXF) d.DXF(false);
    else d.DXF2(false);
  } else if (mExports.SVG) {
    // The ending is appended in place, so this long text is not copied again for each piece.
    SVGText[i] = d.TakeNetSVGString();
    SVGText[i] += kCRLF;
    SVGText[i] += "  </g>";
    SVGText[i] += kCRLF;
    SVGText[i] += "</svg>";
    d.SVG(false);
  }
}

// Gives an export a complete figure without content; on the screen it does nothing.
void cProcessingStereoInterface::EmptyFigure(int index) {
  if (!mExports.Any()) return;
  forms::PictureBox* picture = Picture(index);
  if (!picture) return;
  cStereonet& d = index == 0 ? *oNetStereo : index == 1 ? *oNetLegend : *oNetFrohlich;
  d.SetExports(mExports);
  d.FilePathName(mContext.FilePathName);
  d.GraphicFileName(mContext.GraphicFileName);
  d.TransferPicture(&picture->Surface());
  picture->Surface().ScaleMode(vb::vbPixels);
  // A picture 2700 high gets the scale 2; a height of zero is left out because it would divide by
  // zero.
  if (picture->Height() != 0) d.PCTHeightScale(5400.0f / static_cast<float>(picture->Height()));
  d.InitialiseNetGraphic();
  CloseVectorText(index);
}
