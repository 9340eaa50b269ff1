// The optimisation engine on its worksheet: reading the selected rows of the processing grid
// and applying the current tensor (result columns and labels included) over 100, 1,000 and
// 10,000 rows; and what a click on Optimize costs until the tab shows the optimised tensor drawn
// with its stability curves and uncertainties.
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "BenchTensor.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/ShearTabBinding.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/TextBox.h"
#include "processing/cShearTabPresenter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

std::string Digits(int v, const char* format) {
  char b[8];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

// Rows of faults of varied orientation on the fixture's grid, and the engine on them with the
// starting tensor applied.
struct Worksheet {
  processing_test::ProcessingSheetFixture fx;
  cShearTabPresenter display{fx.sheet.Views().shear, fx.sheet.Views().sheet, fx.link.Flags(), fx.sheet.CurrentTensorValue()};
  cProcessingShearInterface engine;
  explicit Worksheet(int n);
  void StartingTensor();
};

Worksheet::Worksheet(int n) {
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<size_t>(n));
  const char* const senses[] = {"ND", "NS", "ID", "IS"};
  for (int i = 0; i < n; ++i) {
    const int dip = 15 + (i * 37) % 70, dir = (i * 83) % 360;
    rows.push_back(processing_test::Fault("F" + std::to_string(i + 1), Digits(dip, "%02d"),
                                          Digits(dir, "%03d"), Digits(dip / 2, "%02d"),
                                          Digits((dir + 20) % 360, "%03d"), senses[i % 4]));
  }
  fx.FillSelected(rows);
  BindShearEngine(engine, fx.sheet, fx.link);
  engine.Display(&display);
  engine.InitialCount(mOrvaneMain::SingleFromString(fx.sheet.Ctl<forms::TextBox>("txtShear", 0).Text()));
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
    o.OptimFct = MisfitFunction::CompositeSineMin;
    o.FctMax = 360;
    o.FctExp = 2;
  });
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FctRatio = 0.5f; });
  StartingTensor();
}

void Worksheet::StartingTensor() {
  GiveStartingTensor(engine, {"80/010", "10/190", "00/100"}, {"100", "55", "10"}, "0.1", "0.5");
}

void BM_TransferAndProcess(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Worksheet w(n);
  cProcessingShearInterface& engine = w.engine;
  for (auto _ : state) {
    engine.TransferData(false, false);
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.WeightingMode = 0; o.Weighting = false; });
    engine.ProcessShear();
    benchmark::DoNotOptimize(engine.Data().DatumFunctionValue.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TransferAndProcess)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Optimize clicked with the mode list's default entry: the search from the starting tensor, the
// optimised tensor applied and drawn, then its stability curves and uncertainties (the
// Uncertainties command the click runs after an optimisation of all axes).
void BM_OptimiseClickToDrawnResult(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Worksheet w(n);
  cProcessingShearInterface& engine = w.engine;
  engine.TransferData(false, false);
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.WeightingMode = 0; o.Weighting = false; });
  long long searchTrials = 0, checkTrials = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.StartingTensor();
    engine.ProcessShear();
    state.ResumeTiming();
    const long long start = engine.Search().TrialsEvaluated();
    engine.AutoOptim(OptimObject::All, OptimLevels::L1To3, {});
    const long long searched = engine.Search().TrialsEvaluated();
    engine.ClearUncertainties();
    engine.OptimCheck(-1, false);
    benchmark::DoNotOptimize(engine.Tensor().AxisText(0));
    searchTrials = searched - start;
    checkTrials = engine.Search().TrialsEvaluated() - searched;
  }
  state.counters["F"] = benchmark::Counter(static_cast<double>(engine.LastRun().FunctionStats[0]));
  // Trial tensors of the search and of the stability curves, per click.
  state.counters["search_trials"] = static_cast<double>(searchTrials);
  state.counters["curve_trials"] = static_cast<double>(checkTrials);
}
BENCHMARK(BM_OptimiseClickToDrawnResult)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
