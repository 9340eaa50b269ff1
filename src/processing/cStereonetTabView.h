#pragma once
// The stereonet tab's controls.
//
// The one place where the worksheet's parts find these controls by their names. A view holds
// nothing but the worksheet it looks in; the controls are found when asked for.
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

class cStereonetTabView {
 public:
  explicit cStereonetTabView(forms::Form& sheet) : sheet_(sheet) {}

  forms::PictureBox& pctStereonet(int i = -1) const {
    return sheet_.Ctl<forms::PictureBox>("pctStereonet", i);
  }
  // The count of selected data.
  forms::Label& lblStereoSelectedDataValue() const { return sheet_.Ctl<forms::Label>("lblStereo", 1); }
  // The frame of the roses behind the net, with the largest class of each.
  forms::Frame& fraNetRoses() const { return sheet_.Ctl<forms::Frame>("FraRose", 5); }

 private:
  forms::Form& sheet_;
};
