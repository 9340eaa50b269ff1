// The worksheet's commands on working indexes through the control model: the frame every index
// change follows, the separations of the index change dialog, the arbitrary change with the
// solutions' lists and the tree's checks, paste, transfer, rejection and the one-level undo.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingGridEditor.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cProcessingTabDriver.h"
#include "support/EditSolution.h"

namespace {

namespace pg = ProcessingGridColumns;

// One datum of the fixture: its working index and the codes the separations read.
struct Datum {
  // One text is enough for a datum. The defaults give a row known classes, NX being class 1 for
  // the slip sense and C class 1 for the confidence, so many tests set only the index.
  Datum(std::string i, std::string sense_ = "NX", std::string cl_ = "C", std::string wt_ = "1,0",
        std::string act_ = "1", std::string str_ = "2", std::string regime_ = "NF", std::string comment_ = "",
        std::string tmp_ = "")
      : index(std::move(i)), sense(std::move(sense_)), cl(std::move(cl_)), wt(std::move(wt_)), act(std::move(act_)),
        str(std::move(str_)), regime(std::move(regime_)), comment(std::move(comment_)), tmp(std::move(tmp_)) {}
  std::string index, sense, cl, wt, act, str, regime, comment, tmp;
};

class IndexCommands : public ::testing::Test {
 protected:
  // Members are built from top to bottom. The fakes, their guards and the comma stand before fx,
  // so the sheet is built with them in place and is destroyed before they go.
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  FakeClipboard clipboard;
  ScopedService<Clipboard> clipboardGuard{clipboard};
  ScopedDecimalSeparator comma{","};
  processing_test::ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  forms::Grid& grid = fx.grid;

  IndexCommands() {
    sheet.Show();
    // The general warning option. With it off a wide change asks nothing, so the tests that count
    // questions rest on it.
    sheet.AllowWarningMessages2(true);
  }

  // Fills the grid with one fault row per datum, writes the codes, builds the tree and marks.
  void Load(const std::vector<Datum>& data) {
    // A test may load again for fresh rows, tree and cursor. The undo item of an earlier change
    // survives this, and the message box is not reset, so a test that counts boxes resets it
    // itself.
    std::vector<processing_test::DataRow> rows;
    for (std::size_t i = 0; i < data.size(); ++i)
      rows.push_back(processing_test::Fault("F" + std::to_string(i + 1), "60", "090", "60", "090", "N", data[i].index));
    fx.Fill(rows);
    for (std::size_t i = 0; i < data.size(); ++i) {
      const int r = pg::kFirstDataRow + static_cast<int>(i);
      const Datum& d = data[i];
      // Fault() is given only the index, so the other codes are written cell by cell before the
      // tree is built.
      grid.TextMatrix(r, pg::colWorkingIndex, d.index);
      grid.TextMatrix(r, pg::colTempIndex, d.tmp);
      grid.TextMatrix(r, pg::colSense, d.sense);
      grid.TextMatrix(r, pg::colConfidence, d.cl);
      grid.TextMatrix(r, pg::colWeight, d.wt);
      grid.TextMatrix(r, pg::colActivation, d.act);
      grid.TextMatrix(r, pg::colStriae, d.str);
      grid.TextMatrix(r, pg::colRegimeCode, d.regime);
      grid.TextMatrix(r, pg::colComments, d.comment);
    }
    // The tree is filled from the rows first, then the rows are marked from the checks of the
    // tree, so the order of the two calls matters. The lines after them leave a selection of one
    // row on the first datum.
    sheet.SubsetTree().Fill();
    sheet.MarkSelectedData(false);
    grid.Row(pg::kFirstDataRow);
    grid.RowSel(pg::kFirstDataRow);
  }
  std::vector<std::string> Column(int c) const {
    std::vector<std::string> out;
    // Both ends are included, and the last data row stands above the footer, so the result has one
    // element per datum.
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) out.push_back(grid.TextMatrix(r, c));
    return out;
  }
  std::vector<std::string> Working() const { return Column(pg::colWorkingIndex); }
  forms::TreeView& Tree() { return sheet.Ctl<forms::TreeView>("tvwSubsetManager"); }
  forms::TreeNode* Node(const std::string& key) { return Tree().Node(key); }
  // Callers follow a changed check with MarkSelectedData(false), so that the rows take the new
  // state of their subset. An unknown key is passed over in silence.
  void Check(const std::string& key, bool v) {
    if (forms::TreeNode* n = Node(key)) n->Checked(v);
  }
  forms::Menu& Undo() { return sheet.Ctl<forms::Menu>("mnuEditUndo"); }
  // Offsets count from the first data row. The cursor goes to first and the other end to last, and
  // first may be the larger, as in a block drawn upwards.
  void Select(int first, int last) {
    grid.Row(pg::kFirstDataRow + first);
    grid.RowSel(pg::kFirstDataRow + last);
  }
  // The position is the class and the value the minor its rows get; -1 leaves them as they are.
  // Array(10, {{1, 5}}) gives minor 5 to class 1 and touches no other class.
  static std::vector<int> Array(int size, std::initializer_list<std::pair<int, int>> set) {
    std::vector<int> a(static_cast<std::size_t>(size), -1);
    for (auto [k, v] : set) a[static_cast<std::size_t>(k)] = v;
    return a;
  }
};

