#pragma once
// The stability tab's Update command: the four stability curves and the uncertainties computed
// again for the tensor the optimisation engine holds. The optimisation tab's commands implement it;
// the stress controls and the results output that needs the curves current are handed it alone.
// The commands that change the data or the tensor (index changes, applied tensors) tell the run
// state's ShearInputChanged instead, which the worksheet makes run this command.
class cStabilityCurvesCommand {
 public:
  virtual ~cStabilityCurvesCommand() = default;

  // Index: the command button's index (0, the Update button).
  virtual void cmdShearRegressionCurvesUpdate_Click(int Index) = 0;
};
