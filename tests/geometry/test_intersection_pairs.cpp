// The pair loop of the mean intersection, made in blocks over columns of axes, against the same
// work done one pair at a time with the geometry's own functions: the same pairs, the same
// products bit for bit, in the same order, and the same mean.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "geometry/AxialSums.h"
#include "geometry/cIntersectionPairs.h"
#include "geometry/cOrvaneSub.h"

namespace {

struct Product {
  int a, b;
  float x, y, z;
};

bool SameBits(float p, float q) { return std::memcmp(&p, &q, sizeof p) == 0; }

// Axes of every kind the data give: scattered, whole-degree copies, opposite senses, the same
// axis twice in a row and axes at exactly the limiting angle from the first.
std::vector<DirectionCosines> Axes(int n, unsigned seed) {
  cOrvaneSub sub;
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> pl(0.0f, 90.0f), az(0.0f, 360.0f);
  std::vector<DirectionCosines> out;
  for (int i = 0; i < n; ++i) {
    DirectionCosines v{};
    switch (i % 7) {
      case 0: sub.cart(std::round(pl(random)), std::round(az(random)), v); break;
      case 1: v = out.back(); break;                          // the same axis again
      case 2: v = MakeDirectionCosines(-out.back()[1], -out.back()[2], -out.back()[3]); break;  // opposite sense
      case 3: sub.cart(30.0f, 90.0f, v); break;               // 30 degrees from a vertical axis...
      case 4: sub.cart(90.0f, 0.0f, v); break;                // ...which is this one
      default: sub.cart(pl(random), az(random), v); break;
    }
    out.push_back(v);
  }
  return out;
}

// The pairs one at a time: the cosine test of the unit vectors in double, the angle within the
// margin, and the product as cOrvaneSub::vec makes it.
std::vector<Product> OneByOne(const std::vector<DirectionCosines>& axes, float limit) {
  cOrvaneSub sub;
  const double cosLimit = std::cos(static_cast<double>(limit) * 3.14159265358979323846 / 180.0);
  std::vector<std::array<double, 3>> u;
  for (const auto& v : axes) {
    const double len = std::sqrt(static_cast<double>(v[1]) * v[1] + static_cast<double>(v[2]) * v[2] +
                                 static_cast<double>(v[3]) * v[3]);
    u.push_back({len > 0 ? v[1] / len : 0.0, len > 0 ? v[2] / len : 0.0, len > 0 ? v[3] / len : 0.0});
  }
  std::vector<Product> out;
  const int n = static_cast<int>(axes.size());
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      const auto &A = u[static_cast<std::size_t>(a)], &B = u[static_cast<std::size_t>(b)];
      const double d = std::fabs(A[0] * B[0] + A[1] * B[1] + A[2] * B[2]);
      bool counts = d < cosLimit - 1e-5;
      if (!counts && !(d > cosLimit + 1e-5)) {
        float angle = 0;
        sub.AngleVector(axes[static_cast<std::size_t>(a)], axes[static_cast<std::size_t>(b)], angle);
        if (angle > 90.0f) angle = 180.0f - angle;
        counts = angle >= limit;
      }
      if (!counts) continue;
      DirectionCosines V{};
      sub.vec(axes[static_cast<std::size_t>(a)], axes[static_cast<std::size_t>(b)], V);
      out.push_back({a, b, V[1], V[2], V[3]});
    }
  return out;
}

TEST(IntersectionPairs, SameProductsInTheSameOrderAsOnePairAtATime) {
  for (const float limit : {0.0f, 30.0f, 60.0f, 89.9f, 90.0f}) {
    SCOPED_TRACE(limit);
    const std::vector<DirectionCosines> axes = Axes(403, 7u);
    const std::vector<Product> expected = OneByOne(axes, limit);
    cIntersectionPairs pairs;
    for (const auto& v : axes) pairs.Add(v);
    cOrvaneSub sub;
    const double cosLimit = std::cos(static_cast<double>(limit) * 3.14159265358979323846 / 180.0);
    std::vector<Product> got;
    int current = -1, blocks = 0;
    const bool whole = pairs.Visit(
        cosLimit - 1e-5, cosLimit + 1e-5,
        [&](int a, int b) {
          float angle = 0;
          sub.AngleVector(pairs.Axis(static_cast<std::size_t>(a)), pairs.Axis(static_cast<std::size_t>(b)), angle);
          if (angle > 90.0f) angle = 180.0f - angle;
          return angle >= limit;
        },
        [&](int a) {
          current = a;
          return true;
        },
        [&](const cIntersectionPairs::Block& b) {
          ++blocks;
          for (int k = 0; k < b.count; ++k) got.push_back({current, -1, b.x[k], b.y[k], b.z[k]});
        });
    EXPECT_TRUE(whole);
    if (!expected.empty()) {
      EXPECT_GT(blocks, 1);  // a block per axis at least
    }
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      ASSERT_EQ(got[k].a, expected[k].a) << k;
      ASSERT_TRUE(SameBits(got[k].x, expected[k].x) && SameBits(got[k].y, expected[k].y) &&
                  SameBits(got[k].z, expected[k].z))
          << "pair " << expected[k].a << "-" << expected[k].b << ": " << got[k].x << " " << got[k].y << " "
          << got[k].z << " against " << expected[k].x << " " << expected[k].y << " " << expected[k].z;
    }
  }
}

