#pragma once
// Fault-slip data made from a known tensor for the search tests: planes of varied orientation,
// each given the slip line and sense of the shear the tensor resolves on it, as grid rows in
// whole degrees.
#include "PhysicsTestSupport.h"
#include "ShearSheetSupport.h"
#include "engines/cShearCurveDisplay.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace shear_test {

struct Vec3 {
  double x, y, z;  // east, north, up
};
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Scale(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 Minus(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 Unit(Vec3 a) { return Scale(a, 1.0 / std::sqrt(Dot(a, a))); }
constexpr double kPiD = 3.14159265358979323846;
inline double Rad(double d) { return d * kPiD / 180.0; }
inline double Deg(double r) { return r * 180.0 / kPiD; }
// A line plunging downward.
inline Vec3 LineOf(double plunge, double azimuth) {
  return {std::cos(Rad(plunge)) * std::sin(Rad(azimuth)),
          std::cos(Rad(plunge)) * std::cos(Rad(azimuth)), -std::sin(Rad(plunge))};
}
// Plunge and azimuth of the line of v (turned downward).
inline void PlungeAzimuth(Vec3 v, double& plunge, double& azimuth) {
  if (v.z > 0) v = Scale(v, -1.0);
  v = Unit(v);
  plunge = Deg(std::asin(-v.z));
  azimuth = std::fmod(Deg(std::atan2(v.x, v.y)) + 360.0, 360.0);
}
// Angle between two lines (0 to 90 degrees).
inline double LineAngle(Vec3 a, Vec3 b) {
  return Deg(std::acos(std::min(1.0, std::fabs(Dot(Unit(a), Unit(b))))));
}
// v turned by angle degrees about the unit axis k (right-handed).
inline Vec3 Turned(Vec3 v, Vec3 k, double angle) {
  const double c = std::cos(Rad(angle)), s = std::sin(Rad(angle));
  const Vec3 kxv = Cross(k, v);
  const double kv = Dot(k, v);
  return {v.x * c + kxv.x * s + k.x * kv * (1 - c), v.y * c + kxv.y * s + k.y * kv * (1 - c),
          v.z * c + kxv.z * s + k.z * kv * (1 - c)};
}

inline std::string Digits(int v, int width) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*d", width, v);
  return b;
}
inline std::string AxisText(Vec3 v) {
  double p = 0, a = 0;
  PlungeAzimuth(v, p, a);
  return Digits(static_cast<int>(std::lround(p)), 2) + "/" +
         Digits(static_cast<int>(std::lround(a)) % 360, 3);
}

// A tensor: orthonormal axes sigma 1, 2, 3 and its ratio R (magnitudes 100, S2, 10).
struct KnownTensor {
  Vec3 axis[3];
  double R;
  Vec3 Shear(Vec3 n) const {
    const double m[3] = {100.0, 10.0 + 90.0 * R, 10.0};
    Vec3 t{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const double k = m[i] * Dot(axis[i], n);
      t = {t.x + k * axis[i].x, t.y + k * axis[i].y, t.z + k * axis[i].z};
    }
    // The shear the hanging wall exerts on the footwall: the hanging wall slips along it.
    return Scale(Minus(t, Scale(n, Dot(t, n))), -1.0);
  }
  KnownTensor Turned(Vec3 k, double angle) const {
    KnownTensor t = *this;
    for (Vec3& a : t.axis) a = shear_test::Turned(a, Unit(k), angle);
    return t;
  }
};

// Axes from sigma 1 and a line near sigma 3 (made orthogonal).
inline KnownTensor MakeTensor(double p1, double a1, double p3, double a3, double R) {
  const Vec3 s1 = LineOf(p1, a1);
  Vec3 s3 = LineOf(p3, a3);
  s3 = Unit(Minus(s3, Scale(s1, Dot(s1, s3))));
  return KnownTensor{{s1, Unit(Cross(s3, s1)), s3}, R};
}

// n faults of varied orientation (slip lines at least 3 degrees from horizontal, planes with a
// clear shear), each with the hanging wall's slip and its sense, confidence C.
inline std::vector<DataRow> FaultsFrom(const KnownTensor& tensor, int n) {
  std::vector<DataRow> rows;
  for (int i = 1; static_cast<int>(rows.size()) < n && i < 5000; ++i) {
    const int dip = 10 + (i * 37) % 80;
    const int dir = (i * 83 + i / 7) % 360;
    const Vec3 normal{std::sin(Rad(dip)) * std::sin(Rad(dir)),
                      std::sin(Rad(dip)) * std::cos(Rad(dir)), std::cos(Rad(dip))};
    const Vec3 shear = tensor.Shear(normal);
    if (std::sqrt(Dot(shear, shear)) < 8.0) continue;
    const Vec3 h = Unit(shear);
    double plunge = 0, azimuth = 0;
    PlungeAzimuth(h, plunge, azimuth);
    const int p = static_cast<int>(std::lround(plunge));
    if (p < 3) continue;
    const double across = h.x * std::cos(Rad(dir)) - h.y * std::sin(Rad(dir));
    const std::string sense = std::string(h.z < 0 ? "N" : "I") + (across > 0 ? "D" : "S");
    rows.push_back(Fault("F" + std::to_string(rows.size() + 1), Digits(dip, 2), Digits(dir, 3),
                         Digits(p, 2), Digits(static_cast<int>(std::lround(azimuth)) % 360, 3),
                         sense));
  }
  return rows;
}

// n faults of random orientation made from the tensor, each slip line turned within its plane by
// up to noise degrees either way; the same rows for the same seed on every machine.
inline std::vector<DataRow> NoisyFaultsFrom(const KnownTensor& tensor, int n, std::uint64_t seed,
                                            double noise) {
  physics_test::Lcg random(seed);
  std::vector<DataRow> rows;
  for (int tries = 0; static_cast<int>(rows.size()) < n && tries < 5000; ++tries) {
    const int dip = static_cast<int>(random.Uniform(10.0, 86.0));
    const int dir = static_cast<int>(random.Uniform(0.0, 360.0));
    const double turn = random.Uniform(-noise, noise);
    const Vec3 normal{std::sin(Rad(dip)) * std::sin(Rad(dir)),
                      std::sin(Rad(dip)) * std::cos(Rad(dir)), std::cos(Rad(dip))};
    const Vec3 shear = tensor.Shear(normal);
    if (std::sqrt(Dot(shear, shear)) < 8.0) continue;
    const Vec3 h = Unit(shear_test::Turned(Unit(shear), normal, turn));
    double plunge = 0, azimuth = 0;
    PlungeAzimuth(h, plunge, azimuth);
    const int p = static_cast<int>(std::lround(plunge));
    if (p < 3) continue;
    const double across = h.x * std::cos(Rad(dir)) - h.y * std::sin(Rad(dir));
    const std::string sense = std::string(h.z < 0 ? "N" : "I") + (across > 0 ? "D" : "S");
    rows.push_back(Fault("F" + std::to_string(rows.size() + 1), Digits(dip, 2), Digits(dir, 3),
                         Digits(p, 2), Digits(static_cast<int>(std::lround(azimuth)) % 360, 3),
                         sense));
  }
  return rows;
}

// Records the curves the engine hands to its drawing.
struct CurveRecorder : cShearCurveDisplay {
  struct Curve {
    std::vector<float> X, Y;
    int nn = 0, object = 0;
    bool check = false;
    std::string tab;
    float x = 0, y = 0, A = 0, L = 0, U = 0, V = 0;
  };
  std::vector<Curve> curves;
  void RegressionGraphicDisplay(const std::vector<float>& XI, const std::vector<float>& YI,
                                const std::vector<float>&, int nx, int intRotObject,
                                bool bOptimCheck, const std::string& DisplayTab, float X4optimY,
                                float optimY, float A, float L, float U, float V) override {
    Curve c;
    c.X.assign(XI.begin() + 1, XI.begin() + 1 + nx);
    c.Y.assign(YI.begin() + 1, YI.begin() + 1 + nx);
    c.nn = nx;
    c.object = intRotObject;
    c.check = bOptimCheck;
    c.tab = DisplayTab;
    c.x = X4optimY;
    c.y = optimY;
    c.A = A;
    c.L = L;
    c.U = U;
    c.V = V;
    curves.push_back(c);
  }
};

// The engine on a worksheet holding faults made from a tensor, processed once with F1 and slip
// senses used, its tensor set to the given start.
struct SearchSheet : ShearSheet {
  CurveRecorder recorder;
  explicit SearchSheet(const KnownTensor& truth, int n = 60)
      : SearchSheet(FaultsFrom(truth, n)) {}
  explicit SearchSheet(const std::vector<DataRow>& rows) {
    FillSelected(rows);
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
    ChangeOptionValues(engine, [](ProcessingOptionValues& o) { o.UseSlipSense = {true, true, true, true}; });
    engine.CurveDisplay(&recorder);
  }
  void Start(const KnownTensor& t, const std::string& R = "0.5") {
    Tensor({{AxisText(t.axis[0]), AxisText(t.axis[1]), AxisText(t.axis[2])}, {"100", "", "10"}, "", "0.1", R});
    Run();
  }
  // The engine's axis i (1-3) as its box shows it.
  Vec3 Axis(int i) {
    float p = 0, a = 0;
    cOrvaneSub().StdOrient(engine.Tensor().AxisText(static_cast<std::size_t>(i - 1)), p, a);
    return LineOf(p, a);
  }
  // The current tensor's axis vectors as the engine builds them.
  void EngineAxes(DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3) {
    cOrvaneSub sub;
    DirectionCosines* S[3] = {&S1, &S2, &S3};
    for (int i = 0; i < 3; ++i) {
      float p = 0, a = 0;
      sub.StdOrient(engine.Tensor().AxisText(static_cast<std::size_t>(i)), p, a);
      sub.cart(p, a, *S[i]);
    }
  }
};

// A search of its own, wired as the engine wires its own: its curves drawn on the display given,
// its stability scans handed to a stability part of its own and judged with what the engine
// given holds when it is made (its function, the variability of F and R' as the tab shows it).
struct SearchParts {
  cShearSearch search;
  cShearStability stability{search};
  SearchParts(const cProcessingShearInterface& engine, cShearCurveDisplay* curves) {
    const ShearStabilityScanInputs scan{engine.Options().Function,
                                        engine.Parameters().Options.FctVariabilityPercent,
                                        engine.Tensor().Given.RPrime.ShownValue(), false};
    search.CurveReceiver(curves);
    search.StabilityReceiver([this, scan](const std::vector<float>& X, const std::vector<float>& Y, int nn,
                                          float& X4optimY, float& optimY, int object, bool bAll) {
      stability.StabilityCheck(scan, X, Y, nn, X4optimY, optimY, object, bAll);
    });
  }
  SearchParts(const SearchParts&) = delete;
  SearchParts& operator=(const SearchParts&) = delete;
};

}  // namespace shear_test
