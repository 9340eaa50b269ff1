// End to end: faults made from a known tensor, entered in the processing grid as the grid holds
// them (whole degrees), show in the misfit column what an independent computation gives for
// those very texts.
#include "ShearSheetSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace shear_test;

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double d) { return d * kPi / 180.0; }
double Deg(double r) { return r * 180.0 / kPi; }

struct V {
  double x, y, z;  // east, north, up
};
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Scale(V a, double k) { return {a.x * k, a.y * k, a.z * k}; }
V Minus(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Unit(V a) { return Scale(a, 1.0 / std::sqrt(Dot(a, a))); }
// A line plunging downward.
V Line(double plunge, double azimuth) {
  return {std::cos(Rad(plunge)) * std::sin(Rad(azimuth)),
          std::cos(Rad(plunge)) * std::cos(Rad(azimuth)), -std::sin(Rad(plunge))};
}

// The tensor: Sigma 1 60/030, Sigma 2 30/210, Sigma 3 00/120 with 100, 55 and 10 (compression
// positive), so R = 0.5 and Phi = 0.1.
struct Tensor {
  V axis[3] = {Line(60, 30), Line(30, 210), Line(0, 120)};
  double magnitude[3] = {100, 55, 10};
  V Traction(V n) const {
    V t{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const double k = magnitude[i] * Dot(axis[i], n);
      t = {t.x + k * axis[i].x, t.y + k * axis[i].y, t.z + k * axis[i].z};
    }
    return t;
  }
  // Shear stress on a plane, as the hanging wall exerts it on the footwall: the hanging wall
  // slips along it.
  V Shear(double dip, double dipDirection) const {
    const V n{std::sin(Rad(dip)) * std::sin(Rad(dipDirection)),
              std::sin(Rad(dip)) * std::cos(Rad(dipDirection)), std::cos(Rad(dip))};
    const V t = Traction(n);
    return Scale(Minus(t, Scale(n, Dot(t, n))), -1.0);
  }
  V HangingWallSlip(double dip, double dipDirection) const { return Unit(Shear(dip, dipDirection)); }
};

struct Datum {
  int dip, dipDirection, plunge, azimuth;
  std::string sense;
};

std::string Two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}
std::string Three(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%03d", v);
  return b;
}

// The hanging wall's observed slip: down the line for a normal sense, up it for a reverse one.
V Observed(const Datum& d) {
  const V l = Line(d.plunge, d.azimuth);
  return d.sense[0] == 'N' ? l : Scale(l, -1.0);
}

}  // namespace

TEST(ShearEndToEnd, MisfitColumnMatchesAnIndependentComputation) {
  const Tensor tensor;
  // Planes that hold Sigma 3 (strike 120) first: their shear is the dip line itself. Slip lines
  // within 3 degrees of horizontal and planes with little shear are left out, so that every sense is normal or reverse.
  std::vector<std::pair<int, int>> planes = {{30, 30}, {45, 30}, {45, 210}, {70, 210}};
  for (int i = 1; planes.size() < 200; ++i) planes.push_back({15 + (i * 13) % 70, (i * 59) % 360});
  std::vector<Datum> data;
  std::vector<DataRow> rows;
  for (auto [dip, dir] : planes) {
    if (data.size() == 40) break;
    Datum d{dip, dir, 0, 0, ""};
    const V shear = tensor.Shear(dip, dir);
    if (std::sqrt(Dot(shear, shear)) < 5.0) continue;  // near a principal plane
    const V h = tensor.HangingWallSlip(d.dip, d.dipDirection);
    const V l = h.z > 0 ? Scale(h, -1.0) : h;  // the line, plunging downward
    d.plunge = static_cast<int>(std::lround(Deg(std::asin(-l.z))));
    d.azimuth =
        static_cast<int>(std::lround(std::fmod(Deg(std::atan2(l.x, l.y)) + 360.0, 360.0))) % 360;
    if (d.plunge < 3) continue;
    const double across =
        h.x * std::cos(Rad(d.dipDirection)) - h.y * std::sin(Rad(d.dipDirection));
    d.sense = std::string(h.z < 0 ? "N" : "I") + (across > 0 ? "D" : "S");
    data.push_back(d);
    rows.push_back(Fault("F" + std::to_string(rows.size() + 1), Two(d.dip), Three(d.dipDirection),
                         Two(d.plunge), Three(d.azimuth), d.sense));
  }
  ASSERT_EQ(data.size(), 40u);

  ShearSheet s;
  s.FillSelected(rows);
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
  ChangeOptionValues(s.engine, [](ProcessingOptionValues& o) { o.UseSlipSense = {true, true, true, true}; });
  s.Tensor({{"60/030", "30/210", "00/120"}, {"100", "55", "10"}, "", "0.1", "0.5"});
  s.Run();
  ASSERT_EQ(s.engine.Data().ne, 40);

  double sum = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const Datum& d = data[i];
    const double expected =
        Deg(std::acos(std::clamp(Dot(tensor.HangingWallSlip(d.dip, d.dipDirection), Observed(d)),
                                 -1.0, 1.0)));
    sum += expected;
    const int r = s.engine.Data().DatumGridRow[i + 1];
    ASSERT_EQ(s.Cell(r, 3).substr(0, 1 + std::to_string(i + 1).size()), "F" + std::to_string(i + 1));
    const float shown = mOrvaneMain::SingleFromString(s.Cell(r, 17));
    EXPECT_NEAR(shown, expected, 0.1) << "F" << i + 1 << " " << d.dip << "/" << d.dipDirection
                                      << " " << d.plunge << "/" << d.azimuth << " " << d.sense;
    EXPECT_LT(shown, 1.0f);
    if (i < 4) {
      EXPECT_EQ(s.Cell(r, 17), "0") << i;
    }
  }
  EXPECT_NEAR(mOrvaneMain::SingleFromString(s.Label("lblShearAlpha", 1).Caption()), sum / 40.0,
              0.1);
}
