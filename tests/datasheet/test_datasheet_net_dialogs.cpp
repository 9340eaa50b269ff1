// The two dialogs of the data-sheet nets, driven as a user drives them: the graphic options
// (26 display options) and the graphic properties (27 graphic slots with their step bars).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "datasheet/StereoOptionValues.h"
#include "datasheet/StereoPropertyValues.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {

// Show throws instead of returning a colour or the empty result of a cancel. The colour tests
// install it through a ScopedService of their own, so they can tell a failing dialog from a
// cancelled one.
class FailingColorDialog : public ColorDialog {
 public:
  std::optional<int> Show(int) override { throw std::runtime_error("no colour dialog"); }
};

// Records the events a dialog raises.
template <class D>
struct Recorder {
  // Kept in the order raised, so a test can compare a whole sequence, such as Apply, OK,
  // FormUnloaded, and not just a count.
  std::vector<std::string> events;
  // The handlers capture this, so a recorder has to stay where it was built: a copy or a move
  // would leave the dialog writing into the old object.
  explicit Recorder(D& d) {
    d.Apply = [this] { events.push_back("Apply"); };
    d.OK = [this] { events.push_back("OK"); };
    d.FormUnloaded = [this] { events.push_back("FormUnloaded"); };
  }
  int Applies() const { return static_cast<int>(std::count(events.begin(), events.end(), "Apply")); }
};

// Each test gets an empty settings store and a scripted colour dialog of its own. The fakes are
// declared before the guards that refer to them, and base members are built before those of a
// derived fixture, so both services are in place when the dialog is constructed.
class NetDialogs : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> settingsGuard{store};
  FakeColorDialog colours;
  ScopedService<ColorDialog> coloursGuard{colours};
};

// --- graphic options -----------------------------------------------------------------------------

class OptionsDialog : public NetDialogs {
 protected:
  frmDialog_StereoOptions dlg;
  // Must follow dlg, since members are built in the order of their declaration and the recorder
  // hooks into a finished dialog.
  Recorder<frmDialog_StereoOptions> rec{dlg};
  // The values go in before InitialiseControls, which carries them over to the controls. The
  // events are cleared last, so a test counts only what its own clicks raise. Tests may call this
  // again to bring an open dialog back to the reset values.
  void SetUp() override {
    StereoOptionValues v;
    v.Reset();
    dlg.Options(v);
    dlg.InitialiseControls();
    dlg.Show();
    rec.events.clear();
  }
  // The index -1 is for a control that stands alone, such as chkApplyImmediate; members of a
  // control array such as chkSnet are numbered from 0.
  CheckBox& Chk(const char* n, int i = -1) { return dlg.Ctl<CheckBox>(n, i); }
  OptionButton& Opt(const char* n, int i) { return dlg.Ctl<OptionButton>(n, i); }
  CommandButton& Btn(const char* n, int i = -1) { return dlg.Ctl<CommandButton>(n, i); }
};

TEST_F(OptionsDialog, OpensInRealTimeWithApplyGreyedAndRaisesNothingWhileInitialising) {
  EXPECT_EQ(Chk("chkApplyImmediate").Value(), vbChecked);
  EXPECT_FALSE(Btn("cmdApply").Enabled());
  EXPECT_TRUE(Opt("optProjection", 0).Value());
  EXPECT_EQ(Chk("chkSnet", 0).Value(), vbChecked);
  EXPECT_EQ(Btn("cmdColor", 3).BackColor(), 16711680u);
  // Changing the values alone does not move the controls: the changed copy is handed back and
  // InitialiseControls is run again. That second run must also stay silent, or opening the dialog
  // would count as a user's change.
  StereoOptionValues v = dlg.Options();
  v.bProjection = true;
  v.bGNetTangentLineation = true;
  dlg.Options(v);
  dlg.InitialiseControls();
  EXPECT_TRUE(rec.events.empty());
  EXPECT_TRUE(Opt("optProjection", 1).Value());
  EXPECT_FALSE(Chk("chkGnetDisplay", 0).Enabled()) << "the Hoepener rule applies on opening";
  EXPECT_EQ(dlg.Ctl<Label>("lblColor", 7).Caption(), "s1");
  EXPECT_EQ(Chk("chkSnet", 0).Caption(), "Grey Scale as  Confidence Level");
  EXPECT_EQ(Opt("optProjection", 1).Caption(), "Wulf");
  EXPECT_EQ(Opt("optTangentLineation", 1).Caption(), "Hoepener");
}

