/*
 * Sorts the selected grid rows into lineaments and data, then works out from them the colour of a
 * datum, the ticks and text beside the net, and the datum under a cursor. MakeStereoInput comes
 * first: both searches walk the StereoInput it returns. Its lists start at index 1 behind a
 * placeholder, and each datum and its grid row are added in step. No state is kept between calls;
 * the triangle's geometry is made from the picture's size and handed back by value.
 */
#include "engines/cProcessingStereoInterface_Data.h"

#include <algorithm>
#include <cmath>

#include "engines/EngineSettings.h"
#include "engines/cProcessingRosesInterface_Data.h"
#include "engines/mEngineCommon.h"
#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"

namespace {

using mEngineCommon::GridOrientation;
using mEngineCommon::WholeNumber;

// A whole number of a text that looks numeric; a text that looks numeric but holds no whole
// number counts as a failed step.
bool ReadWhole(const std::string& text, float& value, int& failed) {
  // Text that does not look numeric leaves value as the caller set it and is no failure, so such
  // an axis cell keeps the datum's -1.
  if (!mOrvaneMain::IsNumericText(text)) return false;
  if (WholeNumber(text, value)) return true;
  ++failed;
  return false;
}

// The fraction of one axis for the Frohlich colour: 1 at plunge 0, 0.75 at 30 (sine 0.5) and 0 at
// 90.
float SquaredCosine(float plunge) {
  const double s = std::sin(cOrvaneFunctions().RAD(plunge));
  return static_cast<float>(1.0 - s * s);
}

}  // namespace

StereoInput MakeStereoInput(const std::vector<TakenRow>& rows, const StereoIntakeOptions& o) {
  StereoInput in;
  int digit = 0;  // the subset digit of the last row that had one
  for (const TakenRow& r : rows) {
    // Counted before the type is looked at, so the total includes lineaments and the rows skipped
    // below.
    ++in.SelectedCount;
    if (!mOrvaneMain::IsNumericText(r.Type)) continue;
    if (r.Type == "11" || r.Type == "12") {
      // For a lineament the plane cell holds the azimuth and the line cell the length. Both lists
      // get an entry even when a cell is not numeric, which keeps their indices matched.
      in.LineamentAzimuth.push_back(mOrvaneMain::IsNumericText(r.Plane) ? mOrvaneMain::SingleFromString(r.Plane) : 0.0f);
      in.LineamentLength.push_back(mOrvaneMain::IsNumericText(r.Line) ? mOrvaneMain::SingleFromString(r.Line) : 0.0f);
      continue;
    }
    StereoDatum d;
    float key = 0;
    ReadWhole(r.Key, key, in.FailedSteps);
    d.DataIndex = static_cast<int>(key);
    d.Id = r.Id;

    long long colour = r.ForeColor;
    if (o.ColorBySubset) {
      // Only the last character counts, so "12" gives digit 2. A row without a usable index keeps
      // the digit of an earlier datum, or 0 at the start, which makes its colour depend on row
      // order.
      if (mOrvaneMain::IsNumericText(r.WorkingIndex) && r.WorkingIndex.back() >= '0' && r.WorkingIndex.back() <= '9')
        digit = r.WorkingIndex.back() - '0';
      colour = o.SubsetColor[static_cast<std::size_t>(digit)];
    }
    // A colour that does not fit a non-negative int becomes 0, black.
    d.Color = colour < 0 || colour > 0x7FFFFFFF ? 0 : static_cast<int>(colour);

    float type = 0;
    ReadWhole(r.Type, type, in.FailedSteps);
    d.Type = static_cast<int>(type);
    // The strike is derived only from an orientation that was read; otherwise it stays 0.
    if (GridOrientation(r.Plane, d.PlaneDip, d.PlaneDipDirection, &in.FailedSteps))
      d.PlaneStrike = mEngineCommon::StrikeOfDipDirection(d.PlaneDipDirection);
    GridOrientation(r.Line, d.LinePlunge, d.LineAzimuth, &in.FailedSteps);
    d.SlipSense = r.Sense;
    // With weighting on, a cell that is not numeric weighs 0, and StereoAxesShown then hides the
    // datum's axes. With it off the default of 1 stands.
    if (o.Weighting)
      d.Weight = mOrvaneMain::IsNumericText(r.WeightFactor) ? mOrvaneMain::SingleFromString(r.WeightFactor) : 0.0f;

    float activation = 0;
    ReadWhole(r.Activation, activation, in.FailedSteps);
    d.Activation = static_cast<int>(activation);
    // The pointers follow the order of r.Axes, so the two must change together.
    float* axes[8] = {&d.PPl, &d.PAz, &d.BPl, &d.BAz, &d.TPl, &d.TAz, &d.SHmax, &d.Shmin};
    for (std::size_t k = 0; k < 8; ++k) ReadWhole(r.Axes[k], *axes[k], in.FailedSteps);
    d.Regime = r.Regime;

    in.Data.push_back(d);
    in.Rows.Add(r.Row, d.DataIndex);
    if (d.Type <= 7) {
      in.RoseStrike.push_back(d.PlaneStrike);
      in.RoseWeight.push_back(d.Weight);
    }
  }
  return in;
}

