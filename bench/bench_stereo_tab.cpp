// The stereonet tab over selected faults with the default display (Release, one core). Bounds:
//   net, subset legend and Frohlich triangle of 10,000 faults    under 0.5 s on the raster
//                                                                picture, under 0.8 s as SVG
//   the same drawing of 10,000 faults against 1,000              under 12 times (counter Ratio)
//   ClosestDataRow over 10,000 data                              under 5 ms
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/TreeView.h"
#include "processing/StereoTabBinding.h"
#include "processing/cProcessingSelection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

namespace pg = ProcessingGridColumns;

// Values come from the row number alone, so each run draws the same data. Row i = 100 gives dip
// 30, direction 100 (3700 mod 360), plunge 15, azimuth 100 and sense RX. 37 has no factor in
// common with 360, so every whole direction occurs, and apart from the name the rows repeat after
// 720.
std::vector<processing_test::DataRow> Faults(int n) {
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<std::size_t>(n));
  char dip[8], dir[8], pl[8], az[8];
  for (int i = 0; i < n; ++i) {
    const int d = 10 + i % 80, dd = (i * 37) % 360;
    std::snprintf(dip, sizeof dip, "%02d", d);
    std::snprintf(dir, sizeof dir, "%03d", dd);
    std::snprintf(pl, sizeof pl, "%02d", d / 2);
    std::snprintf(az, sizeof az, "%03d", dd);
    rows.push_back(processing_test::MakeDataRow("F" + std::to_string(i + 1), "1",
                                                {dip, dir, pl, az, i % 2 ? "NX" : "RX", "", std::to_string(i % 10)}));
  }
  return rows;
}

// A worksheet of n selected faults with their axes, and the tab's engine with the settings the
// worksheet loads by default.
struct Fixture {
  // Declared before the engine, so it is built first and destroyed last: the engine is bound to
  // the sheet and link held here.
  processing_test::ProcessingSheetFixture fx;
  cProcessingStereoInterface engine;
  explicit Fixture(int n) {
    fx.FillSelected(Faults(n));
    char text[8];
    for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r) {
      // The axes depend only on the row number, not on the fault beside them. Row 10 gives k = 70,
      // hence 70, 210, 10, 300, 40, 30, 30, 120; the remainders keep plunges below 90, trends
      // below 360 and the last two angles below 180.
      const int k = r * 7;
      const int values[8] = {k % 90, (k * 3) % 360, (k + 30) % 90, (k * 3 + 90) % 360, (k + 60) % 90, (k * 3 + 180) % 360,
                             (k * 3) % 180, (k * 3 + 90) % 180};
      for (int c = 0; c < 8; ++c) {
        std::snprintf(text, sizeof text, "%d", values[c]);
        // Relies on the eight axis columns being adjacent from colPPlunge on, in the order of
        // values.
        fx.grid.TextMatrix(r, pg::colPPlunge + c, text);
      }
    }
    BindStereoEngine(engine, fx.sheet, fx.link);
    EngineSettings s;
    s.Net.DisplayMagNorth = s.Net.DisplayDetails = s.Net.DisplayTitle = s.Net.DataColorPalette = true;
    s.Net.PlotData = s.Net.DisplaySlipDirections = s.Net.DisplayGreatCircles = true;
    s.Net.DisplayPBTaxes = s.Net.DisplayPaxis = s.Net.DisplayBaxis = s.Net.DisplayTaxis = true;
    s.Net.DisplaySHmax = s.Net.DisplayShmin = s.Net.UseAllData = true;
    s.Net.NetGridColor = 12632256;
    s.Net.FrohlichBackColor = 14737632;
    s.Rose.NetRoseColor = 8421504;
    s.Rose.RoseProjection = true;
    s.Rose.RoseBinSize = 1;
    s.Rose.RoseAperture = 5;
    s.Rose.RoseWeightingFactor = 0.9f;
    s.Rose.NetRoseLineamentColor = 16576;
    s.Rose.NetRoseOrder = 1;
    s.Graphics.Singles.fill(1);
    engine.Settings(s);
    engine.FormInitialize(true);
    // The transfer stays between the two FormInitialize calls and after the settings. Being done
    // in the constructor, it is no part of the timed drawings.
    engine.TransferData();
    engine.FormInitialize(false);
  }
  void Draw(bool svg) {
    // The switches are set again before each of the three drawings, so that each starts from the
    // same choice whatever the one before left.
    engine.SetExports(ExportSwitches{.SVG = svg});
    engine.StereoDrawPlot();
    engine.SetExports(ExportSwitches{.SVG = svg});
    engine.DrawSubsetlegend(fx.sheet.Ctl<forms::PictureBox>("pctStereonet", 1), 100,
                            mSubsetLegend::Rows(fx.sheet.Ctl<forms::TreeView>("tvwSubsetManager").Nodes()),
                            fx.sheet.Selection().Marked().Sets, fx.sheet.Selection().Marked().Subsets);
    engine.SetExports(ExportSwitches{.SVG = svg});
    engine.DrawFrohlich();
    // The fixture is shared between benchmarks, so the SVG switch must not stay on for the next
    // one.
    engine.SetExports(ExportSwitches{});
  }
};

