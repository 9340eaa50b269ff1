// A processing grid of 10,000 data sorted by a numeric results column, descending and then
// ascending, with a tenth of the keys empty (they go last in both orders), the footer kept last,
// the rows renumbered and the current datum kept current. Must stay under 0.5 s for both sorts.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"
#include "processing/cProcessingGridEditor.h"

namespace {

using namespace processing_test;

void BM_SortTenThousandRowsBothOrders(benchmark::State& state) {
  ProcessingSheetFixture fx;
  std::vector<DataRow> rows;
  rows.reserve(10000);
  for (int i = 1; i <= 10000; ++i)
    rows.push_back(Fault("F" + std::to_string(i), "30", "090", "20", "120", "N", "1,0"));
  fx.FillSelected(rows);
  forms::Grid& g = fx.grid;
  auto reset = [&] {
    // Results in an order unrelated to the rows, every tenth one missing.
    for (int r = 2; r <= g.Rows() - 2; ++r)
      g.TextMatrix(r, 17, r % 10 == 0 ? "" : std::to_string((r * 7919) % 9973) + ",5");
    std::vector<int> numbers(static_cast<std::size_t>(g.Rows()) + 1, 0);
    for (int r = 2; r <= g.Rows() - 2; ++r) numbers[static_cast<std::size_t>(r)] = std::stoi(g.TextMatrix(r, 1));
    fx.sheet.GridEditorPart().RowDataNumbers(std::move(numbers));
    fx.sheet.GridEditorPart().EditRow(5000);
    for (int k = 0; k < 38; ++k) fx.sheet.GridEditorPart().ColSortAscending(k, false);
  };
  for (auto _ : state) {
    state.PauseTiming();
    reset();
    state.ResumeTiming();
    fx.sheet.DataColSort(17);  // descending
    fx.sheet.DataColSort(17);  // ascending
  }
  state.counters["rows"] = g.Rows() - 3;
  const bool emptyLast = g.TextMatrix(g.Rows() - 2, 17).empty() && !g.TextMatrix(2, 17).empty();
  if (!emptyLast) state.SkipWithError("empty keys are not last");
}
BENCHMARK(BM_SortTenThousandRowsBothOrders)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
