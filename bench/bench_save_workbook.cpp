// Saving a data worksheet of 100,000 rows: to the own data file (.ovx) and to a workbook
// (.xlsx). The workbook's save must stay within 3 times the .ovx save's time and its peak under
// 200 MB (counter PeakMB, the process's peak resident memory during the save; AboveGridMB is that
// peak less what the process held before it, the grid of the rows included).
//
// Figures on the shared 8-core build machine (Release, load about 35, pinned to one core), CPU
// time of one save:
//   before (every cell kept in maps until the workbook was closed, and a save over a workbook
//   reading all of it back first):
//     .ovx 0.69 s, peak 110 MB; .xlsx 13.3 s, peak 1,016 MB; over itself 12.0 s, peak 1,166 MB
//   after (written row by row in the library's constant-memory mode; of the old workbook only
//   the other worksheets are read):
//     .ovx 0.69 s, peak 110 MB; .xlsx 4.7 s, peak 80 MB; over itself 4.8 s, peak 97 MB
// Of the workbook's time, about half is the library's deflate of the worksheet XML at zlib's
// default level and a quarter its formatted writing of that XML (a profile of the save); neither
// can be chosen through the library's interface.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchDataFile.h"
#include "datasheet/GridRowTexts.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"

namespace {

constexpr int kRows = 100000;

double StatusMB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  return 0.0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The worksheet of 100,000 rows as a read of the data file leaves it, made once per run.
struct Worksheet {
  forms::Grid grid;
  cDataSheetFileIO io;
  SiteProperties site{};
  Worksheet() {
    const std::string path = datasheet_bench::WriteCompiledOvx("orvane_bench_save_100k.ovx", kRows, 6);
    grid.Cols(49);
    grid.Rows(3 + 1 + 5);
    grid.FixedRows(3);
    grid.FixedCols(1);
    io.FooterRows(5);
    io.ReadDataFile(site, grid, path, false, 0);
    std::remove(path.c_str());
  }
};

Worksheet& Sheet() {
  static Worksheet w;
  return w;
}

// Saves the worksheet to a new file, or over the file its last save wrote (`over`).
void Save(benchmark::State& state, const char* ext, bool over) {
  Worksheet& w = Sheet();
  const std::string path = (std::filesystem::temp_directory_path() / (std::string("orvane_bench_saved") + ext)).string();
  double peak = 0.0, above = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!over) std::remove(path.c_str());
    ResetPeak();
    const double before = StatusMB("VmRSS");
    state.ResumeTiming();
    const bool ok = std::string(ext) == ".xlsx" ? w.io.SaveToExcelFile(w.site, GridRowTexts(w.grid), path)
                                                : w.io.SaveToTXTCSVFile(w.site, GridRowTexts(w.grid), path);
    state.PauseTiming();
    if (!ok) state.SkipWithError("the save failed");
    peak = std::max(peak, StatusMB("VmHWM"));
    above = std::max(above, StatusMB("VmHWM") - before);
    state.ResumeTiming();
  }
  state.counters["PeakMB"] = peak;
  state.counters["AboveGridMB"] = above;
  state.counters["FileMB"] = static_cast<double>(std::filesystem::file_size(path)) / 1048576.0;
  std::remove(path.c_str());
}

void BM_SaveOvx100k(benchmark::State& state) { Save(state, ".ovx", false); }
void BM_SaveXlsx100k(benchmark::State& state) { Save(state, ".xlsx", false); }
void BM_SaveXlsxOverItself100k(benchmark::State& state) { Save(state, ".xlsx", true); }
BENCHMARK(BM_SaveOvx100k)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(BM_SaveXlsx100k)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(BM_SaveXlsxOverItself100k)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
