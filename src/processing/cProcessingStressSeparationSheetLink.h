#pragma once
// What the stress-based separation (cProcessingStressSeparation) asks of the worksheet itself
// beyond its controls, the state it is handed and the other parts' links. The worksheet
// implements it privately and hands it to the part only.
class cProcessingStressSeparationSheetLink {
 public:
  virtual ~cProcessingStressSeparationSheetLink() = default;

  // After the working indexes changed with the automatic update off: the tree shows the new sets,
  // marks and counts at once, and "Update" waits to process them.
  virtual void ShowIndexChangeInTree() = 0;
};