// Runs one table of clicks twice, first in real time, where each click raises one Apply, then with
// real time off, where a click only enables the Apply button. In both modes the dialog's values
// must change at once.
TEST_F(OptionsDialog, EachChangeAppliesInRealTimeOrEnablesApply) {
  struct Change {
    const char* what;
    std::function<void()> act;
    // Tells from the dialog's values whether the click arrived in the field it belongs to.
    std::function<bool(const StereoOptionValues&)> holds;
  };
  // The changes pile up, as nothing is undone between rows, so their order matters. The Hoepener
  // plot disables the chkGnetDisplay boxes, hence "poles" is clicked before it.
  const Change changes[] = {
      {"Wulf", [&] { Opt("optProjection", 1).UserClick(); }, [](const auto& v) { return v.bProjection; }},
      {"Upper", [&] { Opt("optHemi", 1).UserClick(); }, [](const auto& v) { return v.bHemisphere; }},
      {"grey", [&] { Chk("chkSnet", 0).UserClick(); }, [](const auto& v) { return !v.bSNetGeyValueAsConfidenceLevel; }},
      {"T single", [&] { Chk("chkStressAxesOnSinglelNet", 2).UserClick(); }, [](const auto& v) { return v.bSNetDisplayTaxis; }},
      {"Shmin global", [&] { Chk("chkStressAxesOnGlobalNet", 4).UserClick(); }, [](const auto& v) { return v.bGNetDisplayShmin; }},
      {"poles", [&] { Chk("chkGnetDisplay", 2).UserClick(); }, [](const auto& v) { return v.bGNetDisplayPoles; }},
      {"P&T", [&] { Chk("chkBeachBall", 0).UserClick(); }, [](const auto& v) { return v.bDisplayPTaxesInFocalMechanism; }},
      {"Hoepener", [&] { Opt("optTangentLineation", 1).UserClick(); }, [](const auto& v) { return v.bGNetTangentLineation; }},
      {"Grey set", [&] { Btn("cmdDefaultGrey").UserClick(); }, [](const auto& v) { return !v.bDefaultColor; }},
  };
  for (bool realTime : {true, false}) {
    // Back to the reset values for each mode. Without this the second pass would click the same
    // boxes back to where they began, and the predicates would fail.
    SetUp();
    if (!realTime) Chk("chkApplyImmediate").UserClick();
    for (const Change& c : changes) {
      // Cleared for each change, so the count below is 1 or 0 for this click alone.
      rec.events.clear();
      c.act();
      EXPECT_TRUE(c.holds(dlg.Options())) << c.what;
      EXPECT_EQ(rec.Applies(), realTime ? 1 : 0) << c.what;
      EXPECT_EQ(Btn("cmdApply").Enabled(), !realTime) << c.what;
    }
    if (!realTime) {
      // The list is not cleared again in this block: the button gives the first Apply and ticking
      // the real-time box the second, which makes the 2 at the end.
      rec.events.clear();
      Btn("cmdApply").UserClick();
      EXPECT_EQ(rec.events, std::vector<std::string>{"Apply"});
      EXPECT_FALSE(Btn("cmdApply").Enabled());
      Chk("chkApplyImmediate").UserClick();  // ticking applies at once
      EXPECT_EQ(rec.Applies(), 2);
    }
  }
}

