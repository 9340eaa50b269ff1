// The statistics tab's engine: intake, distributions from data of known answer, reports,
// separation around nuclei, the grid's columns and both panes drawn.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "engines/EngineSettingsSupport.h"
#include "engines/PhysicsTestSupport.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneStat.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/ViewerChecks.h"
#include "graphics/test_figure_support.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/StatTabBinding.h"

namespace {

using namespace physics_test;
using processing_test::DataRow;
using processing_test::Fault;
using processing_test::MakeDataRow;
namespace pg = ProcessingGridColumns;

// ---- Data of known answer ------------------------------------------------------------------------


// A list of lines (or of the planes whose poles the vectors are) of unit weight.
StatList ListOf(const std::vector<Vec>& vectors, bool asPlanes) {
  StatList list;
  for (const Vec& v : vectors) {
    double pl = 0, az = 0;
    PlungeAzimuth(v, pl, az);
    StatDatum d;
    // A plane is stored by its dip and dip direction, so its pole is turned over: the dip is the
    // complement of the pole's plunge and the direction lies opposite. The fmod below keeps that
    // azimuth under 360, so a pole toward 300 gives 480, stored as 120.
    d.Pl = static_cast<float>(asPlanes ? 90 - pl : pl);
    d.Az = static_cast<float>(asPlanes ? std::fmod(az + 180, 360) : az);
    list.Add(d, 1, 0, false, 0, 0);
  }
  return list;
}

// One generator is seeded once and drawn n times, so a seed fixes the whole set. The same
// arguments give the same lines on each run, which lets the tests use tight tolerances.
std::vector<Vec> FisherLines(std::uint64_t seed, double pl, double az, double kappa, int n) {
  Lcg g(seed);
  std::vector<Vec> v;
  for (int i = 0; i < n; ++i) v.push_back(FisherVector(g, Line(pl, az), kappa));
  return v;
}

// Poles lying within spread degrees of the great circle normal to the axis.
std::vector<Vec> GirdlePoles(std::uint64_t seed, double pl, double az, double spread, int n) {
  Lcg g(seed);
  const Vec axis = Line(pl, az);
  // a and b are two perpendicular unit vectors that span the plane normal to the axis. The axis
  // must not be parallel to {0, 0, 1}: the cross product would be zero and a would have no
  // direction. The callers plunge the axis 30 degrees.
  const Vec a = Unit(Cross(axis, Vec{0, 0, 1}));
  const Vec b = Cross(axis, a);
  std::vector<Vec> v;
  for (int i = 0; i < n; ++i) {
    // phi is drawn before tilt for each pole. Swapping the two would use up the generator's
    // numbers in another order and give different data for the same seed.
    const double phi = g.Uniform(0, 2 * 3.14159265358979), tilt = g.Uniform(-spread, spread) * kDeg;
    Vec p{};
    // phi places the pole along the great circle and tilt lifts it off toward the axis. Since a, b
    // and axis are perpendicular unit vectors and cos² + sin² = 1, p has unit length without being
    // normalised.
    for (int k = 0; k < 3; ++k)
      p[static_cast<std::size_t>(k)] = std::cos(tilt) * (std::cos(phi) * a[static_cast<std::size_t>(k)] +
                                                         std::sin(phi) * b[static_cast<std::size_t>(k)]) +
                                       std::sin(tilt) * axis[static_cast<std::size_t>(k)];
    v.push_back(p);
  }
  return v;
}

// Measures one angle on the sphere instead of comparing plunge and azimuth apart. A tolerance then
// means the same at any plunge, while the azimuth alone swings widely for steep lines.
double AngleTo(float pl, float az, double pl0, double az0) { return LineAngle(Line(pl, az), Line(pl0, az0)); }

// Runs one distribution with a fixed limiting angle; the false is the switch that Reports sets to
// use the automatic limit. Both the cOrvaneStat and the result are new on each call, so nothing
// carries over from an earlier list.
StatPaneResult Distribution(const StatList& list, bool planes, float limit) {
  cOrvaneStat stat;
  StatPaneResult r;
  StatDistribution(list, planes, limit, false, stat, {}, r);
  return r;
}

// ---- Distributions -------------------------------------------------------------------------------

TEST(StatPhysics, FisherLinesAndTheirPolesAsPlanesGiveTheirMeanAndConcentration) {
  // The same 1,000 vectors are read twice, first as lines and then as the poles of planes, so both
  // halves of the test rest on one known mean and concentration.
  const auto v = FisherLines(7, 35, 120, 50, 1000);
  const StatPaneResult lines = Distribution(ListOf(v, false), false, 30);
  EXPECT_LT(AngleTo(lines.MeanPl, lines.MeanAz, 35, 120), 1.0);
  EXPECT_NEAR(lines.MeanKa, 50, 5);
  // For kappa 50 the mean resultant length is close to 1 - 1/50 = 0.98, and the arccosine of 0.98
  // is 11.5 degrees.
  EXPECT_NEAR(lines.MeanCone, 11.5, 1);
  EXPECT_TRUE(lines.Cluster);
  EXPECT_EQ(StatPaneReport(1, lines, 1000, false, 30).find("Cluster") != std::string::npos, true);

  const StatPaneResult planes = Distribution(ListOf(v, true), true, 30);
  // The mean pole 35/120 belongs to the plane dipping 90 - 35 = 55 toward 120 + 180 = 300.
  EXPECT_NEAR(planes.MeanPl, 55, 1);
  EXPECT_NEAR(planes.MeanAz, 300, 1);
  EXPECT_TRUE(planes.Cluster);
}

// Planes that share an axis intersect pairwise along it, so the intersections crowd together while
// the poles spread round a great circle. The test checks both sides of that: a tight mean of the
// intersections on 30/060, and a low resultant for the poles.
TEST(StatPhysics, PlanesAboutAnAxisAreAGirdleWhoseIntersectionsGiveTheAxis) {
  // 8,000 planes: a float sum of the intersections stops growing at 2^24 and drifted here.
  for (int n : {1000, 8000}) {
    SCOPED_TRACE(n);
    const StatPaneResult r = Distribution(ListOf(GirdlePoles(11, 30, 60, 2, n), true), true, 30);
    EXPECT_FALSE(r.Cluster);
    EXPECT_LT(AngleTo(r.InterPl, r.InterAz, 30, 60), 1.0);
    EXPECT_GE(r.InterRm, 0.95f);
    // Poles spread evenly round a great circle, each taken with the sense nearer the mean, average
    // cos over -90 to 90 degrees, which is 2/pi = 0.637.
    EXPECT_NEAR(r.MeanRm, 0.64, 0.05);
    const std::string report = StatPaneReport(0, r, n, false, 30);
    // The distribution stands under its title on the b-axes' row.
    const auto column = [&report](const std::string& text) {
      const std::size_t at = report.find(text);
      if (at == std::string::npos) return at;
      // The start of the text's line is the character after the last line break before it. The
      // text must therefore stand below the report's first line, as both titles and rows do.
      const std::size_t start = report.rfind("\r\n", at) + 2;
      // Characters, not bytes: the degree sign is two bytes.
      return at - start - std::count(report.begin() + static_cast<long>(start), report.begin() + static_cast<long>(at), '\xC2');
    };
    // This has to come before the comparison of columns: two texts that are both absent would each
    // give npos and compare equal.
    ASSERT_NE(report.find("Girdle"), std::string::npos) << report;
    EXPECT_EQ(column("Girdle"), column("Distrib.")) << report;
  }
}

// Fifty lines are scattered within one degree of the plane 40/135. Taking lines in pairs, each
// pair defines nearly that same plane, so the averaged 'intersection' is its pole, 50/315, and the
// plane can be read back from it.
TEST(StatPhysics, LinesInAPlaneGiveThatPlane) {
  Lcg g(5);
  const Vec pole = Line(50, 315);  // of the plane 40/135
  const Vec a = Unit(Cross(pole, Vec{0, 0, 1})), b = Cross(pole, a);
  std::vector<Vec> v;
  for (int i = 0; i < 50; ++i) {
    // Half a turn of phi is enough, because a line and its opposite are the same line. The tilt
    // stays within one degree, which sets the tolerance of the checks at the end.
    const double phi = g.Uniform(0, 3.14159265358979), tilt = g.Uniform(-1, 1) * kDeg;
    Vec x{};
    for (std::size_t k = 0; k < 3; ++k)
      x[k] = std::cos(tilt) * (std::cos(phi) * a[k] + std::sin(phi) * b[k]) + std::sin(tilt) * pole[k];
    v.push_back(x);
  }
  StatPaneResult r = Distribution(ListOf(v, false), false, 30);
  cOrvaneSub sub;
  // The report function takes the result by non-const reference and rounds its InterKa. InterPl
  // and InterAz, read below, still give the pole.
  const std::string report = StatPlaneFromLinesReport(r, 50, sub);
  DirectionCosines d{};
  // The plane is also worked out here from InterPl and InterAz through direction cosines, apart
  // from the report's text. A wrong number and a wrong printout thus fail in different checks.
  sub.cart(r.InterPl, r.InterAz, d);
  sub.polevec(d, d);
  float dip = 0, dir = 0;
  sub.circ(d, dip, dir);
  EXPECT_NEAR(dip, 40, 1);
  EXPECT_NEAR(dir, 135, 1);
  EXPECT_NE(report.find("Lines   40/135"), std::string::npos) << report;
}

TEST(StatPhysics, ThreeClustersSeparateAroundNucleiFiveDegreesOff) {
  std::vector<Vec> v;
  // Plunge and azimuth of the three centres. The nuclei below have the same azimuths but plunge 5
  // degrees more, so a subset mean that merely repeated its nucleus would miss the one-degree
  // tolerance.
  const double centres[3][2] = {{10, 30}, {60, 200}, {20, 300}};
  for (int k = 0; k < 3; ++k) {
    const auto c = FisherLines(100 + static_cast<std::uint64_t>(k), centres[k][0], centres[k][1], 100, 200);
    v.insert(v.end(), c.begin(), c.end());
  }
  StatList list = ListOf(v, false);
  // Nuclei are numbered from 1, so element 0 is a filler and the elements past the third are
  // unused when the count passed is 3.
  std::array<float, 6> pl{0, 15, 65, 25, 0, 0}, az{0, 30, 200, 300, 0, 0};
  cOrvaneStat stat;
  StatPaneResult r;
  StatSeparate(list, false, false, 3, pl, az, 20, stat, r);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const StatSubsetResult& s = r.Subsets[static_cast<std::size_t>(k)];
    EXPECT_LT(AngleTo(s.Pl, s.Az, centres[k - 1][0], centres[k - 1][1]), 1.0);
    EXPECT_NEAR(s.N, 200, 2);
  }
  // Lines of kappa 100 lie more than 20 degrees from their centre with a chance of about exp(-100
  // (1 - cos 20)) = 0.24 percent, or 1 to 2 lines in 600. A few may therefore stay without a
  // subset.
  EXPECT_LE(600 - r.AttributedCount, 3);
  int inSubset1 = 0;
  // StatSeparate writes the chosen subset into the list itself. The list counts from 1 and keeps
  // the order of insertion, so data 1 to 200 are the first cluster.
  for (int i = 1; i <= 200; ++i) inSubset1 += list[i].Subset == 1;
  EXPECT_GE(inSubset1, 198);
}

