#pragma once
// The P-B-T tab's controls.
//
// The one place where the worksheet's parts find these controls by their names. A view holds
// nothing but the worksheet it looks in; the controls are found when asked for.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"

class cPbtTabView {
 public:
  explicit cPbtTabView(forms::Form& sheet) : sheet_(sheet) {}

  forms::CommandButton& CmdPbt(int i = -1) const { return sheet_.Ctl<forms::CommandButton>("CmdPbt", i); }
  forms::CommandButton& cmdPBTMode() const { return sheet_.Ctl<forms::CommandButton>("cmdPBTMode"); }
  forms::Frame& fraPBT(int i = -1) const { return sheet_.Ctl<forms::Frame>("fraPBT", i); }
  forms::Label& lblPBTan(int i = -1) const { return sheet_.Ctl<forms::Label>("lblPBTan", i); }
  forms::Label& lblPBTValue(int i = -1) const { return sheet_.Ctl<forms::Label>("lblPBTValue", i); }
  forms::PictureBox& pctPBT(int i = -1) const { return sheet_.Ctl<forms::PictureBox>("pctPBT", i); }
  forms::TextBox& TxtPBT(int i = -1) const { return sheet_.Ctl<forms::TextBox>("TxtPBT", i); }
  forms::TextBox& txtPBTLimAngle() const { return sheet_.Ctl<forms::TextBox>("txtPBTLimAngle"); }
  forms::VScrollBar& VScPBT() const { return sheet_.Ctl<forms::VScrollBar>("VScPBT"); }

 private:
  forms::Form& sheet_;
};
