// The slip-angle data of a search worked out together against the datum-by-datum evaluation
// they replace: on many data sets made from a known tensor plus noise, every value the batch
// decides is the datum-by-datum value to the bit, and the data it leaves to the caller are few.
#include "engines/mShearKernel.h"
#include "engines/mShearTrialKernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

using mShearKernel::Unit;

// The datum-by-datum function value of a slip-angle datum, as a trial computed it before the
// batch: resolve, the single-precision shear direction, the angle by its arc tangent, the fold,
// the rounding to tenths and the function.
float DatumByDatum(const Unit& pole, const Unit& slip, bool fold, const Unit (&S)[3],
                   const float (&dev)[3], float mean, float S3mag,
                   const mShearKernel::FunctionSettings& s, int searchmode) {
  using namespace mShearKernel;
  Resolved r;
  Resolve(pole, S, dev, mean, r);
  float alpha = AngleDeg(Normalised(Direction(r)), slip);
  if (fold && alpha > 90.0f) alpha = 180.0f - alpha;
  double halfSine = 0.0;
  alpha = RoundedAngle(alpha, halfSine);
  return FunctionValueOf(s, 1, r.Tmag, r.Nmag, 100.0f, S3mag, alpha, halfSine, 0.0f, 0.0f, 0.0f,
                         searchmode);
}

struct Vec {
  double x, y, z;
};
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Unitised(Vec a) {
  const double l = std::sqrt(Dot(a, a));
  return {a.x / l, a.y / l, a.z / l};
}
// The vector as the engine holds data and axes: single-precision cosines, normalised in double.
Unit Held(Vec a) {
  DirectionCosines d{};
  d[1] = static_cast<float>(a.x);
  d[2] = static_cast<float>(a.y);
  d[3] = static_cast<float>(a.z);
  return mShearKernel::Normalised(d);
}

struct Tensor {
  Unit S[3];
  float dev[3], mean, S3mag, S2mag;
};

Tensor MakeTensor(const Vec (&axis)[3], float R, float Phi) {
  Tensor t;
  for (int i = 0; i < 3; ++i) t.S[i] = Held(axis[i]);
  t.S3mag = 100.0f * Phi;
  const float S2mag = t.S3mag + (100.0f - t.S3mag) * R;
  t.S2mag = S2mag;
  t.mean = (100.0f + S2mag + t.S3mag) / 3.0f;
  t.dev[0] = 100.0f - t.mean;
  t.dev[1] = S2mag - t.mean;
  t.dev[2] = t.S3mag - t.mean;
  return t;
}

// A random orthonormal frame.
void RandomAxes(std::mt19937& rng, Vec (&axis)[3]) {
  std::normal_distribution<double> g;
  axis[0] = Unitised({g(rng), g(rng), g(rng)});
  const Vec other = Unitised({g(rng), g(rng), g(rng)});
  axis[1] = Unitised(Cross(axis[0], other));
  axis[2] = Cross(axis[0], axis[1]);
}

// The frame turned by angle (radians) about a unit axis k.
Vec Turned(Vec v, Vec k, double angle) {
  const double c = std::cos(angle), s = std::sin(angle), kv = Dot(k, v);
  const Vec kxv = Cross(k, v);
  return {v.x * c + kxv.x * s + k.x * kv * (1 - c), v.y * c + kxv.y * s + k.y * kv * (1 - c),
          v.z * c + kxv.z * s + k.z * kv * (1 - c)};
}

struct Datum {
  Unit pole, slip;
  bool fold;
};

// n planes of random orientation, each slipping along the shear the known tensor resolves on it
// turned in the plane by a normal noise of `noise` degrees; one in eight slips the other way and
// one in ten folds an obtuse angle.
std::vector<Datum> NoisyData(std::mt19937& rng, const Vec (&axis)[3], double R, int n,
                             double noise) {
  std::normal_distribution<double> g;
  const double m[3] = {100.0, 10.0 + 90.0 * R, 10.0};
  std::vector<Datum> data;
  while (static_cast<int>(data.size()) < n) {
    const Vec p = Unitised({g(rng), g(rng), g(rng)});
    Vec t{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const double k = m[i] * Dot(axis[i], p);
      t = {t.x + k * axis[i].x, t.y + k * axis[i].y, t.z + k * axis[i].z};
    }
    const double tn = Dot(t, p);
    Vec shear{t.x - tn * p.x, t.y - tn * p.y, t.z - tn * p.z};
    if (Dot(shear, shear) < 1e-6) continue;
    shear = Turned(Unitised(shear), p, noise * g(rng) * 3.14159265358979 / 180.0);
    const size_t k = data.size();
    if (k % 8 == 3) shear = {-shear.x, -shear.y, -shear.z};
    data.push_back({Held(p), Held(shear), k % 10 == 7});
  }
  return data;
}

