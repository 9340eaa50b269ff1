// Function value of a trial tensor (the inner step of the optimisation searches) over 100, 1,000
// and 10,000 fault-slip data, beside minimal loops doing the same resolution and misfit angle: a
// scalar one in double precision and a vectorised one in single precision at the trial's own
// vector width.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <immintrin.h>

namespace {

// Faults of varied orientation, each slipping along the resolved shear of a normal-regime tensor,
// with the codes a real set mixes (faults, joints, an undefined sense).
void Fill(ShearDataTables& data, int n) {
  cOrvaneSub sub;
  data.ne = n;
  data.Resize(n);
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
    cShearSearch::Shear(pole, a, b, c, 100, 55, 10, direction, T, N);
    sub.circ(direction, plunge, azimuth);
    std::string code;
    sub.SlipFromVector(dip, dipDirection, direction, code);
    if (i % 10 == 0) code = extraCodes[(i / 10) % 4];
    data.DatumType[k] = code.back() == 'J' ? 4 : 1;
    data.SenseCode[k] = code;
    data.ConfidenceCode[k] = "C";
    data.ActivationCode[k] = 1 + i % 2;
    data.DatumWeight[k] = 1;
    data.BAxisPlunge[k] = 20;
    data.ModelledSenseCode[k] = "ND";
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code, data.PoleVector[k],
                                    data.SlipVector[k]);
  }
}

// The engine (for the method its options make), its data and a search with that method; the
// reference loops below start from the search's prepared trial data, in the same order.
using Engine = cProcessingShearInterface;

struct Setup {
  Engine engine;
  cShearSearch search;
  ShearDataTables data;
  ShearSearchMethod method;
  DirectionCosines S1{}, S2{}, S3{};
  Setup(int n, int function) {
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
      o.OptimFct = *MisfitFunctionOf(function);
      o.FctMax = 360;
      o.FctExp = 2;
    });
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FctRatio = 0.5f; });
    method = engine.SearchMethod();
    method.Tsmax = 1.423f;
    Fill(data, n);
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
  s.search.PrepareTrials(s.data, s.method);
  float F = 0.0f;
  for (auto _ : state) {
    s.search.TrialValue(s.S1, s.S2, s.S3, 0.5f, 0.1f, 1, F);
    benchmark::DoNotOptimize(F);
  }
  Rates(state, n);
  // The kernel's lanes of double.
  state.counters["lanes"] = mShearTrialKernel::HasFourLanes() ? 4 : 2;
}

// The public single evaluation: preparation, the trial, and the fracture types of that tensor.
void BM_OptimisationCall(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, static_cast<int>(state.range(1)));
  std::vector<float> optim(2, 0.0f);
  for (auto _ : state) {
    s.search.optimisation(s.data, s.method, 1, s.S1, s.S2, s.S3, 0.5f, 0.1f, optim, 1);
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
          s.data.PoleVector[static_cast<size_t>(i) + 1][c + 1];
      slip[3 * static_cast<size_t>(i) + static_cast<size_t>(c)] =
          s.data.SlipVector[static_cast<size_t>(i) + 1][c + 1];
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

// ---- The vectorised yardsticks, at the trial's own vector width ---------------------------
// The same resolution and slip angle in single precision, the data laid out as structure of
// arrays, the angle from a polynomial arc cosine (absolute error below 7e-5 rad, Abramowitz and
// Stegun 4.4.45); and references of the same arithmetic as the trial of F1, F5 and F10
// (ShearReferenceLanes.h). They run at the vector width the trial kernel runs at on the machine:
// 256-bit vectors (8 single-precision lanes, AVX2) where the kernel takes its four double lanes,
// 128-bit ones (4 lanes) otherwise, so that the ratios compare equal widths. The counter "lanes"
// gives the lanes of the yardstick; the trial works in double, half as many at that width.
// Measured at 10,000 data on one core of an AVX-512 machine (256-bit on both sides), the trial
// took 4.8x (F1), 4.0x (F5) and 6.6x (F10) the reference's time. Its double precision alone
// accounts for 2x (four lanes against eight); per lane the trial is 2.4x, 2.0x and 3.3x: the
// rest is the exact handling of poles along a principal direction, the marks of the data near a
// half tenth evaluated again one by one, the datum loop that gathers the values in data order,
// and for F10 the double-precision search of the nearest tangent point.
// An allocator of blocks on 64-byte boundaries (the widest vectors' alignment).
template <class T>
struct AlignedAllocator {
  using value_type = T;
  AlignedAllocator() = default;
  template <class U>
  AlignedAllocator(const AlignedAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(64))); }
  void deallocate(T* p, std::size_t n) { ::operator delete(p, n * sizeof(T), std::align_val_t(64)); }
  template <class U>
  bool operator==(const AlignedAllocator<U>&) const { return true; }
};

