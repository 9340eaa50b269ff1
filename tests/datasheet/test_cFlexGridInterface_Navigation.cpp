// Navigation and the cell editor of the data grid, driven as a user drives the data worksheet:
// keys and clicks on its grid fgData, typing into its cell editor txtEdit and its value box
// txtFormula. The worksheet's grid notifications reach the controller as the worksheet passes
// them on (LeaveCell, EnterCell, KeyDown, KeyPress, DblClick, the editor's KeyDown).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDataSheetFrame.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

namespace {

using namespace DataGridColumns;
using forms::vbKeyDown;
using forms::vbKeyEscape;
using forms::vbKeyLeft;
using forms::vbKeyReturn;
using forms::vbKeyRight;
using forms::vbKeyUp;

constexpr forms::Color kRed = 0x0000FF;

class Sheet {
 public:
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings{store};
  ScopedDecimalSeparator sep{","};
  FakeDataSheetFrame frame;
  frmOrvaneDataSheet ws{&frame};
  cFlexGridInterface fi;
  forms::Grid& g = ws.fgData();
  int prevRow = 0, prevCol = 0, refreshes = 0;
  std::vector<std::string> events;

  Sheet() {
    fi.TransferForm(ws);
    fi.FooterRows(kFooterRows);
    fi.FileUnlocked(true);
    fi.DataRowValidation(true);
    fi.HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) fi.DefaultValues(i, FactoryDefaultValue(i));
    fi.RefreshNet1 = [this](int&) { ++refreshes; };
    ws.Visible(true);
    // The controller alone is under test: the worksheet's own handlers, wired at its load to its
    // own controller, stand aside; the ones below pass the grid's events to this controller.
    g.GotFocus = nullptr;
    g.LostFocus = nullptr;
    g.Click = nullptr;
    ws.txtEdit().Change = nullptr;
    for (const char* trap : {"txtBeforeFgData", "txtAfterFgData", "txtBeforeEdt", "txtAfterEdt"})
      Box(trap).GotFocus = nullptr;
    // Moves made by the controller itself raise nothing; the user's moves do.
    g.RaiseCellEventsFromCode(false);
    g.LeaveCell = [this] {
      events.push_back("Leave");
      if (g.Col() <= colComments) fi.MSHFlexGrid_LeaveCell(g, ws.txtEdit(), prevRow, prevCol);
    };
    g.RowColChange = [this] { events.push_back("RowCol"); };
    g.EnterCell = [this] {
      events.push_back("Enter");
      fi.MSHFlexGrid_EnterCell(g, prevRow, prevCol, ws.txtMsg());
    };
    g.SelChange = [this] { events.push_back("Sel"); };
    g.KeyDown = [this](int& k, int) {
      events.push_back("Key");
      fi.MSHFlexGrid_KeyDown(g, k, ws.txtMsg());
    };
    g.KeyPress = [this](int& k) {
      if (g.Col() <= colComments) fi.MSHFlexGrid_Edit(g, ws.txtEdit(), ws.txtFormula(), k);
    };
    g.DblClick = [this] { fi.MSHFlexGrid_Edit(g, ws.txtEdit(), ws.txtFormula(), 32); };
    ws.txtEdit().KeyDown = [this](int& k, int) {
      fi.EditKeyCode(g, ws.txtEdit(), ws.txtFormula(), k, ws.fraFormula(), ws.fraStereonets(),
                     Box("txtDataType"), Box("txtDataObject"), Box("txtDataFormat"), ws.txtMsg(),
                     false);
    };
    ws.txtFormula().KeyDown = [this](int& k, int) {
      if (g.Col() <= colComments)
        fi.EditFormula(g, ws.txtEdit(), ws.txtFormula(), k, ws.fraFormula(), ws.fraStereonets(),
                       Box("txtDataType"), Box("txtDataObject"), Box("txtDataFormat"),
                       ws.txtMsg());
    };
  }
  forms::TextBox& Box(const char* name) { return ws.Ctl<forms::TextBox>(name); }

