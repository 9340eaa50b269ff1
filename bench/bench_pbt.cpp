// The P-B-T engine on its worksheet: reading the selected rows of the processing grid and a
// whole processing run (cluster test of every axis set over all its pairs, stress axes,
// deviations written into the grid, quality, separation count) over 100, 1,000 and 10,000 data and
// 100,000 once, both with axes clustered around one set and with the scatter of real faults
// (second argument 1). Third argument 1: the pair loops held to AVX2 (as they ran before they
// took the widest vectors).
#include "processing/PbtTabBinding.h"
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingPBTInterface.h"
#include "geometry/cIntersectionPairs.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include "PbtBenchRows.h"

namespace {

using pbt_bench::Rows;

void BM_PBTTransferAndProcess(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  processing_test::ProcessingSheetFixture fx;
  fx.FillSelected(state.range(1) ? pbt_bench::ScatteredRows(n) : Rows(n));
  cProcessingPBTInterface engine;
  BindPbtEngine(engine, fx.sheet, fx.link);
  ChangeSettings(engine, [&](EngineSettings& v) {
    v.Stat.LimitAngle = 30;
  });
  cIntersectionPairs::LimitVectors(state.range(2) ? cIntersectionPairs::Vectors::Avx2
                                                  : cIntersectionPairs::Vectors::Widest);
  for (auto _ : state) {
    engine.TransferData(false, false);
    engine.ProcessPBT();
    benchmark::DoNotOptimize(engine.Result().DevMeanData.data());
  }
  cIntersectionPairs::LimitVectors(cIntersectionPairs::Vectors::Widest);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PBTTransferAndProcess)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}, {0}})
    ->ArgNames({"n", "scattered", "avx2_only"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PBTTransferAndProcess)
    ->Args({10000, 1, 1})
    ->ArgNames({"n", "scattered", "avx2_only"})
    ->Unit(benchmark::kMillisecond);
// 100,000 data, one run of each.
BENCHMARK(BM_PBTTransferAndProcess)
    ->ArgsProduct({{100000}, {0, 1}, {0, 1}})
    ->ArgNames({"n", "scattered", "avx2_only"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Every pair of every axis set at limiting angle 0, where every pair counts.
void BM_PBTProcessAllPairsCount(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  processing_test::ProcessingSheetFixture fx;
  fx.FillSelected(Rows(n));
  cProcessingPBTInterface engine;
  BindPbtEngine(engine, fx.sheet, fx.link);
  ChangeSettings(engine, [&](EngineSettings& v) {
    v.Stat.LimitAngle = 0;
  });
  engine.TransferData(false, false);
  for (auto _ : state) {
    engine.ProcessPBT();
    benchmark::DoNotOptimize(engine.Result().DevMeanData.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PBTProcessAllPairsCount)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
