// Editing on the data worksheet's grid as a user does it: header sorts, the row-move buttons,
// clicks and double-clicks, the pop-up menu, the cell editor over one cell or a range of rows
// and the value box of the Active Cell frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingFixture.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/services/FakeCursor.h"

using namespace forms;
using namespace DataGridColumns;
using datasheet_test::EditingFixture;
using datasheet_test::FaultRow;

namespace {

class GridEditing : public EditingFixture {
 protected:
  // Column 0 and column c of the rows below the header, top to bottom.
  std::vector<std::string> Column(int c) const {
    std::vector<std::string> out;
    for (int r = 3; r < G().Rows(); ++r) out.push_back(Cell(r, c));
    return out;
  }
  // Types text into the current cell (the grid opens the editor with the first character) and
  // ends the entry with key.
  void Type(const std::string& text, int key = vbKeyReturn) {
    const unsigned char first = static_cast<unsigned char>(text[0]);
    G().UserKey(std::toupper(first), 0, first);
    ws->txtEdit().UserType(text.substr(1));
    ws->txtEdit().UserKeyDown(key);
  }
};

// A header double-click sorts every row below the header by the column: descending first, then
// ascending; the Id column by its sort key, so F2 comes before F10. Deleted rows end directly
// under the header, the footer rows last, the live rows numbered from 1.
TEST_F(GridEditing, HeaderDoubleClickSorts) {
  auto rows = FaultRows(4);  // F1 .. F4
  rows.push_back(FaultRow("F10"));
  rows.push_back(FaultRow("F2b"));
  rows[0][8] = "P";
  rows[1][8] = "S";
  rows[2][8] = "C";
  rows[3][8] = "C";
  rows[4][8] = "S";
  rows[5][8] = "P";
  Loaded(rows);
  ws->mnuEditUnLockFile_Click();  // deleting rows needs an unlocked file
  // Delete the row of F3 first: it is marked and moved up under the header.
  G().UserClickCell(5, colOr1A);
  Mnu("mnuEditDeleteRow").Click();
  ASSERT_EQ(Cell(3, colNumber), IsDeleted);

  FakeCursor cursor;
  ScopedService<Cursor> cursorGuard{cursor};
  G().UserDblClickCell(1, colConfidence);
  EXPECT_EQ(cursor.Periods(), 1) << "the hourglass shows while the rows are sorted";
  EXPECT_FALSE(cursor.Busy());
  std::vector<std::string> conf = Column(colConfidence);
  EXPECT_EQ(std::vector<std::string>(conf.begin(), conf.begin() + 6),
            (std::vector<std::string>{"C", "S", "S", "P", "P", "C"}))
      << "deleted F3 first, then descending";
  G().UserDblClickCell(1, colConfidence);
  conf = Column(colConfidence);
  EXPECT_EQ(std::vector<std::string>(conf.begin(), conf.begin() + 6),
            (std::vector<std::string>{"C", "C", "P", "P", "S", "S"}));
  EXPECT_EQ(Cell(4, colId), "F4");

  G().UserDblClickCell(1, colId);  // descending
  G().UserDblClickCell(1, colId);  // ascending
  const std::vector<std::string> ids = Column(colId);
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 6),
            (std::vector<std::string>{"F3", "F2b", "F1", "F2", "F4", "F10"}))
      << "F2b has no number at its end: its key is 0";
  const std::vector<std::string> numbers = Column(colNumber);
  EXPECT_EQ(numbers, (std::vector<std::string>{IsDeleted, "1", "2", "3", "4", "5", "  ", "  ", "  ",
                                               "  ", "  "}));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Cell(r, colNumber), "N°");
  EXPECT_EQ(G().Col(), colId) << "the Id column is current again after the sort on its key";
  EXPECT_EQ(ws->txtFormula().Text(), "F3") << "the value box shows the first row's cell";
  EXPECT_TRUE(BothFlags());
}

