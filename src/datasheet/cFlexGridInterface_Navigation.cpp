// Cell navigation of the data grid: the Active Cell frame, the column skipping of a row's data
// type, the grid's key, cell and focus notifications, and the moves between live rows.
#include <algorithm>

#include "datamodel/cFaultSlipDataValidation.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"

#include "datasheet/DataSheetLayout.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

using namespace DataGridColumns;

namespace {

constexpr forms::Color kRed = 0x0000FF, kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0xE0E0E0;

// Switches the grid's redraw off for a scope and on again at its end.
struct RedrawOff {
  forms::Grid& g;
  explicit RedrawOff(forms::Grid& grid) : g(grid) { g.Redraw(false); }
  // Switches the redraw on without looking at its earlier state. A caller that had it off, and
  // calls a method using this guard, finds it on afterwards.
  ~RedrawOff() { g.Redraw(true); }
};

}  // namespace

// Rows count from 0 and the footer rows are the last ones: with 20 rows and 2 footer rows the last
// data row is 17. In a grid without data rows the result lies above the first data row, so callers
// compare it with FixedRows.
int cFlexGridInterface::LastDataRow(const forms::Grid& fgData) const {
  return fgData.Rows() - m_footerRows - 1;
}

// Tells at which column a row has all its orientation cells, which is where the callers compile
// it. Type 4 ends at 5; types 1 and 6 with a format such as "13" or "14" end at 6; everything else
// ends at 7.
int cFlexGridInterface::LastInputColumn(const forms::Grid& fgData, int row) {
  const std::string& type = fgData.TextMatrix(row, colType);
  const std::string& format = fgData.TextMatrix(row, colFormat);
  if (type == "4") return 5;
  if ((type == "1" || type == "6") && format.size() == 2 && (format[1] == '3' || format[1] == '4'))
    return 6;
  return 7;
}

// The toolbar button takes precedence over m_dataRowValidation, which decides when there is no
// form, no toolbar or no such button.
bool cFlexGridInterface::RowValidationOn() const {
  if (m_dataSheetForm)
    if (auto* bar = dynamic_cast<forms::Toolbar*>(m_dataSheetForm->Find("tbrDataSheet"))) {
      const int index = bar->ButtonIndex("RowValidation");
      // The button works in reverse: validation is on while its Value is 0.
      if (index > 0) return bar->Button(index).Value == 0;
    }
  return m_dataRowValidation;
}

bool cFlexGridInterface::CompileWith(forms::Grid& fgData, int row, int& inv, forms::TextBox& txtMsg,
                                     bool force) {
  // Set before the range test, so that a caller may move the cursor to inv even when the row was
  // turned down without a check.
  inv = 1;
  // A heading or footer row counts as failed, whereas CellIsValid lets cells outside the data
  // pass.
  if (row < fgData.FixedRows() || row > LastDataRow(fgData)) return false;
  return RowIsValid(fgData, row, inv, txtMsg, force);
}

bool cFlexGridInterface::CellIsValid(forms::Grid& fgData, int row, int col,
                                     forms::TextBox& txtMsg) {
  // Lets callers ask about the neighbour of the current cell without testing the edges themselves.
  if (row < fgData.FixedRows() || row >= fgData.Rows() || col < 1 || col > kLastInputCol)
    return true;
  // The check gets a copy, so a correction it makes is dropped and the cell keeps its text.
  std::string value = fgData.TextMatrix(row, col);
  return CellValueIsValid(fgData, value, row, col, txtMsg);
}

void cFlexGridInterface::SelectAllOfEditor() {
  if (!m_dataSheetForm) return;
  if (auto* edit = dynamic_cast<forms::TextBox*>(m_dataSheetForm->Find("txtEdit"))) {
    edit->SelStart(0);
    edit->SelLength(forms::TextBox::CharCount(edit->Text()));
  }
}

// --- the Active Cell frame --------------------------------------------------------------------

