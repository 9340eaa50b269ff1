#pragma once
// What the rotation engine shows on its tab besides its drawings, said as values: the worksheet's
// view of the rotation tab implements it and finds the controls; the engine never looks a control
// up. An engine without a display shows nothing of it.
#include <string>

#include "engines/RotationLabels.h"
#include "platform/forms/Constants.h"

class cRotationTabDisplay {
 public:
  virtual ~cRotationTabDisplay() = default;

  // The worksheet shown (a redraw after its size changed brings it up).
  virtual void ShowWorksheet() = 0;
  // The result label's text; the regime's label also tells the regime in words as its tool tip.
  virtual void ShowLabel(RotationLabel label, const std::string& text) = 0;
  virtual void ShowRegimeWords(const std::string& words) = 0;
  // The colours of the rotated R' label (red + 256 green + 65536 blue).
  virtual void ColourRPrime(forms::Color back, forms::Color fore) = 0;
  // The angle box of rotation 0 or 1 shows the angle the rotation turns by (whole degrees).
  virtual void ShowAngle(int rotation, const std::string& text) = 0;
  // The command that exports the rotated results is offered.
  virtual void OfferResultsExport() = 0;
};
