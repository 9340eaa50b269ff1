// The general options dialog opened from the main frame and driven as a user does: filled from the
// frame's values, edited on its five tabs, applied by OK or by a display text click into the frame,
// the settings and the open worksheets; Reset, the number boxes' keys, the declination spinner, the
// refused auto-refresh limit and Cancel. It also opens under the Qt backend without overlaps.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <set>

#include "AppFixture.h"
#include "app/frmDialog_About.h"
#include "app/frmDialog_GeneralOptions.h"
#include "app/frmSplash.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/DataSheetTestSupport.h"
#include "datasheet/frmDialog_DataDigitize.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/qt/QtBackend.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;

namespace {

// Swaps the global decimal separator for the length of a scope. The destructor puts the old one
// back even when a failed ASSERT leaves the test early, so the next tests don't inherit a changed
// sign.
struct DecimalSign {
  explicit DecimalSign(const std::string& s) : previous(mOrvaneMain::DecimalSeparator) {
    mOrvaneMain::DecimalSeparator = s;
  }
  ~DecimalSign() { mOrvaneMain::DecimalSeparator = previous; }
  std::string previous;
};

// Drives the dialog through a real main frame. A test usually sets the frame's values, calls Open
// with the user's actions, then checks the frame, the stored settings and the open sheets once the
// dialog is closed.
class GeneralOptionsTest : public AppFixture {
 protected:
  GeneralOptionsTest() {
    // Must be stored before Frame() first loads the window: without this key, loading opens the
    // options dialog by itself, as the first-run test below shows.
    Store("Startup", "OrvanePath", "/somewhere/");  // not a first run
  }
  // Builds and loads the frame on the first call and returns the same one afterwards. Tests use
  // the frame pointer directly only after a first call to Frame() or Open(), since it is null
  // until then.
  frmMDIOrvane& Frame() {
    if (!frame) {
      frame = std::make_unique<frmMDIOrvane>();
      frame->LoadForm();
    }
    return *frame;
  }
  // Opens the options through the Tools menu; user(dialog) acts while the dialog is shown.
  void Open(const std::function<void(frmDialog_GeneralOptions&)>& user) {
    // The callback runs inside the menu click below, while the dialog is modal. Locals captured by
    // reference are therefore still alive, and code after Open sees the state left by the closed
    // dialog.
    Application::ScopedModalLoop loop([&](Form& f) {
      auto& d = dynamic_cast<frmDialog_GeneralOptions&>(f);
      user(d);
      // A callback that has not closed the dialog ends in Cancel. A test that never clicks OK is
      // thus also a test of what Cancel leaves behind, and a callback cut short by a failed ASSERT
      // still gets its dialog closed.
      if (d.IsLoaded() && d.Visible()) d.Ctl<CommandButton>("cmdCancel").UserClick();
    });
    Frame().Mnu("mnuToolsOptions").UserClick();
  }
  static TextBox& Box(frmDialog_GeneralOptions& d, const char* name, int index = -1) {
    return d.Ctl<TextBox>(name, index);
  }
  static void Page(frmDialog_GeneralOptions& d, int tab) { d.Ctl<TabStrip>("SSTab1").UserSelectTab(tab); }
  // Replaces a box's text as a user does: selects it all, then types over it (or deletes it).
  static void Retype(TextBox& box, const std::string& text) {
    box.UserClick();
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
    // Typing an empty string would press no key and leave the selected text in place, so emptying
    // a box needs the Delete key.
    if (text.empty()) box.UserKey(vbKeyDelete);
    else box.UserType(text);
  }
  // Selects the first entry that starts with the prefix and returns its index. Callers include the
  // dash where codes could be confused: "1 - " would not match an entry "10 - ...", whereas "1"
  // would. With no match it records a failure and returns -1, and the test goes on.
  static int Pick(ComboBox& combo, const std::string& prefix) {
    for (int i = 0; i < combo.ListCount(); ++i)
      if (combo.List(i).rfind(prefix, 0) == 0) {
        combo.UserSelect(i);
        return i;
      }
    ADD_FAILURE() << "no entry " << prefix;
    return -1;
  }

