#pragma once
// The graphic properties of a data worksheet's two stereonets: a modeless dialog editing 27
// slots of its own copy of the four graphic property arrays (slots 0 to 21) through controls
// indexed by slot: check boxes chkBooleans(i), number boxes txtInteger(i) and txtSingle(i) with
// their step bars vscIntStep(i) and vscSngStep(i), colour buttons cmdColor(i), and the head-style
// list cmbSlipArrowHead. Three slots follow edited ones (Longs 4 = Longs 2, Singles 5 and Longs 5
// = slot 3). Every change reaches the opener through Apply, at once in real-time mode,
// otherwise when the user presses "Apply"; "OK" stores the 27 values in section
// "StereoProperties". The dialog draws nothing itself.
//
// Every control is created by CreateControls (called by the constructor).
#include <string>

#include "datasheet/StereoPropertyValues.h"
#include "graphics/cGraphicPropertyDialog.h"
#include "platform/forms/Event.h"

class frmDialog_StereoProperties : public cGraphicPropertyDialog {
 public:
  frmDialog_StereoProperties();

  // The one function that creates every control of the window.
  void CreateControls();

  // Slots 0 to 21 (std::out_of_range for any other index). Setting stores the value only.
  bool GraphicBooleans(int i) const { return values_.Booleans.at(Slot(i)); }
  void GraphicBooleans(int i, bool v) { values_.Booleans.at(Slot(i)) = v; }
  int GraphicIntegers(int i) const { return values_.Integers.at(Slot(i)); }
  void GraphicIntegers(int i, int v) { values_.Integers.at(Slot(i)) = v; }
  float GraphicSingles(int i) const { return values_.Singles.at(Slot(i)); }
  void GraphicSingles(int i, float v) { values_.Singles.at(Slot(i)) = v; }
  long GraphicLongs(int i) const { return values_.Longs.at(Slot(i)); }
  void GraphicLongs(int i, long v) { values_.Longs.at(Slot(i)) = v; }

  // Sets every control from the arrays (widths of striae, poles and SH bars below 2.0 become
  // 2.0 in the arrays); raises nothing.
  void InitialiseControls();

  // Events, none with arguments. FormResize is declared for the opener and never raised.
  forms::Event<> Apply;
  forms::Event<> OK;
  forms::Event<> FormUnloaded;
  forms::Event<> FormResize;

  std::string strProgramTitle = "Orvane";

  // Slots edited by each kind of control.
  static constexpr int kBooleanSlots[5] = {0, 1, 3, 5, 6};
  static constexpr int kIntegerSlots[5] = {7, 8, 10, 11, 12};
  static constexpr int kSingleSlots[9] = {1, 3, 6, 7, 8, 9, 10, 12, 20};
  static constexpr int kColourSlots[7] = {0, 1, 2, 3, 7, 20, 21};

 private:
  static int Slot(int i);
  void WireEvents();
  void Opened() override;
  float& SingleSlot(int slot) override { return values_.Singles.at(Slot(slot)); }
  int& IntegerSlot(int slot) override { return values_.Integers.at(Slot(slot)); }
  void SingleStepped(int slot) override;
  void RaiseApply() override { Apply(); }
  void Visibility();
  void chkBooleans_Click(int slot);
  void cmbSlipArrowHead_Click();
  void cmdColor_Click(int slot);
  void cmdOK_Click();
  void cmdLoad_Click();
  void cmdReset_Click();

  StereoPropertyValues values_;
};
