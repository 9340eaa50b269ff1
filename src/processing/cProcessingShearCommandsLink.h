#pragma once
// What the worksheet's other parts and the optimisation box ask of the optimisation tab's
// commands (cProcessingShearCommands implements it): the floating separation box, the optimise
// and separation commands the box stands for, the stability curves brought up to date and the
// Mohr diagrams drawn. The worksheet hands it out from ShearCommands().
#include "processing/cSeparationBoxSource.h"
#include "processing/cStabilityCurvesCommand.h"

class frmDialog_ShearOptimisationSeparation;

class cProcessingShearCommandsLink : public cStabilityCurvesCommand, public cSeparationBoxSource {
 public:
  virtual ~cProcessingShearCommandsLink() = default;

  // 0-4 optimise (all, about sigma 1-3, the ratio), 5 the uncertainties frame up or down, 6-11 the
  // Mohr tab's twins of 0-4, 12-21 the minor-subset buttons.
  virtual void cmdSigmaOptimize_Click(int Index) = 0;
  virtual void cmdShearSeparate_Click() = 0;
  virtual void cmdShearNextSeparation_Click(int Index) = 0;
  virtual void cmdShearPreviousSeparation_Click(int Index) = 0;
  virtual void cmbAutoOptimMode_Click() = 0;
  // The Mohr diagrams of the optimisation's result. The Mohr tab's diagram and net are drawn
  // while that tab shows; otherwise they wait for DrawMohrTabIfBehind, as the tab comes up.
  virtual void oProcessingShearInterface_DrawMohr() = 0;
  virtual void DrawMohrTabIfBehind() = 0;
};
