/*
 * Gives typed access to the worksheet's controls, each accessor passing a control's name, and for
 * arrays an element number, to the form's Ctl. The presenter and the tensor boxes reach their
 * controls through it and share no other state by it. The names are plain strings matched at run
 * time, so the compiler does not notice a misspelt one. The methods are const because the view
 * itself does not change, yet they return controls that the caller can alter.
 */
#pragma once
// The controls of the optimisation engine's three tabs: optimisation, stability and Mohr circle.
//
// The one place where the worksheet's parts find these controls by their names. A view holds
// nothing but the worksheet it looks in; the controls are found when asked for.
#include "processing/TabLabels.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"

// A view costs no more than a reference, so it can be made wherever a form is at hand.
class cShearTabView {
 public:
  // The form is not owned and has to outlive the view.
  explicit cShearTabView(forms::Form& sheet) : sheet_(sheet) {}

  forms::ComboBox& cboFct(int i = -1) const { return sheet_.Ctl<forms::ComboBox>("cboFct", i); }
  forms::CheckBox& chkSymmetry() const { return sheet_.Ctl<forms::CheckBox>("chkSymmetry"); }
  forms::ComboBox& cmbAutoOptimMode() const { return sheet_.Ctl<forms::ComboBox>("cmbAutoOptimMode"); }
  forms::CommandButton& cmdRotOptim_ApplyTensor() const {
    return sheet_.Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor");
  }
  forms::CommandButton& cmdRotOptim_MarkTensor() const {
    return sheet_.Ctl<forms::CommandButton>("cmdRotOptim_MarkTensor");
  }
  // Elements 0 and 1 stand for the same command; cShearTabPresenter enables and disables them
  // together with the menu entry, and so it is with the "previous" pair below.
  forms::CommandButton& cmdShearNextSeparation(int i = -1) const {
    return sheet_.Ctl<forms::CommandButton>("cmdShearNextSeparation", i);
  }
  forms::CommandButton& cmdShearPreviousSeparation(int i = -1) const {
    return sheet_.Ctl<forms::CommandButton>("cmdShearPreviousSeparation", i);
  }
  // Both elements are enabled while the uncertainties are out of date.
  forms::CommandButton& cmdShearRegressionCurvesUpdate(int i = -1) const {
    return sheet_.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i);
  }
  forms::CommandButton& cmdShearSeparate() const { return sheet_.Ctl<forms::CommandButton>("cmdShearSeparate"); }
  // The presenter addresses elements 0 to 4 by this accessor; where an element may not exist, use
  // cmdSigmaOptimizeIfPresent.
  forms::CommandButton& cmdSigmaOptimize(int i = -1) const {
    return sheet_.Ctl<forms::CommandButton>("cmdSigmaOptimize", i);
  }
  // The buttons of the array that may be missing (the subset manager's ones).
  forms::CommandButton* cmdSigmaOptimizeIfPresent(int i) const {
    // The cast gives nullptr for a null result of Find and also for a control of another type, so
    // the caller has to test the pointer before using it.
    return dynamic_cast<forms::CommandButton*>(sheet_.Find("cmdSigmaOptimize", i));
  }
  forms::Frame& fraMohr() const { return sheet_.Ctl<forms::Frame>("fraMohr"); }
  forms::Frame& fraOptimisation() const { return sheet_.Ctl<forms::Frame>("fraOptimisation"); }
  forms::Frame& fraRotationalOptimisation() const {
    return sheet_.Ctl<forms::Frame>("fraRotationalOptimisation");
  }
  forms::Frame& fraShearDataOptimSep(int i = -1) const {
    return sheet_.Ctl<forms::Frame>("fraShearDataOptimSep", i);
  }
  forms::Frame& fraStressTensorParameters() const {
    return sheet_.Ctl<forms::Frame>("fraStressTensorParameters");
  }
  forms::Frame& fraUncertainties() const { return sheet_.Ctl<forms::Frame>("fraUncertainties"); }
  forms::ScrollBar& hscShearAxisRotationAngle(int i = -1) const {
    return sheet_.Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", i);
  }
  // Elements 0 and 1 both show Phi in hundredths: 0.35 puts both at 35.
  forms::ScrollBar& hscShearPhi(int i = -1) const { return sheet_.Ctl<forms::ScrollBar>("hscShearPhi", i); }
  forms::ScrollBar& hscShearR() const { return sheet_.Ctl<forms::ScrollBar>("hscShearR"); }
  // Also in hundredths, but R' runs up to 3, so 1.5 stands at 150.
  forms::ScrollBar& hscShearRPrime() const { return sheet_.Ctl<forms::ScrollBar>("hscShearRPrime"); }
  // The spelling belongs to the name looked up on the form; changing it in the string alone would
  // break the lookup.
  forms::Label& lblFunctionTreshold() const { return sheet_.Ctl<forms::Label>("lblFunctionTreshold"); }
  forms::Label& lblMohrInitialDataValue() const {
    return sheet_.Ctl<forms::Label>("lblMohrInitialDataValue");
  }
  forms::Label& lblMohrSelectedDataValue() const {
    return sheet_.Ctl<forms::Label>("lblMohrSelectedDataValue");
  }
  // A label of the optimisation's results by the label it is (engines/ShearLabels.h).
  template <class ShearLabelKind>
  forms::Label& lblShear(ShearLabelKind label) const {
    // LabelName and LabelIndex are chosen by the label's type, so a new kind of label needs both
    // before it compiles here.
    return sheet_.Ctl<forms::Label>(LabelName(label), LabelIndex(label));
  }
  // For an int this overload wins over the template, as a plain function does on an equal match.
  // Another integer type, such as std::size_t, would fit the template better, so convert it to int
  // first.
  forms::Label& lblShear(int i = -1) const { return sheet_.Ctl<forms::Label>("lblShear", i); }
  forms::Label& lblShearDataAfterSeparationValue() const {
    return sheet_.Ctl<forms::Label>("lblShearDataAfterSeparationValue");
  }
  forms::Label& lblShearSHmaxValue(int i = -1) const { return sheet_.Ctl<forms::Label>("lblShearSHmaxValue", i); }
  forms::Label& lblShearUsedDataRatio(int i = -1) const {
    return sheet_.Ctl<forms::Label>("lblShearUsedDataRatio", i);
  }
  forms::Label& lblShearWSMRegimeValue() const { return sheet_.Ctl<forms::Label>("lblShearWSMRegimeValue"); }
  forms::Label& lblShearShminValue() const { return sheet_.Ctl<forms::Label>("lblShearShminValue"); }
  // Holds the count as its caption and the rank of that count as its back colour; the two are set
  // by different presenter methods.
  forms::Label& lblShearSelectedDataValue() const {
    return sheet_.Ctl<forms::Label>("lblShearSelectedDataValue");
  }
  forms::Label& lblShearValidDataValue() const { return sheet_.Ctl<forms::Label>("lblShearValidDataValue"); }
  // Counts the data beyond the separation threshold; lblShearCompatibleData counts those within
  // it.
  forms::Label& lblShearNonCompatibleData() const {
    return sheet_.Ctl<forms::Label>("lblShearNonCompatibleData");
  }
  forms::Label& lblShearCompatibleData() const { return sheet_.Ctl<forms::Label>("lblShearCompatibleData"); }
  forms::Label& lblStabilityHint() const { return sheet_.Ctl<forms::Label>("lblStabilityHint"); }
  forms::ListBox& lstOptimResults() const { return sheet_.Ctl<forms::ListBox>("lstOptimResults"); }
  forms::PictureBox& pctMohr() const { return sheet_.Ctl<forms::PictureBox>("pctMohr"); }
  // The presenter uses elements 0 to 4 here but only 0 to 3 of pctRegressionCurve, so a loop over
  // both arrays has to stop at 3.
  forms::PictureBox& pctRegression(int i = -1) const {
    return sheet_.Ctl<forms::PictureBox>("pctRegression", i);
  }
  forms::PictureBox& pctRegressionCurve(int i = -1) const {
    return sheet_.Ctl<forms::PictureBox>("pctRegressionCurve", i);
  }
  forms::PictureBox& pctShearStereonet(int i = -1) const {
    return sheet_.Ctl<forms::PictureBox>("pctShearStereonet", i);
  }
  forms::TextBox& txtFunctionStep(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtFunctionStep", i);
  }
  // Element 0 shows the initial data count, and its Tag keeps the last count given as new.
  forms::TextBox& txtShear(int i = -1) const { return sheet_.Ctl<forms::TextBox>("txtShear", i); }
  forms::TextBox& txtShearPhiValue(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtShearPhiValue", i);
  }
  forms::TextBox& txtShearRPrimeValue() const { return sheet_.Ctl<forms::TextBox>("txtShearRPrimeValue"); }
  forms::TextBox& txtShearRvalue() const { return sheet_.Ctl<forms::TextBox>("txtShearRvalue"); }
  // Elements count from 1 to 3 while the tensor's magnitudes count from 0, so magnitude k is in
  // box k + 1; the orientation boxes follow the same rule.
  forms::TextBox& txtShearSigmaMag(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtShearSigmaMag", i);
  }
  forms::TextBox& txtShearSigmaOrient(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtShearSigmaOrient", i);
  }
  forms::TextBox& txtShearSigmaRotAngle(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtShearSigmaRotAngle", i);
  }
  // Element 0 moves in tenths of the factor shown in txtFunctionStep(0). Code that resets its
  // range should hold the quiet flag, as ShowSeparationFactor does.
  forms::ScrollBar& vscFunctionStep(int i = -1) const {
    return sheet_.Ctl<forms::ScrollBar>("vscFunctionStep", i);
  }

 private:
  forms::Form& sheet_;
};
