// The data worksheet's undo record and Edit commands driven through a fake of what they ask of
// their worksheet: no worksheet window, a plain grid and boxes, and a log of the worksheet's
// answers they call for.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"
#include "datasheet/cDataSheetClipboard.h"
#include "datasheet/cDataSheetDataCommands.h"
#include "datasheet/cDataSheetUndo.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace DataGridColumns;

namespace {

// Four data rows (3..6) below the three header rows, then five footer rows.
constexpr int kFirst = 3, kLast = 6;

class FakeSheet : public cDataSheetUndoLink, public cDataSheetClipboardLink {
 public:
  forms::Grid grid;
  forms::TextBox formula, editor;
  std::array<forms::TextBox, 16> properties;
  forms::PictureBox pct1, pct2;
  // Focus as the worksheet's focus events would leave it.
  bool gridFocus = false, formulaFocus = false, editorFocus = false;
  std::array<bool, 16> propertyFocus{};
  int netFocus = 0;
  bool validationOn = false, rowsValid = true;
  // What the parts asked of the worksheet, in order.
  std::vector<std::string> log;
  std::string message;

  FakeSheet() : undo(*this), clipboard(*this) {
    grid.Cols(49);
    grid.Rows(kLast + 1 + kFooterRows);
    grid.FixedRows(3);
    grid.FixedCols(1);
    for (int r = kFirst; r <= kLast; ++r) {
      grid.TextMatrix(r, 0, std::to_string(r - 2));
      grid.TextMatrix(r, colId, "F" + std::to_string(r - 2));
    }
    for (int r = kLast + 1; r < grid.Rows(); ++r) grid.TextMatrix(r, 0, "  ");
  }

  cDataSheetUndo undo;
  cDataSheetClipboard clipboard;

  int GridRows() const override { return grid.Rows(); }
  int FirstDataRow() const override { return grid.FixedRows(); }
  void CellText(int row, int col, const std::string& text) override { grid.TextMatrix(row, col, text); }
  void RowCells(int row, const std::vector<std::string>& cells) override {
    for (int c = 0; c < grid.Cols() && c < static_cast<int>(cells.size()); ++c)
      grid.TextMatrix(row, c, cells[static_cast<std::size_t>(c)]);
  }
  void RowHeight(int row, int height) override { grid.RowHeight(row, height); }
  int CursorRow() const override { return grid.Row(); }
  void CursorRow(int row) override { grid.Row(row); }
  int CursorCol() const override { return grid.Col(); }
  std::string CursorText() const override { return grid.Text(); }
  void PlaceCursor(int row, int col) override {
    grid.Row(row);
    grid.Col(col);
    grid.RowSel(row);
    grid.ColSel(col);
  }
  void WithCellEventsHeld(const std::function<void()>& what) override {
    const bool events = grid.RaiseCellEventsFromCode();
    grid.RaiseCellEventsFromCode(false);
    what();
    grid.RaiseCellEventsFromCode(events);
  }
  void GridRedraw(bool on) override { grid.Redraw(on); }
  int LastDataRow() const override { return kLast; }
  forms::TextBox& Box(DataSheetBox box) {
    switch (box.kind) {
      case DataSheetBox::Kind::Formula: return formula;
      case DataSheetBox::Kind::Editor: return editor;
      case DataSheetBox::Kind::Property: break;
    }
    return properties.at(static_cast<std::size_t>(box.property));
  }
  const forms::TextBox& Box(DataSheetBox box) const { return const_cast<FakeSheet*>(this)->Box(box); }
  std::string BoxText(DataSheetBox box) const override { return Box(box).Text(); }
  void BoxText(DataSheetBox box, const std::string& text) override { Box(box).Text(text); }
  std::string SelectedText(DataSheetBox box) const override { return Box(box).SelText(); }
  void ReplaceSelectedText(DataSheetBox box, const std::string& text) override { Box(box).SelText(text); }
  std::string FormulaText() const override { return formula.Text(); }
  void FormulaText(const std::string& text) override { formula.Text(text); }
  void UndoFormulaEdit() override { formula.Undo(); }
  void EditorText(const std::string& text) override { editor.Text(text); }
  void SiteProperty(int i, const std::string& text) override { properties.at(static_cast<std::size_t>(i)).Text(text); }
  void UndoSitePropertyEdit(int i) override { properties.at(static_cast<std::size_t>(i)).Undo(); }
  bool GridHasFocus() const override { return gridFocus; }
  bool FormulaHasFocus() const override { return formulaFocus; }
  bool EditorHasFocus() const override { return editorFocus; }
  bool PropertyHasFocus(int i) const override { return propertyFocus.at(static_cast<std::size_t>(i)); }
  int NetWithFocus() const override { return netFocus; }
  void NetToClipboard(int net) override { Services::clipboard().SetImage((net == 1 ? pct1 : pct2).Surface()); }
  DataSheetGridSelection GridSelection() const override {
    return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
  }
  std::string GridBlockText(int r1, int c1, int r2, int c2) const override {
    return cDataSheetClipboard::BlockText(grid, r1, c1, r2, c2);
  }
  std::optional<DataSheetPastedRows> PasteIntoGrid(const std::string& text) override {
    return cDataSheetClipboard::PasteIntoGrid(grid, text, kLast);
  }
  void ShowUndoCommand(bool visible) override { log.push_back(visible ? "show undo" : "hide undo"); }
  void ToggleUndoCaption() override { log.push_back("toggle caption"); }
  void RowRestored(int r) override { log.push_back("restored " + std::to_string(r)); }
  void RowsRewritten() override { log.push_back("rows rewritten"); }
  void ForgetValidity() override { log.push_back("forget validity"); }
  void DeleteCurrentRow() override { log.push_back("delete row " + std::to_string(grid.Row())); }
  void DeletionUndone() override { log.push_back("deletion undone"); }
  void ExtendSelectionTo(int row) override { grid.RowSel(row); }
  void ClearGridSelection() override { cDataSheetClipboard::ClearSelection(grid, kLast); }
  void RefreshPasteCommand() override {}
  cDataSheetUndo& UndoRecord() override { return undo; }
  void RecordUndoOfAllRows(const std::string& action) override {
    undo.RecordAllRows(grid, action);
    log.push_back("record " + action);
  }
  void MarkDataModified() override { log.push_back("modified"); }
  bool RowValidationOn() const override { return validationOn; }
  bool ValidateDataRows(int first, int last) override {
    log.push_back("validate " + std::to_string(first) + ".." + std::to_string(last));
    return rowsValid;
  }
  void ShowMessage(const std::string& text) override { message = text; }
  void RefreshGlobalNet() override { log.push_back("net2"); }
  void RefreshActiveRow(int row) override { log.push_back("active row " + std::to_string(row)); }