  // Fills data row r (cols 1, 2, ...), adding rows above the footer as needed.
  int Row(int r, std::vector<std::string> cells, const std::string& state = "") {
    while (LastData() < r) g.AddItem("", g.Rows() - kFooterRows);
    int c = 1;
    for (const std::string& v : cells) g.TextMatrix(r, c++, v);
    g.TextMatrix(r, colRowState, state);
    g.TextMatrix(r, colNumber, std::to_string(r - kFixedRows + 1));
    return r;
  }
  int LastData() const { return g.Rows() - kFooterRows - 1; }
  void At(int r, int c) {
    g.Row(r);
    g.Col(c);
    prevRow = r;
    prevCol = c;
  }
  // Types text on the current cell (opening the editor) and ends the entry with key.
  void Type(const std::string& text, int key) {
    g.UserKey(0, 0, static_cast<unsigned char>(text[0]));
    ws.txtEdit().UserType(text.substr(1));
    ws.txtEdit().UserKeyDown(key);
  }
  std::string Cell(int r, int c) const { return g.TextMatrix(r, c); }
};

const std::vector<std::string> kFault = {"F1", "11", "1", "60", "005", "60", "005", "N",
                                         "S",  "2,0", "2", "2", "1,0"};

// The grid applies a key's move before its KeyDown, and reports leave, row/col change, enter
// and selection change in that order.
TEST(GridNavigation, TheGridMovesBeforeItReportsTheKey) {
  Sheet s;
  s.fi.DataRowValidation(false);
  s.Row(3, kFault);
  s.At(3, 4);
  int colAtKey = -1;
  s.g.KeyDown = [&](int&, int) {
    s.events.push_back("Key");
    colAtKey = s.g.Col();
  };
  s.g.UserKeyDown(vbKeyRight);
  EXPECT_EQ(colAtKey, 5);
  EXPECT_EQ(s.events, (std::vector<std::string>{"Leave", "RowCol", "Enter", "Sel", "Key"}));
}

TEST(GridNavigation, SkipCellsWhenMovingRight) {
  struct Case {
    std::string type, format;
    int from, to;
  } cases[] = {
      {"8", "11", 4, 6}, {"4", "11", 6, 8}, {"1", "13", 7, 8}, {"6", "14", 7, 9},
      {"2", "11", 8, 9}, {"7", "11", 8, 9}, {"9", "11", 8, 9}, {"1", "11", 8, 8},
      {"1", "11", 4, 4}, {"4", "11", 7, 7}, {"5", "11", 8, 8},
  };
  for (const Case& k : cases) {
    Sheet s;
    s.Row(3, {"A1", k.format, k.type});
    s.At(3, k.from);
    s.fi.SkipCellsWhenMovingRight(s.g);
    EXPECT_EQ(s.g.Col(), k.to) << k.type << " " << k.format << " " << k.from;
  }
}

// Right arrow on the grid: column skipping, compilation on reaching the last input column, the
// first invalid cell, the duplicate identifier.
TEST(GridNavigation, RightArrowOnTheGrid) {
  struct Case {
    const char* name;
    std::vector<std::string> row;
    int fromCol, keys;
    bool pending;
    int col;
    std::string state, msg;
    bool red;
  } cases[] = {
      {"line row skips the plane", {"L1", "11", "8", "", "", "30", "120"}, 3, 1, false, 6, "6", "", false},
      {"plane row skips the line", {"P1", "11", "4", "60", "005"}, 5, 1, false, 8, "8", "", false},
      {"complete fault compiles", kFault, 6, 1, true, 7, "14", "", false},
      {"dip out of range", {"F1", "11", "1", "95", "005", "60", "005", "N", "S", "2,0", "2", "2", "1,0"},
       6, 1, true, 4, "", "Row F1, Dip: 95 is above 90", true},
  };
  for (const Case& k : cases) {
    Sheet s;
    s.fi.NewRowPending(k.pending);
    s.Row(3, k.row, "3");
    s.At(3, k.fromCol);
    for (int i = 0; i < k.keys; ++i) s.g.UserKeyDown(vbKeyRight);
    EXPECT_EQ(s.g.Col(), k.col) << k.name;
    if (k.state == "14") {
      EXPECT_EQ(s.Cell(3, colRowState), "14") << k.name;
      for (int c : {15, 16, 17, 18, 19, 29, 30, 31, 32, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46})
        EXPECT_FALSE(s.Cell(3, c).empty()) << k.name << " col " << c;
      for (int c : {33, 34, 35, 36}) EXPECT_TRUE(s.Cell(3, c).empty()) << k.name << " col " << c;
    }
    if (!k.msg.empty()) {
      EXPECT_EQ(s.ws.txtMsg().Text(), k.msg) << k.name;
    }
    if (k.red) {
      EXPECT_EQ(s.ws.txtMsg().ForeColor(), kRed) << k.name;
    }
  }
}

