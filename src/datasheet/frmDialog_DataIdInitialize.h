#pragma once
// "Data Id Initialization": the modal dialog of the worksheet's Reset Id command. It proposes a
// prefix and a start number; OK answers "ChangeID" (renumber from the start number with the
// prefix) when the renumbering frame was the active one, "AddPrefix" (put the prefix before the
// identifiers) when the add-prefix frame was; Cancel answers "Cancel"; closing it otherwise
// leaves Response empty.
#include <string>

#include "platform/forms/Form.h"

class frmDialog_DataIdInitialize : public forms::Form {
 public:
  frmDialog_DataIdInitialize();
  void CreateControls();

  void IdPrefix(const std::string& v);
  const std::string& IdPrefix() const { return strIdPrefix; }
  void IdIndex(long v);
  long IdIndex() const;
  void validateData(bool v);
  bool validateData() const { return bValidateData; }
  const std::string& Response() const { return strResponse; }

  std::string strIdPrefix;
  std::string lngIdIndex = "0";

  void OKButton_Click();
  void CancelButton_Click();

 private:
  void ActivateFrame(int index);
  bool bValidateData = false;
  std::string strResponse;
  int intActiveFrame = 0;
  // Set by Load: the first activation after it puts the focus on OK (the form is shown by then).
  bool bFocusOnOpen = false;
};
