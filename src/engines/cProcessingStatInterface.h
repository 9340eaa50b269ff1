#pragma once
// The engine of the statistics tab of a processing worksheet. What is built here: its creation
// with its two net drawers, the worksheet it belongs to, its weighting (the weights of its plane
// and line lists follow a change at once), its lettering size, the pane processed last, and the
// links of its four lists (lineaments, planes, lines, SHmax) to the grid rows, kept across sorts.
// Its data intake, statistics and drawings come with the statistics tab.
#include "engines/cTabEngineSettings.h"
#include <array>
#include <memory>

#include "engines/cDataRowLinks.h"
#include "engines/cDataWeights.h"

class cProcessingSheetLink;
class cStereonet;
namespace forms {
class Form;
}

class cProcessingStatInterface : public cTabEngineSettings {
 public:
  cProcessingStatInterface();
  ~cProcessingStatInterface();
  cProcessingStatInterface(const cProcessingStatInterface&) = delete;
  cProcessingStatInterface& operator=(const cProcessingStatInterface&) = delete;

  void TransferForm(forms::Form& fForm, cProcessingSheetLink& link);
  forms::Form* ProcessingSheet() const { return fProcessingSheet; }

  // 0 weight = factor, 1 its square, 2 ten to its power.
  void WeightingMode(int v) { intWeightingMode = v; }
  int WeightingMode() const { return intWeightingMode; }
  // Stores the switch, then weighs the plane and line lists again by WeightingMode.
  void Weighting(bool v);
  bool Weighting() const { return bWeighting; }
  // The pane (0 planes, 1 lines) processed last.
  int CurrentIndex() const { return intCurrentIndex; }
  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }

  // Maps each list to its grid rows again after the worksheet sorted its grid.
  void RefreshDataRowIndex();

  cDataRowLinks Lineaments, Planes, Lines, SHmax;
  cDataWeights PlaneWeights, LineWeights;

  cStereonet& StatNet(int i) const { return *oStatNet.at(static_cast<std::size_t>(i)); }

 private:
  std::array<std::unique_ptr<cStereonet>, 2> oStatNet;
  forms::Form* fProcessingSheet = nullptr;
  cProcessingSheetLink* mLink = nullptr;
  int intWeightingMode = 0;
  bool bWeighting = false;
  int intCurrentIndex = 0;
};
