// The subset tree, the marking of the selected data, the initial-data count, the subset legend
// and the row heights and colours that follow the selection.
#include <gtest/gtest.h>

#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/StereonetTestSupport.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingSubsetTree.h"
#include "processing/cProcessingSolutionsLink.h"

using namespace processing_test;
namespace pg = ProcessingGridColumns;

namespace {

// Fills a worksheet with a few faults, changes ticks, labels, indexes or menus, and checks what
// the tree, grid and legend show. The working index "i,j" links them: filling the tree turns the
// indexes of the grid rows into set and subset nodes, and MarkSelectedData carries the ticks back
// to the rows as "True" or "False", with colours and counts. Order matters: stored node properties
// are set before the tree is filled, and ticks are changed before the marking that reads them.
// Checked(...) sets a node directly, while the User... calls act as the user would and need the
// sheet's handling of the gesture.
class SubsetTree : public ::testing::Test {
 protected:
  // Declared first, so the comma is in force while the sheet is built and until it has been
  // destroyed; the indexes and node keys in these tests are written with it.
  ScopedDecimalSeparator comma{","};
  ProcessingSheetFixture fx;
  forms::TreeView& tree = fx.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  FakeMessageBox box;
  // Declared after the box it installs, so it is destroyed first and the service does not outlive
  // its fake.
  ScopedService<MessageBox> boxGuard{box};

