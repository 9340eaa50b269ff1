#pragma once
// "Converting data format": the modeless dialog of the worksheet's Change Format command. The
// opener sets DataFormat before showing it; each Apply (and OK) raises Apply with the chosen
// two-digit format, the plane digit then the line digit.
#include <string>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class ComboBox;
class Label;
}

class frmDialog_DataFormatConversion : public forms::Form {
 public:
  frmDialog_DataFormatConversion();
  // The one function that creates the dialog's controls (the constructor calls it).
  void CreateControls();

  std::string DataFormat;
  forms::Event<std::string&> Apply;

  forms::ComboBox& cboPlanes() const;
  forms::ComboBox& cboLines() const;

  void ApplyButton_Click();
  void OKButton_Click();
  void CancelButton_Click();

 private:
  void Form_Load();
};
