#pragma once

#include <array>
#include <optional>
#include <string>

#include "geometry/StressTensor.h"

// The current tensor as eleven texts, indexed 1 to 11 (slot 0 unused):
// 1-3 the Sigma 1, 2, 3 axes as orientation texts, 4-6 the magnitudes S1, S2,
// S3, 7 the mean stress, 8 Phi, 9 R, 10 spare, 11 the stress-regime index R'.
// What still works on these texts (the optimisation engine's current tensor and the controls that
// edit it) meets StressTensor values through the two conversions below.
using StressParameterArray = std::array<std::string, 12>;

// The texts of a tensor: axes with its decimals, magnitudes as the locale writes them, Phi and R
// in their own decimals, R' as the regime index shows it; slot 10 empty. Every slot is empty for
// no tensor.
StressParameterArray SlotTexts(const StressTensor& t);
StressParameterArray SlotTexts(const std::optional<StressTensor>& t);

// The tensor of the texts: axes as the text gives them (decimals the most either angle has, not
// held to a range), magnitudes and ratios read as numbers (a ratio keeps the decimals it was given
// with), R' as a value of the regime index. Empty slots are none; an empty Sigma 1 is no tensor.
std::optional<StressTensor> TensorOfSlots(const StressParameterArray& slots);
