/*
 * Inserts and deletes data rows of a grid and hides or shows its columns, working directly on the
 * grid's cells and cursor. Deleted rows stay in the grid, hidden at the top of the data area, so
 * scans of the data skip them and stop above the footer rows. Insertion and deletion both end in
 * Renumber, which keeps the visible numbers without gaps. The footer count and the default texts
 * must be set beforehand, since the row limits and new cells depend on them.
 */
#include "datasheet/cFlexGridEdit.h"

#include <stdexcept>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Grid.h"

using namespace DataGridColumns;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Value of a run of digits; a run too long for 18 digits is held at 10^18 - 1.
long long DigitsValue(const std::string& digits) {
  // The limit is tested before each multiplication, so v cannot overflow: the largest value
  // multiplied is 99999999999999998, which stays below 10^18.
  long long v = 0;
  for (char c : digits) {
    if (v >= 99999999999999999LL) return 999999999999999999LL;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

void cFlexGridEdit::DefaultValues(int index, const std::string& value) {
  m_defaultValues.at(static_cast<size_t>(index)) = value;
}

const std::string& cFlexGridEdit::DefaultValues(int index) const {
  return m_defaultValues.at(static_cast<size_t>(index));
}

int cFlexGridEdit::NumberColumnWidth(int rows) {
  if (rows >= 9995) return 600;
  if (rows >= 995) return 500;
  return 400;
}

void cFlexGridEdit::Renumber(forms::Grid& fgData) const {
  // A deleted row keeps its mark in column 0 and uses up no number, so the first live row is 1.
  int n = 0;
  const int last = fgData.Rows() - m_footerRows - 1;
  for (int r = fgData.FixedRows(); r <= last; ++r)
    if (!IsDeletedRow(fgData, r)) fgData.TextMatrix(r, colNumber, std::to_string(++n));
}

// --- insertion --------------------------------------------------------------------------------

void cFlexGridEdit::GridInsertRow(forms::Grid& fgData, const std::string& /*OutcropCode*/,
                                  int lngNumberOfRows) {
  if (lngNumberOfRows < 1) return;
  fgData.Redraw(false);
  const int first = fgData.FixedRows();
  const int lastData = fgData.Rows() - m_footerRows - 1;

  // The identifier series: the largest trailing number of the live rows and the prefix of the
  // identifier that holds it (an identifier of digits alone raises the number only).
  long long max = 0, last = 0;
  std::string prefix;
  for (int r = first; r <= lastData; ++r) {
    if (IsDeletedRow(fgData, r)) continue;
    const std::string& id = fgData.TextMatrix(r, colId);
    size_t L = id.size();
    while (L > 0 && IsDigit(id[L - 1])) --L;
    // An identifier without trailing digits changes nothing, because last keeps its old value and
    // cannot exceed max. With "F7" and then "12", max goes to 7 with prefix "F", then to 12 with
    // the prefix kept, so the next identifier is "F13".
    if (L > 0 && L < id.size()) last = DigitsValue(id.substr(L));
    else if (L == 0 && !id.empty()) last = DigitsValue(id);
    if (last > max) {
      max = last;
      if (L > 0) prefix = id.substr(0, L);
    }
  }

  cFlexGridInterface colours;
  int row = std::max(fgData.Row(), first);
  // Below the last data row the new rows follow one another downwards; elsewhere they push the
  // current row down. Three rows inserted at row 5 land at 5, 6 and 7, and the old row 5 ends at
  // 8.
  const bool below = row == lastData;
  const int cols = fgData.Cols();
  for (int k = 1; k <= lngNumberOfRows; ++k) {
    const int at = below ? row + 1 : fgData.Row() + k - 1;
    fgData.AddItem("", at);
    const std::string id = prefix + std::to_string(max + k);
    fgData.TextMatrix(at, colId, id);
    fgData.TextMatrix(at, colIdSortKey, IdSortKey(id));
    if (at > first) {
      for (int c : {colFormat, colType, 8, 9, 10, 11, 12, 13})
        fgData.TextMatrix(at, c, fgData.TextMatrix(at - 1, c));
    } else {
      fgData.TextMatrix(at, colFormat, std::to_string(m_defaultDataFormat));
      for (int c = colType; c <= colComments; ++c)
        fgData.TextMatrix(at, c, m_defaultValues[static_cast<size_t>(c)]);
    }
    fgData.Row(at);
    fgData.Col(kFirstCompiledCol);
    fgData.ColSel(cols - 1);
    fgData.FillStyle(forms::flexFillRepeat);
    fgData.CellBackColor(kCompiledBackColor);
    fgData.CellFontItalic(true);
    colours.SetBGColor(fgData, at);
    fgData.Col(colType);
    // Formatting moved the cursor to the new row. Putting it back keeps the position computed from
    // fgData.Row() right in the next pass.
    if (below) row = at;
    else fgData.Row(row);
  }
  Renumber(fgData);
  fgData.ColWidth(colNumber, NumberColumnWidth(fgData.Rows()));
  fgData.Redraw(true);
  if (fgData.CanSetFocus()) fgData.SetFocus();  // the worksheet may still be hidden
}

// --- deletion ---------------------------------------------------------------------------------

void cFlexGridEdit::GridDeleteRow(forms::Grid& fgData) {
  int top = fgData.Row(), bottom = fgData.RowSel();
  if (bottom < top) std::swap(top, bottom);
  top = std::max(top, fgData.FixedRows());
  // Deleting row r moves it to the top and shifts just the rows above it, so rows still to be
  // visited keep their indexes. With data from row 3 and rows 5 and 6 selected, row 5 goes to 3
  // and row 6 stays at 6.
  for (int r = top; r <= bottom; ++r) {
    if (r >= fgData.Rows() - m_footerRows) break;
    // A row deleted before is hidden among the deleted rows already.
    if (IsDeletedRow(fgData, r)) continue;
    DeleteDataRow(fgData, r);
  }
  fgData.RowSel(fgData.Row());
  fgData.ColSel(fgData.Col());
}

void cFlexGridEdit::DeleteDataRow(forms::Grid& fgData, int row) {
  fgData.Redraw(false);
  const int first = fgData.FixedRows();
  const int lastData = fgData.Rows() - m_footerRows - 1;
  int deleted = 0;
  // Counts the deleted rows at the top, stopping before the last data row. With data rows 3 to 6
  // and rows 3 to 5 deleted, 3 + 3 equals 6, so a single live row is left.
  for (int r = first; r < lastData && IsDeletedRow(fgData, r); ++r) ++deleted;
  if (lastData == first + deleted) {
    // The only live row left is reset, never deleted: input defaults, nothing compiled, pending
    // validation from its type on.
    for (int c = kFirstInputCol; c <= colComments; ++c)
      fgData.TextMatrix(lastData, c, m_defaultValues[static_cast<size_t>(c)]);
    for (int c = kFirstCompiledCol; c <= kLastCompiledCol; ++c) fgData.TextMatrix(lastData, c, "");
    fgData.TextMatrix(lastData, colRowState, "3");
    fgData.TextMatrix(lastData, colIdSortKey, "");
  } else {
    const bool firstLive = row == first + deleted;
    fgData.TextMatrix(row, colNumber, IsDeleted);
    for (int c = kFirstCompiledCol; c <= 38; ++c) fgData.TextMatrix(row, c, "");
    fgData.TextMatrix(row, colIdSortKey, "");
    fgData.RowHeight(row, 0);
    if ((firstLive || fgData.Row() != fgData.Rows() - 1) && row + 1 < fgData.Rows())
      fgData.Row(row + 1);
    // Moving the row to the top keeps the deleted rows in one block, which the count at the start
    // of this method relies on.
    fgData.RowPosition(row, first);
  }
  Renumber(fgData);
  fgData.Redraw(true);
}

// --- columns ----------------------------------------------------------------------------------

void cFlexGridEdit::GridHideCol(forms::Grid& grid) {
  const int col = grid.Col(), end = grid.ColSel();
  // The left neighbour becomes current, or the right one when the block starts at column 0 or 1:
  // hiding 5 to 7 selects 4, hiding 1 to 3 also selects 4.
  int newCol = col <= 1 ? end + 1 : col - 1;
  // A block reaching the last column leaves the first column current.
  if (newCol >= grid.Cols()) newCol = 0;
  for (int c = col; c <= end; ++c) grid.ColWidth(c, 0);
  grid.RowSel(grid.Row());
  grid.Col(newCol);
}

void cFlexGridEdit::GridUnHideCol(forms::Grid& grid) {
  if (grid.Cols() != kCols) return;
  for (int c = 0; c < kCols; ++c)
    if (grid.ColWidth(c) == 0 && Column(c).width > 0) grid.ColWidth(c, Column(c).width);
}