// An intersection counts when the acute angle between two planes is at least the limit. The table
// walks round that edge with planes dipping 20 degrees opposite ways, which are 20 + 20 = 40
// apart, and then covers lists that yield no intersection at all.
TEST(StatDistribution, PairsAtTheLimitOneDatumAndIdenticalData) {
  auto planes = [](std::initializer_list<std::pair<float, float>> p) {
    StatList l;
    for (auto [dip, dir] : p) {
      StatDatum d;
      d.Pl = dip;
      d.Az = dir;
      l.Add(d, 1, 0, false, 0, 0);
    }
    return l;
  };
  // count is the expected number of intersections and cluster the expected verdict. With no
  // intersection the verdict is a cluster, since there is nothing to form a girdle's axis.
  struct Case { const char* name; StatList list; float limit; int count; bool cluster; };
  const Case cases[] = {
      // Two planes 40 degrees apart: one intersection (their common line), a girdle by the test.
      {"40 apart, limit 30", planes({{20, 90}, {20, 270}}), 30, 1, false},
      {"40 apart, limit 45", planes({{20, 90}, {20, 270}}), 45, 0, true},
      {"at the limit", planes({{20, 90}, {20, 270}}), 40, 1, false},
      {"0.1 under", planes({{20, 90}, {20, 270}}), 40.1f, 0, true},
      {"150 apart counts as 30", planes({{75, 90}, {75, 270}}), 30, 1, false},
      {"one datum", planes({{35, 120}}), 0, 0, true},
      {"identical", planes({{35, 120}, {35, 120}, {35, 120}}), 10, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatPaneResult r = Distribution(c.list, true, c.limit);
    EXPECT_EQ(r.IntersectionCount, c.count);
    EXPECT_EQ(r.Cluster, c.cluster);
    // A single intersection agrees perfectly with itself, hence Rm 1, but says nothing about
    // scatter, so Ka is reported as 0 and not as an infinite concentration.
    if (c.count == 1) {
      EXPECT_FLOAT_EQ(r.InterRm, 1);
      EXPECT_FLOAT_EQ(r.InterKa, 0);
    }
    if (c.count == 0) {
      EXPECT_FLOAT_EQ(r.InterRm, 0);
      // Without intersections the resultant is 0 and the cone opens to 90 degrees. A list of fewer
      // than two data has no pairs to examine and keeps a cone of 0.
      EXPECT_FLOAT_EQ(r.InterCone, c.list.Count() < 2 ? 0.0f : 90.0f);
    }
  }
  const StatPaneResult one = Distribution(planes({{35, 120}}), true, 0);
  EXPECT_FLOAT_EQ(one.MeanRm, 1);
  EXPECT_FLOAT_EQ(one.MeanKa, 0);
  EXPECT_FLOAT_EQ(one.MeanCone, 0);
  EXPECT_NEAR(one.MeanPl, 35, 0.05);
  // Identical planes must give exactly Rm 1 and cone 0. A resultant that rounding pushed just past
  // 1 would have no arccosine, and one just below it would print a small cone.
  const StatPaneResult same = Distribution(planes({{35, 120}, {35, 120}, {35, 120}}), true, 10);
  EXPECT_FLOAT_EQ(same.MeanRm, 1);
  EXPECT_FLOAT_EQ(same.MeanCone, 0);
}

// Each lineament goes in with a weight argument of 0 and carries its length in the datum.
// StatLineamentStatistics takes the weights from those lengths and returns their sum, here 10 + 20
// + 70 = 100.
TEST(StatDistribution, LineamentsWeighTheirLengths) {
  StatList l;
  const float az[] = {10, 20, 70}, len[] = {10, 20, 70};
  for (int i = 0; i < 3; ++i) {
    StatDatum d;
    d.Az = az[i];
    d.Length = len[i];
    l.Add(d, 0, 0, false, 0, 0);
  }
  cOrvaneSub sub;
  StatPaneResult r;
  EXPECT_FLOAT_EQ(StatLineamentStatistics(l, sub, r), 100);
  // The weighted mean lies nearer 70 than the plain mean (33.3) does.
  EXPECT_GT(r.MeanAz, 45);
  // The length-weighted average of the azimuths is (10 * 10 + 20 * 20 + 70 * 70) / 100 = 54, well
  // inside the band from 45 to 70.
  EXPECT_LT(r.MeanAz, 70);
}

// Builds a list from pairs of azimuth and length, in the order given. Tests of row order rely on
// that order being kept.
StatList Lineaments(const std::vector<std::pair<float, float>>& azimuthLength) {
  StatList l;
  for (const auto& [az, len] : azimuthLength) {
    StatDatum d;
    d.Az = az;
    d.Length = len;
    l.Add(d, 0, 0, false, 0, 0);
  }
  return l;
}

TEST(StatDistribution, ALineamentTrendingNorthCountsInTheMean) {
  // 000 and 006.4, 1,000 and 1,562 long. The textbook: the resultant of the two length-weighted
  // unit vectors (no sense to choose: they are 6.4 apart).
  const double a = 6.4 * kDeg;
  // With north along y, the sums are x = 1562 sin 6.4 = 174.1 and y = 1000 + 1562 cos 6.4 =
  // 2552.3. Their angle is 3.9 degrees, and their length 2558.2 over the total 2562 gives 0.9985.
  const double x = 1562 * std::sin(a), y = 1000 + 1562 * std::cos(a);
  const double meanAz = std::atan2(x, y) / kDeg, rm = std::hypot(x, y) / 2562;
  // The two asserts check the hand calculation itself before it serves as the reference for the
  // engine.
  ASSERT_NEAR(meanAz, 3.9, 0.05);
  ASSERT_NEAR(rm, 0.9985, 1e-4);
  // An azimuth of exactly 0 must count wherever it stands in the list, so the northward lineament
  // is tried both first and last.
  for (const bool northFirst : {true, false}) {
    const StatList l = northFirst ? Lineaments({{0, 1000}, {6.4f, 1562}}) : Lineaments({{6.4f, 1562}, {0, 1000}});
    cOrvaneSub sub;
    StatPaneResult r;
    EXPECT_FLOAT_EQ(StatLineamentStatistics(l, sub, r), 2562);
    EXPECT_NEAR(r.MeanAz, meanAz, 0.051);
    EXPECT_FLOAT_EQ(r.MeanPl, 0);
    EXPECT_NEAR(r.MeanRm, rm, 0.005);
    EXPECT_NE(StatLineamentReport(r, 2, 2562).find("Lineam.  00/004"), std::string::npos)
        << StatLineamentReport(r, 2, 2562);
  }
}

TEST(StatDistribution, TheTotalLengthIsTheSameInEveryOrder) {
  // Summed in single precision, this order gave 82.06 and the reverse one 82.07.
  const std::vector<float> lengths = {22.921f, 9.791f, 28.534f, 12.84f, 1.029f, 6.95f};
  std::vector<std::pair<float, float>> forward, backward;
  // The azimuths are 0, 10, 20 and so on. Inserting at the front makes backward the exact reverse
  // of forward, with the same pairs of azimuth and length.
  for (std::size_t k = 0; k < lengths.size(); ++k) {
    forward.push_back({static_cast<float>(10 * k), lengths[k]});
    backward.insert(backward.begin(), forward.back());
  }
  cOrvaneSub sub;
  StatPaneResult r;
  const float one = StatLineamentStatistics(Lineaments(forward), sub, r);
  const float other = StatLineamentStatistics(Lineaments(backward), sub, r);
  // Exact equality is intended: a tolerance would hide the last-bit difference that the order of
  // the additions can cause.
  EXPECT_EQ(one, other);
  EXPECT_EQ(StatLengthText(one), StatLengthText(other));
  // The sum is taken in double and rounded to float once. These lengths add up to 82.065, on the
  // edge between 82.06 and 82.07, so the smallest drift shows in the printed total.
  double exact = 0;
  for (float v : lengths) exact += v;
  EXPECT_EQ(one, static_cast<float>(exact));

  // The subsets of a separation and the lengths left out are summed the same way.
  for (const auto* order : {&forward, &backward}) {
    StatList l = Lineaments(*order);
    cOrvaneStat stat;
    StatPaneResult s;
    std::array<float, 6> pl{}, az{};
    // One nucleus at azimuth 25 with a cone of 90 degrees takes in all the lineaments, whose
    // azimuths run from 0 to 50. Subset 1 then prints the full total, as the last check of the
    // loop demands.
    az[1] = 25;
    StatSeparate(l, false, true, 1, pl, az, 90, stat, s);
    EXPECT_EQ(s.Subsets[1].Length + s.NonAttributedLength, static_cast<float>(exact));
    EXPECT_EQ(StatLengthText(s.Subsets[1].Length), StatLengthText(static_cast<float>(exact)));
  }
}

// ---- Reports -------------------------------------------------------------------------------------

std::string Dots(std::string s) {
  // Replaces spaces by a visible mark in the trace of a failing case, where the width of the gaps
  // is what matters.
  for (char& c : s)
    if (c == ' ') c = '\xB7';
  return s;
}

// Splits at CR LF and keeps what follows the last break as a line of its own. An empty text
// therefore gives one empty line, and a text that ends in a break gives an extra empty one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
    out.push_back(text.substr(start, p - start));
  out.push_back(text.substr(start));
  return out;
}

