// The automatic optimisation (levels 1 to 4) and the optimum check on a processing worksheet,
// over 100, 1,000 and 10,000 faults made from a known tensor, started 20 degrees away from it.
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "BenchTensor.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/ShearTabBinding.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/TextBox.h"
#include "processing/cShearTabPresenter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

// Times two engine calls on synthetic faults whose stress axes are known in advance. Truth works
// out the slip on a plane, Sheet writes the accepted planes as text rows, loads them and applies
// the turned starting tensor, and the benchmarks then call the engine and report the trial tensors
// evaluated. Vectors have x east, y north and z up, so a line pointing down has a negative z.
struct V {
  double x, y, z;
};
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Scale(V a, double k) { return {a.x * k, a.y * k, a.z * k}; }
V Minus(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V Unit(V a) { return Scale(a, 1.0 / std::sqrt(Dot(a, a))); }
double Rad(double d) { return d * 3.14159265358979323846 / 180.0; }
double Deg(double r) { return r * 180.0 / 3.14159265358979323846; }
V Line(double p, double a) {
  return {std::cos(Rad(p)) * std::sin(Rad(a)), std::cos(Rad(p)) * std::cos(Rad(a)), -std::sin(Rad(p))};
}
// Rodrigues' rotation by an angle in degrees; k must have unit length, or the result is distorted.
V Turned(V v, V k, double angle) {
  const double c = std::cos(Rad(angle)), s = std::sin(Rad(angle));
  const V kxv = Cross(k, v);
  const double kv = Dot(k, v);
  return {v.x * c + kxv.x * s + k.x * kv * (1 - c), v.y * c + kxv.y * s + k.y * kv * (1 - c),
          v.z * c + kxv.z * s + k.z * kv * (1 - c)};
}
// An upward vector is reversed first, so the plunge is 0 to 90 and the sense of slip is lost here.
// Adding 360 before fmod turns an atan2 of -90 into 270.
void PlungeAzimuth(V v, double& p, double& a) {
  if (v.z > 0) v = Scale(v, -1.0);
  v = Unit(v);
  p = Deg(std::asin(-v.z));
  a = std::fmod(Deg(std::atan2(v.x, v.y)) + 360.0, 360.0);
}
std::string Digits(long v, int width) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*ld", width, v);
  return b;
}
std::string AxisText(V v) {
  double p = 0, a = 0;
  PlungeAzimuth(v, p, a);
  // An azimuth of 359.6 rounds to 360, which the remainder brings back to 000.
  return Digits(std::lround(p), 2) + "/" + Digits(std::lround(a) % 360, 3);
}

// Sigma 1 80/030, sigma 3 near 02/125, R 0.3; magnitudes 100, 37, 10.
struct Truth {
  V axis[3];
  Truth() {
    axis[0] = Line(80, 30);
    // 02/125 is not exactly perpendicular to sigma 1, so its component along sigma 1 is removed.
    axis[2] = Unit(Minus(Line(2, 125), Scale(axis[0], Dot(axis[0], Line(2, 125)))));
    axis[1] = Unit(Cross(axis[2], axis[0]));
  }
  V Shear(V n) const {
    // R is (37 - 10) / (100 - 10) = 0.3.
    const double m[3] = {100.0, 37.0, 10.0};
    V t{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const double k = m[i] * Dot(axis[i], n);
      t = {t.x + k * axis[i].x, t.y + k * axis[i].y, t.z + k * axis[i].z};
    }
    // Compression is positive and n must be a unit normal pointing up. Under a vertical sigma 1
    // the tangential part then points up-dip, and the minus sign makes it the hanging wall's slip,
    // down-dip.
    return Scale(Minus(t, Scale(n, Dot(t, n))), -1.0);
  }
};

struct Sheet {
  // The order of these members matters: display is built from fx, and engine, which is given a
  // pointer to display, is destroyed before both.
  processing_test::ProcessingSheetFixture fx;
  cShearTabPresenter display{fx.sheet.Views().shear, fx.sheet.Views().sheet, fx.link.Flags(), fx.sheet.CurrentTensorValue()};
  cProcessingShearInterface engine;
  std::vector<std::string> start;

