#pragma once
// What an automatic optimisation of the rotational engine searches and how finely.

#include <optional>

// The object of the search: the three axes (each rotated about itself in turn) and the ratio, one
// axis alone, or the ratio alone. The values are the object's place among the tab's buttons.
enum class OptimObject : int { All = 0, Sigma1 = 1, Sigma2 = 2, Sigma3 = 3, Ratio = 4 };

// The first and last precision level of a run, level 1 the coarsest (range 90 degrees / R 1.0)
// to level 4 the finest (5 degrees / 0.1). The values are the entries of the tab's mode list, in
// its order.
enum class OptimLevels : int {
  L1 = 0,
  L1To2 = 1,
  L1To3 = 2,
  L1To4 = 3,
  L2 = 4,
  L2To3 = 5,
  L2To4 = 6,
  L3 = 7,
  L3To4 = 8,
  L4 = 9,
};

// The object of a button's place (0 to 4) and the levels of a mode list's entry (0 to 9); none
// for another.
inline std::optional<OptimObject> OptimObjectOf(int index) {
  if (index < 0 || index > 4) return std::nullopt;
  return static_cast<OptimObject>(index);
}
inline std::optional<OptimLevels> OptimLevelsOf(int entry) {
  if (entry < 0 || entry > 9) return std::nullopt;
  return static_cast<OptimLevels>(entry);
}