TEST(GridNavigation, RightArrowWithADuplicateIdStaysInTheIdColumn) {
  Sheet s;
  s.Row(3, kFault, "14");
  auto second = kFault;
  s.Row(4, second, "3");  // same Id "F1"
  s.fi.NewRowPending(true);
  s.At(4, 1);
  s.ws.txtEdit().Text("F1");
  s.g.UserKeyDown(vbKeyRight);
  EXPECT_EQ(s.g.Col(), 1);
  EXPECT_EQ(s.ws.txtMsg().Text(), "Id already exists, retype!");
  EXPECT_EQ(s.ws.txtMsg().ForeColor(), kRed);
  EXPECT_EQ(s.ws.txtEdit().SelLength(), 2);
}

TEST(GridNavigation, DownArrowAtTheBottomAndOverDeletedRows) {
  {  // unlocked: Down from the last data row goes to the row below it, in the same column,
     // where a new row is typed; no row is added before a key is typed there
    for (const int col : {colComments, colOr1A}) {
      Sheet s;
      s.Row(3, kFault, "14");
      s.At(3, col);
      s.g.UserKeyDown(vbKeyDown);
      EXPECT_EQ(s.LastData(), 3) << col;
      EXPECT_EQ(s.g.Row(), 4) << col;
      EXPECT_EQ(s.g.Col(), col);
      EXPECT_TRUE(IsFooterRow(s.g, 4));
      EXPECT_EQ(s.fi.NewRowSlot(s.g), 4);
    }
  }
  {  // locked: the cursor stays on the last data row
    Sheet s;
    s.fi.FileUnlocked(false);
    s.Row(3, kFault, "14");
    s.At(3, colComments);
    s.g.UserKeyDown(vbKeyDown);
    EXPECT_EQ(s.LastData(), 3);
    EXPECT_EQ(s.g.Row(), 3);
  }
  {  // leaving a footer row downward never adds a row and never goes further down
    Sheet s;
    s.Row(3, kFault, "14");
    s.At(5, colComments);
    s.fi.AtLastDataRow(false);
    s.g.UserKeyDown(vbKeyDown);
    EXPECT_EQ(s.LastData(), 3);
    EXPECT_GE(s.g.Row(), 3);
    EXPECT_LE(s.g.Row(), 4);
    for (int r = 4; r < s.g.Rows(); ++r) EXPECT_TRUE(IsFooterRow(s.g, r)) << r;
  }
  {  // MoveToNextDataRow / MoveToPreviousDataRow over rows marked deleted
    Sheet s;
    for (int r = 3; r <= 7; ++r) s.Row(r, {"A" + std::to_string(r), "11", "4", "60", "005"}, "14");
    s.g.TextMatrix(3, colNumber, IsDeleted);
    s.g.TextMatrix(4, colNumber, IsDeleted);
    s.At(5, 4);
    s.fi.MoveToPreviousDataRow(s.g);
    EXPECT_EQ(s.g.Row(), 5) << "first live row under deleted rows";
    s.At(3, 4);
    s.fi.MoveToPreviousDataRow(s.g);
    EXPECT_EQ(s.g.Row(), 5) << "from the first data row to the first live one";
    s.At(7, 4);
    s.fi.MoveToNextDataRow(s.g);
    EXPECT_EQ(s.g.Row(), 7) << "last data row";
    s.At(6, 4);
    s.fi.MoveToNextDataRow(s.g);
    EXPECT_EQ(s.g.Row(), 7);
    s.At(6, 4);
    s.fi.MoveToPreviousDataRow(s.g);
    EXPECT_EQ(s.g.Row(), 5);
  }
}