struct Function {
  const char* name;
  int function;
  float exponent;
};

}  // namespace

// Functions F1, F2 and F5 (exponents 1 and 2), full and angular, straight and turned data, trial
// tensors near and far from the truth, noise from none to wide.
TEST(ShearTrialKernel, DecidedValuesAreTheDatumByDatumOnesOnNoisyData) {
  const Function functions[] = {{"F1", 1, 2}, {"F2", 2, 2}, {"F5 e2", 5, 2}, {"F5 e1", 5, 1}};
  std::mt19937 rng(20261216);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  long long decided = 0, left = 0;
  for (int set = 0; set < 60; ++set) {
    Vec truth[3];
    RandomAxes(rng, truth);
    const double R = uniform(rng);
    const double noise = set % 4 == 0 ? 0.0 : 2.0 + 30.0 * uniform(rng);
    const std::vector<Datum> data = NoisyData(rng, truth, R, 301, noise);
    mShearTrialKernel::SlipBatch batch;
    batch.Clear();
    for (const Datum& d : data) batch.Add(d.pole, d.slip, d.fold);
    batch.Finish();
    ASSERT_EQ(batch.count, data.size());
    ASSERT_GE(batch.px.size(), data.size());

    for (int trial = 0; trial < 6; ++trial) {
      // The truth, then the truth turned ever further about a random axis.
      Vec axis[3] = {truth[0], truth[1], truth[2]};
      Vec frame[3];
      RandomAxes(rng, frame);
      const double angle = trial * 9.0 * 3.14159265358979 / 180.0;
      for (Vec& a : axis) a = Turned(a, frame[0], angle);
      const float ratio = trial == 0 ? static_cast<float>(R) : static_cast<float>(uniform(rng));
      const float phi = static_cast<float>(0.3 * uniform(rng));
      const Tensor t = MakeTensor(axis, ratio, phi);
      const mShearTrialKernel::TrialTensor tensor{{t.S[0], t.S[1], t.S[2]},
                                                  {t.dev[0], t.dev[1], t.dev[2]}, t.mean, t.S3mag, t.S2mag};
      for (const Function& f : functions)
        for (int searchmode : {1, 2})
          for (bool turned : {false, true})
            for (int lanes : {2, 4}) {
              if (lanes == 4 && !mShearTrialKernel::HasFourLanes()) continue;
              const mShearKernel::FunctionSettings s =
                  mShearKernel::MakeFunctionSettings(*MisfitFunctionOf(f.function), f.exponent, 360, 0.4f, false);
              ASSERT_TRUE(mShearTrialKernel::Handles(s));
              std::vector<float> value(batch.px.size(), -1.0f);
              std::vector<unsigned char> unsure(batch.px.size(), 0);
              mShearTrialKernel::Evaluate(batch, tensor, s, searchmode, turned, value.data(),
                                          unsure.data(), lanes);
              for (size_t j = 0; j < data.size(); ++j) {
                if (unsure[j]) {
                  ++left;
                  continue;
                }
                ++decided;
                Unit pole = data[j].pole, slip = data[j].slip;
                if (turned) {
                  pole = Unit{-pole.x, -pole.y, pole.z};
                  slip = Unit{-slip.x, -slip.y, slip.z};
                }
                const float expected = DatumByDatum(pole, slip, data[j].fold, t.S, t.dev, t.mean,
                                                    t.S3mag, s, searchmode);
                if (std::memcmp(&expected, &value[j], sizeof(float)) != 0)
                  FAIL() << f.name << " mode " << searchmode << (turned ? " turned" : "")
                         << " lanes " << lanes
                         << " set " << set << " trial " << trial << " datum " << j << ": "
                         << value[j] << " instead of " << expected;
              }
            }
    }
  }
  // Nearly every value is decided by the batch.
  EXPECT_GT(decided, mShearTrialKernel::HasFourLanes() ? 1600000 : 800000);
  EXPECT_LT(static_cast<double>(left), 0.03 * static_cast<double>(decided + left));
}

