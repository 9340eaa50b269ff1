/*
 * Stores the processing worksheet's rows and turns changes to them into notices for observers.
 * Access by column number goes through a few static text functions, which pick out the mark, a
 * number, a result cell or a plain text field. The setters for single cells drop a value that is
 * already there; otherwise they store it and call Tell. Tell counts the changes an intake depends
 * on, then passes the notice on or merges it into one that waits for the outermost EndUpdate.
 */
#include "engines/cProcessingRows.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace pg = ProcessingGridColumns;

namespace {

// A whole number written in decimal digits (0 for any other text).
int WholeOf(std::string_view text) {
  // The whole text must be read, with at most a minus before the digits: "12" gives 12, while
  // "12a", " 12" and a number too large for an int give 0.
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

// Finds the string behind a column, or null where there is none. The mark, the key, the link and
// the result columns are kept in other forms, so callers deal with those first and throw on null.
std::string* TextField(ProcessingRow& row, int c) {
  switch (c) {
    case pg::colNumber: return &row.Number;
    case pg::colId: return &row.Id;
    case pg::colType: return &row.Type;
    case pg::colPlane: return &row.Plane;
    case pg::colLine: return &row.Line;
    case pg::colSense: return &row.Sense;
    case pg::colConfidence: return &row.Confidence;
    case pg::colWeight: return &row.Weight;
    case pg::colActivation: return &row.Activation;
    case pg::colStriae: return &row.Striae;
    case pg::colInputIndex: return &row.InputIndex;
    case pg::colTempIndex: return &row.TempIndex;
    case pg::colWorkingIndex: return &row.WorkingIndex;
    case pg::colComments: return &row.Comments;
    case pg::colUndo: return &row.Undo;
    case pg::colIdSortKey: return &row.IdSortKey;
    case pg::colNfailure: return &row.Nfailure;
    case pg::colTfailure: return &row.Tfailure;
    default: break;
  }
  if (c >= pg::colPPlunge && c <= pg::colRegimeCode) return &row.Compiled[static_cast<std::size_t>(c - pg::colPPlunge)];
  return nullptr;
}

const char* MarkText(RowMark m) {
  switch (m) {
    case RowMark::Selected: return "True";
    case RowMark::Unselected: return "False";
    case RowMark::None: break;
  }
  return "";
}

// The mark a text shows: "True" selected, no text none, any other text unselected.
RowMark MarkOf(std::string_view text) {
  if (text == "True") return RowMark::Selected;
  return text.empty() ? RowMark::None : RowMark::Unselected;
}

// ResultAt only subtracts colFirstResult, without a check of its own, so the public result methods
// call this first.
void CheckResultColumn(int c) {
  if (c < pg::colFirstResult || c > pg::colLastResult)
    throw std::out_of_range("processing rows: no result column " + std::to_string(c));
}

}  // namespace

// Reading a row without results gives one shared empty cell and allocates nothing.
const ResultCell& ProcessingRow::ResultAt(int c) const {
  static const ResultCell none;
  return Results.empty() ? none : Results[static_cast<std::size_t>(c - pg::colFirstResult)];
}

// The first call makes all of the row's result cells at once, so the setters return early when
// there is nothing to store.
ResultCell& ProcessingRow::ResultAt(int c) {
  if (Results.empty()) Results.resize(pg::colLastResult - pg::colFirstResult + 1);
  return Results[static_cast<std::size_t>(c - pg::colFirstResult)];
}

const ProcessingRow& cProcessingRows::Row(int r) const {
  if (!Holds(r)) throw std::out_of_range("processing rows: no row " + std::to_string(r));
  return rows_[static_cast<std::size_t>(r - kFirstRow)];
}

ProcessingRow& cProcessingRows::At(int r) { return const_cast<ProcessingRow&>(Row(r)); }

// With no rows LastRow is kFirstRow - 1, so the rectangle holds no row; Structure still tells
// observers of the change.
void cProcessingRows::Assign(std::vector<ProcessingRow> rows) {
  rows_ = std::move(rows);
  Tell({kFirstRow, LastRow(), 0, pg::kCols - 1, true, {}});
}

// emplace ignores a key already present, so of two rows with the same key the upper one is kept.
std::unordered_map<int, int> cProcessingRows::FirstRowOfKey() const {
  std::unordered_map<int, int> first;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Key >= 1) first.emplace(rows_[i].Key, kFirstRow + static_cast<int>(i));
  return first;
}

