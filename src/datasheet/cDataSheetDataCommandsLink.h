#pragma once
// What the data worksheet's row-rewriting Data commands and its answers to the compiler's
// questions ask of their worksheet: the grid and its controller, the texts of the boxes that show
// the current cell, the message line, the Change Format dialog shown, the undo record a command
// fills first, and the validation they start or stop. The worksheet implements it; tests hand a
// fake.
#include <functional>
#include <string>

class cDataSheetUndo;
class cFlexGridInterface;
namespace forms {
class Grid;
}  // namespace forms

class cDataSheetDataCommandsLink {
 public:
  virtual ~cDataSheetDataCommandsLink() = default;

  virtual forms::Grid& DataGrid() = 0;
  virtual int LastDataRow() const = 0;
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
  // Row compiled again from column on, whatever its state; a refusal said on the message line.
  virtual void CompileRowFrom(int row, int column) = 0;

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
