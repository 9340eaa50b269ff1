#pragma once
// The angle conversions and the arc sine of the orientation maths, with pi = 3.14159265358 and
// their own edge conventions. Inline so that the per-vector conversions (cart, circ) cost no call;
// cOrvaneFunctions' RAD, DEG and ASIN are these.
#include <cmath>

namespace AngleUnits {

inline constexpr double kPi = 3.14159265358;

inline double Radians(float degrees) { return static_cast<double>(degrees) * kPi / 180.0; }

inline float Degrees(double radians) { return static_cast<float>(radians / kPi * 180.0); }

// Arc sine in radians; 0 outside -1..1, +-1.570796327 for exactly +-1.
inline double ArcSine(float x) {
  if (x < -1.0f || x > 1.0f) return 0.0;
  if (x == 1.0f) return 1.570796327;
  if (x == -1.0f) return -1.570796327;
  const double d = x;
  return std::atan(d / std::sqrt(1.0 - d * d));
}

}  // namespace AngleUnits
