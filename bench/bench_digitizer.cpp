// The digitiser's redraw after a row deletion: 1,000 recorded data (planes, poles, lines, faults
// with slip arrows, P and T axes, beach balls) on a 2000 x 2000 picture; bound under 0.3 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "datasheet/frmDialog_DataDigitize.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

namespace {

constexpr int kData = 1000;

// Row r of the results grid: a datum of one of the six kinds.
void FillRow(forms::Grid& g, int r, int i) {
  static const char* types[] = {"4", "4P", "8", "1", "7", "5"};
  static const char* index[] = {"0", "1", "2", "0", "5", "3"};
  const int k = i % 6;
  const std::string dip = std::to_string(10 + i % 75), dir = std::to_string((i * 37) % 360);
  const std::string pl = std::to_string(5 + i % 80), az = std::to_string((i * 53) % 360);
  const std::string cells[] = {std::to_string(i + 1), types[k], dip, dir, pl, az, "ND", "", dip, dir, pl, az,
                               "ND", std::to_string(90 - (10 + i % 75)), std::to_string(((i * 37) + 180) % 360),
                               std::to_string(90 - (5 + i % 80)), std::to_string(((i * 53) + 180) % 360), "IS",
                               index[k]};
  for (int c = 0; c < 19; ++c) g.TextMatrix(r, c, cells[c]);
}

void BM_DigitizerRedrawAfterDeletion(benchmark::State& state) {
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard(clip);
  std::unique_ptr<Picture> img = CreatePicture(2000, 2000);
  clip.SetImage(*img);
  frmDialog_DataDigitize w;
  w.Show();
  w.Ctl<forms::CommandButton>("cmdPaste").UserClick();
  w.Ctl<forms::CommandButton>("cmdStep3Start").UserClick();
  forms::PictureBox& pic = w.PicCtl();
  pic.UserMouseMove(0, 0, 1000, 1000);
  pic.UserMouseDown(1, 0, 1000, 1000);
  pic.UserMouseMove(1, 0, 1900, 1000);
  pic.UserMouseUp(1, 0, 1900, 1000);
  w.Ctl<forms::CommandButton>("cmdStep3Validate").UserClick();
  forms::Grid& g = w.Results();
  g.Rows(2 + kData + 1);
  for (int i = 0; i < kData + 1; ++i) FillRow(g, 2 + i, i);
  w.bResultsEmpty = false;
  auto& del = w.Ctl<forms::CommandButton>("cmdDataDelete");
  for (auto _ : state) {
    g.Row(2);
    del.UserClick();  // the row goes and the 1,000 left are drawn again
    state.PauseTiming();
    g.AddItem("", 2);
    FillRow(g, 2, 0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DigitizerRedrawAfterDeletion)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