// Slip lines swept in steps of 1e-5 degree across the half tenths 30.05 and 149.95 degrees
// (folded to 30.05) from the shear direction: the batch decides none wrongly, and leaves the
// data at the half tenth to the caller.
TEST(ShearTrialKernel, AnglesAtAHalfTenthAreLeftToTheCaller) {
  const Vec axis[3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  const Tensor t = MakeTensor(axis, 0.4f, 0.1f);
  const Vec p = Unitised({0.3, 0.2, 0.9});
  const Unit pole = Held(p);
  mShearKernel::Resolved r;
  mShearKernel::Resolve(pole, t.S, t.dev, t.mean, r);
  const Unit u = mShearKernel::Normalised(mShearKernel::Direction(r));
  const Vec shear{u.x, u.y, u.z}, normal{pole.x, pole.y, pole.z};
  const mShearKernel::FunctionSettings s = mShearKernel::MakeFunctionSettings(MisfitFunction::AlphaMin, 2, 360, 0.4f, false);
  const mShearTrialKernel::TrialTensor tensor{{t.S[0], t.S[1], t.S[2]},
                                              {t.dev[0], t.dev[1], t.dev[2]}, t.mean, t.S3mag, t.S2mag};
  for (double centre : {30.05, 149.95}) {
    SCOPED_TRACE(centre);
    const bool fold = centre > 90.0;
    mShearTrialKernel::SlipBatch batch;
    batch.Clear();
    std::vector<Datum> data;
    for (int step = -200; step <= 200; ++step) {
      const double angle = (centre + step * 1e-5) * 3.14159265358979 / 180.0;
      data.push_back({pole, Held(Turned(shear, normal, angle)), fold});
      batch.Add(data.back().pole, data.back().slip, fold);
    }
    batch.Finish();
    std::vector<float> value(batch.px.size());
    std::vector<unsigned char> unsure(batch.px.size());
    std::vector<float> narrow(batch.px.size());
    std::vector<unsigned char> narrowUnsure(batch.px.size());
    mShearTrialKernel::Evaluate(batch, tensor, s, 1, false, narrow.data(), narrowUnsure.data(), 2);
    mShearTrialKernel::Evaluate(batch, tensor, s, 1, false, value.data(), unsure.data());
    EXPECT_EQ(narrow, value);
    EXPECT_EQ(narrowUnsure, unsure);
    int left = 0;
    std::set<float> decidedValues;
    for (size_t j = 0; j < data.size(); ++j) {
      if (unsure[j]) {
        ++left;
        continue;
      }
      decidedValues.insert(value[j]);
      EXPECT_EQ(value[j], DatumByDatum(pole, data[j].slip, fold, t.S, t.dev, t.mean, t.S3mag, s, 1))
          << j;
    }
    // Both roundings occur and the data closest to the half tenth are the caller's.
    EXPECT_EQ(decidedValues, (std::set<float>{30.0f, 30.1f}));
    EXPECT_GT(left, 0);
    EXPECT_TRUE(unsure[200]);
  }
}

namespace {

// The datum-by-datum function value of a datum measured against sigma 1, as a trial computed it
// before the batch: the angle between the pole and sigma 1 turned into the pole's half-space by
// its arc tangent, the misfit worked out of it in single precision, the rounding to tenths and
// the function of the datum's code.
float PoleByDatum(const Unit& pole, mShearTrialKernel::PoleRule rule, int code, const Unit (&S)[3],
                  const float (&dev)[3], float mean, float S3mag,
                  const mShearKernel::FunctionSettings& s, int searchmode) {
  using namespace mShearKernel;
  using mShearTrialKernel::PoleRule;
  Resolved r;
  Resolve(pole, S, dev, mean, r);
  const double c1 = Dot(pole, S[0]);
  const float a = AngleDeg(Turns(c1, pole, S[0]) ? Negated(S[0]) : S[0], pole);
  const float d = 90.0f - a;
  float alpha = 0.0f;
  switch (rule) {
    case PoleRule::Zero: alpha = 0.0f; break;
    case PoleRule::Opposite: alpha = 180.0f; break;
    case PoleRule::Tension: alpha = 90.0f - a; break;
    case PoleRule::Compression: alpha = a; break;
    case PoleRule::Axis: alpha = a >= 90.0f ? 180.0f - a : a; break;
    case PoleRule::Near30: alpha = std::fabs(d - 30.0f); break;
    case PoleRule::Near45: alpha = std::fabs(d - 45.0f); break;
    case PoleRule::Against: alpha = d < 60.0f ? d + 120.0f : 240.0f - d; break;
  }
  double halfSine = 0.0;
  alpha = RoundedAngle(alpha, halfSine);
  return FunctionValueOf(s, code, r.Tmag, r.Nmag, 100.0f, S3mag, alpha, halfSine, 0.0f, 0.0f, 0.0f,
                         searchmode);
}

using mShearTrialKernel::PoleRule;
constexpr PoleRule kRules[] = {PoleRule::Zero,   PoleRule::Opposite, PoleRule::Tension,
                               PoleRule::Compression, PoleRule::Axis, PoleRule::Near30,
                               PoleRule::Near45, PoleRule::Against};
// Codes of every Mohr term: a fault, a shear joint, the points of tension, hybrid and other
// joints, and a code without a term.
constexpr int kPoleCodes[] = {3, 33, 23, 25, 36, -23, -24, 24};

}  // namespace

// Joints and axes measured against sigma 1: every rule and Mohr term, F1, F2 and F5 (both
// exponents), full and angular, straight and turned, trial tensors near and far: every decided
// value is the datum-by-datum one to the bit.
TEST(ShearTrialKernel, PoleAngleValuesAreTheDatumByDatumOnes) {
  const Function functions[] = {{"F1", 1, 2}, {"F2", 2, 2}, {"F5 e2", 5, 2}, {"F5 e1", 5, 1}};
  std::mt19937 rng(6104);
  std::normal_distribution<double> g;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  long long decided = 0, left = 0;
  for (int set = 0; set < 30; ++set) {
    struct PoleDatum {
      Unit pole;
      PoleRule rule;
      int code;
    };
    std::vector<PoleDatum> data;
    mShearTrialKernel::SlipBatch batch;
    batch.Clear(true);
    for (int k = 0; k < 203; ++k) {
      const PoleDatum d{Held(Unitised({g(rng), g(rng), g(rng)})), kRules[k % 8],
                        kPoleCodes[(k / 8) % 8]};
      data.push_back(d);
      batch.AddPole(d.pole, d.rule, mShearTrialKernel::MohrTermOf(d.code));
    }
    batch.Finish();
    for (int trial = 0; trial < 4; ++trial) {
      Vec axis[3];
      RandomAxes(rng, axis);
      const Tensor t = MakeTensor(axis, static_cast<float>(uniform(rng)),
                                  trial == 3 ? 0.0f : static_cast<float>(0.3 * uniform(rng)));
      const mShearTrialKernel::TrialTensor tensor{{t.S[0], t.S[1], t.S[2]},
                                                  {t.dev[0], t.dev[1], t.dev[2]}, t.mean, t.S3mag, t.S2mag};
      for (const Function& f : functions)
        for (int searchmode : {1, 2})
          for (bool turned : {false, true})
            for (int lanes : {2, 4}) {
              if (lanes == 4 && !mShearTrialKernel::HasFourLanes()) continue;
              const mShearKernel::FunctionSettings s =
                  mShearKernel::MakeFunctionSettings(*MisfitFunctionOf(f.function), f.exponent, 360, 0.4f, false);
              std::vector<float> value(batch.px.size(), -1.0f);
              std::vector<unsigned char> unsure(batch.px.size(), 0);
              mShearTrialKernel::Evaluate(batch, tensor, s, searchmode, turned, value.data(),
                                          unsure.data(), lanes);
              for (size_t j = 0; j < data.size(); ++j) {
                if (unsure[j]) {
                  ++left;
                  continue;
                }
                ++decided;
                Unit pole = data[j].pole;
                if (turned) pole = Unit{-pole.x, -pole.y, pole.z};
                const float expected = PoleByDatum(pole, data[j].rule, data[j].code, t.S, t.dev,
                                                   t.mean, t.S3mag, s, searchmode);
                if (std::memcmp(&expected, &value[j], sizeof(float)) != 0)
                  FAIL() << f.name << " mode " << searchmode << (turned ? " turned" : "")
                         << " lanes " << lanes << " set " << set << " trial " << trial
                         << " datum " << j << " rule " << static_cast<int>(data[j].rule)
                         << " code " << data[j].code << ": " << value[j] << " instead of "
                         << expected;
              }
            }
    }
  }
  EXPECT_GT(decided, mShearTrialKernel::HasFourLanes() ? 700000 : 350000);
  EXPECT_LT(static_cast<double>(left), 0.03 * static_cast<double>(decided + left));
}

// Poles swept in steps of 1e-5 degree across the angles to sigma 1 where a misfit sits at a half
// tenth (30.05 degrees measured straight, 60.05 through 90 - a, 89.95 for a tension joint): the
// batch decides none wrongly and leaves those to the caller. Across 90 degrees, where sigma 1 is
// turned into the pole's half-space, every misfit is decided.
TEST(ShearTrialKernel, PoleAnglesAtAHalfTenthAreLeftToTheCaller) {
  const Vec axis[3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  const Tensor t = MakeTensor(axis, 0.4f, 0.1f);
  const mShearTrialKernel::TrialTensor tensor{{t.S[0], t.S[1], t.S[2]},
                                              {t.dev[0], t.dev[1], t.dev[2]}, t.mean, t.S3mag, t.S2mag};
  const mShearKernel::FunctionSettings s = mShearKernel::MakeFunctionSettings(MisfitFunction::AlphaMin, 2, 360, 0.4f, false);
  struct Sweep {
    double centre;  // degrees from sigma 1
    PoleRule rule;
    std::set<float> values;  // the decided values
    bool halfTenth;          // the centre's misfit is at a half tenth
  } const sweeps[] = {
      {30.05, PoleRule::Compression, {30.0f, 30.1f}, true},
      {60.05, PoleRule::Near30, {0.0f, 0.1f}, true},
      {89.95, PoleRule::Tension, {0.0f, 0.1f}, true},
      {90.0, PoleRule::Tension, {0.0f}, false},
      {90.0, PoleRule::Axis, {90.0f}, false},
  };
  for (const Sweep& sweep : sweeps) {
    SCOPED_TRACE(sweep.centre);
    mShearTrialKernel::SlipBatch batch;
    batch.Clear(true);
    std::vector<Unit> poles;
    for (int step = -200; step <= 200; ++step) {
      const double angle = (sweep.centre + step * 1e-5) * 3.14159265358979 / 180.0;
      poles.push_back(Held({std::sin(angle) * 0.6, std::sin(angle) * 0.8, std::cos(angle)}));
      batch.AddPole(poles.back(), sweep.rule, mShearTrialKernel::MohrTerm::Composite);
    }
    batch.Finish();
    for (int lanes : {2, 4}) {
      if (lanes == 4 && !mShearTrialKernel::HasFourLanes()) continue;
      std::vector<float> value(batch.px.size());
      std::vector<unsigned char> unsure(batch.px.size());
      mShearTrialKernel::Evaluate(batch, tensor, s, 1, false, value.data(), unsure.data(), lanes);
      int left = 0;
      std::set<float> decidedValues;
      for (size_t j = 0; j < poles.size(); ++j) {
        if (unsure[j]) {
          ++left;
          continue;
        }
        decidedValues.insert(value[j]);
        const float expected =
            PoleByDatum(poles[j], sweep.rule, 1, t.S, t.dev, t.mean, t.S3mag, s, 1);
        EXPECT_EQ(std::memcmp(&expected, &value[j], sizeof(float)), 0)
            << j << ": " << value[j] << " instead of " << expected;
      }
      EXPECT_EQ(decidedValues, sweep.values);
      EXPECT_EQ(left > 0, sweep.halfTenth);
      EXPECT_EQ(unsure[200] != 0, sweep.halfTenth);
    }
  }
}

namespace {

// The datum-by-datum F10 of a datum, as a trial computed it before the batch: resolve, the Mohr
// distance of its kind from the failure point it had, rounded to one decimal, and the function.
float MohrByDatum(const Unit& pole, mShearKernel::MohrKind kind, int activation, const Tensor& t,
                  const mShearKernel::FunctionSettings& s) {
  using namespace mShearKernel;
  Resolved r;
  Resolve(pole, t.S, t.dev, t.mean, r);
  float distance = 0.0f;
  if (100.0f - t.S3mag != 0.0f) {
    float Nf = 7.0f, Tf = 3.0f, m1 = 0.0f;
    distance =
        Round1(MohrDistance(kind, activation, 100.0f, t.S2mag, t.S3mag, r.Nmag, r.Tmag, Nf, Tf, m1));
  }
  return FunctionValueOf(s, 1, r.Tmag, r.Nmag, 100.0f, t.S3mag, 0.0f, 0.0f, 0.0f, distance, 0.0f,
                         1);
}

using mShearKernel::MohrKind;
constexpr MohrKind kKinds[] = {MohrKind::None,   MohrKind::Fault,  MohrKind::TensionPoint,
                               MohrKind::CompressionPoint, MohrKind::Hybrid, MohrKind::Unknown};

}  // namespace

// F10 on every Mohr kind and activation, straight and turned, both widths, over tensors of every
// shape: from S3 at 0 to S3 a hair below S1 (a circle smaller than the stresses' rounding) and
// at S1 (no circle, every value 0). The batch decides every value, each the datum-by-datum one
// to the bit.
TEST(ShearTrialKernel, MohrDistanceValuesAreTheDatumByDatumOnes) {
  std::mt19937 rng(6110);
  std::normal_distribution<double> g;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const mShearKernel::FunctionSettings s = mShearKernel::MakeFunctionSettings(MisfitFunction::MohrDistanceMin, 2, 360, 0.4f, false);
  ASSERT_TRUE(mShearTrialKernel::HandlesMohr(s));
  ASSERT_FALSE(mShearTrialKernel::Handles(s));
  struct Shape {
    const char* name;
    float phi;  // S3 / S1; < 0 a random one below 0.5
  } const shapes[] = {{"random", -1.0f}, {"S3 zero", 0.0f}, {"S3 near S1", 0.9999999f},
                      {"S3 at S1", 1.0f}};
  long long decided = 0, left = 0;
  for (const Shape& shape : shapes)
    for (int set = 0; set < 8; ++set) {
      struct MohrDatum {
        Unit pole;
        MohrKind kind;
        int activation;
      };
      std::vector<MohrDatum> data;
      mShearTrialKernel::SlipBatch batch;
      batch.ClearMohr();
      for (int k = 0; k < 401; ++k) {
        // Some poles along a principal direction of the first tensor's frame.
        const Unit pole = k % 50 == 0 ? Held({0, 0, 1}) : Held(Unitised({g(rng), g(rng), g(rng)}));
        data.push_back({pole, kKinds[k % 6], (k / 6) % 3});
        batch.AddMohr(pole, data.back().kind, data.back().activation);
      }
      batch.Finish();
      Vec axis[3];
      if (set == 0) {
        axis[0] = {0, 0, 1};
        axis[1] = {0, 1, 0};
        axis[2] = {1, 0, 0};
      } else {
        RandomAxes(rng, axis);
      }
      const float phi = shape.phi < 0.0f ? static_cast<float>(0.5 * uniform(rng)) : shape.phi;
      const Tensor t = MakeTensor(axis, static_cast<float>(uniform(rng)), phi);
      const mShearTrialKernel::TrialTensor tensor{
          {t.S[0], t.S[1], t.S[2]}, {t.dev[0], t.dev[1], t.dev[2]}, t.mean, t.S3mag, t.S2mag};
      for (bool turned : {false, true})
        for (int lanes : {2, 4}) {
          if (lanes == 4 && !mShearTrialKernel::HasFourLanes()) continue;
          std::vector<float> value(batch.px.size(), -1.0f);
          std::vector<unsigned char> unsure(batch.px.size(), 2);
          mShearTrialKernel::Evaluate(batch, tensor, s, 1, turned, value.data(), unsure.data(),
                                      lanes);
          int leftHere = 0;
          for (size_t j = 0; j < data.size(); ++j) {
            ASSERT_LE(unsure[j], 1);
            if (unsure[j]) {
              ++leftHere;
              continue;
            }
            ++decided;
            Unit pole = data[j].pole;
            if (turned) pole = Unit{-pole.x, -pole.y, pole.z};
            const float expected = MohrByDatum(pole, data[j].kind, data[j].activation, t, s);
            if (std::memcmp(&expected, &value[j], sizeof(float)) != 0)
              FAIL() << shape.name << (turned ? " turned" : "") << " lanes " << lanes << " set "
                     << set << " datum " << j << " kind " << static_cast<int>(data[j].kind)
                     << " activation " << data[j].activation << ": " << value[j]
                     << " instead of " << expected;
          }
          left += leftHere;
        }
    }
  EXPECT_GT(decided, 30000);
  EXPECT_EQ(left, 0);
}
