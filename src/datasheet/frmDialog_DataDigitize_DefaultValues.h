#pragma once
// "Properties for recording digitized data": the modal dialog in which the digitiser's defaults
// for the rows it produces are shown and changed (identifier prefix and the switch for
// identifiers built from the outcrop code, data format, confidence level, weight factor,
// activation type, striae intensity, subset index, comment). What it returns is read from its
// controls; a default that its lists cannot show is kept and returned unchanged until the user
// chooses another entry of that field. OK raises OK while the dialog is still loaded.
#include <array>
#include <functional>
#include <string>

#include "datamodel/cDefaults.h"
#include "platform/forms/Form.h"

class frmDialog_DataDigitize_DefaultValues : public forms::Form {
 public:
  frmDialog_DataDigitize_DefaultValues();
  void CreateControls();

  void DefaultValues(int index, const std::string& value);
  std::string DefaultValues(int index) const;
  int Result() const { return 0; }
  void FaultIDConstruction(bool v);
  bool FaultIDConstruction() const { return bFaultIDConstruction; }
  void OutcropCode(const std::string& code);

  std::function<void()> OK;

  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  void ShowCodes();
  bool bFaultIDConstruction = true;
  cDefaults oDefaults;
  // Slots whose stored default no entry of the lists shows: returned as they came.
  std::array<std::string, 15> strKept{};
  std::array<bool, 15> bKept{};
  bool bFilling = false;
};
