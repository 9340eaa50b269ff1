#pragma once
// "Minor Index for Rejected data": the minor index (0 to 9) given to rejected data, and whether
// the recorded solutions take it. Modal; the owner sets IndexRejectedData, shows it, and reads
// Response ("OK", "Cancel", or "" after the close box) and the other properties afterwards. The
// list holds the entries and the range the method options declare for the index.
#include <string>

#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
}  // namespace forms

class frmDialog_RejectedData : public forms::Form {
 public:
  frmDialog_RejectedData();

  // The index chosen; -1 while the box holds a text that is no index, which OK refuses.
  int IndexRejectedData() const { return index_; }
  // The index the list shows on opening; one outside the declared range shows the highest.
  void IndexRejectedData(int v) { index_ = v; }
  const std::string& Response() const { return strResponse; }
  bool ApplyToAllSolutions() const { return bApplyToAllSolutions; }
  bool ApplyToActiveSolution() const { return bApplyToActiveSolution; }

  forms::Frame& Frame1;
  forms::Label& Label2;
  forms::ComboBox& cmbRejectedIndex;
  forms::CommandButton& OKButton;
  forms::CommandButton& CancelButton;
  forms::CheckBox& chkApplyToSolutions(int i) const;

 private:
  void Form_Load();
  void OKButton_Click();
  int index_ = -1;
  std::string strResponse;
  bool bApplyToAllSolutions = false;
  bool bApplyToActiveSolution = true;
};
