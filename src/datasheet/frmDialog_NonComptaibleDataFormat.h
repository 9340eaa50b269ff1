#pragma once
// "Saving data to .Dat file - Non compatible data format": the modal question of the Save command
// when rows of a DOS-era .dat file are in another format than the worksheet's. The opener sets
// DataFormat; after the dialog closes Response holds 6 (convert into DataFormat, now the chosen
// format), 5 (save anyway) or 2 (cancel; also when closed from the title bar).
#include <string>

#include "platform/forms/Form.h"

namespace forms {
class ComboBox;
}

class frmDialog_NonComptaibleDataFormat : public forms::Form {
 public:
  frmDialog_NonComptaibleDataFormat();
  void CreateControls();

  std::string DataFormat;
  long Response = 2;

  forms::ComboBox& cboPlanes() const;
  forms::ComboBox& cboLines() const;

  void OKButton_Click();
  void CancelButton_Click();

 private:
  void Form_Load();
};
