#pragma once
// What the data worksheet's row-rewriting Data commands and its answers to the compiler's
// questions ask of their worksheet: the grid's rows read and written a range at a time, its
// cursor and selection, its controller, the texts of the boxes that show the current cell, the
// message line, the Change Format dialog shown, the undo step a command records first, and the
// validation they start or stop. The worksheet implements it; tests hand a fake.
#include <string>
#include <vector>

#include "datasheet/DataSheetCellText.h"
#include "datasheet/DataSheetGridSelection.h"

class cFlexGridInterface;

class cDataSheetDataCommandsLink {
 public:
  virtual ~cDataSheetDataCommandsLink() = default;

  // The grid's first and last data rows and its columns.
  virtual int FirstDataRow() const = 0;
  virtual int LastDataRow() const = 0;
  virtual int GridCols() const = 0;
  // The cells of rows first..last, every column, row by row.
  virtual std::vector<std::vector<std::string>> RowsCells(int first, int last) const = 0;
  // The cells written, in order.
  virtual void WriteCells(const std::vector<DataSheetCellText>& cells) = 0;
  // The rows' colours follow their cells.
  virtual void RecolourRows(const std::vector<int>& rows) = 0;
  // The grid's drawing held back (false) or resumed (true).
  virtual void GridRedraw(bool on) = 0;
  // The grid's cursor and selection; the cursor moved to another row or column; the text of its
  // cell.
  virtual DataSheetGridSelection GridSelection() const = 0;
  virtual void CursorRow(int row) = 0;
  virtual void CursorCol(int col) = 0;
  virtual std::string CursorText() const = 0;
  // Cells c1..c2 of row painted in colour (the cursor left on the row, the selection events
  // held).
  virtual void PaintCells(int row, int c1, int c2, unsigned colour) = 0;
  // The grid's controller (none before the load).
  virtual cFlexGridInterface* GridController() const = 0;
  // The value box's and the cell editor's texts set; site property i (1 the site id, 6 the
  // declination).
  virtual void FormulaText(const std::string& text) = 0;
  virtual void EditorText(const std::string& text) = 0;
  virtual std::string SiteProperty(int i) const = 0;
  // The message line shows text, in colour when one is given.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowMessage(const std::string& text, int colour) = 0;
  // The Change Format dialog shown (afresh) with caption, proposing the worksheet's data format.
  virtual void ShowFormatConversion(const std::string& caption) = 0;

  // Every data row copied into the undo record for action (the Undo command shown); the
  // identifiers of rows first..last copied into it; the Undo command (with its separator) shown
  // or hidden.
  virtual void RecordUndoOfAllRows(const std::string& action) = 0;
  virtual void RecordUndoOfIds(int first, int last) = 0;
  virtual void ShowUndoCommand(bool visible) = 0;

  // Row validation (Edit > Data Validation): whether it is on; switched on when it is off.
  virtual bool RowValidationOn() const = 0;
  virtual void SwitchRowValidationOn() = 0;
  virtual bool ValidateDataRows(int first, int last) = 0;
  virtual void ForgetValidity() = 0;
  // The running validation pass stops at row (a question was cancelled).
  virtual void CancelValidationAt(int row) = 0;
  // Row compiled again from column on, whatever its state; a refusal said on the message line.
  virtual void CompileRowFrom(int row, int column) = 0;

  // The cell the Active Cell frame describes: its format, type and column; the frame's type,
  // format and object boxes filled from it.
  virtual void DescribeCell(const std::string& format, const std::string& type, int col) = 0;
  virtual void ShowCellDescription() = 0;
  // The plane and line lists show the data format's two digits (list indexes 0..3).
  virtual void ShowDataFormat(int planeIndex, int lineIndex) = 0;
  // The grid's data label redrawn.
  virtual void RefreshGridDataLabel() = 0;
  // The grid takes the focus when the worksheet is shown.
  virtual void FocusGridIfShown() = 0;
};
