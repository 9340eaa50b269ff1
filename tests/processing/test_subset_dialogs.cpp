// The three subset dialogs through the control model: the index change dialog (texts, defaults,
// keys, Apply per page, settings), the rejected-data index dialog and the index transfer dialog,
// with the worksheet commands that open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_RejectedData.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "processing/cProcessingIndexCommands.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "support/CaptionFit.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cProcessingTabDriver.h"
#include "support/EditSolution.h"

namespace {

namespace pg = ProcessingGridColumns;

// Shared fixture. Members are built in declaration order, so the settings store and the message
// box are in place as services before the worksheet exists, and they outlive it because
// destruction runs the other way. Moving fx above the guards would build the sheet without them.
class SubsetDialogs : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  // Indexes in these tests are written major, comma, minor, as in "1,0". The separator is fixed
  // here so that the results do not depend on the machine's locale.
  ScopedDecimalSeparator comma{","};
  processing_test::ProcessingSheetFixture fx;
  // Bound to a member of fx, so it has to stay declared after it.
  frmOrvaneProcessingSheet& sheet = fx.sheet;

  // Every test starts from a visible sheet with three rows that all carry index "1,0". A test that
  // expects another index has therefore changed it itself.
  SubsetDialogs() {
    sheet.Show();
    fx.FillSelected({processing_test::Fault("F1", "60", "090", "60", "090", "N", "1,0"),
                     processing_test::Fault("F2", "60", "090", "60", "090", "N", "1,0"),
                     processing_test::Fault("F3", "60", "090", "60", "090", "N", "1,0")});
  }
  // Goes through the menu command, so the presets taken from the grid and the View menu run as
  // they do for a user. The reference stays usable after the dialog unloads; tests call IsLoaded()
  // on it afterwards.
  frmDialog_SubsetIndexChange& Open() {
    sheet.Ctl<forms::Menu>("mnuDataChangeSubsetIndex").UserClick();
    return sheet.IndexCommandsPart().SubsetIndexChangeDialog();
  }
};

