#pragma once
// The rose diagram tab's controls.
//
// The one place where the worksheet's parts find these controls by their names. A view holds
// nothing but the worksheet it looks in; the controls are found when asked for.
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"

class cRoseTabView {
 public:
  explicit cRoseTabView(forms::Form& sheet) : sheet_(sheet) {}

  forms::ComboBox& cmbRosesView() const { return sheet_.Ctl<forms::ComboBox>("cmbRosesView"); }
  forms::CommandButton& cmdRoses_Section(int i = -1) const {
    return sheet_.Ctl<forms::CommandButton>("cmdRoses_Section", i);
  }
  forms::HScrollBar& hscPlaneSection(int i = -1) const {
    return sheet_.Ctl<forms::HScrollBar>("hscPlaneSection", i);
  }
  forms::Label& lblRosesSelectedDataValue() const { return sheet_.Ctl<forms::Label>("lblRosesSelectedDataValue"); }
  forms::OptionButton& optRose(int i = -1) const { return sheet_.Ctl<forms::OptionButton>("optRose", i); }
  forms::PictureBox& pctRose(int i = -1) const { return sheet_.Ctl<forms::PictureBox>("pctRose", i); }
  forms::TextBox& txtRosesPlaneSection(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtRosesPlaneSection", i);
  }
  forms::VScrollBar& vscRoseStep(int i = -1) const { return sheet_.Ctl<forms::VScrollBar>("vscRoseStep", i); }

 private:
  forms::Form& sheet_;
};
