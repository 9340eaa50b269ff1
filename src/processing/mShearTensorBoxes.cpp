/*
 * Copies what the sheet's tensor and count controls show into one ShearShownTensor as plain text,
 * with no parsing or range check on the way.
 */
#include "processing/mShearTensorBoxes.h"

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace mShearTensorBoxes {

ShearShownTensor Read(const forms::Form& sheet) {
  ShearShownTensor t;
  t.Present = true;
  for (int i = 1; i <= 3; ++i) {
    // Slots 1 to 3 follow the control indices; slot 0 is not written here.
    const auto k = static_cast<std::size_t>(i);
    t.Orientation[k] = sheet.Ctl<forms::TextBox>("txtShearSigmaOrient", i).Text();
    t.Magnitude[k] = sheet.Ctl<forms::TextBox>("txtShearSigmaMag", i).Text();
  }
  t.R = sheet.Ctl<forms::TextBox>("txtShearRvalue").Text();
  t.RPrime = sheet.Ctl<forms::TextBox>("txtShearRPrimeValue").Text();
  t.InitialCount = sheet.Ctl<forms::TextBox>("txtShear", 0).Text();
  t.DataCount = sheet.Ctl<forms::Label>("lblShearDataAfterSeparationValue").Caption();
  return t;
}

}  // namespace mShearTensorBoxes
