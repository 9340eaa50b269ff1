#pragma once
// What the data worksheet's Edit commands (Cut, Copy, Paste, Copy All Properties) ask of their
// worksheet: the grid's selection, the text of a grid block and a paste into the grid, the texts
// and selected texts of the boxes they act on, which control has the focus, a net's picture on
// the clipboard, the undo record a paste fills first, and what follows a change of the rows
// (validation, the nets, the message line). The worksheet implements it; tests hand a fake.
#include <optional>
#include <string>

#include "datasheet/DataSheetBox.h"
#include "datasheet/DataSheetGridSelection.h"

class cDataSheetUndo;

// The rows a paste into the grid wrote (first..last).
struct DataSheetPastedRows {
  int first = 0, last = 0;
};

class cDataSheetClipboardLink {
 public:
  virtual ~cDataSheetClipboardLink() = default;

  // The grid's rows (the header included), its last data row, its cursor row and selection.
  virtual int GridRows() const = 0;
  virtual int LastDataRow() const = 0;
  virtual int CursorRow() const = 0;
  virtual DataSheetGridSelection GridSelection() const = 0;
  // The text of the grid block from (r1, c1) to (r2, c2), as cDataSheetClipboard::BlockText
  // makes it.
  virtual std::string GridBlockText(int r1, int c1, int r2, int c2) const = 0;
  // text pasted at the grid's cursor, as cDataSheetClipboard::PasteIntoGrid pastes it; the rows
  // written, none when nothing was.
  virtual std::optional<DataSheetPastedRows> PasteIntoGrid(const std::string& text) = 0;
  // A box's whole text and its selected text, read and replaced.
  virtual std::string BoxText(DataSheetBox box) const = 0;
  virtual void BoxText(DataSheetBox box, const std::string& text) = 0;
  virtual std::string SelectedText(DataSheetBox box) const = 0;
  virtual void ReplaceSelectedText(DataSheetBox box, const std::string& text) = 0;

  // Which control has the focus: a net (1, 2; 0 when neither), the grid, the value box, the cell
  // editor, site-property box i.
  virtual int NetWithFocus() const = 0;
  virtual bool GridHasFocus() const = 0;
  virtual bool FormulaHasFocus() const = 0;
  virtual bool EditorHasFocus() const = 0;
  virtual bool PropertyHasFocus(int i) const = 0;
  // The picture of net 1 or 2 put on the clipboard.
  virtual void NetToClipboard(int net) = 0;

  // The grid's selection extended down to row (the selection events held).
  virtual void ExtendSelectionTo(int row) = 0;
  // Empties the input cells of the grid's selection.
  virtual void ClearGridSelection() = 0;
  // The Paste command enabled when the clipboard holds a text.
  virtual void RefreshPasteCommand() = 0;

  // The undo record, and the Undo command (with its separator) shown or hidden.
  virtual cDataSheetUndo& UndoRecord() = 0;
  virtual void ShowUndoCommand(bool visible) = 0;
  // Every data row copied into the undo record for action, the Undo command shown.
  virtual void RecordUndoOfAllRows(const std::string& action) = 0;

  // The data rows changed: unsaved and not transferred to the processing worksheet.
  virtual void MarkDataModified() = 0;
  // Row validation is on (Edit > Data Validation); the rows' validity is no longer known.
  virtual bool RowValidationOn() const = 0;
  virtual void ForgetValidity() = 0;
  // Validates rows first..last; true when all are valid.
  virtual bool ValidateDataRows(int first, int last) = 0;
  // The worksheet's message line.
  virtual void ShowMessage(const std::string& text) = 0;
  // The global net redrawn from the rows; the Active Cell frame and the row's net redrawn for
  // row.
  virtual void RefreshGlobalNet() = 0;
  virtual void RefreshActiveRow(int row) = 0;
};