TEST_F(SubsetDialogs, TheIndexChangeDialogShowsItsTextsAndDefaults) {
  frmDialog_SubsetIndexChange& d = Open();
  EXPECT_TRUE(d.Visible());
  EXPECT_TRUE(sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetIndexChange));
  EXPECT_EQ(d.Caption(), "Change / Assess Subset Indexes in function of");
  EXPECT_EQ(d.SSTIndexChange.Tab(), 0);
  // Texts are compared character by character, so the leading blank of " Striae Intensity" counts.
  const char* const tabs[] = {"Arbitrary", "Kinematic", "Slip Sense", "Conf. Level",
                              "Weight", "Activation", " Striae Intensity", "Query"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(d.SSTIndexChange.TabCaption(i), tabs[i]);
  EXPECT_EQ(d.Ctl<forms::CommandButton>("cmdApplyClose", 0).Caption(), "Apply && Close");
  EXPECT_EQ(d.Ctl<forms::CommandButton>("cmdApplyClose", 3).Caption(), "Apply & Close");
  EXPECT_EQ(d.Ctl<forms::CommandButton>("cmdDesactivateAll", 4).Caption(), "Deactivate all");
  EXPECT_EQ(d.Ctl<forms::Label>("lblSlipSense", 2).Caption(), "ND - Normal Dextal");
  // The long run of blanks is part of the layout: the old-index box is drawn over it. Shortening
  // it breaks the geometry test at the end, which measures the box against these blanks.
  EXPECT_EQ(d.Ctl<forms::OptionButton>("optArbitrarySubsetChange", 2).Caption(),
            " Full Index                       into New Full Index");
  EXPECT_EQ(d.Ctl<forms::OptionButton>("optArbitrarySubsetChange", 3).Caption(),
            "Minor Indexes of given Major Index                    into");
  EXPECT_EQ(d.Ctl<forms::TextBox>("txtNewIndex", 2).Text(), "0,0");
  EXPECT_EQ(d.Ctl<forms::ComboBox>("cmbOldIndex", 3).Text(), "0");
  EXPECT_EQ(d.Ctl<forms::ComboBox>("cmbOldIndex", 4).List(0), "Any");
  EXPECT_EQ(d.cmbQueryTarget.Text(), "Comments");
  EXPECT_EQ(d.ActionSelected, 2);
  // Criterion defaults, "X" = -1.
  EXPECT_EQ(d.PlaneIndex, (std::vector<int>{-1, 0, 1, 2, 3, -1, 9, -1}));
  EXPECT_EQ(d.FaultIndex, (std::vector<int>{-1, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(d.LineIndex, (std::vector<int>{-1, -1, -1, -1, -1, -1, 9}));
  EXPECT_EQ(d.SlipSenseIndex, (std::vector<int>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(d.QueryIndex, (std::vector<int>{-1, -1, 1}));
  EXPECT_EQ(d.Ctl<forms::ComboBox>("cmbPlane", 5).Text(), "X");
}

// Expected presets: the range 2 to 4 with the menu ticked gives 0. A single row gives 2 when
// non-selected subsets are shown and 1 when they are not. The upward range 4 to 2 with the menu
// unticked gives 1, the same as a single row.
TEST_F(SubsetDialogs, TheApplyToChoiceIsPresetFromTheGridSelectionAndTheViewMenu) {
  auto& grid = sheet.Ctl<forms::Grid>("DataNew");
  auto& showAll = sheet.Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets");
  struct Case {
    int row, rowSel;
    bool shown;
    int expected;
  };
  for (const Case& c : {Case{2, 4, true, 0}, Case{3, 3, true, 2}, Case{3, 3, false, 1}, Case{4, 2, false, 1}}) {
    grid.Row(c.row);
    grid.RowSel(c.rowSel);
    showAll.Checked(c.shown);
    // The dialog is not closed between cases, so the preset has to be worked out on each menu
    // click and not just when the form loads.
    frmDialog_SubsetIndexChange& d = Open();
    EXPECT_EQ(d.ApplyTo(), c.expected);
    EXPECT_TRUE(d.Ctl<forms::OptionButton>("optApplyTo", c.expected).Value());
  }
}

TEST_F(SubsetDialogs, EachPageRaisesItsRequestAndTheWorksheetCarriesItOut) {
  frmDialog_SubsetIndexChange& d = Open();
  d.ApplyTo(0);
  auto& grid = sheet.Ctl<forms::Grid>("DataNew");
  // Row and RowSel are set to the same row, which limits the selection to the one row whose index
  // is checked below.
  grid.Row(pg::kFirstDataRow);
  grid.RowSel(pg::kFirstDataRow);
  grid.TextMatrix(pg::kFirstDataRow, pg::colSense, "NX");
  d.SSTIndexChange.UserSelectTab(2);
  // The choice differs from this combo's default of 1, so the result shows that the user's
  // selection was sent. The row goes from "1,0" to "1,4": the major index is kept and only the
  // minor one is replaced.
  d.Ctl<forms::ComboBox>("cmbSlipSense", 1).UserSelect(5);  // "4"
  d.Ctl<forms::CommandButton>("cmdApplySeparation", 2).UserClick();
  EXPECT_EQ(grid.TextMatrix(pg::kFirstDataRow, pg::colWorkingIndex), "1,4");
  EXPECT_TRUE(d.Visible()) << "Apply keeps the dialog open";

  // Desactivate all on the kinematic page: -1 everywhere, "U - Undefined" of the planes included.
  std::vector<int> plane, fault, line;
  // From here the kinematic request ends in the test instead of changing the grid. The arrays
  // arrive by reference, so they are copied for checking after the dialog has closed.
  d.ApplyKinematicSeparation = [&](int&, std::vector<int>& p, std::vector<int>& f, std::vector<int>& l) {
    plane = p, fault = f, line = l;
  };
  d.SSTIndexChange.UserSelectTab(1);
  EXPECT_EQ(d.fraApplyTo.Caption(), "Apply to Major Subsets");
  // The button index equals the page index, here 1. Deactivate all has to come before Apply &
  // Close, because the latter both raises the request and unloads the form.
  d.Ctl<forms::CommandButton>("cmdDesactivateAll", 1).UserClick();
  d.Ctl<forms::CommandButton>("cmdApplyClose", 1).UserClick();
  // Lengths 8 and 7 match the default arrays, so element 0 is covered as well.
  EXPECT_EQ(plane, std::vector<int>(8, -1));
  EXPECT_EQ(fault, std::vector<int>(7, -1));
  EXPECT_EQ(line, std::vector<int>(7, -1));
  EXPECT_FALSE(d.IsLoaded());
  EXPECT_FALSE(sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetIndexChange));

  // Opened again: loaded anew, every choice back to its default.
  frmDialog_SubsetIndexChange& again = Open();
  // This element was -1 after Deactivate all; reading 0 again shows that loading restores the
  // defaults. The frame caption is likewise back to the plain text of the first page.
  EXPECT_EQ(again.PlaneIndex[1], 0);
  EXPECT_EQ(again.fraApplyTo.Caption(), "Apply to");
  again.SSTIndexChange.UserSelectTab(3);
  EXPECT_EQ(again.fraApplyTo.Caption(), "Apply to Subsets");
  again.CancelButton.UserClick();
  EXPECT_FALSE(sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetIndexChange));
}

TEST_F(SubsetDialogs, IndexKeysAndEnterOnTheArbitraryPage) {
  frmDialog_SubsetIndexChange& d = Open();
  // Records the last request. Action -1 and count 0 mean that none has been raised, which lets the
  // test tell a silent Enter from one that sends.
  struct Sent {
    int action = -1;
    std::string oldIndex, newIndex;
    std::array<bool, 2> boxes{};
    int count = 0;
  } sent;
  d.ApplyArbitrarySeparation = [&](int&, int& a, std::string& o, std::string& n, std::array<bool, 2>& b) {
    // The right-hand side is built completely before it is assigned, so sent.count + 1 still reads
    // the previous count.
    sent = {a, o, n, b, sent.count + 1};
  };
  auto& oldBox = d.Ctl<forms::TextBox>("txtOldIndex", 2);
  auto& newBox = d.Ctl<forms::TextBox>("txtNewIndex", 2);
  oldBox.UserClick();
  oldBox.UserType("é.3x\r");
  EXPECT_EQ(oldBox.Text(), "2,3") << "é is 2, '.' the separator, x dropped";
  EXPECT_EQ(sent.count, 0) << "Enter in the old index does nothing";
  newBox.UserClick();
  // The box loads with "0,0", and none of that is left after typing, so the input replaces the old
  // text. "45" has no separator; Enter turns it into major 4 and minor 5 before the request goes
  // out, which is why the handler already receives "4,5".
  newBox.UserType("45\r");
  EXPECT_EQ(newBox.Text(), "4,5") << "normalised on Enter";
  ASSERT_EQ(sent.count, 1);
  EXPECT_EQ(sent.action, 2);
  EXPECT_EQ(sent.oldIndex, "2,3");
  EXPECT_EQ(sent.newIndex, "4,5");
  // Mode 3 disables the two boxes; Apply still sends their states.
  d.Ctl<forms::ComboBox>("cmbOldIndex", 3).UserClick();
  EXPECT_EQ(d.ActionSelected, 3);
  EXPECT_FALSE(d.Ctl<forms::CheckBox>("chkChangeIndex", 0).Enabled());
  // The positions differ between the two lists: 0 in the old-index list is "Any", while 5 in the
  // new-index list is the digit 5.
  d.Ctl<forms::ComboBox>("cmbOldIndex", 3).UserSelect(0);
  d.Ctl<forms::ComboBox>("cmbNewIndex", 3).UserSelect(5);
  d.Ctl<forms::CommandButton>("cmdApplySeparation", 0).UserClick();
  EXPECT_EQ(sent.action, 3);
  EXPECT_EQ(sent.oldIndex, "Any");
  EXPECT_EQ(sent.newIndex, "5");
  EXPECT_EQ(sent.boxes, (std::array<bool, 2>{true, true}));
}

TEST_F(SubsetDialogs, TheTwoBoxesWriteTheirKeysAndLoadCheckedAgain) {
  frmDialog_SubsetIndexChange& d = Open();
  auto& solutions = d.Ctl<forms::CheckBox>("chkChangeIndex", 1);
  solutions.UserClick();
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "ApplyIndexChangeToSolutions", ""), "False");
  solutions.UserClick();
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "ApplyIndexChangeToSolutions", ""), "True");
  // The third click leaves "False" in the store on purpose. With "True" there, a box that loads
  // checked would not show whether the stored value had been read.
  solutions.UserClick();
  d.CancelButton.UserClick();
  frmDialog_SubsetIndexChange& again = Open();
  EXPECT_EQ(again.Ctl<forms::CheckBox>("chkChangeIndex", 1).Value(), 1);
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "ApplyIndexChangeToSolutions", ""), "False")
      << "loading writes nothing";
}

