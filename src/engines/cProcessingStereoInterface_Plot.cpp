// The stereonet tab's net: the set-up of its three pictures, the roses of plane strikes and
// lineament azimuths behind the net, the rim ticks, the data (Angelier plot or tangent
// lineations), their kinematic axes and horizontal stress directions, and the details.
#include "engines/cProcessingStereoInterface.h"

#include <algorithm>
#include <cmath>

#include "engines/DrawerSettings.h"
#include "engines/NetCrowding.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/PictureBox.h"

// Readies one of the three drawers for its picture: 0 the net, 1 the legend, any other index the
// triangle. The pixel scale is set before the width and height are read, and the settings are
// handed over before InitialiseNetGraphic and DrawNet use the drawer.
void cProcessingStereoInterface::InitialiseStereoNet(forms::PictureBox& picture, int index) {
  cStereonet& d = index == 0 ? *oNetStereo : index == 1 ? *oNetLegend : *oNetFrohlich;
  ::Picture& pic = picture.Surface();
  d.SetExports(mExports);
  d.FilePathName(mContext.FilePathName);
  d.GraphicFileName(mContext.GraphicFileName);
  d.TransferPicture(&pic);
  const GraphicArrays& ga = mSettings.Graphics;
  if (!mExports.Any()) {
    pic.AutoRedraw(true);
    pic.BackColor(ga.Boolean(0) ? ga.Long(0) : 0xFFFFFF);
  }
  // The drawing is in pixels, also when it goes to a vector text.
  pic.ScaleMode(vb::vbPixels);

  // The centre lies a little below the middle: a picture of 400 by 380 pixels gives cx 200 and cy
  // 200, and a radius of 0.85 times the smaller, 170.
  const float cx = pic.ScaleWidth() / 2.0f, cy = pic.ScaleHeight() / 1.9f;
  const float R = cx > cy ? 0.85f * cy : 0.85f * cx;
  d.NetCx(cx);
  d.NetCy(cy);
  d.NetRadius(R);
  if (index == 0) {
    // The pointer methods measure from this copy of the net's centre and radius, so it has to
    // follow each new set-up.
    mResult.NetCx = cx;
    mResult.NetCy = cy;
    mResult.NetRadius = d.NetRadius();
  }

  const NetDisplaySettings& n = mSettings.Net;
  const RoseSettings& r = mSettings.Rose;
  HandNetSettings(d, mSettings);
  HandRoseSettings(d, mSettings);
  d.SymbolSize(8 * (d.NetRadius() / 200));
  d.RoseFrequencyLines(r.RoseFrequencyLines);
  d.RoseBySubset(r.RoseBySubset);
  d.RoseOrder(r.RoseOrder);
  d.ColorByFrohlich(mSettings.Subsets.ColorByFrohlich);
  d.FrohlichBackColor(static_cast<int>(n.FrohlichBackColor));
  for (int s = 0; s <= 26; ++s) {
    d.GraphicBooleans(s, ga.Boolean(s));
    d.GraphicIntegers(s, ga.Integer(s));
    d.GraphicSingles(s, ga.Single(s));
    d.GraphicLongs(s, ga.Long(s));
  }
  // The factor is 1 at a height of 5400 and 2 at 2700; a height of 0 is passed over to avoid the
  // division.
  if (picture.Height() != 0) d.PCTHeightScale(5400.0f / static_cast<float>(picture.Height()));
  if (mExports.Any()) {
    // Room for the text from the count of data: a few kilobytes each on the net (circle, line,
    // axes, SH ticks and their groups), a dot each in the triangle.
    const auto data = static_cast<std::size_t>(std::max(0, mIn.DataCount()));
    // For 100 data the net reserves 262144 + 409600 = 671744 for the text and 64 + 1600 = 1664 for
    // the second figure.
    if (index == 0) d.ReserveVectorText((1u << 18) + 4096 * data, 64 + 16 * data);
    else if (index == 2) d.ReserveVectorText((1u << 16) + 512 * data, 64 + 2 * data);
  }
  d.InitialiseNetGraphic();
  if (index == 0) d.DrawNet(true, n.NetGrid, static_cast<int>(n.NetGridColor));
}