TEST(IntersectionPairs, OuterStepCanStopTheVisit) {
  cIntersectionPairs pairs;
  for (const auto& v : Axes(50, 3u)) pairs.Add(v);
  int outerSteps = 0, products = 0;
  const bool whole = pairs.Visit(
      0.5, 0.6, [](int, int) { return true; },
      [&](int a) {
        ++outerSteps;
        return a < 10;
      },
      [&](const cIntersectionPairs::Block& b) { products += b.count; });
  EXPECT_FALSE(whole);
  EXPECT_EQ(outerSteps, 11);
  EXPECT_GT(products, 0);
}

// The signed sum of the products Visit hands on, in pair order, and the same products gathered
// by Accumulate: the count and every gathered product exactly, the sum to the rounding of the
// double additions, for every kind of axis (copies, opposite senses, pairs at the limit) and
// axis counts that leave every remainder of the eight-pair steps.
TEST(IntersectionPairs, AccumulatedSumIsTheSignedSumOfTheVisitedProducts) {
  struct Case {
    int n;
    float limit;
    std::array<double, 3> ref;
  } cases[] = {{403, 30.0f, {0.0, 0.0, 1.0}}, {403, 0.0f, {0.6, 0.0, 0.8}}, {200, 89.9f, {1.0, 0.0, 0.0}},
               {9, 60.0f, {0.0, 1.0, 0.0}},   {17, 30.0f, {0.0, 0.0, 0.0}},  {2, 10.0f, {0.0, 0.0, 1.0}},
               {1, 10.0f, {0.0, 0.0, 1.0}},   {0, 10.0f, {0.0, 0.0, 1.0}},   {301, 45.0f, {0.3, -0.4, 0.866}}};
  cOrvaneSub sub;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " axes, limit " + std::to_string(c.limit));
    cIntersectionPairs pairs;
    for (const auto& v : Axes(c.n, 5u + static_cast<unsigned>(c.n))) pairs.Add(v);
    const double cosLimit = std::cos(static_cast<double>(c.limit) * 3.14159265358979323846 / 180.0);
    const auto near = [&](int a, int b) {
      float angle = 0;
      sub.AngleVector(pairs.Axis(static_cast<std::size_t>(a)), pairs.Axis(static_cast<std::size_t>(b)), angle);
      if (angle > 90.0f) angle = 180.0f - angle;
      return angle >= c.limit;
    };
    std::vector<Product> visited;
    double x = 0, y = 0, z = 0, magnitude = 0;
    pairs.Visit(cosLimit - 1e-5, cosLimit + 1e-5, near, {}, [&](const cIntersectionPairs::Block& b) {
      for (int k = 0; k < b.count; ++k) {
        visited.push_back({0, 0, b.x[k], b.y[k], b.z[k]});
        const double v1 = b.x[k], v2 = b.y[k], v3 = b.z[k];
        const double sign = v1 * c.ref[0] + v2 * c.ref[1] + v3 * c.ref[2] < 0.0 ? -1.0 : 1.0;
        x += sign * v1;
        y += sign * v2;
        z += sign * v3;
        magnitude += std::fabs(v1) + std::fabs(v2) + std::fabs(v3);
      }
    });
    std::vector<Product> gathered;
    int outerSteps = 0;
    const std::function<void(const cIntersectionPairs::Block&)> keep = [&](const cIntersectionPairs::Block& b) {
      for (int k = 0; k < b.count; ++k) gathered.push_back({0, 0, b.x[k], b.y[k], b.z[k]});
    };
    cIntersectionPairs::Sum sum, bare;
    const bool whole = pairs.Accumulate(cosLimit - 1e-5, cosLimit + 1e-5, c.ref, near,
                                        [&](int) {
                                          ++outerSteps;
                                          return true;
                                        },
                                        sum, &keep);
    EXPECT_TRUE(whole);
    EXPECT_EQ(outerSteps, c.n);
    pairs.Accumulate(cosLimit - 1e-5, cosLimit + 1e-5, c.ref, near, {}, bare);
    ASSERT_EQ(sum.count, static_cast<long long>(visited.size()));
    ASSERT_EQ(gathered.size(), visited.size());
    for (std::size_t k = 0; k < visited.size(); ++k)
      ASSERT_TRUE(SameBits(gathered[k].x, visited[k].x) && SameBits(gathered[k].y, visited[k].y) &&
                  SameBits(gathered[k].z, visited[k].z))
          << k;
    const double tolerance = 1e-12 * magnitude;
    for (const auto* s : {&sum, &bare}) {
      EXPECT_NEAR(s->x, x, tolerance);
      EXPECT_NEAR(s->y, y, tolerance);
      EXPECT_NEAR(s->z, z, tolerance);
    }
    // Gathering the products changes nothing in the sum.
    EXPECT_EQ(bare.count, sum.count);
    EXPECT_TRUE(bare.x == sum.x && bare.y == sum.y && bare.z == sum.z);
  }
}

