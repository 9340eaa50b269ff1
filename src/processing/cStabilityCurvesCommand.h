#pragma once
// The stability tab's Update command: the four stability curves and the uncertainties computed
// again for the tensor the optimisation engine holds. The optimisation tab's commands implement it;
// the commands that change that tensor or the data under it (index changes, applied solutions, the
// stress controls, the results output that needs the curves current) are handed it alone.
class cStabilityCurvesCommand {
 public:
  virtual ~cStabilityCurvesCommand() = default;

  // Index: the command button's index (0, the Update button).
  virtual void cmdShearRegressionCurvesUpdate_Click(int Index) = 0;
};
