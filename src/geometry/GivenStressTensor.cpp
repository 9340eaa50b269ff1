#include "geometry/GivenStressTensor.h"

#include "geometry/mOrvaneMain.h"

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
  for (std::size_t k = 0; k < 3; ++k) GiveAxis(k, t->Axes[k], t->AxisDecimals);
}

std::string GivenStressTensor::FieldText(int field) const {
  if (field >= 1 && field <= 3 && !AxisGiven[AxisOf(field)]) return "";
  return stress_text::Field(Given, field);
}

void GivenStressTensor::GiveField(int field, const std::string& text) {
  auto number = [&]() -> std::optional<float> {
    if (text.empty()) return std::nullopt;
    return mOrvaneMain::SingleFromString(text);
  };
  switch (field) {
    case 1: case 2: case 3:
      if (text.empty()) {
        AxisGiven[AxisOf(field)] = false;
      } else {
        int decimals = 0;
        const StressAxis axis = stress_text::ParseAxis(text, &decimals);
        GiveAxis(AxisOf(field), axis, decimals);
      }
      break;
    case 4: case 5: case 6:
      Given.Magnitude[static_cast<std::size_t>(field - 4)] = number();
      break;
    case 7:
      Given.MeanStress = number();
      break;
    case 8:
      Given.Phi = stress_text::ParseRatio(text);
      break;
    case 9:
      Given.R = stress_text::ParseRatio(text);
      break;
    case 11:
      Given.RPrime = stress_text::ParseRegimeIndex(text);
      break;
    default:
      break;
  }
}