  // Faults with the given working indexes, filled and the tree built.
  void Build(const std::vector<std::string>& indexes) {
    std::vector<DataRow> rows;
    int n = 0;
    for (const std::string& index : indexes) {
      ++n;
      // The sense alternates, N for the first, third and further odd faults and XX for the even
      // ones. The first fault lands on grid row 2, so the n-th index of the list is read back at
      // row n + 1.
      rows.push_back(Fault("F" + std::to_string(n), "30", "090", "20", "120", n % 2 ? "N" : "XX", index));
    }
    fx.Fill(rows);
    // The tree is built from the rows, so the grid has to be filled first. A second Build in the
    // same test starts the tree anew.
    fx.sheet.SubsetTree().Fill();
  }
  forms::TreeNode& Node(const std::string& key) {
    forms::TreeNode* n = tree.Node(key);
    EXPECT_NE(n, nullptr) << key;
    return *n;
  }
  // Set keys in the order the tree shows them, which lets a test check where a set was inserted
  // and not only that it exists.
  std::vector<std::string> Keys() {
    std::vector<std::string> out;
    for (forms::TreeNode* set : tree.Node("Root")->ChildList()) out.push_back(set->Key());
    return out;
  }
};

TEST_F(SubsetTree, BuildsSetsAndSubsetsFromTheWorkingIndexes) {
  Build({"1,0", "1,9", "3,2"});
  forms::TreeNode& root = Node("Root");
  EXPECT_EQ(root.Text(), "Total Data");
  EXPECT_TRUE(root.Checked());
  EXPECT_TRUE(root.Expanded());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Set1", "Set3"}));
  EXPECT_TRUE(Node("Set1").Checked());
  // A set gets a node for each minor index from 0 to 9, used or not: set 1 has ten although only
  // 1,0 and 1,9 occur in the data.
  EXPECT_EQ(Node("Set1").Children(), 10);
  struct Case { const char* key; bool checked; forms::Color back; };
  // Three situations are covered in each set: a used subset is ticked, an unused one is not, and
  // minor index 9 is never ticked and has its own back colour, whether data use it (1,9) or not
  // (3,9).
  for (Case c : {Case{"Subset1,0", true, 0xFFFFFF}, {"Subset1,9", false, 0x0000FF}, {"Subset1,5", false, 0xFFFFFF},
                 {"Subset3,2", true, 0xFFFFFF}, {"Subset3,9", false, 0x0000FF}, {"Subset3,0", false, 0xFFFFFF}}) {
    EXPECT_EQ(Node(c.key).Checked(), c.checked) << c.key;
    EXPECT_EQ(Node(c.key).BackColor(), c.back) << c.key;
  }
}

TEST_F(SubsetTree, StoredPropertiesGiveChecksLabelsAndColoursButRejectedStaysOff) {
  // Without this switch the properties below would not be known to exist. They are all given
  // before Build, because filling the tree is what applies them.
  fx.sheet.SubsetTree().NodePropertiesExist(true);
  fx.sheet.SubsetTree().PrimaryNodeChecked(1, true);
  fx.sheet.SubsetTree().PrimaryNodeStored(1, true);
  fx.sheet.SubsetTree().PrimaryNodeLabel(1, "North");
  fx.sheet.SubsetTree().PrimaryNodeColor(1, 0xFF);
  // Subsets are numbered 10 * major + minor, so 10, 12 and 19 stand for 1,0, 1,2 and 1,9. Stored
  // says that a tick state is known, Checked says which; 10 is stored but never checked, hence
  // unticked.
  for (int k : {10, 12, 19}) fx.sheet.SubsetTree().SecondaryNodeStored(k, true);
  fx.sheet.SubsetTree().SecondaryNodeChecked(12, true);
  // The stored tick on 1,9 is there to be overruled: minor index 9 stays off even when the stored
  // state says on.
  fx.sheet.SubsetTree().SecondaryNodeChecked(19, true);
  Build({"1,2", "1,9", "1,0"});
  EXPECT_EQ(Node("Set1").Tag(), "North");
  EXPECT_EQ(Node("Set1").ForeColor(), 0xFFu);
  EXPECT_TRUE(Node("Subset1,2").Checked());
  EXPECT_FALSE(Node("Subset1,0").Checked()) << "used, but stored unchecked";
  EXPECT_FALSE(Node("Subset1,9").Checked()) << "the rejected minor index is never checked";
}

// A file that stores some node properties but none for a used set or subset: no stored
// selection is not a stored "unchecked", so those nodes open ticked.
TEST_F(SubsetTree, UsedNodesWithoutStoredSelectionOpenTicked) {
  fx.sheet.SubsetTree().NodePropertiesExist(true);
  fx.sheet.SubsetTree().PrimaryNodeChecked(1, true);
  fx.sheet.SubsetTree().PrimaryNodeStored(1, true);
  fx.sheet.SubsetTree().PrimaryNodeLabel(1, "Sample site");
  // Number 35 is subset 3,5. A label alone does not count as a stored selection, so the node takes
  // the label and still opens by the rule for used subsets.
  fx.sheet.SubsetTree().SecondaryNodeLabel(35, "labelled, selection not stored");
  Build({"1,0", "1,0", "3,5", "1,9"});
  struct Case { const char* key; bool checked; };
  for (Case c : {Case{"Set1", true}, {"Subset1,0", true}, {"Set3", true}, {"Subset3,5", true},
                 {"Subset1,9", false}, {"Subset1,4", false}}) {
    EXPECT_EQ(Node(c.key).Checked(), c.checked) << c.key;
  }
  EXPECT_EQ(Node("Subset3,5").Tag(), "labelled, selection not stored");
  // A stored unticked set stays unticked.
  fx.sheet.SubsetTree().PrimaryNodeStored(3, true);
  // The stored state is read again at each filling. Set 3 is now marked as stored while its
  // checked state was never set, so the same data give an unticked node this time.
  fx.sheet.SubsetTree().Fill();
  EXPECT_FALSE(Node("Set3").Checked());
}

// The tree reads at load as after an update: set and subset labels, and the counts once the
// data are marked with "display number of data" on. A set whose ticked subsets hold no data
// opens unticked; ticking one of its subsets turns it on again.
TEST_F(SubsetTree, LabelsAtLoadAreThoseOfAnUpdateAndEmptySetsOpenUnticked) {
  fx.sheet.SubsetTree().NodePropertiesExist(true);
  for (int i : {1, 3}) {
    fx.sheet.SubsetTree().PrimaryNodeStored(i, true);
    // Set 3 is stored as ticked on purpose: it still opens unticked, because its only subset with
    // data, 3,2, is stored unticked.
    fx.sheet.SubsetTree().PrimaryNodeChecked(i, true);
  }
  fx.sheet.SubsetTree().PrimaryNodeLabel(1, "Sample site");
  fx.sheet.SubsetTree().SecondaryNodeLabel(10, "faults");
  fx.sheet.SubsetTree().SecondaryNodeStored(10, true);
  fx.sheet.SubsetTree().SecondaryNodeChecked(10, true);
  fx.sheet.SubsetTree().SecondaryNodeStored(32, true);  // stored unticked: set 3 selects nothing
  Build({"1,0", "1,0", "3,2"});
  struct Case { const char* key; const char* text; bool checked; };
  // An empty label leaves the space that follows the number, so the expected texts are "3 " and
  // "3,2 " with a trailing blank.
  for (Case c : {Case{"Root", "Total Data", true}, {"Set1", "1 Sample site", true}, {"Subset1,0", "1,0 faults", true},
                 {"Set3", "3 ", false}, {"Subset3,2", "3,2 ", false}}) {
    EXPECT_EQ(Node(c.key).Text(), c.text) << c.key;
    EXPECT_EQ(Node(c.key).Checked(), c.checked) << c.key;
  }
  fx.sheet.SubsetTree().NodeLabelDisplayDataSelected(true);
  // The counts are written by the marking, not by the switch above. Root and set show
  // selected/total: 2 of 3 rows overall, 2 of 2 in set 1. A subset shows a single number.
  fx.sheet.MarkSelectedData(false);
  EXPECT_EQ(Node("Root").Text(), "Total Data (2/3)");
  EXPECT_EQ(Node("Set1").Text(), "1 Sample site (2/2)");
  EXPECT_EQ(Node("Subset1,0").Text(), "1,0 faults (2)");
  // The sheet is shown before a node is ticked as a user would do it; the tests that use User...
  // calls all do this first.
  fx.sheet.Show();
  tree.UserToggleCheck(Node("Subset3,2"));
  EXPECT_TRUE(Node("Set3").Checked()) << "ticking a subset turns its set on";
  fx.sheet.MarkSelectedData(false);
  EXPECT_EQ(Node("Root").Text(), "Total Data (3/3)");
}

TEST_F(SubsetTree, NewSetsGoAfterThePreviousSetAndSetZeroAfterTheFirst) {
  Build({"3,1", "7,2", "7,2"});
  // Row 3 is the second fault. It leaves 7,2 for 5,1, while the third fault still holds set 7, so
  // the new set has a neighbour on both sides.
  fx.grid.TextMatrix(3, pg::colWorkingIndex, "5,1");
  // Update adds nodes to the tree as it stands. Set 5 goes between 3 and 7, and of its subsets
  // only the one in use is ticked.
  fx.sheet.SubsetTree().Update();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Set3", "Set5", "Set7"}));
  EXPECT_TRUE(Node("Subset5,1").Checked());
  EXPECT_FALSE(Node("Subset5,0").Checked());

  Build({"1,1"});
  fx.grid.TextMatrix(2, pg::colWorkingIndex, "0,9");
  fx.sheet.SubsetTree().Update();
  // Set 1 stays in the tree although its only row has moved to 0,9, so an update does not drop a
  // set that has lost its data. Set 0 comes after it, not in numeric order.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Set1", "Set0"}));
  EXPECT_FALSE(Node("Subset0,9").Checked()) << "minor index 9 stays unchecked when added";
}

TEST_F(SubsetTree, NodeNumbersReadEitherSeparator) {
  EXPECT_EQ(cProcessingSubsetTree::SubsetNodeNumber("Subset12,3"), 123);
  // From here the point is the decimal separator, yet the key with a comma must give the same
  // number, 12 * 10 + 3 = 123. NodeNumber does the same for a bare index without the "Subset"
  // prefix.
  ScopedDecimalSeparator dot(".");
  EXPECT_EQ(cProcessingSubsetTree::SubsetNodeNumber("Subset12,3"), 123);
  EXPECT_EQ(cProcessingSubsetTree::NodeNumber("12.3"), 123);
}

TEST_F(SubsetTree, SubsetUsedListsCheckedSubsetsOfCheckedSets) {
  Build({"1,0", "3,2", "3,5"});
  Node("Subset3,5").Checked(false);
  EXPECT_EQ(fx.sheet.SubsetUsed(false), "1,0 / 3,2");
  // The argument changes only what stands between the entries, " / " or "-".
  EXPECT_EQ(fx.sheet.SubsetUsed(true), "1,0-3,2");
  fx.sheet.SubsetTree().NodeLabelDisplayDataSelected(true);
  fx.sheet.MarkSelectedData(false);  // long labels with counts keep the "i,j" part
  EXPECT_EQ(fx.sheet.SubsetUsed(false), "1,0 / 3,2");
  fx.sheet.SubsetTree().LongNodeLabel(false);
  // The labels have to be written again after the switch to the short form; the list then shows
  // its "Sec.Sset" prefix.
  fx.sheet.MarkSelectedData(false);
  EXPECT_EQ(fx.sheet.SubsetUsed(false), "Sec.Sset 1,0 / Sec.Sset 3,2");
  // Only the set is unticked here, and that is enough to take 3,2 out of the list.
  Node("Set3").Checked(false);
  EXPECT_EQ(fx.sheet.SubsetUsed(true), "Sec.Sset 1,0");
}

TEST_F(SubsetTree, MarkingSelectsRowsOfCheckedRootSetAndSubset) {
  // This entry is the back colour that the number cells of selected rows get when the data are
  // marked, as checked below on row 2.
  fx.sheet.GraphicLongs(2, 0x80FFFF);
  fx.sheet.SubsetTree().NodeLabelDisplayDataSelected(true);
  // Grid rows 2 to 4 hold 1,0, rows 5 to 9 hold 1,2, row 10 holds 2,0 and row 11 is the footer.
  // With 1,2 unticked, 3 + 1 = 4 of the 9 rows are selected.
  Build({"1,0", "1,0", "1,0", "1,2", "1,2", "1,2", "1,2", "1,2", "2,0"});
  Node("Subset1,2").Checked(false);
  Node("Set1").ForeColor(0xFF);
  // Colour 0 on a set means that the subset's colour is used instead, so row 10 takes 0xFF0000
  // from subset 2,0, while rows of set 1 take the set's own 0xFF.
  Node("Set2").ForeColor(0);
  Node("Subset2,0").ForeColor(0xFF0000);
  fx.sheet.MarkSelectedData(false);
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colSelected), "True");
  EXPECT_EQ(fx.grid.TextMatrix(5, pg::colSelected), "False");
  EXPECT_EQ(fx.grid.Format(2, pg::colNumber).back, 0x80FFFFu);
  EXPECT_EQ(fx.grid.Format(2, pg::colNumber).fore, 0xFFu) << "the set's colour";
  EXPECT_TRUE(fx.grid.Format(2, pg::colNumber).bold);
  EXPECT_EQ(fx.grid.Format(10, pg::colNumber).fore, 0xFF0000u) << "black set: the subset's colour";
  EXPECT_EQ(fx.grid.Format(5, pg::colNumber).back, 0x8000000Fu);
  EXPECT_FALSE(fx.grid.Format(5, pg::colNumber).bold);
  // The colours are the rows' own, where the engines take them from.
  const cProcessingRows& rows = pg::RowsOf(fx.grid);
  EXPECT_EQ(rows.Row(2).NumberLook, (CellLook{0xFF, true}));
  EXPECT_EQ(rows.Row(10).NumberLook, (CellLook{0xFF0000, true}));
  EXPECT_EQ(rows.Row(5).NumberLook, CellLook{}) << "an unselected row's number shows as the grid's own";
  // Three of the set's 3 + 5 = 8 rows are selected. The empty label leaves its own space before
  // the one that precedes the count, hence the two blanks.
  EXPECT_EQ(Node("Set1").Text(), "1  (3/8)");
  // The subset's count is that of its data, not of its selected data: 1,2 is unticked and still
  // shows 5. Bold likewise follows the data, so 1,2 is bold and the empty 1,3 is not.
  EXPECT_EQ(Node("Subset1,2").Text(), "1,2  (5)");
  EXPECT_TRUE(Node("Subset1,2").Bold());
  EXPECT_FALSE(Node("Subset1,3").Bold());
  EXPECT_EQ(Node("Root").Text(), "Total Data (4/9)");
  EXPECT_EQ(fx.sheet.Selection().Marked().Sets[1], 3);
  // The subset counts are indexed like the node numbers, 2 * 10 + 0 = 20 for subset 2,0.
  EXPECT_EQ(fx.sheet.Selection().Marked().Subsets[20], 1);
  // The row after the last fault keeps its footer mark in the selected column; marking must not
  // turn it into "True" or "False".
  EXPECT_EQ(fx.grid.TextMatrix(11, pg::colSelected), pg::Footer);
  EXPECT_EQ(fx.sheet.Solutions().Solution(0).name, "Current solution");
  // Marking also records the selection in entry 0 of the solutions, in the form with " / ".
  EXPECT_EQ(fx.sheet.Solutions().Solution(0).subsets, "1,0 / 2,0");

  // The root overrides what is below it: no row is selected, whatever the sets and subsets say,
  // and the total stays 9.
  Node("Root").Checked(false);
  fx.sheet.MarkSelectedData(false);
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(fx.grid.TextMatrix(r, pg::colSelected), "False");
  EXPECT_EQ(Node("Root").Text(), "Total Data (0/9)");
}

