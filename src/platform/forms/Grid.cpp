/*
 * Keeps the texts, formats, sizes and selection of a grid and reports changes to its peer. A row
 * reaches its cells through rowSlot_, which gives its storage slot in text_ and fmt_, so sorting
 * or moving rows exchanges slot numbers and leaves the cells in place. Row heights and row data
 * lie in arrays by row number and must move along with rowSlot_. Changed and CellsChanged send
 * each notice on at once, or gather it while redraw_ is off until Redraw(true). Moves of the
 * current cell by code or user go through MoveCurrent, which raises the events; ClampCurrent
 * corrects positions silently after a change of structure.
 */
#include "platform/forms/Grid.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <locale.h>
#include <numeric>
#include <stdexcept>
#include <stdlib.h>
#include <utility>

#include "platform/forms/Form.h"

namespace forms {

namespace {

// Whether a cell text reads as a number (blanks around it, a sign, digits with "." or "," as the
// decimal sign, an exponent); the value goes to out.
bool ParseNumber(std::string_view s, double& out) {
  // The text is trimmed, checked and copied to t with "." as the decimal sign, then converted. "
  // -1,5e3 " becomes "-1.5e3" and gives -1500; "1.234,5" is refused for its second decimal sign.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  // A blank cell is not a number, so the sort can tell it from "0".
  if (b == e) return false;
  std::string t;
  t.reserve(e - b);
  bool digit = false, point = false, exp = false;
  for (size_t i = b; i < e; ++i) {
    char ch = s[i];
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      digit = true;
    } else if ((ch == '+' || ch == '-') && (i == b || s[i - 1] == 'e' || s[i - 1] == 'E')) {
    } else if ((ch == '.' || ch == ',') && !point && !exp) {
      point = true;
      ch = '.';
    } else if ((ch == 'e' || ch == 'E') && digit && !exp && i + 1 < e) {
      // An exponent needs a digit before it and something after it, so "e5" and "5e" are refused.
      exp = true;
    } else {
      return false;
    }
    t += ch;
  }
  if (!digit) return false;
  // Read in the "C" locale: under the user's locale (the windowing library takes it at start-up)
  // strtod would stop at the "." of "12.5" where the decimal sign is a comma.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  char* end = nullptr;
  out = c ? strtod_l(t.c_str(), &end, c) : std::strtod(t.c_str(), &end);
  // The whole text must have been used. "1e+" passes the loop above, but strtod stops after the
  // "1", so it is refused here.
  return end && *end == '\0';
}

// Compares byte by byte, folded to lower case. When one text begins the other, the shorter comes
// first: "ab" before "abc".
int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareCase(std::string_view a, std::string_view b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

template <class V>
void RotateBlocks(V& v, size_t block, size_t from, size_t to, bool left) {
  // Rotates blocks from..to (inclusive) by one block, left or right.
  auto first = v.begin() + static_cast<std::ptrdiff_t>(from * block);
  // The end is one past block to, as that block takes part. With blocks a b c d, from 0 and to 2,
  // left gives b c a d and right gives c a b d.
  auto last = v.begin() + static_cast<std::ptrdiff_t>((to + 1) * block);
  if (left)
    std::rotate(first, first + static_cast<std::ptrdiff_t>(block), last);
  else
    std::rotate(first, last - static_cast<std::ptrdiff_t>(block), last);
}

}  // namespace

Grid::Grid() {
  BackColor(vbWindowBackground);
  ForeColor(vbWindowText);
  Move(0, 0, 4800, 3000);
  ResizeStorage(2, 2);
}

// --- change reporting ------------------------------------------------------------------------

void Grid::Changed(Prop p) {
  // One bit for each property: a hundred changes of one kind while redraw is off become a single
  // notice. The numeric value of a Prop must stay below the number of bits in unsigned.
  if (!redraw_) {
    pendingProps_ |= 1u << static_cast<unsigned>(p);
    return;
  }
  Notify(p);
}

// Takes the corners in any order. While redraw is off, only the rectangle around all changes is
// kept: (2,1) and (5,3) are reported as (2,1) to (5,3), with the cells between them.
void Grid::CellsChanged(int r1, int c1, int r2, int c2) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  if (!redraw_) {
    if (!pendingCells_) {
      pendingR1_ = r1, pendingC1_ = c1, pendingR2_ = r2, pendingC2_ = c2;
      pendingCells_ = true;
    } else {
      pendingR1_ = std::min(pendingR1_, r1), pendingC1_ = std::min(pendingC1_, c1);
      pendingR2_ = std::max(pendingR2_, r2), pendingC2_ = std::max(pendingC2_, c2);
    }
    return;
  }
  if (ControlPeer* p = Peer()) p->CellsChanged(*this, r1, c1, r2, c2);
}

