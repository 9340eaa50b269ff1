// Reference tensors: fault-slip data made from known tensors (axes, R and magnitudes chosen
// here), evaluated by the optimisation's pure evaluation with each of the thirteen functions.
// Every expected value is worked out in this file from the tensor alone (the traction on each
// plane, its normal and shear parts, the friction angle, the tendency, the distance to the
// failure envelope), never read from the program: a table of independent reference cases.
//
// The second suite shows each function's sense by its behaviour: along a turn of the known
// tensor, the tensor a function prefers (its least value, or its greatest when it is maximised)
// is the one whose physical quantity is the extreme its caption names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engines/MisfitFunction.h"
#include "engines/cProcessingShearInterface_Values.h"
#include "engines/cShearSearch.h"
#include "geometry/cOrvaneSub.h"

namespace {

using physics_test::Cross;
using physics_test::Dot;
using physics_test::kDeg;
using physics_test::Line;
using physics_test::Unit;
using physics_test::Vec;

constexpr double kS1 = 100, kS3 = 10;  // magnitudes of sigma 1 and sigma 3, stress unit

// A tensor: orthonormal axes sigma 1, 2, 3 and its ratio R.
struct Known {
  Vec axis[3];
  double R;
  double S2() const { return kS3 + (kS1 - kS3) * R; }
  Vec Traction(const Vec& n) const {
    const double m[3] = {kS1, S2(), kS3};
    Vec t{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const double k = m[i] * Dot(axis[i], n);
      for (int c = 0; c < 3; ++c) t[c] += k * axis[i][c];
    }
    return t;
  }
};

Vec Turned(const Vec& v, const Vec& k, double angle) {
  const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
  const Vec kxv = Cross(k, v);
  const double kv = Dot(k, v);
  Vec out{};
  for (int i = 0; i < 3; ++i) out[i] = v[i] * c + kxv[i] * s + k[i] * kv * (1 - c);
  return out;
}

// Sigma 1 by plunge and azimuth, sigma 3 from a line near it made orthogonal.
Known MakeKnown(double p1, double a1, double p3, double a3, double R) {
  const Vec s1 = Line(p1, a1);
  Vec s3 = Line(p3, a3);
  const double d = Dot(s1, s3);
  s3 = Unit({s3[0] - d * s1[0], s3[1] - d * s1[1], s3[2] - d * s1[2]});
  return Known{{s1, Unit(Cross(s3, s1)), s3}, R};
}

Known TurnedAboutSigma2(const Known& t, double angle) {
  Known out = t;
  for (Vec& a : out.axis) a = Turned(a, t.axis[1], angle);
  return out;
}

// One fault as its datum and as the reference sees it.
struct Fault {
  float dip, dipDirection, plunge, azimuth;
  std::string sense;
  Vec normal;
};

// Up to n new faults (activation 1) of varied orientation, each slipping along the shear the
// tensor resolves on it, the hanging wall's sense; planes with little shear or a near-horizontal
// slip line are passed over.
std::vector<Fault> FaultsFrom(const Known& t, int n) {
  std::vector<Fault> faults;
  for (int i = 1; static_cast<int>(faults.size()) < n && i < 5000; ++i) {
    const double dip = 10 + (i * 37) % 80, dir = (i * 83 + i / 7) % 360;
    const Vec normal{std::sin(dip * kDeg) * std::sin(dir * kDeg), std::sin(dip * kDeg) * std::cos(dir * kDeg),
                     std::cos(dip * kDeg)};
    const Vec tr = t.Traction(normal);
    const double N = Dot(tr, normal);
    // The shear the hanging wall exerts on the footwall: the hanging wall slips along it.
    const Vec shear{-(tr[0] - N * normal[0]), -(tr[1] - N * normal[1]), -(tr[2] - N * normal[2])};
    if (std::sqrt(Dot(shear, shear)) < 8.0) continue;
    const Vec h = Unit(shear);
    double plunge = 0, azimuth = 0;
    physics_test::PlungeAzimuth(h, plunge, azimuth);
    if (plunge < 3) continue;
    const double across = h[0] * std::cos(dir * kDeg) - h[1] * std::sin(dir * kDeg);
    faults.push_back({static_cast<float>(dip), static_cast<float>(dir), static_cast<float>(plunge),
                      static_cast<float>(azimuth), std::string(h[2] < 0 ? "N" : "I") + (across > 0 ? "D" : "S"),
                      normal});
  }
  return faults;
}

// The largest shear/normal ratio of the sigma1-sigma3 circle: tan of the angle whose sine is
// (S1 - S3) / (S1 + S3).
double TsmaxOfCircle() { return std::tan(std::asin((kS1 - kS3) / (kS1 + kS3))); }

// The evaluation's input: the faults with the tensor t applied.
ShearInput InputOf(const std::vector<Fault>& faults, const Known& t) {
  cOrvaneSub sub;
  ShearInput in;
  const int n = static_cast<int>(faults.size());
  in.Resize(n);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Fault& f = faults[k - 1];
    in.DataType[k] = 1;
    in.PlaneDip[k] = f.dip;
    in.PlaneDipDirection[k] = f.dipDirection;
    in.LinePlunge[k] = f.plunge;
    in.LineAzimuth[k] = f.azimuth;
    in.SenseCode[k] = f.sense;
    in.ConfidenceCode[k] = "C";
    in.ActivationCode[k] = 1;
    in.Weight[k] = 1;
    in.BAxisPlunge[k] = -1;
    in.RowKey[k] = i;
    in.GridRow[k] = i;
    sub.FaultDataToDirectionCosines(f.dip, f.dipDirection, f.plunge, f.azimuth, f.sense, in.Pole[k], in.Slip[k]);
  }
  DirectionCosines* sigma[3] = {&in.Sigma1, &in.Sigma2, &in.Sigma3};
  for (int a = 0; a < 3; ++a) {
    double p = 0, az = 0;
    physics_test::PlungeAzimuth(t.axis[a], p, az);
    in.SigmaPlunge[static_cast<std::size_t>(a + 1)] = static_cast<float>(p);
    in.SigmaAzimuth[static_cast<std::size_t>(a + 1)] = static_cast<float>(az);
    sub.cart(static_cast<float>(p), static_cast<float>(az), *sigma[a]);
  }
  in.S1mag = static_cast<float>(kS1);
  in.S2mag = static_cast<float>(t.S2());
  in.S3mag = static_cast<float>(kS3);
  in.Tsmax = static_cast<float>(TsmaxOfCircle());
  in.InitialCount = n;
  return in;
}