// The results are filled by hand, so only the layout is under test: widths, rounding, the decimal
// sign and which rows appear. The report functions run again for each separator, because numbers
// are turned into text inside them.
TEST(StatReport, RowsUnderBothDecimalSigns) {
  StatPaneResult planes;
  planes.MeanPl = 35.2f, planes.MeanAz = 120.4f, planes.MeanRm = 0.95f, planes.MeanKa = 19.2f, planes.MeanCone = 18.2f;
  planes.InterPl = 12.1f, planes.InterAz = 200.3f, planes.InterRm = 0.61f, planes.InterKa = 2.5f;
  // 300 is the number of pairs among 25 data, 25 * 24 / 2. The other counts follow the same rule:
  // 91 for 14 lines and 124,750 for 500 data.
  planes.InterCone = 52.4f, planes.IntersectionCount = 300, planes.Cluster = true;
  StatPaneResult lines;
  lines.MeanPl = 22, lines.MeanAz = 310, lines.MeanRm = 0.7f, lines.MeanKa = 3.3f, lines.MeanCone = 45.6f;
  lines.InterPl = 41, lines.InterAz = 87, lines.InterRm = 0.88f, lines.InterKa = 8.1f, lines.InterCone = 28.4f;
  lines.IntersectionCount = 91, lines.Cluster = false;
  StatPaneResult one;
  one.MeanPl = 35, one.MeanAz = 120, one.MeanRm = 1;
  StatPaneResult many = one;
  many.IntersectionCount = 124750, many.InterRm = 0.5f, many.InterCone = 60, many.Cluster = true;
  StatPaneResult lineaments;
  lineaments.MeanPl = 0, lineaments.MeanAz = 45, lineaments.MeanRm = 0.87f, lineaments.MeanKa = 7.5f;
  lineaments.MeanCone = 29.5f;
  StatPaneResult plane;
  plane.InterPl = 50, plane.InterAz = 315, plane.InterRm = 0.9f, plane.InterKa = 152.6f, plane.InterCone = 25.8f;
  cOrvaneSub sub;

  for (const char* sep : {".", ","}) {
    ScopedDecimalSeparator scoped(sep);
    // The decimal points of numbers in the locale's sign.
    auto local = [&](std::string s) {
      // Only a point between two digits is changed, so the points of "Distrib." and "Lineam."
      // stay. Starting at 1 and stopping one short of the end keeps both neighbours inside the
      // text.
      if (std::string(sep) == ",")
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
          if (s[i] == '.' && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
              std::isdigit(static_cast<unsigned char>(s[i + 1])))
            s[i] = ',';
      return s;
    };
    struct Case { std::string text; std::vector<std::string> lines; };
    // StatPlaneFromLinesReport writes the rounded Ka back into its argument. A copy for each
    // separator leaves the original at 152.6, so the second pass starts from the same value as the
    // first.
    StatPaneResult planeCopy = plane;
    // The verdict stands on only one row: "Cluster" on the data row or "Girdle" on the b-axes row,
    // with a dash on the other. With no intersections the b-axes row ends after its name, and a
    // report on SHmax has neither that row nor the distribution column.
    const Case cases[] = {
        {StatPaneReport(0, planes, 25, false, 30),
         {"Limiting angle : 30\xC2\xB0", "Orientation statistics of Poles of Planes (n=25)",
          " N       Data     Orient.    Rm    Ka    MCA    Distrib.",
          local("25       Poles    35/120     0.95  19.2  18.2\xC2\xB0  Cluster"),
          local("300      b-axes   12/200     0.61  2.5   52.4\xC2\xB0  -")}},
        {StatPaneReport(1, lines, 14, false, 20),
         {"Limiting angle : 20\xC2\xB0", "Orientation statistics of Lines (n=14)",
          " N       Data     Orient.    Rm    Ka    MCA    Distrib.",
          local("14       Lines    22/310     0.70  3.3   45.6\xC2\xB0  -"),
          local("91       b-axes   41/087     0.88  8.1   28.4\xC2\xB0  Girdle")}},
        {StatPaneReport(0, one, 1, false, 0),
         {"Limiting angle : 0\xC2\xB0", "Orientation statistics of Poles of Planes (n=1)",
          " N       Data     Orient.    Rm    Ka    MCA    Distrib.", local("1        Poles    35/120     1.00  0.0   0.0\xC2\xB0   -"),
          "0        b-axes"}},
        {StatPaneReport(1, lines, 14, true, 30),
         {"Limiting angle : 30\xC2\xB0", "Orientation statistics of SHmax (n=14)",
          " N       Data     Orient.    Rm    Ka    MCA", local("14       SHmax    22/310     0.70  3.3   45.6\xC2\xB0")}},
        {StatLineamentReport(lineaments, 12, 152.34f),
         {"", "Orientation statistics of Lineaments (n=12)", " N       Data     Orient.     Rm    Ka     MCA   Tot.Length",
          local("12       Lineam.  00/045      0.87  7.5    29.5\xC2\xB0 152.3")}},
        {StatPlaneFromLinesReport(planeCopy, 8, sub),
         {"Plane defined by Lines", "The pole of plane is the average 'intersection' of all lines",
          "Concentration parameters report to these 'intersections'", " N       Data    Plane     Rm    Ka    MCA",
          local("8        Lines   40/135    0.90  153.0 25.8\xC2\xB0")}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(Dots(c.text));
      EXPECT_EQ(Lines(c.text), c.lines);
    }
    // 152.6 has become 153 in the result as well as in the text, where it prints as 153.0.
    EXPECT_FLOAT_EQ(planeCopy.InterKa, 153);
    // A count of six digits must still leave "b-axes" in its column: 6 digits, 3 spaces and 6
    // letters fill the 15 characters compared.
    EXPECT_EQ(Lines(StatPaneReport(0, many, 500, false, 10)).back().substr(0, 15), "124750   b-axes");
    // With "Mean cone angle" ticked the report names the angle it used, rounded as the cone is.
    StatPaneResult byCone = planes;
    byCone.LimitIsMeanCone = true;
    EXPECT_EQ(Lines(StatPaneReport(0, byCone, 25, false, 9.701176f))[0],
              local("Limiting angle : 9.7\xC2\xB0 (mean cone angle)"));
    // Lengths print with four significant digits and no padding zeros, so the number of decimals
    // depends on the size: one for 150.26, two for 12.3456, four for 0.12345 and none for 5.
    struct Length { float value; const char* text; };
    for (const Length& l : {Length{150.26f, "150.3"}, {12.3456f, "12.35"}, {5, "5"}, {0.12345f, "0.1235"}})
      EXPECT_EQ(StatLengthText(l.value), local(l.text));
  }
}

// Each value of a statistics row starts under its title, whatever the count and the magnitudes
// of the row before it: one column per title, one number format per column.
TEST(StatReport, ValuesStartUnderTheirTitles) {
  // The column of a text in its line, in characters.
  const auto column = [](const std::string& line, std::size_t at) {
    return at - static_cast<std::size_t>(std::count(line.begin(), line.begin() + static_cast<long>(at), '\xC2'));
  };
  struct Case { int count; float rm, ka, cone; bool cluster; };
  // The cases vary the width of what is printed: a count of one to seven digits, Ka from 0.0 to
  // 152.6, and a cone with one or two digits before the decimal sign. A column built from fixed
  // gaps and not from fixed positions would shift.
  const Case cases[] = {{1, 1, 0, 0, true}, {42, 0.7f, 2.5f, 39.5f, true}, {2000, 0.95f, 19.2f, 36.8f, false},
                        {1000000, 0.123f, 152.6f, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    StatPaneResult r;
    r.MeanPl = 35, r.MeanAz = 120, r.MeanRm = c.rm, r.MeanKa = c.ka, r.MeanCone = c.cone;
    r.IntersectionCount = 3, r.InterPl = 12, r.InterAz = 200, r.InterRm = 0.61f, r.InterKa = 12.31f, r.InterCone = 52.4f;
    r.Cluster = c.cluster;
    const auto lines = Lines(StatPaneReport(0, r, c.count, false, 30));
    // The limiting angle, the heading, the titles and the two rows make five lines. The assert
    // guards the indexing below.
    ASSERT_EQ(lines.size(), 5u);
    const std::string& header = lines[2];
    for (const std::string& row : {lines[3], lines[4]}) {
      SCOPED_TRACE(row);
      // The row's values, in order, and the titles they stand under.
      std::vector<std::size_t> starts;
      // A value starts at a non-space that opens the row or follows a space. This works because no
      // value has a space inside it.
      for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] != ' ' && (i == 0 || row[i - 1] == ' ')) starts.push_back(column(row, i));
      // Seven starts are the count and the six values compared with titles. The count is left out
      // of the comparison, hence starts[k + 1] against titles[k].
      ASSERT_EQ(starts.size(), 7u);
      const char* titles[] = {"Data", "Orient.", "Rm", "Ka", "MCA", "Distrib."};
      for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(starts[k + 1], header.find(titles[k])) << titles[k];
    }
    // Rm with two decimals, Ka and the cone with one; the distribution or a dash on each row.
    EXPECT_NE(lines[3].find(c.cluster ? "Cluster" : "  -"), std::string::npos);
    EXPECT_NE(lines[4].find(c.cluster ? "  -" : "Girdle"), std::string::npos);
    // The spaces on both sides pin the number of decimals: 0.61 with two and, below, 12.31
    // shortened to 12.3.
    EXPECT_NE(lines[4].find(" 0.61 "), std::string::npos);
    EXPECT_NE(lines[4].find(" 12.3 "), std::string::npos);
  }
}

