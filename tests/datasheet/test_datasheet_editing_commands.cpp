// The data worksheet's editing commands as a user runs them from its menus, toolbar and
// site-property panel: the declination spinner and the property boxes, column visibility, row
// insertion and deletion, the clipboard, Undo, the validation switch and the lock, and the
// intake of digitised rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingFixture.h"
#include "datasheet/cDataDigitizer.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingResultsOutputLink.h"

using namespace forms;
using namespace DataGridColumns;
using datasheet_test::EditingFixture;
using datasheet_test::FaultRow;

namespace {

class EditingCommands : public EditingFixture {};

// --- site properties -----------------------------------------------------------------------------

// The spinner's bottom arrow steps west, its top arrow east; each step compiles every row again
// with the new declination and marks the data modified.
TEST_F(EditingCommands, DeclinationSpinner) {
  Loaded(3);
  VScrollBar& spin = ws->Ctl<VScrollBar>("VScroll1");
  ASSERT_EQ(ws->txtProperties(6).Text(), "0W");
  const std::string dipDir = Cell(3, colSet1DipDir);
  ASSERT_EQ(dipDir, "090");
  const char* west[] = {"1W", "2W", "3W"};
  for (const char* text : west) {
    ClearFlags();
    spin.UserLine(+1);
    EXPECT_EQ(ws->txtProperties(6).Text(), text);
    EXPECT_TRUE(BothFlags());
  }
  EXPECT_EQ(Controller().Declination(), -3);
  EXPECT_EQ(Cell(3, colSet1DipDir), "087") << "every row compiled with 3 degrees west";
  EXPECT_EQ(Cell(5, colSet1DipDir), "087");
  for (int r = 3; r <= Last(); ++r) EXPECT_EQ(Cell(r, colRowState), RowStateValid);
  for (int i = 0; i < 3; ++i) spin.UserLine(-1);
  EXPECT_EQ(ws->txtProperties(6).Text(), "0");
  spin.UserLine(-1);
  EXPECT_EQ(ws->txtProperties(6).Text(), "1E");
  EXPECT_EQ(Cell(3, colSet1DipDir), "091");
  spin.UserScrollTo(-25);
  spin.UserLine(-1);
  EXPECT_EQ(ws->txtProperties(6).Text(), "25E");
  spin.UserScrollTo(25);
  spin.UserLine(+1);
  EXPECT_EQ(ws->txtProperties(6).Text(), "25W");
}

// A file's declination sets the spinner so that the next step goes on from it.
TEST_F(EditingCommands, LoadedDeclinationContinuesOnTheSpinner) {
  Loaded(2);
  ws->txtProperties(6).Text("5W");
  ASSERT_TRUE(ws->SaveData(Path("five.txt")));
  auto other = Open(Path("five.txt"));
  other->Show();
  EXPECT_EQ(other->Ctl<VScrollBar>("VScroll1").Value(), 5);
  other->Ctl<VScrollBar>("VScroll1").UserLine(+1);
  EXPECT_EQ(other->txtProperties(6).Text(), "6W");
}

// The longitude and latitude boxes take digits, blanks, "-", compass capitals and the decimal
// sign; the other boxes take everything. Every key but Enter and Escape marks the data modified.
TEST_F(EditingCommands, PropertyBoxesFilterAndMarkModified) {
  struct Case {
    const char* sep;
    int box;
    std::string typed;
    std::string text;
  } cases[] = {
      {",", 7, "&5.2", "15,2"}, {".", 7, "&5,2", "15.2"}, {",", 7, "e", ""},
      {",", 8, "45N E-", "45N E-"}, {",", 3, "e&.", "e&."}, {",", 8, "\xC3\xA0" "1", "01"},
  };
  for (const Case& k : cases) {
    ScopedDecimalSeparator sep{k.sep};
    Loaded(2);
    TextBox& box = ws->txtProperties(k.box);
    box.UserFocus();
    box.UserSelect(0, 100);
    box.UserType("x");  // replaced below; gives the box a known start
    box.UserSelect(0, 100);
    ClearFlags();
    box.UserKey(vbKeyBack, 0, vbKeyBack);
    box.UserType(k.typed);
    EXPECT_EQ(box.Text(), k.text) << k.box << " " << k.typed;
    EXPECT_TRUE(BothFlags());
  }
  Loaded(2);
  TextBox& box = ws->txtProperties(3);
  box.UserFocus();
  ClearFlags();
  box.UserKey(vbKeyReturn, 0, vbKeyReturn);
  box.UserKey(vbKeyEscape, 0, vbKeyEscape);
  EXPECT_FALSE(Controller().DataModifiedSinceLastSave());
  EXPECT_FALSE(Controller().DataModifiedSinceLastTransfer());
}

// A property change reaches the processing worksheet's site values; box 15 sets the format lists
// and, on leaving it, the format of new rows.
TEST_F(EditingCommands, PropertyChanges) {
  Loaded(2);
  ws->txtProperties(1).UserFocus();
  ws->txtProperties(1).UserSetText("BR");
  ws->txtProperties(8).UserFocus();
  ws->txtProperties(8).UserSetText("45,5");
  EXPECT_EQ(ws->ProcessingSheet()->ResultsOutput().SiteId(), "BR");
  EXPECT_EQ(ws->ProcessingSheet()->ResultsOutput().SiteLat(), "45,5");
  EXPECT_TRUE(Mnu("mnuEditCopyAllProperties").Visible()) << "shown while a box has the focus";
  ws->txtProperties(15).Text("23");
  EXPECT_EQ(ws->Ctl<ComboBox>("cboPlanes").Text(), "2 - Dip direction/angle");
  EXPECT_EQ(ws->Ctl<ComboBox>("cboLines").Text(), "3 - Pitch or Trend");
  // Leaving box 6 hands its declination to the grid.
  ws->txtProperties(6).UserFocus();
  ws->txtProperties(6).Text("3W");
  G().SetFocus();
  EXPECT_EQ(Controller().Declination(), -3);
  EXPECT_FALSE(Mnu("mnuEditCopyAllProperties").Visible());
}

// --- view and columns ----------------------------------------------------------------------------

TEST_F(EditingCommands, CommentsColumnWidth) {
  struct Case {
    int before14;  // widths of columns 0 to 13
    int expanded;
  } cases[] = {{9000, 1500}, {10500, 100}};
  for (const Case& k : cases) {
    Loaded(2);
    Grid& g = G();
    g.Width(11000);
    for (int c = 0; c < 14; ++c) g.ColWidth(c, c == 0 ? k.before14 - 13 * 500 : 500);
    ws->Ctl<Toolbar>("tbrDataSheet").UserClickButton("ShowComments");
    EXPECT_EQ(g.ColWidth(colComments), k.expanded);
    EXPECT_TRUE(Mnu("mnuViewComments").Checked());
    Mnu("mnuViewComments").Click();
    EXPECT_EQ(g.ColWidth(colComments), 1000);
  }
}

TEST_F(EditingCommands, HideAndUnhideColumns) {
  struct Case {
    int from, to;
    int current;
  } cases[] = {{4, 7, 3}, {7, 4, 3}, {1, 3, 4}, {1, kCols - 1, 0}};
  for (const Case& k : cases) {
    Loaded(2);
    G().Col(k.from);
    G().ColSel(k.to);
    Mnu("mnuViewHideColumns").Click();
    for (int c = std::min(k.from, k.to); c <= std::max(k.from, k.to); ++c)
      EXPECT_EQ(G().ColWidth(c), 0) << k.from << "-" << k.to << " col " << c;
    EXPECT_EQ(G().Col(), k.current) << k.from << "-" << k.to;
    EXPECT_EQ(G().ColSel(), k.current);
    EXPECT_EQ(G().RowSel(), G().Row());
    G().UserSetColWidth(9, 3000);
    Mnu("mnuViewUnhideColumns").Click();
    for (int c = 0; c < kCols; ++c) EXPECT_EQ(G().ColWidth(c), Column(c).width) << c;
  }
}

// --- validation switch and lock --------------------------------------------------------------------

TEST_F(EditingCommands, ValidationSwitchMovesToTheFirstRowNotValid) {
  struct Case {
    int invalidRow;  // 0: all valid
    int expect;
  } cases[] = {{5, 5}, {0, 7}, {3, 3}};
  for (const Case& k : cases) {
    Loaded(5);
    if (k.invalidRow) G().TextMatrix(k.invalidRow, colRowState, "0");
    ws->tbrDataSheet().UserClickButton("RowValidation");
    EXPECT_EQ(ws->sbrDataSheet().PanelText(2), "Row Validation Off");
    EXPECT_EQ(ws->tbrDataSheet().Button("RowValidation").Value, tbrPressed);
    Mnu("mnuEditDataValidation").Click();
    EXPECT_EQ(ws->sbrDataSheet().PanelText(2), "Row Validation On");
    EXPECT_EQ(ws->tbrDataSheet().Button("RowValidation").Value, tbrUnpressed);
    EXPECT_EQ(G().Row(), k.expect);
    EXPECT_EQ(Controller().PreviousRow(), k.expect);
  }
}

TEST_F(EditingCommands, LockToggle) {
  Loaded(3);
  Toolbar& bar = ws->tbrDataSheet();
  EXPECT_EQ(ws->sbrDataSheet().PanelText(1), "Locked") << "as loading writes it";
  G().UserClickCell(4, colOr1A);
  // The header shows the units of the current row's format, not the columns' generic captions.
  const std::vector<std::string> units = {Cell(2, colOr1A), Cell(2, colOr1A + 1), Cell(2, colOr1A + 2),
                                          Cell(2, colOr1A + 3)};
  ASSERT_NE(units[0], Column(colOr1A).caption2);
  G().Col(5);
  G().ColSel(6);
  Mnu("mnuEditHideCol").Click();
  EXPECT_EQ(G().ColWidth(5), 0);
  bar.UserClickButton("UnlockFile");
  EXPECT_EQ((std::vector<std::string>{Cell(2, colOr1A), Cell(2, colOr1A + 1), Cell(2, colOr1A + 2),
                                      Cell(2, colOr1A + 3)}),
            units)
      << "unlocking turned the captions into the generic ones";
  EXPECT_EQ(ws->sbrDataSheet().PanelText(1), "File UnLocked");
  EXPECT_EQ(bar.Button("UnlockFile").Caption, "Lock &File");
  EXPECT_EQ(bar.Button("UnlockFile").Value, tbrPressed);
  EXPECT_TRUE(Mnu("mnuEditUnLockFile").Checked());
  EXPECT_EQ(Mnu("mnuEditUnLockFile").Caption(), "&UnLock File");
  EXPECT_TRUE(Controller().FileUnlocked());
  EXPECT_FALSE(ws->ShowComments()) << "unlocking leaves the comments as they were";
  EXPECT_EQ(G().ColWidth(colComments), 1000) << "the compiled columns stay in view";
  EXPECT_EQ(G().ColWidth(5), Column(5).width) << "and shows every column";
  G().Col(8);
  Mnu("mnuEditHideCol").Click();
  Mnu("mnuEditUnLockFile").Click();
  EXPECT_EQ(ws->sbrDataSheet().PanelText(1), "File Locked");
  EXPECT_EQ(bar.Button("UnlockFile").Caption, "Unlock &File");
  EXPECT_EQ(bar.Button("UnlockFile").Value, tbrUnpressed);
  EXPECT_FALSE(Controller().FileUnlocked());
  EXPECT_FALSE(ws->ShowComments());
  EXPECT_EQ(G().ColWidth(colComments), 1000);
  EXPECT_EQ(G().ColWidth(8), 0) << "locking leaves the other widths";
  Mnu("mnuEditUnhideCols").Click();
  EXPECT_EQ(G().ColWidth(8), Column(8).width);
  // Locked, insertion still works.
  const int count = ws->DataCount();
  G().UserClickCell(4, colOr1A);
  Mnu("mnuEditInsertRow").Click();
  EXPECT_EQ(ws->DataCount(), count + 1);
}

// --- rows --------------------------------------------------------------------------------------------

TEST_F(EditingCommands, InsertRow) {
  Loaded(4);
  G().UserClickCell(4, colOr1A);
  ClearFlags();
  Mnu("mnuEditInsertRow").Click();
  EXPECT_EQ(Cell(4, colId), "F5") << "above the current row, the next free number";
  EXPECT_EQ(Cell(5, colId), "F2");
  EXPECT_EQ(G().Row(), 4);
  EXPECT_TRUE(BothFlags());
  EXPECT_EQ(ws->UndoRecord().Action(), "InsertRow");
  EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), "5");
  Loaded(4);
  G().UserClickCell(Last(), colOr1A);
  Mnu("mnuEditInsertRow").Click();
  EXPECT_EQ(Cell(Last(), colId), "F5") << "below the last row";
  EXPECT_EQ(G().Row(), Last());
}

