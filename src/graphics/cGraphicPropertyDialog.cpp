/*
 * Ties three things together for each numeric slot of the graphic properties: the stored value, a
 * number box and a step bar. A bar's change handler stores the value, rewrites the box and reports
 * the change; Enter in a box clamps the typed number and moves the bar, which leads through that
 * same handler. The derived dialog owns the values and reaches them through SingleSlot and
 * IntegerSlot. Its controls, including cmbSlipArrowHead, have to exist before WireShared or
 * OpenShared looks them up by name.
 */
#include "graphics/cGraphicPropertyDialog.h"

#include <cmath>
#include <string>

#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/GraphicStepBars.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"

using namespace forms;
using GraphicStepBars::IntegerBar;
using GraphicStepBars::SingleBar;

namespace {
constexpr int kBackspace = 8, kEnter = 13;
constexpr int kBoxCharacters = 3;
}  // namespace

cGraphicPropertyDialog::cGraphicPropertyDialog(const char* name, const Design& design)
    : Form(name), design_(design) {
  BorderStyle(1);
  ShowInTaskbar(false);
  Move(0, 0, design_.outerWidth, design_.outerHeight);
}

TextBox& cGraphicPropertyDialog::Box(const char* name, int slot) const { return Ctl<TextBox>(name, slot); }

Label& cGraphicPropertyDialog::AddCaption(Control& in, const char* caption, int l, int t, int w) {
  auto& x = Add<Label>("lblCaption", captions_++);
  x.Container(&in);
  x.Caption(caption);
  x.Move(l, t + 30, w, 240);
  return x;
}

CheckBox& cGraphicPropertyDialog::AddCheck(Control& in, int slot, const char* caption, int l, int t, int w,
                                           const char* tip) {
  auto& c = Add<CheckBox>("chkBooleans", slot);
  c.Container(&in);
  c.Caption(caption);
  c.ToolTipText(tip);
  c.Move(l, t, w, 285);
  return c;
}

CommandButton& cGraphicPropertyDialog::AddColour(Control& in, int slot, int l, int t, int w, int h,
                                                 const char* tip) {
  auto& b = Add<CommandButton>("cmdColor", slot);
  b.Container(&in);
  b.Style(1);
  b.ToolTipText(tip);
  b.Move(l, t, w, h);
  return b;
}

// Box and bar get the same slot number, which is how the handlers find one from the other. The
// bar's range comes from the same table that the key handlers clamp with.
void cGraphicPropertyDialog::AddNumber(Control& in, bool integer, int slot, int l, int t) {
  auto& box = Add<TextBox>(integer ? "txtInteger" : "txtSingle", slot);
  box.Container(&in);
  box.Alignment(vbCenter);
  box.Move(l, t, design_.boxWidth, 285);
  auto& bar = Add<VScrollBar>(integer ? "vscIntStep" : "vscSngStep", slot);
  bar.Container(&in);
  const GraphicStepBars::Bar b = integer ? IntegerBar(slot) : SingleBar(slot);
  bar.Min(b.lo);
  bar.Max(b.hi);
  bar.SmallChange(b.small);
  bar.LargeChange(b.large);
  bar.Move(l + design_.boxWidth, t, design_.barWidth, 285);
}

void cGraphicPropertyDialog::AddCommandRow(int l, int t, int w, int h, int bl, int bt, int bw, int bs,
                                           const char* okCaption) {
  auto& realTime = Add<CheckBox>("chkApplyImmediate");
  realTime.Caption("Real time");
  realTime.ToolTipText("Apply changes immediately");
  realTime.Value(vbChecked);
  realTime.Move(l, t, w, h);
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdApply", "Apply"}, {"cmdLoad", "Load"}, {"cmdReset", "Reset"}, {"cmdOK", okCaption}};
  for (int k = 0; k < 4; ++k) {
    auto& b = Add<CommandButton>(buttons[k].first);
    b.Caption(buttons[k].second);
    b.Move(bl + bs * k, bt, bw, 330);
  }
  Ctl<CommandButton>("cmdApply").Enabled(false);
}

