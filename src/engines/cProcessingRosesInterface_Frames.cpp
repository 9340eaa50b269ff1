// The frame of one rose-tab diagram: the drawer set up for the picture, the picture prepared,
// the quarter, half or full frame with its ticks and labels, then the data handed on whole or by
// subset.
#include "engines/DrawerSettings.h"
#include "engines/cProcessingRosesInterface.h"

#include <cmath>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

namespace {

float R3(double v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 3)); }

// The entries of one subset digit of the list a rose type draws.
RoseInput SubsetCopy(const RoseInput& d, RoseDiagram diagram, int digit) {
  RoseInput s;
  auto copy = [digit](auto& to, const auto& from) {
    for (int i = 1; i <= from.Count(); ++i)
      if (from[i].Subset == digit) to.CopyEntry(from, i);
  };
  // Just the list this diagram draws is copied and the others stay empty, so DrawRoseSub must read
  // the same list for the diagram as its table row names.
  switch (DiagramInfo(diagram).list) {
    case RoseDataList::Planes: copy(s.Planes, d.Planes); break;
    case RoseDataList::Lines: copy(s.Lines, d.Lines); break;
    case RoseDataList::Currents: copy(s.Currents, d.Currents); break;
    case RoseDataList::Axes: copy(s.Axes, d.Axes); break;
    case RoseDataList::Pitches: copy(s.Pitches, d.Pitches); break;
    case RoseDataList::Rakes: copy(s.Rakes, d.Rakes); break;
  }
  return s;
}

}  // namespace