// The heights moved with the rows, so the sizes are reported as well as the cells.
void Grid::RowsMoved(int r1, int r2) {
  Changed(Prop::Sizes);
  if (cols_ > 0 && r2 >= r1) CellsChanged(r1, 0, r2, cols_ - 1);
}

void Grid::MergeCells(int v) {
  if (mergeCells_ == v) return;
  mergeCells_ = v;
  Changed(Prop::Cells);
}

bool Grid::MergeRow(int r) const {
  return std::find(mergeRows_.begin(), mergeRows_.end(), r) != mergeRows_.end();
}

void Grid::MergeRow(int r, bool v) {
  if (MergeRow(r) == v) return;
  if (v)
    mergeRows_.push_back(r);
  else
    mergeRows_.erase(std::find(mergeRows_.begin(), mergeRows_.end(), r));
  Changed(Prop::Cells);
}

void Grid::MergedColumns(int r, int c, int& first, int& last) const {
  first = last = c;
  // c stands alone when merging is off for the grid or the row, or when c is a fixed column or out
  // of range. These tests come before TextMatrix, which throws on a bad index.
  if (mergeCells_ == flexMergeNever || !MergeRow(r) || r < 0 || r >= rows_ || c < fixedCols_ || c >= cols_) return;
  // TextMatrix returns a string by value; binding it to a const reference keeps it alive to the
  // end of the function.
  const std::string& text = TextMatrix(r, c);
  // Empty neighbours do not merge. With one fixed column and the texts A, B, B, B, asking for
  // column 2 gives 1 to 3.
  if (text.empty()) return;
  while (first - 1 >= fixedCols_ && TextMatrix(r, first - 1) == text) --first;
  while (last + 1 < cols_ && TextMatrix(r, last + 1) == text) ++last;
}

void Grid::Redraw(bool v) {
  if (redraw_ == v) return;
  redraw_ = v;
  if (!v) return;
  // The held notices are taken and cleared before any is sent, so changes made by a receiver are
  // not lost or mixed with these.
  const unsigned props = std::exchange(pendingProps_, 0u);
  const bool cells = std::exchange(pendingCells_, false);
  auto held = [props](Prop p) { return (props & (1u << static_cast<unsigned>(p))) != 0; };
  // A new structure shows everything afresh.
  if (held(Prop::Structure)) {
    Notify(Prop::Structure);
    return;
  }
  if (held(Prop::Sizes)) Notify(Prop::Sizes);
  // A notice for all cells covers the held rectangle, which is then dropped. Otherwise the
  // rectangle is sent, cut to the present rows and columns.
  if (held(Prop::Cells))
    Notify(Prop::Cells);
  else if (cells && rows_ > 0 && cols_ > 0)
    CellsChanged(std::min(pendingR1_, rows_ - 1), std::min(pendingC1_, cols_ - 1), std::min(pendingR2_, rows_ - 1),
                 std::min(pendingC2_, cols_ - 1));
  for (Prop p : {Prop::Selection, Prop::Scroll})
    if (held(p)) Notify(p);
}

// --- structure -------------------------------------------------------------------------------

namespace {
// Kept out of line so that building the message adds no code to the checks, which run on each cell
// access.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowOutOfRange(const std::string& name, const char* what, int i, int n) {
  throw std::out_of_range(name + ": " + what + " " + std::to_string(i) + " of " + std::to_string(n));
}
}  // namespace

void Grid::CheckRow(int r) const {
  if (r < 0 || r >= rows_) [[unlikely]] ThrowOutOfRange(Name(), "row", r, rows_);
}

void Grid::CheckCol(int c) const {
  if (c < 0 || c >= cols_) [[unlikely]] ThrowOutOfRange(Name(), "column", c, cols_);
}

// freeSlots_ is a heap with the lowest slot on top. Reusing low slots first helps keep rows in
// runs of successive slots, which ModifyTargetFormats handles in one go.
std::uint32_t Grid::TakeSlot() {
  if (!freeSlots_.empty()) {
    std::pop_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }
  // A new slot: its cells read empty until written (columns hold cells up to what was written).
  return static_cast<std::uint32_t>(SlotCount());
}

// The cells are cleared on release, so a row that takes the slot later starts empty and without
// formats.
void Grid::ReleaseSlot(std::uint32_t slot) {
  text_.ClearSlot(slot);
  fmt_.ClearSlot(slot);
  freeSlots_.push_back(slot);
  std::push_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
}

