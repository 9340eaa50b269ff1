// Index changes tried on the sample as a new user tries them, through the control model: Ctrl+J
// and the slip-sense page on the selected subsets, a query on the comments, Undo, Shift+Del on
// three rows, pasted index lines, and the transfer of the Tmp indexes back into the working ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/Menu.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClipboard.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

class SubsetsWindow : public SampleProcessingWindow {
 protected:
  FakeClipboard clipboard;
  ScopedService<Clipboard> clipboardGuard{clipboard};

  std::vector<std::string> Working() {
    std::vector<std::string> out;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) out.push_back(Grid().TextMatrix(r, pg::colWorkingIndex));
    return out;
  }
  std::string Index(const std::string& major, int minor) { return major + mOrvaneMain::DecimalSeparator + std::to_string(minor); }
  forms::Menu& Menu(const char* name) { return ps->Ctl<forms::Menu>(name); }
};

TEST_F(SubsetsWindow, ANewUserReindexesTheSample) {
  OpenSampleInProcessing();
  ps->AllowWarningMessages2(true);
  const std::vector<std::string> start = Working();
  ASSERT_FALSE(start.empty());
  for (const std::string& w : start) ASSERT_EQ(w, Index("1", 0));

  // Ctrl+J, the Slip Sense page, "Selected subsets", Apply, Yes.
  Grid().Row(pg::kFirstDataRow);
  Grid().RowSel(pg::kFirstDataRow);
  Menu("mnuDataChangeSubsetIndex").UserClick();
  frmDialog_SubsetIndexChange& d = ps->IndexCommandsPart().SubsetIndexChangeDialog();
  ASSERT_TRUE(d.Visible());
  d.SSTIndexChange.UserSelectTab(2);
  d.Ctl<forms::OptionButton>("optApplyTo", 1).UserClick();
  box.Answer(vb::vbYes);
  d.Ctl<forms::CommandButton>("cmdApplySeparation", 2).UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().title, "Changing subset indexes");
  int moved = 0;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) {
    const int k = cSubsetIndexRules::SlipSenseOf(Grid().TextMatrix(r, pg::colSense));
    EXPECT_EQ(Grid().TextMatrix(r, pg::colWorkingIndex), Index("1", k)) << r;
    moved += k > 0;
  }
  EXPECT_GT(moved, 10);
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Change Indexes");

  // A query on the comments, upper case with an accent: the reactivated fault goes to minor 5.
  d.SSTIndexChange.UserSelectTab(7);
  d.Ctl<forms::OptionButton>("optApplyTo", 2).UserClick();
  d.Ctl<forms::ComboBox>("cmbQuery", 2).UserSelect(6);
  d.txtQueryText.UserClick();
  box.Answer(vb::vbYes);
  d.txtQueryText.UserType("RÉACTIVATED\r");
  const std::vector<std::string> separated = Working();
  int reactivated = 0;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r)
    if (Grid().TextMatrix(r, pg::colComments).find("activated") != std::string::npos) {
      ++reactivated;
      EXPECT_EQ(Grid().TextMatrix(r, pg::colWorkingIndex), Index("1", 5));
    }
  EXPECT_EQ(reactivated, 1);
  // Undo: back to the slip-sense separation.
  Menu("mnuEditUndo").UserClick();
  EXPECT_FALSE(Menu("mnuEditUndo").Visible());
  int back = 0;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r)
    back += Grid().TextMatrix(r, pg::colWorkingIndex) == Index("1", cSubsetIndexRules::SlipSenseOf(Grid().TextMatrix(r, pg::colSense)));
  EXPECT_EQ(back, static_cast<int>(separated.size()));
  d.CancelButton.UserClick();

  // Shift+Del on three rows: they go to 1,9 and out of the selection.
  Grid().Row(pg::kFirstDataRow + 1);
  Grid().RowSel(pg::kFirstDataRow + 3);
  Menu("mnuDataSetMinorIndexTo9").UserClick();
  for (int r = pg::kFirstDataRow + 1; r <= pg::kFirstDataRow + 3; ++r) {
    EXPECT_EQ(Grid().TextMatrix(r, pg::colWorkingIndex), Index("1", 9));
    EXPECT_EQ(Grid().TextMatrix(r, pg::colSelected), "False");
  }
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Minor Index change");

  // Two index lines pasted at the first row (Shift+Ins once the working-index column is current).
  clipboard.SetText("2" + mOrvaneMain::DecimalSeparator + "3\r\n4" + mOrvaneMain::DecimalSeparator + "5\r\n");
  Grid().Row(pg::kFirstDataRow);
  Grid().RowSel(pg::kFirstDataRow);
  ps->Ctl<forms::Menu>("mnuEditPaste").Click();
  EXPECT_EQ(Grid().TextMatrix(pg::kFirstDataRow, pg::colWorkingIndex), Index("2", 3));
  EXPECT_EQ(Grid().TextMatrix(pg::kFirstDataRow + 1, pg::colWorkingIndex), Index("4", 5));
  EXPECT_EQ(Grid().TextMatrix(pg::kFirstDataRow + 2, pg::colWorkingIndex), Index("1", 9));

  // Ctrl+I: Working to Tmp of all data, then Tmp to Working after a separation takes it back.
  Menu("mnuDataTransferSubsetIndex").UserClick();
  frmDialog_SubsetIndexTransfer& t = ps->IndexCommandsPart().SubsetIndexTransferDialog();
  t.Transfer(1).UserClick();
  t.OKButton.UserClick();
  const std::vector<std::string> kept = Working();
  Grid().Row(pg::kFirstDataRow);
  Grid().RowSel(pg::kFirstDataRow + 4);
  Menu("mnuDataSetMinorIndexTo9").UserClick();
  ASSERT_NE(Working(), kept);
  Grid().RowSel(pg::kFirstDataRow);
  Menu("mnuDataTransferSubsetIndex").UserClick();
  t.Transfer(2).UserClick();
  t.OKButton.UserClick();
  EXPECT_EQ(Working(), kept);
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Working Indexes");
  ps->UnloadForm();
}

