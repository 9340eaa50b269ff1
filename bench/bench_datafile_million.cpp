// Memory of a data worksheet's grid of a million rows: an own data file (.ovx) and an SG2PS file
// (.rgf) of 1,000,000 rows read into the grid the data worksheet uses (49 columns). Counters:
//   SteadyBytesPerRow  resident memory the grid holds once the read is over, per row (bound: 1 KB)
//   PeakMB, SteadyMB   the process's peak resident memory during the read and what stays after
//                      it, both above what the process held before the read
//   PeakToSteady       the ratio of the two (bound: 2)
// Steady memory is measured after the allocator gave back what it keeps of freed blocks
// (malloc_trim), so that it counts what the grid holds, not the allocator's reserve.
//
// Figures (Release, shared 8-core build machine), before and after compact cell texts (eight
// bytes a cell, long texts pooled) and the packed rows a reader holds before applying them:
//   before: .ovx 1,782 bytes a row, peak 1,839 MB, steady 1,699 MB (1.08), 10.8 s
//           .rgf 1,782 bytes a row, peak 3,287 MB, steady 1,699 MB (1.93), 50.3 s
//   after:  .ovx 621 bytes a row, peak 732 MB, steady 593 MB (1.24), 9.5 s
//           .rgf 622 bytes a row, peak 782 MB, steady 593 MB (1.32), 20.7 s
// A workbook whose worksheet fills all its 1,048,576 rows (1,048,546 data rows of 21 cells), read
// a row at a time as it is unpacked (before, its worksheet was held as a map of its cells, about
// 100 bytes a cell: 524,288 rows took 16 s and 480 MB):
//           .xlsx peak 224 MB, steady 120 MB (1.87), 33.2 s CPU, 35.1 s (process peak 248 MB)
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchDataFile.h"
#include "support/DataWorkbook.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"

namespace {

constexpr int kRows = 1000000;

const std::string& OvxFile() {
  static const std::string path = datasheet_bench::WriteCompiledOvx("orvane_bench_1m.ovx", kRows, 7);
  return path;
}

const std::string& RgfFile() {
  static const std::string path = [] {
    const std::string p = (std::filesystem::temp_directory_path() / "orvane_bench_1m.rgf").string();
    std::ofstream out(p, std::ios::binary);
    out << "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\tDIP_DIR\t"
           "DIP\tL_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT\r\n";
    char buf[256];
    for (int r = 1; r <= kRows; ++r) {
      std::snprintf(buf, sizeof buf, "F%d\tA\tB\tSite\t4.5\t50.25\tLias\tSTRIAE\t%d\t%d\t%d\t%d\tNORMAL\t\tfault %d\r\n",
                    r, (r * 37) % 360, 10 + r % 80, (r * 53) % 360, r % 60, r % 1000);
      out << buf;
    }
    return p;
  }();
  return path;
}

// A workbook whose worksheet fills every row a worksheet has (1,048,576): the data rows from row
// 23 and the subset and solution blocks after them.
constexpr int kWorkbookDataRows = 1048576 - 22 - testsupport::kDataWorkbookBlockRows;

const std::string& XlsxFile() {
  static const std::string path = [] {
    const std::string p = (std::filesystem::temp_directory_path() / "orvane_bench_1m.xlsx").string();
    testsupport::WriteDataWorkbook(p, kWorkbookDataRows);
    return p;
  }();
  return path;
}

enum class Reader { Ovx, Rgf, Xlsx };

double StatusMB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
  return 0.0;
}

void ReadMillion(benchmark::State& state, const std::string& path, Reader reader) {
  double peak = 0, steady = 0;
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ::malloc_trim(0);
    const double before = StatusMB("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    {
      forms::Grid g;
      g.Cols(49);
      g.Rows(3 + 1 + 5);
      g.FixedRows(3);
      g.FixedCols(1);
      cDataSheetFileIO io;
      io.FooterRows(5);
      SiteProperties site{};
      state.ResumeTiming();
      if (reader == Reader::Rgf)
        io.ReadSG2PSDataFile(site, g, path, false, 0);
      else if (reader == Reader::Xlsx)
        io.ReadExcelOrvaneDataFile(site, g, path, false, 0);
      else
        io.ReadDataFile(site, g, path, false, 0);
      state.PauseTiming();
      rows = io.RowsRead();
      peak = StatusMB("VmHWM:") - before;
      ::malloc_trim(0);
      steady = StatusMB("VmRSS:") - before;
    }
    state.ResumeTiming();
  }
  state.counters["RowsRead"] = rows;
  state.counters["PeakMB"] = peak;
  state.counters["SteadyMB"] = steady;
  state.counters["SteadyBytesPerRow"] = rows > 0 ? steady * 1048576.0 / rows : 0.0;
  state.counters["PeakToSteady"] = steady > 0 ? peak / steady : 0.0;
}

void BM_ReadOvxMillionRows(benchmark::State& state) { ReadMillion(state, OvxFile(), Reader::Ovx); }
BENCHMARK(BM_ReadOvxMillionRows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadRgfMillionRows(benchmark::State& state) { ReadMillion(state, RgfFile(), Reader::Rgf); }
BENCHMARK(BM_ReadRgfMillionRows)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadXlsxFullWorksheet(benchmark::State& state) { ReadMillion(state, XlsxFile(), Reader::Xlsx); }
BENCHMARK(BM_ReadXlsxFullWorksheet)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
