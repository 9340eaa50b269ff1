// The graphic options dialog's Apply and its settings. Apply to four worksheets of 5,000 data on
// the optimisation tab, beside the four worksheets' own graphic-options redraws (the ratio asked
// is within 1.2); the save after an Apply and a Load of the 73 options with the INI store holding
// every section, in one batch and, beside it, key by key as the store was used before.
#include <benchmark/benchmark.h>

#include <QString>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"
#include "engines/GraphicArrays.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/TabStrip.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/services/Services.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/GraphicPropertyKeys.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

namespace gok = GraphicOptionKeys;

std::string Digits(int v, const char* format) {
  char b[8];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

std::vector<processing_test::DataRow> Faults(int n) {
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<std::size_t>(n));
  const char* const senses[] = {"ND", "NS", "ID", "IS"};
  for (int i = 0; i < n; ++i) {
    const int dip = 15 + (i * 37) % 70, dir = (i * 83) % 360;
    rows.push_back(processing_test::Fault("F" + std::to_string(i + 1), Digits(dip, "%02d"), Digits(dir, "%03d"),
                                          Digits(dip / 2, "%02d"), Digits((dir + 20) % 360, "%03d"), senses[i % 4]));
  }
  return rows;
}

// Four worksheets of 5,000 data, each on the optimisation tab.
struct FourWorksheets {
  std::vector<std::unique_ptr<processing_test::ProcessingSheetFixture>> sheets;
  FourWorksheets() {
    const auto rows = Faults(5000);
    for (int k = 0; k < 4; ++k) {
      auto fx = std::make_unique<processing_test::ProcessingSheetFixture>();
      fx->Fill(rows);
      // Selected through the subset tree, as on screen: the marking after each Apply keeps them.
      fx->sheet.SubsetTree().Fill();
      fx->sheet.MarkSelectedData(false);
      fx->sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(6);
      // The first graphic-options redraw of a tab does once what later ones reuse.
      fx->sheet.Flags().bAutoUpdate = true;
      fx->sheet.sstProcessing_Click(-6);
      sheets.push_back(std::move(fx));
    }
  }
};

FourWorksheets& Worksheets() {
  static FourWorksheets w;
  return w;
}

// The data each worksheet's last run used, summed: a redraw of worksheets that lost their data
// would be no measure.
double UsedData(FourWorksheets& w) {
  double n = 0;
  for (auto& fx : w.sheets) n += fx->sheet.ShearEngine().Data().ne;
  return n;
}

// The work of Apply: every option into every loaded worksheet, each redrawn.
void BM_ApplyToFourWorksheets(benchmark::State& state) {
  auto& w = Worksheets();
  frmOrvaneProcessingSheet& applying = w.sheets.front()->sheet;
  for (auto _ : state) applying.GraphicOptionsPart().fDialog_ProcessingGraphicOptions_Apply();
  state.counters["data"] = UsedData(w);
}
BENCHMARK(BM_ApplyToFourWorksheets)->Unit(benchmark::kMillisecond);

// The baseline: each worksheet's own graphic-options redraw, one after the other.
void BM_FourOwnRedraws(benchmark::State& state) {
  auto& w = Worksheets();
  for (auto _ : state)
    for (auto& fx : w.sheets) {
      const bool autoUpdate = fx->sheet.Flags().bAutoUpdate;
      fx->sheet.Flags().bAutoUpdate = true;
      fx->sheet.sstProcessing_Click(-6);
      fx->sheet.Flags().bAutoUpdate = autoUpdate;
    }
  state.counters["data"] = UsedData(w);
}
BENCHMARK(BM_FourOwnRedraws)->Unit(benchmark::kMillisecond);

// Both in one run, alternating, so that the load of the machine weighs on both alike.
void BM_ApplyAgainstOwnRedraws(benchmark::State& state) {
  auto& w = Worksheets();
  frmOrvaneProcessingSheet& applying = w.sheets.front()->sheet;
  double own = 0, apply = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (auto& fx : w.sheets) {
      const bool autoUpdate = fx->sheet.Flags().bAutoUpdate;
      fx->sheet.Flags().bAutoUpdate = true;
      fx->sheet.sstProcessing_Click(-6);
      fx->sheet.Flags().bAutoUpdate = autoUpdate;
    }
    const auto t1 = std::chrono::steady_clock::now();
    applying.GraphicOptionsPart().fDialog_ProcessingGraphicOptions_Apply();
    const auto t2 = std::chrono::steady_clock::now();
    own += std::chrono::duration<double>(t1 - t0).count();
    apply += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["Ratio"] = own > 0 ? apply / own : 0;
  state.counters["data"] = UsedData(w);
}
BENCHMARK(BM_ApplyAgainstOwnRedraws)->Iterations(5)->Unit(benchmark::kMillisecond);

// An INI file holding every section the program writes, its graphic sections filled.
struct IniStore {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvane_bench_graphic_dialogs";
  std::unique_ptr<QtSettingsStore> store;
  IniStore() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = std::make_unique<QtSettingsStore>(dir.string());
    for (const char* section : {"Startup", "GeneralOptions", "DefaultValues", "RecentFile", "StereoProperties",
                                "ShearOptions", "NodeProperties", "SolutionManagement", "DataDigitize"})
      for (int k = 0; k < 20; ++k) store->SaveSetting("Orvane", section, "Key" + std::to_string(k), "value");
    GraphicArrays arrays;
    GraphicPropertyKeys::Reset(arrays);
    GraphicPropertyKeys::Save(arrays, *store);
    gok::Save(gok::Defaults(), *store);
    store->SaveSetting("Orvane", "SubsetSelection", "ColorBySubset", "False");
  }
  ~IniStore() { std::filesystem::remove_all(dir); }
};

// The save that follows an Apply: the 73 options in one batch.
void BM_SaveOptionsBatch(benchmark::State& state) {
  IniStore ini;
  gok::Values v = gok::Defaults();
  for (auto _ : state) {
    v[0] = v[0] ? 0 : gok::kTrue;
    gok::Save(v, *ini.store);
  }
}
BENCHMARK(BM_SaveOptionsBatch)->Unit(benchmark::kMillisecond);

// Beside it: the same writes key by key, each opening and syncing the file.
void BM_SaveOptionsKeyByKey(benchmark::State& state) {
  IniStore ini;
  gok::Values v = gok::Defaults();
  for (auto _ : state) {
    v[0] = v[0] ? 0 : gok::kTrue;
    for (std::size_t i = 0; i < v.size(); ++i)
      ini.store->SaveSetting("Orvane", gok::Options()[i].section, gok::Options()[i].key,
                             gok::Text(gok::Options()[i].kind, v[i]));
  }
}
BENCHMARK(BM_SaveOptionsKeyByKey)->Unit(benchmark::kMillisecond);

// The dialog's Load: the 73 options read in one batch.
void BM_LoadOptionsBatch(benchmark::State& state) {
  IniStore ini;
  gok::Values v{};
  for (auto _ : state) {
    gok::Load(v, *ini.store);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_LoadOptionsBatch)->Unit(benchmark::kMillisecond);

// Beside it: key by key.
void BM_LoadOptionsKeyByKey(benchmark::State& state) {
  IniStore ini;
  for (auto _ : state)
    for (const auto& o : gok::Options())
      benchmark::DoNotOptimize(ini.store->GetSetting("Orvane", o.section, o.key, gok::Text(o.kind, o.load)));
}
BENCHMARK(BM_LoadOptionsKeyByKey)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