TEST_F(EditingCommands, InsertRowsAnswers) {
  struct Case {
    std::string answer;
    int added;
  } cases[] = {{"", 0}, {"abc", 0}, {"0", 0}, {"-4", 0}, {"2", 2}, {"2,5", 2}};
  for (const Case& k : cases) {
    Loaded(3);
    G().UserClickCell(4, colOr1A);
    ws->Ctl<TextBox>("txtValidData", 1).Text("x");
    input.Answer(k.answer);
    Mnu("mnuEditInsertRows").Click();
    EXPECT_EQ(ws->DataCount(), 3 + k.added) << k.answer;
    EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), std::to_string(3 + k.added));
    ASSERT_FALSE(input.Calls().empty());
    EXPECT_EQ(input.Calls().back().prompt, "Number of rows to inserted");
    EXPECT_EQ(input.Calls().back().title, "Inserting Data Rows");
    EXPECT_EQ(input.Calls().back().defaultText, "1");
  }
}

// Rows at Bottom, then Undo: exactly the new rows go; the others keep their texts.
TEST_F(EditingCommands, RowsAtBottomThenUndo) {
  Loaded(4);
  G().UserClickCell(4, colOr1A);
  input.Answer("3");
  Mnu("mnuEditInsertRowsAtBottom").Click();
  EXPECT_EQ(ws->DataCount(), 7);
  std::vector<std::string> ids;
  for (int r = 3; r <= Last(); ++r) ids.push_back(Cell(r, colId));
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 4),
            (std::vector<std::string>{"F1", "F2", "F3", "F4"}));
  G().SetFocus();
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(ws->DataCount(), 4);
  std::vector<std::string> live;
  for (int r = 3; r <= Last(); ++r)
    if (!IsDeletedRow(G(), r)) live.push_back(Cell(r, colId));
  EXPECT_EQ(live, (std::vector<std::string>{"F1", "F2", "F3", "F4"}));
  EXPECT_FALSE(Mnu("mnuEditUndo").Visible());
}