TEST_F(SubsetDialogs, EnterInTheQueryTextApplies) {
  frmDialog_SubsetIndexChange& d = Open();
  std::string text;
  bool matchCase = false;
  int object = -1;
  // Only the object, the text and the case flag are kept. The handler has to be set before the
  // typing below, since the final Enter raises the request at once.
  d.ApplyQuerySeparation = [&](int&, int& o, int&, std::string& t, bool& m, std::vector<int>&) {
    object = o, text = t, matchCase = m;
  };
  d.SSTIndexChange.UserSelectTab(7);
  d.cmbQueryObject.UserSelect(2);
  d.chkMatchCase.UserClick();
  d.txtQueryText.UserClick();
  d.txtQueryText.UserType("fault zone\r");
  EXPECT_EQ(text, "fault zone");
  EXPECT_EQ(object, 2);
  EXPECT_TRUE(matchCase);
}

// ---- Rejected-data index ----------------------------------------------------------------------------

TEST_F(SubsetDialogs, TheRejectedDataDialogPreselectsAndRefusesWhatIsNoDigit) {
  struct Case {
    int in;
    int selected;
  };
  // Values outside 0 to 9 fall back to 9 and are not clamped to the nearest end: -3 gives 9, not
  // 0, and 12 gives 9 too. The valid 0 is kept and not taken for a missing value.
  for (const Case& c : {Case{9, 9}, Case{-3, 9}, Case{4, 4}, Case{0, 0}, Case{12, 9}}) {
    SCOPED_TRACE(c.in);
    frmDialog_RejectedData d;
    d.IndexRejectedData(c.in);
    // Plays the user while Show(vbModal) runs, so it must be in place before that call and must
    // end by closing the dialog.
    forms::Application::ScopedModalLoop loop([&](forms::Form&) {
      EXPECT_EQ(d.cmbRejectedIndex.Text(), std::to_string(c.selected));
      d.OKButton.UserClick();
    });
    d.Show(forms::vbModal);
    EXPECT_EQ(d.Response(), "OK");
    EXPECT_EQ(d.IndexRejectedData(), c.selected);
  }
  {
    frmDialog_RejectedData d;
    d.IndexRejectedData(9);
    // Closing by the window leaves Response() empty, which is how a caller tells it from OK. The
    // two solution choices keep their defaults: active on, all off.
    forms::Application::ScopedModalLoop loop([&](forms::Form&) { d.UserClose(); });
    d.Show(forms::vbModal);
    EXPECT_EQ(d.Response(), "");
    EXPECT_FALSE(d.ApplyToAllSolutions());
    EXPECT_TRUE(d.ApplyToActiveSolution());
  }
  {
    frmDialog_RejectedData d;
    d.IndexRejectedData(9);
    forms::Application::ScopedModalLoop loop([&](forms::Form&) {
      d.cmbRejectedIndex.UserType("12");
      // A text that is no single digit reads as -1. OK then shows one message and keeps the dialog
      // open, so the same modal run can go on to a valid choice and a second OK.
      EXPECT_EQ(d.IndexRejectedData(), -1);
      d.OKButton.UserClick();
      EXPECT_TRUE(d.Visible()) << "two digits are refused";
      EXPECT_EQ(box.Count(), 1);
      d.cmbRejectedIndex.UserSelect(3);
      d.OKButton.UserClick();
    });
    d.Show(forms::vbModal);
    EXPECT_EQ(d.Response(), "OK");
    EXPECT_EQ(d.IndexRejectedData(), 3);
  }
}