void cFlexGridInterface::UpdateFormula(forms::Grid& fgData, const std::string& CellValue,
                                       forms::Frame& fraFormula, forms::Frame& fraStereogram,
                                       forms::TextBox& TextFormula, forms::TextBox& txtDataType,
                                       forms::TextBox& txtDataObject,
                                       forms::TextBox& txtDataFormat) {
  const int row = fgData.Row(), col = fgData.Col();
  const std::string& id = fgData.TextMatrix(row, colId);
  fraStereogram.Caption("Stereonets");
  // The form may not be set, and the picture may be missing from it; the rest of the frame is
  // filled in regardless.
  if (m_dataSheetForm)
    if (forms::Control* net = m_dataSheetForm->Find("pctNet1"))
      net->ToolTipText("Stereonet for " + id);
  // The row number counts from the first data row: row 5 below three heading rows is "Data Row 3".
  DataSheetLayout::SetFormulaTitle(fraFormula, "Data Row " + std::to_string(row - fgData.FixedRows() + 1) + " (" + id +
                     ") / " + fgData.TextMatrix(1, col) + " " + fgData.TextMatrix(2, col));
  TextFormula.Text(CellValue);
  DescribeCell(fgData, col, txtDataType, txtDataObject, txtDataFormat);
  // Columns after the input ones are shown but cannot be typed over; the grey background marks
  // them.
  const bool input = col <= kLastInputCol;
  TextFormula.Locked(!input);
  TextFormula.Enabled(input);
  TextFormula.BackColor(input ? kWhite : kGrey);
}

void cFlexGridInterface::DescribeCell(forms::Grid& fgData, int col, forms::TextBox& txtDataType,
                                      forms::TextBox& txtDataObject,
                                      forms::TextBox& txtDataFormat) {
  const int row = fgData.Row();
  // The validator is shared and keeps what it was last given, so format, type and column must all
  // be set before the descriptions are read.
  cFaultSlipDataValidation& v = *m_faultSlipDataValidation;
  v.DataFormat(fgData.TextMatrix(row, colFormat));
  v.DataType(fgData.TextMatrix(row, colType));
  v.DataCol(col);
  txtDataType.Text(v.DataTypeDescription());
  txtDataObject.Text(v.DataObjectDescription());
  txtDataFormat.Text(v.DataFormatDescription());
}

void cFlexGridInterface::MSHFlexGrid_SelChange(forms::Grid& fgData, std::string& CellValue,
                                               forms::Frame& fraFormula,
                                               forms::Frame& fraStereonets,
                                               forms::TextBox& TextFormula,
                                               forms::TextBox& txtDataType,
                                               forms::TextBox& txtDataObject,
                                               forms::TextBox& txtDataFormat,
                                               forms::TextBox& txtMsg) {
  UpdateFormula(fgData, CellValue, fraFormula, fraStereonets, TextFormula, txtDataType,
                txtDataObject, txtDataFormat);
  const int row = fgData.Row(), col = fgData.Col();
  // Just the four orientation cells are checked on selection. Elsewhere, and for a valid value,
  // the message box shows the comment of the row instead.
  if (col >= colOr1A && col <= colOr2B) {
    cFaultSlipDataValidation& v = *m_faultSlipDataValidation;
    v.DataFormat(fgData.TextMatrix(row, colFormat));
    v.DataType(fgData.TextMatrix(row, colType));
    v.DataCol(col);
    v.DataValue(CellValue);
    std::string corrected = CellValue, message, example;
    if (!v.DataValueValidation(corrected, message, example)) {
      txtMsg.ForeColor(kRed);
      txtMsg.Text(message);
      // The corrected text goes back to the caller through CellValue; the grid cell itself is not
      // changed here.
      CellValue = corrected;
      return;
    }
  }
  txtMsg.ForeColor(kBlack);
  txtMsg.Text(fgData.TextMatrix(row, colComments));
}