// Brings the cell stores and every array kept by row or column to the new size. It neither checks
// the fixed rows and columns nor corrects the current cell nor reports anything; Rows and Cols do
// that around it.
void Grid::ResizeStorage(int rows, int cols) {
  const auto R = static_cast<size_t>(rows), C = static_cast<size_t>(cols);
  // Columns added hold nothing yet; columns cut off give their cells back. Rows keep their slots.
  if (text_.Columns() != C) {
    // Both stores must have the same columns, as one column number addresses them both.
    text_.Columns(C);
    fmt_.Columns(C);
  }
  if (R < rowSlot_.size()) {
    // Rows cut off give their slots back: the last slots are dropped (the columns give back
    // what they held for them), others freed.
    const size_t cut = rowSlot_.size() - R;
    const size_t slots = SlotCount();
    // Slots are distinct, so cut slots that all lie at or above slots - cut are exactly the last
    // ones. With 5 slots and 2 rows cut, slots 3 and 4 can be dropped; slots 2 and 3 cannot, as a
    // kept row uses slot 4, and they are freed instead.
    const bool atEnd = std::all_of(rowSlot_.begin() + static_cast<std::ptrdiff_t>(R), rowSlot_.end(),
                                   [&](std::uint32_t s) { return s >= slots - cut; });
    if (atEnd) {
      text_.DropSlotsFrom(slots - cut);
      fmt_.DropSlotsFrom(slots - cut);
    } else {
      for (size_t r = rowSlot_.size(); r-- > R;) ReleaseSlot(rowSlot_[r]);
    }
    rowSlot_.resize(R);
  } else if (R > rowSlot_.size()) {
    // New rows take free slots, lowest first, then new ones.
    const size_t more = R - rowSlot_.size();
    const size_t reused = std::min(more, freeSlots_.size());
    // Read before the loop, which changes rowSlot_ and freeSlots_. With 2 free slots and 5 new
    // rows, two are reused and three numbered upwards from here.
    auto next = static_cast<std::uint32_t>(SlotCount());
    rowSlot_.reserve(R);
    for (size_t k = 0; k < more; ++k) {
      if (k < reused) {
        std::pop_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
        rowSlot_.push_back(freeSlots_.back());
        freeSlots_.pop_back();
      } else {
        rowSlot_.push_back(next++);
      }
    }
  }
  colRevision_.resize(C, 0);
  colFormatRevision_.resize(C, 0);
  Bump(structureRevision_);
  // Sizes already set are kept; only added rows and columns take the defaults, so a default must
  // be set before they are added.
  rowHeight_.resize(R, defaultRowHeight_);
  rowData_.resize(R, 0);
  colWidth_.resize(C, defaultColWidth_);
  colAlign_.resize(C, flexAlignGeneral);
  colData_.resize(C, 0);
  rows_ = rows;
  cols_ = cols;
}

void Grid::ClampCurrent() {
  // The lower bound is itself held to the last row, since std::clamp needs low <= high even when
  // all rows are fixed. With 3 rows and 1 fixed, row 7 becomes 2 and row 0 becomes 1; with no rows
  // the result is 0.
  auto clampRow = [&](int r) { return std::clamp(r, std::min(fixedRows_, std::max(rows_ - 1, 0)), std::max(rows_ - 1, 0)); };
  auto clampCol = [&](int c) { return std::clamp(c, std::min(fixedCols_, std::max(cols_ - 1, 0)), std::max(cols_ - 1, 0)); };
  // The fields are set directly, so no LeaveCell, EnterCell or SelChange is raised when a
  // shrinking grid moves the current cell.
  row_ = clampRow(row_);
  rowSel_ = clampRow(rowSel_);
  col_ = clampCol(col_);
  colSel_ = clampCol(colSel_);
  topRow_ = std::clamp(topRow_, std::min(fixedRows_, std::max(rows_ - 1, 0)), std::max(rows_ - 1, 0));
  leftCol_ = std::clamp(leftCol_, std::min(fixedCols_, std::max(cols_ - 1, 0)), std::max(cols_ - 1, 0));
}

void Grid::Rows(int n) {
  // n may equal the fixed rows, which leaves a grid of headings only.
  if (n < fixedRows_) throw std::out_of_range(Name() + ": Rows " + std::to_string(n) + " below FixedRows");
  if (n == rows_) return;
  ResizeStorage(n, cols_);
  ClampCurrent();
  Changed(Prop::Structure);
}

void Grid::Cols(int n) {
  if (n < fixedCols_) throw std::out_of_range(Name() + ": Cols " + std::to_string(n) + " below FixedCols");
  if (n == cols_) return;
  ResizeStorage(rows_, n);
  ClampCurrent();
  Changed(Prop::Structure);
}

void Grid::FixedRows(int n) {
  // Fixing all rows is refused, unless that is already the state, as after Rows was cut down to
  // the fixed rows, or the grid has no rows. Two rows with one fixed therefore refuse 2.
  if (n < 0 || n > rows_ || (n == rows_ && rows_ > 0 && n != fixedRows_))
    throw std::out_of_range(Name() + ": FixedRows " + std::to_string(n));
  fixedRows_ = n;
  Bump(structureRevision_);
  ClampCurrent();
  Changed(Prop::Structure);
}