TEST_F(EditingCommands, DeleteRows) {
  Loaded(6);
  ws->mnuEditUnLockFile_Click();  // deleting rows needs an unlocked file
  Select(7, colOr1A, 5, colOr1A);  // upwards
  ClearFlags();
  Mnu("mnuEditDeleteRow").Click();
  EXPECT_EQ(ws->DataCount(), 3);
  EXPECT_EQ(ws->DeletedRows(), 3);
  for (int r = 3; r <= 5; ++r) {
    EXPECT_EQ(Cell(r, colNumber), IsDeleted);
    EXPECT_EQ(G().RowHeight(r), 0);
  }
  EXPECT_EQ(Cell(6, colId), "F1");
  EXPECT_EQ(Cell(6, colNumber), "1");
  EXPECT_EQ(Cell(8, colNumber), "3");
  EXPECT_TRUE(BothFlags());
  // The last live rows: the final one is reset, never deleted.
  Select(6, colOr1A, Last() + 2, colOr1A);
  Mnu("mnuEditDeleteRow").Click();
  EXPECT_EQ(ws->DataCount(), 1);
  EXPECT_LE(G().Row(), Last());
  EXPECT_EQ(Cell(Last() + 1, colNumber), "  ");
}

// Everything below the header: every cell, every row height.
std::vector<std::vector<std::string>> WholeGrid(const Grid& g) {
  std::vector<std::vector<std::string>> v;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    v.emplace_back();
    for (int c = 0; c < g.Cols(); ++c) v.back().push_back(g.TextMatrix(r, c));
    v.back().push_back(std::to_string(g.RowHeight(r)));
  }
  return v;
}