// Maps a column the row's type or format has no use for to the next one in use, and returns other
// columns unchanged. It reads the grid without moving the cursor, so it can be asked about any
// row.
int cFlexGridInterface::ColumnPastUnusedCells(const forms::Grid& fgData, int row, int col) {
  if (row < fgData.FixedRows() || row >= fgData.Rows()) return col;
  const std::string& type = fgData.TextMatrix(row, colType);
  const std::string& format = fgData.TextMatrix(row, colFormat);
  // An empty format yields a null character, which matches none of the cases below.
  const char last = format.empty() ? '\0' : format.back();
  if (col == 4 && type == "8") return 6;
  // Type 4 has no second pair: its entry goes from column 5 by way of 6 straight to 8.
  if (col == 6 && type == "4") return 8;
  if (col == 7 && (type == "1" || type == "6") && last == '3') return 8;
  // With format "14", column 7 and column 8 are both passed over, while "13" still stops at 8.
  if (col == 7 && (type == "1" || type == "6") && last == '4') return 9;
  if (col == 8 && (type == "2" || type == "3" || type == "7" || type == "9")) return 9;
  return col;
}

// Finds the first cell from column from up to, but without, before that is blank or holds a text
// its column refuses. The result is before if there is none.
int cFlexGridInterface::FirstCellToType(forms::Grid& fgData, int row, int from, int before) {
  int c = from;
  while (c < before) {
    // A jump leads further right each time, so the loop ends. It may land beyond before, and the
    // result is then before.
    const int used = ColumnPastUnusedCells(fgData, row, c);
    if (used != c) {
      c = used;
      continue;
    }
    const std::string& text = fgData.TextMatrix(row, c);
    if (text.empty() || !CellTextAccepted(fgData, row, c, text)) return c;
    ++c;
  }
  return before;
}

void cFlexGridInterface::SkipCellsWhenMovingRight(forms::Grid& fgData) {
  const int col = fgData.Col();
  const int to = ColumnPastUnusedCells(fgData, fgData.Row(), col);
  // Col is assigned only on a real change, so a cell in use causes no needless cell move.
  if (to != col) fgData.Col(to);
}

// --- keys on the grid -------------------------------------------------------------------------

void cFlexGridInterface::MSHFlexGrid_KeyDown(forms::Grid& fgData, int KeyCode,
                                             forms::TextBox& txtMsg) {
  RedrawOff redraw(fgData);
  const int lastData = LastDataRow(fgData);
  bool otherKey = true;
  switch (KeyCode) {
    case forms::vbKeyDelete: {
      // A selection may be drawn in any direction: with Row 8 and RowSel 5 the rows 5 to 8 are
      // emptied.
      const int r1 = std::min(fgData.Row(), fgData.RowSel()), r2 = std::max(fgData.Row(), fgData.RowSel());
      const int c1 = std::min(fgData.Col(), fgData.ColSel()), c2 = std::max(fgData.Col(), fgData.ColSel());
      for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) fgData.TextMatrix(r, c, "");
      break;
    }
    // Left needs no check, and it must not count as an edit either.
    case forms::vbKeyLeft: otherKey = false; break;
    case forms::vbKeyRight: otherKey = false; KeyRight(fgData, txtMsg); break;
    case forms::vbKeyUp: otherKey = false; KeyUp(fgData, txtMsg); break;
    case forms::vbKeyDown: otherKey = false; KeyDown(fgData, txtMsg); break;
    default: break;
  }
  if (otherKey) {
    // Delete and the typing keys count as edits: the data has to be saved, transferred and
    // validated anew.
    m_dataModifiedSinceLastSave = m_dataModifiedSinceLastTransfer = m_rowNeedsValidation = true;
    m_dataValidated = false;
    if (KeyCode != forms::vbKeyDelete && fgData.Row() >= fgData.FixedRows() &&
        fgData.TextMatrix(fgData.Row(), colRowState) == RowStateValid) {
      // From column 11 on, an edit does not spoil a valid row: leaving here keeps its state as it
      // is.
      if (fgData.Col() >= 11) {
        m_atLastDataRow = true;
        return;
      }
      // Makes the Right key in EditKeyCode compile the row at once instead of waiting for its last
      // input column.
      m_validRowEdited = true;
    }
    // The row is to be checked again from the column edited on.
    if (fgData.Row() >= fgData.FixedRows() && fgData.Row() <= lastData)
      fgData.TextMatrix(fgData.Row(), colRowState, std::to_string(fgData.Col()));
  }
  // Set after the arrow handlers have run, since KeyDown still needs the earlier value to tell
  // which row was left.
  m_atLastDataRow = true;
}