  std::vector<std::string> Column(int c) const {
    std::vector<std::string> v;
    for (int r = kFirst; r <= kLast; ++r) v.push_back(grid.TextMatrix(r, c));
    return v;
  }
};

// What the compiler's answers ask of a worksheet, with no grid controller (the question is about
// the current row).
class FakeQuestionSheet : public cDataSheetDataCommandsLink {
 public:
  forms::Grid grid;
  std::string formula, editor, message;
  int messageColour = 0;
  std::array<std::string, 16> properties;
  std::vector<std::string> log;
  cDataSheetDataCommands commands{*this};

  FakeQuestionSheet() {
    grid.Cols(49);
    grid.Rows(kLast + 1 + kFooterRows);
    grid.FixedRows(3);
    grid.FixedCols(1);
    for (int r = kFirst; r <= kLast; ++r)
      for (int c = 0; c < grid.Cols(); ++c) grid.TextMatrix(r, c, "v");
  }

  int FirstDataRow() const override { return grid.FixedRows(); }
  int LastDataRow() const override { return kLast; }
  int GridCols() const override { return grid.Cols(); }
  std::vector<std::vector<std::string>> RowsCells(int first, int last) const override {
    std::vector<std::vector<std::string>> rows;
    for (int r = first; r <= last; ++r) {
      std::vector<std::string>& cells = rows.emplace_back();
      for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
    }
    return rows;
  }
  void WriteCells(const std::vector<DataSheetCellText>& cells) override {
    for (const DataSheetCellText& cell : cells) grid.TextMatrix(cell.row, cell.col, cell.text);
  }
  void RecolourRows(const std::vector<int>& rows) override {
    for (int r : rows) log.push_back("recolour " + std::to_string(r));
  }
  void GridRedraw(bool on) override { grid.Redraw(on); }
  DataSheetGridSelection GridSelection() const override {
    return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
  }
  void CursorRow(int row) override { grid.Row(row); }
  void CursorCol(int col) override { grid.Col(col); }
  std::string CursorText() const override { return grid.Text(); }
  void PaintCells(int row, int c1, int c2, unsigned colour) override {
    grid.Row(row);
    grid.Col(c1);
    grid.ColSel(c2);
    grid.FillStyle(forms::flexFillRepeat);
    grid.CellBackColor(colour);
    grid.FillStyle(forms::flexFillSingle);
    log.push_back("painted");
  }
  cFlexGridInterface* GridController() const override { return nullptr; }
  void FormulaText(const std::string& text) override { formula = text; }
  void EditorText(const std::string& text) override { editor = text; }
  std::string SiteProperty(int i) const override { return properties.at(static_cast<std::size_t>(i)); }
  void ShowMessage(const std::string& text) override { message = text; }
  void ShowMessage(const std::string& text, int colour) override {
    message = text;
    messageColour = colour;
  }
  void ShowFormatConversion(const std::string& caption) override { log.push_back("format dialog " + caption); }
  void RecordUndoOfAllRows(const std::string& action) override { log.push_back("record " + action); }
  void RecordUndoOfIds(int first, int last) override {
    log.push_back("record ids " + std::to_string(first) + ".." + std::to_string(last));
  }
  void ShowUndoCommand(bool) override {}
  bool RowValidationOn() const override { return true; }
  void SwitchRowValidationOn() override {}
  bool ValidateDataRows(int, int) override { return true; }
  void ForgetValidity() override { log.push_back("forget validity"); }
  void CancelValidationAt(int row) override { log.push_back("stop at " + std::to_string(row)); }
  void CompileRowFrom(int row, int column) override {
    log.push_back("compile " + std::to_string(row) + " from " + std::to_string(column));
  }
  void DescribeCell(const std::string&, const std::string&, int) override {}
  void ShowCellDescription() override {}
  void ShowDataFormat(int, int) override {}
  void RefreshGridDataLabel() override {}
  void FocusGridIfShown() override {}
};

class PartLinks : public ::testing::Test {
 protected:
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  FakeSheet ws;
};

}  // namespace