int StereoDatumColour(const StereoDatum& d, const EngineSettings& s) {
  if (s.Subsets.ColorByFrohlich) {
    // Tested before anything else because -1 marks a missing axis and is no plunge to take a sine
    // of.
    if (d.PPl == -1.0f || d.BPl == -1.0f || d.TPl == -1.0f) return 0;
    if (d.Regime == "XF") return 0x646464;
    int colour = 0;
    cStereonet::FrohlichColor(SquaredCosine(d.PPl), SquaredCosine(d.BPl), SquaredCosine(d.TPl), colour);
    return colour;
  }
  return s.Net.DataColorPalette ? d.Color : 0;
}

bool StereoAxesShown(const StereoDatum& d, bool useAllData) {
  return d.Weight != 0 && (d.Activation <= 1 || useAllData) && d.Regime != "U";
}

bool StereoRosesOnly(const EngineSettings& s, int dataCount, int lineamentCount) {
  const bool plotted = (s.Net.PlotData || s.Net.DisplayPBTaxes) && dataCount > 0;
  const bool rose = (lineamentCount > 0 && s.Rose.NetRoseLineament) || (s.Rose.NetRoseBG && dataCount > 0);
  return !plotted && rose;
}

std::vector<StereoTick> StereoRimTicks(float cx, float cy, float R) {
  std::vector<StereoTick> ticks;
  cOrvaneFunctions f;
  auto round3 = [](double v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 3)); };
  for (int k = 0; k < 360; k += 90) {
    for (int j = 10; j <= 80; j += 10) {
      StereoTick t;
      t.Angle = k + j;
      const double a = f.RAD(static_cast<float>(t.Angle));
      // Y is subtracted because picture coordinates grow downwards while angles run
      // counter-clockwise. With centre (100, 100) and R 50, the tick at 30 degrees runs from
      // (143.301, 75) to (145.466, 73.75), a twentieth of the radius long.
      t.X1 = round3(cx + R * std::cos(a));
      t.Y1 = round3(cy - R * std::sin(a));
      t.X2 = round3(cx + 1.05 * R * std::cos(a));
      t.Y2 = round3(cy - 1.05 * R * std::sin(a));
      ticks.push_back(t);
    }
  }
  return ticks;
}

std::vector<StereoTextLine> StereoDetailLines(const EngineSettings& s, int dataCount, int lineamentCount, float u) {
  std::vector<StereoTextLine> lines;
  // Plotted data take precedence: the projection and the count stand here even when roses are
  // drawn too.
  if ((s.Net.PlotData || s.Net.DisplayPBTaxes) && dataCount > 0) {
    lines.push_back({280 * u, 0, std::string(s.Net.PROJECTION ? "Wulf" : "Schmidt") +
                                     (s.Net.Hemisphere ? " Upper" : " Lower")});
    lines.push_back({290 * u, 15 * u, "data: " + std::to_string(dataCount)});
  } else if (StereoRosesOnly(s, dataCount, lineamentCount)) {
    lines.push_back({230 * u, 0, std::string(s.Rose.RoseType ? "Moving av.," : "Binned,") +
                                     (s.Rose.RoseProjection ? " equal area" : " Linear")});
    lines.push_back({270 * u, 15 * u, s.Rose.RoseType ? "Aperture: " + std::to_string(s.Rose.RoseAperture)
                                                       : "Bin size: " + std::to_string(s.Rose.RoseBinSize)});
    if (s.Rose.NetRoseLineament)
      lines.push_back({270 * u, 30 * u, "segments: " + std::to_string(lineamentCount)});
    else
      lines.push_back({290 * u, 30 * u, "data: " + std::to_string(dataCount)});
  }
  return lines;
}