// Returns true if the id is taken, and then has already moved the cursor one column left and shown
// the message. Callers have to stop their own checks, or, like EditKeyCode, allow for that step.
bool cFlexGridInterface::RefusedDuplicateId(forms::Grid& fgData, int row, forms::TextBox& txtMsg) {
  if (fgData.Col() <= 0 || IdIsUnique(fgData, row)) return false;
  fgData.Col(fgData.Col() - 1);
  txtMsg.ForeColor(kRed);
  txtMsg.Text("Id already exists, retype!");
  return true;
}

void cFlexGridInterface::KeyRight(forms::Grid& fgData, forms::TextBox& txtMsg) {
  const int row = fgData.Row();
  if (row < fgData.FixedRows() || row > LastDataRow(fgData)) return;
  const int last = LastInputColumn(fgData, row);
  // Comes before the test of the validation switch: unused cells are skipped even with validation
  // off.
  SkipCellsWhenMovingRight(fgData);
  if (!m_dataRowValidation) return;
  // An unmarked row is compiled only if its orientation cells are all blank; one filled cell
  // clears the mark again, so walking through an unchanged row costs no compilation.
  if (!m_rowNeedsValidation) {
    m_rowNeedsValidation = true;
    for (int c = colOr1A; c <= last; ++c)
      if (!fgData.TextMatrix(row, c).empty()) m_rowNeedsValidation = false;
  }
  if (!(m_newRowPending || m_rowNeedsValidation) || fgData.Col() > 11) return;
  if (RefusedDuplicateId(fgData, row, txtMsg)) {
    SelectAllOfEditor();
    return;
  }
  txtMsg.Text("");
  txtMsg.ForeColor(kBlack);
  const int col = fgData.Col();
  int inv = 1;
  // At the last needed column the whole row is compiled and a refusal sends the cursor to the
  // column at fault. Further left, just the neighbouring cells are checked.
  if (col >= last) {
    if (CompileWith(fgData, row, inv, txtMsg, m_cellValueChanged)) {
      m_newRowPending = m_rowNeedsValidation = false;
    } else {
      fgData.Col(inv);
    }
  } else if (col > 0) {
    if (!CellIsValid(fgData, row, col - 1, txtMsg)) {
      // The cell just passed was refused, so the cursor returns to it.
      fgData.Col(col - 1);
    } else if (col > 4 && col < last && CellIsValid(fgData, row, col + 1, txtMsg)) {
      // Skips ahead over a cell whose right neighbour already passes its check: for a row ending
      // at 7, the cursor goes from 5 to 6.
      fgData.Col(col + 1);
    }
  }
}

void cFlexGridInterface::KeyUp(forms::Grid& fgData, forms::TextBox& txtMsg) {
  const int row = fgData.Row();
  if (row <= LastDataRow(fgData) && m_dataRowValidation) {
    m_rowNeedsValidation = true;
    // There is no data row above the first one, so nothing is compiled there.
    if (row - 1 >= fgData.FixedRows()) {
      // One filled orientation cell clears the mark, so the row above is then compiled only if
      // m_newRowPending is set.
      for (int c = colOr1A; c <= colOr2B; ++c)
        if (!fgData.TextMatrix(row - 1, c).empty()) m_rowNeedsValidation = false;
      if (m_newRowPending || m_rowNeedsValidation) {
        int inv = 1;
        if (!CompileWith(fgData, row - 1, inv, txtMsg, false)) {
          const int col = fgData.Col();
          // A fault at or left of the cursor is gone to directly; one further right is approached
          // by a single step. With inv at 7 and the cursor in 5, it goes to 6, and never past the
          // last column.
          fgData.Col(inv <= col ? inv : std::min(col + 1, fgData.Cols() - 1));
          fgData.Row(row - 1);
        }
      }
    }
  }
  // KeyDown compares its row with this one to notice that the cursor could not go any further
  // down.
  m_previousRow = fgData.Row();
}