// Undo puts a copy back only onto the rows it was taken from: a whole-row copy restores every
// column and recolours each row, an identifier copy restores the identifier and its sort key
// only, and a copy taken before the row count changed restores nothing.
TEST_F(PartLinks, UndoRestoresACopyOnlyOntoItsRows) {
  struct Case {
    const char* name;
    bool ids;
    bool rowAdded;
    std::vector<std::string> ids_after, comments_after;
  };
  const std::vector<Case> cases = {
      {"whole rows", false, false, {"F1", "F2", "F3", "F4"}, {"c1", "c2", "c3", "c4"}},
      {"identifiers", true, false, {"F1", "F2", "F3", "F4"}, {"x", "x", "x", "x"}},
      {"rows changed since", false, true, {"X", "X", "X", "X"}, {"x", "x", "x", "x"}},
  };
  for (const Case& k : cases) {
    FakeSheet s;
    for (int r = kFirst; r <= kLast; ++r) s.grid.TextMatrix(r, colComments, "c" + std::to_string(r - 2));
    if (k.ids) s.undo.RecordIds(s.grid, kFirst, kLast);
    else s.undo.RecordAllRows(s.grid, "FgData");
    for (int r = kFirst; r <= kLast; ++r) {
      s.grid.TextMatrix(r, colId, "X");
      s.grid.TextMatrix(r, colComments, "x");
    }
    if (k.rowAdded) s.grid.Rows(s.grid.Rows() + 1);
    s.gridFocus = true;
    s.undo.Undo();
    EXPECT_EQ(s.Column(colId), k.ids_after) << k.name;
    EXPECT_EQ(s.Column(colComments), k.comments_after) << k.name;
    std::vector<std::string> expected;
    if (!k.rowAdded) {
      if (!k.ids)
        for (int r = kFirst; r <= kLast; ++r) expected.push_back("restored " + std::to_string(r));
      expected.push_back("rows rewritten");
    }
    expected.push_back("hide undo");
    EXPECT_EQ(s.log, expected) << k.name;
    EXPECT_EQ(s.undo.Action(), "") << k.name << ": nothing left to undo";
  }
}