TEST_F(SubsetTree, TextsStayWithoutCountsUnlessAskedAndOnlyBoldChanges) {
  Build({"1,0"});
  // A text the tree would not write itself, so any rewriting of the label shows up.
  Node("Set1").Text("kept");
  fx.sheet.MarkSelectedData(false);
  EXPECT_EQ(Node("Set1").Text(), "kept");
  EXPECT_TRUE(Node("Set1").Bold());
  // With true the labels are rewritten even though counts are off, and "kept" gives way to the
  // plain "1 ".
  fx.sheet.MarkSelectedData(true);
  EXPECT_EQ(Node("Set1").Text(), "1 ");
  EXPECT_EQ(Node("Subset1,0").Text(), "1,0 ");
}

TEST_F(SubsetTree, AWorkingIndexAbove99IsReportedAndDeselected) {
  Build({"1,0", "1,0"});
  fx.grid.TextMatrix(3, pg::colWorkingIndex, "123,4");
  fx.sheet.MarkSelectedData(false);
  ASSERT_EQ(box.Count(), 1);
  // The prompt gives the row as one more than the grid's row index: grid row 3 is reported as row
  // 4.
  EXPECT_EQ(box.Last().prompt, "Wrong Working Index at row 4, Value: 123,4");
  EXPECT_EQ(box.Last().title, "Marking selected data");
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), "False");
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colSelected), "True");
  // The count goes through the rows itself: it leaves out the bad index, which makes 1, and
  // reports it a second time.
  EXPECT_EQ(fx.sheet.CountInitialData(false), 1);
  EXPECT_EQ(box.Count(), 2);
}

