#pragma once
// The one thing a part that ends a processing step asks of the solutions: the step written into
// the selected record while recording. The solutions implement it; the subset tree and the right
// dihedron's commands are handed it alone.
class cSolutionStepRecorder {
 public:
  virtual ~cSolutionStepRecorder() = default;

  // A processing step's result written into the selected record while recording: the method
  // tag and tensor of the tab in front, the used subsets, the tab's options and initial data.
  virtual void RecordStep() = 0;
};
