#pragma once
// Gives the optimisation engine a starting tensor as its tab's boxes would: the three axes, the
// three magnitudes ("" for the box's default), Phi and R, in that order.
#include <array>
#include <optional>
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/StressTensor.h"

inline void GiveStartingTensor(cProcessingShearInterface& engine, const std::array<std::string, 3>& axes,
                               const std::array<std::string, 3>& magnitudes, const std::string& phi,
                               const std::string& r) {
  for (std::size_t k = 0; k < 3; ++k) {
    int decimals = 0;
    std::optional<StressAxis> axis;
    if (!axes[k].empty()) axis = stress_text::ParseAxis(axes[k], &decimals);
    engine.GiveAxis(k, axis, decimals);
  }
  for (std::size_t k = 0; k < 3; ++k) engine.GiveMagnitude(k, stress_text::ParseMagnitude(magnitudes[k]));
  engine.GivePhi(stress_text::ParseRatio(phi));
  engine.GiveR(stress_text::ParseRatio(r));
}