TEST_F(SubsetTree, InitialDataCountFollowsTheTabOverWholeCheckedSets) {
  const std::vector<std::string> codes = {"TJ", "XJ", "ND", "SA", "XX", "XA", "FA", "BA", "", "BJ", "FJ"};
  std::vector<DataRow> rows;
  // Odd positions go to subset 1,0 and even ones to 1,3, so both hold a mix of codes and leaving
  // out the unticked 1,3 would change the counts.
  for (std::size_t i = 0; i < codes.size(); ++i)
    rows.push_back(Fault("F" + std::to_string(i), "30", "090", "20", "120", codes[i], i % 2 ? "1,0" : "1,3"));
  // ND counts on both filtered tabs, so if the unticked set 2 were let in, each expected count
  // would be one higher.
  rows.push_back(Fault("G", "30", "090", "20", "120", "ND", "2,0"));
  fx.Fill(rows);
  fx.sheet.SubsetTree().Fill();
  Node("Subset1,3").Checked(false);  // unchecked subsets still count
  Node("Set2").Checked(false);
  auto& sst = fx.sheet.Ctl<forms::TabStrip>("sstProcessing");
  struct Case { int tab; int count; };
  // tab 5: ends in J, or none of BA FA XA XX "": TJ XJ ND SA BJ FJ = 6
  // tab 6: none of "" XJ BJ FJ FA BA XA: TJ ND SA XX = 4
  for (Case c : {Case{5, 6}, {6, 4}, {1, 11}, {4, 11}}) {
    sst.Tab(c.tab);
    EXPECT_EQ(fx.sheet.CountInitialData(false), c.count) << "tab " << c.tab;
    EXPECT_EQ(fx.sheet.CountInitialData(true), c.count);
  }
}

