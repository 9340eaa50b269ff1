#pragma once
// What the optimisation tab's commands (cProcessingShearCommands) ask of the worksheet itself
// beyond its controls, the state they are handed and the other parts' links. The worksheet
// implements it privately and hands it to the part only.
class frmDialog_Uncertainties;

class cProcessingShearCommandsSheetLink {
 public:
  virtual ~cProcessingShearCommandsSheetLink() = default;

  // The floating uncertainties box takes the table of uncertainties the worksheet shows now
  // (after new uncertainties, or new data that emptied them).
  virtual void RefillUncertaintiesBox(frmDialog_Uncertainties& box) = 0;
};
