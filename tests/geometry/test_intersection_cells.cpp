// The mean intersection of many axes summed by cells against the same mean over every pair one by
// one: the same count of pairs, the mean axis within 0.1 degree, the resultant ratio within 0.005
// and the same cluster or girdle verdict; up to the threshold the pairs are visited one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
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

// Sets of n axes: spread evenly, one cluster, two clusters at right angles (as the P and T axes
// of conjugate faults) and a girdle.
std::vector<Lines> Sets(int n) {
  Lcg g(static_cast<unsigned>(76 + n));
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
  // Sets just above the threshold (a few axes a cell) and well above it.
  std::vector<Lines> sets = Sets(cOrvaneSub::kIntersectionCellsAbove + 1000);
  for (Lines& s : Sets(30000)) sets.push_back(std::move(s));
  for (const Lines& s : sets) {
    cOrvaneSub sub;
    DirectionCosines axis{};
    float rm = 0, ka = 0, cone = 0;
    sub.axisMean(s.n(), "L", s.pl, s.az, s.w, axis, rm, ka, cone, cOrvaneSub::ZeroOrientation::IsDatum);
    // The limit the cluster test takes by itself (the cone of the axes), and a fixed one for the
    // spread sets.
    std::vector<float> limits{std::round(cone * 10.0f) / 10.0f};
    if (s.name == "uniform" || s.name == "one cluster, kappa 15") limits.push_back(30.0f);
    for (const float limit : limits) {
      SCOPED_TRACE(s.name + ", limit " + std::to_string(limit));
      SCOPED_TRACE(std::to_string(s.n()) + " axes");
      const Intersection exact = Compute(s, limit, INT_MAX);
      const Intersection cells = Compute(s, limit, cOrvaneSub::kIntersectionCellsAbove);
      EXPECT_EQ(cells.pairs, exact.pairs);
      const double angle = AngleBetweenAxes(cells.mean, exact.mean);
      EXPECT_LT(angle, 0.1);
      EXPECT_NEAR(cells.rm, exact.rm, 0.005);
      // The verdict of the cluster test: a cluster when the axes' mean resultant ratio exceeds
      // that of their intersections, both as shown (two decimals).
      EXPECT_EQ(Round2(rm) > Round2(cells.rm), Round2(rm) > Round2(exact.rm));
      worstAngle = std::max(worstAngle, angle);
      worstRatio = std::max(worstRatio, static_cast<double>(std::fabs(cells.rm - exact.rm)));
    }
  }
  ::testing::Test::RecordProperty("largest_angle_deg", std::to_string(worstAngle));
  ::testing::Test::RecordProperty("largest_ratio_difference", std::to_string(worstRatio));
}

bool SameBits(const Intersection& a, const Intersection& b) {
  return a.pairs == b.pairs && a.rm == b.rm && a.ka == b.ka && a.cone == b.cone && a.mean[1] == b.mean[1] &&
         a.mean[2] == b.mean[2] && a.mean[3] == b.mean[3];
}

TEST(IntersectionByCells, VisitsEveryPairUpToTheThresholdAndSumsByCellsAboveIt) {
  constexpr int threshold = cOrvaneSub::kIntersectionCellsAbove;
  Lcg g(20000);
  Lines s;
  for (int i = 0; i < threshold + 1; ++i) s.Add(FisherVector(g, Line(15, 300), 8));
  // A datum of weight 0 is no axis: the threshold counts the usable ones.
  Lines at = s;
  at.w[static_cast<std::size_t>(at.n())] = 0;
  EXPECT_TRUE(SameBits(Compute(at, 25, threshold), Compute(at, 25, INT_MAX)));
  const Intersection above = Compute(s, 25, threshold), exact = Compute(s, 25, INT_MAX);
  EXPECT_FALSE(SameBits(above, exact));  // by cells
  EXPECT_EQ(above.pairs, exact.pairs);
  EXPECT_LT(AngleBetweenAxes(above.mean, exact.mean), 0.1);
  EXPECT_NEAR(above.rm, exact.rm, 0.005);
}

// Small sets summed by cells whatever their size: repeated axes, limits of 0 (every pair, those
// of repeated axes with no direction), a hair, right angles and beyond (no pair).
TEST(IntersectionByCells, CountsLikeThePairLoopAtEveryLimit) {
  Lcg g(3);
  Lines spread, tight;
  spread.name = "spread, with repeats";
  tight.name = "tight cluster";
  for (int i = 0; i < 300; ++i) {
    const Vec v = Uniform(g);
    spread.Add(v);
    if (i % 6 == 0) spread.Add(v);
    tight.Add(FisherVector(g, Line(60, 10), 400));
  }
  for (const Lines* s : {&spread, &tight})
    for (const float limit : {0.0f, 0.1f, 1.0f, 5.0f, 45.0f, 89.9f, 90.0f, 95.0f}) {
      SCOPED_TRACE(s->name + ", limit " + std::to_string(limit));
      const Intersection exact = Compute(*s, limit, INT_MAX), cells = Compute(*s, limit, 0);
      EXPECT_EQ(cells.pairs, exact.pairs);
      EXPECT_NEAR(cells.rm, exact.rm, 0.005);
      if (exact.pairs > 0 && exact.rm > 0.05f) {
        EXPECT_LT(AngleBetweenAxes(cells.mean, exact.mean), 0.1);
      }
    }
}

// Progress reports every datum once, in order, and Stop is asked with data in order; a Stop ends
// the sums early, by cells as pair by pair.
TEST(IntersectionByCells, ReportsProgressAndStopsAsThePairLoopDoes) {
  Lcg g(11);
  Lines s;
  for (int i = 0; i < 400; ++i) s.Add(Uniform(g), i % 50 == 7 ? 0.0f : 1.0f);
  for (const int cellsAbove : {INT_MAX, 0}) {
    SCOPED_TRACE(cellsAbove);
    for (const int stopAt : {0, 200}) {
      std::vector<int> steps, asked;
      cOrvaneSub::IntersectionVisit visit;
      visit.CellsAbove = cellsAbove;
      visit.Progress = [&](int i) { steps.push_back(i); };
      visit.Stop = [&](int i) {
        asked.push_back(i);
        return stopAt > 0 && i >= stopAt;
      };
      cOrvaneSub sub;
      Intersection r;
      sub.IntersectionMean(s.n(), "L", 30, s.pl, s.az, s.w, r.mean, r.rm, r.ka, r.cone, r.pairs, visit);
      ASSERT_FALSE(steps.empty());
      for (std::size_t k = 0; k < steps.size(); ++k) ASSERT_EQ(steps[k], static_cast<int>(k) + 1);
      // Each visit of the pairs (the second only when the first ran to its end) asks in order.
      int restarts = 0;
      for (std::size_t k = 1; k < asked.size(); ++k) restarts += asked[k] < asked[k - 1] ? 1 : 0;
      EXPECT_LE(restarts, stopAt > 0 ? 0 : 1);
      if (stopAt == 0) {
        EXPECT_EQ(steps.size(), 400u);
        EXPECT_EQ(r.pairs, Compute(s, 30, INT_MAX).pairs);
      } else {
        EXPECT_GE(steps.back(), stopAt);
        EXPECT_LT(steps.back(), 400);
        EXPECT_LT(r.pairs, Compute(s, 30, INT_MAX).pairs);
      }
    }
  }
}

}  // namespace