TEST(StatReport, SeparationLines) {
  StatPaneResult r;
  r.Nuclei = 3;
  // The values stand in the order plunge, azimuth, Rm, Ka, cone angle, number of data and total
  // length, as the printed rows below confirm.
  r.Subsets[1] = {30.2f, 120.4f, 0.9512f, 20.5f, 17.9f, 12, 150.26f};
  r.Subsets[2] = {0, 0, 0, 0, 0, 0, 0};
  r.Subsets[3] = {10, 300, 1, 0, 0, 1, 0.5f};
  // The report works out the data left over as the total less this count: 15 - 13 = 2 in the last
  // row, and 0 once the count is raised to 15.
  r.AttributedCount = 13;
  const std::array<float, 6> pl{0, 30, 60, 10, 0, 0}, az{0, 120, 200, 300, 0, 0};
  const auto planes = Lines(StatSeparationReport(r, pl, az, 15, false));
  ASSERT_EQ(planes.size(), 5u);
  EXPECT_EQ(planes[0], "Subset  N      Estim.     Calcul.   Rm    Ka    MCA");
  EXPECT_EQ(planes[1], "(+) 1 : 12     30/120     30/120    0.95  20.5  17.9");
  // An empty subset prints its nucleus as the estimate and stops there, as it has no mean to show.
  EXPECT_EQ(planes[2], "(x) 2 : 0      60/200");
  EXPECT_EQ(planes[3], "(o) 3 : 1      10/300     10/300    1.00  0.0   0.0");
  EXPECT_EQ(planes[4], "(.)  0 : 2     Non-attributed data");
  r.AttributedCount = 15;
  const auto lineaments = Lines(StatSeparationReport(r, pl, az, 15, true));
  EXPECT_EQ(lineaments[0], "Subset  N      Estim.     Calcul.   Rm    Ka    MCA  Length");
  EXPECT_EQ(lineaments[1], "(+) 1 : 12     30/120     30/120    0.95  20.5  17.9 150.3");
  EXPECT_EQ(lineaments[3], "(o) 3 : 1      10/300     10/300    1.00  0.0   0.0  0.5");
  EXPECT_EQ(lineaments[4], "(.)  0 : 0     Non-attributed data                   0");
  // Ka and the cone angle print with one decimal, whatever the separation computed.
  r.Subsets[1].Ka = 59.31714f;
  r.Subsets[1].Cone = 9.701176f;
  EXPECT_EQ(Lines(StatSeparationReport(r, pl, az, 15, false))[1], "(+) 1 : 12     30/120     30/120    0.95  59.3  9.7");
}

// ---- The engine on a worksheet ---------------------------------------------------------------------

DataRow Lineament(const std::string& id, const std::string& az, const std::string& len) {
  // Type "11" makes the intake read the row as a lineament, with the azimuth and the length in the
  // first two cells, where a plane's row has its dip and dip direction.
  return MakeDataRow(id, "11", {az, len, "", "", "", "", "1"});
}
DataRow Stress(const std::string& id, const std::string& shmax) {
  // Type "10" marks a stress direction. Its value goes into the SHmax column, which is set after
  // the row is made because MakeDataRow's list leaves that cell out.
  DataRow d = MakeDataRow(id, "10", {"", "", "", "", "", "", "1"});
  d[DataGridColumns::colSHmax] = shmax;
  return d;
}