// Draws the background roses in the stored order, the later one on top: 2 puts the lineaments over
// the planes, 1 the planes over the lineaments. Any other value draws the lineament rose alone,
// and the plane rose is then not reported to RoseShown at all.
void cProcessingStereoInterface::PlotRoses() {
  cStereonet& d = *oNetStereo;
  const RoseSettings& r = mSettings.Rose;
  const int n = mIn.DataCount(), lineaments = mIn.LineamentCount();

  auto planes = [&] {
    if (r.NetRoseBG && n > 0) {
      d.GraphicGroupOpening("RoseBG_plane-strike");
      RoseFrameShown(true);
      float freqMax = 0;
      d.DrawRose(mIn.RoseStrikeCount(), mIn.RoseStrike, mIn.RoseWeight, static_cast<int>(r.NetRoseColor), false, 1,
                 freqMax);
      mResult.FreqMaxPlanes = freqMax;
      RoseShown(StereoNetRose::PlaneStrikes, true, freqMax);
      d.GraphicGroupClosing();
    } else {
      RoseShown(StereoNetRose::PlaneStrikes, false, 0.0f);
      // Both roses share one frame, so without the plane rose it stays as long as the lineament
      // rose is drawn.
      RoseFrameShown(lineaments > 0 && r.NetRoseLineament);
    }
  };
  auto lineamentRose = [&] {
    if (lineaments > 0 && r.NetRoseLineament) {
      d.GraphicGroupOpening("RoseBG_lineaments");
      RoseFrameShown(true);
      float freqMax = 0;
      d.DrawRose(lineaments, mIn.LineamentAzimuth, mIn.LineamentLength, static_cast<int>(r.NetRoseLineamentColor),
                 false, 1, freqMax);
      mResult.FreqMaxLineaments = freqMax;
      RoseShown(StereoNetRose::Lineaments, true, freqMax);
      d.GraphicGroupClosing();
    } else {
      // The frame now follows the plane rose's setting. Each rose sets the frame in its turn, so
      // the one handled last decides.
      RoseFrameShown(r.NetRoseBG);
      RoseShown(StereoNetRose::Lineaments, false, 0.0f);
    }
  };
  if (r.NetRoseOrder == 2) {
    planes();
    lineamentRose();
  } else if (r.NetRoseOrder == 1) {
    lineamentRose();
    planes();
  } else {
    lineamentRose();
  }
}

// Counts the data of non-zero weight, the ones PlotData draws; weights 1, 0 and 0.5 give 2. The
// crowding measures rest on this count and not on the size of the intake.
int cProcessingStereoInterface::ShownDataCount() const {
  int n = 0;
  for (int i = 1; i <= mIn.DataCount(); ++i) n += mIn.Data[static_cast<std::size_t>(i)].Weight != 0;
  return n;
}

int cProcessingStereoInterface::InkKindsPerDatum() const { return net_crowding::InkKinds(mSettings.Net); }

// Tells how densely the great circles fill the net; PlotData tints them above 1. The answer is 0
// for an export, for tangent lineations and with the circles switched off, so none of these takes
// the tinted pass.
float cProcessingStereoInterface::GreatCircleCrowding() const {
  const NetDisplaySettings& n = mSettings.Net;
  if (mExports.Any() || n.TangentLineation || !n.DisplayGreatCircles) return 0.0f;
  if (!(oNetStereo->NetRadius() > 0.0f)) return 0.0f;
  return net_crowding::Crowding(ShownDataCount(), mSettings.Graphics.Single(10));
}

// An export gets a fixed thirtieth of the radius, 10 for a radius of 300. On screen the size also
// depends on the number of symbols and on the kinds of ink that share the net.
float cProcessingStereoInterface::DataSymbolSize(int symbolsPerDatum) const {
  const float r = oNetStereo->NetRadius();
  if (mExports.Any()) return r / 30;
  return net_crowding::SymbolSize(r, ShownDataCount() * std::max(1, symbolsPerDatum), InkKindsPerDatum());
}

void cProcessingStereoInterface::BoundSlipArrows() {
  if (mExports.Any()) return;
  net_crowding::BoundSlipArrows(*oNetStereo, mSettings.Graphics, ShownDataCount(), InkKindsPerDatum());
}

