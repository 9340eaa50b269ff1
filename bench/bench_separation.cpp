// Separations by stress on a processing grid of 10,000 rows (5,000 focal mechanisms of two
// planes each) with the optimisation's result values: the focal-plane command and each
// assessment of the separation dialog, each under 0.3 s once the engine's re-read of the grid in
// their refresh (BM_EngineReRead, timed alone) is taken off; and the classifications of the rules
// class beside a hand-written loop doing the same work (ratio within 3).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "BenchTensor.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/ShearTabBinding.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmDialog_FocalPlanes.h"
#include "processing/cProcessingStressSeparation.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

using namespace processing_test;
namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;
// Must stay even: consecutive rows are paired as the two planes of one mechanism, so 10,000 rows
// give M1 to M5000.
constexpr int kRows = 10000;

// Formats into eight bytes, so at most seven characters survive and snprintf cuts anything longer.
// The angles passed here need two or three.
std::string Digits(int v, const char* format) {
  char b[8];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

// 10,000 faults read and processed by the worksheet's own optimisation engine, then shown as
// 5,000 focal mechanisms ("M1-a", "M1-b", ...) of data type 5; the optimisation tab in front.
struct Sheet {
  // Members are constructed in this order and destroyed in reverse, so the store, the message box
  // and their guards exist before the fixture and outlive it.
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ProcessingSheetFixture fx;
  std::vector<std::string> indexes;
  // The title Restore puts back. BM_AssessIndexes replaces it, because its assessment works from
  // another result display.
  std::string title = "Optimisation Results (Resolved stress)";

  Sheet() {
    fx.sheet.Show();
    std::vector<DataRow> rows;
    rows.reserve(kRows);
    const char* const senses[] = {"ND", "NS", "ID", "IS"};
    for (int i = 0; i < kRows; ++i) {
      // 37 shares no factor with 70, nor 83 with 360, so the dips run through all of 15 to 84 and
      // the directions through all of 0 to 359. For i = 2 the dip is 15 + 74 % 70 = 19 and the
      // direction 166; the row then gets the texts 19, 166, 09, 186, ID and 2,0.
      const int dip = 15 + (i * 37) % 70, dir = (i * 83) % 360;
      rows.push_back(Fault("F" + std::to_string(i + 1), Digits(dip, "%02d"), Digits(dir, "%03d"),
                           Digits(dip / 2, "%02d"), Digits((dir + 20) % 360, "%03d"), senses[i % 4],
                           std::to_string(i % 5) + ",0"));
    }
    fx.FillSelected(rows);
    cProcessingShearInterface& e = fx.sheet.ShearEngine();
    BindShearEngine(e, fx.sheet, fx.sheet);
    ChangeOptionValues(e, [&](ProcessingOptionValues& o) {
      o.OptimFct = MisfitFunction::CompositeSineMin;
      o.FctMax = 360;
      o.FctExp = 2;
      o.ShearFctMax = 30;
    });
    GiveStartingTensor(e, {"80/010", "10/190", "00/100"}, {"100", "55", "10"}, "0.1", "0.5");
    // This first run sees the rows as the faults filled in above. The ids and type 5 are written
    // only afterwards, so the runs made by Restore are the first with the mechanism rows in the
    // grid.
    Process();
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(fx.grid); ++r) {
      // k counts data rows from 0: k = 0 and 1 become M1-a and M1-b, k = 2 and 3 become M2-a and
      // M2-b.
      const int k = r - pg::kFirstDataRow;
      fx.grid.TextMatrix(r, pg::colId, "M" + std::to_string(k / 2 + 1) + (k % 2 ? "-b" : "-a"));
      fx.grid.TextMatrix(r, pg::colType, "5");
    }
    fx.sheet.sstProcessingTabDesactivate(true);
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(6);
    fx.sheet.sstProcessingTabDesactivate(false);
    fx.sheet.SubsetTree().Fill();
    fx.sheet.MarkSelectedData(false);
    fx.sheet.ActiveTitle("Optimisation Results (Resolved stress)");
    // The snapshot is taken last, after the tree and the marks are set up. Entry r - kFirstDataRow
    // belongs to grid row r, an offset that Restore and Changed repeat.
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(fx.grid); ++r)
      indexes.push_back(fx.grid.TextMatrix(r, pg::colWorkingIndex));
  }
  // The engine's result values as the optimisation leaves them.
  void Process() {
    cProcessingShearInterface& e = fx.sheet.ShearEngine();
    e.TransferData(false, false);
    // Weighting is switched off between the transfer and the processing, so ProcessShear runs
    // unweighted on each call.
    ChangeOptionValues(e, [&](ProcessingOptionValues& o) { o.WeightingMode = 0; o.Weighting = false; });
    e.ProcessShear();
  }
  // The indexes of the start and the optimisation's result shown again (the command's refresh
  // re-reads the new selection).
  void Restore() {
    // Only the index and selection cells are written back; the ids and the type stay as the
    // constructor left them. The cells come before Process, so that the engine runs with the full
    // selection in the grid.
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(fx.grid); ++r) {
      fx.grid.TextMatrix(r, pg::colWorkingIndex, indexes[static_cast<std::size_t>(r - pg::kFirstDataRow)]);
      fx.grid.TextMatrix(r, pg::colSelected, "True");
    }
    Process();
    fx.sheet.ActiveTitle(title);
  }
  // Stops at the first row whose index differs from the snapshot. The benchmarks use it to reject
  // a run that timed a command without effect.
  bool Changed() const {
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(fx.grid); ++r)
      if (fx.grid.TextMatrix(r, pg::colWorkingIndex) != indexes[static_cast<std::size_t>(r - pg::kFirstDataRow)])
        return true;
    return false;
  }
};

