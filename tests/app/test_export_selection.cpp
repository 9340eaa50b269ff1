// "Export Selected Data" as a user runs it: the example opened, its processing worksheet shown,
// a few data selected, the command chosen; the new data worksheet holds those data, is unlocked,
// and its name follows the file.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Toolbar.h"
#include "datasheet/cFlexGridInterface.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

// The destructor ends the program that Main started and empties the command line, so neither the
// frame nor its arguments reach a later test in the same process.
class ExportSelectionTest : public AppFixture {
 protected:
  ~ExportSelectionTest() override {
    mOrvaneMain::EndMain();
    forms::App::Command("");
  }
};

TEST_F(ExportSelectionTest, TheChosenDataBecomeANewUnlockedWorksheet) {
  const std::string sample = Sample("Site12.ovx");
  forms::App::Command("");
  mOrvaneMain::Main("1,1");
  frmMDIOrvane* frame = mOrvaneMain::MainFrame();
  ASSERT_NE(frame, nullptr);
  dialog.Choose(sample);
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  frmOrvaneDataSheet& source = *frame->DataSheets()[0];
  source.Mnu("mnuToolsProcessingWorksheet").UserClick();
  frmOrvaneProcessingSheet& ps = *source.ProcessingSheet();
  ASSERT_TRUE(ps.Visible());

  // Three data chosen (single-row data, so one row each).
  forms::Grid& grid = ps.Ctl<forms::Grid>("DataNew");
  std::vector<std::string> chosen;
  // The bounds leave out the first two rows and the last one. Each row visited is written True or
  // False, so a selection already in the grid cannot add to the three.
  for (int r = 2; r <= grid.Rows() - 2; ++r) {
    const std::string& id = grid.TextMatrix(r, pg::colId);
    // Two-plane types and type 12 are passed over so that each chosen datum takes one row. The
    // check further down relies on this when it pairs row 3 + i with chosen[i].
    const bool take = chosen.size() < 3 && !pg::IsTwoPlaneType(grid.TextMatrix(r, pg::colType)) &&
                      grid.TextMatrix(r, pg::colType) != "12";
    grid.TextMatrix(r, pg::colSelected, take ? "True" : "False");
    if (take) chosen.push_back(id);
  }
  ASSERT_EQ(chosen.size(), 3u);
  box.Reset();
  ps.Ctl<forms::Menu>("mnuFileExportDataSelected").UserClick();

  // The export is expected to run without a question; a box that does appear is reported with its
  // prompt, which tells more than a wrong count.
  for (const auto& call : box.Calls()) ADD_FAILURE() << "asked: " << call.prompt;
  const auto sheets = frame->DataSheets();
  ASSERT_EQ(sheets.size(), 2u);
  frmOrvaneDataSheet& exported = *sheets[1];
  // The name is the source's file name plus a counter: this is the first worksheet here to draw a
  // number, so Site12.ovx gives Site12_1.ovx.
  EXPECT_EQ(exported.Caption(), "Data Worksheet - [Site12_1.ovx]");
  EXPECT_TRUE(exported.Visible());
  EXPECT_TRUE(exported.HasNoFileOfItsOwn());
  EXPECT_FALSE(exported.Mnu("mnuFileSave").Visible());
  EXPECT_TRUE(exported.Mnu("mnuEditUnLockFile").Checked());
  EXPECT_EQ(exported.sbrDataSheet().PanelText(1), "File UnLocked");
  EXPECT_TRUE(exported.FlexGridInterface()->FileUnlocked());
  // The first Unlock File click on it locks it.
  exported.tbrDataSheet().UserClickButton("UnlockFile");
  EXPECT_FALSE(exported.Mnu("mnuEditUnLockFile").Checked());
  EXPECT_EQ(exported.sbrDataSheet().PanelText(1), "File Locked");
  const forms::Grid& t = exported.fgData();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.TextMatrix(3 + i, dg::colId), chosen[static_cast<std::size_t>(i)]);
    EXPECT_EQ(t.TextMatrix(3 + i, dg::colRowState), dg::RowStateValid) << chosen[static_cast<std::size_t>(i)];
  }
  // Three data fill rows 3 to 5, so the footer mark in row 6 shows that nothing beyond the
  // selection was exported.
  EXPECT_EQ(t.TextMatrix(6, 0), dg::FooterMark);
  EXPECT_EQ(frame->fOrvaneDataSheet, &source) << "the export does not become the last worksheet";
}

}  // namespace