// The order is checked in full before a row is moved, so a bad list throws with the rows
// untouched. For order {2, 0, 1}, rows A, B, C become C, A, B and are numbered 1, 2, 3; their keys
// go with them.
void cProcessingRows::Reorder(const std::vector<int>& order) {
  if (order.size() != rows_.size()) throw std::invalid_argument("processing rows: a new order of another count of rows");
  std::vector<char> taken(rows_.size(), 0);
  for (const int from : order) {
    // As many places as rows, each in range and none twice, can only be a permutation, so the
    // later loop moves each row out exactly once.
    if (from < 0 || from >= Count() || taken[static_cast<std::size_t>(from)])
      throw std::invalid_argument("processing rows: a new order that is no permutation of the rows");
    taken[static_cast<std::size_t>(from)] = 1;
  }
  std::vector<ProcessingRow> moved;
  moved.reserve(rows_.size());
  for (const int from : order) moved.push_back(std::move(rows_[static_cast<std::size_t>(from)]));
  for (std::size_t i = 0; i < moved.size(); ++i) moved[i].Number = std::to_string(i + 1);
  rows_ = std::move(moved);
  Tell({kFirstRow, LastRow(), 0, pg::kCols - 1, true, order});
}

const std::string& cProcessingRows::Title(int c) const {
  if (c < 0 || c >= pg::kCols) throw std::out_of_range("processing rows: no column " + std::to_string(c));
  return titles_[static_cast<std::size_t>(c)];
}

void cProcessingRows::Title(int c, std::string_view text) {
  if (Title(c) == text) return;
  titles_[static_cast<std::size_t>(c)].assign(text);
  Tell({kTitleRow, kTitleRow, c, c, false, {}});
}

void cProcessingRows::ClearTitles() {
  // Starts as an empty range, which stays empty, and is not told, if no title held text.
  int c1 = pg::kCols, c2 = -1;
  for (int c = 0; c < pg::kCols; ++c) {
    std::string& title = titles_[static_cast<std::size_t>(c)];
    if (title.empty()) continue;
    title.clear();
    c1 = std::min(c1, c);
    c2 = c;
  }
  if (c2 >= c1) Tell({kTitleRow, kTitleRow, c1, c2, false, {}});
}

std::string cProcessingRows::Shown(int r, int c) const {
  std::string scratch;
  return std::string(ShownView(r, c, scratch));
}

std::string_view cProcessingRows::ShownView(int r, int c, std::string& scratch) const {
  if (r == kTitleRow) return Title(c);
  if (Holds(r)) return TextViewOf(rows_[static_cast<std::size_t>(r - kFirstRow)], c, scratch);
  if (c < 0 || c >= pg::kCols) throw std::out_of_range("processing rows: no column " + std::to_string(c));
  // The footer has no ProcessingRow: its mark is supplied here, for the row after the last.
  return r == LastRow() + 1 && c == pg::colSelected ? std::string_view(pg::Footer) : std::string_view();
}

void cProcessingRows::Mark(int r, bool selected) {
  ProcessingRow& row = At(r);
  const RowMark mark = selected ? RowMark::Selected : RowMark::Unselected;
  if (row.Mark == mark) return;
  row.Mark = mark;
  Tell({r, r, pg::colSelected, pg::colSelected, false, {}});
}

std::vector<int> cProcessingRows::SelectedRows() const {
  std::vector<int> taken;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Selected()) taken.push_back(kFirstRow + static_cast<int>(i));
  return taken;
}

std::vector<int> cProcessingRows::TakenRows() const {
  std::vector<int> taken;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Selected() && !rows_[i].Hidden) taken.push_back(kFirstRow + static_cast<int>(i));
  return taken;
}

void cProcessingRows::Hide(int r, bool hidden) {
  ProcessingRow& row = At(r);
  if (row.Hidden == hidden) return;
  row.Hidden = hidden;
  // Hiding has no column of its own, so it is told as a change of the mark, which TakenRows reads
  // together with it.
  Tell({r, r, pg::colSelected, pg::colSelected, false, {}});
}

