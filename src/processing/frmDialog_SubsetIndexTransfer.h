#pragma once
// "Transfer Subset Indexes": which index column is copied into which (Input to Working, Working to
// Tmp, Tmp to Working), for all data rows or the selected ones. Modeless; OK raises
// ApplyIndexChange(mode, ApplyTo) and closes, Cancel and the close box only close. The owner does
// the copy.
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Frame;
class OptionButton;
}  // namespace forms

class frmDialog_SubsetIndexTransfer : public forms::Form {
 public:
  frmDialog_SubsetIndexTransfer();

  // 0 all data rows, 1 the selected rows; setting it turns its option on.
  int ApplyTo() const { return intApplyTo; }
  void ApplyTo(int v);
  // The transfer mode 0 to 2, 0 at every load.
  int Selection() const { return intSelection; }

  forms::Event<int, int> ApplyIndexChange;  // Selection, ApplyTo

  forms::Frame& frmId;
  forms::Frame& Frame1;
  forms::CommandButton& OKButton;
  forms::CommandButton& CancelButton;
  forms::OptionButton& Transfer(int i) const;
  forms::OptionButton& Applies(int i) const;

 private:
  int intApplyTo = 0;
  int intSelection = 0;
};