TEST(GridNavigation, OtherKeysMarkTheRowAndTheData) {
  struct Case {
    int col;
    int key;
    std::string state;
    bool validEdited;
  } cases[] = {
      {12, 'A', "14", false}, {6, 'A', "6", true}, {1, forms::vbKeyBack, "1", true},
  };
  for (const Case& k : cases) {
    Sheet s;
    s.Row(3, kFault, "14");
    s.At(3, k.col);
    s.fi.MSHFlexGrid_KeyDown(s.g, k.key, s.ws.txtMsg());
    EXPECT_EQ(s.Cell(3, colRowState), k.state) << k.col;
    EXPECT_EQ(s.fi.ValidRowEdited(), k.validEdited) << k.col;
    EXPECT_TRUE(s.fi.DataModifiedSinceLastSave());
    EXPECT_TRUE(s.fi.RowNeedsValidation());
    EXPECT_FALSE(s.fi.DataValidated());
  }
  // Delete over a block of two rows and three columns.
  Sheet s;
  s.Row(3, kFault, "14");
  auto second = kFault;
  second[0] = "F2";
  s.Row(4, second, "14");
  s.At(3, 4);
  s.g.RowSel(4);
  s.g.ColSel(6);
  s.fi.MSHFlexGrid_KeyDown(s.g, forms::vbKeyDelete, s.ws.txtMsg());
  for (int r = 3; r <= 4; ++r)
    for (int c = 4; c <= 6; ++c) EXPECT_EQ(s.Cell(r, c), "") << r << "," << c;
  EXPECT_EQ(s.Cell(3, 7), "005");
  EXPECT_EQ(s.Cell(3, colRowState), "4");
}

// Opening the editor: a character, a double click; its place over the cell.
TEST(CellEditor, OpensOverTheCell) {
  Sheet s;
  s.Row(3, kFault, "14");
  s.At(3, 4);
  s.g.UserKey(0, 0, '3');
  forms::TextBox& e = s.ws.txtEdit();
  EXPECT_TRUE(e.Visible());
  EXPECT_EQ(e.Text(), "3");
  EXPECT_EQ(e.SelStart(), 1);
  EXPECT_EQ(s.ws.txtFormula().Text(), "3");
  EXPECT_EQ(e.Left(), s.g.Left() + s.g.CellLeft());
  EXPECT_EQ(e.Top(), s.g.Top() + s.g.CellTop());
  EXPECT_EQ(e.Width(), s.g.CellWidth() - 8);
  EXPECT_EQ(e.Height(), s.g.CellHeight() - 8);

  Sheet d;
  d.Row(3, {"F1", "11", "1", "45"});
  d.At(3, 4);
  d.g.UserDblClick();
  EXPECT_EQ(d.ws.txtEdit().Text(), "45");
  EXPECT_EQ(d.ws.txtEdit().SelStart(), 0);
  EXPECT_EQ(d.ws.txtEdit().SelLength(), 2);
}

// Keys that end an entry in the editor.
TEST(CellEditor, EntryKeys) {
  struct Case {
    const char* name;
    int col;
    std::string text;
    int key;
    int row, endCol;
    std::string cell;
    int editorVisible;  // -1: not looked at
  } cases[] = {
      {"Esc commits like Enter", 9, "P", vbKeyEscape, 3, 9, "P", 0},
      {"Enter commits and stays", 9, "P", vbKeyReturn, 3, 9, "P", 1},
      {"Left on column 1 stays", 1, "G7", vbKeyLeft, 3, 1, "G7", 0},
      {"Left elsewhere steps left", 10, "3", vbKeyLeft, 3, 9, "3,0", 0},
      {"Right steps right", 9, "P", vbKeyRight, 3, 10, "P", -1},
      {"Up moves to the row above", 9, "P", vbKeyUp, 3, 9, "P", -1},
  };
  for (const Case& k : cases) {
    Sheet s;
    s.Row(3, kFault, "14");
    auto second = kFault;
    second[0] = "F2";
    s.Row(4, second, "14");
    s.At(k.key == vbKeyUp ? 4 : 3, k.col);
    const int startRow = s.g.Row();
    s.Type(k.text, k.key);
    EXPECT_EQ(s.Cell(startRow, k.col), k.cell) << k.name;
    EXPECT_EQ(s.g.Row(), k.row) << k.name;
    EXPECT_EQ(s.g.Col(), k.endCol) << k.name;
    if (k.editorVisible >= 0) {
      EXPECT_EQ(s.ws.txtEdit().Visible(), k.editorVisible == 1) << k.name;
    }
    EXPECT_TRUE(s.fi.CellValueChanged()) << k.name;
  }
}