TEST(IntersectionPairs, OuterStepCanStopTheSum) {
  cIntersectionPairs pairs;
  for (const auto& v : Axes(50, 3u)) pairs.Add(v);
  int outerSteps = 0;
  cIntersectionPairs::Sum sum;
  const bool whole = pairs.Accumulate(
      0.5, 0.6, {0.0, 0.0, 1.0}, [](int, int) { return true; },
      [&](int a) {
        ++outerSteps;
        return a < 10;
      },
      sum);
  EXPECT_FALSE(whole);
  EXPECT_EQ(outerSteps, 11);
  EXPECT_GT(sum.count, 0);
  EXPECT_LT(sum.count, 50 * 49 / 2);
}

// Every vector path the processor has, against AVX2 (the path the results were first made
// with): the same gathered products and the same sums to the bit for the vector paths, the same
// products and the sum to the rounding of the additions without vectors. Axis counts leave every
// remainder of the eight-pair steps and reach past the runs of axes the tiled sum keeps in cache.
TEST(IntersectionPairs, VectorPathsGiveTheSameProductsAndSums) {
  using V = cIntersectionPairs::Vectors;
  struct Restore {
    ~Restore() { cIntersectionPairs::LimitVectors(V::Widest); }
  } restore;
  struct Case {
    int n;
    float limit;
    std::array<double, 3> ref;
  } cases[] = {{403, 30.0f, {0.0, 0.0, 1.0}}, {2100, 30.0f, {0.3, -0.4, 0.866}}, {301, 89.9f, {1.0, 0.0, 0.0}},
               {19, 0.0f, {0.6, 0.0, 0.8}},   {2061, 60.0f, {0.0, 1.0, 0.0}}};
  cOrvaneSub sub;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " axes, limit " + std::to_string(c.limit));
    cIntersectionPairs pairs;
    for (const auto& v : Axes(c.n, 17u + static_cast<unsigned>(c.n))) pairs.Add(v);
    const double cosLimit = std::cos(static_cast<double>(c.limit) * 3.14159265358979323846 / 180.0);
    const auto near = [&](int a, int b) {
      float angle = 0;
      sub.AngleVector(pairs.Axis(static_cast<std::size_t>(a)), pairs.Axis(static_cast<std::size_t>(b)), angle);
      if (angle > 90.0f) angle = 180.0f - angle;
      return angle >= c.limit;
    };
    struct Run {
      cIntersectionPairs::Sum kept, bare;
      std::vector<float> products;
      // The products Visit hands on, and the size of each block it hands them on in.
      std::vector<float> visited;
      std::vector<int> blocks;
    };
    const auto run = [&](V widest) {
      cIntersectionPairs::LimitVectors(widest);
      Run r;
      const std::function<void(const cIntersectionPairs::Block&)> keep = [&](const cIntersectionPairs::Block& b) {
        for (int k = 0; k < b.count; ++k) r.products.insert(r.products.end(), {b.x[k], b.y[k], b.z[k]});
      };
      pairs.Accumulate(cosLimit - 1e-5, cosLimit + 1e-5, c.ref, near, {}, r.kept, &keep);
      pairs.Accumulate(cosLimit - 1e-5, cosLimit + 1e-5, c.ref, near, {}, r.bare);
      pairs.Visit(cosLimit - 1e-5, cosLimit + 1e-5, near, {}, [&](const cIntersectionPairs::Block& b) {
        r.blocks.push_back(b.count);
        for (int k = 0; k < b.count; ++k) r.visited.insert(r.visited.end(), {b.x[k], b.y[k], b.z[k]});
      });
      return r;
    };
    const Run avx2 = run(V::Avx2);
    double magnitude = 0;
    for (const float p : avx2.products) magnitude += std::fabs(p);
    for (const V widest : {V::Widest, V::Scalar}) {
      SCOPED_TRACE(widest == V::Widest ? "widest" : "scalar");
      const Run other = run(widest);
      ASSERT_EQ(other.products.size(), avx2.products.size());
      EXPECT_EQ(std::memcmp(other.products.data(), avx2.products.data(), avx2.products.size() * sizeof(float)), 0);
      // Visit hands on the same products; the vector paths in the same blocks (a sum made a
      // block at a time is then the same to the bit).
      ASSERT_EQ(other.visited.size(), avx2.products.size());
      EXPECT_EQ(std::memcmp(other.visited.data(), avx2.products.data(), avx2.products.size() * sizeof(float)), 0);
      if (widest == V::Widest) {
        EXPECT_EQ(other.blocks, avx2.blocks);
      }
      for (const auto* s : {&other.kept, &other.bare}) {
        EXPECT_EQ(s->count, avx2.bare.count);
        if (widest == V::Widest) {
          EXPECT_TRUE(s->x == avx2.bare.x && s->y == avx2.bare.y && s->z == avx2.bare.z)
              << s->x - avx2.bare.x << " " << s->y - avx2.bare.y << " " << s->z - avx2.bare.z;
        } else {
          EXPECT_NEAR(s->x, avx2.bare.x, 1e-12 * magnitude);
          EXPECT_NEAR(s->y, avx2.bare.y, 1e-12 * magnitude);
          EXPECT_NEAR(s->z, avx2.bare.z, 1e-12 * magnitude);
        }
      }
    }
  }
}

