#pragma once
// The processing worksheet's modeless dialogs as its parts share them: which are loaded, the form
// of each while it exists, and whether a recorded solution is being applied (the dialogs then stay
// where they are).
#include <array>

namespace forms {
class Form;
}

// The worksheet's modeless dialogs in the order they come to the front.
enum ProcessingDialogInFront {
  dlgGraphicProperties, dlgProcessingGraphicOptions, dlgProcessingOptions, dlgSeparateFSD,
  dlgSubsetIndexChange, dlgDiederOptimisationSeparation, dlgShearOptimisationSeparation,
  dlgUncertainties, dlgSubsetSelection, dlgStatAssessIndexes, dlgGraphicSize, dlgSolutionManagement,
  kDialogsInFront
};

struct ProcessingDialogState {
  // A dialog is raised while its flag is set and its form exists.
  std::array<forms::Form*, kDialogsInFront> fDialogs{};
  std::array<bool, kDialogsInFront> bDialogLoaded{};
  bool bApplyingSolution = false;
};
