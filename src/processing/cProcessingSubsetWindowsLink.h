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

class cProcessingSubsetWindowsLink {
 public:
  virtual ~cProcessingSubsetWindowsLink() = default;

  // A tensor (all its fields; none for none) applied as the current one: the current tensor value
  // takes it, the optimisation engine and the stress controls' editor follow. The worksheet makes
  // it follow the run state's TensorApplied.
  virtual void ApplyCurrentTensor(const std::optional<StressTensor>& tensor) = 0;
  // The subset selection window (Data > Select Subsets): the switch of minor subset j
  // and the colouring by subset shown again.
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
