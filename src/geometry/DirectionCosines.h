#pragma once

#include <array>

// A unit vector of three 32-bit components indexed 1 to 3 (slot 0 unused):
// 1 east, 2 north, 3 up. A line plunging downward has a negative third
// component; planes travel as their dip line. The zero vector stands for an
// undefined orientation.
using DirectionCosines = std::array<float, 4>;

inline DirectionCosines MakeDirectionCosines(float x, float y, float z)
{
    return DirectionCosines{0.0f, x, y, z};
}

// A 3 x 3 rotation matrix of 32-bit floats indexed 1..3 by 1..3 (row, column);
// row and column 0 are unused.
using RotationMatrixArray = std::array<std::array<float, 4>, 4>;
