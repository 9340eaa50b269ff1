// Means of axes against the textbook: no order of the data changes them, they are the sum of the
// vectors turned towards the principal eigenvector of their orientation tensor, Ka depends on
// neither the unit nor the scale of the weights, and a vertical mean plane keeps its direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/PhysicsTestSupport.h"
#include "geometry/AxialSums.h"
#include "geometry/cOrvaneSub.h"

namespace {

using namespace physics_test;

struct AxialSet {
  std::string name;
  bool planes;              // the vectors are the poles of planes
  std::vector<Vec> v;       // unit vectors (east, north, up)
  std::vector<double> w;    // weights
};

// Plunge and azimuth of the vectors as the program reads them: lines as they are, planes as dip
// and dip direction of the planes they are the poles of; arrays numbered from 1.
struct Arrays {
  std::vector<float> pl{0}, az{0}, w{0};
  int n() const { return static_cast<int>(pl.size()) - 1; }
};
Arrays ToArrays(const AxialSet& s, const std::vector<std::size_t>& order) {
  Arrays a;
  for (std::size_t k : order) {
    double pl = 0, az = 0;
    PlungeAzimuth(s.v[k], pl, az);
    a.pl.push_back(static_cast<float>(s.planes ? 90 - pl : pl));
    a.az.push_back(static_cast<float>(s.planes ? std::fmod(az + 180, 360) : az));
    a.w.push_back(static_cast<float>(s.w[k]));
  }
  return a;
}
std::vector<std::size_t> InOrder(std::size_t n) {
  std::vector<std::size_t> o(n);
  for (std::size_t i = 0; i < n; ++i) o[i] = i;
  return o;
}

// Clusters, broad clusters, partial girdles along arcs of 90 to 160 degrees and a full girdle,
// lines and planes, drawn with one fixed seed.
std::vector<AxialSet> Sets() {
  std::vector<AxialSet> sets;
  Lcg g(58);
  auto add = [&](std::string name, bool planes, std::vector<Vec> v) {
    std::vector<double> w(v.size(), 1.0);
    sets.push_back({std::move(name), planes, std::move(v), std::move(w)});
  };
  auto fisher = [&](const char* name, bool planes, double pl, double az, double kappa, int n) {
    std::vector<Vec> v;
    for (int i = 0; i < n; ++i) v.push_back(FisherVector(g, Line(pl, az), kappa));
    add(name, planes, v);
  };
  fisher("kappa 10, 20 planes", true, 40, 120, 10, 20);
  fisher("kappa 50, 24 lines", false, 25, 65, 50, 24);
  fisher("kappa 4, 60 lines about a near-horizontal axis", false, 5, 200, 4, 60);
  for (int k = 0; k < 16; ++k) {
    const double pl = g.Uniform(0, 80), az = g.Uniform(0, 360), arc = g.Uniform(90, 160);
    const double from = g.Uniform(0, 180), spread = g.Uniform(3, 15);
    const int n = 20 + static_cast<int>(g.Uniform(0, 25));
    std::vector<Vec> v;
    for (int i = 0; i < n; ++i) v.push_back(ArcVector(g, Line(pl, az), from, arc, spread));
    add("partial girdle " + std::to_string(k) + " (arc " + std::to_string(static_cast<int>(arc)) + ")", k % 2 == 1, v);
  }
  std::vector<Vec> girdle;
  for (int i = 0; i < 40; ++i) girdle.push_back(ArcVector(g, Line(30, 60), 0, 180, 4));
  add("full girdle of planes about 30/060", true, girdle);
  // Weights that are no counts: lengths of lineaments.
  AxialSet weighted = sets[1];
  weighted.name = "kappa 50, 24 lines weighed by lengths";
  for (double& w : weighted.w) w = g.Uniform(0.05, 3);
  sets.push_back(weighted);
  return sets;
}

struct Means {
  DirectionCosines mean{}, inter{};
  float rm = 0, ka = 0, cone = 0, irm = 0, ika = 0, icone = 0;
  int pairs = 0;
  bool operator==(const Means&) const = default;
};
void PrintTo(const Means& m, std::ostream* os) {
  *os << "mean (" << m.mean[1] << ", " << m.mean[2] << ", " << m.mean[3] << ") Rm " << m.rm << " Ka " << m.ka
      << " cone " << m.cone << "; intersections (" << m.inter[1] << ", " << m.inter[2] << ", " << m.inter[3]
      << ") Rm " << m.irm << " Ka " << m.ika << " cone " << m.icone << " of " << m.pairs;
}

Means Compute(const AxialSet& s, const std::vector<std::size_t>& order, float limit = 30) {
  const Arrays a = ToArrays(s, order);
  cOrvaneSub sub;
  Means m;
  const std::string type = s.planes ? "P" : "L";
  sub.axisMean(a.n(), type, a.pl, a.az, a.w, m.mean, m.rm, m.ka, m.cone);
  sub.IntersectionMean(a.n(), type, limit, a.pl, a.az, a.w, m.inter, m.irm, m.ika, m.icone, m.pairs);
  return m;
}

double AxisAngle(const DirectionCosines& a, const Vec& b) { return LineAngle(Vec{a[1], a[2], a[3]}, b); }

TEST(AxialMeans, NoOrderOfTheDataChangesAnyResult) {
  Lcg g(7);
  for (const AxialSet& s : Sets()) {
    SCOPED_TRACE(s.name);
    const Means first = Compute(s, InOrder(s.v.size()));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Compute(s, Shuffled(g, s.v.size())), first) << "order " << k;
    std::vector<std::size_t> reversed = InOrder(s.v.size());
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Compute(s, reversed), first) << "reversed";
  }
}

