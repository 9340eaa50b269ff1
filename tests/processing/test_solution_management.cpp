// The solution management window driven through the control model: its texts, the fill of the
// table and its colours, the editor opened by the mouse and the keyboard, deletions and moves,
// the hand-back to the worksheet, the report buttons and the layout that follows the table.
#include <gtest/gtest.h>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "support/EditSolution.h"

using namespace processing_test;

namespace {

constexpr forms::Color kGrey = 0xE0E0E0, kWhite = 0xFFFFFF, kBlue = 0xFFC0C0;

// A worksheet holding solutions 1 to n ("S1" ...) whose texts carry their number, its data file
// named site.ovx, and its management window opened from the Data menu.
class Management : public ::testing::Test {
 protected:
  ScopedDecimalSeparator dot{"."};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  frmDialog_SolutionManagement* d = nullptr;

  void Open(int n) {
    sheet.Lifecycle().FilePathName("/data/site.OVX");
    sheet.sstProcessingCommand([](int&) {});
    sheet.Show();
    sheet.Solutions().Count(n);
    for (int i = 0; i <= n; ++i) {
      const std::string k = std::to_string(i);
      sheet.Solutions().Solution(i, {i == 0 ? "Current solution" : "S" + k,
                                     "Rose  : 1" + k + "/020  30/040  50/060  0.30  0.70 extra", k + ",0", "I" + k,
                                     "C" + k, "P" + k});
    }
    sheet.Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
    d = &sheet.Solutions().ManagementWindow();
  }
  forms::Grid& Grid() { return d->fgrSolutions; }
  std::string Cell(int r, int c) { return Grid().TextMatrix(r, c); }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (int r = 1; r < Grid().Rows(); ++r) out.push_back(Cell(r, 1));
    return out;
  }
  void Select(int row, int rowSel, int col = 1) {
    Grid().UserClickCell(row, col);
    if (rowSel != row) Grid().UserClickCell(rowSel, col, forms::vbLeftButton, forms::vbShiftMask);
  }
  bool PendingState() {
    return !d->cmdApplySolution.Enabled() && !d->cmdApplyAll.Enabled() && !d->cmdApplyUpdateSolution.Enabled() &&
           d->cmdUpdate.Enabled() && d->cmdUpdateClose.Enabled();
  }
};

TEST_F(Management, TextsAndInitialStatesAreTheDesign) {
  Open(0);
  EXPECT_EQ(d->Caption(), "Manage Solutions - [site.ovx]");
  EXPECT_TRUE(d->Visible());
  EXPECT_EQ(sheet.Ctl<forms::Menu>("mnuToolsSolutionManagement").Caption(), "Manage So&lutions");
  EXPECT_EQ(sheet.Ctl<forms::Menu>("mnuToolsSolutionManagement").Shortcut(), "Ctrl+F8");
  struct Text { forms::CommandButton* b; const char* caption; const char* tip; bool enabled; };
  const Text texts[] = {
      {&d->cmdDelete, "Delete", "Delete solution", false},
      {&d->cmdDown, "Move down", "Move the selected row down one position", false},
      {&d->cmdUp, "Move up", "Move selected row up one position", false},
      {&d->cmdApplySolution, "Apply", "Apply selected solution in appropriate processing tab", true},
      {&d->cmdApplyUpdateSolution, "Apply && record changes",
       "Apply selected solution and start recording solution changes in Processing Sheet", true},
      {&d->cmdReportToWord, "Report selected solution", "", true},
      {&d->cmdApplyAll, "Report all solutions", "", true},
      {&d->cmdUpdate, "Update in Process. sheet", "Update solutions in the Processing sheet", false},
      {&d->cmdUpdateClose, "Update and close",
       "Update solutions in the processing sheet and close the Solution management windows", false},
      {&d->cmdRefresh, "Refresh solution table",
       "Refresh solution table according to solution list in the  Processing sheet", true},
      {&d->cmdCancel, "Close",
       "Close Solution management windows without updating the solutions in the Processing sheet", true},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(t.b->Caption(), t.caption);
    EXPECT_EQ(t.b->ToolTipText(), t.tip) << t.caption;
    EXPECT_EQ(t.b->Enabled(), t.enabled) << t.caption;
  }
  EXPECT_EQ(d->chkStereogramOnly.Caption(), "Stereonets only");
  EXPECT_EQ(d->chkStereogramOnly.Value(), 1);
  EXPECT_EQ(d->lblActionsSelected.Caption(), "Actions on selected solution: ");
  EXPECT_EQ(d->lblActionsList.Caption(), "Actions on solution list:");
  EXPECT_EQ(d->fraSolutions.Caption(), "Solution table");
  const char* titles[] = {"N°", "Solution", "Method", "Sigma 1", "Sigma 2", "Sigma 3",
                          "R",  "Psi",      "Subsets", "Init.Data", "Comments"};
  const int widths[] = {300, 1500, 700, 700, 700, 700, 500, 500, 2200, 850, 3000};
  for (int c = 0; c < 11; ++c) {
    EXPECT_EQ(Cell(0, c), titles[c]);
    EXPECT_EQ(Grid().ColWidth(c), widths[c]);
  }
  // No recorded solution: the header and the current solution.
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_EQ(Cell(1, 0), "0");
  EXPECT_EQ(Cell(1, 1), "Current solution");
}

