// The processing options and the graphs' read-out (Release, one core). Bounds:
//   one read-out move over the P-B-T net of 10,000 data            under 5 ms
//   an options Apply reaching four worksheets against the sum of    within 1.2 times
//   their own re-runs of the same tab (counter Ratio)
#include "PbtBenchRows.h"
#include "engines/cProcessingPBTInterface.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingMethodSettings.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

namespace {

// A worksheet of n selected P-B-T data shown on the P-B-T tab.
struct Sheet {
  processing_test::ProcessingSheetFixture fx;
  explicit Sheet(int n) {
    fx.FillSelected(pbt_bench::Rows(n));
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(4);
  }
};

void BM_ReadOutMoveOverTheKinematicNet(benchmark::State& state) {
  static std::unique_ptr<Sheet> s;
  if (!s) s = std::make_unique<Sheet>(10000);
  frmOrvaneProcessingSheet& w = s->fx.sheet;
  auto& net = w.Ctl<forms::PictureBox>("pctPBT", 0);
  cProcessingPBTInterface& e = w.PBTEngine();
  const float cx = e.NetCx(), cy = e.NetCy(), r = e.NetRadius();
  net.UserMouseDown(1, 0, cx, cy);
  int k = 0;
  for (auto _ : state) {
    // Moves across the net, each to a new place, so that each is read out and searched.
    const float dx = 0.8f * r * static_cast<float>(k % 41 - 20) / 20, dy = 0.5f * r * static_cast<float>(k % 13 - 6) / 6;
    ++k;
    net.UserMouseMove(1, 0, cx + dx, cy + dy);
    benchmark::DoNotOptimize(w.PointerPart().ClosestDataRow());
  }
  net.UserMouseUp(1, 0, cx, cy);
  // An options Apply reaches every loaded worksheet: this one goes before the next benchmark.
  s.reset();
}
BENCHMARK(BM_ReadOutMoveOverTheKinematicNet)->Unit(benchmark::kMillisecond);

// Four worksheets of 1,000 data on the P-B-T tab: one Apply against each worksheet's own re-run.
void BM_OptionsApplyToFourWorksheets(benchmark::State& state) {
  static std::array<std::unique_ptr<Sheet>, 4> sheets;
  for (auto& s : sheets)
    if (!s) s = std::make_unique<Sheet>(1000);
  frmOrvaneProcessingSheet& first = sheets[0]->fx.sheet;
  first.Ctl<forms::Menu>("mnuDataProcessingOptions").UserClick();
  frmDialog_ProcessingOptions& d = first.MethodSettingsPart().ProcessingOptionsDialog();
  // Summed over the iterations, alternating, so that the load of the machine weighs on both alike.
  double own = 0, apply = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (auto& s : sheets) {
      frmOrvaneProcessingSheet& w = s->fx.sheet;
      const bool autoUpdate = w.Flags().bAutoUpdate;
      w.Flags().bAutoUpdate = true;
      w.sstProcessing_Click(-4);
      w.Flags().bAutoUpdate = autoUpdate;
    }
    const auto t1 = std::chrono::steady_clock::now();
    d.Apply(false);
    const auto t2 = std::chrono::steady_clock::now();
    own += std::chrono::duration<double>(t1 - t0).count();
    apply += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["Ratio"] = own > 0 ? apply / own : 0;
  // The data the worksheets' last runs took: runs over worksheets that lost their data are no measure.
  double data = 0;
  for (auto& s : sheets) data += s->fx.sheet.PBTEngine().DataCount();
  state.counters["data"] = data;
  d.UnloadForm();
}
BENCHMARK(BM_OptionsApplyToFourWorksheets)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