TEST_F(SubsetTree, TwoRowDataCountBothRows) {
  // One datum made of two lines, each with its own plane and sense. Both lines have index 1, and
  // the count is of lines, not of data.
  fx.Fill({MakeDataRow("C", "2", {"60", "090", "30", "180", "N", "", "1"}, {"50", "270", "20", "000", "I", "", "1"})});
  fx.sheet.SubsetTree().Fill();
  EXPECT_EQ(fx.sheet.CountInitialData(false), 2);
}

TEST_F(SubsetTree, LegendListsCheckedSetsAndSaysWhatItLeftOut) {
  // Replaces the pictures by ones that record what is printed. It is done before the picture box's
  // surface is used, since the cast to RecordingPicture below throws for a surface of another
  // type. The earlier factory is put back at the end because it is shared with other tests.
  auto previous = SetPictureFactory([](int w, int h) { return std::make_unique<RecordingPicture>(w, h); });
  std::vector<std::string> idx;
  for (int s = 1; s <= 9; ++s) idx.push_back(std::to_string(s) + ",0");
  Build(idx);
  fx.sheet.MarkSelectedData(false);
  auto& pct = fx.sheet.Ctl<forms::PictureBox>("pctStereonet", 1);
  auto& rec = dynamic_cast<RecordingPicture&>(pct.Surface());
  // Earlier prints are dropped so that front and back are the first and last texts of this legend
  // alone.
  rec.prints.clear();
  // At 20 percent the nine sets do not fit, and the last text printed tells how many were left
  // out. At 100 percent they all fit and that text is absent.
  fx.sheet.DrawSubsetlegend(pct, 20);
  ASSERT_FALSE(rec.prints.empty());
  EXPECT_EQ(rec.prints.front().text, "Data Subset Legend");
  const std::string last = rec.prints.back().text;
  EXPECT_NE(last.find(" more items not shown"), std::string::npos) << last;
  rec.prints.clear();
  fx.sheet.DrawSubsetlegend(pct, 100);
  EXPECT_EQ(rec.prints.back().text.find("more"), std::string::npos);
  SetPictureFactory(previous);
}

