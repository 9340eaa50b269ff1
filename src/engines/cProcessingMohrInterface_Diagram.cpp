// The Mohr diagram: axes, the three circles, the friction line with the area of fault activation,
// the Mohr domains, one point per datum, the data-type legend and the tendency scale.
#include "engines/cProcessingMohrInterface.h"
#include "engines/DrawerSettings.h"

#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// ---- Transforms -------------------------------------------------------------------------------------

float cProcessingMohrInterface::XPlotM(float v) const {
  // Here v is a percentage of the axis length, not a stress: 0 is the origin and 100 the far end.
  // With an origin at 50 and an axis of 400, v = 25 gives 150.
  return sngXOrigin + sngAxisLength / 100.0f * v;
}
float cProcessingMohrInterface::YPlotM(float v) const {
  // Subtracted because picture y grows downwards, so a higher value needs a smaller y.
  return sngYOrigin - sngAxisLength / 100.0f * v;
}
float cProcessingMohrInterface::Xplot(float v) const {
  // A zero magnitude would divide by zero below, so every value falls on the origin instead.
  if (mTensor.Sigma1Mag == 0) return sngXOrigin;
  // Scaled by the largest stress: the value equal to Sigma1Mag lands at the end of the axis, half
  // of it at the middle. Unlike XPlotM, v is a magnitude here.
  return sngXOrigin + sngAxisLength / mTensor.Sigma1Mag * v;
}
float cProcessingMohrInterface::Yplot(float v) const {
  if (mTensor.Sigma1Mag == 0) return sngYOrigin;
  return sngYOrigin - sngAxisLength / mTensor.Sigma1Mag * v;
}
float cProcessingMohrInterface::XMohr(float x) const {
  // Inverse of Xplot, usable only once an axis length is set and Sigma1Mag is positive. The 0
  // returned otherwise cannot be told apart from a position on the origin.
  if (sngAxisLength == 0 || mTensor.Sigma1Mag <= 0) return 0;
  return (x - sngXOrigin) / (sngAxisLength / mTensor.Sigma1Mag);
}
float cProcessingMohrInterface::YMohr(float y) const {
  if (sngAxisLength == 0 || mTensor.Sigma1Mag <= 0) return 0;
  // The order of the subtraction is reversed against XMohr to undo the downward y of Yplot.
  return (sngYOrigin - y) / (sngAxisLength / mTensor.Sigma1Mag);
}

// ---- One point ------------------------------------------------------------------------------------

void cProcessingMohrInterface::PlotMohrPoint(float Nmag, float Tmag, float wt,
                                             const std::string& Fsense, int Fact,
                                             float sngCircleScale, int lngPlotColor,
                                             bool bPlotMDist, float Nfailure, float Tfailure) {
  // A datum of zero weight leaves no mark at all, neither symbol nor failure line.
  if (wt == 0) return;
  float x = Xplot(Nmag), y = Yplot(Tmag);
  // The one symbol used for every datum while data types are not displayed; the type codes are
  // then ignored.
  int symbol = 14;
  cStereonet& d = *oMohrDrawer;
  if (mSettings.Method.DisplayDataType) {
    symbol = 0;
    // Stays -1 when no case below matches, which tells the end of the chain to leave the drawer's
    // width alone. Such a datum is plotted with symbol 0.
    float width = -1;
    // The sense text is tested before the activation code, so it wins: "HJ" with Fact 1 gets
    // symbol 5, not 14. The symbols here must agree with the legend entries in DrawDiagramBody.
    if (Fsense == "HJ") {
      symbol = 5;
      width = 2;
    } else if (Fsense == "TJ") {
      symbol = 16;
      width = 1;
    } else if (Fsense == "CJ") {
      symbol = 6;
      width = 2;
    } else if (Fsense == "UJ") {
      symbol = 3;
      width = 2;
    } else if (Fsense == "XJ") {
      symbol = 2;
      width = 2;
    } else if (Fact == 1) {
      symbol = 14;
      width = 1;
    } else if (Fact == 2) {
      symbol = 4;
      width = 2;
    } else if (Fact == 3) {
      symbol = 15;
      width = 1;
    }
    if (width > 0) d.GraphicDrawWidth(width);
  }
  d.PlotSymbol(x, y, sngCircleScale * sngSymbolSize, symbol, lngPlotColor);
  // The failure line needs a scale of exactly 2 as well as the flag. The full diagram passes scale
  // 1 and false, so it never draws one.
  if (sngCircleScale == 2.0f && bPlotMDist && pctMohrPicture) {
    // The failure line is a screen mark only: never part of an exported figure.
    ::Picture& pic = pctMohrPicture->Surface();
    pic.DrawWidth(2);
    pic.DrawStyle(vb::vbDot);
    pic.Line(Xplot(Nmag), Yplot(Tmag), Xplot(Nfailure), Yplot(Tfailure), 0xFF);
    // The picture is shared with later drawing, so its width and line style are put back.
    pic.DrawWidth(1);
    pic.DrawStyle(vb::vbSolid);
  }
}

