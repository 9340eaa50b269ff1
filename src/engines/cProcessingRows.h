#pragma once
// The processing worksheet's data rows as values: one ProcessingRow per data row (a datum, or
// each plane of a two-plane datum), in the order the worksheet shows them, numbered as the
// processing grid numbers them (the first data row is ProcessingGridColumns::kFirstDataRow; the
// footer row under the data is no row of the model). A row holds the datum's values as the
// data worksheet compiled them, the selection mark the subset tree gives it, and the result
// columns the engines write.
//
// The rows hold the column titles too (the grid shows them in its last fixed row).
//
// Observers hear every change after it happened, as the rectangle of rows and columns it
// touched (grid numbering, the titles' row included); a change of the rows themselves (filled,
// reordered) is said as such.
// Changes made between BeginUpdate and EndUpdate are told once, as the rectangle holding them all.
//
//   cProcessingRows rows;
//   const int id = rows.Observe([](const RowsChange& c) { ... });
//   rows.Assign(std::move(filled));              // one structural change
//   rows.Mark(2, true);                          // rows 2..2, column colSelected
//   rows.NumberLook(2, {0xFF, true});            // rows 2..2, column colNumber
//   rows.Title(ProcessingGridColumns::colMisfit, "Alpha");  // the titles' row, that column
//   for (const int r : rows.SelectedRows()) ...  // the rows an engine takes in
//
// An engine's intake keys on IntakeRevision, which moves whenever what an intake reads changes.
// A tab's engine lays the columns out with Lay; the view applies the layout at once.
#include "engines/ObserverList.h"
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "datamodel/GridColumns.h"
#include "engines/ColumnLayout.h"

// How a result cell shows: its text colour (0: the grid's own) and whether it is bold.
struct CellLook {
  std::uint32_t Fore = 0;
  bool Bold = false;
  bool operator==(const CellLook&) const = default;
};

// One cell of an engine's result columns: the text shown, the number it shows when it is one,
// and how it shows.
struct ResultCell {
  ResultCell() = default;
  ResultCell(std::string text, std::optional<double> value = std::nullopt)
      : Text(std::move(text)), Value(value) {}
  std::string Text;
  std::optional<double> Value;
  CellLook Look;
  bool operator==(const ResultCell&) const = default;
};

// The selection mark of a row: none for a row without a datum; shown as "", "False" and "True".
enum class RowMark : unsigned char { None, Unselected, Selected };

struct ProcessingRow {
  // The number shown in the fixed column (1 for the first row; renumbered by a sort).
  std::string Number;
  // The row key: the row's number when filled, carried along by a sort (>= 1; 0 when none).
  int Key = 0;
  // The selection mark as the subset tree writes it.
  RowMark Mark = RowMark::None;
  // How the row's number shows: the colour of its subset, bold, while the subset tree selects
  // the row (the grid's own otherwise). The engines draw the row's datum in that colour.
  CellLook NumberLook;
  std::string Id;          // identifier ("F1", "F2-a" and "F2-b" for two planes)
  std::string Type;        // data type code, "1" to "12"
  // Orientations: "dip/dip direction" of the plane and "plunge/azimuth" of the line, degrees
  // (for lineaments, types 11 and 12, the azimuth and the length).
  std::string Plane, Line;
  std::string Sense;       // slip-sense or structure code ("N", "I", "TJ", ...)
  std::string Confidence;  // confidence level code
  std::string Weight;      // weight factor, dimensionless, >= 0
  std::string Activation;  // activation type code, "0" to "6"
  std::string Striae;
  std::string InputIndex, TempIndex, WorkingIndex;  // subset indexes, "set,subset"
  std::string Comments;
  // Compiled vectors: p, b, t plunge and azimuth, SHmax, Shmin (degrees), R', regime code.
  std::array<std::string, 10> Compiled;
  int Link = 0;            // the data worksheet's row of the datum
  std::string Undo;        // the working index before the last index change
  std::string IdSortKey;
  // Result columns colFirstResult to colLastResult (none held until one is written: a row costs
  // nothing for them until then), then the two failure columns.
  std::vector<ResultCell> Results;
  std::string Nfailure, Tfailure;
  // The worksheet hides the row (its subset unticked while such rows are not shown): no engine
  // takes it in, marked or not.
  bool Hidden = false;