void Grid::FixedCols(int n) {
  if (n < 0 || n > cols_ || (n == cols_ && cols_ > 0 && n != fixedCols_))
    throw std::out_of_range(Name() + ": FixedCols " + std::to_string(n));
  fixedCols_ = n;
  ClampCurrent();
  Changed(Prop::Structure);
}

int Grid::ColWidth(int c) const {
  CheckCol(c);
  return colWidth_[static_cast<size_t>(c)];
}

void Grid::ColWidth(int c, int twips) {
  // Column -1 sets all columns and the default for columns added later. A negative width means a
  // default: kDefaultColWidth for all columns, but the grid's current default for a single one.
  if (c == -1) {
    if (twips < 0) twips = kDefaultColWidth;
    defaultColWidth_ = twips;
    std::fill(colWidth_.begin(), colWidth_.end(), twips);
  } else {
    CheckCol(c);
    colWidth_[static_cast<size_t>(c)] = twips < 0 ? defaultColWidth_ : twips;
  }
  Changed(Prop::Sizes);
}

int Grid::RowHeight(int r) const {
  CheckRow(r);
  return rowHeight_[static_cast<size_t>(r)];
}

void Grid::RowHeight(int r, int twips) {
  // Follows the same rules as ColWidth: -1 addresses all rows and later ones, and a negative
  // height asks for a default.
  if (r == -1) {
    if (twips < 0) twips = kDefaultRowHeight;
    defaultRowHeight_ = twips;
    std::fill(rowHeight_.begin(), rowHeight_.end(), twips);
  } else {
    CheckRow(r);
    const int h = twips < 0 ? defaultRowHeight_ : twips;
    if (rowHeight_[static_cast<size_t>(r)] == h) return;
    rowHeight_[static_cast<size_t>(r)] = h;
  }
  Changed(Prop::Sizes);
}

int Grid::ColAlignment(int c) const {
  CheckCol(c);
  return colAlign_[static_cast<size_t>(c)];
}

void Grid::ColAlignment(int c, int align) {
  // Unlike a width, an alignment set for all columns is no default: columns added later start with
  // flexAlignGeneral.
  if (c == -1) {
    std::fill(colAlign_.begin(), colAlign_.end(), align);
  } else {
    CheckCol(c);
    colAlign_[static_cast<size_t>(c)] = align;
  }
  Changed(Prop::Cells);
}

long Grid::RowData(int r) const {
  CheckRow(r);
  return rowData_[static_cast<size_t>(r)];
}

// The value travels with its row through sorts and moves. Setting it sends no notice and changes
// no revision.
void Grid::RowData(int r, long v) {
  CheckRow(r);
  rowData_[static_cast<size_t>(r)] = v;
}

long Grid::ColData(int c) const {
  CheckCol(c);
  return colData_[static_cast<size_t>(c)];
}

void Grid::ColData(int c, long v) {
  CheckCol(c);
  colData_[static_cast<size_t>(c)] = v;
}

// --- texts -----------------------------------------------------------------------------------

std::string Grid::TextMatrix(int r, int c) const {
  CheckRow(r);
  CheckCol(c);
  return text_.Text(static_cast<size_t>(c), Slot(r));
}

// Spares the copy TextMatrix makes. The view owns nothing, so copy the text before writing to the
// grid.
std::string_view Grid::TextView(int r, int c) const {
  CheckRow(r);
  CheckCol(c);
  return text_.View(static_cast<size_t>(c), Slot(r));
}

void Grid::TextMatrix(int r, int c, const std::string& v) {
  CheckRow(r);
  CheckCol(c);
  // When Set returns false, neither the column's revision nor the peer hears of the write.
  if (!text_.Set(static_cast<size_t>(c), Slot(r), v)) return;
  Bump(colRevision_[static_cast<size_t>(c)]);
  CellsChanged(r, c, r, c);
}

Grid::CellRange Grid::TargetCells() const {
  // Without flexFillRepeat only the current cell is meant. Otherwise it is the selection with its
  // corners put in order: row 5, column 1 selected to row 2, column 3 gives rows 2 to 5 and
  // columns 1 to 3.
  if (fillStyle_ != flexFillRepeat) return {row_, col_, row_, col_};
  return {std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_), std::max(col_, colSel_)};
}

template <class F>
void Grid::ApplyToTarget(F&& f) {
  // row_ and col_ are 0 in an empty grid too, so without this test f would be called for a cell
  // that does not exist.
  if (rows_ == 0 || cols_ == 0) return;
  const auto [r1, c1, r2, c2] = TargetCells();
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) f(r, c);
  // One notice for the whole rectangle, after all its cells are written.
  CellsChanged(r1, c1, r2, c2);
}

