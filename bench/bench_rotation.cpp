// The rotation tab over selected faults (Release, one core). Bounds:
//   ProcessRotation over 100,000 data, grid writes included, no drawing      under 1.5 s
//   its rotation arithmetic against a hand-written loop turning the same
//   vectors (plane pole, line, P, B, T) by the same matrix                    under 3 times
//   TransferData of 100,000 rows without drawing                               under 1 s
//   RotationDrawPlot of 10,000 data on the raster picture                      under 0.5 s
//   the same drawing of 100,000 data against 10,000                            at most 12 times
//   ClosestDataRow over 100,000 data                                           under 10 ms
#include "../tests/engines/EngineSettingsSupport.h"
#include "../tests/processing/ProcessingSheetFixture.h"
#include "processing/RotationTabBinding.h"
#include "engines/cProcessingRotationInterface.h"
#include "geometry/StressTensor.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

namespace pg = ProcessingGridColumns;

// n faults with P, B and T axes spread over the sphere.
std::vector<processing_test::DataRow> Faults(int n) {
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<std::size_t>(n));
  char dip[8], dir[8], pl[8], az[8];
  for (int i = 0; i < n; ++i) {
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

// A worksheet of n selected faults with their axes and the tab's engine with the worksheet's
// settings, the data read and the axis 00/030 with an angle of -40 typed.
struct Fixture {
  processing_test::ProcessingSheetFixture fx;
  cProcessingRotationInterface engine;
  explicit Fixture(int n) {
    fx.FillSelected(Faults(n));
    char text[8];
    for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r) {
      const int k = r * 7;
      const int values[6] = {k % 90, (k * 3) % 360, (k + 30) % 90, (k * 3 + 90) % 360, (k + 60) % 90, (k * 3 + 180) % 360};
      for (int c = 0; c < 6; ++c) {
        std::snprintf(text, sizeof text, "%02d", values[c]);
        fx.grid.TextMatrix(r, pg::colPPlunge + c, text);
      }
    }
    BindRotationEngine(engine, fx.sheet, fx.link);
    engine.Settings(fx.sheet.Settings());
    ChangeSettings(engine, [](EngineSettings& s) {
      s.Net.PlotData = s.Net.DisplayGreatCircles = s.Net.DisplaySlipDirections = true;
      s.Net.DisplayPBTaxes = s.Net.DisplayPaxis = s.Net.DisplayBaxis = s.Net.DisplayTaxis = true;
      s.Net.DisplayTitle = s.Net.DisplayDetails = true;
    });
    for (int k = 0; k <= 1; ++k) {
      Pic(k).Width(6000);
      Pic(k).Height(6000);
    }
    StressTensor tensor;
    stress_text::ParseAxes(tensor, {"90/000", "00/000", "00/090"});
    tensor.R = stress_text::ParseRatio("0.5");
    engine.TensorToRotate(tensor);
    fx.sheet.Ctl<forms::TextBox>("txtRotationAxis", 0).Text("00/030");
    fx.sheet.Ctl<forms::HScrollBar>("hscRotationAngle", 0).Value(-40);
    fx.sheet.Ctl<forms::TextBox>("txtRotationAngle", 0).Text("-40");
    engine.FormatGrid();
    engine.TransferData(false);
  }
  forms::PictureBox& Pic(int k) { return fx.sheet.Ctl<forms::PictureBox>("PctRotation", k); }
};

Fixture& Shared(int n) {
  static std::unique_ptr<Fixture> small, large;
  std::unique_ptr<Fixture>& f = n == 10000 ? small : large;
  if (!f) f = std::make_unique<Fixture>(n);
  return *f;
}