TEST_F(Management, TheFillCutsTheParametersIntoColumnsAndPaintsTheRows) {
  Open(3);
  ASSERT_EQ(Grid().Rows(), 5);
  const char* row3[] = {"2", "S2", "Rose  ", "12/020", "30/040", "50/060", "0.30", "0.70", "2,0", "I2", "C2"};
  for (int c = 0; c < 11; ++c) EXPECT_EQ(Cell(3, c), row3[c]);
  // Row 1 current after the fill: light blue; the others grey where fixed, white where editable.
  EXPECT_EQ(Grid().Row(), 1);
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(Grid().Format(1, c).back, kBlue) << c;
  for (int c : {1, 9, 10}) EXPECT_EQ(Grid().Format(2, c).back, kWhite) << c;
  for (int c = 2; c <= 8; ++c) EXPECT_EQ(Grid().Format(2, c).back, kGrey) << c;
  // A click on row 3 moves the highlight; row 1 goes grey all through.
  Select(3, 3);
  for (int c = 1; c <= 10; ++c) {
    EXPECT_EQ(Grid().Format(3, c).back, kBlue) << c;
    EXPECT_EQ(Grid().Format(1, c).back, kGrey) << c;
  }
  EXPECT_TRUE(d->cmdDelete.Enabled() && d->cmdUp.Enabled() && d->cmdDown.Enabled());
  Select(1, 1);
  EXPECT_FALSE(d->cmdDelete.Enabled() || d->cmdUp.Enabled() || d->cmdDown.Enabled());
  // A shorter record is refilled without surplus rows.
  sheet.Solutions().Count(1);
  d->nSolutions(1);
  d->LoadSolutions();
  EXPECT_EQ(Grid().Rows(), 3);
}

TEST_F(Management, TheEditorOpensByMouseAndKeysAndKeepsWhatWasTyped) {
  Open(2);
  // A first press makes the cell current, a second opens the editor over it with its text.
  Select(2, 2);
  EXPECT_FALSE(d->txtEdit.Visible());
  Grid().UserClickCell(2, 1);
  ASSERT_TRUE(d->txtEdit.Visible());
  EXPECT_EQ(d->txtEdit.Text(), "S1");
  EXPECT_EQ(d->txtEdit.Left(), Grid().Left() + Grid().CellLeft());
  EXPECT_EQ(d->txtEdit.Width(), Grid().CellWidth() - 8);
  Select(3, 3, 9);
  // A letter replaces the text; Escape closes and keeps what was typed.
  Grid().UserKeyPress('x');
  ASSERT_TRUE(d->txtEdit.Visible());
  EXPECT_EQ(d->txtEdit.Text(), "x");
  d->txtEdit.UserType("y");
  d->txtEdit.UserKey(forms::vbKeyEscape);
  EXPECT_FALSE(d->txtEdit.Visible());
  EXPECT_EQ(Cell(3, 9), "xy");
  EXPECT_TRUE(PendingState());
  // Enter, Backspace, Escape and the space open it with the whole text selected.
  for (int key : {13, 8, 27, 32}) {
    SCOPED_TRACE(key);
    Select(2, 2, 1);
    Grid().UserKeyPress(key);
    ASSERT_TRUE(d->txtEdit.Visible());
    EXPECT_EQ(d->txtEdit.Text(), "S1");
    EXPECT_EQ(d->txtEdit.SelStart(), 0);
    EXPECT_EQ(d->txtEdit.SelLength(), 2);
    d->txtEdit.UserKey(forms::vbKeyReturn);
    EXPECT_EQ(Cell(2, 1), "S1");
  }
  // Row 1 is never edited, neither by the mouse nor by a key.
  Select(1, 1);
  Grid().UserClickCell(1, 1);
  Grid().UserKeyPress('z');
  EXPECT_FALSE(d->txtEdit.Visible());
  EXPECT_EQ(Cell(1, 1), "Current solution");
}

