// The right dihedron tab as a user drives it after its run: the threshold bar and its counts,
// the enabling of Next and Auto Reject, the separation steps Next, Previous and Auto Reject with
// their undo copy, stored lines and failures, the initial data count, the shared tendency and
// one-by-one switches and the mouse on the result net.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engines/ShearSearchSupport.h"
#include "datasheet/DataGridColumns.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_DiederOptimisationSeparation.h"
#include "platform/forms/OptionButton.h"
#include "processing/frmDialog_GraphicSize.h"
#include "support/TempFolder.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingDiederCommands.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

using processing_test::DataRow;
namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

// Rounding comes first, in double, and the cast to float follows, so the text has the digits of
// the rounded value. The decimal sign is the point that the fixture's dot member sets; comparisons
// with the tab's texts rely on both sides using it.
std::string Shown(double v, int decimals) {
  return mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven(v, decimals)));
}

// n faults of one tensor, ids with a prefix, working index 1,0.
std::vector<DataRow> Faults(const shear_test::KnownTensor& t, int n, const std::string& prefix) {
  std::vector<DataRow> rows = shear_test::FaultsFrom(t, n);
  // Numbering starts at 1: the prefix "F" gives "F1", "F2" and so on. Two calls whose rows go into
  // one grid need different prefixes, or their ids repeat.
  int k = 0;
  for (DataRow& r : rows) {
    r[dg::colId] = r[dg::colIdSortKey] = prefix + std::to_string(++k);
    // Rejected() looks at the last character of the working index. A row starting at "1,0"
    // therefore counts as kept until a separation turns that character into 9.
    r[dg::colSet1WorkSubset] = "1,0";
  }
  return rows;
}

// The order of the members is part of the set-up. C++ builds them from top to bottom and destroys
// them in reverse, so the decimal sign, the settings store and the message box are in place before
// fx builds the worksheet, and outlive it. sheet, grid and engine are references into fx and have
// to follow it.
class DiederTab : public ::testing::Test {
 protected:
  ScopedDecimalSeparator dot{"."};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  std::filesystem::path folder;
  processing_test::ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  forms::Grid& grid = fx.grid;
  cProcessingDiederInterface& engine = sheet.DiederEngine();

  DiederTab() {
    folder = testsupport::MakeTempFolder("orvane_dieder_");
    std::filesystem::create_directories(folder);
    // This code does not create site.ovx. The name gives the solution file its place, and
    // SolutionLines() derives the path from the same name, so the two have to stay equal.
    sheet.Lifecycle().FilePathName((folder / "site.ovx").string());
    sheet.Show();
  }
  ~DiederTab() override { std::filesystem::remove_all(folder); }

  // good faults of a normal regime and bad ones of a reverse regime, all ticked in the tree,
  // and the right dihedron tab shown (its run processes them).
  void Open(int good, int bad) {
    std::vector<DataRow> rows = Faults(shear_test::MakeTensor(80, 10, 5, 100, 0.4), good, "F");
    // The second prefix keeps the ids of the two regimes apart. Open(20, 4) gives F1 to F20
    // followed by X1 to X4, 24 rows in all, the total that several tests count on.
    for (DataRow& r : Faults(shear_test::MakeTensor(5, 100, 80, 10, 0.4), bad, "X")) rows.push_back(r);
    OpenRows(rows);
  }
  void OpenRows(const std::vector<DataRow>& rows) {
    // The order counts: the rows go into the grid before the tree is filled and the data are
    // marked, and the tab comes last because showing it runs the engine on what is marked by then.
    fx.Fill(rows);
    sheet.SubsetTree().Fill();
    sheet.MarkSelectedData(false);
    auto& tabs = sheet.Ctl<forms::TabStrip>("sstProcessing");
    // A test may open data more than once, and from the second time on tab 5 is already in front.
    // Selecting it is then no change of tab, so the click handler is called directly to process
    // the new rows.
    if (tabs.Tab() == 5) sheet.sstProcessing_Click(-2);
    else tabs.UserSelectTab(5);
  }

  forms::VScrollBar& Bar() { return sheet.Ctl<forms::VScrollBar>("vscCDTreshold"); }
  // The default index of -1 is for a control that is not an element of a control array; elements
  // are reached by their own index, from 0 up.
  forms::Label& Label(const char* name, int index = -1) { return sheet.Ctl<forms::Label>(name, index); }
  forms::CommandButton& Button(const char* name) { return sheet.Ctl<forms::CommandButton>(name); }
  forms::Menu& Menu(const char* name) { return sheet.Ctl<forms::Menu>(name); }
  // The elements used here are 0 and 1, the slip tendency pair, 2 and 3, the dilation tendency
  // pair, and 5, the removal one by one.
  forms::CheckBox& Check(int i) { return sheet.Ctl<forms::CheckBox>("chkSmoothing", i); }
  // The count is read from the tab, not from the engine, so that what the user sees is tested.
  // std::stoi throws on a caption without a number, so a run must have written the label first.
  int NonCompatible() { return std::stoi(Label("lblDiederNonCompatibleData").Caption()); }
  // A row is rejected when its working index ends in 9, as "1,9" does. The test for an empty index
  // has to come first, since back() on an empty string is undefined.
  int Rejected() {
    int n = 0;
    for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r) {
      const std::string& index = grid.TextMatrix(r, pg::colWorkingIndex);
      n += !index.empty() && index.back() == '9';
    }
    return n;
  }
  // The snapshot is in row order: element r - FirstDataRow() belongs to grid row r. Comparing two
  // snapshots shows whether a command changed any row, and undoing is checked against them.
  std::vector<std::string> Indexes() {
    std::vector<std::string> v;
    for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r) v.push_back(grid.TextMatrix(r, pg::colWorkingIndex));
    return v;
  }
  // Lines without a recognised kind are left out, and a file that cannot be read counts as 0. The
  // tests compare the count before and after a command, so lines stored by opening the tab do not
  // disturb them.
  int SolutionLines() {
    std::vector<std::string> lines;
    if (!mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath((folder / "site.ovx").string()), lines))
      return 0;
    int n = 0;
    for (const std::string& l : lines) n += !mOrvaneSolutionFile::LineKind(l).empty();
    return n;
  }
  // The busy frame is over: default pointers, the guard clear, the grid drawing.
  void ExpectIdle() {
    EXPECT_EQ(sheet.MousePointer(), forms::vbDefault);
    for (const char* name : {"sstProcessing", "DataNew", "tvwSubsetManager"})
      EXPECT_EQ(sheet.Find(name)->MousePointer(), forms::vbDefault) << name;
    // Left set, this flag would make the threshold bar move without recounting, as the guarded
    // step in the first test shows, and the tab would look alive while its counts stood still.
    EXPECT_FALSE(sheet.Flags().bDiedervscTreshold_ChangeDesactivate);
    EXPECT_TRUE(grid.Redraw());
  }
};

