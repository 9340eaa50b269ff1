// The P-B-T drawings: a whole redraw of the tab (main net with every layer, insert, three axis
// nets) made as SVG text over 1,000 and 10,000 data, repeated and as the first export, and the
// pick of the datum under the cursor on the main net over 10,000 data.
#include "processing/PbtTabBinding.h"
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingPBTInterface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "PbtBenchRows.h"

namespace {

using pbt_bench::Rows;

struct Tab {
    processing_test::ProcessingSheetFixture fx;
    cProcessingPBTInterface engine;

    explicit Tab(int n)
    {
        fx.FillSelected(Rows(n));
        for (int i = 0; i <= 4; ++i) {
            auto& p = fx.sheet.Ctl<forms::PictureBox>("pctPBT", i);
            p.Width((i == 0 ? 400 : 200) * 15);
            p.Height((i == 0 ? 300 : i == 4 ? 100 : 200) * 15);
        }
        BindPbtEngine(engine, fx.sheet, fx.link);
        ChangeSettings(engine, [&](EngineSettings& v) {
          v.Stat.LimitAngle = 30;
          for (bool* f : {&v.Net.PlotData, &v.Net.DisplayGreatCircles, &v.Net.DisplayPoles,
                          &v.Net.DisplayPBTaxes, &v.Net.DisplayPaxis, &v.Net.DisplayBaxis, &v.Net.DisplayTaxis,
                          &v.Stress.DrawStressAxis, &v.Stress.PlotHistogram, &v.Net.DisplayTitle,
                          &v.Net.DisplayFrohlichTriangle})
            *f = true;
        });
        engine.TransferData(false, false);
        engine.ProcessPBT();
    }
};

void RedrawSvg(Tab& tab)
{
    tab.engine.SetExports(ExportSwitches{.SVG = true});
    tab.engine.PBTRedraw();
    tab.engine.SetExports(ExportSwitches{});
}

// A redraw of the tab as the user repeats it: the pictures were drawn and exported before, so the
// drawers' texts have their room already.
void BM_PBTRedrawSvg(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Tab tab(n);
    RedrawSvg(tab);
    for (auto _ : state) {
        tab.engine.SetExports(ExportSwitches{.SVG = true});
        tab.engine.PBTRedraw();
        tab.engine.SetExports(ExportSwitches{});
        benchmark::DoNotOptimize(tab.engine.SVGgraphic(0).size());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["svg_bytes"] = static_cast<double>(tab.engine.SVGgraphic(0).size());
}
BENCHMARK(BM_PBTRedrawSvg)->Arg(1000)->Arg(10000)->MinTime(3)->Unit(benchmark::kMillisecond);

// The first export after the data were processed: every text grows from nothing.
void BM_PBTRedrawSvgFirst(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto tab = std::make_unique<Tab>(n);
        state.ResumeTiming();
        RedrawSvg(*tab);
        state.PauseTiming();
        tab.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PBTRedrawSvgFirst)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The bound on the redraw: 10,000 data within 12 times the time of 1,000, both repeated redraws
// measured in the same run; the ratio is reported as a counter.
void BM_PBTRedrawSvgRatio(benchmark::State& state)
{
    Tab small(1000), large(10000);
    RedrawSvg(small);
    RedrawSvg(large);
    auto seconds = [](Tab& tab, int repeats) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i) RedrawSvg(tab);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
    };
    double ratio = 0;
    for (auto _ : state) ratio = seconds(large, 3) / seconds(small, 10);
    state.counters["ratio_10000_to_1000"] = ratio;
    state.counters["bound"] = 12;
}
BENCHMARK(BM_PBTRedrawSvgRatio)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_PBTClosestDataRow(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Tab tab(n);
    tab.engine.PBTDrawPlot();
    // A cursor on a datum, so the pick goes on to find its grid row.
    float x = tab.engine.NetCx(), y = tab.engine.NetCy();
    for (int step = 0; step < 400 && tab.engine.ClosestDataRow(0, x, y, 2.0f) == 0; ++step) {
        x = tab.engine.NetCx() + tab.engine.NetRadius() * 0.9f * static_cast<float>(step % 20 - 10) / 10.0f;
        y = tab.engine.NetCy() + tab.engine.NetRadius() * 0.9f * static_cast<float>(step / 20 - 10) / 10.0f;
    }
    int row = 0;
    for (auto _ : state) benchmark::DoNotOptimize(row = tab.engine.ClosestDataRow(0, x, y, 2.0f));
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["row"] = row;
}
BENCHMARK(BM_PBTClosestDataRow)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
