#pragma once
// "R.Optim. Separation - Optimization": the floating box that carries the optimisation tab's
// separation and optimise commands when the tab is too low to show its frame "Data Separation &&
// Tensor Optimization". Its commands go to its worksheet; the worksheet mirrors its step bar, step
// text and result labels back into it. A control showing the worksheet's value hands nothing on,
// so that a mirror write fires none of the box's actions. One box per worksheet; closing it raises FormUnloaded.
#include <array>
#include <string>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class ScrollBar;
class TextBox;
}  // namespace forms
class frmOrvaneProcessingSheet;

class frmDialog_ShearOptimisationSeparation : public forms::Form {
 public:
  frmDialog_ShearOptimisationSeparation();

  // Keeps the worksheet (until the box is unloaded) and copies its separation state in.
  void TransferForm(frmOrvaneProcessingSheet& fForm);
  // The worksheet's step bar into the box's: range and position. The box's bar hands none of
  // the positions it passes on the way to the worksheet.
  void CopyStepBar(int min, int max, int value);
  // After the worksheet reset its scale (one-by-one mode changed): the bar's range and position,
  // the step text, the threshold, both counts and the one-by-one box.
  void RefreshScaleFromSheet();

  forms::Event<> FormUnloaded;

  forms::Frame& fraShearDataOptimSep;
  forms::CommandButton& cmdSigmaOptimize;  // index 0
  forms::CheckBox& chkRemove1by1;
  forms::ComboBox& cmbAutoOptimMode;
  forms::TextBox& txtShearDataInitialSubsetValue;
  forms::CommandButton& cmdShearPreviousSeparation;
  forms::CommandButton& cmdShearNextSeparation;
  forms::CommandButton& cmdShearSeparate;
  forms::ScrollBar& vscFunctionStep;
  forms::TextBox& txtFunctionStep;
  forms::Label& lblFunctionTreshold;
  forms::Label& lblShearCompatibleData;
  forms::Label& lblShearNonCompatibleData;
  forms::Label& lblShearUsedDataRatio;
  forms::Label& lblShearDataAfterSeparationValue;
  // The caption labels: "Mean Fct. +", "σ = ", "Used data", "Final subset", "Initial subset",
  // "Compatible", "Non compatible", "-".
  std::array<forms::Label*, 8> Label1{};

  frmOrvaneProcessingSheet* Sheet() const { return fSheet; }

 private:
  frmOrvaneProcessingSheet* fSheet = nullptr;
  // Set while the bar takes the worksheet's range and position.
  bool bCopyingBar = false;
  void Form_Load();
};
