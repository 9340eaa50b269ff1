// The statistics panes' nets: the set-up of a pane's picture and drawer, cursor positions turned
// into orientations, the nuclei picked for a separation with their cones, the highlight of the
// current grid row's datum and the datum under the cursor.
#include "engines/cProcessingStatInterface.h"
#include "engines/DrawerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"

void cProcessingStatInterface::HandSwitches(cStereonet& d) {
  d.SetExports(mExports);
  d.FilePathName(mContext.FilePathName);
  d.GraphicFileName(mContext.GraphicFileName);
}

// Prepares one pane for drawing: the drawer gets the surface, the geometry and the settings first,
// and only then starts the graphic and draws the empty net. The centre and radius are members
// shared by both panes, so the pane set up last leaves the values that the cursor conversion later
// reads.
void cProcessingStatInterface::InitialiseStatNet(int pane, forms::PictureBox& picture) {
  cStereonet& d = StatNet(pane);
  ::Picture& pic = picture.Surface();
  d.TransferPicture(&pic);
  // An export leaves the picture on the screen as it is; only a screen drawing clears it.
  if (!mExports.Any()) {
    pic.AutoRedraw(true);
    pic.Cls();
  }
  // The pixel scale must be set before the size is read, because the centre and radius below are
  // taken from ScaleWidth and ScaleHeight.
  pic.ScaleMode(vb::vbPixels);
  sngNetXCenter = pic.ScaleWidth() / 2.0f;
  sngNetYCenter = pic.ScaleHeight() / 2.0f;
  // The shorter side decides, so the circle fits with a tenth to spare: a picture of 400 by 300
  // pixels gives the centre 200, 150 and the radius 135.
  sngNetRadius = 0.9f * std::min(sngNetXCenter, sngNetYCenter);
  d.NetCx(sngNetXCenter);
  d.NetCy(sngNetYCenter);
  d.NetRadius(sngNetRadius);
  HandNetSettings(d, mSettings);
  HandRoseSettings(d, mSettings);
  HandGraphicSlots(d, mSettings.Graphics, 26);
  if (mExports.Any()) {
    // Room for the text at once, so that it is never copied as it grows: a few kilobytes each
    // datum, about two hundred bytes each intersection drawn; at most 256 MB reserved.
    const auto data = static_cast<std::size_t>(
        std::max(0, mData.Planes.Count()) + std::max(0, mData.Lines.Count()) + std::max(0, mData.Lineaments.Count()));
    // Intersections count only when they are drawn, and the number is the one in the pane's
    // present result, so the distribution has to be computed before the export.
    const int drawn = mSettings.Stat.PlotIntersections ? mResult.Panes.at(Pane(pane)).IntersectionCount : 0;
    const auto crossings = static_cast<std::size_t>(std::max(0, drawn));
    constexpr std::size_t kMostBytes = std::size_t{1} << 28;
    // 100 planes with 4950 intersections ask for 262144 + 204800 + 1108800 = 1575744 bytes, and
    // the second figure comes to 64 + 800 + 4950 = 5814. Both are capped.
    d.ReserveVectorText(std::min(kMostBytes, (std::size_t{1} << 18) + 2048 * data + 224 * crossings),
                        std::min(kMostBytes / 256, 64 + 8 * data + crossings));
  }
  d.InitialiseNetGraphic();
  d.DrawNet(true, mSettings.Net.NetGrid, static_cast<int>(mSettings.Net.NetGridColor));
  d.SymbolSize(d.NetRadius() / 200.0f * 8.0f);
}

