// The current tensor: each field held to the limits of its box (defaults, clamps, two decimals
// for a ratio). The engine keeps what it holds; the worksheet's view shows the tensor.
#include "engines/cProcessingShearInterface.h"

#include <stdexcept>

namespace {

// A ratio shown with no decimal or one ("1", "0.5") is completed to two ("1.00", "0.50").
bool ShortText(const std::string& text) { return text.size() == 1 || text.size() == 3; }

// An axis not given is the default tensor's: Sigma 1 vertical, Sigma 2 east, Sigma 3 north.
constexpr float kDefaultAxes[3][2] = {{90.0f, 0.0f}, {0.0f, 90.0f}, {0.0f, 0.0f}};
// Used where a magnitude is not given; the default of Sigma 2 or Sigma 3 is still subject to the
// Sigma 1 limit in HeldMagnitude.
constexpr float kDefaultMagnitudes[3] = {100.0f, 50.0f, 0.0f};

}  // namespace

// noneIsZero settles the missing case: R becomes 0.00, while Phi may stay missing. A value inside
// 0 to 1 is rebuilt only when its text is short, so 0.345 keeps its own decimals.
StressRatio cProcessingShearInterface::HeldRatio(const StressRatio& ratio, bool noneIsZero) {
  if (!ratio.Value) return noneIsZero ? StressRatio::Fixed(0.0f, 2) : ratio;
  const float value = *ratio.Value;
  if (value > 1.0f) return StressRatio::Fixed(1.0f, 2);
  if (value < 0.0f) return StressRatio::Fixed(0.0f, 2);
  if (ShortText(stress_text::Ratio(ratio))) return StressRatio::Fixed(value, 2);
  return ratio;
}

// Same scheme as HeldRatio but with an upper limit of 3, so 3.4 becomes 3.00. An index that is not
// shown becomes 0.00.
RegimeIndexValue cProcessingShearInterface::HeldRegimeIndex(const RegimeIndexValue& rPrime) {
  if (!rPrime.Shown()) return RegimeIndexValue::Typed(0.0f, 2);
  if (rPrime.Value > 3.0f) return RegimeIndexValue::Typed(3.0f, 2);
  if (rPrime.Value < 0.0f) return RegimeIndexValue::Typed(0.0f, 2);
  // Built from ShownValue, so that the completed number matches the text on view.
  if (ShortText(rPrime.Text())) return RegimeIndexValue::Typed(rPrime.ShownValue(), 2);
  return rPrime;
}

// Sigma 1 is raised to at least 1; the other two have no lower limit and may be negative. Without
// a sigma1 they are taken as given. Example: k = 1 with no value and sigma1 = 40 starts from 50
// and ends at 40.
float cProcessingShearInterface::HeldMagnitude(std::size_t k, std::optional<float> value,
                                               std::optional<float> sigma1) {
  if (k > 2) throw std::out_of_range("HeldMagnitude index");
  float v = value.value_or(kDefaultMagnitudes[k]);
  if (k == 0 && v < 1.0f) v = 1.0f;
  // Sigma 2 no more than Sigma 1, Sigma 3 below it.
  if (k > 0 && sigma1)
    if (k == 1 ? *sigma1 < v : *sigma1 <= v) v = *sigma1;
  return v;
}

// Works on a copy and leaves the engine's state alone; GiveTensor applies the same limits to
// mState.
GivenStressTensor cProcessingShearInterface::HeldTensor(const GivenStressTensor& t) {
  GivenStressTensor held = t;
  for (std::size_t k = 0; k < 3; ++k)
    if (!t.AxisGiven[k]) held.GiveAxis(k, StressAxis::FromAngles(kDefaultAxes[k][0], kDefaultAxes[k][1]), 0);
  // Index 0 is settled first, and the others are compared with the held Sigma 1, not the one
  // passed in: a Sigma 1 of 0.5 becomes 1, and a missing Sigma 2 then drops from 50 to 1.
  for (std::size_t k = 0; k < 3; ++k)
    held.Given.Magnitude[k] = HeldMagnitude(k, t.Given.Magnitude[k], held.Given.Magnitude[0]);
  held.Given.MeanStress = t.Given.MeanStress.value_or(0.0f);
  held.Given.Phi = HeldRatio(t.Given.Phi, false);
  held.Given.R = HeldRatio(t.Given.R, true);
  held.Given.RPrime = HeldRegimeIndex(t.Given.RPrime);
  return held;
}

