#pragma once
// A tensor given field by field, as the tab's boxes and the engines set it: each field none until
// given, each axis in the decimals it was given. Its value is the StressTensor the fields make.
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "geometry/StressTensor.h"

struct GivenStressTensor {
  // The fields given so far: each given axis keeps its decimals as its own (OwnDecimals always
  // set, AxisDecimals 0). An axis not given computes as 00/000 and shows empty; with no Sigma 1
  // there is no tensor.
  StressTensor Given;
  std::array<bool, 3> AxisGiven{};  // sigma 1, 2, 3

  // The tensor as a value, each field in the decimals it was given; none before Sigma 1 is given.
  std::optional<StressTensor> Value() const;
  // The axes to compute with (sigma 1, 2, 3 at 0 to 2): 00/000 for an axis not given.
  std::array<StressAxis, 3> Axes() const;
  // Gives axis k (0 to 2) in the decimals it has, else in the given decimals.
  void GiveAxis(std::size_t k, StressAxis axis, int decimals);
  // Gives the three axes (each with its own decimals), none left out.
  void GiveAxes(const std::array<StressAxis, 3>& axes);
  // Gives a whole tensor, every field as it holds it; no tensor leaves every field none.
  void GiveTensor(const std::optional<StressTensor>& t);
  // An axis not given (its box emptied).
  void ClearAxis(std::size_t k) { AxisGiven.at(k) = false; }
  // An axis as its box or a stored line writes it ("PP/AAA"): "" leaves it not given, any other
  // text gives the axis in the decimals the text has.
  void GiveAxis(std::size_t k, const std::string& text);

  // The texts the tab's boxes show of each field, "" for a field not given.
  std::string AxisText(std::size_t k) const;
  std::string MagnitudeText(std::size_t k) const { return stress_text::Magnitude(Given.Magnitude.at(k)); }
  std::string MeanStressText() const { return stress_text::Magnitude(Given.MeanStress); }
  std::string PhiText() const { return stress_text::Ratio(Given.Phi); }
  std::string RText() const { return stress_text::Ratio(Given.R); }
  std::string RPrimeText() const { return Given.RPrime.Text(); }

  // Axis k of another tensor, given or not as it is there.
  void TakeAxis(std::size_t k, const GivenStressTensor& from);
  // The fields the tab's boxes show (axes, magnitudes, mean stress, Phi, R, R') of another
  // tensor; the regime and horizontal stresses stay.
  void TakeFields(const GivenStressTensor& from);
  // Every field from the axes to R given (R' may follow).
  bool FieldsGiven() const;

  // The tensor as its boxes' texts give it back: each field given read back from its text (an
  // axis, a magnitude or a ratio rounded to what it shows), what a tensor copied box by box holds.
  GivenStressTensor AsShown() const;

  // R given as a number.
  bool RGiven() const { return Given.R.Value && std::isfinite(*Given.R.Value); }

  bool operator==(const GivenStressTensor&) const = default;
};