// A Comments cell opens its editor at the press that makes it current, the caret after its
// text; what is typed is kept whether the editor is left by Enter or by a click elsewhere, and
// is handed back to the worksheet.
TEST_F(Management, TheFirstPressOnACommentOpensItsEditorAndKeepsWhatIsTyped) {
  Open(3);
  struct Case {
    int row;
    bool byEnter;
  };
  for (const Case c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.row);
    Select(2, 2, 1);
    if (d->txtEdit.Visible()) d->txtEdit.UserKey(forms::vbKeyEscape);
    Grid().UserClickCell(c.row, 10);
    ASSERT_TRUE(d->txtEdit.Visible()) << "the first press opens the comment";
    const std::string before = "C" + std::to_string(c.row - 1);
    EXPECT_EQ(d->txtEdit.Text(), before);
    EXPECT_EQ(d->txtEdit.SelStart(), 2);
    EXPECT_EQ(d->txtEdit.Left(), Grid().Left() + Grid().CellLeft());
    d->txtEdit.UserType(" dextral");
    if (c.byEnter) {
      d->txtEdit.UserKey(forms::vbKeyReturn);
      EXPECT_FALSE(d->txtEdit.Visible());
    } else {
      Grid().UserClickCell(2, 2);
    }
    EXPECT_EQ(Cell(c.row, 10), before + " dextral");
  }
  // The current solution's comment is never edited.
  Grid().UserClickCell(1, 10);
  EXPECT_FALSE(d->txtEdit.Visible());
  d->cmdUpdate.UserClick();
  EXPECT_EQ(sheet.Solutions().Solution(2).comment, "C2 dextral");
  EXPECT_EQ(sheet.Solutions().Solution(3).comment, "C3 dextral");
}