TEST(CellEditor, RefusedValueStaysSelectedInTheEditor) {
  Sheet s;
  s.Row(3, kFault, "14");
  s.At(3, 4);
  s.Type("95", vbKeyRight);
  EXPECT_EQ(s.g.Col(), 4);
  EXPECT_EQ(s.Cell(3, 4), "95") << "the cell keeps what was typed, marked";
  EXPECT_EQ(s.g.Format(3, 4).back, 0x0000C0u);
  EXPECT_EQ(s.ws.txtEdit().Text(), "95") << "the editor keeps what was typed";
  EXPECT_EQ(s.ws.txtEdit().SelLength(), forms::TextBox::CharCount(s.ws.txtEdit().Text()));
}

TEST(CellEditor, UpWithSeveralRowsSelectedActsAsEnter) {
  Sheet s;
  s.Row(3, kFault, "14");
  auto second = kFault;
  second[0] = "F2";
  s.Row(4, second, "14");
  s.At(4, 9);
  s.g.UserKey(0, 0, 'P');
  s.g.RowSel(3);
  s.ws.txtEdit().UserKeyDown(vbKeyUp);
  EXPECT_EQ(s.g.Row(), 4);
  EXPECT_EQ(s.Cell(4, 9), "P");
}

TEST(CellEditor, RightOnTheCommentsColumn) {
  {  // a middle row: the cursor stays
    Sheet s;
    s.Row(3, kFault, "14");
    auto second = kFault;
    second[0] = "F2";
    s.Row(4, second, "14");
    s.At(3, colComments);
    s.Type("x", vbKeyRight);
    EXPECT_EQ(s.g.Row(), 3);
    EXPECT_EQ(s.g.Col(), colComments);
    EXPECT_EQ(s.LastData(), 4);
  }
  {  // the last data row: compiled, a row appended
    Sheet s;
    s.Row(3, kFault, "3");
    s.At(3, colComments);
    s.Type("x", vbKeyRight);
    EXPECT_EQ(s.Cell(3, colRowState), "14");
    EXPECT_EQ(s.LastData(), 4);
    EXPECT_EQ(s.g.Row(), 4);
  }
}