// ---- Threshold and enabling ---------------------------------------------------------------------

TEST_F(DiederTab, TheBarHoldsTheFactorInTenthsAndRecountsUnlessGuarded) {
  Open(20, 4);
  auto& bar = Bar();
  auto& box = sheet.Ctl<forms::TextBox>("txtCDTreshold");
  ASSERT_GT(bar.Max(), 3);
  EXPECT_EQ(bar.Value(), 0);
  // The scale runs downwards: position p stands for the factor (Max - p) / 10. With a Max of 12,
  // position 0 gives 1.2, position 5 gives 0.7 and position 12 gives 0.
  EXPECT_EQ(box.Text(), Shown(bar.Max() / 10.0, 1));

  // Guarded: the bar moves, nothing is recounted.
  const std::string text = box.Text(), count = Label("lblDiederNonCompatibleData").Caption();
  sheet.Flags().bDiedervscTreshold_ChangeDesactivate = true;
  // The guarded step takes the bar off position 0 while the texts stay behind. The loop below
  // starts by scrolling back to 0, which is thus a real move that brings bar and texts together
  // again.
  bar.UserLine(+1);
  EXPECT_EQ(box.Text(), text);
  EXPECT_EQ(Label("lblDiederNonCompatibleData").Caption(), count);
  sheet.Flags().bDiedervscTreshold_ChangeDesactivate = false;

  // Starting at -1 lets the first position pass the comparison with any count, even 0.
  int previous = -1;
  for (int p = 0; p <= bar.Max(); ++p) {
    SCOPED_TRACE(p);
    bar.UserScrollTo(p);
    const double t = (bar.Max() - p) / 10.0;
    EXPECT_EQ(box.Text(), Shown(t, 1));
    // The factor is read back from the text box, so the threshold expected is the one that follows
    // from the figure on display. With a mean of 40, a deviation of 10 and a factor of 1.2 it is
    // 1.2 * 10 + 40 = 52.
    const float k = mOrvaneMain::SingleFromString(box.Text());
    const float threshold = k * engine.Result().CDSD + engine.Result().CDMean;
    EXPECT_EQ(Label("lblDiederTresholdValue").Caption(), Shown(threshold, 2));
    int above = 0;
    // Column 15 holds the row's counting deviation, the figure the net's caption gives after
    // "CD:". The comparison is strict, so a datum lying exactly on the threshold stays compatible.
    for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r)
      above += mOrvaneMain::SingleFromString(grid.TextMatrix(r, 15)) > threshold;
    EXPECT_EQ(NonCompatible(), above);
    // The two counts share out the processed data: with 24 data and 5 above the threshold, the
    // labels read 19 and 5.
    EXPECT_EQ(std::stoi(Label("lblDiederCompatibleData").Caption()), engine.DataCount() - above);
    EXPECT_GE(above, previous) << "a lower threshold never leaves fewer data above it";
    previous = above;
  }
}

TEST_F(DiederTab, NextAndAutoRejectFollowTheNonCompatibleCount) {
  struct Case {
    bool startEnabled;
    const char* count;
    bool next, autoReject;
  };
  // Next follows the count alone. Auto Reject is switched off by a count of 0, but a positive
  // count leaves it as it was: the fourth case starts disabled, and a count of 1 enables Next but
  // not Auto Reject.
  const Case cases[] = {{true, "0", false, false}, {true, "1", true, true},  {true, "7", true, true},
                        {false, "1", true, false}, {false, "0", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + (c.startEnabled ? " from enabled" : " from disabled"));
    // The engine's writer puts the counts on the tab; the label's change follows the value.
    engine.WriteSeparationCounts(-1, 0);
    // The starting state is set after the first write, because that write can itself change the
    // enabling. Its -1 is a count no case uses, so the write that follows is a change of the label
    // in every case, "0" included.
    for (const char* n : {"cmdDiederNextSeparation", "cmdDiederAutomaticSeparation"}) Button(n).Enabled(c.startEnabled);
    for (const char* n : {"mnuNext", "mnuReject"}) Menu(n).Enabled(c.startEnabled);
    engine.WriteSeparationCounts(std::stoi(c.count), 3);
    EXPECT_EQ(Label("lblDiederNonCompatibleData").Caption(), c.count);
    EXPECT_EQ(Button("cmdDiederNextSeparation").Enabled(), c.next);
    EXPECT_EQ(Menu("mnuNext").Enabled(), c.next);
    EXPECT_EQ(Button("cmdDiederAutomaticSeparation").Enabled(), c.autoReject);
    EXPECT_EQ(Menu("mnuReject").Enabled(), c.autoReject);
  }
}

// ---- Next and Previous --------------------------------------------------------------------------