TEST_F(SubsetDialogs, CtrlMSetsTheIndexAndRewritesTheSolutionsAsked) {
  // A count of 2 gives the loops indexes 0 to 2. Entry 0 is filled like the others, but is
  // expected to stay unchanged even when all solutions are rewritten.
  sheet.Solutions().Count(2);
  const auto params = [this] {
    for (int i = 0; i <= 2; ++i) EditSolution(sheet.Solutions(), i, [](SolutionRecord& r) { r.processParam = "9 F5 W1"; });
  };
  params();
  struct Case {
    bool all, active;
    std::vector<std::string> expected;
  };
  // The case that rewrites nothing comes first because the loop never clears Modified(). In the
  // second case only the leading 9 becomes 6; "F5 W1" is carried over as it is.
  const Case cases[] = {{false, false, {"9 F5 W1", "9 F5 W1", "9 F5 W1"}},
                        {true, true, {"9 F5 W1", "6 F5 W1", "6 F5 W1"}}};
  for (const Case& c : cases) {
    params();
    forms::Application::ScopedModalLoop loop([&](forms::Form& f) {
      auto& d = dynamic_cast<frmDialog_RejectedData&>(f);
      EXPECT_EQ(d.Caption(), "Minor Index for Rejected data");
      d.cmbRejectedIndex.UserSelect(6);
      // The dialog opens with "all" off and "active" on, so a box is clicked only where the case
      // wants the opposite.
      if (c.all) d.chkApplyToSolutions(0).UserClick();
      if (!c.active) d.chkApplyToSolutions(1).UserClick();
      d.OKButton.UserClick();
    });
    sheet.Ctl<forms::Menu>("mnuDataIndexRejectedData").UserClick();
    EXPECT_EQ(sheet.Options().IndexRejectedData, 6);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(sheet.Solutions().Solution(i).processParam, c.expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(sheet.Solutions().Modified(), c.all);
    // Back to 9, so that the next case has a real change to make and the cancel check below has a
    // value different from its choice of 2.
    ChangeOptions(sheet, [&](ProcessingOptionValues& v) { v.IndexRejectedData = 9; });
  }
  // Cancel: nothing changes.
  forms::Application::ScopedModalLoop loop([&](forms::Form& f) {
    auto& d = dynamic_cast<frmDialog_RejectedData&>(f);
    d.cmbRejectedIndex.UserSelect(2);
    d.CancelButton.UserClick();
  });
  sheet.Ctl<forms::Menu>("mnuDataIndexRejectedData").Click();
  EXPECT_EQ(sheet.Options().IndexRejectedData, 9);
}

// The index is an option shared by the open worksheets: a change made from the first must reach
// the second one's captions, tree colours and reject command.
TEST_F(SubsetDialogs, CtrlMWithASecondFileOpenRecaptionsAndReddensBothWithoutReprocessing) {
  processing_test::ProcessingSheetFixture second;
  second.sheet.Show();
  second.FillSelected({processing_test::Fault("G1", "60", "090", "60", "090", "N", "2,8")});
  // The trees have to be filled before the command runs, because their nodes are what it
  // recolours.
  for (frmOrvaneProcessingSheet* s : {&sheet, &second.sheet}) {
    s->SubsetTree().Fill();
    s->MarkSelectedData(false);
  }
  std::vector<std::string> trace;
  // Tracing starts after the setup, so the list holds only what the dialog's OK sets off.
  for (frmOrvaneProcessingSheet* s : {&sheet, &second.sheet})
    s->TabDriverPart().TabRunTrace([&](const std::string& call) { trace.push_back(call); });
  forms::Application::ScopedModalLoop loop([&](forms::Form& f) {
    auto& d = dynamic_cast<frmDialog_RejectedData&>(f);
    d.cmbRejectedIndex.UserSelect(8);
    d.OKButton.UserClick();
  });
  sheet.Ctl<forms::Menu>("mnuDataIndexRejectedData").UserClick();
  for (frmOrvaneProcessingSheet* s : {&sheet, &second.sheet}) {
    EXPECT_EQ(s->Options().IndexRejectedData, 8);
    EXPECT_EQ(s->Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(), "&Reject current data (->8)");
    EXPECT_EQ(s->Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Caption(), "&Reject current data (->8)");
  }
  forms::TreeNode* eight = second.sheet.Ctl<forms::TreeView>("tvwSubsetManager").Node("Subset2,8");
  ASSERT_NE(eight, nullptr);
  EXPECT_FALSE(eight->Checked());
  // Red is in the low byte of these colours, so 0x0000FF is red. The node for minor 8 turns red
  // and unchecked, while the one for minor 9 is white now that 9 no longer marks rejected data.
  EXPECT_EQ(eight->BackColor(), 0x0000FFu);
  EXPECT_EQ(sheet.Ctl<forms::TreeView>("tvwSubsetManager").Node("Subset1,9")->BackColor(), 0xFFFFFFu);
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "IndexRejectedData", ""), "8");
  EXPECT_TRUE(trace.empty()) << "no worksheet is reprocessed";
  // The reject command of the second worksheet now sends rows to minor 8.
  auto& g = second.sheet.Ctl<forms::Grid>("DataNew");
  // The row was loaded as "2,8", so it is moved to "2,1" first; otherwise the final check would
  // pass without the command doing anything.
  g.TextMatrix(pg::kFirstDataRow, pg::colWorkingIndex, "2,1");
  g.Row(pg::kFirstDataRow);
  g.RowSel(pg::kFirstDataRow);
  second.sheet.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").UserClick();
  EXPECT_EQ(g.TextMatrix(pg::kFirstDataRow, pg::colWorkingIndex), "2,8");
}

