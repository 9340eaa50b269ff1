// Lineaments of 100,000 segments from each of a Surfer blanking file, a DXF drawing and a KML
// file: read into a fresh grid shaped as the worksheet's (bound: under 0.5 s and a peak resident
// memory under 250 MB, counter PeakMB), and opened in a data worksheet with the validation of
// every row (bound: under 3 s). Release, one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

namespace {

// Must stay a multiple of kPerPolyline, as Write divides the two as integers: 100000 / 10 gives
// 10,000 polylines of 11 vertices each.
constexpr int kSegments = 100000;
constexpr int kPerPolyline = 10;  // segments per polyline

// Vertex k of polyline p: a zigzag walking north-east.
double X(int p, int k) { return 1000.0 * p + 12.345678 * k; }
// Odd vertices are lifted by 7.5 and even ones by 0.25, so for p = 0 the heights run 0.25, 10.6,
// 6.45 and no two successive segments share a direction.
double Y(int p, int k) { return 500.0 * p + (k % 2 ? 7.5 : 0.25) + 3.1 * k; }

std::string Write(const std::string& ext) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("orvane_bench_lineaments." + ext)).string();
  // Binary mode keeps the line ends as spelled below on every platform, CR LF for bln and LF for
  // the other two.
  std::ofstream out(path, std::ios::binary);
  char buffer[160];
  const int polylines = kSegments / kPerPolyline;
  if (ext == "bln") {
    for (int p = 0; p < polylines; ++p) {
      out << kPerPolyline + 1 << ",1\r\n";
      for (int k = 0; k <= kPerPolyline; ++k) {
        std::snprintf(buffer, sizeof buffer, "%.6f,%.6f\r\n", X(p, k), Y(p, k));
        out << buffer;
      }
    }
  } else if (ext == "dxf") {
    out << "  0\nSECTION\n  2\nENTITIES\n";
    for (int p = 0; p < polylines; ++p) {
      // Group 90 carries the vertex count and must agree with the loop below; 70 with 0 leaves the
      // polyline open, so 11 vertices make 10 segments and not 11.
      out << "  0\nLWPOLYLINE\n  8\n0\n 90\n" << kPerPolyline + 1 << "\n 70\n0\n";
      for (int k = 0; k <= kPerPolyline; ++k) {
        std::snprintf(buffer, sizeof buffer, " 10\n%.6f\n 20\n%.6f\n", X(p, k), Y(p, k));
        out << buffer;
      }
    }
    out << "  0\nENDSEC\n  0\nEOF\n";
  } else {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
           "<Document>\n";
    for (int p = 0; p < polylines; ++p) {
      out << "<Placemark><LineString><coordinates>\n";
      for (int k = 0; k <= kPerPolyline; ++k) {
        // KML wants longitude, latitude in degrees, so the metric values are shrunk by 1e-6:
        // longitudes stay within 6 to 16 and latitudes within 45 to 50. Seven decimals still keep
        // a step of 12.345678 apart, as about 0.0000123.
        std::snprintf(buffer, sizeof buffer, "%.7f,%.7f,0 ", 6.0 + X(p, k) * 1e-6, 45.0 + Y(p, k) * 1e-6);
        out << buffer;
      }
      out << "\n</coordinates></LineString></Placemark>\n";
    }
    out << "</Document></kml>\n";
  }
  return path;
}

// The first call writes all three files, whichever is asked for; later calls only pick a path. An
// extension other than bln or dxf gets the KML file.
const std::string& File(const std::string& ext) {
  static const std::string bln = Write("bln"), dxf = Write("dxf"), kml = Write("kml");
  return ext == "bln" ? bln : ext == "dxf" ? dxf : kml;
}

// Linux reports the high-water mark in kB, so "VmHWM: 256000 kB" gives 250. Where the file or the
// entry is absent the result is 0, which means not measured.
double PeakMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

// On Linux, writing 5 here lowers the high-water mark to the present resident size; otherwise a
// peak from an earlier pass or benchmark would be reported again.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Read(cDataSheetFileIO& io, SiteProperties& site, forms::Grid& g,
          const std::string& ext) {
  const std::string& path = File(ext);
  if (ext == "bln") io.ReadBlnFile(site, g, path, false, 0);
  else if (ext == "dxf") io.ReadDXFFile(site, g, path, false, 0);
  else io.ReadKMLFile(site, g, path, false, 0);
}

void BM_ReadLineaments(benchmark::State& state, const std::string& ext) {
  // Called for its side effect: the files are written before the timed loop, and the call inside
  // Read is then a mere lookup.
  File(ext);
  FakeMessageBox box;
  ScopedService<MessageBox> boxes(box);
  double peak = 0.0, best = -1.0;
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeak();
    {
      forms::Grid g;
      // Nine rows, three of them fixed, and 49 columns with one fixed. The inner block destroys
      // the grid while timing is still paused, so freeing 100,000 rows is not counted.
      g.Cols(49);
      g.Rows(3 + 1 + 5);
      g.FixedRows(3);
      g.FixedCols(1);
      cDataSheetFileIO io;
      SiteProperties site{};
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      Read(io, site, g, ext);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      state.PauseTiming();
      // The negative start value marks that no pass has run yet. BestMs is the fastest pass,
      // beside the mean that the library reports.
      best = best < 0 ? ms : std::min(best, ms);
      rows = io.RowsRead();
      peak = std::max(peak, PeakMB());
    }
    state.ResumeTiming();
  }
  state.counters["PeakMB"] = peak;
  state.counters["RowsRead"] = rows;
  state.counters["BestMs"] = best;
}
BENCHMARK_CAPTURE(BM_ReadLineaments, bln, std::string("bln"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadLineaments, dxf, std::string("dxf"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReadLineaments, kml, std::string("kml"))->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole open: LoadData with the validation and compilation of every row.
void BM_OpenLineaments(benchmark::State& state, const std::string& ext) {
  File(ext);
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  FakeMessageBox box;
  ScopedService<MessageBox> boxes(box);
  int valid = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto ws = std::make_unique<frmOrvaneDataSheet>();
    ws->AutoRefreshLimit(500);
    ws->HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) ws->DefaultValues(i, DataGridColumns::FactoryDefaultValue(i));
    state.ResumeTiming();
    ws->LoadData(File(ext), false, 0);
    state.PauseTiming();
    // A count of -1 shows that the sheet does not hold its data as known valid, so a fast time
    // with that counter is no valid measure.
    valid = ws->DataKnownValid() ? ws->DataCount() : -1;
    ws.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = valid;
}
BENCHMARK_CAPTURE(BM_OpenLineaments, bln, std::string("bln"))->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_OpenLineaments, dxf, std::string("dxf"))->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_OpenLineaments, kml, std::string("kml"))->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
