#include "engines/cProcessingRowsView.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/forms/Grid.h"
#include "platform/forms/QuietGuard.h"

namespace pg = ProcessingGridColumns;

namespace {

// The view of each grid that shows rows.
std::map<const forms::Grid*, cProcessingRowsView*>& Views() {
  static std::map<const forms::Grid*, cProcessingRowsView*> views;
  return views;
}

}  // namespace

cProcessingRowsView::cProcessingRowsView(cProcessingRows& rows, forms::Grid& grid)
    : rows_(rows), grid_(grid), seen_(pg::kCols, 0), seenFormat_(pg::kCols, 0) {
  observer_ = rows_.Observe([this](const RowsChange& change) { Show(change); });
  layoutObserver_ = rows_.ObserveLayout([this](const ColumnLayout& layout) { ShowLayout(layout); });
  rows_.EditsFrom(this, [this] { TakeEdits(); });
  Views()[&grid_] = this;
  TakeEdits();
}

cProcessingRowsView::~cProcessingRowsView() {
  rows_.Forget(observer_);
  rows_.ForgetLayout(layoutObserver_);
  rows_.ForgetEdits(this);
  const auto it = Views().find(&grid_);
  if (it != Views().end() && it->second == this) Views().erase(it);
}

cProcessingRows* cProcessingRowsView::RowsOf(const forms::Grid& grid) {
  const auto it = Views().find(&grid);
  if (it == Views().end()) return nullptr;
  it->second->TakeEdits();
  return &it->second->rows_;
}

void cProcessingRowsView::Seen(int c) {
  if (c < 0 || c >= std::min(grid_.Cols(), pg::kCols)) return;
  seen_[static_cast<std::size_t>(c)] = grid_.TextRevision(c);
  seenFormat_[static_cast<std::size_t>(c)] = grid_.FormatRevision(c);
}

bool cProcessingRowsView::InStep(int c) const {
  if (grid_.TextRevision(c) != seen_[static_cast<std::size_t>(c)]) return false;
  // Of the formats only the numbers' and the result cells' looks are the rows' own.
  return !OwnsLooks(c) || grid_.FormatRevision(c) == seenFormat_[static_cast<std::size_t>(c)];
}

bool cProcessingRowsView::OwnsLooks(int c) {
  return c == pg::colNumber || (c >= pg::colFirstResult && c <= pg::colLastResult);
}

CellLook cProcessingRowsView::LookIn(int r, int c) const {
  const forms::CellFormat& f = grid_.Format(r, c);
  return {f.fore, f.bold};
}

void cProcessingRowsView::TakeLook(ProcessingRow& row, int r, int c) const {
  const CellLook look = LookIn(r, c);
  if (row.ResultAt(c).Look != look && (!row.Results.empty() || look != CellLook{})) row.ResultAt(c).Look = look;
}

void cProcessingRowsView::SeenAll() {
  for (int c = 0; c < pg::kCols; ++c) Seen(c);
  seenRows_ = grid_.Rows();
}

void cProcessingRowsView::NoteWholeInStep(int cols) {
  wholeInStep_ = kNotInStep;
  for (int c = 0; c < cols; ++c)
    if (!InStep(c)) return;
  wholeInStep_ = grid_.Revision();
}

