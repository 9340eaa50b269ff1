// What leaves the processing worksheet with 10,000 data: the export of all graphs of the P-B-T tab
// (SVG beside the engine's redraw with the SVG switch on, BMP beside the plain redraw), and the
// copy of the whole grid to the clipboard beside a minimal loop joining the same cells.
#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/cProcessingPBTInterface.h"
#include "fileformats/mTextFile.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "PbtBenchRows.h"
#include "processing/cProcessingResultsOutput.h"

namespace {

struct Sheet {
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  processing_test::ProcessingSheetFixture fx;
  std::filesystem::path dir = testsupport::MakeTempFolder("orvane_bench_results_");

  Sheet() {
    fx.FillSelected(pbt_bench::Rows(10000));
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(4);
  }
  ~Sheet() { std::filesystem::remove_all(dir); }
  std::string Base() const { return (dir / "bench").string(); }
};

Sheet& Shared() {
  static Sheet s;
  return s;
}

void BM_PBTFormResizeSvg(benchmark::State& state) {
  Sheet& s = Shared();
  cProcessingPBTInterface& e = s.fx.sheet.PBTEngine();
  for (auto _ : state) {
    e.SetExports(ExportSwitches{.SVG = true});
    e.FormResize(-1);
    e.SetExports(ExportSwitches{});
    benchmark::DoNotOptimize(e.SVGgraphic(0).size());
  }
}
BENCHMARK(BM_PBTFormResizeSvg)->MinTime(2)->Unit(benchmark::kMillisecond);

void BM_ExportAllGraphicsSvg(benchmark::State& state) {
  Sheet& s = Shared();
  for (auto _ : state) s.fx.sheet.ResultsOutput().ExportAllGraphics(s.Base(), ".svg", false);
  double bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(s.dir))
    if (e.path().extension() == ".svg") bytes += static_cast<double>(std::filesystem::file_size(e.path()));
  state.counters["svg_bytes"] = bytes;
}
BENCHMARK(BM_ExportAllGraphicsSvg)->MinTime(2)->Unit(benchmark::kMillisecond);

// The writing alone: the five texts of the last drawing to their files.
void BM_WriteFiveSvgTexts(benchmark::State& state) {
  Sheet& s = Shared();
  s.fx.sheet.ResultsOutput().ExportAllGraphics("", ".svg", false);
  cProcessingPBTInterface& e = s.fx.sheet.PBTEngine();
  for (auto _ : state) {
    std::string error;
    for (int i = 0; i <= 4; ++i)
      mTextFile::WriteVectorFile(s.Base() + std::to_string(i) + ".svg", e.SVGgraphic(i), true, error);
  }
}
BENCHMARK(BM_WriteFiveSvgTexts)->MinTime(2)->Unit(benchmark::kMillisecond);

// No base path: the graphs drawn with the SVG switch on, nothing written.
void BM_ExportAllGraphicsSvgNoBase(benchmark::State& state) {
  Sheet& s = Shared();
  for (auto _ : state) s.fx.sheet.ResultsOutput().ExportAllGraphics("", ".svg", false);
}
BENCHMARK(BM_ExportAllGraphicsSvgNoBase)->MinTime(2)->Unit(benchmark::kMillisecond);

// Another extension: the graphs drawn with no switch on, nothing written.
void BM_ExportAllGraphicsNoFile(benchmark::State& state) {
  Sheet& s = Shared();
  for (auto _ : state) s.fx.sheet.ResultsOutput().ExportAllGraphics(s.Base(), ".xyz", false);
}
BENCHMARK(BM_ExportAllGraphicsNoFile)->MinTime(2)->Unit(benchmark::kMillisecond);

void BM_PBTFormResize(benchmark::State& state) {
  Sheet& s = Shared();
  for (auto _ : state) s.fx.sheet.PBTEngine().FormResize(-1);
}
BENCHMARK(BM_PBTFormResize)->MinTime(2)->Unit(benchmark::kMillisecond);

void BM_ExportAllGraphicsBmp(benchmark::State& state) {
  Sheet& s = Shared();
  for (auto _ : state) s.fx.sheet.ResultsOutput().ExportAllGraphics(s.Base(), ".bmp", false);
}
BENCHMARK(BM_ExportAllGraphicsBmp)->MinTime(2)->Unit(benchmark::kMillisecond);

// The whole grid to the clipboard, as Copy Data does it without a selection.
void BM_CopyData(benchmark::State& state) {
  Sheet& s = Shared();
  for (auto _ : state) {
    static_cast<cProcessingResultsOutput&>(s.fx.sheet.ResultsOutput()).ApplyCopyData(false, false);
    benchmark::DoNotOptimize(s.clip.GetText().size());
  }
  state.counters["rows"] = s.fx.sheet.Ctl<forms::Grid>("DataNew").Rows();
}
BENCHMARK(BM_CopyData)->MinTime(2)->Unit(benchmark::kMillisecond);

// The least the copy must do: the same cells joined by Tabs and CR LF into one text.
void BM_JoinCellsLoop(benchmark::State& state) {
  Sheet& s = Shared();
  const forms::Grid& g = s.fx.sheet.Ctl<forms::Grid>("DataNew");
  for (auto _ : state) {
    std::string text;
    for (int r = 1; r < g.Rows(); ++r) {
      if (r > 1) text += "\r\n";
      for (int c = 0; c <= 24; ++c) {
        if (c == 1 || c == 2) continue;
        if (c) text += '\t';
        text += g.TextMatrix(r, c);
      }
    }
    s.clip.SetText(text);
    benchmark::DoNotOptimize(text.size());
  }
}
BENCHMARK(BM_JoinCellsLoop)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