// A new data type rewrites a compiled row from its compiled set 1 (table A) or only its slip
// sense column (table B).
TEST(CellEditor, NewDataTypeRewritesTheRow) {
  {
    Sheet s;
    s.fi.Declination("5E");
    s.Row(3, {"F1", "11", "1", "60", "008", "60", "008", "N", "S", "2,0", "2", "2", "1,0"}, "3");
    s.At(3, 4);
    int inv = 0;
    bool force = true;
    ASSERT_TRUE(s.fi.RowIsValid(s.g, 3, inv, s.ws.txtMsg(), force));
    s.g.TextMatrix(3, colSet1DipDir, "003");
    s.At(3, colType);
    s.Type("4", vbKeyReturn);
    EXPECT_EQ(s.Cell(3, 3), "4");
    EXPECT_EQ(s.Cell(3, 4), s.Cell(3, colSet1Dip));
    EXPECT_EQ(s.Cell(3, 5), "358");
    EXPECT_EQ(s.Cell(3, 6), "");
    EXPECT_EQ(s.Cell(3, 7), "");
  }
  struct Case {
    std::string type, sense8, expected8;
  } tableB[] = {
      {"10", "N", "0,0"}, {"2", "N", " "}, {"7", "N", " "}, {"5", "N", "X"},
      {"1", "R", "R"},    {"1", "E", "X"}, {"4", "B", "B"}, {"4", "Q", "X"},
  };
  for (const Case& k : tableB) {
    Sheet s;
    s.Row(3, {"F1", "11", "8", "", "", "", "", k.sense8}, "3");
    s.At(3, colType);
    s.fi.MSHFlexGrid_Edit(s.g, s.ws.txtEdit(), s.ws.txtFormula(), 32);
    s.ws.txtEdit().Text(k.type);
    int key = vbKeyReturn;
    s.fi.EditKeyCode(s.g, s.ws.txtEdit(), s.ws.txtFormula(), key, s.ws.fraFormula(),
                     s.ws.fraStereonets(), s.Box("txtDataType"), s.Box("txtDataObject"),
                     s.Box("txtDataFormat"), s.ws.txtMsg(), true);
    EXPECT_EQ(s.Cell(3, colType), k.type);
    EXPECT_EQ(s.Cell(3, colSlipSense), k.expected8) << k.type << " " << k.sense8;
  }
}

TEST(CellEditor, NewTypeFiveOrSevenFromACompiledFault) {
  struct Case {
    std::string sense, letter;
    std::string compiledSense;  // replaces the first letter of the compiled sense when set
  } cases[] = {{"N", "E", ""}, {"I", "C", ""}, {"I", "C", "R"}, {"N", "X", "X"},
               {"N", "N", "D"}};  // a letter that names no type leaves column 8 as it is
  for (const Case& k : cases) {
    Sheet s;
    s.Row(3, {"F1", "11", "1", "60", "005", "60", "005", k.sense, "S", "2,0", "2", "2", "1,0"}, "3");
    int inv = 0;
    bool force = true;
    ASSERT_TRUE(s.fi.RowIsValid(s.g, 3, inv, s.ws.txtMsg(), force)) << k.sense;
    if (!k.compiledSense.empty()) {
      std::string compiled = s.Cell(3, colSet1Slip);
      compiled[0] = k.compiledSense[0];
      s.g.TextMatrix(3, colSet1Slip, compiled);
    }
    s.At(3, colType);
    s.ws.txtEdit().Text("5");
    int key = vbKeyReturn;
    s.fi.EditKeyCode(s.g, s.ws.txtEdit(), s.ws.txtFormula(), key, s.ws.fraFormula(),
                     s.ws.fraStereonets(), s.Box("txtDataType"), s.Box("txtDataObject"),
                     s.Box("txtDataFormat"), s.ws.txtMsg(), true);
    EXPECT_EQ(s.Cell(3, 4), s.Cell(3, colSet1Dip));
    EXPECT_EQ(s.Cell(3, 5), s.Cell(3, colSet1DipDir));
    // The auxiliary plane of a pure dip-slip plane dipping 60 to 005: dip 30 towards 185.
    EXPECT_EQ(s.Cell(3, 6), "30") << k.sense;
    EXPECT_EQ(s.Cell(3, 7), "185") << k.sense;
    EXPECT_EQ(s.Cell(3, 8), k.letter) << k.sense << k.compiledSense;
    EXPECT_EQ(s.g.Redraw(), false) << "multi-row mode leaves redrawing off";
  }
  {  // P and T axes of a normal fault: P steep, T gently plunging along the dip direction
    Sheet s;
    s.Row(3, {"F1", "11", "1", "60", "005", "60", "005", "N", "S", "2,0", "2", "2", "1,0"}, "3");
    int inv = 0;
    bool force = true;
    ASSERT_TRUE(s.fi.RowIsValid(s.g, 3, inv, s.ws.txtMsg(), force));
    s.At(3, colType);
    s.ws.txtEdit().Text("7");
    int key = vbKeyReturn;
    s.fi.EditKeyCode(s.g, s.ws.txtEdit(), s.ws.txtFormula(), key, s.ws.fraFormula(),
                     s.ws.fraStereonets(), s.Box("txtDataType"), s.Box("txtDataObject"),
                     s.Box("txtDataFormat"), s.ws.txtMsg(), true);
    EXPECT_EQ(s.Cell(3, 4), "75");
    EXPECT_EQ(s.Cell(3, 5), "185");
    EXPECT_EQ(s.Cell(3, 6), "15");
    EXPECT_EQ(s.Cell(3, 7), "5");
    EXPECT_EQ(s.Cell(3, 8), "");
  }
}

