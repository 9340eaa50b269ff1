#pragma once
// The data worksheet's one-level undo record: what the last undoable command changed, with what
// Undo needs to put it back (a copy of the grid's data rows, the rows a command inserted, the
// Active Cell text before a paste, the site properties before a paste).
#include <array>
#include <string>
#include <vector>

#include "datasheet/cDataSheetUndoLink.h"

namespace forms {
class Grid;
}  // namespace forms

class cDataSheetUndo {
 public:
  explicit cDataSheetUndo(cDataSheetUndoLink& ws) : ws_(ws) {}
  cDataSheetUndo(const cDataSheetUndo&) = delete;
  cDataSheetUndo& operator=(const cDataSheetUndo&) = delete;

  // The command the record undoes: "" (none), "FgData", "DataValidation", "FormatConversion"
  // (every column of the data rows copied), "ResetId" (identifier and sort key copied),
  // "InsertRow" (rows inserted), "DeleteRow" (every cell and row height of the grid, before a
  // deletion), "AllProperties" (site properties pasted).
  const std::string& Action() const { return action_; }

  // Copies every column of the rows below the header, for action.
  void RecordAllRows(const forms::Grid& grid, const std::string& action);
  // Copies the identifier and its sort key of rows first..last, for a Reset Id.
  void RecordIds(const forms::Grid& grid, int first, int last);
  // The whole grid before Delete Row(s): every cell, every row height, and the cursor.
  void RecordDeletion(const forms::Grid& grid);
  bool IsDeletion() const { return action_ == "DeleteRow"; }
  // count rows inserted at row (an appended file's rows are also kept as the file's step).
  void RecordInsertedRows(int row, int count);
  void RecordAppendedFile(int row, int count);
  // The Active Cell text before a paste into it.
  void RecordFormula(const std::string& text) { formula_ = text; }
  // The site properties before a paste over them; Undo puts them back until a key is typed in a
  // site property box.
  void RecordProperties(const std::array<std::string, 16>& properties);
  bool PropertiesPasted() const { return propertiesPasted_; }
  void ClearPropertiesPaste() { propertiesPasted_ = false; }

  // Whether the copy of the grid can be put back: the record is a copy and the grid has the rows
  // it had when the copy was taken.
  bool CopyFits(int gridRows) const;
  bool IsIdCopy() const { return action_ == "ResetId"; }
  // The copied row i (0: the first row below the header), or nullptr past the copy.
  const std::vector<std::string>* CopiedRow(std::size_t i) const;
  int InsertedRow() const { return insertedRow_[0]; }
  int InsertedCount() const { return insertedCount_[0]; }
  // The appended file's step ("InsertRow" after a file was appended, "" before).
  const std::string& FileStep() const { return fileStep_[0]; }
  const std::string& Formula() const { return formula_; }
  const std::string& Property(int i) const { return properties_.at(static_cast<std::size_t>(i)); }

  // Edit > Undo: the last recorded grid step when the grid has the focus (a copy only onto
  // the rows it was taken from; inserted rows deleted), else the value box, the cell editor, the
  // pasted site properties or the site-property box with the focus.
  void Undo();

  // After a grid Undo: nothing is left to undo.
  void ClearGridStep();
  void ClearInsertedRow() { insertedRow_[0] = 0; }
  void ClearFormula() { formula_.clear(); }
  // Rows were inserted, deleted, sorted or moved: a grid step could write rows to other places
  // and is dropped (true); a properties step stays.
  bool DropGridStep();

 private:
  cDataSheetUndoLink& ws_;
  std::string action_;
  std::vector<std::vector<std::string>> grid_;
  // Row count of the grid when the copy was taken (-1: no copy).
  int gridRows_ = -1;
  // Before a deletion: the heights of the rows below the header, and the cursor.
  std::vector<int> heights_;
  int row_ = 0, col_ = 0;
  std::array<std::string, 1> fileStep_{};
  std::array<int, 1> insertedRow_{};
  std::array<int, 1> insertedCount_{};
  std::string formula_;
  std::array<std::string, 16> properties_{};
  bool propertiesPasted_ = false;
};
