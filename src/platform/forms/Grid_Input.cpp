// The flexible grid's scrolling, geometry and user input: the top row and left column, the cell
// under a point, and the keys and mouse presses a person gives the grid.
#include "platform/forms/Grid.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/forms/Form.h"

namespace forms {

// --- scrolling and geometry ------------------------------------------------------------------

int Grid::FixedHeight() const {
  int h = 0;
  for (int r = 0; r < fixedRows_; ++r) h += rowHeight_[static_cast<size_t>(r)];
  return h;
}

int Grid::FixedWidth() const {
  int w = 0;
  for (int c = 0; c < fixedCols_; ++c) w += colWidth_[static_cast<size_t>(c)];
  return w;
}

// Walks up from the last row, adding heights for as long as they fit under the fixed rows; the
// last row that fitted is the answer. With 10 rows of height 20, 1 of them fixed, and a height of
// 100, 80 is available: rows 9 to 6 fill it, row 5 would make 100, so the result is 6. A last row
// taller than the area is still the answer, as top starts there.
int Grid::MaxTopRow() const {
  if (rows_ <= fixedRows_) return fixedRows_;
  const int avail = Height() - FixedHeight();
  int sum = 0, top = rows_ - 1;
  for (int r = rows_ - 1; r >= fixedRows_; --r) {
    sum += rowHeight_[static_cast<size_t>(r)];
    if (sum > avail) break;
    top = r;
  }
  return top;
}

// The same walk as MaxTopRow, leftwards over the column widths.
int Grid::MaxLeftCol() const {
  if (cols_ <= fixedCols_) return fixedCols_;
  const int avail = Width() - FixedWidth();
  int sum = 0, left = cols_ - 1;
  for (int c = cols_ - 1; c >= fixedCols_; --c) {
    sum += colWidth_[static_cast<size_t>(c)];
    if (sum > avail) break;
    left = c;
  }
  return left;
}

// TopRow, LeftCol, UserScroll and EnsureVisible all move the view through here, so an index out of
// range is pulled back to fixedRows_..MaxTopRow() or fixedCols_..MaxLeftCol(). With no scrollable
// rows or columns the position rests on the fixed count. A position that stays the same after
// clamping reports nothing. Both fields are written before Changed and Scroll, so a handler reads
// the new position.
void Grid::SetTop(int topRow, int leftCol, bool raise) {
  if (rows_ > fixedRows_) topRow = std::clamp(topRow, fixedRows_, std::max(fixedRows_, MaxTopRow()));
  else topRow = fixedRows_;
  if (cols_ > fixedCols_) leftCol = std::clamp(leftCol, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
  else leftCol = fixedCols_;
  if (topRow == topRow_ && leftCol == leftCol_) return;
  topRow_ = topRow;
  leftCol_ = leftCol;
  Changed(Prop::Scroll);
  if (raise) Scroll();
}

// A valid row beyond MaxTopRow() is not kept as given: SetTop lowers it to MaxTopRow().
void Grid::TopRow(int r) {
  CheckRow(r);
  SetTop(r, leftCol_, true);
}

void Grid::LeftCol(int c) {
  CheckCol(c);
  SetTop(topRow_, c, true);
}

void Grid::UserScroll(int topRow, int leftCol) {
  if (!AcceptsInput()) return;
  SetTop(topRow, leftCol, true);
}

// Scrolls as little as it can. An index outside the scrollable range, such as -1 or a fixed row,
// leaves its axis alone.
void Grid::EnsureVisible(int r, int c) {
  int top = topRow_, left = leftCol_;
  if (r >= fixedRows_ && r < rows_) {
    if (r < top) {
      top = r;
    } else {
      const int avail = Height() - FixedHeight();
      int sum = 0;
      // Rows are dropped from the top until r fits whole. With heights of 20, 80 available, top 1
      // and r 6, the sum is 120; dropping rows 1 and 2 leaves 80 and top 3. The test top < r stops
      // at r itself when that row alone is too tall.
      for (int i = top; i <= r; ++i) sum += rowHeight_[static_cast<size_t>(i)];
      while (sum > avail && top < r) sum -= rowHeight_[static_cast<size_t>(top++)];
    }
  }
  if (c >= fixedCols_ && c < cols_) {
    if (c < left) {
      left = c;
    } else {
      const int avail = Width() - FixedWidth();
      int sum = 0;
      for (int i = left; i <= c; ++i) sum += colWidth_[static_cast<size_t>(i)];
      while (sum > avail && left < c) sum -= colWidth_[static_cast<size_t>(left++)];
    }
  }
  SetTop(top, left, true);
}

// The y of the row's upper edge in the grid. A row scrolled off lies above the end of the fixed
// rows, even below zero: with heights of 20, one fixed row and topRow_ 5, row 3 is at 20 - 40 =
// -20.
int Grid::RowPos(int r) const {
  CheckRow(r);
  int y = 0;
  if (r < fixedRows_) {
    for (int i = 0; i < r; ++i) y += rowHeight_[static_cast<size_t>(i)];
    return y;
  }
  y = FixedHeight();
  if (r >= topRow_)
    for (int i = topRow_; i < r; ++i) y += rowHeight_[static_cast<size_t>(i)];
  else
    for (int i = r; i < topRow_; ++i) y -= rowHeight_[static_cast<size_t>(i)];
  return y;
}

int Grid::ColPos(int c) const {
  CheckCol(c);
  int x = 0;
  if (c < fixedCols_) {
    for (int i = 0; i < c; ++i) x += colWidth_[static_cast<size_t>(i)];
    return x;
  }
  x = FixedWidth();
  if (c >= leftCol_)
    for (int i = leftCol_; i < c; ++i) x += colWidth_[static_cast<size_t>(i)];
  else
    for (int i = c; i < leftCol_; ++i) x -= colWidth_[static_cast<size_t>(i)];
  return x;
}

// A row cut off by the lower edge counts as visible, since only its upper edge is compared with
// the height.
bool Grid::RowIsVisible(int r) const {
  CheckRow(r);
  if (rowHeight_[static_cast<size_t>(r)] <= 0) return false;
  // Needed beside the last test: a row scrolled off has a small or negative RowPos, which would
  // pass it.
  if (r >= fixedRows_ && r < topRow_) return false;
  return RowPos(r) < Height();
}

bool Grid::ColIsVisible(int c) const {
  CheckCol(c);
  if (colWidth_[static_cast<size_t>(c)] <= 0) return false;
  if (c >= fixedCols_ && c < leftCol_) return false;
  return ColPos(c) < Width();
}

// Writes row and col on a hit only; otherwise the caller's values stay as they were.
bool Grid::HitTest(float x, float y, int& row, int& col) const {
  if (x < 0 || y < 0 || x >= static_cast<float>(Width()) || y >= static_cast<float>(Height())) return false;
  // Adds up the sizes in screen order, the fixed ones and then those from the first scrolled one,
  // until the sum passes p. The strict comparison gives a border to the next item (sizes 20 and
  // 20, p = 20: index 1) and skips items of size 0. Past the last item it gives -1.
  auto find = [](float p, int fixed, int count, int first, const std::vector<int>& size) {
    int pos = 0;
    for (int i = 0; i < fixed; ++i) {
      pos += size[static_cast<size_t>(i)];
      if (p < static_cast<float>(pos)) return i;
    }
    for (int i = first; i < count; ++i) {
      pos += size[static_cast<size_t>(i)];
      if (p < static_cast<float>(pos)) return i;
    }
    return -1;
  };
  const int r = find(y, fixedRows_, rows_, topRow_, rowHeight_);
  const int c = find(x, fixedCols_, cols_, leftCol_, colWidth_);
  if (r < 0 || c < 0) return false;
  row = r;
  col = c;
  return true;
}

// Steps over hidden rows and never enters the fixed ones. With no visible row left that way it
// returns r, so a key at the edge moves nothing.
int Grid::NextVisibleRow(int r, int step) const {
  for (int i = r + step; i >= fixedRows_ && i < rows_; i += step)
    if (rowHeight_[static_cast<size_t>(i)] > 0) return i;
  return r;
}

int Grid::NextVisibleCol(int c, int step) const {
  for (int i = c + step; i >= fixedCols_ && i < cols_; i += step)
    if (colWidth_[static_cast<size_t>(i)] > 0) return i;
  return c;
}

// Counts the rows that fit whole, hidden ones left out. The result is at least 1, so Page Up and
// Page Down still move when not even one row fits.
int Grid::VisibleRowsFrom(int top) const {
  const int avail = Height() - FixedHeight();
  int sum = 0, n = 0;
  for (int r = top; r < rows_; ++r) {
    const int h = rowHeight_[static_cast<size_t>(r)];
    if (h <= 0) continue;
    if (sum + h > avail) break;
    sum += h;
    ++n;
  }
  return std::max(n, 1);
}

// --- user input ------------------------------------------------------------------------------

void Grid::UserTarget(int& r, int& c, int& rs, int& cs) const {
  // Here r, c is the current cell and rs, cs the far corner. Selection by row stretches the
  // columns over the full width and leaves the rows alone; selection by column does the reverse.
  // In other modes nothing changes.
  if (selectionMode_ == flexSelectionByRow) {
    c = fixedCols_;
    cs = cols_ - 1;
  } else if (selectionMode_ == flexSelectionByColumn) {
    r = fixedRows_;
    rs = rows_ - 1;
  }
}

// Navigation keys are handled here in a fixed order: the form's preview, the move, then the grid's
// own KeyDown, whose handler so finds the new cell current. Other keys, and grids without a
// scrollable cell, go to Control.
void Grid::UserKeyDown(int keyCode, int shift) {
  const bool nav = keyCode == vbKeyLeft || keyCode == vbKeyRight || keyCode == vbKeyUp || keyCode == vbKeyDown ||
                   keyCode == vbKeyPageUp || keyCode == vbKeyPageDown || keyCode == vbKeyHome || keyCode == vbKeyEnd;
  if (!nav || rows_ <= fixedRows_ || cols_ <= fixedCols_) {
    Control::UserKeyDown(keyCode, shift);
    return;
  }
  if (!AcceptsInput()) return;
  int k = keyCode;
  Form* f = Parent();
  if (f && f->KeyPreview()) {
    f->KeyDown(k, shift);
    // A preview that leaves the key at 0 swallows it: no move and no KeyDown of the grid.
    if (k == 0) return;
  }
  const bool extend = (shift & vbShiftMask) != 0, ctrl = (shift & vbCtrlMask) != 0;
  // A Shift move moves the selection's far corner; a plain move the current cell.
  int r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
  // NextVisibleRow starts past its argument, so these four test the end row or column itself
  // first.
  auto firstRow = [&] { return rowHeight_[static_cast<size_t>(fixedRows_)] > 0 ? fixedRows_ : NextVisibleRow(fixedRows_, 1); };
  auto lastRow = [&] { return rowHeight_[static_cast<size_t>(rows_ - 1)] > 0 ? rows_ - 1 : NextVisibleRow(rows_ - 1, -1); };
  auto firstCol = [&] { return colWidth_[static_cast<size_t>(fixedCols_)] > 0 ? fixedCols_ : NextVisibleCol(fixedCols_, 1); };
  auto lastCol = [&] { return colWidth_[static_cast<size_t>(cols_ - 1)] > 0 ? cols_ - 1 : NextVisibleCol(cols_ - 1, -1); };
  // Switches on keyCode, not k: a preview that puts another key in k changes what KeyDown
  // receives, not the move.
  switch (keyCode) {
    case vbKeyLeft: c = NextVisibleCol(c, -1); break;
    case vbKeyRight: c = NextVisibleCol(c, 1); break;
    case vbKeyUp: r = NextVisibleRow(r, -1); break;
    case vbKeyDown: r = NextVisibleRow(r, 1); break;
    case vbKeyPageUp:
    case vbKeyPageDown: {
      const int step = keyCode == vbKeyPageUp ? -1 : 1;
      // The page size is taken once, from the present top row; at the edge the remaining steps
      // return the same row.
      for (int i = VisibleRowsFrom(topRow_); i > 0; --i) r = NextVisibleRow(r, step);
      break;
    }
    case vbKeyHome:
      c = firstCol();
      if (ctrl) r = firstRow();
      break;
    case vbKeyEnd:
      c = lastCol();
      if (ctrl) r = lastRow();
      break;
    default: break;
  }
  if (extend) {
    // The far corner comes into view along the axis the key moved it on only: Shift+Down in a
    // selection of whole rows must not scroll to their last column.
    const int rowBefore = rowSel_, colBefore = colSel_;
    MoveCurrent(row_, col_, r, c, false, false);
    if (r != rowBefore || c != colBefore) EnsureVisible(r != rowBefore ? r : -1, c != colBefore ? c : -1);
  } else {
    // A plain move shrinks the selection to the new cell, which UserTarget then widens to a whole
    // row or column if the mode asks for it.
    int rs = r, cs = c;
    UserTarget(r, c, rs, cs);
    MoveCurrent(r, c, rs, cs, false);
  }
  KeyDown(k, shift);
}

namespace {
// What the last press of a grid was on while its button is held: a row header (1), a column
// header (2), or the cells (0). Set at every press before it is read, so an entry left by a grid
// that is gone is never read for another.
std::unordered_map<const Grid*, int>& HeaderPresses() {
  static std::unordered_map<const Grid*, int> presses;
  return presses;
}
// A grid without an entry gets one holding 0.
int& HeaderPress(const Grid* grid) { return HeaderPresses()[grid]; }
}  // namespace

void Grid::UserMouseDown(int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  if (TabStop()) TakeFocus();
  int r = -1, c = -1;
  const bool hit = HitTest(x, y, r, c);
  if (hit) {
    // A press outside the cells leaves the last cell the mouse was on.
    mouseRow_ = r;
    mouseCol_ = c;
  }
  HeaderPress(this) = 0;
  if (hit && button == vbLeftButton && rows_ > fixedRows_ && cols_ > fixedCols_) {
    // A header selects its whole column or row; Shift extends the selection from the current
    // cell's column or row, and a drag over the headers goes on extending it.
    if (r < fixedRows_ && c >= fixedCols_) {
      if (allowBigSelection_) {
        // The current cell goes to the first scrollable row and the far corner to the last. With
        // col_ 2, Shift and a press on header 5 selects columns 2 to 5; without Shift, column 5
        // alone.
        MoveCurrent(fixedRows_, (shift & vbShiftMask) ? col_ : c, rows_ - 1, c, false, false);
        HeaderPress(this) = 2;
        mouseSelecting_ = true;
      }
    } else if (c < fixedCols_ && r >= fixedRows_) {
      if (allowBigSelection_) {
        MoveCurrent((shift & vbShiftMask) ? row_ : r, fixedCols_, r, cols_ - 1, false, false);
        HeaderPress(this) = 1;
        mouseSelecting_ = true;
      }
    } else if (r >= fixedRows_ && c >= fixedCols_) {
      if (shift & vbShiftMask) {
        MoveCurrent(row_, col_, r, c, false);
      } else {
        int rs = r, cs = c;
        UserTarget(r, c, rs, cs);
        MoveCurrent(r, c, rs, cs, false);
      }
      mouseSelecting_ = true;
    }
  }
  MouseDown(button, shift, x, y);
}

void Grid::UserMouseMove(int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  int r = -1, c = -1;
  if (HitTest(x, y, r, c)) {
    mouseRow_ = r;
    mouseCol_ = c;
    // In a row header drag only the row counts, so the pointer may stray over the cells and whole
    // rows stay selected. The test against rowSel_ avoids moving again within one row.
    if (mouseSelecting_ && (button & vbLeftButton) && HeaderPress(this) == 1 && r >= fixedRows_) {
      if (r != rowSel_) MoveCurrent(row_, fixedCols_, r, cols_ - 1, false, false);
    } else if (mouseSelecting_ && (button & vbLeftButton) && HeaderPress(this) == 2 && c >= fixedCols_) {
      if (c != colSel_) MoveCurrent(fixedRows_, col_, rows_ - 1, c, false, false);
    } else if (mouseSelecting_ && (button & vbLeftButton) && r >= fixedRows_ && c >= fixedCols_) {
      // The far corner stays on the last column or row, so that dragging over cells keeps whole
      // rows or columns selected.
      if (selectionMode_ == flexSelectionByRow) c = cols_ - 1;
      if (selectionMode_ == flexSelectionByColumn) r = rows_ - 1;
      MoveCurrent(row_, col_, r, c, false);
    }
  }
  MouseMove(button, shift, x, y);
}

// The drag ends before the handlers run. Click follows MouseUp wherever the button was released.
void Grid::UserMouseUp(int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  mouseSelecting_ = false;
  HeaderPresses().erase(this);
  MouseUp(button, shift, x, y);
  Click();
}

void Grid::UserClick() {
  // The counts are tested first because the visibility calls check their index.
  if (rows_ > 0 && cols_ > 0 && RowIsVisible(row_) && ColIsVisible(col_))
    UserClickCell(row_, col_);
  else
    Control::UserClick();
}

// Raises only the second half of a double click, DblClick and then MouseUp, with no further Click.
void Grid::UserDblClick() {
  if (!AcceptsInput()) return;
  DblClick();
  MouseUp(vbLeftButton, 0, static_cast<float>(ColPos(col_)), static_cast<float>(RowPos(row_)));
}

// Aims at the middle of the cell and goes through the ordinary press and release, so selection and
// events come as from a mouse.
void Grid::UserClickCell(int r, int c, int button, int shift) {
  CheckRow(r);
  CheckCol(c);
  if (!RowIsVisible(r) || !ColIsVisible(c))
    throw std::logic_error(Name() + ": cell " + std::to_string(r) + "," + std::to_string(c) + " is not on screen");
  const float x = static_cast<float>(ColPos(c)) + static_cast<float>(ColWidth(c)) / 2;
  const float y = static_cast<float>(RowPos(r)) + static_cast<float>(RowHeight(r)) / 2;
  UserMouseDown(button, shift, x, y);
  UserMouseUp(button, shift, x, y);
}

void Grid::UserDblClickCell(int r, int c) {
  UserClickCell(r, c);
  // Handlers of the first click may have disabled the grid, so input is tested again; the position
  // is worked out after DblClick for the same reason.
  if (!AcceptsInput()) return;
  DblClick();
  const float x = static_cast<float>(ColPos(c)) + static_cast<float>(ColWidth(c)) / 2;
  const float y = static_cast<float>(RowPos(r)) + static_cast<float>(RowHeight(r)) / 2;
  MouseUp(vbLeftButton, 0, x, y);
}

}  // namespace forms
