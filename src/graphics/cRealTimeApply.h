#pragma once
// The "Real time" road of the graphic dialogs: with chkApplyImmediate ticked
// every change raises the dialog's Apply at once; unticked, a change lights cmdApply and reaches
// the opener when the user presses it.
#include <functional>

namespace forms {
class Form;
}

class cRealTimeApply {
 public:
  // form holds chkApplyImmediate and cmdApply; apply raises the dialog's Apply. The box acts only
  // when it shows another mode than the one in force.
  cRealTimeApply(forms::Form& form, std::function<void()> apply);

  // Wires the Click of chkApplyImmediate and of cmdApply (which greys itself and applies).
  void Wire();
  // On opening: real time, the box ticked, "Apply" greyed; nothing is applied.
  void Start();
  // After a change: applied at once in real time, otherwise "Apply" lit.
  void Changed();
  bool Immediate() const { return immediate_; }

 private:
  // Ticked: real time again, "Apply" greyed and the changes applied; unticked: "Apply" lit.
  void chkApplyImmediate_Click();

  forms::Form& form_;
  std::function<void()> apply_;
  bool immediate_ = true;
};
