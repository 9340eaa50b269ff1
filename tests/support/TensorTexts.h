#pragma once
// The texts a tensor's boxes show, field by field, for tests that compare or give whole tensors
// as the tab writes them: the three axes, the three magnitudes, the mean stress, Phi, R and R'.
#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "geometry/GivenStressTensor.h"
#include "geometry/StressTensor.h"

struct TensorTexts {
  std::array<std::string, 3> Axes;
  std::array<std::string, 3> Magnitudes;
  std::string MeanStress, Phi, R, RPrime;

  bool operator==(const TensorTexts&) const = default;

  friend std::ostream& operator<<(std::ostream& os, const TensorTexts& t) {
    return os << "{" << t.Axes[0] << ", " << t.Axes[1] << ", " << t.Axes[2] << " | " << t.Magnitudes[0] << ", "
              << t.Magnitudes[1] << ", " << t.Magnitudes[2] << " | mean " << t.MeanStress << " | Phi " << t.Phi
              << " | R " << t.R << " | R' " << t.RPrime << "}";
  }
};

inline TensorTexts TextsOf(const GivenStressTensor& t) {
  TensorTexts x;
  for (std::size_t k = 0; k < 3; ++k) {
    x.Axes[k] = t.AxisText(k);
    x.Magnitudes[k] = t.MagnitudeText(k);
  }
  x.MeanStress = t.MeanStressText();
  x.Phi = t.PhiText();
  x.R = t.RText();
  x.RPrime = t.RPrimeText();
  return x;
}

// A tensor value's texts ("" for every field of no tensor).
inline TensorTexts TextsOf(const std::optional<StressTensor>& t) {
  if (!t) return {};
  GivenStressTensor g;
  g.GiveTensor(t);
  return TextsOf(g);
}

// Each field given as its text ("" leaves it none, an axis "" not given).
inline void GiveTexts(GivenStressTensor& t, const TensorTexts& x) {
  for (std::size_t k = 0; k < 3; ++k) {
    t.GiveAxis(k, x.Axes[k]);
    t.Given.Magnitude[k] = stress_text::ParseMagnitude(x.Magnitudes[k]);
  }
  t.Given.MeanStress = stress_text::ParseMagnitude(x.MeanStress);
  t.Given.Phi = stress_text::ParseRatio(x.Phi);
  t.Given.R = stress_text::ParseRatio(x.R);
  t.Given.RPrime = stress_text::ParseRegimeIndex(x.RPrime);
}
