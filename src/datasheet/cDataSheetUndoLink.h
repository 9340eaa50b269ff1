#pragma once
// What the data worksheet's undo record asks of its worksheet when Edit > Undo runs: the grid,
// the texts it puts back into the value box, the cell editor and the site properties, which of
// them has the focus, and the worksheet's answers to a restored or removed row. The worksheet
// implements it; tests hand a fake.
#include <string>

namespace forms {
class Grid;
}  // namespace forms

class cDataSheetUndoLink {
 public:
  virtual ~cDataSheetUndoLink() = default;

  virtual forms::Grid& DataGrid() = 0;
  virtual int LastDataRow() const = 0;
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
