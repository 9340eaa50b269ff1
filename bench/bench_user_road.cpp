// The road a user takes with a large file, timed step by step as the user waits for each: the
// program started as on a first run, File > Open of a data file of strike-slip faults (the data
// worksheet reads, validates and compiles it), Tools > Processing Worksheet, a click on the
// P-B-T tab, on the right dihedron tab and on the optimisation tab, then Optimize: with the
// misfit function and the mode list as a fresh start leaves them (F5, "1 - 3"), and with F1 and
// mode "1 - 4" chosen on the tab. At 1,000, 10,000 and 100,000 faults.
//
// Each step is reported in processor time of the process (run it pinned to one core:
// taskset -c N), with beside it the part of it spent in the pictures' drawing members (lines,
// circles, points, text, copies and fills on the raster pictures) and the number of those calls.
// (x86-64: the drawing is timed by the time-stamp counter.)
// The whole road (the sum of the steps) is the benchmark's time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <x86intrin.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchFirstRun.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Picture.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/RasterPicture.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/FakeSystemFolders.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/StrikeSlipFile.h"

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The share of each step spent inside the drawing members of every picture, nested calls counted
// once. A drawing call is short and there are many: they are timed by the processor's time-stamp
// counter, which costs a few cycles to read (the processor-time clocks cost a system call each),
// and the step's processor time is divided in the proportion the counter gives.
struct DrawClock {
  static inline unsigned long long ticks = 0;
  static inline long long calls = 0;
  static inline int depth = 0;
  // Clears of the persistent image (Cls with AutoRedraw on) of each picture since the step began.
  static inline std::map<const Picture*, int> clears;
};

class Timed {
 public:
  Timed() {
    if (DrawClock::depth++ == 0) start_ = __rdtsc();
  }
  ~Timed() {
    if (--DrawClock::depth == 0) {
      DrawClock::ticks += __rdtsc() - start_;
      ++DrawClock::calls;
    }
  }
  Timed(const Timed&) = delete;
  Timed& operator=(const Timed&) = delete;

 private:
  unsigned long long start_ = 0;
};

// The program's raster picture, its drawing members timed.
class TimedRasterPicture final : public RasterPicture {
 public:
  using RasterPicture::RasterPicture;
  void Resize(int w, int h) override { Timed t; RasterPicture::Resize(w, h); }
  void Cls() override {
    Timed t;
    if (AutoRedraw()) ++DrawClock::clears[this];
    RasterPicture::Cls();
  }
  ~TimedRasterPicture() override { DrawClock::clears.erase(this); }
  void Line(float x1, float y1, float x2, float y2, int color, bool box, bool filled) override {
    Timed t;
    RasterPicture::Line(x1, y1, x2, y2, color, box, filled);
  }
  void Circle(float x, float y, float radius, int color, std::optional<float> start, std::optional<float> end,
              std::optional<float> aspect) override {
    Timed t;
    RasterPicture::Circle(x, y, radius, color, start, end, aspect);
  }
  void Polyline(const std::vector<Point2>& points, int color) override {
    Timed t;
    RasterPicture::Polyline(points, color);
  }
  void ClipToCircle(float x, float y, float r) override { Timed t; RasterPicture::ClipToCircle(x, y, r); }
  void ClipOutsideCircle(float x, float y, float r) override { Timed t; RasterPicture::ClipOutsideCircle(x, y, r); }
  void NoClip() override { Timed t; RasterPicture::NoClip(); }
  void PSet(float x, float y, int color) override { Timed t; RasterPicture::PSet(x, y, color); }
  int Point(float x, float y) const override { Timed t; return RasterPicture::Point(x, y); }
  void Print(const std::string& text, bool newline) override { Timed t; RasterPicture::Print(text, newline); }
  float TextWidth(const std::string& text) const override { Timed t; return RasterPicture::TextWidth(text); }
  float TextHeight(const std::string& text) const override { Timed t; return RasterPicture::TextHeight(text); }
  void PaintPicture(const Picture& src, float x1, float y1, std::optional<float> w1, std::optional<float> h1,
                    std::optional<float> x2, std::optional<float> y2, std::optional<float> w2,
                    std::optional<float> h2, int opcode) override {
    Timed t;
    RasterPicture::PaintPicture(src, x1, y1, w1, h1, x2, y2, w2, h2, opcode);
  }
  bool FloodFill(float x, float y, int border) override { Timed t; return RasterPicture::FloodFill(x, y, border); }
  void SetPictureToImage() override { Timed t; RasterPicture::SetPictureToImage(); }
  void ClearPicture() override { Timed t; RasterPicture::ClearPicture(); }

