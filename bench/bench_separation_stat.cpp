// The assessment of statistical subsets on a processing grid of 10,000 data: the worksheet's
// handler after a separation of the lines pane around two nuclei (the engine's separation is made
// once, outside the timing; the shown tab is the data sheet tab, whose engine does not re-read),
// under 0.3 s; and the classification of the data by the rules class beside a hand-written loop
// doing the same lookups (ratio within 3).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/cProcessingStatInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/cProcessingSubsetWindows.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

using namespace processing_test;
namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;
constexpr int kRows = 10000;
const Rules::StatSubsetIndexes kIndexes{9, 1, 2, -1, 4, 5, 0};

std::vector<Rules::StatAssignment> Assignments() {
  std::vector<Rules::StatAssignment> v;
  v.reserve(kRows);
  for (int i = 0; i < kRows; ++i) v.push_back({i + 2, i % 6});
  return v;
}

void BM_StatClassificationByRules(benchmark::State& state) {
  const std::vector<Rules::StatAssignment> data = Assignments();
  for (auto _ : state) {
    std::vector<int> minors = Rules::StatSubsetMinors(data, kIndexes, kRows + 2);
    benchmark::DoNotOptimize(minors.data());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_StatClassificationByRules)->Unit(benchmark::kMicrosecond);

// The same lookups written out.
void BM_StatClassificationByHand(benchmark::State& state) {
  const std::vector<Rules::StatAssignment> data = Assignments();
  for (auto _ : state) {
    std::vector<int> minors(kRows + 2, -1);
    for (const Rules::StatAssignment& a : data) {
      int m = -1;
      if (a.Subset >= 0 && a.Subset < 7) m = kIndexes[static_cast<std::size_t>(a.Subset)];
      minors[static_cast<std::size_t>(a.Row)] = m >= 0 && m <= 9 ? m : -1;
    }
    benchmark::DoNotOptimize(minors.data());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_StatClassificationByHand)->Unit(benchmark::kMicrosecond);

// A worksheet of 10,000 faults on the data sheet tab, every row selected, its lines pane
// separated around two nuclei.
struct Sheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ProcessingSheetFixture fx;
  Sheet() {
    fx.sheet.Show();
    std::vector<DataRow> rows;
    rows.reserve(kRows);
    for (int i = 1; i <= kRows; ++i)
      rows.push_back(Fault("F" + std::to_string(i), "30", "090", "20", "120", "N",
                           std::to_string(i % 5) + ",0"));
    fx.Fill(rows);
    fx.sheet.sstProcessingTabDesactivate(true);
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(0);
    fx.sheet.sstProcessingTabDesactivate(false);
    fx.sheet.SubsetTree().Fill();
    fx.sheet.MarkSelectedData(false);
    cProcessingStatInterface& e = fx.sheet.StatEngine();
    e.TransferData();
    fx.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 1).ListIndex(1);
    e.Subsets(1, 0);
    const StatList& lines = e.PaneData(1);
    if (lines.Count() < 2) return;
    e.StatPlotNucleus(1, 1, lines[1].Pl, lines[1].Az);
    e.StatPlotNucleus(1, 2, lines[2].Pl, lines[2].Az);
    e.ProcessSeparation(1);
    fx.sheet.SubsetWindowsPart().cmdStatSubsets_Click(1);
  }
};

void BM_StatAssessmentOnAllData(benchmark::State& state) {
  Sheet s;
  if (!s.fx.sheet.StatEngine().SeparationDone(1)) {
    state.SkipWithError("no separation of the lines");
    return;
  }
  s.fx.sheet.Flags().bAutoUpdate = state.range(0) == 1;
  for (auto _ : state) s.fx.sheet.SubsetWindowsPart().fDialog_StatAssessIndexes_ApplySeparation(false, false, kIndexes);
  state.counters["rows"] = kRows;
  state.counters["data"] = s.fx.sheet.StatEngine().PaneData(1).Count();
  state.counters["autoUpdate"] = s.fx.sheet.Flags().bAutoUpdate;
  if (s.box.Count() != 0) state.SkipWithError("the assessment refused");
}
// 0: automatic update off (the indexes alone); 1: on (tree, marks and display refreshed too).
BENCHMARK(BM_StatAssessmentOnAllData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