// ---- The frame ------------------------------------------------------------------------------------

TEST_F(IndexCommands, SelectedDataTakesTheBlockInEitherOrderAndStopsAtTheLastDataRow) {
  Load({{"1,0"}, {"1,0"}, {"1,0"}, {"1,0"}, {"1,0"}});
  const auto slip = Array(10, {{1, 5}});
  for (auto [from, to] : {std::pair{1, 3}, std::pair{3, 1}}) {
    // Loaded anew for each direction, or the second pass would start from the 1,5 of the first and
    // prove nothing.
    Load({{"1,0"}, {"1,0"}, {"1,0"}, {"1,0"}, {"1,0"}});
    Select(from, to);
    sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplySlipSenseSeparation(0, slip);
    EXPECT_EQ(Working(), (std::vector<std::string>{"1,0", "1,5", "1,5", "1,5", "1,0"})) << from << "-" << to;
  }
  // Up to the footer: the footer keeps its cells.
  Select(2, 5);
  // Five data rows have the offsets 0 to 4, so offset 5 is the footer. The block is cut to 2 to 4,
  // and the second row keeps the 1,5 of the loop.
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplySlipSenseSeparation(0, Array(10, {{1, 7}}));
  EXPECT_EQ(Working(), (std::vector<std::string>{"1,0", "1,5", "1,7", "1,7", "1,7"}));
  EXPECT_EQ(grid.TextMatrix(pg::LastDataRow(grid) + 1, pg::colWorkingIndex), "");
  EXPECT_EQ(box.Count(), 0) << "choice 0 never asks";
}

// The first argument of a separation is its reach: 0 the selected rows, 1 the selected subsets, 2
// all data. Reaches 1 and 2 ask first. No drops the one change; Cancel drops it and also ends the
// questions of this worksheet.
TEST_F(IndexCommands, TheQuestionOfWideChangesAndItsCancel) {
  Load({{"1,0"}, {"1,0"}});
  struct Case {
    int applyTo;
    int answer;
    const char* prompt;
    bool changed;
  };
  const Case cases[] = {
      {1, vb::vbNo,
       "Are you sure you want to modify the Subset Index of ALL selected Subsets?\r\nTo deactivate this message, press Cancel",
       false},
      {2, vb::vbYes, "Are you sure you want to modify the Subset Index of ALL Data?\r\nTo deactivate this message, press Cancel",
       true},
  };
  for (const Case& c : cases) {
    Load({{"1,0"}, {"1,0"}});
    box.Reset();
    box.Answer(c.answer);
    sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(c.applyTo, Array(5, {{1, 3}}));
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, c.prompt);
    EXPECT_EQ(box.Last().title, "Changing subset indexes");
    // The low three bits of a message box style hold the buttons. Icon and default button lie
    // above them and are left open here.
    EXPECT_EQ(box.Last().style & 7, vb::vbYesNoCancel);
    EXPECT_EQ(Working()[0], c.changed ? "1,3" : "1,0");
    EXPECT_EQ(Undo().Visible(), c.changed) << "a declined change takes no undo copy";
  }
  // Cancel: nothing changes and this worksheet asks no more; another worksheet still asks.
  box.Reset();
  box.Answer(vb::vbCancel);
  // The 1,3 comes from the Yes case of the loop. After Cancel the same call goes through without a
  // question: the count stays 1 and 1,3 becomes 1,4.
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(2, Array(5, {{1, 4}}));
  EXPECT_EQ(Working()[0], "1,3");
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(2, Array(5, {{1, 4}}));
  EXPECT_EQ(box.Count(), 1);
  EXPECT_EQ(Working()[0], "1,4");
  processing_test::ProcessingSheetFixture other;
  other.sheet.AllowWarningMessages2(true);
  EXPECT_TRUE(other.sheet.IndexCommandsPart().AskIndexChangeConfirmation());
  EXPECT_FALSE(sheet.IndexCommandsPart().AskIndexChangeConfirmation());
  // Without the general option nothing asks.
  Load({{"1,0"}});
  // Turns the question of this worksheet on again, so that its absence below can come only from
  // the general option.
  sheet.IndexCommandsPart().AskIndexChangeConfirmation(true);
  sheet.AllowWarningMessages2(false);
  box.Reset();
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(2, Array(5, {{1, 2}}));
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(Working()[0], "1,2");
}

// ---- Separations by class -------------------------------------------------------------------------

