// The rotation tab's pure steps: the intake of the selected rows and one rotation of the data,
// the tensor and the reference plane.
#include "engines/cProcessingRotationInterface_Data.h"

#include <algorithm>
#include <cmath>

#include "engines/mEngineCommon.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

namespace {

// Returns false and leaves value untouched when the text is no number, so callers preset the
// default they want. Fractions round half to even: "2.5" gives 2.
bool WholeNumber(const std::string& text, int& value) {
  // Plain digits (the usual cell) read as they stand; anything else through the number grammar.
  if (!text.empty() && text.size() <= 7 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // At most seven digits get here, so the sum cannot overflow an int; "045" gives 45.
    value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return true;
  }
  if (!mOrvaneMain::IsNumericText(text)) return false;
  value = static_cast<int>(mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(text)), 0));
  return true;
}

// Degrees from -180 to 180 between two directions, as an absolute value.
float DirectionChange(float a, float b) {
  // Goes the short way round the circle: 350 and 10 differ by 340, which becomes 20.
  float d = std::fabs(a - b);
  while (d >= 360.0f) d -= 360.0f;
  return d > 180.0f ? 360.0f - d : d;
}

float NoFullCircle(float az) { return az == 360.0f ? 0.0f : az; }

}  // namespace

std::string FormattedOrientation(float dip, float direction) {
  cOrvaneFunctions f;
  auto whole = [](float v) { return std::to_string(static_cast<long>(mOrvaneMain::RoundHalfEven(double(v), 0))); };
  return f.StringFormat(whole(dip), 2) + "/" + f.StringFormat(whole(direction), 3);
}

RotationInputBuilder::RotationInputBuilder(const RotationIntakeOptions& options, std::size_t expectedRows)
    : mOptions(options) {
  mInput.Info.reserve(expectedRows + 1);
  mInput.Data.reserve(expectedRows + 1);
}

// Lineaments (types 11 and 12) go to their own two lists and are not counted as selected. Every
// other row is counted, but one whose type is no number yields no datum, so SelectedCount can
// exceed the number of data. Rows, Info and Data each get one entry per datum and must stay in
// step.
void RotationInputBuilder::Add(const TakenRow& row) {
  RotationInput& in = mInput;
  if (row.Type == "11" || row.Type == "12") {
    // A cell that is no number still adds a 0, which keeps azimuths and lengths paired by index.
    in.LineamentAzimuths.push_back(mOrvaneMain::IsNumericText(row.Plane) ? mOrvaneMain::SingleFromString(row.Plane) : 0.0f);
    in.LineamentLengths.push_back(mOrvaneMain::IsNumericText(row.Line) ? mOrvaneMain::SingleFromString(row.Line) : 0.0f);
    return;
  }
  ++in.SelectedCount;
  int type = 0;
  if (!WholeNumber(row.Type, type)) return;

  RotationDatumInfo info;
  RotationDatum d;
  int key = 0;
  // An unreadable key is counted as a failure, yet the row is kept with key 0.
  if (!WholeNumber(row.Key, key)) ++in.Failures;
  in.Rows.Add(row.Row, key);
  if (mOptions.ColorBySubset) {
    if (mOrvaneMain::IsNumericText(row.WorkingIndex)) {
      const char last = row.WorkingIndex.back();
      // The last digit of the index picks the colour, so "12.3" takes entry 3. A row whose index
      // is not numeric, or does not end in a digit, takes the subset of the row before it, which
      // makes the order of rows matter.
      mMinor = last >= '0' && last <= '9' ? last - '0' : mMinor;
    }
    info.Color = mOptions.SubsetColor[static_cast<std::size_t>(mMinor)];
  } else {
    info.Color = static_cast<int>(row.ForeColor);
  }
  if (info.Color < 0) info.Color = 0;
  info.Type = type;
  info.Id = row.Id;
  mEngineCommon::GridOrientation(row.Plane, d.Dip, d.DipDir);
  mEngineCommon::GridOrientation(row.Line, d.Plunge, d.Azimuth);
  d.Sense = row.Sense;
  info.Weight = mOptions.Weighting ? mOrvaneMain::SingleFromString(row.WeightFactor) : 1.0f;
  d.Strike = mEngineCommon::StrikeOfDipDirection(d.DipDir);
  WholeNumber(row.Activation, info.Activation);
  // Same order as row.Axes: plunge and azimuth of P, B and T, then SHmax and Shmin. A cell that is
  // no number leaves the field at its default.
  float* axes[8] = {&d.Ppl, &d.Paz, &d.Bpl, &d.Baz, &d.Tpl, &d.Taz, &d.SHmax, &d.Shmin};
  for (std::size_t k = 0; k < 8; ++k) {
    int v = 0;
    if (WholeNumber(row.Axes[k], v)) *axes[k] = static_cast<float>(v);
  }
  info.Regime = row.Regime;
  in.Info.push_back(std::move(info));
  in.Data.push_back(std::move(d));
}