void Grid::Text(const std::string& v) {
  ApplyToTarget([&](int r, int c) {
    text_.Set(static_cast<size_t>(c), Slot(r), v);
    Bump(colRevision_[static_cast<size_t>(c)]);
  });
}

// A row move bumps only the structure counter and a single write only its column's, so the sum is
// needed to take in both. Compare it with a value read earlier from the same column.
unsigned long long Grid::TextRevision(int c) const {
  CheckCol(c);
  return structureRevision_ + colRevision_[static_cast<size_t>(c)];
}

unsigned long long Grid::FormatRevision(int c) const {
  CheckCol(c);
  return structureRevision_ + colFormatRevision_[static_cast<size_t>(c)];
}

// Joins the cells with tabs, the form AddItem takes apart. Empty cells keep their tabs, so n
// columns give n - 1 of them.
std::string Grid::RowText(int r) const {
  CheckRow(r);
  std::string out;
  for (int c = 0; c < cols_; ++c) {
    if (c) out += '\t';
    out += text_.View(static_cast<size_t>(c), Slot(r));
  }
  return out;
}

void Grid::AddItem(const std::string& tabbedText, int index) {
  Bump(structureRevision_);
  // A negative index appends. An index equal to rows_ does the same, while a place among the fixed
  // rows is refused.
  if (index < 0) index = rows_;
  if (index < fixedRows_ || index > rows_)
    throw std::out_of_range(Name() + ": AddItem at row " + std::to_string(index));
  // The slot, height and data entries must go in at the same index, since these three arrays are
  // read by one row number.
  rowSlot_.insert(rowSlot_.begin() + index, TakeSlot());
  rowHeight_.insert(rowHeight_.begin() + index, defaultRowHeight_);
  rowData_.insert(rowData_.begin() + index, 0);
  ++rows_;
  size_t start = 0;
  for (int c = 0; c < cols_; ++c) {
    const size_t tab = tabbedText.find('\t', start);
    // Each field runs to the next tab, the last one to the end of the text. With three columns,
    // "a", tab, "b" leaves the third empty, and a fourth field would be ignored.
    text_.Set(static_cast<size_t>(c), Slot(index), std::string_view(tabbedText).substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  ClampCurrent();
  Changed(Prop::Structure);
}

void Grid::RemoveItem(int index) {
  Bump(structureRevision_);
  if (index < fixedRows_ || index >= rows_)
    throw std::out_of_range(Name() + ": RemoveItem row " + std::to_string(index));
  // At least one row below the fixed ones stays: with 1 fixed row, 3 rows can go down to 2, but
  // not to 1.
  if (rows_ - 1 <= fixedRows_) throw std::logic_error(Name() + ": cannot remove the last non-fixed row");
  // Must come before the erase, which loses the slot number.
  ReleaseSlot(rowSlot_[static_cast<size_t>(index)]);
  rowSlot_.erase(rowSlot_.begin() + index);
  rowHeight_.erase(rowHeight_.begin() + index);
  rowData_.erase(rowData_.begin() + index);
  --rows_;
  ClampCurrent();
  Changed(Prop::Structure);
}

// Empties the fixed rows and columns too. The number of rows, the sizes, the row data and the
// selection stay.
void Grid::Clear() {
  Bump(structureRevision_);
  text_.ClearAll();
  fmt_.ClearAll();
  Changed(Prop::Cells);
}

// Sorts whole rows by the selected columns. It reads the number keys, sorts a list of row offsets,
// and only then moves the slots, heights and data into that order.
void Grid::Sort(int how) {
  if (how == flexSortNone || rows_ <= fixedRows_ || cols_ == 0) return;
  // With a single row selected all non-fixed rows are sorted, otherwise only the selected ones.
  // With 1 fixed row and a selection from 0 to 4, rows 1 to 4 are sorted.
  int r1 = fixedRows_, r2 = rows_ - 1;
  if (row_ != rowSel_) {
    r1 = std::max(fixedRows_, std::min(row_, rowSel_));
    r2 = std::max(row_, rowSel_);
  }
  // The selected columns are the keys from left to right, whichever corner the selection began at.
  const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  const int n = r2 - r1 + 1, k = c2 - c1 + 1;
  if (n < 2) return;

  // Keys read once: numbers where the sort reads numbers.
  const bool generic = how == flexSortGenericAscending || how == flexSortGenericDescending;
  const bool numeric = how == flexSortNumericAscending || how == flexSortNumericDescending;
  std::vector<double> num;
  std::vector<char> isNum;
  if (generic || numeric) {
    // Row by row, k keys each: with k = 3, the key of row offset 2 and column offset 1 is at 2 * 3
    // + 1 = 7.
    num.resize(static_cast<size_t>(n) * static_cast<size_t>(k));
    isNum.resize(num.size());
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < k; ++j) {
        const size_t s = static_cast<size_t>(i) * static_cast<size_t>(k) + static_cast<size_t>(j);
        double v = 0;
        isNum[s] = ParseNumber(text_.View(static_cast<size_t>(c1 + j), Slot(r1 + i)), v) ? 1 : 0;
        // A text that is no number counts as 0 in a numeric sort, so it lands between the negative
        // and the positive numbers.
        num[s] = isNum[s] ? v : 0.0;
      }
  }
  auto cmp = [&](int a, int b) -> int {  // a, b: offsets from r1
    if (how == flexSortCustom) {
      int result = 0;
      // The handler gets real row numbers and answers below 0 when the first row comes before the
      // second. No row moves until sorting is over, so the numbers stay good for reading cells.
      // Without a handler all rows compare equal and keep their order.
      Compare(r1 + a, r1 + b, result);
      return result;
    }
    for (int j = 0; j < k; ++j) {
      const std::string_view ta = text_.View(static_cast<size_t>(c1 + j), Slot(r1 + a));
      const std::string_view tb = text_.View(static_cast<size_t>(c1 + j), Slot(r1 + b));
      const size_t sa = static_cast<size_t>(a) * static_cast<size_t>(k) + static_cast<size_t>(j);
      const size_t sb = static_cast<size_t>(b) * static_cast<size_t>(k) + static_cast<size_t>(j);
      int r = 0;
      if (numeric) {
        r = num[sa] < num[sb] ? -1 : (num[sa] > num[sb] ? 1 : 0);
      } else if (generic) {
        // The generic sort compares as numbers only when both cells are numbers; a number against
        // a text is compared as text.
        if (isNum[sa] && isNum[sb])
          r = num[sa] < num[sb] ? -1 : (num[sa] > num[sb] ? 1 : 0);
        else
          r = CompareNoCase(ta, tb);
      } else if (how == flexSortStringNoCaseAscending || how == flexSortStringNoCaseDescending) {
        r = CompareNoCase(ta, tb);
      } else {
        r = CompareCase(ta, tb);
      }
      // The next column is looked at only when this one is equal.
      if (r != 0) return r;
    }
    return 0;
  };
  const bool descending = how == flexSortGenericDescending || how == flexSortNumericDescending ||
                          how == flexSortStringNoCaseDescending || how == flexSortStringDescending;
  std::vector<int> perm(static_cast<size_t>(n));
  std::iota(perm.begin(), perm.end(), 0);
  // Descending swaps the arguments instead of reversing the result, so rows with equal keys keep
  // their order in both directions.
  std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) { return descending ? cmp(b, a) < 0 : cmp(a, b) < 0; });

  // Whole rows move: their slots (texts and formats), heights and row data.
  Bump(structureRevision_);
  // perm[i] is the old offset of the row that comes to offset i: with perm 2, 0, 1 the first place
  // takes the third row. The values are gathered in new arrays because copying in place would
  // overwrite rows still to be read.
  std::vector<std::uint32_t> slot(static_cast<size_t>(n));
  std::vector<int> h(static_cast<size_t>(n));
  std::vector<long> d(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const size_t src = static_cast<size_t>(r1 + perm[static_cast<size_t>(i)]);
    const size_t dst = static_cast<size_t>(i);
    slot[dst] = rowSlot_[src];
    h[dst] = rowHeight_[src];
    d[dst] = rowData_[src];
  }
  std::copy(slot.begin(), slot.end(), rowSlot_.begin() + r1);
  std::copy(h.begin(), h.end(), rowHeight_.begin() + r1);
  std::copy(d.begin(), d.end(), rowData_.begin() + r1);
  // The current cell and the selection keep their row numbers, so they may now stand on other
  // contents.
  RowsMoved(r1, r2);
}