// A worksheet with its statistics engine, set up to draw the means, the data and the intersections
// into two panes of equal size. Tests call Load with their rows and then read the text boxes, the
// grid, the pictures or the exported text.
struct Sheet : processing_test::ProcessingSheetFixture {
  // sheet belongs to the base class, which is constructed first, so the reference can be bound in
  // this initialiser.
  cProcessingStatInterface& engine = sheet.StatEngine();
  Sheet() {
    ChangeSettings(engine, [&](EngineSettings& v) {
      v.Stat.PlotMeanAxis = v.Stat.PlotStatData = v.Stat.PlotIntersections = true;
      v.Stat.PlotSelectedDistribution = true;
      v.Stat.LimitAngle = 30;
      v.Net.DisplayTitle = v.Net.DisplayDetails = true;
      v.Net.DataColorPalette = true;
      v.Graphics.Singles.fill(1);
      // Dash and dot patterns (dash, gap) as the settings give them.
      v.Graphics.Integers[0] = 6, v.Graphics.Integers[1] = 3, v.Graphics.Integers[2] = 1, v.Graphics.Integers[3] = 3;
    });
    for (int p : {0, 1}) {
      // Sizes are given at 15 units to the pixel. A pane is thus 400 by 300 pixels, and the centre
      // and radius checked in later tests follow from that.
      Pic(p).Width(400 * 15);
      Pic(p).Height(300 * 15);
    }
  }
  forms::PictureBox& Pic(int p) { return sheet.Ctl<forms::PictureBox>("pctStat", p); }
  std::string Results(int p) { return sheet.Ctl<forms::TextBox>("txtStatResults", p).Text(); }
  std::string Count(int p) { return sheet.Ctl<forms::Label>("lblStatSelectedDataValue", p).Caption(); }
  // TransferData comes last because it takes in the rows and processes them with the limit already
  // set. When Load returns, the counts, reports and drawings of both panes can be read.
  void Load(const std::vector<DataRow>& rows) {
    FillSelected(rows);
    BindStatEngine(engine, sheet, link);
    engine.LimitAngle(engine.Settings().Stat.LimitAngle);
    engine.FormatGrid();
    engine.TransferData();
  }
  // Counts the points that are not white, looking at every second column and row, so about a
  // quarter of the surface. The mask leaves the three colour bytes and drops the byte above them.
  int Inked(int p) {
    ::Picture& pic = Pic(p).Surface();
    int n = 0;
    for (int x = 0; x < static_cast<int>(pic.ScaleWidth()); x += 2)
      for (int y = 0; y < static_cast<int>(pic.ScaleHeight()); y += 2) n += (pic.Point(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  // The SVG is made while the pane redraws, so the switch must be on before FormResize. It is
  // turned off afterwards and the engine still returns the text it kept, which leaves later
  // redraws without exports.
  std::string Svg(int p) {
    engine.SetExports(ExportSwitches{.SVG = true});
    engine.FormResize();
    engine.SetExports(ExportSwitches{});
    return engine.SVGgraphic(p);
  }
};

std::vector<DataRow> Faults() {
  // F1 to F3 are similar planes with similar lines. F4 dips the other way, with a line toward 030,
  // so it is the datum that distances and subsets are expected to single out.
  return {Fault("F1", "45", "120", "44", "140", "N"), Fault("F2", "50", "130", "48", "150", "N"),
          Fault("F3", "40", "110", "38", "100", "N"), Fault("F4", "60", "300", "10", "030", "N")};
}

TEST(StatEngine, IntakeClassifiesRowsAndSetsTheTabsControls) {
  struct Case {
    const char* name;
    std::vector<DataRow> rows;
    int planes, lines, lineaments;
    bool lineamentBox, weightingBox, planeFromLines, combo0, combo1;
  };
  const Case cases[] = {
      {"faults", Faults(), 4, 4, 0, false, true, true, true, true},
      // Without planes or lines the "Plane from lines" box keeps its state.
      {"lineaments only", {Lineament("L1", "30", "10"), Lineament("L2", "40", "20")}, 0, 0, 2, true, false, true,
       true, false},
      {"planes and lineaments", {Fault("F1", "45", "120", "44", "140", "N"), Lineament("L1", "30", "10")}, 1, 1, 1,
       false, true, true, false, true},
      {"SHmax replace the lines", {Fault("F1", "45", "120", "44", "140", "N"), Stress("S1", "35"), Stress("S2", "40")},
       1, 2, 0, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new sheet is built for each case, because one of the boxes can keep its state from the
    // intake before.
    Sheet s;
    s.Load(c.rows);
    const StatInput& in = s.engine.Data();
    EXPECT_EQ(in.Planes.Count(), c.planes);
    EXPECT_EQ(in.Lines.Count(), c.lines);
    EXPECT_EQ(in.Lineaments.Count(), c.lineaments);
    EXPECT_EQ(s.Count(0), std::to_string(c.planes));
    EXPECT_EQ(s.Count(1), std::to_string(c.lines));
    auto& box = s.sheet.Ctl<forms::CheckBox>("chkStat", 1);
    // The intake ticks "Lineaments" by itself only when there is nothing else to show. With planes
    // present the box is offered but stays unticked.
    EXPECT_EQ(box.Value() == 1, c.lineamentBox);
    EXPECT_EQ(box.Visible(), c.lineaments > 0);
    EXPECT_EQ(s.sheet.Ctl<forms::CheckBox>("chkWeighting", 3).Visible(), c.weightingBox);
    EXPECT_EQ(s.sheet.Ctl<forms::CheckBox>("chkStat", 0).Visible(), c.planeFromLines);
    EXPECT_EQ(s.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 0).Enabled(), c.combo0);
    EXPECT_EQ(s.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 1).Enabled(), c.combo1);
    if (in.LinesAreSHmax()) {
      // SHmax directions enter the lines' list as horizontal lines in row order. The fault's own
      // line is dropped, so the list holds 2 and not 3.
      EXPECT_FLOAT_EQ(in.Lines[1].Pl, 0);
      EXPECT_FLOAT_EQ(in.Lines[2].Az, 40);
      EXPECT_NE(s.Results(1).find("Orientation statistics of SHmax (n=2)"), std::string::npos);
    }
  }
}

TEST(StatEngine, IntakeValuesWeightsAndColours) {
  // The rows are made by hand and passed straight to MakeStatInput, so parsing and weighting are
  // tested without a worksheet.
  std::vector<TakenRow> rows(5);
  const char* planes[] = {"45/120", "00/010", "90/200", "45.5/120", "30/100"};
  for (int i = 0; i < 5; ++i) {
    rows[static_cast<std::size_t>(i)].Row = i + 2;
    rows[static_cast<std::size_t>(i)].Type = "4";
    rows[static_cast<std::size_t>(i)].Plane = planes[i];
    // The first weight is written with a comma and the others with a point; both must read as 1.5
    // whatever the decimal sign in force.
    rows[static_cast<std::size_t>(i)].WeightFactor = i == 0 ? "1,5" : "1.5";
  }
  rows[0].WorkingIndex = "2,3";
  rows[1].WorkingIndex = "";
  StatIntakeOptions o;
  o.Weighting = true;
  o.WeightingMode = 2;
  o.ColorBySubset = true;
  o.SubsetColor[3] = 0x123456;
  const StatInput in = MakeStatInput(rows, o);
  // A plane text that cannot be read still yields a datum, with zeros, so five rows give five data
  // and positions keep matching rows.
  ASSERT_EQ(in.Planes.Count(), 5);
  // The strike is the dip direction less 90: 120 gives 30 and, further down, 200 gives 110.
  EXPECT_FLOAT_EQ(in.Planes[1].Strike, 30);
  // A dip of exactly 0 or 90 is moved by 0.01 to the inside, so the plane keeps a definite dip
  // direction and pole.
  EXPECT_FLOAT_EQ(in.Planes[2].Pl, 0.01f);
  EXPECT_FLOAT_EQ(in.Planes[3].Pl, 89.99f);
  EXPECT_FLOAT_EQ(in.Planes[3].Strike, 110);
  EXPECT_FLOAT_EQ(in.Planes[4].Pl, 0);  // a text with decimals is no six-character plane
  EXPECT_FLOAT_EQ(in.Planes[4].Az, 0);
  // In weighting mode 2 the factor is an exponent of ten: 10 to the power 1.5 is 31.62.
  for (int i : {1, 2}) EXPECT_NEAR(in.Planes.Weight(i), 31.62, 0.01);
  // Of the working index "2,3" it is subset 3, the last one named, that gives the colour.
  EXPECT_EQ(in.Planes[1].Color, 0x123456);
  EXPECT_EQ(in.Planes[2].Color, 0x123456);  // an empty working index keeps the last colour
  EXPECT_FLOAT_EQ(in.Planes[1].Ppl, -1);
}

TEST(StatEngine, LimitAngleFollowsTheCountsAndTheMeanConeBoxes) {
  struct Case { int planes, lines; float planeAngle, lineAngle; bool enabled; };
  // A pane with only 2 data gets the limit 0, while the pane with 10 gets the 25 that was set. The
  // text box can be edited only in the case where the planes have a limit of their own.
  for (const Case& c : {Case{2, 10, 0, 25, false}, Case{10, 2, 25, 0, true}}) {
    Sheet s;
    StatInput in;
    for (int i = 0; i < c.planes; ++i) in.Planes.Add({}, 1, 0, false, 2, 1);
    for (int i = 0; i < c.lines; ++i) in.Lines.Add({}, 1, 0, false, 2, 1);
    s.engine.Data(in);
    s.engine.LimitAngle(25);
    EXPECT_FLOAT_EQ(s.engine.LimitAnglePlanes(), c.planeAngle);
    EXPECT_FLOAT_EQ(s.engine.LimitAngleLines(), c.lineAngle);
    EXPECT_EQ(s.sheet.Ctl<forms::TextBox>("txtStatLimitingConeAngle", 0).Enabled(), c.enabled);
    // With the mean cone box ticked the planes' limit no longer follows the number passed in: 40
    // leaves it as it was.
    s.sheet.Ctl<forms::CheckBox>("chkAutoLimitConeAngle", 0).Value(1);
    s.engine.LimitAngle(40);
    EXPECT_FLOAT_EQ(s.engine.LimitAnglePlanes(), c.planeAngle);
  }
  // This engine is not connected to a worksheet. Reading a drawing not made yet gives an empty
  // text, while a pane number past 1 throws.
  cProcessingStatInterface e;
  e.Subsets(1, 3);
  EXPECT_EQ(e.Subsets(1), 3);
  EXPECT_THROW(e.Subsets(2, 0), std::out_of_range);
  EXPECT_EQ(e.EPSgraphic2(0), "");
  EXPECT_THROW(e.SVGgraphic(2), std::out_of_range);
}

// Follows one load through its visible results: both reports, the distance columns in the grid,
// the title of the active columns and the ink in the two pictures.
TEST(StatEngine, ProcessingWritesReportsDistancesAndDrawsBothPanes) {
  Sheet s;
  s.Load(Faults());
  EXPECT_NE(s.Results(0).find("Orientation statistics of Poles of Planes (n=4)"), std::string::npos) << s.Results(0);
  EXPECT_NE(s.Results(1).find("Orientation statistics of Lines (n=4)"), std::string::npos);
  EXPECT_EQ(s.grid.TextMatrix(1, pg::colStatPlaneDistance), "    Planes");
  EXPECT_EQ(s.grid.TextMatrix(1, pg::colStatLineDistance), "    Lines");
  EXPECT_EQ(s.link.activeTitle, "Angular Distances");
  // Each datum's distance to its pane's mean: F4 lies far from the others' mean plane.
  const float far = std::stof(s.grid.TextMatrix(5, pg::colStatPlaneDistance));
  const float near = std::stof(s.grid.TextMatrix(2, pg::colStatPlaneDistance));
  EXPECT_GT(far, near);
  // Distances are between axes and not arrows, so none can exceed 90 degrees.
  EXPECT_LE(far, 90);
  EXPECT_FALSE(s.grid.TextMatrix(2, pg::colStatLineDistance).empty());
  for (int p : {0, 1}) EXPECT_GT(s.Inked(p), 200) << p;
  // The net sits at the centre of the pane, 400 / 2 and 300 / 2. Its radius is nine tenths of the
  // shorter half, 0.9 * 150 = 135.
  EXPECT_NEAR(s.engine.NetCx(), 200, 0.01);
  EXPECT_NEAR(s.engine.NetCy(), 150, 0.01);
  EXPECT_NEAR(s.engine.NetRadius(), 135, 0.01);

  // A pane without data: empty report, disabled controls, an empty net.
  Sheet empty;
  // One fault is loaded first and then deselected, so the second intake has to clear reports and
  // controls that were filled before.
  empty.Load({Fault("F1", "45", "120", "44", "140", "N")});
  empty.grid.TextMatrix(2, pg::colSelected, "False");
  empty.engine.TransferData();
  for (int p : {0, 1}) {
    EXPECT_EQ(empty.Results(p), "");
    EXPECT_FALSE(empty.Pic(p).Enabled());
    EXPECT_FALSE(empty.sheet.Ctl<forms::Label>("lblStatNucleus", p).Enabled());
  }
}

TEST(StatEngine, ObjectIdsNameTheDatumsCurrentRowAfterASort) {
  Sheet s;
  s.Load(Faults());
  s.sheet.DataColSort(pg::colId);
  // Sorting a column again reverses its order, so at most two sorts bring F4 to the top.
  if (s.grid.TextMatrix(2, pg::colId) != "F4") s.sheet.DataColSort(pg::colId);
  ASSERT_EQ(s.grid.TextMatrix(2, pg::colId), "F4");
  // The sort moves rows that the engine's data refer to by number. The row numbers must be looked
  // up again before the redraw, or they would point at other data.
  s.engine.RefreshDataRowIndex();
  const std::string svg = s.Svg(0);
  for (const char* id : {"Pole-F1", "Pole-F2", "Pole-F3", "Pole-F4"}) EXPECT_NE(svg.find(id), std::string::npos) << id;
  EXPECT_NE(s.Svg(1).find("Line-F4"), std::string::npos);
}

// The data are named by the Ids taken in with them: an Id written in the grid since renames
// nothing until the next intake.
TEST(StatEngine, ObjectIdsAreTheIdsOfTheIntake) {
  Sheet s;
  s.Load(Faults());
  for (int r = s.FirstDataRow(); r <= s.LastDataRow(); ++r) s.grid.TextMatrix(r, pg::colId, "Late");
  const std::string planes = s.Svg(0), lines = s.Svg(1);
  for (const char* id : {"Pole-F1", "Pole-F4"}) EXPECT_NE(planes.find(id), std::string::npos) << id;
  EXPECT_NE(lines.find("Line-F4"), std::string::npos);
  EXPECT_EQ(planes.find("Late"), std::string::npos);
  EXPECT_EQ(lines.find("Late"), std::string::npos);
}

TEST(StatEngine, SeparationAroundTwoNucleiWritesReportColumnsAndButtons) {
  Sheet s;
  s.Load(Faults());
  // The user chooses "2" in the lines pane's combo and picks two nuclei.
  s.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 1).ListIndex(1);
  // Setting the number of nuclei to 0 starts a new selection. Each StatPlotNucleus below raises
  // it, which gives the 2 checked afterwards.
  s.engine.Subsets(1, 0);
  s.engine.ProcessStat(1, true);
  // A separation is chosen but has no nuclei yet, so the lines' report is empty and does not show
  // the distribution from before.
  EXPECT_EQ(s.Results(1), "");
  s.engine.StatPlotNucleus(1, 1, 45, 140);
  s.engine.StatPlotNucleus(1, 2, 10, 30);
  EXPECT_EQ(s.engine.Subsets(1), 2);
  s.engine.ProcessSeparation(1);
  EXPECT_TRUE(s.engine.SeparationDone(1));
  const auto lines = Lines(s.Results(1));
  // A title row, one row for each of the two subsets and the row of non-attributed data.
  ASSERT_EQ(lines.size(), 4u) << s.Results(1);
  EXPECT_EQ(lines[1].substr(0, 10), "(+) 1 : 3 ");
  EXPECT_EQ(lines[2].substr(0, 10), "(x) 2 : 1 ");
  EXPECT_EQ(s.grid.TextMatrix(1, 15), "Nucl.1");
  EXPECT_EQ(s.grid.TextMatrix(1, 16), "Nucl.2");
  // The distance columns begin at 15, one for each nucleus. With two nuclei the third column is
  // not used and is hidden by a width of 0.
  EXPECT_EQ(s.grid.ColWidth(17), 0);
  EXPECT_EQ(s.grid.TextMatrix(1, pg::colAttributedSubset), "Assigned Subset");
  EXPECT_EQ(s.grid.TextMatrix(5, pg::colAttributedSubset), "2");
  EXPECT_EQ(s.link.activeTitle, "Angular Distances (Lines)");
  // The buttons are indexed by pane, and only the pane that has been separated has its button
  // enabled.
  EXPECT_FALSE(s.sheet.Ctl<forms::Control>("cmdStatSubsets", 0).Enabled());
  EXPECT_TRUE(s.sheet.Ctl<forms::Control>("cmdStatSubsets", 1).Enabled());
  const std::string svg = s.Svg(1);
  for (const char* name : {"Subset-1_mean-orientation", "Subset-2_cone_small-circle", "Subset-1_limiting_small-circle",
                           "Legend", "Subset-nuclei", "RoseBG_RoseBG_plane-strike"})
    EXPECT_NE(svg.find(name), std::string::npos) << name;

  // Back to distribution on pane 0: the separation's titles give way.
  s.engine.ProcessStat(0, true);
  EXPECT_EQ(s.grid.TextMatrix(1, 15), "    Planes");
  EXPECT_EQ(s.grid.TextMatrix(1, 16), "    Lines");
}

TEST(StatEngine, SeparatingTheLinesPaneDrawsLinesWhileLineamentsAreTicked) {
  // Faults and lineaments, "Lineaments" ticked: the planes' pane shows the lineaments; the lines'
  // pane, separated around two nuclei, plots its lines by subset and draws no lineament rose.
  Sheet s;
  std::vector<DataRow> rows = Faults();
  for (const DataRow& l : {Lineament("L1", "20", "10"), Lineament("L2", "30", "20"), Lineament("L3", "35", "5")})
    rows.push_back(l);
  s.Load(rows);
  ASSERT_EQ(s.engine.Data().Lineaments.Count(), 3);
  ASSERT_EQ(s.engine.Data().Lines.Count(), 4);
  // The box is ticked after Load because the intake sets it itself and leaves it unticked when
  // there are planes as well.
  s.sheet.Ctl<forms::CheckBox>("chkStat", 1).Value(forms::vbChecked);
  s.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 1).ListIndex(1);
  s.engine.Subsets(1, 0);
  s.engine.StatPlotNucleus(1, 1, 45, 140);
  s.engine.StatPlotNucleus(1, 2, 10, 30);
  s.engine.ProcessSeparation(1);
  ASSERT_TRUE(s.engine.SeparationDone(1));
  const std::string svg = s.Svg(1);
  EXPECT_EQ(svg.find("Rose-diagram"), std::string::npos) << "a lineament rose on the lines' pane";
  for (int row = 1; row <= 4; ++row) {
    const std::string id = "Line-F" + std::to_string(row);
    EXPECT_NE(svg.find(id), std::string::npos) << id << " not plotted";
  }
}