// Draws the data in one pass, or in two when the great circles crowd. A refusal from the progress
// sets bStopped, which makes StereoDrawPlot leave out the axes.
void cProcessingStereoInterface::PlotData() {
  cStereonet& d = *oNetStereo;
  const NetDisplaySettings& n = mSettings.Net;
  const bool tangents = n.TangentLineation;
  if (!mExports.EPS || mExports.EPS2) d.GraphicComment("Data");
  d.GraphicGroupOpening(tangents ? "Tangent_lineations" : "Angelier_Plot");
  BoundSlipArrows();
  d.SymbolSize(DataSymbolSize(1));
  // The great circles of a crowded net are drawn first, in a light tint of each datum's colour,
  // so that the poles, slip arrows and axes drawn over them stay legible.
  const float crowding = GreatCircleCrowding();
  const bool tinted = crowding > 1.0f;
  if (tinted) {
    // The drawer's switches let only the great circles through in this pass; they are set from the
    // settings again before the second one.
    d.NetDisplayPoles(false);
    d.NetDisplayGreatCircles(true);
    d.NetDisplaySlipDirections(false);
    EveryHundredth going(mProgress, mIn.DataCount(), 0.5, 0.65);
    for (int i = 1; i <= mIn.DataCount(); ++i) {
      if (!going(i)) {
        bStopped = true;
        // The group opened above is closed before leaving, so openings and closings stay paired.
        d.GraphicGroupClosing();
        return;
      }
      const StereoDatum& x = mIn.Data[static_cast<std::size_t>(i)];
      // Data of sense CD, or of a sense ending in A, get no tinted circle. The empty test has to
      // come before back(), which must not be called on an empty string.
      if (x.Weight == 0 || x.SlipSense == "CD" || (!x.SlipSense.empty() && x.SlipSense.back() == 'A')) continue;
      d.NetPlotData(x.Type, x.PlaneDip, x.PlaneDipDirection, x.LinePlunge, x.LineAzimuth, x.SlipSense,
                    net_crowding::Tint(StereoDatumColour(x, mSettings), crowding));
    }
  }
  d.NetDisplayPoles(n.DisplayPoles);
  // After a tinted pass the circles are already on the net; drawing them again in full colour
  // would cover the tint.
  d.NetDisplayGreatCircles(n.DisplayGreatCircles && !tinted);
  d.NetDisplaySlipDirections(n.DisplaySlipDirections);
  // The reported share runs from 0.5 to 0.85, or from 0.65 when the tinted pass has used the first
  // part.
  EveryHundredth going(mProgress, mIn.DataCount(), tinted ? 0.65 : 0.5, 0.85);
  for (int i = 1; i <= mIn.DataCount(); ++i) {
    if (!going(i)) {
      bStopped = true;
      break;
    }
    mSurfaces.Progress.Step(i);
    const StereoDatum& x = mIn.Data[static_cast<std::size_t>(i)];
    if (x.Weight == 0) continue;
    const int colour = StereoDatumColour(x, mSettings);
    // Data of type 8 and above go through NetPlotData even when tangent lineations are chosen.
    if (x.Type < 8 && tangents) {
      d.GraphicGroupOpening("TL_" + x.Id);
      int symbol = 1;
      d.plotTangent(x.PlaneDip, x.PlaneDipDirection, x.LinePlunge, x.LineAzimuth, x.SlipSense, symbol, colour);
    } else {
      d.GraphicGroupOpening("AP_" + x.Id);
      d.NetPlotData(x.Type, x.PlaneDip, x.PlaneDipDirection, x.LinePlunge, x.LineAzimuth, x.SlipSense, colour);
    }
    d.GraphicGroupClosing();
  }
  d.GraphicGroupClosing();
}