TEST_F(IndexCommands, EachCriterionGivesTheMinorOfItsClass) {
  // The columns mix codes that have a class with texts that have none, such as an activation "a"
  // or an empty weight. A row without a class, or whose class holds -1, keeps its index.
  const std::vector<Datum> data = {
      {"12,3", "XX", "P", "9,9", "2", "4", "NF"}, {"4,1", "ND", "C", "12", "0", "7", "XF"},
      {"1,0", "xx", "X", "", "a", "0", "UJ"},     {"2,2", "E", "", "0,5", "3", "", "UA"},
  };
  struct Case {
    const char* name;
    std::function<void(frmOrvaneProcessingSheet&)> run;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"slip sense",
       [](auto& s) {
         // XX is class 9 and gets minor 8, ND is class 2 and gets 6. Case counts in the codes, so
         // "xx" keeps 1,0.
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplySlipSenseSeparation(2, Array(10, {{9, 8}, {2, 6}}));
       },
       {"12,8", "4,6", "1,0", "2,2"}},
      {"confidence",
       [](auto& s) {
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyConfidenceLevelSeparation(2, Array(5, {{2, 7}, {4, 1}}));
       },
       {"12,7", "4,1", "1,1", "2,2"}},
      {"weight",
       [](auto& s) {
         // The class is the first digit of the weight: 9,9 is class 9, 0,5 is class 0, and 12 is
         // class 1, hence 4,4. An empty weight has no class.
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyWeightSeparation(2, Array(10, {{9, 5}, {1, 4}, {0, 3}}));
       },
       {"12,5", "4,4", "1,0", "2,3"}},
      {"activation",
       [](auto& s) {
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyActivationTypeSeparation(2,
                                                                                   Array(4, {{2, 6}, {0, 1}, {3, 2}}));
       },
       {"12,6", "4,1", "1,0", "2,2"}},
      {"striae",
       [](auto& s) {
         // The value 7 lies outside the five classes and the last row has no value; both rows keep
         // their minor.
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyStriaeIntensitySeparation(2, Array(5, {{4, 8}, {0, 5}}));
       },
       {"12,8", "4,1", "1,5", "2,2"}},
      {"kinematic",
       [](auto& s) {
         // The regimes fall into three groups with an array each: UJ is read from the first as
         // class 7, NF from the second as class 1 and UA from the third as class 6. XF gets
         // nothing here.
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyKinematicSeparation(2, Array(8, {{7, 5}}), Array(7, {{1, 4}}),
                                                                              Array(7, {{6, 9}}));
       },
       {"12,4", "4,1", "1,5", "2,9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(data);
    box.Answer(vb::vbYes);
    c.run(sheet);
    EXPECT_EQ(Working(), c.expected);
    EXPECT_EQ(Undo().Caption(), "Undo Change Indexes");
    // Undo gives every row its index of before.
    Undo().UserClick();
    EXPECT_EQ(Working(), (std::vector<std::string>{"12,3", "4,1", "1,0", "2,2"}));
    EXPECT_FALSE(Undo().Visible());
  }
}

TEST_F(IndexCommands, SelectedSubsetsLeaveTheOthersAndEveryElementXChangesNothingYetReprocesses) {
  Load({{"1,0"}, {"2,0"}});
  // Reach 1 then passes this row over, although its slip sense is class 1 like that of the other
  // row.
  Check("Subset2,0", false);
  sheet.MarkSelectedData(false);
  box.Answer(vb::vbYes);
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplySlipSenseSeparation(1, Array(10, {{1, 4}}));
  EXPECT_EQ(Working(), (std::vector<std::string>{"1,4", "2,0"}));

  std::vector<std::string> trace;
  // Set after the first change, so the trace holds only the calls of the one that follows.
  sheet.TabDriverPart().TabRunTrace([&](const std::string& call) { trace.push_back(call); });
  box.Answer(vb::vbYes);
  // With -1 in every element no index can change. The command still takes its undo copy, sets the
  // update flag and runs the stability check, so equal indexes are no reason to leave it early.
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyKinematicSeparation(2, Array(8, {}), Array(7, {}), Array(7, {}));
  EXPECT_EQ(Working(), (std::vector<std::string>{"1,4", "2,0"}));
  EXPECT_TRUE(Undo().Visible());
  EXPECT_EQ(Undo().Caption(), "Undo Change Indexes");
  EXPECT_NE(std::find(trace.begin(), trace.end(), "Shear.OptimCheck"), trace.end()) << "the stability check ran";
  EXPECT_TRUE(sheet.Flags().bUpdate);
}

// The second argument says how the query is read: 0 needs every word, 1 any of the words between
// commas, 2 the whole phrase. The third is the column, 1 for the comments and 0 for the
// identifier. In the index array, element 1 goes to the rows that do not match and element 2 to
// those that do; -1 leaves them.
TEST_F(IndexCommands, QuerySeparation) {
  struct Case {
    int object;
    const char* query;
    bool matchCase;
    std::vector<int> index;
    std::vector<std::string> expected;
  };
  const std::vector<Datum> data = {
      {"4,1", "NX", "C", "1", "1", "2", "NF", "Fault plane, North side"},
      {"4,1", "NX", "C", "1", "1", "2", "NF", "southern block"},
      {"4,1", "NX", "C", "1", "1", "2", "NF", "fault zone"},
      {"4,1", "NX", "C", "1", "1", "2", "NF", ""},
      {"4,1", "NX", "C", "1", "1", "2", "NF", "plan réactivated"},
  };
  // A word also matches inside a longer one: south finds "southern block". With case on, Fault
  // passes "fault zone" over. Case off covers accented letters too. Minor 0 in the last case is a
  // real minor, unlike -1, so 4,1 becomes 4,0.
  const Case cases[] = {
      {1, "north,south", false, {-1, -1, 7}, {"4,7", "4,7", "4,1", "4,1", "4,1"}},
      {1, "Fault", true, {-1, 2, 7}, {"4,7", "4,2", "4,2", "4,2", "4,2"}},
      {2, "fault zone", false, {-1, 3, 7}, {"4,3", "4,3", "4,7", "4,3", "4,3"}},
      {0, "RÉACTIVATED", false, {-1, -1, 8}, {"4,1", "4,1", "4,1", "4,1", "4,8"}},
      {0, "f a u l t p n e o r h s", false, {-1, -1, 0}, {"4,0", "4,1", "4,1", "4,1", "4,1"}},  // 12 words
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    Load(data);
    box.Reset();
    box.Answer(vb::vbYes);
    sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyQuerySeparation(2, c.object, 1, c.query, c.matchCase, c.index);
    EXPECT_EQ(Working(), c.expected);
    EXPECT_EQ(box.Count(), 1) << "the question only";
    Undo().UserClick();
    EXPECT_EQ(Working(), std::vector<std::string>(5, "4,1"));
  }
  // An empty query: nothing, not even the question.
  box.Reset();
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyQuerySeparation(2, 0, 1, "", false, {-1, 1, 2});
  EXPECT_EQ(box.Count(), 0);
  EXPECT_FALSE(Undo().Visible());
  // The identifier as target.
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyQuerySeparation(0, 1, 0, "f1", false, {-1, -1, 6});
  EXPECT_EQ(Working()[0], "4,6");
}

// ---- Arbitrary change -----------------------------------------------------------------------------

TEST_F(IndexCommands, SameFullIndexIsRefusedWithoutUndoItem) {
  Load({{"1,2"}});
  // Reach 2 would ask for confirmation, but the comparison of the two indexes comes first: the one
  // message is the refusal, and no undo copy is taken.
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyArbitrarySeparation(2, 2, "1,2", "1,2", {true, true});
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "New index is the same as the old Index, no separation performed !");
  EXPECT_EQ(box.Last().title, "Changing subset indexes");
  EXPECT_FALSE(Undo().Visible());
  EXPECT_EQ(Working()[0], "1,2");
}