TEST_F(DiederTab, NextSeparatesAtTheThresholdShownAndPreviousStepsBack) {
  Open(20, 4);
  const std::vector<std::string> before = Indexes();
  // A lower threshold than the top one, with more data above it.
  Bar().UserScrollTo(0);
  const int atTop = NonCompatible();
  // The search looks for the first position with more data above it than the top one. Without that
  // difference the test could not tell whether Next uses the threshold the user set or the one the
  // run proposed.
  int shown = atTop;
  for (int p = 1; p <= Bar().Max() && shown == atTop; ++p) {
    Bar().UserScrollTo(p);
    shown = NonCompatible();
  }
  ASSERT_GT(shown, atTop);
  // Taken after the scrolling, so that the difference found below comes from the commands alone.
  const int lines = SolutionLines();

  Button("cmdDiederNextSeparation").UserClick();
  EXPECT_EQ(Rejected(), shown) << "the data above the threshold the user set";
  EXPECT_EQ(SolutionLines(), lines + 1);
  EXPECT_TRUE(Button("cmdDiederPreviousSeparation").Enabled());
  EXPECT_TRUE(Menu("mnuPrevious").Enabled());
  EXPECT_FALSE(Menu("mnuEditUndo").Visible()) << "Next takes no undo copy";
  EXPECT_TRUE(grid.TextMatrix(fx.FirstDataRow(), pg::colUndo).empty());
  // The bar rests at the first position of the new scale that leaves a datum above it.
  if (Bar().Value() < Bar().Max()) {
    EXPECT_GT(NonCompatible(), 0);
  }
  // Next processes the remaining data again, so the engine's count is the 20 + 4 opened less the
  // rows just rejected.
  EXPECT_EQ(engine.DataCount(), 24 - shown);
  ExpectIdle();

  // Going back is a step of its own in the solution file: the indexes return to what they were,
  // yet a second line is added. After one Next there is one step to go back, so Previous is then
  // disabled.
  Button("cmdDiederPreviousSeparation").UserClick();
  EXPECT_EQ(Indexes(), before);
  EXPECT_EQ(engine.DataCount(), 24);
  EXPECT_EQ(SolutionLines(), lines + 2);
  EXPECT_FALSE(Button("cmdDiederPreviousSeparation").Enabled());
  EXPECT_FALSE(Menu("mnuPrevious").Enabled());
  ExpectIdle();
}

TEST_F(DiederTab, NextWithNothingAboveTheThresholdStillStoresOneLine) {
  // Identical faults deviate alike: no spread, nothing above the mean.
  std::vector<DataRow> rows;
  for (int i = 1; i <= 5; ++i) {
    rows.push_back(processing_test::Fault("F" + std::to_string(i), "60", "090", "59", "095", "ND", "1,0"));
  }
  OpenRows(rows);
  ASSERT_EQ(NonCompatible(), 0);
  // UserClick() stands for a click on the button, which is disabled here. The command is therefore
  // run through Click() on the control, to show that a step that rejects nothing still completes
  // and stores its line.
  EXPECT_FALSE(Button("cmdDiederNextSeparation").Enabled());
  const int lines = SolutionLines();
  sheet.Ctl<forms::Control>("cmdDiederNextSeparation").Click();  // as the menu bar runs it
  EXPECT_EQ(Rejected(), 0);
  EXPECT_EQ(SolutionLines(), lines + 1);
  ExpectIdle();
}

TEST_F(DiederTab, AFailingStepIsReportedUnderItsTitleAndLeavesTheTabUsable) {
  // The titles end in a blank, which belongs to the text compared further down.
  struct Case {
    const char* title;
    std::function<void(frmOrvaneProcessingSheet&)> command;
  };
  const Case cases[] = {
      {"Dieder Next Separation ",
       [](frmOrvaneProcessingSheet& s) { s.Ctl<forms::Control>("cmdDiederNextSeparation").Click(); }},
      {"Dieder Automatic Separation ",
       [](frmOrvaneProcessingSheet& s) { s.Ctl<forms::Control>("cmdDiederAutomaticSeparation").Click(); }},
  };
  Open(20, 4);
  // The rejected index is that of the data: the engine's warning, and the disk fails under it.
  ChangeOptions(engine, [](DiederOptions& o) { o.IndexRejectedData = "0"; });
  // The exception is thrown from inside the engine's own warning, so it leaves in the middle of a
  // separation and has to pass through the busy state to the command's error report. Other
  // messages are answered with OK.
  box.Responder([](const FakeMessageBox::Call& call) -> int {
    if (call.title == "Data separation") throw std::runtime_error("disk full");
    return vb::vbOK;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Reset() clears the recorded calls, while the responder has to stay in force: both cases
    // expect the disk failure.
    box.Reset();
    c.command(sheet);
    // At least two messages are due, the engine's warning that fails and then the command's
    // report. The report is thus read with Last().
    ASSERT_GE(box.Count(), 2);
    EXPECT_EQ(box.Last().prompt, "Error when processing separation\r\nError N\xc2\xb0 5:  disk full");
    EXPECT_EQ(box.Last().title, c.title);
    EXPECT_TRUE(box.Last().style & vb::vbExclamation);
    ExpectIdle();
  }
}

// ---- Auto Reject --------------------------------------------------------------------------------

TEST_F(DiederTab, AutoRejectOneByOneAsksFirstAboveTheAutoRefreshLimit) {
  Open(20, 4);
  Check(5).UserClick();
  const int valid = std::stoi(Label("lblDiederValidDataValue").Caption());
  ASSERT_EQ(valid, 24);
  const std::vector<std::string> before = Indexes();

  // The question comes when the count exceeds the limit: 24 data against 23 ask, 24 against 24 do
  // not.
  sheet.AutoRefreshLimit(valid - 1);
  box.Answer(vb::vbNo);
  Button("cmdDiederAutomaticSeparation").UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt,
            "Large number of data and Removal 1 by 1 checked : This will be a (very) long process\r\n"
            "Do you really want to continue? ");
  EXPECT_EQ(box.Last().title, "Automatic separation using Dieder method");
  EXPECT_EQ(box.Last().style, vb::vbYesNo);
  // After a No the indexes are unchanged and the undo column is empty, so the question has to come
  // before the undo copy is taken.
  EXPECT_EQ(Indexes(), before);
  EXPECT_TRUE(grid.TextMatrix(fx.FirstDataRow(), pg::colUndo).empty());
  EXPECT_FALSE(Menu("mnuEditUndo").Visible());
  EXPECT_TRUE(Button("cmdDiederAutomaticSeparation").Enabled());

  sheet.AutoRefreshLimit(valid);
  box.Reset();
  Button("cmdDiederAutomaticSeparation").UserClick();
  EXPECT_EQ(box.Count(), 0) << "at the limit nothing is asked";
  EXPECT_GT(Rejected(), 0);
}

