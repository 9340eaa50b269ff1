#pragma once
// The right dihedron tab's controls.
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

class cDiederTabView {
 public:
  explicit cDiederTabView(forms::Form& sheet) : sheet_(sheet) {}

  forms::CommandButton& cmdDiederAutomaticSeparation() const {
    return sheet_.Ctl<forms::CommandButton>("cmdDiederAutomaticSeparation");
  }
  forms::CommandButton& cmdDiederNextSeparation() const {
    return sheet_.Ctl<forms::CommandButton>("cmdDiederNextSeparation");
  }
  forms::CommandButton& cmdDiederPreviousSeparation() const {
    return sheet_.Ctl<forms::CommandButton>("cmdDiederPreviousSeparation");
  }
  forms::Frame& fraDiederDataOptimSep() const { return sheet_.Ctl<forms::Frame>("fraDiederDataOptimSep"); }
  forms::Label& lblDiederUsedDataRatio() const { return sheet_.Ctl<forms::Label>("lblDiederUsedDataRatio"); }
  forms::PictureBox& pctDiederSelNet(int i = -1) const {
    return sheet_.Ctl<forms::PictureBox>("pctDiederSelNet", i);
  }
  forms::PictureBox& pctDiederStereonet(int i = -1) const {
    return sheet_.Ctl<forms::PictureBox>("pctDiederStereonet", i);
  }
  forms::TextBox& txtCDTreshold() const { return sheet_.Ctl<forms::TextBox>("txtCDTreshold"); }
  forms::TextBox& txtDiederDataInitialSubsetValue() const {
    return sheet_.Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue");
  }
  forms::VScrollBar& vscCDTreshold() const { return sheet_.Ctl<forms::VScrollBar>("vscCDTreshold"); }

 private:
  forms::Form& sheet_;
};