TEST(AxialMeans, AreTheVectorsTurnedTowardsThePrincipalEigenvectorOfTheirTensor) {
  cOrvaneSub sub;
  for (const AxialSet& s : Sets()) {
    SCOPED_TRACE(s.name);
    const Means m = Compute(s, InOrder(s.v.size()));
    const Vec e = PrincipalEigenvector(OrientationTensor(s.v, s.w));
    double rm = 0;
    const Vec textbook = SignedMean(s.v, s.w, e, rm);
    // For planes the mean is their dip line: its pole is the mean of the poles.
    DirectionCosines mean = m.mean;
    if (s.planes) sub.polevec(mean, mean);
    EXPECT_LT(AxisAngle(mean, textbook), 0.01);
    EXPECT_NEAR(m.rm, rm, 2e-6);
    // The mean points downward, whatever the senses of the vectors.
    EXPECT_LE(m.mean[3], 0.0f);
  }
}

// The intersections of a girdle's pairs: the textbook signs every normalised vector product of two
// axes at least the limit apart by the principal eigenvector of the products' own tensor.
TEST(AxialMeans, IntersectionsOfGirdlesAreTurnedTowardsThePrincipalAxisOfTheirTensor) {
  for (const AxialSet& s : Sets()) {
    if (s.name.find("girdle") == std::string::npos) continue;
    SCOPED_TRACE(s.name);
    const float limit = 30;
    const Means m = Compute(s, InOrder(s.v.size()), limit);
    std::vector<Vec> products;
    for (std::size_t i = 0; i < s.v.size(); ++i)
      for (std::size_t j = i + 1; j < s.v.size(); ++j)
        if (LineAngle(s.v[i], s.v[j]) >= limit) products.push_back(Unit(Cross(s.v[i], s.v[j])));
    const std::vector<double> ones(products.size(), 1.0);
    const Vec e = PrincipalEigenvector(OrientationTensor(products, ones));
    double rm = 0;
    const Vec textbook = SignedMean(products, ones, e, rm);
    EXPECT_EQ(m.pairs, static_cast<int>(products.size()));
    EXPECT_LT(AxisAngle(m.inter, textbook), 0.01);
    EXPECT_NEAR(m.irm, rm, 1e-5);
  }
}

