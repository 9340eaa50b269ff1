// The data worksheet's global net: Refresh Stereonets over 10,000 valid rows (limit raised,
// default options) drawn on the Qt raster picture, bound under 0.2 s; and the SVG export of the
// same net, for its figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

#include "BenchDataFile.h"

namespace {

constexpr int kRows = 10000;

// Input columns 1 to 14 of row i: faults with their slip lines, planes and lines.
std::vector<std::string> Row(int i) {
  // The dip runs from 10 to 84 and the direction steps by 37 degrees modulo 360, which repeats
  // only after 360 rows; row 100 gets dip 35 and direction 100.
  const std::string id = "N-" + std::to_string(i + 1);
  const int dip = 10 + i % 75, dir = (i * 37) % 360;
  auto three = [](int v) {
    std::string s = std::to_string(v);
    // Pads to three digits, so 37 becomes "037"; the min keeps the unsigned subtraction from
    // wrapping on a longer string.
    return std::string(3 - std::min<size_t>(3, s.size()), '0') + s;
  };
  switch (i % 3) {
    case 0:
      // The slip line repeats the plane's dip and direction, so it lies in the plane, straight
      // down the dip.
      return {id, "11", "1", std::to_string(dip), three(dir), std::to_string(dip), three(dir), "N",
              "S", "2,0", "2", "2", "1,0", ""};
    case 1:
      return {id, "11", "4", std::to_string(dip), three(dir), "", "", "X", "S", "2,0", "2", "2", "1,0", ""};
    default:
      return {id, "11", "8", "", "", std::to_string(dip), three(dir), "X", "S", "2,0", "2", "2", "1,0", ""};
  }
}

const std::string& File() {
  // The static local writes the file on the first call only; both benchmarks then load the same
  // path.
  static const std::string path = datasheet_bench::WriteDataFile("orvane_bench_nets_10000.ovx", kRows, Row);
  return path;
}

struct Sheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxes{box};
  // Declared last so that it is destroyed first, while the settings store, the message box and
  // their guards still exist.
  std::unique_ptr<frmOrvaneDataSheet> ws;
  Sheet() {
    ws = std::make_unique<frmOrvaneDataSheet>();
    ws->AutoRefreshLimit(500);
    ws->HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) ws->DefaultValues(i, DataGridColumns::FactoryDefaultValue(i));
    ws->LoadData(File(), false, 0);
    // Raised only after the load, which therefore runs under the limit of 500; 20,000 is twice the
    // row count.
    ws->AutoRefreshLimit(kRows * 2);  // every row drawn
    forms::Grid& g = ws->fgData();
    // Narrows the selection to one cell, column 4 of the first data row, before any refresh.
    g.Row(g.FixedRows());
    g.RowSel(g.FixedRows());
    g.Col(4);
    g.ColSel(4);
  }
};

void BM_RefreshStereonets10000Rows(benchmark::State& state) {
  Sheet s;
  // Only the refresh is timed, since the worksheet was built and loaded in the constructor above.
  for (auto _ : state) s.ws->mnuGraphicsRefreshNet2_Click();
  state.counters["rows"] = s.ws->DataCount();
  // The comparison is stored as 1 or 0, so a fast run that did not end in a plotted net shows up
  // in the counters.
  state.counters["plotted"] = s.ws->Nets().LastGlobalDrawing() == frmOrvaneDataSheet::Net2Drawing::Plotted;
}
BENCHMARK(BM_RefreshStereonets10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SvgExportOfTheGlobalNet10000Rows(benchmark::State& state) {
  Sheet s;
  size_t bytes = 0;
  for (auto _ : state) {
    // SVG export is on for this refresh alone; switching it on and off and reading the size all
    // count in the measured time.
    s.ws->Nets().Drawer()->SetExports(ExportSwitches{.SVG = true});
    s.ws->mnuGraphicsRefreshNet2_Click();
    s.ws->Nets().Drawer()->SetExports(ExportSwitches{});
    bytes = s.ws->Nets().Drawer()->SVGgraphic(1).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SvgExportOfTheGlobalNet10000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
