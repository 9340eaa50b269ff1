// The statistics tab's pure work: its intake of grid texts, the distribution of a pane, the
// separation around nuclei, the report texts and the angular distances.
#include "engines/cProcessingStatInterface_Data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datamodel/GridColumns.h"
#include "engines/mEngineCommon.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/AxialSums.h"
#include "geometry/cOrvaneStat.h"
#include "geometry/mOrvaneMain.h"

namespace {

namespace pg = ProcessingGridColumns;

bool Numeric(const std::string& t) { return mOrvaneMain::IsNumericText(t); }
// The text is read in single precision and rounded as a double, so axis plunges, stress azimuths
// and type codes become whole numbers. Each caller tests the text with Numeric first; this
// function makes no check of its own.
float Whole(const std::string& t) {
  return static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<double>(mOrvaneMain::SingleFromString(t))));
}
float Rounded(float v, int decimals) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, decimals)); }

std::string Text(float v) { return mOrvaneMain::SingleToLocaleString(v); }

// Orientation text "pp/aaa" of two angles rounded to whole degrees.
std::string Orientation(float a, float b) {
  cOrvaneFunctions f;
  return f.StringFormatDecimalFromSng(a, 2, 0) + "/" + f.StringFormatDecimalFromSng(b, 3, 0);
}

// Strips the degree sign's byte count: report columns count characters, not bytes.
const std::string kDegree = "\xC2\xB0";
const std::string kCrLf = "\r\n";

// A text that is no number gives key 0, so a datum without a key cannot be told from one whose key
// is 0.
int Key(const std::string& t) { return Numeric(t) ? static_cast<int>(Whole(t)) : 0; }

// A sum of lengths that no order of its terms changes in what is shown: added in double with the
// rounding of each addition carried along (Neumaier), rounded to single precision once at the
// end.
class LengthSum {
 public:
  // The larger of the two operands decides how the lost part is recovered. With sum_ at 2^53 and v
  // at 1, t stays 2^53, and (sum_ - t) + v puts the missing 1 into carry_. sum_ must be replaced
  // last, because both the comparison and the correction need its old value.
  void Add(float length) {
    const double v = length, t = sum_ + v;
    carry_ += std::fabs(sum_) >= std::fabs(v) ? (sum_ - t) + v : (v - t) + sum_;
    sum_ = t;
  }
  float Value() const { return static_cast<float>(sum_ + carry_); }

 private:
  double sum_ = 0.0, carry_ = 0.0;
};

}  // namespace

