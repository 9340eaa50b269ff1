// Function value of a trial tensor (the inner step of the optimisation searches) over 100, 1,000
// and 10,000 fault-slip data, beside minimal loops doing the same resolution and misfit angle: a
// scalar one in double precision and a vectorised one in single precision.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#if defined(__SSE__)
#include <immintrin.h>
#endif

namespace {

// Faults of varied orientation, each slipping along the resolved shear of a normal-regime tensor,
// with the codes a real set mixes (faults, joints, an undefined sense).
void Fill(cProcessingShearInterface& engine, int n) {
  cOrvaneSub sub;
  engine.Data().ne = n;
  engine.ResizeData(n);
  DirectionCosines S1{}, S2{}, S3{};
  sub.cart(80, 10, S1);
  sub.cart(0, 100, S2);
  sub.cart(10, 190, S3);
  const char* const extraCodes[] = {"TJ", "MJ", "XX", "CJ"};
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const float dip = 15.0f + static_cast<float>((i * 37) % 70);
    const float dipDirection = static_cast<float>((i * 83) % 360) + 0.5f;
    DirectionCosines dipLine{}, pole{}, direction{};
    sub.cart(dip, dipDirection, dipLine);
    sub.polevec(dipLine, pole);
    float T = 0, N = 0, plunge = 0, azimuth = 0;
    DirectionCosines a = S1, b = S2, c = S3;
    engine.Shear(pole, a, b, c, 100, 55, 10, direction, T, N);
    sub.circ(direction, plunge, azimuth);
    std::string code;
    sub.SlipFromVector(dip, dipDirection, direction, code);
    if (i % 10 == 0) code = extraCodes[(i / 10) % 4];
    engine.Data().DatumType[k] = code.back() == 'J' ? 4 : 1;
    engine.Data().SenseCode[k] = code;
    engine.Data().ConfidenceCode[k] = "C";
    engine.Data().ActivationCode[k] = 1 + i % 2;
    engine.Data().DatumWeight[k] = 1;
    engine.Data().BAxisPlunge[k] = 20;
    engine.Data().ModelledSenseCode[k] = "ND";
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code, engine.Data().PoleVector[k],
                                    engine.Data().SlipVector[k]);
  }
}

struct Setup {
  cProcessingShearInterface engine;
  DirectionCosines S1{}, S2{}, S3{};
  Setup(int n, int function) {
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
      o.OptimFct = function;
      o.FctMax = 360;
      o.FctExp = 2;
    });
    engine.SetFctRatio(0.5);
    engine.Tensor().Tsmax = 1.423f;
    Fill(engine, n);
    cOrvaneSub sub;
    sub.cart(75, 20, S1);
    sub.cart(5, 115, S2);
    sub.cart(14, 206, S3);
  }
};

void Rates(benchmark::State& state, int n) {
  state.counters["ns_per_datum"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate |
                                                       benchmark::Counter::kInvert);
  state.counters["ns_per_tensor"] = benchmark::Counter(
      static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One trial of a search: the data prepared once, then the function value of one trial tensor.
void BM_TrialTensorValue(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, static_cast<int>(state.range(1)));
  s.engine.PrepareTrials();
  float F = 0.0f;
  for (auto _ : state) {
    s.engine.TrialValue(s.S1, s.S2, s.S3, 0.5f, 0.1f, 1, F);
    benchmark::DoNotOptimize(F);
  }
  Rates(state, n);
}

// The public single evaluation: preparation, the trial, and the fracture types of that tensor.
void BM_OptimisationCall(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, static_cast<int>(state.range(1)));
  std::vector<float> optim(2, 0.0f);
  for (auto _ : state) {
    s.engine.optimisation(1, s.S1, s.S2, s.S3, 0.5f, 0.1f, optim, 1);
    benchmark::DoNotOptimize(optim[1]);
  }
  Rates(state, n);
}

// The yardstick: a minimal hand-written loop over the same data that resolves the shear of the
// same tensor on each plane and takes the angle to the slip line.
void BM_MinimalMisfitLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, 1);
  std::vector<double> pole(3 * static_cast<size_t>(n)), slip(3 * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) {
      pole[3 * static_cast<size_t>(i) + static_cast<size_t>(c)] =
          s.engine.Data().PoleVector[static_cast<size_t>(i) + 1][c + 1];
      slip[3 * static_cast<size_t>(i) + static_cast<size_t>(c)] =
          s.engine.Data().SlipVector[static_cast<size_t>(i) + 1][c + 1];
    }
  const double M[3] = {100.0, 55.0, 10.0};
  const DirectionCosines* axes[3] = {&s.S1, &s.S2, &s.S3};
  double S[3][3];
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) S[i][c] = (*axes[i])[c + 1];
  double mean = 0.0;
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
      const double* p = &pole[3 * static_cast<size_t>(i)];
      const double* l = &slip[3 * static_cast<size_t>(i)];
      double t[3] = {0, 0, 0};
      for (int a = 0; a < 3; ++a) {
        const double c = p[0] * S[a][0] + p[1] * S[a][1] + p[2] * S[a][2];
        for (int k = 0; k < 3; ++k) t[k] += M[a] * c * S[a][k];
      }
      const double sn = t[0] * p[0] + t[1] * p[1] + t[2] * p[2];
      const double tau[3] = {t[0] - sn * p[0], t[1] - sn * p[1], t[2] - sn * p[2]};
      const double size = std::sqrt(tau[0] * tau[0] + tau[1] * tau[1] + tau[2] * tau[2]);
      const double cosine = (tau[0] * l[0] + tau[1] * l[1] + tau[2] * l[2]) / size;
      sum += std::acos(std::clamp(cosine, -1.0, 1.0)) * 57.29577951308232;
    }
    benchmark::DoNotOptimize(sum);
    mean = sum / n;
  }
  Rates(state, n);
  state.counters["mean_deg"] = mean;  // the loops' agreement
}

