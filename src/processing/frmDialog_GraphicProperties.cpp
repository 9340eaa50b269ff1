/*
 * Builds a window of framed check boxes, colour buttons, number boxes and bars, and keeps the
 * arrays in values_ in step with them. A change by the user goes from the control into its array
 * element and then to Changed(). Load, Reset and Save go the other way: GraphicPropertyKeys works
 * on the arrays, and InitialiseControls copies them back into the controls. A slot number has a
 * meaning only within one array: 7 is the arrow scale among the integers, but the PBT line width
 * among the singles and the PBT colour among the longs.
 */
#include "processing/frmDialog_GraphicProperties.h"

#include <stdexcept>
#include <string>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/ColorDialog.h"
#include "platform/services/ColourChoice.h"
#include "platform/services/Services.h"
#include "processing/GraphicPropertyKeys.h"

using namespace forms;

namespace {
constexpr int kRow = 300;  // one row of controls in a frame
// Top of row k inside its frame, with 240 twips left above the first row: row 0 is at 240, row 2
// at 840.
int RowTop(int k) { return 240 + kRow * k; }
}  // namespace

frmDialog_GraphicProperties::frmDialog_GraphicProperties()
    : cGraphicPropertyDialog("frmDialog_GraphicProperties", {BoxRules::KeepTyped, 6120, 8700, 390, 180, 0.2, 0.7}) {
  // The controls must exist before WireEvents runs, because it looks each one up by name and slot
  // to attach its handler.
  CreateControls();
  WireEvents();
}

std::size_t frmDialog_GraphicProperties::Slot(int i) {
  // The sign is tested before the cast, since a negative int would become a huge size_t. Index 31
  // passes; -1 and 32 throw.
  if (i < 0 || i > 31) throw std::out_of_range("Subscript out of range");
  return static_cast<std::size_t>(i);
}

