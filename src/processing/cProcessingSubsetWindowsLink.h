#pragma once
// What the other parts of a processing worksheet ask of its two subset tool windows, the
// assessment of statistical subsets and the subset selection window (cProcessingSubsetWindows
// implements it). They include this header only; the part's own header is for the part itself,
// the worksheet file that wires it and the tests.
#include <array>
#include <optional>
#include <string>

#include "geometry/StressTensor.h"
#include "platform/forms/Constants.h"
#include "processing/cCurrentTensorApplication.h"
#include "processing/cSubsetSelectionCommand.h"

class cProcessingSubsetWindowsLink : public cSubsetSelectionCommand, public cCurrentTensorApplication {
 public:
  virtual ~cProcessingSubsetWindowsLink() = default;

  // The subset selection window (opened by cSubsetSelectionCommand; a tensor applied by
  // cCurrentTensorApplication): the switch of minor subset j and the colouring by subset shown
  // again.
  virtual void PushSubsetSelectToWindow(int j) = 0;
  virtual void PushColorBySubsetToWindow() = 0;
  // Its requests, as the window makes them.
  virtual void fDialog_SubsetSelection_ApplySubsetSelection(bool bApplyToSubsetSelection,
                                                            const std::array<std::string, 10>& Label,
                                                            const std::array<bool, 10>& Select,
                                                            const std::array<forms::Color, 10>& Color,
                                                            bool bCheckMajorSubsetsAfterApply) = 0;
  virtual void fDialog_SubsetSelection_TransferData() = 0;
};
