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
  // The tab's texts of the tensor, fields 1 to 11 as the tab's controls number them: one field's
  // text ("" for a field not given, and always for the spare field 10) and a field given as its
  // text ("" leaves the field none; an axis "" is not given).
  std::string FieldText(int field) const;
  void GiveField(int field, const std::string& text);

  // R given as a number.
  bool RGiven() const { return Given.R.Value && std::isfinite(*Given.R.Value); }

  bool operator==(const GivenStressTensor&) const = default;
};