void cFlexGridInterface::KeyDown(forms::Grid& fgData, forms::TextBox& txtMsg) {
  const int rows = fgData.Rows(), fixed = fgData.FixedRows(), lastData = LastDataRow(fgData);
  // In an unlocked file the row below the data is where a new row is typed, so the rules for
  // ordinary rows do not apply there.
  if (m_fileUnlocked && fgData.Row() > lastData && fgData.Col() <= colComments) {
    NewRowSlotReached(fgData, txtMsg);
    m_previousRow = fgData.Row();
    return;
  }
  if (fgData.Row() > rows - m_footerRows) return;
  // Rows outside the data area count as blank, so the index worked out below needs no test of its
  // own.
  auto noneFilled = [&](int r) {
    if (r < fixed || r >= rows) return true;
    for (int c = colOr1A; c <= colOr2B; ++c)
      if (!fgData.TextMatrix(r, c).empty()) return false;
    return true;
  };
  // The cursor is already on the new row, so the row left lies one above it, or two when
  // m_atLastDataRow is not set.
  const int k = m_atLastDataRow ? fgData.Row() - 1 : fgData.Row() - 2;
  m_newRowPending = noneFilled(k);
  bool passed = true;
  // The row above is the one to compile; the first data row has none.
  if (m_dataRowValidation && (m_newRowPending || m_rowNeedsValidation) && fgData.Row() != fixed) {
    int inv = 1;
    if (!CompileWith(fgData, fgData.Row() - 1, inv, txtMsg, false)) {
      const int col = fgData.Col();
      // Kept at 1 or more, so that the cursor lands on a cell that can be typed in.
      if (inv <= col) fgData.Col(std::max(inv, 1));
      else if (col < colComments) fgData.Col(col + 1);
      int r = fgData.Row() - 1;
      RefreshNet1(r);
      passed = false;
      m_newRowPending = true;
    }
  }
  const int row = fgData.Row();
  // A row in state "0" may be entered even though the row above was refused.
  if (fgData.TextMatrix(row, colRowState) == "0" || passed) {
    // Counts the deleted rows from the cursor down without a gap. They are treated as if they
    // belonged to the footer.
    int n = 0;
    for (int r = row; r <= lastData && fgData.TextMatrix(r, colNumber) == IsDeleted; ++r) ++n;
    bool bottom = false;
    if (row == rows - n - m_footerRows - 1 && row == m_previousRow && fgData.Col() == colType) {
      bottom = true;
      if (fgData.TextMatrix(row, colType) == "8") fgData.Col(colOr1B);
    } else if (row >= rows - n - m_footerRows) {
      // With 20 rows, 2 footer rows and the rows 16 and 17 deleted, the cursor on 16 gives n = 2,
      // and 16 >= 20 - 2 - 2 means that no live row follows.
      bottom = true;
      SkipCellsWhenMovingRight(fgData);
    }
    if (bottom) {
      BottomReached(fgData, txtMsg);
    } else if (row != rows - m_footerRows - 2 && n > 0) {
      // Jumps over the deleted rows: on row 5, with 5 and 6 deleted, n is 2 and the cursor goes to
      // 7, at most to the last data row.
      fgData.Row(std::min(row + n, lastData));
    }
  }
  m_previousRow = fgData.Row();
}

// Unlocked, the Down arrow from the last data row goes to the row below it, where a new row is
// typed, in the same column; the last row is compiled on the way and, refused, keeps the cursor.
// From that row Down goes nowhere further.
void cFlexGridInterface::NewRowSlotReached(forms::Grid& fgData, forms::TextBox& txtMsg) {
  const int lastData = LastDataRow(fgData);
  const bool fromLastRow = fgData.Row() == lastData + 1;
  // From a footer row further down the cursor is brought back to the one row open for typing, and
  // no compilation follows.
  if (fgData.Row() != lastData + 1) fgData.Row(lastData + 1);
  if (!fromLastRow || lastData < fgData.FixedRows() || !m_dataRowValidation ||
      !(m_newRowPending || m_rowNeedsValidation))
    return;
  // A valid row left unchanged is not compiled again.
  if (fgData.TextMatrix(lastData, colRowState) == RowStateValid && !m_cellValueChanged) {
    m_newRowPending = m_rowNeedsValidation = false;
    return;
  }
  int inv = 1;
  const int col = fgData.Col();
  if (CompileWith(fgData, lastData, inv, txtMsg, m_cellValueChanged)) {
    // The compilation walks the row's cells: the cursor goes back where the key sent it.
    m_newRowPending = m_rowNeedsValidation = false;
    if (fgData.Row() != lastData + 1) fgData.Row(lastData + 1);
    if (fgData.Col() != col) fgData.Col(col);
    return;
  }
  fgData.Row(lastData);
  // Refused: the cursor returns to the last data row, at the column at fault, instead of starting
  // a new row.
  fgData.Col(std::max(inv, 1));
  int r = lastData;
  RefreshNet1(r);
}