void cProcessingRowsView::TakeEdits() {
  // The rows report what they take from the grid: the grid must not be written back from it.
  forms::QuietGuard taking(taking_);
  const int cols = std::min(grid_.Cols(), pg::kCols);
  const int last = grid_.Rows() - 2;  // the last row is the footer
  const bool sameRows = grid_.Rows() == seenRows_ && rows_.Count() == std::max(0, last - pg::kFirstDataRow + 1);
  // Nothing written into the grid since every column was last in step: no column to look at
  // (an engine marking a hundred thousand cells asks for the rows at each mark).
  if (sameRows && grid_.Revision() == wholeInStep_) return;
  if (!sameRows) {
    // The grid's rows changed: every row is read again.
    std::vector<ProcessingRow> rows(static_cast<std::size_t>(std::max(0, last - pg::kFirstDataRow + 1)));
    for (int r = pg::kFirstDataRow; r <= last; ++r) {
      ProcessingRow& row = rows[static_cast<std::size_t>(r - pg::kFirstDataRow)];
      for (int c = 0; c < cols; ++c) {
        const std::string_view text = grid_.TextView(r, c);
        if (!text.empty()) cProcessingRows::PutText(row, c, text);
      }
      // A row of height 0 is hidden; the number's and the result cells' looks, as the grid holds them.
      row.Hidden = grid_.RowHeight(r) == 0;
      if (cols > pg::colNumber) row.NumberLook = LookIn(r, pg::colNumber);
      for (int c = pg::colFirstResult; c <= std::min(pg::colLastResult, cols - 1); ++c) TakeLook(row, r, c);
    }
    rows_.Assign(std::move(rows));
    SeenAll();
    NoteWholeInStep(cols);
    return;
  }
  cProcessingRows::Update update(rows_);  // the edits are told as one change
  for (int c = 0; c < cols; ++c) {
    if (InStep(c)) continue;
    // Only the cells that differ are taken (a caption written above the rows changes none).
    for (int r = rows_.FirstRow(); r <= rows_.LastRow(); ++r) {
      const std::string_view text = grid_.TextView(r, c);
      if (!cProcessingRows::Reads(rows_.Rows()[static_cast<std::size_t>(r - rows_.FirstRow())], c, text))
        rows_.Text(r, c, text);
    }
    // The looks of the numbers or of a result column, when the grid's formats of it changed (a
    // sort moves them).
    if (OwnsLooks(c) && grid_.FormatRevision(c) != seenFormat_[static_cast<std::size_t>(c)])
      for (int r = rows_.FirstRow(); r <= rows_.LastRow(); ++r) {
        const CellLook look = LookIn(r, c);
        if (c == pg::colNumber) {
          rows_.NumberLook(r, look);
        } else if (rows_.Result(r, c).Look != look) {
          rows_.Look(r, c, look);
        }
      }
    Seen(c);
  }
  NoteWholeInStep(cols);
}

void cProcessingRowsView::Show(const RowsChange& change) {
  if (taking_) return;
  // Every column in step before the rows are shown stays so: the grid's cells written here are
  // the changed columns' (titles, rows and footer), each seen again once written.
  const bool wholeInStep = grid_.Revision() == wholeInStep_;
  if (change.FirstRow <= cProcessingRows::kTitleRow && change.LastRow >= cProcessingRows::kTitleRow)
    ShowTitles(change.FirstCol, change.LastCol);
  if (change.Structure) {
    if (!change.Moved.empty() && ShowMoves(change.Moved)) return;
    ShowAll();
    return;
  }
  const int r2 = std::min(change.LastRow, std::min(rows_.LastRow(), grid_.Rows() - 2));
  const int c1 = std::max(change.FirstCol, 0), c2 = std::min(change.LastCol, std::min(grid_.Cols(), pg::kCols) - 1);
  const int footer = rows_.LastRow() + 1;
  if (change.LastRow < rows_.FirstRow()) {  // the titles alone
    if (wholeInStep) wholeInStep_ = grid_.Revision();
    return;
  }
  // The cells of a batch are shown to the screen once, as one rectangle.
  const bool redraw = grid_.Redraw();
  if (r2 > change.FirstRow || c2 > c1) grid_.Redraw(false);
  for (int c = c1; c <= c2; ++c) {
    // A column the grid changed since it was last seen is read back whole at the next look, so
    // that no edit of it is lost.
    const bool inStep = InStep(c);
    const bool looks = OwnsLooks(c);
    std::string scratch;
    for (int r = std::max(change.FirstRow, rows_.FirstRow()); r <= r2; ++r) {
      // A batch tells the rectangle holding its changes: only the cells that differ are written.
      const std::string_view text =
          cProcessingRows::TextViewOf(rows_.Rows()[static_cast<std::size_t>(r - rows_.FirstRow())], c, scratch);
      if (grid_.TextView(r, c) != text) grid_.TextMatrix(r, c, std::string(text));
      if (looks) ShowLook(r, c);
    }
    // The footer shows no value: what was written there by hand in the changed columns goes.
    if (footer < grid_.Rows()) grid_.TextMatrix(footer, c, c == pg::colSelected ? pg::Footer : std::string());
    if (inStep) Seen(c);
  }
  grid_.Redraw(redraw);
  if (wholeInStep) wholeInStep_ = grid_.Revision();
}

void cProcessingRowsView::ShowLayout(const ColumnLayout& layout) {
  const bool redraw = grid_.Redraw();
  grid_.Redraw(false);
  for (const auto& [c, width] : layout.Widths)
    if (c >= 0 && c < grid_.Cols()) grid_.ColWidth(c, width);
  grid_.Redraw(redraw);
}

