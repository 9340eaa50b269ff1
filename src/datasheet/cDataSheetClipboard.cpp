/*
 * Carries out Cut, Copy and Paste for a worksheet's grid, nets and text boxes. The static
 * functions turn grid cells into text and back; the commands choose a target and reach the
 * worksheet through ws_. Copy, Cut and Paste go by the focus, while CopySelection, CutSelection
 * and PasteClipboard go by the active control's name, which must therefore be set before they run.
 * A grid paste runs from Paste through PasteClipboard to the worksheet's PasteIntoGrid, then on to
 * validation.
 */
#include "datasheet/cDataSheetClipboard.h"

#include <algorithm>

#include "datamodel/mDataModelText.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetUndo.h"
#include "platform/forms/Grid.h"
#include <string>
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Services.h"

using namespace DataGridColumns;

namespace {

// The compiled columns a changed orientation input makes stale.
bool PasteClearsCompiled(int c) {
  // Columns 20, 21, 27 and 28 lie between these ranges and keep their contents.
  return (c >= 15 && c <= 19) || (c >= 22 && c <= 26) || (c >= 29 && c <= 38);
}

}  // namespace

std::string cDataSheetClipboard::BlockText(const forms::Grid& grid, int r1, int c1, int r2, int c2) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  std::string text;
  bool firstRow = true;
  for (int r = std::max(r1, 0); r <= r2 && r < grid.Rows(); ++r) {
    // Skipped before the line break is added, so a deleted row leaves no empty line in the text.
    if (IsDeletedRow(grid, r)) continue;
    if (!firstRow) text += "\r\n";
    firstRow = false;
    bool firstCell = true;
    for (int c = std::max(c1, 0); c <= c2 && c < grid.Cols(); ++c) {
      // Skipped before the Tab is added, so the columns after a pitch column move up by one in the
      // text.
      if (c == colPlane1Pitch || c == colPlane2Pitch) continue;
      if (!firstCell) text += '\t';
      firstCell = false;
      text += grid.TextMatrix(r, c);
    }
  }
  return text;
}

void cDataSheetClipboard::ClearSelection(forms::Grid& grid, int lastDataRow) {
  int r1 = grid.Row(), c1 = grid.Col(), r2 = grid.RowSel(), c2 = grid.ColSel();
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  // Keeps the header rows out of the clearing when the selection reaches into them.
  r1 = std::max(r1, grid.FixedRows());
  const int last = lastDataRow;
  for (int r = r1; r <= r2 && r < grid.Rows(); ++r) {
    // Stops short of the compiled columns; those are emptied below, and just for rows whose inputs
    // make them stale.
    for (int c = std::max(c1, 0); c <= c2 && c < kFirstCompiledCol; ++c) grid.TextMatrix(r, c, "");
    // A selection that spans from the Id column or before it to the subset input also empties the
    // columns up to colSet1TempSubset.
    if (c1 <= colId && c2 >= colSubsetInput)
      for (int c = colSubsetInput; c <= colSet1TempSubset; ++c) grid.TextMatrix(r, c, "");
    // An emptied input from the format to the subset leaves the row's results stale: the row
    // is to be validated again and shows no compiled values meanwhile.
    if (r <= last && !IsDeletedRow(grid, r) && c1 <= colSubsetInput && c2 >= colFormat) {
      grid.TextMatrix(r, colRowState, "0");
      for (int c = kFirstCompiledCol; c <= kLastCompiledCol; ++c)
        if ((c >= 15 && c <= 19) || (c >= 22 && c <= 26) || c >= 29)
          grid.TextMatrix(r, c, "");
    }
  }
}