TEST_F(DiederTab, AutoRejectTakesTheUndoCopySeparatesAndStoresOnce) {
  Open(20, 4);
  const std::vector<std::string> before = Indexes();
  const int lines = SolutionLines();
  std::vector<int> processed;  // ne after each re-processing of a separation
  // The hook is set after Open(), so the list starts with the first round of Auto Reject and not
  // with the run that opened the tab.
  engine.SortResults = [&] { processed.push_back(engine.DataCount()); };

  Button("cmdDiederAutomaticSeparation").UserClick();
  ASSERT_FALSE(processed.empty());
  EXPECT_LE(processed.size(), 11u);
  // The last entry is left out because no round starts from it. With counts of 18, 9 and 4, the
  // rounds that began with 18 and 9 are checked, and the 4 is where they stopped.
  for (std::size_t i = 0; i + 1 < processed.size(); ++i) EXPECT_GT(processed[i], 4) << "a round began with " << processed[i];
  EXPECT_GT(Rejected(), 0);
  for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r)
    EXPECT_EQ(grid.TextMatrix(r, pg::colUndo), before[static_cast<std::size_t>(r - fx.FirstDataRow())]);
  EXPECT_TRUE(Menu("mnuEditUndo").Visible());
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Reject data");
  EXPECT_TRUE(Menu("mnuEditSep0").Visible());
  // The button stays disabled after the run although data may still lie above the new threshold; a
  // positive count alone does not enable it again.
  EXPECT_FALSE(Button("cmdDiederAutomaticSeparation").Enabled());
  EXPECT_FALSE(Menu("mnuReject").Enabled());
  // One line is stored for the whole command, however many rounds it took.
  EXPECT_EQ(SolutionLines(), lines + 1);
  ExpectIdle();

  Menu("mnuEditUndo").UserClick();
  EXPECT_EQ(Indexes(), before);
}

TEST_F(DiederTab, AutoRejectEndsOnceFourDataOrFewerAreLeft) {
  // Few data of two regimes, removed one by one: the rounds end at four data.
  std::vector<int> processed;
  for (bool oneByOne : {true, false}) {
    SCOPED_TRACE(oneByOne);
    Open(4, 3);
    // The switch keeps its state between the passes, so it is clicked only when it differs from
    // what the pass needs. Starting unticked, it is clicked in the first pass to tick it and in
    // the second to untick it.
    if (oneByOne != (Check(5).Value() == forms::vbChecked)) Check(5).UserClick();
    // Opening the data and clicking the switch can process them while the hook of the former pass
    // is still set. Whatever that recorded is dropped here, before the separation under test.
    processed.clear();
    engine.SortResults = [&] { processed.push_back(engine.DataCount()); };
    Button("cmdDiederAutomaticSeparation").UserClick();
    for (std::size_t i = 0; i + 1 < processed.size(); ++i) EXPECT_GT(processed[i], 4);
    // The rounds may also end early, once the counting grid spans 0 to 100 %. The limit of four is
    // therefore required only when that has not happened, and only if a round was run.
    if (!processed.empty() && !(engine.Result().CountMax == 100.0f && engine.Result().CountMin == 0.0f)) {
      EXPECT_LE(engine.DataCount(), 4);
    }
    // Removing one datum at a time from seven gives 6, 5 and 4, so this mode stops at exactly
    // four. Rounds that remove several at once can jump below it.
    if (oneByOne) {
      EXPECT_EQ(engine.DataCount(), 4);
    }
    Menu("mnuEditUndo").UserClick();
  }
}

// ---- Initial data count -------------------------------------------------------------------------

