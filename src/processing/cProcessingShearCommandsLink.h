#pragma once
// What the worksheet's other parts and the optimisation box ask of the optimisation tab's
// commands (cProcessingShearCommands implements it): the optimise and separation commands the
// floating separation box stands for, the stability curves brought up to date and the
// Mohr diagrams drawn. The worksheet hands it out from ShearCommands().
class cProcessingShearCommandsLink {
 public:
  virtual ~cProcessingShearCommandsLink() = default;

  // 0-4 optimise (all, about sigma 1-3, the ratio), 5 the uncertainties frame up or down, 6-11 the
  // Mohr tab's twins of 0-4 (12-21, the minor-subset buttons, are the subset windows').
  virtual void cmdSigmaOptimize_Click(int Index) = 0;
  virtual void cmdShearSeparate_Click() = 0;
  virtual void cmdShearNextSeparation_Click(int Index) = 0;
  virtual void cmdShearPreviousSeparation_Click(int Index) = 0;
  virtual void cmbAutoOptimMode_Click() = 0;
  // The stability tab's Update command (Index: the button's, 0 the Update button): the four
  // stability curves and the uncertainties computed again for the tensor the engine holds.
  virtual void cmdShearRegressionCurvesUpdate_Click(int Index) = 0;
  // The Mohr diagrams of the optimisation's result. The Mohr tab's diagram and net are drawn
  // while that tab shows; otherwise they wait for DrawMohrTabIfBehind, as the tab comes up.
  virtual void oProcessingShearInterface_DrawMohr() = 0;
  virtual void DrawMohrTabIfBehind() = 0;
};