TEST(StatEngine, ASeparatedLineamentPaneIsTitledAndCountedByItsLineaments) {
  // Four faults and three lineaments, "Lineaments" ticked: the planes' pane holds the
  // lineaments; separated around two nuclei, its legend and count are the lineaments', not the
  // planes'.
  Sheet s;
  std::vector<DataRow> rows = Faults();
  for (const DataRow& l : {Lineament("L1", "20", "10"), Lineament("L2", "30", "20"), Lineament("L3", "120", "5")})
    rows.push_back(l);
  s.Load(rows);
  ASSERT_EQ(s.engine.Data().Planes.Count(), 4);
  ASSERT_EQ(s.engine.Data().Lineaments.Count(), 3);
  s.sheet.Ctl<forms::CheckBox>("chkStat", 1).Value(forms::vbChecked);
  s.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 0).ListIndex(1);
  s.engine.Subsets(0, 0);
  // Lineaments are horizontal, so the nuclei have plunge 0. L1 and L2 at 20 and 30 lie 5 degrees
  // from the first, and L3 at 120 lies on the second.
  s.engine.StatPlotNucleus(0, 1, 0, 25);
  s.engine.StatPlotNucleus(0, 2, 0, 120);
  s.engine.ProcessSeparation(0);
  ASSERT_TRUE(s.engine.SeparationDone(0));
  const std::string svg = s.Svg(0);
  EXPECT_NE(svg.find(">Lineaments Subsets<"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("Planes Subsets"), std::string::npos);
  // The brackets belong to the search: they tie the match to a complete text element, so a longer
  // number or title cannot satisfy it.
  EXPECT_NE(svg.find(">n: 3<"), std::string::npos);
  EXPECT_EQ(svg.find(">n: 4<"), std::string::npos) << "the planes' count on the lineaments' pane";
  // The grid's title names what its distances are of.
  EXPECT_EQ(s.link.activeTitle, "Angular Distances (Lineaments)");

  // Without "Lineaments" the pane is the planes' again.
  s.sheet.Ctl<forms::CheckBox>("chkStat", 1).Value(forms::vbUnchecked);
  // Clearing the nuclei discards those placed for the lineaments; the two that follow are on the
  // faults' planes.
  s.engine.Subsets(0, 0);
  s.engine.StatPlotNucleus(0, 1, 45, 140);
  s.engine.StatPlotNucleus(0, 2, 10, 30);
  s.engine.ProcessSeparation(0);
  const std::string planes = s.Svg(0);
  EXPECT_NE(planes.find(">Planes Subsets<"), std::string::npos);
  EXPECT_NE(planes.find(">n: 4<"), std::string::npos);
  EXPECT_EQ(s.link.activeTitle, "Angular Distances (Planes)");
}

