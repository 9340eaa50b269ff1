// The statistics tab: the pair loop of the mean intersection over 10,000 planes beside a minimal
// hand-written loop doing the same work (unit vectors once, cosine test, normalised cross
// product, sum in double), the tab's whole run on 10,000 selected faults with the intersections
// hidden, and 1,000 planes with their intersections drawn on screen and exported as SVG.
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/PictureBox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

#include "PbtBenchRows.h"

namespace {

// Planes of any dip direction, dips 30 to 80 (seeded).
void Planes(int n, std::vector<float>& dip, std::vector<float>& dir, std::vector<float>& w) {
  dip.assign(static_cast<std::size_t>(n) + 1, 0);
  dir.assign(static_cast<std::size_t>(n) + 1, 0);
  w.assign(static_cast<std::size_t>(n) + 1, 1);
  unsigned s = 12345;
  auto next = [&s] { return (s = s * 1103515245u + 12345u) / 65536u % 32768u / 32768.0f; };
  for (int i = 1; i <= n; ++i) {
    dip[static_cast<std::size_t>(i)] = 30 + 50 * next();
    dir[static_cast<std::size_t>(i)] = 360 * next();
  }
}

void BM_StatPairLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> dip, dir, w;
  Planes(n, dip, dir, w);
  cOrvaneSub sub;
  for (auto _ : state) {
    DirectionCosines m{};
    float len = 0, ka = 0, cone = 0;
    int count = 0;
    sub.IntersectionMean(n, "P", 30, dip, dir, w, m, len, ka, cone, count);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_StatPairLoop)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same work written by hand.
void BM_StatPairLoopByHand(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> dip, dir, w;
  Planes(n, dip, dir, w);
  const double rad = 3.14159265358979323846 / 180.0;
  for (auto _ : state) {
    std::vector<std::array<double, 3>> u(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
      // The pole of the plane.
      const double d = dip[static_cast<std::size_t>(i)] * rad, a = dir[static_cast<std::size_t>(i)] * rad;
      u[static_cast<std::size_t>(i)] = {-std::sin(d) * std::sin(a), -std::sin(d) * std::cos(a), -std::cos(d)};
    }
    const double cosLimit = std::cos(30 * rad);
    double S[3] = {0, 0, 0};
    long long pairs = 0;
    for (int i = 1; i <= n; ++i) {
      const auto& A = u[static_cast<std::size_t>(i)];
      for (int j = i + 1; j <= n; ++j) {
        const auto& B = u[static_cast<std::size_t>(j)];
        if (std::fabs(A[0] * B[0] + A[1] * B[1] + A[2] * B[2]) > cosLimit) continue;
        double v[3] = {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
        const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        const double sign = pairs == 0 || v[0] * S[0] + v[1] * S[1] + v[2] * S[2] >= 0 ? 1 : -1;
        for (int k = 0; k < 3; ++k) S[k] += sign * v[k] / l;
        ++pairs;
      }
    }
    benchmark::DoNotOptimize(S);
    benchmark::DoNotOptimize(pairs);
  }
}
BENCHMARK(BM_StatPairLoopByHand)->Arg(10000)->Unit(benchmark::kMillisecond);

// The tab's run as the worksheet makes it: format, intake, both panes computed and drawn.
// A field of /proc/self/status in kB (VmRSS: resident now, VmHWM: the peak since the last reset).
long StatusKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

void BM_StatTabRun(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool intersections = state.range(1) != 0;
  processing_test::ProcessingSheetFixture fx;
  fx.FillSelected(pbt_bench::ScatteredRows(n));
  cProcessingStatInterface& engine = fx.sheet.StatEngine();
  engine.TransferForm(fx.sheet, fx.link);
  ChangeSettings(engine, [&](EngineSettings& v) {
    v.Stat.LimitAngle = 30;
    v.Stat.PlotMeanAxis = v.Stat.PlotStatData = true;
    v.Stat.PlotIntersections = intersections;
    v.Net.DisplayTitle = v.Net.DisplayDetails = true;
    v.Graphics.Singles.fill(1);
  });
  engine.LimitAngle(30);
  for (auto _ : state) {
    // The peak memory the run adds to what the worksheet holds already.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKb("VmRSS");
    const auto t0 = std::chrono::steady_clock::now();
    engine.FormatGrid();
    engine.TransferData();
    const auto t1 = std::chrono::steady_clock::now();
    state.counters["screen_ms"] = std::chrono::duration<double, std::milli>(t1 - t0).count();
    state.counters["extra_MB"] = static_cast<double>(StatusKb("VmHWM") - before) / 1024.0;
    if (intersections) {
      engine.SVG(true);
      engine.FormResize();
      engine.SVG(false);
      const auto t2 = std::chrono::steady_clock::now();
      state.counters["svg_ms"] = std::chrono::duration<double, std::milli>(t2 - t1).count();
      state.counters["svg_bytes"] = static_cast<double>(engine.SVGgraphic(0).size());
    }
  }
}
BENCHMARK(BM_StatTabRun)->Args({10000, 0})->Args({1000, 1})->ArgNames({"n", "intersections"})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
