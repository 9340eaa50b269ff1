#pragma once
// The engine of the rotation tab of a processing worksheet. What is built here: its creation with
// its three drawers (original net, rotated net, insert), the worksheet it belongs to, its
// lettering size, the index of the last rotation and the links of its data to the grid rows,
// kept across sorts. Its intake, rotations and drawings come with the rotation tab.
#include <array>
#include <memory>

#include "engines/cDataRowLinks.h"

class cProcessingSheetLink;
class cStereonet;
namespace forms {
class Form;
}

class cProcessingRotationInterface {
 public:
  cProcessingRotationInterface();
  ~cProcessingRotationInterface();
  cProcessingRotationInterface(const cProcessingRotationInterface&) = delete;
  cProcessingRotationInterface& operator=(const cProcessingRotationInterface&) = delete;

  void TransferForm(forms::Form& fForm, cProcessingSheetLink& link);
  forms::Form* ProcessingSheet() const { return fProcessingSheet; }

  void DisplayTextSize(int code) { intDisplayTextSize = code; }
  int DisplayTextSize() const { return intDisplayTextSize; }
  // 0 before any rotation, 1 or 2 after the first or second rotation.
  int RotationIndex() const { return intRotationIndex; }
  int ReferencePlaneColor() const { return lngReferencePlaneColor; }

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
  int intDisplayTextSize = 0;
  int intRotationIndex = 0;
  int lngReferencePlaneColor = 0xC0C0C0;
};
