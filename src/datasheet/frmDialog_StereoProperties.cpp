/*
 * Lets the user edit the drawing properties of the two stereonets in the dialog's own values_ and
 * reports each change to its opener. Data runs two ways: a control's handler stores what the
 * control shows into values_ and calls Changed, while InitialiseControls writes values_ back into
 * the controls. Load and Reset replace the values as a block, refresh the controls and then report
 * a single change. Some slots have no control of their own and are copied from an edited slot in
 * the handlers, so code that sets a leading slot must keep its follower in step.
 */
#include "datasheet/frmDialog_StereoProperties.h"

#include <stdexcept>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/ColorDialog.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

using namespace forms;

namespace {
// Searches the key table for the entry that is both a Long and has this slot. The kind has to be
// tested because the four arrays share slot numbers: slot 3 is a check box, a line width and a
// colour. A slot without such an entry gives 0.
long DefaultColour(int slot) {
  for (const auto& k : StereoPropertyValues::Keys())
    if (k.kind == StereoPropertyValues::Kind::Long && k.slot == slot) return static_cast<long>(k.defaultValue);
  return 0;
}
}  // namespace

frmDialog_StereoProperties::frmDialog_StereoProperties()
    : cGraphicPropertyDialog("frmDialog_StereoProperties", {BoxRules::ShowSteps, 6840, 4545, 420, 200, 0.15, 0.6}) {
  // Wiring looks the controls up by name and slot, so they must be created first.
  CreateControls();
  WireEvents();
}

// Returns a valid index unchanged, so the accessors can use it inside their subscript. The index
// -1 or kSlots throws, while 0 and kSlots - 1 pass.
int frmDialog_StereoProperties::Slot(int i) {
  if (i < 0 || i >= StereoPropertyValues::kSlots) throw std::out_of_range("Subscript out of range");
  return i;
}

// The slot given to a helper becomes the index of the control, and WireEvents finds it again
// through the slot lists in the header. A control added here therefore needs its slot in the
// matching list too, or its clicks and steps reach no handler.
void frmDialog_StereoProperties::CreateControls() {
  Caption("Graphic Properties (Data Sheet)");
  auto label = [this](Control& in, const char* caption, int l, int t, int w) { AddCaption(in, caption, l, t, w); };
  auto frame = [this](const char* name, const char* caption, int l, int t, int w, int h) -> Frame& {
    auto& f = Add<Frame>(name);
    f.Caption(caption);
    f.Move(l, t, w, h);
    return f;
  };
  auto colour = [this](Control& in, int slot, int l, int t) { AddColour(in, slot, l, t, 360, 285); };
  auto check = [this](Control& in, int slot, const char* caption, int l, int t, int w) -> CheckBox& {
    return AddCheck(in, slot, caption, l, t, w);
  };
  // The flag chooses between the integer and the single array, and the slot number alone does not
  // tell them apart: slot 12 is the bar length among the integers and the line width among the
  // singles.
  auto number = [this](Control& in, bool integer, int slot, int l, int t) { AddNumber(in, integer, slot, l, t); };

  // The left frames' width boxes stand in one column, their captions whole before them.
  const int widthLabel = 1620, widthBox = 2580;
  Frame& pictures = frame("fraPictures", "Pictures", 60, 30, 3240, 870);
  check(pictures, 0, "Back color:", 120, 210, 1300);
  colour(pictures, 0, 1440, 210);
  check(pictures, 1, "Line col.", 120, 510, 1060);
  colour(pictures, 1, 1200, 510);
  label(pictures, "Width:", widthLabel, 510, 900);
  number(pictures, false, 1, widthBox, 510);

  Frame& nets = frame("fraStereonets", "Stereonets", 60, 960, 3240, 870);
  label(nets, "Fill color:", 120, 210, 880);
  colour(nets, 2, 1020, 210);
  check(nets, 5, "Cross", 1380, 210, 735).Alignment(vbRightJustify);
  check(nets, 3, "Ticks", 2115, 210, 675).Alignment(vbRightJustify);
  label(nets, "Line:", 120, 510, 880);
  colour(nets, 3, 1020, 510);
  label(nets, "Width:", widthLabel, 510, 900);
  number(nets, false, 3, widthBox, 510);

  Frame& sh = frame("fraSHbars", "SHmax/Shmin  bars", 60, 1890, 3240, 570);
  label(sh, "Bar length:", 120, 210, 820);
  number(sh, true, 12, 960, 210);
  label(sh, "Line width:", widthLabel, 210, 900);
  number(sh, false, 12, widthBox, 210);

  Frame& focal = frame("fraFocalMechanisms", "Focal Mechanisms", 60, 2520, 3240, 870);
  label(focal, "Fill color:", 120, 210, 880);
  colour(focal, 21, 1020, 210);
  label(focal, "Border line:", 1500, 210, 880);
  colour(focal, 20, 2400, 210);
  label(focal, "Width:", widthLabel, 510, 900);
  number(focal, false, 20, widthBox, 510);

  // The data frame's boxes stand far enough right for the longest caption before them.
  Frame& data = frame("fraData", "Data", 3360, 30, 3180, 3510);
  const int x = 2160;
  // Rows stand 300 twips apart from 180 down: row(0) is 180 and row(10) is 3180. A 285 high colour
  // button in the last row ends at 3465, just inside the frame's 3510, so another row needs a
  // taller frame.
  auto row = [](int k) { return 180 + 300 * k; };
  label(data, "Great circle line width:", 120, row(0), 1700);
  number(data, false, 10, x, row(0));
  label(data, "Pole width:", 120, row(1), 1700);
  number(data, false, 9, x, row(1));
  label(data, "Striae width:", 120, row(2), 1700);
  number(data, false, 6, x, row(2));
  check(data, 6, "Fill slip striae", 120, row(3), 2400);
  label(data, "Arrow scale:", 120, row(4), 1700);
  number(data, true, 7, x, row(4));
  label(data, "Arrow line width:", 120, row(5), 1700);
  number(data, false, 8, x, row(5));
  label(data, "Arrow line length:", 120, row(6), 1700);
  number(data, true, 8, x, row(6));
  label(data, "Arrow head style:", 120, row(7), 1380);
  auto& head = Add<ComboBox>("cmbSlipArrowHead");
  head.Container(&data);
  head.Style(2);
  head.Move(1560, row(7), 1500, 285);
  label(data, "Arrow aperture angle:", 120, row(8), 1700);
  number(data, true, 10, x, row(8));
  label(data, "Arrow barb length:", 120, row(9), 1700);
  number(data, true, 11, x, row(9));
  label(data, "PBT axis", 120, row(10), 660);
  colour(data, 7, 780, row(10));
  label(data, " line width:", 1170, row(10), 960);
  number(data, false, 7, x, row(10));

  AddCommandRow(60, 3630, 1200, 285, 2220, 3600, 1000, 1080, "OK");
  auto& load = Ctl<CommandButton>("cmdLoad");
  load.Style(1);
  load.BackColor(0x80FFFF);
}

