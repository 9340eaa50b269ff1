// The mean intersection of many axes summed by cells against the same mean over every pair one by
// one: the same count of pairs, the mean axis within 0.1 degree, the resultant ratio within 0.005
// and the same cluster or girdle verdict; up to the threshold the pairs are visited one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "engines/PhysicsTestSupport.h"
#include "geometry/AxisCells.h"
#include "geometry/cOrvaneSub.h"

namespace {

using namespace physics_test;

// Lines as plunge and azimuth arrays numbered from 1, all of weight 1 unless told.
struct Lines {
  std::string name;
  std::vector<float> pl{0}, az{0}, w{0};
  int n() const { return static_cast<int>(pl.size()) - 1; }
  void Add(const Vec& v, float weight = 1) {
    double p = 0, a = 0;
    PlungeAzimuth(v, p, a);
    pl.push_back(static_cast<float>(p));
    az.push_back(static_cast<float>(a));
    w.push_back(weight);
  }
};

Vec Uniform(Lcg& g) {
  const double z = g.Uniform(-1, 1), phi = g.Uniform(0, 2 * 3.14159265358979), s = std::sqrt(1 - z * z);
  return {s * std::cos(phi), s * std::sin(phi), z};
}

// Sets of about 30,000 axes: spread evenly, one cluster, two clusters at right angles (as the P
// and T axes of conjugate faults) and a girdle.
std::vector<Lines> Sets() {
  constexpr int n = 30000;
  Lcg g(76);
  std::vector<Lines> sets(4);
  sets[0].name = "uniform";
  sets[1].name = "one cluster, kappa 15";
  sets[2].name = "two clusters";
  sets[3].name = "girdle about 30/060";
  for (int i = 0; i < n; ++i) {
    sets[0].Add(Uniform(g));
    sets[1].Add(FisherVector(g, Line(20, 130), 15));
    sets[2].Add(FisherVector(g, i % 2 == 0 ? Line(10, 40) : Line(5, 131), 40));
    sets[3].Add(ArcVector(g, Line(30, 60), 0, 180, 8));
  }
  return sets;
}

struct Intersection {
  DirectionCosines mean{};
  float rm = 0, ka = 0, cone = 0;
  int pairs = 0;
};

Intersection Compute(const Lines& s, float limit, int cellsAbove) {
  cOrvaneSub sub;
  cOrvaneSub::IntersectionVisit visit;
  visit.CellsAbove = cellsAbove;
  Intersection r;
  sub.IntersectionMean(s.n(), "L", limit, s.pl, s.az, s.w, r.mean, r.rm, r.ka, r.cone, r.pairs, visit);
  return r;
}

double AngleBetweenAxes(const DirectionCosines& a, const DirectionCosines& b) {
  return LineAngle(Vec{a[1], a[2], a[3]}, Vec{b[1], b[2], b[3]});
}

float Round2(float v) { return std::round(v * 100.0f) / 100.0f; }

TEST(IntersectionByCells, GivesTheCountOfEveryPairAndTheirMeanWithinATenthOfADegree) {
  double worstAngle = 0, worstRatio = 0;
  for (const Lines& s : Sets()) {
    cOrvaneSub sub;
    DirectionCosines axis{};
    float rm = 0, ka = 0, cone = 0;
    sub.axisMean(s.n(), "L", s.pl, s.az, s.w, axis, rm, ka, cone, cOrvaneSub::ZeroOrientation::IsDatum);
    // The limit the cluster test takes by itself (the cone of the axes) and a fixed one.
    for (const float limit : {Round2(cone * 10.0f) / 10.0f, 30.0f}) {
      SCOPED_TRACE(s.name + ", limit " + std::to_string(limit));
      const double t0 = std::clock();
      const Intersection exact = Compute(s, limit, INT_MAX);
      const double t1 = std::clock();
      const Intersection cells = Compute(s, limit, 20000);
      const double t2 = std::clock();
      std::printf("exact %.3f s cells %.3f s\n", (t1 - t0) / CLOCKS_PER_SEC, (t2 - t1) / CLOCKS_PER_SEC);
      EXPECT_EQ(cells.pairs, exact.pairs);
      const double angle = AngleBetweenAxes(cells.mean, exact.mean);
      EXPECT_LT(angle, 0.1);
      EXPECT_NEAR(cells.rm, exact.rm, 0.005);
      // The verdict of the cluster test: a cluster when the axes' mean resultant ratio exceeds
      // that of their intersections, both as shown (two decimals).
      EXPECT_EQ(Round2(rm) > Round2(cells.rm), Round2(rm) > Round2(exact.rm));
      worstAngle = std::max(worstAngle, angle);
      worstRatio = std::max(worstRatio, static_cast<double>(std::fabs(cells.rm - exact.rm)));
      std::printf("%s limit %.1f: pairs %d, Rm %.5f / %.5f, mean %.5f deg apart\n", s.name.c_str(), limit,
                  exact.pairs, exact.rm, cells.rm, angle);
    }
  }
  ::testing::Test::RecordProperty("largest_angle_deg", std::to_string(worstAngle));
  ::testing::Test::RecordProperty("largest_ratio_difference", std::to_string(worstRatio));
}

}  // namespace
