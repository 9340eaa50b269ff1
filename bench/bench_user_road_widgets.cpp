// The road a user takes with a large file, through the program's own windows: the Qt backend
// installed as main() installs it (offscreen), the main window at 1280x800 with the data and
// processing worksheets maximised in it, and each step driven through the real widgets and the
// event loop: File > Open of a data file of strike-slip faults, Tools > Processing Worksheet, a
// click on the P-B-T, right dihedron and optimisation tabs, F1 and mode "1 - 4" chosen in their
// lists, a press on Optimize, then a click on the Stereonet tab. At 1,000, 10,000 and 100,000
// faults.
//
// Each step is timed in processor time of the process from the click until the event queue is
// empty (the windows painted): run it pinned to one core (taskset -c N). Beside each step, the
// number of grid views shown afresh (model resets) it caused. The whole road is the sum of the
// steps. The tensor the optimisation found is written on the standard error, to compare runs.
// BM_GridRefresh times single refreshes of a grid of 10,000 and 100,000 rows.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "BenchFirstRun.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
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

// Runs queued work and repaints until nothing is left: the user's wait ends there.
void Idle() {
  for (int quiet = 0; quiet < 3;) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QtBackend::AttachLoadedForms();
    const bool more = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    quiet = more ? 0 : quiet + 1;
  }
}

QWidget* WidgetOf(const forms::Form& form, const std::string& name, int index = -1) {
  QtFormView* view = QtBackend::ViewOf(form);
  forms::Control* c = form.Find(name, index);
  QtControlView* v = view && c ? view->ViewOf(*c) : nullptr;
  return v ? v->Widget() : nullptr;
}

// A press and a release of the left button at a point of a widget, as the window system sends them.
void Click(QWidget* w, QPoint at) {
  const QPointF local(at), global(w->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

void ClickTab(const forms::Form& form, int tab) {
  if (QWidget* w = WidgetOf(form, "sstProcessing"))
    if (auto* bar = w->findChild<QTabBar*>()) Click(bar, bar->tabRect(tab).center());
}

// An entry of a list chosen as the list's pop-up chooses it: made current, then "activated".
void Choose(const forms::Form& form, const std::string& name, int index, int entry) {
  if (auto* combo = qobject_cast<QComboBox*>(WidgetOf(form, name, index))) {
    combo->setCurrentIndex(entry);
    emit combo->activated(entry);
  }
}

std::string WriteStrikeSlipFile(int n) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("orvane_road_widgets_" + std::to_string(getpid()) + "_" + std::to_string(n) + ".ovx"))
                               .string();
  return testsupport::WriteStrikeSlipFile(path, n) ? path : std::string();
}

template <class Step>
double TimeStep(benchmark::State& state, const std::string& name, Step step) {
  const long long resets = QtGridView::StructuralRefreshes();
  const double start = ProcessCpuSeconds();
  step();
  Idle();
  const double seconds = ProcessCpuSeconds() - start;
  state.counters[name + "_ms"] = seconds * 1e3;
  state.counters[name + "_resets"] = static_cast<double>(QtGridView::StructuralRefreshes() - resets);
  return seconds;
}

