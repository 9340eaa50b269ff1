#pragma once
// What the two graphic property dialogs (the data worksheet's stereonets and the processing
// worksheet's pictures) share: the controls indexed by slot of the four graphic property arrays
// (chkBooleans(i), cmdColor(i), txtInteger(i) with vscIntStep(i), txtSingle(i) with vscSngStep(i),
// captions lblCaption(n), the head-style list cmbSlipArrowHead), the rules of their number boxes
// and step bars, the "Real time" road (chkApplyImmediate, cmdApply) and the fixed outer size.
// A dialog lays its controls out with the makers below, names the slots each kind of control
// edits, and gives access to its own copy of the arrays.
#include <functional>
#include <span>

#include "graphics/cRealTimeApply.h"
#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class CommandButton;
class Label;
class TextBox;
}  // namespace forms

class cGraphicPropertyDialog : public forms::Form {
 public:
  // Inner width of the main window (twips), by which the window places itself when it loads.
  std::function<int()> MainInnerWidth;

  bool ApplyImmediate() const { return realTime_.Immediate(); }

 protected:
  // How the number boxes take keys. KeepTyped: a full integer box refuses every key, Enter and
  // Backspace included, and a typed width is kept as typed (clamped to its bar). ShowSteps: a
  // full integer box still takes Backspace and Enter, and a typed width is stored as its bar's
  // step, which the box then shows.
  enum class BoxRules { KeepTyped, ShowSteps };
  // outer: the window's fixed outer size; box and bar: the widths of a number box and its bar.
  struct Design {
    BoxRules rules = BoxRules::ShowSteps;
    int outerWidth = 0, outerHeight = 0;
    int boxWidth = 0, barWidth = 0;
    double topShare = 0, leftShare = 0;  // where it opens, as shares of the main window's width
  };
  cGraphicPropertyDialog(const char* name, const Design& design);

  // Control makers (left and top in twips inside `in`).
  forms::Label& AddCaption(forms::Control& in, const char* caption, int l, int t, int w);
  forms::CheckBox& AddCheck(forms::Control& in, int slot, const char* caption, int l, int t, int w,
                            const char* tip = "");
  forms::CommandButton& AddColour(forms::Control& in, int slot, int l, int t, int w, int h, const char* tip = "");
  void AddNumber(forms::Control& in, bool integer, int slot, int l, int t);
  // "Real time" at (l, t) and the four buttons from left bl at top bt, each bw wide and bs apart.
  void AddCommandRow(int l, int t, int w, int h, int bl, int bt, int bw, int bs, const char* okCaption);

  // Wires the number boxes and bars of the given slots, the real-time road and the window's events.
  void WireShared(std::span<const int> singles, std::span<const int> integers);
  // The bars of the given slots moved to the arrays' values (through their change handling);
  // a value its bar cannot show leaves bar, box and slot as they are.
  void ShowBars(std::span<const int> singles, std::span<const int> integers);
  // On opening: placed beside the main window, real time, the head-style list filled.
  void OpenShared();

  // The dialog's copy of the arrays.
  virtual float& SingleSlot(int slot) = 0;
  virtual int& IntegerSlot(int slot) = 0;
  // After a width step was stored (the data worksheet mirrors its net outline).
  virtual void SingleStepped(int /*slot*/) {}
  // Raises the dialog's Apply.
  virtual void RaiseApply() = 0;
  // More for the dialog's own Load.
  virtual void Opened() {}

  void Changed() { realTime_.Changed(); }
  forms::TextBox& Box(const char* name, int slot) const;

  bool bInitialising = false;  // controls set from code: their handlers stay silent

 private:
  void Form_Resize();
  void vscSngStep_Change(int slot);
  void vscIntStep_Change(int slot);
  void txtSingle_KeyPress(int slot, int& KeyAscii);
  void txtInteger_KeyPress(int slot, int& KeyAscii);
  void WriteSingleBox(int slot);
  void WriteIntegerBox(int slot);

  Design design_;
  int captions_ = 0;
  cRealTimeApply realTime_{*this, [this] { RaiseApply(); }};
};
