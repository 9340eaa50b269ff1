// The solution manager of the worksheet driven as a user drives it: the solution list, the
// definition of a new solution and its questions, Record, Update and Stop, the recording into
// the selected entry, the re-check of the subset tree from a solution, the layout of the subset
// manager below the solution frame, applying a solution and its undo.
#include <gtest/gtest.h>

#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeInputBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/cProcessingSelection.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "support/EditSolution.h"

using namespace processing_test;

namespace {

// The solutions part itself, behind the link the worksheet hands out.
cProcessingSolutions& Part(frmOrvaneProcessingSheet& sheet) {
  return static_cast<cProcessingSolutions&>(sheet.Solutions());
}

class Solutions : public ::testing::Test {
 protected:
  ScopedDecimalSeparator dot{"."};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  FakeInputBox input;
  ScopedService<InputBox> inputGuard{input};
  ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  forms::ComboBox& list = sheet.Ctl<forms::ComboBox>("cboSolutions");
  std::vector<int> commands;

  Solutions() {
    // The tab driver's commands are noted, not run (the engines are not under test here).
    sheet.sstProcessingCommand([this](int& c) { commands.push_back(c); });
    sheet.Show();
  }
  forms::CommandButton& Button(int i) { return sheet.Ctl<forms::CommandButton>("cmdSolution", i); }
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
  }
  void Define(const std::string& name) {
    input.Answer(name);
    list.UserSelect(1);
  }
  // Faults in the sets and subsets of the given working indexes, and the tree built.
  void Build(const std::vector<std::string>& indexes) {
    std::vector<DataRow> rows;
    int n = 0;
    for (const std::string& index : indexes) {
      ++n;
      rows.push_back(Fault("F" + std::to_string(n), "30", "090", "20", "120", "N", index));
    }
    fx.Fill(rows);
    sheet.SubsetTree().Fill();
  }
  forms::TreeNode& Node(const std::string& key) {
    forms::TreeNode* n = sheet.Ctl<forms::TreeView>("tvwSubsetManager").Node(key);
    EXPECT_NE(n, nullptr) << key;
    return *n;
  }
};

TEST_F(Solutions, ANewWorksheetListsTheCurrentSolutionAndTheDefinitionEntry) {
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Current solution", "Define a new solution"}));
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(sheet.Solutions().Count(), 0);
  EXPECT_EQ(sheet.Solutions().Solution(0).name, "Current solution");
  EXPECT_FALSE(Button(0).Visible());
  EXPECT_FALSE(Button(1).Visible());
}

TEST_F(Solutions, DefiningASolutionSelectsItRecordsAtOnceAndKeepsRecording) {
  Define("Solution 1");
  ASSERT_EQ(input.Count(), 1);
  EXPECT_EQ(input.Calls()[0].prompt, "Name for this new solution ?");
  EXPECT_EQ(input.Calls()[0].title, "Definition of a new solution");
  EXPECT_EQ(input.Calls()[0].defaultText, "Solution 1");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Current solution", "Define a new solution", "1 - Solution 1 (Stereo)"}));
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(sheet.Solutions().Count(), 1);
  EXPECT_EQ(sheet.Solutions().Selected(), 1);
  EXPECT_TRUE(Part(sheet).Recording());
  EXPECT_FALSE(Button(0).Enabled());
  EXPECT_EQ(Button(1).Caption(), "Stop");
  EXPECT_EQ(Button(1).ToolTipText(), "Stop recording");
  EXPECT_TRUE(Button(2).Visible() && Button(2).Enabled());
  EXPECT_EQ(sheet.Solutions().Solution(1).name, "Solution 1");
  EXPECT_EQ(sheet.Solutions().Solution(1).parameters.substr(0, 8), "Stereo: ");
  EXPECT_EQ(sheet.Ctl<forms::Frame>("fraSolutionManager").Height(), 975);
  EXPECT_TRUE(sheet.Solutions().Modified());
  // Record while recording changes nothing; Stop ends it and offers Update.
  Button(0).UserClick();
  EXPECT_TRUE(Part(sheet).Recording());
  Button(1).UserClick();
  EXPECT_FALSE(Part(sheet).Recording());
  EXPECT_TRUE(Button(0).Enabled());
  EXPECT_EQ(Button(1).Caption(), "Update");
  EXPECT_EQ(Button(1).ToolTipText(), "Update current solution");
}

TEST_F(Solutions, ACancelledNameOnlyMarksTheSolutionsModified) {
  input.Cancel();
  list.UserSelect(1);
  EXPECT_EQ(sheet.Solutions().Count(), 0);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(Entries().size(), 2u);
  EXPECT_TRUE(sheet.Solutions().Modified());
  // Recording follows the current solution; entry 1 never takes a suffix.
  Part(sheet).RecordStep();
  EXPECT_EQ(list.List(1), "Define a new solution");
  EXPECT_EQ(list.List(0), "Current solution (Stereo)");
}