// Draws the P, B and T axes of the data first and their horizontal stress bars in a second loop,
// so the bars lie over the axis symbols. Both loops use the same StereoAxesShown filter, as does
// the red highlight.
void cProcessingStereoInterface::PlotAxes() {
  cStereonet& d = *oNetStereo;
  const NetDisplaySettings& n = mSettings.Net;
  if (!mExports.EPS || mExports.EPS2) d.GraphicComment("Kinematic_axes");
  d.GraphicGroupOpening("PBT_axes");
  if (forms::PictureBox* p = Picture(0)) p->Surface().FillStyle(vb::vbFSTransparent);
  d.GraphicDrawWidth(mSettings.Graphics.Single(7));
  // Each axis shown is a kind of its own with its part of the disc's budget.
  const float axisSymbol = DataSymbolSize(1);
  const float shSymbol = DataSymbolSize(1);
  EveryHundredth going(mProgress, mIn.DataCount(), 0.85, 1.0);
  for (int i = 1; i <= mIn.DataCount(); ++i) {
    if (!going(i)) {
      bStopped = true;
      break;
    }
    mSurfaces.Progress.Step(i);
    const StereoDatum& x = mIn.Data[static_cast<std::size_t>(i)];
    if (!StereoAxesShown(x, n.UseAllData)) continue;
    d.SymbolSize(axisSymbol);
    d.GraphicGroupOpening("PBT_" + x.Id);
    const int colour = StereoDatumColour(x, mSettings);
    // The id of the group just opened is the stem of the three object names, so it is read after
    // the opening and before the first ObjectID.
    const std::string group = d.GroupID();
    d.ObjectID(group + "_p-axis");
    if (n.DisplayPaxis) d.PlotData("L", x.PPl, x.PAz, 4, colour);
    d.ObjectID(group + "_b-axis");
    if (n.DisplayBaxis) d.PlotData("L", x.BPl, x.BAz, 5, colour);
    d.ObjectID(group + "_t-axis");
    if (n.DisplayTaxis) d.PlotData("L", x.TPl, x.TAz, 6, colour);
    d.GraphicGroupClosing();
  }
  d.GraphicGroupClosing();

  d.GraphicGroupOpening("SH_axes");
  // Each bar counts twice, once for each end: 10 data with both SHmax and Shmin shown give 40.
  int bars = 0;
  for (int i = 1; i <= mIn.DataCount(); ++i)
    if (StereoAxesShown(mIn.Data[static_cast<std::size_t>(i)], n.UseAllData))
      bars += 2 * ((n.DisplaySHmax ? 1 : 0) + (n.DisplayShmin ? 1 : 0));
  if (!mExports.Any()) net_crowding::BoundShBars(d, mSettings.Graphics, bars);
  for (int i = 1; i <= mIn.DataCount(); ++i) {
    const StereoDatum& x = mIn.Data[static_cast<std::size_t>(i)];
    if (!StereoAxesShown(x, n.UseAllData)) continue;
    mSurfaces.Progress.Step(i);
    d.SymbolSize(shSymbol);
    d.GraphicGroupOpening("SH-" + x.Id);
    const int colour = StereoDatumColour(x, mSettings);
    if (n.DisplaySHmax) d.plotSH("max", x.SHmax, colour);
    if (n.DisplayShmin) d.plotSH("min", x.Shmin, colour);
    d.GraphicGroupClosing();
  }
  // The bounded bar settings stay in the drawer, so they are reset here before anything else draws
  // with it.
  net_crowding::RestoreShBars(d, mSettings.Graphics);
  d.SymbolSize(d.NetRadius() / 30);
  d.GraphicGroupClosing();
}

// Redraws the whole net from the data taken in. The order is the stacking: roses, border, rim
// ticks, data, axes, then the detail texts. While the form is still being set up it leaves an
// empty figure instead.
void cProcessingStereoInterface::StereoDrawPlot() {
  bStopped = false;
  if (!mSurfaces.Rows) return;
  if (bFormInitialize) {
    EmptyFigure(0);
    return;
  }
  forms::PictureBox* picture = Picture(0);
  if (!picture) return;
  cStereonet& d = *oNetStereo;
  ::Picture& pic = picture->Surface();
  pic.AutoRedraw(true);
  InitialiseStereoNet(*picture, 0);

  const int n = mIn.DataCount();
  mSurfaces.Progress.Start(2 * n);
  PlotRoses();
  d.DrawNetBorder(true, false);

  if (StereoRosesOnly(mSettings, n, mIn.LineamentCount())) {
    for (const StereoTick& t : StereoRimTicks(mResult.NetCx, mResult.NetCy, mResult.NetRadius)) {
      // True at 10, 100, 190 and 280 degrees; the width set there also holds for the ticks after
      // it in the list.
      if (t.Angle % 90 == 10) d.GraphicDrawWidth(0.75f);
      d.ObjectID("Tick_" + std::to_string(t.Angle) + "-Small");
      d.GraphicDrawLine(t.X1, t.Y1, t.X2, t.Y2);
    }
  }
  d.GraphicDrawStyle(0);
  const NetDisplaySettings& s = mSettings.Net;
  if (s.PlotData && n > 0) PlotData();
  if (s.DisplayPBTaxes && n > 0 && !bStopped) PlotAxes();
  if (s.DisplayDetails) {
    d.GraphicGroupOpening("Diagram_details");
    // Lengths scale with the picture: a height of 860 gives a unit of 2 and a text height of 20.
    const float u = pic.ScaleHeight() / 430.0f, h = pic.ScaleHeight() / 43.0f;
    for (const StereoTextLine& line : StereoDetailLines(mSettings, n, mIn.LineamentCount(), u))
      d.GraphicDrawText(line.X, line.Y, line.Text, h, 0, 20);
    d.GraphicGroupClosing();
  }
  mSurfaces.Progress.Finish();
  pic.AutoRedraw(false);
  // The vector text is closed last, once every group of the drawing has been closed.
  CloseVectorText(0);
}