// The type code decides which lists a row feeds: 11 and 12 the lineaments, 1 to 7 and 9 the
// planes, the same codes without 4 but with 8 the lines, and 10 the stress data. A row of type 1
// therefore gives two data, one plane and one line. Rows must come in grid order, since a subset
// colour can carry over from one row to the next.
StatInput MakeStatInput(const std::vector<TakenRow>& rows, const StatIntakeOptions& o) {
  StatInput in;
  int g = 0;  // the colour digit of the last datum with a working index
  // With subset colours, the last character of the working index picks the colour: index "12"
  // gives digit 2. A following row without a numeric index keeps 2, and before the first index the
  // digit is 0. Because g stays within 0 to 9, the lookup below cannot leave the ten colours.
  // Negative colours become 0.
  auto colour = [&](const TakenRow& row) {
    int c = static_cast<int>(row.ForeColor);
    if (o.ColorBySubset) {
      if (Numeric(row.WorkingIndex)) {
        const char last = row.WorkingIndex.back();
        if (last >= '0' && last <= '9') g = last - '0';
      }
      c = o.SubsetColor[static_cast<std::size_t>(g)];
    }
    return c < 0 ? 0 : c;
  };
  // The pointer table lets one loop fill the three plunges. A cell without a number leaves its
  // field at -1, the mark by which DataColour recognises a datum without complete axes.
  auto axes = [](const TakenRow& row, StatDatum& d) {
    float* p[3] = {&d.Ppl, &d.Bpl, &d.Tpl};
    for (std::size_t k = 0; k < 3; ++k)
      if (Numeric(row.AxisPlunge(static_cast<int>(k)))) *p[k] = Whole(row.AxisPlunge(static_cast<int>(k)));
  };
  for (const TakenRow& row : rows) {
    // Such a row enters no list, and its working index does not change the colour digit for the
    // rows after it.
    if (!Numeric(row.Type)) continue;
    const float factor = mOrvaneMain::SingleFromString(row.WeightFactor);
    if (row.Type == "11" || row.Type == "12") {
      StatDatum d;
      if (Numeric(row.Plane)) d.Az = mOrvaneMain::SingleFromString(row.Plane);
      if (Numeric(row.Line)) d.Length = mOrvaneMain::SingleFromString(row.Line);
      // Lineaments are added with factor 0 and weighting off. Their Length takes the role of the
      // weight later, in StatLineamentStatistics and in the rose diagrams.
      in.Lineaments.Add(d, 0, 0, false, row.Row, Key(row.Key), row.Id);
      continue;
    }
    const int type = static_cast<int>(Whole(row.Type));
    const bool plane = type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 6 || type == 7 ||
                       type == 9;
    // Type 4 carries a plane without a line and type 8 a line without a plane; the other plane
    // types give both.
    const bool line = (plane && type != 4) || type == 8;
    if (plane) {
      StatDatum d;
      d.Color = colour(row);
      mEngineCommon::GridOrientation(row.Plane, d.Pl, d.Az);
      // A strike has two ends, so it is folded into 0 to below 180. Az 300 gives 390 and then 30;
      // Az 200 gives 290 and then 110; Az 90 gives 180 and then 0.
      float s = d.Az + 90.0f;
      if (s >= 360.0f) s -= 360.0f;
      if (s >= 180.0f) s -= 180.0f;
      d.Strike = s;
      axes(row, d);
      in.Planes.Add(d, factor, o.WeightingMode, o.Weighting, row.Row, Key(row.Key), row.Id);
    }
    if (line) {
      StatDatum d;
      // The plane of this same row was added just above and is the last entry of the 1-based list,
      // so line and plane share one colour.
      d.Color = plane ? in.Planes[in.Planes.Count()].Color : colour(row);
      mEngineCommon::GridOrientation(row.Line, d.Pl, d.Az);
      axes(row, d);
      in.Lines.Add(d, factor, o.WeightingMode, o.Weighting, row.Row, Key(row.Key), row.Id);
    }
    if (type == 10) {
      StatDatum d;
      d.Color = colour(row);
      if (Numeric(row.SHmax())) d.SHmax = Whole(row.SHmax());
      if (Numeric(row.Shmin())) d.Shmin = Whole(row.Shmin());
      axes(row, d);
      in.SHmax.Add(d, factor, o.WeightingMode, o.Weighting, row.Row, Key(row.Key), row.Id);
    }
  }
  // One stress datum is enough to replace the whole line list: lines gathered from other rows are
  // dropped, while the planes stay. The loop must wait until all rows are read, as a stress row
  // may follow line rows.
  if (in.SHmax.Count() > 0) {
    in.Lines.Clear();
    for (int i = 1; i <= in.SHmax.Count(); ++i) {
      in.Lines.CopyEntry(in.SHmax, i);
      StatDatum& d = in.Lines[i];
      // The copy becomes a horizontal line along SHmax: an SHmax of 135 is stored as 0/135. The
      // statistics and nets of pane 1 can then treat it like any other line.
      d.Pl = 0;
      d.Az = d.SHmax;
      d.Subset = 0;
    }
    in.Lines.Rows.RowData = in.SHmax.Rows.RowData;
  }
  return in;
}