TEST_F(Management, DeleteAndMovesActOnDownwardBlocksAndNeverOnRowOne) {
  Open(4);
  struct Case {
    const char* name;
    int row, rowSel;
    const char* button;
    std::vector<std::string> names;
  };
  const std::vector<std::string> start = {"Current solution", "S1", "S2", "S3", "S4"};
  const Case cases[] = {
      {"down a block", 2, 3, "cmdDown", {"Current solution", "S3", "S1", "S2", "S4"}},
      {"up a block", 4, 5, "cmdUp", {"Current solution", "S1", "S3", "S4", "S2"}},
      {"up from row 2", 2, 2, "cmdUp", start},
      {"down with the last row", 4, 5, "cmdDown", start},
      {"an upward block", 5, 3, "cmdUp", start},
      {"an upward block down", 4, 2, "cmdDown", start},
      {"delete the current row only", 3, 4, "cmdDelete",
       {"Current solution", "S1", "S3", "S4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d->cmdRefresh.UserClick();
    d->LoadSolutions();
    for (auto* b : {&d->cmdApplySolution, &d->cmdApplyAll, &d->cmdApplyUpdateSolution}) b->Enabled(true);
    Select(c.row, c.rowSel);
    d->Ctl<forms::CommandButton>(c.button).UserClick();
    EXPECT_EQ(Names(), c.names);
    EXPECT_TRUE(PendingState());
    // The report of a row position waits for the hand-back too.
    EXPECT_FALSE(d->cmdReportToWord.Enabled());
  }
}

TEST_F(Management, MovedRowFourAboveThreeIsHandedBackWithAllItsTexts) {
  Open(3);
  Select(4, 4);
  d->cmdUp.UserClick();
  EXPECT_EQ(Cell(3, 0), "3");  // numbers stay those of the fill
  d->cmdUpdate.UserClick();
  EXPECT_EQ(sheet.Solutions().Count(), 3);
  EXPECT_EQ(sheet.Solutions().Solution(2).name, "S3");
  EXPECT_EQ(sheet.Solutions().Solution(2).parameters, "Rose  : 13/020  30/040  50/060  0.30  0.70");
  EXPECT_EQ(sheet.Solutions().Solution(2).subsets, "3,0");
  EXPECT_EQ(sheet.Solutions().Solution(2).initData, "I3");
  EXPECT_EQ(sheet.Solutions().Solution(2).comment, "C3");
  EXPECT_EQ(sheet.Solutions().Solution(2).processParam, "P3");
  EXPECT_EQ(sheet.Solutions().Solution(3).processParam, "P2");
  EXPECT_TRUE(sheet.Solutions().Modified());
  EXPECT_TRUE(d->cmdApplySolution.Enabled() && d->cmdUpdate.Enabled());
  auto& list = sheet.Ctl<forms::ComboBox>("cboSolutions");
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(list.List(0), "Current solution (Rose  )");
  EXPECT_EQ(list.List(3), "2 - S3 (Rose  )");
}

TEST_F(Management, HandingBackAfterADeletionShortensTheRecordsAndTheList) {
  Open(3);
  Select(3, 3);
  d->cmdDelete.UserClick();
  d->cmdUpdateClose.UserClick();
  EXPECT_FALSE(d->IsLoaded());
  EXPECT_EQ(sheet.Solutions().Count(), 2);
  EXPECT_EQ(sheet.Solutions().List().size(), 3u);
  auto& list = sheet.Ctl<forms::ComboBox>("cboSolutions");
  ASSERT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.List(2), "1 - S1 (Rose  )");
  EXPECT_EQ(list.List(3), "2 - S3 (Rose  )");
  EXPECT_EQ(list.ListIndex(), 0);
  // Closed, the window keeps its copy: a recording pushes into it, the next opening shows it.
  EditSolution(sheet.Solutions(), 2, [](SolutionRecord& r) { r.comment = "new"; });
  sheet.Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
  EXPECT_EQ(Grid().Rows(), 4);
  EXPECT_EQ(Cell(3, 10), "new");
  EXPECT_FALSE(d->cmdUpdate.Enabled());
}

TEST_F(Management, ApplyAndReportButtonsRaiseTheirEventsWithRowPositions) {
  Open(3);
  std::vector<std::string> events;
  d->ApplySolution = [&](int s, bool u) { events.push_back("Apply " + std::to_string(s) + (u ? " rec" : "")); };
  d->ReportToWord = [&](int s) { events.push_back("Report " + std::to_string(s)); };
  d->ApplyAllSolutions = [&](int a, int b, bool st) {
    events.push_back("All " + std::to_string(a) + "-" + std::to_string(b) + (st ? " st" : ""));
  };
  Select(3, 3);
  d->cmdApplySolution.UserClick();
  d->cmdApplyUpdateSolution.UserClick();
  d->cmdReportToWord.UserClick();
  d->cmdApplyAll.UserClick();
  Grid().UserDblClickCell(3, 2);
  Select(4, 2);
  d->chkStereogramOnly.UserClick();
  d->cmdApplyAll.UserClick();
  EXPECT_EQ(events, (std::vector<std::string>{"Apply 2", "Apply 2 rec", "Apply 2", "Report 2", "All 1-3 st",
                                              "Apply 2 rec", "All 1-3"}));
  EXPECT_EQ(store.GetSetting("Orvane", "SolutionManagement", "StereogramOnly", "?"), "False");
  // The caption follows the selection at a key.
  Grid().UserKeyDown(forms::vbKeyDown, forms::vbShiftMask);
  EXPECT_EQ(d->cmdApplyAll.Caption(), "Report selected solutions");
}

TEST_F(Management, TheLayoutFollowsTheRowsUntilTheUserSizesTheWindow) {
  struct Case { int solutions; int table, buttons, frame, lower, report, window; };
  // The window keeps a margin of 120 below its button row.
  const Case cases[] = {{0, 790, 1075, 1420, 1465, 1345, 2385}, {10, 2950, 3235, 3580, 3625, 3505, 4545},
                        {3, 1510, 1795, 2140, 2185, 2065, 3105}};
  Open(0);
  // The caption and borders of the design's window.
  d->FrameSize(240, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solutions);
    d->nSolutions(c.solutions);
    std::vector<SolutionRecord> copy;
    for (int i = 0; i <= c.solutions; ++i) copy.push_back({"N" + std::to_string(i), "", "", "", "", ""});
    d->Solutions(std::move(copy));
    d->LoadSolutions();
    // Pressed by the user to less than the rows need, the window takes what they need.
    d->UserResize(12360, 1);
    EXPECT_EQ(d->Width(), 12360);
    EXPECT_EQ(Grid().Height(), c.table);
    EXPECT_EQ(d->cmdDelete.Top(), c.buttons);
    EXPECT_EQ(d->cmdReportToWord.Top(), c.buttons);
    EXPECT_EQ(d->fraSolutions.Height(), c.frame);
    EXPECT_EQ(d->cmdUpdate.Top(), c.lower);
    EXPECT_EQ(d->cmdCancel.Top(), c.lower);
    EXPECT_EQ(d->FraReportAllSolutions.Top(), c.report);
    EXPECT_EQ(d->Height(), c.window);
    EXPECT_EQ(d->lblActionsList.Top(), c.lower + 60);
  }
  // Made larger by the user, the window keeps its size and the table takes the room: the frame
  // and the right-hand buttons follow its right edge, the button rows its bottom edge.
  d->UserResize(15000, 9000);
  EXPECT_EQ(d->Width(), 15000);
  EXPECT_EQ(d->Height(), 9000);
  EXPECT_EQ(d->fraSolutions.Width(), 15000 - 240 - 240);
  EXPECT_EQ(Grid().Width(), 15000 - 240 - 240 - 225);
  EXPECT_EQ(d->cmdCancel.Left() + d->cmdCancel.Width(), d->fraSolutions.Left() + d->fraSolutions.Width() - 15);
  EXPECT_EQ(d->cmdUpdate.Top() + d->cmdUpdate.Height() + 120, 9000 - 500);
  EXPECT_EQ(Grid().Height(), 9000 - 500 - 240 - 855);
  // Made smaller than its design or its rows need, it keeps those.
  d->UserResize(9000, 1500);
  EXPECT_EQ(d->Width(), 12360);
  EXPECT_EQ(Grid().Height(), cases[2].table);
  EXPECT_EQ(d->Height(), d->cmdUpdate.Top() + d->cmdUpdate.Height() + 120 + 500);
}

TEST_F(Management, AShorterCopyDropsTheEntriesBeyondIt) {
  frmDialog_SolutionManagement w;
  w.Solutions(std::vector<SolutionRecord>(11, SolutionRecord{"n", "p", "s", "i", "c", "pp"}));
  w.Solutions({SolutionRecord{"Current solution", "", "", "", "x", ""}, SolutionRecord{"One", "", "", "", "", ""}});
  EXPECT_EQ(w.Solution(0).comment, "x");
  EXPECT_EQ(w.Solution(1).name, "One");
  EXPECT_EQ(w.Solution(2), SolutionRecord{});
  EXPECT_EQ(w.Solution(-1), SolutionRecord{});
}

TEST_F(Management, AStoredSwitchThatIsNoBooleanReadsTrue) {
  store.SaveSetting("Orvane", "SolutionManagement", "StereogramOnly", "maybe");
  Open(0);
  EXPECT_EQ(d->chkStereogramOnly.Value(), 1);
  d->cmdCancel.UserClick();
  store.SaveSetting("Orvane", "SolutionManagement", "StereogramOnly", "False");
  sheet.Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
  EXPECT_EQ(d->chkStereogramOnly.Value(), 0);
}

}  // namespace