// Takes the finished text from the drawer, adds the ending its format needs and stores it in the
// pane's slot. The text is read before the drawer's switch is turned off. One format is closed for
// each call, EPS before DXF before SVG, and mExports itself stays unchanged.
void cProcessingStatInterface::CloseVectorText(int pane, cStereonet& d, bool separation) {
  const auto p = Pane(pane);
  const std::string br = "\r\n";
  // A separation ends both EPS flavours as an embedded document; a distribution does so for the
  // first flavour only and closes the second as a page of its own.
  if (mExports.EPS || (separation && mExports.EPS2)) {
    strEPSGraphic.at(p) = d.NetEpsString() + br + "grestore" + br + "showpage" + br + "%%EndDocument";
    if (mExports.EPS) d.EPS(false);
    else d.EPS2(false);
  } else if (mExports.EPS2) {
    strEPSGraphic.at(p) = d.NetEpsString() + br + "showpage" + br + "%%EOF";
    d.EPS2(false);
  } else if (mExports.DXF || mExports.DXF2) {
    strDXFGraphic.at(p) = d.NetDXFString() + br + "  0" + br + "ENDSEC" + br + "  0" + br + "EOF";
    if (mExports.DXF) d.DXF(false);
    else d.DXF2(false);
  } else if (mExports.SVG) {
    strSVGGraphic.at(p) = d.NetSVGString() + br + "  </g>" + br + "</svg>";
    d.SVG(false);
  }
}

// Works with the shared centre and radius, so a net must have been set up first. ClosestDataRow
// takes a negative Pl as no orientation.
void cProcessingStatInterface::StatNetCoordinates(int Index, float Xcoord, float Ycoord, float& Pl, float& Az) {
  StatNet(Index).LineOrientation(sngNetXCenter, sngNetYCenter, sngNetRadius, Xcoord, Ycoord, Pl, Az);
}

// Stores the axis before it looks for a picture, so ProcessSeparation finds the nucleus even when
// nothing can be drawn. The geometry is measured again because the shared values may belong to the
// other pane or to an earlier size.
void cProcessingStatInterface::StatPlotNucleus(int Index, int Subset, float PlConeAxis, float azConeAxis) {
  const std::string type = Index == 1 || LineamentMode() ? "L" : "P";
  Subsets(Index, Subset);
  sngNucleusPl.at(Pane(Index)).at(static_cast<std::size_t>(Subset)) = PlConeAxis;
  sngNucleusAz.at(Pane(Index)).at(static_cast<std::size_t>(Subset)) = azConeAxis;
  forms::PictureBox* picture = Picture(Index);
  if (!picture) return;
  ::Picture& pic = picture->Surface();
  sngNetXCenter = pic.ScaleWidth() / 2.0f;
  sngNetYCenter = pic.ScaleHeight() / 2.0f;
  sngNetRadius = 0.9f * std::min(sngNetXCenter, sngNetYCenter);
  cStereonet& d = StatNet(Index);
  d.TransferPicture(&pic);
  d.NetCx(sngNetXCenter);
  d.NetCy(sngNetYCenter);
  d.NetRadius(sngNetRadius);
  d.SymbolSize(0);
  pic.AutoRedraw(true);
  DrawLimitingCone(Index, type, PlConeAxis, azConeAxis, 0xFF0000);
  pic.AutoRedraw(false);
}

void cProcessingStatInterface::DrawLimitingCone(int Index, const std::string& PlotType, float PlConeAxis,
                                                float azConeAxis, int lngColor) {
  cStereonet& d = StatNet(Index);
  d.PlotData(PlotType, PlConeAxis, azConeAxis, 11, lngColor);
  if (forms::PictureBox* p = Picture(Index)) p->Surface().DrawStyle(2);
  // The automatic angle comes from the pane's result and so needs a computed distribution.
  // Otherwise the pane's own limit applies, which the intake sets to 0 for one or two data; then
  // the nucleus is drawn without a cone.
  const float angle = mSettings.Stat.AutoLimitAngle ? mResult.Panes.at(Pane(Index)).MeanCone
                      : Index == 0                  ? sngLimitAnglePlanes
                                                    : sngLimitAngleLines;
  if (angle != 0) d.DrawSmallCircle(PlotType, PlConeAxis, azConeAxis, lngColor, angle);
}