// ---- The diagram ------------------------------------------------------------------------------------

void cProcessingMohrInterface::MohrDrawDiagram() {
  // Leaves before Evaluate, so without a picture the last result and the stored export texts stay
  // as they were.
  if (!pctMohrPicture) return;
  // Must come before the Drawable test and the body, which read only mResult: this brings in a
  // tensor or options changed since the intake.
  Evaluate();
  mSurfaces.Progress.Start(mData.Count);
  ::Picture& pic = pctMohrPicture->Surface();
  // An export run leaves the picture's background as it is; only a screen drawing sets it, to the
  // user's colour if that is switched on and to white otherwise.
  if (!mExports.Any()) {
    pic.AutoRedraw(true);
    pctMohrPicture->BackColor(
        static_cast<forms::Color>(mSettings.Graphics.Booleans[0] ? mSettings.Graphics.Longs[0] : 0xFFFFFF));
  }
  pic.FillColor(mSettings.Graphics.Longs[3]);
  pic.FillStyle(vb::vbFSTransparent);
  pic.FontName("Verdana");

  cStereonet& d = *oMohrDrawer;
  d.TransferPicture(&pic);
  HandGraphicSlots(d, mSettings.Graphics, 26);
  // Handed over for each drawing, because StoreExport turns the drawer's switch off at the end.
  d.SetExports(mExports);
  d.InitialiseNetGraphic();
  // Scale relative to a height of 5400: a picture 2700 high gives 2. A picture without height
  // would divide by zero, so the drawer then keeps the scale it has.
  if (pctMohrPicture->Height() > 0)
    d.PCTHeightScale(5400.0f / static_cast<float>(pctMohrPicture->Height()));
  d.DisplayTextSize(mSettings.Net.DisplayTextSize);
  d.FilePathName(mContext.FilePathName);
  d.GraphicFileName(mContext.GraphicFileName);

  if (!mResult.Drawable) {
    // Nothing to draw: an export still hands over a complete, empty figure.
    pic.AutoRedraw(false);
    StoreExport(d, 0);
    mSurfaces.Progress.Finish();
    return;
  }
  DrawDiagramBody();
  pic.AutoRedraw(false);
  StoreExport(d, 0);
  mSurfaces.Progress.Finish();
}