// Continues one character after the start of each match, so overlapping matches are counted too.
// It counts plain text: "<g" would also match any other tag whose name begins with g.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(StatEngine, DrawingsNameTheirGroupsAndCloseTheirTexts) {
  Sheet s;
  s.Load(Faults());
  // The verdict is taken from the engine and not fixed here, since the point is that the drawing
  // agrees with it. With only the preferred distribution drawn, exactly one of the two groups
  // appears.
  const bool cluster = s.engine.Result().Panes[0].Cluster;
  struct Case { const char* name; bool selected; int clusters, girdles; };
  for (const Case& c : {Case{"preferred", true, cluster ? 1 : 0, cluster ? 0 : 1}, Case{"all", false, 1, 1}}) {
    SCOPED_TRACE(c.name);
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Stat.PlotSelectedDistribution = c.selected; });
    const std::string svg = s.Svg(0);
    EXPECT_EQ(Count(svg, "<g id= \"Planes_cluster-distribution\""), c.clusters);
    EXPECT_EQ(Count(svg, "<g id= \"Planes_girdle-distribution\""), c.girdles);
    EXPECT_EQ(Count(svg, "<g"), Count(svg, "</g>")) << "groups balanced";
    if (!c.selected) {
      // With both distributions drawn, the cluster's group comes before the girdle's in the file.
      EXPECT_LT(svg.find("Planes_cluster-distribution"), svg.find("Planes_girdle-distribution"));
    }
  }
  const std::string svg = s.Svg(0);
  for (const char* text : {"Planes as poles", "Schmidt Lower", "n: 4", "Plane_Intersection-1"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  // The EPS2 text is read after its switch is off, as with the SVG. The last 15 characters are
  // "showpage", a CR LF and "%%EOF", so no line break may follow the end mark.
  s.engine.SetExports(ExportSwitches{.EPS2 = true});
  s.engine.FormResize();
  s.engine.SetExports(ExportSwitches{});
  const std::string eps2 = s.engine.EPSgraphic(0);
  EXPECT_EQ(eps2.substr(eps2.size() - 15), "showpage\r\n%%EOF");
}

// The net's count legend prints the count the intake showed, never the label read back.
TEST(StatEngine, CountLegendComesFromTheIntake) {
  Sheet s;
  s.Load(Faults());
  EXPECT_EQ(s.sheet.Ctl<forms::Label>("lblStatSelectedDataValue", 0).Caption(), "4");
  s.sheet.Ctl<forms::Label>("lblStatSelectedDataValue", 0).Caption("99");
  const std::string svg = s.Svg(0);
  EXPECT_NE(svg.find("n: 4"), std::string::npos);
  EXPECT_EQ(svg.find("n: 99"), std::string::npos);
}

// The petals of a pane's rose in SVG, in class order: each petal's path and its radius (the
// path's arc). Only the rose's own group is read: what the net plots after it is no petal.
struct RosePetal {
  std::string path;
  double radius;
  bool operator==(const RosePetal&) const = default;
};
// GoogleTest finds this overload through the argument's namespace and uses it in failure messages,
// where it would otherwise print the raw bytes of the struct.
void PrintTo(const RosePetal& p, std::ostream* os) { *os << "radius " << p.radius << ": " << p.path; }
std::vector<RosePetal> RosePetals(const std::string& svg) {
  const auto open = svg.find("<g id= \"Rose-diagram\"");
  if (open == std::string::npos) return {};
  std::size_t end = open + 1;
  // Walks from tag to tag, adding 1 for an opening group and taking 1 off for a closing one, until
  // the rose's own group is closed. When no opening tag is left, g is npos, the largest value, so
  // the comparison picks the closing tag.
  for (int depth = 1; depth > 0;) {
    const auto g = svg.find("<g", end), close = svg.find("</g>", end);
    if (close == std::string::npos) return {};
    depth += g < close ? 1 : -1;
    // Moving 2 past the tag's start keeps the next search from finding the same tag again.
    end = (g < close ? g : close) + 2;
  }
  std::vector<RosePetal> petals;
  static const std::regex arc(R"(A ([\d.]+) )");
  for (const auto& e : SvgWithId(svg.substr(open, end - open), "Binned_plot")) {
    std::smatch m;
    const std::string d = e["d"];
    // A path without an arc gets the radius -1, which no petal can have, so it fails the radius
    // check and is not silently skipped.
    petals.push_back({d, std::regex_search(d, m, arc) ? std::stod(m[1]) : -1});
  }
  return petals;
}

TEST(StatEngine, RosesCountLineamentAzimuthsOf180OrMore) {
  // Azimuths 200, 210 and 215 are the directions 20, 30 and 35: every rose of the tab shows them
  // as it shows those. With 10-degree classes the lengths 10, 20 and 5 give the classes 20-30 and
  // 30-40 shares of 10 and 25 in 70 (each axial class counts twice), so the largest is 35.71 %.
  struct Case {
    const char* name;
    std::vector<DataRow> extra;  // rows beside the lineaments
    bool separation;
    const char* freqMax;  // the lineament rose's largest class as the tab shows it, "" if not shown
  };
  const Case cases[] = {
      {"lineaments alone", {}, false, ""},
      {"lineaments behind the planes' net", Faults(), false, "35.71"},
      {"lineaments separated around two nuclei", {}, true, ""},
  };
  const ScopedDecimalSeparator dot(".");
  // Loads three lineaments with the given azimuths into a new sheet and returns the petals of pane
  // 0, so the folded and the direct azimuths pass through exactly the same steps. The largest
  // class goes back through freqMax.
  auto drawn = [](const Case& c, const char* a1, const char* a2, const char* a3, std::string& freqMax) {
    Sheet s;
    ChangeSettings(s.engine, [](EngineSettings& v) {
      // This setting gives the 10-degree classes that the expected shares and radii are calculated
      // for.
      v.Rose.RoseBinSize = 2;
      v.Rose.NetRoseLineament = true;
    });
    std::vector<DataRow> rows = c.extra;
    for (const DataRow& l : {Lineament("L1", a1, "10"), Lineament("L2", a2, "20"), Lineament("L3", a3, "5")})
      rows.push_back(l);
    s.Load(rows);
    EXPECT_EQ(s.engine.Data().Lineaments.Count(), 3);
    if (c.separation) {
      s.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 0).ListIndex(1);
      s.engine.Subsets(0, 0);
      s.engine.StatPlotNucleus(0, 1, 0, 25);
      s.engine.StatPlotNucleus(0, 2, 0, 120);
      s.engine.ProcessSeparation(0);
      EXPECT_TRUE(s.engine.SeparationDone(0));
    }
    const std::string svg = s.Svg(0);
    // Read after the redraw, so the number belongs to the rose whose petals are returned.
    freqMax = s.sheet.Ctl<forms::TextBox>("txtRose", 7).Text();
    return RosePetals(svg);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string folded, direct;
    const auto petals = drawn(c, "200", "210", "215", folded);
    const auto expected = drawn(c, "20", "30", "35", direct);
    // Two classes and their mirrors: 20-30 at 10/25 of the largest, 30-40 at the net's radius.
    EXPECT_EQ(petals.size(), 4u);
    const double R = 135;
    // Radii grow in proportion to the share. The petals alternate between the two classes: 135 *
    // 10 / 25 = 54 for the smaller and 135 for the larger.
    for (std::size_t k = 0; k < petals.size(); ++k) EXPECT_NEAR(petals[k].radius, k % 2 ? R : R * 10 / 25, 1e-3) << k;
    // The paths are compared as text, so azimuths folded by 180 degrees must give the very same
    // drawing and not merely a similar one.
    EXPECT_EQ(petals, expected);
    if (*c.freqMax) {
      EXPECT_EQ(folded, c.freqMax);
      EXPECT_EQ(direct, c.freqMax);
    }
  }
}

// Covers faults and lineaments, distribution and separation, both panes and four formats: 2 * 2 *
// 2 * 4 = 32 drawings, collected first and then opened in one batch.
TEST(StatViewers, BothPanesInEveryFormatOpenInRealViewers) {
  Sheet s;
  s.Load(Faults());
  Sheet lineaments;
  lineaments.Load({Lineament("L1", "30", "10"), Lineament("L2", "40", "20"), Lineament("L3", "200", "5")});
  struct Flavour { const char* name; viewer::Kind kind; ExportSwitches on; };
  const Flavour flavours[] = {{"EPS", viewer::Kind::Eps, {.EPS = true}},
                              {"EPS2", viewer::Kind::Eps, {.EPS2 = true}},
                              {"DXF", viewer::Kind::Dxf, {.DXF = true}},
                              {"SVG", viewer::Kind::Svg, {.SVG = true}}};
  viewer::Batch batch;
  std::vector<std::string> names;
  for (Sheet* sheet : {&s, &lineaments}) {
    // The distribution has to come first: once separated, the sheet stays so for the rest of its
    // turn.
    for (bool separation : {false, true}) {
      if (separation) {
        sheet->sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 0).ListIndex(1);
        sheet->engine.Subsets(0, 0);
        sheet->engine.StatPlotNucleus(0, 1, 45, 120);
        sheet->engine.StatPlotNucleus(0, 2, 60, 300);
        sheet->engine.ProcessSeparation(0);
      }
      for (const Flavour& f : flavours)
        for (int p : {0, 1}) {
          sheet->engine.SetExports(f.on);
          sheet->engine.FormResize();
          sheet->engine.SetExports(ExportSwitches{});
          const std::string text = f.kind == viewer::Kind::Svg   ? sheet->engine.SVGgraphic(p)
                                   : f.kind == viewer::Kind::Dxf ? sheet->engine.DXFgraphic(p)
                                                                 : sheet->engine.EPSgraphic(p);
          const bool dxf = f.kind == viewer::Kind::Dxf;
          batch.Add(f.kind, text, dxf ? 0 : 400, dxf ? 0 : 300);
          // names grows in step with the batch, so the index of a result finds the description of
          // its drawing.
          names.push_back(std::string(f.name) + (sheet == &s ? " faults" : " lineaments") + " pane " +
                          std::to_string(p) + (separation ? " separation" : ""));
        }
    }
  }
  batch.Run();
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_TRUE(batch[i].ok) << names[i] << ": " << batch[i].output;
}

// ---- Results that no order of the rows changes ----------------------------------------------------

// Sets of known shape drawn with one seed: clusters, partial girdles along arcs of 90 to 160
// degrees (whose means and cluster-or-girdle verdicts moved with the order of the rows), a full
// girdle, as lines and as planes.
struct OrderSet {
  std::string name;
  bool planes;
  std::vector<Vec> v;
};
std::vector<OrderSet> OrderSets() {
  std::vector<OrderSet> sets;
  // The first set and the 40 partial girdles draw from this one generator in turn. Adding or
  // removing a draw changes all the partial girdles after it.
  Lcg g(40);
  std::vector<Vec> kappa10;
  for (int i = 0; i < 20; ++i) kappa10.push_back(FisherVector(g, Line(35, 140), 10));
  sets.push_back({"kappa 10, 20 planes", true, kappa10});
  sets.push_back({"kappa 50, 24 lines", false, FisherLines(3, 23.5, 67.6, 50, 24)});
  for (int k = 0; k < 40; ++k) {
    const double pl = g.Uniform(0, 70), az = g.Uniform(0, 360), arc = g.Uniform(90, 160);
    const double from = g.Uniform(0, 180), spread = g.Uniform(3, 20);
    const int n = 15 + static_cast<int>(g.Uniform(0, 20));
    std::vector<Vec> v;
    for (int i = 0; i < n; ++i) v.push_back(ArcVector(g, Line(pl, az), from, arc, spread));
    // Even k are read as planes and odd k as lines, so both panes get twenty partial girdles.
    sets.push_back({"partial girdle " + std::to_string(k), k % 2 == 0, v});
  }
  sets.push_back({"girdle of 30 planes about 30/060", true, GirdlePoles(12, 30, 60, 5, 30)});
  return sets;
}

// Every report of the tab for one order of the set: the distribution with a fixed and with the
// automatic limit, the plane from the lines, and the separation around two nuclei.
std::string Reports(const OrderSet& set, const std::vector<std::size_t>& order) {
  std::vector<Vec> v;
  for (std::size_t k : order) v.push_back(set.v[k]);
  // The list is built in the order under test, while the vectors themselves stay as they are in
  // the set.
  StatList list = ListOf(v, set.planes);
  const int pane = set.planes ? 0 : 1, n = list.Count();
  cOrvaneStat stat;
  cOrvaneSub sub;
  std::string text;
  for (bool automatic : {false, true}) {
    StatPaneResult r;
    StatDistribution(list, set.planes, 30, automatic, stat, {}, r);
    text += StatPaneReport(pane, r, n, false, 30) + "\n";
    // This call follows the pane's report because it rounds Ka in the same result. The other way
    // round, the pane's report would print the rounded value.
    if (!set.planes) text += StatPlaneFromLinesReport(r, n, sub) + "\n";
  }
  // Nuclei on the first datum and at right angles to it.
  double pl = 0, az = 0;
  // The first datum is taken from the set and not from the reordered copy, so the nuclei stay put
  // whatever the order of the rows.
  PlungeAzimuth(set.v[0], pl, az);
  const std::array<float, 6> npl{0, static_cast<float>(pl), static_cast<float>(std::max(0.0, 60 - pl)), 0, 0, 0};
  const std::array<float, 6> naz{0, static_cast<float>(az), static_cast<float>(std::fmod(az + 90, 360)), 0, 0, 0};
  StatPaneResult r;
  StatSeparate(list, set.planes, false, 2, npl, naz, 25, stat, r);
  text += StatSeparationReport(r, npl, naz, n, false);
  return text;
}