// The row-move buttons move the selected block one place among the live data rows; they do
// nothing at the ends, for a block selected upwards, above a deleted row or into the footer.
TEST_F(GridEditing, RowMoveButtons) {
  struct Case {
    const char* name;
    bool up;
    int r1, r2;  // the click, then the Shift+click
    std::vector<std::string> ids;  // rows 3 to 8 afterwards ("" unchanged)
  } cases[] = {
      {"up", true, 5, 6, {"F1", "F3", "F4", "F2", "F5", "F6"}},
      {"down", false, 4, 5, {"F1", "F4", "F2", "F3", "F5", "F6"}},
      {"up from the first row", true, 3, 4, {}},
      {"down onto the last row", false, 7, 8, {}},
      {"up, selected upwards", true, 6, 5, {}},
      {"down, selected upwards", false, 5, 4, {}},
  };
  const std::vector<std::string> unchanged = {"F1", "F2", "F3", "F4", "F5", "F6"};
  for (const Case& k : cases) {
    Loaded(6);
    Select(k.r1, colOr1A, k.r2, colOr1A);
    ClearFlags();
    ws->Ctl<CommandButton>(k.up ? "cmdUp" : "cmdDown").UserClick();
    std::vector<std::string> ids;
    for (int r = 3; r <= 8; ++r) ids.push_back(Cell(r, colId));
    EXPECT_EQ(ids, k.ids.empty() ? unchanged : k.ids) << k.name;
    for (int r = 3; r <= 8; ++r) EXPECT_EQ(Cell(r, colNumber), std::to_string(r - 2)) << k.name;
    EXPECT_EQ(BothFlags(), !k.ids.empty()) << k.name;
    if (!k.ids.empty()) {
      EXPECT_EQ(G().Row(), k.r1 + (k.up ? -1 : 1)) << k.name;
      EXPECT_EQ(G().RowSel(), k.r2 + (k.up ? -1 : 1)) << k.name;
      EXPECT_EQ(G().ColSel(), 38) << k.name;
    }
  }
}

// A deleted row never comes back into the data by a move.
TEST_F(GridEditing, RowMoveKeepsDeletedAndFooterRowsInPlace) {
  Loaded(5);
  ws->mnuEditUnLockFile_Click();  // deleting rows needs an unlocked file
  G().UserClickCell(4, colOr1A);
  Mnu("mnuEditDeleteRow").Click();  // F2 is now row 3, deleted
  ASSERT_EQ(Cell(3, colNumber), IsDeleted);
  Select(4, colOr1A, 5, colOr1A);
  ws->Ctl<CommandButton>("cmdUp").UserClick();
  EXPECT_EQ(Cell(3, colId), "F2");
  EXPECT_EQ(Cell(4, colId), "F1");
  // Data validation off lets a selection reach into the footer rows; down refuses it.
  ws->mnuEditDataValidation_Click();
  Select(6, colOr1A, Last() + 2, colOr1A);
  ws->Ctl<CommandButton>("cmdUp").UserClick();
  EXPECT_EQ(Cell(Last(), colId), "F5");
  EXPECT_EQ(Cell(Last() + 1, colNumber), "  ");
}

// Clicks: a double-click on an Id opens no editor but marks the data modified; locked, a click on
// a footer row lands on the last data row; unlocked with validation on, a click past a row's
// first invalid input lands on it; a second click on a Comments cell opens the editor with its
// text; a right click shows the grid's pop-up menu.
TEST_F(GridEditing, Clicks) {
  Loaded(4);
  ClearFlags();
  G().UserDblClickCell(4, colId);
  EXPECT_FALSE(ws->txtEdit().Visible());
  EXPECT_TRUE(BothFlags());

  G().UserClickCell(Last() + 2, colOr1A);
  EXPECT_EQ(G().Row(), Last()) << "locked: the footer is out of reach";

  ws->mnuEditUnLockFile_Click();
  G().TextMatrix(5, colRowState, "4");
  G().UserClickCell(5, colConfidence);
  EXPECT_EQ(G().Row(), 5);
  EXPECT_EQ(G().Col(), colOr1B) << "the first input not yet validated";

  G().UserClickCell(4, colComments);
  EXPECT_FALSE(ws->txtEdit().Visible()) << "the first click only makes the cell current";
  G().UserClickCell(4, colComments);
  EXPECT_TRUE(ws->txtEdit().Visible());
  EXPECT_EQ(ws->txtEdit().Text(), "c F2");
  EXPECT_EQ(ws->txtEdit().Left(), G().Left() + G().CellLeft());

  // Scrolling keeps the open editor over its cell.
  G().UserScroll(G().TopRow() + 1, G().LeftCol());
  EXPECT_EQ(ws->txtEdit().Top(), G().Top() + G().CellTop());

  const int row = G().Row();
  G().UserClickCell(6, colOr1A, vbRightButton);
  EXPECT_EQ(popups, (std::vector<std::string>{"MnuFlexGrid"}));
  EXPECT_EQ(G().Row(), row) << "a right press does not move the cell";
}