// A locked file refuses Delete Row(s) and says why; unlocked, Undo puts the deleted rows back
// exactly (ids, inputs, compiled values, indexes, heights, counts). Undo is offered only once
// there is something to undo.
TEST_F(EditingCommands, DeleteRowsRefusedWhenLockedAndUndoneWhole) {
  Loaded(6);
  EXPECT_FALSE(Mnu("mnuEditUndo").Visible()) << "Undo offered before any edit";
  const auto before = WholeGrid(G());
  ASSERT_FALSE(Cell(5, colSet1Dip).empty()) << "the rows are compiled";
  G().UserClickCell(5, colId);
  const int asked = box.Count();
  Mnu("mnuEditDeleteRow").Click();
  EXPECT_EQ(WholeGrid(G()), before) << "a locked file lost a row";
  EXPECT_EQ(ws->DataCount(), 6);
  EXPECT_EQ(box.Count(), asked + 1) << "the refusal says nothing";
  EXPECT_FALSE(Mnu("mnuEditUndo").Visible());

  ws->mnuEditUnLockFile_Click();
  const auto unlocked = WholeGrid(G());
  struct Case { const char* name; int from, to; bool menu; };
  const Case cases[] = {{"one row", 5, 5, true}, {"three rows upwards", 7, 5, true}, {"first row", 3, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.from, colId, c.to, colId);
    Mnu("mnuEditDeleteRow").Click();
    const int n = std::abs(c.from - c.to) + 1;
    ASSERT_EQ(ws->DataCount(), 6 - n);
    EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), std::to_string(6 - n));
    EXPECT_EQ(ws->sbrDataSheet().PanelText(3), "Data:  " + std::to_string(6 - n));
    ASSERT_TRUE(Mnu("mnuEditUndo").Visible());
    ClearFlags();
    G().SetFocus();
    if (c.menu) Mnu("mnuEditUndo").Click();
    else ws->mnuEditUndo_Click();
    EXPECT_EQ(WholeGrid(G()), unlocked) << "Undo did not give back exactly the deleted rows";
    EXPECT_EQ(ws->DataCount(), 6);
    EXPECT_EQ(ws->DeletedRows(), 0);
    EXPECT_EQ(ws->sbrDataSheet().PanelText(3), "Data:  6");
    EXPECT_TRUE(BothFlags());
    EXPECT_FALSE(Mnu("mnuEditUndo").Visible());
  }
}

// --- clipboard -----------------------------------------------------------------------------------------