// The vectorised yardstick: the same resolution and slip angle in single precision, the data laid
// out as structure of arrays and worked on four at a time (GCC vector extensions, SSE2), the angle
// from a polynomial arc cosine (absolute error below 7e-5 rad, Abramowitz and Stegun 4.4.45).
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

Float4 Splat(float v) { return Float4{v, v, v, v}; }

Float4 SquareRoot(Float4 x) {
#if defined(__SSE__)
  return reinterpret_cast<Float4>(_mm_sqrt_ps(reinterpret_cast<__m128>(x)));
#else
  for (int k = 0; k < 4; ++k) x[k] = __builtin_sqrtf(x[k]);
  return x;
#endif
}

Float4 ArcCosine(Float4 x) {
  const Float4 a = x < Splat(0.0f) ? -x : x;  // |x|
  const Int4 negative = x < Splat(0.0f);
  Float4 p = Splat(-0.0187293f);
  p = p * a + Splat(0.0742610f);
  p = p * a + Splat(-0.2121144f);
  p = p * a + Splat(1.5707288f);
  Float4 root = Splat(1.0f) - a;
  root = root > Splat(0.0f) ? root : Splat(0.0f);
  const Float4 r = SquareRoot(root) * p;
  return negative ? Splat(3.14159265f) - r : r;
}

void BM_MinimalMisfitLoopFloat4(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, 1);
  const size_t blocks = (static_cast<size_t>(n) + 3) / 4;
  std::vector<Float4> px(blocks), py(blocks), pz(blocks), lx(blocks), ly(blocks), lz(blocks),
      live(blocks);
  for (int i = 0; i < n; ++i) {
    const size_t b = static_cast<size_t>(i) / 4, k = static_cast<size_t>(i) % 4;
    const DirectionCosines& p = s.engine.Data().PoleVector[static_cast<size_t>(i) + 1];
    const DirectionCosines& l = s.engine.Data().SlipVector[static_cast<size_t>(i) + 1];
    px[b][k] = p[1];
    py[b][k] = p[2];
    pz[b][k] = p[3];
    lx[b][k] = l[1];
    ly[b][k] = l[2];
    lz[b][k] = l[3];
    live[b][k] = 1.0f;
  }
  // Padding lanes get a harmless plane (a pole with shear on it) and weight 0.
  for (size_t i = static_cast<size_t>(n); i < blocks * 4; ++i) {
    px[i / 4][i % 4] = 0.6f;
    pz[i / 4][i % 4] = 0.8f;
    lx[i / 4][i % 4] = 1.0f;
  }
  const float M[3] = {100.0f, 55.0f, 10.0f};
  const DirectionCosines* axes[3] = {&s.S1, &s.S2, &s.S3};
  double mean = 0.0;
  for (auto _ : state) {
    Float4 sum = Splat(0.0f);
    for (size_t b = 0; b < blocks; ++b) {
      Float4 tx = Splat(0.0f), ty = tx, tz = tx;
      for (int a = 0; a < 3; ++a) {
        const DirectionCosines& S = *axes[a];
        const Float4 c = (px[b] * S[1] + py[b] * S[2] + pz[b] * S[3]) * M[a];
        tx += c * S[1];
        ty += c * S[2];
        tz += c * S[3];
      }
      const Float4 sn = tx * px[b] + ty * py[b] + tz * pz[b];
      const Float4 ux = tx - sn * px[b], uy = ty - sn * py[b], uz = tz - sn * pz[b];
      const Float4 size = SquareRoot(ux * ux + uy * uy + uz * uz);
      Float4 cosine = (ux * lx[b] + uy * ly[b] + uz * lz[b]) / size;
      cosine = cosine > Splat(1.0f) ? Splat(1.0f) : cosine;
      cosine = cosine < Splat(-1.0f) ? Splat(-1.0f) : cosine;
      sum += ArcCosine(cosine) * Splat(57.29578f) * live[b];
    }
    float total = sum[0] + sum[1] + sum[2] + sum[3];
    benchmark::DoNotOptimize(total);
    mean = double(total) / n;
  }
  Rates(state, n);
  state.counters["mean_deg"] = mean;
}

}  // namespace

BENCHMARK(BM_MinimalMisfitLoop)->Arg(100)->Arg(1000)->Arg(10000)->ArgNames({"data"})->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_MinimalMisfitLoopFloat4)->Arg(100)->Arg(1000)->Arg(10000)->ArgNames({"data"})->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_TrialTensorValue)
    ->ArgsProduct({{100, 1000, 10000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptimisationCall)
    ->ArgsProduct({{1000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
