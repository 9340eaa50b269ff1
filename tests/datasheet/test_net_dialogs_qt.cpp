// The data worksheet's two net dialogs on screen: a user's click on a check, an option or the
// head-style list is taken and applied once; the opener showing the values in force (and the user
// re-choosing what is shown) applies nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <string>

#include "datasheet/StereoOptionValues.h"
#include "datasheet/StereoPropertyValues.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/OptionButton.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {

// Each test loads a dialog with start values, attaches a Qt view to it and runs a table of steps
// in order, each step starting from the state the one before it left. A step clicks or keys a real
// widget, or hands the dialog new values as its opener would. The dialog's Apply callback counts
// into the fixture's counter, and after the step that count, the values the dialog holds and the
// state of its widgets are compared with the row.
class NetDialogsOnScreen : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  // Declared after the store it refers to, so it is built after the store and destroyed before it.
  ScopedService<SettingsStore> settingsGuard{store};
  int applies = 0;

  // Runs before the test body, so the backend is in place when the dialog is constructed.
  void SetUp() override { QtBackend::InstallForms(); }

  // Syncs the view and drains the event queue before handing out the widget, so a caller reads or
  // clicks it with the model's latest changes already on it.
  static QWidget* WidgetOf(QtFormView& view, const Control& c) {
    view.Sync();
    QApplication::processEvents();
    return view.ViewOf(c)->Widget();
  }
  // On the box of a check or an option, as a user clicks it.
  static void Click(QtFormView& view, const Control& c) {
    // The cast is unchecked: pass only controls shown by a button widget, not the combo box.
    auto* w = static_cast<QAbstractButton*>(WidgetOf(view, c));
    // Six pixels from the left edge at half height lands on the indicator; the centre of a wide
    // widget could fall beyond its label, where Qt ignores the click.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    QApplication::processEvents();
  }
  // Reads the widget rather than the control model, so a dialog value that never reached the
  // screen shows up as a mismatch.
  static bool Ticked(QtFormView& view, const Control& c) {
    return static_cast<QAbstractButton*>(WidgetOf(view, c))->isChecked();
  }
};