TEST_F(OptionsDialog, OkAndSaveStoresAndTheCloseBoxOnlyUnloads) {
  Opt("optProjection", 1).UserClick();
  rec.events.clear();
  Btn("cmdOK").UserClick();
  // With real time on, OK raises Apply twice. What matters to an opener is the order: the values
  // have been applied before OK arrives, and FormUnloaded comes last.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Apply", "Apply", "OK", "FormUnloaded"}));
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_EQ(store.GetAllSettings("Orvane", "StereoOptions").size(), 26u);
  // Read into a fresh object, so the checks see what the store holds and not what the dialog still
  // remembers. The great circles were never clicked: options left at their defaults are stored
  // too.
  StereoOptionValues read;
  read.Read(store, "Orvane");
  EXPECT_TRUE(read.bProjection);
  EXPECT_TRUE(read.bGNetDisplayGreatCircles);
  // Reopened: the close box raises only FormUnloaded and stores nothing.
  store.DeleteSetting("Orvane", "StereoOptions");
  // Unloading does not end the dialog object; it can be filled and shown again. The stored section
  // was deleted first, so anything found in it at the end would have come from the close box.
  dlg.InitialiseControls();
  dlg.Show();
  rec.events.clear();
  Opt("optHemi", 1).UserClick();
  // Drops the Apply of the click above, leaving only what closing raises.
  rec.events.clear();
  dlg.UserClose();
  EXPECT_EQ(rec.events, std::vector<std::string>{"FormUnloaded"});
  EXPECT_TRUE(store.GetAllSettings("Orvane", "StereoOptions").empty());
}

// Three controls are moved away from their reset state first, since a Load that did nothing would
// otherwise pass. The real-time box is turned off to show that Load leaves it alone.
TEST_F(OptionsDialog, LoadOnAnEmptyStoreIsResetAndResetKeepsTheRealTimeChoice) {
  Opt("optTangentLineation", 1).UserClick();
  Chk("chkBeachBall", 2).UserClick();
  Chk("chkApplyImmediate").UserClick();  // real time off
  rec.events.clear();
  Btn("cmdLoad").UserClick();
  StereoOptionValues reset;
  reset.Reset();
  const StereoOptionValues& v = dlg.Options();
  // Each key carries a pointer to either a flag or a colour member, and the unused one is null.
  // Walking the keys compares every stored option, and the key's name tells which one failed.
  for (const auto& k : StereoOptionValues::Keys()) {
    if (k.flag) EXPECT_EQ(v.*k.flag, reset.*k.flag) << k.name;
    else EXPECT_EQ(v.*k.colour, reset.*k.colour) << k.name;
  }
  EXPECT_TRUE(Opt("optTangentLineation", 0).Value());
  // With real time off, Load behaves like any other change: no Apply is raised and the button
  // waits.
  EXPECT_EQ(rec.Applies(), 0);
  EXPECT_TRUE(Btn("cmdApply").Enabled());
  EXPECT_EQ(Chk("chkApplyImmediate").Value(), vbUnchecked);
  // A stored text that does not read is skipped.
  store.SaveSetting("Orvane", "StereoOptions", "Hemisphere", "True");
  // "blue" is no number, so the colour keeps its default of 16711680, while the Hemisphere flag
  // from the same load is taken. One bad entry does not stop the others.
  store.SaveSetting("Orvane", "StereoOptions", "S1ArrowColor", "blue");
  Btn("cmdLoad").UserClick();
  EXPECT_TRUE(dlg.Options().bHemisphere);
  EXPECT_EQ(dlg.Options().lngS1ArrowColor, 16711680);
}

TEST_F(OptionsDialog, ColourSetsAndSingleColours) {
  Btn("cmdDefaultBW").UserClick();
  // A copy, because the next click replaces the dialog's values. The two sets are compared below:
  // they share the colour of the second arrow.
  const StereoOptionValues bw = dlg.Options();
  Btn("cmdDefaultGrey").UserClick();
  EXPECT_EQ(dlg.Options().lngS1ArrowColor, 0);
  EXPECT_EQ(dlg.Options().lngS2ArrowColor, 12632256);
  EXPECT_EQ(dlg.Options().lngS3ArrowColor, 16777215);
  EXPECT_EQ(bw.lngS2ArrowColor, dlg.Options().lngS2ArrowColor);
  EXPECT_FALSE(dlg.Options().bDefaultColor);
  EXPECT_EQ(Btn("cmdColor", 5).BackColor(), 16777215u);
  Btn("cmdDefaultColor").UserClick();
  EXPECT_TRUE(dlg.Options().bDefaultColor);
  // From here the count covers only the clicks on single colours: one chosen and one cancelled
  // make the 2 expected further down.
  rec.events.clear();
  colours.Choose(0x123456);
  Btn("cmdColor", 4).UserClick();
  // The colour dialog is opened on the present colour, here the one the colour set gave the second
  // arrow. Buttons 3, 4 and 5 stand for the S1, S2 and S3 arrows.
  EXPECT_EQ(colours.Calls().back(), 65280);
  EXPECT_EQ(dlg.Options().lngS2ArrowColor, 0x123456);
  EXPECT_TRUE(dlg.Options().bDefaultColor);
  colours.Cancel();
  Btn("cmdColor", 4).UserClick();
  EXPECT_EQ(dlg.Options().lngS2ArrowColor, 0x123456);
  EXPECT_EQ(rec.Applies(), 2) << "a cancelled colour still applies";
  FailingColorDialog failing;
  // Declared after the failing dialog, so the guard goes first when the test ends and never refers
  // to a dead object. A failure, unlike a cancel, raises no Apply; the count stays at 2 and the
  // colour is kept.
  ScopedService<ColorDialog> guard(failing);
  Btn("cmdColor", 4).UserClick();
  EXPECT_EQ(rec.Applies(), 2);
  EXPECT_EQ(dlg.Options().lngS2ArrowColor, 0x123456);
}

