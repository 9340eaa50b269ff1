// Auto Reject of the right dihedron tab over 1,000 and 5,000 faults, beside one full right
// dihedron processing of the same data (the transfer of the grid and the processing). Auto
// Reject re-processes the data after each of its separations (11 rounds at most), so its time
// is to stay within 12 processings. The faults are of varied orientation and slip, so that
// every round finds data to reject. Each Auto Reject starts from the same indexes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"
#include "datasheet/DataGridColumns.h"
#include "engines/cProcessingDiederInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDiederCommandsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

constexpr double kDeg = 3.14159265358979 / 180.0;

std::string Digits(double v, int width) {
  char b[8];
  std::snprintf(b, sizeof b, "%0*d", width, static_cast<int>(std::lround(v)) % 360);
  return b;
}

// n faults of varied orientation, each slip line in its plane, working index 1,0.
std::vector<processing_test::DataRow> FaultRows(int n) {
  static const char* const codes[] = {"NX", "ND", "IS", "IX", "NS", "ID"};
  std::vector<processing_test::DataRow> rows;
  for (int i = 1; i <= n; ++i) {
    const double dip = 10 + std::fmod(i * 17.3, 79.0);
    const double dipDir = std::fmod(i * 47.9, 360.0);
    const double rake = std::fmod(i * 31.7, 180.0);
    const double strike = dipDir - 90.0;
    const double plunge = std::asin(std::sin(dip * kDeg) * std::sin(rake * kDeg)) / kDeg;
    const double azimuth =
        strike + std::atan2(std::cos(dip * kDeg) * std::sin(rake * kDeg), std::cos(rake * kDeg)) / kDeg;
    rows.push_back(processing_test::Fault("F" + std::to_string(i), Digits(dip, 2), Digits(dipDir, 3),
                                          Digits(std::max(1.0, plunge), 2),
                                          Digits(std::fmod(azimuth + 720.0, 360.0), 3), codes[i % 6], "1,0"));
  }
  return rows;
}

// A processing worksheet on its right dihedron tab with n faults ticked in the subset tree.
struct Sheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  processing_test::ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  std::vector<std::string> indexes;

  explicit Sheet(int n) {
    sheet.Show();
    sheet.AutoRefreshLimit(1000000);
    fx.Fill(FaultRows(n));
    sheet.SubsetTree().Fill();
    sheet.MarkSelectedData(false);
    sheet.Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(5);
    for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r)
      indexes.push_back(fx.grid.TextMatrix(r, ProcessingGridColumns::colWorkingIndex));
  }
  // Back to the indexes of the start, processed again.
  void Restore() {
    for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r)
      fx.grid.TextMatrix(r, ProcessingGridColumns::colWorkingIndex,
                         indexes[static_cast<std::size_t>(r - fx.FirstDataRow())]);
    sheet.SubsetTree().Fill();
    sheet.MarkSelectedData(false);
    sheet.TransferData(true);
  }
};

void BM_DiederProcessing(benchmark::State& state) {
  Sheet s(static_cast<int>(state.range(0)));
  cProcessingDiederInterface& e = s.sheet.DiederEngine();
  for (auto _ : state) {
    e.ResetInitialDataNumber(0);
    e.TransferData(false, true);
    benchmark::DoNotOptimize(e.Result().Gcount.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DiederAutoReject(benchmark::State& state) {
  Sheet s(static_cast<int>(state.range(0)));
  cProcessingDiederInterface& e = s.sheet.DiederEngine();
  // One full processing of the same data, the unit of the bound.
  s.Restore();
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) {
    e.ResetInitialDataNumber(0);
    e.TransferData(false, true);
  }
  const double processing = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 3;
  int rejected = 0, rounds = 0;
  double autoReject = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.Restore();
    const int before = e.DataCount(), steps = e.SeparationStep();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    s.sheet.DiederCommands().cmdDiederAutomaticSeparation_Click();
    autoReject += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rejected = before - e.DataCount();
    rounds = e.SeparationStep() - steps;
  }
  state.counters["rejected"] = rejected;
  state.counters["rounds"] = rounds;
  state.counters["processings"] = autoReject / static_cast<double>(state.iterations()) / processing;
  state.counters["bound"] = 12;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_DiederProcessing)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiederAutoReject)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