// ---- Transfer -------------------------------------------------------------------------------------

TEST_F(SubsetDialogs, TheTransferDialogShowsTheRowsChoiceAndRaisesModeZeroUntouched) {
  auto& grid = sheet.Ctl<forms::Grid>("DataNew");
  grid.Row(2);
  grid.RowSel(2);
  sheet.Ctl<forms::Menu>("mnuDataTransferSubsetIndex").UserClick();
  frmDialog_SubsetIndexTransfer& d = sheet.IndexCommandsPart().SubsetIndexTransferDialog();
  EXPECT_EQ(d.Caption(), "Transfer Subset Indexes");
  EXPECT_TRUE(d.Applies(0).Value()) << "one row: All";
  EXPECT_TRUE(d.Transfer(0).Value());
  int mode = -1, applyTo = -1;
  // Both values start at -1, so the zeros checked below can only come from the handler.
  d.ApplyIndexChange = [&](int m, int a) { mode = m, applyTo = a; };
  d.OKButton.UserClick();
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(applyTo, 0);
  EXPECT_FALSE(d.IsLoaded());
  // Only RowSel moves; Row is still 2, so the selection now spans rows 2 and 3.
  grid.RowSel(3);
  sheet.Ctl<forms::Menu>("mnuDataTransferSubsetIndex").Click();
  EXPECT_TRUE(d.Applies(1).Value()) << "several rows: Selected";
  d.Transfer(2).UserClick();
  // Clears the 0 left by the first OK, so that a request raised by Cancel would show.
  mode = -1;
  d.CancelButton.UserClick();
  EXPECT_EQ(mode, -1) << "Cancel raises nothing";
}

}  // namespace