TEST_F(OptionsDialog, EnablingRulesOfTheGlobalNet) {
  // The box starts ticked, so one click clears it. Hiding the data disables the data plots and
  // both lineation choices, but not the stress axes, which do not depend on it.
  Chk("chkDisplayData").UserClick();  // cleared
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Chk("chkGnetDisplay", i).Enabled());
  EXPECT_FALSE(Opt("optTangentLineation", 0).Enabled());
  EXPECT_FALSE(Opt("optTangentLineation", 1).Enabled());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Chk("chkStressAxesOnGlobalNet", i).Enabled());
  Chk("chkDisplayData").UserClick();  // ticked
  EXPECT_TRUE(Opt("optTangentLineation", 1).Enabled());
  Opt("optTangentLineation", 1).UserClick();
  const bool slip = dlg.Options().bGNetDisplaySlipDirections;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Chk("chkGnetDisplay", i).Enabled());
  EXPECT_EQ(dlg.Options().bGNetDisplaySlipDirections, slip);
  Opt("optTangentLineation", 0).UserClick();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Chk("chkGnetDisplay", i).Enabled());
  // Reset after Hoepener: the fault-slip plot.
  Opt("optTangentLineation", 1).UserClick();
  // Reset has to run the enabling rule again as well as move the option button, or the three boxes
  // would stay disabled under a plot that uses them.
  Btn("cmdReset").UserClick();
  EXPECT_TRUE(Opt("optTangentLineation", 0).Value());
  EXPECT_TRUE(Chk("chkGnetDisplay", 0).Enabled());
}

// The dialog does not open the other window itself; it calls the opener's handler, once for each
// click.
TEST_F(OptionsDialog, TheGraphicPropertiesButtonAsksTheOpener) {
  int asked = 0;
  dlg.GraphicProperties = [&] { ++asked; };
  Btn("cmdGraphicProperties").UserClick();
  EXPECT_EQ(asked, 1);
}

// --- graphic properties --------------------------------------------------------------------------

class PropertiesDialog : public NetDialogs {
 protected:
  frmDialog_StereoProperties dlg;
  Recorder<frmDialog_StereoProperties> rec{dlg};
  // Fills the 22 slots of all four value kinds before the dialog is shown and its controls are set
  // up from them. Events raised on the way are dropped. It can be called again on a dialog that
  // was closed.
  void Open(const StereoPropertyValues& v) {
    for (int i = 0; i < 22; ++i) {
      const auto s = static_cast<size_t>(i);
      dlg.GraphicBooleans(i, v.Booleans[s]);
      dlg.GraphicIntegers(i, v.Integers[s]);
      dlg.GraphicSingles(i, v.Singles[s]);
      dlg.GraphicLongs(i, v.Longs[s]);
    }
    dlg.Show();
    dlg.InitialiseControls();
    rec.events.clear();
  }
  void SetUp() override {
    StereoPropertyValues v;
    v.Reset();
    Open(v);
  }
  // The index of a box or bar is the number of the value slot it edits, so Single(10) and
  // SingleBar(10) both belong to GraphicSingles(10).
  TextBox& Single(int slot) { return dlg.Ctl<TextBox>("txtSingle", slot); }
  TextBox& Integer(int slot) { return dlg.Ctl<TextBox>("txtInteger", slot); }
  VScrollBar& SingleBar(int slot) { return dlg.Ctl<VScrollBar>("vscSngStep", slot); }
  VScrollBar& IntegerBar(int slot) { return dlg.Ctl<VScrollBar>("vscIntStep", slot); }
  CommandButton& Btn(const char* n, int i = -1) { return dlg.Ctl<CommandButton>(n, i); }
  CheckBox& Chk(const char* n, int i = -1) { return dlg.Ctl<CheckBox>(n, i); }
  // Clicks into a box (which selects its text) and types the keys, then Enter.
  static void Type(TextBox& box, const std::string& keys) {
    box.UserMouseDown(vbLeftButton, 0, 10, 10);
    // The cast keeps a character above 127 from reaching the handler as a negative key code.
    for (char k : keys) box.UserKeyPress(static_cast<unsigned char>(k));
    box.UserKeyPress(13);
  }
};