ShearOptions OptionsOf(MisfitFunction f) {
  ShearOptions o;
  o.Function = f;
  o.Exponent = 2;
  o.Maximum = 360;
  o.Ratio = 0;  // the composites weigh their angular term alone
  o.UseSlipSense = {true, true, true, true};
  o.FrictionAngle = 16.7f;
  return o;
}

// The physical quantities of the faults under a tensor, worked out from the traction.
struct Quantities {
  double shear = 0, normal = 0, friction = 0, tendency = 0, mohrDistance = 0;  // means
};

// The least distance from (N, T) to the points of the S1-S3 circle where a line inclined at 25 to
// 35 degrees touches it, in per cent of the circle's diameter.
double MohrDistanceOf(double N, double T) {
  const double r = (kS1 - kS3) / 2, c = kS3 + r;
  double least = 1e300;
  for (int k = 25; k <= 35; ++k)
    least = std::min(least, std::hypot(N - (c - r * std::sin(k * kDeg)), T - r * std::cos(k * kDeg)));
  return least * 100.0 / (kS1 - kS3);
}

Quantities QuantitiesOf(const std::vector<Fault>& faults, const Known& t) {
  Quantities q;
  for (const Fault& f : faults) {
    const Vec tr = t.Traction(f.normal);
    const double N = Dot(tr, f.normal);
    const double T = std::sqrt(std::max(0.0, Dot(tr, tr) - N * N));
    q.shear += T;
    q.normal += N;
    q.friction += std::atan(T / N) / kDeg;
    q.tendency += T / N / TsmaxOfCircle();
    q.mohrDistance += MohrDistanceOf(N, T);
  }
  const double n = static_cast<double>(faults.size());
  q.shear /= n;
  q.normal /= n;
  q.friction /= n;
  q.tendency /= n;
  q.mohrDistance /= n;
  return q;
}