// Expects MohrDrawDiagram to have checked the picture, evaluated the result and set up the drawer.
// Later parts are drawn over earlier ones, so the data points come after the circles, the fill and
// the domains.
void cProcessingMohrInterface::DrawDiagramBody() {
  ::Picture& pic = pctMohrPicture->Surface();
  cStereonet& d = *oMohrDrawer;
  // Any other tab name gives the reduced diagram, without axis titles, activation fill, symbol
  // legend or tendency scale.
  const bool mohrTab = strDisplayTab == "MohrTab";
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
  const float x0 = sngXOrigin, y0 = sngYOrigin, L = sngAxisLength;

  const MohrResult& m = mResult;
  const float d1 = m.DiagramStress[0];

  // Turns a percentage of the axis into the text of a stress, rounded to two decimals: with d1 =
  // 62.5, v = 20 reads 12.5.
  const auto label = [&](int v) {
    return mOrvaneMain::SingleToLocaleString(
        static_cast<float>(mOrvaneMain::RoundHalfEven(double(d1) * v / 100.0, 2)));
  };
  const auto line = [&](const std::string& id, float xa, float ya, float xb, float yb) {
    d.ObjectID(id);
    d.GraphicDrawLine(xa, ya, xb, yb);
  };

  // Axes.
  d.GraphicGroupOpening("Stress_axes");
  d.GraphicLineColor(0);
  d.GraphicDrawWidth(0.95f);
  d.GraphicGroupOpening("Shear-stress");
  line("Shear-stress_axis", x0, YPlotM(65), x0, y0);
  line("Shear-stress_arrow-1", x0, YPlotM(65), XPlotM(2), YPlotM(63));
  line("Shear-stress_arrow-2", x0, YPlotM(65), XPlotM(-2), YPlotM(63));
  // Even steps get a tick twice as long as odd ones. Six steps reach 60, short of the arrow at 65.
  for (int i = 0; i <= 6; ++i) {
    const float t = (i % 2 == 0 ? 0.02f : 0.01f) * W;
    const float y = Yplot(10.0f * static_cast<float>(i));
    line("Shear-stress_tick-" + std::to_string(i), x0 - t, y, x0, y);
  }
  // On screen the axis values keep their point size in a small diagram: a value that would print
  // over its neighbour is left out, the last one of each axis always shown.
  const bool screen = !mExports.Any() && d.TextScale() != 0;
  // The font has to be set before anything is measured, since TextWidth and TextHeight below
  // answer for the current font.
  if (screen) {
    pic.FontName("verdana");
    pic.FontBold(false);
    pic.FontSize(d.ScreenTextSize(H / 38.0f));
  }
  const float gap = screen ? pic.TextWidth(" ") : 0.0f;
  // Which of the values, from `starts` and `lengths` along an axis in increasing order, are shown.
  const auto apart = [&](const std::vector<float>& starts, const std::vector<float>& lengths) {
    std::vector<bool> shown(starts.size(), true);
    // Exports show every value. The empty case must also leave here, as size() - 1 below would
    // wrap round.
    if (!screen || starts.empty()) return shown;
    const std::size_t last = starts.size() - 1;
    float end = -1e30f;
    for (std::size_t i = 0; i < last; ++i) {
      // A value must clear both the one shown before it and the last one, whose place is reserved.
      // With starts 0, 10, 20, lengths 8 and a gap of 3, the first fits (11 <= 20), the second
      // fails (10 < 11) and the third is shown regardless. An empty text always passes and takes
      // no room.
      shown[i] = lengths[i] == 0 || (starts[i] >= end + gap && starts[i] + lengths[i] + gap <= starts[last]);
      if (shown[i] && lengths[i] > 0) end = starts[i] + lengths[i];
    }
    return shown;
  };
  {
    const std::vector<int> values{0, 20, 40, 60};
    std::vector<std::string> texts;
    std::vector<float> ys, starts, lengths;
    for (int v : values) {
      // The zero is left blank here because the normal stress axis prints it at the shared origin.
      texts.push_back(v == 0 ? std::string() : label(v));
      ys.push_back(Yplot(static_cast<float>(v)) - 0.02f * H);
      // Upwards: the higher value starts where the lower one ends.
      const float th = screen && !texts.back().empty() ? pic.TextHeight(texts.back()) : 0.0f;
      // Negated so that positions increase up the axis, as apart expects: a text at y = 300 and 20
      // high covers -320 to -300, and one at y = 200 covers -220 to -200.
      starts.push_back(-ys.back() - th);
      lengths.push_back(th);
    }
    const std::vector<bool> shown = apart(starts, lengths);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (!shown[i]) continue;
      d.ObjectID("Shear-stress_" + texts[i]);
      d.GraphicDrawText(0.01f * W, ys[i], texts[i], H / 38.0f, 0, 20);
    }
  }
  if (mohrTab) {
    d.ObjectID("Shear-stress_Title");
    d.GraphicDrawText(0.02f * W, 0.03f * H, "Shear stress magnitude (T)", H / 35.0f, 0, 20);
  }
  d.GraphicGroupClosing();
  d.GraphicGroupOpening("Normal-stress");
  line("Normal-stress_axis", XPlotM(-4), y0, XPlotM(106), y0);
  line("Normal-stress_arrow-1", XPlotM(106), y0, XPlotM(104), YPlotM(2));
  line("Normal-stress_arrow-2", XPlotM(106), y0, XPlotM(104), YPlotM(-2));
  for (int i = 0; i <= 10; ++i) {
    const float t = (i % 2 == 0 ? 0.03f : 0.015f) * H;
    const float x = Xplot(10.0f * static_cast<float>(i));
    line("Normal-stress_tick-" + std::to_string(i), x, y0 + t, x, y0);
  }
  {
    const std::vector<int> values{0, 20, 40, 60, 80, 100};
    std::vector<std::string> texts;
    std::vector<float> xs, starts, lengths;
    for (int v : values) {
      texts.push_back(v == 0 ? std::string("0") : label(v));
      xs.push_back(Xplot(static_cast<float>(v)) - 0.01f * W);
      // Where the text shows: one across an edge is moved in.
      const float tw = screen ? pic.TextWidth(texts.back()) : 0.0f;
      // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
      // does not allow, when a text is wider than the picture. Only the overlap test uses the
      // moved position; the drawing is given the plain one.
      starts.push_back(screen ? std::clamp(xs.back(), pic.ScaleLeft(), pic.ScaleLeft() + std::max(0.0f, W - tw)) : xs.back());
      lengths.push_back(tw);
    }
    const std::vector<bool> shown = apart(starts, lengths);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (!shown[i]) continue;
      d.ObjectID("Normal-stress_" + texts[i]);
      d.GraphicDrawText(xs[i], 0.89f * H, texts[i], H / 38.0f, 0, 20);
    }
  }
  if (mohrTab) {
    d.ObjectID("Normal-stress_Title");
    d.GraphicDrawText(0.4f * W, 0.93f * H, "Normal stress magnitude (N)", H / 35.0f, 0, 20);
  }
  d.GraphicGroupClosing();
  // Closes Stress_axes, opened before the two axis groups. Each opening needs its closing in
  // reverse order.
  d.GraphicGroupClosing();

  // Circles.
  d.GraphicGroupOpening("Mohr-Circles");
  for (float s : m.DiagramStress) d.GraphicDrawLine(XPlotM(s), y0, XPlotM(s), y0 - W / 100.0f);
  d.GraphicDrawWidth(0.75f);
  d.GraphicLineColor(0);
  // Centres and radii are both percentages of the axis, but a radius is a length, so it is scaled
  // by L / 100 without the origin that XPlotM adds.
  for (const MohrCircle& c : m.DiagramCircles)
    d.GraphicDrawArc(XPlotM(c.Centre), y0, c.Radius * L / 100.0f, 270, 90, 1, false);
  d.GraphicGroupClosing();

  // Friction line and area of fault activation.
  if (m.ShowsActivation) {
    const float C = mOptions.ShearCOH;
    d.GraphicGroupOpening("Initial-friction-line");
    d.GraphicLineColor(0);
    d.GraphicDrawWidth(0.75f);
    // The envelope runs from the cohesion at zero normal stress to its height at the largest
    // diagram stress.
    d.GraphicDrawLine(x0, YPlotM(C), XPlotM(d1), YPlotM(m.EnvelopeEnd));
    // A flood fill spreads over what is already on the picture, so the circles and the friction
    // line have to be drawn first. It touches the screen picture directly and is skipped for
    // exports.
    if (mohrTab && !mExports.Any() && m.FillsActivation) {
      pic.FillStyle(vb::vbFSSolid);
      pic.FillColor(MohrBackColor());
      pic.FloodFill(static_cast<float>(mOrvaneMain::RoundHalfEven(XPlotM(m.FillSeedN), 0)),
                    static_cast<float>(mOrvaneMain::RoundHalfEven(YPlotM(m.FillSeedT), 0)), 0);
      // Back to transparent, or shapes drawn later on this picture would be filled too.
      pic.FillStyle(vb::vbFSTransparent);
    }
    d.GraphicGroupClosing();
    d.GraphicGroupOpening("Area of fault activationn");
    // The drawer takes slots 1 to 3 per circle and slots 1 and 2 of the crossings, in picture
    // units.
    std::array<float, 4> delta{}, rMohr{}, cX{}, start{}, end{};
    std::array<std::array<float, 3>, 4> Xi{}, Yi{};
    for (std::size_t s = 1; s <= 3; ++s) {
      const MohrActivationArc& a = m.Activation[s - 1];
      const MohrCircle& c = m.DiagramCircles[s - 1];
      delta[s] = a.Crossing;
      // Without a crossing the coordinates stay 0, and Crossing in delta tells the drawer so.
      if (a.Crossing > 0) {
        for (std::size_t j = 1; j <= 2; ++j) {
          Xi[s][j] = XPlotM(a.N[j]);
          Yi[s][j] = YPlotM(a.T[j]);
        }
      }
      rMohr[s] = c.Radius * L / 100.0f;
      cX[s] = XPlotM(c.Centre);
      start[s] = a.Start;
      end[s] = a.End;
    }
    d.DrawMohrActivationField(delta, Xi[1], Yi[1], Xi[2], Yi[2], Xi[3], Yi[3], rMohr, cX,
                              YPlotM(0), start, end);
    d.GraphicGroupClosing();
  }

  // Mohr domains on the largest circle.
  if (L != 0 && mSettings.Method.DisplayMohrDomains) {
    d.GraphicGroupOpening("Mohr-domains");
    d.GraphicDrawStyle(1);
    for (const MohrDomainArc& a : m.Domains) {
      // A domain's centre comes either as a percentage of the axis or as a stress magnitude, and
      // each needs its own transform. The radius is a percentage in both cases: 50 on an axis of
      // 400 gives 200.
      const float cx = a.CentreInDiagramUnits ? XPlotM(a.CentreN) : Xplot(a.CentreN);
      const float cy = a.OnAxis ? y0 : Yplot(a.CentreT);
      d.GraphicDrawArc(cx, cy, a.Radius * L / 100.0f, a.Start, a.End, 1, false);
    }
    d.GraphicDrawStyle(0);
    d.GraphicGroupClosing();
  }

  // Data points.
  if (mData.Count >= 1) {
    d.GraphicGroupOpening("Mohr-points");
    // Kept outside the loop so that a value carries over to the next datum; a first datum without
    // a tendency uses 0.
    float ts = 0, td = 0;
    for (int i = 1; i <= mData.Count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      mSurfaces.Progress.Step(i);
      // Slip tendency goes before dilation tendency, and both before the data's own colours. With
      // none of them switched on, the point keeps colour 0.
      int c = 0;
      // A datum with no tendency of its own takes the colour of the one before.
      if (mSettings.Method.SlipTendency) {
        if (mResult.SlipRatioValid[k]) ts = mResult.SlipRatio[k];
        // Scaled by the largest ratio, so the colours span the full scale: 0.3 with a maximum of
        // 0.6 takes the colour of 0.5. A maximum of 0 would divide by zero and gives colour 0.
        c = sngMohrTsMax > 0 ? oFunctions.SlipTendencyColor(ts / sngMohrTsMax) : 0;
      } else if (mSettings.Method.DilationTendency) {
        // One flag holds for the whole result, unlike the flag per datum for slip, so when it is
        // off every point takes the colour of 0.
        if (mResult.DilationValid) td = mResult.DilationTendency[k];
        c = oFunctions.SlipTendencyColor(td);
      } else if (mSettings.Net.DataColorPalette) {
        c = mData.Color[k];
      }
      if (c < 0) c = 0;
      d.ObjectID("Mohr-Point-" + DatumIdentifier(i));
      // Scale 1 and false mean an unmarked point without a failure line, so the two failure
      // coordinates are not read. Data of zero weight are dropped inside the call.
      PlotMohrPoint(mInput.Nmag[k], mInput.Tmag[k], mInput.Weight[k], mData.Sense[k], mData.Activation[k], 1, c,
                    false, 0, 0);
    }
    d.GraphicGroupClosing();

    // Legend of the data symbols.
    if (mSettings.Net.DisplayDetails && mohrTab && mSettings.Method.DisplayDataType && mSettings.Method.DisplayDataTypeLegend) {
      d.GraphicGroupOpening("Mohr-points-Legend");
      const float u = W / 100.0f;
      const struct {
        const char* text;
        int symbol;
      } entries[] = {{"NF", 14}, {"RF", 4}, {"XF", 15}, {"HJ", 5},
                     {"CJ", 6},  {"TJ", 16}, {"UJ", 3}, {"XJ", 2}};
      // The bound must follow the number of entries. Rows are 4 units apart, a unit being 1% of
      // the width: entry 2 has its symbol at 11 units and its text at 9.
      for (int k = 0; k <= 7; ++k) {
        float x = 91.0f * u, y = static_cast<float>(4 * k + 3) * u;
        d.PlotSymbol(x, y, sngSymbolSize, entries[k].symbol, 0);
        d.GraphicDrawText(94.0f * u, static_cast<float>(4 * k + 1) * u, entries[k].text, H / 35.0f,
                          0, 20);
      }
      d.GraphicGroupClosing();
    }
  }

  // Tendency scale.
  if (mohrTab && (mSettings.Method.SlipTendency || mSettings.Method.DilationTendency)) {
    d.GraphicGroupOpening(mSettings.Method.SlipTendency ? "Slip-tendency-Scale" : "Dimation-tendency-Scale");
    d.GraphicDrawWidth(2);
    // The colour bar fills 25 to 75% of the axis with narrow strips: t = 10 shows the colour of
    // 0.2 at 35%.
    for (float t = 0; t <= 50.0f; t += 0.2f) {
      const int c = oFunctions.SlipTendencyColor(t / 50.0f);
      d.ObjectID(oFunctions.strSlipTendencyColorRGB);
      d.GraphicLineColor(c);
      d.GraphicDrawLine(XPlotM(t + 25), YPlotM(57), XPlotM(t + 25), YPlotM(61));
    }
    d.GraphicLineColor(0);
    d.GraphicDrawWidth(1);
    d.GraphicGroupOpening("Frame");
    d.ObjectID("Frame-Border");
    // Slot 0 is a filler; the four corners sit in slots 1 to 4, matching the count of 4 given to
    // the polyline.
    const std::array<float, 5> fx{0, XPlotM(25), XPlotM(75), XPlotM(75), XPlotM(25)};
    const std::array<float, 5> fy{0, YPlotM(61), YPlotM(61), YPlotM(57), YPlotM(57)};
    d.GraphicDrawPolyLine(fx, fy, 4, 1, true);
    d.GraphicDrawText(XPlotM(25), YPlotM(66),
                      mSettings.Method.SlipTendency ? "Normalised Slip Tendency TsN"
                                   : "Normalised Dilation Tendency TdN",
                      0.9f * H / 35.0f, 0, 20);
    // Six ticks, labelled 0 to 1 in steps of 0.2 and placed by the same t + 25 as the strips, so
    // that they line up with the colours.
    for (int t = 0; t <= 50; t += 10) {
      const std::string text = mOrvaneMain::SingleToLocaleString(
          static_cast<float>(mOrvaneMain::RoundHalfEven(t / 50.0, 1)));
      d.ObjectID("Frame-tick-" + text);
      d.GraphicDrawLine(XPlotM(static_cast<float>(t + 25)), YPlotM(57),
                        XPlotM(static_cast<float>(t + 25)), YPlotM(56));
      // Starts 1% left of its tick, so the text sits roughly under it.
      d.GraphicDrawText(XPlotM(static_cast<float>(t + 24)), YPlotM(56), text, 0.9f * H / 35.0f, 0,
                        20);
    }
    d.GraphicGroupClosing();
    d.GraphicGroupClosing();
  }
}
