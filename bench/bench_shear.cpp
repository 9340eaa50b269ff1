// Function value of a trial tensor (the inner step of the optimisation searches) over 100, 1,000
// and 10,000 fault-slip data.
#include "engines/cProcessingShearInterface.h"

#include <benchmark/benchmark.h>

namespace {

// Faults of varied orientation, each slipping along the resolved shear of a normal-regime tensor,
// with the codes a real set mixes (faults, joints, an undefined sense).
void Fill(cProcessingShearInterface& engine, int n) {
  cOrvaneSub sub;
  engine.ne = n;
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
    engine.DatumType[k] = code.back() == 'J' ? 4 : 1;
    engine.SenseCode[k] = code;
    engine.ConfidenceCode[k] = "C";
    engine.ActivationCode[k] = 1 + i % 2;
    engine.DatumWeight[k] = 1;
    engine.BAxisPlunge[k] = 20;
    engine.ModelledSenseCode[k] = "ND";
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code, engine.PoleVector[k],
                                    engine.SlipVector[k]);
  }
}

void BM_TrialTensorValue(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  cProcessingShearInterface engine;
  engine.OptimFunction = static_cast<int>(state.range(1));
  engine.FctMax = 360;
  engine.FctExp = 2;
  engine.SetFctRatio(0.5);
  engine.Tsmax = 1.423f;
  Fill(engine, n);
  cOrvaneSub sub;
  DirectionCosines S1{}, S2{}, S3{};
  sub.cart(75, 20, S1);
  sub.cart(5, 115, S2);
  sub.cart(14, 206, S3);
  std::vector<float> optim(2, 0.0f);
  for (auto _ : state) {
    engine.optimisation(1, S1, S2, S3, 0.5f, 0.1f, optim, 1);
    benchmark::DoNotOptimize(optim[1]);
  }
  state.counters["ns_per_datum"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate |
                                                       benchmark::Counter::kInvert);
  state.counters["ns_per_tensor"] = benchmark::Counter(
      static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_TrialTensorValue)
    ->ArgsProduct({{100, 1000, 10000}, {1, 5}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
