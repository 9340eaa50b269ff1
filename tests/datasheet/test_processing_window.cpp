// The processing worksheet as a new user meets it: the sample file opened in a data worksheet,
// Tools > Processing Worksheet, subsets ticked and unticked in the tree, and the worksheet closed
// with each answer to the save question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSubsetTreeLink.h"

using namespace forms;
namespace pg = ProcessingGridColumns;

namespace datasheet_test {
namespace {

class ProcessingWindow : public DataSheetFixture {
 protected:
  std::unique_ptr<frmOrvaneDataSheet> ws;
  std::string path;

  frmOrvaneProcessingSheet& Ps() { return *ws->ProcessingSheet(); }
  TreeView& Tree() { return Ps().Ctl<TreeView>("tvwSubsetManager"); }
  Grid& DataNew() { return Ps().Ctl<Grid>("DataNew"); }
  TreeNode& Node(const std::string& key) {
    TreeNode* n = Tree().Node(key);
    EXPECT_NE(n, nullptr) << key;
    return *n;
  }
  int Marked(const std::string& mark) {
    int n = 0;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(DataNew()); ++r) n += DataNew().TextMatrix(r, pg::colSelected) == mark;
    return n;
  }
  int Shown() {
    int n = 0;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(DataNew()); ++r) n += DataNew().RowHeight(r) > 0;
    return n;
  }
  // The sample copied into the scratch folder, opened and shown; counts in the node texts.
  void OpenSample() {
    path = Path("sample.ovx");
    std::filesystem::copy_file(std::string(ORVANE_EXAMPLES) + "/sample.ovx", path);
    OpenAt(path);
  }
  void OpenAt(const std::string& file) {
    path = file;
    ws = NewSheet();
    ws->NodeLabelDisplayDataSelected(true);
    ws->LoadData(path, false, 0);
    ws->Show();
    box.Reset();
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    ASSERT_EQ(box.Count(), 0) << box.Calls()[0].prompt;
    ASSERT_TRUE(Ps().Visible());
  }
};

TEST_F(ProcessingWindow, TickingAndUntickingSubsetsSelectsTheirRows) {
  OpenSample();
  // 38 data in subset 1,0, eight of them with two planes: 46 rows. The file stores set 1 and
  // its subsets; subset 1,0 is ticked, so all of them are selected and shown at once.
  EXPECT_TRUE(Ps().Flags().bAutoUpdate) << "38 data lie below the limit of 500";
  EXPECT_TRUE(Node("Subset1,0").Checked());
  EXPECT_EQ(Marked("True"), 46);
  EXPECT_EQ(Shown(), 46);
  EXPECT_EQ(Node("Root").Text(), "Total Data (46/46)");
  EXPECT_EQ(Node("Set1").Text(), "1 Sample site (46/46)");
  EXPECT_EQ(Node("Subset1,0").Text(), "1,0  (46)");
  EXPECT_EQ(Node("Subset1,1").Text(), "1,1 ");
  EXPECT_EQ(Ps().SubsetUsed(false), "1,0");

  Tree().UserToggleCheck(Node("Subset1,0"));
  EXPECT_FALSE(Node("Subset1,0").Checked());
  EXPECT_EQ(Marked("False"), 46);
  EXPECT_EQ(Shown(), 0) << "non-selected subsets are hidden";
  EXPECT_EQ(Node("Root").Text(), "Total Data (0/46)");
  Tree().UserToggleCheck(Node("Subset1,0"));
  EXPECT_TRUE(Node("Subset1,0").Checked());
  EXPECT_EQ(Marked("True"), 46);
  EXPECT_EQ(Shown(), 46);
  EXPECT_TRUE(Ps().SubsetTree().SelectionModified());

  Tree().UserToggleCheck(Node("Set1"));  // the set off: its data leave the selection
  EXPECT_EQ(Marked("False"), 46);
  EXPECT_EQ(Node("Root").Text(), "Total Data (0/46)");
  EXPECT_EQ(Ps().SubsetUsed(false), "");
  Tree().UserToggleCheck(Node("Set1"));
  EXPECT_EQ(Marked("True"), 46);

  Tree().UserToggleCheck(Node("Subset1,0"));
  EXPECT_EQ(Marked("False"), 46);
  EXPECT_EQ(Shown(), 0);
  // Showing the non-selected subsets from the View menu.
  Ps().Ctl<Menu>("mnuViewShowNonSelectedSubsets").UserClick();
  EXPECT_EQ(Shown(), 46);
}

// A file that stores its set but no entry for the used subset (as files of earlier versions of
// the sample did) opens with that subset ticked: no stored selection is not "unticked".
TEST_F(ProcessingWindow, AUsedSubsetWithoutEntryOpensTicked) {
  std::ifstream in(std::string(ORVANE_EXAMPLES) + "/sample.ovx", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
    if (line.rfind("Subset_", 0) != 0) kept += line;
    at = end == std::string::npos ? text.size() : end + 1;
  }
  ASSERT_NE(kept.find("Set_01\tSample site"), std::string::npos);
  ASSERT_EQ(kept.find("Subset_01"), std::string::npos);
  const std::string file = Path("set-only.ovx");
  std::ofstream(file, std::ios::binary) << kept;
  OpenAt(file);
  EXPECT_TRUE(Node("Set1").Checked());
  EXPECT_TRUE(Node("Subset1,0").Checked());
  EXPECT_FALSE(Node("Subset1,9").Checked()) << "the rejected minor index stays off";
  EXPECT_EQ(Marked("True"), 46);
  EXPECT_EQ(Shown(), 46);
}