TEST_F(PropertiesDialog, TypedNumbersAreClampedToTheirRanges) {
  for (const char* sep : {".", ","}) {
    // Set before SetUp, so the boxes are filled with this decimal sign from the start.
    ScopedDecimalSeparator decimal(sep);
    SetUp();
    struct Case {
      bool integer;
      int slot;
      const char* typed;
      float value;
      std::string shown;
      // The bars run against the values: the greater the value, the smaller the position. For
      // single slot 10 it is 55 - 10 * value, so 1.2 gives 43 and 2.5 gives 30; for integer slot
      // 10 it is 70 - value, so 45 gives 25.
      int position;
    };
    const std::string s = sep;
    // The first four entries lie outside their range and land on its nearer end, as 9 becomes 5.0
    // and 3 becomes 25. The last two show that a point and a comma are both read under either
    // setting, while the box always shows the current sign.
    const Case cases[] = {{false, 1, "9", 5.0f, "5" + s + "0", 5},   {false, 6, "0", 2.0f, "2" + s + "0", 50},
                          {true, 10, "50", 45, "45", 25},            {true, 10, "3", 25, "25", 45},
                          {false, 10, "1.2", 1.2f, "1" + s + "2", 43}, {false, 10, "2,5", 2.5f, "2" + s + "5", 30}};
    for (const Case& c : cases) {
      TextBox& box = c.integer ? Integer(c.slot) : Single(c.slot);
      Type(box, c.typed);
      const float slot = c.integer ? static_cast<float>(dlg.GraphicIntegers(c.slot)) : dlg.GraphicSingles(c.slot);
      EXPECT_FLOAT_EQ(slot, c.value) << c.typed << " " << sep;
      EXPECT_EQ(box.Text(), c.shown) << c.typed << " " << sep;
      EXPECT_EQ((c.integer ? IntegerBar(c.slot) : SingleBar(c.slot)).Value(), c.position) << c.typed;
    }
  }
}

TEST_F(PropertiesDialog, TypingTheSameValueOrNoNumberRaisesNothing) {
  Type(Single(3), "1.5");
  Type(Integer(12), "10");
  EXPECT_TRUE(rec.events.empty());
  ScopedDecimalSeparator decimal(".");
  // A lone decimal sign is no number: the box falls back to "1.0", but the slot keeps 1.5 and no
  // event is raised.
  Type(Single(3), ".");
  EXPECT_EQ(Single(3).Text(), "1.0");
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(3), 1.5f);
  EXPECT_TRUE(rec.events.empty());
  Type(Single(3), "2");
  EXPECT_EQ(rec.Applies(), 1);
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(5), 2.0f) << "the small net's border follows";
}