// The pop-up menu's items run the Edit commands.
TEST_F(GridEditing, PopupItemsRunTheEditCommands) {
  Loaded(3);
  ws->mnuEditUnLockFile_Click();  // deleting rows needs an unlocked file
  G().UserClickCell(4, colOr1A);
  Mnu("mnuFlexGridDeleteRows").Click();
  EXPECT_EQ(ws->DeletedRows(), 1);
  input.Answer("2");
  Mnu("mnuFlexGridInsertRowsAtBottom").Click();
  EXPECT_EQ(ws->DataCount(), 4);
  Select(4, colOr1A, 4, colOr1B);
  Mnu("mnuFlexGridCopy").Click();
  EXPECT_EQ(clip.GetText(), "45\t090");
}

// One value typed over a range of rows reaches every live row of the range and the range is
// validated; Escape acts as Enter; Delete writes nothing to the other rows but validates them.
TEST_F(GridEditing, EditorOverARangeOfRows) {
  struct Case {
    const char* name;
    int key;
    int column;
    std::string typed;
    std::string expect;  // column of rows 5 to 9 afterwards
  } cases[] = {
      {"Enter", vbKeyReturn, colComments, "note", "note"},
      {"Escape", vbKeyEscape, colComments, "note", "note"},
      {"Enter, an angle", vbKeyReturn, colOr1A, "60", "60"},
      {"Delete", vbKeyDelete, colComments, "note", ""},
  };
  for (const Case& k : cases) {
    Loaded(12);
    Select(9, k.column, 5, k.column);  // made upwards
    const int messages = box.Count();
    Type(k.typed, k.key);
    for (int r = 5; r <= 9; ++r) {
      if (k.expect.empty()) {
        if (r != 9) {
          EXPECT_EQ(Cell(r, k.column), "c F" + std::to_string(r - 2)) << k.name;
        }
      } else {
        EXPECT_EQ(Cell(r, k.column), k.expect) << k.name << " row " << r;
      }
      EXPECT_EQ(Cell(r, colRowState), RowStateValid) << k.name << " row " << r;
    }
    EXPECT_EQ(Cell(4, k.column), k.column == colComments ? "c F2" : "45") << k.name;
    EXPECT_EQ(Cell(10, k.column), k.column == colComments ? "c F8" : "45") << k.name;
    EXPECT_EQ(ws->txtMsg().Text(), "Affected data validated and recompiled") << k.name;
    if (k.column == colOr1A) {
      EXPECT_EQ(Cell(7, colSet1Dip), "60") << k.name << ": compiled again";
    }
    EXPECT_EQ(box.Count(), messages) << k.name;
  }
}

TEST_F(GridEditing, EditorOverARangeReportsInvalidRows) {
  Loaded(12);
  G().TextMatrix(6, colOr1B, "400");  // a row gone bad meanwhile
  Select(5, colComments, 7, colComments);
  const int messages = box.Count();
  Type("note");
  EXPECT_EQ(ws->txtMsg().Text(), "Invalid data remaining in the database !");
  ASSERT_GT(box.Count(), messages);
  EXPECT_EQ(box.Calls().back().prompt,
            "Affected data Invalid !\r\nPlease check invalid data (marked in bold red)");
  EXPECT_EQ(box.Calls().back().title, "Data Validation");
}

// What the editor makes of the characters typed in it.
TEST_F(GridEditing, EditorFilter) {
  struct Case {
    const char* sep;
    int column;
    std::string typed;
    std::string shown;  // the editor's text before the commit
  } cases[] = {
      {",", colOr1A, "1.5", "1,5"},      {",", colOr1A, "1.5,", "1,5"},
      {".", colOr1A, "1,5;", "1.5"},     {",", colOr1A, "4/5", "45"},
      {",", colOr1B, "\xC3\xA9\xC3\xA0", "20"}, {",", colComments, "/;\xC3\xA9", "/;\xC3\xA9"},
      {",", colConfidence, "pP", "P"},   {",", colConfidence, "CX\bS", "CS"},
  };
  for (const Case& k : cases) {
    ScopedDecimalSeparator sep{k.sep};
    Loaded(3);
    G().UserClickCell(4, k.column);
    // The editor opens on the cell's text, all selected, and takes what is typed.
    G().UserKey(vbKeyReturn, 0, vbKeyReturn);
    ws->txtEdit().UserType(k.typed);
    EXPECT_EQ(ws->txtEdit().Text(), k.shown) << k.column << " " << k.typed;
    EXPECT_EQ(ws->txtFormula().Text(), k.shown) << "the value box follows the editor";
  }
}

