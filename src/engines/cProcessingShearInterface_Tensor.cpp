// The current tensor: each field held to the limits of its box (defaults, clamps, two decimals
// for a ratio), shown in the tensor controls of the optimisation tab and stored.
#include "engines/cProcessingShearInterface.h"
#include "engines/mEngineControls.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"

#include <stdexcept>

namespace {

using mEngineControls::Reach;

void Show(forms::Form* sheet, const char* name, int index, const std::string& text) {
  if (auto* box = Reach<forms::TextBox>(sheet, name, index)) box->Text(text);
}

// A ratio shown with no decimal or one ("1", "0.5") is completed to two ("1.00", "0.50").
bool ShortText(const std::string& text) { return text.size() == 1 || text.size() == 3; }

// The bar position of a value shown with two decimals.
int BarValue(float shown) {
  return static_cast<int>(mOrvaneMain::RoundHalfEven(double(shown) * 100.0, 0));
}

}  // namespace

StressRatio cProcessingShearInterface::HeldRatio(const StressRatio& ratio, bool noneIsZero) {
  if (!ratio.Value) return noneIsZero ? StressRatio::Fixed(0.0f, 2) : ratio;
  const float value = *ratio.Value;
  if (value > 1.0f) return StressRatio::Fixed(1.0f, 2);
  if (value < 0.0f) return StressRatio::Fixed(0.0f, 2);
  if (ShortText(stress_text::Ratio(ratio))) return StressRatio::Fixed(value, 2);
  return ratio;
}

RegimeIndexValue cProcessingShearInterface::HeldRegimeIndex(const RegimeIndexValue& rPrime) {
  if (!rPrime.Shown()) return RegimeIndexValue::Typed(0.0f, 2);
  if (rPrime.Value > 3.0f) return RegimeIndexValue::Typed(3.0f, 2);
  if (rPrime.Value < 0.0f) return RegimeIndexValue::Typed(0.0f, 2);
  if (ShortText(rPrime.Text())) return RegimeIndexValue::Typed(rPrime.ShownValue(), 2);
  return rPrime;
}

void cProcessingShearInterface::GiveAxis(std::size_t k, const std::optional<StressAxis>& axis, int decimals) {
  if (k > 2) throw std::out_of_range("GiveAxis index");
  // An axis not given is the default tensor's: Sigma 1 vertical, Sigma 2 east, Sigma 3 north.
  static constexpr float kDefaults[3][2] = {{90.0f, 0.0f}, {0.0f, 90.0f}, {0.0f, 0.0f}};
  if (axis)
    mState.GiveAxis(k, *axis, decimals);
  else
    mState.GiveAxis(k, StressAxis::FromAngles(kDefaults[k][0], kDefaults[k][1]), 0);
  Show(mState.Sheet, "txtShearSigmaOrient", static_cast<int>(k) + 1,
       mState.oFunctions.StringFormatORD(mState.AxisText(k), 0));
}

void cProcessingShearInterface::GiveAxis(std::size_t k, const GivenStressTensor& from) {
  if (from.AxisGiven.at(k))
    GiveAxis(k, from.Given.Axes[k], from.Given.AxisDecimals);
  else
    GiveAxis(k, std::nullopt);
}

void cProcessingShearInterface::GiveMagnitude(std::size_t k, std::optional<float> value) {
  if (k > 2) throw std::out_of_range("GiveMagnitude index");
  static constexpr float kDefaults[3] = {100.0f, 50.0f, 0.0f};
  float v = value.value_or(kDefaults[k]);
  if (k == 0 && v < 1.0f) v = 1.0f;
  // Sigma 2 no more than Sigma 1 shown, Sigma 3 below it.
  if (k > 0)
    if (const std::optional<float> s1 = mState.Given.Magnitude[0])
      if (k == 1 ? *s1 < v : *s1 <= v) v = *s1;
  mState.Given.Magnitude[k] = v;
  Show(mState.Sheet, "txtShearSigmaMag", static_cast<int>(k) + 1, mState.MagnitudeText(k));
}

void cProcessingShearInterface::GiveMeanStress(std::optional<float> value) {
  mState.Given.MeanStress = value.value_or(0.0f);
}

