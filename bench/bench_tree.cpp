// A subset tree of 1,000 nodes with check boxes, shown by the Qt backend: the user ticks a node
// and code re-colours 100 nodes, as the processing worksheet does after each selection. Must stay
// well under 50 ms per round.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include "platform/forms/Form.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtTreeView.h"

using namespace forms;

namespace {

struct TreeForm : Form {
  TreeView& tv = Add<TreeView>("tvwSubsetManager");
  TreeForm() : Form("frmTree") {
    Move(0, 0, 6000, 8000);
    tv.Move(0, 0, 5000, 7000);
    tv.Checkboxes(true);
    for (int i = 1; i <= 50; ++i) {
      const std::string k = "M" + std::to_string(i);
      tv.AddRoot(k, "Major " + std::to_string(i)).Expanded(i % 5 == 0);
      for (int j = 1; j <= 19; ++j) tv.Add(k, tvwChild, k + "." + std::to_string(j), "Minor " + std::to_string(j));
    }
    Show();
  }
  ~TreeForm() override { UnloadForm(); }
};

void BM_TreeTickAndRecolour100(benchmark::State& state) {
  QtBackend::InstallForms();
  TreeForm f;
  auto& view = *static_cast<QtTreeView*>(QtBackend::Attach(f).ViewOf(f.tv));
  QCoreApplication::processEvents();
  int round = 0;
  for (auto _ : state) {
    ++round;
    TreeNode* n = f.tv.Node(1 + (round * 37) % 1000);
    view.ItemOf(*n)->setCheckState(0, n->Checked() ? Qt::Unchecked : Qt::Checked);  // the user's tick
    for (int i = 0; i < 100; ++i)
      f.tv.Node(1 + (round + i * 10) % 1000)->ForeColor(round % 2 ? 0x0000FF : 0xFF0000);
    QCoreApplication::processEvents();
  }
  state.counters["rebuilds"] = view.Rebuilds();
}
BENCHMARK(BM_TreeTickAndRecolour100)->Unit(benchmark::kMillisecond);

void BM_TreeBuild1000(benchmark::State& state) {
  QtBackend::InstallForms();
  for (auto _ : state) {
    TreeForm f;
    QtBackend::Attach(f);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_TreeBuild1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