void cProcessingShearInterface::GiveAxis(std::size_t k, const std::optional<StressAxis>& axis, int decimals) {
  if (k > 2) throw std::out_of_range("GiveAxis index");
  if (axis)
    mState.GiveAxis(k, *axis, decimals);
  else
    mState.GiveAxis(k, StressAxis::FromAngles(kDefaultAxes[k][0], kDefaultAxes[k][1]), 0);
}

void cProcessingShearInterface::GiveAxis(std::size_t k, const GivenStressTensor& from) {
  // at() throws for an index out of range before the axes are read.
  if (from.AxisGiven.at(k))
    GiveAxis(k, from.Given.Axes[k], from.Given.AxisDecimals);
  else
    GiveAxis(k, std::nullopt);
}

void cProcessingShearInterface::GiveMagnitude(std::size_t k, std::optional<float> value) {
  if (k > 2) throw std::out_of_range("GiveMagnitude index");
  // The limit is the Sigma 1 stored at this moment. Lowering Sigma 1 later does not adjust the
  // other two; they have to be given again.
  mState.Given.Magnitude[k] = HeldMagnitude(k, value, mState.Given.Magnitude[0]);
}

void cProcessingShearInterface::GiveMeanStress(std::optional<float> value) {
  mState.Given.MeanStress = value.value_or(0.0f);
}

void cProcessingShearInterface::GivePhi(const StressRatio& phi) { mState.Given.Phi = HeldRatio(phi, false); }

void cProcessingShearInterface::GiveR(const StressRatio& r) {
  mState.Given.R = HeldRatio(r, true);
  // sngR has to follow each change of R. The optional holds a value here because HeldRatio was
  // told to turn a missing ratio into 0.00.
  mState.sngR = *mState.Given.R.Value;
}

void cProcessingShearInterface::GiveRPrime(const RegimeIndexValue& rPrime) {
  mState.Given.RPrime = HeldRegimeIndex(rPrime);
}

void cProcessingShearInterface::GiveTensor(const GivenStressTensor& t) {
  for (std::size_t k = 0; k < 3; ++k) GiveAxis(k, t);
  // The ascending order matters: Sigma 1 must be stored before Sigma 2 and Sigma 3 are limited by
  // it, or they would be held to the previous tensor's value.
  for (std::size_t k = 0; k < 3; ++k) GiveMagnitude(k, t.Given.Magnitude[k]);
  GiveMeanStress(t.Given.MeanStress);
  GivePhi(t.Given.Phi);
  GiveR(t.Given.R);
  GiveRPrime(t.Given.RPrime);
}

// Fills only what is missing. GivePhi can leave Phi without a value, so this step is needed even
// after a full GiveTensor.
void cProcessingShearInterface::FillRatios() {
  if (!mState.Given.R.Value) mState.Given.R = StressRatio::Fixed(0.0f, 2);
  if (!mState.Given.Phi.Value) mState.Given.Phi = StressRatio::Fixed(0.0f, 2);
}

// Changes the engine as well as reading it: the ratios filled in here stay at 0.00 afterwards.
std::optional<StressTensor> cProcessingShearInterface::RecordedTensor() {
  FillRatios();
  return mState.Value();
}

// Index 0 is accepted and gives 0, so callers can run over arrays whose element 0 is unused;
// beyond 3 or below 0 it throws.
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
// An index outside 1 to 3 gives 0 here, with no exception.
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
