#pragma once
// The engine of the rotation tab of a processing worksheet. What is built here: its creation with
// its three drawers (original net, rotated net, insert), the worksheet it belongs to, its
// lettering size, the index of the last rotation and the links of its data to the grid rows,
// kept across sorts. Its intake, rotations and drawings come with the rotation tab.
#include <array>
#include <memory>
#include <string>

#include "engines/cDataRowLinks.h"
#include "engines/cTabEngineSettings.h"
#include "geometry/cOrvaneSub.h"

class cProcessingSheetLink;
class cStereonet;
namespace forms {
class Form;
}

class cProcessingRotationInterface : public cTabEngineSettings {
 public:
  cProcessingRotationInterface();
  ~cProcessingRotationInterface();
  cProcessingRotationInterface(const cProcessingRotationInterface&) = delete;
  cProcessingRotationInterface& operator=(const cProcessingRotationInterface&) = delete;

  void TransferForm(forms::Form& fForm, cProcessingSheetLink& link);
  forms::Form* ProcessingSheet() const { return fProcessingSheet; }

  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }
  // 0 before any rotation, 1 or 2 after the first or second rotation.
  int RotationIndex() const { return intRotationIndex; }
  int ReferencePlaneColor() const { return lngReferencePlaneColor; }

  bool Weighting = false;  // off: every datum weighs 1

  // Empties and titles the rotated-data columns 15-23, results title "Rotated data".
  void FormatGrid();
  // The tensor to rotate: axis i (0-3; out_of_range otherwise) from an orientation text, then R,
  // which derives the tensor's SHmax, Shmin and regime from the axes stored before. An R that is
  // not a number throws std::invalid_argument after the regime index and code are stored.
  void StressParameter(int i, const std::string& text);
  const std::string& StressParameter(int i) const;
  void StressRatio(const std::string& text);
  const std::string& StressRatio() const { return strStressRatio; }
  float OriginalSHmax() const { return sngOriginalSHmax; }
  float OriginalShmin() const { return sngOriginalShmin; }
  const std::string& OriginalRegimeIndex() const { return strOriginalRegimeIndex; }
  const std::string& OriginalRegimeWSM() const { return strOriginalRegimeWSM; }
  const std::string& OriginalRegimeDetails() const { return strOriginalRegimeDetails; }

  // Maps the data to their grid rows again after the worksheet sorted its grid.
  void RefreshDataRowIndex();

  cDataRowLinks Data;

  cStereonet& Net(int i) const { return *oNets.at(static_cast<std::size_t>(i)); }
  cStereonet& InsertNet() const { return *oInsertNet; }

 private:
  std::array<std::unique_ptr<cStereonet>, 2> oNets;
  std::unique_ptr<cStereonet> oInsertNet;
  forms::Form* fProcessingSheet = nullptr;
  cProcessingSheetLink* mLink = nullptr;
  int intRotationIndex = 0;
  int lngReferencePlaneColor = 0xC0C0C0;
  cOrvaneSub oSub;
  std::array<std::string, 4> strStressParameters{};
  std::array<float, 4> sngStressPlunges{}, sngStressAzimuths{}, sngStressPlunges1{}, sngStressAzimuths1{};
  std::string strStressRatio;
  float sngOriginalSHmax = 0, sngOriginalShmin = 0;
  std::string strOriginalRegimeIndex, strOriginalRegimeWSM, strOriginalRegimeDetails;
};