// A product all but in the plane at right angles to the reference: the reference is tilted so
// that the unrounded product (before its division by its length) and its quotient lie on either
// side of that plane, a rounding of the quotient apart. The quotient's side decides, on every
// path. One axis against eight copies of another, so that the vector paths take the pairs in one
// eight-pair step.
TEST(IntersectionPairs, SenseNearTheReferencePlaneIsThatOfTheQuotient) {
  using V = cIntersectionPairs::Vectors;
  struct Restore {
    ~Restore() { cIntersectionPairs::LimitVectors(V::Widest); }
  } restore;
  cOrvaneSub sub;
  for (const auto& [pa, aa, pb, ab] : {std::array<float, 4>{20.0f, 10.0f, 70.0f, 200.0f},
                                       std::array<float, 4>{5.0f, 33.3f, 47.0f, 301.0f},
                                       std::array<float, 4>{61.0f, 95.0f, 12.0f, 150.0f}}) {
    SCOPED_TRACE(std::to_string(pa) + " " + std::to_string(aa) + " / " + std::to_string(pb) + " " + std::to_string(ab));
    DirectionCosines A{}, B{};
    sub.cart(pa, aa, A);
    sub.cart(pb, ab, B);
    // The product as the pair loop makes it: unrounded (o) and divided by its length (v).
    const double o[3] = {static_cast<float>(static_cast<double>(A[2]) * B[3] - static_cast<double>(A[3]) * B[2]),
                         static_cast<float>(static_cast<double>(A[3]) * B[1] - static_cast<double>(A[1]) * B[3]),
                         static_cast<float>(static_cast<double>(A[1]) * B[2] - static_cast<double>(A[2]) * B[1])};
    DirectionCosines unit{};
    sub.vec(A, B, unit);
    const double v[3] = {unit[1], unit[2], unit[3]};
    // A reference at right angles to v, tilted towards v by half the angle that puts o on its plane.
    const std::array<double, 3> e = std::fabs(v[2]) < 0.9 ? std::array<double, 3>{0, 0, 1} : std::array<double, 3>{1, 0, 0};
    const double p[3] = {v[1] * e[2] - v[2] * e[1], v[2] * e[0] - v[0] * e[2], v[0] * e[1] - v[1] * e[0]};
    const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const double op = o[0] * p[0] + o[1] * p[1] + o[2] * p[2];
    const double ou = (o[0] * v[0] + o[1] * v[1] + o[2] * v[2]) / lv;
    const double t = -0.5 * op / ou;
    const std::array<double, 3> ref = {p[0] + t * v[0] / lv, p[1] + t * v[1] / lv, p[2] + t * v[2] / lv};
    const double sideO = o[0] * ref[0] + o[1] * ref[1] + o[2] * ref[2];
    const double sideV = v[0] * ref[0] + v[1] * ref[1] + v[2] * ref[2];
    ASSERT_TRUE((sideO < 0.0) != (sideV < 0.0)) << sideO << " " << sideV;  // the fixture shows the case
    cIntersectionPairs pairs;
    pairs.Add(A);
    for (int k = 0; k < 8; ++k) pairs.Add(B);
    const double sign = sideV < 0.0 ? -8.0 : 8.0;
    for (const V widest : {V::Widest, V::Avx2, V::Scalar}) {
      cIntersectionPairs::LimitVectors(widest);
      cIntersectionPairs::Sum sum;
      pairs.Accumulate(std::cos(0.5), std::cos(0.5) + 1e-5, ref, [](int, int) { return true; }, {}, sum);
      EXPECT_EQ(sum.count, 8);
      EXPECT_TRUE(sum.x == sign * v[0] && sum.y == sign * v[1] && sum.z == sign * v[2])
          << static_cast<int>(widest) << ": " << sum.x << " " << sum.y << " " << sum.z;
    }
  }
}