TEST_F(EditingCommands, CopyGridBlocks) {
  auto rows = FaultRows(4);
  rows[1][13] = "a";
  rows[2][13] = "d";
  Loaded(rows);
  G().TextMatrix(4, 15, "b");
  G().TextMatrix(4, 16, "c");
  G().TextMatrix(5, 15, "e");
  G().TextMatrix(5, 16, "f");
  G().LeftCol(colComments);
  Select(5, 16, 4, colComments);  // bottom right to top left
  Mnu("mnuEditCopy").Click();
  EXPECT_EQ(clip.GetText(), "a\tb\tc\r\nd\te\tf") << "rows end with CR LF, the last with none";
  G().LeftCol(1);
  // Columns 32 and 36 are skipped; a deleted row is left out.
  ws->mnuEditUnLockFile_Click();  // deleting rows needs an unlocked file
  G().UserClickCell(3, colOr1A);
  Mnu("mnuEditDeleteRow").Click();
  for (int c = 30; c <= 37; ++c) G().TextMatrix(4, c, std::to_string(c));
  G().Row(3);
  G().Col(30);
  G().RowSel(4);
  G().ColSel(37);
  ws->mnuEditCopy_Click();
  EXPECT_EQ(clip.GetText(), "30\t31\t33\t34\t35\t37");
  // A whole column: the data rows only, and the selection ends on the last data row.
  G().Row(3);
  G().Col(colOr1A);
  G().RowSel(G().Rows() - 1);
  Mnu("mnuEditCopy").Click();
  EXPECT_EQ(clip.GetText(), "45\r\n45\r\n45") << "the three live rows";
  EXPECT_EQ(G().RowSel(), Last());
}

TEST_F(EditingCommands, PasteIntoTheGrid) {
  struct Case {
    const char* name;
    int row, col;
    std::string text;
    std::vector<std::pair<int, std::string>> cells;  // (column, text) of the start row
  } cases[] = {
      {"orientation pair", 4, colOr1A, "30/120", {{4, "30"}, {5, "120"}, {7, "090"}}},
      {"twenty values", 4, colWeight, "1\t2\t3\t4\tx\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t19\t20",
       {{10, "1"}, {11, "2"}, {12, "3"}, {13, "4"}, {14, "x"}, {15, ""}}},
      {"slash in comments", 4, colComments, "a/b", {{14, "a"}}},
  };
  for (const Case& k : cases) {
    Loaded(4);
    ws->mnuEditDataValidation_Click();  // the layout alone: nothing validated, nothing rewritten
    const std::string compiled15 = Cell(k.row, 15);
    G().UserClickCell(k.row, k.col);
    clip.SetText(k.text);
    Mnu("mnuEditPaste").Click();
    for (const auto& [c, v] : k.cells) {
      if (c == 15 && k.col != colOr1A) {
        EXPECT_EQ(Cell(k.row, 15), compiled15) << k.name << ": compiled cells take no text";
        continue;
      }
      EXPECT_EQ(Cell(k.row, c), v) << k.name << " column " << c;
    }
    EXPECT_EQ(ws->UndoRecord().Action(), "FgData") << k.name;
  }
}

TEST_F(EditingCommands, PasteClearsTheCompiledColumnsWhenValidationIsOff) {
  Loaded(4);
  ws->mnuEditDataValidation_Click();
  G().UserClickCell(4, colOr1A);
  clip.SetText("30/120");
  Mnu("mnuEditPaste").Click();
  for (int c : {15, 19, 22, 26, 29, 38}) EXPECT_EQ(Cell(4, c), "") << c;
  EXPECT_NE(Cell(4, 39), "") << "the B axis is not among the cleared columns";
  EXPECT_EQ(Cell(4, colRowState), "0");
  EXPECT_EQ(ws->txtMsg().Text().find("Pasted"), std::string::npos);
}

TEST_F(EditingCommands, PasteValidatesThePastedRows) {
  Loaded(4);
  G().UserClickCell(4, colOr1A);
  clip.SetText("30/120\r\n");
  Mnu("mnuEditPaste").Click();
  EXPECT_EQ(Cell(4, colRowState), RowStateValid);
  EXPECT_EQ(Cell(4, colSet1Dip), "30") << "compiled again";
  EXPECT_EQ(ws->txtMsg().Text(), "Pasted data validated");
  const int messages = box.Count();
  G().UserClickCell(5, colOr1A);
  clip.SetText("95");
  Mnu("mnuEditPaste").Click();
  EXPECT_EQ(ws->txtMsg().Text(), "Invalid data remaining in the database !");
  ASSERT_EQ(box.Count(), messages + 1);
  EXPECT_EQ(box.Last().prompt,
            "Invalid data remaining in the database !\r\nPlease check invalid data (marked in bold red)");
  EXPECT_EQ(box.Last().title, "Data Validation");
}

// Lines break at CR, at LF alone and at CR LF; rows below the data take nothing.
TEST_F(EditingCommands, PasteLinesStopAtTheLastDataRow) {
  const std::string texts[] = {"1\r2\r3", "1\n2\n3", "1\r\n2\r\n3\r\n"};
  for (const std::string& text : texts) {
    Loaded(4);
    const int row = Last() - 1;
    G().UserClickCell(row, colComments);
    clip.SetText(text);
    Mnu("mnuEditPaste").Click();
    EXPECT_EQ(Cell(row, colComments), "1");
    EXPECT_EQ(Cell(row + 1, colComments), "2");
    EXPECT_EQ(Cell(row + 2, colComments), "") << "footer row";
    EXPECT_EQ(Cell(row + 2, colNumber), "  ");
  }
}