  bool Selected() const { return Mark == RowMark::Selected; }
  // Whether the row holds a datum (it has a mark).
  bool HoldsDatum() const { return Mark != RowMark::None; }
  // Result column c (colFirstResult to colLastResult); empty when none was written.
  const ResultCell& ResultAt(int c) const;
  ResultCell& ResultAt(int c);
  // The compiled value of grid column c (colPPlunge to colRegimeCode).
  const std::string& CompiledAt(int c) const {
    return Compiled[static_cast<std::size_t>(c - ProcessingGridColumns::colPPlunge)];
  }
};

// A change of the rows: rows FirstRow to LastRow, columns FirstCol to LastCol (grid numbering;
// the titles' row is cProcessingRows::kTitleRow); Structure when the rows themselves were
// replaced, added, removed or reordered (the rectangle then spans every row and column). A
// reorder alone says where each row came from: Moved[i] is the former place (from 0) of the row
// now at place i; empty for any other change.
struct RowsChange {
  int FirstRow = 0, LastRow = -1, FirstCol = 0, LastCol = -1;
  bool Structure = false;
  std::vector<int> Moved;
  bool operator==(const RowsChange&) const = default;
};

class cProcessingRows {
 public:
  using Observer = ObserverList<const RowsChange&>::Observer;
  static constexpr int kFirstRow = ProcessingGridColumns::kFirstDataRow;
  // The grid row that shows the column titles.
  static constexpr int kTitleRow = ProcessingGridColumns::kFixedRows - 1;

  // --- rows -------------------------------------------------------------------------------------
  int Count() const { return static_cast<int>(rows_.size()); }
  int FirstRow() const { return kFirstRow; }
  int LastRow() const { return kFirstRow + Count() - 1; }
  bool Holds(int r) const { return r >= kFirstRow && r <= LastRow(); }
  // Row r (grid numbering); throws std::out_of_range when there is no such row.
  const ProcessingRow& Row(int r) const;
  const std::vector<ProcessingRow>& Rows() const { return rows_; }

  // Replaces every row (a structural change).
  void Assign(std::vector<ProcessingRow> rows);

  // The first row holding each row key (keys >= 1), as a sort leaves them.
  std::unordered_map<int, int> FirstRowOfKey() const;

  // Puts the rows in a new order, order[i] being the place (from 0) of the row to come at place i
  // (a permutation of the places; std::invalid_argument for any other list), and numbers them
  // again from 1 in their new order. One structural change, told with the moves.
  void Reorder(const std::vector<int>& order);

  // --- selection --------------------------------------------------------------------------------
  // Row r's mark, as the subset tree gives it.
  void Mark(int r, bool selected);
  // The rows marked selected, in order.
  std::vector<int> SelectedRows() const;
  // The rows an engine takes in: those marked selected that the worksheet shows, in order.
  std::vector<int> TakenRows() const;
  // Whether the worksheet hides row r (a change of the marks' column, which an intake reads).
  void Hide(int r, bool hidden);
  // How row r's number shows (a change of column colNumber).
  void NumberLook(int r, CellLook look);

  // --- cells ------------------------------------------------------------------------------------
  // The text of grid column c of row r, and its setting (every column of the processing grid;
  // a number column that is not a number holds 0). A result set to a new text this way holds no
  // number; set to the text it holds, it keeps its number.
  std::string Text(int r, int c) const;
  void Text(int r, int c, std::string_view text);

  // The same on a row value (false: the text was already there); std::out_of_range for a column
  // the processing grid does not have.
  static std::string TextOf(const ProcessingRow& row, int c);
  // The same as a view of the row's own text, or of scratch holding it.
  static std::string_view TextViewOf(const ProcessingRow& row, int c, std::string& scratch);
  // Whether column c of a row reads text (as TextOf gives it), without making its text.
  static bool Reads(const ProcessingRow& row, int c, std::string_view text);
  static bool PutText(ProcessingRow& row, int c, std::string_view text);

