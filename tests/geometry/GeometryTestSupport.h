#pragma once

#include "geometry/DirectionCosines.h"

#include <gtest/gtest.h>

#include <cmath>

// Vector components agree within tol.
inline ::testing::AssertionResult VectorNear(const DirectionCosines& actual, float x, float y,
                                             float z, float tol = 1e-5f)
{
    if (std::fabs(actual[1] - x) <= tol && std::fabs(actual[2] - y) <= tol &&
        std::fabs(actual[3] - z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual[1] << ", " << actual[2] << ", "
                                         << actual[3] << ") is not (" << x << ", " << y << ", "
                                         << z << ")";
}

// An axis whose sign carries no meaning agrees with (x, y, z) or its opposite.
inline ::testing::AssertionResult AxisNear(const DirectionCosines& actual, float x, float y, float z,
                                           float tol = 1e-4f)
{
    if (VectorNear(actual, x, y, z, tol) || VectorNear(actual, -x, -y, -z, tol))
        return ::testing::AssertionSuccess();
    return VectorNear(actual, x, y, z, tol);
}