TEST_F(Solutions, ADuplicateNameAsksAndDefinesNothingUnderIt) {
  Define("A");
  Define("B");
  ASSERT_EQ(sheet.Solutions().Count(), 2);
  struct Case {
    const char* name;
    std::vector<int> answers;       // to the question, in order
    std::vector<std::string> more;  // further names typed after No
    int entry;                      // selected afterwards
    int solutions;
  };
  const Case cases[] = {
      {"Cancel ends", {vb::vbCancel}, {}, 1, 2},
      {"Yes selects the existing one", {vb::vbYes}, {}, 2, 2},
      {"No asks again, Cancel there ends", {vb::vbNo}, {""}, 1, 2},
      {"No asks again, a new name defines it", {vb::vbNo}, {"C"}, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.ListIndex(3);
    box.Reset();
    for (int a : c.answers) box.Answer(a);
    input.Answer("A");
    for (const std::string& m : c.more) input.Answer(m);
    list.UserSelect(1);
    ASSERT_EQ(box.Count(), static_cast<int>(c.answers.size()));
    EXPECT_EQ(box.Calls()[0].prompt, "A solution with name already exists, do you want to replace it?");
    EXPECT_EQ(box.Calls()[0].title, "Definition of a new solution");
    EXPECT_EQ(box.Calls()[0].style, vb::vbYesNoCancel);
    EXPECT_EQ(list.ListIndex(), c.entry);
    EXPECT_EQ(sheet.Solutions().Count(), c.solutions);
    EXPECT_EQ(input.Pending(), 0);
  }
  EXPECT_EQ(sheet.Solutions().Solution(3).name, "C");
}

TEST_F(Solutions, UpdateWritesOnceAndButtonsGoByTheStateNotTheCaption) {
  Define("One");
  Button(1).UserClick();  // Stop
  sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(3);
  // The layout shortens the caption on a narrow worksheet: the press still writes once.
  Button(1).Caption("Updt.");
  Button(1).UserClick();
  EXPECT_EQ(sheet.Solutions().Solution(1).parameters.substr(0, 6), "Stat  ");
  EXPECT_EQ(list.List(2), "1 - One (Stat)  ");
  EXPECT_FALSE(Part(sheet).Recording());
  sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(2);
  Part(sheet).RecordStep();
  EXPECT_EQ(sheet.Solutions().Solution(1).parameters.substr(0, 6), "Stat  ");
  EXPECT_EQ(list.List(2), "1 - One (Stat)  ");
}

TEST_F(Solutions, RecordingKeepsOneSuffixAndTheOptionsOfAnotherTab) {
  sheet.Solutions().Count(1);
  sheet.Solutions().Solution(1, {"P", "PBT   : 10/020  30/040  50/060  0.30  0.70", "", "12", "", "9\t-1\t1\t30\t0"});
  list.AddItem("1 - P (PBT)   ");
  list.UserSelect(2);
  EXPECT_EQ(sheet.Ctl<forms::Frame>("fraSolutionManager").Height(), 975);
  EXPECT_TRUE(Button(2).Visible());
  Button(1).UserClick();  // Update on the stereonet tab
  EXPECT_EQ(list.List(2), "1 - P (Stereo)");
  EXPECT_EQ(sheet.Solutions().Solution(1).parameters.substr(0, 6), "Stereo");
  EXPECT_EQ(sheet.Solutions().Solution(1).processParam, "9\t-1\t1\t30\t0");
  EXPECT_EQ(sheet.Solutions().Solution(1).initData, "12");
  // Back to the current solution: recording on, the buttons hidden, the small frame.
  list.UserSelect(0);
  EXPECT_TRUE(Part(sheet).Recording());
  EXPECT_FALSE(Button(0).Visible() || Button(1).Visible() || Button(2).Visible());
  EXPECT_EQ(sheet.Ctl<forms::Frame>("fraSolutionManager").Height(), 600);
}

TEST_F(Solutions, SelectSolutionSubsetsChecksOnlyTheListedSubsetsOfTheirSets) {
  Build({"1,0", "1,1", "1,2", "2,0", "2,3"});
  Node("Subset2,3").Checked(false);
  sheet.Solutions().Count(1);
  sheet.Solutions().Solution(1, {"S", "", "1,0 / 1.1", "", "", ""});
  Part(sheet).CheckSubsetsOf(1);
  struct Case { const char* key; bool checked; };
  const Case cases[] = {{"Set1", true},      {"Subset1,0", true},  {"Subset1,1", true}, {"Subset1,2", false},
                        {"Subset1,5", false}, {"Set2", false},     {"Subset2,0", true}, {"Subset2,3", false}};
  for (const Case& c : cases) EXPECT_EQ(Node(c.key).Checked(), c.checked) << c.key;
  // An empty subsets text leaves the tree as it is.
  EditSolution(sheet.Solutions(), 1, [](SolutionRecord& r) { r.subsets.clear(); });
  Node("Set2").Checked(true);
  Part(sheet).CheckSubsetsOf(1);
  EXPECT_TRUE(Node("Set2").Checked());
}

// A solution applied from Manage Solutions shows the nT the selection counts over its subsets,
// also when the data moved since it was stored (its stored count is then stale).
TEST_F(Solutions, AnAppliedSolutionShowsTheSelectionsNT) {
  // Four data now; the solution was stored with twelve.
  Build({"1,0", "1,0", "1,1", "2,0"});
  struct Case {
    const char* tag;
    int tab;
    const char* box;
    int index;
  };
  const Case cases[] = {{"PBT   ", 4, "TxtPBT", 1}, {"Dieder", 5, "txtDiederDataInitialSubsetValue", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    sheet.Solutions().Count(1);
    sheet.Solutions().Solution(1, {"P", std::string(c.tag) + ": 10/020  30/040  50/060  0.30  0.70", "1,0", "12", "", ""});
    Part(sheet).ApplyFromManagement(1, false);
    const int nT = sheet.Selection().InitialData(c.tab);
    EXPECT_GE(nT, 2);
    EXPECT_LE(nT, 4);
    EXPECT_EQ(sheet.Ctl<forms::TextBox>(c.box, c.index).Text(), std::to_string(nT)) << "the stored, stale count";
  }
}

// Apply beside the solution list: the tab that takes the solution shows the nT the selection
// counts over the solution's ticks, never the count stored with it, whatever the box held.
TEST_F(Solutions, ApplyInTheListShowsTheSelectionsNT) {
  Build({"1,0", "1,0", "1,1", "2,0", "2,1"});
  struct Case {
    const char* tag;
    int tab;
    const char* box;
    int index;
  };
  const Case cases[] = {{"PBT   ", 4, "TxtPBT", 1},
                        {"Dieder", 5, "txtDiederDataInitialSubsetValue", -1},
                        {"ROptim", 6, "txtShear", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Define("P");
    const int k = sheet.Solutions().Selected();
    EditSolution(sheet.Solutions(), k, [&c](SolutionRecord& r) {
      r.parameters = std::string(c.tag) + ": 10/020  30/040  50/060  0.30  0.70";
      r.subsets = "1,0";
      r.initData = "12";
    });
    sheet.Ctl<forms::TextBox>(c.box, c.index).Text("77");
    Button(2).UserClick();
    const int nT = sheet.Selection().InitialData(c.tab);
    EXPECT_EQ(nT, 3) << "the rows of set 1";
    EXPECT_EQ(sheet.Ctl<forms::TextBox>(c.box, c.index).Text(), std::to_string(nT));
  }
}

TEST_F(Solutions, ASelectionLaysTheSubsetManagerOutWithTheLayoutPassNumbers) {
  sheet.FormInitialize(false);
  sheet.Form_Resize();
  sheet.Solutions().Count(1);
  EditSolution(sheet.Solutions(), 1, [](SolutionRecord& r) { r.name = "S"; });
  list.AddItem("1 - S");
  struct Case { bool automatic; int entry; int frameTop; int tree; int buttons; };
  const Case cases[] = {{false, 2, 960, 1215, 930}, {true, 2, 960, 930, 620}, {false, 0, 585, 1215, 930}};
  for (const Case& c : cases) {
    sheet.Flags().bAutoUpdate = c.automatic;
    list.ListIndex(c.entry == 2 ? 0 : 2);
    list.ListIndex(c.entry);
    auto& subsets = sheet.Ctl<forms::Frame>("fraSubsetManager");
    const int H = subsets.Height();
    EXPECT_EQ(subsets.Top(), c.frameTop);
    EXPECT_EQ(H, sheet.Ctl<forms::Frame>("fraData").Top() - c.frameTop - 255);
    EXPECT_EQ(sheet.Ctl<forms::TreeView>("tvwSubsetManager").Height(), H - c.tree);
    EXPECT_EQ(sheet.Ctl<forms::CommandButton>("cmdUpdate").Top(), H - 675);
    EXPECT_EQ(sheet.Ctl<forms::CommandButton>("cmdAutoUpdate").Top(), H - 365);
    EXPECT_EQ(sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 15).Top(), H - c.buttons);
  }
}

}  // namespace

// A step that ends (here a tick that updates the tab at once) is written into the selected
// solution while it records, and left out of it once recording stopped.
TEST_F(Solutions, AStepThatEndsIsRecordedOnlyWhileRecording) {
  for (const bool recording : {true, false}) {
    SCOPED_TRACE(recording ? "recording" : "stopped");
    Build({"1,0", "1,1", "2,0"});
    sheet.Flags().bAutoUpdate = true;
    Define("One");
    if (!recording) Button(1).UserClick();
    ASSERT_EQ(Part(sheet).Recording(), recording);
    const std::string before = sheet.Solutions().Solution(1).subsets;
    auto& tree = sheet.Ctl<forms::TreeView>("tvwSubsetManager");
    forms::TreeNode& set = Node("Set2");
    set.Checked(!set.Checked());
    tree.NodeCheck(set);
    const std::string after = sheet.Solutions().Solution(1).subsets;
    if (recording) EXPECT_NE(after, before) << "the tick's subsets recorded";
    else EXPECT_EQ(after, before) << "nothing recorded";
    sheet.Solutions().Remove(1);
    list.UserSelect(0);
  }
}
