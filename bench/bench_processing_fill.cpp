// Filling the processing worksheet from its data worksheet's rows, building the subset tree and
// marking the selected data: 10,000 rows in 100 subsets over 10 sets (one in ten with two
// planes), and the marking alone at 1,000 to 16,000 rows, whose time should grow linearly.
#include "../tests/processing/ProcessingSheetFixture.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/cProcessingSubsetTreeLink.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

namespace dg = DataGridColumns;

// The format sets the zero padding: 7 with "%03d" gives "007". The buffer holds seven characters
// and the terminator; snprintf cuts longer text.
std::string Digits(int v, const char* format) {
  char b[8];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

// Row 9, for example, has dip 15 + 333 % 70 = 68, direction 747 % 360 = 27 and index "10,0". The
// 100 indices repeat every 100 rows, so 10,000 rows put 100 in each subset. The rows with two
// planes, i % 10 == 9, all fall in set 10.
std::vector<processing_test::DataRow> Rows(int n) {
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int dip = 15 + (i * 37) % 70, dir = (i * 83) % 360;
    const std::string index = std::to_string(1 + i % 10) + "," + std::to_string((i / 10) % 10);
    const processing_test::CompiledSet set{Digits(dip, "%02d"), Digits(dir, "%03d"), Digits(dip / 2, "%02d"),
                                           Digits((dir + 20) % 360, "%03d"), "N", "", index};
    rows.push_back(i % 10 == 9 ? processing_test::MakeDataRow("C" + std::to_string(i), "2", set, set)
                               : processing_test::MakeDataRow("F" + std::to_string(i), "1", set));
  }
  return rows;
}

// Members are destroyed in reverse order, so each guard goes before the object it refers to. The
// comma matches the one in the indices made by Rows.
struct Fakes {
  ScopedDecimalSeparator comma{","};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
};

void BM_FillTreeAndMark(benchmark::State& state) {
  Fakes fakes;
  const auto rows = Rows(static_cast<int>(state.range(0)));
  processing_test::ProcessingSheetFixture fx;
  for (auto _ : state) {
    // The fixture is reused, so passes after the first fill a sheet that already holds these rows.
    fx.Fill(rows);
    fx.sheet.SubsetTree().Fill();
    fx.sheet.MarkSelectedData(true);
    benchmark::DoNotOptimize(fx.grid.Rows());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillTreeAndMark)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Marking(benchmark::State& state) {
  Fakes fakes;
  processing_test::ProcessingSheetFixture fx;
  fx.Fill(Rows(static_cast<int>(state.range(0))));
  // Filling and tree building stay outside the loop, so the fitted time is that of the marking
  // alone.
  fx.sheet.SubsetTree().Fill();
  for (auto _ : state) {
    fx.sheet.MarkSelectedData(true);
    benchmark::DoNotOptimize(fx.grid.Rows());
  }
  state.SetComplexityN(state.range(0));
}
// The library takes both ends and the powers of two between them: 1000, 1024, 2048, 4096, 8192 and
// 16000.
BENCHMARK(BM_Marking)->RangeMultiplier(2)->Range(1000, 16000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