// The Down arrow reached the row below the last live data row (a footer row): the cursor goes
// back to the last data row, which is compiled, or a row is added below it. The footer rows stay
// the last rows of the grid whatever happens.
void cFlexGridInterface::BottomReached(forms::Grid& fgData, forms::TextBox& txtMsg) {
  const int lastData = LastDataRow(fgData);
  // Both positions count, since the cursor may stand on the last data row still or already on the
  // row below it.
  const bool leftLastDataRow = fgData.Row() - 1 == lastData || fgData.Row() == lastData;
  auto backToDataRows = [&] {
    // From a footer row the cursor returns to the last data row; from a data row it goes one up,
    // but not into the headings.
    if (fgData.Row() > lastData) fgData.Row(lastData);
    else fgData.Row(std::max(fgData.Row() - 1, fgData.FixedRows()));
  };
  auto skipRight = [&] {
    // Stops at the last column of the grid before unused cells are skipped.
    if (fgData.Col() < fgData.Cols() - 1) fgData.Col(fgData.Col() + 1);
    SkipCellsWhenMovingRight(fgData);
  };
  int inv = 1;
  if (fgData.Col() < colComments) {
    const bool wanted = m_dataRowValidation && (m_newRowPending || m_rowNeedsValidation);
    // Three cases: a row waiting for its check is checked and the cursor stays with the fault, a
    // row with nothing to check lets the cursor go one cell right, and in a locked file or from
    // elsewhere the cursor just returns to the data.
    if (m_atLastDataRow && m_fileUnlocked && wanted && leftLastDataRow) {
      backToDataRows();
      const int row = fgData.Row();
      if (fgData.Col() > 11) {
        skipRight();
        return;
      }
      const bool plane = fgData.TextMatrix(row, colType) == "4";
      // The same limits as in ValidateCellAndMoveOn: the row has its orientation cells from column
      // 5 for type 4 and from column 7 for others. Before that, only the cell on the left is
      // checked.
      if ((plane && fgData.Col() >= 5) || (!plane && fgData.Col() >= 7)) {
        if (CompileWith(fgData, row, inv, txtMsg, m_cellValueChanged)) {
          m_newRowPending = m_rowNeedsValidation = false;
          skipRight();
        } else {
          fgData.Col(inv);
        }
      } else if (fgData.Col() > 0 && !CellIsValid(fgData, row, fgData.Col() - 1, txtMsg)) {
        fgData.Col(fgData.Col() - 1);
      }
      int r = fgData.Row();
      RefreshNet1(r);
    } else if (m_atLastDataRow && m_fileUnlocked && leftLastDataRow) {
      if (fgData.Row() != lastData) backToDataRows();
      skipRight();
      int r = fgData.Row();
      RefreshNet1(r);
    } else {
      backToDataRows();
      SkipCellsWhenMovingRight(fgData);
      int r = fgData.Row();
      RefreshNet1(r);
    }
  } else {
    // A row is added only when the cursor leaves the last data row itself, never from a footer
    // row further down.
    if (fgData.Col() == colComments && m_fileUnlocked && leftLastDataRow) {
      AddDataRow(fgData, txtMsg);
    } else {
      backToDataRows();
    }
    int r = fgData.Row();
    RefreshNet1(r);
  }
}

// --- cell notifications -----------------------------------------------------------------------

