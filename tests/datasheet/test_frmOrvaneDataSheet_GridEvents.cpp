// The data worksheet's own grid, editor, value-box and focus-trap handlers passing a user's
// keys on to the grid controller: rows typed by keyboard alone, Tab through the trap boxes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "FakeDataSheetFrame.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

namespace {

// The worksheet loaded as the main frame loads it, and the grid controller its load wired.
cFlexGridInterface& LoadedController(frmOrvaneDataSheet& ws) {
  forms::Load(ws);
  return *ws.FlexGridInterface();
}

using namespace DataGridColumns;

struct KeyboardSheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings{store};
  ScopedDecimalSeparator sep{","};
  FakeDataSheetFrame frame;
  frmOrvaneDataSheet ws{&frame};
  cFlexGridInterface& fi = LoadedController(ws);
  forms::Grid& g = ws.fgData();

  KeyboardSheet() {
    fi.FooterRows(kFooterRows);
    fi.FileUnlocked(true);
    fi.DataRowValidation(true);
    fi.HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) fi.DefaultValues(i, FactoryDefaultValue(i));
    for (int i = 1; i <= 14; ++i) ws.DefaultValues(i, FactoryDefaultValue(i));
    ws.FooterRows(kFooterRows);
    ws.DataValidation(true);
    forms::Toolbar& bar = ws.tbrDataSheet();
    bar.ButtonValue(bar.ButtonIndex("UnlockFile"), 1);
    ws.Visible(true);
    g.SetFocus();
  }
  // Types text on the current cell (the grid opens the editor with its first character) and
  // ends the entry with key in the editor.
  void Type(const std::string& text, int key = forms::vbKeyRight) {
    const unsigned char first = static_cast<unsigned char>(text[0]);
    g.UserKey(std::toupper(first), 0, first);
    ws.txtEdit().UserType(text.substr(1));
    ws.txtEdit().UserKeyDown(key);
  }
  std::string Cell(int c) const { return g.TextMatrix(3, c); }
};

// Each row typed cell by cell from column 1 of the first row, committing with Right, on a new
// worksheet whose first focus filled the row with the defaults; the cursor follows the row's
// type over the cells it does not use (a line goes from its type to column 6), and the row
// compiles into the values its orientations give.
TEST(WorksheetKeyboard, RowsTypedByKeyboardAloneCompile) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;  // typed in order, from column 1
    std::vector<int> expectCols;     // column reached after each entry
    std::vector<std::pair<int, std::string>> compiled;
  } cases[] = {
      {"fault", {"F1", "11", "1", "60", "005", "60", "005", "N"}, {2, 3, 4, 5, 6, 7, 8, 9},
       {{15, "60"}, {16, "005"}, {17, "60"}, {18, "005"}, {31, "-90"}, {37, "75"}, {38, "185"},
        {41, "15"}, {42, "005"}}},
      {"plane", {"P1", "11", "4", "60", "005", "X"}, {2, 3, 4, 5, 8, 9},
       {{15, "60"}, {16, "005"}, {17, ""}, {29, "275"}, {30, "60"}}},
      {"line", {"L1", "11", "8", "30", "120", "X"}, {2, 3, 6, 7, 8, 9},
       {{15, ""}, {17, "30"}, {18, "120"}}},
      {"focal mechanism", {"M1", "11", "5", "60", "045", "30", "225", "E"}, {2, 3, 4, 5, 6, 7, 8, 9},
       {{15, "60"}, {16, "045"}, {22, "30"}, {23, "225"}, {37, "75"}, {38, "225"}, {41, "15"},
        {42, "045"}}},
  };
  for (const Case& k : cases) {
    KeyboardSheet s;
    ASSERT_EQ(s.Cell(colId), "1") << "first focus fills the first row";
    s.g.Row(3);
    s.g.Col(1);
    for (size_t i = 0; i < k.cells.size(); ++i) {
      s.Type(k.cells[i]);
      EXPECT_EQ(s.g.Col(), k.expectCols[i]) << k.name << " entry " << i;
    }
    EXPECT_EQ(s.Cell(colRowState), RowStateValid) << k.name << ": " << s.ws.txtMsg().Text();
    for (const auto& [c, v] : k.compiled) EXPECT_EQ(s.Cell(c), v) << k.name << " column " << c;
    EXPECT_EQ(s.Cell(colSlipSense), k.cells.size() > 7 ? k.cells[7] : "X") << k.name;
  }
}

