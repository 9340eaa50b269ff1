// The P-B-T engine on its worksheet: reading the selected rows of the processing grid and a
// whole processing run (cluster test of every axis set over all its pairs, stress axes,
// deviations written into the grid, quality, separation count) over 100, 1,000 and 10,000 data.
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/cProcessingPBTInterface.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

std::string Digits(int v, const char* format) {
  char b[8];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

// Scattered kinematic axes around p 80/010, b 05/100, t 09/190.
std::vector<processing_test::DataRow> Rows(int n) {
  namespace dg = DataGridColumns;
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int jitter = (i * 37) % 21 - 10, turn = (i * 53) % 31 - 15;
    processing_test::DataRow d = processing_test::Fault(
        "F" + std::to_string(i + 1), Digits(45 + jitter, "%02d"), Digits((100 + turn + 360) % 360, "%03d"),
        Digits(40 + jitter, "%02d"), Digits((100 + turn + 360) % 360, "%03d"), "NX");
    d[dg::colPPlunge] = Digits(75 + jitter / 2, "%02d");
    d[dg::colPAzimuth] = Digits((10 + turn + 360) % 360, "%03d");
    d[dg::colBPlunge] = Digits(5 + (jitter + 10) / 4, "%02d");
    d[dg::colBAzimuth] = Digits((100 + turn + 360) % 360, "%03d");
    d[dg::colTPlunge] = Digits(10 + (jitter + 10) / 3, "%02d");
    d[dg::colTAzimuth] = Digits((190 + turn + 360) % 360, "%03d");
    rows.push_back(d);
  }
  return rows;
}

void BM_PBTTransferAndProcess(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  processing_test::ProcessingSheetFixture fx;
  fx.FillSelected(Rows(n));
  cProcessingPBTInterface engine;
  engine.TransferForm(fx.sheet, fx.link);
  engine.LimitAngle(30);
  for (auto _ : state) {
    engine.TransferData(false, false);
    engine.ProcessPBT();
    benchmark::DoNotOptimize(engine.DevMeanData.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PBTTransferAndProcess)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every pair of every axis set at limiting angle 0, where every pair counts.
void BM_PBTProcessAllPairsCount(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  processing_test::ProcessingSheetFixture fx;
  fx.FillSelected(Rows(n));
  cProcessingPBTInterface engine;
  engine.TransferForm(fx.sheet, fx.link);
  engine.LimitAngle(0);
  engine.TransferData(false, false);
  for (auto _ : state) {
    engine.ProcessPBT();
    benchmark::DoNotOptimize(engine.DevMeanData.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PBTProcessAllPairsCount)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