// The user's untick is stored: saved on closing, it is still unticked when the file reopens, and
// its set, left without selected data, opens unticked.
TEST_F(ProcessingWindow, AnUntickedSubsetStaysUntickedAfterSavingAndReopening) {
  OpenSample();
  Tree().UserToggleCheck(Node("Subset1,0"));
  box.Reset();
  box.Answer(vb::vbYes);
  Ps().Ctl<Menu>("mnuFileClose").UserClick();
  ASSERT_FALSE(ws->IsLoaded());
  ws.reset();
  OpenAt(path);
  EXPECT_FALSE(Node("Subset1,0").Checked());
  EXPECT_FALSE(Node("Set1").Checked()) << "its only used subset is off: the set selects nothing";
  EXPECT_EQ(Marked("False"), 46);
  // Ticking the subset again turns its set on and selects its data.
  Tree().UserToggleCheck(Node("Subset1,0"));
  EXPECT_TRUE(Node("Set1").Checked());
  EXPECT_EQ(Marked("True"), 46);
}

TEST_F(ProcessingWindow, ClosingAsksToSaveAndFollowsEachAnswer) {
  struct Case {
    int answer;
    bool stays;
  };
  const Case cases[] = {{vb::vbCancel, true}, {vb::vbNo, false}, {vb::vbYes, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    OpenSample();
    const auto written = std::filesystem::last_write_time(path);
    Tree().UserToggleCheck(Node("Subset1,0"));
    box.Reset();
    box.Answer(c.answer);
    Ps().Ctl<Menu>("mnuFileClose").UserClick();
    ASSERT_GE(box.Count(), 1);
    EXPECT_EQ(box.Calls()[0].prompt, "Data has been modified, save file ?");
    EXPECT_EQ(box.Calls()[0].title, "Closing " + Ps().Caption());
    EXPECT_EQ(Ps().IsLoaded(), c.stays);
    EXPECT_EQ(Ps().Visible(), c.stays);
    EXPECT_EQ(ws->IsLoaded(), c.stays) << "the data worksheet closes with it";
    if (c.stays) {
      EXPECT_TRUE(Ps().SubsetTree().SelectionModified()) << "Cancel keeps every flag";
      box.Reset();
      box.Answer(vb::vbCancel);
      Ps().Ctl<Menu>("mnuFileClose").UserClick();
      EXPECT_EQ(box.Count(), 1) << "a second close asks again";
    }
    EXPECT_EQ(box.Count(), 1) << "no second question: " << box.Calls().back().prompt;
    if (c.answer == vb::vbYes) {
      EXPECT_NE(std::filesystem::last_write_time(path), written) << "saved";
    } else {
      EXPECT_EQ(std::filesystem::last_write_time(path), written);
    }
    ws.reset();
    std::filesystem::remove(path);
  }
}

// Closing the data worksheet of a pair whose processing worksheet has changes asks once for the
// one file, whether the data were edited too or not; Yes saves both worksheets' changes.
TEST_F(ProcessingWindow, ClosingTheDataWorksheetAsksOnceForThePair) {
  struct Case {
    bool dataEdited;
    int answer;
    bool stays;
  };
  const Case cases[] = {{true, vb::vbNo, false},     {false, vb::vbNo, false}, {true, vb::vbYes, false},
                        {false, vb::vbYes, false},   {true, vb::vbCancel, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dataEdited) + " " + std::to_string(c.answer));
    OpenSample();
    const auto written = std::filesystem::last_write_time(path);
    Tree().UserToggleCheck(Node("Subset1,0"));
    if (c.dataEdited) ws->FlexGridInterface()->DataModifiedSinceLastSave(true);
    box.Reset();
    box.Answer(c.answer);
    ws->Mnu("mnuFileClose").UserClick();
    ASSERT_EQ(box.Count(), 1) << "asked " << box.Count() << " times, last: "
                              << (box.Count() ? box.Calls().back().prompt : "");
    EXPECT_EQ(box.Calls()[0].prompt, "Data has been modified, save file ?");
    EXPECT_EQ(ws->IsLoaded(), c.stays);
    if (c.stays) {
      EXPECT_TRUE(Ps().SubsetTree().SelectionModified()) << "Cancel keeps every flag";
      box.Reset();
      box.Answer(vb::vbNo);
      ws->Mnu("mnuFileClose").UserClick();
      EXPECT_EQ(box.Count(), 1) << "a second close asks once again";
      EXPECT_FALSE(ws->IsLoaded());
    }
    ws.reset();
    if (c.answer == vb::vbYes) {
      EXPECT_NE(std::filesystem::last_write_time(path), written) << "saved";
      OpenAt(path);
      EXPECT_FALSE(Node("Subset1,0").Checked()) << "the untick was written back before the save";
      ws.reset();
    } else {
      EXPECT_EQ(std::filesystem::last_write_time(path), written);
    }
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace datasheet_test