TEST_F(EditingCommands, PasteFillsASelectionOfRows) {
  Loaded(6);
  Select(4, colComments, 7, colComments);
  clip.SetText("X\tY");
  Mnu("mnuEditPaste").Click();
  for (int r = 4; r <= 7; ++r) EXPECT_EQ(Cell(r, colComments), "X") << r;
  EXPECT_EQ(Cell(8, colComments), "c F6");
}

TEST_F(EditingCommands, PasteIntoSitePropertyBoxes) {
  ScopedDecimalSeparator sep{","};
  Loaded(2);
  TextBox& lat = ws->txtProperties(8);
  lat.UserFocus();
  lat.UserSelect(0, 100);
  clip.SetText("45.5\r\n");
  Mnu("mnuEditPaste").Click();
  EXPECT_EQ(lat.Text(), "45,5");
  // Copy All Properties, pasted into box 0 of another worksheet, fills all sixteen boxes.
  ws->txtProperties(7).Text("3.25");
  ws->txtProperties(2).Text("Area");
  ws->txtProperties(2).UserFocus();
  Mnu("mnuEditCopyAllProperties").Click();
  auto other = NewSheet();
  other->Show();
  other->txtProperties(0).UserFocus();
  other->Mnu("mnuEditPaste").Click();
  for (int i = 0; i <= 15; ++i)
    EXPECT_EQ(other->txtProperties(i).Text(),
              i == 7 ? "3,25" : ws->txtProperties(i).Text()) << i;
  // Undo puts them back.
  other->Mnu("mnuEditUndo").Click();
  EXPECT_EQ(other->txtProperties(2).Text(), "");
}

// A Cut in the grid empties the input cells of the block; a row that loses an input from the
// format to the subset is marked to validate and shows no compiled values.
TEST_F(EditingCommands, CutInTheGrid) {
  Loaded(4);
  Select(5, colOr1B, 4, colOr1A);  // upwards
  ClearFlags();
  Mnu("mnuEditCut").Click();
  EXPECT_EQ(clip.GetText(), "45\t090\r\n45\t090");
  for (int r : {4, 5}) {
    EXPECT_EQ(Cell(r, colOr1A), "");
    EXPECT_EQ(Cell(r, colOr1B), "");
    EXPECT_EQ(Cell(r, colOr2A), "45");
    EXPECT_EQ(Cell(r, colRowState), "0");
    for (int c : {15, 19, 22, 26, 29, 38, 42, 46}) EXPECT_EQ(Cell(r, c), "") << r << " " << c;
  }
  EXPECT_EQ(Cell(3, colRowState), RowStateValid);
  EXPECT_TRUE(BothFlags());
  // A comment cut leaves the results.
  G().UserClickCell(3, colComments);
  Mnu("mnuEditCut").Click();
  EXPECT_EQ(Cell(3, colComments), "");
  EXPECT_EQ(Cell(3, colRowState), RowStateValid);
}

// --- undo -----------------------------------------------------------------------------------------------

TEST_F(EditingCommands, UndoOfGridSteps) {
  Loaded(4);
  // A paste, undone: every cell back, Undo hidden, a second Undo does nothing.
  G().UserClickCell(4, colOr1A);
  clip.SetText("30/120");
  Mnu("mnuEditPaste").Click();
  ASSERT_EQ(Cell(4, colOr1A), "30");
  ClearFlags();
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(Cell(4, colOr1A), "45");
  EXPECT_EQ(Cell(4, colSet1Dip), "45");
  EXPECT_TRUE(BothFlags());
  EXPECT_FALSE(ws->DataKnownValid());
  EXPECT_FALSE(Mnu("mnuEditUndo").Visible());
  G().TextMatrix(4, colOr1A, "50");
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(Cell(4, colOr1A), "50");

  // Validate data, then Undo: every column back, the row state included.
  G().TextMatrix(5, colRowState, "7");
  G().TextMatrix(5, colPAzimuth + 2, "old");
  Mnu("mnuDataValidateData").Click();
  ASSERT_EQ(Cell(5, colRowState), RowStateValid);
  G().SetFocus();
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(Cell(5, colRowState), "7");
  EXPECT_EQ(Cell(5, colPAzimuth + 2), "old");
}

TEST_F(EditingCommands, UndoOfAnEditorCommit) {
  Loaded(4);
  G().UserClickCell(4, colComments);
  G().UserKey('N', 0, 'n');
  ws->txtEdit().UserType("ew");
  ws->txtEdit().UserKeyDown(vbKeyReturn);
  ASSERT_EQ(Cell(4, colComments), "new");
  G().SetFocus();
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(Cell(4, colComments), "c F2");
}