// The slots passed here must match the slot lists in the header: WireEvents and InitialiseControls
// walk those lists, not the controls, so a slot present on one side only is either looked up in
// vain or left without handler and value.
void frmDialog_GraphicProperties::CreateControls() {
  Caption("Graphic Options (Processing Sheet)");
  auto label = [this](Control& in, const char* caption, int l, int k, int w) -> Label& {
    return AddCaption(in, caption, l, RowTop(k), w);
  };
  auto frame = [this](const char* name, const char* caption, int l, int t, int w, int rows) -> Frame& {
    auto& f = Add<Frame>(name);
    f.Caption(caption);
    // A frame of n rows is RowTop(n) + 60 high: two rows give 240 + 600 + 60 = 900. The tops of
    // the frames are literals, so adding a row to one means moving those below it by 300.
    f.Move(l, t, w, RowTop(rows) + 60);
    return f;
  };
  auto colour = [this](Control& in, int slot, int l, int k, const char* tip = "") {
    // A button 255 high set 15 lower has the same centre line as a field 285 high starting at the
    // row's top.
    AddColour(in, slot, l, RowTop(k) + 15, 300, 255, tip);
  };
  auto check = [this](Control& in, int slot, const char* caption, int l, int k, int w, const char* tip = "") {
    AddCheck(in, slot, caption, l, RowTop(k), w, tip);
  };
  // The integer flag selects the array behind the box, so one slot can appear twice in a frame: in
  // "Data", single 8 is the arrow line width and integer 8 the arrow line length.
  auto number = [this](Control& in, bool integer, int slot, int l, int k) {
    AddNumber(in, integer, slot, l, RowTop(k));
  };
  // A width row: caption (label or check box), colour button, "width", box and bar.
  constexpr int kColourLeft = 1440, kWidthLabel = 1770, kBox = 2250, kCap = 1300, kData = 2100;
  // The left column ends at 30 + 2880 = 2910, which leaves a gap of 60 before the right one.
  constexpr int kColumn = 2880, kLeft = 30, kRight = 2970;

  Frame& picture = frame("fraPicture", "Picture background", kLeft, 0, kColumn, 2);
  check(picture, 0, "Back color:", 120, 0, kCap, "Fill the picture background (for EPS and DXF formats)");
  colour(picture, 0, kColourLeft, 0);
  check(picture, 1, "Line col.", 120, 1, kCap);
  colour(picture, 1, kColourLeft, 1);
  label(picture, "width", kWidthLabel, 1, 465);
  number(picture, false, 1, kBox, 1);

  Frame& style = frame("fraLineStyle", "Line style", kLeft, 900, kColumn, 2);
  for (int i = 0; i < 2; ++i) {
    label(style, i == 0 ? "Dash" : "Dotted", 120, i, 780);
    // The index, 0 for dashed and 1 for dotted, later selects the pair of integers that
    // cmdLineStyle_Click edits.
    auto& b = Add<CommandButton>("cmdLineStyle", i);
    b.Container(&style);
    b.Caption("Change");
    b.Move(960, RowTop(i), 900, 285);
    auto& preview = Add<Label>("lblLineStyle", i);  // the two blank preview boxes
    preview.Container(&style);
    preview.BorderStyle(1);
    preview.Move(1950, RowTop(i), 870, 285);
  }

  Frame& data = frame("fraData", "Data", kLeft, 1800, kColumn, 11);
  label(data, "Great circle line width", 120, 0, kData);
  number(data, false, 10, kBox, 0);
  label(data, "Pole width", 120, 1, kData);
  number(data, false, 9, kBox, 1);
  label(data, "Striae width:", 120, 2, kData);
  number(data, false, 6, kBox, 2);
  check(data, 6, "Fill slip striae", 120, 3, 2640);
  label(data, "Arrow scale", 120, 4, kData);
  number(data, true, 7, kBox, 4);
  label(data, "Arrow line width", 120, 5, kData);
  number(data, false, 8, kBox, 5);
  label(data, "Arrow line length", 120, 6, kData);
  number(data, true, 8, kBox, 6);
  label(data, "Arrow head style", 120, 7, 1320);
  // This list edits Integers[9], which is therefore absent from kIntegerSlots: it has no number
  // box or bar.
  auto& head = Add<ComboBox>("cmbSlipArrowHead");
  head.Container(&data);
  head.Style(2);
  head.Move(1440, RowTop(7), 1410, 285);  // "Filled triangle" whole in its field
  label(data, "Arrow aperture angle", 120, 8, kData);
  number(data, true, 10, kBox, 8);
  label(data, "Arrow barb length", 120, 9, kData);
  number(data, true, 11, kBox, 9);
  label(data, "PBT axis", 120, 10, 780);
  colour(data, 7, 930, 10);
  label(data, " line width", 1260, 10, 960);
  number(data, false, 7, kBox, 10);

  Frame& sh = frame("fraSHbars", "SHmax/Shmin  bars", kLeft, 5460, kColumn, 2);
  label(sh, "Bar length", 120, 0, kData);
  number(sh, true, 12, kBox, 0);
  label(sh, "Line width", 120, 1, kData);
  number(sh, false, 12, kBox, 1);

  Frame& nets = frame("fraNets", "Stereonets && Rose diagr.", kRight, 0, kColumn, 2);
  check(nets, 2, "Fill", 120, 0, 660, "Fill the Stereonet/Rose  background (for EPS and DXF formats)");
  label(nets, "Fill color", 810, 0, 840);
  colour(nets, 2, 1680, 0);
  check(nets, 5, "Cross", 2040, 0, 800);
  label(nets, "Line color", 120, 1, kCap);
  colour(nets, 3, kColourLeft, 1);
  label(nets, "width", kWidthLabel, 1, 465);
  number(nets, false, 3, kBox, 1);

  Frame& rose = frame("fraRose", "Rose diagrams", kRight, 900, kColumn, 2);
  label(rose, "Sector color", 120, 0, 1110);
  colour(rose, 19, 1260, 0);
  label(rose, "opacity", 1620, 0, 600);
  number(rose, false, 0, kBox, 0);
  check(rose, 18, "Line col.", 120, 1, kCap);
  colour(rose, 18, kColourLeft, 1);
  label(rose, "width", kWidthLabel, 1, 465);
  number(rose, false, 18, kBox, 1);

  Frame& histo = frame("fraHisto", "Histograms", kRight, 1800, kColumn, 2);
  label(histo, "Fill color", 120, 0, kCap);
  colour(histo, 17, kColourLeft, 0);
  check(histo, 16, "Line col.", 120, 1, kCap);
  colour(histo, 16, kColourLeft, 1);
  label(histo, "width", kWidthLabel, 1, 465);
  number(histo, false, 16, kBox, 1);

  Frame& error = frame("fraError", "Error distribution", kRight, 2700, kColumn, 5);
  label(error, "Uncertainties dot width:", 120, 0, kData);
  number(error, false, 15, kBox, 0);
  label(error, "Error arc col.", 120, 1, kCap);
  colour(error, 13, kColourLeft, 1);
  label(error, "width", kWidthLabel, 1, 465);
  number(error, false, 13, kBox, 1);
  label(error, "Histogram bars", 120, 2, kData);
  label(error, "Line color", 120, 3, kCap);
  colour(error, 14, kColourLeft, 3);
  label(error, "width", kWidthLabel, 3, 465);
  number(error, false, 14, kBox, 3);
  check(error, 15, "Fill col.", 120, 4, kCap);
  colour(error, 15, kColourLeft, 4);

  Frame& insert = frame("fraInsert", "External stress symbol", kRight, 4500, kColumn, 5);
  check(insert, 4, "Fill", 120, 0, 660, "Fill the Insert (for EPS and DXF formats)");
  colour(insert, 4, 810, 0, "Fill color for the insert");
  check(insert, 24, "Cross", 1170, 0, 800);
  check(insert, 21, "Ticks", 2010, 0, 800);
  check(insert, 7, "Line color", 120, 1, kCap);
  colour(insert, 5, kColourLeft, 1);
  label(insert, "width", kWidthLabel, 1, 465);
  number(insert, false, 5, kBox, 1);
  check(insert, 8, "Error arc", 120, 2, kCap);
  label(insert, "Histograms", 1500, 2, 1000);
  colour(insert, 6, 2520, 2);
  label(insert, "Focal mechanisms: ", 120, 3, 1600);
  label(insert, "Fill color", 1740, 3, 780);
  colour(insert, 21, 2520, 3);
  label(insert, "Line color", 120, 4, kCap);
  colour(insert, 20, kColourLeft, 4);
  label(insert, "width", kWidthLabel, 4, 465);
  number(insert, false, 20, kBox, 4);

  // Two columns of three rows.
  Frame& axis = frame("fraStressAxis", "Stress axis inside stereonets", kLeft, 6360, 5820, 3);
  label(axis, "Symbol size", 120, 0, kCap);
  number(axis, false, 27, kBox, 0);
  check(axis, 27, "Center", 120, 1, kCap);
  colour(axis, 27, kColourLeft, 1);
  check(axis, 28, "Border", 120, 2, kCap);
  colour(axis, 28, kColourLeft, 2);
  label(axis, "width", kWidthLabel, 2, 465);
  number(axis, false, 28, kBox, 2);
  // Offset of the second column. It puts the number boxes at 2820 + 2370 = 5190, that is 630 from
  // the right edge of this 5820 wide frame, the same margin as 2880 - 2250 in the narrow frames.
  constexpr int r = 2820;
  check(axis, 29, "External line", r + 60, 0, 1500);
  colour(axis, 29, r + 1590, 0);
  label(axis, "width", r + 1905, 0, 450);
  number(axis, false, 29, r + 2370, 0);
  label(axis, "Uncertainty", r + 60, 1, 1000);
  label(axis, "Axis", r + 1080, 1, 480);
  colour(axis, 31, r + 1590, 1);
  label(axis, "width", r + 1905, 1, 450);
  number(axis, false, 31, r + 2370, 1);
  label(axis, "Cone Angle", r + 60, 2, 1500);
  colour(axis, 30, r + 1590, 2);
  label(axis, "width", r + 1905, 2, 450);
  number(axis, false, 30, r + 2370, 2);

  AddCommandRow(kLeft + 60, 7680, 1140, 300, 1320, 7650, 1080, 1140, "OK && Save");
}