void cProcessingRowsView::ShowTitles(int c1, int c2) {
  if (grid_.Rows() <= cProcessingRows::kTitleRow) return;
  c1 = std::max(c1, 0);
  c2 = std::min(c2, std::min(grid_.Cols(), pg::kCols) - 1);
  for (int c = c1; c <= c2; ++c) {
    const bool inStep = grid_.TextRevision(c) == seen_[static_cast<std::size_t>(c)];
    grid_.TextMatrix(cProcessingRows::kTitleRow, c, rows_.Title(c));
    if (inStep) Seen(c);
  }
}

bool cProcessingRowsView::ShowMoves(const std::vector<int>& moved) {
  // The grid's rows move as the rows did, their cells' formats with them; then the numbers of
  // the fixed column follow the new order. A grid not in step with the rows is laid out again.
  const int first = rows_.FirstRow(), footer = rows_.LastRow() + 1;
  if (grid_.Rows() != footer + 1 || grid_.Cols() != pg::kCols || grid_.FixedRows() != pg::kFixedRows) return false;
  for (int c = 0; c < pg::kCols; ++c)
    if (grid_.TextRevision(c) != seen_[static_cast<std::size_t>(c)]) return false;
  if (static_cast<int>(moved.size()) != footer - first) return false;
  const bool redraw = grid_.Redraw();
  grid_.Redraw(false);
  const int row = grid_.Row(), col = grid_.Col(), rowSel = grid_.RowSel(), colSel = grid_.ColSel();
  // The place each grid row goes to (the footer stays last).
  std::vector<int> place(static_cast<std::size_t>(footer - first + 1));
  for (std::size_t i = 0; i < moved.size(); ++i) place[static_cast<std::size_t>(moved[i])] = static_cast<int>(i);
  place.back() = footer - first;
  grid_.Row(first);
  grid_.RowSel(footer);
  grid_.Col(0);
  grid_.ColSel(0);
  grid_.Compare = [&](int r1, int r2, int& result) {
    const int a = place[static_cast<std::size_t>(r1 - first)], b = place[static_cast<std::size_t>(r2 - first)];
    result = a < b ? -1 : (a > b ? 1 : 0);
  };
  grid_.Sort(forms::flexSortCustom);
  grid_.Compare.Disconnect();
  for (int r = first; r < footer; ++r) grid_.TextMatrix(r, pg::colNumber, rows_.Text(r, pg::colNumber));
  grid_.Row(row);
  grid_.RowSel(rowSel);
  grid_.Col(col);
  grid_.ColSel(colSel);
  grid_.Redraw(redraw);
  SeenAll();
  return true;
}

void cProcessingRowsView::ShowAll() {
  const bool redraw = grid_.Redraw();
  grid_.Redraw(false);
  if (grid_.Cols() != pg::kCols) grid_.Cols(pg::kCols);
  if (grid_.FixedRows() != pg::kFixedRows) {
    if (grid_.Rows() < pg::kFixedRows + 1) grid_.Rows(pg::kFixedRows + 1);
    grid_.FixedRows(pg::kFixedRows);
  }
  // The rows' cells start empty: only the texts a row holds are written.
  for (int r = pg::kFixedRows; r < grid_.Rows(); ++r)
    for (int c = 0; c < pg::kCols; ++c)
      if (!grid_.TextView(r, c).empty()) grid_.TextMatrix(r, c, "");
  const int footer = rows_.LastRow() + 1;
  grid_.Rows(footer + 1);
  for (int r = rows_.FirstRow(); r <= rows_.LastRow(); ++r)
    for (int c = 0; c < pg::kCols; ++c) {
      const std::string text = rows_.Text(r, c);
      if (!text.empty()) grid_.TextMatrix(r, c, text);
      if (OwnsLooks(c)) ShowLook(r, c);
    }
  grid_.TextMatrix(footer, pg::colSelected, pg::Footer);
  grid_.Redraw(redraw);
  SeenAll();
}

void cProcessingRowsView::ShowLook(int r, int c) {
  const CellLook& look = c == pg::colNumber ? rows_.Row(r).NumberLook : rows_.Result(r, c).Look;
  grid_.CellLook(r, c, static_cast<forms::Color>(look.Fore), look.Bold);
}