// A grid step recorded before rows were moved, sorted or added is dropped: Undo never
// writes rows into other places.
TEST_F(EditingCommands, UndoIsDroppedWhenRowsMove) {
  const std::vector<std::string> steps = {"sort", "move", "new row"};
  for (const std::string& step : steps) {
    Loaded(4);
    G().UserClickCell(4, colComments);
    clip.SetText("pasted");
    Mnu("mnuEditPaste").Click();
    if (step == "sort") {
      G().UserDblClickCell(1, colId);
    } else if (step == "move") {
      G().UserClickCell(5, colOr1A);
      ws->cmdUp_Click();
    } else {
      // A character typed below the last row appends a row: Undo takes that row back, and only
      // that (a deleted row stays hidden among the deleted rows).
      ws->mnuEditUnLockFile_Click();
      G().UserClickCell(Last(), colComments);
      G().UserKeyDown(vbKeyDown);
      const int rows = G().Rows();
      G().UserKeyPress('x');
      ASSERT_EQ(G().Rows(), rows + 1);
      ASSERT_EQ(ws->DataCount(), 5);
    }
    auto live = [&] {
      std::vector<std::string> v;
      for (int r = 3; r < G().Rows(); ++r)
        if (Cell(r, colNumber) != IsDeleted) v.push_back(Cell(r, colComments));
      return v;
    };
    std::vector<std::string> before = live();
    if (step == "new row") before.erase(before.begin() + 4);  // the appended row
    G().SetFocus();
    Mnu("mnuEditUndo").Click();
    EXPECT_EQ(live(), before) << step;
    if (step == "new row") {
      EXPECT_EQ(ws->DataCount(), 4);
    }
  }
}

TEST_F(EditingCommands, UndoOfResetIdRestoresOnlyTheIdColumns) {
  Loaded(3);
  // The identifiers as a Reset Id found them, then changed by it, and an orientation typed after.
  const int first = G().FixedRows();
  for (int k = 0; k < 3; ++k) {
    G().TextMatrix(first + k, colId, "A" + std::to_string(k + 1));
    G().TextMatrix(first + k, colIdSortKey, "A0000" + std::to_string(k + 1));
  }
  ws->UndoRecord().RecordIds(G(), first, first + 2);
  for (int k = 0; k < 3; ++k) {
    G().TextMatrix(first + k, colId, "B" + std::to_string(k + 1));
    G().TextMatrix(first + k, colIdSortKey, "B0000" + std::to_string(k + 1));
  }
  G().TextMatrix(4, colOr1A, "50");
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(Cell(4, colId), "A2");
  EXPECT_EQ(Cell(4, colIdSortKey), "A00002");
  EXPECT_EQ(Cell(4, colOr1A), "50");
}

// The value box's own undo alternates with redo; the caption follows.
TEST_F(EditingCommands, UndoInTheValueBox) {
  Loaded(3);
  G().UserClickCell(4, colComments);
  TextBox& box = ws->txtFormula();
  box.UserFocus();
  box.UserSelect(0, 100);
  box.UserType("typed");
  ASSERT_EQ(Cell(4, colComments), "typed");
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(box.Text(), "c F2");
  EXPECT_EQ(Cell(4, colComments), "c F2");
  EXPECT_EQ(Mnu("mnuEditUndo").Caption(), "Redo");
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(Cell(4, colComments), "typed");
  EXPECT_EQ(Mnu("mnuEditUndo").Caption(), "Undo");
  // A paste into the box is undone in one step and hides Undo.
  clip.SetText("P");
  box.UserSelect(0, 100);
  Mnu("mnuEditPaste").Click();
  EXPECT_EQ(box.Text(), "P");
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(box.Text(), "typed");
  EXPECT_FALSE(Mnu("mnuEditUndo").Visible());
}

// --- digitised data ---------------------------------------------------------------------------------

class FakeDigitizer : public cDataDigitizer {
 public:
  std::vector<std::string> ids;
  int fronts = 0;
  int first = 0, last = 0;
  void TransferDigitizedDataToDataSheet(Grid& grid, bool bAtBottom) override {
    first = bAtBottom ? grid.Rows() - 5 : grid.Row();
    last = first + static_cast<int>(ids.size()) - 1;
    for (size_t i = 0; i < ids.size(); ++i) {
      const int r = first + static_cast<int>(i);
      grid.AddItem("", r);
      const auto row = FaultRow(ids[i]);
      for (size_t c = 0; c < row.size(); ++c) grid.TextMatrix(r, static_cast<int>(c) + 1, row[c]);
    }
  }
  void BringToFront() override { ++fronts; }
  void MagneticDeclination(const std::string&) override {}
  void Hemisphere(bool) override {}
  void PROJECTION(bool) override {}
  void DataFormat(const std::string&) override {}
  void DefaultValues(int, const std::string&) override {}
  void FaultIDConstruction(bool) override {}
  void OutcropCode(const std::string&) override {}
  void InitId(int) override {}
  void FooterRows(int) override {}
  void ShowFor(cDataDigitizerOpener&) override {}
  bool CloseFor(cDataDigitizerOpener&) override { return true; }
};

