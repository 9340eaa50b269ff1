// Solutions, one core: the list of stored tensors over a file of 10,000 lines (read, upgrade,
// filter, list fill; under 0.2 s), 1,000 of them suppressed and the file saved (under 0.5 s);
// the solution management window filled with 1,000 solutions and handed back (each under 0.2 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"
#include "../tests/support/TempFolder.h"
#include "engines/mOrvaneSolutionFile.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"
#include "processing/cProcessingSolutions.h"

namespace {

constexpr int kStored = 10000;
constexpr int kSuppressed = 1000;
constexpr int kSolutions = 1000;

// A stress-solution file beside a data file: its date line, the header and kStored lines of the
// three methods and labels in turn, some in the short form that the list upgrades.
struct StoredFile {
  std::filesystem::path dir = testsupport::MakeTempFolder("orvane_bench_tensors_");
  std::string data = (dir / "site.ovx").string();
  std::string ovs = (dir / "site.ovs").string();
  StoredFile() { Write(); }
  ~StoredFile() { std::filesystem::remove_all(dir); }
  void Write() const {
    const char* const kinds[] = {"Optimisation F1 : n=  20 <", "PBT Method :      n=  12 <",
                                 "Dieder         n=  15 <", "LABEL: mark       n=  20 <"};
    std::ofstream out(ovs, std::ios::binary);
    out << "date line\r\n" << mOrvaneSolutionFile::HeaderLine << "\r\n";
    for (int i = 0; i < kStored; ++i)
      out << kinds[i % 4] << (i % 90 < 10 ? "0" : "") << i % 90 << "/123  03/271  04/001  0.50  0.10>  "
          << i << " # 1,0\r\n";
  }
};

void BM_ListStoredTensors(benchmark::State& state) {
  StoredFile file;
  frmLoadTensor list;
  list.FilePathName(file.data);
  list.optTensorList[4]->Value(true);
  for (auto _ : state) {
    list.FillTensorList();
    benchmark::DoNotOptimize(list.lstTensorSolutions.ListCount());
  }
  state.counters["entries"] = list.lstTensorSolutions.ListCount();
}
BENCHMARK(BM_ListStoredTensors)->Unit(benchmark::kMillisecond);

void BM_SuppressAndSave(benchmark::State& state) {
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard(box);
  box.Responder([](const FakeMessageBox::Call&) { return vb::vbOK; });
  StoredFile file;
  frmLoadTensor list;
  list.FilePathName(file.data);
  list.Show();
  list.FillTensorList();
  for (auto _ : state) {
    state.PauseTiming();
    file.Write();
    list.FillTensorList();
    auto& entries = list.lstTensorSolutions;
    entries.ListIndex(2);
    for (int i = 2; i < 2 + 10 * kSuppressed; i += 10) entries.Selected(i, true);
    state.ResumeTiming();
    list.CmdSuppress.UserClick();
    list.CmdSave.UserClick();
  }
  state.counters["left"] = list.lstTensorSolutions.ListCount();
}
BENCHMARK(BM_SuppressAndSave)->Unit(benchmark::kMillisecond);

// A worksheet of kSolutions solutions with its management window opened once.
struct ManagedSheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  processing_test::ProcessingSheetFixture fx;
  ManagedSheet() {
    frmOrvaneProcessingSheet& s = fx.sheet;
    s.Solutions().Count(kSolutions);
    for (int i = 0; i <= kSolutions; ++i) {
      const std::string k = std::to_string(i);
      s.Solutions().Solution(i, {"Solution " + k, "ROptim: 85/123  03/271  04/001  0.50  0.10", "1,0 / 1,1 / 12,3", k,
                                 "comment " + k, "9\t-1\t1\t0\t0\t0\t30\t0\t1\t0.1\t1\t1\t10\t-1\t-1\t-1\t-1\t0"});
    }
    s.Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
  }
};

void BM_FillManagementTable(benchmark::State& state) {
  ManagedSheet m;
  frmOrvaneProcessingSheet& s = m.fx.sheet;
  for (auto _ : state) {
    s.Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
    benchmark::DoNotOptimize(s.Solutions().ManagementWindow().fgrSolutions.Rows());
  }
  state.counters["rows"] = s.Solutions().ManagementWindow().fgrSolutions.Rows();
}
BENCHMARK(BM_FillManagementTable)->Unit(benchmark::kMillisecond);

void BM_HandBackManagementTable(benchmark::State& state) {
  ManagedSheet m;
  frmOrvaneProcessingSheet& s = m.fx.sheet;
  // As after an edit in the table.
  s.Solutions().ManagementWindow().cmdUpdate.Enabled(true);
  for (auto _ : state) {
    s.Solutions().ManagementWindow().cmdUpdate.UserClick();
    benchmark::DoNotOptimize(s.Solutions().Count());
  }
  state.counters["solutions"] = s.Solutions().Count();
}
BENCHMARK(BM_HandBackManagementTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
