#pragma once
// The processing options of one processing worksheet: a modeless dialog holding, on five pages,
// the options of the rose, statistics, P-B-T, right dihedron and rotational optimisation methods,
// and above them the weighting and the rejected-data index. It computes nothing: every accepted
// change raises Apply, at once in real time, otherwise when the user presses "Apply"; the
// worksheet brings every loaded processing worksheet to the dialog's values. "OK && Save" stores
// the options, "Load" reads them back, "Reset" restores the defaults.
//
// Every control is created by CreateControls (called by the constructor). Each option's controls
// come from its declaration (ProcessingOptionKeys::Keys): the declaration shows the value in
// them and takes it back when the user changes one. A control's event that finds the value it
// already shows changes nothing, so showing a value raises no Apply and needs no guard. Setters
// show a value without raising Apply or lighting "Apply".
#include <string>

#include "engines/ProcessingOptionValues.h"
#include "processing/ProcessingOptionKeys.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class Control;
class ComboBox;
class CommandButton;
class OptionButton;
class TabStrip;
class TextBox;
class VScrollBar;
}  // namespace forms

class frmDialog_ProcessingOptions : public forms::Form {
 public:
  frmDialog_ProcessingOptions();

  // The one function that creates every control of the window.
  void CreateControls();

  // ---- Properties ---------------------------------------------------------------------------
  void Weighting(bool v);
  bool Weighting() const { return v_.Weighting; }
  void WeightingMode(int v);
  int WeightingMode() const { return v_.WeightingMode; }
  void IndexRejectedData(int v);
  int IndexRejectedData() const { return v_.IndexRejectedData; }
  void RoseView(::RoseView v);
  ::RoseView RoseView() const { return v_.RoseView; }
  void LimitAngle(float v);
  float LimitAngle() const { return v_.LimitAngle; }
  void AutoLimitConeAngle(bool v);
  bool AutoLimitConeAngle() const { return v_.AutoLimitConeAngle; }
  void Smoothing(bool v);
  bool Smoothing() const { return v_.Smoothing; }
  void FaultsAsNISDJoint(bool v);
  bool FaultsAsNISDJoint() const { return v_.FaultsAsNISDJoint; }
  void FaultsAsMJoint(bool v);
  bool FaultsAsMJoint() const { return v_.FaultsAsMJoint; }
  void DiederConeAngle(int v);
  int DiederConeAngle() const { return v_.DiederConeAngle; }
  void FctVariabilityPercent(int v);
  int FctVariabilityPercent() const { return v_.FctVariabilityPercent; }
  void UseSlipSense(int index, bool v);
  bool UseSlipSense(int index) const;
  void FctMax(float v);
  float FctMax() const { return v_.FctMax; }
  void FctRatio(float v);
  float FctRatio() const { return v_.FctRatio; }
  void FctExp(int v);
  int FctExp() const { return v_.FctExp; }
  // Clamped to 0..60 and 0..50; "Apply" is left disabled.
  void ShearIFA(float v);
  float ShearIFA() const { return v_.ShearIFA; }
  void ShearCOH(float v);
  float ShearCOH() const { return v_.ShearCOH; }
  void OptimFct(MisfitFunction v);
  MisfitFunction OptimFct() const { return v_.OptimFct; }
  // Turns to the page of a worksheet tab (2 -> 0, 3 -> 1, 4 -> 2, 5 -> 3, 6-8 -> 4); other tabs
  // leave the page. A page turned here raises no ChangeTab.
  void OptionTab(int worksheetTab);
  // Every option that has a control shown at once from v (brought into its range), quietly.
  void ShowValues(const ProcessingOptionValues& v);
  // Every option at once (the values as they stand).
  const ProcessingOptionValues& Values() const { return v_; }
  bool RealTime() const { return bRealTime; }

  // ---- Methods -----------------------------------------------------------------------------
  // Before showing: "Apply" disabled, real time on, the lists filled once.
  void InitialiseControls();
  // Every stored value shown in its controls, quietly; "Apply" disabled.
  void InitialiseSettings();
  void LoadProcessingOptionsSettings();
  void SaveProcessingOptionsSettings();

  // ---- Events ------------------------------------------------------------------------------
  forms::Event<bool> Apply;       // bMohr: Enter in friction or cohesion in real time
  forms::Event<int> ChangeTab;    // the page chosen by the user, 0 to 4
  forms::Event<> FormUnloaded;

 private:
  using Key = ProcessingOptionKeys::Key;
  void WireEvents();
  // Every control of key k wired to take its value when the user changes it.
  void BindOption(const Key& k);
  void Form_Load();
  // Key k set to v (brought into its range) and shown in every control of it but except.
  void SetOption(const Key& k, double v, const forms::Control* except = nullptr);
  void ShowOption(const Key& k, const forms::Control* except = nullptr);
  // The controls that follow the values: the weighting mode with the weighting, the limiting
  // angle's boxes with the automatic angle, the composite functions' controls, the slip senses.
  void ShowRules();
  // The user gave key k the value v in control source: taken when it differs from the value.
  void Taken(const Key& k, double v, const forms::Control& source);
  void Entered(const Key& k, forms::TextBox& box);
  // After a user change: Apply(False) in real time, else "Apply" lit.
  void Changed();
  void cmdApply_Click();
  void ShowOptionTab(int page);
  std::string Shown(const Key& k, double v) const;
  void SetBar(forms::VScrollBar& bar, int value);
  const Key& K(const char* name) const;

  forms::CheckBox& Chk(const char* name, int index = -1) const;
  forms::TextBox& Txt(const char* name, int index = -1) const;
  forms::VScrollBar& Vsc(const char* name, int index = -1) const;
  forms::ComboBox& Cbo(const char* name) const;

  ProcessingOptionValues v_;
  bool bRealTime = true;
  // The page last turned to; a click on the pages that finds it raises no ChangeTab.
  int pageShown_ = 4;
};
