// The statistics tab: the pair loop of the mean intersection over 10,000 planes beside a minimal
// hand-written loop doing the same work (unit vectors once, cosine test, normalised cross
// product, sum in double), the tab's whole run on 10,000 selected faults with the intersections
// hidden, and 1,000 planes with their intersections drawn on screen and exported as SVG.
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/cIntersectionPairs.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/PictureBox.h"
#include "processing/StatTabBinding.h"

#include <benchmark/benchmark.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Second argument 1: the pair loop held to AVX2 (as it ran before it took the widest vectors).
void BM_StatPairLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> dip, dir, w;
  Planes(n, dip, dir, w);
  cOrvaneSub sub;
  cIntersectionPairs::LimitVectors(state.range(1) ? cIntersectionPairs::Vectors::Avx2
                                                  : cIntersectionPairs::Vectors::Widest);
  for (auto _ : state) {
    DirectionCosines m{};
    float len = 0, ka = 0, cone = 0;
    int count = 0;
    sub.IntersectionMean(n, "P", 30, dip, dir, w, m, len, ka, cone, count);
    benchmark::DoNotOptimize(count);
  }
  cIntersectionPairs::LimitVectors(cIntersectionPairs::Vectors::Widest);
}
BENCHMARK(BM_StatPairLoop)->ArgsProduct({{10000}, {0, 1}})->ArgNames({"n", "avx2_only"})->Unit(benchmark::kMillisecond);

// The same work written by hand, one pair at a time.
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

#if defined(__x86_64__)
// The same pairs and products as a minimal vectorised loop: the poles as columns, four pairs at
// a time with a mask instead of a branch per pair, each product signed by a fixed axis (no
// running resultant) and summed in four lanes of double (AVX2). The yardstick of the pair loop:
// no implementation of the same sum can do less work per pair.
__attribute__((target("avx2"))) void VectorisedPairs(const std::vector<double>& x, const std::vector<double>& y,
                                                     const std::vector<double>& z, double cosLimit, double out[4]) {
  const int n = static_cast<int>(x.size());
  const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
  const __m256d limit = _mm256_set1_pd(cosLimit), zero = _mm256_setzero_pd();
  __m256d sx = zero, sy = zero, sz = zero, count = zero;
  for (int i = 0; i < n; ++i) {
    const __m256d ax = _mm256_set1_pd(x[static_cast<std::size_t>(i)]), ay = _mm256_set1_pd(y[static_cast<std::size_t>(i)]),
                  az = _mm256_set1_pd(z[static_cast<std::size_t>(i)]);
    for (int j = i + 1; j + 4 <= n; j += 4) {
      const __m256d bx = _mm256_loadu_pd(&x[static_cast<std::size_t>(j)]),
                    by = _mm256_loadu_pd(&y[static_cast<std::size_t>(j)]),
                    bz = _mm256_loadu_pd(&z[static_cast<std::size_t>(j)]);
      const __m256d d = _mm256_and_pd(
          _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(ax, bx), _mm256_mul_pd(ay, by)), _mm256_mul_pd(az, bz)), absMask);
      const __m256d keep = _mm256_cmp_pd(d, limit, _CMP_LT_OQ);
      const __m256d vx = _mm256_sub_pd(_mm256_mul_pd(ay, bz), _mm256_mul_pd(az, by));
      const __m256d vy = _mm256_sub_pd(_mm256_mul_pd(az, bx), _mm256_mul_pd(ax, bz));
      const __m256d vz = _mm256_sub_pd(_mm256_mul_pd(ax, by), _mm256_mul_pd(ay, bx));
      const __m256d len = _mm256_sqrt_pd(
          _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(vx, vx), _mm256_mul_pd(vy, vy)), _mm256_mul_pd(vz, vz)));
      // Signed by the vertical: the sign bit of z moved onto the product.
      const __m256d sign = _mm256_and_pd(vz, _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(0x8000000000000000ULL))));
      const __m256d scale = _mm256_and_pd(keep, _mm256_xor_pd(_mm256_div_pd(_mm256_set1_pd(1.0), len), sign));
      sx = _mm256_add_pd(sx, _mm256_mul_pd(vx, scale));
      sy = _mm256_add_pd(sy, _mm256_mul_pd(vy, scale));
      sz = _mm256_add_pd(sz, _mm256_mul_pd(vz, scale));
      count = _mm256_add_pd(count, _mm256_and_pd(keep, _mm256_set1_pd(1.0)));
    }
  }
  double lanes[4][4];
  _mm256_storeu_pd(lanes[0], sx);
  _mm256_storeu_pd(lanes[1], sy);
  _mm256_storeu_pd(lanes[2], sz);
  _mm256_storeu_pd(lanes[3], count);
  for (int c = 0; c < 4; ++c) out[c] = lanes[c][0] + lanes[c][1] + lanes[c][2] + lanes[c][3];
}