TEST_F(SubsetTree, LegendSaysWhenOneItemIsLeftOut) {
  auto previous = SetPictureFactory([](int w, int h) { return std::make_unique<RecordingPicture>(w, h); });
  std::vector<std::string> idx;
  for (int s = 1; s <= 9; ++s) idx.push_back(std::to_string(s) + ",0");
  Build(idx);
  fx.sheet.MarkSelectedData(false);
  auto& pct = fx.sheet.Ctl<forms::PictureBox>("pctStereonet", 1);
  auto& rec = dynamic_cast<RecordingPicture&>(pct.Surface());
  // Growing the legend's height leaves one item fewer out at a time, down to one.
  bool one = false;
  for (int percent = 20; percent <= 100 && !one; ++percent) {
    rec.prints.clear();
    fx.sheet.DrawSubsetlegend(pct, percent);
    const std::string& last = rec.prints.back().text;
    // rfind from position 0 tests the start of the text, so "1 " does not match "11 more". A
    // legend entry for set 1 could begin the same way, so "not shown" is required too.
    if (last.rfind("1 ", 0) == 0 && last.find("not shown") != std::string::npos) {
      EXPECT_EQ(last, "1 more idem not shown");
      one = true;
    }
  }
  // Fails if no height from 20 to 100 percent leaves out exactly one item, in which case the
  // wording was never checked.
  EXPECT_TRUE(one);
  SetPictureFactory(previous);
}