// What each function's mean is at the tensor the data were made from: the angular functions
// (and the composites, whose Mohr term weighs 0 here) find no misfit; the others measure the
// stresses of each plane.
double Expected(MisfitFunction f, const Quantities& q) {
  using enum MisfitFunction;
  switch (f) {
    case AlphaMin:
    case HalfAngleSineMin:
    case CompositeSineMin:
    case CompositeMohrDistanceMin:
    case CompositeTendencyMax: return 0;
    case FrictionMax:
    case FrictionMin: return q.friction;
    case ShearStressMax:
    case ShearStressMin: return q.shear;
    case NormalStressMin:
    case NormalStressMax: return q.normal;
    case MohrDistanceMin: return q.mohrDistance;
    case TendencyMax: return (1 - q.tendency) * 100;
  }
  return 0;
}

struct DataSet {
  const char* name;
  Known tensor;
};

const DataSet kDataSets[] = {
    {"normal", MakeKnown(80, 30, 2, 125, 0.3)},
    {"strike-slip", MakeKnown(5, 40, 3, 130, 0.5)},
    {"reverse", MakeKnown(4, 160, 85, 60, 0.7)},
};

}  // namespace

// The table: three data sets by thirteen functions, each mean within 0.06 of the reference (each
// datum's value is rounded to 0.1 before the mean).
TEST(ReferenceTensors, EachFunctionAtTheTensorTheDataWereMadeFrom) {
  for (const DataSet& set : kDataSets) {
    const std::vector<Fault> faults = FaultsFrom(set.tensor, 40);
    ASSERT_EQ(faults.size(), 40u) << set.name;
    const Quantities q = QuantitiesOf(faults, set.tensor);
    const ShearInput in = InputOf(faults, set.tensor);
    for (const MisfitFunctionInfo& info : kMisfitFunctions) {
      SCOPED_TRACE(std::string(set.name) + " " + info.name);
      const ShearResult r = cShearSearch::Evaluate(in, OptionsOf(info.function));
      // The tensor and the magnitudes are the ones applied.
      EXPECT_FLOAT_EQ(r.S2mag, static_cast<float>(set.tensor.S2()));
      EXPECT_NEAR(r.AlphaStats[0], 0.0, 0.06) << "the data fit their tensor";
      EXPECT_NEAR(r.FunctionStats[0], Expected(info.function, q), 0.06);
    }
  }
}

// A tensor turned away from the data's shows its misfit: the angular mean grows with the turn.
TEST(ReferenceTensors, AngularFunctionsGrowAsTheTensorTurnsAway) {
  for (const DataSet& set : kDataSets) {
    const std::vector<Fault> faults = FaultsFrom(set.tensor, 40);
    for (MisfitFunction f : {MisfitFunction::AlphaMin, MisfitFunction::HalfAngleSineMin}) {
      double previous = -1;
      for (double angle : {0.0, 10.0, 25.0, 45.0}) {
        const ShearResult r = cShearSearch::Evaluate(InputOf(faults, TurnedAboutSigma2(set.tensor, angle)), OptionsOf(f));
        EXPECT_GT(r.FunctionStats[0], previous) << set.name << " " << FunctionInfo(f).name << " at " << angle;
        previous = r.FunctionStats[0];
      }
    }
  }
}

