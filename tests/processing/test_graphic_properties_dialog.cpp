// The graphic properties dialog of the processing worksheet: the keyed slots and their settings,
// the step bars and number boxes, the line-style prompt, the real-time road and the commands.
#include <gtest/gtest.h>

#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/GraphicStepBars.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/FakeInputBox.h"
#include "platform/services/Services.h"
#include "processing/GraphicDialogTestSupport.h"
#include "processing/GraphicPropertyKeys.h"
#include "processing/frmDialog_GraphicProperties.h"

namespace processing_test {
namespace {

using namespace forms;
using Kind = GraphicPropertyKeys::Kind;

// The fixture opens the dialog on fake services. Members are built in the order written and
// destroyed in reverse, so each fake stands before the ScopedService that refers to it, and all of
// them before d. The dialog is thus built once its services are in place and destroyed while they
// still are; moving d up would break that.
struct Dialog {
  CountingSettings store;
  ScopedService<SettingsStore> s{store};
  FakeColorDialog colours;
  ScopedService<ColorDialog> c{colours};
  FakeInputBox input;
  ScopedService<InputBox> i{input};
  frmDialog_GraphicProperties d;
  int applies = 0, oks = 0, unloaded = 0;
  std::vector<std::string> events;
  // The slots are filled before InitialiseControls because the controls take their values from
  // them. The tests count applies from 0 afterwards, which holds only while opening and filling
  // the dialog raise no Apply.
  Dialog() {
    GraphicArrays defaults;
    GraphicPropertyKeys::Reset(defaults);
    for (int k = 0; k < 32; ++k) {
      d.GraphicBooleans(k, defaults.Booleans[static_cast<std::size_t>(k)]);
      d.GraphicIntegers(k, defaults.Integers[static_cast<std::size_t>(k)]);
      d.GraphicSingles(k, defaults.Singles[static_cast<std::size_t>(k)]);
      d.GraphicLongs(k, defaults.Longs[static_cast<std::size_t>(k)]);
    }
    d.Apply = [this] { ++applies; events.push_back("Apply"); };
    d.OK = [this] { ++oks; events.push_back("OK"); };
    d.FormUnloaded = [this] { ++unloaded; events.push_back("FormUnloaded"); };
    d.Show(vbModeless);
    d.InitialiseControls();
  }
  TextBox& Box(const char* name, int i) { return d.Ctl<TextBox>(name, i); }
  // The box is emptied first so that the typed text replaces the old value instead of joining it,
  // and because an integer box that is full takes no key. The closing Enter (13) is what makes the
  // dialog read the text, clamp it and store it.
  void Type(const char* name, int i, const std::string& text) {
    TextBox& b = Box(name, i);
    b.UserSetText("");
    b.UserType(text);
    b.UserKeyPress(13);
  }
  // The index -1 is for buttons that stand alone, such as cmdApply; cmdColor and cmdLineStyle are
  // arrays and need their index.
  CommandButton& Button(const char* name, int i = -1) { return d.Ctl<CommandButton>(name, i); }
  // A click toggles the box, so this turns real time off only while it is ticked, as it is on
  // opening. A second call would turn it on again.
  void RealTimeOff() { d.Ctl<CheckBox>("chkApplyImmediate").UserClick(); }
};

TEST(GraphicPropertyKeys, EightyKeyedSlotsAndTheirStore) {
  const auto& keys = GraphicPropertyKeys::Keys();
  // The counters are indexed by the numeric value of Kind, so reordering that enumeration changes
  // which count is expected where. The four add up to the whole list: 20 + 10 + 24 + 26 = 80.
  int per[4] = {};
  for (const auto& k : keys) ++per[static_cast<int>(k.kind)];
  EXPECT_EQ(keys.size(), 80u);
  EXPECT_EQ(per[0], 20);
  EXPECT_EQ(per[1], 10);
  EXPECT_EQ(per[2], 24);
  EXPECT_EQ(per[3], 26);

  // An empty store gives the defaults; colour slot 6 and unlisted slots keep theirs.
  CountingSettings store;
  GraphicArrays a;
  a.Longs[6] = 0x123456;
  a.Integers[20] = 77;
  GraphicPropertyKeys::Load(a, store);
  EXPECT_TRUE(a.Booleans[3]);
  EXPECT_FALSE(a.Booleans[6]);
  EXPECT_EQ(a.Longs[6], 0x123456u);
  EXPECT_EQ(a.Integers[20], 77);
  EXPECT_EQ(a.Longs[19], 16744576u);
  EXPECT_FLOAT_EQ(a.Singles[0], 0.8f);
  EXPECT_FLOAT_EQ(a.Singles[10], 0.7f);

  // Save: 79 keys in one batch, none for bNet_Ticks; the five switches read back where written.
  a.Booleans[2] = false;
  // The saved values differ from the defaults (0.7 for this slot), so reading them back proves
  // that they came from the store.
  a.Singles[10] = 2.0f;
  a.Singles[12] = 2.5f;
  GraphicPropertyKeys::Save(a, store);
  EXPECT_EQ(store.batches, 1);
  EXPECT_EQ(store.batchWrites, 79);
  EXPECT_EQ(store.Stored("GraphicProperties", "bNet_Ticks"), "(none)");
  // A whole width is stored without decimals: 2.0f becomes "2", not "2.0".
  EXPECT_EQ(store.Stored("GraphicProperties", "sngGeatCircle_LineWidth"), "2");
  // Loading into new arrays rules out values left over from a.
  GraphicArrays b;
  GraphicPropertyKeys::Load(b, store);
  EXPECT_FALSE(b.Booleans[2]) << "Fill off, saved and loaded, stays off";
  EXPECT_FLOAT_EQ(b.Singles[10], 2.0f);

  // Either decimal sign, whichever the locale, for every Single (sngSH_LineWidth too); not a
  // number gives 0.
  for (const char* sep : {".", ","}) {
    ScopedDecimalSeparator locale(sep);
    for (const char* text : {"1,5", "1.5"}) {
      // The text goes straight into the store, so its decimal sign is independent of the locale.
      // The two loops cover all four pairs of locale and sign.
      store.SaveSetting("Orvane", "GraphicProperties", "sngPole_Width", text);
      store.SaveSetting("Orvane", "GraphicProperties", "sngSH_LineWidth", text);
      GraphicPropertyKeys::Load(b, store);
      EXPECT_FLOAT_EQ(b.Singles[9], 1.5f) << sep << text;
      EXPECT_FLOAT_EQ(b.Singles[12], 1.5f) << sep << text;
    }
  }
  store.SaveSetting("Orvane", "GraphicProperties", "sngPole_Width", "wide");
  GraphicPropertyKeys::Load(b, store);
  // Slot 9 held 1.5 from the loop above, so the 0 shows that unreadable text overwrites the slot
  // rather than leaving it alone.
  EXPECT_FLOAT_EQ(b.Singles[9], 0.0f);

  // Reset keeps bNet_Ticks and slot 6.
  b.Booleans[3] = false;
  b.Longs[6] = 5;
  b.Longs[19] = 1;
  b.Singles[0] = 0.3f;
  GraphicPropertyKeys::Reset(b);
  EXPECT_FALSE(b.Booleans[3]);
  EXPECT_EQ(b.Longs[6], 5u);
  EXPECT_EQ(b.Longs[19], 16744576u);
  EXPECT_FLOAT_EQ(b.Singles[0], 0.8f);
}

TEST(GraphicStepBars, PositionsValuesAndBoxTexts) {
  using namespace GraphicStepBars;
  // The bars run against their values, with the largest value at the smallest position. For
  // integer slot 7 position and value add up to 11, so 10 sits at position 1 and 1 at position 10.
  EXPECT_EQ(IntegerBar(7).Position(10), 1);
  EXPECT_EQ(IntegerBar(10).Value(25), 45);
  EXPECT_FLOAT_EQ(SingleBar(13).Tenths(20), 10.0f);
  EXPECT_EQ(SingleBar(1).TenthsPosition(0.75f), 48) << "47.5 rounds to the even 48";
  EXPECT_FLOAT_EQ(SingleBar(9).ClampTenths(9.0f), 5.0f);
  EXPECT_EQ(IntegerBar(7).Clamp(30), 10);
  ScopedDecimalSeparator locale(",");
  // Each text is three characters long. 10.0 would need four, so it loses its last digit and keeps
  // the bare decimal sign.
  struct Case { float v; const char* text; };
  for (Case c : {Case{2.0f, "2,0"}, {0.7f, "0,7"}, {10.0f, "10,"}, {4.5f, "4,5"}})
    EXPECT_EQ(WidthText(c.v), c.text) << c.v;
}

TEST(GraphicPropertiesDialog, NumberBoxesClampAndMoveTheirBars) {
  Dialog t;
  // One dialog serves all cases. The positions follow from the clamped value: slot 9 uses 70 minus
  // the tenths, so 9 becomes 5.0 and 70 - 50 = 20; slot 10 uses 55 minus the tenths, so 0 becomes
  // 0.5 at 50, and 1,2 lands at 55 - 12 = 43. The shown texts expect a point as the decimal sign,
  // and the test sets no locale of its own.
  struct Case { const char* box; int slot; const char* typed; float stored; const char* shown; int position; };
  for (Case c : {Case{"txtInteger", 7, "30", 10, "10", 1}, {"txtInteger", 7, "0", 1, "1", 10},
                 {"txtSingle", 9, "9", 5.0f, "5.0", 20}, {"txtSingle", 10, "0", 0.5f, "0.5", 50},
                 {"txtSingle", 10, "1,2", 1.2f, "1.2", 43}}) {
    t.Type(c.box, c.slot, c.typed);
    // The box name selects both the slot array and the bar array; a box and its bar share the same
    // index.
    const bool integer = std::string(c.box) == "txtInteger";
    EXPECT_FLOAT_EQ(integer ? static_cast<float>(t.d.GraphicIntegers(c.slot)) : t.d.GraphicSingles(c.slot), c.stored)
        << c.box << " " << c.typed;
    EXPECT_EQ(t.Box(c.box, c.slot).Text(), c.shown) << c.typed;
    EXPECT_EQ(t.d.Ctl<VScrollBar>(integer ? "vscIntStep" : "vscSngStep", c.slot).Value(), c.position) << c.typed;
  }
  // Not a number: the width box shows 1.0 and the slot stays.
  t.Box("txtSingle", 3).UserSetText("");
  t.Box("txtSingle", 3).UserType("x");
  t.Box("txtSingle", 3).UserSetText("..");
  t.Box("txtSingle", 3).UserKeyPress(13);
  EXPECT_EQ(t.Box("txtSingle", 3).Text(), "1.0");
  EXPECT_FLOAT_EQ(t.d.GraphicSingles(3), 1.5f);
  // A full integer box takes no key, Enter and Backspace included.
  t.Box("txtInteger", 8).UserSetText("100");
  t.Box("txtInteger", 8).UserKeyPress(13);
  t.Box("txtInteger", 8).UserKeyPress(8);
  // 15 is the value the fixture loaded. Had Enter been taken, the 100 in the box would have been
  // read and clamped into the slot.
  EXPECT_EQ(t.d.GraphicIntegers(8), 15);
  // The error-arc bar at its top: "10" and the decimal sign, the slot 10.
  t.d.Ctl<VScrollBar>("vscSngStep", 13).UserScrollTo(20);
  EXPECT_EQ(t.Box("txtSingle", 13).Text(), "10.");
  EXPECT_FLOAT_EQ(t.d.GraphicSingles(13), 10.0f);
}

TEST(GraphicPropertiesDialog, InitialiseControlsRoundsAndRaisesNarrowWidths) {
  Dialog t;
  t.d.GraphicSingles(9, 1.0f);
  t.d.GraphicSingles(1, 0.75f);
  t.d.Ctl<ComboBox>("cmbSlipArrowHead").ListIndex(1);
  t.d.GraphicIntegers(9, 7);  // no such head style: the list keeps its entry
  // The count is taken after the slots and the list are set, so the comparison below measures
  // InitialiseControls alone.
  const int before = t.applies;
  t.d.InitialiseControls();
  EXPECT_FLOAT_EQ(t.d.GraphicSingles(9), 2.0f);
  EXPECT_EQ(t.Box("txtSingle", 9).Text(), "2.0");
  // The value passes through the bar position: 0.75 is 7.5 tenths, 55 - 7.5 = 47.5 rounds to 48,
  // and 55 - 48 = 7 tenths gives 0.7. Rounding the value itself to even tenths would have given
  // 0.8.
  EXPECT_FLOAT_EQ(t.d.GraphicSingles(1), 0.7f);
  EXPECT_EQ(t.d.Ctl<ComboBox>("cmbSlipArrowHead").ListIndex(), 1);
  EXPECT_EQ(t.d.GraphicIntegers(9), 7);
  EXPECT_EQ(t.applies, before) << "filling the controls reports nothing";
  // The slots run from 0 to 31, so 32 and -1 are the nearest indexes outside; the setter and the
  // getter both check.
  EXPECT_THROW(t.d.GraphicBooleans(32, true), std::out_of_range);
  EXPECT_THROW(t.d.GraphicLongs(-1), std::out_of_range);
}

TEST(GraphicPropertiesDialog, LineStylePrompt) {
  Dialog t;
  // The cases build on each other, each starting from the pair the last one left. The first and
  // third characters are read as digits and the middle one may be something other than a comma, as
  // "5;2" shows.
  struct Case { int button; const char* answer; int dash, gap; };
  // Cancel ("") changes nothing; "10,2" is not three characters; "a,3" sets the gap only.
  for (Case c : {Case{0, "7,3", 7, 3}, {0, "10,2", 7, 3}, {0, "5;2", 5, 2}, {0, "a,3", 5, 3}, {0, "", 5, 3},
                 {1, "1,9", 1, 9}}) {
    const int before = t.applies;
    t.input.Answer(c.answer);
    t.Button("cmdLineStyle", c.button).UserClick();
    // Button n owns slots 2n (dash) and 2n + 1 (gap), so button 1 writes slots 2 and 3.
    EXPECT_EQ(t.d.GraphicIntegers(2 * c.button), c.dash) << c.answer;
    EXPECT_EQ(t.d.GraphicIntegers(2 * c.button + 1), c.gap) << c.answer;
    EXPECT_EQ(t.applies, before + 1) << "every answer is reported";
  }
  // The first prompt opened before any answer was stored, so its default text shows the initial
  // dash and gap.
  const auto& first = t.input.Calls().front();
  EXPECT_EQ(first.title, "Dash line style");
  EXPECT_EQ(first.defaultText, "5,2");
  EXPECT_EQ(first.prompt,
            "Define Dash pattern as a succession of long Dash and a short Gap (Length of Dash is >= length of Gap).\r\n"
            "One integer for each, separated by a comma");
  const auto& dot = t.input.Calls().back();
  EXPECT_EQ(dot.title, "Dot line style");
  EXPECT_EQ(dot.prompt,
            "Define Dot pattern as a succession of long Dash and a short Gap (length of Dash is <= length of Gap).\r\n"
            "One integer for each, separated by a comma.");
}

// The applies count runs through the whole test: 2 after the check box, 4 after the colours, 5 and
// 6 after the two Apply clicks, 7 after real time returns. A step added in between shifts every
// later number.
TEST(GraphicPropertiesDialog, BoxesColoursAndTheRealTimeRoad) {
  Dialog t;
  // Clearing "Line col." hides its colour, width box and bar; checking shows them again.
  auto& border = t.d.Ctl<CheckBox>("chkBooleans", 1);
  border.UserClick();
  EXPECT_FALSE(t.d.GraphicBooleans(1));
  EXPECT_FALSE(t.Button("cmdColor", 1).Visible());
  EXPECT_FALSE(t.Box("txtSingle", 1).Visible());
  EXPECT_FALSE(t.d.Ctl<VScrollBar>("vscSngStep", 1).Visible());
  border.UserClick();
  EXPECT_TRUE(t.Box("txtSingle", 1).Visible());
  EXPECT_EQ(t.applies, 2);

  // A colour, a cancelled colour (still reported), a failing colour dialog (nothing changes).
  t.colours.Choose(0x00AA00);
  t.Button("cmdColor", 19).UserClick();
  EXPECT_EQ(t.d.GraphicLongs(19), 0x00AA00u);
  EXPECT_EQ(t.Button("cmdColor", 19).BackColor(), 0x00AA00u);
  t.colours.Cancel();
  t.Button("cmdColor", 19).UserClick();
  EXPECT_EQ(t.d.GraphicLongs(19), 0x00AA00u);
  EXPECT_EQ(t.applies, 4);
  {
    FailingColorDialog failing;
    // The guard replaces the colour service for this block only. It is declared after the dialog
    // it refers to, so it is gone before that object is.
    ScopedService<ColorDialog> guard(failing);
    FakeMessageBox box;
    ScopedService<MessageBox> boxGuard(box);
    t.Button("cmdColor", 19).UserClick();
    EXPECT_EQ(t.d.GraphicLongs(19), 0x00AA00u);
    EXPECT_EQ(t.Button("cmdColor", 19).BackColor(), 0x00AA00u);
    EXPECT_EQ(t.applies, 4);
    ASSERT_EQ(box.Count(), 1) << "the failure is said";
    EXPECT_NE(box.Last().prompt.find("no colour dialog"), std::string::npos) << box.Last().prompt;
  }

  // Real time off: changes, Load and Reset only light Apply; Apply raises once.
  t.RealTimeOff();
  // Turning real time off lights Apply by itself, before any setting has changed.
  EXPECT_TRUE(t.Button("cmdApply").Enabled());
  t.Button("cmdApply").UserClick();
  EXPECT_EQ(t.applies, 5);
  EXPECT_FALSE(t.Button("cmdApply").Enabled());
  t.d.Ctl<CheckBox>("chkBooleans", 6).UserClick();
  t.d.Ctl<ComboBox>("cmbSlipArrowHead").UserSelect(0);
  t.Button("cmdLoad").UserClick();
  EXPECT_TRUE(t.Button("cmdApply").Enabled());
  t.Button("cmdApply").UserClick();
  t.Button("cmdReset").UserClick();
  // Still 6: the Reset after the second Apply click has only lit the button and waits to be
  // reported.
  EXPECT_EQ(t.applies, 6);
  EXPECT_EQ(t.d.GraphicLongs(19), 16744576u);
  // Ticking Real time again applies at once.
  t.d.Ctl<CheckBox>("chkApplyImmediate").UserClick();
  EXPECT_EQ(t.applies, 7);
  EXPECT_FALSE(t.Button("cmdApply").Enabled());
}

TEST(GraphicPropertiesDialog, OkSavesAppliesAndUnloadsTheCloseBoxSavesNothing) {
  Dialog t;
  t.d.Ctl<CheckBox>("chkBooleans", 2).UserClick();  // "Fill" off
  t.Type("txtSingle", 10, "2");
  // Typing the width with real time on has already recorded an Apply; clearing leaves just what OK
  // raises.
  t.events.clear();
  t.Button("cmdOK").UserClick();
  EXPECT_EQ(t.events, (std::vector<std::string>{"Apply", "OK", "FormUnloaded"}));
  EXPECT_EQ(t.store.batches, 1);
  EXPECT_EQ(t.store.Stored("GraphicProperties", "bNet_Filled"), "False");
  EXPECT_FALSE(t.d.IsLoaded());
  // Reopened: Load gives what was saved; a stored pole width of 1.0 opens as 2.0.
  t.store.SaveSetting("Orvane", "GraphicProperties", "sngPole_Width", "1");
  // The same dialog object is shown again after its unload, and InitialiseControls must follow to
  // fill its controls.
  t.d.Show(vbModeless);
  t.d.InitialiseControls();
  EXPECT_TRUE(t.d.ApplyImmediate());
  t.Button("cmdLoad").UserClick();
  EXPECT_FALSE(t.d.GraphicBooleans(2));
  EXPECT_FLOAT_EQ(t.d.GraphicSingles(10), 2.0f);
  EXPECT_FLOAT_EQ(t.d.GraphicSingles(9), 2.0f);
  t.events.clear();
  t.d.UserClose();
  EXPECT_EQ(t.events, (std::vector<std::string>{"FormUnloaded"}));
  // The single SaveSetting above does not count as a batch, so 1 still means the OK click alone
  // wrote the settings.
  EXPECT_EQ(t.store.batches, 1);
}

}  // namespace
}  // namespace processing_test