// Undo of inserted rows deletes them at the row they were inserted at; rows inserted at a row
// that is no longer a data row are left alone.
TEST_F(PartLinks, UndoDeletesInsertedRows) {
  ws.gridFocus = true;
  ws.undo.RecordInsertedRows(4, 2);
  ws.undo.Undo();
  EXPECT_EQ(ws.log, (std::vector<std::string>{"delete row 4", "delete row 4", "forget validity", "hide undo"}));
  EXPECT_EQ(ws.undo.InsertedRow(), 0);

  FakeSheet s;
  s.gridFocus = true;
  s.undo.RecordInsertedRows(kLast + 2, 1);
  s.undo.Undo();
  EXPECT_EQ(s.log, (std::vector<std::string>{"forget validity", "hide undo"}));
}

// Without the grid's focus Undo acts on the box with the focus: the value box gets the text it
// had before a paste, pasted site properties all come back.
TEST_F(PartLinks, UndoPutsBackBoxTexts) {
  ws.formula.Text("before");
  ws.undo.RecordFormula("before");
  ws.formula.Text("pasted");
  ws.grid.Row(kFirst);
  ws.grid.Col(colComments);
  ws.formulaFocus = true;
  ws.undo.Undo();
  EXPECT_EQ(ws.formula.Text(), "before");
  EXPECT_EQ(ws.grid.TextMatrix(kFirst, colComments), "before") << "the cell follows the value box";
  EXPECT_EQ(ws.log, (std::vector<std::string>{"hide undo", "toggle caption"}));

  FakeSheet s;
  std::array<std::string, 16> before;
  for (int i = 0; i <= 15; ++i) {
    before[static_cast<std::size_t>(i)] = "p" + std::to_string(i);
    s.properties[static_cast<std::size_t>(i)].Text("pasted");
  }
  s.undo.RecordProperties(before);
  s.undo.Undo();
  for (int i = 0; i <= 15; ++i) EXPECT_EQ(s.properties[static_cast<std::size_t>(i)].Text(), "p" + std::to_string(i));
  EXPECT_FALSE(s.undo.PropertiesPasted());
}

// A paste into the grid records every row first, writes the block from the current cell, marks
// the data modified, and with validation on validates the rows written before the nets and the
// Active Cell are redrawn; invalid rows are reported instead.
TEST_F(PartLinks, GridPasteRecordsWritesAndValidates) {
  struct Case {
    bool validation, valid;
    std::vector<std::string> log;
    std::string message;
    int boxes;
  };
  const std::vector<Case> cases = {
      {false, true, {"record FgData", "modified"}, "", 0},
      {true, true, {"record FgData", "modified", "forget validity", "validate 4..5", "net2", "active row 4"},
       "Pasted data validated", 0},
      {true, false, {"record FgData", "modified", "forget validity", "validate 4..5"},
       "Invalid data remaining in the database !", 1},
  };
  for (const Case& k : cases) {
    FakeSheet s;
    box.Reset();
    s.validationOn = k.validation;
    s.rowsValid = k.valid;
    s.gridFocus = true;
    s.clipboard.ActiveControl("FlexGrid");
    s.grid.Row(4);
    s.grid.Col(colComments);
    clip.SetText("a\r\nb\r\n");
    s.clipboard.Paste();
    EXPECT_EQ(s.Column(colComments), (std::vector<std::string>{"", "a", "b", ""}));
    EXPECT_EQ(s.log, k.log);
    EXPECT_EQ(s.message, k.message);
    EXPECT_EQ(box.Count(), k.boxes);
    // The record holds the rows as they were before the paste.
    ASSERT_NE(s.undo.CopiedRow(1), nullptr);
    EXPECT_EQ(s.undo.CopiedRow(1)->at(colComments), "");
  }
}