TEST_F(SubsetTree, RowHeightsAndColoursFollowTheSelection) {
  Build({"1,0", "1,1", "1,0"});
  Node("Subset1,1").Checked(false);
  fx.sheet.MarkSelectedData(false);
  auto& show = fx.sheet.Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets");
  auto& high = fx.sheet.Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets");
  show.Checked(false);
  fx.sheet.ShowNonSelectedSubsets();
  EXPECT_EQ(fx.grid.RowHeight(2), 270);
  // A row that is not selected is hidden by a height of 0 and stays in the grid, so its number
  // does not change and showing it again only restores 270. The footer at row 5 is not selected
  // data either but keeps its height.
  EXPECT_EQ(fx.grid.RowHeight(3), 0);
  EXPECT_EQ(fx.grid.RowHeight(5), 270) << "footer";
  show.Checked(true);
  fx.sheet.ShowNonSelectedSubsets();
  EXPECT_EQ(fx.grid.RowHeight(3), 270);
  high.Checked(true);
  // Row 4 is selected as well as current, so the check below shows that the current row's colour
  // wins over that of the selection.
  fx.grid.Row(4);
  fx.sheet.HighlightSelectedSubsets();
  EXPECT_EQ(fx.grid.Format(3, 5).back, pg::kGreyBackColor);
  EXPECT_EQ(fx.grid.Format(2, 5).back, pg::kSelectedBackColor);
  EXPECT_EQ(fx.grid.Format(4, 5).back, pg::kCurrentRowBackColor) << "the current row";
  // Row 3 is greyed in column 5, but its working-index cell keeps the editable colour.
  EXPECT_EQ(fx.grid.Format(3, pg::colWorkingIndex).back, pg::kEditableBackColor);
  EXPECT_EQ(fx.grid.Col(), pg::colWorkingIndex);
}

TEST_F(SubsetTree, TickingANodeWithAutomaticUpdateRemarksAndSetsTheFlags) {
  fx.sheet.SubsetTree().NodeLabelDisplayDataSelected(true);
  Build({"1,0", "1,1"});
  fx.sheet.MarkSelectedData(false);
  fx.sheet.Show();
  fx.sheet.Flags().bAutoUpdate = true;
  // With automatic update on, unticking marks the data again at once: row 3, the fault with 1,1,
  // is deselected without a click on Update.
  tree.UserToggleCheck(Node("Subset1,1"));
  EXPECT_TRUE(fx.sheet.SubsetTree().SelectionModified());
  EXPECT_TRUE(fx.sheet.Flags().bUpdate) << "the node holds data: the tab is re-run";
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), "False");
  fx.sheet.Flags().bAutoUpdate = false;
  tree.UserToggleCheck(Node("Subset1,1"));
  // The toggle has cleared the flag that the previous one set. The tick has changed but the grid
  // has not, so the two differ until the button is used.
  EXPECT_FALSE(fx.sheet.Flags().bUpdate);
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), "False") << "waits for Update";
  EXPECT_TRUE(fx.sheet.Ctl<forms::CommandButton>("cmdUpdate").Enabled());
  // The button is made visible before the simulated click. The click does the delayed marking,
  // sets bUpdate and disables the button again.
  fx.sheet.Ctl<forms::CommandButton>("cmdUpdate").Visible(true);
  fx.sheet.Ctl<forms::CommandButton>("cmdUpdate").UserClick();
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), "True");
  EXPECT_FALSE(fx.sheet.Ctl<forms::CommandButton>("cmdUpdate").Enabled());
  EXPECT_TRUE(fx.sheet.Flags().bUpdate);
}