TEST_F(PropertiesDialog, AFullIntegerBoxTakesOnlyBackspaceAndEnter) {
  TextBox& box = Integer(8);
  box.Text("123");
  // Puts the caret behind the text with nothing selected; a selection would let the next key
  // replace it and the length limit would not be tested.
  box.SelStart(3);
  box.UserKeyPress('4');
  EXPECT_EQ(box.Text(), "123");
  box.UserKeyPress(8);
  EXPECT_EQ(box.Text(), "12");
  box.UserKeyPress('0');
  // Enter commits "120", which is above the range of slot 8 and is cut to 25. The limit on length
  // and the limit on value are separate.
  box.UserKeyPress(13);
  EXPECT_EQ(dlg.GraphicIntegers(8), 25);
  // A width box never holds more than three characters.
  Single(8).Text("1234");
  EXPECT_EQ(Single(8).Text(), "123");
  // An integer box ignores a key that is no digit.
  Integer(11).Text("");
  Integer(11).UserKeyPress('x');
  EXPECT_EQ(Integer(11).Text(), "");
}

TEST_F(PropertiesDialog, StepBarsMoveByTheirSteps) {
  // Moving a bar up, a negative step, raises the value. From 35 a page down then lands on 25, the
  // low end of integer slot 10.
  IntegerBar(10).UserLine(-1);
  EXPECT_EQ(dlg.GraphicIntegers(10), 35);
  IntegerBar(10).UserPage(1);
  EXPECT_EQ(dlg.GraphicIntegers(10), 25);
  SingleBar(20).UserLine(-1);
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(20), 1.1f);
  SingleBar(20).UserPage(-1);
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(20), 1.6f);
  // Slot 7 starts at its default of 2, so one line up gives 3. With the four moves above that
  // makes five Applies, one for each move.
  IntegerBar(7).UserLine(-1);
  EXPECT_EQ(dlg.GraphicIntegers(7), 3);
  EXPECT_EQ(Integer(7).Text(), "3");
  EXPECT_EQ(rec.Applies(), 5);
}

TEST_F(PropertiesDialog, ColoursMirrorAndACancelledColourStillApplies) {
  colours.Choose(0x112233);
  // The small net shares the look of the large one: button 2 writes its colour to slot 4 as well,
  // and button 3 to slot 5, whose line width follows slot 3 too.
  Btn("cmdColor", 2).UserClick();
  EXPECT_EQ(dlg.GraphicLongs(4), 0x112233);
  colours.Choose(0x445566);
  Btn("cmdColor", 3).UserClick();
  EXPECT_EQ(dlg.GraphicLongs(5), 0x445566);
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(5), dlg.GraphicSingles(3));
  EXPECT_EQ(Btn("cmdColor", 3).BackColor(), 0x445566u);
  colours.Cancel();
  Btn("cmdColor", 21).UserClick();
  EXPECT_EQ(dlg.GraphicLongs(21), 16711680);
  EXPECT_EQ(rec.Applies(), 3);
  // A failing colour dialog gives the default, without an event.
  FailingColorDialog failing;
  ScopedService<ColorDialog> guard(failing);
  // Here a failure sets slots 2 and 4 to the default, unlike in the options dialog, where the
  // colour is kept. The button still shows the colour chosen earlier.
  Btn("cmdColor", 2).UserClick();
  EXPECT_EQ(dlg.GraphicLongs(2), 8454143);
  EXPECT_EQ(dlg.GraphicLongs(4), 8454143);
  EXPECT_EQ(Btn("cmdColor", 2).BackColor(), 0x112233u);
  EXPECT_EQ(rec.Applies(), 3);
}

TEST_F(PropertiesDialog, CheckBoxesShowAndHideTheirControls) {
  Chk("chkBooleans", 0).UserClick();
  EXPECT_FALSE(dlg.GraphicBooleans(0));
  EXPECT_FALSE(Btn("cmdColor", 0).Visible());
  // Slot 1 has a width box and a step bar besides its colour button, and all three follow the
  // check box.
  Chk("chkBooleans", 1).UserClick();
  EXPECT_FALSE(Btn("cmdColor", 1).Visible());
  EXPECT_FALSE(Single(1).Visible());
  EXPECT_FALSE(SingleBar(1).Visible());
  Chk("chkBooleans", 1).UserClick();
  EXPECT_TRUE(Single(1).Visible());
  // The list counts from 0 and the stored head style from 1, so the first entry gives 1.
  dlg.Ctl<ComboBox>("cmbSlipArrowHead").UserSelect(0);
  EXPECT_EQ(dlg.GraphicIntegers(9), 1);
  EXPECT_EQ(rec.Applies(), 4);
}