// Each function's sense, by what it prefers: along a turn of the tensor about its sigma 2 axis,
// the tensor a function takes as the best (the least mean, the greatest for a maximised one) is
// the one where the quantity its caption names is least or greatest, as the caption says:
// misfit least at the data's own tensor, friction, shear and normal stress greatest for MAX and
// least for MIN, slip tendency greatest for the tendency function.
TEST(ShearFunctions, EachFunctionPrefersTheExtremeItsCaptionNames) {
  using enum MisfitFunction;
  enum class Quantity { Misfit, Friction, Shear, Normal, Tendency, MohrDistance };
  struct Case {
    MisfitFunction function;
    Quantity quantity;
    bool greatest;  // the caption names the greatest of the quantity
  };
  const Case cases[] = {
      {AlphaMin, Quantity::Misfit, false},         {HalfAngleSineMin, Quantity::Misfit, false},
      {FrictionMax, Quantity::Friction, true},     {ShearStressMax, Quantity::Shear, true},
      {CompositeSineMin, Quantity::Misfit, false}, {FrictionMin, Quantity::Friction, false},
      {ShearStressMin, Quantity::Shear, false},    {NormalStressMin, Quantity::Normal, false},
      {NormalStressMax, Quantity::Normal, true},   {MohrDistanceMin, Quantity::MohrDistance, false},
      {CompositeMohrDistanceMin, Quantity::Misfit, false}, {TendencyMax, Quantity::Tendency, true},
      {CompositeTendencyMax, Quantity::Misfit, false},
  };
  ASSERT_EQ(std::size(cases), kMisfitFunctions.size());
  const DataSet& set = kDataSets[0];
  const std::vector<Fault> faults = FaultsFrom(set.tensor, 40);
  std::vector<Known> turns;
  for (double angle = -60; angle <= 60; angle += 15) turns.push_back(TurnedAboutSigma2(set.tensor, angle));
  std::map<MisfitFunction, std::size_t> chosen;
  for (const Case& c : cases) {
    const MisfitFunctionInfo& info = FunctionInfo(c.function);
    SCOPED_TRACE(info.name);
    // The caption says which extreme it seeks.
    const std::string caption = info.caption;
    if (c.quantity != Quantity::Misfit) {
      EXPECT_NE(caption.find(c.greatest ? "MAX" : "MIN"), std::string::npos) << caption;
    }
    std::size_t preferred = 0, extreme = 0;
    std::vector<double> values, quantities;
    for (const Known& t : turns) {
      const ShearResult r = cShearSearch::Evaluate(InputOf(faults, t), OptionsOf(c.function));
      values.push_back(r.FunctionStats[0]);
      const Quantities q = QuantitiesOf(faults, t);
      switch (c.quantity) {
        case Quantity::Misfit: quantities.push_back(std::fabs(Dot(t.axis[0], set.tensor.axis[0]))); break;
        case Quantity::Friction: quantities.push_back(q.friction); break;
        case Quantity::Shear: quantities.push_back(q.shear); break;
        case Quantity::Normal: quantities.push_back(q.normal); break;
        case Quantity::Tendency: quantities.push_back(q.tendency); break;
        case Quantity::MohrDistance: quantities.push_back(q.mohrDistance); break;
      }
    }
    // The function's choice among the turns, by its own sense.
    for (std::size_t k = 1; k < values.size(); ++k)
      if (IsMaximised(c.function) ? values[k] > values[preferred] : values[k] < values[preferred]) preferred = k;
    // The turn the caption names: for a misfit, the data's own tensor (sigma 1 closest to its own).
    const bool greatest = c.quantity == Quantity::Misfit ? true : c.greatest;
    for (std::size_t k = 1; k < quantities.size(); ++k)
      if (greatest ? quantities[k] > quantities[extreme] : quantities[k] < quantities[extreme]) extreme = k;
    EXPECT_EQ(preferred, extreme) << "values " << testing::PrintToString(values) << " quantities "
                                  << testing::PrintToString(quantities);
    // A misfit is least at the data's own tensor, the middle of the turn.
    if (c.quantity == Quantity::Misfit) {
      EXPECT_EQ(preferred, turns.size() / 2);
    }
    chosen[c.function] = preferred;
  }
  // The twins of opposite sense choose different tensors on these data: the check tells the
  // senses apart.
  EXPECT_NE(chosen[FrictionMax], chosen[FrictionMin]);
  EXPECT_NE(chosen[ShearStressMax], chosen[ShearStressMin]);
  EXPECT_NE(chosen[NormalStressMax], chosen[NormalStressMin]);
}