TEST_F(EditingCommands, DigitizeInitId) {
  struct Case {
    bool construction;
    const char* outcrop;
    const char* defaultId;
    std::vector<std::string> ids;
    int expect;
  } cases[] = {
      {true, "BR", "", {"BR-3", "BR-12", "XY-40"}, 40},
      {false, "BR", "", {"5", "17", "A3"}, 17},
      {false, "", "", {"A", "B"}, 0},
      {true, "BR", "", {"BR-99999999999"}, 2147483647},
  };
  for (const Case& k : cases) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& id : k.ids) rows.push_back(FaultRow(id));
    Loaded(rows);
    ws->FaultIDConstruction(k.construction);
    ws->txtProperties(1).Text(k.outcrop);
    ws->DefaultValues(1, k.defaultId);
    EXPECT_EQ(ws->DigitizeInitId(), k.expect) << k.ids.back();
  }
}

TEST_F(EditingCommands, DigitisedRowsAreValidated) {
  Loaded(25);
  FakeDigitizer dig;
  ws->DataDigitizer(&dig);
  ws->DataDigitizeLoaded(true);
  ws->GridActivated(false);
  G().UserClickCell(6, colOr1A);
  EXPECT_EQ(dig.fronts, 1) << "a click in the grid keeps the digitiser in front";
  for (int r = 12; r <= 20; ++r) G().TextMatrix(r, colRowState, "0");
  G().TextMatrix(11, colRowState, "0");
  G().TextMatrix(21, colRowState, "0");
  ClearFlags();
  int start = 20, end = 12;
  ws->fDataDigitize_TransferCompleted(start, end);
  EXPECT_EQ(start, 12);
  EXPECT_EQ(end, 20);
  for (int r = 12; r <= 20; ++r) EXPECT_EQ(Cell(r, colRowState), RowStateValid) << r;
  EXPECT_EQ(Cell(11, colRowState), "0");
  EXPECT_EQ(Cell(21, colRowState), "0");
  EXPECT_TRUE(ws->GridActivated());
  EXPECT_TRUE(BothFlags());
  EXPECT_TRUE(Mnu("mnuToolsProcessingWorksheet").Enabled());
  EXPECT_TRUE(ws->tbrDataSheet().Button("ProcessingSheet").Enabled);
  // A transfer writes the digitiser's rows into the grid.
  dig.ids = {"D1", "D2"};
  Controller().DataLineAddedSinceLastTransfer(false);
  ws->fDataDigitize_TransferDigitizedData(true);
  EXPECT_EQ(Cell(dig.first, colId), "D1");
  EXPECT_TRUE(Controller().DataLineAddedSinceLastTransfer());
  // The toolbar's buttons leave the digitiser in front.
  const int fronts = dig.fronts;
  ws->tbrDataSheet().UserClickButton("ShowComments");
  ws->tbrDataSheet().UserClickButton("RowValidation");
  EXPECT_EQ(dig.fronts, fronts + 2);
  ws->fDataDigitize_FormUnloaded();
  G().UserClickCell(6, colOr1A);
  ws->tbrDataSheet().UserClickButton("ShowComments");
  EXPECT_EQ(dig.fronts, fronts + 2) << "closed, it is left alone";
}

// Edit > Refresh Net runs the pop-up menu's Refresh Stereonets, which is the Graphics menu's.
TEST_F(EditingCommands, RefreshNetForwards) {
  Loaded(2);
  int refreshed = 0;
  Mnu("mnuGraphicsRefreshNet2").Click = [&] { ++refreshed; };
  Mnu("mnuEditRefreshNet2").Click();
  Mnu("mnuFlexGridRefreshNet2").Click();
  EXPECT_EQ(refreshed, 2);
}

// Paste is enabled while the clipboard holds some text, disabled for an empty text, and keeps
// its state when the clipboard holds no text.
TEST_F(EditingCommands, PasteEnabling) {
  Loaded(2);
  clip.SetText("");
  Mnu("mnuEdit").Click();
  EXPECT_FALSE(Mnu("mnuEditPaste").Enabled());
  clip.SetText("x");
  Mnu("mnuEdit").Click();
  EXPECT_TRUE(Mnu("mnuEditPaste").Enabled());
  clip.Clear();
  Mnu("mnuEdit").Click();
  EXPECT_TRUE(Mnu("mnuEditPaste").Enabled());
}

// Undo in the cell editor drops what was typed: the editor shows the cell's text again.
TEST_F(EditingCommands, UndoInTheCellEditor) {
  Loaded(2);
  G().UserClickCell(4, colComments);
  G().UserKey('X', 0, 'x');
  ws->txtEdit().UserType("yz");
  ASSERT_TRUE(ws->TxtEditHasFocus());
  Mnu("mnuEditUndo").Click();
  EXPECT_EQ(ws->txtEdit().Text(), "c F2");
  EXPECT_FALSE(Mnu("mnuEditUndo").Visible());
}

}  // namespace
