#pragma once
// The rotation engine's display on the worksheet: what the engine gives, shown in the rotation
// tab's controls (found through the tab's view, so the engine finds none).
#include <string>

#include "engines/cRotationTabDisplay.h"

namespace forms {
class Form;
}  // namespace forms

class cRotationTabPresenter : public cRotationTabDisplay {
 public:
  explicit cRotationTabPresenter(forms::Form& sheet) : sheet_(sheet) {}

  void ShowWorksheet() override;
  void ShowLabel(RotationLabel label, const std::string& text) override;
  void ShowRegimeWords(const std::string& words) override;
  void ColourRPrime(forms::Color back, forms::Color fore) override;
  void ShowAngle(int rotation, const std::string& text) override;
  void OfferResultsExport() override;

 private:
  forms::Form& sheet_;
};
