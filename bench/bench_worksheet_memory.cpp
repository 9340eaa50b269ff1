// Memory of an opened data worksheet, as the user opens it: the program started with the Qt
// backend (offscreen), then File > Open of a file, read, validated and compiled into a data
// worksheet, and the worksheet shown (events settled, the grid's view painted). Files:
//   ovx  an own data file of strike-slip faults (input columns; the worksheet compiles the rest)
//   dxf  a DXF drawing of LINE entities, each a lineament row
// Counters (memory above what the started program held before the open; steady after the
// allocator gave back what it keeps of freed blocks, malloc_trim):
//   BytesPerRow   steady memory per row of the worksheet (bound: 1 KB)
//   PeakMB        the process's peak resident memory during the open (VmHWM)
//   SteadyMB      what stays once the worksheet is shown (VmRSS)
//   PeakToSteady  their ratio (bound: 1.5)
//   FileMB        the size of the file read
// The files are written once per run in a child process (its memory is not the open's), in a
// folder of the run's own in the temporary folder, and removed at the end; with
// ORVANE_BENCH_FILES=<folder> they are written there once and kept for the next runs.
//
// Figures (Release, shared 8-core machine under load; CPU seconds of the open), before and after
// the identifier index kept by hashes and the DXF reader reading its lines as it goes:
//                         bytes a row   peak MB   steady MB   peak/steady   CPU s
//   ovx 1,000,000   before      745        710        710          1.00      26
//                   after       637        667        607          1.10      31
//   compiled ovx    before      750        737        715          1.03     104
//     1,000,000     after       642        737        613          1.20     118
//   dxf 350,000     before      804        365        268          1.36      12.0
//                   after       700        290        234          1.24       5.4
//   dxf 3,500,000   before      792      3,593      2,645          1.36     112
//                   after       683      2,847      2,279          1.25      81
// The grid's cells (8 bytes of text and 4 of format for each of its 49 columns, 588 bytes a row
// whatever the row held) were most of what stayed. Then before and after the cells kept by
// column and chunks of rows (a column holding only what was written to it, a chunk of one short
// text or one format holding it once) and the lineament readers' polylines kept compactly:
//   ovx 1,000,000   before      636        666        607          1.10      36.6 *
//                   after       251        239        239          1.00      34.2 *
//   dxf 3,500,000   before      680      2,838      2,270          1.25      88.4
//                   after       156        522        522          1.00      66.1
// (* one after the other, the machine under a heavy load; 22.6 s before under a lighter one.) A
// lineament row now holds its number, Id, sort key, four coordinates and two compiled values.
//
//   bench_worksheet_memory --benchmark_filter=BM_OpenAndShowOvx/1000000
//   bench_worksheet_memory --benchmark_filter=BM_OpenAndShowDxf/3500000
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "support/StrikeSlipFile.h"
#include "BenchDataFile.h"

namespace {

namespace fs = std::filesystem;

const char* KeptFiles() {
  const char* kept = std::getenv("ORVANE_BENCH_FILES");
  return kept && *kept ? kept : nullptr;
}

// The run's own folder: settings, runtime folder and the files read.
fs::path Folder() {
  static const fs::path dir = fs::temp_directory_path() / ("orvane_wsmem_" + std::to_string(::getpid()));
  return dir;
}

fs::path FilesFolder() { return KeptFiles() ? fs::path(KeptFiles()) : Folder(); }

double StatusMB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string k(key);
  while (std::getline(status, line))
    if (line.rfind(k, 0) == 0) return std::stod(line.substr(k.size())) / 1024.0;
  return 0.0;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs make in a child process, so that what writing the file costs stays out of this one.
bool InChild(const std::function<bool()>& make) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) ::_exit(make() ? 0 : 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string OvxFile(int rows) {
  const std::string path = (FilesFolder() / ("faults_" + std::to_string(rows) + ".ovx")).string();
  if (!fs::exists(path) && !InChild([&] { return testsupport::WriteStrikeSlipFile(path, rows); })) return {};
  return path;
}

// An own data file as a large field file holds it: every compiled column filled, identifiers
// of seven digits, a comment on each row.
std::string CompiledOvxFile(int rows) {
  const std::string name = "compiled_" + std::to_string(rows) + ".ovx";
  const std::string path = (FilesFolder() / name).string();
  if (fs::exists(path)) return path;
  // The writer writes into the temporary folder.
  const bool made = InChild([&] {
    ::setenv("TMPDIR", FilesFolder().c_str(), 1);
    return !datasheet_bench::WriteCompiledOvx(name, rows, 7).empty();
  });
  return made ? path : std::string();
}

// A drawing of `lines` LINE entities in its ENTITIES section, coordinates in metres with one
// decimal, group codes right-aligned in three characters: some 63 bytes a lineament (3.5
// million in 210 MB).
std::string DxfFile(int lines) {
  const std::string path = (FilesFolder() / ("lineaments_" + std::to_string(lines) + ".dxf")).string();
  if (fs::exists(path)) return path;
  const bool made = InChild([&] {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fputs("  0\nSECTION\n  2\nENTITIES\n", f);
    unsigned seed = 12345u;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int i = 0; i < lines; ++i) {
      const double x = 500000.0 + (next() % 1000000) / 10.0, y = 4500000.0 + (next() % 1000000) / 10.0;
      const double dx = static_cast<double>(next() % 2000) / 10.0 - 100.0;
      const double dy = static_cast<double>(next() % 2000) / 10.0 - 100.0;
      std::fprintf(f, "  0\nLINE\n 10\n%.1f\n 20\n%.1f\n 11\n%.1f\n 21\n%.1f\n", x, y, x + dx, y + dy);
    }
    std::fputs("  0\nENDSEC\n  0\nEOF\n", f);
    return std::fclose(f) == 0;
  });
  return made ? path : std::string();
}

