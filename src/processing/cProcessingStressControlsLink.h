#pragma once
// What the worksheet's other parts ask of the optimisation tab's stress controls
// (cProcessingStressControls implements it): the tensor editor behind the controls, the taking of
// the controls into it and the mirroring back, the guard held while they are set, and the steps
// the editor asks of the engine and of the worksheet. The worksheet hands it to the parts that set
// or read the stress controls.
class cStressTensorEditor;

class cProcessingStressControlsLink {
 public:
  virtual ~cProcessingStressControlsLink() = default;

  // The controls into the editor; the editor back into the controls with the handlers quiet.
  virtual void Capture() = 0;
  virtual void Mirror() = 0;
  // What the stress controls ask of the engine and of the worksheet (cStressTensorEditor::Step).
  virtual void RunStep(int step, int arg) = 0;
  // The stress controls of the optimisation tab as data, mirrored into the controls.
  virtual cStressTensorEditor& Editor() = 0;
  // The guard set while the controls are set from the editor, for the worksheet's other parts
  // that set them.
  virtual bool& MirroringFlag() = 0;
};