std::string cProcessingRows::TextOf(const ProcessingRow& row, int c) {
  std::string scratch;
  const std::string_view text = TextViewOf(row, c, scratch);
  // Only a key or a link is written to scratch, and that string can be moved out; any other text
  // is copied.
  return text.data() == scratch.data() ? std::move(scratch) : std::string(text);
}

// The view points into the row, at a literal or into scratch, so it must not be used after the row
// or scratch changes.
std::string_view cProcessingRows::TextViewOf(const ProcessingRow& row, int c, std::string& scratch) {
  if (c == pg::colSelected) return MarkText(row.Mark);
  if (c == pg::colRowKey || c == pg::colLink) {
    const int v = c == pg::colRowKey ? row.Key : row.Link;
    if (v == 0) return {};
    scratch = std::to_string(v);
    return scratch;
  }
  if (c >= pg::colFirstResult && c <= pg::colLastResult) return row.ResultAt(c).Text;
  if (const std::string* field = TextField(const_cast<ProcessingRow&>(row), c)) return *field;
  throw std::out_of_range("processing rows: no column " + std::to_string(c));
}

bool cProcessingRows::Reads(const ProcessingRow& row, int c, std::string_view text) {
  if (c == pg::colSelected) return text == MarkText(row.Mark);
  if (c == pg::colRowKey || c == pg::colLink) {
    const int v = c == pg::colRowKey ? row.Key : row.Link;
    // The number test spares building a string when the values differ; the text test then turns
    // away "007" for a key of 7.
    return v == 0 ? text.empty() : WholeOf(text) == v && text == std::to_string(v);
  }
  if (c >= pg::colFirstResult && c <= pg::colLastResult) return row.ResultAt(c).Text == text;
  if (const std::string* field = TextField(const_cast<ProcessingRow&>(row), c)) return *field == text;
  throw std::out_of_range("processing rows: no column " + std::to_string(c));
}

bool cProcessingRows::PutText(ProcessingRow& row, int c, std::string_view text) {
  if (c == pg::colSelected) {
    const RowMark now = MarkOf(text);
    // Text other than the mark's own spelling counts as a change even when the mark stays: "no" on
    // an unselected row returns true.
    if (row.Mark == now && text == MarkText(now)) return false;
    row.Mark = now;
  } else if (c == pg::colRowKey || c == pg::colLink) {
    int& v = c == pg::colRowKey ? row.Key : row.Link;
    const int now = WholeOf(text);
    // Text that is no whole number reads as 0, so "abc" put over an empty key changes nothing.
    if (v == now) return false;
    v = now;
  } else if (c >= pg::colFirstResult && c <= pg::colLastResult) {
    // Blank text over results never written must not make ResultAt allocate them.
    if (row.Results.empty() && text.empty()) return false;
    ResultCell& cell = row.ResultAt(c);
    // The same text keeps the number it shows.
    if (cell.Text == text) return false;
    cell.Text.assign(text);
    cell.Value.reset();
  } else if (std::string* field = TextField(row, c)) {
    if (*field == text) return false;
    field->assign(text);
  } else {
    throw std::out_of_range("processing rows: no column " + std::to_string(c));
  }
  return true;
}

std::string cProcessingRows::Text(int r, int c) const { return TextOf(Row(r), c); }

void cProcessingRows::Text(int r, int c, std::string_view text) {
  if (PutText(At(r), c, text)) Tell({r, r, c, c, false, {}});
}

const ResultCell& cProcessingRows::Result(int r, int c) const {
  CheckResultColumn(c);
  return Row(r).ResultAt(c);
}

void cProcessingRows::Result(int r, int c, ResultCell cell) {
  CheckResultColumn(c);
  ProcessingRow& row = At(r);
  if (row.Results.empty() && cell.Text.empty() && !cell.Value) return;
  ResultCell& held = row.ResultAt(c);
  cell.Look = held.Look;  // a new value keeps the look
  if (held == cell) return;
  held = std::move(cell);
  Tell({r, r, c, c, false, {}});
}