// The same loop at eight pairs a time in 512-bit registers, compiled as the pair loop's own
// widest path is (AVX-512 F, VL and DQ with AVX2 and FMA).
// GCC's 512-bit intrinsics start from a deliberately undefined register, which its flow analysis
// takes for an uninitialised value where they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#define ORVANE_STAT_AVX512 __attribute__((target("avx512f,avx512vl,avx512dq,avx2,fma")))
ORVANE_STAT_AVX512 void VectorisedPairs512(const std::vector<double>& x, const std::vector<double>& y,
                                           const std::vector<double>& z, double cosLimit, double out[4]) {
  const int n = static_cast<int>(x.size());
  const __m512d limit = _mm512_set1_pd(cosLimit), zero = _mm512_setzero_pd(), one = _mm512_set1_pd(1.0);
  const __m512i signBit = _mm512_set1_epi64(static_cast<long long>(0x8000000000000000ULL));
  __m512d sx = zero, sy = zero, sz = zero, count = zero;
  for (int i = 0; i < n; ++i) {
    const __m512d ax = _mm512_set1_pd(x[static_cast<std::size_t>(i)]), ay = _mm512_set1_pd(y[static_cast<std::size_t>(i)]),
                  az = _mm512_set1_pd(z[static_cast<std::size_t>(i)]);
    for (int j = i + 1; j + 8 <= n; j += 8) {
      const __m512d bx = _mm512_loadu_pd(&x[static_cast<std::size_t>(j)]),
                    by = _mm512_loadu_pd(&y[static_cast<std::size_t>(j)]),
                    bz = _mm512_loadu_pd(&z[static_cast<std::size_t>(j)]);
      const __m512d d = _mm512_abs_pd(
          _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(ax, bx), _mm512_mul_pd(ay, by)), _mm512_mul_pd(az, bz)));
      const __mmask8 keep = _mm512_cmp_pd_mask(d, limit, _CMP_LT_OQ);
      const __m512d vx = _mm512_sub_pd(_mm512_mul_pd(ay, bz), _mm512_mul_pd(az, by));
      const __m512d vy = _mm512_sub_pd(_mm512_mul_pd(az, bx), _mm512_mul_pd(ax, bz));
      const __m512d vz = _mm512_sub_pd(_mm512_mul_pd(ax, by), _mm512_mul_pd(ay, bx));
      const __m512d len = _mm512_sqrt_pd(
          _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(vx, vx), _mm512_mul_pd(vy, vy)), _mm512_mul_pd(vz, vz)));
      // Signed by the vertical: the sign bit of z moved onto the product.
      const __m512d sign = _mm512_castsi512_pd(_mm512_and_si512(_mm512_castpd_si512(vz), signBit));
      const __m512d scale = _mm512_maskz_mov_pd(
          keep, _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(_mm512_div_pd(one, len)),
                                                     _mm512_castpd_si512(sign))));
      sx = _mm512_add_pd(sx, _mm512_mul_pd(vx, scale));
      sy = _mm512_add_pd(sy, _mm512_mul_pd(vy, scale));
      sz = _mm512_add_pd(sz, _mm512_mul_pd(vz, scale));
      count = _mm512_mask_add_pd(count, keep, count, one);
    }
  }
  out[0] = _mm512_reduce_add_pd(sx);
  out[1] = _mm512_reduce_add_pd(sy);
  out[2] = _mm512_reduce_add_pd(sz);
  out[3] = _mm512_reduce_add_pd(count);
}
#pragma GCC diagnostic pop