// Runs queued work and repaints until nothing is left.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

void OpenAndShow(benchmark::State& state, const std::string& path) {
  if (path.empty()) {
    state.SkipWithError("the file could not be written");
    return;
  }
  double peak = 0, steady = 0, cpu = 0, wall = 0;
  int rows = 0;
  for (auto _ : state) {
    // The program started on a first run (the general options that open by themselves closed
    // as the user closes them), then File > Open of the file.
    FakeFileDialog dialog;
    ScopedService<FileDialog> dialogGuard(dialog);
    FakeMessageBox box;
    ScopedService<MessageBox> boxGuard(box);
    forms::Application::ScopedModalLoop closeModal{[](forms::Form& f) { f.UnloadForm(); }};
    forms::App::Command("");
    mOrvaneMain::Main(QLocale().toString(1.1).toStdString());
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();
    Settle();
    ::malloc_trim(0);
    const double before = StatusMB("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    dialog.Choose(path);
    frame->Mnu("mnuFileOpen").UserClick();
    Settle();
    cpu = CpuSeconds() - cpu0;
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    peak = StatusMB("VmHWM:") - before;
    ::malloc_trim(0);
    steady = StatusMB("VmRSS:") - before;
    const bool opened = !frame->DataSheets().empty();
    if (opened) {
      frmOrvaneDataSheet& ws = *frame->DataSheets().front();
      rows = ws.DataCount();
      state.counters["validated"] = ws.txtMsg().Text() == "All data validated";
    }
    state.counters["messages"] = box.Count();
    mOrvaneMain::EndMain();
    forms::App::ReleaseInstanceLock();
    Settle();
    if (!opened) {
      state.SkipWithError("the file did not open in a data worksheet");
      break;
    }
  }
  state.counters["Rows"] = rows;
  state.counters["FileMB"] = static_cast<double>(fs::file_size(path)) / 1048576.0;
  state.counters["PeakMB"] = peak;
  state.counters["SteadyMB"] = steady;
  state.counters["BytesPerRow"] = rows > 0 ? steady * 1048576.0 / rows : 0.0;
  state.counters["PeakBytesPerRow"] = rows > 0 ? peak * 1048576.0 / rows : 0.0;
  state.counters["PeakToSteady"] = steady > 0 ? peak / steady : 0.0;
  state.counters["CpuS"] = cpu;
  state.counters["WallS"] = wall;
}

void BM_OpenAndShowOvx(benchmark::State& state) { OpenAndShow(state, OvxFile(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_OpenAndShowOvx)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OpenAndShowCompiledOvx(benchmark::State& state) {
  OpenAndShow(state, CompiledOvxFile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OpenAndShowCompiledOvx)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OpenAndShowDxf(benchmark::State& state) { OpenAndShow(state, DxfFile(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_OpenAndShowDxf)->Arg(350000)->Arg(3500000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  // A fresh machine: settings and runtime folders of the run's own.
  fs::create_directories(Folder() / "home" / ".config");
  fs::create_directories(Folder() / "run");
  fs::permissions(Folder() / "run", fs::perms::owner_all, fs::perm_options::replace);
  ::setenv("HOME", (Folder() / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (Folder() / "home" / ".config").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (Folder() / "run").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  int code = 0;
  {
    QtApplication::Program app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString((Folder() / "home" / ".config").string()));
    QtBackend::Install();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  std::error_code ec;
  fs::remove_all(Folder(), ec);
  return code;
}
