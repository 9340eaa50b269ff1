#include "geometry/StressParameterArray.h"

#include "geometry/mOrvaneMain.h"

StressParameterArray SlotTexts(const StressTensor& t) {
  StressParameterArray s{};
  for (std::size_t k = 0; k < 3; ++k) {
    s[k + 1] = stress_text::Axis(t.Axes[k], t.AxisDecimals);
    s[k + 4] = stress_text::Magnitude(t.Magnitude[k]);
  }
  s[7] = stress_text::Magnitude(t.MeanStress);
  s[8] = stress_text::Ratio(t.Phi);
  s[9] = stress_text::Ratio(t.R);
  s[11] = t.RPrime.Text();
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
    const std::string& text = s[k + 1];
    const std::size_t slash = text.find('/');
    const std::string plunge = text.substr(0, slash);
    std::string azimuth;
    if (slash != std::string::npos)
      for (std::size_t i = slash + 1; i < text.size(); ++i)
        if (text[i] != '/') azimuth += text[i];
    decimals = std::max({decimals, stress_text::RatioDecimals(plunge),
                         stress_text::RatioDecimals(azimuth)});
    t.Axes[k] = StressAxis::FromAngles(mOrvaneMain::SingleFromString(plunge),
                                       mOrvaneMain::SingleFromString(azimuth));
    t.Magnitude[k] = Number(s[k + 4]);
  }
  t.AxisDecimals = decimals;
  t.MeanStress = Number(s[7]);
  auto ratio = [](const std::string& text) {
    StressRatio r;
    if (!text.empty()) r = StressRatio::Fixed(mOrvaneMain::SingleFromString(text), stress_text::RatioDecimals(text));
    return r;
  };
  t.Phi = ratio(s[8]);
  t.R = ratio(s[9]);
  if (!s[11].empty())
    t.RPrime = stress_text::RatioDecimals(s[11]) == 1 ? RegimeIndexValue::Fixed(mOrvaneMain::SingleFromString(s[11]))
                                                      : RegimeIndexValue::FromR(mOrvaneMain::SingleFromString(s[11]));
  return t;
}

void ReadSolutionPart(const std::string& part, StressParameterArray& slots) {
  const std::optional<StressTensor> base = TensorOfSlots(slots);
  slots = SlotTexts(stress_text::ParseSolutionPart(part, base ? &*base : nullptr));
}

void ReadDecimalSolutionPart(const std::string& part, StressParameterArray& slots) {
  slots = SlotTexts(stress_text::ParseDecimalSolutionPart(part));
}
