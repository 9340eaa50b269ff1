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

constexpr float kCos10 = 0.98480775f;
constexpr float kCos30 = 0.8660254f;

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

  const Mean v = AxisMean(Data().Add(60, 90).Add(60, 270), "P");
  EXPECT_NEAR(v.pl, 90, 1e-3);
  EXPECT_NEAR(v.len, kCos30, 1e-5);
}

TEST(AxisMean, MissingDataDoNotCount) {
  const Mean m = AxisMean(Data().Add(0, 0, 1).Add(20, 45, 3), "L");
  EXPECT_NEAR(m.pl, 20, 1e-3);
  EXPECT_NEAR(m.az, 45, 1e-3);
  EXPECT_NEAR(m.len, 1, 1e-6);
  EXPECT_NEAR(m.cca, 0, 0.05);
  EXPECT_NEAR(m.ka, 0, 1e-3);
}

TEST(AxisMean, WeightsPullTheMean) {
  const Mean m = AxisMean(Data().Add(0.001f, 0, 3).Add(0.001f, 90, 1), "L");
  EXPECT_NEAR(m.az, std::atan(1.0 / 3.0) * 180 / 3.14159265358979, 0.01);
  EXPECT_NEAR(m.len, std::sqrt(10.0f) / 4, 1e-5);
}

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
    EXPECT_EQ(m.ij, copies * copies);
    EXPECT_EQ(m.cca, 0.0f);
    EXPECT_NEAR(m.pl, 0, 1e-3);
    EXPECT_TRUE(std::fabs(Az360(m.az)) < 1e-3f || std::fabs(m.az - 180) < 1e-3f) << m.az;
  }
}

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
  EXPECT_EQ(m.ij, 6);
  EXPECT_NEAR(m.pl, 0, 1e-2);
  EXPECT_TRUE(std::fabs(Az360(m.az)) < 0.01f || std::fabs(m.az - 180) < 0.01f) << m.az;
}

TEST(IntersectionMean, ZeroWeightAndMissingDataAreLeftOut) {
  const Data d = Data().Add(30, 90).Add(60, 270, 0).Add(0, 0).Add(60, 270);
  EXPECT_EQ(IntersectionMean(d, "P", 10).ij, 1);
}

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

TEST_P(AxisOrthogTexts, PerpendicularAxesAreReturnedAsTyped) {
  const auto out = Run("90/000", "00/000", Local("00,0/090"), 1);
  EXPECT_EQ(out[1], "90/000");
  EXPECT_EQ(out[2], "00/000");
  EXPECT_EQ(out[3], Local("00,0/090"));
}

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
    const int kept = (opt + 1) / 2;
    EXPECT_EQ(out[kept], in[kept]) << "opt " << opt;
    // The result is a perpendicular frame.
    std::array<DirectionCosines, 4> v{};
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

  DirectionCosines c{};
  sub.cart(70, 0, c);
  a = a0;
  sub.TwoAxisOrthogVec(a, c, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(a, a0);
}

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
      for (float v : {edge, std::nextafter(edge, -1e9f), std::nextafter(edge, 1e9f)}) data.push_back(v);
    }
    for (float v : {-0.5f, -1e-7f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) data.push_back(v);
    const std::vector<float> w(data.size(), 1.0f);
    std::vector<float> classes;
    cOrvaneSub sub;
    sub.FrequencyDistribution(static_cast<int>(data.size()) - 1, data, w, c.cn, c.ci, classes);
    std::vector<float> expected(static_cast<std::size_t>(c.cn) + 1, 0.0f);
    for (std::size_t j = 1; j < data.size(); ++j) {
      if (data[j] == 0.0f) { expected[1] += 1; continue; }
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
  sub.FrequencyNormalisation(2, std::vector<float>{0, 1, 3}, norm, max);
  EXPECT_FLOAT_EQ(norm[1], 25);
  EXPECT_FLOAT_EQ(norm[2], 75);
  EXPECT_FLOAT_EQ(max, 75);

  norm = {0, 7, 7};
  sub.FrequencyNormalisation(2, std::vector<float>{0, 0, 0}, norm, max);
  EXPECT_EQ(norm[1], 7.0f);
  EXPECT_EQ(max, 0.0f);
}

}  // namespace