void BM_ProcessRotation(benchmark::State& state) {
  Fixture& f = Shared(100000);
  for (auto _ : state) {
    f.engine.ProcessRotation(0, false);
    benchmark::DoNotOptimize(f.engine.Set(1).data());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ProcessRotation)->Unit(benchmark::kMillisecond);

// ---- The rotation arithmetic against a hand-written loop ------------------------------------------

struct Orientations {
  std::vector<float> dip, dir, pl, az;
  std::array<std::vector<float>, 3> apl, aaz;
};

// The data of the 100,000-row worksheet as the engine read them.
const Orientations& Originals() {
  static Orientations o = [] {
    Orientations r;
    const RotationInput& in = Shared(100000).engine.Input();
    for (int i = 1; i <= in.Count(); ++i) {
      const RotationDatum& d = in.Data[static_cast<std::size_t>(i)];
      r.dip.push_back(d.Dip), r.dir.push_back(d.DipDir), r.pl.push_back(d.Plunge), r.az.push_back(d.Azimuth);
      r.apl[0].push_back(d.Ppl), r.aaz[0].push_back(d.Paz);
      r.apl[1].push_back(d.Bpl), r.aaz[1].push_back(d.Baz);
      r.apl[2].push_back(d.Tpl), r.aaz[2].push_back(d.Taz);
    }
    return r;
  }();
  return o;
}

RotationMatrixArray Matrix() {
  cOrvaneSub sub;
  DirectionCosines axis{};
  sub.cart(0, 30, axis);
  RotationMatrixArray m{};
  sub.RotationMatrix(axis, -40, m);
  return m;
}

// The engine's geometry calls for one fault: plane and slip line, then P, B and T.
void BM_RotationArithmeticEngine(benchmark::State& state) {
  const Orientations& o = Originals();
  const RotationMatrixArray m = Matrix();
  cOrvaneSub sub;
  const std::size_t n = o.dip.size();
  std::vector<float> out(n);
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) {
      float dip = o.dip[i], dir = o.dir[i], pl = o.pl[i], az = o.az[i];
      std::string sense = i % 2 ? "NX" : "RX";
      sub.RotateData(dip, dir, pl, az, sense, m);
      float sum = dip + dir + pl + az;
      for (int a = 0; a < 3; ++a) {
        float p = o.apl[static_cast<std::size_t>(a)][i], z = o.aaz[static_cast<std::size_t>(a)][i];
        sub.RotateAxis(p, z, m);
        sum += p + z;
      }
      out[i] = sum;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}
BENCHMARK(BM_RotationArithmeticEngine)->Unit(benchmark::kMillisecond);

// The same five vectors of each fault made from degrees, turned by the same matrix and read back
// as plunge and azimuth in degrees.
void BM_RotationArithmeticHand(benchmark::State& state) {
  const Orientations& o = Originals();
  const RotationMatrixArray m = Matrix();
  const std::size_t n = o.dip.size();
  std::vector<float> out(n);
  constexpr float rad = 3.14159265f / 180.0f;
  auto turn = [&](float pl, float az, float& rpl, float& raz) {
    const float c = std::cos(pl * rad);
    const float v[3] = {c * std::cos(az * rad), c * std::sin(az * rad), std::sin(pl * rad)};
    float w[3];
    for (int r = 0; r < 3; ++r) w[r] = m[r + 1][1] * v[0] + m[r + 1][2] * v[1] + m[r + 1][3] * v[2];
    if (w[2] < 0) w[0] = -w[0], w[1] = -w[1], w[2] = -w[2];
    rpl = std::asin(std::min(1.0f, w[2])) / rad;
    raz = std::atan2(w[1], w[0]) / rad;
    if (raz < 0) raz += 360;
  };
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) {
      float sum = 0, p = 0, z = 0;
      turn(90 - o.dip[i], o.dir[i] + 180, p, z);  // the plane's pole
      sum += p + z;
      turn(o.pl[i], o.az[i], p, z);
      sum += p + z;
      for (int a = 0; a < 3; ++a) {
        turn(o.apl[static_cast<std::size_t>(a)][i], o.aaz[static_cast<std::size_t>(a)][i], p, z);
        sum += p + z;
      }
      out[i] = sum;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}
BENCHMARK(BM_RotationArithmeticHand)->Unit(benchmark::kMillisecond);

// The whole pure rotation of the set (arithmetic, slip codes, regimes and the cell texts).
void BM_RotateSet(benchmark::State& state) {
  Fixture& f = Shared(100000);
  RotationStep step;
  step.AxisAz = 30;
  step.Angle = -40;
  for (auto _ : state) {
    RotationResult r = RotateSet(f.engine.Input(), f.engine.Set(0), f.engine.Tensor(0), "40/120", step);
    benchmark::DoNotOptimize(r.Set.data());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RotateSet)->Unit(benchmark::kMillisecond);

// ---- Intake, drawing and picking ------------------------------------------------------------------

// The intake of the rows with the data not plotted (the net before rotation keeps only its frame,
// the tensor and its inserts; the net after rotation is not drawn while an angle is typed).
void BM_RotationTransferData(benchmark::State& state) {
  Fixture& f = Shared(100000);
  const EngineSettings kept = f.engine.Settings();
  ChangeSettings(f.engine, [](EngineSettings& s) { s.Net.PlotData = false; });
  for (auto _ : state) {
    f.engine.TransferData(false);
    benchmark::DoNotOptimize(f.engine.Input().Count());
  }
  f.engine.Settings(kept);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RotationTransferData)->Unit(benchmark::kMillisecond);

void BM_RotationDrawPlot(benchmark::State& state) {
  Fixture& f = Shared(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.engine.RotationDrawPlot(0, 0, f.Pic(0), false);
    benchmark::DoNotOptimize(f.engine.Geometry(0).Radius);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RotationDrawPlot)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The drawing of 100,000 data against that of 10,000.
void BM_RotationDrawScaling(benchmark::State& state) {
  Fixture& small = Shared(10000);
  Fixture& large = Shared(100000);
  double ratio = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    small.engine.RotationDrawPlot(0, 0, small.Pic(0), false);
    const auto t1 = std::chrono::steady_clock::now();
    large.engine.RotationDrawPlot(0, 0, large.Pic(0), false);
    const auto t2 = std::chrono::steady_clock::now();
    ratio = std::chrono::duration<double>(t2 - t1).count() / std::chrono::duration<double>(t1 - t0).count();
  }
  state.counters["Ratio"] = ratio;
}
BENCHMARK(BM_RotationDrawScaling)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RotationClosestDataRow(benchmark::State& state) {
  Fixture& f = Shared(100000);
  f.engine.RotationDrawPlot(0, 0, f.Pic(0), false);
  const auto& g = f.engine.Geometry(0);
  int k = 0;
  for (auto _ : state) {
    // Points off every datum, so that the whole list is searched.
    const float x = g.Cx + 0.01f * g.Radius * static_cast<float>(k++ % 7);
    benchmark::DoNotOptimize(f.engine.ClosestDataRow(0, x, g.Cy, 0.0001f));
  }
}
BENCHMARK(BM_RotationClosestDataRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
