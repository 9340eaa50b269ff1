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

// The sums by cells pinned to the bit on sets well above the threshold, whole and stopped half
// way: a change that makes them cheaper must leave every result as it was.
TEST(IntersectionByCells, GivesTheSameBitsAsEver) {
  struct Case {
    int n;
    const char* set;
    float limit;
    bool stopped;
    int pairs;
    float mean[3], rm, ka, cone;
  };
  const Case cases[] = {
      {8000, "uniform", 30.0f, false, 27710863, {-0x1.385832p-1f, 0x1.0e4b9cp-1f, -0x1.2e8812p-1f}, 0x1.02ba86p-1f, 0x1.02c20cp+1f, 0x1.dd2c9ep+5f},
      {8000, "uniform", 30.0f, true, 21469909, {-0x1.ce7c1ep-1f, 0x1.b7426ap-2f, -0x1.e8523ep-8f}, 0x1.1e3e5ep-1f, 0x1.224b92p+1f, 0x1.c01176p+5f},
      {8000, "uniform", 60.0f, false, 15999577, {-0x1.3adcd4p-1f, 0x1.0cffep-1f, -0x1.2d12ap-1f}, 0x1.02b72p-1f, 0x1.02be92p+1f, 0x1.dd3024p+5f},
      {8000, "uniform", 60.0f, true, 13020143, {-0x1.ceb5acp-1f, 0x1.b6531p-2f, -0x1.b59e7ep-8f}, 0x1.1db7dp-1f, 0x1.219ef4p+1f, 0x1.c0a2bp+5f},
      {8000, "one cluster, kappa 15", 30.0f, false, 11586399, {-0x1.9cf53p-2f, 0x1.28a966p-5f, -0x1.d42706p-1f}, 0x1.417d02p-1f, 0x1.57fff4p+1f, 0x1.98d546p+5f},
      {8000, "one cluster, kappa 15", 30.0f, true, 9821531, {0x1.495c1p-1f, 0x1.87fb12p-1f, -0x1.0a5e3cp-7f}, 0x1.59ddbcp-1f, 0x1.8a7a1ep+1f, 0x1.7c0b32p+5f},
      {8000, "one cluster, kappa 15", 60.0f, false, 603561, {-0x1.874d86p-2f, 0x1.e77d78p-5f, -0x1.d82946p-1f}, 0x1.482d08p-1f, 0x1.648378p+1f, 0x1.91165ep+5f},
      {8000, "one cluster, kappa 15", 60.0f, true, 537392, {-0x1.5a2564p-1f, -0x1.77b178p-1f, -0x1.12fb3ep-4f}, 0x1.53d3c2p-1f, 0x1.7ca3acp+1f, 0x1.8352c6p+5f},
      {8000, "two clusters", 30.0f, false, 17057723, {-0x1.6c3da2p-3f, -0x1.2ac3bap-4f, -0x1.f6738cp-1f}, 0x1.e8161ap-1f, 0x1.5690c4p+4f, 0x1.1949a8p+4f},
      {8000, "two clusters", 30.0f, true, 13104671, {-0x1.c451f8p-3f, -0x1.731e24p-4f, -0x1.f13272p-1f}, 0x1.e410b2p-1f, 0x1.25412ap+4f, 0x1.3038b6p+4f},
      {8000, "two clusters", 60.0f, false, 15696097, {-0x1.6c4f8p-3f, -0x1.319f84p-4f, -0x1.f6623cp-1f}, 0x1.f2e60ep-1f, 0x1.38a3bp+5f, 0x1.9fa9aap+3f},
      {8000, "two clusters", 60.0f, true, 11907533, {-0x1.c3e05ap-3f, -0x1.7b7acp-4f, -0x1.f11fa6p-1f}, 0x1.f20778p-1f, 0x1.252eb8p+5f, 0x1.ad4b9cp+3f},
      {8000, "girdle about 30/060", 30.0f, false, 21567124, {0x1.7f5a4ep-1f, 0x1.bacf8p-2f, -0x1.01397p-1f}, 0x1.fa5874p-1f, 0x1.6a30e4p+6f, 0x1.10bd8cp+3f},
      {8000, "girdle about 30/060", 30.0f, true, 17806329, {0x1.807d78p-1f, 0x1.bc52bcp-2f, -0x1.fdba48p-2f}, 0x1.faa6c8p-1f, 0x1.7ee90cp+6f, 0x1.093ed2p+3f},
      {8000, "girdle about 30/060", 60.0f, false, 10738727, {0x1.7f5f2ap-1f, 0x1.bac54cp-2f, -0x1.013694p-1f}, 0x1.fc4d5ep-1f, 0x1.14ec66p+7f, 0x1.b8f9e8p+2f},
      {8000, "girdle about 30/060", 60.0f, true, 9706605, {0x1.803ffp-1f, 0x1.bb8d1cp-2f, -0x1.ff1f82p-2f}, 0x1.fc5638p-1f, 0x1.178956p+7f, 0x1.b6e83ep+2f},
      {30000, "uniform", 30.0f, false, 389698687, {0x1.380b96p-2f, -0x1.d86efp-1f, -0x1.e372ecp-3f}, 0x1.019afap-1f, 0x1.019d92p+1f, 0x1.de56b4p+5f},
      {30000, "uniform", 30.0f, true, 301460547, {0x1.b7ec38p-2f, -0x1.ce45dap-1f, -0x1.019dfep-6f}, 0x1.1e0978p-1f, 0x1.22079ep+1f, 0x1.c04a9p+5f},
      {30000, "one cluster, kappa 15", 30.0f, false, 161402934, {-0x1.e7da72p-2f, -0x1.25aa68p-4f, -0x1.c0a91ap-1f}, 0x1.41851ep-1f, 0x1.580e9cp+1f, 0x1.98cbf2p+5f},
      {30000, "one cluster, kappa 15", 30.0f, true, 136402990, {0x1.44e74cp-1f, 0x1.8b7286p-1f, -0x1.c80f76p-6f}, 0x1.5afd2cp-1f, 0x1.8d2948p+1f, 0x1.7aadbcp+5f},
      {30000, "two clusters", 30.0f, false, 239501511, {-0x1.71f2a6p-3f, -0x1.37ddbp-4f, -0x1.f610f2p-1f}, 0x1.e8767p-1f, 0x1.5c0adep+4f, 0x1.170c5ep+4f},
      {30000, "two clusters", 30.0f, true, 184734224, {-0x1.cab9fap-3f, -0x1.8ba202p-4f, -0x1.f088cep-1f}, 0x1.e4ea62p-1f, 0x1.2e7628p+4f, 0x1.2b835ep+4f},
      {30000, "girdle about 30/060", 30.0f, false, 303357386, {0x1.804cc8p-1f, 0x1.bb10bap-2f, -0x1.ff64cp-2f}, 0x1.fa5792p-1f, 0x1.69f82ap+6f, 0x1.10d2dep+3f},
      {30000, "girdle about 30/060", 30.0f, true, 251913300, {0x1.816c0ap-1f, 0x1.bc3584p-2f, -0x1.fb0138p-2f}, 0x1.faa63cp-1f, 0x1.7ec1b2p+6f, 0x1.094c68p+3f},
  };
  int sets = 0;
  std::vector<Lines> generated;
  for (const Case& c : cases) {
    if (sets != c.n) {
      generated = Sets(c.n);
      sets = c.n;
    }
    const auto s = std::find_if(generated.begin(), generated.end(), [&](const Lines& l) { return l.name == c.set; });
    ASSERT_NE(s, generated.end());
    SCOPED_TRACE(std::string(c.set) + ", " + std::to_string(c.n) + " axes, limit " + std::to_string(c.limit) +
                 (c.stopped ? ", stopped" : ""));
    cOrvaneSub sub;
    cOrvaneSub::IntersectionVisit visit;
    if (c.stopped) visit.Stop = [&](int d) { return d > c.n / 2; };
    Intersection r;
    sub.IntersectionMean(s->n(), "L", c.limit, s->pl, s->az, s->w, r.mean, r.rm, r.ka, r.cone, r.pairs, visit);
    EXPECT_EQ(r.pairs, c.pairs);
    EXPECT_EQ(r.mean[1], c.mean[0]);
    EXPECT_EQ(r.mean[2], c.mean[1]);
    EXPECT_EQ(r.mean[3], c.mean[2]);
    EXPECT_EQ(r.rm, c.rm);
    EXPECT_EQ(r.ka, c.ka);
    EXPECT_EQ(r.cone, c.cone);
  }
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