void cProcessingShearInterface::GivePhi(const StressRatio& phi) {
  mState.Given.Phi = HeldRatio(phi, false);
  const std::string text = mState.PhiText();
  Show(mState.Sheet, "txtShearPhiValue", 0, text);
  Show(mState.Sheet, "txtShearPhiValue", 1, text);
  if (!mState.Given.Phi.Value) return;
  cProcessingSheetFlags* flags = mState.Link ? &mState.Link->Flags() : nullptr;
  bool spare = false;
  forms::QuietGuard quiet(flags ? flags->bControlInitializing : spare);
  const int position = BarValue(mOrvaneMain::SingleFromString(text));
  for (int i = 0; i <= 1; ++i)
    if (auto* bar = Reach<forms::ScrollBar>(mState.Sheet, "hscShearPhi", i)) bar->Value(position);
}

void cProcessingShearInterface::GiveR(const StressRatio& r) {
  mState.Given.R = HeldRatio(r, true);
  const std::string text = mState.RText();
  Show(mState.Sheet, "txtShearRvalue", -1, text);
  mState.sngR = *mState.Given.R.Value;
  cProcessingSheetFlags* flags = mState.Link ? &mState.Link->Flags() : nullptr;
  bool spare = false;
  forms::QuietGuard quiet(flags ? flags->bDesactivatehscShearR_Change : spare);
  if (auto* bar = Reach<forms::ScrollBar>(mState.Sheet, "hscShearR", -1))
    bar->Value(BarValue(mOrvaneMain::SingleFromString(text)));
}

void cProcessingShearInterface::GiveRPrime(const RegimeIndexValue& rPrime) {
  mState.Given.RPrime = HeldRegimeIndex(rPrime);
  const std::string text = mState.RPrimeText();
  Show(mState.Sheet, "txtShearRPrimeValue", -1, text);
  cProcessingSheetFlags* flags = mState.Link ? &mState.Link->Flags() : nullptr;
  bool spare1 = false, spare2 = false;
  forms::QuietGuard lostFocus(flags ? flags->bDesactivateCalltxtShearRPrimeValue_LostFocus : spare1);
  forms::QuietGuard change(flags ? flags->bDesactivatehscShearRPrime_Change : spare2);
  if (auto* bar = Reach<forms::ScrollBar>(mState.Sheet, "hscShearRPrime", -1))
    bar->Value(BarValue(mState.Given.RPrime.ShownValue()));
}

void cProcessingShearInterface::GiveTensor(const GivenStressTensor& t) {
  for (std::size_t k = 0; k < 3; ++k) GiveAxis(k, t);
  for (std::size_t k = 0; k < 3; ++k) GiveMagnitude(k, t.Given.Magnitude[k]);
  GiveMeanStress(t.Given.MeanStress);
  GivePhi(t.Given.Phi);
  GiveR(t.Given.R);
  GiveRPrime(t.Given.RPrime);
}

void cProcessingShearInterface::FillRatios() {
  if (!mState.Given.R.Value) mState.Given.R = StressRatio::Fixed(0.0f, 2);
  if (!mState.Given.Phi.Value) mState.Given.Phi = StressRatio::Fixed(0.0f, 2);
}

std::optional<StressTensor> cProcessingShearInterface::RecordedTensor() {
  FillRatios();
  return mState.Value();
}

float cProcessingShearInterface::S1coord(int i) const {
  if (i < 0 || i > 3) throw std::out_of_range("S1coord index");
  return i == 0 ? 0.0f : mState.Sigma1[static_cast<size_t>(i)];
}
float cProcessingShearInterface::S2coord(int i) const {
  if (i < 0 || i > 3) throw std::out_of_range("S2coord index");
  return i == 0 ? 0.0f : mState.Sigma2[static_cast<size_t>(i)];
}
float cProcessingShearInterface::S3coord(int i) const {
  if (i < 0 || i > 3) throw std::out_of_range("S3coord index");
  return i == 0 ? 0.0f : mState.Sigma3[static_cast<size_t>(i)];
}
float cProcessingShearInterface::Smag(int i) const {
  switch (i) {
    case 1:
      return mState.S1mag;
    case 2:
      return mState.S2mag;
    case 3:
      return mState.S3mag;
    default: return 0.0f;
  }
}