TEST_F(NetDialogsOnScreen, OptionsTakeTheUsersClicksAndTheOpenersShowingAppliesNothing) {
  frmDialog_StereoOptions dlg;
  dlg.Apply = [this] { ++applies; };
  StereoOptionValues start;
  start.Reset();
  // The opener's own plot kind reaches the window as it loads.
  start.bGNetTangentLineation = true;
  dlg.Options(start);
  dlg.InitialiseControls();
  dlg.Show();
  QtFormView& view = QtBackend::Attach(dlg);
  auto opt = [&](const char* n, int i) -> OptionButton& { return dlg.Ctl<OptionButton>(n, i); };
  auto chk = [&](const char* n, int i = -1) -> CheckBox& { return dlg.Ctl<CheckBox>(n, i); };
  ASSERT_EQ(applies, 0);
  ASSERT_TRUE(dlg.Options().bGNetTangentLineation) << "loading keeps the opener's plot kind";
  ASSERT_TRUE(Ticked(view, opt("optTangentLineation", 1)));

  // The opener shows options it changed itself.
  auto show = [&](const std::function<void(StereoOptionValues&)>& change) {
    // Changes a copy of the options in force, so choices the user made in earlier steps survive
    // unless the change overwrites them.
    StereoOptionValues v = dlg.Options();
    change(v);
    dlg.Options(v);
    dlg.InitialiseControls();
  };
  // The count is for this step alone, while the four flags give the whole state expected after it.
  struct Case {
    const char* what;
    std::function<void()> act;
    int applies;
    bool wulf, upper, poles, tangent;
  };
  // The order matters: the start values have the tangent plot on, which disables the poles box, so
  // the fault-slip plot must be chosen before the poles can be ticked.
  const Case cases[] = {
      {"the user chooses Wulf", [&] { Click(view, opt("optProjection", 1)); }, 1, true, false, false, true},
      {"the user chooses Wulf again", [&] { Click(view, opt("optProjection", 1)); }, 0, true, false, false, true},
      {"the user chooses the fault-slip plot", [&] { Click(view, opt("optTangentLineation", 0)); }, 1, true, false, false, false},
      {"the user ticks the poles", [&] { Click(view, chk("chkGnetDisplay", 2)); }, 1, true, false, true, false},
      {"the opener shows its options unchanged", [&] { show([](StereoOptionValues&) {}); }, 0, true, false, true, false},
      {"the opener shows Schmidt, upper, no poles and Hoepener",
       [&] { show([](StereoOptionValues& v) {
               v.bProjection = false;
               v.bHemisphere = true;
               v.bGNetDisplayPoles = false;
               v.bGNetTangentLineation = true;
             }); },
       0, false, true, false, true},
      {"the user chooses the lower hemisphere", [&] { Click(view, opt("optHemi", 0)); }, 1, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    applies = 0;
    c.act();
    EXPECT_EQ(applies, c.applies);
    const StereoOptionValues& v = dlg.Options();
    EXPECT_EQ(v.bProjection, c.wulf);
    // Index 1 of each option pair stands for true: choosing the fault-slip plot clicks index 0 and
    // must leave index 1 unticked.
    EXPECT_EQ(Ticked(view, opt("optProjection", 1)), c.wulf);
    EXPECT_EQ(v.bHemisphere, c.upper);
    EXPECT_EQ(Ticked(view, opt("optHemi", 1)), c.upper);
    EXPECT_EQ(v.bGNetDisplayPoles, c.poles);
    EXPECT_EQ(Ticked(view, chk("chkGnetDisplay", 2)), c.poles);
    EXPECT_EQ(v.bGNetTangentLineation, c.tangent);
    EXPECT_EQ(Ticked(view, opt("optTangentLineation", 1)), c.tangent);
    // The Hoepener plot greys the global net's display boxes.
    EXPECT_EQ(chk("chkGnetDisplay", 2).Enabled(), !c.tangent);
  }
  dlg.UnloadForm();
}

TEST_F(NetDialogsOnScreen, PropertiesTakeTheUsersClicksAndTheOpenersShowingAppliesNothing) {
  frmDialog_StereoProperties dlg;
  dlg.Apply = [this] { ++applies; };
  StereoPropertyValues start;
  start.Reset();
  // Refills the slots from the start values, then sets the two under test; the loop also writes
  // slot 0, so the overrides must follow it. Nothing carries over from the dialog, so a step that
  // shows unchanged values has to pass those already reached.
  auto hand = [&](bool backColour, int head) {
    for (int i = 0; i < StereoPropertyValues::kSlots; ++i) {
      const auto s = static_cast<size_t>(i);
      dlg.GraphicBooleans(i, start.Booleans[s]);
      dlg.GraphicIntegers(i, start.Integers[s]);
      dlg.GraphicSingles(i, start.Singles[s]);
      dlg.GraphicLongs(i, start.Longs[s]);
    }
    dlg.GraphicBooleans(0, backColour);
    dlg.GraphicIntegers(9, head);
    dlg.InitialiseControls();
  };
  dlg.Show();
  hand(true, 2);
  QtFormView& view = QtBackend::Attach(dlg);
  CheckBox& back = dlg.Ctl<CheckBox>("chkBooleans", 0);
  ComboBox& head = dlg.Ctl<ComboBox>("cmbSlipArrowHead");
  // Fetched once and reused by the steps below; the cast gives null if the widget is not a combo
  // box, and the assertion then stops the test.
  auto* list = qobject_cast<QComboBox*>(WidgetOf(view, head));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(applies, 0);
  struct Case {
    const char* what;
    std::function<void()> act;
    int applies;
    bool backColour;
    int head;
  };
  const Case cases[] = {
      {"the user clears the back colour", [&] { Click(view, back); }, 1, false, 2},
      {"the user chooses the next head style",
       [&] {
         // Down on the closed list selects the next entry: index 1 becomes 2, so head 2 becomes 3.
         QTest::keyClick(list, Qt::Key_Down);
         QApplication::processEvents();
       },
       1, false, 3},
      {"the opener shows its values unchanged", [&] { hand(false, 3); }, 0, false, 3},
      {"the opener shows a back colour and the simple head", [&] { hand(true, 1); }, 0, true, 1},
      {"the user ticks the back colour off", [&] { Click(view, back); }, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    applies = 0;
    c.act();
    EXPECT_EQ(applies, c.applies);
    EXPECT_EQ(dlg.GraphicBooleans(0), c.backColour);
    EXPECT_EQ(Ticked(view, back), c.backColour);
    EXPECT_EQ(dlg.Ctl<CommandButton>("cmdColor", 0).Visible(), c.backColour);
    EXPECT_EQ(dlg.GraphicIntegers(9), c.head);
    // Called only for its sync and event processing, so that the list pointer kept from above
    // shows the current head.
    WidgetOf(view, head);
    // Head styles count from 1 and list entries from 0, so head 3 is entry 2.
    EXPECT_EQ(list->currentIndex(), c.head - 1);
  }
  dlg.UnloadForm();
}

}  // namespace
