#pragma once

#include <array>
#include <string>

// The current tensor as eleven texts, indexed 1 to 11 (slot 0 unused):
// 1-3 the Sigma 1, 2, 3 axes as orientation texts, 4-6 the magnitudes S1, S2,
// S3, 7 the mean stress, 8 Phi, 9 R, 10 spare, 11 the stress-regime index R'.
using StressParameterArray = std::array<std::string, 12>;