FrohlichTriangle MakeFrohlichTriangle(float scaleWidth, float scaleHeight) {
  FrohlichTriangle t;
  const float u = scaleHeight / 50.0f;
  t.Cx = scaleWidth / 2.0f;
  t.Cy = scaleHeight * (2.0f / 3.0f) * 0.97f;
  const float half = t.Cx - 4 * u;
  t.Side = 2 * half;
  // A third of the height of an equilateral triangle is the distance from its centroid to a side,
  // so the base lies r below the centre and the top 2r above it. A 60 by 50 picture gives u 1,
  // centre (30, 32.33), side 52, r 15.01, base at y 47.34 and top at 2.31.
  const float r = std::sqrt(t.Side * t.Side - t.Side * t.Side / 4.0f) / 3.0f;
  t.Height = 3 * r;
  t.VertexX = {0, t.Cx - half, t.Cx, t.Cx + half};
  t.VertexY = {0, t.Cy + r, t.Cy - 2 * r, t.Cy + r};
  return t;
}

std::array<float, 4> FrohlichCornerDistances(const FrohlichTriangle& t, float x, float y) {
  std::array<float, 4> d{};
  for (std::size_t k = 1; k <= 3; ++k) {
    const float dx = x - t.VertexX[k], dy = y - t.VertexY[k];
    // A triangle without a side yields 0 here instead of dividing by zero.
    d[k] = t.Side != 0 ? std::sqrt(dx * dx + dy * dy) / t.Side : 0.0f;
  }
  if (y > t.VertexY[1]) d[1] = 2;
  // The angle of the cursor from the vertical through a lower corner; level with the corner it
  // is a right angle.
  auto fromVertical = [&](std::size_t k) {
    const float h = std::fabs(t.VertexX[k] - x), v = std::fabs(t.VertexY[k] - y);
    return v == 0 ? static_cast<float>(M_PI / 2) : std::atan(h / v);
  };
  // Inside the triangle the angle at a lower corner is at least 30 degrees (0.524 radians) from
  // the vertical, so 0.5 leaves a small margin outside the slanted sides.
  if (fromVertical(1) < 0.5f) d[1] = 2;
  if (fromVertical(3) < 0.5f) d[3] = 2;
  return d;
}