TEST_F(SubsetTree, DoubleClickCopiesTheCheckOneLevelDown) {
  Build({"1,0", "2,0"});
  fx.sheet.Show();
  tree.UserClickNode(Node("Root"));
  // Set directly, so that the double-click that follows is what passes the unticked state on to
  // the sets.
  Node("Root").Checked(false);
  tree.UserDblClickNode(Node("Root"));
  EXPECT_FALSE(Node("Set1").Checked());
  EXPECT_FALSE(Node("Set2").Checked());
  // The subsets of the unticked sets select nothing: shown unticked, their ticks kept.
  EXPECT_FALSE(Node("Subset1,0").Checked());
  tree.UserToggleCheck(Node("Root"));
  EXPECT_TRUE(Node("Set1").Checked());
  EXPECT_TRUE(Node("Subset1,0").Checked()) << "the kept tick comes back with its set";
  // A subset has no level below it, so the double-click leaves its tick as it was.
  tree.UserDblClickNode(Node("Subset1,0"));
  EXPECT_TRUE(Node("Subset1,0").Checked());
}

TEST_F(SubsetTree, UntickedSetsAndRootShowTheirSubsetsUntickedAndGiveThemBack) {
  Build({"1,0", "1,1", "1,2", "2,0"});
  fx.sheet.Show();
  // Each toggle below then marks the data at once, which the grid check after unticking the root
  // relies on. The steps build on one another, so their order cannot be changed.
  fx.sheet.Flags().bAutoUpdate = true;
  // The user's own choice under set 1: 1,0 and 1,2.
  tree.UserToggleCheck(Node("Subset1,1"));
  ASSERT_FALSE(Node("Subset1,1").Checked());
  tree.UserToggleCheck(Node("Set1"));
  for (const char* key : {"Subset1,0", "Subset1,1", "Subset1,2"}) EXPECT_FALSE(Node(key).Checked()) << key;
  // Unticking set 1 touches its own subsets only.
  EXPECT_TRUE(Node("Subset2,0").Checked());
  tree.UserToggleCheck(Node("Set1"));
  EXPECT_TRUE(Node("Subset1,0").Checked());
  EXPECT_FALSE(Node("Subset1,1").Checked()) << "unticked by the user before";
  EXPECT_TRUE(Node("Subset1,2").Checked());

  // The root: every set and subset shown unticked, then all back.
  tree.UserToggleCheck(Node("Set2"));
  // Set 2 is unticked by itself just before the root, so the return of the root must tell it from
  // set 1, which was on.
  tree.UserToggleCheck(Node("Root"));
  // Goes over all nodes, so the root and the subsets without data are checked too.
  for (forms::TreeNode* n : tree.Nodes()) EXPECT_FALSE(n->Checked()) << n->Key();
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colSelected), "False");
  tree.UserToggleCheck(Node("Root"));
  EXPECT_TRUE(Node("Set1").Checked());
  EXPECT_FALSE(Node("Set2").Checked()) << "unticked before the root";
  EXPECT_TRUE(Node("Subset1,0").Checked());
  EXPECT_FALSE(Node("Subset1,1").Checked());
  EXPECT_FALSE(Node("Subset2,0").Checked());

  // A subset ticked under an unticked set turns the set on with that subset alone.
  tree.UserToggleCheck(Node("Subset2,0"));
  EXPECT_TRUE(Node("Set2").Checked());
  EXPECT_TRUE(Node("Subset2,0").Checked());
  // A set whose kept ticks select nothing comes back with its subsets that hold data.
  tree.UserToggleCheck(Node("Subset1,0"));
  EXPECT_TRUE(Node("Set1").Checked()) << "1,2 is still ticked";
  // 1,2 was the last ticked subset, since 1,1 was unticked at the start and 1,0 just above. The
  // set then goes off by itself.
  tree.UserToggleCheck(Node("Subset1,2"));
  EXPECT_FALSE(Node("Set1").Checked()) << "a set with no ticked subset stayed ticked";
  tree.UserToggleCheck(Node("Set1"));
  // There is no tick left to give back, so the set takes all its subsets with data, including 1,1,
  // which the user had unticked. 1,3 has no data and stays off.
  for (const char* key : {"Subset1,0", "Subset1,1", "Subset1,2"}) EXPECT_TRUE(Node(key).Checked()) << key;
  EXPECT_FALSE(Node("Subset1,3").Checked());
}

}  // namespace