void BM_UserRoadWidgets(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = WriteStrikeSlipFile(n);
  if (path.empty()) {
    state.SkipWithError("the data file could not be written");
    return;
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  for (auto _ : state) {
    BenchFirstRun run(folder, "orvane_road_widgets_");
    FakeMessageBox& box = run.box;
    FakeFileDialog& dialog = run.dialog;
    forms::App::Command("");
    mOrvaneMain::Main("1.1");
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();
    Idle();
    if (QtFormView* v = QtBackend::ViewOf(*frame)) {
      v->Window()->showNormal();
      v->Window()->resize(1280, 800);
    }
    Idle();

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
    ws->WindowState(forms::vbMaximized);
    Idle();
    road += TimeStep(state, "2_processing", [&] { ws->Mnu("mnuToolsProcessingWorksheet").UserClick(); });
    frmOrvaneProcessingSheet* ps = ws->ProcessingSheet();
    if (!ps || box.Count() > 0) {
      state.SkipWithError("the processing worksheet did not open");
      break;
    }
    ps->WindowState(forms::vbMaximized);
    Idle();
    road += TimeStep(state, "3_pbt_tab", [&] { ClickTab(*ps, TabIndex(ProcessingTab::PbtAxes)); });
    road += TimeStep(state, "4_dihedron_tab", [&] { ClickTab(*ps, TabIndex(ProcessingTab::RightDihedron)); });
    road += TimeStep(state, "5_optimisation_tab", [&] { ClickTab(*ps, TabIndex(ProcessingTab::Optimisation)); });
    road += TimeStep(state, "6_choose_f1", [&] { Choose(*ps, "cboFct", 0, 0); });
    road += TimeStep(state, "7_choose_1to4", [&] { Choose(*ps, "cmbAutoOptimMode", -1, 3); });
    road += TimeStep(state, "8_optimize", [&] {
      if (QWidget* b = WidgetOf(*ps, "cmdSigmaOptimize", 0)) Click(b, b->rect().center());
    });
    const GivenStressTensor& t = ps->CurrentTensor();
    std::string tensor = t.AxisText(0) + " " + t.AxisText(1) + " " + t.AxisText(2) + " " + t.MagnitudeText(0) + " " +
                         t.MagnitudeText(1) + " " + t.MagnitudeText(2) + " " + t.MeanStressText() + " " + t.PhiText() +
                         " " + t.RText() + " " + t.RPrimeText();
    std::fprintf(stderr, "tensor at %d faults: %s\n", n, tensor.c_str());
    const double stereo = TimeStep(state, "9_stereonet_tab", [&] { ClickTab(*ps, TabIndex(ProcessingTab::Stereonet)); });
    state.counters["mode"] = ps->Ctl<forms::ComboBox>("cmbAutoOptimMode").ListIndex();
    state.counters["F"] = MisfitFunctionCode(ps->Options().OptimFct);
    state.counters["messages"] = box.Count();
    state.SetIterationTime(road + stereo);
    state.counters["road_ms"] = road * 1e3;

    mOrvaneMain::EndMain();
    Idle();
    forms::App::Command("");
    forms::App::ReleaseInstanceLock();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_UserRoadWidgets)
    ->ArgsProduct({{1000, 10000, 100000}})
    ->ArgNames({"faults"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One refresh of a grid of many rows shown in its window, in processor time: a column written
// under Redraw off, every other row hidden (and the others shown) under Redraw off, and a new
// row count (the table afresh). Each should cost about ten times more for ten times the rows.
void BM_GridRefresh(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  forms::Form f("frmGridRefresh");
  auto& grid = f.Add<forms::Grid>("grdRows");
  f.Move(0, 0, 15000, 9000);
  grid.Move(0, 0, 14000, 8000);
  grid.Cols(12);
  grid.Rows(2 + rows);
  grid.FixedRows(2);
  for (int r = 2; r < grid.Rows(); ++r) grid.TextMatrix(r, 1, std::to_string(r));
  f.Show();
  QtBackend::Attach(f);
  Idle();
  int pass = 0;
  for (auto _ : state) {
    ++pass;
    const double cellsStart = ProcessCpuSeconds();
    grid.Redraw(false);
    for (int r = 2; r < grid.Rows(); ++r) grid.TextMatrix(r, 3, std::to_string(r + pass));
    grid.Redraw(true);
    Idle();
    const double sizesStart = ProcessCpuSeconds();
    grid.Redraw(false);
    for (int r = 2; r < grid.Rows(); ++r) grid.RowHeight(r, (r + pass) % 2 ? 0 : -1);
    grid.Redraw(true);
    Idle();
    const double structureStart = ProcessCpuSeconds();
    grid.Rows(grid.Rows() + (pass % 2 ? 1 : -1));
    Idle();
    const double end = ProcessCpuSeconds();
    state.counters["column_ms"] = (sizesStart - cellsStart) * 1e3;
    state.counters["hide_half_ms"] = (structureStart - sizesStart) * 1e3;
    state.counters["new_count_ms"] = (end - structureStart) * 1e3;
    state.SetIterationTime(end - cellsStart);
  }
  f.UnloadForm();
}
BENCHMARK(BM_GridRefresh)->Arg(10000)->Arg(100000)->ArgName("rows")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QtApplication::Ensure();
  QApplication::setApplicationName("Orvane");
  QtBackend::Install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
