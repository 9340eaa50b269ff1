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
#include <functional>
#include <string>

#include "datasheet/StereoPropertyValues.h"
#include "datasheet/cRealTimeApply.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class CommandButton;
class TextBox;
class VScrollBar;
}  // namespace forms

class frmDialog_StereoProperties : public forms::Form {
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

  // Inner width of the main window (twips), by which the window places itself when it loads.
  std::function<int()> MainInnerWidth;

  bool ApplyImmediate() const { return realTime_.Immediate(); }

  std::string strProgramTitle = "Orvane";

  // Slots edited by each kind of control.
  static constexpr int kBooleanSlots[5] = {0, 1, 3, 5, 6};
  static constexpr int kIntegerSlots[5] = {7, 8, 10, 11, 12};
  static constexpr int kSingleSlots[9] = {1, 3, 6, 7, 8, 9, 10, 12, 20};
  static constexpr int kColourSlots[7] = {0, 1, 2, 3, 7, 20, 21};

 private:
  static int Slot(int i);
  void WireEvents();
  void Form_Load();
  void Form_Resize();
  void Visibility();
  void WriteSingleBox(int slot);
  void WriteIntegerBox(int slot);
  void vscSngStep_Change(int slot);
  void vscIntStep_Change(int slot);
  void txtSingle_KeyPress(int slot, int& KeyAscii);
  void txtInteger_KeyPress(int slot, int& KeyAscii);
  void NumberBox_Change(forms::TextBox& box);
  void chkBooleans_Click(int slot);
  void cmbSlipArrowHead_Click();
  void cmdColor_Click(int slot);
  void cmdOK_Click();
  void cmdLoad_Click();
  void cmdReset_Click();
  forms::TextBox& Box(const char* name, int slot) const;

  StereoPropertyValues values_;
  bool bInitialising = false;
  cRealTimeApply realTime_{*this, bInitialising, [this] { Apply(); }};
};
