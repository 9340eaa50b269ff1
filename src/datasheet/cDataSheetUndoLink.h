#pragma once
// What the data worksheet's undo record asks of its worksheet when Edit > Undo runs: the grid's
// size and cursor, the cells and row heights it writes back, the texts it puts back into the
// value box, the cell editor and the site properties, which of them has the focus, and the
// worksheet's answers to a restored or removed row. The worksheet
// implements it; tests hand a fake.
#include <functional>
#include <string>
#include <vector>

class cDataSheetUndoLink {
 public:
  virtual ~cDataSheetUndoLink() = default;

  // The grid's rows (the header included), its first and last data rows.
  virtual int GridRows() const = 0;
  virtual int FirstDataRow() const = 0;
  virtual int LastDataRow() const = 0;
  // A cell's text written; row's cells from column 0 on written from cells (those past the
  // grid's columns left out); a row's height written.
  virtual void CellText(int row, int col, const std::string& text) = 0;
  virtual void RowCells(int row, const std::vector<std::string>& cells) = 0;
  virtual void RowHeight(int row, int height) = 0;
  // The grid's cursor: its row, column and the text of its cell; moved to another row (the
  // selection left as it is); placed on one cell (the selection that cell alone).
  virtual int CursorRow() const = 0;
  virtual void CursorRow(int row) = 0;
  virtual int CursorCol() const = 0;
  virtual std::string CursorText() const = 0;
  virtual void PlaceCursor(int row, int col) = 0;
  // Runs what with the grid's cell events from code held (a move there validates nothing).
  virtual void WithCellEventsHeld(const std::function<void()>& what) = 0;
  // The grid's drawing held back (false) or resumed (true).
  virtual void GridRedraw(bool on) = 0;
  // The value box's text, set, and its last edit undone.
  virtual std::string FormulaText() const = 0;
  virtual void FormulaText(const std::string& text) = 0;
  virtual void UndoFormulaEdit() = 0;
  // The cell editor's text set.
  virtual void EditorText(const std::string& text) = 0;
  // Site property i (0..15) set, and the last edit of its box undone.
  virtual void SiteProperty(int i, const std::string& text) = 0;
  virtual void UndoSitePropertyEdit(int i) = 0;

  // Which control has the focus (as the worksheet's focus events left it).
  virtual bool GridHasFocus() const = 0;
  virtual bool FormulaHasFocus() const = 0;
  virtual bool EditorHasFocus() const = 0;
  virtual bool PropertyHasFocus(int i) const = 0;

  // The Edit menu's Undo command (and its separator) shown or hidden; its caption switched
  // between "Undo" and "Redo".
  virtual void ShowUndoCommand(bool visible) = 0;
  virtual void ToggleUndoCaption() = 0;

  // Row r of the grid was written back from the copy: its colours follow its state.
  virtual void RowRestored(int r) = 0;
  // The data rows were changed by Undo: unsaved, not transferred, no longer known valid.
  virtual void RowsRewritten() = 0;
  // The rows' validity is no longer known.
  virtual void ForgetValidity() = 0;
  // Deletes the grid's current row as Edit > Delete Row does (recording no step of its own).
  virtual void DeleteCurrentRow() = 0;
  // The rows of a deletion are back: counts, nets and the Active Cell follow, the data are
  // unsaved and not transferred.
  virtual void DeletionUndone() = 0;
};