// A paste over the site properties records them for Undo and spreads a block over the boxes from
// the one with the focus, the coordinates boxes with the decimal separator.
TEST_F(PartLinks, PropertiesPasteSpreadsABlock) {
  for (int i = 0; i <= 15; ++i) ws.properties[static_cast<std::size_t>(i)].Text("old" + std::to_string(i));
  ws.propertyFocus[6] = true;
  clip.SetText("E\t1.5\t2,5");
  ws.clipboard.Paste();
  EXPECT_EQ(ws.properties[6].Text(), "E");
  const std::string sep = mOrvaneMain::DecimalSeparator;
  EXPECT_EQ(ws.properties[7].Text(), "1" + sep + "5");
  EXPECT_EQ(ws.properties[8].Text(), "2" + sep + "5");
  EXPECT_EQ(ws.properties[9].Text(), "old9");
  EXPECT_TRUE(ws.undo.PropertiesPasted());
  EXPECT_EQ(ws.undo.Property(7), "old7");
  EXPECT_EQ(ws.log, (std::vector<std::string>{"show undo"}));
}

// The user's answer to a compiler question is written into the row being compiled: Cancel stops
// the validation pass at that row and leaves it not valid, Retype sends the cursor to the cell to
// type again, Reset paints the cells and empties the row's compiled values; a pitch direction
// given is written and the row compiled again from the pitch.
TEST_F(PartLinks, QuestionAnswersWriteTheRowAndStopThePass) {
  struct Case {
    const char* name;
    std::function<void(cDataSheetDataCommands&)> answer;
    std::vector<std::string> log;
    std::string rowState;
    int col;
    std::string slipSense, compiled, message;
  };
  auto lineNotInPlane = [](const char* a) {
    return [a](cDataSheetDataCommands& c) {
      std::string action = a;
      float plunge = 10, azimuth = 20;
      c.LineNotInPlane(action, plunge, azimuth);
    };
  };
  const std::vector<Case> cases = {
      {"line not in plane, Cancel", lineNotInPlane("Cancel"), {"stop at 5"}, "0", colSlipSense, "v", "v", ""},
      {"line not in plane, Retype", lineNotInPlane("Retype"), {"forget validity"}, "5", colOr2A, "v", "v", ""},
      {"line not in plane, Reset", lineNotInPlane("Reset"), {"painted"}, "", colOr2A, "v", "", ""},
      {"data not orthogonal, Cancel",
       [](cDataSheetDataCommands& c) {
         std::string action = "Cancel";
         float a = 0, b = 0, d = 0, e = 0;
         c.DataNotOrthogonal(action, a, b, d, e);
       },
       {"stop at 5"}, "0", colSlipSense, "v", "v", ""},
      {"slip sense undefined, Cancel",
       [](cDataSheetDataCommands& c) {
         std::string action = "Cancel", sense;
         c.SlipSenseUndefined(action, sense);
       },
       {"stop at 5"}, "0", colSlipSense, "X", "v", ""},
      {"pitch direction, Cancel",
       [](cDataSheetDataCommands& c) {
         std::string angle = "30", direction = "Cancel";
         c.DefinePitch(angle, direction);
       },
       {"painted", "stop at 5"}, "0", colOr2A, "v", "v", "Undefined pitch"},
      {"pitch direction given",
       [](cDataSheetDataCommands& c) {
         std::string angle = "30", direction = "N";
         c.DefinePitch(angle, direction);
       },
       {"recolour 5", "compile 5 from " + std::to_string(colOr2A)}, RowStateValid, colOr2A, "v", "v", ""},
  };
  for (const Case& k : cases) {
    FakeQuestionSheet s;
    s.grid.Row(5);
    s.grid.Col(colOr2A);
    k.answer(s.commands);
    EXPECT_EQ(s.log, k.log) << k.name;
    EXPECT_EQ(s.grid.TextMatrix(5, colRowState), k.rowState) << k.name;
    EXPECT_EQ(s.grid.Row(), 5) << k.name;
    EXPECT_EQ(s.grid.Col(), k.col) << k.name;
    EXPECT_EQ(s.grid.TextMatrix(5, colSlipSense), k.slipSense) << k.name;
    EXPECT_EQ(s.grid.TextMatrix(5, colSet1Slip), k.slipSense == "X" ? "XX" : k.compiled) << k.name;
    EXPECT_EQ(s.message, k.message) << k.name;
    // A refused pitch is said in dark red; a given one clears the line back to black.
    EXPECT_EQ(s.messageColour, k.message.empty() ? 0 : 0xC0) << k.name;
    // Only the row asked about changes.
    EXPECT_EQ(s.grid.TextMatrix(4, colRowState), "v") << k.name;
    EXPECT_EQ(s.grid.TextMatrix(6, colSet1Slip), "v") << k.name;
  }
}
