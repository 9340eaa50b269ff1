#pragma once
// The statistics tab's controls.
//
// The one place where the worksheet's parts find these controls by their names. A view holds
// nothing but the worksheet it looks in; the controls are found when asked for.
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

class cStatTabView {
 public:
  explicit cStatTabView(forms::Form& sheet) : sheet_(sheet) {}

  forms::CheckBox& chkStat(int i = -1) const { return sheet_.Ctl<forms::CheckBox>("chkStat", i); }
  forms::Label& lblStat(int i = -1) const { return sheet_.Ctl<forms::Label>("lblStat", i); }
  forms::Label& lblStatNucleus(int i = -1) const { return sheet_.Ctl<forms::Label>("lblStatNucleus", i); }
  forms::PictureBox& pctStat(int i = -1) const { return sheet_.Ctl<forms::PictureBox>("pctStat", i); }

 private:
  forms::Form& sheet_;
};