RotationInput MakeRotationInput(const std::vector<TakenRow>& rows, const RotationIntakeOptions& options) {
  RotationInputBuilder builder(options, rows.size());
  for (const TakenRow& row : rows) builder.Add(row);
  return builder.Take();
}

TensorRegime ClassifyTensor(const RotationTensor& t) {
  TensorRegime out;
  cWSMRegimeAssignment regime;
  regime.useRvalue(false);
  regime.Axes(t.Pl, t.Az, AxisNotation::LocaleDecimal);
  // R is handed on only when the tensor has one; the description below is then asked for with 0 in
  // its place.
  if (t.R) regime.R(*t.R);
  regime.AssignRegimeFrohlich();
  // The flags keep "no direction" apart from a true direction of 0 degrees, which the number alone
  // could not show.
  out.HasSHmax = !regime.SHmax().empty();
  out.HasShmin = !regime.Shmin().empty();
  if (out.HasSHmax) out.SHmax = mOrvaneMain::SingleFromString(regime.SHmax());
  if (out.HasShmin) out.Shmin = mOrvaneMain::SingleFromString(regime.Shmin());
  out.RegimeIndex = regime.RegimeIndex();
  out.Regime = regime.Regime();
  out.Details = regime.StressRegimeDetails(t.Pl[1], t.Pl[2], t.Pl[3], t.R.value_or(0.0f));
  return out;
}

namespace {

// The regime of one datum from its axes, classed with R 0.5.
void DatumRegime(RotationDatum& d, RotatedCells& cells) {
  // Without axes there is nothing to class: both directions become -1, the mark for none, and the
  // cells are left as they are.
  if (!d.HasAxes()) {
    d.SHmax = d.Shmin = -1;
    return;
  }
  cWSMRegimeAssignment regime;
  regime.useRvalue(false);
  regime.Axes(d.Ppl, d.Paz, d.Bpl, d.Baz, d.Tpl, d.Taz, AxisNotation::LocaleDecimal);
  // Built with the current decimal separator ("0,5" or "0.5") to match the LocaleDecimal notation
  // of the axes.
  regime.R("0" + mOrvaneMain::DecimalSeparator + "5");
  regime.AssignRegimeFrohlich();
  cells.SHmax = regime.SHmax();
  cells.Shmin = regime.Shmin();
  cells.RPrime = regime.RegimeIndex();
  d.SHmax = cells.SHmax.empty() ? -1.0f : mOrvaneMain::SingleFromString(cells.SHmax);
  d.Shmin = cells.Shmin.empty() ? -1.0f : mOrvaneMain::SingleFromString(cells.Shmin);
}

// A plane rotated alone (no line; its code kept by the caller).
void RotatePlane(cOrvaneSub& sub, float& dip, float& dir, const RotationMatrixArray& m) {
  // RotateData wants a line and a code as well, so throwaway ones are passed and their results
  // dropped.
  float pl = 0, az = 0;
  std::string code = "XX";
  sub.RotateData(dip, dir, pl, az, code, m);
}

}  // namespace

