// The optimisation engine's drawings: the uncertainties of the optimised tensor (343 perturbed
// tensors and their regimes, whatever the number of data), the tendency domains sampled over the
// net, and one result net with every layer over 5,000 data, on screen and as SVG text.
#include "engines/EngineSettingsSupport.h"
#include "engines/MohrSheetSupport.h"
#include "engines/ShearSearchSupport.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

#include <benchmark/benchmark.h>

namespace {

using namespace shear_test;

// Processed faults of a known tensor on the optimisation tab's pictures, every layer switched on.
struct Tab : SearchSheet {
  explicit Tab(int n) : SearchSheet(MakeTensor(70, 20, 10, 200, 0.4), n) {
    engine.CurveDisplay(nullptr);
    mohr_test::PushGraphicDefaults(engine);
    sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0).Move(0, 0, 9000, 7500);
    sheet.Ctl<forms::PictureBox>("pctShearStereonet", 1).Move(0, 0, 1800, 1800);
    cProcessingShearInterface& e = engine;
    ResultNetLayersOn(e);
    UncertaintyPlotsOn(e);
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Rose.NetRoseBG = true;
      v.Rose.NetRoseOrder = 1;
    });
    const KnownTensor t = MakeTensor(70, 20, 10, 200, 0.4);
    Start(t);
    Box("txtShearRPrimeValue").Text("0.4");
    // Stability ranges of some degrees about each axis and of R', as the optimum check leaves them.
    const auto seven = [](std::array<float, 8>& a, float x, float l, float h) {
      const float v[] = {0, x - l, x - 2 * l / 3, x - l / 3, x, x + h / 3, x + 2 * h / 3, x + h};
      for (int i = 1; i <= 7; ++i) a[static_cast<std::size_t>(i)] = v[i];
    };
    ShearStabilityRanges ranges;
    seven(ranges.sngS1RotationRange, 0, 6, 9);
    seven(ranges.sngS2RotationRange, 0, 6, 9);
    seven(ranges.sngS3RotationRange, 0, 6, 9);
    seven(ranges.sngRPrimeRange, 0.4f, 0.3f, 0.3f);
    e.TakeStabilityRanges(ranges);
  }
};

// Bound: 50 ms, independent of the number of data.
void BM_ShearProcessUncertainties(benchmark::State& state) {
  Tab tab(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    tab.engine.ProcessUncertainties();
    benchmark::DoNotOptimize(tab.engine.NetFigures().sngSHmaxMean);
  }
}
BENCHMARK(BM_ShearProcessUncertainties)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// Bound: 0.5 s for the 1,008 samples.
void BM_ShearTendencyDomains(benchmark::State& state) {
  Tab tab(100);
  for (auto _ : state) {
    tab.engine.TendencyDomains(tab.engine.Tensor().Tsmax);
    benchmark::DoNotOptimize(tab.engine.NetFigures().intSlipDomainCount);
  }
  state.counters["samples"] = tab.engine.NetFigures().intSlipDomainCount;
}
BENCHMARK(BM_ShearTendencyDomains)->Unit(benchmark::kMillisecond);

// Bound: 0.5 s for the result net of 5,000 data (argument 1: as SVG text, 0: on screen only).
void BM_ShearResultNet(benchmark::State& state) {
  Tab tab(5000);
  tab.engine.ProcessUncertainties();
  const bool svg = state.range(0) != 0;
  const auto draw = [&] {
    tab.engine.SetExports(ExportSwitches{.SVG = svg});
    tab.engine.ShearDrawPlot();
    tab.engine.ShearPlotUncertainties();
    tab.engine.SetExports(ExportSwitches{});
  };
  draw();  // the tab was drawn before: the texts have their room
  for (auto _ : state) {
    draw();
    benchmark::DoNotOptimize(tab.engine.SVGgraphic(0).size());
  }
  state.SetItemsProcessed(state.iterations() * 5000);
  if (svg) state.counters["svg_bytes"] = static_cast<double>(tab.engine.SVGgraphic(0).size());
}
BENCHMARK(BM_ShearResultNet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
