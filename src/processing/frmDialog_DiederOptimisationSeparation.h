#pragma once
// The right dihedron box: a small modeless tool window that carries the separation controls of
// the right dihedron tab while the tab is too low to show them. It computes nothing: its
// commands run the worksheet's own handlers and it copies the tab's values back afterwards.
// A control showing the tab's value acts on nothing, so filling it fires nothing on the tab.
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

class frmOrvaneProcessingSheet;

namespace forms {
class CheckBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
class VScrollBar;
}  // namespace forms

class frmDialog_DiederOptimisationSeparation : public forms::Form {
 public:
  frmDialog_DiederOptimisationSeparation();

  // Keeps the worksheet and copies the tab's state: the one-by-one switch, the threshold texts,
  // the counts, the initial count, the ratio, the data left, the bar's range and position and
  // whether Auto Reject is enabled.
  void TransferForm(frmOrvaneProcessingSheet& fForm);
  // The threshold box and value, the two counts and the bar (range and position) copied from
  // the tab; the worksheet calls it after the one-by-one switch reset the scale.
  void RefreshThresholdFromSheet();

  // Raised when the window is about to close.
  forms::Event<> FormUnloaded;

  frmOrvaneProcessingSheet* OwnerSheet() const { return fOwnerSheet; }

  forms::Frame& fraDiederDataOptimSep;
  forms::CheckBox& chkRemove1by1;
  forms::VScrollBar& vscCDTreshold;
  forms::TextBox& txtCDTreshold;
  forms::Label& lblDiederTresholdValue;
  forms::CommandButton& cmdDiederAutomaticSeparation;
  forms::Label& lblDiederCompatibleData;
  forms::Label& lblDiederNonCompatibleData;
  forms::TextBox& txtDiederDataInitialSubsetValue;
  forms::CommandButton& cmdDiederPreviousSeparation;
  forms::Label& lblDiederUsedDataRatio;
  forms::CommandButton& cmdDiederNextSeparation;
  forms::Label& lblDiederDataAfterSeparationValue;

 private:
  void CreateControls();
  void RefreshFromSheet();
  void CopyCounts();
  void CopyBar();
  void vscCDTreshold_Change();
  void chkRemove1by1_Click();
  void txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii);

  frmOrvaneProcessingSheet* fOwnerSheet = nullptr;
  // Set while the bar takes the tab's range and position.
  bool bCopyingBar = false;
};