std::string cDataSheetClipboard::PasteText(std::string text) {
  std::replace(text.begin(), text.end(), '/', '\t');
  // PasteIntoGrid empties the first cell of the next row at each line break, so a final one left
  // in place would wipe a cell below the block. "10/20" with CR LF at its end becomes 10, Tab, 20.
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    text.resize(text.size() - 2);
  else if (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text;
}

std::optional<cDataSheetClipboard::PastedRows> cDataSheetClipboard::PasteIntoGrid(forms::Grid& grid,
                                                                                  const std::string& text,
                                                                                  int lastDataRow) {
  const int last = lastDataRow;
  const int r0 = grid.Row(), c0 = grid.Col();
  int first = r0, lastRow = r0;
  auto staleRow = [&](int r) {
    for (int c = kFirstCompiledCol; c <= 38; ++c)
      if (PasteClearsCompiled(c)) grid.TextMatrix(r, c, "");
    grid.TextMatrix(r, colRowState, "0");
  };
  if (grid.RowSel() != r0) {
    // One value down the current column of the selected rows.
    const std::string value = text.substr(0, text.find_first_of("\t\r\n"));
    first = std::min(r0, grid.RowSel());
    lastRow = std::min(std::max(r0, grid.RowSel()), last);
    if (c0 <= colComments)
      for (int r = std::max(first, grid.FixedRows()); r <= lastRow; ++r) grid.TextMatrix(r, c0, value);
  } else {
    if (r0 < grid.FixedRows() || r0 > last) return std::nullopt;
    const bool orientation = c0 >= colFormat && c0 <= colSlipSense;
    // The cell is emptied first because the loop below appends to it character by character.
    if (c0 <= colComments) grid.TextMatrix(r0, c0, "");
    if (orientation) staleRow(r0);
    int dr = 0, dc = 0;
    char previous = 0;
    for (const char ch : text) {
      if (r0 + dr > last) break;
      const int r = r0 + dr;
      if (ch == '\t') {
        // dc goes on counting past the comments column, where cells are dropped, until a line
        // break sets it back to 0. A Tab also empties the cell it enters, so two Tabs in a row
        // leave a blank cell.
        ++dc;
        if (c0 + dc <= colComments) grid.TextMatrix(r, c0 + dc, "");
      } else if (ch == '\r' || (ch == '\n' && previous != '\r')) {
        // A line feed alone breaks the row as well; CR LF counts once.
        ++dr;
        dc = 0;
        if (r0 + dr <= last) {
          if (c0 <= colComments) grid.TextMatrix(r0 + dr, c0, "");
          if (orientation) staleRow(r0 + dr);
        }
      } else if (ch != '\n') {
        if (c0 + dc <= colComments) grid.TextMatrix(r, c0 + dc, grid.TextMatrix(r, c0 + dc) + ch);
      }
      previous = ch;
    }
    // A text with more lines than rows leaves dr one past the last data row, hence the limit. With
    // the cursor in row 5 and enough rows, "1", Tab, "2", CR LF, "3" fills two cells of row 5 and
    // one of row 6, and gives 5 to 6.
    lastRow = std::min(r0 + dr, last);
  }
  return PastedRows{first, lastRow};
}

using namespace forms;

namespace {

// Turns both comma and point into the process's decimal sign: where that is a comma, "12.5"
// becomes "12,5".
std::string Separated(std::string text) {
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  for (char& ch : text)
    if (ch == ',' || ch == '.') ch = sep[0];
  return text;
}

}  // namespace

namespace {
// The box named by the clipboard's active control ("Properties n", "Formula", "Edit"); none for
// another.
std::optional<DataSheetBox> NamedBox(const std::string& name) {
  static const std::string props = "Properties ";
  if (name.rfind(props, 0) == 0) {
    const std::optional<int> i = mDataModelText::LeadingInteger(name.substr(props.size()));
    // A number outside the sixteen boxes, such as "Properties 16", names none.
    if (i && *i >= 0 && *i <= 15) return DataSheetBox::Property(*i);
    return std::nullopt;
  }
  if (name == "Formula") return DataSheetBox::Formula();
  if (name == "Edit") return DataSheetBox::Editor();
  return std::nullopt;
}
}  // namespace

void cDataSheetClipboard::Copy() {
  Clipboard& clip = Services::clipboard();
  auto putText = [&clip](const std::string& t) {
    clip.Clear();
    clip.SetText(t);
  };
  // The first control found with the focus wins. With none, the clipboard keeps its contents.
  if (const int net = ws_.NetWithFocus()) {
    clip.Clear();
    ws_.NetToClipboard(net);
  } else if (ws_.GridHasFocus()) {
    CopySelection();
  } else if (ws_.FormulaHasFocus()) {
    putText(ws_.SelectedText(DataSheetBox::Formula()));
  } else if (ws_.EditorHasFocus()) {
    putText(ws_.SelectedText(DataSheetBox::Editor()));
  } else {
    for (int i = 0; i <= 15; ++i)
      if (ws_.PropertyHasFocus(i)) {
        putText(ws_.SelectedText(DataSheetBox::Property(i)));
        break;
      }
  }
  ws_.RefreshPasteCommand();
}

void cDataSheetClipboard::Cut() {
  Clipboard& clip = Services::clipboard();
  if (const int net = ws_.NetWithFocus()) {
    // A net has nothing to remove, so cutting it just copies its picture.
    ws_.NetToClipboard(net);
  } else if (ws_.GridHasFocus()) {
    CutSelection();
  } else if (ws_.FormulaHasFocus()) {
    clip.SetText(ws_.SelectedText(DataSheetBox::Formula()));
    ws_.ReplaceSelectedText(DataSheetBox::Formula(), "");
  } else {
    for (int i = 1; i <= 15; ++i)
      if (ws_.PropertyHasFocus(i)) {
        clip.SetText(ws_.SelectedText(DataSheetBox::Property(i)));
        ws_.ReplaceSelectedText(DataSheetBox::Property(i), "");
        break;
      }
  }
  ws_.RefreshPasteCommand();
}

// Empty boxes give empty lines too, so line n always belongs to box n and pasting the text with
// box 0 focused puts each value back in its place.
void cDataSheetClipboard::CopyAllProperties() {
  std::string text;
  for (int i = 0; i <= 15; ++i) text += ws_.BoxText(DataSheetBox::Property(i)) + "\r\n";
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetText(text);
}

void cDataSheetClipboard::CopySelection() {
  std::string text;
  if (!GridActive()) {
    if (const std::optional<DataSheetBox> box = NamedBox(ActiveControl())) text = ws_.SelectedText(*box);
  } else {
    const DataSheetGridSelection selection = ws_.GridSelection();
    int r2 = selection.rowSel;
    if (r2 == ws_.GridRows() - 1) {
      // A whole column: the data rows only, and the selection shows it.
      r2 = ws_.LastDataRow();
      // CutSelection relies on this: it clears the selection afterwards, which now ends at the
      // last data row.
      ws_.ExtendSelectionTo(r2);
    }
    text = ws_.GridBlockText(selection.row, selection.col, r2, selection.colSel);
  }
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetText(text);
}

void cDataSheetClipboard::CutSelection() {
  // The copy must come first, as clearing destroys the text and the copy may shorten the
  // selection.
  CopySelection();
  if (GridActive()) {
    ws_.ClearGridSelection();
    ws_.MarkDataModified();
  } else if (const std::optional<DataSheetBox> box = NamedBox(ActiveControl())) {
    ws_.ReplaceSelectedText(*box, "");
  }
}

void cDataSheetClipboard::Paste() {
  Clipboard& clip = Services::clipboard();
  if (ws_.GridHasFocus()) {
    // Recorded before the paste, while the rows still hold their old contents.
    ws_.RecordUndoOfAllRows("FgData");
    PasteClipboard();
    return;
  }
  if (ws_.FormulaHasFocus()) {
    ws_.UndoRecord().RecordFormula(ws_.BoxText(DataSheetBox::Formula()));
    ws_.ShowUndoCommand(true);
    if (clip.HasText()) ws_.ReplaceSelectedText(DataSheetBox::Formula(), clip.GetText());
    return;
  }
  if (ws_.EditorHasFocus()) {
    if (clip.HasText()) ws_.ReplaceSelectedText(DataSheetBox::Editor(), clip.GetText());
    return;
  }
  // All sixteen boxes are recorded, since a block can run on from the focused box into those after
  // it.
  std::array<std::string, 16> properties;
  for (int i = 0; i <= 15; ++i) properties[static_cast<size_t>(i)] = ws_.BoxText(DataSheetBox::Property(i));
  ws_.UndoRecord().RecordProperties(properties);
  ws_.ShowUndoCommand(true);
  if (!clip.HasText()) return;
  const std::string text = clip.GetText();
  int focused = -1;
  for (int i = 0; i <= 15; ++i)
    if (ws_.PropertyHasFocus(i)) {
      focused = i;
      break;
    }
  bool block = false;
  // The last character is not looked at, so one value with a final line break is no block. Writing
  // k + 1 < size also keeps an empty text from wrapping the unsigned count.
  for (size_t k = 0; k + 1 < text.size(); ++k)
    if (text[k] == '\n' || text[k] == '\t') block = true;
  if (block) {
    int box = focused < 0 ? 0 : focused;
    // With no box focused the block starts at box 0 and its first value is added to the text
    // there; a focused box has its whole text replaced.
    std::string value = focused < 0 ? ws_.BoxText(DataSheetBox::Property(0)) : "";
    auto put = [&] { ws_.BoxText(DataSheetBox::Property(box), box == 7 || box == 8 ? Separated(value) : value); };
    for (size_t k = 0; k < text.size(); ++k) {
      const char ch = text[k];
      if (ch == '\r') continue;
      if (ch == '\n' || ch == '\t') {
        put();
        // Values beyond the last box are dropped.
        if (box == 15) return;
        ++box;
        // When the text ends with this break, the next box's own text is loaded, so the put after
        // the loop does not empty it. Two lines pasted at box 2 fill boxes 2 and 3, and box 4
        // keeps its text.
        value = k + 1 < text.size() ? std::string() : ws_.BoxText(DataSheetBox::Property(box));
        continue;
      }
      value += ch;
    }
    put();
    return;
  }
  if (focused < 0) return;
  const DataSheetBox target = DataSheetBox::Property(focused);
  ws_.ReplaceSelectedText(target, text);
  std::string v = ws_.BoxText(target);
  // Line feed first, then carriage return, so that a final CR LF goes completely.
  if (!v.empty() && v.back() == '\n') v.pop_back();
  if (!v.empty() && v.back() == '\r') v.pop_back();
  if (focused == 7 || focused == 8) v = Separated(v);
  ws_.BoxText(target, v);
}

void cDataSheetClipboard::PasteClipboard() {
  Clipboard& clip = Services::clipboard();
  const std::string raw = clip.HasText() ? clip.GetText() : std::string();
  if (raw.empty()) return;
  const std::string text = cDataSheetClipboard::PasteText(raw);
  if (!GridActive()) {
    if (const std::optional<DataSheetBox> box = NamedBox(ActiveControl())) ws_.ReplaceSelectedText(*box, text);
    return;
  }
  // Read before the paste, so the row redrawn at the end is the one the cursor stood on.
  const int r0 = ws_.CursorRow();
  const std::optional<DataSheetPastedRows> pasted = ws_.PasteIntoGrid(text);
  if (!pasted) return;
  const int first = pasted->first, lastRow = pasted->last;
  ws_.MarkDataModified();
  if (!ws_.RowValidationOn()) return;
  // Comes before the validation, which covers just the rows written. The global net and the active
  // row are redrawn when it succeeds; otherwise the user is told.
  ws_.ForgetValidity();
  if (ws_.ValidateDataRows(first, lastRow)) {
    ws_.RefreshGlobalNet();
    ws_.ShowMessage("Pasted data validated");
    ws_.RefreshActiveRow(r0);
  } else {
    ws_.ShowMessage("Invalid data remaining in the database !");
    Services::MsgBox(
        "Invalid data remaining in the database !\r\nPlease check invalid data (marked in bold red)",
        vb::vbInformation, "Data Validation");
  }
}