TEST_F(DiederTab, TheInitialCountIsAppliedOnEnterAndRefusedWhenItIsNoCount) {
  Open(20, 4);
  auto& initial = sheet.Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue");
  const int after = std::stoi(Label("lblDiederDataAfterSeparationValue").Caption());
  ASSERT_EQ(after, 24);
  struct Case {
    const char* typed;
    bool refused;
    const char* text;
    const char* ratio;
  };
  // A refused entry stays in the box as typed. A count below the 24 data left is raised to 24, so
  // "5" gives 100 %; larger ones are taken as they are: 24 / 40 is 60 % and 24 / 48 is 50 %.
  const Case cases[] = {{"", true, "", nullptr},       {"abc", true, "abc", nullptr}, {"0", true, "0", nullptr},
                        {"5", false, "24", "100 %"},   {"40", false, "40", "60 %"},   {"48", false, "48", "50 %"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string ratio = Label("lblDiederUsedDataRatio").Caption();
    const int lines = SolutionLines();
    box.Reset();
    initial.Text(c.typed);
    initial.UserFocus();
    // 13 is the code of the Enter key, which applies the count. Setting the text alone is not what
    // the test relies on.
    initial.UserKeyPress(13);
    EXPECT_EQ(initial.Text(), c.text);
    if (c.refused) {
      EXPECT_EQ(box.Count(), 1);
      EXPECT_EQ(Label("lblDiederUsedDataRatio").Caption(), ratio);
      EXPECT_EQ(SolutionLines(), lines);
    } else {
      EXPECT_EQ(box.Count(), 0);
      EXPECT_EQ(Label("lblDiederUsedDataRatio").Caption(), c.ratio);
      EXPECT_EQ(engine.ResetInitialDataNumber(), std::stoi(c.text));
      EXPECT_EQ(SolutionLines(), lines + 1);
    }
  }
  // Typed keys pass the decimal filter: a comma becomes the decimal sign, a letter is dropped.
  initial.Text("");
  initial.UserType("1,a");
  EXPECT_EQ(initial.Text(), "1.");
}

// ---- Shared switches ----------------------------------------------------------------------------

TEST_F(DiederTab, TendencySwitchesGoInPairsAndExcludeEachOther) {
  std::vector<std::pair<int, bool>> commands;
  // Along with the command, the observer notes the update mode in force at that moment. The mode
  // is off beforehand, so a recorded true shows that the switch turned it on for the command, and
  // the check after it that it was turned off again.
  sheet.sstProcessingCommand([&](int& c) { commands.emplace_back(c, sheet.Flags().bAutoUpdate); });
  sheet.Flags().bAutoUpdate = false;
  struct Case {
    int index, twin;
    std::vector<int> cleared;
    const char* on;
  };
  const Case cases[] = {{0, 1, {2, 3}, "Slip Tendency"},     {1, 0, {2, 3}, "Slip Tendency"},
                        {2, 3, {0, 1}, "Dilation Tendency"}, {3, 2, {0, 1}, "Dilation Tendency"}};
  auto& caption = sheet.Ctl<forms::Frame>("fraProcessing", 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    {
      // The opposite pair is ticked first, so that its clearing can be seen. These writes come
      // before the guard, so the switches' own handlers run; the commands they send are dropped by
      // the clear() further down.
      for (int i : {0, 1, 2, 3}) Check(i).Value(forms::vbUnchecked);
      for (int i : c.cleared) Check(i).Value(forms::vbChecked);
      // The flag is held up to the closing brace, so the rose boxes are ticked as part of an
      // initialisation and not as the user's choice.
      forms::QuietGuard initializing(sheet.Flags().bControlInitializing);
      for (int i = 8; i <= 17; ++i) sheet.Ctl<forms::CheckBox>("chkRose", i).Value(forms::vbChecked);
    }
    for (int i = 0; i <= 2; ++i) sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled(false);
    commands.clear();
    Check(c.index).Value(forms::vbChecked);
    EXPECT_EQ(Check(c.twin).Value(), forms::vbChecked);
    for (int i : c.cleared) EXPECT_EQ(Check(i).Value(), forms::vbUnchecked) << i;
    for (int i = 8; i <= 17; ++i) EXPECT_EQ(sheet.Ctl<forms::CheckBox>("chkRose", i).Value(), forms::vbUnchecked) << i;
    EXPECT_EQ(caption.Caption(), c.on);
    EXPECT_EQ(sheet.Settings().Method.SlipTendency, c.index <= 1);
    EXPECT_EQ(sheet.Settings().Method.DilationTendency, c.index >= 2);
    // Exactly one command may arrive. Ticking the twin and clearing the other pair and the roses
    // change many boxes, and a second entry here would mean that one of those changes had sent a
    // command of its own.
    EXPECT_EQ(commands, (std::vector<std::pair<int, bool>>{{-5, true}}));
    EXPECT_FALSE(sheet.Flags().bAutoUpdate) << "the update mode is given back";
    EXPECT_FALSE(sheet.Flags().bControlInitializing);
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled());

    // Unticking is tested on the twin, not on the box ticked before, so the pair is shown to work
    // in both directions.
    Check(c.twin).Value(forms::vbUnchecked);
    EXPECT_EQ(Check(c.index).Value(), forms::vbUnchecked);
    EXPECT_EQ(caption.Caption(), "Stereogram");
    EXPECT_FALSE(sheet.Settings().Method.SlipTendency || sheet.Settings().Method.DilationTendency);
  }
}

TEST_F(DiederTab, OneByOneResetsTheScaleForTheNewMode) {
  Open(20, 4);
  const int halfway = Bar().Max();
  // The bar is moved off the top first; otherwise the return to 0 below would prove nothing.
  Bar().UserScrollTo(3);
  Check(5).UserClick();
  EXPECT_EQ(Bar().Value(), 0);
  EXPECT_GT(Bar().Max(), halfway) << "one by one puts the top just below the largest deviation";
  EXPECT_EQ(sheet.Ctl<forms::TextBox>("txtCDTreshold").Text(), Shown(Bar().Max() / 10.0, 1));
  EXPECT_GE(NonCompatible(), 1);
  // Switching back must give the former scale, which shows that the range is worked out anew for
  // the mode and not carried over from the last one.
  Check(5).UserClick();
  EXPECT_EQ(Bar().Max(), halfway);
}

// ---- Nets ---------------------------------------------------------------------------------------

