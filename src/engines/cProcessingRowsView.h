#pragma once
// The processing grid as a view of the worksheet's rows (cProcessingRows). What the rows tell
// as changed is written into the grid's cells, those cells only (a refill lays the rows out
// again; a reorder moves the grid's rows, their cells' formats with them); the colour and weight
// of each row's number and of its result cells are the rows' own too. The rows' column
// titles show in the grid's last fixed row. What the user or a command writes into the grid is the rows' own: the rows take the
// grid's edits when they are next asked for (RowsOf), a column whose texts changed read back
// once, the whole grid after its rows changed (a sort, rows added or removed). The grid's last
// row is its footer, no row of the model: it shows no value (its mark "Footer" aside), and the
// columns a change touches are blank in it.
//
// The grid takes the column layouts the rows are told (a tab's engine lays its columns out), and
// the rows ask the view for the grid's edits when an engine reads them (cProcessingRows::Current).
//
// The worksheet owns the rows and their view; a command of the worksheet asks for the rows its
// grid shows:
//   if (cProcessingRows* rows = cProcessingRowsView::RowsOf(grid)) ...
#include <vector>

#include "engines/cProcessingRows.h"

namespace forms {
class Grid;
}

class cProcessingRowsView {
 public:
  cProcessingRowsView(cProcessingRows& rows, forms::Grid& grid);
  ~cProcessingRowsView();
  cProcessingRowsView(const cProcessingRowsView&) = delete;
  cProcessingRowsView& operator=(const cProcessingRowsView&) = delete;

  // The rows a grid shows, with the grid's own edits taken (nullptr: the grid shows no rows).
  static cProcessingRows* RowsOf(const forms::Grid& grid);

  // Gives the grid's edits made since the last look to the rows.
  void TakeEdits();

 private:
  void Show(const RowsChange& change);
  // Gives the columns the widths a layout sets.
  void ShowLayout(const ColumnLayout& layout);
  // Writes the titles of columns c1 to c2.
  void ShowTitles(int c1, int c2);
  // Moves the grid's rows as the rows moved (false: the grid is not in step with the rows, and
  // is to be laid out again).
  bool ShowMoves(const std::vector<int>& moved);
  // Lays the grid's rows out for the model's rows and the footer, and writes every cell.
  void ShowAll();
  // Whether the looks of column c's cells are the rows' own (the numbers and the results).
  static bool OwnsLooks(int c);
  // Gives number or result cell (r, c) of the grid the look the rows hold for it.
  void ShowLook(int r, int c);
  // Remembers the grid's texts as seen: column c, or every column and the number of rows.
  void Seen(int c);
  void SeenAll();
  // Whether the grid's texts of column c, and a result column's formats, are as last seen.
  bool InStep(int c) const;
  // Notes the grid's revision when every column is in step: until it grows, the rows have no
  // edit to take.
  void NoteWholeInStep(int cols);
  // The look the grid gives cell (r, c).
  CellLook LookIn(int r, int c) const;
  // Takes the look of result cell (r, c) from the grid into a row being read.
  void TakeLook(ProcessingRow& row, int r, int c) const;

  cProcessingRows& rows_;
  forms::Grid& grid_;
  int observer_ = 0, layoutObserver_ = 0;
  bool taking_ = false;  // the rows take the grid's edits: their reports are no news to the grid
  // The grid's text and format revisions of each column and its number of rows when last in step.
  std::vector<unsigned long long> seen_, seenFormat_;
  int seenRows_ = -1;
  static constexpr unsigned long long kNotInStep = ~0ULL;
  unsigned long long wholeInStep_ = kNotInStep;  // the grid's revision when every column was in step
};
