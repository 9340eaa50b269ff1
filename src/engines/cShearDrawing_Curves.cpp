// The stability and range curves of the optimisation engine, drawn small on the optimisation tab
// and large on the curves tab; the drawing the searches reach through their curve receiver.
#include "engines/cShearDrawing.h"

#include "engines/MisfitFunction.h"
#include "engines/cShearCurveDisplay.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// The searches' curves go to the engine's own drawing.
class EngineCurveDrawing : public cShearCurveDisplay {
 public:
  // The adapter keeps only a reference, so the drawing must outlive it. That holds while the
  // drawing itself owns the adapter through oCurveDrawing.
  explicit EngineCurveDrawing(cShearDrawing& engine) : engine_(engine) {}
  void RegressionGraphicDisplay(const std::vector<float>& XI, const std::vector<float>& YI,
                                const std::vector<float>& Yx, int nx, int intRotObject,
                                bool bOptimCheck, const std::string& DisplayTab, float X4optimY,
                                float optimY, float sngFctVarAmp,
                                float sngAntiClockRotUncertainty, float sngClockRotUncertainty,
                                float YvarLevel) override {
    engine_.RegressionGraphicDisplay(XI, YI, Yx, nx, intRotObject, bOptimCheck, DisplayTab,
                                     X4optimY, optimY, sngFctVarAmp, sngAntiClockRotUncertainty,
                                     sngClockRotUncertainty, YvarLevel);
  }

 private:
  cShearDrawing& engine_;
};

constexpr auto& Rounded = mOrvaneMain::RoundedToLocaleString;

// A rounded label whose whole values keep ".0" (with a dot, whatever the locale).
std::string WithPointZero(double v, int decimals) {
  // Rounding comes first, so the test for a whole value sees the rounded number: 2.96 at one
  // decimal becomes 3 and prints "3.0", while 2.94 becomes 2.9 and goes through the locale. A
  // whole value gets a single ".0" even when two decimals are asked for.
  const double r = mOrvaneMain::RoundHalfEven(v, decimals);
  // The limit of 1e9 keeps the cast to long long in range; larger values take the locale route
  // below.
  if (r == std::floor(r) && std::fabs(r) < 1e9)
    return std::to_string(static_cast<long long>(r)) + ".0";
  return mOrvaneMain::SingleToLocaleString(static_cast<float>(r));
}

}  // namespace

namespace {

// The range is tested on the signed index before the conversion, because -1 turned into a size_t
// would become a huge array index. The text passed in becomes the exception's message.
size_t CheckedSlot(int i, const char* what) {
  if (i < 0 || i > 6) throw std::out_of_range(what);
  return static_cast<size_t>(i);
}

}  // namespace

std::string cShearDrawing::EPSgraphic(int i) const {
  return strEPSgraphic[CheckedSlot(i, "EPSgraphic index")];
}
std::string cShearDrawing::DXFgraphic(int i) const {
  return strDXFgraphic[CheckedSlot(i, "DXFgraphic index")];
}
std::string cShearDrawing::SVGgraphic(int i) const {
  return strSVGgraphic[CheckedSlot(i, "SVGgraphic index")];
}
std::string cShearDrawing::EPSgraphic2(int i) const {
  // The result is empty for every valid index, but the check still runs so that a bad index throws
  // here just as it does in EPSgraphic.
  CheckedSlot(i, "EPSgraphic2 index");
  return std::string();
}
std::string cShearDrawing::DXFgraphic2(int i) const {
  CheckedSlot(i, "DXFgraphic2 index");
  return std::string();
}

void cShearDrawing::AttachCurveDrawing() {
  // A receiver that is already set is left in place, so calling this again changes nothing.
  // Otherwise the adapter is made once and handed over as a raw pointer, which makes oCurveDrawing
  // responsible for keeping it alive while the search may call it.
  if (mSearch.CurveReceiver()) return;
  if (!oCurveDrawing) oCurveDrawing = std::make_shared<EngineCurveDrawing>(*this);
  mSearch.CurveReceiver(oCurveDrawing.get());
}

