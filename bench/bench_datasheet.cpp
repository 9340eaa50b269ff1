// Opening a data file in a data worksheet: LoadData of a generated own data file of 10,000 rows
// of mixed data types, with the validation and compilation of every row. Bound: under 1 s.
// Editing the opened worksheet: one commit of the cell editor (Enter, which copies the whole grid
// for Undo) and one header sort; each under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

#include "BenchDataFile.h"

namespace {

constexpr int kRows = 10000;

// Input columns 1 to 14 of row i: faults with slip lines on their planes, lineations, planes
// and poles, in four notations of the planes.
std::vector<std::string> Row(int i) {
  const std::string id = "B-" + std::to_string(i + 1);
  const int dip = 10 + i % 75, dir = (i * 37) % 360;
  auto three = [](int v) {
    std::string s = std::to_string(v);
    return std::string(3 - std::min<size_t>(3, s.size()), '0') + s;
  };
  switch (i % 4) {
    case 0:  // fault, slip line down the dip
      return {id, "11", "1", std::to_string(dip), three(dir), std::to_string(dip), three(dir), "N",
              "S", "2,0", "2", "2", "1,0", ""};
    case 1:  // fault, dip direction first
      return {id, "21", "1", three(dir), std::to_string(dip), std::to_string(dip), three(dir), "I",
              "S", "2,0", "2", "2", "1,0", ""};
    case 2:  // plane
      return {id, "11", "4", std::to_string(dip), three(dir), "", "", "X", "S", "2,0", "2", "2", "1,0", ""};
    default:  // line
      return {id, "11", "8", "", "", std::to_string(dip), three(dir), "X", "S", "2,0", "2", "2", "1,0", ""};
  }
}

const std::string& File() {
  static const std::string path = datasheet_bench::WriteDataFile("orvane_bench_10000_v2.ovx", kRows, Row);
  return path;
}

void BM_LoadDataWithValidation(benchmark::State& state) {
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  FakeMessageBox box;
  ScopedService<MessageBox> boxes(box);
  const std::string& path = File();
  int valid = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto ws = std::make_unique<frmOrvaneDataSheet>();
    ws->AutoRefreshLimit(500);
    ws->HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) ws->DefaultValues(i, DataGridColumns::FactoryDefaultValue(i));
    state.ResumeTiming();
    ws->LoadData(path, false, 0);
    state.PauseTiming();
    valid = ws->DataKnownValid() ? ws->DataCount() : -1;
    ws.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = valid;
}
BENCHMARK(BM_LoadDataWithValidation)->Unit(benchmark::kMillisecond)->Iterations(3);

// The worksheet opened once for the editing benchmarks, shown, its grid focused.
struct OpenedSheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxes{box};
  std::unique_ptr<frmOrvaneDataSheet> ws;
  OpenedSheet() {
    ws = std::make_unique<frmOrvaneDataSheet>();
    ws->AutoRefreshLimit(500);
    ws->HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) ws->DefaultValues(i, DataGridColumns::FactoryDefaultValue(i));
    ws->LoadData(File(), false, 0);
    ws->Show();
    ws->fgData().SetFocus();
  }
};

// A comment typed into a cell of row 5000 and committed with Enter.
void BM_EditorCommit(benchmark::State& state) {
  OpenedSheet s;
  forms::Grid& g = s.ws->fgData();
  for (auto _ : state) {
    state.PauseTiming();
    g.Row(5000);
    g.Col(DataGridColumns::colComments);
    g.UserKey('A', 0, 'a');
    state.ResumeTiming();
    s.ws->txtEdit().UserKeyDown(forms::vbKeyReturn);
  }
  std::size_t copied = 0;
  while (s.ws->UndoRecord().CopiedRow(copied)) ++copied;
  state.counters["grid rows copied"] = static_cast<double>(copied);
}
BENCHMARK(BM_EditorCommit)->Unit(benchmark::kMillisecond)->Iterations(5);

// A double-click on the header of the Id column.
void BM_HeaderSort(benchmark::State& state) {
  OpenedSheet s;
  forms::Grid& g = s.ws->fgData();
  for (auto _ : state) g.UserDblClickCell(1, DataGridColumns::colId);
  benchmark::DoNotOptimize(g.TextMatrix(3, 1));
}
BENCHMARK(BM_HeaderSort)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