TEST(StatOrder, ShuffledRowsGiveByteIdenticalReports) {
  const ScopedDecimalSeparator dot(".");
  Lcg g(2);
  int girdles = 0;
  for (const OrderSet& set : OrderSets()) {
    SCOPED_TRACE(set.name);
    std::vector<std::size_t> order(set.v.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The rows in their original order give the reference. The whole text is compared, so a change
    // in the last printed digit of any number is a failure.
    const std::string first = Reports(set, order);
    girdles += first.find("Girdle") != std::string::npos;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Reports(set, Shuffled(g, set.v.size())), first) << "shuffle " << k;
    std::reverse(order.begin(), order.end());
    EXPECT_EQ(Reports(set, order), first) << "reversed";
  }
  // The table holds both verdicts.
  EXPECT_GT(girdles, 5);
}

// The same partial girdle typed into the worksheet in two orders: both panes report alike.
TEST(StatOrder, SortedGridRowsGiveTheSameResults) {
  const ScopedDecimalSeparator dot(".");
  Lcg g(9);
  for (int set = 0; set < 6; ++set) {
    SCOPED_TRACE(set);
    const double pl = g.Uniform(10, 60), az = g.Uniform(0, 360), from = g.Uniform(0, 180);
    std::vector<DataRow> rows;
    for (int i = 0; i < 24; ++i) {
      // A fault whose plane and slip line both lie along the arc (whole degrees, as typed).
      const Vec pole = ArcVector(g, Line(pl, az), from, 140, 12);
      const Vec line = ArcVector(g, Line(pl, az), from, 140, 12);
      double ppl = 0, paz = 0, lpl = 0, laz = 0;
      PlungeAzimuth(pole, ppl, paz);
      PlungeAzimuth(line, lpl, laz);
      // Writes an angle as it would be typed: rounded, wrapped and padded with zeros. At width 3,
      // 359.7 rounds to 360 and becomes "000", and 480 becomes "120"; at width 2 the modulus 91
      // lets 90 stand.
      auto whole = [](double v, int width) {
        std::string t = std::to_string(static_cast<int>(std::lround(v)) % (width == 3 ? 360 : 91));
        return std::string(static_cast<std::size_t>(width) - std::min<std::size_t>(t.size(), width), '0') + t;
      };
      const std::string id = "D" + std::to_string(i);
      // Plane and line are entered as two separate rows, type "4" and type "8". After a shuffle
      // they are no longer neighbours, so neither pane may depend on the pairing.
      rows.push_back(MakeDataRow(id, "4", {whole(90 - ppl, 2), whole(paz + 180, 3), "", "", "", "", "1"}));
      rows.push_back(MakeDataRow(id + "L", "8", {"", "", whole(lpl, 2), whole(laz, 3), "", "", "1"}));
    }
    std::array<std::string, 2> first;
    // The first pass keeps the rows as made and stores the reports, the second reverses them and
    // the third shuffles them. rows is changed in place, but a new sheet is loaded in each pass.
    for (int pass = 0; pass < 3; ++pass) {
      Sheet s;
      if (pass == 1) std::reverse(rows.begin(), rows.end());
      if (pass == 2) {
        const auto order = Shuffled(g, rows.size());
        std::vector<DataRow> shuffled;
        for (std::size_t k : order) shuffled.push_back(rows[k]);
        rows = shuffled;
      }
      s.Load(rows);
      for (int p : {0, 1}) {
        if (pass == 0) first[static_cast<std::size_t>(p)] = s.Results(p);
        else EXPECT_EQ(s.Results(p), first[static_cast<std::size_t>(p)]) << "pass " << pass << " pane " << p;
      }
    }
    // Confirms that all 24 planes were read; otherwise three equally empty reports would pass.
    EXPECT_NE(first[0].find("Orientation statistics of Poles of Planes (n=24)"), std::string::npos) << first[0];
  }
}

// ---- Ka of weighted data ------------------------------------------------------------------------------

TEST(StatKa, EqualWeightsGiveTheUnweightedValueAndNoneIsNegative) {
  // 30 lines weighted by 0.2 add up to 6 and weighted by 4 to 120. The resultant grows by the same
  // factor, but the number of data stays 30, and Ka must depend on that number and not on the sum
  // of weights.
  const ScopedDecimalSeparator dot(".");
  const auto v = FisherLines(21, 30, 200, 20, 30);
  const StatList plain = ListOf(v, false);
  const StatPaneResult unweighted = Distribution(plain, false, 30);
  EXPECT_GT(unweighted.MeanKa, 5);
  for (float factor : {0.2f, 1.0f, 4.0f}) {
    SCOPED_TRACE(factor);
    StatList list;
    for (int i = 1; i <= plain.Count(); ++i) list.Add(plain[i], factor, 0, true, 0, 0);
    // Shows that the factor really arrived as the weight. If it were ignored, the comparison below
    // would hold without testing anything.
    EXPECT_FLOAT_EQ(list.W.Value[1], factor);
    const StatPaneResult r = Distribution(list, false, 30);
    EXPECT_EQ(StatPaneReport(1, r, 30, false, 30), StatPaneReport(1, unweighted, 30, false, 30));
  }

  // Lineaments of the same lengths in km and in m: one Ka, positive (the lengths' sum, taken as a
  // count, made it -276.6 in km).
  cOrvaneSub sub;
  std::array<std::string, 2> texts;
  for (int unit = 0; unit < 2; ++unit) {
    StatList l;
    const float az[] = {10, 25, 40, 55, 30}, km[] = {0.1f, 0.2f, 0.3f, 0.15f, 0.25f};
    for (int i = 0; i < 5; ++i) {
      StatDatum d;
      d.Az = az[i];
      // The five lengths add up to 1 in kilometres and to 1,000 in metres, below and far above the
      // number of data.
      d.Length = unit == 0 ? km[i] : km[i] * 1000;
      l.Add(d, 0, 0, false, 0, 0);
    }
    StatPaneResult r;
    StatLineamentStatistics(l, sub, r);
    EXPECT_GT(r.MeanKa, 0);
    // The total length is passed as 1 for both units, so the length column cannot make the two
    // reports differ.
    texts[static_cast<std::size_t>(unit)] = StatLineamentReport(r, 5, 1);
  }
  EXPECT_EQ(texts[0], texts[1]);
  // The report has no hyphen of its own, so finding one would mean a negative number.
  EXPECT_EQ(texts[0].find("-"), std::string::npos) << texts[0];
}

// ---- Vertical planes ----------------------------------------------------------------------------------

TEST(StatVertical, IdenticalVerticalPlanesHaveThemselvesAsTheirMean) {
  const ScopedDecimalSeparator dot(".");
  // Directions 30 and 210, like 0 and 180, describe the same vertical plane with the same strike.
  // The mean must still come back with the direction that was entered and not with its opposite.
  for (const float dir : {30.0f, 210.0f, 0.0f, 180.0f}) {
    StatList planes;
    for (int k = 0; k < 3; ++k) {
      StatDatum d;
      d.Pl = 90;
      d.Az = dir;
      planes.Add(d, 1, 0, false, 0, 0);
    }
    const StatPaneResult mean = Distribution(planes, true, 30);
    EXPECT_FLOAT_EQ(mean.MeanPl, 90) << dir;
    // The folding maps 360 to 0, so a mean given as 360 agrees with the direction 0.
    EXPECT_NEAR(std::fmod(mean.MeanAz + 360.0f, 360.0f), dir, 0.05) << dir;
  }
}

TEST(StatVertical, MeanPlaneAndPlaneFromLinesKeepTheirStrike) {
  const ScopedDecimalSeparator dot(".");
  StatList planes;
  // The poles plunge 30 toward 270 and 30 toward 090. As axes they are 60 degrees apart with a
  // horizontal east-west bisector, and that is the pole of a vertical plane striking north,
  // 90/090.
  for (float dir : {90.0f, 270.0f}) {
    StatDatum d;
    d.Pl = 60;
    d.Az = dir;
    planes.Add(d, 1, 0, false, 0, 0);
  }
  const StatPaneResult mean = Distribution(planes, true, 30);
  EXPECT_NE(StatPaneReport(0, mean, 2, false, 30).find("Poles    90/090"), std::string::npos)
      << StatPaneReport(0, mean, 2, false, 30);

  StatList lines;
  // The three lines plunge north or south, so they lie in the vertical plane that strikes north.
  // The angles between them are 40, 50 and 90 degrees, all above the limit of 10, so all three
  // pairs count.
  for (auto [pl, az] : {std::pair{10.0f, 0.0f}, {30.0f, 180.0f}, {60.0f, 0.0f}}) {
    StatDatum d;
    d.Pl = pl;
    d.Az = az;
    lines.Add(d, 1, 0, false, 0, 0);
  }
  StatPaneResult r = Distribution(lines, false, 10);
  cOrvaneSub sub;
  const std::string report = StatPlaneFromLinesReport(r, 3, sub);
  EXPECT_NE(report.find("Lines   90/090"), std::string::npos) << report;
}

}  // namespace
