#pragma once

#include <string>

// What the rotational optimisation engine reads back from its processing worksheet when it
// writes a line of the stress-solution file: the result texts the optimisation tab shows for the
// current tensor and the list of ticked subsets. The processing worksheet implements it and hands
// itself to the engine.
class cShearSheetLink {
 public:
  virtual ~cShearSheetLink() = default;

  // Mean function value, as shown in lblShear(58).
  virtual std::string MeanFunctionText() const = 0;
  // Mean misfit angle (slip deviation), as shown in lblShearAlpha(1).
  virtual std::string MeanMisfitText() const = 0;
  // Mean friction angle, as shown in lblShear(61).
  virtual std::string MeanFrictionText() const = 0;
  // Quality ranks as shown in lblShearQRValue(4) and lblShearQRValue(7).
  virtual std::string QRwText() const = 0;
  virtual std::string QRtText() const = 0;
  // The ticked minor subsets ("1,0 / 1,2"; joined by "-" when bForFileName is true).
  virtual std::string SubsetUsed(bool bForFileName) const = 0;
};
