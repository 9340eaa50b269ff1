/*
 * Keeps a tensor whose fields may each be missing, and converts it to a StressTensor value or
 * through box texts and back. GiveAxis sets an axis, its decimals and its AxisGiven flag together.
 * ClearAxis drops the flag alone, so an old axis can remain in Given and the flag must be looked
 * at before Given.Axes is read. Value fills the gaps by way of Axes and then settles the decimals.
 */
#include "geometry/GivenStressTensor.h"


std::optional<StressTensor> GivenStressTensor::Value() const {
  if (!AxisGiven[0]) return std::nullopt;
  StressTensor t = Given;
  t.Axes = Axes();
  stress_text::SettleAxisDecimals(t);
  return t;
}

std::array<StressAxis, 3> GivenStressTensor::Axes() const {
  std::array<StressAxis, 3> axes = Given.Axes;
  for (std::size_t k = 0; k < 3; ++k)
    if (!AxisGiven[k]) {
      axes[k] = StressAxis::FromAngles(0.0f, 0.0f);
      axes[k].OwnDecimals = std::array<int, 2>{0, 0};
    }
  return axes;
}

void GivenStressTensor::GiveAxis(std::size_t k, StressAxis axis, int decimals) {
  // The decimals are fixed on the axis before the shared AxisDecimals becomes 0 below; otherwise
  // an axis given with one decimal would fall back to whole degrees.
  if (!axis.OwnDecimals) axis.OwnDecimals = std::array<int, 2>{decimals, decimals};
  Given.Axes.at(k) = axis;
  Given.AxisDecimals = 0;
  AxisGiven.at(k) = true;
}

void GivenStressTensor::GiveAxes(const std::array<StressAxis, 3>& axes) {
  for (std::size_t k = 0; k < 3; ++k) GiveAxis(k, axes[k], 0);
}

void GivenStressTensor::GiveTensor(const std::optional<StressTensor>& t) {
  Given = t.value_or(StressTensor{});
  AxisGiven = {false, false, false};
  if (!t) return;
  // The decimals are read from t, because the first GiveAxis already sets Given.AxisDecimals to 0.
  for (std::size_t k = 0; k < 3; ++k) GiveAxis(k, t->Axes[k], t->AxisDecimals);
}

void GivenStressTensor::GiveAxis(std::size_t k, const std::string& text) {
  if (text.empty()) {
    ClearAxis(k);
    return;
  }
  int decimals = 0;
  const StressAxis axis = stress_text::ParseAxis(text, &decimals);
  // ParseAxis sets OwnDecimals only when the two angles differ in decimals; for "80.5/030.5" the 1
  // reaches the axis through this argument.
  GiveAxis(k, axis, decimals);
}

std::string GivenStressTensor::AxisText(std::size_t k) const {
  return AxisGiven.at(k) ? stress_text::Axis(Given, k) : std::string();
}

GivenStressTensor GivenStressTensor::AsShown() const {
  GivenStressTensor t = *this;
  for (std::size_t k = 0; k < 3; ++k)
    if (AxisGiven[k]) t.GiveAxis(k, AxisText(k));
  for (std::size_t k = 0; k < 3; ++k) t.Given.Magnitude[k] = stress_text::ParseMagnitude(MagnitudeText(k));
  t.Given.MeanStress = stress_text::ParseMagnitude(MeanStressText());
  t.Given.Phi = stress_text::ParseRatio(PhiText());
  t.Given.R = stress_text::ParseRatio(RText());
  t.Given.RPrime = stress_text::ParseRegimeIndex(RPrimeText());
  return t;
}

void GivenStressTensor::TakeAxis(std::size_t k, const GivenStressTensor& from) {
  if (from.AxisGiven.at(k))
    GiveAxis(k, from.Given.Axes[k], from.Given.AxisDecimals);
  else
    ClearAxis(k);
}

void GivenStressTensor::TakeFields(const GivenStressTensor& from) {
  for (std::size_t k = 0; k < 3; ++k) TakeAxis(k, from);
  Given.Magnitude = from.Given.Magnitude;
  Given.MeanStress = from.Given.MeanStress;
  Given.Phi = from.Given.Phi;
  Given.R = from.Given.R;
  Given.RPrime = from.Given.RPrime;
}

bool GivenStressTensor::FieldsGiven() const {
  // Presence is tested, not size: a magnitude of 0 counts as given.
  for (std::size_t k = 0; k < 3; ++k)
    if (!AxisGiven[k] || !Given.Magnitude[k]) return false;
  return Given.MeanStress && Given.Phi.Value && Given.R.Value;
}