// (N - 2) / (N - N Rm): N counts the data, Rm is the weighted resultant over the sum of weights.
TEST(AxialMeans, KaComesFromTheDataCountAndTheNormalisedResultant) {
  const AxialSet lines = Sets()[1];
  const std::vector<double> ones(lines.v.size(), 1.0);
  const Means plain = Compute(lines, InOrder(lines.v.size()));
  EXPECT_NEAR(plain.ka, (24 - 2) / (24 - 24 * plain.rm), 0.01 * plain.ka);
  EXPECT_GT(plain.ka, 20);
  struct Case { const char* name; double scale; };
  for (const Case c : {Case{"weight factor 0.2", 0.2}, Case{"lengths in km", 0.001}, Case{"lengths in m", 1000},
                       Case{"weight 3", 3}}) {
    SCOPED_TRACE(c.name);
    AxialSet scaled = lines;
    for (double& w : scaled.w) w = c.scale;
    const Means m = Compute(scaled, InOrder(scaled.v.size()));
    EXPECT_NEAR(m.ka, plain.ka, 1e-4 * plain.ka);
    EXPECT_NEAR(m.rm, plain.rm, 1e-6);
  }
  // Weights that are no counts: the same lengths in km and in m give one Ka, and no Ka is negative.
  AxialSet km = Sets().back(), m = km;
  for (double& w : km.w) w *= 0.1;
  for (double& w : m.w) w *= 100;
  const Means a = Compute(km, InOrder(km.v.size())), b = Compute(m, InOrder(m.v.size()));
  EXPECT_NEAR(a.ka, b.ka, 1e-4 * b.ka);
  EXPECT_GT(a.ka, 0);
  for (const AxialSet& s : Sets()) {
    const Means x = Compute(s, InOrder(s.v.size()));
    EXPECT_GE(x.ka, 0) << s.name;
    EXPECT_GE(x.ika, 0) << s.name;
  }
}

TEST(AxialMeans, KaIsZeroWhereItIsNotDefined) {
  cOrvaneSub sub;
  struct Case {
    const char* name;
    std::vector<float> pl, az, w;  // numbered from 1
  };
  const Case cases[] = {
      {"two lines of weight 0.1", {0, 10, 30}, {0, 20, 80}, {0, 0.1f, 0.1f}},
      {"two lines of weight 5", {0, 10, 30}, {0, 20, 80}, {0, 5, 5}},
      {"three lines, one of weight 0", {0, 10, 30, 50}, {0, 20, 80, 150}, {0, 0.3f, 0.3f, 0}},
      {"identical lines of lengths 0.1 to 0.3", {0, 20, 20, 20}, {0, 45, 45, 45}, {0, 0.1f, 0.2f, 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DirectionCosines v{};
    float rm = 0, ka = -1, cone = 0;
    sub.axisMean(static_cast<int>(c.pl.size()) - 1, "L", c.pl, c.az, c.w, v, rm, ka, cone);
    EXPECT_EQ(ka, 0.0f);
  }
}

TEST(VerticalPlanes, AHorizontalPoleKeepsItsAzimuthAsTheDipDirection) {
  cOrvaneSub sub;
  for (float az : {0.0f, 45.0f, 90.0f, 137.5f, 270.0f}) {
    SCOPED_TRACE(az);
    DirectionCosines pole{}, dip{};
    sub.cart(0, az, pole);
    sub.polevec(pole, dip);
    dip = axial::VerticalPlaneKeepsItsDirection(pole, dip);
    float pl = 0, dir = 0;
    sub.circ(dip, pl, dir);
    EXPECT_FLOAT_EQ(pl, 90);
    EXPECT_NEAR(dir, az, 1e-3);
    // And back: the dip line of the vertical plane gives a horizontal pole of the same axis.
    DirectionCosines back{};
    sub.polevec(dip, back);
    sub.circ(back, pl, dir);
    EXPECT_NEAR(pl, 0, 1e-4);
    EXPECT_NEAR(std::fmod(dir + 360 - az, 180.0f), 0, 1e-3);
  }
}

TEST(VerticalPlanes, TheMeanOfPlanesDippingBothWaysIsVerticalAndStrikesBetweenThem) {
  cOrvaneSub sub;
  struct Case { const char* name; std::vector<float> dip, dir; float meanDir; };
  const Case cases[] = {
      {"60/090 and 60/270 strike N-S", {0, 60, 60}, {0, 90, 270}, 90},
      {"60/270 and 60/090, other order", {0, 60, 60}, {0, 270, 90}, 90},
      {"45/000 and 45/180 strike E-W", {0, 45, 45}, {0, 0, 180}, 0},
      {"70/045 and 70/225", {0, 70, 70}, {0, 45, 225}, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> w{0, 1, 1};
    DirectionCosines v{};
    float rm = 0, ka = 0, cone = 0;
    sub.axisMean(2, "P", c.dip, c.dir, w, v, rm, ka, cone);
    float dip = 0, dir = 0;
    sub.circ(v, dip, dir);
    EXPECT_FLOAT_EQ(dip, 90);
    EXPECT_NEAR(dir, c.meanDir, 1e-3);
  }
}

}  // namespace
