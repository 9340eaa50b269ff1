// Right dihedron counting over the 384-node grid: node counts alone (mode 1) and a whole
// processing run's two passes (node counts, then counting deviations), beside a minimal loop
// that forms two scalar products per datum and node and accumulates a weighted count, the
// least arithmetic a count of two dihedra by their plane normals needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "processing/DiederTabBinding.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingDiederInterface.h"
#include "../tests/processing/ProcessingSheetFixture.h"

namespace {

constexpr double kDeg = 3.14159265358979 / 180.0;

// n faults of varied orientation, each slip line in its plane.
void FillFaults(cProcessingDiederInterface& e, int n)
{
    static const char* const codes[] = {"NX", "ND", "IS", "IX", "NS", "ID"};
    DiederInput in = e.Input();
    in.PlaneDip.assign(n + 1, 0.0f);
    in.PlaneDipDir.assign(n + 1, 0.0f);
    in.LinePlunge.assign(n + 1, 0.0f);
    in.LineAzimuth.assign(n + 1, 0.0f);
    in.SenseCode.assign(n + 1, "");
    in.ActivationCode.assign(n + 1, 0);
    in.DataWeight.assign(n + 1, 1.0f);
    for (int i = 1; i <= n; ++i) {
        const double dip = 10 + std::fmod(i * 17.3, 79.0);
        const double dipDir = std::fmod(i * 47.9, 360.0);
        const double rake = std::fmod(i * 31.7, 180.0); // from the strike, in the plane
        // Slip line: the strike direction turned down the plane by the rake.
        const double strike = dipDir - 90.0;
        const double plunge = std::asin(std::sin(dip * kDeg) * std::sin(rake * kDeg)) / kDeg;
        const double azimuth =
            strike + std::atan2(std::cos(dip * kDeg) * std::sin(rake * kDeg),
                                std::cos(rake * kDeg)) / kDeg;
        in.PlaneDip[i] = static_cast<float>(dip);
        in.PlaneDipDir[i] = static_cast<float>(dipDir);
        in.LinePlunge[i] = static_cast<float>(std::max(0.01, plunge));
        in.LineAzimuth[i] = static_cast<float>(std::fmod(azimuth + 720.0, 360.0));
        in.SenseCode[i] = codes[i % 6];
        in.ActivationCode[i] = i % 3;
    }
    e.Input(std::move(in));  // n data
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
}

void BM_DihedraNodeCounts(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    cProcessingDiederInterface e;
    FillFaults(e, n);
    std::array<float, 385> counts{}, scratch{};
    std::vector<float> deviations(n + 1, 0.0f);
    for (auto _ : state) {
        e.GcalcNew(counts, scratch, deviations, 1, 1, n);
        benchmark::DoNotOptimize(counts.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_DihedraCountsAndDeviations(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    cProcessingDiederInterface e;
    FillFaults(e, n);
    std::array<float, 385> counts{}, scratch{};
    std::vector<float> deviations(n + 1, 0.0f);
    for (auto _ : state) {
        e.GcalcNew(counts, scratch, deviations, 1, 1, n);
        e.GcalcNew(counts, scratch, deviations, 2, 1, n);
        benchmark::DoNotOptimize(deviations.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The minimal loop: for each node, over the data, the scalar products of the node with the two
// plane normals of the datum, their product's sign choosing 0 or 100, accumulated with the
// datum's weight as the node count is.
void BM_MinimalTwoScalarProducts(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    cProcessingDiederInterface e;
    FillFaults(e, n);
    std::vector<float> ax(n), ay(n), az(n), bx(n), by(n), bz(n), w(n);
    for (int i = 0; i < n; ++i) {
        const double d = e.Input().PlaneDip[i + 1] * kDeg, dd = e.Input().PlaneDipDir[i + 1] * kDeg;
        const double p = e.Input().LinePlunge[i + 1] * kDeg, a = e.Input().LineAzimuth[i + 1] * kDeg;
        ax[i] = static_cast<float>(std::sin(d) * std::sin(dd));
        ay[i] = static_cast<float>(std::sin(d) * std::cos(dd));
        az[i] = static_cast<float>(std::cos(d));
        bx[i] = static_cast<float>(std::cos(p) * std::sin(a));
        by[i] = static_cast<float>(std::cos(p) * std::cos(a));
        bz[i] = static_cast<float>(-std::sin(p));
        w[i] = e.Input().DataWeight[i + 1];
    }
    std::array<float, 385> nx{}, ny{}, nz{}, counts{};
    for (int k = 1; k <= 384; ++k) {
        const double p = e.NodePlunges()[k], a = e.NodeAzimuths()[k];
        nx[k] = static_cast<float>(std::cos(p) * std::sin(a));
        ny[k] = static_cast<float>(std::cos(p) * std::cos(a));
        nz[k] = static_cast<float>(-std::sin(p));
    }
    for (auto _ : state) {
        for (int k = 1; k <= 384; ++k) {
            float count = 0.0f, weightSum = 0.0f;
            for (int i = 0; i < n; ++i) {
                const float s1 = nx[k] * ax[i] + ny[k] * ay[i] + nz[k] * az[i];
                const float s2 = nx[k] * bx[i] + ny[k] * by[i] + nz[k] * bz[i];
                const float v = s1 * s2 >= 0.0f ? 0.0f : 100.0f;
                count += v * w[i];
                weightSum += w[i];
            }
            counts[k] = weightSum != 0.0f ? count / weightSum : 0.0f;
        }
        benchmark::DoNotOptimize(counts.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// n faults typed in whole degrees, in a processing worksheet's grid, all selected.
std::vector<processing_test::DataRow> FaultRows(int n)
{
    cProcessingDiederInterface e;
    FillFaults(e, n);
    const auto text = [](double v, int digits) {
        char b[8];
        std::snprintf(b, sizeof b, "%0*d", digits, static_cast<int>(std::lround(v)) % 360);
        return std::string(b);
    };
    std::vector<processing_test::DataRow> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(processing_test::Fault("F" + std::to_string(i), text(e.Input().PlaneDip[i], 2),
                                              text(e.Input().PlaneDipDir[i], 3), text(e.Input().LinePlunge[i], 2),
                                              text(e.Input().LineAzimuth[i], 3), e.Input().SenseCode[i]));
    return rows;
}

struct SheetRun {
    processing_test::ProcessingSheetFixture fx;
    cProcessingDiederInterface engine;
    explicit SheetRun(int n)
    {
        fx.FillSelected(FaultRows(n));
        BindDiederEngine(engine, fx.sheet, fx.link);
        ChangeOptions(engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    }
};

// What a display of the right dihedron tab computes: the transfer of the grid and the
// processing (both counting passes, the results on the tab and in the grid).
void BM_DihedraTransferAndProcess(benchmark::State& state)
{
    SheetRun run(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        run.engine.ResetInitialDataNumber(0);
        run.engine.TransferData(false, true);
        benchmark::DoNotOptimize(run.engine.Result().Gcount.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The result net and its insert drawn as SVG, every layer on.
void BM_DihedraDrawPlotSvg(benchmark::State& state)
{
    SheetRun run(static_cast<int>(state.range(0)));
    cProcessingDiederInterface& e = run.engine;
    ChangeSettings(e, [&](EngineSettings& v) { v.Method.PlotGrid = true; });
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Net.PlotData = true;
      v.Net.DisplayGreatCircles = true;
      v.Net.DisplaySlipDirections = true;
      v.Stress.DrawStressAxis = true;
      v.Stress.DrawStressArrows = true;
      v.Stress.PlotHistogram = true;
      v.Net.DisplayTitle = true;
      v.Net.DisplayDetails = true;
      v.Net.Uncertainties = true;
      v.Net.AxisUncertainties = true;
      v.Stress.InsertStressSymbol = 1;
    });
    e.TransferData(false, true);
    for (auto _ : state) {
        e.SetExports(ExportSwitches{.SVG = true});
        e.DiederDrawPlot();
        benchmark::DoNotOptimize(e.SVGgraphic(0).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_DihedraTransferAndProcess)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DihedraDrawPlotSvg)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalTwoScalarProducts)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DihedraNodeCounts)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DihedraCountsAndDeviations)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
