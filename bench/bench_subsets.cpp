// Index changes on a processing grid of 10,000 data. The rewrite of working indexes by the rules
// class beside a hand-written loop doing the same string work (ratio within 3); a slip-sense
// separation on all data with its refresh (the engine of the shown tab does not re-read: the data
// sheet tab is shown), its Undo, a query of ten words and a paste of 10,000 lines, each under
// 0.5 s.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

using namespace processing_test;
namespace pg = ProcessingGridColumns;
constexpr int kRows = 10000;

std::vector<std::string> Indexes() {
  std::vector<std::string> v;
  v.reserve(kRows);
  for (int i = 0; i < kRows; ++i) v.push_back(std::to_string(i % 100) + "," + std::to_string(i % 10));
  return v;
}

void BM_RewriteByRules(benchmark::State& state) {
  const std::vector<std::string> in = Indexes();
  std::vector<std::string> out(in.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = cSubsetIndexRules::WithMinor(in[i], static_cast<int>(i % 10));
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_RewriteByRules)->Unit(benchmark::kMicrosecond);

// The same string work written out: the major part, the separator and the digit.
void BM_RewriteByHand(benchmark::State& state) {
  const std::vector<std::string> in = Indexes();
  std::vector<std::string> out(in.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < in.size(); ++i) {
      const std::string& s = in[i];
      out[i] = s.substr(0, s.size() - 2) + mOrvaneMain::DecimalSeparator + static_cast<char>('0' + i % 10);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_RewriteByHand)->Unit(benchmark::kMicrosecond);

// A worksheet of 10,000 faults on the data sheet tab, its tree built and every row selected.
struct Sheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  FakeClipboard clipboard;
  ScopedService<Clipboard> clipboardGuard{clipboard};
  ProcessingSheetFixture fx;
  Sheet() {
    fx.sheet.Show();
    std::vector<DataRow> rows;
    rows.reserve(kRows);
    for (int i = 1; i <= kRows; ++i) {
      DataRow d = Fault("F" + std::to_string(i), "30", "090", "20", "120", "N", std::to_string(i % 5) + ",0");
      d[DataGridColumns::colComments] = i % 3 ? "fault plane north side" : "bedding";
      rows.push_back(d);
    }
    fx.Fill(rows);
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(fx.grid); ++r) {
      fx.grid.TextMatrix(r, pg::colSense, r % 2 ? "NX" : "XD");
      fx.grid.TextMatrix(r, pg::colComments, r % 3 ? "fault plane north side" : "bedding");
    }
    fx.sheet.sstProcessingTabDesactivate(true);
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(0);
    fx.sheet.sstProcessingTabDesactivate(false);
    fx.sheet.SubsetTree().Fill();
    fx.sheet.MarkSelectedData(false);
  }
};

void BM_SeparationAndUndoOnAllData(benchmark::State& state) {
  Sheet s;
  const std::vector<int> slip{-1, 3, -1, -1, 4, -1, -1, -1, -1, -1};
  for (auto _ : state) {
    s.fx.sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplySlipSenseSeparation(2, slip);
    if (state.range(0) == 1)
      s.fx.sheet.IndexCommandsPart().mnuEditUndo_Click();
    else {
      state.PauseTiming();
      s.fx.sheet.IndexCommandsPart().mnuEditUndo_Click();
      state.ResumeTiming();
    }
  }
  state.counters["rows"] = kRows;
}
// 0: the separation alone; 1: the separation and its Undo.
BENCHMARK(BM_SeparationAndUndoOnAllData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TenWordQuery(benchmark::State& state) {
  Sheet s;
  for (auto _ : state)
    s.fx.sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyQuerySeparation(
        2, 0, 1, "fault plane north side a b c d e f", false, {-1, 1, 2});
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_TenWordQuery)->Unit(benchmark::kMillisecond);

void BM_PasteTenThousandLines(benchmark::State& state) {
  Sheet s;
  std::string clip;
  for (int i = 0; i < kRows; ++i) clip += std::to_string(i % 100) + ",3\tF" + std::to_string(i) + "\r\n";
  s.clipboard.SetText(clip);
  for (auto _ : state) {
    s.fx.grid.Row(pg::kFirstDataRow);
    s.fx.sheet.IndexCommandsPart().mnuEditPaste_Click();
  }
  state.counters["rows"] = kRows;
  if (s.fx.grid.TextMatrix(pg::LastDataRow(s.fx.grid), pg::colWorkingIndex) != "99" + mOrvaneMain::DecimalSeparator + "3")
    state.SkipWithError("the last row was not pasted");
}
BENCHMARK(BM_PasteTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