// In column 4 a space (or keypad "." or "/") after the first angle moves to column 5; a closing
// sign left in the editor when it loses the focus never reaches the cell.
TEST_F(GridEditing, SpaceClosesTheFirstAngle) {
  Loaded(3);
  for (int key : {vbKeySpace, 110, 111}) {
    G().UserClickCell(4, colOr1A);
    G().UserKey('3', 0, '3');
    ws->txtEdit().UserType("5");
    ws->txtEdit().UserKey(key, 0, key == vbKeySpace ? ' ' : 0);
    EXPECT_EQ(Cell(4, colOr1A), "35") << key;
    EXPECT_EQ(G().Col(), colOr1B) << key;
  }
  // Left by the mouse: a closing "." in column 4, a trailing blank in any column.
  const std::pair<int, std::string> left[] = {{colOr1A, "40."}, {colComments, "note "}};
  for (const auto& [col, text] : left) {
    G().UserClickCell(5, col);
    G().UserKey('N', 0, 'n');
    ws->txtEdit().UserSetText(text);
    G().UserClickCell(6, colId);
    EXPECT_EQ(Cell(5, col), text.substr(0, text.size() - 1)) << col;
  }
}

// Typing in the value box writes the cell at once, with the Id's sort key; columns 10 and 13
// take "," for ".", whatever the locale.
TEST_F(GridEditing, ValueBoxWritesTheCell) {
  struct Case {
    const char* sep;
    int column;
    std::string typed;
    std::string cell;
  } cases[] = {
      {".", colWeight, "2.5", "2,5"},  {",", colWeight, "2.5", "2,5"},
      {".", colSubsetInput, "1.5", "1,5"}, {".", colOr1A, "\xC3\xA9" "5", "25"},
      {".", colComments, "\xC3\xA9", "\xC3\xA9"},
  };
  // "é" is the key of the digit 2 on a French keyboard.
  auto typeInBox = [this](const std::string& text) {
    for (const std::string& ch : {std::string("\xC3\xA9")})
      if (text.rfind(ch, 0) == 0) {
        ws->txtFormula().UserKey('2', 0, 233);
        ws->txtFormula().UserType(text.substr(ch.size()));
        return;
      }
    ws->txtFormula().UserType(text);
  };
  for (const Case& k : cases) {
    ScopedDecimalSeparator sep{k.sep};
    Loaded(3);
    G().UserClickCell(4, k.column);
    ws->txtFormula().UserFocus();
    ws->txtFormula().UserSelect(0, 100);
    typeInBox(k.typed);
    EXPECT_EQ(Cell(4, k.column), k.cell) << k.column << " " << k.typed;
  }
  Loaded(3);
  G().UserClickCell(4, colId);
  ws->txtFormula().UserFocus();
  ws->txtFormula().UserSelect(0, 100);
  ws->txtFormula().UserType("SITE-7");
  EXPECT_EQ(Cell(4, colId), "SITE-7");
  EXPECT_EQ(Cell(4, colIdSortKey), "SITE-00007");
  // The value box in a compiled column is locked and writes nothing.
  G().UserClickCell(4, colSet1Dip);
  const std::string before = Cell(4, colSet1Dip);
  ws->txtFormula().UserFocus();
  ws->txtFormula().UserType("7");
  EXPECT_EQ(Cell(4, colSet1Dip), before);
}

// The editor and the value box show Undo while they have the focus; the value box hides it on
// leaving.
TEST_F(GridEditing, FocusShowsUndo) {
  Loaded(3);
  Mnu("mnuEditUndo").Visible(false);
  ws->txtFormula().UserFocus();
  EXPECT_TRUE(Mnu("mnuEditUndo").Visible());
  EXPECT_EQ(Mnu("mnuEditUndo").Caption(), "Undo");
  EXPECT_EQ(ws->ClipboardPart().ActiveControl(), "Formula");
  G().SetFocus();
  EXPECT_FALSE(Mnu("mnuEditUndo").Visible());
  EXPECT_EQ(ws->ClipboardPart().ActiveControl(), "FlexGrid");
}

}  // namespace