// Each fixture is built at first use and kept until the program ends. Only 1000 and 10000 may be
// asked for: any other count shares the large slot and would get whatever was built there first.
Fixture& Shared(int n) {
  static std::unique_ptr<Fixture> small, large;
  std::unique_ptr<Fixture>& f = n == 1000 ? small : large;
  if (!f) f = std::make_unique<Fixture>(n);
  return *f;
}

// Arguments: the count of faults, SVG (0 the raster picture, 1 SVG).
void BM_StereoTabDrawing(benchmark::State& state) {
  Fixture& f = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.Draw(state.range(1) != 0);
    benchmark::DoNotOptimize(f.engine.Result().FrohlichPlotted);
  }
  // Gives a rate in faults per second: 5 iterations over 10,000 faults count as 50,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  if (state.range(1) != 0)
    state.counters["SVGbytes"] = static_cast<double>(f.engine.SVGgraphic(0).size() + f.engine.SVGgraphic(1).size() +
                                                     f.engine.SVGgraphic(2).size());
}
BENCHMARK(BM_StereoTabDrawing)->Args({1000, 0})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

// The drawing of 10,000 faults against that of 1,000, on the raster picture.
void BM_StereoTabScaling(benchmark::State& state) {
  // Both fixtures are fetched before the loop, so that building them does not enter the ratio.
  Fixture& small = Shared(1000);
  Fixture& large = Shared(10000);
  double ratio = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    small.Draw(false);
    const auto t1 = std::chrono::steady_clock::now();
    large.Draw(false);
    const auto t2 = std::chrono::steady_clock::now();
    // Ten times the faults at a linear cost gives about 10, as 40 ms against 4 ms. Each pass
    // overwrites the value, so the counter shows the last of the three.
    ratio = std::chrono::duration<double>(t2 - t1).count() / std::chrono::duration<double>(t1 - t0).count();
  }
  state.counters["Ratio"] = ratio;
}
BENCHMARK(BM_StereoTabScaling)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StereoClosestDataRow(benchmark::State& state) {
  Fixture& f = Shared(10000);
  // Draw first: the centre and radius read next are those of the drawn net.
  f.Draw(false);
  const float cx = f.engine.StereoNetCx(), cy = f.engine.StereoNetCy(), r = f.engine.StereoNetRadius();
  int k = 0;
  for (auto _ : state) {
    // Points off every datum, so that the whole list is searched.
    const float x = cx + 0.01f * r * static_cast<float>(k++ % 7);
    benchmark::DoNotOptimize(f.engine.ClosestDataRow(0, x, cy, 0.0001f));
  }
}
BENCHMARK(BM_StereoClosestDataRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
