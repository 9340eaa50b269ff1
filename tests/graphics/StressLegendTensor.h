#pragma once
// The tensor the stress-axis legend tests draw: axes 05/120, 80/330, 08/210 and R 0.50 in the
// process-wide decimal sign.
#include "geometry/StressTensor.h"

inline StressTensor LegendTensor() {
    StressTensor t;
    stress_text::ParseAxes(t, {"05/120", "80/330", "08/210"});
    t.R = StressRatio::Fixed(0.5f, 2);
    return t;
}
