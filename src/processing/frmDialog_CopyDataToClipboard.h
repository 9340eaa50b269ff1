#pragma once
// Which rows the Copy Data command of the processing worksheet copies: the selected cells or all
// data, the selected subsets or all. OK raises ApplyCopyData, then unloads; Cancel and the close
// box unload and raise nothing. Each opening starts on "All" in both frames.
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Frame;
class OptionButton;
}  // namespace forms

class frmDialog_CopyDataToClipboard : public forms::Form {
 public:
  frmDialog_CopyDataToClipboard();

  forms::Event<bool, bool> ApplyCopyData;
  forms::Event<> FormUnloaded;  // declared, never raised

  // Setting one chooses its "Selected" option when true.
  void ApplyToDataSelection(bool v);
  void ApplyToSubsetSelection(bool v);
  bool ApplyToDataSelection() const { return bApplyToDataSelection; }
  bool ApplyToSubsetSelection() const { return bApplyToSubsetSelection; }

  forms::CommandButton &OKButton, &CancelButton;

 private:
  void Form_Load();
  bool bApplyToDataSelection = false;
  bool bApplyToSubsetSelection = false;
};