  // Being a member of the derived class, the frame is destroyed before the fixture's fake services
  // are taken away.
  std::unique_ptr<frmMDIOrvane> frame;
};

// The values are set on the loaded frame before the dialog opens, and the dialog is then left by
// Cancel. Clamping concerns the display alone: the angle 5 is shown as 10, yet the frame still
// holds 5 at the end.
TEST_F(GeneralOptionsTest, OpensOnTheFirstTabFilledFromTheMainWindow) {
  DecimalSign comma(",");
  Frame().GeneralOptions.HalfDiederAngleNeof = 5;  // shown clamped
  frame->GeneralOptions.AutoRefreshLimit = 750;
  frame->GeneralOptions.AllowFloatingFrames = true;
  frame->GeneralOptions.AllowWarningMessages = false;
  frame->DefaultProperties[0] = "PRJ";
  frame->DefaultProperties[6] = "12e";
  frame->DefaultValues[3] = "10";
  frame->DefaultValues[13] = "12,3";
  frame->GeneralOptions.DisplayTextSize = 1;
  frame->strDefaultFilePath = dir.string();
  // Proves that the callback ran; otherwise its expectations would be skipped unnoticed and the
  // test would still pass.
  bool shown = false;
  Open([&](frmDialog_GeneralOptions& d) {
    shown = true;
    EXPECT_EQ(d.Caption(), "General Options (Processing Sheet)");
    EXPECT_EQ(d.Ctl<TabStrip>("SSTab1").Tab(), 0);
    EXPECT_EQ(Box(d, "txtHalfDiederAngleNeof").Text(), "10");
    EXPECT_EQ(Box(d, "txtAutoRefreshLimit").Text(), "750");
    EXPECT_EQ(d.Ctl<CheckBox>("chkAllowFloatingFrames").Value(), 1);
    EXPECT_EQ(d.Ctl<CheckBox>("chkAllowWarningMessages").Value(), 0);
    EXPECT_EQ(Box(d, "txtSiteProperties", 0).Text(), "PRJ");
    // "12e" is 12 degrees east: the spinner stands at -12 and the box writes it its way.
    EXPECT_EQ(d.Ctl<VScrollBar>("VScroll1").Value(), -12);
    EXPECT_EQ(Box(d, "txtSiteProperties", 6).Text(), "12E");
    // The one stored code "10" feeds two controls: the label shows the bare code and the list
    // shows the entry that begins with it.
    EXPECT_EQ(d.Ctl<Label>("lblDT").Caption(), "10");
    EXPECT_EQ(d.Ctl<ComboBox>("cboDT").Text().rfind("10 - ", 0), 0u);
    EXPECT_EQ(d.Ctl<Label>("lblIndex").Caption(), "12,3");
    EXPECT_TRUE(d.Ctl<OptionButton>("optDisplayText", 1).Value());
    EXPECT_EQ(Box(d, "txtUserPath").Text(), dir.string());
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(box.Count(), 0);
  // Cancel applied nothing.
  EXPECT_EQ(frame->GeneralOptions.HalfDiederAngleNeof, 5);
  EXPECT_EQ(Stored("Startup", "AutoRefreshLimit"), "<none>");
}

// Changes controls on three tabs before one OK, then follows the values to the three places they
// must reach: the frame, the settings store and a worksheet that was already open.
TEST_F(GeneralOptionsTest, OkAppliesSavesAndReachesTheOpenWorksheets) {
  DecimalSign comma(",");
  Frame().mnuFileNew_Click();
  frmOrvaneDataSheet& sheet = *frame->DataSheets().front();
  // Creating the frame and the sheet may already have written settings, so only the writes after
  // this mark are counted below.
  const std::size_t writesBefore = settings.Writes().size();
  Open([&](frmDialog_GeneralOptions& d) {
    Retype(Box(d, "txtAutoRefreshLimit"), "1200");
    d.Ctl<CheckBox>("chkAllowFloatingFrames").UserClick();
    Page(d, 2);
    Box(d, "txtSiteProperties", 0).UserClick();
    Box(d, "txtSiteProperties", 0).UserType("X");
    // Positive spinner values are west, so 3 becomes "3W" in property 6 and in the MagneticN
    // setting.
    d.Ctl<VScrollBar>("VScroll1").UserScrollTo(3);
    Page(d, 3);
    Pick(d.Ctl<ComboBox>("cboPlanes"), "3 - ");
    Pick(d.Ctl<ComboBox>("cboLines"), "4 - ");
    Pick(d.Ctl<ComboBox>("cboDT"), "10 - ");
    // The data format joins the two chosen codes, plane first: 3 and 4 give "34".
    EXPECT_EQ(d.Ctl<Label>("lblFormat").Caption(), "34");
    d.Ctl<CommandButton>("cmdOK").UserClick();
    EXPECT_FALSE(d.IsLoaded());
  });
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(frame->GeneralOptions.AutoRefreshLimit, 1200);
  EXPECT_TRUE(frame->GeneralOptions.AllowFloatingFrames);
  EXPECT_EQ(frame->DefaultProperties[0], "X");
  EXPECT_EQ(frame->DefaultProperties[6], "3W");
  EXPECT_EQ(frame->DefaultValues[2], "34");
  EXPECT_EQ(frame->DefaultProperties[15], "34") << "OK copies the data format into property 15";
  EXPECT_EQ(frame->DefaultValues[3], "10");
  EXPECT_EQ(frame->DefaultValues[8], "X") << "values without controls come back as they went";
  EXPECT_EQ(Stored("Startup", "AutoRefreshLimit"), "1200");
  EXPECT_EQ(Stored("GeneralOptions", "AllowFloatingFrames"), "True");
  EXPECT_EQ(Stored("GeneralOptions", "MagneticN"), "3W");
  EXPECT_EQ(Stored("GeneralOptions", "DataFormat"), "34");
  EXPECT_EQ(Stored("DefaultValues", "Value3"), "10");
  EXPECT_EQ(Stored("DefaultValues", "Value8"), "X");
  // Each recorded write is cut at its equals sign and put in a set, so a setting written twice
  // counts once. Adding or removing a setting that OK saves changes the expected number.
  std::set<std::string> keys;
  for (std::size_t i = writesBefore; i < settings.Writes().size(); ++i) {
    const std::string& w = settings.Writes()[i];
    keys.insert(w.substr(0, w.find('=')));
  }
  EXPECT_EQ(keys.size(), 32u);
  // The open worksheet took the new values.
  EXPECT_EQ(sheet.AutoRefreshLimit(), 1200);
  EXPECT_TRUE(sheet.ProcessingState().AllowFloatingFrames());
  EXPECT_EQ(sheet.DefaultValues(3), "10");
}

// The first OK is refused with a message, returns to the first tab and fills in 500 without
// applying anything. The second OK then finds a valid number and stores 500 in place of 300.
TEST_F(GeneralOptionsTest, AnEmptyAutoRefreshBoxIsRefusedUntilTheNextOk) {
  Frame().GeneralOptions.AutoRefreshLimit = 300;
  Open([&](frmDialog_GeneralOptions& d) {
    Retype(Box(d, "txtAutoRefreshLimit"), "");
    // Leaving the first tab beforehand makes the later check for tab 0 prove that the refusal
    // brought the user back to the offending box.
    Page(d, 3);
    d.Ctl<CommandButton>("cmdOK").UserClick();
    // A failed ASSERT here leaves the lambda only; Open then cancels the dialog and the test goes
    // on after it.
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, "Define the maximum number of data for auto refreshing during computation");
    EXPECT_EQ(box.Last().title, "General Options");
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_EQ(d.Ctl<TabStrip>("SSTab1").Tab(), 0);
    EXPECT_EQ(Box(d, "txtAutoRefreshLimit").Text(), "500");
    EXPECT_EQ(frame->GeneralOptions.AutoRefreshLimit, 300) << "nothing applied";
    d.Ctl<CommandButton>("cmdOK").UserClick();
    EXPECT_FALSE(d.IsLoaded());
  });
  EXPECT_EQ(frame->GeneralOptions.AutoRefreshLimit, 500);
}

TEST_F(GeneralOptionsTest, HalfDiederAngleTypedThenShownClampedNextTime) {
  // OK stores the typed number as it is, and the limits 10 and 45 show up only at the next
  // opening: 5 is stored as 5 but shown as 10, 99 is shown as 45. An empty box gives 30 and is the
  // one case that raises the change flag.
  struct Case {
    const char* typed;
    int stored;
    const char* shownNextTime;
    bool changeFlag;
  } cases[] = {{"5", 5, "10", false}, {"99", 99, "45", false}, {"25", 25, "25", false}, {"", 30, "30", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Puts the angle back to 30 so that no case starts from the number stored by the case before.
    Frame().GeneralOptions.HalfDiederAngleNeof = 30;
    Open([&](frmDialog_GeneralOptions& d) {
      Retype(Box(d, "txtHalfDiederAngleNeof"), c.typed);
      // The flag has to be read before the click on OK, which lowers it.
      EXPECT_EQ(d.HalfDiederAngleChange(), c.changeFlag);
      d.Ctl<CommandButton>("cmdOK").UserClick();
      EXPECT_FALSE(d.HalfDiederAngleChange()) << "OK lowers the flag";
    });
    EXPECT_EQ(frame->GeneralOptions.HalfDiederAngleNeof, c.stored);
    EXPECT_EQ(Stored("Startup", "HalfDiederAngleNeof"), std::to_string(c.stored));
    // This second opening only reads the box and ends in Cancel, so the stored angle is not
    // touched.
    Open([&](frmDialog_GeneralOptions& d) { EXPECT_EQ(Box(d, "txtHalfDiederAngleNeof").Text(), c.shownNextTime); });
  }
}

TEST_F(GeneralOptionsTest, TheAngleReachesOpenWorksheetsOnlyWhenTheFlagIsRaised) {
  Frame().mnuFileNew_Click();
  frmOrvaneDataSheet& sheet = *frame->DataSheets().front();
  // The sheet gets its own 30 so that it can be told apart from the frame: after 20 is typed and
  // applied, the frame holds 20 and the sheet still 30.
  sheet.HalfDiederAngleNeof(30);
  Open([&](frmDialog_GeneralOptions& d) {
    Retype(Box(d, "txtHalfDiederAngleNeof"), "20");
    d.Ctl<CommandButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(frame->GeneralOptions.HalfDiederAngleNeof, 20);
  EXPECT_EQ(sheet.HalfDiederAngleNeof(), 30);
  Open([&](frmDialog_GeneralOptions& d) {
    Retype(Box(d, "txtHalfDiederAngleNeof"), "");  // no number: 30, and the flag
    d.Ctl<CommandButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(frame->GeneralOptions.HalfDiederAngleNeof, 30);
  EXPECT_EQ(sheet.HalfDiederAngleNeof(), 30);
}

// Keys are filtered and translated as they are typed, so the box is checked after each entry,
// before OK turns its text into a whole number.
TEST_F(GeneralOptionsTest, NumberBoxesTakeDigitsAndTheDecimalSignOnly) {
  DecimalSign comma(",");
  Open([&](frmDialog_GeneralOptions& d) {
    TextBox& limit = Box(d, "txtAutoRefreshLimit");
    // The minus, the slash and the letter are dropped one by one while the digit stays, which
    // leaves "1".
    Retype(limit, "-1/a");
    EXPECT_EQ(limit.Text(), "1");
    Retype(limit, "\xC3\xA9\x22");  // AZERTY top row: é and " type 2 and 3
    EXPECT_EQ(limit.Text(), "23");
    // The typed point becomes the current separator, here a comma. OK then rounds 2,5 to the even
    // neighbour 2, where rounding half up would give 3.
    Retype(limit, "2.5");
    EXPECT_EQ(limit.Text(), "2,5");
    d.Ctl<CommandButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(frame->GeneralOptions.AutoRefreshLimit, 2) << "rounded half to even";
}

// The sign of the spinner picks the letter: positive is W, negative is E, and zero has none. The
// range is -25 to 25.
TEST_F(GeneralOptionsTest, TheSpinnerWritesTheDeclinationAndStopsAt25) {
  EXPECT_EQ(frmDialog_GeneralOptions::DeclinationText(3), "3W");
  EXPECT_EQ(frmDialog_GeneralOptions::DeclinationText(-7), "7E");
  EXPECT_EQ(frmDialog_GeneralOptions::DeclinationText(0), "0");
  Frame().DefaultProperties[6] = "24W";
  Open([&](frmDialog_GeneralOptions& d) {
    Page(d, 2);
    VScrollBar& spin = d.Ctl<VScrollBar>("VScroll1");
    EXPECT_EQ(spin.Value(), 24);
    // From 24 the first step reaches 25 and the other two must have no effect.
    for (int i = 0; i < 3; ++i) spin.UserLine(+1);
    EXPECT_EQ(spin.Value(), 25);
    EXPECT_EQ(Box(d, "txtSiteProperties", 6).Text(), "25W");
    spin.UserScrollTo(-25);
    // One more step at the lower end must leave -25, written "25E".
    spin.UserLine(-1);
    EXPECT_EQ(Box(d, "txtSiteProperties", 6).Text(), "25E");
    spin.UserScrollTo(0);
    EXPECT_EQ(Box(d, "txtSiteProperties", 6).Text(), "0");
    Box(d, "txtSiteProperties", 6).UserClick();
    Box(d, "txtSiteProperties", 6).UserType("9");
    EXPECT_EQ(Box(d, "txtSiteProperties", 6).Text(), "0") << "the box is read only";
  });
  // A declination beyond the spinner's range keeps its text.
  frame->DefaultProperties[6] = "40E";
  Open([&](frmDialog_GeneralOptions& d) { EXPECT_EQ(Box(d, "txtSiteProperties", 6).Text(), "40E"); });
}

// Every option set here starts away from its reset value, for instance 40 against 30 and 50
// against 500, so each later check proves a change. The property "BR" and the default value "a
// comment" must survive, as Reset does not cover them.
TEST_F(GeneralOptionsTest, ResetChangesOnlyItsValuesAndRaisesNothing) {
  Frame().GeneralOptions.HalfDiederAngleNeof = 40;
  frame->GeneralOptions.AutoRefreshLimit = 50;
  frame->GeneralOptions.AllowFloatingFrames = true;
  frame->GeneralOptions.ShowDialogCopyDataToClipboard = true;
  frame->GeneralOptions.NodeLabelDisplayDataSelected = false;
  frame->GeneralOptions.FilesInSubdirectory = false;
  frame->GeneralOptions.FaultIDConstruction = false;
  frame->GeneralOptions.AllowWarningMessages = false;
  frame->GeneralOptions.AllowWarningMessages2 = false;
  frame->GeneralOptions.UncertaintiesAfterOptim = false;
  frame->GeneralOptions.DisplayTextSize = 2;
  frame->DefaultProperties[1] = "BR";
  frame->DefaultValues[14] = "a comment";
  int applied = 0;
  Open([&](frmDialog_GeneralOptions& d) {
    // Puts a counter in place of the dialog's apply callback. It must still be 0 after Reset and
    // the closing Cancel, which shows that Reset changes the dialog's own values only.
    d.ApplyOptions = [&] { ++applied; };
    d.Ctl<CommandButton>("cmdReset").UserClick();
    EXPECT_EQ(Box(d, "txtHalfDiederAngleNeof").Text(), "30");
    EXPECT_EQ(Box(d, "txtAutoRefreshLimit").Text(), "500");
    EXPECT_EQ(d.Values().HalfDiederAngleNeof, 30);
    EXPECT_EQ(d.Values().AutoRefreshLimit, 500);
    EXPECT_TRUE(d.Values().NodeLabelDisplayDataSelected);
    EXPECT_TRUE(d.Values().FilesInSubdirectory);
    EXPECT_TRUE(d.Values().FaultIDConstruction);
    EXPECT_FALSE(d.Values().AllowFloatingFrames);
    EXPECT_TRUE(d.Values().AllowWarningMessages);
    EXPECT_TRUE(d.Values().AllowWarningMessages2);
    EXPECT_TRUE(d.Values().UncertaintiesAfterOptim);
    EXPECT_FALSE(d.Values().ShowDialogCopyDataToClipboard);
    EXPECT_EQ(d.Values().DisplayTextSize, 0);
    EXPECT_TRUE(d.Ctl<OptionButton>("optDisplayText", 0).Value());
    EXPECT_EQ(d.Ctl<CheckBox>("chkFilesInSubdirectory").Value(), 1);
    EXPECT_EQ(d.DefaultProperties(1), "BR");
    EXPECT_EQ(d.DefaultValues(14), "a comment");
  });
  EXPECT_EQ(applied, 0);
}

// Unlike the other options, the text size takes effect on the click itself, in the frame, the
// settings and the open sheet. Open then cancels the dialog, and the size must remain.
TEST_F(GeneralOptionsTest, ADisplayTextClickAppliesAtOnceAndCancelKeepsIt) {
  Frame().mnuFileNew_Click();
  int layouts = 0;
  Open([&](frmDialog_GeneralOptions& d) {
    Page(d, 4);
    d.Ctl<OptionButton>("optDisplayText", 2).UserClick();
    EXPECT_EQ(frame->GeneralOptions.DisplayTextSize, 2);
    EXPECT_EQ(Stored("GeneralOptions", "DisplayTextSize"), "2");
    EXPECT_EQ(d.Ctl<Label>("lblDisplayText", 0).FontSize(), 8.0f);
    EXPECT_EQ(d.Ctl<Label>("lblDisplayText", 0).FontName(), "MS Serif");
    EXPECT_TRUE(d.IsLoaded()) << "the dialog stays open";
    // Counts completed callbacks, so the check after Open shows that the expectations above were
    // reached.
    ++layouts;
  });
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(frame->GeneralOptions.DisplayTextSize, 2) << "Cancel takes nothing back";
  EXPECT_EQ(frame->DataSheets().front()->ProcessingState().DisplayTextSize(), 2);
}

// Values saved with a comma are read under a point: "2,0" and "1,0" already appear as "2.0" and
// "1.0" when the dialog opens. OK writes the converted text back, even for value 10, which nobody
// edited.
TEST_F(GeneralOptionsTest, WeightAndIndexFollowTheDecimalSign) {
  DecimalSign dot(".");
  Frame().DefaultValues[10] = "2,0";
  frame->DefaultValues[13] = "1,0";
  Open([&](frmDialog_GeneralOptions& d) {
    EXPECT_EQ(d.DefaultValues(10), "2.0");
    EXPECT_EQ(d.DefaultValues(13), "1.0");
    Page(d, 3);
    // The index is put together from three lists: tens 1, units 2 and decimals 3 give "12.3".
    Pick(d.Ctl<ComboBox>("cboIndexTens"), "1");
    Pick(d.Ctl<ComboBox>("cboIndexUnits"), "2");
    Pick(d.Ctl<ComboBox>("cboIndexDecimals"), "3");
    EXPECT_EQ(d.Ctl<Label>("lblIndex").Caption(), "12.3");
    d.Ctl<CommandButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(frame->DefaultValues[10], "2.0");
  EXPECT_EQ(frame->DefaultValues[13], "12.3");
}

TEST_F(GeneralOptionsTest, TheFolderComesFromTheFolderDialog) {
  folders.documents = (dir / "documents").string();
  std::filesystem::create_directories(folders.documents);
  Frame().strDefaultFilePath = "";
  const std::string chosen = (dir / "data").string();
  std::filesystem::create_directories(chosen);
  // The fake folder dialog is given its answer in advance, because the click on Browse asks for it
  // while the options are open.
  dialog.Choose(chosen);
  Open([&](frmDialog_GeneralOptions& d) {
    EXPECT_EQ(Box(d, "txtUserPath").Text(), frame->ProgramFolder()) << "an empty folder opens on the program's";
    Page(d, 1);
    d.Ctl<CommandButton>("cmdBrowse").UserClick();
    EXPECT_EQ(Box(d, "txtUserPath").Text(), chosen);
    d.Ctl<CommandButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(frame->strDefaultFilePath, chosen);
  EXPECT_EQ(Stored("Startup", "DefaultDataPath"), chosen);
  // A folder that is gone opens on the nearest folder above it.
  frame->strDefaultFilePath = (dir / "gone" / "deeper").string();
  // Neither "gone" nor "deeper" exists, so the search climbs two levels to the test's own folder.
  Open([&](frmDialog_GeneralOptions& d) { EXPECT_EQ(Box(d, "txtUserPath").Text(), dir.string()); });
}

TEST_F(GeneralOptionsTest, AFirstRunOpensTheOptionsAtTheEndOfLoading) {
  // Takes back the key stored by the fixture's constructor; this has to come before the first call
  // to Frame(), which loads the window.
  settings.DeleteSetting("Orvane", "Startup", "OrvanePath");
  int shown = 0;
  // Open cannot be used here, since the dialog appears during loading and not through the menu.
  // This handler answers it, and the counter shows that it opened exactly once.
  Application::ScopedModalLoop loop([&](Form& f) {
    ++shown;
    EXPECT_EQ(f.Name(), "frmDialog_GeneralOptions");
    f.Ctl<CommandButton>("cmdOK").UserClick();
  });
  Frame();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Stored("Startup", "AutoRefreshLimit"), std::to_string(frame->GeneralOptions.AutoRefreshLimit));
}

// The options, the About window and the welcome window open under the Qt backend with no two
// controls of one container (tab page) overlapping and every control inside its container.
TEST_F(GeneralOptionsTest, SmallWindowsOpenUnderTheQtBackendWithoutOverlaps) {
  QtBackend::InstallForms();
  frmDialog_GeneralOptions options(&Frame());
  frmDialog_About about;
  frmSplash splash;
  // The list type is written out because the three pointers have different types, from which no
  // common element type could be deduced.
  for (Form* f : std::initializer_list<Form*>{&options, &about, &splash}) {
    SCOPED_TRACE(f->Name());
    ASSERT_NO_THROW(f->Show());
    QtBackend::Attach(*f);
    // Lets Qt deliver its pending events before any positions are compared.
    QApplication::processEvents();
    // Controls of different tab pages share their places by design.
    auto otherPage = [](const Control& a, const Control& b) { return a.ContainerTab() != b.ContainerTab(); };
    // Comparing with an empty list, rather than testing a flag, makes a failure print the overlaps
    // found.
    EXPECT_EQ(datasheet_test::Overlaps(*f, otherPage), std::vector<std::string>{});
    for (const Control* c : f->Controls()) {
      // Menus are skipped, as they are not laid out within a container like the other controls.
      if (dynamic_cast<const Menu*>(c)) continue;
      // A control without a container is measured against the form's inner area. The local name
      // hides the fixture's message box inside this loop.
      const Control* box = c->Container();
      const int width = box ? box->Width() : f->ScaleWidth();
      const int height = box ? box->Height() : f->ScaleHeight();
      EXPECT_LE(c->Left() + c->Width(), width) << c->Name();
      EXPECT_LE(c->Top() + c->Height(), height) << c->Name();
    }
    f->UnloadForm();
  }
}

// The texts a user reads are spelled right and speak of this system.
TEST_F(GeneralOptionsTest, TheTextsAUserReadsAreSpelledRight) {
  // The captions are copied as strings while the dialog is open, so they can be checked after it
  // has closed.
  std::vector<std::string> texts;
  Open([&](frmDialog_GeneralOptions& d) {
    texts.push_back(d.Ctl<forms::Frame>("fraDefaultValues").Caption());
    texts.push_back(d.Ctl<Label>("lblDisplayText", 0).Caption());
    texts.push_back(d.Ctl<Label>("lblDisplayText", 1).Caption());
  });
  // Stops the test if the callback did not fill the list, since the index used next needs an
  // entry.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Default values for structural data");
  frmDialog_DataDigitize digitiser;
  digitiser.LoadForm();
  texts.push_back(digitiser.Ctl<forms::Frame>("fraStep3").Caption());
  EXPECT_EQ(texts.back(), "Step 3 : Define Net Center and Radius");
  digitiser.UnloadForm();
  for (const std::string& t : texts)
    for (const char* wrong : {"Devault", "Definite", "Windows", "Control Panel", " a a "})
      EXPECT_EQ(t.find(wrong), std::string::npos) << wrong << " in: " << t;
}

}  // namespace
