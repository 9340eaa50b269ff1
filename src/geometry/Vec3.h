#pragma once

#include <array>
#include <cstddef>

#include "geometry/DirectionCosines.h"

// A vector of three 32-bit components indexed 0 to 2: 0 east, 1 north, 2 up. A line plunging
// downward has a negative up component. New code takes this form; DirectionCosines (indexed 1 to
// 3) stays where older code computes with it, and the two convert without loss.
struct Vec3 {
  std::array<float, 3> c{};

  float& operator[](std::size_t i) { return c[i]; }
  float operator[](std::size_t i) const { return c[i]; }
  bool operator==(const Vec3&) const = default;

  static Vec3 From(const DirectionCosines& d) { return Vec3{{d[1], d[2], d[3]}}; }
  DirectionCosines Cosines() const { return MakeDirectionCosines(c[0], c[1], c[2]); }
};

namespace vec {

// Scalar product (float products, as vec::Dot of direction cosines sums them).
inline float Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace vec