// Working indexes of a major index the tree does not hold yet, pasted: the tree shows the new set
// at once, and every count (the total, the sets) covers all the data.
TEST_F(SubsetsWindow, PastedIndexesOfANewSetAreShownWithTheirCountsAtOnce) {
  OpenSampleInProcessing();
  ps->SubsetTree().NodeLabelDisplayDataSelected(true);
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  ASSERT_EQ(tree.Node("Set2"), nullptr);
  const int data = pg::LastDataRow(Grid()) - pg::kFirstDataRow + 1;
  ASSERT_GT(data, 3);
  clipboard.SetText(Index("2", 3) + "\r\n" + Index("2", 4) + "\r\n" + Index("2", 5) + "\r\n");
  Grid().Row(pg::kFirstDataRow);
  Grid().RowSel(pg::kFirstDataRow);
  ps->Ctl<forms::Menu>("mnuEditPaste").Click();
  ASSERT_EQ(Grid().TextMatrix(pg::kFirstDataRow + 2, pg::colWorkingIndex), Index("2", 5));
  forms::TreeNode* set = tree.Node("Set2");
  ASSERT_NE(set, nullptr) << "the new set has its node";
  EXPECT_NE(set->Text().find("/3)"), std::string::npos) << set->Text();
  const std::string total = tree.Node(1)->Text();
  EXPECT_NE(total.find("/" + std::to_string(data) + ")"), std::string::npos) << total;
  for (int minor : {3, 4, 5}) EXPECT_NE(tree.Node("Subset2," + std::to_string(minor)), nullptr) << minor;
  // Undone: the counts go back to the first set alone, still over all the data.
  Menu("mnuEditUndo").UserClick();
  EXPECT_NE(tree.Node(1)->Text().find("/" + std::to_string(data) + ")"), std::string::npos) << tree.Node(1)->Text();
}

}  // namespace
}  // namespace datasheet_test
