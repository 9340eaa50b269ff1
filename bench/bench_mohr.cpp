// The Mohr engine on its worksheet: taking in the stresses an optimisation run left for 100,
// 1,000 and 10,000 selected data (the diagram's values made at once), and drawing the large
// diagram, the small one and the companion stereonet of those data.
#include "engines/MohrSheetSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace mohr_test;

// A fan of faults with stresses spread over the outer circle of 100/60/20.
void Load(MohrSheet& s, int n) {
  std::vector<DataRow> rows;
  std::vector<Stress> stresses;
  const char* codes[] = {"NX", "RX", "HJ", "TJ", "CJ", "UJ", "SX"};
  for (int i = 0; i < n; ++i) {
    rows.push_back(Datum("F" + std::to_string(i + 1), "1", 20 + (i * 7) % 70, (i * 37) % 360,
                         10 + (i * 5) % 70, (i * 37 + 10) % 360, codes[i % 7],
                         std::to_string(1 + i % 3)));
    const double th = 3.14159265358979 * (i % 90) / 90.0;
    const float N = static_cast<float>(60 - 40 * std::cos(th)) * (0.8f + 0.002f * (i % 100));
    const float T = static_cast<float>(40 * std::sin(th)) * (0.7f + 0.003f * (i % 100));
    stresses.push_back({N, T, N, T + 5});
  }
  s.Magnitudes(100, 60, 20);
  Axes(s.engine, "10/120", "20/215", "67/005", "0.5");
  ChangeOptions(s.engine, [](ProcessingOptionValues& o) {
    o.ShearIFA = 30;
    o.ShearCOH = 5;
  });
  s.Load(rows, stresses);
}

void BM_MohrIntake(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  MohrSheet s;
  Load(s, n);
  for (auto _ : state) {
    s.engine.TransferData(s.run);
    benchmark::DoNotOptimize(s.engine.LastResult().SlipRatio.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MohrIntake)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_MohrDrawAll(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  MohrSheet s;
  Load(s, n);
  for (auto _ : state) {
    s.DrawAll();
    benchmark::DoNotOptimize(s.engine.LastResult().SlipRatio.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MohrDrawAll)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