int ClosestNetDatum(const StereoInput& in, const StereoPickOptions& o, float plunge, float azimuth, float tolerance) {
  cOrvaneSub sub;
  DirectionCosines C{};
  sub.cart(plunge, azimuth, C);
  // A datum changes the answer only with an angle below both the tolerance and the best angle
  // so far. The cosine of each angle (as AngleVector makes it) tells at once an angle that is
  // surely not below that limit; only the others are measured, so the answer is the same.
  double limitCos = 2, limitSin = -1;  // no angle is surely far
  auto setLimit = [&](float best) {
    const float t = std::min(tolerance, best);
    constexpr double margin = 1e-5;
    // Angles are never negative and the tests are strict, so a tolerance of 0 or less admits no
    // datum. A cosine is below 2 and its size above -1, so these bounds make angleOf answer 180
    // for everything.
    if (!(t > 0.0f && t <= 90.0f)) {
      limitCos = 2;
      limitSin = -1;
      return;
    }
    const double r = static_cast<double>(t) * M_PI / 180.0;
    // The margin widens both bounds so that rounding cannot discard an angle just below the limit;
    // an angle let through needlessly is only measured.
    limitCos = std::cos(r) - margin;
    limitSin = std::sin(r) + margin;
  };
  auto cosineTo = [&](const DirectionCosines& v) {
    const double a1 = v[1], a2 = v[2], a3 = v[3], b1 = C[1], b2 = C[2], b3 = C[3];
    const double la = std::sqrt(a1 * a1 + a2 * a2 + a3 * a3), lb = std::sqrt(b1 * b1 + b2 * b2 + b3 * b3);
    if (!(la > 0.0 && lb > 0.0)) return 1.0;  // measured
    return (a1 / la) * (b1 / lb) + (a2 / la) * (b2 / lb) + (a3 / la) * (b3 / lb);
  };
  // The angle to the cursor, or 180 when it is surely not below the limit.
  auto angleOf = [&](const DirectionCosines& v, bool circle) {
    const double d = cosineTo(v);
    // A great circle lies within t degrees when the pole's cosine is at most sin(t) in size. For t
    // 5 the bound is about 0.087: a pole 87 degrees away (0.052) is measured, one 80 degrees away
    // (0.174) is not.
    const bool nearAxis = !(d < limitCos), nearCircle = circle && !(std::fabs(d) > limitSin);
    if (!nearAxis && !nearCircle) return 180.0f;
    float a = 0;
    sub.AngleVector(v, C, a);
    return std::fabs(a);
  };
  auto angleTo = [&](float pl, float az) {
    DirectionCosines v{};
    sub.cart(pl, az, v);
    return angleOf(v, false);
  };
  float best = 90;
  setLimit(best);
  int found = 0;
  for (int i = 1; i <= in.DataCount(); ++i) {
    const StereoDatum& d = in.Data[static_cast<std::size_t>(i)];
    if (d.Type == 8) {
      // Zero in both values is what a datum starts with, so it counts as having no line; planes
      // are treated alike below.
      if (d.LinePlunge == 0 && d.LineAzimuth == 0) continue;
      const float a = angleTo(d.LinePlunge, d.LineAzimuth);
      if (a < tolerance && a < best) return i;
      continue;
    }
    if (d.PlaneDip == 0 && d.PlaneDipDirection == 0) continue;
    DirectionCosines dipLine{}, pole{};
    sub.cart(d.PlaneDip, d.PlaneDipDirection, dipLine);
    sub.polevec(dipLine, pole);
    // Great circles are near where the pole is a right angle away.
    const float a = angleOf(pole, !o.TangentLineation && o.DisplayGreatCircles);
    // Under tangent lineations the symbol stands at the pole, which g already measures: the
    // pole switch adds nothing there.
    float g = 180, q = 180;
    if (o.TangentLineation) g = a;
    else if (o.DisplayGreatCircles) g = a == 180.0f ? 180.0f : std::fabs(90 - a);
    if (!o.TangentLineation && o.DisplayPoles) q = a;
    float m = 180;
    // Tangent lineations are held in g too, so they can be picked only while the great circle
    // switch is on.
    if (o.DisplayGreatCircles && g < 180) m = g;
    if (o.DisplayPoles && q < m) m = q;
    if (o.DisplayPBTaxes) {
      // A missing axis (plunge -1) is never near the cursor.
      auto axis = [&](bool shown, float pl, float az) {
        if (!shown || pl == -1.0f) return;
        const float x = angleTo(pl, az);
        if (x < m) m = x;
      };
      axis(o.DisplayPaxis, d.PPl, d.PAz);
      axis(o.DisplayBaxis, d.BPl, d.BAz);
      axis(o.DisplayTaxis, d.TPl, d.TAz);
    }
    // Strict comparison keeps the earlier of two equally near data. Lowering the limit after each
    // find lets angleOf discard more of the data that follow.
    if (o.PlotData && m < tolerance && m < best) {
      found = i;
      best = m;
      setLimit(best);
    }
  }
  return found;
}

int ClosestTriangleDatum(const StereoInput& in, float dx, float dy,
                         const std::function<void(float, float, float, float&, float&)>& project) {
  for (int i = 1; i <= in.DataCount(); ++i) {
    const StereoDatum& d = in.Data[static_cast<std::size_t>(i)];
    if (d.Type >= 8 || d.PPl == -1.0f || d.BPl == -1.0f || d.TPl == -1.0f) continue;
    float h = 0, v = 0;
    project(d.PPl, d.BPl, d.TPl, h, v);
    // dy must count in the same direction as the offset v from project. A cursor at (10, 5) and a
    // point at (11, 7) are 2.24 apart, which is a hit.
    const float dist = std::hypot(h - dx, v - dy);
    if (dist < 3 && dist < 100) return i;
  }
  return 0;
}