// Every datum starts as a copy of source, so a second rotation is chained by passing the set made
// by the first. The matrix is built once from axis and angle and serves the reference plane, the
// data and the tensor alike.
RotationResult RotateSet(const RotationInput& in, const std::vector<RotationDatum>& source,
                         const RotationTensor& tensor, const std::string& referencePlane, const RotationStep& step) {
  RotationResult out;
  cOrvaneSub sub;
  DirectionCosines axis{};
  sub.cart(step.AxisPl, step.AxisAz, axis);
  RotationMatrixArray m{};
  sub.RotationMatrix(axis, step.Angle, m);

  // The reference plane.
  {
    float dip = 0, dir = 0;
    sub.StdOrient(referencePlane, dip, dir);
    RotatePlane(sub, dip, dir, m);
    out.ReferencePlane = FormattedOrientation(dip, NoFullCircle(dir));
  }

  // Element 0 is a placeholder, so a source of size 5 holds four data. An empty source gives -1,
  // hence empty results and no pass through the loop.
  const int n = std::min(in.Count(), static_cast<int>(source.size()) - 1);
  out.Set.resize(static_cast<std::size_t>(n) + 1);
  out.Cells.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const RotationDatumInfo& info = in.Info[k];
    const RotationDatum& s = source[k];
    RotationDatum& t = out.Set[k];
    RotatedCells& c = out.Cells[k];
    t = s;
    // Taken from the data as read in, not from source, so a datum that came without a code is
    // treated so in each chained rotation.
    const bool noCode = in.Data[k].Sense == "XX";
    // At angle 0 the orientations and codes stay as copied, but the regime and the cell texts
    // below are still made.
    if (step.Angle != 0.0f) {
      if (info.Type == 4) {
        RotatePlane(sub, t.Dip, t.DipDir, m);
        // A joint turned over more than a right angle faces the other way.
        if (DirectionChange(s.DipDir, t.DipDir) > 90.0f) {
          // Tested on the source code and the shortest turn: a dip direction going from 100 to 275
          // changes by 175 and swaps NJ and IJ, while 350 to 20 changes by only 30 and keeps the
          // code.
          if (s.Sense == "NJ") t.Sense = "IJ";
          else if (s.Sense == "IJ") t.Sense = "NJ";
        }
        if (s.Sense == "DJ" || s.Sense == "SJ") t.Sense = "MJ";
      } else if (info.Type == 8) {
        sub.RotateAxis(t.Plunge, t.Azimuth, m);
      } else if (info.Type == 9) {
        // Type 9 holds a second plane in the plunge and azimuth fields, so both pairs turn as
        // planes.
        RotatePlane(sub, t.Dip, t.DipDir, m);
        RotatePlane(sub, t.Plunge, t.Azimuth, m);
      } else {
        sub.RotateData(t.Dip, t.DipDir, t.Plunge, t.Azimuth, t.Sense, m);
      }
      t.DipDir = NoFullCircle(t.DipDir);
      // Strike is derived from the dip direction, so it has to follow the rotation and the 360 to
      // 0 step.
      t.Strike = mEngineCommon::StrikeOfDipDirection(t.DipDir);
      if (noCode) {
        // Restores the code, which RotateData receives by reference along with the angles, and
        // asks for the axis cells to be emptied.
        t.Sense = "XX";
        c.ClearAxes = true;
      } else {
        float* axes[3][2] = {{&t.Ppl, &t.Paz}, {&t.Bpl, &t.Baz}, {&t.Tpl, &t.Taz}};
        for (auto& a : axes) {
          if (*a[0] < 0) continue;  // no axis: none after the rotation either
          sub.RotateAxis(*a[0], *a[1], m);
          *a[1] = NoFullCircle(*a[1]);
        }
      }
    }
    if (!noCode) DatumRegime(t, c);
    else t.SHmax = t.Shmin = -1;

    // Type 8 has no plane and type 4 no line, so that cell stays blank rather than showing an
    // unused orientation.
    c.Plane = info.Type == 8 ? "" : FormattedOrientation(t.Dip, t.DipDir);
    c.Line = info.Type == 4 ? "" : FormattedOrientation(t.Plunge, t.Azimuth);
    c.Slip = t.Sense;
  }

  out.Tensor = tensor;
  for (int a = 1; a <= 3; ++a) {
    const auto k = static_cast<std::size_t>(a);
    sub.RotateAxis(out.Tensor.Pl[k], out.Tensor.Az[k], m);
    out.Tensor.Az[k] = NoFullCircle(out.Tensor.Az[k]);
  }
  // Classed after the axes are turned, so SHmax, Shmin and regime belong to the rotated tensor.
  out.Regime = ClassifyTensor(out.Tensor);
  return out;
}

// Both lists start with a placeholder 0 and skip types 8 and above, so positions are not datum
// numbers: for types 1, 8, 4 the third datum lands at index 2. Strike and weight are added
// together to stay paired.
void RoseStrikes(const RotationInput& in, const std::vector<RotationDatum>& set, std::vector<float>& strikes,
                 std::vector<float>& weights) {
  strikes.assign(1, 0.0f);
  weights.assign(1, 0.0f);
  const int n = std::min(in.Count(), static_cast<int>(set.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (in.Info[k].Type >= 8) continue;
    strikes.push_back(set[k].Strike);
    weights.push_back(in.Info[k].Weight);
  }
}

RotationResultTexts RotationTexts(const RotationShown& shown) {
  RotationResultTexts t;
  if (shown.Counted) t.Count = std::to_string(shown.Count);
  // The count can be shown before any rotation; the other texts then keep their defaults.
  if (!shown.Rotated) return t;
  cOrvaneFunctions f;
  for (std::size_t k = 1; k <= 3; ++k) t.Axes[k - 1] = f.OUTDATA(shown.Tensor.Pl[k], shown.Tensor.Az[k], 0, 0, 11, 1, 0);
  const TensorRegime& r = shown.Regime;
  t.RPrime = r.RegimeIndex;
  t.SHmax = r.HasSHmax ? mOrvaneMain::SingleToLocaleString(r.SHmax) : "";
  t.Shmin = r.HasShmin ? mOrvaneMain::SingleToLocaleString(r.Shmin) : "";
  t.Regime = r.Regime;
  t.RegimeWords = r.Details;
  return t;
}