class MisfitReference {
 public:
  virtual ~MisfitReference() = default;
  virtual int Lanes() const = 0;
  virtual float Sum() const = 0;
};
class TrialReference {
 public:
  virtual ~TrialReference() = default;
  virtual int Lanes() const = 0;
  virtual float Sum(int function) const = 0;
};

#define ORVANE_REFERENCE_LANES 4
#define ORVANE_REFERENCE_NAMESPACE lanes4
#include "ShearReferenceLanes.h"
#undef ORVANE_REFERENCE_LANES
#undef ORVANE_REFERENCE_NAMESPACE

#pragma GCC push_options
#pragma GCC target("avx2")
#define ORVANE_REFERENCE_LANES 8
#define ORVANE_REFERENCE_NAMESPACE lanes8
#include "ShearReferenceLanes.h"
#undef ORVANE_REFERENCE_LANES
#undef ORVANE_REFERENCE_NAMESPACE
#pragma GCC pop_options

// The trial's width: four double lanes (256-bit) where the processor has AVX2.
bool Wide() { return mShearTrialKernel::HasFourLanes(); }

void BM_MinimalMisfitLoopVectorised(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, 1);
  std::unique_ptr<MisfitReference> loop;
  if (Wide()) loop = std::make_unique<lanes8::MisfitLoop>(s, n);
  else loop = std::make_unique<lanes4::MisfitLoop>(s, n);
  double mean = 0.0;
  for (auto _ : state) {
    const float total = loop->Sum();
    benchmark::DoNotOptimize(total);
    mean = double(total) / n;
  }
  Rates(state, n);
  state.counters["mean_deg"] = mean;
  state.counters["lanes"] = loop->Lanes();
}


void BM_MinimalTrialLoopVectorised(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), function = static_cast<int>(state.range(1));
  Setup s(n, function);
  s.search.PrepareTrials(s.data, s.method);
  std::unique_ptr<TrialReference> loops;
  if (Wide()) loops = std::make_unique<lanes8::TrialLoops>(s);
  else loops = std::make_unique<lanes4::TrialLoops>(s);
  float weights = 0.0f;
  for (const auto& d : s.search.TrialData) weights += d.weight;
  float F = 0.0f;
  for (auto _ : state) {
    const float sum = loops->Sum(function);
    benchmark::DoNotOptimize(sum);
    F = sum / weights;
  }
  // The trial's F beside it (their agreement).
  float trialF = 0.0f;
  DirectionCosines a = s.S1, b = s.S2, c = s.S3;
  s.search.TrialValue(a, b, c, 0.5f, 0.1f, 1, trialF);
  Rates(state, n);
  state.counters["F"] = F;
  state.counters["trial_F"] = trialF;
  state.counters["lanes"] = loops->Lanes();
}

}  // namespace

BENCHMARK(BM_MinimalMisfitLoop)->Arg(100)->Arg(1000)->Arg(10000)->ArgNames({"data"})->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_MinimalMisfitLoopVectorised)->Arg(100)->Arg(1000)->Arg(10000)->ArgNames({"data"})->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_MinimalTrialLoopVectorised)
    ->ArgsProduct({{100, 1000, 10000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrialTensorValue)
    ->ArgsProduct({{100, 1000, 10000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptimisationCall)
    ->ArgsProduct({{1000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