// The focus-trap boxes: Tab and Shift+Tab step through the cells.
TEST(FocusTraps, TabAndShiftTab) {
  auto run = [](Sheet& s, int inc) {
    s.fi.txtControl_GotFocus(s.g, s.g.Text(), s.ws.txtEdit(), s.ws.fraFormula(),
                             s.ws.txtFormula(), s.Box("txtDataType"), s.Box("txtDataObject"),
                             s.Box("txtDataFormat"), s.ws.txtMsg(), inc);
  };
  {  // Tab on the comments of a middle row: the next live row, same column
    Sheet s;
    s.Row(3, kFault, "14");
    auto r = kFault;
    r[0] = "F2";
    s.Row(4, r, "14");
    r[0] = "F3";
    s.Row(5, r, "14");
    s.g.TextMatrix(4, colNumber, IsDeleted);  // (a deleted row below a live one only here)
    s.At(3, colComments);
    run(s, 1);
    EXPECT_EQ(s.g.Row(), 5);
    EXPECT_EQ(s.g.Col(), colComments);
  }
  for (bool unlocked : {true, false}) {  // Tab on the comments of the last row
    Sheet s;
    s.fi.FileUnlocked(unlocked);
    s.Row(3, kFault, "14");
    s.At(3, colComments);
    run(s, 1);
    EXPECT_EQ(s.LastData(), unlocked ? 4 : 3);
  }
  {  // Shift+Tab on column 1 of the first data row stays; a middle cell steps left
    Sheet s;
    s.Row(3, kFault, "14");
    s.At(3, 1);
    run(s, -1);
    EXPECT_EQ(s.g.Row(), 3);
    EXPECT_EQ(s.g.Col(), 1);
    s.At(3, 9);
    run(s, -1);
    EXPECT_EQ(s.g.Col(), 8);
    run(s, 1);
    EXPECT_EQ(s.g.Col(), 9);
  }
  {  // a row that does not compile: one column right, whatever the direction
    Sheet s;
    s.Row(3, {"F1", "11", "1", "60", "005", "", "", "N", "S", "2,0", "2", "2", "1,0"}, "3");
    s.At(3, 9);
    run(s, -1);
    EXPECT_EQ(s.g.Col(), 10);
    EXPECT_EQ(s.ws.txtEdit().Text(), "");
    EXPECT_NE(s.ws.fraFormula().Caption().find("Data Row 1 / "), std::string::npos);
  }
  {  // a refused value: kept in the cell, marked, and selected in the editor
    Sheet s;
    s.Row(3, kFault, "14");
    s.At(3, 4);
    s.fi.txtControl_GotFocus(s.g, "95", s.ws.txtEdit(), s.ws.fraFormula(), s.ws.txtFormula(),
                             s.Box("txtDataType"), s.Box("txtDataObject"), s.Box("txtDataFormat"),
                             s.ws.txtMsg(), 1);
    EXPECT_EQ(s.Cell(3, 4), "95");
    EXPECT_EQ(s.g.Format(3, 4).back, 0x0000C0u);
    EXPECT_EQ(s.ws.txtEdit().SelLength(),
              forms::TextBox::CharCount(s.ws.txtEdit().Text()));
    EXPECT_EQ(s.ws.txtMsg().ForeColor(), kRed);
    EXPECT_EQ(s.g.Col(), 4);
  }
}

