#pragma once
// What the worksheet's other parts ask of the optimisation tab's stress controls
// (cProcessingStressControls implements it): the edits of the tensor they start (a pending axis
// edit applied, a rotation dragged on the net ended), the tensor editor behind the controls and
// the steps the editor asks of the engine and of the worksheet. The worksheet hands it to the
// parts that set or read the stress controls.
class cStressTensorEditor;

class cProcessingStressControlsLink {
 public:
  virtual ~cProcessingStressControlsLink() = default;

  // Axes typed but not applied yet (the Apply button showing) are applied about the kept axis;
  // true when they were.
  virtual bool ApplyPendingAxes(int kept) = 0;
  // A rotation dragged on the result net is over: the axes it left stand and the rotation
  // controls of the axis go back to 0.
  virtual void EndAxisRotation(int axis) = 0;
  // The rotation controls of one axis back to 0, the tensor left as it stands.
  virtual void ResetRotation(int axis) = 0;
  // What the stress controls ask of the engine and of the worksheet (cStressTensorEditor::Step).
  virtual void RunStep(int step, int arg) = 0;
  // The stress controls of the optimisation tab as data.
  virtual cStressTensorEditor& Editor() = 0;
};