// Both limit settings must reach stat before the distribution is computed. The results are written
// straight into r, and visit is handed through to follow the pair loop.
void StatDistribution(const StatList& list, bool planes, float limitAngle, bool autoLimit, cOrvaneStat& stat,
                      const cOrvaneSub::IntersectionVisit& visit, StatPaneResult& r) {
  const auto pl = list.Values([](const StatDatum& d) { return d.Pl; });
  const auto az = list.Values([](const StatDatum& d) { return d.Az; });
  stat.LimitAngle(limitAngle);
  stat.AutoLimitAngle(autoLimit);
  stat.GirdleClusterDistribution(planes, list.Count(), pl, az, list.W.Value, r.MeanPl, r.MeanAz, r.MeanRm, r.MeanKa,
                                 r.MeanCone, r.InterPl, r.InterAz, r.InterRm, r.InterKa, r.InterCone,
                                 r.IntersectionCount, r.Cluster, visit);
  // This has to follow the call above, which fills MeanCone. DrawStatisticsNet repeats the pair
  // loop with the stored angle, so it must be the one used here: with autoLimit and a mean cone of
  // 23.4, 23.4 is kept and limitAngle is ignored.
  r.IntersectionLimit = autoLimit ? r.MeanCone : limitAngle;
  r.LimitIsMeanCone = autoLimit;
}

// The lengths are passed where the other statistics pass weights, so a lineament of length 10
// counts ten times as much as one of length 1. The intersection values of r are left untouched.
float StatLineamentStatistics(const StatList& lineaments, cOrvaneSub& sub, StatPaneResult& r) {
  const int n = lineaments.Count();
  const auto pl = lineaments.Values([](const StatDatum& d) { return d.Pl; });
  const auto az = lineaments.Values([](const StatDatum& d) { return d.Az; });
  const auto len = lineaments.Values([](const StatDatum& d) { return d.Length; });
  DirectionCosines mean{};
  float rm = 0, ka = 0, cone = 0;
  // A lineament trending 000 is a datum like any other; one without its cells weighs nothing.
  sub.axisMean(n, "L", pl, az, len, mean, rm, ka, cone, cOrvaneSub::ZeroOrientation::IsDatum);
  sub.circ(mean, r.MeanPl, r.MeanAz);
  // Rounding comes after the mean vector has been turned into angles, so it affects the stored
  // values and not the calculation.
  r.MeanPl = Rounded(r.MeanPl, 1);
  r.MeanAz = Rounded(r.MeanAz, 1);
  r.MeanRm = Rounded(rm, 2);
  r.MeanKa = Rounded(ka, 1);
  r.MeanCone = Rounded(cone, 1);
  LengthSum total;
  for (int i = 1; i <= n; ++i) total.Add(lineaments[i].Length);
  return total.Value();
}

void StatSeparate(StatList& list, bool planes, bool lineaments, int n, const std::array<float, 6>& nucleusPl,
                  const std::array<float, 6>& nucleusAz, float limitAngle, cOrvaneStat& stat, StatPaneResult& r) {
  // The nucleus arrays and r.Subsets have six elements with element 0 unused, so n is held to 0 to
  // 5: 7 becomes 5 and -2 becomes 0. The spans below take n + 1 elements for the same reason.
  n = std::max(0, std::min(n, 5));
  const auto pl = list.Values([](const StatDatum& d) { return d.Pl; });
  const auto az = list.Values([](const StatDatum& d) { return d.Az; });
  std::vector<int> subset(static_cast<std::size_t>(list.Count()) + 1, 0);
  std::vector<float> mpl, maz, rm, ka, cone, count;
  stat.SeparateIntoSubsets(list.Count(), planes ? "P" : "L", pl, az, subset, n,
                           std::span<const float>(nucleusPl.data(), static_cast<std::size_t>(n) + 1),
                           std::span<const float>(nucleusAz.data(), static_cast<std::size_t>(n) + 1), limitAngle,
                           mpl, maz, rm, ka, cone, count);
  // Every datum's subset is overwritten, so nothing of an earlier separation remains in the list.
  for (int i = 1; i <= list.Count(); ++i) list[i].Subset = subset[static_cast<std::size_t>(i)];
  // Clearing all six elements matters when fewer nuclei are used than before: after 5 nuclei and
  // then 2, subsets 3 to 5 must read as empty.
  r.Subsets = {};
  r.Nuclei = n;
  r.AttributedCount = 0;
  for (int k = 1; k <= n; ++k) {
    const auto s = static_cast<std::size_t>(k);
    StatSubsetResult& o = r.Subsets[s];
    o.Pl = mpl[s];
    o.Az = maz[s];
    o.Rm = rm[s];
    o.Ka = ka[s];
    o.Cone = cone[s] == 90.0f ? 0.0f : cone[s];
    o.N = count[s];
    r.AttributedCount += static_cast<int>(o.N);
  }
  // The remainder is derived from the counts: 50 data with 42 attributed leave 8.
  r.NonAttributed = static_cast<float>(list.Count() - r.AttributedCount);
  r.NonAttributedLength = 0;
  if (lineaments) {
    // One pass sorts the lengths by subset, with slot 0 collecting the data that no nucleus took.
    // A LengthSum per slot keeps the shown totals independent of the data's order.
    std::array<LengthSum, 6> lengths;  // 0: not attributed
    for (int i = 1; i <= list.Count(); ++i) {
      const int k = list[i].Subset;
      if (k >= 0 && k <= 5) lengths[static_cast<std::size_t>(k)].Add(list[i].Length);
    }
    r.NonAttributedLength = lengths[0].Value();
    for (std::size_t k = 1; k <= 5; ++k) r.Subsets[k].Length = lengths[k].Value();
  }
}