namespace {

// Esc commits like Enter; a text its column refuses stays in its cell, marked invalid, with the
// row, the cell and the reason said, through the next click, until a valid text replaces it.
TEST_F(GridEditing, ARefusedEntryStaysInItsCellMarked) {
  Loaded(5);
  ws->mnuEditUnLockFile_Click();
  for (int key : {vbKeyEscape, vbKeyReturn}) {
    SCOPED_TRACE(key);
    G().UserClickCell(7, colOr2A);
    Type("300", key);
    EXPECT_EQ(Cell(7, colOr2A), "300");
    EXPECT_EQ(G().Format(7, colOr2A).back, 0x0000C0u);
    EXPECT_EQ(ws->txtMsg().Text(), "Row F5, Plunge: 300 is above 90");
    EXPECT_TRUE(ws->txtEdit().Visible()) << "the entry stays open for retyping";
    G().UserClickCell(6, colOr1A);
    EXPECT_EQ(Cell(7, colOr2A), "300");
    EXPECT_EQ(Cell(6, colOr1A), "45");
  }
  G().UserClickCell(7, colOr1B);
  Type("91", vbKeyEscape);
  EXPECT_EQ(Cell(7, colOr1B), "091");
  EXPECT_FALSE(ws->txtEdit().Visible());
}

// A click on another cell after an entry its column refused: the entry stays in its cell, marked,
// and the click either goes where it points or keeps the user on the invalid row with the reason
// in red; the keys go to the cell the cursor shows. Back on the refused cell, a fit value mends it
// and no other cell has changed.
TEST_F(GridEditing, AClickAfterARefusedEntryKeepsTheKeysOnTheCellShown) {
  Loaded(12);
  ws->mnuEditUnLockFile_Click();
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{4, 8}, {8, 4}}) {
    SCOPED_TRACE(from);
    std::vector<std::vector<std::string>> before;
    for (int r = 3; r <= Last(); ++r) {
      before.emplace_back();
      for (int c = 1; c <= colComments; ++c) before.back().push_back(Cell(r, c));
    }
    G().UserClickCell(from, colOr1A);
    Type("99");
    ASSERT_EQ(ws->txtMsg().Text(), "Row F" + std::to_string(from - 2) + ", Dip: 99 is above 90");
    EXPECT_EQ(Cell(from, colOr1A), "99");
    G().UserClickCell(to, colOr2A);
    EXPECT_TRUE(G().Row() == to || (G().Row() == from && !ws->txtMsg().Text().empty()));
    EXPECT_EQ(Cell(from, colOr1A), "99") << "what was typed is kept";
    G().UserClickCell(from, colOr1A);
    ASSERT_EQ(G().Row(), from);
    ASSERT_EQ(G().Col(), colOr1A);
    // Retyped: the cell the cursor shows takes it.
    Type("45");
    EXPECT_EQ(Cell(from, colOr1A), "45");
    for (int r = 3; r <= Last(); ++r) {
      for (int c = 1; c <= colComments; ++c) {
        if (!(r == from && c == colOr1A)) {
          EXPECT_EQ(Cell(r, c), before[static_cast<std::size_t>(r - 3)][static_cast<std::size_t>(c - 1)])
              << "row " << r << " column " << c;
        }
      }
    }
  }
}

// With one row invalid, a click on a cell of a row below either goes there or keeps the user on
// the invalid row with the reason shown; what is typed next lands on the cell the cursor shows.
TEST_F(GridEditing, KeysChangeOnlyTheRowTheCursorIsOn) {
  Loaded(5);
  ws->mnuEditUnLockFile_Click();
  // A row left invalid (a sense the type does not know, as a paste can leave it).
  G().UserClickCell(4, colOr2A);
  G().TextMatrix(4, colSlipSense, "Q");
  G().TextMatrix(4, colRowState, "");
  Controller().RowNeedsValidation(true);
  std::vector<std::vector<std::string>> before;
  for (int r = 3; r <= Last(); ++r) {
    before.emplace_back();
    for (int c = 1; c <= colComments; ++c) before.back().push_back(Cell(r, c));
  }
  const std::size_t asked = questions.size();
  G().UserClickCell(6, colComments);
  const int row = G().Row(), col = G().Col();
  if (row != 6) {
    EXPECT_EQ(row, 4);
    // The reason: the row's compilation question asked again, or its message in red.
    if (questions.size() == asked) {
      EXPECT_FALSE(ws->txtMsg().Text().empty()) << "the reason is shown";
      EXPECT_EQ(ws->txtMsg().ForeColor(), 0x0000FFu);
    }
  }
  const std::string typed = col == colComments ? "zz" : "45";
  Type(typed);
  EXPECT_EQ(Cell(row, col), typed);
  for (int r = 3; r <= Last(); ++r)
    for (int c = 1; c <= colComments; ++c) {
      // The invalid row's own compilation rewrites its refused cells with their defaults.
      if ((r == row && c == col) || r == 4) continue;
      EXPECT_EQ(Cell(r, c), before[static_cast<std::size_t>(r - 3)][static_cast<std::size_t>(c - 1)])
          << "row " << r << " column " << c;
    }
}

}  // namespace