void Grid::RowPosition(int r, int newPos) {
  Bump(structureRevision_);
  if (r < fixedRows_ || r >= rows_ || newPos < fixedRows_ || newPos >= rows_)
    throw std::out_of_range(Name() + ": RowPosition " + std::to_string(r) + " to " + std::to_string(newPos));
  if (r == newPos) return;
  // Moving a row down shifts those between up by one, a rotation to the left: row 1 to place 3
  // turns 1 2 3 into 2 3 1. Moving up rotates to the right.
  const bool down = r < newPos;
  const auto lo = static_cast<size_t>(std::min(r, newPos)), hi = static_cast<size_t>(std::max(r, newPos));
  RotateBlocks(rowSlot_, 1, lo, hi, down);
  RotateBlocks(rowHeight_, 1, lo, hi, down);
  RotateBlocks(rowData_, 1, lo, hi, down);
  RowsMoved(static_cast<int>(lo), static_cast<int>(hi));
}

void Grid::ColPosition(int c, int newPos) {
  Bump(structureRevision_);
  if (c < fixedCols_ || c >= cols_ || newPos < fixedCols_ || newPos >= cols_)
    throw std::out_of_range(Name() + ": ColPosition " + std::to_string(c) + " to " + std::to_string(newPos));
  if (c == newPos) return;
  const bool right = c < newPos;
  const auto lo = static_cast<size_t>(std::min(c, newPos)), hi = static_cast<size_t>(std::max(c, newPos));
  // Columns have no slot list like the rows, so the stores move the column itself. Widths,
  // alignments and column data are rotated to match; the column revisions stay where they are, as
  // the bumped structure revision covers the move.
  text_.MoveColumn(static_cast<size_t>(c), static_cast<size_t>(newPos));
  fmt_.MoveColumn(static_cast<size_t>(c), static_cast<size_t>(newPos));
  RotateBlocks(colWidth_, 1, lo, hi, right);
  RotateBlocks(colAlign_, 1, lo, hi, right);
  RotateBlocks(colData_, 1, lo, hi, right);
  Changed(Prop::Sizes);
  if (rows_ > 0) CellsChanged(0, static_cast<int>(lo), rows_ - 1, static_cast<int>(hi));
}

