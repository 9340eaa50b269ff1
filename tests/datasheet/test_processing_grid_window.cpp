// The processing grid tried as a new user tries it: a data file opened, its processing worksheet
// shown, working indexes typed over a few rows, the change undone and typed again, the grid sorted
// by a column title, then back to the data worksheet, where the indexes are found and closing asks
// to save.
#include <gtest/gtest.h>

#include <string>

#include "DataSheetFixture.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;
namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

namespace datasheet_test {
namespace {

constexpr int kDown = 40;

class ProcessingGridWindow : public DataSheetFixture {};

TEST_F(ProcessingGridWindow, TypedIndexesGoBackToTheDataWorksheet) {
  ScopedDecimalSeparator comma(",");
  const std::string path = Path("site.ovx");
  WriteFile(path, FaultRows(4));
  auto ws = Open(path);
  ws->Show();
  ws->FlexGridInterface()->DataModifiedSinceLastSave(false);
  box.Reset();
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  frmOrvaneProcessingSheet& ps = *ws->ProcessingSheet();
  ASSERT_TRUE(ps.Visible());
  Grid& grid = ps.Ctl<Grid>("DataNew");
  TextBox& editor = ps.Ctl<TextBox>("TxtEdit");
  auto index = [&](int r) { return grid.TextMatrix(r, pg::colWorkingIndex); };
  ASSERT_EQ(index(2), "1,0");

  // Rows F1 and F2: click the first, Shift+Down, type 2 and 3, Enter.
  grid.UserClickCell(2, pg::colWorkingIndex);
  grid.UserKeyDown(kDown, vbShiftMask);
  grid.UserKey('2', 0, '2');
  ASSERT_TRUE(editor.Visible());
  editor.UserType("3\r");
  EXPECT_EQ(index(2), "2,3");
  EXPECT_EQ(index(3), "2,3");
  EXPECT_EQ(index(4), "1,0");

  // Undo, then a single digit on F4: its minor index.
  Menu& undo = ps.Ctl<Menu>("mnuEditUndo");
  ASSERT_EQ(undo.Caption(), "Undo Change Indexes");
  undo.UserClick();
  EXPECT_EQ(index(2), "1,0");
  EXPECT_EQ(index(3), "1,0");
  // F4 is below the pane's lower edge: the user clicks F3 and goes down with the arrow key.
  grid.UserClickCell(4, pg::colWorkingIndex);
  grid.UserKeyDown(kDown, 0);
  ASSERT_EQ(grid.Row(), 5);
  grid.UserKey('5', 0, '5');
  editor.UserType("\r");
  EXPECT_EQ(index(5), "1,5");

  // Sorted by the Id title: descending first, F4 on top and still current.
  grid.UserMouseMove(0, 0, 200, 300);
  grid.UserDblClickCell(1, pg::colId);
  EXPECT_EQ(grid.TextMatrix(2, pg::colId), "F4");
  EXPECT_EQ(index(2), "1,5");

  // Back to the data worksheet: F4's working index is there, and closing asks to save.
  ps.Ctl<Menu>("mnuToolsDataWorksheet").UserClick();
  EXPECT_TRUE(ws->Visible());
  EXPECT_FALSE(ps.Visible());
  Grid& data = ws->fgData();
  EXPECT_EQ(data.TextMatrix(6, dg::colId), "F4");
  EXPECT_EQ(data.TextMatrix(6, dg::colSet1WorkSubset), "1,5");
  EXPECT_EQ(data.TextMatrix(3, dg::colSet1WorkSubset), "1,0");
  box.Reset();
  box.Answer(vb::vbCancel);
  EXPECT_FALSE(ws->UnloadForm());
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "Data has been modified, save file ?");
}

}  // namespace
}  // namespace datasheet_test