// The mean as the pairs summed one at a time give it: each product signed along the resultant
// of those before it, summed in double.
struct Reference {
  DirectionCosines v{};
  float len = 0;
  long long pairs = 0;
};

Reference SerialMean(const std::vector<float>& pl, const std::vector<float>& az, const std::vector<float>& w,
                     const std::string& type, float limit) {
  cOrvaneSub sub;
  std::vector<DirectionCosines> axes;
  for (std::size_t j = 1; j < pl.size(); ++j) {
    if (w[j] == 0.0f) continue;
    DirectionCosines v{};
    sub.cart(pl[j], az[j], v);
    if (type == "P") sub.polevec(v, v);
    axes.push_back(v);
  }
  // Each product turned into the half-space of the principal axis of the orientation tensor of
  // the products (summed in pair order), one pair at a time.
  const std::vector<Product> products = OneByOne(axes, limit);
  axial::OrientationTensor tensor;
  for (const Product& p : products) tensor.Add(MakeDirectionCosines(p.x, p.y, p.z));
  axial::Resultant S(tensor.Axis(0));
  Reference r;
  for (const Product& p : products) {
    S.Add(MakeDirectionCosines(p.x, p.y, p.z));
    ++r.pairs;
  }
  const double len = S.Length();
  r.v = axial::CanonicalUnit(S.Sum(), len);
  r.len = static_cast<float>(len);
  return r;
}

TEST(IntersectionPairs, MeanEqualsTheSerialSumBitForBit) {
  // Scattered planes and lines (where the resultant stays short and the senses often turn), and
  // a tight cluster (a long resultant). The orientation tensor of the kept products is summed in
  // lanes; the mean and the count stay those of the serial sums.
  struct Case {
    const char* type;
    float plFrom, plTo, limit;
  } cases[] = {{"P", 30, 80, 30}, {"L", 0, 90, 30}, {"L", 0, 90, 0}, {"P", 44, 46, 1}, {"L", 0, 90, 89},
               // near the vertical (lines about the pole, gently dipping planes) and across the azimuth
               // wrap (horizontal lines of every azimuth), where the kept products' tensor has
               // nearly equal axes
               {"L", 85, 90, 5}, {"P", 0, 5, 2}, {"L", 0, 1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.limit));
    std::mt19937 random(11u);
    std::uniform_real_distribution<float> pl(c.plFrom, c.plTo), az(0.0f, 360.0f);
    std::vector<float> P{0}, A{0}, W{0};
    for (int i = 0; i < 1500; ++i) {
      P.push_back(pl(random));
      A.push_back(c.plTo - c.plFrom < 5 ? 120.0f + az(random) / 180.0f : az(random));
      W.push_back(i % 97 == 5 ? 0.0f : 1.0f);
    }
    const Reference ref = SerialMean(P, A, W, c.type, c.limit);
    cOrvaneSub sub;
    DirectionCosines v{};
    float len = 0, ka = 0, cca = 0;
    int ij = 0;
    int progress = 0;
    cOrvaneSub::IntersectionVisit visit;
    visit.Progress = [&](int i) { EXPECT_EQ(i, ++progress); };
    sub.IntersectionMean(1500, c.type, c.limit, P, A, W, v, len, ka, cca, ij, visit);
    EXPECT_EQ(progress, 1500);
    EXPECT_EQ(ij, ref.pairs);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(SameBits(v[k], ref.v[k])) << k << ": " << v[k] << " " << ref.v[k];
  }
}

}  // namespace