TEST_F(PropertiesDialog, OkSavesLoadReadsBackResetGivesTheDefaults) {
  Type(Single(10), "1.5");
  Chk("chkBooleans", 5).UserClick();
  rec.events.clear();
  Btn("cmdOK").UserClick();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"Apply", "OK", "FormUnloaded"}));
  // Only the values the dialog edits are stored, 27 of them, not all 22 slots of each of the four
  // kinds.
  EXPECT_EQ(store.GetAllSettings("Orvane", "StereoProperties").size(), 27u);
  StereoPropertyValues stored;
  stored.Read(store, "Orvane");
  EXPECT_FLOAT_EQ(stored.Singles[10], 1.5f);
  EXPECT_TRUE(stored.Booleans[5]);
  // The next opening: Reset, then Load gets the saved values back.
  StereoPropertyValues v;
  v.Reset();
  // Opens on the defaults, so the 1.5 found after Load can only have come from the store. Reset
  // and Load each raise one Apply.
  Open(v);
  Btn("cmdReset").UserClick();
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(10), 0.7f);
  Btn("cmdLoad").UserClick();
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(10), 1.5f);
  EXPECT_TRUE(dlg.GraphicBooleans(5));
  EXPECT_EQ(rec.Applies(), 2);
  // Load on an empty store is Reset.
  store.DeleteSetting("Orvane", "StereoProperties");
  Btn("cmdLoad").UserClick();
  StereoPropertyValues reset;
  reset.Reset();
  for (int i = 0; i < 22; ++i) {
    EXPECT_EQ(dlg.GraphicLongs(i), reset.Longs[static_cast<size_t>(i)]) << i;
    EXPECT_FLOAT_EQ(dlg.GraphicSingles(i), reset.Singles[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(dlg.Ctl<ComboBox>("cmbSlipArrowHead").ListIndex(), 3);
  // The close box: only FormUnloaded.
  rec.events.clear();
  dlg.UserClose();
  EXPECT_EQ(rec.events, std::vector<std::string>{"FormUnloaded"});
}

TEST_F(PropertiesDialog, OpeningRaisesThinWidthsAndKeepsUnshownValues) {
  StereoPropertyValues v;
  v.Reset();
  v.Singles[6] = 1.0f;   // striae
  v.Integers[9] = 7;     // no such head style
  v.Integers[8] = 99;    // beyond its bar
  v.Longs[13] = 4242;    // a slot the dialog does not edit
  // A width below its range is raised on opening, here 1.0 to 2.0, while integers out of range and
  // slots without a control come back unchanged. None of this counts as a change, so no event is
  // raised.
  Open(v);
  EXPECT_FLOAT_EQ(dlg.GraphicSingles(6), 2.0f);
  ScopedDecimalSeparator decimal(".");
  dlg.InitialiseControls();
  EXPECT_EQ(Single(6).Text(), "2.0");
  EXPECT_EQ(dlg.GraphicIntegers(9), 7);
  EXPECT_EQ(dlg.GraphicIntegers(8), 99);
  EXPECT_EQ(dlg.GraphicLongs(13), 4242);
  EXPECT_TRUE(rec.events.empty());
  // Slots run from 0 to 21; an index past the end throws instead of reading beyond the array.
  EXPECT_THROW(dlg.GraphicLongs(22), std::out_of_range);
}

TEST_F(PropertiesDialog, TheWindowKeepsItsSizeAndStartsInRealTime) {
  dlg.UserWindowState(vbMaximized);
  EXPECT_EQ(dlg.WindowState(), vbNormal);
  EXPECT_EQ(dlg.Width(), 6840);
  EXPECT_EQ(dlg.Height(), 4545);
  Chk("chkApplyImmediate").UserClick();
  EXPECT_FALSE(dlg.ApplyImmediate());
  dlg.UserClose();
  // The real-time choice lasts for one opening only: showing the dialog again ticks the box and
  // greys Apply.
  dlg.Show();
  EXPECT_TRUE(dlg.ApplyImmediate());
  EXPECT_EQ(Chk("chkApplyImmediate").Value(), vbChecked);
  EXPECT_FALSE(Btn("cmdApply").Enabled());
  EXPECT_EQ(Btn("cmdLoad").BackColor(), 0x80FFFFu);
}

}  // namespace