// ---- Under the Qt backend -------------------------------------------------------------------------

namespace {

// Pairs of widgets shown side by side in one parent that overlap, except the old-index boxes of
// the arbitrary page, which sit in the gap their option button's caption leaves for them.
std::vector<std::string> ShownOverlaps(const forms::Form& f, QtFormView& view) {
  // isVisible() is false when any parent is hidden, so controls on the other tab pages drop out
  // here. Menus and controls without a view or width are skipped too.
  std::vector<std::pair<const forms::Control*, QWidget*>> shown;
  for (const forms::Control* c : f.Controls()) {
    if (dynamic_cast<const forms::Menu*>(c)) continue;
    QtControlView* v = view.ViewOf(*c);
    if (v && v->Widget()->isVisible() && v->Widget()->width() > 0) shown.push_back({c, v->Widget()});
  }
  // The index must match as well: an old-index box that runs into the option button of another
  // mode is still reported. The caller tries both orders, since either control may come first.
  auto gap = [](const forms::Control& a, const forms::Control& b) {
    return (a.Name() == "txtOldIndex" || a.Name() == "cmbOldIndex") && b.Name() == "optArbitrarySubsetChange" &&
           a.Index() == b.Index();
  };
  std::vector<std::string> out;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      auto [a, wa] = shown[i];
      auto [b, wb] = shown[j];
      // geometry() is relative to the parent, so rectangles can only be compared between siblings.
      if (wa->parentWidget() != wb->parentWidget() || gap(*a, *b) || gap(*b, *a)) continue;
      const QRect r = wa->geometry().intersected(wb->geometry());
      // A shared edge one pixel wide is allowed. A control 50 wide at x = 0 and a neighbour at x =
      // 49 meet in one column and pass; at x = 48 they share two and are reported if the common
      // height also exceeds 1.
      if (r.width() > 1 && r.height() > 1)
        out.push_back(a->Name() + "(" + std::to_string(a->Index()) + ") / " + b->Name() + "(" +
                      std::to_string(b->Index()) + ")");
    }
  return out;
}

}  // namespace