  explicit Sheet(int n) {
    const Truth truth;
    std::vector<processing_test::DataRow> rows;
    // i counts candidates, not rows, so rejected planes are replaced until n rows exist.
    for (int i = 1; static_cast<int>(rows.size()) < n; ++i) {
      // Dips run from 10 to 89 and directions from 0 to 359; i = 7 gives 29 and 222.
      const int dip = 10 + (i * 37) % 80, dir = (i * 83 + i / 7) % 360;
      const V normal{std::sin(Rad(dip)) * std::sin(Rad(dir)), std::sin(Rad(dip)) * std::cos(Rad(dir)),
                     std::cos(Rad(dip))};
      const V shear = truth.Shear(normal);
      // Where shear nearly vanishes its direction is ill-defined, and Unit would divide by almost
      // zero.
      if (std::sqrt(Dot(shear, shear)) < 8.0) continue;
      const V h = Unit(shear);
      double p = 0, a = 0;
      PlungeAzimuth(h, p, a);
      if (std::lround(p) < 3) continue;
      // Slip along the strike, positive towards dir + 90, which is dextral. It uses h, still
      // unreversed because PlungeAzimuth works on a copy.
      const double across = h.x * std::cos(Rad(dir)) - h.y * std::sin(Rad(dir));
      rows.push_back(processing_test::Fault(
          "F" + std::to_string(rows.size() + 1), Digits(dip, 2), Digits(dir, 3),
          Digits(std::lround(p), 2), Digits(std::lround(a) % 360, 3),
          std::string(h.z < 0 ? "N" : "I") + (across > 0 ? "D" : "S")));
    }
    fx.FillSelected(rows);
    BindShearEngine(engine, fx.sheet, fx.link);
    engine.Display(&display);
    engine.InitialCount(mOrvaneMain::SingleFromString(fx.sheet.Ctl<forms::TextBox>("txtShear", 0).Text()));
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
    ChangeOptionValues(engine, [](ProcessingOptionValues& o) { o.UseSlipSense = {true, true, true, true}; });
    const V k = Unit(V{0.4, -0.7, 0.59});
    // One common rotation keeps the three axes perpendicular, up to the rounding to whole degrees.
    for (int i = 0; i < 3; ++i) start.push_back(AxisText(Turned(truth.axis[i], k, 20.0)));
    Reset();
    engine.FormatGrid();
    engine.TransferData(false, false);
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.WeightingMode = 0; o.Weighting = false; });
    engine.ProcessShear();
  }
  void Reset() {
    GiveStartingTensor(engine, {start[0], start[1], start[2]}, {"100", "", "10"}, "0.1", "0.5");
  }
};

void BM_AutoOptimLevels1To4(benchmark::State& state) {
  Sheet s(static_cast<int>(state.range(0)));
  long long trials = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Restored outside the timing, so that each search sets out from the same tensor.
    s.Reset();
    // The engine's count keeps running, so the difference gives one search; the counter reports
    // the last iteration.
    const long long before = s.engine.Search().TrialsEvaluated();
    state.ResumeTiming();
    s.engine.AutoOptim(OptimObject::All, OptimLevels::L1To4, {});
    trials = s.engine.Search().TrialsEvaluated() - before;
  }
  state.counters["trials"] = static_cast<double>(trials);
}

// No search runs beforehand, so the first check is made on the starting tensor.
void BM_OptimCheck(benchmark::State& state) {
  Sheet s(static_cast<int>(state.range(0)));
  long long trials = 0;
  for (auto _ : state) {
    const long long before = s.engine.Search().TrialsEvaluated();
    s.engine.OptimCheck(-1, false);
    trials = s.engine.Search().TrialsEvaluated() - before;
  }
  state.counters["trials"] = static_cast<double>(trials);
}

}  // namespace

BENCHMARK(BM_AutoOptimLevels1To4)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimCheck)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