TEST_F(IndexCommands, MajorIntoMajorMovesRowsListsAndChecks) {
  // The grid follows the decimal separator, while the solutions' lists and the tree's keys keep
  // the comma under both. Only the working indexes are therefore built with c.
  for (const char* sep : {",", "."}) {
    SCOPED_TRACE(sep);
    ScopedDecimalSeparator s(sep);
    const std::string c = sep;
    // The majors 11 and 21 contain the digit 1, and the list of solution 1 has 2,1 with 1 as its
    // minor. None of them may change when major 1 becomes 12, which a plain text replacement would
    // get wrong.
    Load({{"1" + c + "3"}, {"11" + c + "3"}, {"21" + c + "3"}, {"1" + c + "0"}});
    sheet.Solutions().Count(2);
    EditSolution(sheet.Solutions(), 1, [](SolutionRecord& r) { r.subsets = "1,0 / 1,3 / 2,1"; });
    EditSolution(sheet.Solutions(), 2, [](SolutionRecord& r) { r.subsets.clear(); });
    // Unmarked before the change, to see that the state of each subset moves with it: 12,0 ends
    // unmarked and 12,3 marked.
    Check("Subset1,0", false);
    sheet.MarkSelectedData(false);
    const std::vector<std::string> before = Working();
    box.Answer(vb::vbYes);
    // Action 0 moves one major into another and keeps the minors, so 1,3 becomes 12,3. With the
    // two flags on, the solutions' lists and the tree's checks follow.
    sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyArbitrarySeparation(2, 0, "1", "12", {true, true});
    EXPECT_EQ(Working(), (std::vector<std::string>{"12" + c + "3", "11" + c + "3", "21" + c + "3", "12" + c + "0"}));
    EXPECT_EQ(sheet.Solutions().Solution(1).subsets, "12,0 / 12,3 / 2,1");
    EXPECT_EQ(sheet.Solutions().Solution(2).subsets, "");
    ASSERT_NE(Node("Set12"), nullptr) << "the set of the new major is added";
    EXPECT_TRUE(Node("Set12")->Checked());
    EXPECT_TRUE(Node("Subset12,3")->Checked());
    EXPECT_FALSE(Node("Subset12,0")->Checked()) << "an unmarked subset stays unmarked";
    EXPECT_FALSE(Node("Set1")->Checked());
    EXPECT_FALSE(Node("Subset1,3")->Checked());
    // Set 12 stands between sets 11 and 21.
    std::vector<std::string> sets;
    for (forms::TreeNode* n : Node("Root")->ChildList()) sets.push_back(n->Key());
    EXPECT_EQ(sets, (std::vector<std::string>{"Set1", "Set11", "Set12", "Set21"}));
    // The moved rows stay selected under their new index.
    EXPECT_EQ(grid.TextMatrix(pg::kFirstDataRow, pg::colSelected), "True");
    // Undo: indexes, lists and checks as before.
    Undo().UserClick();
    EXPECT_EQ(Working(), before);
    EXPECT_EQ(sheet.Solutions().Solution(1).subsets, "1,0 / 1,3 / 2,1");
    EXPECT_TRUE(Node("Set1")->Checked());
    EXPECT_TRUE(Node("Subset1,3")->Checked());
    EXPECT_EQ(Node("Set12"), nullptr) << "the set the change opened goes with its undo";
    EXPECT_EQ(grid.TextMatrix(pg::kFirstDataRow, pg::colSelected), "True");
  }
}