// Down in the editor on the last data row: over the cells a type does not use, compiling the
// row on its last orientation cell.
TEST(CellEditor, DownOnTheLastRow) {
  {
    Sheet s;
    s.Row(3, {"L1", "11", "1", "", "", "", "", "X", "S", "2,0", "2", "2", "1,0"}, "3");
    s.At(3, colType);
    s.Type("8", vbKeyDown);
    EXPECT_EQ(s.g.Col(), 6);
  }
  {
    Sheet s;
    s.Row(3, {"P1", "11", "4", "60", "", "", "", "X", "S", "2,0", "2", "2", "1,0"}, "3");
    s.At(3, 5);
    s.Type("005", vbKeyDown);
    EXPECT_EQ(s.Cell(3, colRowState), "14");
    EXPECT_EQ(s.g.Col(), 8);
  }
}

// The value box: Enter with a valid orientation, Esc.
TEST(ValueBox, EnterAndEsc) {
  {
    Sheet s;
    s.Row(3, {"F1", "11", "1", "60", "005", "60", "", "N", "S", "2,0", "2", "2", "1,0"}, "7");
    s.At(3, 7);
    s.ws.txtFormula().Text("005");
    s.ws.txtFormula().UserKeyDown(vbKeyReturn);
    EXPECT_EQ(s.Cell(3, 7), "005");
    EXPECT_EQ(s.Cell(3, colRowState), "14");
    EXPECT_GT(s.g.Col(), 7);
  }
  {
    Sheet s;
    s.Row(3, kFault, "14");
    s.At(3, 9);
    s.ws.txtFormula().Text("M");
    s.ws.txtFormula().UserKeyDown(vbKeyEscape);
    EXPECT_EQ(s.Cell(3, 9), "M");
    EXPECT_EQ(s.ws.ActiveControl(), &static_cast<forms::Control&>(s.g));
  }
}

TEST(GridNavigation, LeavingACellWithAnUnchangedEditorSetsNoFlag) {
  Sheet s;
  s.Row(3, kFault, "14");
  s.At(3, 9);
  s.ws.txtEdit().Text("S");
  s.ws.txtEdit().Visible(true);
  s.g.UserClickCell(3, 10);
  EXPECT_FALSE(s.ws.txtEdit().Visible());
  EXPECT_FALSE(s.fi.DataModifiedSinceLastSave());
  // A text the weight column refuses is not written and changes nothing.
  s.ws.txtEdit().Text("M");
  s.ws.txtEdit().Visible(true);
  s.g.UserClickCell(3, 9);
  EXPECT_EQ(s.Cell(3, 10), kFault[9]);
  EXPECT_FALSE(s.fi.DataModifiedSinceLastSave());
  s.g.UserClickCell(3, 10);
  s.ws.txtEdit().Text("3,5");
  s.ws.txtEdit().Visible(true);
  s.g.UserClickCell(3, 9);
  EXPECT_EQ(s.Cell(3, 10), "3,5");
  EXPECT_TRUE(s.fi.DataModifiedSinceLastSave());
}

TEST(GridNavigation, ActiveCellFrame) {
  Sheet s;
  s.Row(3, kFault, "14");
  s.At(3, 16);
  s.fi.UpdateFormula(s.g, "x", s.ws.fraFormula(), s.ws.fraStereonets(), s.ws.txtFormula(),
                     s.Box("txtDataType"), s.Box("txtDataObject"), s.Box("txtDataFormat"));
  EXPECT_EQ(s.ws.fraFormula().Caption(),
            "Data Row 1 (F1) / " + s.Cell(1, 16) + " " + s.Cell(2, 16));
  EXPECT_EQ(s.ws.fraStereonets().Caption(), "Stereonets");
  EXPECT_TRUE(s.ws.txtFormula().Locked());
  EXPECT_EQ(s.ws.txtFormula().BackColor(), 0xE0E0E0u);
  s.At(3, 4);
  s.fi.UpdateFormula(s.g, "x", s.ws.fraFormula(), s.ws.fraStereonets(), s.ws.txtFormula(),
                     s.Box("txtDataType"), s.Box("txtDataObject"), s.Box("txtDataFormat"));
  EXPECT_FALSE(s.ws.txtFormula().Locked());
  EXPECT_EQ(s.ws.txtFormula().Text(), "x");
  EXPECT_FALSE(s.Box("txtDataType").Text().empty());
}

}  // namespace
