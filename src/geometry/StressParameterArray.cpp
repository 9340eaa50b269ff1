/*
 * Converts a tensor to the eleven slot texts and back, leaving the wording and reading of axes,
 * ratios and the regime index to stress_text.
 */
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
  // An empty slot stays none, so that it is told apart from a written 0.
  if (text.empty()) return std::nullopt;
  return mOrvaneMain::SingleFromString(text);
}

}  // namespace

std::optional<StressTensor> TensorOfSlots(const StressParameterArray& s) {
  if (s[1].empty()) return std::nullopt;
  StressTensor t;
  stress_text::ParseAxes(t, {s[1], s[2], s[3]});
  // k runs from 0 to 2, so this reads slots 4 to 6.
  for (std::size_t k = 0; k < 3; ++k) t.Magnitude[k] = Number(s[k + 4]);
  t.MeanStress = Number(s[7]);
  t.Phi = stress_text::ParseRatio(s[8]);
  t.R = stress_text::ParseRatio(s[9]);
  t.RPrime = stress_text::ParseRegimeIndex(s[11]);
  return t;
}