TEST_F(SubsetDialogs, TheThreeDialogsOpenWithoutOverlapAndWithTheirCaptionsWhole) {
  QtBackend::InstallForms();
  frmDialog_SubsetIndexChange& change = Open();
  QtFormView& view = QtBackend::Attach(change);
  for (int page = 0; page < 8; ++page) {
    SCOPED_TRACE(page);
    // The page is changed in the model, Sync() brings the widgets up to date, and processEvents()
    // lets Qt handle what is pending. Measuring before these steps could read the geometry of the
    // previous page.
    change.SSTIndexChange.Tab(page);
    view.Sync();
    QApplication::processEvents();
    EXPECT_EQ(ShownOverlaps(change, view), std::vector<std::string>{});
    EXPECT_EQ(caption_fit::Misfits(change), std::vector<std::string>{});
    for (const forms::Control* c : change.Controls()) {
      QtControlView* v = view.ViewOf(*c);
      if (!v || !v->Widget()->isVisible()) continue;
      EXPECT_TRUE(QRect(QPoint(0, 0), v->Widget()->parentWidget()->size()).contains(v->Widget()->geometry()))
          << c->Name() << "(" << c->Index() << ") leaves its container";
    }
  }
  // Each old-index box lies inside the blanks of its option's caption.
  change.SSTIndexChange.Tab(0);
  view.Sync();
  for (int mode : {0, 2, 3, 4}) {
    auto* option = qobject_cast<QRadioButton*>(view.ViewOf(change.Ctl<forms::OptionButton>("optArbitrarySubsetChange", mode))->Widget());
    ASSERT_NE(option, nullptr);
    forms::Control* old = change.Find(mode == 2 ? "txtOldIndex" : "cmbOldIndex", mode);
    // Moves the box from the parent's coordinates into the option button's: a box at x = 100 over
    // an option at x = 20 becomes x = 80. This holds because both sit in the same parent.
    const QRect box = view.ViewOf(*old)->Widget()->geometry().translated(-option->geometry().topLeft());
    QStyleOptionButton o;
    o.initFrom(option);
    o.text = option->text();
    // The style tells where the caption starts, to the right of the round indicator, so no fixed
    // offset is assumed.
    const int textLeft = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, option).left();
    const QString text = option->text();
    // Looks for two blanks in a row, so single blanks between words and at the start are passed
    // over. In " Full Index   into ..." it stops at position 11, just after "Index"; the loop
    // below then advances to the "i" of "into".
    const qsizetype blanks = text.indexOf("  ");
    qsizetype after = blanks;
    while (after < text.size() && text[after] == ' ') ++after;
    const QFontMetrics fm(option->font());
    // The box may start no earlier than the end of the text before the gap and end no later than
    // the start of the text after it, both measured in the option's own font.
    EXPECT_GE(box.left(), textLeft + fm.horizontalAdvance(text.left(blanks))) << mode;
    EXPECT_LE(box.right(), textLeft + fm.horizontalAdvance(text.left(after))) << mode;
  }
  change.CancelButton.UserClick();

  sheet.Ctl<forms::Menu>("mnuDataTransferSubsetIndex").Click();
  frmDialog_SubsetIndexTransfer& transfer = sheet.IndexCommandsPart().SubsetIndexTransferDialog();
  QtFormView& tv = QtBackend::Attach(transfer);
  tv.Sync();
  EXPECT_EQ(ShownOverlaps(transfer, tv), std::vector<std::string>{});
  EXPECT_EQ(caption_fit::Misfits(transfer), std::vector<std::string>{});
  transfer.CancelButton.UserClick();

  frmDialog_RejectedData rejected;
  rejected.IndexRejectedData(9);
  // Show(vbModal) returns only once the dialog is closed, so the view is attached and measured
  // from inside the modal loop, and Cancel ends it.
  forms::Application::ScopedModalLoop loop([&](forms::Form&) {
    QtFormView& rv = QtBackend::Attach(rejected);
    rv.Sync();
    EXPECT_EQ(ShownOverlaps(rejected, rv), std::vector<std::string>{});
    EXPECT_EQ(caption_fit::Misfits(rejected), std::vector<std::string>{});
    rejected.CancelButton.UserClick();
  });
  rejected.Show(forms::vbModal);
}
