/*
 * Checks the mean directions, perpendicular axes and frequency counts of cOrvaneSub against
 * hand-worked angles and a separate double-precision calculation. Data builds weighted lists
 * counted from 1, and the helpers AxisMean and IntersectionMean run one mean and turn its vector
 * into a plunge and an azimuth. For scattered data the expected result comes from orientation
 * tensors solved by Jacobi rotations, with each axis signed before it is summed. The later tests
 * give orientation texts and vectors to the perpendicular-axis methods, then weighted values to
 * the class counts and percentages.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SeparatorTest.h"
#include "geometry/cOrvaneSub.h"

namespace {

// Azimuths 0 and 360 are the same direction.
float Az360(float az) { return az >= 359.999f ? az - 360.0f : az; }

// Mean resultant lengths of two unit axes lying 10 or 30 degrees either side of their mean: the
// sideways parts cancel and the cosines remain.
constexpr float kCos10 = 0.98480775f;
constexpr float kCos30 = 0.8660254f;

// Slot 0 of each array is a placeholder, because the tested methods count data from 1. Add keeps
// the three arrays the same length, and n() leaves the placeholder out.
struct Data {
  std::vector<float> pl{0}, az{0}, w{0};
  Data& Add(float p, float a, float weight = 1) {
    pl.push_back(p);
    az.push_back(a);
    w.push_back(weight);
    return *this;
  }
  int n() const { return static_cast<int>(pl.size()) - 1; }
};

// The results start at -1, a value no length, cone or pair count takes, so an output that was
// never written shows up in the checks.
struct Mean {
  float pl = 0, az = 0, len = -1, ka = -1, cca = -1;
  int ij = -1;
};

Mean AxisMean(const Data& d, const std::string& type) {
  cOrvaneSub sub;
  DirectionCosines v{};
  Mean m;
  sub.axisMean(d.n(), type, d.pl, d.az, d.w, v, m.len, m.ka, m.cca);
  sub.circ(v, m.pl, m.az);
  return m;
}

Mean IntersectionMean(const Data& d, const std::string& type, float limit) {
  cOrvaneSub sub;
  DirectionCosines v{};
  Mean m;
  sub.IntersectionMean(d.n(), type, limit, d.pl, d.az, d.w, v, m.len, m.ka, m.cca, m.ij);
  sub.circ(v, m.pl, m.az);
  return m;
}

// As directions these lines are 160 apart; with one reversed they are 20 apart, each 10 from the
// horizontal north-south axis. Summed without the reversal, their horizontal parts would cancel
// and the mean would be vertical.
TEST(AxisMean, OpposedLinesAreSummedAsAxes) {
  const Mean m = AxisMean(Data().Add(10, 0).Add(10, 180), "L");
  EXPECT_NEAR(m.pl, 0, 1e-3);
  EXPECT_NEAR(Az360(m.az), 0, 1e-3);
  EXPECT_NEAR(m.len, kCos10, 1e-5);
  EXPECT_NEAR(m.cca, 10, 1e-2);
}

TEST(AxisMean, PlanesAreAveragedThroughTheirPoles) {
  const Mean m = AxisMean(Data().Add(50, 90).Add(70, 90), "P");
  EXPECT_NEAR(m.pl, 60, 1e-3);
  EXPECT_NEAR(m.az, 90, 1e-3);
  EXPECT_NEAR(m.len, kCos10, 1e-5);

  // The poles are 30/270 and 30/090. With one reversed they lie 30 either side of a horizontal
  // axis, so the mean plane is vertical and the length is cos 30.
  const Mean v = AxisMean(Data().Add(60, 90).Add(60, 270), "P");
  EXPECT_NEAR(v.pl, 90, 1e-3);
  EXPECT_NEAR(v.len, kCos30, 1e-5);
}

// By default a line at 00/000 stands for a missing value. Its weight must stay out of the divisor
// too: counted there, the length would be 3/4 instead of 1.
TEST(AxisMean, MissingDataDoNotCount) {
  const Mean m = AxisMean(Data().Add(0, 0, 1).Add(20, 45, 3), "L");
  EXPECT_NEAR(m.pl, 20, 1e-3);
  EXPECT_NEAR(m.az, 45, 1e-3);
  EXPECT_NEAR(m.len, 1, 1e-6);
  EXPECT_NEAR(m.cca, 0, 0.05);
  EXPECT_NEAR(m.ka, 0, 1e-3);
}

// The plunge of 0.001 keeps the first line from being read as missing. Weights 3 north and 1 east
// give a resultant of sqrt(10) over a total of 4, at atan(1/3), about 18.4 degrees.
TEST(AxisMean, WeightsPullTheMean) {
  const Mean m = AxisMean(Data().Add(0.001f, 0, 3).Add(0.001f, 90, 1), "L");
  EXPECT_NEAR(m.az, std::atan(1.0 / 3.0) * 180 / 3.14159265358979, 0.01);
  EXPECT_NEAR(m.len, std::sqrt(10.0f) / 4, 1e-5);
}

// A single datum is its own mean whatever its weight, with length 1 and no cone. With no data the
// vector is cleared, but the caller's length keeps its earlier value, here 0.3.
TEST(AxisMean, OneDatumAndNone) {
  cOrvaneSub sub;
  const Data one = Data().Add(20, 45, 7);
  DirectionCosines v{};
  float len = 0.3f, ka = -1, cca = -1;
  sub.axisMean(1, "P", one.pl, one.az, one.w, v, len, ka, cca);
  float pl = 0, az = 0;
  sub.circ(v, pl, az);
  EXPECT_NEAR(pl, 20, 1e-3);
  EXPECT_NEAR(az, 45, 1e-3);
  EXPECT_EQ(len, 1.0f);
  EXPECT_EQ(ka, 0.0f);
  EXPECT_EQ(cca, 0.0f);

  len = 0.3f;
  sub.axisMean(0, "L", one.pl, one.az, one.w, v, len, ka, cca);
  EXPECT_EQ(v, DirectionCosines{});
  EXPECT_EQ(len, 0.3f);
  EXPECT_EQ(ka, 0.0f);
}

// The comparisons are exact because arccos magnifies rounding near 1: a length of 0.99999994 would
// already give a cone of about 0.02 degrees. A length of 1 would also make the divisor n - n *
// length zero, so the concentration is expected as 0.
TEST(AxisMean, IdenticalDataHaveNoConeAngleAndNoConcentrationByDivision) {
  struct Case {
    const char* type;
    Data data;
  };
  const Case cases[] = {
      {"L", Data().Add(30, 60).Add(30, 60)},
      {"L", Data().Add(7, 195).Add(7, 195)},  // their resultant rounds to 0.99999994 of its weight
      {"P", Data().Add(14, 52).Add(14, 52)},
      {"L", Data().Add(47, 213, 1).Add(47, 213, 2).Add(47, 213, 3).Add(47, 213, 0.5f).Add(47, 213)},
      {"P", Data().Add(35, 77).Add(35, 77).Add(35, 77)},
      {"P", Data().Add(89, 359).Add(89, 359)},
  };
  for (const Case& c : cases) {
    const Mean m = AxisMean(c.data, c.type);
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.data.pl[1] << "/" << c.data.az[1]);
    EXPECT_EQ(m.len, 1.0f);
    EXPECT_EQ(m.cca, 0.0f);
    EXPECT_EQ(m.ka, 0.0f);
  }
  // The intersections of three planes sharing one line are one line.
  const Mean i = IntersectionMean(Data().Add(30, 90).Add(60, 90).Add(60, 270), "P", 20);
  EXPECT_EQ(i.len, 1.0f);
  EXPECT_EQ(i.cca, 0.0f);
}

// Many identical data: the sums must not drift as they grow (a float resultant of 100 lines at
// 00/156 already gave a cone of 0.08 degrees, of 1,000 lines at 30/045 0.2 degrees).
TEST(AxisMean, ManyIdenticalLinesHaveTheirOwnMeanAndNoCone) {
  struct Orientation {
    float pl, az;
  };
  const Orientation orientations[] = {{0, 156}, {30, 45}, {7, 195}, {60, 300}, {89, 359},
                                      {90, 0},  {45, 90}, {12.5f, 271.3f}};
  cOrvaneSub sub;
  for (const Orientation o : orientations)
    for (int n : {100, 1000, 10000, 100000}) {
      SCOPED_TRACE(::testing::Message() << o.pl << "/" << o.az << " x " << n);
      Data d;
      for (int j = 0; j < n; ++j) d.Add(o.pl, o.az);
      for (const char* type : {"L", "P"}) {
        // A plane of dip 0 has a vertical pole whatever its azimuth, so a mean taken through poles
        // cannot give back the azimuth 156 that the angle check below needs.
        if (o.pl == 0.0f && std::string(type) == "P") continue;  // a flat plane's dip line
        const Mean m = AxisMean(d, type);
        EXPECT_EQ(m.cca, 0.0f) << type;
        EXPECT_EQ(m.len, 1.0f) << type;
        EXPECT_EQ(m.ka, 0.0f) << type;
        // Planes come back as their dip line.
        EXPECT_LT(sub.AngleOrientationData("L", m.pl, m.az, "L", o.pl, o.az), 1e-3f)
            << type << " " << m.pl << "/" << m.az;
      }
    }
}

// Intersections of many copies of two planes are one line, counted pair by pair.
TEST(IntersectionMean, ManyCopiesOfTwoPlanesGiveTheirIntersection) {
  for (int copies : {50, 500, 2000}) {
    Data d;
    for (int j = 0; j < copies; ++j) d.Add(30, 90).Add(60, 270);
    const Mean m = IntersectionMean(d, "P", 20);
    SCOPED_TRACE(copies);
    // Copies of one plane have poles 0 apart, under the limit of 20, so only mixed pairs count: 50
    // copies of each give 50 * 50 = 2500. The two different poles are 90 apart.
    EXPECT_EQ(m.ij, copies * copies);
    EXPECT_EQ(m.cca, 0.0f);
    EXPECT_NEAR(m.pl, 0, 1e-3);
    // A horizontal line can be named by either end, so both 0 and 180 are right.
    EXPECT_TRUE(std::fabs(Az360(m.az)) < 1e-3f || std::fabs(m.az - 180) < 1e-3f) << m.az;
  }
}

// The count of 10 exceeds the two data held. The loop has to end with the arrays, leaving the mean
// of 30 and 40.
TEST(AxisMean, ShortArraysAreNotReadPastTheirEnd) {
  cOrvaneSub sub;
  const Data d = Data().Add(30, 60).Add(40, 60);
  DirectionCosines v{};
  float len = 0, ka = 0, cca = 0;
  sub.axisMean(10, "L", d.pl, d.az, d.w, v, len, ka, cca);
  float pl = 0, az = 0;
  sub.circ(v, pl, az);
  EXPECT_NEAR(pl, 35, 1e-3);
}

TEST(IntersectionMean, PlanesSharingOneLine) {
  // Three planes through the horizontal line 00/000, 30 and 60 apart.
  const Data d = Data().Add(30, 90).Add(60, 90).Add(60, 270);
  const Mean m = IntersectionMean(d, "P", 20);
  EXPECT_EQ(m.ij, 3);
  EXPECT_NEAR(m.pl, 0, 1e-2);
  EXPECT_TRUE(std::fabs(Az360(m.az)) < 0.01f || std::fabs(m.az - 180) < 0.01f) << m.az;
  EXPECT_NEAR(m.len, 1, 1e-5);

  // The poles are 30, 60 and 90 apart.
  const Mean none = IntersectionMean(d, "P", 91);
  EXPECT_EQ(none.ij, 0);
  EXPECT_NEAR(none.pl, 0, 1e-6);
  EXPECT_NEAR(none.az, 0, 1e-6);
}

TEST(IntersectionMean, LinesOnAGirdleGiveItsPole) {
  // Lines on the vertical east-west plane: the pole of the girdle is horizontal north-south.
  const Data d = Data().Add(10, 90).Add(50, 90).Add(80, 270).Add(30, 270);
  const Mean m = IntersectionMean(d, "L", 5);
  // Measured round the girdle the lines stand at 10, 50, 100 and 150, so the closest two are 40
  // apart and all 4 * 3 / 2 = 6 pairs pass the limit of 5.
  EXPECT_EQ(m.ij, 6);
  EXPECT_NEAR(m.pl, 0, 1e-2);
  EXPECT_TRUE(std::fabs(Az360(m.az)) < 0.01f || std::fabs(m.az - 180) < 0.01f) << m.az;
}

TEST(IntersectionMean, ZeroWeightIsLeftOutAndAFlatPlaneCounts) {
  // The horizontal plane 00/000 is a datum: its pole is 90 from the poles of both dipping planes.
  const Data d = Data().Add(30, 90).Add(60, 270, 0).Add(0, 0).Add(60, 270);
  // Three planes count and make three pairs. Counting the plane of weight 0 would give 5, since it
  // coincides with the last plane, and dropping the flat one would give 1.
  EXPECT_EQ(IntersectionMean(d, "P", 10).ij, 3);
}

// ---- The textbook, computed here on its own: orientation tensors and their principal axes ----

using V3 = std::array<double, 3>;
constexpr double kPi = 3.14159265358979323846;

// The axes are x east, y north and z up, so a downward plunge has a negative z: 00/090 gives (1,
// 0, 0) and 90/000 gives (0, 0, -1), within rounding.
V3 Unit(double pl, double az) {
  const double p = pl * kPi / 180, a = az * kPi / 180;
  return {std::cos(p) * std::sin(a), std::cos(p) * std::cos(a), -std::sin(p)};
}
double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The vector must not be zero, since its length is the divisor.
V3 Normalised(const V3& v) {
  const double l = std::sqrt(Dot(v, v));
  return {v[0] / l, v[1] / l, v[2] / l};
}
// Principal axis (largest eigenvalue; the least one when asked) of the orientation tensor of
// weighted axes, by Jacobi rotations.
V3 PrincipalAxis(const std::vector<V3>& axes, const std::vector<double>& w, bool least = false) {
  // The loops below add each axis's weighted product with itself to a, so an axis and its opposite
  // contribute the same. e starts as the identity and gathers the rotations; its columns end as
  // the eigenvectors.
  double a[3][3] = {}, e[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (std::size_t k = 0; k < axes.size(); ++k)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a[i][j] += w[k] * axes[k][static_cast<std::size_t>(i)] * axes[k][static_cast<std::size_t>(j)];
  for (int sweep = 0; sweep < 50; ++sweep)
    for (int p = 0; p < 2; ++p)
      for (int q = p + 1; q < 3; ++q) {
        // An off-diagonal term that has vanished needs no rotation, and it would be a zero divisor
        // in theta.
        if (std::fabs(a[p][q]) < 1e-300) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        // t is the tangent of the smaller of the two angles that clear a[p][q]. Counting theta 0
        // as positive gives t = 1 there: diagonal terms 2 and 2 with 1 off the diagonal become 1
        // and 3.
        const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        // The columns are rotated first and the rows next, which keeps a symmetric. Both old
        // values are read before either is replaced, as each new one needs both.
        for (int k = 0; k < 3; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        // The same column rotation goes into e, so that column i stays paired with the eigenvalue
        // at a[i][i].
        for (int k = 0; k < 3; ++k) {
          const double ekp = e[k][p], ekq = e[k][q];
          e[k][p] = c * ekp - s * ekq;
          e[k][q] = s * ekp + c * ekq;
        }
      }
  // The rotations leave the eigenvalues in no set order, so the diagonal is searched. On a tie the
  // earlier column is kept.
  int best = 0;
  for (int i = 1; i < 3; ++i)
    if (least ? a[i][i] < a[best][best] : a[i][i] > a[best][best]) best = i;
  return {e[0][best], e[1][best], e[2][best]};
}
// rm is the resultant length over the total weight, from 0 for axes that cancel to 1 for axes that
// agree. pairs holds the number of axes summed.
struct Textbook {
  V3 mean{};
  double rm = 0;
  long long pairs = 0;
};
// The weighted mean of axes each signed by a reference: by default the principal axis of their
// orientation tensor.
Textbook SignedMean(const std::vector<V3>& axes, const std::vector<double>& w, const V3* reference = nullptr) {
  const V3 p = reference ? *reference : PrincipalAxis(axes, w);
  V3 s{};
  double sum = 0;
  for (std::size_t k = 0; k < axes.size(); ++k) {
    // An axis has no sense of its own, so one pointing away from the reference is reversed;
    // otherwise two opposite ends of one line would cancel. An axis square to the reference keeps
    // its sign.
    const double sign = Dot(axes[k], p) < 0 ? -w[k] : w[k];
    for (std::size_t c = 0; c < 3; ++c) s[c] += sign * axes[k][c];
    sum += w[k];
  }
  Textbook t;
  // Needs at least one axis and a positive total weight, and a sum that is not zero for the
  // normalising that follows.
  t.rm = std::sqrt(Dot(s, s)) / sum;
  t.mean = Normalised(s);
  t.pairs = static_cast<long long>(axes.size());
  return t;
}
// Angle in degrees between two axes.
double AxisAngle(const V3& a, const V3& b) {
  // The absolute value folds the angle into 0 to 90, as either end of an axis will do. The cap at
  // 1 stops rounding from handing acos a value outside its range, which would give NaN.
  return std::acos(std::min(1.0, std::fabs(Dot(Normalised(a), Normalised(b))))) * 180 / kPi;
}

// The intersections of the pairs of lines (of unit weight) at least `limit` apart, and their
// mean as the textbook takes it; with leastAxis, signed by the least axis of the lines instead.
Textbook IntersectionTextbook(const Data& d, double limit, bool leastAxis = false) {
  std::vector<V3> axes;
  for (int j = 1; j <= d.n(); ++j) axes.push_back(Unit(d.pl[static_cast<std::size_t>(j)], d.az[static_cast<std::size_t>(j)]));
  // The cross product of two lines is the normal of the plane holding both. Its length is the sine
  // of their angle, so it is normalised to let each kept pair count equally.
  std::vector<V3> products;
  for (std::size_t i = 0; i < axes.size(); ++i)
    for (std::size_t j = i + 1; j < axes.size(); ++j)
      if (AxisAngle(axes[i], axes[j]) >= limit) products.push_back(Normalised(Cross(axes[i], axes[j])));
  // The least axis is the direction the lines as a whole lie farthest from, that is, the pole of
  // their best-fitting girdle.
  const V3 least = PrincipalAxis(axes, std::vector<double>(axes.size(), 1.0), true);
  return SignedMean(products, std::vector<double>(products.size(), 1.0), leastAxis ? &least : nullptr);
}

TEST(IntersectionMean, EachIntersectionIsSignedByThePrincipalAxisOfThoseKept) {
  // Scattered lines (whole degrees) where the limit leaves out pairs, so that the least axis of
  // the lines is not the principal axis of the intersections kept.
  struct Case {
    float limit;
    Data data;
  };
  // Each entry is a plunge and an azimuth.
  const float thirteen[][2] = {{33, 169}, {30, 218}, {16, 317}, {62, 193}, {5, 117}, {62, 232}, {73, 321},
                               {28, 178}, {30, 46},  {13, 92},  {8, 194},  {63, 203}, {62, 81}};
  const float fifty[][2] = {
      {26, 170}, {60, 20},  {89, 223}, {44, 166}, {68, 186}, {16, 118}, {88, 355}, {55, 327}, {32, 123}, {29, 326},
      {83, 235}, {4, 93},   {42, 254}, {84, 296}, {52, 185}, {70, 35},  {27, 78},  {58, 176}, {41, 318}, {84, 328},
      {41, 93},  {21, 224}, {45, 205}, {43, 183}, {9, 180},  {60, 320}, {26, 223}, {56, 159}, {62, 316}, {10, 244},
      {10, 6},   {72, 1},   {20, 235}, {49, 281}, {55, 88},  {8, 35},   {33, 106}, {88, 150}, {68, 354}, {71, 253},
      {39, 138}, {51, 16},  {52, 156}, {19, 160}, {65, 292}, {84, 155}, {20, 269}, {81, 314}, {38, 64},  {86, 55}};
  std::vector<Case> cases(2);
  cases[0].limit = 10;
  for (const auto& p : thirteen) cases[0].data.Add(p[0], p[1]);
  cases[1].limit = 45;
  for (const auto& p : fifty) cases[1].data.Add(p[0], p[1]);
  cOrvaneSub sub;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.data.n() << " lines, limit " << c.limit);
    const Textbook t = IntersectionTextbook(c.data, c.limit);
    // The fixture shows the case: signed by the lines' least axis, the mean is another one.
    const Textbook byLeast = IntersectionTextbook(c.data, c.limit, true);
    // Guards the data itself: the two ways of signing must differ by more than 1 degree in
    // direction or more than 0.01 in length, or the comparisons below could not tell them apart.
    ASSERT_GT(std::max(AxisAngle(byLeast.mean, t.mean), 100 * std::fabs(byLeast.rm - t.rm)), 1.0);

    const Mean m = IntersectionMean(c.data, "L", c.limit);
    EXPECT_EQ(m.ij, t.pairs);
    EXPECT_LT(AxisAngle(Unit(m.pl, m.az), t.mean), 0.05) << m.pl << "/" << m.az;
    EXPECT_NEAR(m.len, t.rm, 1e-4);
    const double n = static_cast<double>(t.pairs);
    // The concentration expected is (n - 2) / (n - n * rm), within 1 percent. With n = 50 and rm =
    // 0.9 it would be 48 / 5 = 9.6.
    EXPECT_NEAR(m.ka, (n - 2) / (n - n * t.rm), 1e-2 * (n - 2) / (n - n * t.rm));
  }
}

TEST(AxisMean, ALineamentTrendingNorthIsADatum) {
  // Two lineaments at 000 and 006.4, 1,000 and 1,562 long: the mean 003.9, Rm 0.9985.
  const Data d = Data().Add(0, 0, 1000).Add(0, 6.4f, 1562);
  const Textbook t = SignedMean({Unit(0, 0), Unit(0, 6.4)}, {1000, 1562});
  EXPECT_NEAR(std::atan2(t.mean[0], t.mean[1]) * 180 / kPi, 3.9, 0.05);
  EXPECT_NEAR(t.rm, 0.9985, 1e-4);
  cOrvaneSub sub;
  DirectionCosines v{};
  Mean m;
  // IsDatum makes the line at 00/000 count. Under the default it is left out, and the mean would
  // be the second lineament alone, at 006.4.
  sub.axisMean(d.n(), "L", d.pl, d.az, d.w, v, m.len, m.ka, m.cca, cOrvaneSub::ZeroOrientation::IsDatum);
  sub.circ(v, m.pl, m.az);
  EXPECT_NEAR(m.pl, 0, 1e-3);
  EXPECT_NEAR(m.az, std::atan2(t.mean[0], t.mean[1]) * 180 / kPi, 0.01);
  EXPECT_NEAR(m.len, t.rm, 1e-5);
  // A horizontal plane, dip 0 towards 000, is a datum of the planes as well.
  const Data planes = Data().Add(0, 0).Add(20, 90);
  sub.axisMean(planes.n(), "P", planes.pl, planes.az, planes.w, v, m.len, m.ka, m.cca,
               cOrvaneSub::ZeroOrientation::IsDatum);
  sub.circ(v, m.pl, m.az);
  // Halfway between the dips 0 and 20; without the flat plane the mean would be 20.
  EXPECT_NEAR(m.pl, 10, 1e-2);
  EXPECT_NEAR(m.az, 90, 1e-2);
}

// A vertical plane is the same plane with dip direction 30 or 210, so its pole alone cannot settle
// which to report. The side with the greater weight decides: in the last case one datum of weight
// 5 outweighs two of weight 1.
TEST(AxisMean, AVerticalMeanPlaneTakesTheDipDirectionOfMostOfItsData) {
  struct Case {
    Data data;
    float dipDirection;
  };
  std::vector<Case> cases;
  for (float dir : {30.0f, 210.0f, 0.0f, 180.0f, 90.0f, 270.0f, 359.0f, 135.0f})
    cases.push_back({Data().Add(90, dir).Add(90, dir).Add(90, dir), dir});
  cases.push_back({Data().Add(90, 30).Add(90, 30).Add(90, 210), 30});
  cases.push_back({Data().Add(90, 210).Add(90, 30).Add(90, 210), 210});
  // Weights count: one heavy datum outweighs two light ones.
  cases.push_back({Data().Add(90, 30, 1).Add(90, 30, 1).Add(90, 210, 5), 210});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.data.n() << " planes, first " << c.data.pl[1] << "/" << c.data.az[1]);
    const Mean m = AxisMean(c.data, "P");
    EXPECT_NEAR(m.pl, 90, 0.5);
    EXPECT_NEAR(Az360(m.az), c.dipDirection, 0.01) << m.pl << "/" << m.az;
  }
}

// Each test runs under both decimal separators, with Local writing the expected text in the one in
// force. Run passes one array as input and output, so AxisOrthog has to work in place.
class AxisOrthogTexts : public SeparatorTest {
 protected:
  cOrvaneSub sub;
  std::array<std::string, 4> Run(const std::string& a, const std::string& b, const std::string& c,
                                 int opt) {
    std::array<std::string, 4> io{"", a, b, c};
    sub.AxisOrthog(io, io, opt);
    return io;
  }
};

// Axes that are already perpendicular keep their typed text, down to the differing number of
// decimals.
TEST_P(AxisOrthogTexts, PerpendicularAxesAreReturnedAsTyped) {
  const auto out = Run("90/000", "00/000", Local("00,0/090"), 1);
  EXPECT_EQ(out[1], "90/000");
  EXPECT_EQ(out[2], "00/000");
  EXPECT_EQ(out[3], Local("00,0/090"));
}

// Three equal axes, empty texts and texts that are no orientation all lead to the same vertical,
// north and east frame, written with one decimal.
TEST_P(AxisOrthogTexts, UnusableAxesGiveTheDefaultFrame) {
  for (const auto& t : {std::string("30/040"), std::string(""), std::string("-N")}) {
    const auto out = Run(t, t, t, 1);
    EXPECT_EQ(out[1], Local("90,0/000,0")) << t;
    EXPECT_EQ(out[2], Local("00,0/000,0")) << t;
    EXPECT_EQ(out[3], Local("00,0/090,0")) << t;
  }
}

TEST_P(AxisOrthogTexts, KeepsTheFirstAndMovesTheSecond) {
  const auto out = Run("90/000", "10/000", "00/090", 1);
  EXPECT_EQ(out[1], Local("90,000/000,000"));
  // Taking the vertical part out of 10/000 leaves a horizontal north-south line. The text names
  // its south end, 180, which is the same axis as 000.
  EXPECT_EQ(out[2], Local("00,000/180,000"));
  EXPECT_EQ(out[3], Local("00,000/090,000"));
}

TEST_P(AxisOrthogTexts, PriorityOptionsKeepTheirAxis) {
  // Sigma 1 80/000, Sigma 2 05/000 (too close to Sigma 1's dip plane), Sigma 3 05/090.
  for (int opt = 1; opt <= 6; ++opt) {
    std::array<std::string, 4> in{"", Local("80,000/000,000"), Local("05,000/010,000"),
                                  Local("05,000/090,000")};
    std::array<std::string, 4> out{};
    sub.AxisOrthog(in, out, opt);
    // Options come in pairs: 1 and 2 keep the first axis, 3 and 4 the second, 5 and 6 the third.
    const int kept = (opt + 1) / 2;
    EXPECT_EQ(out[kept], in[kept]) << "opt " << opt;
    // The result is a perpendicular frame.
    std::array<DirectionCosines, 4> v{};
    // The texts are read back into vectors, so the right angles are checked on what the caller
    // receives, with its three decimals of rounding.
    for (int i = 1; i <= 3; ++i) {
      float pl = 0, az = 0;
      sub.StdOrient(out[i], pl, az);
      sub.cart(pl, az, v[i]);
    }
    for (auto [i, j] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 1}}) {
      float a = 0;
      sub.AngleVector(v[i], v[j], a);
      EXPECT_NEAR(a, 90, 0.01) << "opt " << opt << " axes " << i << j;
    }
  }
}

// Option 7 moves no axis, but the texts are still rewritten with three decimals, so the result
// need not be perpendicular.
TEST_P(AxisOrthogTexts, UnknownOptionRewritesTheAxesUnchanged) {
  const auto out = Run("80/000", "10/010", "05/090", 7);
  EXPECT_EQ(out[1], Local("80,000/000,000"));
  EXPECT_EQ(out[2], Local("10,000/010,000"));
  EXPECT_EQ(out[3], Local("05,000/090,000"));
}

ORVANE_BOTH_SEPARATORS(AxisOrthogTexts);

TEST(AxisOrthogVec, UsableFrameIsReportedWhetherChangedOrNot) {
  cOrvaneSub sub;
  DirectionCosines a{}, b{}, c{};
  sub.cart(80, 0, a);
  sub.cart(10, 10, b);
  sub.cart(5, 90, c);
  const DirectionCosines a0 = a, b0 = b, c0 = c;
  bool ok = false;
  // The flag tells whether the axes can form a frame, not whether they were moved: option 7
  // reports true and leaves the vectors exactly as they were.
  sub.AxisOrthogVec(a, b, c, 7, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(a, a0);
  EXPECT_EQ(b, b0);
  EXPECT_EQ(c, c0);

  sub.AxisOrthogVec(a, b, c, 1, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(a, a0);
  float ab = 0, bc = 0;
  sub.AngleVector(a, b, ab);
  sub.AngleVector(b, c, bc);
  EXPECT_NEAR(ab, 90, 1e-3);
  EXPECT_NEAR(bc, 90, 1e-3);

  // Three equal axes span no frame, so the call reports false and the first vector keeps its
  // value.
  DirectionCosines x = a, y = a, z = a;
  sub.AxisOrthogVec(x, y, z, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(x, a);
}

TEST(TwoAxisOrthogVec, KeepsTheChosenAxis) {
  cOrvaneSub sub;
  DirectionCosines a{}, b{};
  sub.cart(80, 0, a);
  sub.cart(20, 10, b);
  const DirectionCosines a0 = a, b0 = b;
  bool ok = false;
  sub.TwoAxisOrthogVec(a, b, 1, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(a, a0);
  float angle = 0;
  sub.AngleVector(a, b, angle);
  EXPECT_NEAR(angle, 90, 1e-3);

  a = a0;
  b = b0;
  sub.TwoAxisOrthogVec(a, b, 2, ok);
  EXPECT_EQ(b, b0);
  sub.AngleVector(a, b, angle);
  EXPECT_NEAR(angle, 90, 1e-3);

  // 70/000 is only 10 degrees from 80/000 and is refused, while the earlier pair, about 60 degrees
  // apart, was accepted.
  DirectionCosines c{};
  sub.cart(70, 0, c);
  a = a0;
  sub.TwoAxisOrthogVec(a, c, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(a, a0);
}

// Class k holds values from (k - 1) * 10 up to but not including k * 10, so 10 falls in class 2.
// The values 90 and -3 fall in no class, which leaves a total weight of 1 + 1 + 2 + 1 = 5.
TEST(FrequencyDistribution, CountsIntoClasses) {
  cOrvaneSub sub;
  const std::vector<float> data{0, 0, 5, 10, 89.9f, 90, -3};
  const std::vector<float> w{0, 1, 1, 2, 1, 1, 1};
  std::vector<float> classes;
  sub.FrequencyDistribution(6, data, w, 9, 10, classes);
  ASSERT_EQ(classes.size(), 10u);
  EXPECT_EQ(classes[0], 0.0f);
  EXPECT_EQ(classes[1], 2.0f);  // 0 and 5
  EXPECT_EQ(classes[2], 2.0f);  // 10, weight 2
  EXPECT_EQ(classes[9], 1.0f);  // 89.9; 90 is beyond the last class
  float total = 0;
  for (float c : classes) total += c;
  EXPECT_EQ(total, 5.0f);

  // Counting again starts from zero; a shorter array ends the count quietly.
  sub.FrequencyDistribution(50, data, w, 9, 10, classes);
  EXPECT_EQ(classes[1], 2.0f);

  // A value of 0 counts its weight, like any other value.
  sub.FrequencyDistribution(3, std::vector<float>{0, 0, 0, 3}, std::vector<float>{0, 2.5f, 0.5f, 4}, 2, 10, classes);
  EXPECT_EQ(classes[1], 7.0f);
}

// The class of a value is the one whose single-precision edges hold it, low <= v < high, also
// where a division alone would round the other way.
TEST(FrequencyDistribution, ClassesFollowTheEdgeComparisons) {
  struct Case { float ci; int cn; };
  for (const Case c : {Case{0.1f, 3600}, Case{2.5f, 72}, Case{5, 72}, Case{1, 360}, Case{0.7f, 500}}) {
    SCOPED_TRACE(c.ci);
    std::vector<float> data{0};
    for (int k = 0; k <= c.cn + 1; ++k) {
      const float edge = c.ci * static_cast<float>(k);
      // Each edge is tried together with its nearest floats below and above, where a rounded
      // division is most likely to pick the neighbouring class.
      for (float v : {edge, std::nextafter(edge, -1e9f), std::nextafter(edge, 1e9f)}) data.push_back(v);
    }
    // None of these belongs to a class; NaN fails both comparisons in the expected count below.
    for (float v : {-0.5f, -1e-7f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) data.push_back(v);
    const std::vector<float> w(data.size(), 1.0f);
    std::vector<float> classes;
    cOrvaneSub sub;
    sub.FrequencyDistribution(static_cast<int>(data.size()) - 1, data, w, c.cn, c.ci, classes);
    std::vector<float> expected(static_cast<std::size_t>(c.cn) + 1, 0.0f);
    for (std::size_t j = 1; j < data.size(); ++j) {
      if (data[j] == 0.0f) { expected[1] += 1; continue; }
      // The expected class comes from the same single-precision products as the edges, with no
      // division. For a width of 2.5 the value 2.5 fails v < 2.5 in class 1 and lands in class 2.
      for (int k = 1; k <= c.cn; ++k)
        if (c.ci * static_cast<float>(k - 1) <= data[j] && data[j] < c.ci * static_cast<float>(k)) {
          expected[static_cast<std::size_t>(k)] += 1;
          break;
        }
    }
    for (int k = 0; k <= c.cn; ++k) ASSERT_EQ(classes[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)]) << k;
  }
}

TEST(FrequencyNormalisation, Percentages) {
  cOrvaneSub sub;
  std::vector<float> norm;
  float max = -1;
  // The counts 1 and 3 are shares of their total 4, giving 25 and 75, and max is the largest
  // share.
  sub.FrequencyNormalisation(2, std::vector<float>{0, 1, 3}, norm, max);
  EXPECT_FLOAT_EQ(norm[1], 25);
  EXPECT_FLOAT_EQ(norm[2], 75);
  EXPECT_FLOAT_EQ(max, 75);

  // A total of 0 cannot be divided by, so the earlier percentages stay as they were and only max
  // is set to 0.
  norm = {0, 7, 7};
  sub.FrequencyNormalisation(2, std::vector<float>{0, 0, 0}, norm, max);
  EXPECT_EQ(norm[1], 7.0f);
  EXPECT_EQ(max, 0.0f);
}

}  // namespace