TEST_F(IndexCommands, OtherArbitraryActions) {
  // Action 1 puts the selected subsets into one index, 2 changes one full index, 3 the minors of a
  // major and 4 one minor into another under each major. "Any" as the old index matches every
  // value.
  struct Case {
    const char* name;
    int applyTo, action;
    const char* oldIndex;
    const char* newIndex;
    std::vector<std::string> expected;
    const char* list;      // solution 1 after the change
    const char* checked;   // a subset node checked after the change ("" none)
    const char* unchecked;
  };
  // Rows 3,2 3,7 1,0 2,3 5,5; solution 1 lists "1,0 / 2,3" and 2 "3,2 / 4,1".
  const Case cases[] = {
      {"full into full", 2, 2, "3,2", "7,1", {"7,1", "3,7", "1,0", "2,3", "5,5"}, "1,0 / 2,3", "Subset7,1", "Subset3,2"},
      {"minor into minor", 2, 4, "2", "7", {"3,7", "3,7", "1,0", "2,3", "5,5"}, "1,0 / 2,3", "Subset3,7", "Subset3,2"},
      {"any minor", 2, 4, "Any", "7", {"3,7", "3,7", "1,7", "2,7", "5,7"}, "1,7 / 2,7", "Subset1,7", "Subset1,0"},
      {"minors of any major", 2, 3, "Any", "5", {"3,5", "3,5", "1,5", "2,5", "5,5"}, "1,0 / 2,3", "Subset1,0", ""},
      {"selected subsets", 1, 1, "", "4,0", {"3,2", "3,7", "4,0", "4,0", "5,5"}, "4,0", "Subset4,0", "Subset2,3"},
      {"selected data", 0, 2, "3,2", "6,1", {"6,1", "3,7", "1,0", "2,3", "5,5"}, "1,0 / 2,3", "Subset1,0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load({{"3,2"}, {"3,7"}, {"1,0"}, {"2,3"}, {"5,5"}});
    sheet.Solutions().Count(2);
    EditSolution(sheet.Solutions(), 1, [](SolutionRecord& r) { r.subsets = "1,0 / 2,3"; });
    EditSolution(sheet.Solutions(), 2, [](SolutionRecord& r) { r.subsets = "3,2 / 4,1"; });
    // Action 1 works on the checked subsets. With sets 3 and 5 unchecked, only the rows 1,0 and
    // 2,3 take the new index.
    if (c.action == 1) {
      for (const char* k : {"Set3", "Set5"}) Check(k, false);
      sheet.MarkSelectedData(false);
    }
    // The selected data case changes this one row; the wider reaches do not depend on it.
    Select(0, 0);
    box.Reset();
    box.Answer(vb::vbYes);
    sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyArbitrarySeparation(c.applyTo, c.action, c.oldIndex,
                                                                             c.newIndex, {true, true});
    EXPECT_EQ(Working(), c.expected);
    // The list follows the row changes only in part. When 1,0 and 2,3 both become 4,0, the list
    // names 4,0 once. Action 3 changes the rows but leaves the list at "1,0 / 2,3", and so does a
    // change of selected rows.
    EXPECT_EQ(sheet.Solutions().Solution(1).subsets, c.list);
    if (*c.checked) {
      ASSERT_NE(Node(c.checked), nullptr);
      EXPECT_TRUE(Node(c.checked)->Checked());
    }
    // A subset that lost its rows keeps its node with the check off, so the node can be read here.
    if (*c.unchecked) {
      EXPECT_FALSE(Node(c.unchecked)->Checked());
    }
    Undo().UserClick();
    EXPECT_EQ(Working(), (std::vector<std::string>{"3,2", "3,7", "1,0", "2,3", "5,5"}));
    EXPECT_EQ(sheet.Solutions().Solution(1).subsets, "1,0 / 2,3");
  }
}

TEST_F(IndexCommands, ANewSetGoesAfterTheSmallerSetsAndDeclinedChangesKeepTheirUndoItem) {
  // Sets stand in the order of their numbers, so 7 goes between 5 and 9 and not to the end.
  Load({{"0,1"}, {"5,1"}, {"9,1"}});
  box.Answer(vb::vbYes);
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyArbitrarySeparation(2, 2, "5,1", "7,1", {true, true});
  std::vector<std::string> sets;
  for (forms::TreeNode* n : Node("Root")->ChildList()) sets.push_back(n->Key());
  EXPECT_EQ(sets, (std::vector<std::string>{"Set0", "Set5", "Set7", "Set9"}));
  EXPECT_TRUE(Node("Set7")->Checked());
  EXPECT_TRUE(Node("Subset7,1")->Checked());
  EXPECT_FALSE(Node("Set5")->Checked()) << "no marked subset left in set 5";

  // Declined: no index changes, the undo item and the first row of the range stand.
  Load({{"0,1"}, {"5,1"}});
  // The undo item checked below belongs to the change made before this Load. The cursor starts on
  // the second row and is found on the first: a command over all data moves it there even when it
  // is declined.
  Select(1, 1);
  box.Reset();
  box.Answer(vb::vbNo);
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyArbitrarySeparation(2, 2, "5,1", "7,1", {true, true});
  EXPECT_EQ(Working(), (std::vector<std::string>{"0,1", "5,1"}));
  EXPECT_EQ(Undo().Caption(), "Undo Change Indexes");
  EXPECT_TRUE(Undo().Visible());
  EXPECT_EQ(grid.Row(), pg::kFirstDataRow);

  // Without the two boxes: no list and no check follows.
  Load({{"0,1"}, {"5,1"}});
  sheet.Solutions().Count(1);
  EditSolution(sheet.Solutions(), 1, [](SolutionRecord& r) { r.subsets = "5,1"; });
  box.Answer(vb::vbYes);
  // The first flag governs the lists and the second the checks. With both off the row still moves
  // to 7,1, but the solution goes on naming 5,1 and that node stays checked.
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyArbitrarySeparation(2, 2, "5,1", "7,1", {false, false});
  EXPECT_EQ(sheet.Solutions().Solution(1).subsets, "5,1");
  EXPECT_TRUE(Node("Subset5,1")->Checked());
}

// ---- Paste ----------------------------------------------------------------------------------------

TEST_F(IndexCommands, PasteWritesOneIndexPerLineFromTheCurrentRowOrRefusesTheWhole) {
  struct Case {
    const char* clip;
    bool hasText;
    std::vector<std::string> expected;
    const char* message;  // nullptr: none
  };
  const std::vector<std::string> unchanged(4, "0,0");
  // Each line gives one index, read up to the first tab. 12 is read as major 1 and minor 2, and
  // 5.3 is written with the separator in force. A line break at the very end does not count as a
  // further line.
  const Case cases[] = {
      {"1,2\r\n3,4\r\n", true, {"0,0", "1,2", "3,4", "0,0"}, nullptr},
      {"2,1\tabc", true, {"0,0", "2,1", "0,0", "0,0"}, nullptr},
      {"12\r\n5.3\r\n", true, {"0,0", "1,2", "5,3", "0,0"}, nullptr},
      // As many lines as data rows: the whole column, from the first row whatever the cursor.
      {"1,1\r\n1,2\r\n1,3\r\n1,4", true, {"1,1", "1,2", "1,3", "1,4"}, nullptr},
      // More lines than rows below the cursor, or a line that is no index: nothing is pasted.
      {"1,1\r\n2,2\r\n3,3\r\n4,4\r\n5,5\r\n", true, unchanged, "5 lines for the 3 rows from row 2"},
      {"1,2\r\nabc\r\n123,4\r\n", true, unchanged, "Line 2 of the clipboard"},
      {"Data Id\t\tCompiled\r\n1\t1\t1,2\r\n", true, unchanged, "Line 1 of the clipboard"},
      {"", false, unchanged, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.clip)));
    Load({{"0,0"}, {"0,0"}, {"0,0"}, {"0,0"}});
    box.Reset();
    clipboard.Clear();
    // Without text the clipboard stays cleared; Paste then changes nothing and shows no message.
    if (c.hasText) clipboard.SetText(c.clip);
    Select(1, 1);
    sheet.Ctl<forms::Menu>("mnuEditPaste").Click();
    EXPECT_EQ(Working(), c.expected);
    EXPECT_EQ(box.Count(), c.message ? 1 : 0);
    if (c.message) {
      EXPECT_NE(box.Last().prompt.find(c.message), std::string::npos) << box.Last().prompt;
      EXPECT_NE(box.Last().prompt.find("nothing was pasted"), std::string::npos) << box.Last().prompt;
    }
    const bool pasted = c.expected != unchanged;
    EXPECT_EQ(Undo().Visible(), pasted) << "a paste that changed nothing offers an undo";
    if (!pasted) continue;
    EXPECT_EQ(Undo().Caption(), "Undo Paste");
    Undo().UserClick();
    EXPECT_EQ(Working(), unchanged);
    EXPECT_FALSE(Undo().Visible());
  }
  // The footer still carries its own mark after the last case, so no paste ran on below the data.
  EXPECT_EQ(grid.TextMatrix(pg::LastDataRow(grid) + 1, pg::colSelected), pg::Footer);
}