// The first focus of a new worksheet fills its first row once: Id and key from the outcrop code
// or the default Id, the other inputs from the defaults.
TEST(WorksheetKeyboard, FirstFocusFillsTheFirstRowOnce) {
  struct Case {
    bool construction;
    const char* outcrop;
    const char* defaultId;
    const char* id;
    const char* key;
  } cases[] = {
      {true, "", "Z", "1", "1"},
      {true, "BR", "Z", "BR-1", "BR-00001"},
      {false, "BR", "", "1", "1"},
      {false, "BR", "Z", "Z-1", "Z-00001"},
  };
  for (const Case& k : cases) {
    MemorySettingsStore store;
    ScopedService<SettingsStore> settings{store};
    FakeDataSheetFrame frame;
    frmOrvaneDataSheet ws{&frame};
    forms::Load(ws);
    for (int i = 2; i <= 14; ++i) ws.DefaultValues(i, FactoryDefaultValue(i));
    ws.DefaultValues(1, k.defaultId);
    ws.FaultIDConstruction(k.construction);
    ws.txtProperties(1).Text(k.outcrop);
    ws.Visible(true);
    ws.fgData().SetFocus();
    forms::Grid& g = ws.fgData();
    EXPECT_EQ(g.TextMatrix(3, colId), k.id);
    EXPECT_EQ(g.TextMatrix(3, colIdSortKey), k.key);
    EXPECT_EQ(g.TextMatrix(3, colType), "1");
    EXPECT_EQ(g.TextMatrix(3, colWeight), "2,0");
    EXPECT_TRUE(ws.Mnu("mnuToolsProcessingWorksheet").Enabled());
    g.TextMatrix(3, colId, "kept");
    ws.txtMsg().SetFocus();
    ASSERT_NE(ws.ActiveControl(), &static_cast<forms::Control&>(g));
    g.SetFocus();
    EXPECT_EQ(g.TextMatrix(3, colId), "kept");
  }
}

TEST(WorksheetKeyboard, TabAndShiftTabThroughTheTrapBoxes) {
  KeyboardSheet s;
  s.g.Row(3);
  for (auto [c, v] : std::vector<std::pair<int, std::string>>{
           {1, "F1"}, {2, "11"}, {3, "1"}, {4, "60"}, {5, "005"}, {6, "60"}, {7, "005"}, {8, "N"}})
    s.g.TextMatrix(3, c, v);
  s.g.TextMatrix(3, colRowState, "8");
  s.g.Col(9);
  s.g.SetFocus();
  s.ws.UserTab();
  EXPECT_EQ(s.ws.ActiveControl(), &static_cast<forms::Control&>(s.g));
  EXPECT_EQ(s.g.Col(), 10);
  EXPECT_EQ(s.Cell(colRowState), RowStateValid);
  s.ws.UserTab(true);
  EXPECT_EQ(s.g.Col(), 9);
  EXPECT_EQ(s.ws.ActiveControl(), &static_cast<forms::Control&>(s.g));
}

// The editor left without a commit key (Tab to the trap after it): the grid's focus commits the
// text through the controller, which checks it and moves on, or keeps the cursor on a refused
// value.
TEST(WorksheetKeyboard, EditorLeftByTabCommitsWhenTheGridTakesTheFocus) {
  struct Case {
    const char* typed;
    const char* cell;
    int col;
    const char* msg;
  } cases[] = {{"60", "60", 5, ""}, {"95", "95", 4, "Row F1, Dip: 95 is above 90"}};  // refused: kept, marked
  for (const Case& k : cases) {
    KeyboardSheet s;
    for (auto [c, v] : std::vector<std::pair<int, std::string>>{{1, "F1"}, {2, "11"}, {3, "1"}})
      s.g.TextMatrix(3, c, v);
    s.g.Row(3);
    s.g.Col(4);
    s.g.UserKey(k.typed[0], 0, k.typed[0]);
    s.ws.txtEdit().UserType(k.typed + 1);
    ASSERT_EQ(s.ws.ActiveControl(), &static_cast<forms::Control&>(s.ws.txtEdit()));
    s.ws.UserTab();
    EXPECT_EQ(s.ws.ActiveControl(), &static_cast<forms::Control&>(s.g)) << k.typed;
    EXPECT_FALSE(s.ws.txtEdit().Visible()) << k.typed;
    EXPECT_EQ(s.Cell(4), k.cell) << k.typed;
    EXPECT_EQ(s.g.Col(), k.col) << k.typed;
    EXPECT_EQ(s.ws.txtMsg().Text(), k.msg) << k.typed;
  }
}

