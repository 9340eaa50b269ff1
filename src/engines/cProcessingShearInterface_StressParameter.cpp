// The current tensor: its fields as the tab's texts give them, their defaults, clamps and
// completion, and their echo into the tensor controls of the optimisation tab.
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

// Gives text access to the fields of the current tensor by an index from 0 to 11. The setter fills
// in, clamps and completes a text, echoes it into the sheet's boxes and scroll bars, and hands it
// to mState.GiveField; the getter reads it back through FieldText. The caller's string is changed
// in place, so it returns with the corrected text. Sigma 2 and Sigma 3 are limited by the Sigma 1
// already stored, so index 4 has to be set before 5 and 6.
size_t Slot(int i) {
  if (i < 0 || i > 11) throw std::out_of_range("StressParameter index");
  return static_cast<size_t>(i);
}

using mEngineControls::Reach;

void Show(forms::Form* sheet, const char* name, int index, const std::string& text) {
  if (auto* box = Reach<forms::TextBox>(sheet, name, index)) box->Text(text);
}

// Two decimals: "0.5" -> "0.50", "1" -> "1.00"; other lengths stay.
void Complete(std::string& text) {
  // Goes by length alone, which is why it runs after Clamp: "1.7" is first cut to "1" and then
  // becomes "1.00", while "0.345" passes unchanged.
  if (text.size() == 3)
    text += "0";
  else if (text.size() == 1)
    text += mOrvaneMain::DecimalSeparator + "00";
}

// Holds the text between low and high, as the literal texts of the bounds.
void Clamp(std::string& text, float low, const char* lowText, float high, const char* highText) {
  // The comparisons are strict, so a text equal to a bound keeps the form it was typed in.
  const float value = mOrvaneMain::SingleFromString(text);
  if (value > high)
    text = highText;
  else if (value < low)
    text = lowText;
}

// Scroll bars count in hundredths. Rounding is needed because 0.35 as a float lies just below
// 0.35: times 100 it is 34.9999994, which a plain cast would turn into 34 instead of 35.
int BarValue(const std::string& text) {
  return static_cast<int>(
      mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(text)) * 100.0, 0));
}

}  // namespace

void cProcessingShearInterface::StressParameter(int i, std::string& value) {
  // Called for its range check alone: a bad index throws before any control or field is touched.
  Slot(i);
  forms::Form* sheet = mState.Sheet;
  // Without a link there are no flags, and the guards below take a local bool instead.
  cProcessingSheetFlags* flags = mState.Link ? &mState.Link->Flags() : nullptr;
  auto setBar = [&](const char* name, int index, int v) {
    if (auto* bar = Reach<forms::ScrollBar>(sheet, name, index)) bar->Value(v);
  };

  switch (i) {
    case 1:
    case 2:
    case 3: {
      // Element 0 is a filler so that i can index the table directly.
      static const char* const kDefaults[4] = {"", "90/000", "00/090", "00/000"};
      if (value.empty()) value = kDefaults[i];
      Show(sheet, "txtShearSigmaOrient", i, mState.oFunctions.StringFormatORD(value, 0));
      break;
    }
    case 4:
      if (value.empty()) value = "100";
      if (mOrvaneMain::SingleFromString(value) < 1.0f) value = "1";
      Show(sheet, "txtShearSigmaMag", 1, value);
      break;
    case 5:
      if (value.empty()) value = "50";
      // With no Sigma 1 stored there is no limit. With Sigma 1 at 40, an empty text becomes "50"
      // and is then lowered to the text of 40.
      if (const std::optional<float> s1 = mState.Given.Magnitude[0])
        if (*s1 < mOrvaneMain::SingleFromString(value)) value = stress_text::Magnitude(s1);
      Show(sheet, "txtShearSigmaMag", 2, value);
      break;
    case 6:
      if (value.empty()) value = "0";
      // The limit is Sigma 1, not Sigma 2: with 100 and 50 stored, a value of 70 is kept.
      if (const std::optional<float> s1 = mState.Given.Magnitude[0])
        if (*s1 <= mOrvaneMain::SingleFromString(value)) value = stress_text::Magnitude(s1);
      Show(sheet, "txtShearSigmaMag", 3, value);
      break;
    case 7:
      if (value.empty()) value = "0";
      break;
    case 8: {
      // Unlike R and R', an empty Phi gets no "0" here; the getter fills a missing one later.
      Clamp(value, 0.0f, "0", 1.0f, "1");
      Complete(value);
      Show(sheet, "txtShearPhiValue", 0, value);
      Show(sheet, "txtShearPhiValue", 1, value);
      if (mOrvaneMain::IsNumericText(value)) {
        bool spare = false;
        // The guard lives to the end of this block, so it covers both scroll bar updates.
        forms::QuietGuard quiet(flags ? flags->bControlInitializing : spare);
        setBar("hscShearPhi", 0, BarValue(value));
        setBar("hscShearPhi", 1, BarValue(value));
      }
      break;
    }
    case 9: {
      if (value.empty()) value = "0";
      Clamp(value, 0.0f, "0", 1.0f, "1");
      Complete(value);
      Show(sheet, "txtShearRvalue", -1, value);
      // Taken after the clamp, so the number agrees with the text: "1.4" gives "1.00" and 1.
      mState.sngR = mOrvaneMain::SingleFromString(value);
      if (mOrvaneMain::IsNumericText(value)) {
        bool spare = false;
        forms::QuietGuard quiet(flags ? flags->bDesactivatehscShearR_Change : spare);
        setBar("hscShearR", -1, BarValue(value));
      }
      break;
    }
    case 10:
      if (value.empty()) value = "0";
      break;
    case 11: {
      if (value.empty()) value = "0";
      Clamp(value, 0.0f, "0", 3.0f, "3");
      Complete(value);
      Show(sheet, "txtShearRPrimeValue", -1, value);
      if (mOrvaneMain::IsNumericText(value)) {
        bool spare1 = false, spare2 = false;
        // Both guards are alive at once, each on its own flag, hence the two spare variables.
        forms::QuietGuard lostFocus(flags ? flags->bDesactivateCalltxtShearRPrimeValue_LostFocus
                                          : spare1);
        forms::QuietGuard change(flags ? flags->bDesactivatehscShearRPrime_Change : spare2);
        setBar("hscShearRPrime", -1, BarValue(value));
      }
      break;
    }
    default: break;
  }
  // The tensor takes the text the caller gets back, so the tensor computed with is the one shown.
  mState.GiveField(i, value);
}

std::string cProcessingShearInterface::StressParameter(int i) {
  Slot(i);
  // Reading either ratio is not a pure read: both missing ratios are set to 0.00 and stay so in
  // the tensor.
  if (i == 8 || i == 9) {
    if (!mState.Given.R.Value) mState.Given.R = StressRatio::Fixed(0.0f, 2);
    if (!mState.Given.Phi.Value) mState.Given.Phi = StressRatio::Fixed(0.0f, 2);
  }
  return mState.FieldText(i);
}

std::optional<StressTensor> cProcessingShearInterface::RecordedTensor() {
  // Called for its side effect, the filling of missing R and Phi, which has to happen before
  // Value() is taken; the returned text is dropped.
  StressParameter(9);
  return mState.Value();
}

// Components count from 1 to 3; index 0 gives 0, and other indexes throw.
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
// Unlike the coordinate readers, an index outside 1 to 3 gives 0 and does not throw.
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