// Works in fixed order: choose picture and slot, set up the shared drawer, draw frame, axes and
// headers, then the points and the optimum. The scales found for the axes also place the curve, so
// they must be computed first. Once the drawer is set up, each way out goes through finish, which
// puts its switches back.
void cShearDrawing::RegressionGraphicDisplay(
    const std::vector<float>& XI, const std::vector<float>& YI, const std::vector<float>& /*Yx*/,
    int nx, int intRotObject, bool bOptimCheck, const std::string& DisplayTab, float X4optimY,
    float optimY, float sngFctVarAmp, float sngAntiClockRotUncertainty,
    float sngClockRotUncertainty, float YvarLevel) {
  if (intRotObject < 1 || intRotObject > 5) return;
  const bool optimTab = DisplayTab == "OptimTab";
  // Objects 1 to 3 are rotations about the stress axes, 4 is R and 5 is R'. Object 2, for example,
  // uses picture 1 and text slot 3. R and R' share picture 3 and slot 5, so whichever is drawn
  // later replaces the other.
  const auto pictureIndex = static_cast<std::size_t>(intRotObject <= 3 ? intRotObject - 1 : 3);
  const auto slot = static_cast<std::size_t>(intRotObject <= 3 ? intRotObject + 1 : 5);
  forms::PictureBox* pct =
      optimTab ? mControls.OptimCurves[pictureIndex] : mControls.RegressionCurves[pictureIndex];
  if (!pct) return;
  // Points are stored from entry 1, so vectors of 17 entries hold at most 16 points. Empty vectors
  // give -1, the loops below then do not run, and the X axis ends the drawing early.
  nx = std::min(nx, static_cast<int>(std::min(XI.size(), YI.size())) - 1);
  cStereonet& d = CurveStereonet();
  ::Picture& pic = pct->Surface();
  d.TransferPicture(&pic);
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
  const bool vector = mView.Exports.Any();

  pct->BackColor(
      static_cast<forms::Color>(mView.GraphicBooleans(0) ? mView.GraphicLongs(0) : 0xFFFFFF));
  d.DisplayTextSize(mView.Settings.Net.DisplayTextSize);
  mView.HandGraphicSlots(d);
  if (!vector) {
    pic.ClearPicture();
    pic.AutoRedraw(true);
    pic.FontName("Verdana");
  }
  // The switches are set again on each call because finish turns the recording off once the text
  // has been taken.
  d.SetExports(mView.Exports);
  d.FilePathName(mView.FilePathName);
  d.GraphicFileName(mView.GraphicFileName);

  // Hands the text with its trailer to the curve's slot; an early end hands an empty figure.
  const auto finish = [&](bool complete) {
    // The drawer is shared by all curves, so the text switch that a small thumbnail may have
    // turned off has to be restored here.
    d.ScreenTexts(true);
    if (!vector) {
      pic.AutoRedraw(false);
      return;
    }
    // Only an export gets this far, so on screen the axes drawn before an early end stay visible.
    // For an export the figure is started again, which also drops the groups that were still open
    // at the early return.
    if (!complete) {
      d.InitialiseNetGraphic();
      d.GraphicComment("Regression diagram");
    }
    const std::string nl = "\r\n";
    // One format is stored per call, the first that is switched on in this order. The text is read
    // before the switch is cleared, and each format needs its own closing lines to be a complete
    // document.
    if (mView.Exports.EPS) {
      strEPSgraphic[slot] =
          d.NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EndDocument";
      d.EPS(false);
    } else if (mView.Exports.EPS2) {
      strEPSgraphic[slot] =
          d.NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EOF";
      d.EPS2(false);
    } else if (mView.Exports.DXF || mView.Exports.DXF2) {
      strDXFgraphic[slot] =
          d.NetDXFString() + nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
      d.DXF(false);
      d.DXF2(false);
    } else if (mView.Exports.SVG) {
      strSVGgraphic[slot] = d.NetSVGString() + nl + "  </g>" + nl + "</svg>";
      d.SVG(false);
    }
  };

  d.InitialiseNetGraphic();
  d.GraphicComment("Regression diagram");
  // Scales the drawer's picture height against 5400: a picture 2700 high gives a factor of 2. A
  // height of zero is skipped to avoid the division.
  if (pct->Height() > 0) d.PCTHeightScale(5400.0f / static_cast<float>(pct->Height()));
  d.GraphicLineColor(0);
  d.GraphicDrawWidth(0.75f);
  d.GraphicTextFontName(20);

  // The frame runs from 0.14 to 0.96 of the width. Y grows downwards, so the top edge is yb - h:
  // 0.15 of the height on the optimisation tab and 0.2 on the curves tab.
  const float x0 = 0.14f * W, w = 0.82f * W, yb = (optimTab ? 0.75f : 0.8f) * H, h = 0.6f * H;
  const float K = optimTab ? H / 17.0f : H / 22.0f;
  // A thumbnail too small for legible labels shows its curve without text (its tab shows it whole).
  d.ScreenTexts(d.ScreenTextLegible(K));
  const auto line = [&](const std::string& id, float xa, float ya, float xb, float yb2) {
    d.ObjectID(id);
    d.GraphicDrawLine(xa, ya, xb, yb2);
  };
  const auto text = [&](const std::string& id, float x, float y, const std::string& t, float size) {
    d.ObjectID(id);
    d.GraphicDrawText(x, y, t, size, 0, 20);
  };

  d.GraphicGroupOpening("Axes");
  line("Y-axis-left", x0, yb - h, x0, yb);
  line("X-axis-bottom", x0, yb, x0 + w, yb);
  line("Y-axis-right", x0 + w, yb, x0 + w, yb - h);
  d.GraphicGroupClosing();

  // Y axis.
  float ymax = 0, ymin = 10000;
  for (int i = 1; i <= nx; ++i) {
    const auto k = static_cast<std::size_t>(i);
    ymax = std::max(ymax, YI[k]);
    ymin = std::min(ymin, YI[k]);
  }
  float P = 0;
  // A stability curve is drawn from zero. A range curve starts a tenth of its span below the
  // lowest value, but not below zero: values from 20 to 30 give an axis from 19 to 30, so P
  // becomes 11. A flat range curve leaves P at 0, which stops the drawing before the points are
  // placed.
  if (bOptimCheck) {
    ymin = 0;
    P = ymax;
  } else {
    P = ymax - ymin;
    ymin = std::max(0.0f, ymin - P / 10.0f);
    P = ymax - ymin;
  }
  if (P < 0) P = 0;
  d.GraphicGroupOpening("Y-Axis");
  text("Y-Title", 0.03f * W, (optimTab ? 0.05f : 0.1f) * H, MisfitFunctionName(mView.Function), K);
  d.GraphicGroupOpening("Y-Ticks");
  for (int i = 0; i <= 10; ++i) {
    const float y = yb - static_cast<float>(i) * h / 10.0f;
    line("Y-Tick_" + std::to_string(i) + "-left", x0 - 0.015f * W, y, x0, y);
    line("Y-Tick_" + std::to_string(i) + "-right", x0 + w, y, x0 + w + 0.015f * W, y);
  }
  d.GraphicGroupClosing();
  d.GraphicGroupOpening("Y-Labels");
  for (int i : {0, 5, 10}) {
    const float y = yb - static_cast<float>(i) * h / 10.0f;
    const double v = ymin + P * i / 10.0;
    std::string label;
    // The origin of a stability curve is written as a plain "0", since the one-decimal form used
    // for small values would print "0.0".
    if (bOptimCheck && i == 0)
      label = "0";
    else if (ymax >= 10)
      label = Rounded(v, 0);
    else
      label = WithPointZero(v, 1);
    text("Y-Tick_" + std::to_string(i) + "-label", 0.02f * W, y - 0.02f * H, label, K);
  }
  d.GraphicGroupClosing();
  d.GraphicGroupClosing();

  // X axis.
  float xmax = 0, xmin = 10;
  for (int i = 1; i <= nx; ++i) {
    const auto k = static_cast<std::size_t>(i);
    xmax = std::max(xmax, XI[k]);
    xmin = std::min(xmin, XI[k]);
  }
  float Z = xmax - xmin;
  d.GraphicGroupOpening("X-Axis");
  // The span is negative only when there was no point to read: xmax is still 0 and xmin still 10,
  // giving -10.
  if (Z < 0) {
    finish(false);
    return;
  }
  const bool rotation = intRotObject <= 3;
  std::string xTitle = rotation
                           ? (mView.Exports.SVG ? "Rotation angle (deg.)" : "Rotation angle (°)")
                       : intRotObject == 4 ? "R (S2-S3)/(S1-S3)"
                                           : "R' value";
  float titleX = optimTab ? 0.18f * W : 0.32f * W;
  if (intRotObject == 5) titleX = optimTab ? 0.4f * W : 0.42f * W;
  text("X-Title", titleX, (optimTab ? 0.89f : 0.92f) * H, xTitle, optimTab ? H / 17.0f : H / 22.0f);
  d.GraphicGroupOpening("X-Ticks");
  // Rotations and R have 16 divisions with a major tick on every second one, and four label steps
  // put a label on every other major tick. R' has six major ticks, each with its own label.
  int n = 4;
  if (intRotObject == 5) {
    for (int i = 0; i <= 6; ++i) {
      const float x = x0 + static_cast<float>(i) * w / 6.0f;
      line("X-Tick_" + std::to_string(i) + "-major", x, yb + 0.03f * H, x, yb);
    }
    if (!optimTab)
      for (int j = 0; j <= 30; ++j) {
        const float x = x0 + static_cast<float>(j) * w / 30.0f;
        line("X-Tick_" + mOrvaneMain::SingleToLocaleString(x) + "-minor", x, yb + 0.015f * H, x,
             yb);
      }
    n = 6;
  } else {
    for (int i = 0; i <= 16; ++i) {
      const float x = x0 + static_cast<float>(i) * w / 16.0f;
      if (i % 2 == 0)
        line("X-Tick_" + std::to_string(i) + "-major", x, yb + 0.03f * H, x, yb);
      else
        line("X-Tick_" + std::to_string(i) + "-minor", x, yb + 0.015f * H, x, yb);
    }
  }
  d.GraphicGroupClosing();
  d.GraphicGroupOpening("X-labels");
  std::vector<std::string> labels;
  std::vector<float> xs, widths;
  const bool screen = !vector && d.TextScale() != 0;
  if (screen) {
    // The font has to be set before TextWidth is called below, otherwise the widths would not
    // match the labels that are printed.
    pic.FontName("verdana");
    pic.FontBold(false);
    pic.FontSize(d.ScreenTextSize(K));
  }
  for (int i = 0; i <= n; ++i) {
    // The span decides the decimals: none above 10, one above 5, two otherwise. Angles from -40 to
    // 40 give -40, -20, 0, 20 and 40, while R from 0 to 1 gives "0.0", then 0.25, 0.5 and 0.75,
    // then "1.0".
    const double v = xmin + static_cast<double>(Z) * i / n;
    const std::string label = Z > 10 ? Rounded(v, 0) : WithPointZero(v, Z > 5 ? 1 : 2);
    float x = 0.09f * W + 1.01f * static_cast<float>(i) * w / static_cast<float>(n);
    // A lone "0" is narrow and starts further right to sit under its tick. In the middle of four
    // steps it starts at about 0.54 of the width, with the tick at 0.55. The next line overrides
    // this offset for labels in the right half.
    if (label == "0") x = 0.125f * W + 1.01f * static_cast<float>(i) * w / static_cast<float>(n);
    if (i > n / 2.0) x = 0.1f * W + 1.01f * static_cast<float>(i) * w / static_cast<float>(n);
    // On screen the last labels end inside the picture: a small curve cut "3.0" to "3.(".
    if (screen) x = std::min(x, 0.995f * W - pic.TextWidth(label));
    labels.push_back(label);
    xs.push_back(x);
    widths.push_back(screen ? pic.TextWidth(label) : 0.0f);
  }
  // On screen the labels keep their point size in a small curve: where they would print over one
  // another, every second (or third...) major tick is labelled, the first and the last always.
  int step = 1;
  if (screen) {
    const float gap = pic.TextWidth(" ");
    // Tests neighbours s steps apart: the left label's end plus one space may not pass the start
    // of the next.
    const auto apart = [&](int s) {
      for (int i = s; i <= n; i += s)
        if (xs[static_cast<std::size_t>(i - s)] + widths[static_cast<std::size_t>(i - s)] + gap > xs[static_cast<std::size_t>(i)]) return false;
      return true;
    };
    // The fallback labels just the two ends and is not itself tested for overlap. Only divisors of
    // n are tried, so the last label is always reached: steps 1, 2 and 3 for n = 6.
    step = n;
    for (int s = 1; s < n; ++s)
      if (n % s == 0 && apart(s)) {
        step = s;
        break;
      }
  }
  for (int i = 0; i <= n; i += step)
    text("X-Tick_" + std::to_string(i) + "-label", xs[static_cast<std::size_t>(i)], (optimTab ? 0.82f : 0.85f) * H,
         labels[static_cast<std::size_t>(i)], K);
  d.GraphicGroupClosing();
  d.GraphicGroupClosing();

  // Headers.
  d.GraphicGroupOpening("Headers");
  if (!optimTab) {
    std::string title;
    if (intRotObject == 4)
      title = bOptimCheck ? "Stability of R values" : "Range of R values";
    else if (intRotObject == 5)
      title = bOptimCheck ? "Stability of R' values" : "Range of R' values";
    else
      title = (bOptimCheck ? "Stability around Sigma" : "Rotation around Sigma") +
              std::to_string(intRotObject);
    text("Title", 0.25f * W, 0.01f * H, title, H / 20.0f);
    // The amplitude is a fraction, so 0.05 is shown as 5 percent.
    const std::string A = Rounded(double(sngFctVarAmp) * 100.0, 0);
    const std::string X = Rounded(X4optimY, 2), Y = Rounded(optimY, 2);
    // A negative optimum brings its own minus sign and zero takes none, so a plus is added only
    // for positive values.
    const std::string S = X4optimY > 0 ? "+" : "";
    const std::string M = IsMaximised(mView.Function) ? " Max. = " : " Min. = ";
    const std::string F = MisfitFunctionName(mView.Function);
    std::string description;
    float dx = 0.2f * W;
    if (bOptimCheck) {
      dx = 0.15f * W;
      if (rotation)
        description = "Var.: " + A + "%  Rot: " + X + (mView.Exports.SVG ? "deg. -" : "° -") +
                      Rounded(sngAntiClockRotUncertainty, 1) + "/+" +
                      Rounded(sngClockRotUncertainty, 1);
      else
        description = "Var.: " + A + "%  R': " + X + " -" + Rounded(sngAntiClockRotUncertainty, 2) +
                      "/+" + Rounded(sngClockRotUncertainty, 2);
    } else if (rotation) {
      description =
          F + M + Y + " for " + S + X + (mView.Exports.SVG ? "deg. rotation" : "° rotation");
    } else {
      description = F + M + Y + (intRotObject == 4 ? " for R: " : " for R': ") + S + X;
    }
    text("Description", dx, 0.1f * H, description, H / 22.0f);
  } else if (rotation) {
    // The small curves of the optimisation tab name the axis they turn about.
    text("Title", 0.4f * W, (optimTab ? 0.05f : 0.1f) * H, "Around Sigma" + std::to_string(intRotObject), K);
  }
  d.GraphicGroupClosing();

  // Curve.
  d.GraphicGroupOpening("Regression");
  d.GraphicGroupOpening("Regression-Line");
  // Both spans are divisors in px and py, so a curve without extent in either direction ends here
  // instead of dividing by zero.
  if (Z == 0 || P == 0) {
    finish(false);
    return;
  }
  // Maps a data value linearly onto the frame: with X from -40 to 40, a value of 0 lands at half
  // the width of the frame. Values outside the axis are not clamped and fall outside the frame.
  const auto px = [&](float v) { return x0 + (v - xmin) * w / Z; };
  const auto py = [&](float v) { return yb - (v - ymin) * h / P; };
  d.GraphicLineColor(0xFF0000);
  for (int i = 1; i <= nx; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.ObjectID("Point-" + std::to_string(i));
    d.GraphicDrawCircle(px(XI[k]), py(YI[k]), W / 500.0f, 0);
  }
  d.GraphicGroupClosing();
  d.GraphicLineColor(0xFF);
  const float xOpt = px(X4optimY);
  line("Optimal-rotation-line", xOpt, yb - h, xOpt, yb);
  if (bOptimCheck) {
    d.GraphicGroupOpening("Uncertainty-range");
    d.ObjectID("Optimal-value");
    d.GraphicDrawCircle(xOpt, py(optimY), W / 50.0f, 1);
    // Both uncertainties are distances from the optimum, not positions: an optimum at 2 with 3
    // anticlockwise and 4 clockwise gives bars at -1 and 6. The horizontal bar joins them at the
    // height of YvarLevel.
    const float yv = py(YvarLevel);
    const float xPlus = px(X4optimY + sngClockRotUncertainty);
    const float xMinus = px(X4optimY - sngAntiClockRotUncertainty);
    line("vertical-bar-max", xPlus, yv, xPlus, yb);
    line("vertical-bar-min", xMinus, yv, xMinus, yb);
    line("horizontal-bar", xMinus, yv, xPlus, yv);
    d.GraphicGroupClosing();
  }
  d.GraphicGroupClosing();
  // Has to stay last, because it takes the recorded text and switches the recording off.
  finish(true);
}