// A click on another cell while a row is being typed: the controller checks the row's Id, or
// keeps the cursor out of the footer rows.
TEST(WorksheetKeyboard, ClickDuringInput) {
  auto sheet = [](KeyboardSheet& s) {
    const std::vector<std::string> fault = {"F1", "11", "1", "60", "005", "60", "005", "N",
                                            "S",  "2,0", "2", "2", "1,0"};
    for (size_t c = 0; c < fault.size(); ++c) s.g.TextMatrix(3, static_cast<int>(c) + 1, fault[c]);
    int inv = 0;
    bool force = true;
    ASSERT_TRUE(s.fi.RowIsValid(s.g, 3, inv, s.ws.txtMsg(), force));
    s.g.AddItem("", s.g.Rows() - kFooterRows);
    for (auto [c, v] : std::vector<std::pair<int, std::string>>{{1, "F1"}, {2, "11"}, {3, "1"}})
      s.g.TextMatrix(4, c, v);
    s.g.TextMatrix(4, colRowState, "3");
  };
  {  // the duplicate Id: one column left, the message in red
    KeyboardSheet s;
    sheet(s);
    s.g.UserClickCell(4, 3);
    EXPECT_EQ(s.g.Row(), 4);
    EXPECT_EQ(s.g.Col(), 2);
    EXPECT_EQ(s.ws.txtMsg().Text(), "Id already exists, retype!");
    EXPECT_EQ(s.ws.txtMsg().ForeColor(), 0x0000FFu);
  }
  {  // a unique Id: the click lands where it was made
    KeyboardSheet s;
    sheet(s);
    s.g.TextMatrix(4, colId, "F2");
    s.g.UserClickCell(4, 3);
    EXPECT_EQ(s.g.Col(), 3);
    EXPECT_EQ(s.ws.txtMsg().Text(), "");
  }
  {  // a click on a footer row: unlocked, on the row below the last, where a new row is typed;
     // locked, back on the last data row
    for (const bool unlocked : {true, false}) {
      KeyboardSheet s;
      sheet(s);
      s.fi.FileUnlocked(unlocked);
      s.g.UserClickCell(s.g.Rows() - 2, 14);
      EXPECT_EQ(s.g.Row(), s.g.Rows() - kFooterRows - (unlocked ? 0 : 1)) << unlocked;
    }
  }
}

// A character typed on a cell opens the editor with it, translated: the French keyboard's top
// row gives digits, ";" and "," the decimal sign, "." in the weight column ","; the comments
// column takes every character as typed; compiled columns open nothing.
TEST(WorksheetKeyboard, CharactersTypedOnTheGridAreTranslated) {
  struct Case {
    const char* sep;
    int col;
    int ascii;
    const char* editor;  // "" when no editor opens
  } cases[] = {
      {",", 5, 233, "2"},   {",", 14, 233, "\xC3\xA9"}, {",", 4, '&', "1"}, {",", 4, 224, "0"},
      {".", 7, ',', "."},  {".", 7, ';', "."},  {",", 7, ';', ","},  {",", 7, '.', "."},
      {".", 10, '.', ","}, {".", 10, ',', ","}, {",", 14, ';', ";"}, {",", 20, '5', ""},
  };
  for (const Case& k : cases) {
    KeyboardSheet s;
    ScopedDecimalSeparator sep{k.sep};
    s.g.TextMatrix(3, colRowState, "14");
    s.g.Row(3);
    s.g.Col(k.col);
    s.g.UserKeyPress(k.ascii);
    EXPECT_EQ(s.ws.txtEdit().Visible(), *k.editor != '\0') << k.col << " " << k.ascii;
    if (*k.editor) {
      EXPECT_EQ(s.ws.txtEdit().Text(), k.editor) << k.col << " " << k.ascii;
    }
  }
}

// A key on a selection of several rows counts its live rows, whichever way it was made.
TEST(WorksheetKeyboard, KeyOnASelectionCountsItsLiveRows) {
  struct Case {
    int row, rowSel;
    const char* msg;
  } cases[] = {{3, 7, "4  data selected"}, {7, 3, "4  data selected"}, {4, 4, ""}};
  for (const Case& k : cases) {
    KeyboardSheet s;
    while (s.g.Rows() - kFooterRows - 1 < 7) s.g.AddItem("", s.g.Rows() - kFooterRows);
    for (int r = 3; r <= 7; ++r) s.g.TextMatrix(r, colRowState, RowStateValid);
    s.g.TextMatrix(5, colNumber, "IsDeleted");
    s.g.Row(k.row);
    s.g.RowSel(k.rowSel);
    s.ws.txtMsg().Text("");
    s.g.UserKeyDown(113);  // F2: no move of the grid's own
    EXPECT_EQ(s.ws.txtMsg().Text(), k.msg) << k.row << "-" << k.rowSel;
  }
}

}  // namespace
