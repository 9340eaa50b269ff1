// Reading a data file of 100,000 rows into the data worksheet's grid: the time, and the peak
// resident memory of the process during the read (counter PeakMB; it must stay under 250 MB
// and the read under 0.5 s). FirstMs is the first read of the run, whose memory comes fresh
// from the system, BestMs the quickest. Beside it, the floor: reading the same bytes and walking
// their lines, which any reader has to do.
//
// Figures on the shared 8-core build machine (Release, load 10 to 15), before and after the
// row slots of the grid and the in-place reading of the file:
//   before: mean 1.1 to 2.7 s, peak 213 MB
//   after:  mean 0.48 to 0.99 s, best 150 to 270 ms, first 1.1 to 2.6 s, peak 201 MB;
//           the floor 14 to 28 ms (it was 0.3 to 0.6 s with the file read into a plain string)
// The first read is dominated by the first touch of the grid's 180 MB of cells, which costs
// about 8 ms a megabyte on this machine when the memory comes fresh from the system.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchDataFile.h"
#include "datasheet/cDataSheetFileIO.h"
#include "fileformats/mTextFile.h"
#include "platform/forms/Grid.h"

namespace {

constexpr int kRows = 100000;

// A data file as the program writes it after validation: every stored column filled.
const std::string& BigFile() {
  static const std::string path = datasheet_bench::WriteCompiledOvx("orvane_bench_100k.ovx", kRows, 6);
  return path;
}

// Peak resident memory of the process, in MB, since the last reset.
double PeakMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void ShapeDataGrid(forms::Grid& g) {
  g.Cols(49);
  g.Rows(3 + 1 + 5);
  g.FixedRows(3);
  g.FixedCols(1);
}

void BM_ReadOvx100k(benchmark::State& state) {
  const std::string& path = BigFile();
  double peak = 0.0, first = -1.0, best = 0.0;
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    {
      forms::Grid g;
      ShapeDataGrid(g);
      cDataSheetFileIO io;
      SiteProperties site{};
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      io.ReadDataFile(site, g, path, false, 0);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      state.PauseTiming();
      if (first < 0) first = best = ms;
      best = std::min(best, ms);
      rows = io.RowsRead();
      peak = std::max(peak, PeakMB());
    }
    state.ResumeTiming();
  }
  state.counters["PeakMB"] = peak;
  state.counters["RowsRead"] = rows;
  // The first read takes its memory fresh from the system; the later ones get back what the one
  // before gave up, which costs less to touch.
  state.counters["FirstMs"] = first;
  state.counters["BestMs"] = best;
}
BENCHMARK(BM_ReadOvx100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadBytesAndWalkLines100k(benchmark::State& state) {
  const std::string& path = BigFile();
  double peak = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    state.ResumeTiming();
    mTextFile::FileText text;
    std::string error;
    text.Read(path, error);
    std::size_t lines = 0;
    for (char c : text.Text()) lines += c == '\n';
    benchmark::DoNotOptimize(lines);
    state.PauseTiming();
    peak = std::max(peak, PeakMB());
    state.ResumeTiming();
  }
  state.counters["PeakMB"] = peak;
}
BENCHMARK(BM_ReadBytesAndWalkLines100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