// Leaves the frame's centre and radius in members, which DrawRoseSub reads afterwards to place the
// section's direction line, so the frame has to come before the data.
void cProcessingRosesInterface::DrawRose(forms::PictureBox& RosePicture, RoseDiagram diagram, const std::string& title) {
  cStereonet& d = *oRoseStereonet;
  ::Picture& pic = RosePicture.Surface();
  const bool exporting = mExports.Any();

  // 1. The drawer.
  d.SetExports(mExports);
  d.TransferPicture(&pic);
  // The vector text begins with the picture's size in pixels, as the drawing uses them, and with
  // this picture's styles (its border among them), so every drawing begins alike.
  pic.ScaleMode(vb::vbPixels);
  // Scales inversely with the picture's height, 10 for a height of 400; the test keeps a picture
  // of no height from dividing by zero.
  if (RosePicture.Height() != 0) d.PCTHeightScale(4000.0f / static_cast<float>(RosePicture.Height()));
  d.DisplayTextSize(mSettings.Net.DisplayTextSize);
  HandGraphicSlots(d, mSettings.Graphics, 26);
  d.InitialiseNetGraphic();
  d.RoseFrequencyLines(mSettings.Rose.RoseFrequencyLines);
  d.RoseBySubset(mSettings.Rose.RoseBySubset);
  d.RoseOrder(mSettings.Rose.RoseOrder);

  // 2. The picture.
  pic.AutoRedraw(true);
  // While a vector export is on, the picture is neither cleared nor given its background again.
  if (!exporting) {
    // The whole net is drawn again on every change of the section: a clear picture keeps no data.
    pic.Cls();
    pic.BackColor(mSettings.Graphics.Boolean(0) ? mSettings.Graphics.Long(0) : 0xFFFFFF);
  }
  pic.ScaleMode(vb::vbPixels);
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();

  // 3. Centre and radius.
  const RoseFrame frame = DiagramInfo(diagram).frame;
  // The centre sits near the upper left corner and the quarter opens to the right and downwards,
  // from 0 at the right to 90 at the bottom.
  if (frame == RoseFrame::Quarter) {
    sngFrameCx = 0.13f * W;
    sngFrameCy = mSettings.Net.DisplayTitle ? 0.19f * H : 0.1f * H;
    sngFrameRadius = mSettings.Net.DisplayTitle ? 0.7f * H : 0.7f * W;
  } else if (frame == RoseFrame::Half) {
    sngFrameCx = 0.5f * W;
    sngFrameCy = 0.19f * H;
    sngFrameRadius = 0.7f * H;
  } else {
    sngFrameCx = (diagram == RoseDiagram::LinesRake ? 0.48f : 0.52f) * W;
    const float halfH = 0.5f * H;
    sngFrameCy = mSettings.Net.DisplayTitle ? halfH + 0.04f * W : halfH;
    // With a title the shorter side decides the radius. At W 300 and H 200 a centre at 0.52 W is
    // 156, beyond half the height, 100, and R is 0.35 of H, 70; at W 150 it is 78 and R is 0.35 of
    // W, 52.5. Without a title the width alone counts.
    sngFrameRadius = mSettings.Net.DisplayTitle ? (sngFrameCx > halfH ? 0.35f * H : 0.35f * W) : 0.35f * W;
    d.NetCx(sngFrameCx);
    d.NetCy(sngFrameCy);
  }
  const float cx = sngFrameCx, cy = sngFrameCy, R = sngFrameRadius;

  // 4. The pen.
  pic.DrawMode(13);
  pic.DrawStyle(0);
  pic.DrawWidth(2);
  pic.FillStyle(vb::vbFSSolid);
  pic.FillColor(lngNet_FillColor());

  // 5, 6. Lettering and title.
  sngLabelHeight = mSettings.Net.DisplayTitle ? H / 21.0f : H / 25.0f / 0.9f;
  const float h = sngLabelHeight;
  if (mSettings.Net.DisplayTitle) {
    d.ObjectID("Diagram_title");
    d.GraphicDrawText(0.02f * W, 0.01f * H, title, h, 0, 20);
  }
  auto label = [&](const std::string& id, float x, float y, const std::string& text) {
    d.ObjectID(id);
    d.GraphicDrawText(x, y, text, h, 0, 20);
  };
  // Angles turn counter-clockwise from the right, and y is subtracted because pixel rows grow
  // downwards: 270 points down and 360 to the right. k is the outer end in radii, so 1.05 makes a
  // tick of a twentieth of R.
  auto tick = [&](const std::string& id, float a, float k) {
    const double r = oFunctions->RAD(a);
    d.ObjectID(id);
    d.GraphicDrawLine(R3(cx + R * std::cos(r)), R3(cy - R * std::sin(r)), R3(cx + k * R * std::cos(r)),
                      R3(cy - k * R * std::sin(r)));
  };
  const float tickWidth = sngNet_BorderLineWidth() + (exporting ? 0.5f : 0.0f);
  auto whole = [](float a) { return std::to_string(static_cast<int>(a)); };

  // 7. The frame.
  d.GraphicGroupOpening("Diagram-frame");
  if (frame == RoseFrame::Quarter) {
    d.GraphicLineColor(lngNet_BorderColor());
    d.GraphicFillColor(lngNet_FillColor());
    d.GraphicDrawWidth(sngNet_BorderLineWidth());
    d.ObjectID("External-1/4circle");
    // The sector's 90 to 180 is the same quarter as the ticks' 270 to 360: the first pair counts
    // clockwise from the top, the second counter-clockwise from the right.
    d.GraphicDrawSector(cx, cy, R, 90, 180, true);
    d.GraphicGroupOpening("Ticks");
    d.EPSDrawColor(lngNet_BorderColor());
    d.GraphicLineColor(lngNet_BorderColor());
    d.GraphicDrawWidth(tickWidth);
    // A value v sits at 360 - v, so the ten ticks run from 90 at the bottom to 0 at the right; 30
    // is at 330.
    for (int a = 270; a <= 360; a += 10) tick("Tick_" + whole(static_cast<float>(a)), static_cast<float>(a), 1.05f);
    d.GraphicGroupClosing();
    d.GraphicGroupOpening("Labels");
    d.EPSDrawColor(0);
    label("Label_0", 0.91f * W, mSettings.Net.DisplayTitle ? 0.15f * H : 0.15f * H - 8, "0");
    label("Label_90", 0.1f * W, mSettings.Net.DisplayTitle ? 0.92f * H : 0.92f * H - 1, "90");
    d.GraphicGroupClosing();
  } else if (frame == RoseFrame::Half) {
    d.GraphicLineColor(lngNet_BorderColor());
    d.GraphicFillColor(lngNet_FillColor());
    d.GraphicGroupOpening("Ticks");
    d.GraphicDrawWidth(sngNet_BorderLineWidth());
    d.ObjectID("External-1/2circle");
    d.GraphicDrawSector(cx, cy, R, 90, 270, true);
    d.GraphicLineColor(lngNet_BorderColor());
    d.ObjectID("Tick_vertical");
    d.GraphicDrawLine(cx, cy + R, cx, cy + 1.05f * R);
    d.GraphicDrawWidth(tickWidth);
    // Nineteen ticks, ten degrees apart, from the left through the bottom to the right.
    for (int a = 180; a <= 360; a += 10) tick("Tick_" + whole(static_cast<float>(a)), static_cast<float>(a), 1.05f);
    d.GraphicGroupClosing();
    d.GraphicGroupOpening("Labels");
    label("Label_0-right", 0.95f * W, 0.15f * H, "0");
    label("Label_90", 0.48f * W, 0.92f * H, "90");
    label("Label_0-left", 0.02f * W, 0.15f * H, "0");
    // The right label shows the box text as it stands, while the left one needs a number read from
    // it.
    const std::string& strike = mSectionBoxes[1];
    const std::string right = "N" + strike + "E";
    label("Label_" + right, 0.75f * W, 0.8f * H, right);
    // The strike as read: a text that is no number reads 0.
    int opposite = static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(strike) + 180.0));
    // Strike 200 gives 380 and then 20; strike 180 gives 360, which is shown as 0.
    if (opposite > 360) opposite -= 360;
    if (opposite == 360) opposite = 0;
    intOppositeStrike = opposite;
    const std::string left = "N" + std::to_string(opposite) + "E";
    label("Label-" + left, 0.1f * W, 0.8f * H, left);
    d.GraphicGroupClosing();
  } else {
    // Radius, hemisphere and projection are handed over ahead of the symbols DrawRoseSub plots.
    // The radius goes first, since the symbol size is worked out from it when read back: 90 gives
    // 3.
    d.NetRadius(R);
    d.MagneticDeclination(mSettings.Net.Declination);
    d.Hemisphere(mSettings.Net.Hemisphere);
    d.PROJECTION(mSettings.Net.PROJECTION);
    d.SymbolSize(d.NetRadius() / 30.0f);
    d.GraphicDrawWidth(tickWidth);
    d.GraphicLineColor(lngNet_BorderColor());
    d.GraphicFillColor(lngNet_FillColor());
    d.ObjectID("External-circle");
    d.GraphicDrawCircle(cx, cy, R, 0);
    d.GraphicLineColor(lngNet_BorderColor());
    d.GraphicGroupOpening("Ticks-center");
    d.EPSDrawColor(lngNet_BorderColor());
    d.GraphicDrawWidth(tickWidth);
    for (int a = 90; a <= 360; a += 90) tick("Tick_" + whole(static_cast<float>(a)) + "-large", static_cast<float>(a), 1.1f);
    // Fine ticks at 10 to 80 in each quarter leave out the multiples of 90, which the large ticks
    // hold. A circle with a radius of 50 or less goes without them.
    if (DiagramInfo(diagram).roseInCircle && R > 50) {
      d.GraphicDrawWidth(0.75f);
      for (int q = 0; q <= 270; q += 90)
        for (int j = 10; j <= 80; j += 10)
          tick("Tick_" + std::to_string(q + j) + "-Small", static_cast<float>(q + j), 1.05f);
    }
    d.ObjectID("Central-cross-1");
    d.GraphicDrawLine(cx + R / 12, cy, cx - R / 12, cy);
    d.ObjectID("Central-cross-2");
    d.GraphicDrawLine(cx, cy + R / 12, cx, cy - R / 12);
    d.GraphicGroupClosing();
    d.GraphicGroupOpening("Labels");
    d.EPSDrawColor(0);
    struct Text { const char* text; float x, yTitle, yPlain; };
    // Positions are fractions of the picture's width and height, with one y for a picture with a
    // title and another for one without.
    auto place = [&](const Text& t) { label(std::string("Label_") + t.text, R3(t.x * W), R3((mSettings.Net.DisplayTitle ? t.yTitle : t.yPlain) * H), t.text); };
    // The rake rose is labelled to suit ShiftedRake, which puts rake 0 at the left, 90 at the top
    // and 180 at the right; the other circles carry azimuths.
    if (diagram != RoseDiagram::LinesRake) {
      for (const Text& t : {Text{"0", 0.5f, 0.08f, 0.001f}, Text{"90", 0.92f, 0.5f, 0.45f},
                            Text{"180", 0.42f, 0.92f, 0.917f}, Text{"270", 0, 0.5f, 0.46f}})
        place(t);
    } else {
      const bool wide = R > 85;
      for (const Text& t : {Text{"+90 IX", 0.45f, 0.08f, 0.02f}, Text{"+180", wide ? 0.86f : 0.84f, 0.44f, 0.4f},
                            Text{"XD", 0.9f, 0.5f, 0.46f}, Text{"-180", wide ? 0.87f : 0.85f, 0.56f, 0.52f},
                            Text{"ID", 0.8f, 0.2f, 0.1f}, Text{"ND", 0.8f, 0.8f, 0.77f}, Text{"IS", 0.1f, 0.2f, 0.1f},
                            Text{"NS", 0.1f, 0.8f, 0.77f}, Text{"-90 NX", 0.3f, 0.92f, 0.917f},
                            Text{"+0", 0.02f, 0.44f, 0.4f}, Text{"XS", 0.01f, 0.5f, 0.46f},
                            Text{"-0", 0.02f, 0.56f, 0.52f}})
        place(t);
    }
    d.GraphicGroupClosing();
  }
  d.GraphicGroupClosing();

  // 11. The rose.
  d.GraphicLineColor(lngRose_BorderColor());
  d.GraphicFillColor(lngRose_FillColor());
  d.GraphicDrawWidth(0.5f);
  HandRoseSettings(d, mSettings);
  // The quarter and half frames have not given the drawer their centre and radius yet, so it is
  // done here for all frames, ahead of the rose.
  d.NetCx(cx);
  d.NetCy(cy);
  d.NetRadius(R);

  // 12, 13. The data: apparent dips are computed once over every plane, into each plane's row.
  if (diagram == RoseDiagram::PlanesApparentDip) ProcessSection(mData.Planes);
  if (!mSettings.Rose.RoseBySubset) {
    d.nRoseSubsets(1);
    DrawRoseSub(RosePicture, diagram, mData, lngRose_FillColor());
  } else {
    d.nRoseSubsets(intRoseSubsets);
    // All ten digits are visited, empty subsets included. RoseOrder starts from 9, so that subset
    // 0 is drawn last and lies over the others.
    for (int step = 0; step <= 9; ++step) {
      const int digit = mSettings.Rose.RoseOrder ? 9 - step : step;
      // Copied after ProcessSection has run, so that the copies carry the new apparent dips.
      RoseInput subset = SubsetCopy(mData, diagram, digit);
      DrawRoseSub(RosePicture, diagram, subset, RoseSubsetColor[static_cast<std::size_t>(digit)]);
    }
  }
  // 14.
  pic.AutoRedraw(false);
}
