#pragma once
// Generated P-B-T data for the benchmarks: scattered normal faults whose kinematic axes lie
// around p 75/010, b 05/100, t 10/190.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "geometry/cOrvaneSub.h"

#include "../tests/processing/ProcessingSheetFixture.h"

namespace pbt_bench {

inline std::string Digits(int v, const char* format) {
  char b[8];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

inline std::vector<processing_test::DataRow> Rows(int n) {
  namespace dg = DataGridColumns;
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int jitter = (i * 37) % 21 - 10, turn = (i * 53) % 31 - 15;
    processing_test::DataRow d = processing_test::Fault(
        "F" + std::to_string(i + 1), Digits(45 + jitter, "%02d"), Digits((100 + turn + 360) % 360, "%03d"),
        Digits(40 + jitter, "%02d"), Digits((100 + turn + 360) % 360, "%03d"), "NX");
    d[dg::colPPlunge] = Digits(75 + jitter / 2, "%02d");
    d[dg::colPAzimuth] = Digits((10 + turn + 360) % 360, "%03d");
    d[dg::colBPlunge] = Digits(5 + (jitter + 10) / 4, "%02d");
    d[dg::colBAzimuth] = Digits((100 + turn + 360) % 360, "%03d");
    d[dg::colTPlunge] = Digits(10 + (jitter + 10) / 3, "%02d");
    d[dg::colTAzimuth] = Digits((190 + turn + 360) % 360, "%03d");
    rows.push_back(d);
  }
  return rows;
}

// Realistic scatter: normal faults of any dip direction and dips from 30 to 80, each with its
// slip down the dip turned by up to 30 degrees, and the kinematic axes of each fault worked out
// from its plane and slip (seeded, so every run reads the same data).
inline std::vector<processing_test::DataRow> ScatteredRows(int n) {
  namespace dg = DataGridColumns;
  cOrvaneSub sub;
  std::mt19937 random(20260314u);
  std::uniform_real_distribution<float> dipOf(30.0f, 80.0f), dirOf(0.0f, 359.0f), turnOf(-30.0f, 30.0f);
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<size_t>(n));
  auto axis = [&](const DirectionCosines& v, std::string& plunge, std::string& azimuth) {
    float pl = 0, az = 0;
    sub.circ(v, pl, az);
    plunge = Digits(static_cast<int>(pl + 0.5f), "%02d");
    azimuth = Digits(static_cast<int>(az + 0.5f) % 360, "%03d");
  };
  for (int i = 0; i < n; ++i) {
    const float dip = dipOf(random), dir = dirOf(random);
    // The slip line in the plane, pitched away from the dip line.
    float pitch = 90.0f - std::fabs(turnOf(random)), pl = 0, az = 0;
    sub.FindPlungeFromPitch(pitch, (static_cast<int>(dir) / 90) % 2 == 0 ? "N" : "E", dip, dir, pl, az);
    if (az < 0.0f) {
      pl = dip;
      az = dir;
    }
    DirectionCosines n{}, slip{}, b{}, p{}, t{};
    sub.cart(dip, dir, n);
    sub.polevec(n, n);
    sub.cart(pl, az, slip);
    sub.AxesPBTfps(n, slip, 45.0f, b, p, t);
    processing_test::DataRow d = processing_test::Fault(
        "F" + std::to_string(i + 1), Digits(static_cast<int>(dip), "%02d"), Digits(static_cast<int>(dir), "%03d"),
        Digits(static_cast<int>(pl), "%02d"), Digits(static_cast<int>(az) % 360, "%03d"), "NX");
    axis(p, d[dg::colPPlunge], d[dg::colPAzimuth]);
    axis(b, d[dg::colBPlunge], d[dg::colBAzimuth]);
    axis(t, d[dg::colTPlunge], d[dg::colTAzimuth]);
    rows.push_back(d);
  }
  return rows;
}

}  // namespace pbt_bench
