/*
 * Sorts selected grid rows into the rose tab's weighted lists and works out how planes show along
 * a section. One pass over the rows lets each type code decide which lists a row enters, while the
 * subset digit carries on from row to row. Result texts and the first failure travel back inside
 * the returned value, leaving the writing and reporting to the caller. ComputeApparentDips has to
 * run before FoldedApparentDip, because it fills the two fields the fold is given.
 */
#include "engines/cProcessingRosesInterface_Data.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/mEngineCommon.h"
#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

namespace {

namespace pg = ProcessingGridColumns;

bool Numeric(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

using mEngineCommon::Orientation;
using mEngineCommon::WholeNumber;

std::string OneDecimal(float v) {
  return mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven(v, 1)));
}

}  // namespace

RoseInput MakeRoseInput(const std::vector<TakenRow>& rows, const RoseIntakeOptions& o, cOrvaneSub& sub) {
  RoseInput in;
  int digit = 0;  // the subset digit of the last row that had one
  auto fail = [&in](const std::string& what) {
    if (in.Failure.empty()) in.Failure = what;
  };
  for (const TakenRow& r : rows) {
    ++in.SelectedCount;
    // The minor subset digit: the last character of the working index.
    if (!r.WorkingIndex.empty() && Numeric(r.WorkingIndex) && r.WorkingIndex.back() >= '0' &&
        r.WorkingIndex.back() <= '9')
      digit = r.WorkingIndex.back() - '0';
    else
      fail("Type mismatch: working index \"" + r.WorkingIndex + "\" in row " + std::to_string(r.Row));

    float type = 0;
    if (WholeNumber(r.Type, type)) {
      const int t = static_cast<int>(type);
      // Types 1 to 3 and 5 to 7 carry a plane and a line, 4 a plane alone, 8 a line alone. Type 9
      // has a plane, but its line goes to the current directions, so it gets no pitch or rake.
      const bool hasPlane = (t >= 1 && t <= 7) || t == 9;
      const bool hasLine = (t >= 1 && t <= 3) || (t >= 5 && t <= 8);
      const bool isCurrent = t == 9;
      const int colour = o.ColorBySubset ? o.SubsetColor[static_cast<std::size_t>(digit)] : static_cast<int>(r.ForeColor);
      const int listColour = colour < 0 ? 0 : colour;
      float key = 0;
      WholeNumber(r.Key, key);
      const int rowKey = static_cast<int>(key);
      const float factor = mOrvaneMain::SingleFromString(r.WeightFactor);

      RosePlane plane;
      if (hasPlane) {
        plane.Color = listColour;
        Orientation(r.Plane, plane.Dip, plane.DipDir);
        plane.Strike = mEngineCommon::StrikeOfDipDirection(plane.DipDir);
        plane.Subset = digit;
        in.Planes.Add(plane, factor, o.WeightingMode, o.Weighting, r.Row, rowKey, r.Id);
        in.Cells.push_back({r.Row, pg::colStrike, mOrvaneMain::SingleToLocaleString(plane.Strike)});
      }
      RoseLine line;
      if (hasLine) {
        line.Color = listColour;
        Orientation(r.Line, line.Plunge, line.Azimuth);
        line.Sense = r.Sense;
        line.Subset = digit;
        in.Lines.Add(line, factor, o.WeightingMode, o.Weighting, r.Row, rowKey, r.Id);
      }
      if (isCurrent) {
        RoseCurrent c;
        c.Color = listColour;
        float dipDir = 0;
        Orientation(r.Plane, c.PlaneDip, dipDir);
        c.PlaneStrike = mEngineCommon::StrikeOfDipDirection(dipDir);
        Orientation(r.Line, c.Plunge, c.Azimuth);
        c.Subset = digit;
        in.Currents.Add(c, factor, o.WeightingMode, o.Weighting, r.Row, rowKey, r.Id);
      }
      if (hasPlane && hasLine) {
        RoseAngle pitch;
        std::string direction;
        sub.FindPitchFromPlungeAzimuth(plane.Dip, plane.DipDir, line.Plunge, line.Azimuth, pitch.Angle, direction);
        pitch.Subset = digit;
        in.Cells.push_back({r.Row, pg::colPitch, OneDecimal(pitch.Angle)});
        in.Pitches.Add(pitch, factor, o.WeightingMode, o.Weighting, r.Row, rowKey, r.Id);
        // A sense of "XX" or none adds a pitch without a rake, so Rakes can be shorter than
        // Pitches and the two cannot share an index.
        if (line.Sense != "XX" && !line.Sense.empty()) {
          RoseAngle rake;
          std::string rakeText;
          float unusedPitch = 0;
          sub.FindRake(plane.Dip, plane.DipDir, line.Plunge, line.Azimuth, line.Sense, rake.Angle, rakeText,
                       unusedPitch);
          rake.Subset = digit;
          in.Rakes.Add(rake, factor, o.WeightingMode, o.Weighting, r.Row, rowKey, r.Id);
          in.Cells.push_back({r.Row, pg::colRake, OneDecimal(rake.Angle)});
        } else {
          // No rake without a slip sense: the column shows none rather than an earlier one.
          in.Cells.push_back({r.Row, pg::colRake, ""});
        }
      }
      // The kinematic and stress axes of the datum, when it has them and its axes count: it is
      // unactivated or neoformed, or every structure is used.
      const std::string& shmin = r.Axes[7];
      float activation = 0;
      // An activation of 2, say, leaves the axes out unless UseAllData is set.
      const bool counted = !WholeNumber(r.Activation, activation) || activation == 0 || activation == 1;
      if (shmin != "U" && !shmin.empty() && (o.UseAllData || counted)) {
        RoseAxis a;
        a.Color = colour;
        float* values[6] = {&a.Ppl, &a.Paz, &a.Bpl, &a.Baz, &a.Tpl, &a.Taz};
        for (std::size_t k = 0; k < 6; ++k) WholeNumber(r.Axes[k], *values[k]);
        if (!WholeNumber(r.Axes[6], a.SHmax)) a.SHmax = -1;
        if (!WholeNumber(r.Axes[7], a.Shmin)) a.Shmin = -1;
        a.Subset = digit;
        in.Axes.Add(a, factor, o.WeightingMode, o.Weighting, r.Row, rowKey, r.Id);
      }
    }
    // Even a row that entered no list counts here. Indices "13", "x", "21" give two rows to subset
    // 3 and one to subset 1, as the unreadable one keeps the digit before it.
    ++in.SubsetDataCount[static_cast<std::size_t>(digit)];
  }
  return in;
}

