// The data worksheet's way to its processing worksheet: the Tools commands fill it from the data
// and show it; invalid data stop the transfer; a later opening refills only what changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataSheetFixture.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSheetLifecycleLink.h"

using namespace forms;
namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

namespace datasheet_test {
namespace {

const char* const kDirectItems[] = {"mnuToolsSep0",        "mnuToolsStereonet",   "mnuToolsRoses",
                                    "mnuToolsStat",        "mnuToolsPBT",         "mnuToolsRightDieder",
                                    "mnuToolsRotationalOptimisation", "mnuToolsRotations"};

class ProcessingTransfer : public DataSheetFixture {
 protected:
  static frmOrvaneProcessingSheet& Ps(frmOrvaneDataSheet& ws) { return *ws.ProcessingSheet(); }
  static Grid& DataNew(frmOrvaneDataSheet& ws) { return Ps(ws).Ctl<Grid>("DataNew"); }
  // A shown worksheet opened on a file of the rows given, as a user opens one.
  std::unique_ptr<frmOrvaneDataSheet> Opened(const std::vector<std::vector<std::string>>& rows) {
    const std::string path = Path("data.ovx");
    WriteFile(path, rows);
    auto ws = Open(path);
    ws->Show();
    box.Reset();
    return ws;
  }
};

TEST_F(ProcessingTransfer, SampleDataReachTheProcessingWorksheetThroughTheToolsMenu) {
  // A copy: the processing worksheet keeps its tensors file next to the data file.
  const std::string path = Path("sample.ovx");
  std::filesystem::copy_file(std::string(ORVANE_EXAMPLES) + "/sample.ovx", path);
  auto ws = Open(path);
  ws->Show();
  for (const char* item : kDirectItems) EXPECT_FALSE(ws->Mnu(item).Visible()) << item;

  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();

  ASSERT_EQ(box.Count(), 0) << box.Calls()[0].prompt;
  frmOrvaneProcessingSheet& ps = Ps(*ws);
  EXPECT_TRUE(ps.Visible());
  EXPECT_FALSE(ws->Visible());
  EXPECT_EQ(ps.Caption(), "Processing Worksheet - [sample.ovx]");
  EXPECT_EQ(ps.Ctl<TabStrip>("sstProcessing").Tab(), 1);
  EXPECT_EQ(ps.Lifecycle().DataSheet()->FilePathName(), ws->FilePathName());
  for (const char* item : kDirectItems) EXPECT_TRUE(ws->Mnu(item).Visible()) << item;

  // 38 data, of which 8 carry two planes: 46 grid rows from row 2, then the footer.
  Grid& grid = DataNew(*ws);
  Grid& data = ws->fgData();
  ASSERT_EQ(grid.Rows(), 2 + 46 + 1);
  EXPECT_EQ(grid.TextMatrix(48, pg::colSelected), pg::Footer);
  int row = pg::kFirstDataRow;
  for (int r = data.FixedRows(); r <= ws->LastDataRow(); ++r) {
    SCOPED_TRACE("data row " + std::to_string(r));
    const std::string type = data.TextMatrix(r, dg::colType);
    const bool two = pg::IsTwoPlaneType(type);
    EXPECT_EQ(grid.TextMatrix(row, pg::colId), data.TextMatrix(r, dg::colId) + (two ? "-a" : ""));
    EXPECT_EQ(grid.TextMatrix(row, pg::colType), type);
    EXPECT_EQ(grid.TextMatrix(row, pg::colLink), std::to_string(r));
    // No working index in the file: the input index becomes the working index.
    EXPECT_EQ(grid.TextMatrix(row, pg::colWorkingIndex), grid.TextMatrix(row, pg::colInputIndex));
    EXPECT_FALSE(grid.TextMatrix(row, pg::colWorkingIndex).empty());
    row += two ? 2 : 1;
  }
  EXPECT_EQ(row, 48);
  // The tree holds the file's set.
  bool set1 = false;
  for (TreeNode* n : ps.Ctl<TreeView>("tvwSubsetManager").Nodes()) set1 = set1 || n->Key() == "Set1";
  EXPECT_TRUE(set1);

  // Back to the data worksheet, and open the processing worksheet on the P B T tab by its key.
  ps.Lifecycle().DataSheet()->ShowDataSheet();
  EXPECT_TRUE(ws->Visible());
  ws->Mnu("mnuToolsPBT").UserClick();
  EXPECT_EQ(ps.Ctl<TabStrip>("sstProcessing").Tab(), 4);
  EXPECT_TRUE(ps.Visible());
  EXPECT_EQ(ps.ActiveControl(), &grid);
}

TEST_F(ProcessingTransfer, InvalidDataStopTheTransferButRevealTheTabCommands) {
  auto rows = FaultRows(3);
  rows[1][3] = "95";  // a dip beyond 90
  auto ws = Opened(rows);
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  ASSERT_GE(box.Count(), 1);
  EXPECT_EQ(box.Calls().back().prompt, "Invalid data remaining in the Data sheet");
  EXPECT_EQ(box.Calls().back().title, "Transferring data to Processing sheet");
  EXPECT_TRUE(ws->Visible());
  EXPECT_FALSE(Ps(*ws).Visible());
  EXPECT_EQ(DataNew(*ws).Rows(), DataNew(*ws).FixedRows() + 1);  // never filled
  for (const char* item : kDirectItems) EXPECT_TRUE(ws->Mnu(item).Visible()) << item;
}

TEST_F(ProcessingTransfer, ValidationIsTurnedOnAndModifiedDataAreOfferedForSaving) {
  auto ws = Opened(FaultRows(2));
  ws->mnuEditDataValidation_Click();  // off
  ASSERT_FALSE(ws->Mnu("mnuEditDataValidation").Checked());
  ws->FlexGridInterface()->DataModifiedSinceLastSave(true);
  box.Answer(vb::vbNo);
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  EXPECT_TRUE(ws->Mnu("mnuEditDataValidation").Checked());
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Calls()[0].prompt, "Data has been modified, save file before transferring?");
  EXPECT_EQ(box.Calls()[0].title, "Transferring " + ws->Caption() + " to Processing Worksheet");
  EXPECT_TRUE(Ps(*ws).Visible());
  EXPECT_EQ(DataNew(*ws).TextMatrix(2, pg::colId), "F1");
  EXPECT_EQ(DataNew(*ws).TextMatrix(3, pg::colId), "F2");
}

TEST_F(ProcessingTransfer, ALaterOpeningRefillsOnlyChangedData) {
  auto ws = Opened(FaultRows(2));
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  Grid& grid = DataNew(*ws);
  ASSERT_EQ(grid.TextMatrix(3, pg::colId), "F2");
  grid.TextMatrix(3, pg::colComments, "kept");  // a mark the refilling would overwrite

  // Unchanged data: the grid stays as it is.
  ws->FlexGridInterface()->DataModifiedSinceLastTransfer(false);
  Ps(*ws).Lifecycle().DataSheet()->ShowDataSheet();
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  EXPECT_EQ(grid.TextMatrix(3, pg::colComments), "kept");

  // Changed data: refilled; the working index is completed from the input index.
  Ps(*ws).Lifecycle().DataSheet()->ShowDataSheet();
  ws->fgData().TextMatrix(4, dg::colComments, "new comment");
  ws->FlexGridInterface()->DataModifiedSinceLastTransfer(true);
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  EXPECT_EQ(grid.TextMatrix(3, pg::colComments), "new comment");
  EXPECT_EQ(grid.TextMatrix(3, pg::colWorkingIndex), grid.TextMatrix(3, pg::colInputIndex));
  EXPECT_FALSE(ws->FlexGridInterface()->DataModifiedSinceLastTransfer());
}

TEST_F(ProcessingTransfer, EventsOfTheProcessingWorksheetReachTheDataWorksheet) {
  auto ws = Opened(FaultRows(2));
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  cProcessingDataSheet& link = *Ps(*ws).Lifecycle().DataSheet();
  cFlexGridInterface& io = *ws->FlexGridInterface();
  io.DataModifiedSinceLastSave(false);
  link.SubsetpropertiesChanged();
  EXPECT_TRUE(io.DataModifiedSinceLastSave());
  bool no = false;
  link.IndexModified(no);
  EXPECT_FALSE(io.DataModifiedSinceLastSave());
  bool yes = true;
  link.IndexModified(yes);
  EXPECT_TRUE(io.DataModifiedSinceLastSave());

  // Node properties come back from the tree: its set node's label, colour and check.
  ws->ProcessingState().PrimaryNodeLabel(7, "stale");
  TreeView& tree = Ps(*ws).Ctl<TreeView>("tvwSubsetManager");
  TreeNode* set = nullptr;
  for (TreeNode* n : tree.Nodes())
    if (n->Key().rfind("Set", 0) == 0) set = n;
  ASSERT_NE(set, nullptr);
  set->Tag("Quarry");
  set->ForeColor(0x0000FF);
  set->Checked(true);
  link.UpdateNodeProperties();
  const int i = std::stoi(set->Key().substr(3));
  EXPECT_EQ(ws->ProcessingState().PrimaryNodeLabel(i), "Quarry");
  EXPECT_EQ(ws->ProcessingState().PrimaryNodeColor(i), 0x0000FF);
  EXPECT_TRUE(ws->ProcessingState().PrimaryNodeChecked(i));
  EXPECT_EQ(ws->ProcessingState().PrimaryNodeLabel(7), "");
}

}  // namespace
}  // namespace datasheet_test
