#include "geometry/StressParameterArray.h"

#include "geometry/mOrvaneMain.h"

StressParameterArray SlotTexts(const StressTensor& t) {
  StressParameterArray s{};
  for (int k = 1; k <= 11; ++k) s[static_cast<std::size_t>(k)] = stress_text::Field(t, k);
  return s;
}

StressParameterArray SlotTexts(const std::optional<StressTensor>& t) {
  return t ? SlotTexts(*t) : StressParameterArray{};
}

namespace {

std::optional<float> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return mOrvaneMain::SingleFromString(text);
}

}  // namespace

std::optional<StressTensor> TensorOfSlots(const StressParameterArray& s) {
  if (s[1].empty()) return std::nullopt;
  StressTensor t;
  int decimals = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    t.Axes[k] = stress_text::ParseAxis(s[k + 1], &decimals);
    t.Magnitude[k] = Number(s[k + 4]);
  }
  t.AxisDecimals = decimals;
  t.MeanStress = Number(s[7]);
  t.Phi = stress_text::ParseRatio(s[8]);
  t.R = stress_text::ParseRatio(s[9]);
  if (!s[11].empty())
    t.RPrime = stress_text::RatioDecimals(s[11]) == 1 ? RegimeIndexValue::Fixed(mOrvaneMain::SingleFromString(s[11]))
                                                      : RegimeIndexValue::FromR(mOrvaneMain::SingleFromString(s[11]));
  return t;
}
