// The rose tab over 100,000 selected faults (Release, one core). Bounds:
//   TransferData(False)                                  under 1 s
//   the line-azimuth rose (view 0, picture 4), binned and moving average, on the screen and as
//   SVG                                                  under 50 ms each
//   FrequencyDistribution                                within 3 times the hand-written weighted
//                                                        histogram beside it (counter Ratio)
//   ProcessSection with its column 18                    under 0.5 s
#include "../tests/processing/ProcessingSheetFixture.h"
#include "processing/RoseTabBinding.h"
#include "engines/cProcessingRosesInterface.h"
#include "geometry/cOrvaneSub.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kData = 100000;

// The directions step by 37, which shares no factor with 360, so 360 rows in a row meet every
// whole degree once. Dips run from 10 to 89. Row i = 1 gives dip 11, direction 037, plunge 05 and
// azimuth 037. Apart from the names the data repeat after 720 rows.
std::vector<processing_test::DataRow> Faults() {
  std::vector<processing_test::DataRow> rows;
  rows.reserve(kData);
  char dip[8], dir[8], pl[8], az[8];
  for (int i = 0; i < kData; ++i) {
    const int d = 10 + i % 80, dd = (i * 37) % 360;
    std::snprintf(dip, sizeof dip, "%02d", d);
    std::snprintf(dir, sizeof dir, "%03d", dd);
    std::snprintf(pl, sizeof pl, "%02d", d / 2);
    std::snprintf(az, sizeof az, "%03d", dd);
    rows.push_back(processing_test::MakeDataRow("F" + std::to_string(i + 1), "1",
                                                {dip, dir, pl, az, i % 2 ? "NX" : "RX", "", std::to_string(i % 10)}));
  }
  return rows;
}

// fx stands before engine, so the engine, which is bound to the sheet, is destroyed first. The
// transfer at the end fills the engine's data for the benchmarks that make none themselves, even
// when one is run alone by a filter.
struct Fixture {
  processing_test::ProcessingSheetFixture fx;
  cProcessingRosesInterface engine;
  Fixture() {
    fx.FillSelected(Faults());
    BindRosesEngine(engine, fx.sheet, fx.link);
    EngineSettings s = engine.Settings();
    s.Net.DisplayTitle = s.Net.DisplayDetails = true;
    s.Rose.RoseBinSize = 2;
    s.Rose.RoseAperture = 9;
    engine.Settings(s);
    engine.TransferData(false);
  }
};

// One engine serves several benchmarks, so whatever one changes in settings or export switches
// carries over to the next unless it is put back.
Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_RoseTransferData(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    f.engine.TransferData(false);
    benchmark::DoNotOptimize(f.engine.Data().Planes.Count());
  }
  state.SetItemsProcessed(state.iterations() * kData);
}
BENCHMARK(BM_RoseTransferData)->Unit(benchmark::kMillisecond);

// Arguments: moving average (0 binned, 1 moving average), SVG (0 screen, 1 SVG).
void BM_RoseLineAzimuth(benchmark::State& state) {
  Fixture& f = Shared();
  f.engine.RoseView = RoseView::PlanesLinesStereonets;
  // Settings are read as a whole, changed and written back, so the other rose settings stay as the
  // fixture made them.
  auto roseType = [&f](bool movingAverage) {
    EngineSettings s = f.engine.Settings();
    s.Rose.RoseType = movingAverage;
    f.engine.Settings(s);
  };
  roseType(state.range(0) != 0);
  for (auto _ : state) {
    f.engine.SetExports(ExportSwitches{.SVG = state.range(1) != 0});
    f.engine.ProcessRoses(false, true, 4);
    benchmark::DoNotOptimize(f.engine.Result().Pictures[4].FreqMax);
  }
  // Puts the switches and the binned type back for whoever uses the shared engine next.
  f.engine.SetExports(ExportSwitches{});
  roseType(false);
}
BENCHMARK(BM_RoseLineAzimuth)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// FrequencyDistribution of 100,000 azimuths into 360 classes, beside a plain weighted histogram.
void BM_FrequencyDistribution(benchmark::State& state) {
  // Element 0 is unused: data count from 1 to kData and classes from 1 to 360, hence the extra
  // element.
  std::vector<float> values(kData + 1), weights(kData + 1, 1.0f), classes, plain(361);
  // Azimuths from 0.00 to 359.99 in hundredths: i = 1 gives 79.19. The largest product,
  // 791,900,000, still fits an int.
  for (int i = 1; i <= kData; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>((i * 7919) % 36000) / 100.0f;
  cOrvaneSub sub;
  double ours = 0, hand = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    sub.FrequencyDistribution(kData, values, weights, 360, 1.0f, classes);
    auto t1 = std::chrono::steady_clock::now();
    // Clearing the classes counts as part of the hand-written time, since each pass needs them
    // empty.
    std::fill(plain.begin(), plain.end(), 0.0f);
    for (int i = 1; i <= kData; ++i) {
      const float v = values[static_cast<std::size_t>(i)];
      // A class takes in its lower bound but not its upper: 79.19 goes to class 80, 359.99 to
      // class 360.
      const int k = v == 0.0f ? 1 : static_cast<int>(v / 1.0f) + 1;
      if (k >= 1 && k <= 360) plain[static_cast<std::size_t>(k)] += weights[static_cast<std::size_t>(i)];
    }
    auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(classes.data());
    benchmark::DoNotOptimize(plain.data());
    // Both are timed within the same pass and summed, so a busy machine weighs on both. The time
    // the library reports covers the two together; the counters separate them.
    ours += std::chrono::duration<double>(t1 - t0).count();
    hand += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["OursMs"] = 1000 * ours / static_cast<double>(state.iterations());
  state.counters["HandMs"] = 1000 * hand / static_cast<double>(state.iterations());
  state.counters["Ratio"] = hand > 0 ? ours / hand : 0;
}
BENCHMARK(BM_FrequencyDistribution)->Unit(benchmark::kMillisecond);

void BM_ProcessSection(benchmark::State& state) {
  Fixture& f = Shared();
  // A copy, so that the engine's own planes stay as transferred. Each pass works on the same list
  // again.
  RoseList<RosePlane> planes = f.engine.Data().Planes;
  for (auto _ : state) {
    f.engine.ProcessSection(planes);
    benchmark::DoNotOptimize(planes[1].ApparentPl);
  }
}
BENCHMARK(BM_ProcessSection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