// The widest vectors the pair loop takes on this processor: 512-bit where it has AVX-512 F, VL
// and DQ with AVX2 and FMA (the loop's own test), 256-bit otherwise.
bool PairLoopTakes512() {
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
         __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

// The yardstick at the width the pair loop runs at (second argument 1: at AVX2, beside the loop
// held to AVX2). The counter "bits" gives the width of its vectors. Measured on one core of an
// AVX-512 machine at 10,000 planes, the pair loop took 3.5x the yardstick's time at 512-bit and
// 2.5x at 256-bit: what holds it is its bit-faithful arithmetic. Each product is rounded to
// single precision, its length taken in double from the rounded product and rounded in turn, and
// the quotient divided in single precision and widened again (nine conversions where the
// yardstick has none), from six columns (the axes as added and at unit length) where the
// yardstick reads three; the pairs within a hair of the limit are decided one by one by the angle.
void BM_StatPairLoopVectorised(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<float> dip, dir, w;
  Planes(n, dip, dir, w);
  const double rad = 3.14159265358979323846 / 180.0;
  const bool wide = state.range(1) == 0 && PairLoopTakes512();
  for (auto _ : state) {
    std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n)), z(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
      const double d = dip[static_cast<std::size_t>(i)] * rad, a = dir[static_cast<std::size_t>(i)] * rad;
      x[static_cast<std::size_t>(i - 1)] = -std::sin(d) * std::sin(a);
      y[static_cast<std::size_t>(i - 1)] = -std::sin(d) * std::cos(a);
      z[static_cast<std::size_t>(i - 1)] = -std::cos(d);
    }
    double out[4];
    if (wide) VectorisedPairs512(x, y, z, std::cos(30 * rad), out);
    else VectorisedPairs(x, y, z, std::cos(30 * rad), out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["bits"] = wide ? 512 : 256;
}
BENCHMARK(BM_StatPairLoopVectorised)
    ->ArgsProduct({{10000}, {0, 1}})
    ->ArgNames({"n", "avx2_only"})
    ->Unit(benchmark::kMillisecond);
#endif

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
  BindStatEngine(engine, fx.sheet, fx.link);
  ChangeSettings(engine, [&](EngineSettings& v) {
    v.Stat.LimitAngle = 30;
    v.Stat.PlotMeanAxis = v.Stat.PlotStatData = true;
    v.Stat.PlotIntersections = intersections;
    v.Net.DisplayTitle = v.Net.DisplayDetails = true;
    v.Graphics.Singles.fill(1);
  });
  engine.LimitAngle(30);
  cIntersectionPairs::LimitVectors(state.range(2) ? cIntersectionPairs::Vectors::Avx2
                                                  : cIntersectionPairs::Vectors::Widest);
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
      engine.SetExports(ExportSwitches{.SVG = true});
      engine.FormResize();
      engine.SetExports(ExportSwitches{});
      const auto t2 = std::chrono::steady_clock::now();
      state.counters["svg_ms"] = std::chrono::duration<double, std::milli>(t2 - t1).count();
      state.counters["svg_bytes"] = static_cast<double>(engine.SVGgraphic(0).size());
    }
  }
  cIntersectionPairs::LimitVectors(cIntersectionPairs::Vectors::Widest);
}
// Third argument 1: the pair loop held to AVX2 (as it ran before it took the widest vectors).
BENCHMARK(BM_StatTabRun)->Args({10000, 0, 0})->Args({10000, 0, 1})->Args({1000, 1, 0})
    ->ArgNames({"n", "intersections", "avx2_only"})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