void frmDialog_GraphicProperties::WireEvents() {
  WireShared(kSingleSlots, kIntegerSlots);
  // The cancel argument is left untouched, so this handler does not hold the window open.
  QueryUnload = [this](int&, int) { FormUnloaded(); };
  // Each handler captures its slot by value, because the loop variable is gone by the time a click
  // arrives.
  for (int slot : kBooleanSlots) Ctl<CheckBox>("chkBooleans", slot).Click = [this, slot] { chkBooleans_Click(slot); };
  for (int slot : kColourSlots) Ctl<CommandButton>("cmdColor", slot).Click = [this, slot] { cmdColor_Click(slot); };
  for (int i = 0; i < 2; ++i) Ctl<CommandButton>("cmdLineStyle", i).Click = [this, i] { cmdLineStyle_Click(i); };
  Ctl<ComboBox>("cmbSlipArrowHead").Click = [this] { cmbSlipArrowHead_Click(); };
  Ctl<CommandButton>("cmdOK").Click = [this] { cmdOK_Click(); };
  Ctl<CommandButton>("cmdLoad").Click = [this] { cmdLoad_Click(); };
  Ctl<CommandButton>("cmdReset").Click = [this] { cmdReset_Click(); };
}

// The colour button, width box and bar that follow the outline boxes 1, 16 and 18.
void frmDialog_GraphicProperties::ShowLineControls(int slot) {
  // Only the visibility changes. The colour and width stay in their arrays, so ticking the box
  // again brings back the former values.
  const bool shown = values_.Booleans[static_cast<std::size_t>(slot)];
  Ctl<CommandButton>("cmdColor", slot).Visible(shown);
  Box("txtSingle", slot).Visible(shown);
  Ctl<VScrollBar>("vscSngStep", slot).Visible(shown);
}