// Number boxes and step bars are wired by the base class from the two slot lists; the rest is
// wired here. The loops capture the slot by value, since the loop variable is gone when a click
// arrives. QueryUnload leaves its cancel argument alone, so this handler does not stop the window
// from closing.
void frmDialog_StereoProperties::WireEvents() {
  WireShared(kSingleSlots, kIntegerSlots);
  QueryUnload = [this](int&, int) { FormUnloaded(); };
  for (int slot : kBooleanSlots) Ctl<CheckBox>("chkBooleans", slot).Click = [this, slot] { chkBooleans_Click(slot); };
  for (int slot : kColourSlots) Ctl<CommandButton>("cmdColor", slot).Click = [this, slot] { cmdColor_Click(slot); };
  Ctl<ComboBox>("cmbSlipArrowHead").Click = [this] { cmbSlipArrowHead_Click(); };
  Ctl<CommandButton>("cmdOK").Click = [this] { cmdOK_Click(); };
  Ctl<CommandButton>("cmdLoad").Click = [this] { cmdLoad_Click(); };
  Ctl<CommandButton>("cmdReset").Click = [this] { cmdReset_Click(); };
}

// Every opening shows empty number boxes and every control.
void frmDialog_StereoProperties::Opened() {
  // This also shows the controls that Visibility may have hidden, so Visibility has to run again
  // afterwards, as it does at the end of InitialiseControls.
  for (Control* c : Controls())
    if (!dynamic_cast<Menu*>(c)) c->Visible(true);
  for (int slot : kSingleSlots) Box("txtSingle", slot).Text("");
  for (int slot : kIntegerSlots) Box("txtInteger", slot).Text("");
}

// The net's outline width is also the width of its fill's border.
void frmDialog_StereoProperties::SingleStepped(int slot) {
  // Slot 5 has no number box, so this copy is how a step reaches it: a width stepped to 1.5 in
  // slot 3 gives 1.5 in slot 5 as well.
  if (slot == 3) values_.Singles[5] = values_.Singles[3];
}

// "Back color:" shows its colour button; "Line col." its colour button, number box and bar.
void frmDialog_StereoProperties::Visibility() {
  // Hiding touches the controls alone. The colours and the width stay in values_, so ticking the
  // box again brings back the same settings.
  const bool filled = values_.Booleans[0];
  const bool border = values_.Booleans[1];
  Ctl<CommandButton>("cmdColor", 0).Visible(filled);
  Ctl<CommandButton>("cmdColor", 1).Visible(border);
  Box("txtSingle", 1).Visible(border);
  Ctl<VScrollBar>("vscSngStep", 1).Visible(border);
}

