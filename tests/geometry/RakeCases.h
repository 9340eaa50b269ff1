#pragma once
// Rakes on planes of every dip direction, with the slip line and slip code worked out from the
// definition of the rake: the angle in the plane from the right-hand strike to the slip of the
// hanging wall, negative for a normal sense, 0 sinistral and 180 dextral.
#include <cmath>
#include <string>
#include <vector>

#include "geometry/cOrvaneSub.h"

struct RakeCase {
  float dip, dipDirection, rake;
};

inline std::vector<RakeCase> RakeCasesOnEveryDipDirection(float dip = 60.0f) {
  std::vector<RakeCase> cases;
  for (float dd : {0.0f, 90.0f, 180.0f, 270.0f, 359.0f})
    for (int rake = -180; rake <= 180; rake += 30) cases.push_back({dip, dd, float(rake)});
  return cases;
}

// Rakes 0, +-90 and +-180 on planes of several dips and dip directions.
inline std::vector<RakeCase> PrincipalRakeCases() {
  std::vector<RakeCase> cases;
  for (float dip : {10.0f, 45.0f, 60.0f, 85.0f})
    for (float dd : {0.0f, 45.0f, 90.0f, 156.0f, 180.0f, 270.0f, 359.0f})
      for (float rake : {0.0f, 90.0f, -90.0f, 180.0f, -180.0f}) cases.push_back({dip, dd, rake});
  return cases;
}

// Plunge and azimuth of the slip line (lower hemisphere).
inline void ExpectedRakeLine(const RakeCase& c, float& plunge, float& azimuth) {
  cOrvaneSub sub;
  DirectionCosines strike{}, down{};
  sub.cart(0.0f, c.dipDirection - 90.0f, strike);
  sub.cart(c.dip, c.dipDirection, down);
  const double r = c.rake * M_PI / 180.0;
  // Along the strike line exactly at 0 and 180 (sin(pi) would tilt the line by a rounding).
  const double sr = std::fmod(std::fabs(c.rake), 180.0f) == 0.0f ? 0.0 : std::sin(r);
  DirectionCosines u{};
  for (int i = 1; i <= 3; ++i)
    u[i] = static_cast<float>(std::cos(r) * strike[i] - sr * down[i]);
  sub.circ(u, plunge, azimuth);
}

// The slip code: dip-slip letter from the sign, strike-slip letter from the size of the rake.
// A rake of 180 is pure dextral slip ("XD"); a rake of 0 reads as no slip line ("XX").
inline std::string ExpectedRakeCode(const RakeCase& c) {
  const float a = std::fabs(c.rake);
  if (a == 180.0f) return "XD";
  if (a == 0.0f) return "XX";
  return std::string(c.rake < 0 ? "N" : "I") + (a < 90.0f ? "S" : a > 90.0f ? "D" : "X");
}
