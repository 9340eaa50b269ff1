#pragma once
// The rotation tab's controls.
//
// The one place where the worksheet's parts find these controls by their names. A view holds
// nothing but the worksheet it looks in; the controls are found when asked for.
#include "engines/RotationLabels.h"
#include "platform/forms/Form.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

class cRotationTabView {
 public:
  explicit cRotationTabView(forms::Form& sheet) : sheet_(sheet) {}

  forms::HScrollBar& hscRotationAngle(int i = -1) const {
    return sheet_.Ctl<forms::HScrollBar>("hscRotationAngle", i);
  }
  forms::PictureBox& PctRotation(int i = -1) const { return sheet_.Ctl<forms::PictureBox>("PctRotation", i); }
  forms::Label& lblRotation(int i = -1) const { return sheet_.Ctl<forms::Label>("lblRotation", i); }
  // The result label that shows what its name says.
  forms::Label& Label(RotationLabel label) const { return lblRotation(static_cast<int>(label)); }
  forms::TextBox& txtRotationAngle(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtRotationAngle", i);
  }
  forms::TextBox& txtRotationAxis(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtRotationAxis", i);
  }

 private:
  forms::Form& sheet_;
};