  // Result column c (colFirstResult to colLastResult) of row r; a cell given keeps the look held.
  const ResultCell& Result(int r, int c) const;
  void Result(int r, int c, ResultCell cell);
  // How result column c of row r shows, and its weight alone. A new text or a cleared column
  // keeps the look: an engine sets it, or takes it off, itself.
  void Look(int r, int c, CellLook look);
  void Bold(int r, int c, bool bold);
  // Empties result columns first to last (within colFirstResult to colLastResult) of every row.
  void ClearResults(int first, int last);

  // --- titles -----------------------------------------------------------------------------------
  // The title of grid column c (every column of the processing grid; std::out_of_range for
  // another), and its setting (a change of the titles' row in that column).
  const std::string& Title(int c) const;
  void Title(int c, std::string_view text);
  // Empties every title (the grid cleared whole shows none).
  void ClearTitles();

  // The text the grid shows in row r, column c: a title, a row's text, the footer's mark under
  // the rows; no text in any other cell.
  std::string Shown(int r, int c) const;
  // The same without a copy: a view of the text the rows hold, or of scratch holding it (valid
  // until the rows or scratch change).
  std::string_view ShownView(int r, int c, std::string& scratch) const;

  // --- what an intake reads -------------------------------------------------------------------
  // A number that moves on every change of what an engine's intake reads: the rows filled or
  // reordered, a row's mark or number look, the text of a data column (row key to working index,
  // the kinematic axes and the regime). Results, titles, comments and the other columns the
  // engines write or no intake reads leave it.
  unsigned long long IntakeRevision() const { return intakeRevision_; }

  // --- edits held by a view ---------------------------------------------------------------------
  // A view that takes its user's edits into the rows only when asked hands the asking here, and
  // takes it back as it goes (the last view to hand one is asked). Current asks it, then gives
  // the rows as the user left them: an engine reads the rows this way before it takes them in.
  void EditsFrom(const void* view, std::function<void()> take) {
    editsView_ = view;
    takeEdits_ = std::move(take);
  }
  void ForgetEdits(const void* view) {
    if (editsView_ != view) return;
    editsView_ = nullptr;
    takeEdits_ = nullptr;
  }
  cProcessingRows& Current();

  // --- column layout ----------------------------------------------------------------------------
  // Declares how the columns show; the layout observers apply it at once (it is no change of the
  // rows, and no Update scope holds it back).
  using LayoutObserver = ObserverList<const ColumnLayout&>::Observer;
  void Lay(const ColumnLayout& layout) const { layouts_.Tell(layout); }
  int ObserveLayout(LayoutObserver observer) { return layouts_.Add(std::move(observer)); }
  void ForgetLayout(int id) { layouts_.Forget(id); }

  // --- observers --------------------------------------------------------------------------------
  // Adds an observer; returns its id for Forget.
  int Observe(Observer observer);
  void Forget(int id);
  // Holds the changes back until the matching EndUpdate, which tells them as one.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // Holds the changes of a scope as one.
  class Update {
   public:
    explicit Update(cProcessingRows& rows) : rows_(rows) { rows_.BeginUpdate(); }
    ~Update() { rows_.EndUpdate(); }
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

   private:
    cProcessingRows& rows_;
  };

 private:
  ProcessingRow& At(int r);
  void Tell(const RowsChange& change);

  std::vector<ProcessingRow> rows_;
  std::vector<std::string> titles_ = std::vector<std::string>(ProcessingGridColumns::kCols);
  ObserverList<const RowsChange&> observers_;
  ObserverList<const ColumnLayout&> layouts_;
  std::function<void()> takeEdits_;
  const void* editsView_ = nullptr;
  unsigned long long intakeRevision_ = 0;
  int updating_ = 0;
  std::optional<RowsChange> held_;
};