void cFlexGridInterface::MSHFlexGrid_EnterCell(forms::Grid& fgData, int PreviousRow,
                                               int PreviousCol, forms::TextBox& txtMsg) {
  RedrawOff redraw(fgData);
  const int lastData = LastDataRow(fgData);
  // Going up or staying in the row compiles nothing here; the row is checked when the cursor moves
  // down from it.
  if (fgData.Row() <= PreviousRow || !m_dataRowValidation) return;
  if (PreviousRow < fgData.FixedRows() || PreviousRow >= fgData.Rows()) return;
  // A row in state "0" may be left downwards from its comments without another check.
  if (fgData.TextMatrix(PreviousRow, colRowState) == "0" && PreviousCol == colComments) return;
  int inv = 1;
  if (CompileWith(fgData, PreviousRow, inv, txtMsg, false)) return;
  if (PreviousCol < colComments) {
    if (fgData.Row() >= fgData.FixedRows() && fgData.Row() <= lastData) fgData.Row(PreviousRow);
    // Refused before the comments were reached: the cursor is put back on the cell it came from,
    // as MSHFlexGrid_LeaveCell recorded it.
    fgData.Col(std::max(PreviousCol, 0));
  } else {
    if (PreviousRow < lastData) fgData.Row(PreviousRow + 1);
    else if (PreviousRow > lastData) fgData.Row(lastData);
    fgData.Col(inv);
  }
}

void cFlexGridInterface::MSHFlexGrid_LeaveCell(forms::Grid& fgData, forms::TextBox& Edt,
                                               int& PreviousRow, int& PreviousCol) {
  // KeyDown and BottomReached read this after the move, when the row left can no longer be taken
  // from the cursor.
  m_atLastDataRow = fgData.Row() == LastDataRow(fgData);
  if (Edt.Visible()) {
    // An entry its column refuses never reaches the cell: the cell keeps its value.
    if (Edt.Text() != fgData.Text() &&
        CellTextAccepted(fgData, fgData.Row(), fgData.Col(), Edt.Text())) {
      fgData.TextMatrix(fgData.Row(), fgData.Col(), Edt.Text());
      m_dataModifiedSinceLastSave = m_dataModifiedSinceLastTransfer = true;
      const int c = fgData.Col();
      // Edits in these five columns leave the earlier check of the row standing; a change in
      // another column calls for a new one.
      if (c != 1 && c != 10 && c != 12 && c != 13 && c != 14) m_rowNeedsValidation = true;
    }
    // Hidden after the commit, so that leaving the next cell does not store the same text there.
    Edt.Visible(false);
  }
  // Recorded before the cursor moves; MSHFlexGrid_EnterCell gets them to know which row to compile
  // and where to return.
  PreviousCol = fgData.Col();
  PreviousRow = fgData.Row();
}

void cFlexGridInterface::MSHFlexGrid_GotFocus(forms::Grid& fgData, forms::TextBox& Edt,
                                              forms::TextBox& txtMsg,
                                              const std::string& strOldValue) {
  const int row = fgData.Row();
  if (row < fgData.FixedRows()) return;
  if (fgData.Col() == colFormat) {
    // The cell already holds the new format, so the old one has to come from the caller for the
    // orientation values to be converted.
    bool changed = true;
    const std::string newFormat = fgData.Text();
    DataFormatConversion(fgData, row, colFormat, strOldValue, newFormat, Edt, changed);
    UpdateGridDataLabel();
    SetBGColor(fgData, row);
  } else if (fgData.Col() == colType) {
    SetBGColor(fgData, row);
  }
  const int col = fgData.Col();
  if (col <= 13) {
    std::string value = fgData.Text();
    // A refused value keeps the cursor on its cell. An accepted one is written back with its
    // corrections, and the cursor moves right.
    if (!CellValueIsValid(fgData, value, row, col, txtMsg)) return;
    fgData.TextMatrix(row, col, value);
    if (col >= 7 && col <= 11) {
      // Set before the call because it is passed on as the force argument: a value just entered
      // here always has the row checked afresh.
      m_cellValueChanged = true;
      int inv = 1;
      if (m_dataRowValidation) CompileWith(fgData, row, inv, txtMsg, m_cellValueChanged);
    }
    fgData.Col(col + 1);
    SkipCellsWhenMovingRight(fgData);
    const std::string& type = fgData.TextMatrix(row, colType);
    if (type == "8" && fgData.Col() == 4) fgData.Col(6);
    if (type == "4" && fgData.Col() == 6) fgData.Col(8);
  } else if (col == colComments) {
    if (row == fgData.Rows() - 1) AddDataRow(fgData, txtMsg);
    else fgData.Col(1);
  }
}