std::string StatLengthText(float length) {
  // The limits are exclusive and are tested before rounding: 123.456 is rounded to 123.5, 12.3456
  // to 12.35, exactly 100 still gets two decimals and exactly 1 gets four.
  const int decimals = length > 100 ? 1 : length > 10 ? 2 : length > 1 ? 3 : 4;
  return Text(Rounded(length, decimals));
}

namespace {

// A number with a fixed count of decimals in the locale's sign: one format per report column.
std::string Fixed(float v, int decimals) {
  // Beyond a million the value is shown as the other reports show such numbers.
  if (!std::isfinite(v) || std::fabs(v) >= 1e6f) return Text(v);
  // The limit is half a unit of the last decimal shown. With one decimal it is 0.05, so -0.04 is
  // set to 0 and written as 0.0.
  if (std::fabs(v) < 0.5f * std::pow(10.0f, static_cast<float>(-decimals))) v = 0;  // no "-0.0"
  std::string t = mOrvaneMain::DoubleAsDotText(v, 'f', decimals);
  if (const auto dot = t.find('.'); dot != std::string::npos) t.replace(dot, 1, mOrvaneMain::DecimalSeparator);
  return t;
}

// The characters of a text, the degree sign counted once.
std::size_t Width(const std::string& t) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the top bits 10 and are not counted. The degree sign, bytes C2
  // B0, thus adds 1, which keeps the columns after it aligned.
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

// A report row: each value starts in the column of its title in the header above it (the
// titles' first letters), or one space after the value before it where that one is longer.
class ReportRow {
 public:
  explicit ReportRow(const std::string& header) : header_(header) {}
  // The value under the title `title` of the header.
  ReportRow& At(const std::string& title, const std::string& value) {
    // In " N       Data" the title Data stands at column 9. After a first value "12" the width is
    // 2, so 7 blanks are added and the next value starts at 9. The first occurrence of a title
    // counts, so a title must not appear earlier inside another one.
    const std::size_t column = header_.find(title);
    std::size_t width = Width(text_);
    // The first value starts the row; a title missing from the header puts the value right after.
    const std::size_t at = width == 0 ? 0 : column == std::string::npos ? width + 1 : std::max(column, width + 1);
    text_.append(at - width, ' ');
    text_ += value;
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string header_;
  std::string text_;
};

// The concentration columns of a statistics row: Rm with two decimals, Ka and the cone angle
// with one.
void Concentration(ReportRow& row, float rm, float ka, float cone) {
  row.At("Rm", Fixed(rm, 2)).At("Ka", Fixed(ka, 1)).At("MCA", Fixed(cone, 1) + kDegree);
}

}  // namespace

std::string StatPaneReport(int pane, const StatPaneResult& r, int count, bool shmax, float limitAngle) {
  const bool shmaxPane = pane == 1 && shmax;
  std::string s = "Limiting angle : " + Text(Rounded(limitAngle, 1)) + kDegree +
                  (r.LimitIsMeanCone ? " (mean cone angle)" : "") + kCrLf;
  const std::string n = std::to_string(count);
  if (pane == 0) s += "Orientation statistics of Poles of Planes (n=" + n + ")";
  else if (shmaxPane) s += "Orientation statistics of SHmax (n=" + n + ")";
  else s += "Orientation statistics of Lines (n=" + n + ")";
  s += kCrLf;
  const std::string header = shmaxPane ? " N       Data     Orient.    Rm    Ka    MCA"
                                       : " N       Data     Orient.    Rm    Ka    MCA    Distrib.";
  s += header + kCrLf;
  // The distribution is told once the b-axes are enough to tell it: a cluster on the mean's row,
  // a girdle on the b-axes' row; a dash where the row has none.
  const bool told = r.IntersectionCount > 1;
  ReportRow mean(header);
  mean.At("N", n).At("Data", pane == 0 ? "Poles" : shmaxPane ? "SHmax" : "Lines").At("Orient.", Orientation(r.MeanPl, r.MeanAz));
  Concentration(mean, r.MeanRm, r.MeanKa, r.MeanCone);
  // The SHmax report ends here: its header has no Distrib. column and no b-axes row follows.
  if (shmaxPane) return s + mean.Text();
  mean.At("Distrib.", told && r.Cluster ? "Cluster" : "-");
  s += mean.Text() + kCrLf;
  ReportRow axes(header);
  axes.At("N", std::to_string(r.IntersectionCount)).At("Data", "b-axes");
  if (r.IntersectionCount > 0) {
    axes.At("Orient.", Orientation(r.InterPl, r.InterAz));
    Concentration(axes, r.InterRm, r.InterKa, r.InterCone);
    axes.At("Distrib.", told && !r.Cluster ? "Girdle" : "-");
  }
  return s + axes.Text();
}

std::string StatLineamentReport(const StatPaneResult& r, int count, float totalLength) {
  const std::string n = Text(static_cast<float>(count));
  // Unlike the pane reports, this text begins with a line break.
  std::string s = kCrLf + "Orientation statistics of Lineaments (n=" + n + ")" + kCrLf;
  const std::string header = " N       Data     Orient.     Rm    Ka     MCA   Tot.Length";
  s += header + kCrLf;
  ReportRow row(header);
  row.At("N", n).At("Data", "Lineam.").At("Orient.", Orientation(r.MeanPl, r.MeanAz));
  Concentration(row, r.MeanRm, r.MeanKa, r.MeanCone);
  row.At("Tot.Length", StatLengthText(totalLength));
  return s + row.Text();
}

std::string StatPlaneFromLinesReport(StatPaneResult& r, int lineCount, cOrvaneSub& sub) {
  DirectionCosines v{};
  sub.cart(r.InterPl, r.InterAz, v);
  // polevec writes its result into v, so the pole is copied first; the adjustment for vertical
  // planes needs pole and result side by side.
  const DirectionCosines pole = v;
  sub.polevec(pole, v);
  v = axial::VerticalPlaneKeepsItsDirection(pole, v);
  float dip = 0, dir = 0;
  sub.circ(v, dip, dir);
  // The rounding is written back to r, so a Ka of 123.4 reads 123.0 here and in later reports made
  // from the same result.
  if (r.InterKa > 100) r.InterKa = static_cast<float>(mOrvaneMain::RoundHalfEven(r.InterKa));
  const std::string n = std::to_string(lineCount);
  const std::string header = " N       Data    Plane     Rm    Ka    MCA";
  std::string s = "Plane defined by Lines" + kCrLf + "The pole of plane is the average 'intersection' of all lines" +
                  kCrLf + "Concentration parameters report to these 'intersections'" + kCrLf + header + kCrLf;
  ReportRow row(header);
  row.At("N", n).At("Data", "Lines").At("Plane", Orientation(dip, dir));
  Concentration(row, r.InterRm, r.InterKa, r.InterCone);
  return s + row.Text();
}

std::string StatSeparationReport(const StatPaneResult& r, const std::array<float, 6>& nucleusPl,
                                 const std::array<float, 6>& nucleusAz, int dataCount, bool lineaments) {
  // The index is the subset number, with element 0 for non-attributed data. StatSeparate limits
  // Nuclei to 5, which keeps the loop below inside the table.
  static const char* const symbol[6] = {"(.)", "(+)", "(x)", "(o)", "(^)", "[ ]"};
  const std::string header = lineaments ? "Subset  N      Estim.     Calcul.   Rm    Ka    MCA  Length"
                                        : "Subset  N      Estim.     Calcul.   Rm    Ka    MCA";
  std::string s = header;
  for (int i = 1; i <= r.Nuclei; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const StatSubsetResult& o = r.Subsets[k];
    ReportRow row(header);
    row.At("Subset", std::string(symbol[k]) + " " + std::to_string(i) + " :")
        .At("N", Text(o.N))
        .At("Estim.", Orientation(nucleusPl[k], nucleusAz[k]));
    // A nucleus that attracted no data shows its estimate alone, since its mean and concentration
    // values carry no meaning.
    if (o.N > 0) {
      row.At("Calcul.", Orientation(o.Pl, o.Az)).At("Rm", Fixed(o.Rm, 2)).At("Ka", Fixed(o.Ka, 1)).At("MCA", Fixed(o.Cone, 1));
      if (lineaments) row.At("Length", StatLengthText(o.Length));
    }
    s += kCrLf + row.Text();
  }
  ReportRow rest(header);
  rest.At("Subset", "(.)  0 :")
      .At("N", Text(static_cast<float>(dataCount) - static_cast<float>(r.AttributedCount)))
      .At("Estim.", "Non-attributed data");
  if (lineaments) rest.At("Length", Text(Rounded(r.NonAttributedLength, 4)));
  return s + kCrLf + rest.Text();
}

std::vector<StatCell> StatAngularDistances(const StatList& list, int pane, bool planes, bool lineaments,
                                           int nSubsets, const StatPaneResult& r, cOrvaneSub& sub) {
  std::vector<StatCell> cells;
  const std::string type = planes ? "P" : "L";
  // Distribution mode has no subsets but still needs one pass, the one that measures against the
  // pane's mean. In separation mode nSubsets must not exceed 5, the last element of r.Subsets.
  const int targets = nSubsets > 0 ? nSubsets : 1;
  for (int d = 1; d <= list.Count(); ++d) {
    const int row = list.Rows.RowOfDatum(d);
    const StatDatum& x = list[d];
    for (int j = 1; j <= targets; ++j) {
      // Data without a positive weight get no distance, though their subset is still written after
      // the loop. Lineaments are exempt because their length, and not the list's weight, counts.
      if (!lineaments && !(list.Weight(d) > 0)) continue;
      const bool separation = nSubsets > 0;
      const float tpl = separation ? r.Subsets[static_cast<std::size_t>(j)].Pl : r.MeanPl;
      const float taz = separation ? r.Subsets[static_cast<std::size_t>(j)].Az : r.MeanAz;
      const float a = sub.AngleOrientationData(type, x.Pl, x.Az, type, tpl, taz);
      // Pane 1 has a distance column of its own in distribution mode. Pane 0 then uses j = 1, the
      // same column as the distance to subset 1 in separation mode.
      const int col = !separation && pane == 1 ? pg::colStatLineDistance : pg::colSubsetDistanceBefore + j;
      cells.push_back({row, col, Text(Rounded(a, 1))});
    }
    cells.push_back({row, pg::colAttributedSubset, std::to_string(x.Subset)});
  }
  return cells;
}