void frmDialog_GraphicProperties::chkBooleans_Click(int slot) {
  const bool ticked = mOrvaneMain::CheckValueToBoolean(Ctl<CheckBox>("chkBooleans", slot).Value());
  // A reference, so that the assignment below writes into the array itself.
  bool& held = values_.Booleans[static_cast<std::size_t>(slot)];
  // The switch in force shown again changes nothing.
  if (ticked == held) return;
  held = ticked;
  if (slot == 1 || slot == 16 || slot == 18) ShowLineControls(slot);
  Changed();
}

// A colour dialog that fails is said and leaves the slot, the button and the worksheets as they were.
void frmDialog_GraphicProperties::cmdColor_Click(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  std::optional<int> chosen;
  // A false return leaves before anything is touched. A true return without a colour keeps the
  // slot's value, but still repaints the button and calls Changed().
  if (!Services::ChooseColour(static_cast<int>(values_.Longs[s]), chosen, Caption())) return;
  if (chosen) values_.Longs[s] = static_cast<Color>(*chosen);
  Ctl<CommandButton>("cmdColor", slot).BackColor(values_.Longs[s]);
  Changed();
}

void frmDialog_GraphicProperties::cmdLineStyle_Click(int index) {
  // Each style owns two neighbouring integers, dash then gap: 0 and 1 for the dashed line, 2 and 3
  // for the dotted one.
  const int k = 2 * index;
  static const std::string kPrompts[2] = {
      "Define Dash pattern as a succession of long Dash and a short Gap (Length of Dash is >= length of Gap).\r\n"
      "One integer for each, separated by a comma",
      "Define Dot pattern as a succession of long Dash and a short Gap (length of Dash is <= length of Gap).\r\n"
      "One integer for each, separated by a comma."};
  const std::string& prompt = kPrompts[index];
  const std::string proposed = std::to_string(values_.Integers[static_cast<std::size_t>(k)]) + "," +
                               std::to_string(values_.Integers[static_cast<std::size_t>(k + 1)]);
  const std::string answer =
      Services::inputBox().Show(prompt, index == 0 ? "Dash line style" : "Dot line style", proposed);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Only an answer of exactly three characters is read, as one digit, any separator and one digit:
  // "8,3" stores 8 and 3. "12,3" has four characters and leaves both numbers alone, as does an
  // empty answer. Each digit is tested separately, so "x,3" changes the second number only.
  if (answer.size() == 3) {
    if (digit(answer[0])) values_.Integers[static_cast<std::size_t>(k)] = answer[0] - '0';
    if (digit(answer[2])) values_.Integers[static_cast<std::size_t>(k + 1)] = answer[2] - '0';
  }
  Changed();
}