 protected:
  void EraseAll() override { Timed t; RasterPicture::EraseAll(); }
};

std::string WriteStrikeSlipFile(int n) {
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("orvane_road_" + std::to_string(getpid()) + "_" + std::to_string(n) + ".ovx"))
          .string();
  return testsupport::WriteStrikeSlipFile(path, n) ? path : std::string();
}

// One step of the road: its processor time and the part spent drawing, in milliseconds.
template <class Step>
double TimeStep(benchmark::State& state, const std::string& name, Step step) {
  const unsigned long long drawn = DrawClock::ticks;
  const long long calls = DrawClock::calls;
  DrawClock::clears.clear();
  const double start = ProcessCpuSeconds();
  const unsigned long long startTicks = __rdtsc();
  step();
  const unsigned long long stepTicks = __rdtsc() - startTicks;
  const double seconds = ProcessCpuSeconds() - start;
  const double share = stepTicks == 0 ? 0.0 : static_cast<double>(DrawClock::ticks - drawn) / static_cast<double>(stepTicks);
  state.counters[name + "_ms"] = seconds * 1e3;
  state.counters[name + "_draw_ms"] = seconds * share * 1e3;
  state.counters[name + "_draw_calls"] = static_cast<double>(DrawClock::calls - calls);
  // The pictures whose persistent image was cleared, and the most clears of one of them.
  int most = 0;
  for (const auto& [picture, count] : DrawClock::clears) most = std::max(most, count);
  state.counters[name + "_pictures_cleared"] = static_cast<double>(DrawClock::clears.size());
  state.counters[name + "_most_clears"] = most;
  return seconds;
}

void BM_UserRoad(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = WriteStrikeSlipFile(n);
  if (path.empty()) {
    state.SkipWithError("the data file could not be written");
    return;
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const PictureFactory before = SetPictureFactory(
      [](int w, int h) -> std::unique_ptr<Picture> { return std::make_unique<TimedRasterPicture>(w, h); });
  for (auto _ : state) {
    BenchFirstRun run(folder, "orvane_road_");
    FakeMessageBox& box = run.box;
    FakeFileDialog& dialog = run.dialog;
    forms::App::Command("");
    mOrvaneMain::Main("1,1");
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();

    double road = 0.0;
    road += TimeStep(state, "1_open", [&] {
      dialog.Choose(path);
      frame->Mnu("mnuFileOpen").UserClick();
    });
    frmOrvaneDataSheet* ws = frame->DataSheets().empty() ? nullptr : frame->DataSheets()[0];
    if (!ws || ws->txtMsg().Text() != "All data validated") {
      state.SkipWithError("the file did not open as valid data");
      break;
    }
    road += TimeStep(state, "2_processing", [&] { ws->Mnu("mnuToolsProcessingWorksheet").UserClick(); });
    frmOrvaneProcessingSheet* ps = ws->ProcessingSheet();
    if (!ps || box.Count() > 0) {
      state.SkipWithError("the processing worksheet did not open");
      break;
    }
    auto& tabs = ps->Ctl<forms::TabStrip>("sstProcessing");
    road += TimeStep(state, "3_pbt_tab", [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::PbtAxes)); });
    road += TimeStep(state, "4_dihedron_tab", [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::RightDihedron)); });
    road += TimeStep(state, "5_optimisation_tab", [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::Optimisation)); });
    // Second argument 0: the misfit function and the mode list as a first run leaves them;
    // 1: F1 and mode "1 - 4" chosen by the user on the tab first (not timed).
    if (state.range(1) == 1) {
      ps->Ctl<forms::ComboBox>("cboFct", 0).UserSelect(0);
      ps->Ctl<forms::ComboBox>("cmbAutoOptimMode").UserSelect(3);
    }
    state.counters["mode"] = ps->Ctl<forms::ComboBox>("cmbAutoOptimMode").ListIndex();
    state.counters["F"] = MisfitFunctionCode(ps->Options().OptimFct);
    road += TimeStep(state, "6_optimize", [&] { ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).UserClick(); });
    state.SetIterationTime(road);
    state.counters["messages"] = box.Count();

    mOrvaneMain::EndMain();
    forms::App::Command("");
    forms::App::ReleaseInstanceLock();
  }
  SetPictureFactory(before);
  std::filesystem::remove(path);
}
BENCHMARK(BM_UserRoad)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"faults", "f1_mode_1to4"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
