// The data of one rose-tab diagram: its rose, or one symbol per datum on its small net, then its
// details and, along a section plane, the section's plane and direction.
#include "engines/cProcessingRosesInterface.h"

#include <cmath>

#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"

namespace {

float R3(double v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 3)); }

// Equals the squared cosine of the plunge: 1 for a horizontal axis, 0.75 at 30 degrees, 0 for a
// vertical one.
float SinSquaredComplement(float plunge, cOrvaneFunctions& f) {
  const double s = std::sin(f.RAD(plunge));
  return static_cast<float>(1.0 - s * s);
}

}  // namespace

// Draws a rose, a net of symbols or both, as the type asks; a net type returns before the rose's
// texts and section line. DrawRose calls it once for the whole data or once for each of the ten
// subsets, after setting the frame members used here.
void cProcessingRosesInterface::DrawRoseSub(forms::PictureBox& RosePicture, RoseDiagram t, RoseInput& in, int fillColour) {
  using enum RoseDiagram;
  cStereonet& d = *oRoseStereonet;
  ::Picture& pic = RosePicture.Surface();

  // 1. The rose.
  std::vector<float> values, weights;
  int mode = 0, n = 0;
  // Values and weights come from one list in the same order, which keeps each weight with its
  // datum. Setting a nonzero mode is what makes a rose be drawn below.
  auto take = [&](const auto& list, auto field, int m) {
    values = list.Values(field);
    // The roses of angles from the horizontal (mode 3) count 0 up to, not including, 90: a dip,
    // plunge or pitch of exactly 90 is counted as 89.99, as the statistics' intake takes it, so
    // that vertical planes, vertical P axes of pure normal faults and dip-slip pitches stay on it.
    if (m == 3)
      for (float& v : values)
        if (v == 90.0f) v = 89.99f;
    weights = list.W.Value;
    n = list.Count();
    mode = m;
  };
  // Mode 1 serves strikes and other orientations, 2 azimuths and shifted rakes, 3 dips, plunges
  // and pitches, and 4 the folded apparent dips. The P azimuths, for instance, go in with 2 as
  // directions and with 1 as orientations.
  switch (t) {
    case PlanesDip: take(in.Planes, [](const RosePlane& e) { return e.Dip; }, 3); break;
    case PlanesStrike: take(in.Planes, [](const RosePlane& e) { return e.Strike; }, 1); break;
    case LinesPlunge: take(in.Lines, [](const RoseLine& e) { return e.Plunge; }, 3); break;
    case LinesAzimuth: take(in.Lines, [](const RoseLine& e) { return e.Azimuth; }, 2); break;
    case PaxesPlunge: take(in.Axes, [](const RoseAxis& e) { return e.Ppl; }, 3); break;
    case BaxesPlunge: take(in.Axes, [](const RoseAxis& e) { return e.Bpl; }, 3); break;
    case TaxesPlunge: take(in.Axes, [](const RoseAxis& e) { return e.Tpl; }, 3); break;
    case PaxesAzim: take(in.Axes, [](const RoseAxis& e) { return e.Paz; }, 2); break;
    case BaxesAzim: take(in.Axes, [](const RoseAxis& e) { return e.Baz; }, 2); break;
    case TaxesAzim: take(in.Axes, [](const RoseAxis& e) { return e.Taz; }, 2); break;
    case PaxesOrientation: take(in.Axes, [](const RoseAxis& e) { return e.Paz; }, 1); break;
    case BaxesOrientation: take(in.Axes, [](const RoseAxis& e) { return e.Baz; }, 1); break;
    case TaxesOrientation: take(in.Axes, [](const RoseAxis& e) { return e.Taz; }, 1); break;
    case SHmaxRoseOrient: case SHmaxNetRose: take(in.Axes, [](const RoseAxis& e) { return e.SHmax; }, 1); break;
    case ShminRoseOrient: case ShminNetRose: take(in.Axes, [](const RoseAxis& e) { return e.Shmin; }, 1); break;
    case PlanesDipDirection: take(in.Planes, [](const RosePlane& e) { return e.DipDir; }, 2); break;
    case LinesPitch: take(in.Pitches, [](const RoseAngle& e) { return e.Angle; }, 3); break;
    case LinesRake: take(in.Rakes, [](const RoseAngle& e) { return ShiftedRake(e.Angle); }, 2); break;
    case PlanesApparentDip: {
      // The fold must use the strike ProcessSection worked with, so the apparent dips have to be
      // computed anew when the section turns.
      const float strike = sngSectionStrike;
      take(in.Planes, [strike](const RosePlane& e) { return FoldedApparentDip(e.ApparentPl, e.ApparentAz, strike); }, 4);
      break;
    }
    case CurrentDirectionRose: take(in.Currents, [](const RoseCurrent& e) { return e.Azimuth; }, 2); break;
    default: break;
  }
  float freqMax = 0;
  if (mode != 0) {
    d.DrawRose(n, values, weights, fillColour, true, mode, freqMax);
    // Grows from call to call, so that a rose by subset ends with the largest class among its
    // subsets; this method does not set it back.
    if (freqMax > sngLastFreqMax) sngLastFreqMax = freqMax;
  }
  if (t == PlanesStrike) {
    // The most frequent strike class: the section is adjusted to run along its dip direction.
    if (freqMax > 0) intAdjustDirection = static_cast<int>(mOrvaneMain::RoundHalfEven(d.RoseMaxClassCentre()));
    // The section is turned across the most frequent strike: a class centre of 35 gives 35 - 90 =
    // -55, wrapped to 305, a plane that dips towards 35. A rose with no class above 0 leaves the
    // earlier direction in force.
    if (bAdjustSection) {
      sngSectionStrike = static_cast<float>(intAdjustDirection - 90);
      if (sngSectionStrike < 0) sngSectionStrike += 360.0f;
      // The box text is renewed along with the number because the half frame labels its strike
      // from the text.
      mSectionBoxes[1] = mOrvaneMain::SingleToLocaleString(sngSectionStrike);
      SectionAdjusted(sngSectionStrike, mSectionBoxes[1]);
    }
  }

  // 2. Details.
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
  const float scale = mSettings.Net.DisplayTitle ? 1.0f : 1.0f / 0.9f;
  // Text offsets are counted in u from b, the scaled height. At H 350 with a title u is 2 and b is
  // 350, so b - 160 * u is 30; without a title b - 175 * u comes to 0, the top edge.
  const float h = H / 25.0f * scale, u = H / 175.0f * scale, b = 175.0f * u;
  if (mSettings.Net.DisplayDetails) {
    d.GraphicLineColor(0);
    if (mExports.EPS) d.EPSDrawColor(0);
    sngLabelHeight = h;
  }
  auto text = [&](const std::string& id, float x, float y, const std::string& s) {
    d.ObjectID(id);
    d.GraphicDrawText(x, y, s, h, 0, 20);
  };

  // 3. Nets.
  if (DiagramInfo(t).net) {
    // For a type that is both net and rose the rose has been drawn by now, so the symbols lie over
    // it.
    d.GraphicGroupOpening("Data");
    d.GraphicDrawWidth(0.5f);
    pic.DrawWidth(static_cast<float>(mOrvaneMain::RoundHalfEven(mSettings.Graphics.Single(8))));
    auto axisColour = [&](const RoseAxis& a) {
      // With this switch on, the three plunges decide the colour instead of the datum's own, and a
      // plunge of -1 gives black.
      if (mSettings.Subsets.ColorByFrohlich) {
        if (a.Ppl == -1 || a.Bpl == -1 || a.Tpl == -1) return 0;
        int c = 0;
        cStereonet::FrohlichColor(SinSquaredComplement(a.Ppl, *oFunctions), SinSquaredComplement(a.Bpl, *oFunctions),
                                  SinSquaredComplement(a.Tpl, *oFunctions), c);
        return c;
      }
      return DatumColour(a.Color);
    };
    switch (t) {
      case PlanesNet:
        for (int i = 1; i <= in.Planes.Count(); ++i) {
          // A datum of weight 0 gets no symbol, here or in the nets below.
          if (in.Planes.Weight(i) == 0) continue;
          const RosePlane& p = in.Planes[i];
          const std::string& id = in.Planes.Id(i);
          if (mSettings.Rose.RosesDisplayPoles) {
            d.ObjectID("Plane_pole-" + id);
            d.PlotData("P", p.Dip, p.DipDir, 1, DatumColour(p.Color));
          } else {
            d.ObjectID("Plane_great-circle-" + id);
            d.DrawGreatCircle("P", p.Dip, p.DipDir, DatumColour(p.Color), 90);
          }
        }
        break;
      case LinesNet:
        for (int i = 1; i <= in.Lines.Count(); ++i) {
          if (in.Lines.Weight(i) == 0) continue;
          const RoseLine& l = in.Lines[i];
          const std::string& id = in.Lines.Id(i);
          // A sense ending in A is plotted as an axis named by its first letter, so "PA" would
          // pass "P"; any other, or none, is plotted as a line symbol.
          if (!l.Sense.empty() && l.Sense.back() == 'A') {
            d.ObjectID("Line-" + id);
            d.PlotAxis(l.Sense.substr(0, 1), l.Plunge, l.Azimuth, DatumColour(l.Color));
          } else {
            d.ObjectID("Striae-" + id);
            d.PlotData("L", l.Plunge, l.Azimuth, 15, DatumColour(l.Color));
          }
        }
        break;
      case PaxesNet: case BaxesNet: case TaxesNet: {
        const char* prefix = t == PaxesNet ? "p-Axis-" : t == BaxesNet ? "b-Axis-" : "t-Axis-";
        const int symbol = t == PaxesNet ? 4 : t == BaxesNet ? 5 : 6;
        for (int i = 1; i <= in.Axes.Count(); ++i) {
          if (in.Axes.Weight(i) == 0) continue;
          const RoseAxis& a = in.Axes[i];
          d.ObjectID(prefix + in.Axes.Id(i));
          const float pl = t == PaxesNet ? a.Ppl : t == BaxesNet ? a.Bpl : a.Tpl;
          const float az = t == PaxesNet ? a.Paz : t == BaxesNet ? a.Baz : a.Taz;
          d.PlotData("L", pl, az, symbol, axisColour(a));
        }
        break;
      }
      case SHmaxNet: case SHmaxNetRose: case ShminNet: case ShminNetRose: {
        const bool max = t == SHmaxNet || t == SHmaxNetRose;
        for (int i = 1; i <= in.Axes.Count(); ++i) {
          if (in.Axes.Weight(i) == 0) continue;
          const RoseAxis& a = in.Axes[i];
          d.ObjectID((max ? "SHmax-" : "Shmin-") + in.Axes.Id(i));
          d.plotSH(max ? "max" : "min", max ? a.SHmax : a.Shmin, axisColour(a));
        }
        break;
      }
      case CurrentDirectionNet:
        for (int i = 1; i <= in.Currents.Count(); ++i) {
          if (in.Currents.Weight(i) == 0) continue;
          const RoseCurrent& c = in.Currents[i];
          d.ObjectID("Paleocurrent-" + in.Currents.Id(i));
          d.PlotData("L", c.Plunge, c.Azimuth, 3, DatumColour(c.Color));
        }
        break;
      default: break;
    }
    if (t == PlanesNet) {
      d.GraphicDrawWidth(1.5f);
      d.GraphicDrawStyle(1);
      // The section's great circle is drawn in red (255 in BGR) where the view uses a section. It
      // takes the dip direction, a quarter turn on from the strike, and a dip of 0 leaves it out.
      if (ReadsSectionPlane(RoseView) && sngSectionDip > 0) {
        d.ObjectID("Section_plane");
        d.DrawGreatCircle("P", sngSectionDip, sngSectionStrike + 90.0f, 255, 90);
      }
      d.GraphicDrawStyle(0);
    }
    d.GraphicGroupClosing();
    if (mSettings.Net.DisplayDetails) {
      d.GraphicGroupOpening("Diagram_details");
      text("Projection", W - 172 * u, mSettings.Net.DisplayTitle ? b - 160 * u : b - 175 * u, mSettings.Net.PROJECTION ? "Wulf" : "Schmidt");
      text("Hemisphere", t == SHmaxNetRose || t == ShminNetRose ? 0.6f * W : W - 172 * u, mSettings.Net.DisplayTitle ? b - 150 * u : b - 165 * u,
           mSettings.Net.Hemisphere ? " Upper" : " Lower");
      d.GraphicGroupClosing();
    }
    // Nets end here, those with a rose included, so they show no largest class and no section
    // direction.
    return;
  }

  // 4. Roses.
  if (mSettings.Net.DisplayDetails && !mSettings.Rose.RoseBySubset) {
    // Left out for a rose by subset, since each subset's call would write its own figures at the
    // same spot.
    d.GraphicGroupOpening("Diagram_details");
    // The modes 0 to 2 are shown as 1 to 3.
    if (mMethodOptions.Weighting)
      text("Weighting", W - 172 * u, mSettings.Net.DisplayTitle ? b - 160 * u : b - 175 * u,
           "Weighting (" + std::to_string(mMethodOptions.WeightingMode + 1) + ")");
    const std::string value = mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven(freqMax, 2)));
    const float x = R3(0.56 * W), y = R3((mSettings.Net.DisplayTitle ? 0.92 : 0.917) * H);
    // On screen the texts keep their point size in a small picture: where the line from beside
    // the "180" would run past the right edge (and, moved in, over the "180"), it is shown in two
    // lines in the bottom right corner, outside the rose's circle.
    bool twoLines = false;
    float lineHeight = 0, valueX = W, labelX = W;
    if (!mExports.Any() && h > 0) {
      // The font is set first because the widths are measured with it. At W 200 the text starts at
      // x 112, so a width of 95 reaches 207 and calls for two lines.
      pic.FontName("verdana");
      pic.FontBold(false);
      pic.FontSize(d.ScreenTextSize(h));
      twoLines = x + pic.TextWidth("MaxFreq:" + value) > W;
      lineHeight = pic.TextHeight("MaxFreq:");
      // A pixel short of the edge: a digit's ink may reach past its advance.
      const float onePixel = pic.Width() > 0 ? W / static_cast<float>(pic.Width()) : 0;
      valueX = W - pic.TextWidth(value) - onePixel;
      labelX = W - pic.TextWidth("MaxFreq:") - onePixel;
    }
    if (twoLines) {
      text("Max-Frequency", labelX, H - 2 * lineHeight, "MaxFreq:");
      text("Max-Frequency", valueX, H, value);
    } else {
      text("Max-Frequency", x, y, "MaxFreq:" + value);
    }
    d.GraphicGroupClosing();
  }
  if (ReadsSectionPlane(RoseView) && DiagramInfo(t).sectionStrike) {
    d.GraphicLineColor(255);
    // Turns the azimuth into an angle counter-clockwise from the right. Strike 305 gives 145,
    // which points to azimuth 305; on the plane-strike rose it gives 55, pointing to 35, the
    // section's dip direction.
    const double A = mOrvaneMain::RoundHalfEven(t == PlanesStrike ? 360.0 - sngSectionStrike : 360.0 - sngSectionStrike + 90.0);
    const double r = 1.05 * sngFrameRadius, a = oFunctions->RAD(static_cast<float>(A));
    d.GraphicDrawWidth(1.5f);
    d.GraphicDrawStyle(1);
    d.ObjectID("Section_direction");
    // Runs through the centre and ends a twentieth of the radius outside the circle on both sides.
    d.GraphicDrawLine(R3(sngFrameCx + r * std::cos(a)), R3(sngFrameCy - r * std::sin(a)),
                      R3(sngFrameCx - r * std::cos(a)), R3(sngFrameCy + r * std::sin(a)));
    d.GraphicDrawStyle(0);
  }
}
