// The worksheet's small dialogs driven as a user does: Change Format, the incompatible-format
// question of a DOS-era save, and the identifier reset; each also opens under the Qt backend
// without overlapping controls.
#include <gtest/gtest.h>

#include <QApplication>

#include "DataSheetTestSupport.h"
#include "datasheet/frmDialog_DataFormatConversion.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "datasheet/frmDialog_NonComptaibleDataFormat.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"

using namespace forms;

namespace {

// A format is two digits, planes first and lines second, each one higher than the selected list
// index. The test follows that mapping in both directions and checks that Apply leaves the dialog
// loaded while OK unloads it.
TEST(DataFormatConversionDialog, ShowsTheFormatAndAppliesTheChoiceWhileStayingOpen) {
  frmDialog_DataFormatConversion dlg;
  std::vector<std::string> applied;
  dlg.Apply = [&](std::string& f) { applied.push_back(f); };
  dlg.DataFormat = "23";
  dlg.Show();
  EXPECT_EQ(dlg.Ctl<Label>("lblDefaultDataFormat").Caption(), "23");
  EXPECT_EQ(dlg.Ctl<Label>("lbl1").Caption(), "Default data format: ");
  // "23" splits into 2 and 3, which select indexes 1 and 2.
  EXPECT_EQ(dlg.cboPlanes().ListIndex(), 1);
  EXPECT_EQ(dlg.cboLines().ListIndex(), 2);
  dlg.cboPlanes().UserSelect(0);
  dlg.cboLines().UserSelect(3);
  // Indexes 0 and 3 give "14".
  dlg.Ctl<CommandButton>("ApplyButton").UserClick();
  EXPECT_EQ(applied, std::vector<std::string>{"14"});
  EXPECT_TRUE(dlg.IsLoaded());
  EXPECT_TRUE(dlg.Visible());
  // Only the lines list changes here. Planes keeps index 0 from the earlier choice, so OK reports
  // "12", which also shows that Apply did not reset the lists.
  dlg.cboLines().UserSelect(1);
  dlg.Ctl<CommandButton>("OKButton").UserClick();
  EXPECT_EQ(applied, (std::vector<std::string>{"14", "12"}));
  EXPECT_FALSE(dlg.IsLoaded());
  // Cancel and the title bar raise nothing.
  dlg.Show();
  dlg.Ctl<CommandButton>("CancelButton").UserClick();
  EXPECT_FALSE(dlg.IsLoaded());
  dlg.Show();
  dlg.UserClose();
  EXPECT_FALSE(dlg.IsLoaded());
  // Still the two entries from Apply and OK: neither way of closing added a third.
  EXPECT_EQ(applied.size(), 2u);
}

class NonCompatibleDialog : public ::testing::Test {
 protected:
  frmDialog_NonComptaibleDataFormat dlg;
  // Shows the dialog modally with the format given; act plays the user.
  void Run(const std::string& format, std::function<void()> act) {
    // The loop object must exist before the modal Show, because its callback stands in for the
    // user while Show is running. Each act used here ends by closing the dialog, so Response and
    // DataFormat are read only after Run has returned.
    Application::ScopedModalLoop loop([&](Form&) { act(); });
    dlg.DataFormat = format;
    dlg.Show(vbModal);
  }
};

TEST_F(NonCompatibleDialog, ProposesTheWorksheetFormatAndAnswersConvert) {
  Run("21", [&] {
    EXPECT_EQ(dlg.Ctl<Label>("lblMessage").Caption(),
              "Some data have a different format as the default format for that file\n"
              "Those data will be excluded from the file\n"
              "Do you want to convert data into format 21 ?");
    EXPECT_TRUE(dlg.Ctl<OptionButton>("optConvert", 0).Value());
    EXPECT_EQ(dlg.cboPlanes().ListIndex(), 1);
    EXPECT_EQ(dlg.cboLines().ListIndex(), 0);
    EXPECT_EQ(dlg.cboPlanes().List(2), "3: Strike (0-180°)");
    EXPECT_EQ(dlg.cboLines().List(3), "4: Rake angle");
    dlg.Ctl<CommandButton>("OKButton").UserClick();
  });
  EXPECT_EQ(dlg.Response, 6);
  EXPECT_EQ(dlg.DataFormat, "21");
  Run("21", [&] {
    // Indexes 3 and 2 become "43", so the answer carries the user's choice rather than the
    // proposed "21".
    dlg.cboPlanes().UserSelect(3);
    dlg.cboLines().UserSelect(2);
    dlg.Ctl<CommandButton>("OKButton").UserClick();
  });
  EXPECT_EQ(dlg.Response, 6);
  EXPECT_EQ(dlg.DataFormat, "43");
}

TEST_F(NonCompatibleDialog, OtherAnswers) {
  struct Case {
    const char* what;
    // The cases are generic lambdas, so the type of d is dependent and their calls need the
    // template keyword before Ctl; without it the angle bracket would parse as a comparison.
    std::function<void(frmDialog_NonComptaibleDataFormat&)> act;
    long response;
    const char* format;
  };
  const Case cases[] = {
      {"save anyway", [](auto& d) {
         d.template Ctl<OptionButton>("optConvert", 1).UserClick();
         d.template Ctl<CommandButton>("OKButton").UserClick();
       }, 5, "34"},
      {"cancel option", [](auto& d) {
         d.template Ctl<OptionButton>("optConvert", 2).UserClick();
         d.template Ctl<CommandButton>("OKButton").UserClick();
       }, 2, "34"},
      {"cancel button", [](auto& d) { d.template Ctl<CommandButton>("CancelButton").UserClick(); }, 2, "34"},
      {"title bar", [](auto& d) { d.UserClose(); }, 2, "34"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from the convert answer proves that every way out writes Response itself. If
    // closing by the title bar left it alone, the caller would read a stale 6 and convert the
    // data.
    dlg.Response = 6;  // left from an earlier use
    Run("34", [&] { c.act(dlg); });
    EXPECT_EQ(dlg.Response, c.response);
    // None of these answers may alter the format passed in.
    EXPECT_EQ(dlg.DataFormat, c.format);
  }
}

// A list without a selection contributes no digit to the result. With "51" the 5 has no matching
// entry, so planes stays at -1, and OK returns the single character "1" while still answering
// convert. Callers therefore cannot assume that DataFormat has two characters.
TEST_F(NonCompatibleDialog, ADigitOutsideOneToFourLeavesItsListUnselected) {
  Run("51", [&] {
    EXPECT_EQ(dlg.cboPlanes().ListIndex(), -1);
    EXPECT_EQ(dlg.cboLines().ListIndex(), 0);
    dlg.Ctl<CommandButton>("OKButton").UserClick();
  });
  EXPECT_EQ(dlg.Response, 6);
  EXPECT_EQ(dlg.DataFormat, "1");
}

class IdDialog : public ::testing::Test {
 protected:
  frmDialog_DataIdInitialize dlg;
  void Run(std::function<void()> act) {
    // As in the other fixture, the callback has to be in place before Show and has to close the
    // dialog.
    Application::ScopedModalLoop loop([&](Form&) { act(); });
    dlg.Show(vbModal);
  }
};

TEST_F(IdDialog, RenumberAddPrefixAndCancel) {
  dlg.IdPrefix("BR");
  dlg.IdIndex(12);
  dlg.validateData(false);
  Run([&] {
    EXPECT_TRUE(dlg.Ctl<CommandButton>("OKButton").HasFocus());
    // One prefix set by the caller fills both boxes, the upper for renumbering and the lower for
    // adding a prefix.
    EXPECT_EQ(dlg.Ctl<TextBox>("txtIdPrefix", 0).Text(), "BR");
    EXPECT_EQ(dlg.Ctl<TextBox>("txtIdPrefix", 1).Text(), "BR");
    EXPECT_EQ(dlg.Ctl<TextBox>("txtIdIndex").Text(), "12");
    EXPECT_EQ(dlg.Ctl<CheckBox>("chkValidateData").Value(), vbUnchecked);
    auto& idx = dlg.Ctl<TextBox>("txtIdIndex");
    idx.UserClick();
    idx.UserSetText("4x");  // not numeric: the last number stays
    idx.UserSetText("40");
    // The trailing letter makes the text non-numeric, so the index stays at 40, the last number
    // accepted, and not at the initial 12.
    idx.UserSetText("40a");
    auto& p0 = dlg.Ctl<TextBox>("txtIdPrefix", 0);
    p0.UserClick();
    p0.UserSetText("KL");
    dlg.Ctl<CheckBox>("chkValidateData").UserClick();
    dlg.Ctl<CommandButton>("OKButton").UserClick();
  });
  // OK after working in the upper prefix box means renumbering, and strIdPrefix takes that box's
  // text even though the lower box was filled with "BR".
  EXPECT_EQ(dlg.Response(), "ChangeID");
  EXPECT_EQ(dlg.strIdPrefix, "KL");
  EXPECT_EQ(dlg.IdIndex(), 40);
  EXPECT_TRUE(dlg.validateData());

  // Enter in the lower prefix box adds the prefix.
  frmDialog_DataIdInitialize add;
  add.IdPrefix("BR");
  {
    Application::ScopedModalLoop loop([&](Form&) {
      auto& p1 = add.Ctl<TextBox>("txtIdPrefix", 1);
      p1.UserClick();
      // Bold type follows the click: entering the lower box marks frame 1 and leaves frame 0
      // plain.
      EXPECT_TRUE(add.Ctl<forms::Frame>("FrmID", 1).FontBold());
      EXPECT_FALSE(add.Ctl<forms::Frame>("FrmID", 0).FontBold());
      p1.UserSetText("N");
      p1.UserKeyDown(vbKeyReturn);
    });
    add.Show(vbModal);
  }
  EXPECT_EQ(add.Response(), "AddPrefix");
  EXPECT_EQ(add.strIdPrefix, "N");

  // A new dialog for each way of closing keeps an earlier Response from hiding one that was never
  // set.
  frmDialog_DataIdInitialize cancel;
  {
    Application::ScopedModalLoop loop([&](Form&) { cancel.Ctl<CommandButton>("CancelButton").UserClick(); });
    cancel.Show(vbModal);
  }
  EXPECT_EQ(cancel.Response(), "Cancel");
  frmDialog_DataIdInitialize closed;
  {
    Application::ScopedModalLoop loop([&](Form&) { closed.UserClose(); });
    closed.Show(vbModal);
  }
  // Closing by the title bar leaves Response empty instead of "Cancel", so a caller must treat
  // both values as no action.
  EXPECT_EQ(closed.Response(), "");
}

TEST(DataSheetDialogsQt, OpenUnderTheBackendWithoutOverlaps) {
  QtBackend::InstallForms();
  frmDialog_DataFormatConversion conversion;
  frmDialog_NonComptaibleDataFormat question;
  frmDialog_DataIdInitialize ids;
  for (Form* f : std::initializer_list<Form*>{&conversion, &question, &ids}) {
    SCOPED_TRACE(f->Name());
    ASSERT_NO_THROW(f->Show());
    QtBackend::Attach(*f);
    // Pending Qt events are handled before anything is measured, so the checks see the window
    // after it has reacted to being shown and attached.
    QApplication::processEvents();
    // The predicate answers false for whatever pair it is given, and the expected list is empty,
    // so a single reported overlap fails the test.
    EXPECT_EQ(datasheet_test::Overlaps(*f, [](const Control&, const Control&) { return false; }),
              std::vector<std::string>{});
    // Every shown control lies inside the window's inner area.
    for (const Control* c : f->Controls()) {
      // Controls inside a container are skipped because their Left and Top count from that
      // container, not from the form whose inner size is compared here.
      if (c->Container() || !datasheet_test::Shown(*c)) continue;
      EXPECT_LE(c->Left() + c->Width(), f->ScaleWidth()) << c->Name();
      EXPECT_LE(c->Top() + c->Height(), f->ScaleHeight()) << c->Name();
    }
    f->UnloadForm();
  }
}

}  // namespace
