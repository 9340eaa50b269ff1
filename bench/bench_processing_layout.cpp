// One layout pass of the processing worksheet: the pane layout and the nine tab interiors as the
// window's resize runs them, on the geometry read from the worksheet's controls and written back
// (the engines' redraws are not part of it). Target: under 1 ms.
#include <benchmark/benchmark.h>

#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetLayout.h"

namespace {

namespace L = ProcessingSheetLayout;

void BM_ProcessingLayoutPass(benchmark::State& state) {
  forms::Form form("frmOrvaneProcessingSheet");
  CreateProcessingSheetControls(form);
  L::State s;
  const L::Options o;
  int width = 15480;
  for (auto _ : state) {
    width = width == 15480 ? 17000 : 15480;  // every pass a real change of size
    const L::Window w{width, 10360, forms::vbNormal};
    L::Geometry g(form);
    if (L::Panes(g, s, w) == L::PaneOutcome::TabInterior) {
      const L::TabPass pass = L::TabInterior(g, s, o, 6, RoseView::PlanesLinesStereonets, true, w, {});
      benchmark::DoNotOptimize(pass.redraw);
    }
    L::PanesAfterTabs(g);
    g.Apply();
    L::StoreSize(s, w);
  }
}
BENCHMARK(BM_ProcessingLayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