TEST_F(DiederTab, PickingADatumOnTheResultNetMakesItsRowCurrent) {
  Open(20, 4);
  auto& net = sheet.Ctl<forms::PictureBox>("pctDiederStereonet", 0);
  const auto g = engine.NetGeometries()[0];
  // The scan below advances by Radius / 40, so with a radius of 0 it would stand still.
  ASSERT_GT(g.Radius, 0.0f);
  // A point of the net close to a datum.
  float x = 0, y = 0;
  // The square around the net is searched in about 81 by 81 points. Both loops also stop on row,
  // so the first point with a datum within the tolerance of 2 ends the search, and x and y keep
  // that point.
  int row = 0;
  for (float dx = -g.Radius; dx <= g.Radius && !row; dx += g.Radius / 40)
    for (float dy = -g.Radius; dy <= g.Radius && !row; dy += g.Radius / 40)
      if ((row = engine.ClosestDataRow(g.Cx + dx, g.Cy + dy, 2.0f)) > 0) {
        x = g.Cx + dx;
        y = g.Cy + dy;
      }
  ASSERT_GT(row, 0);
  // The row is given a known comment, because the detail label checked after the release is built
  // from the row key, the id and this text.
  grid.TextMatrix(row, pg::colComments, "by the road");

  net.UserMouseDown(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(net.Appearance(), forms::vb3D);
  EXPECT_TRUE(Menu("mnuEditCopy").Enabled());
  EXPECT_EQ(Menu("mnuEditCopy").Caption(), "Copy Graphic");
  EXPECT_FALSE(Label("lblDataDetail", 5).Visible());
  for (int i = 4; i <= 7; ++i) EXPECT_TRUE(Label("lblCoord", i).Visible());
  // The gesture is checked stage by stage: the press swaps the detail label for the coordinate
  // labels, the move with the button held finds the datum, and the release makes its row current
  // and swaps the labels back.
  net.UserMouseMove(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(sheet.PointerPart().ClosestDataRow(), row);
  auto at = [&](int c) { return grid.TextMatrix(row, c); };
  EXPECT_EQ(Label("lblCoord", 7).Caption(),
            at(pg::colId) + "  Plane: " + at(5) + "  Line: " + at(6) + "  " + at(7) + "  CD: " + at(15));
  EXPECT_EQ(Label("lblCoord", 5).Caption().rfind("Pl/Az: ", 0), 0u);
  net.UserMouseUp(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(grid.Row(), row);
  const std::string detail = grid.TextMatrix(row, pg::colRowKey) + "/ " + grid.TextMatrix(row, pg::colId) + ": by the road";
  EXPECT_EQ(Label("lblDataDetail", 5).Caption(), detail);
  EXPECT_EQ(Label("lblDataDetail", 5).ToolTipText(), detail);
  EXPECT_TRUE(Label("lblDataDetail", 5).Visible());
  for (int i = 4; i <= 7; ++i) EXPECT_FALSE(Label("lblCoord", i).Visible());
  EXPECT_EQ(net.Appearance(), forms::vbFlat);

  // Outside the net nothing is picked; a right click then leaves the rejection disabled, and the
  // pop-up shows the copy of the results only while it is open.
  net.UserMouseDown(forms::vbLeftButton, 0, g.Cx + g.Radius * 1.05f, g.Cy);
  net.UserMouseMove(forms::vbLeftButton, 0, g.Cx + g.Radius * 1.05f, g.Cy);
  EXPECT_EQ(sheet.PointerPart().ClosestDataRow(), 0);
  net.UserMouseUp(forms::vbLeftButton, 0, g.Cx + g.Radius * 1.05f, g.Cy);
  // Both start as the opposite of what is expected, so the checks fail if the pop-up never opens.
  bool rejectEnabled = true, resultsShown = false;
  forms::Application::ScopedPopupHandler popup([&](forms::Form&, forms::Menu& menu, int, std::optional<float>,
                                                   std::optional<float>) -> forms::Menu* {
    EXPECT_EQ(menu.Name(), "mnuGraphics");
    rejectEnabled = Menu("mnuGraphicsSetMinorIndexTo9").Enabled();
    resultsShown = Menu("mnuGraphicsCopyResultsNoHeader").Visible();
    // Returning null closes the pop-up without a choice. The handler runs while the right press is
    // still being handled, so the two menu states are read with the menu open, and the last check
    // sees the state after it.
    return nullptr;
  });
  net.UserMouseDown(forms::vbRightButton, 0, g.Cx, g.Cy);
  EXPECT_FALSE(rejectEnabled);
  EXPECT_TRUE(resultsShown);
  EXPECT_FALSE(Menu("mnuGraphicsCopyResultsNoHeader").Visible());
}

}  // namespace

// ---- The floating right dihedron box ------------------------------------------------------------

namespace {

// Inherits the tab's set-up, so the box is tested against a worksheet with real results. Each test
// opens its data first, then calls Float() and compares the box with the tab through
// ExpectMirrors().
class DiederBox : public DiederTab {
 protected:
  // The box appears as a result of the layout, so it is reached through the graphic size dialog:
  // the sizes are clicked in turn until one makes the worksheet float its frame. If none does, the
  // result is null, so the callers check it before use.
  frmDialog_DiederOptimisationSeparation* Float() {
    sheet.FormInitialize(false);
    sheet.Form_Resize();
    sheet.AllowFloatingFrames(true);
    auto& size = sheet.LayoutStepsPart().GraphicSizeDialog();
    sheet.Ctl<forms::Menu>("mnuGraphicAsCustomSize").UserClick();
    for (int i = 0; i <= 2 && !sheet.bDiederOptimDialogLoaded(); ++i) size.OptGraphicSize[static_cast<std::size_t>(i)]->UserClick();
    size.CancelButton.UserClick();
    return sheet.DiederCommandsPart().DiederOptimisationBox();
  }
  // Every value the box mirrors equals the tab's.
  void ExpectMirrors(frmDialog_DiederOptimisationSeparation& d) {
    // The one-by-one tick and the enabling of the buttons are not compared here; tests that depend
    // on them check them separately.
    EXPECT_EQ(d.txtCDTreshold.Text(), sheet.Ctl<forms::TextBox>("txtCDTreshold").Text());
    EXPECT_EQ(d.txtDiederDataInitialSubsetValue.Text(), sheet.Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue").Text());
    for (auto [mine, theirs] : {std::pair<forms::Label*, const char*>{&d.lblDiederTresholdValue, "lblDiederTresholdValue"},
                                {&d.lblDiederCompatibleData, "lblDiederCompatibleData"},
                                {&d.lblDiederNonCompatibleData, "lblDiederNonCompatibleData"},
                                {&d.lblDiederUsedDataRatio, "lblDiederUsedDataRatio"},
                                {&d.lblDiederDataAfterSeparationValue, "lblDiederDataAfterSeparationValue"}})
      EXPECT_EQ(mine->Caption(), Label(theirs).Caption()) << theirs;
    // The limits are compared along with the value, because a position means a factor only
    // together with Max: position 2 is 1.0 on a scale of 12 and 1.8 on one of 20.
    EXPECT_EQ(d.vscCDTreshold.Min(), Bar().Min());
    EXPECT_EQ(d.vscCDTreshold.Max(), Bar().Max());
    EXPECT_EQ(d.vscCDTreshold.Value(), Bar().Value());
  }
};

TEST_F(DiederBox, OpensWithTheTabsValuesAndFillingFiresNothing) {
  Open(20, 4);
  // The tab is taken away from its defaults before the box opens, so that a box showing just its
  // own initial values would fail. The hook then counts the runs that filling the box might cause.
  Check(5).UserClick();
  Bar().UserScrollTo(2);
  Button("cmdDiederAutomaticSeparation").Enabled(false);
  int processed = 0;
  engine.SortResults = [&] { ++processed; };
  const int position = Bar().Value();
  frmDialog_DiederOptimisationSeparation* d = Float();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Visible());
  EXPECT_EQ(d->OwnerSheet(), &sheet);
  EXPECT_EQ(d->Caption(), "Right Dihedron Dialog Box");
  EXPECT_FALSE(sheet.Ctl<forms::Frame>("fraDiederDataOptimSep").Visible());
  ExpectMirrors(*d);
  EXPECT_EQ(d->chkRemove1by1.Value(), forms::vbChecked);
  EXPECT_FALSE(d->cmdDiederAutomaticSeparation.Enabled());
  EXPECT_EQ(Bar().Value(), position);
  EXPECT_EQ(processed, 0);
  EXPECT_EQ(box.Count(), 0);
}

TEST_F(DiederBox, ItsCommandsActOnTheTabAndItShowsTheResult) {
  Open(20, 4);
  frmDialog_DiederOptimisationSeparation* d = Float();
  ASSERT_NE(d, nullptr);

  // The bar: the tab's bar follows and recounts.
  d->vscCDTreshold.UserScrollTo(2);
  EXPECT_EQ(Bar().Value(), 2);
  ExpectMirrors(*d);

  // One by one: the tab's switch, and the reset scale shown in the box.
  d->chkRemove1by1.UserClick();
  EXPECT_EQ(Check(5).Value(), forms::vbChecked);
  EXPECT_EQ(Bar().Value(), 0);
  ExpectMirrors(*d);

  // Next separates on the tab.
  const int shown = NonCompatible();
  // The count is read after the one-by-one switch has reset the scale, so it is the number of rows
  // Next has to reject. At 0 the step would prove nothing.
  ASSERT_GT(shown, 0);
  d->cmdDiederNextSeparation.UserClick();
  EXPECT_EQ(Rejected(), shown);
  ExpectMirrors(*d);

  // The count typed in the box is the one applied.
  d->txtDiederDataInitialSubsetValue.UserFocus();
  d->txtDiederDataInitialSubsetValue.Text("46");
  // Enter is pressed in the box, while the result is read from the tab's own text box and from the
  // engine. 46 exceeds the data left, so it is taken as typed.
  d->txtDiederDataInitialSubsetValue.UserKeyPress(13);
  EXPECT_EQ(sheet.Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue").Text(), "46");
  EXPECT_EQ(engine.ResetInitialDataNumber(), 46);
  ExpectMirrors(*d);

  // Previous, then Auto Reject.
  d->cmdDiederPreviousSeparation.UserClick();
  EXPECT_EQ(Rejected(), 0);
  ExpectMirrors(*d);
  d->cmdDiederAutomaticSeparation.UserClick();
  EXPECT_GT(Rejected(), 0);
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Reject data");
  ExpectMirrors(*d);

  // Closing it docks the frame again.
  d->UserClose();
  EXPECT_FALSE(sheet.bDiederOptimDialogLoaded());
  EXPECT_EQ(sheet.DiederCommandsPart().DiederOptimisationBox(), nullptr);
  EXPECT_TRUE(sheet.Ctl<forms::Frame>("fraDiederDataOptimSep").Visible());
}

// The box on screen: the user's one-by-one tick and step reach the tab once, and the tab's new
// scale comes back; the tab's values written into the box again run nothing on the tab.
TEST_F(DiederBox, OnScreenTheUsersChangesReachTheTabAndItsMirrorRunsNothing) {
  QtBackend::InstallForms();
  Open(20, 4);
  frmDialog_DiederOptimisationSeparation* d = Float();
  ASSERT_NE(d, nullptr);
  QtFormView& view = QtBackend::Attach(*d);
  // The widget is looked up after a sync and a turn of the event loop, so clicks and keys meet a
  // widget that already shows the current state of its control.
  auto widget = [&](const forms::Control& c) {
    view.Sync();
    QApplication::processEvents();
    return view.ViewOf(c)->Widget();
  };
  int processed = 0;
  engine.SortResults = [&] { ++processed; };

  QWidget* tick = widget(d->chkRemove1by1);
  // The click lands near the left edge, where the tick is drawn, at half the height of the widget.
  QTest::mouseClick(tick, Qt::LeftButton, Qt::NoModifier, QPoint(6, tick->height() / 2));
  EXPECT_EQ(Check(5).Value(), forms::vbChecked);
  EXPECT_EQ(Bar().Value(), 0);
  ExpectMirrors(*d);

  QTest::keyClick(widget(d->vscCDTreshold), Qt::Key_Down);
  QApplication::processEvents();
  const int stepped = Bar().Value();
  EXPECT_EQ(std::abs(stepped), 1);
  ExpectMirrors(*d);

  // The tab's values written into the box again: nothing moves on the tab.
  const std::string shown = Label("lblDiederNonCompatibleData").Caption();
  // The runs caused by the user's tick and step are forgotten here, so the 0 checked below
  // concerns just the two refreshes.
  processed = 0;
  d->TransferForm(sheet);
  d->RefreshThresholdFromSheet();
  EXPECT_EQ(Bar().Value(), stepped);
  EXPECT_EQ(Check(5).Value(), forms::vbChecked);
  EXPECT_EQ(Label("lblDiederNonCompatibleData").Caption(), shown);
  EXPECT_EQ(processed, 0);
  EXPECT_TRUE(static_cast<QAbstractButton*>(widget(d->chkRemove1by1))->isChecked());
  ExpectMirrors(*d);
  d->UserClose();
}

TEST_F(DiederBox, EachWorksheetHasABoxOfItsOwn) {
  Open(20, 4);
  frmDialog_DiederOptimisationSeparation* first = Float();
  ASSERT_NE(first, nullptr);
  // Float() works on the fixture's own worksheet, so its steps are repeated by hand for the second
  // one. Both worksheets are alive together, which is what would expose a box shared between them.
  processing_test::ProcessingSheetFixture other;
  other.sheet.Show();
  other.FillSelected(Faults(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 8, "G"));
  other.sheet.Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(5);
  other.sheet.FormInitialize(false);
  other.sheet.Form_Resize();
  other.sheet.AllowFloatingFrames(true);
  other.sheet.Ctl<forms::Menu>("mnuGraphicAsCustomSize").UserClick();
  for (int i = 0; i <= 2 && !other.sheet.bDiederOptimDialogLoaded(); ++i)
    other.sheet.LayoutStepsPart().GraphicSizeDialog().OptGraphicSize[static_cast<std::size_t>(i)]->UserClick();
  frmDialog_DiederOptimisationSeparation* second = other.sheet.DiederCommandsPart().DiederOptimisationBox();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->OwnerSheet(), &other.sheet);
  // Opening the second box must leave the first worksheet with the box it had.
  EXPECT_EQ(sheet.DiederCommandsPart().DiederOptimisationBox(), first);
  other.sheet.LayoutStepsPart().GraphicSizeDialog().CancelButton.UserClick();
}

}  // namespace

// Faults made from one tensor without noise still lose data to Auto Reject: the threshold sits
// halfway between the mean and the largest counting deviation, so some datum always lies above
// it, and the rounds end only once the counting grid spans 0 to 100 %. Each round removes
// exactly the data above the threshold of the statistics it starts from.
TEST_F(DiederTab, AutoRejectRoundsRemoveTheDataAboveTheThresholdOnDataOfOneTensor) {
  struct Case {
    const char* name;
    shear_test::KnownTensor tensor;
    int n;
  } const cases[] = {
      {"normal, 60", shear_test::MakeTensor(80, 10, 5, 100, 0.4), 60},
      {"strike-slip, 40", shear_test::MakeTensor(5, 40, 3, 130, 0.5), 40},
      {"reverse, 30", shear_test::MakeTensor(4, 160, 85, 60, 0.7), 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenRows(Faults(c.tensor, c.n, "F"));
    // The data above the threshold the statistics of the last processing set.
    auto above = [&] {
      // Works the threshold out from the displayed maximum and the engine's statistics. Taking
      // 0.05 off before rounding cuts the factor down to a tenth: with mean 40, deviation 10 and
      // maximum 85.4, z is 2.27, k is 2.2 and the threshold 62, just under the halfway 62.7.
      const float cdmax = mOrvaneMain::SingleFromString(Label("lblDiederCDmax").Caption());
      const float z = (cdmax - engine.Result().CDMean) / (2.0f * engine.Result().CDSD);
      const float k = static_cast<float>(mOrvaneMain::RoundHalfEven(z - 0.05f, 1));
      const float t = k * engine.Result().CDSD + engine.Result().CDMean;
      int n = 0;
      for (int r = fx.FirstDataRow(); r <= fx.LastDataRow(); ++r)
        n += mOrvaneMain::SingleFromString(grid.TextMatrix(r, pg::colFirstResult)) > t;
      return n;
    };
    // One state of the data: how many were processed, how many of them lie above the threshold
    // that follows, and whether the counting grid spans 0 to 100 %.
    struct Round {
      int ne, above;
      bool spans;
    };
    // The first entry is the state before the command, and the hook adds one after each
    // processing. The above of an entry is what the next round must remove: 60 data with 12 above
    // have to be followed by 48.
    std::vector<Round> rounds{{engine.DataCount(), above(), false}};
    engine.SortResults = [&] {
      rounds.push_back({engine.DataCount(), above(), engine.Result().CountMax == 100.0f && engine.Result().CountMin == 0.0f});
    };
    // A grid that already spans the full range would end the command before its first round, so
    // the case would test nothing.
    ASSERT_FALSE(engine.Result().CountMax == 100.0f && engine.Result().CountMin == 0.0f);
    Button("cmdDiederAutomaticSeparation").UserClick();
    // The hook refers to variables of this pass of the loop. It is removed before they go out of
    // scope, and before the undo or the next case can process data again.
    engine.SortResults = nullptr;
    ASSERT_GE(rounds.size(), 2u);
    std::string figures;
    for (std::size_t i = 0; i + 1 < rounds.size(); ++i) {
      EXPECT_GT(rounds[i].above, 0);
      EXPECT_EQ(rounds[i + 1].ne, rounds[i].ne - rounds[i].above) << "round " << i + 1;
      figures += " " + std::to_string(rounds[i].ne);
    }
    // One of three endings has to hold: the grid spans the full range, four data or fewer are
    // left, or the limit of 11 rounds is reached, which makes 12 entries with the starting state.
    EXPECT_TRUE(rounds.back().spans || rounds.back().ne <= 4 || rounds.size() == 12u) << figures;
    EXPECT_EQ(Rejected(), c.n - rounds.back().ne);
    Menu("mnuEditUndo").UserClick();
  }
}