void cGraphicPropertyDialog::WireShared(std::span<const int> singles, std::span<const int> integers) {
  Load = [this] { OpenShared(); };
  Resize = [this] { Form_Resize(); };
  auto wireBox = [](TextBox& box) {
    // A click selects the whole box; a fourth character is cut at once.
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(TextBox::CharCount(box.Text()));
    };
    box.Change = [&box] {
      // Should the new text raise Change again, it is three characters long by then and the test
      // ends the round.
      if (TextBox::CharCount(box.Text()) > kBoxCharacters)
        box.Text(TextBox::CharSubstr(box.Text(), 0, kBoxCharacters));
    };
  };
  for (int slot : singles) {
    TextBox& box = Box("txtSingle", slot);
    wireBox(box);
    box.KeyPress = [this, slot](int& k) { txtSingle_KeyPress(slot, k); };
    Ctl<VScrollBar>("vscSngStep", slot).Change = [this, slot] { vscSngStep_Change(slot); };
  }
  for (int slot : integers) {
    TextBox& box = Box("txtInteger", slot);
    wireBox(box);
    box.KeyPress = [this, slot](int& k) { txtInteger_KeyPress(slot, k); };
    Ctl<VScrollBar>("vscIntStep", slot).Change = [this, slot] { vscIntStep_Change(slot); };
  }
  // Covers the Real time box and Apply only; Load, Reset and OK get no handler here, so the
  // derived dialog has to wire them.
  realTime_.Wire();
}

// Every opening starts in real time with "Apply" greyed.
void cGraphicPropertyDialog::OpenShared() {
  // Zero stands for an unknown main window width, and the window then stays where it is. With a
  // share of 0.5, an inner width of 12000 and a height of 6000, the top becomes 3000.
  const int inner = MainInnerWidth ? MainInnerWidth() : 0;
  if (WindowState() == vbNormal && inner > 0) {
    Top(static_cast<int>(std::lround(design_.topShare * (inner - Height()))));
    Left(static_cast<int>(std::lround(design_.leftShare * inner)));
  }
  // The mode is set before Opened, so the derived dialog's own loading already runs in real time
  // with Apply greyed.
  realTime_.Start();
  Opened();
  auto& head = Ctl<ComboBox>("cmbSlipArrowHead");
  head.Clear();
  for (const char* item : {"Simple", "Filled", "Triangle", "Filled triangle"}) head.AddItem(item);
}

// The window is not resizable and not maximised: its normal outer size stays fixed.
void cGraphicPropertyDialog::Form_Resize() {
  if (WindowState() == vbMaximized) {
    WindowState(vbNormal);
    return;
  }
  if (WindowState() != vbNormal) return;
  // The size test also ends the recursion: a resize caused by this Move finds the size right and
  // does nothing.
  if (Width() != design_.outerWidth || Height() != design_.outerHeight)
    Move(Left(), Top(), design_.outerWidth, design_.outerHeight);
}

void cGraphicPropertyDialog::WriteSingleBox(int slot) {
  Box("txtSingle", slot).Text(GraphicStepBars::WidthText(SingleSlot(slot)));
}

void cGraphicPropertyDialog::WriteIntegerBox(int slot) {
  Box("txtInteger", slot).Text(std::to_string(IntegerSlot(slot)));
}

void cGraphicPropertyDialog::vscSngStep_Change(int slot) {
  // The slot is written first because the box is filled from it and Apply may read it. On slot 0,
  // position 5 stores (2 + 10 - 5) / 10 = 0.7.
  SingleSlot(slot) = SingleBar(slot).Tenths(Ctl<VScrollBar>("vscSngStep", slot).Value());
  SingleStepped(slot);
  WriteSingleBox(slot);
  // While ShowBars runs, only this report is held back; slot and box are still written.
  if (!bInitialising) Changed();
}

void cGraphicPropertyDialog::vscIntStep_Change(int slot) {
  IntegerSlot(slot) = IntegerBar(slot).Value(Ctl<VScrollBar>("vscIntStep", slot).Value());
  WriteIntegerBox(slot);
  if (!bInitialising) Changed();
}