void frmDialog_GraphicProperties::cmbSlipArrowHead_Click() {
  // The stored arrow head counts from 1 and the list from 0, so the first entry is stored as 1.
  // InitialiseControls does the reverse.
  const int head = Ctl<ComboBox>("cmbSlipArrowHead").ListIndex() + 1;
  // The arrow head in force shown again changes nothing.
  if (head == values_.Integers[9]) return;
  values_.Integers[9] = head;
  Changed();
}

void frmDialog_GraphicProperties::InitialiseControls() {
  // The window has to be loaded before its controls are filled, so calling this on an unloaded
  // dialog loads it.
  if (!IsLoaded()) LoadForm();
  // The boxes and the list show the values held: finding them, they change nothing.
  for (int slot : kColourSlots)
    if (slot != 6) Ctl<CommandButton>("cmdColor", slot).BackColor(values_.Longs[static_cast<std::size_t>(slot)]);
  // The array already holds what is put into the box, so a Click raised by this assignment stops
  // at the comparison in chkBooleans_Click and does not reach Changed().
  for (int slot : kBooleanSlots)
    Ctl<CheckBox>("chkBooleans", slot).Value(mOrvaneMain::BooleanToCheckValue(values_.Booleans[static_cast<std::size_t>(slot)]));
  const int head = values_.Integers[9];
  // A value outside 1 to 4 has no entry in the list, whose selection then stays as it was.
  if (head >= 1 && head <= 4) Ctl<ComboBox>("cmbSlipArrowHead").ListIndex(head - 1);
  // The striae, pole and SHmax/Shmin bar widths are raised to at least 2 in the arrays themselves:
  // 1.5 becomes 2, 3 stays. This comes before ShowBars so that the boxes show the raised widths.
  for (int slot : {6, 9, 12})
    if (values_.Singles[static_cast<std::size_t>(slot)] < 2.0f) values_.Singles[static_cast<std::size_t>(slot)] = 2.0f;
  ShowBars(kSingleSlots, kIntegerSlots);
}

void frmDialog_GraphicProperties::LoadGraphicPropertiesSettings() {
  GraphicPropertyKeys::Load(values_, Services::settings());
}

void frmDialog_GraphicProperties::SaveGraphicPropertiesSettings() {
  // The refill that follows can raise the three widths with a minimum, so a caller that applies
  // the values should do it after this method.
  GraphicPropertyKeys::Save(values_, Services::settings());
  InitialiseControls();
}

// Changes the arrays only; the controls show the defaults once InitialiseControls has run.
void frmDialog_GraphicProperties::ResetGraphicProperties() { GraphicPropertyKeys::Reset(values_); }

void frmDialog_GraphicProperties::cmdOK_Click() {
  // Saving comes first because it also refills the controls and settles the minimum widths that
  // Apply then passes on. Unloading comes last, since InitialiseControls would load the window
  // again.
  SaveGraphicPropertiesSettings();
  Apply();
  OK();
  UnloadForm();
}

void frmDialog_GraphicProperties::cmdLoad_Click() {
  LoadGraphicPropertiesSettings();
  // Runs before Changed() so that the opener receives the loaded widths with their minimum already
  // enforced.
  InitialiseControls();
  Changed();
}

void frmDialog_GraphicProperties::cmdReset_Click() {
  ResetGraphicProperties();
  InitialiseControls();
  Changed();
}