// A check box or the head-style list takes what it shows when that differs from the value in
// force; code showing the value in force (and a user re-choosing it) changes nothing.
void frmDialog_StereoProperties::chkBooleans_Click(int slot) {
  const bool shown = mOrvaneMain::CheckValueToBoolean(Ctl<CheckBox>("chkBooleans", slot).Value());
  bool& held = values_.Booleans[static_cast<size_t>(slot)];
  if (held == shown) return;
  held = shown;
  // Just these two boxes govern other controls.
  if (slot == 0 || slot == 1) Visibility();
  Changed();
}

void frmDialog_StereoProperties::cmbSlipArrowHead_Click() {
  // The list counts from 0 and the stored head style from 1, so the third entry is stored as 3.
  const int shown = Ctl<ComboBox>("cmbSlipArrowHead").ListIndex() + 1;
  if (values_.Integers[9] == shown) return;
  values_.Integers[9] = shown;
  Changed();
}

void frmDialog_StereoProperties::cmdColor_Click(int slot) {
  const auto s = static_cast<size_t>(slot);
  std::optional<int> chosen;
  try {
    chosen = Services::colorDialog().Show(static_cast<int>(values_.Longs[s]));
  } catch (const std::exception&) {
    // The colour dialog failed (the try holds its call only): the slot takes its default, without repaint or event.
    if (slot != 7) values_.Longs[s] = DefaultColour(slot);
    values_.Mirror();
    return;
  }
  // Cancelling keeps the colour; the rest of the handling still runs.
  if (chosen) values_.Longs[s] = *chosen;
  // The mask keeps the three colour bytes for the button, so 0x01FF8000 is shown as 0xFF8000; the
  // stored value is left unmasked.
  Ctl<CommandButton>("cmdColor", slot).BackColor(static_cast<Color>(values_.Longs[s] & 0xFFFFFF));
  // Longs 4 and 5 have no button. They follow slots 2 and 3 here, before Changed, so that the
  // opener reads matching pairs.
  if (slot == 2) values_.Longs[4] = values_.Longs[2];
  if (slot == 3) {
    values_.Singles[5] = values_.Singles[3];
    values_.Longs[5] = values_.Longs[3];
  }
  Changed();
}

// Loading comes first, so that what the opening resets is overwritten by the values and not the
// reverse.
void frmDialog_StereoProperties::InitialiseControls() {
  if (!IsLoaded()) LoadForm();
  // The controls show the values in force: their handlers find nothing to take (the bars keep
  // their own quiet pass).
  for (int slot : kColourSlots)
    Ctl<CommandButton>("cmdColor", slot).BackColor(static_cast<Color>(values_.Longs[static_cast<size_t>(slot)] & 0xFFFFFF));
  for (int slot : kBooleanSlots)
    Ctl<CheckBox>("chkBooleans", slot).Value(mOrvaneMain::BooleanToCheckValue(values_.Booleans[static_cast<size_t>(slot)]));
  const int head = values_.Integers[9];
  // Styles 1 to 4 select entries 0 to 3. A value outside that range leaves the list's selection as
  // it is.
  if (head >= 1 && head <= 4) Ctl<ComboBox>("cmbSlipArrowHead").ListIndex(head - 1);
  // The floor is applied before ShowBars, so the bars start from the raised width: 1.5 becomes
  // 2.0, while 3.5 stays. It is written into values_, so the next Apply carries it too.
  for (int slot : {6, 9, 12})
    if (values_.Singles[static_cast<size_t>(slot)] < 2.0f) values_.Singles[static_cast<size_t>(slot)] = 2.0f;
  ShowBars(kSingleSlots, kIntegerSlots);
  Visibility();
}

// Apply is raised directly and not through Changed, so the opener gets the values even when
// real-time mode is off. Both events come before the unload, while the dialog is still loaded and
// can be read.
void frmDialog_StereoProperties::cmdOK_Click() {
  values_.Write(Services::settings(), strProgramTitle);
  InitialiseControls();
  Apply();
  OK();
  UnloadForm();
}

// Stored values overwrite unsaved edits. The check boxes and the list find nothing new while they
// are being set, so the opener hears of the whole load through the one Changed at the end.
void frmDialog_StereoProperties::cmdLoad_Click() {
  values_.Read(Services::settings(), strProgramTitle);
  InitialiseControls();
  Changed();
}

// The settings store is not touched: what was saved earlier stays there until OK writes over it.
void frmDialog_StereoProperties::cmdReset_Click() {
  values_.Reset();
  InitialiseControls();
  Changed();
}