// --- current cell and selection --------------------------------------------------------------

void Grid::MoveCurrent(int r, int c, int rSel, int cSel, bool fromCode, bool scroll) {
  // Moves by the user raise events; moves by code do so only when codeEvents_ is set.
  const bool events = !fromCode || codeEvents_;
  const bool cellMoved = r != row_ || c != col_;
  if (cellMoved) {
    // Raised before the fields change, so the handler still finds the old cell as the current one.
    // The other events follow after the new position is stored and reported.
    if (events) LeaveCell();
    row_ = r;
    col_ = c;
    rowSel_ = rSel;
    colSel_ = cSel;
    Changed(Prop::Selection);
    if (events) {
      RowColChange();
      EnterCell();
      SelChange();
    }
  } else if (rSel != rowSel_ || cSel != colSel_) {
    // The current cell stayed and only the far corner moved, so SelChange is the only event.
    rowSel_ = rSel;
    colSel_ = cSel;
    Changed(Prop::Selection);
    if (events) SelChange();
  } else {
    return;
  }
  // A user move scrolls the cell it moved (or the selection's far corner) into view.
  if (!fromCode && scroll) {
    if (cellMoved)
      EnsureVisible(r, c);
    else
      EnsureVisible(rSel, cSel);
  }
}

// Ends a selection over several rows but keeps the selected columns: with rows 2 to 5 selected,
// Row(7) selects row 7 alone over the same columns.
void Grid::Row(int r) {
  CheckRow(r);
  MoveCurrent(r, col_, r, col_ == colSel_ ? col_ : colSel_, true);
}

// The counterpart of Row: the column range shrinks to c and the selected rows stay.
void Grid::Col(int c) {
  CheckCol(c);
  MoveCurrent(row_, c, rowSel_, c, true);
}

void Grid::RowSel(int r) {
  CheckRow(r);
  MoveCurrent(row_, col_, r, colSel_, true);
}

void Grid::ColSel(int c) {
  CheckCol(c);
  MoveCurrent(row_, col_, rowSel_, c, true);
}

// --- formats ---------------------------------------------------------------------------------

const CellFormat& Grid::Format(int r, int c) const {
  // The result refers into palette_, which may be reallocated when PaletteIndex adds a format.
  // Copy it before setting any format.
  CheckRow(r);
  CheckCol(c);
  return palette_[fmt_.Get(static_cast<size_t>(c), Slot(r))];
}

std::uint32_t Grid::PaletteIndex(const CellFormat& f) {
  // Entry 0 must be the default format, the one a cell has until it is given another.
  if (f == CellFormat{}) return 0;
  // The key packs every field compared: back above fore in 64 bits, then align above the bold and
  // italic bits. Align 1 with bold gives 1 * 4 + 2 = 6. A field added to CellFormat must go in
  // here as well, or different formats would share an entry.
  const std::pair<std::uint64_t, std::uint32_t> key{
      (static_cast<std::uint64_t>(f.back) << 32) | f.fore,
      (static_cast<std::uint32_t>(static_cast<unsigned char>(f.align)) << 2) | (f.bold ? 2u : 0u) |
          (f.italic ? 1u : 0u)};
  const auto it = paletteIndex_.find(key);
  if (it != paletteIndex_.end()) return it->second;
  // Entries are not removed again, so indexes held by cells stay valid.
  palette_.push_back(f);
  const auto index = static_cast<std::uint32_t>(palette_.size() - 1);
  paletteIndex_.emplace(key, index);
  return index;
}