// The program's own copy of the working indexes pastes back unchanged; the undo of a paste that
// opened sets takes their nodes away again.
TEST_F(IndexCommands, CopiedIndexesPasteBackAndUndoLeavesTheTreeAsItWas) {
  Load({{"1,0"}, {"1,0"}, {"2,0"}, {"2,1"}});
  const std::vector<std::string> working = Working();
  // Lists the key and check of each node in the order of the tree, so one comparison catches a
  // node added, lost, moved or checked differently.
  auto keys = [&] {
    std::vector<std::string> v;
    for (forms::TreeNode* n : sheet.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
      v.push_back(n->Key() + (n->Checked() ? "+" : "-"));
    return v;
  };
  const std::vector<std::string> tree = keys();
  grid.Col(pg::colWorkingIndex);
  grid.SetFocus();
  // A block of rows, and one cell (the whole column).
  for (int rowSel : {3, 2}) {
    SCOPED_TRACE(rowSel);
    clipboard.Clear();
    Select(2, rowSel);
    grid.Col(pg::colWorkingIndex);
    sheet.Ctl<forms::Menu>("mnuEditCopy").Click();
    ASSERT_TRUE(clipboard.HasText());
    EXPECT_EQ(clipboard.GetText().find("Data Id"), std::string::npos);
    // Puts the cursor back on the row the copy began with, so the two lines of the block return to
    // the rows they came from.
    Select(2, 2);
    sheet.Ctl<forms::Menu>("mnuEditPaste").Click();
    EXPECT_EQ(box.Count(), 0);
    EXPECT_EQ(Working(), working);
    EXPECT_EQ(keys(), tree);
  }
  // A paste that opens sets 7 and 8, then Undo.
  clipboard.SetText("7,1\r\n8,2\r\n");
  Select(0, 0);
  sheet.Ctl<forms::Menu>("mnuEditPaste").Click();
  EXPECT_NE(sheet.Ctl<forms::TreeView>("tvwSubsetManager").Node("Set7"), nullptr);
  Undo().UserClick();
  EXPECT_EQ(Working(), working);
  EXPECT_EQ(keys(), tree);
}

// ---- Transfer -------------------------------------------------------------------------------------

TEST_F(IndexCommands, TransferAndItsUndoKeepTheOtherColumn) {
  // The first row has no working index but a Tmp of 5, the second a working index and no Tmp. The
  // first argument of the transfers below is the direction: 0 input to working, 1 working to Tmp,
  // 2 Tmp to working.
  Load({{"", "NX", "C", "1", "1", "2", "NF", "", "5"}, {"2,4"}});
  grid.TextMatrix(pg::kFirstDataRow, pg::colInputIndex, "3");
  grid.TextMatrix(pg::kFirstDataRow + 1, pg::colInputIndex, "");
  // Working -> Tmp of an empty working index: Tmp 0,0, working stays empty.
  sheet.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(1, false);
  EXPECT_EQ(Column(pg::colTempIndex), (std::vector<std::string>{"0,0", "2,4"}));
  EXPECT_EQ(Working(), (std::vector<std::string>{"", "2,4"}));
  EXPECT_EQ(Undo().Caption(), "Undo Tmp indexes");
  // A separation, then Undo: the working indexes return, Tmp keeps the transferred values (a row
  // whose copy is empty keeps what it has).
  box.Answer(vb::vbYes);
  // An empty working index counts as major 0, so minor 6 makes it 0,6. Its undo copy is the empty
  // text, which is why the Undo below returns 2,4 but leaves 0,6.
  sheet.IndexCommandsPart().fDialog_SubsetIndexChange_ApplySlipSenseSeparation(2, Array(10, {{1, 6}}));
  EXPECT_EQ(Working(), (std::vector<std::string>{"0,6", "2,6"}));
  Undo().UserClick();
  EXPECT_EQ(Working(), (std::vector<std::string>{"0,6", "2,4"}));
  EXPECT_EQ(Column(pg::colTempIndex), (std::vector<std::string>{"0,0", "2,4"}));
  // Input -> Working: 3 gives 0,3, an empty input 0,0.
  sheet.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(0, false);
  EXPECT_EQ(Working(), (std::vector<std::string>{"0,3", "0,0"}));
  EXPECT_EQ(Undo().Caption(), "Undo Working indexes");
  EXPECT_EQ(Column(pg::colTempIndex), (std::vector<std::string>{"0,0", "2,4"}));
  // Tmp -> Working copies the text as it stands.
  grid.TextMatrix(pg::kFirstDataRow, pg::colTempIndex, "3");
  // The 3 arrives as 3 and not as 0,3, unlike a 3 from the input column. The captions of the two
  // directions also differ, in the capital of Indexes, and are compared exactly.
  sheet.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(2, false);
  EXPECT_EQ(Working(), (std::vector<std::string>{"3", "2,4"}));
  EXPECT_EQ(Undo().Caption(), "Undo Working Indexes");
  Undo().UserClick();
  EXPECT_EQ(Working(), (std::vector<std::string>{"0,3", "0,0"}));
}

// ---- Rejection ------------------------------------------------------------------------------------

TEST_F(IndexCommands, RejectionMovesTheBlockIntoTheRejectedMinorOfItsOwnSet) {
  // Each row of the block keeps its major and gets minor 9, so 12,3 becomes 12,9. An empty or
  // unreadable index counts as major 0 and becomes 0,9. The last row lies outside the block and
  // keeps 2,2.
  Load({{"12,3"}, {"1,3"}, {"12,9"}, {""}, {"1,9"}, {"abc"}, {"2,2"}});
  Check("Set2", false);
  sheet.MarkSelectedData(false);
  Select(5, 0);  // from the bottom up, row "abc" included
  // One answer for each of the two rows that have minor 9 already and bring the warning. The OK to
  // the first lets the second warning come.
  box.Script({vb::vbOK, vb::vbCancel});
  sheet.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").UserClick();
  EXPECT_EQ(Working(), (std::vector<std::string>{"12,9", "1,9", "12,9", "0,9", "1,9", "0,9", "2,2"}));
  ASSERT_EQ(box.Count(), 2) << "the warning for 12,9, then 1,9, Cancel";
  EXPECT_EQ(box.Last().prompt,
            "Minor Index for rejected data is the same as for the data selected !\r\nNo separation will be "
            "performed.\r\nTo deactivate this message, press Cancel");
  EXPECT_EQ(box.Last().title, "Data separation");
  EXPECT_EQ(box.Last().style, vb::vbOKCancel);
  EXPECT_EQ(Undo().Caption(), "Undo Minor Index change");
  // Rejected data leave the selection: the subset of minor 9 is unchecked, and the moved row loses
  // its mark.
  EXPECT_FALSE(Node("Subset12,9")->Checked());
  EXPECT_EQ(grid.TextMatrix(pg::kFirstDataRow, pg::colSelected), "False");
  // After Cancel no warning in this worksheet.
  box.Reset();
  Select(2, 2);
  // The third row has minor 9 already, so this rejection changes nothing, yet it replaces the one
  // undo copy. The Undo below therefore goes back only to the state just before it, and the first
  // row stays 12,9 instead of returning to 12,3.
  sheet.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Click();
  EXPECT_EQ(box.Count(), 0);
  Undo().UserClick();
  EXPECT_EQ(Working()[0], "12,9");
  EXPECT_EQ(sheet.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Shortcut(), "Shift+Del");
}

TEST_F(IndexCommands, OpeningTheDataMenuCommitsAPendingEdit) {
  Load({{"1,0"}, {"1,0"}});
  grid.Row(pg::kFirstDataRow + 1);
  grid.Col(pg::colWorkingIndex);
  auto& editor = sheet.Ctl<forms::TextBox>("TxtEdit");
  int digit = '3';
  sheet.GridEditorPart().DataNew_KeyPress(digit);  // a typed digit opens the editor
  ASSERT_TRUE(editor.Visible());
  // Changes the text in the editor box only. The commands of the menu work on the grid, so opening
  // the menu has to bring 3,4 into the cell first and close the editor.
  sheet.GridEditor().SetEditorTextQuietly("3,4");
  sheet.Ctl<forms::Menu>("mnuData").UserClick();
  EXPECT_EQ(Working(), (std::vector<std::string>{"1,0", "3,4"}));
  EXPECT_FALSE(editor.Visible());
}

// ---- Undo over every command ----------------------------------------------------------------------

TEST_F(IndexCommands, UndoOfEveryCommandRestoresColumns13And14) {
  // Both rows have a working index and a Tmp. An empty one would spoil the check, because Undo
  // passes over a row whose copy is empty.
  const std::vector<Datum> data = {{"1,2", "NX", "P", "2,0", "1", "2", "NF", "fault", "3,3"},
                                   {"3,4", "ND", "C", "1,0", "2", "3", "TF", "", "0,1"}};
  struct Case {
    const char* name;
    const char* caption;
    std::function<void(frmOrvaneProcessingSheet&)> run;
  };
  // The lambdas take the sheet as auto, which makes its type dependent; a call of Ctl with a type
  // argument therefore needs the word template before it.
  const Case cases[] = {
      {"kinematic", "Undo Change Indexes",
       [](auto& s) {
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyKinematicSeparation(2, Array(8, {}),
                                                                              Array(7, {{1, 4}, {5, 1}}), Array(7, {}));
       }},
      {"slip sense", "Undo Change Indexes",
       [](auto& s) {
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplySlipSenseSeparation(2, Array(10, {{1, 8}}));
       }},
      {"query", "Undo Change Indexes",
       [](auto& s) {
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyQuerySeparation(2, 1, 1, "fault", false, {-1, 2, 3});
       }},
      {"arbitrary", "Undo Change Indexes",
       [](auto& s) {
         s.IndexCommandsPart().fDialog_SubsetIndexChange_ApplyArbitrarySeparation(2, 0, "1", "4", {true, true});
       }},
      {"paste", "Undo Paste", [](auto& s) { s.template Ctl<forms::Menu>("mnuEditPaste").Click(); }},
      {"input to working", "Undo Working indexes",
       [](auto& s) { s.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(0, false); }},
      {"working to tmp", "Undo Tmp indexes",
       [](auto& s) { s.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(1, false); }},
      {"tmp to working", "Undo Working Indexes",
       [](auto& s) { s.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(2, false); }},
      {"reject", "Undo Minor Index change",
       [](auto& s) { s.template Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(data);
    // Set for every case, though it serves the paste. In the same way the input value 7 serves the
    // transfer from the input column, and the block of both rows the paste and the rejection.
    clipboard.SetText("5,5\r\n6,6\r\n");
    grid.TextMatrix(pg::kFirstDataRow, pg::colInputIndex, "7");
    Select(0, 1);
    const auto tmp = Column(pg::colTempIndex), working = Working();
    box.Reset();
    // Some of the commands ask and others do not; the responder says Yes to whatever comes.
    box.Responder([](const FakeMessageBox::Call&) { return vb::vbYes; });
    c.run(sheet);
    // Without this check a command that did nothing would pass the comparison after Undo.
    EXPECT_TRUE(Column(pg::colTempIndex) != tmp || Working() != working) << "the command changed something";
    EXPECT_EQ(Undo().Caption(), c.caption);
    Undo().UserClick();
    EXPECT_EQ(Column(pg::colTempIndex), tmp);
    EXPECT_EQ(Working(), working);
    EXPECT_FALSE(Undo().Visible());
    // The undo has one level, so after it nothing is left to offer: this entry hides together with
    // the undo item, and the caption loses the name of the command.
    EXPECT_FALSE(sheet.Ctl<forms::Menu>("mnuEditSep0").Visible());
    EXPECT_EQ(Undo().Caption(), "Undo");
  }
}

}  // namespace