void ComputeApparentDips(RoseList<RosePlane>& planes, float sectionDip, float sectionStrike, cOrvaneSub& sub) {
  // The cut lies in both planes and so at right angles to both poles: it comes from the section's
  // pole n, worked out once, and each plane's pole.
  DirectionCosines s{}, n{};
  sub.cart(sectionDip, sectionStrike + 90.0f, s);
  sub.polevec(s, n);
  for (int i = 1; i <= planes.Count(); ++i) {
    RosePlane& p = planes[i];
    DirectionCosines d{}, pole{}, l{};
    sub.cart(p.Dip, p.DipDir, d);
    sub.polevec(d, pole);
    sub.vec(n, pole, l);
    // An azimuth of 360 is brought to 0 afterwards because the fold compares plain numbers: plunge
    // 30 with strike 0 gives 30 at azimuth 0 but would give 150 at 360.
    sub.circ(l, p.ApparentPl, p.ApparentAz);
    if (p.ApparentAz == 360.0f) p.ApparentAz = 0.0f;
  }
}

// Fits the rake to a compass circle: 0 goes to 270 at the left, 90 to 360 at the top, 91 to 1 and
// 180 to 90 at the right.
float ShiftedRake(float rake) { return rake > 90.0f ? rake - 90.0f : rake + 270.0f; }

// With strike 40, a line plunging 30 towards 40 makes a = 130, between 40 and 220, and stays 30;
// towards 220 it makes 310 and becomes 150. Both limits are exclusive.
float FoldedApparentDip(float apparentPl, float apparentAz, float sectionStrike) {
  const float a = apparentAz + 90.0f;
  return a > sectionStrike && sectionStrike + 180.0f > a ? apparentPl : 180.0f - apparentPl;
}