void cProcessingStatInterface::NetHighlightData(int Index, forms::PictureBox& picture, int HighlightedDataRow) {
  if (mExports.Any()) return;
  const bool planes = Index == 0;
  const StatList& list = planes ? mData.Planes : mData.Lines;
  // Data are numbered from 1. ClosestDataRow offers the same row to both panes, and a pane whose
  // list does not hold it draws nothing.
  const int i = list.Rows.DatumOfRow(HighlightedDataRow);
  if (i < 1 || i > list.Count()) return;
  cStereonet& d = StatNet(Index);
  ::Picture& pic = picture.Surface();
  d.TransferPicture(&pic);
  const StatDatum& x = list[i];
  const bool weighted = list.Weight(i) != 0;
  const std::string type = planes ? "P" : "L";
  if (mSettings.Stat.PlotStatData) {
    pic.DrawWidth(4);
    d.SymbolSize(sngNetRadius / 30.0f);
    if (weighted) d.PlotData(type, x.Pl, x.Az, 12, 255);
    pic.DrawWidth(1);
  }
  if (mSettings.Stat.PlotGreatCircles) {
    d.GraphicDrawWidth(2);
    d.SlipArrow_LineWidth(2);
    d.SymbolSize(sngNetRadius / 30.0f);
    if (weighted) d.DrawGreatCircle(type, x.Pl, x.Az, 255, 90);
    // The widths go back to the settings, or later curves would keep the highlight's thickness.
    d.SlipArrow_LineWidth(mSettings.Graphics.Single(8));
    d.GraphicDrawWidth(mSettings.Graphics.Single(10));
  }
  pic.DrawWidth(1);
  d.SymbolSize(d.NetRadius() / 30.0f);
}

// Returns the grid row of the first datum in list order that lies within the threshold, and
// highlights it; 0 means no hit. Index serves only to convert the cursor position.
int cProcessingStatInterface::ClosestDataRow(int Index, float Xcoord, float Ycoord, float TresholdDistance) {
  float pl = 0, az = 0;
  StatNetCoordinates(Index, Xcoord, Ycoord, pl, az);
  if (pl < 0 || !mSurfaces.Rows) return 0;
  // Outside the net circle nothing is found.
  if (std::hypot(Xcoord - sngNetXCenter, Ycoord - sngNetYCenter) > sngNetRadius) return 0;
  DirectionCosines c{};
  oSub->cart(pl, az, c);
  auto appearance = [&](int p) {
    const forms::PictureBox* pic = Picture(p);
    return pic && pic->Appearance() == 1;
  };
  // The list searched belongs to the pane whose picture has Appearance 1, the planes' pane being
  // asked first.
  const int pane = appearance(0) ? 0 : appearance(1) ? 1 : -1;
  if (pane < 0) return 0;
  const StatList& list = pane == 0 ? mData.Planes : mData.Lines;
  const bool poles = mSettings.Stat.PlotStatData, circles = mSettings.Stat.PlotGreatCircles;
  for (int i = 1; i <= list.Count(); ++i) {
    const StatDatum& x = list[i];
    if (x.Pl == 0 && x.Az == 0) continue;
    DirectionCosines v{};
    oSub->cart(x.Pl, x.Az, v);
    // A plane is compared through its pole, a line through its own direction.
    if (pane == 0) oSub->polevec(v, v);
    float a = 0;
    oSub->AngleVector(v, c, a);
    // A great circle lies 90 degrees from its pole. A cursor 85 degrees from the pole is thus 5
    // degrees from the circle, and with both drawn the smaller value, 5, counts.
    float dist = poles && circles ? std::min(a, std::fabs(90 - a)) : circles ? std::fabs(90 - a) : a;
    if (dist >= 180) dist = 180;
    if (dist < TresholdDistance && dist < 90) {
      const int row = list.Rows.RowOfDatum(i);
      for (int p : {0, 1})
        if (forms::PictureBox* pic = Picture(p)) NetHighlightData(p, *pic, row);
      return row;
    }
  }
  return 0;
}
