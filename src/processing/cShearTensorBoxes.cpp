/*
 * Redraws the tensor boxes and bars whenever the current tensor changes. The observer runs
 * Refresh, which takes the value through Shown, formats each field, hands the text to Write and
 * then places the bars. Write decides by two pieces of state: written_, the text last recorded for
 * each box, and typing_, the box a live Typing object points at.
 */
#include "processing/cShearTensorBoxes.h"

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "processing/cProcessingCurrentTensor.h"
#include "processing/cShearTabView.h"

namespace {

// The bar position of a ratio shown with two decimals.
int BarValue(float shown) { return static_cast<int>(mOrvaneMain::RoundHalfEven(double(shown) * 100.0, 0)); }

// A negative position means no number, and the bar stays where it is. An equal position is not
// written again.
void SetBar(forms::ScrollBar& bar, int position) {
  if (position >= 0 && bar.Value() != position) bar.Value(position);
}

}  // namespace

cShearTensorBoxes::cShearTensorBoxes(const cShearTabView& view, cProcessingCurrentTensor& tensor)
    : view_(view), tensor_(tensor) {
  observer_ = tensor_.Observe([this](const cProcessingCurrentTensor&) { Refresh(false); });
}

// The observer captures this object, so it must be withdrawn before the object goes; the tensor
// has to outlive it.
cShearTensorBoxes::~cShearTensorBoxes() { tensor_.Forget(observer_); }

GivenStressTensor cShearTensorBoxes::Shown(const GivenStressTensor& value) {
  GivenStressTensor shown = cProcessingShearInterface::HeldTensor(value);
  // A ratio within its limits shows in the decimals the value has it.
  auto within = [](const std::optional<float>& v, float top) { return v && *v >= 0.0f && *v <= top; };
  // A Phi of 0.4567 is taken over as given; 1.2 or no value stays as HeldTensor made it.
  if (within(value.Given.Phi.Value, 1.0f)) shown.Given.Phi = value.Given.Phi;
  if (within(value.Given.R.Value, 1.0f)) shown.Given.R = value.Given.R;
  const RegimeIndexValue& rPrime = value.Given.RPrime;
  if (rPrime.Shown() && rPrime.Value >= 0.0f && rPrime.Value <= 3.0f) shown.Given.RPrime = rPrime;
  return shown;
}

std::string cShearTensorBoxes::AxisText(const GivenStressTensor& held, std::size_t k) {
  return cOrvaneFunctions().StringFormatORD(held.AxisText(k), 0);
}
std::string cShearTensorBoxes::MagnitudeText(const GivenStressTensor& held, std::size_t k) {
  return held.MagnitudeText(k);
}
std::string cShearTensorBoxes::PhiText(const GivenStressTensor& held) { return held.PhiText(); }
std::string cShearTensorBoxes::RText(const GivenStressTensor& held) { return held.RText(); }
std::string cShearTensorBoxes::RPrimeText(const GivenStressTensor& held) { return held.RPrimeText(); }

int cShearTensorBoxes::PhiBar(const GivenStressTensor& held) {
  if (!held.Given.Phi.Value) return -1;
  // Read from the shown text and not from the value, so bar and box agree: "0.35" gives 35.
  return BarValue(mOrvaneMain::SingleFromString(PhiText(held)));
}
int cShearTensorBoxes::RBar(const GivenStressTensor& held) {
  return BarValue(mOrvaneMain::SingleFromString(RText(held)));
}
int cShearTensorBoxes::RPrimeBar(const GivenStressTensor& held) { return BarValue(held.Given.RPrime.ShownValue()); }

bool cShearTensorBoxes::Write(forms::TextBox& box, const std::string& text, bool readsAsValue, bool all) {
  auto was = written_.find(&box);
  // Compared with the recorded text, not with what the box now holds.
  if (!all && was != written_.end() && was->second == text) return false;
  if (&box == typing_ && readsAsValue) {
    // The box shows what the user types: the value's text is given once the box reads otherwise.
    written_[&box] = box.Text();
    // Recording the typed text matters later: if "0.5" was typed and the value formats as "0.50",
    // the next refresh after typing sees a difference and writes "0.50".
    return false;
  }
  written_[&box] = text;
  if (box.Text() != text) box.Text(text);
  return true;
}

void cShearTensorBoxes::Show() { Refresh(true); }

void cShearTensorBoxes::Refresh(bool all) {
  const GivenStressTensor& value = tensor_.Given();
  const GivenStressTensor shown = Shown(value);
  // The first refresh writes everything, whoever asks for it.
  all = all || !shown_;
  shown_ = true;
  // A box being typed in reads as the value while its text gives the field as the value has it
  // (an emptied box as no field).
  for (std::size_t k = 0; k < 3; ++k) {
    const int i = static_cast<int>(k) + 1;
    // Passing false means an axis text is never spared for being typed in.
    Write(view_.txtShearSigmaOrient(i), AxisText(shown, k), false, all);
    forms::TextBox& magnitude = view_.txtShearSigmaMag(i);
    // The typed text is compared with the value itself, not with its shown form, where defaults
    // and limits are already applied.
    Write(magnitude, MagnitudeText(shown, k), stress_text::ParseMagnitude(magnitude.Text()) == value.Given.Magnitude[k], all);
  }
  for (int i = 0; i <= 1; ++i) {
    forms::TextBox& box = view_.txtShearPhiValue(i);
    Write(box, PhiText(shown), stress_text::ParseRatio(box.Text()).Value == value.Given.Phi.Value, all);
  }
  forms::TextBox& r = view_.txtShearRvalue();
  Write(r, RText(shown), stress_text::ParseRatio(r.Text()).Value == value.Given.R.Value, all);
  Write(view_.txtShearRPrimeValue(), RPrimeText(shown), false, all);
  // The bars stand where the value shows, whatever box is being typed in.
  for (int i = 0; i <= 1; ++i) SetBar(view_.hscShearPhi(i), PhiBar(shown));
  SetBar(view_.hscShearR(), RBar(shown));
  SetBar(view_.hscShearRPrime(), RPrimeBar(shown));
}

// The former box is remembered and put back at the end, so Typing objects can nest.
cShearTensorBoxes::Typing::Typing(cShearTensorBoxes& boxes, forms::TextBox& box)
    : boxes_(boxes), before_(boxes.typing_) {
  boxes_.typing_ = &box;
}

cShearTensorBoxes::Typing::~Typing() { boxes_.typing_ = before_; }