// Enter stores the typed whole number, clamped to the bar, and moves the bar to it.
void cGraphicPropertyDialog::txtInteger_KeyPress(int slot, int& KeyAscii) {
  const bool steps = design_.rules == BoxRules::ShowSteps;
  cOrvaneSub sub;
  KeyAscii = sub.ManageKeyAsciiForIntegers(KeyAscii);
  TextBox& box = Box("txtInteger", slot);
  if (TextBox::CharCount(box.Text()) >= kBoxCharacters && (!steps || (KeyAscii != kBackspace && KeyAscii != kEnter)))
    KeyAscii = 0;
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  if (!mOrvaneMain::IsNumericText(box.Text())) return;
  const GraphicStepBars::Bar b = IntegerBar(slot);
  // On slot 8 a typed 40 becomes 25, the upper limit, which is position 10 + 25 - 25 = 10.
  const int n = b.Clamp(mOrvaneMain::IntegerFromString(box.Text()));
  IntegerSlot(slot) = n;
  auto& bar = Ctl<VScrollBar>("vscIntStep", slot);
  // A moved bar rewrites the box and reports the change through its handler. A bar already in
  // place does neither, so under ShowSteps the box is rewritten here, for example from 40 to 25.
  if (bar.Value() != b.Position(n)) bar.Value(b.Position(n));
  else if (steps) WriteIntegerBox(slot);
}

// Enter stores the typed width, clamped to the bar, and moves the bar to it; a box that holds no
// number shows 1.0.
void cGraphicPropertyDialog::txtSingle_KeyPress(int slot, int& KeyAscii) {
  cOrvaneSub sub;
  KeyAscii = sub.ManageKeyAsciiForSingles(KeyAscii);
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  TextBox& box = Box("txtSingle", slot);
  if (!mOrvaneMain::IsNumericText(box.Text())) {
    box.Text("1" + mOrvaneMain::DecimalSeparator + "0");
    return;
  }
  const GraphicStepBars::Bar b = SingleBar(slot);
  const float typed = mOrvaneMain::SingleFromString(box.Text());
  const float v = b.ClampTenths(typed);
  // Slot 0 runs from 0.2 to 1.0: a typed 1.5 is held at 1.0, position 2, and 0.75 gives 12 - 7.5 =
  // 4.5, which rounds to position 4, the step 0.8.
  const int position = b.TenthsPosition(v);
  auto& bar = Ctl<VScrollBar>("vscSngStep", slot);
  if (design_.rules == BoxRules::KeepTyped) {
    SingleSlot(slot) = v;
    if (v != typed) {
      std::string text = mOrvaneMain::SingleToLocaleString(v);
      if (TextBox::CharCount(text) == 1) text += mOrvaneMain::DecimalSeparator + "0";
      box.Text(text);
    }
    if (bar.Value() != position) bar.Value(position);
    return;
  }
  if (bar.Value() != position) {
    bar.Value(position);  // its change handling stores the step and applies or marks
  } else {
    // Nothing moved: the slot keeps its step and the box shows it.
    SingleSlot(slot) = b.Tenths(position);
    SingleStepped(slot);
    WriteSingleBox(slot);
  }
}

void cGraphicPropertyDialog::ShowBars(std::span<const int> singles, std::span<const int> integers) {
  // A bar moved to a held value stores its own step on the way and rewrites its box: that is no
  // change to apply, and the step it stores is no value held anywhere to compare with.
  QuietGuard quiet(bInitialising);
  for (int slot : integers) {
    const int position = IntegerBar(slot).Position(IntegerSlot(slot));
    // A value off the bar is skipped rather than clamped, so it survives being shown: 15 in slot 7
    // would need position 1 + 10 - 15 = -4.
    if (!IntegerBar(slot).Holds(position)) continue;
    auto& bar = Ctl<VScrollBar>("vscIntStep", slot);
    // A bar that already stands at the position is not moved and brings no change, so the handler
    // is called directly to fill the box.
    if (bar.Value() != position) bar.Value(position);
    else vscIntStep_Change(slot);
  }
  for (int slot : singles) {
    // A width between two steps is replaced by the nearest one here, because the handler stores
    // the bar's step: 0.75 in slot 0 becomes 0.8.
    const int position = SingleBar(slot).TenthsPosition(SingleSlot(slot));
    if (!SingleBar(slot).Holds(position)) continue;
    auto& bar = Ctl<VScrollBar>("vscSngStep", slot);
    if (bar.Value() != position) bar.Value(position);
    else vscSngStep_Change(slot);
  }
}