template <class F>
void Grid::ModifyTargetFormats(F&& modify) {
  if (rows_ == 0 || cols_ == 0) return;
  const auto [r1, c1, r2, c2] = TargetCells();
  // Cells of one format all change to one new format: the palette is looked up once for them.
  std::uint32_t from = UINT32_MAX, to = 0;
  auto map = [&](std::uint32_t index) {
    if (index != from) {
      // A copy, both to leave other cells of this format unchanged and because PaletteIndex may
      // move palette_.
      CellFormat f = palette_[index];
      modify(f);
      from = index;
      to = PaletteIndex(f);
    }
    return to;
  };
  // The rows as runs of successive slots (one run for rows in storage order), so that whole
  // chunks of a column change at once.
  if (r1 == r2) {  // one row: no list of runs
    for (int c = c1; c <= c2; ++c)
      if (fmt_.Modify(static_cast<size_t>(c), Slot(r1), Slot(r1), map)) Bump(colFormatRevision_[static_cast<size_t>(c)]);
    CellsChanged(r1, c1, r2, c2);
    return;
  }
  std::vector<std::pair<size_t, size_t>> runs;
  // Rows in slots 4, 5, 6, 2 give the runs 4 to 6 and 2 to 2. After a sort the runs get shorter
  // and more numerous, but the result is the same.
  for (int r = r1; r <= r2;) {
    int e = r;
    while (e < r2 && Slot(e + 1) == Slot(e) + 1) ++e;
    runs.emplace_back(Slot(r), Slot(e));
    r = e + 1;
  }
  for (int c = c1; c <= c2; ++c) {
    bool changed = false;
    // |= calls Modify for each run; a short-circuiting || would skip the runs after the first
    // change.
    for (const auto& [first, last] : runs) changed |= fmt_.Modify(static_cast<size_t>(c), first, last, map);
    if (changed) Bump(colFormatRevision_[static_cast<size_t>(c)]);
  }
  CellsChanged(r1, c1, r2, c2);
}

void Grid::CellBackColor(Color col) {
  ModifyTargetFormats([&](CellFormat& f) { f.back = col; });
}

// Sets colour and bold of one given cell, whatever the selection and fill style. A cell outside
// the grid is passed over without an exception, and a look already in place sends no notice.
void Grid::CellLook(int r, int c, Color fore, bool bold) {
  if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return;
  CellFormat f = Format(r, c);
  if (f.fore == fore && f.bold == bold) return;
  f.fore = fore;
  f.bold = bold;
  if (fmt_.Set(static_cast<size_t>(c), Slot(r), PaletteIndex(f))) Bump(colFormatRevision_[static_cast<size_t>(c)]);
  CellsChanged(r, c, r, c);
}

void Grid::CellForeColor(Color col) {
  ModifyTargetFormats([&](CellFormat& f) { f.fore = col; });
}

void Grid::CellFontBold(bool v) {
  ModifyTargetFormats([&](CellFormat& f) { f.bold = v; });
}

void Grid::CellFontItalic(bool v) {
  ModifyTargetFormats([&](CellFormat& f) { f.italic = v; });
}

// A negative alignment in the format means that the cell has none of its own and follows its
// column.
int Grid::CellAlignment() const {
  const int a = Format(row_, col_).align;
  return a >= 0 ? a : colAlign_[static_cast<size_t>(col_)];
}

void Grid::CellAlignment(int align) {
  // The format holds a signed char, so -1 is kept as such and gives the cell back to its column's
  // alignment.
  ModifyTargetFormats([&](CellFormat& f) { f.align = static_cast<signed char>(align); });
}

Color Grid::EffectiveBackColor(int r, int c) const {
  const CellFormat& f = Format(r, c);
  // 0 stands for no colour of its own; the cell then takes the colour of the fixed area or of the
  // grid body.
  if (f.back != 0) return f.back;
  return (r < fixedRows_ || c < fixedCols_) ? backColorFixed_ : BackColor();
}

Color Grid::EffectiveForeColor(int r, int c) const {
  const CellFormat& f = Format(r, c);
  if (f.fore != 0) return f.fore;
  return (r < fixedRows_ || c < fixedCols_) ? foreColorFixed_ : ForeColor();
}

// Does for any cell what CellAlignment does for the current one.
int Grid::EffectiveAlignment(int r, int c) const {
  const int a = Format(r, c).align;
  return a >= 0 ? a : colAlign_[static_cast<size_t>(c)];
}

void Grid::BackColorFixed(Color c) { if (SetField(backColorFixed_, c, Prop::Colors)) {} }
void Grid::ForeColorFixed(Color c) { SetField(foreColorFixed_, c, Prop::Colors); }
void Grid::BackColorSel(Color c) { SetField(backColorSel_, c, Prop::Colors); }
void Grid::ForeColorSel(Color c) { SetField(foreColorSel_, c, Prop::Colors); }
void Grid::BackColorBkg(Color c) { SetField(backColorBkg_, c, Prop::Colors); }
void Grid::GridColor(Color c) { SetField(gridColor_, c, Prop::Colors); }

}  // namespace forms