void cProcessingRows::NumberLook(int r, CellLook look) {
  CellLook& held = At(r).NumberLook;
  if (held == look) return;
  held = look;
  Tell({r, r, pg::colNumber, pg::colNumber, false, {}});
}

void cProcessingRows::Look(int r, int c, CellLook look) {
  CheckResultColumn(c);
  ProcessingRow& row = At(r);
  if (row.Results.empty() && look == CellLook{}) return;
  CellLook& held = row.ResultAt(c).Look;
  if (held == look) return;
  held = look;
  Tell({r, r, c, c, false, {}});
}

void cProcessingRows::Bold(int r, int c, bool bold) {
  CheckResultColumn(c);
  // Row gives a const row, so reading the look allocates nothing; Look then decides whether
  // anything changes.
  CellLook look = Row(r).ResultAt(c).Look;
  look.Bold = bold;
  Look(r, c, look);
}

void cProcessingRows::ClearResults(int first, int last) {
  first = std::max(first, pg::colFirstResult);
  last = std::min(last, pg::colLastResult);
  if (first > last || rows_.empty()) return;
  // The notice spans the first to the last changed row: if only rows 3 and 7 lose a result, rows 3
  // to 7 are told. The starting values mean no row yet.
  int r1 = 0, r2 = -1;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    bool changed = false;
    if (rows_[i].Results.empty()) continue;
    for (int c = first; c <= last; ++c) {
      ResultCell& cell = rows_[i].ResultAt(c);
      if (cell.Text.empty() && !cell.Value) continue;
      cell.Text.clear();
      cell.Value.reset();
      changed = true;
    }
    if (!changed) continue;
    const int r = kFirstRow + static_cast<int>(i);
    if (r2 < r1) r1 = r;
    r2 = r;
  }
  if (r2 >= r1) Tell({r1, r2, first, last, false, {}});
}

int cProcessingRows::Observe(Observer observer) { return observers_.Add(std::move(observer)); }

void cProcessingRows::Forget(int id) { observers_.Forget(id); }

void cProcessingRows::EndUpdate() {
  if (updating_ == 0) return;
  if (--updating_ > 0 || !held_) return;
  // Copied and emptied before the telling, so an observer that changes rows or opens its own
  // Update starts with nothing held.
  const RowsChange change = *held_;
  held_.reset();
  observers_.Tell(change);  // each change held was weighed as it came
}

cProcessingRows& cProcessingRows::Current() {
  if (takeEdits_) takeEdits_();
  return *this;
}

namespace {

// Whether a change touches what an engine's intake reads.
bool Intake(const RowsChange& c) {
  if (c.Structure) return true;
  if (c.LastRow < pg::kFirstDataRow) return false;  // the titles alone
  // Two closed ranges overlap when each starts no later than the other ends: columns 3 to 5 touch
  // 5 to 9, as 3 <= 9 and 5 >= 5.
  const auto touches = [&](int c1, int c2) { return c.FirstCol <= c2 && c.LastCol >= c1; };
  return touches(pg::colNumber, pg::colWorkingIndex) || touches(pg::colPPlunge, pg::colRegimeCode);
}

}  // namespace

// Weighs the change before merging it, because a merged rectangle can cover intake columns that no
// single change touched. The revision therefore moves at once, even inside an Update.
void cProcessingRows::Tell(const RowsChange& change) {
  if (Intake(change)) ++intakeRevision_;
  if (updating_ > 0) {
    if (!held_) {
      // Kept whole, Moved included, so that a lone Reorder still tells its moves at the end.
      held_ = change;
    } else {
      // Changes at row 2, column 4 and at row 5, column 16 merge into rows 2 to 5, columns 4 to
      // 16.
      held_->FirstRow = std::min(held_->FirstRow, change.FirstRow);
      held_->LastRow = std::max(held_->LastRow, change.LastRow);
      held_->FirstCol = std::min(held_->FirstCol, change.FirstCol);
      held_->LastCol = std::max(held_->LastCol, change.LastCol);
      held_->Structure = held_->Structure || change.Structure;
      // Moves told with other changes are no longer moves alone: the rows are shown again.
      held_->Moved.clear();
    }
    return;
  }
  observers_.Tell(change);
}
