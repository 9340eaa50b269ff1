// The stereonet tab's pointer and grid: the datum of a row marked in red on the net and in the
// triangle, the orientation or triangle position under the cursor, the datum under the cursor.
#include <cmath>

#include "engines/cProcessingStereoInterface.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

namespace {

// Colours are held as red + 256 green + 65536 blue, so 255 is pure red.
constexpr int kRed = 255;

}  // namespace

// Marks the datum of one grid row in red on the net and in the triangle, whichever of the two
// pictures is passed: the argument only has its line width reset at the end. ClosestDataRow
// therefore calls it once for each picture.
void cProcessingStereoInterface::NetHighlightData(forms::PictureBox& picture, int HighlightedDataRow) {
  if (mExports.Any()) return;
  // Only the data the intake took in are marked: a lineament's row holds none.
  const int i = Data.DatumOfRow(HighlightedDataRow);
  // Data are numbered from 1, so a number below 1 or past the intake's count leaves the pictures
  // untouched.
  if (i < 1 || i > mIn.DataCount()) return;
  const StereoDatum& x = mIn.Data[static_cast<std::size_t>(i)];
  const NetDisplaySettings& n = mSettings.Net;
  const GraphicArrays& ga = mSettings.Graphics;
  cStereonet& d = *oNetStereo;

  if (n.PlotData && x.Weight != 0) {
    d.GreatCircle_LineWidth = 2;
    d.SlipArrow_LineWidth(2);
    if (x.Type < 8 && n.TangentLineation) {
      int symbol = 1;
      d.plotTangent(x.PlaneDip, x.PlaneDipDirection, x.LinePlunge, x.LineAzimuth, x.SlipSense, symbol, kRed);
    } else {
      d.NetPlotData(x.Type, x.PlaneDip, x.PlaneDipDirection, x.LinePlunge, x.LineAzimuth, x.SlipSense, kRed);
    }
    // The doubled widths belong to the shared drawer, so the stored ones are put back here;
    // otherwise the next plot would draw with the highlight's widths.
    d.SlipArrow_LineWidth(ga.Single(8));
    d.GreatCircle_LineWidth = ga.Single(10);
    // A plunge of -1 on any of the three axes leaves the datum without a mark in the triangle.
    if (x.PPl != -1.0f && x.BPl != -1.0f && x.TPl != -1.0f) {
      float h = 0, v = 0;
      FrohlichProjection(x.PPl, x.BPl, x.TPl, h, v);
      // The projection gives offsets to the right and upward while picture y grows downward, hence
      // the minus: Cy 200 and v 30 give 170.
      float px = mResult.Triangle.Cx + h, py = mResult.Triangle.Cy - v;
      oNetFrohlich->PlotSymbol(px, py, 4, 14, kRed);
    }
  }
  if (n.DisplayPBTaxes && StereoAxesShown(x, n.UseAllData)) {
    d.GraphicDrawWidth(2);
    d.SH_LineWidth(2);
    d.SymbolSize(d.NetRadius() / 30);
    if (n.DisplayPaxis) d.PlotData("L", x.PPl, x.PAz, 4, kRed);
    if (n.DisplayBaxis) d.PlotData("L", x.BPl, x.BAz, 5, kRed);
    if (n.DisplayTaxis) d.PlotData("L", x.TPl, x.TAz, 6, kRed);
    if (n.DisplaySHmax) d.plotSH("max", x.SHmax, kRed);
    if (n.DisplayShmin) d.plotSH("min", x.Shmin, kRed);
    d.SH_LineWidth(ga.Single(12));
  }
  picture.Surface().DrawWidth(1);
  d.SymbolSize(d.NetRadius() / 30);
}

// Index 0 reads an orientation off the net. Index 2 returns the offsets right and up from the
// triangle's centre in plunge and azimuth, which are then no angles, and fills Fdistance 1 to 3.
// Other indexes leave the outputs as they came.
void cProcessingStereoInterface::NetCoordinates(int Index, float Xcoord, float Ycoord, float& plunge, float& azimuth,
                                                std::array<float, 4>& Fdistance) {
  if (Index == 0) {
    oNetStereo->LineOrientation(mResult.NetCx, mResult.NetCy, mResult.NetRadius, Xcoord, Ycoord, plunge, azimuth);
    mResult.NetCx = oNetStereo->NetCx();
    mResult.NetCy = oNetStereo->NetCy();
    mResult.NetRadius = oNetStereo->NetRadius();
  } else if (Index == 2) {
    mResult.Triangle.Cx = oNetFrohlich->NetCx();
    mResult.Triangle.Cy = oNetFrohlich->NetCy();
    plunge = Xcoord - mResult.Triangle.Cx;
    azimuth = mResult.Triangle.Cy - Ycoord;
    const std::array<float, 4> d = FrohlichCornerDistances(mResult.Triangle, Xcoord, Ycoord);
    for (std::size_t k = 1; k <= 3; ++k) Fdistance[k] = d[k];
  }
}

// Returns the grid row of the datum nearest the cursor, or 0. The other picture is cleared before
// the search, so an old mark there goes even when nothing is found.
int cProcessingStereoInterface::ClosestDataRow(int Index, float Xcoord, float Ycoord, float TresholdDistance) {
  auto clear = [this](int index) {
    if (forms::PictureBox* p = Picture(index)) {
      p->Surface().AutoRedraw(false);
      p->Surface().Cls();
    }
  };
  int found = 0;
  if (Index == 0) {
    // A point outside the net's circle is no orientation: nothing is found there.
    const float dx = Xcoord - mResult.NetCx, dy = Ycoord - mResult.NetCy;
    // With centre (200, 200) and radius 150, the point (320, 300) lies 156.2 away and is refused
    // before anything is cleared.
    if (std::hypot(dx, dy) > mResult.NetRadius) return 0;
    float plunge = 0, azimuth = 0;
    oNetStereo->LineOrientation(mResult.NetCx, mResult.NetCy, mResult.NetRadius, Xcoord, Ycoord, plunge, azimuth);
    if (plunge < 0) return 0;
    clear(2);
    const NetDisplaySettings& n = mSettings.Net;
    StereoPickOptions o;
    o.PlotData = n.PlotData;
    o.TangentLineation = n.TangentLineation;
    o.DisplayPoles = n.DisplayPoles;
    o.DisplayGreatCircles = n.DisplayGreatCircles;
    o.DisplayPBTaxes = n.DisplayPBTaxes;
    o.DisplayPaxis = n.DisplayPaxis;
    o.DisplayBaxis = n.DisplayBaxis;
    o.DisplayTaxis = n.DisplayTaxis;
    found = ClosestNetDatum(mIn, o, plunge, azimuth, TresholdDistance);
  } else if (Index == 2) {
    clear(0);
    // The offsets are the ones NetCoordinates gives for the triangle, right and up from its
    // centre.
    found = ClosestTriangleDatum(mIn, Xcoord - mResult.Triangle.Cx, mResult.Triangle.Cy - Ycoord,
                                 [this](float p, float b, float t, float& h, float& v) { FrohlichProjection(p, b, t, h, v); });
  }
  if (found == 0) return 0;
  const int row = Data.RowOfDatum(found);
  if (forms::PictureBox* p = Picture(0)) NetHighlightData(*p, row);
  if (forms::PictureBox* p = Picture(2)) NetHighlightData(*p, row);
  return row;
}
