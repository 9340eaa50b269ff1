#pragma once

#include <array>
#include <cmath>

// A unit vector of three 32-bit components indexed 1 to 3 (slot 0 unused):
// 1 east, 2 north, 3 up. A line plunging downward has a negative third
// component; planes travel as their dip line. The zero vector stands for an
// undefined orientation.
using DirectionCosines = std::array<float, 4>;

inline DirectionCosines MakeDirectionCosines(float x, float y, float z)
{
    return DirectionCosines{0.0f, x, y, z};
}

namespace vec {

// Scalar product of two vectors (sums of float products, as the statistics take them).
inline float Dot(const DirectionCosines& a, const DirectionCosines& b)
{
    return a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

// Length of a vector, summed in double precision.
inline float Length(const DirectionCosines& a)
{
    return static_cast<float>(std::sqrt(static_cast<double>(a[1]) * a[1] +
                                        static_cast<double>(a[2]) * a[2] +
                                        static_cast<double>(a[3]) * a[3]));
}

}  // namespace vec

// A 3 x 3 rotation matrix of 32-bit floats indexed 1..3 by 1..3 (row, column);
// row and column 0 are unused.
using RotationMatrixArray = std::array<std::array<float, 4>, 4>;
