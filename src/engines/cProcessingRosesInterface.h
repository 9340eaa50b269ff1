#pragma once
// The engine of the rose-diagram tab of a processing worksheet. What is built here: its creation
// with its drawer, the worksheet it belongs to, its weighting (the plane, line, pitch, rake and
// axis lists are weighed again at once; the current directions keep the weights of their
// intake) and its lettering size. Its data intake and its eight views come with the rose tab.
#include "engines/cTabEngineSettings.h"
#include <memory>

#include "engines/cDataWeights.h"

class cProcessingSheetLink;
class cStereonet;
namespace forms {
class Form;
}

class cProcessingRosesInterface : public cTabEngineSettings {
 public:
  cProcessingRosesInterface();
  ~cProcessingRosesInterface();
  cProcessingRosesInterface(const cProcessingRosesInterface&) = delete;
  cProcessingRosesInterface& operator=(const cProcessingRosesInterface&) = delete;

  void TransferForm(forms::Form& fForm, cProcessingSheetLink& link);
  forms::Form* ProcessingSheet() const { return fProcessingSheet; }

  // Stores the mode and the switch, then weighs the lists again. No drawing.
  void Weighting(int weightingMode, bool bOn);
  int WeightingMode() const { return intWeightingMode; }
  bool Weighting() const { return bWeighting; }
  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }

  cDataWeights Planes, Lines, Pitches, Rakes, Axes, CurrentDirections;

  cStereonet& RoseStereonet() const { return *oRoseStereonet; }

 private:
  std::unique_ptr<cStereonet> oRoseStereonet;
  forms::Form* fProcessingSheet = nullptr;
  cProcessingSheetLink* mLink = nullptr;
  int intWeightingMode = 0;
  bool bWeighting = false;
};