void BM_FocalPlaneCommand(benchmark::State& state) {
  Sheet s;
  // The command shows its dialog modally, and this handler presses OK in place of a user. The cast
  // is to a reference, so any other form throws std::bad_cast instead of being confirmed silently.
  forms::Application::ScopedModalLoop loop(
      [](forms::Form& f) { dynamic_cast<frmDialog_FocalPlanes&>(f).OKButton.UserClick(); });
  for (auto _ : state) {
    s.fx.sheet.StressSeparation().mnuDataSeparateFocalPlanes_Click();
    // Restoring reruns the engine over all rows, so it is kept out of the measured time.
    state.PauseTiming();
    s.Restore();
    state.ResumeTiming();
  }
  // Every timed pass ends with Restore, which leaves nothing to compare. One more untimed run, not
  // restored, provides the indexes that Changed checks.
  s.fx.sheet.StressSeparation().mnuDataSeparateFocalPlanes_Click();
  if (!s.Changed()) state.SkipWithError("no index changed");
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_FocalPlaneCommand)->Unit(benchmark::kMillisecond);

void BM_AssessMisfitResolvedStress(benchmark::State& state) {
  Sheet s;
  for (auto _ : state) {
    s.fx.sheet.StressSeparation().fDialog_SeparateFSD_AssessMisfitResolvedStress(
        false, false, static_cast<int>(state.range(0)), 20, {1, 2});
    state.PauseTiming();
    s.Restore();
    state.ResumeTiming();
  }
  s.fx.sheet.StressSeparation().fDialog_SeparateFSD_AssessMisfitResolvedStress(
      false, false, static_cast<int>(state.range(0)), 20, {1, 2});
  if (!s.Changed()) state.SkipWithError("no index changed");
  state.counters["rows"] = kRows;
}
// 0 function value, 1 Alpha.
BENCHMARK(BM_AssessMisfitResolvedStress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AssessFractureType(benchmark::State& state) {
  Sheet s;
  const std::vector<int> types{0, 1, 2, 3, 4, 5, 0};
  for (auto _ : state) {
    s.fx.sheet.StressSeparation().fDialog_SeparateFSD_AssessFractureType(false, false, types);
    state.PauseTiming();
    s.Restore();
    state.ResumeTiming();
  }
  s.fx.sheet.StressSeparation().fDialog_SeparateFSD_AssessFractureType(false, false, types);
  if (!s.Changed()) {
    const auto& e = s.fx.sheet.ShearEngine();
    int w = 0;
    // The engine's data are numbered from 1 to ne, hence the start at 1. With ne = 0 the count
    // stays 0.
    for (int d = 1; d <= e.Data().ne; ++d) w += e.Data().DatumWeight[static_cast<std::size_t>(d)] != 0.0f;
    // Static, so that the characters handed to SkipWithError remain valid after this function
    // returns.
    static std::string m;
    m = "tab " + std::to_string(s.fx.sheet.CurrentTab()) + " box " + std::to_string(s.box.Count()) + " ne " + std::to_string(e.Data().ne) + " weights " + std::to_string(w) + " row1 " + std::to_string(e.Data().DatumGridRow[1]) + " title " + s.fx.sheet.ActiveTitle() + " idx " + s.fx.grid.TextMatrix(2, 14) + " sel " + s.fx.grid.TextMatrix(2, 2) + " type " + std::to_string(e.Data().FractureTypeCode[1]);
    state.SkipWithError(m.c_str());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_AssessFractureType)->Unit(benchmark::kMillisecond);

void BM_AssessIndexes(benchmark::State& state) {
  Sheet s;
  // Only slots 1 and 2 receive a tensor; the others stay empty optionals.
  std::vector<std::optional<StressTensor>> tensors(6);
  auto tensorOf = [](const char* s1, const char* s2, const char* s3, const char* phi) {
    GivenStressTensor t;
    t.GiveAxis(0, s1);
    t.GiveAxis(1, s2);
    t.GiveAxis(2, s3);
    t.Given.Phi = stress_text::ParseRatio(phi);
    t.Given.R = stress_text::ParseRatio("0.5");
    return t.Value();
  };
  tensors[1] = tensorOf("80/010", "10/190", "00/100", "0.1");
  tensors[2] = tensorOf("10/010", "80/190", "00/100", "0.3");
  s.title = "Function values";
  const std::vector<int> idx{0, 1, 2, 3, 4, 5, 9};
  // Applies both tensors, then sets the title. It has to follow every Restore, which reruns the
  // engine's own processing, and also runs once before the first timed pass.
  auto apply = [&] {
    s.fx.sheet.StressSeparation().fDialog_SeparateFSD_ApplyTensors(2, tensors);
    s.fx.sheet.ActiveTitle(s.title);
  };
  apply();
  for (auto _ : state) {
    s.fx.sheet.StressSeparation().fDialog_SeparateFSD_AssessIndexes(2, idx);
    state.PauseTiming();
    s.Restore();
    apply();
    state.ResumeTiming();
  }
  s.fx.sheet.StressSeparation().fDialog_SeparateFSD_AssessIndexes(2, idx);
  if (!s.Changed()) state.SkipWithError("no index changed");
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_AssessIndexes)->Unit(benchmark::kMillisecond);

// The refresh's re-read of the selected rows by the optimisation engine, timed alone.
void BM_EngineReRead(benchmark::State& state) {
  Sheet s;
  for (auto _ : state) s.fx.sheet.TransferData(false);
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_EngineReRead)->Unit(benchmark::kMillisecond);

// ---- The classifications beside hand-written loops --------------------------------------------

struct Values {
  std::vector<float> value;
  std::vector<int> best, type;
  Values() {
    for (int i = 0; i < kRows; ++i) {
      // Values run from 0.0 to 59.9 in tenths. As 37 and 600 share no factor, each block of 600
      // holds every tenth once: 301 values up to the limit of 30 and 299 above it, so both
      // branches are well used.
      value.push_back(static_cast<float>((i * 37) % 600) / 10.0f);
      best.push_back(i % 7);
      type.push_back(i % 6);
    }
  }
};

void BM_ClassifyByRules(benchmark::State& state) {
  const Values v;
  const std::vector<int> misfit{1, 2}, subsets{0, 1, 2, 3, 4, 5, 9}, types{0, 1, 2, 3, 4, 5, 0};
  // One output vector serves all three calls and every pass, as in the hand-written loop, so that
  // both sides reuse storage in the same way.
  std::vector<int> out;
  for (auto _ : state) {
    Rules::LimitMinors(v.value, 30, misfit, out);
    benchmark::DoNotOptimize(out.data());
    Rules::BestTensorMinors(v.best, subsets, out);
    benchmark::DoNotOptimize(out.data());
    Rules::FractureTypeMinors(v.type, types, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_ClassifyByRules)->Unit(benchmark::kMicrosecond);

// The same three classifications written out.
void BM_ClassifyByHand(benchmark::State& state) {
  const Values v;
  const std::vector<int> misfit{1, 2}, subsets{0, 1, 2, 3, 4, 5, 9}, types{0, 1, 2, 3, 4, 5, 0};
  // Position in types for each fracture type code 0 to 5. Code 4 maps to position 3 and so gives
  // 3; code 3 maps to position 0, which means no index and gives -1.
  static constexpr int kRow[6] = {5, 1, 2, 0, 3, 4};
  std::vector<int> out;
  for (auto _ : state) {
    out.resize(v.value.size());
    // NaN is tested first because NaN > 30 is false and would otherwise fall into the first class.
    // A value of exactly 30 also takes the first class.
    for (std::size_t i = 0; i < v.value.size(); ++i)
      out[i] = std::isnan(v.value[i]) ? -1 : misfit[v.value[i] > 30 ? 1 : 0];
    benchmark::DoNotOptimize(out.data());
    out.resize(v.best.size());
    for (std::size_t i = 0; i < v.best.size(); ++i) {
      const int b = v.best[i];
      // Tensor 0 and numbers above 6 give -1, so subsets[0] is never read. Number 6 gives 9, the
      // last entry.
      out[i] = b >= 1 && b <= 6 ? subsets[static_cast<std::size_t>(b)] : -1;
    }
    benchmark::DoNotOptimize(out.data());
    out.resize(v.type.size());
    for (std::size_t i = 0; i < v.type.size(); ++i) {
      const int row = kRow[v.type[i]];
      out[i] = row == 0 ? -1 : types[static_cast<std::size_t>(row)];
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_ClassifyByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
