#pragma once
// What the data worksheet's row-rewriting Data commands and its answers to the compiler's
// questions ask of their worksheet: the grid and its controller, the boxes that show the current
// cell, the Change Format dialog, the undo record a command fills first, and the validation they
// start or stop. The worksheet implements it; tests hand a fake.
#include <functional>
#include <string>

class cDataSheetUndo;
class cFlexGridInterface;
class frmDialog_DataFormatConversion;
namespace forms {
class Grid;
class TextBox;
}  // namespace forms

class cDataSheetDataCommandsLink {
 public:
  virtual ~cDataSheetDataCommandsLink() = default;

  virtual forms::Grid& DataGrid() = 0;
  virtual int LastDataRow() const = 0;
  // The grid's controller (none before the load).
  virtual cFlexGridInterface* GridController() const = 0;
  // The value box, the cell editor, site-property box i and the message line.
  virtual forms::TextBox& FormulaBox() = 0;
  virtual forms::TextBox& EditorBox() = 0;
  virtual forms::TextBox& PropertyBox(int i) = 0;
  virtual forms::TextBox& MessageLine() = 0;
  // The Change Format dialog and the worksheet's default value i (2: the data format).
  virtual frmDialog_DataFormatConversion* FormatConversionDialog() const = 0;
  virtual const std::string& DefaultValues(int i) const = 0;

  // The undo record; every data row copied into it for action (the Undo command shown); the
  // Undo command (with its separator) shown or hidden.
  virtual cDataSheetUndo& UndoRecord() = 0;
  virtual void RecordUndoOfAllRows(const std::string& action) = 0;
  virtual void ShowUndoCommand(bool visible) = 0;

  // Row validation (Edit > Data Validation): whether it is on; switched on when it is off.
  virtual bool RowValidationOn() const = 0;
  virtual void SwitchRowValidationOn() = 0;
  virtual bool ValidateDataRows(int first, int last) = 0;
  virtual void ForgetValidity() = 0;
  // The running validation pass stops at row (a question was cancelled).
  virtual void CancelValidationAt(int row) = 0;

  // Runs what with the grid's selection events held.
  virtual void WithSelectionEventsHeld(const std::function<void()>& what) = 0;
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
