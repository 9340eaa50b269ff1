#pragma once
// What the other parts of a processing worksheet, its data worksheet and the main frame ask of
// the worksheet's method settings (cProcessingMethodSettings implements it). They include this
// header only; the part's own header is for the part itself, the worksheet files that make and
// wire it and the tests.
#include <string>

#include "processing/cSelectionUpdateCommand.h"

class cProcessingMethodSettingsLink : public cSelectionUpdateCommand {
 public:
  virtual ~cProcessingMethodSettingsLink() = default;

  // ---- Processing options ----------------------------------------------------------------------
  // The options window, while it is open, shows the options in force again (an applied solution
  // changed some of them); a closed one shows them when it opens.
  virtual void ShowOptionsInDialog() = 0;
  // This worksheet's rejected-data index spread to every loaded processing worksheet (the
  // worksheet calls it when the run state tells that index changed).
  virtual void ApplyIndexRejectedData() = 0;
  virtual void FrictionCohesionChanged() = 0;
  // The run state's processing-option strings written again for the tab in front.
  virtual void SetProcessingOptionsStrings() = 0;
  // A bar set from code: a value outside its range leaves it where it is; the bar's handler,
  // finding the position of the value in force, changes nothing. The bars so set are
  // hscShearPhi's; another name sets nothing.
  virtual void SetBarQuietly(const char* name, int index, int value) = 0;
  // cmdUpdate_Click (cSelectionUpdateCommand.h): the Update command of the method tabs.
  // Shows the misfit function of the method options wherever the worksheet names it: the
  // function labels of the optimisation and Mohr tabs, the grid's function column (gridHeader,
  // when the grid has that row and column) and both function lists (lists; a list already on the
  // function raises no Click). Whether the lists' Click runs is the caller's: set its quiet flag.
  virtual void ShowMisfitFunction(bool gridHeader, bool lists) = 0;
  // The worksheet's controls that the option declared as name (ProcessingOptionKeys) names show
  // its value in force, with what follows it; a control finding that value does nothing. Another
  // name shows nothing.
  virtual void ShowDeclaredOption(const char* name) = 0;

  // ---- Settings set by the worksheet's opener ---------------------------------------------------
  virtual void AllowWarningMessages(bool v) = 0;
  virtual void DisplayTextSize(int code) = 0;
  // Empty text: 0; otherwise the declination of the text (east positive, whole degrees).
  virtual void MagneticDeclination(const std::string& text) = 0;
  // Switches the update mode (through cmdAutoUpdate Click) when the value differs.
  virtual void AutoUpdate(bool v) = 0;
  virtual void WeightingMode(int mode) = 0;
  // Clamped to 1..5; handed to the optimisation engine.
  virtual void FctExp(int v) = 0;
  virtual void FctMax(float v) = 0;
  // Clamped to 0..1 (anything not 0 or more gives 0); handed to the optimisation engine.
  virtual void FctRatio(float v) = 0;
};
