#include "datasheet/cDataSheetClipboard.h"

#include <algorithm>

#include "datasheet/DataGridColumns.h"
#include "platform/forms/Grid.h"

using namespace DataGridColumns;

namespace {

// The compiled columns a changed orientation input makes stale.
bool PasteClearsCompiled(int c) {
  return (c >= 15 && c <= 19) || (c >= 22 && c <= 26) || (c >= 29 && c <= 38);
}

}  // namespace

std::string cDataSheetClipboard::BlockText(const forms::Grid& grid, int r1, int c1, int r2, int c2) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  std::string text;
  bool firstRow = true;
  for (int r = std::max(r1, 0); r <= r2 && r < grid.Rows(); ++r) {
    if (IsDeletedRow(grid, r)) continue;
    if (!firstRow) text += "\r\n";
    firstRow = false;
    bool firstCell = true;
    for (int c = std::max(c1, 0); c <= c2 && c < grid.Cols(); ++c) {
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
  r1 = std::max(r1, grid.FixedRows());
  const int last = lastDataRow;
  for (int r = r1; r <= r2 && r < grid.Rows(); ++r) {
    for (int c = std::max(c1, 0); c <= c2 && c < kFirstCompiledCol; ++c) grid.TextMatrix(r, c, "");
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
    if (c0 <= colComments) grid.TextMatrix(r0, c0, "");
    if (orientation) staleRow(r0);
    int dr = 0, dc = 0;
    char previous = 0;
    for (const char ch : text) {
      if (r0 + dr > last) break;
      const int r = r0 + dr;
      if (ch == '\t') {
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
    lastRow = std::min(r0 + dr, last);
  }
  return PastedRows{first, lastRow};
}