void cFlexGridInterface::ChangeCellWithMouseDuringInput(forms::Grid& fgData,
                                                        forms::TextBox& txtMsg) {
  // Assumed at first; the early return for a deleted row, or a valid one without changes, takes it
  // back.
  m_rowNeedsValidation = true;
  const int lastData = LastDataRow(fgData);
  const int row = fgData.Row();
  if (row > lastData) {
    // Below the last row: unlocked, the row where a new row is typed; locked, the last row.
    fgData.Row(m_fileUnlocked ? lastData + 1 : lastData);
    return;
  }
  if (row < fgData.FixedRows()) return;
  if ((fgData.TextMatrix(row, colRowState) == RowStateValid && !m_cellValueChanged) ||
      fgData.TextMatrix(row, colNumber) == IsDeleted) {
    m_rowNeedsValidation = false;
    return;
  }
  if (!m_dataRowValidation || fgData.Col() > 11) return;
  if (RefusedDuplicateId(fgData, row, txtMsg)) {
    SelectAllOfEditor();
    return;
  }
  // A row a compilation question has just sent back is asked about again once one of its cells
  // changed, not at every click that puts the cursor on the cell to retype; its reason stays.
  if (UnchangedSinceSentBack(fgData, row)) return;
  // Cleared only once a new check is certain to follow, so that an earlier reason is not wiped by
  // a mere click.
  txtMsg.Text("");
  txtMsg.ForeColor(kBlack);
  int inv = 1;
  // A click at or after the last needed column compiles the whole row; before it, just the cell on
  // the left is checked, and the cursor returns there if it is refused.
  if (fgData.Col() >= LastInputColumn(fgData, row)) {
    if (CompileWith(fgData, row, inv, txtMsg, m_cellValueChanged))
      m_newRowPending = m_rowNeedsValidation = false;
    else
      fgData.Col(inv);
  } else if (fgData.Col() > 0 && !CellIsValid(fgData, row, fgData.Col() - 1, txtMsg)) {
    fgData.Col(fgData.Col() - 1);
  }
}

// --- moves between live rows ------------------------------------------------------------------

void cFlexGridInterface::MoveToNextDataRow(forms::Grid& fgData) {
  const int lastData = LastDataRow(fgData);
  int r = fgData.Row();
  if (r < lastData) {
    while (r + 1 < lastData && fgData.TextMatrix(r + 1, colNumber) == IsDeleted) ++r;
    // The loop above stops before the last data row, so this step never leaves the data. From row
    // 4, with 5 and 6 deleted, the cursor goes to 7; if the last row is deleted as well, the
    // cursor still lands on it.
    ++r;
  }
  // On the last data row nothing moves. The column is kept in every case.
  if (r <= lastData && r != fgData.Row()) fgData.Row(r);
}

void cFlexGridInterface::MoveToPreviousDataRow(forms::Grid& fgData) {
  const int fixed = fgData.FixedRows(), lastData = LastDataRow(fgData);
  int r = fgData.Row();
  // On the first data row there is nothing above, so if that row is deleted the cursor goes down
  // to the first live row instead.
  if (r == fixed) {
    while (r < lastData && fgData.TextMatrix(r, colNumber) == IsDeleted) ++r;
    if (r != fgData.Row()) fgData.Row(r);
    return;
  }
  while (r > fixed && fgData.TextMatrix(r - 1, colNumber) == IsDeleted) --r;
  // The loop ends below the next live row, and this step reaches it: from row 7, with 6 and 5
  // deleted, r is 5 and then 4. If all rows above are deleted, r ends in the headings and the
  // cursor stays.
  --r;
  if (r >= fixed) fgData.Row(r);
}
