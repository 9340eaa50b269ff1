// The flexible grid at the size of a large data file: 5,000 rows by 50 columns filled, scrolled
// by keys from top to bottom, and sorted by a numeric and a text column.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/forms/Grid.h"

namespace {

constexpr int kRows = 5000, kCols = 50;

// The rows as a reader hands them over: tab-separated texts, made once.
const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> v;
    for (int r = 0; r < kRows; ++r) {
      std::string line;
      for (int c = 0; c < kCols; ++c) {
        if (c) line += '\t';
        line += std::to_string((r * 7919 + c * 104729) % 100000 / 7.0);
      }
      v.push_back(std::move(line));
    }
    return v;
  }();
  return lines;
}

void Fill(forms::Grid& g) {
  g.Redraw(false);
  g.Cols(kCols);
  g.Rows(1);
  for (const std::string& line : Lines()) g.AddItem(line);
  g.Redraw(true);
}

void BM_GridFill(benchmark::State& state) {
  for (auto _ : state) {
    forms::Grid g;
    Fill(g);
    benchmark::DoNotOptimize(g.Rows());
  }
}
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);

void BM_GridFillByCell(benchmark::State& state) {
  for (auto _ : state) {
    forms::Grid g;
    g.Redraw(false);
    g.Cols(kCols);
    g.Rows(kRows + 1);
    for (int r = 1; r <= kRows; ++r)
      for (int c = 0; c < kCols; ++c) g.TextMatrix(r, c, std::to_string(r + c));
    g.Redraw(true);
    benchmark::DoNotOptimize(g.Rows());
  }
}
BENCHMARK(BM_GridFillByCell)->Unit(benchmark::kMillisecond);

void BM_GridScrollByKeys(benchmark::State& state) {
  forms::Grid g;
  Fill(g);
  int events = 0;
  g.EnterCell = [&] { ++events; };
  g.Scroll = [&] { ++events; };
  for (auto _ : state) {
    g.Row(1);
    g.TopRow(1);
    for (int i = 1; i < kRows; ++i) g.UserKeyDown(forms::vbKeyDown);
    for (int i = 0; i < kRows / 20; ++i) g.UserKeyDown(forms::vbKeyPageUp);
  }
  benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_GridScrollByKeys)->Unit(benchmark::kMillisecond);

void BM_GridSort(benchmark::State& state) {
  forms::Grid g;
  Fill(g);
  bool ascending = true;
  for (auto _ : state) {
    g.Row(1);
    g.Col(static_cast<int>(state.range(0)));
    g.Sort(ascending ? forms::flexSortGenericAscending : forms::flexSortGenericDescending);
    ascending = !ascending;
  }
}
BENCHMARK(BM_GridSort)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
