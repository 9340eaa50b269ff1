/*
 * Keeps one undo record in memory and writes it back through the worksheet link. The Record
 * methods fill it before or after a command, and the action text decides how the stored rows are
 * read later. Undo picks its branch by where the focus is, then restores cells, deletes inserted
 * rows or puts texts back. Grid steps share one action and one copy, so a new grid recording
 * replaces the previous one, while the formula text and the pasted properties are held beside
 * them.
 */
#include "datasheet/cDataSheetUndo.h"

#include "datasheet/DataGridColumns.h"
#include "platform/forms/Grid.h"

using namespace DataGridColumns;

void cDataSheetUndo::RecordAllRows(const forms::Grid& grid, const std::string& action) {
  grid_.clear();
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
    std::vector<std::string> row;
    row.reserve(static_cast<std::size_t>(grid.Cols()));
    for (int c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
    grid_.push_back(std::move(row));
  }
  action_ = action;
  // This is the full count, fixed rows included: with 1 fixed row and 10 rows in all, the copy
  // holds 9 rows and this holds 10.
  gridRows_ = grid.Rows();
}

void cDataSheetUndo::RecordDeletion(const forms::Grid& grid) {
  // Runs first because it replaces the copy and sets the action; the heights then follow the same
  // row order, so one index serves both.
  RecordAllRows(grid, "DeleteRow");
  heights_.clear();
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) heights_.push_back(grid.RowHeight(r));
  row_ = grid.Row();
  col_ = grid.Col();
}

void cDataSheetUndo::RecordIds(const forms::Grid& grid, int first, int last) {
  grid_.clear();
  for (int r = first; r <= last; ++r) grid_.push_back({grid.TextMatrix(r, colId), grid.TextMatrix(r, colIdSortKey)});
  action_ = "ResetId";
  gridRows_ = grid.Rows();
}

// gridRows_ keeps its old value here, but CopyFits tests the action first, so an insertion is not
// taken for a copy.
void cDataSheetUndo::RecordInsertedRows(int row, int count) {
  action_ = "InsertRow";
  grid_.clear();
  insertedRow_[0] = row;
  insertedCount_[0] = count;
}

void cDataSheetUndo::RecordAppendedFile(int row, int count) {
  fileStep_[0] = "InsertRow";
  insertedRow_[0] = row;
  insertedCount_[0] = count;
  action_ = "InsertRow";
}

void cDataSheetUndo::RecordProperties(const std::array<std::string, 16>& properties) {
  properties_ = properties;
  action_ = "AllProperties";
  propertiesPasted_ = true;
}

bool cDataSheetUndo::CopyFits(int gridRows) const {
  const bool copy = action_ == "FgData" || action_ == "ResetId" || action_ == "FormatConversion" ||
                    action_ == "DataValidation" || action_ == "DeleteRow";
  return copy && gridRows_ == gridRows;
}

// The pointer leads into the stored copy and holds only until the next recording or clearing.
const std::vector<std::string>* cDataSheetUndo::CopiedRow(std::size_t i) const {
  return i < grid_.size() ? &grid_[i] : nullptr;
}

void cDataSheetUndo::ClearGridStep() {
  action_.clear();
  grid_.clear();
  heights_.clear();
  gridRows_ = -1;
}

bool cDataSheetUndo::DropGridStep() {
  // A properties paste shares action_ with the grid steps but does not depend on row positions, so
  // it survives.
  if (action_.empty() || action_ == "AllProperties") return false;
  ClearGridStep();
  insertedRow_[0] = 0;
  insertedCount_[0] = 0;
  return true;
}

void cDataSheetUndo::Undo() {
  // Redraw comes back only at the end of the method, so a branch added here must not return early.
  ws_.GridRedraw(false);
  if (ws_.GridHasFocus()) {
    const int first = ws_.FirstDataRow(), last = ws_.LastDataRow();
    const int rows = ws_.GridRows();
    // A copy is restored only onto the rows it was taken from.
    if (IsDeletion() && CopyFits(rows)) {
      // Every row below the header goes back as it was: the deleted rows in their places with
      // their ids, inputs, compiled values and indexes, shown again, the others as they were.
      ws_.WithCellEventsHeld([&] {
        for (int r = first; r < rows; ++r) {
          // Index 0 is the first copied row, so this offset is right only while FirstDataRow is
          // the row where the copy began.
          const auto i = static_cast<size_t>(r - first);
          const std::vector<std::string>* copied = CopiedRow(i);
          if (!copied) break;
          ws_.RowCells(r, *copied);
          if (i < heights_.size()) ws_.RowHeight(r, heights_[i]);
          // The last data row is asked for again on each pass, since last was read before any row
          // was restored.
          if (r <= ws_.LastDataRow()) ws_.RowRestored(r);
        }
        ws_.PlaceCursor(row_, col_);
      });
      ws_.DeletionUndone();
    } else if (CopyFits(rows)) {
      // The recolouring moves the cursor: those moves are not the user's and validate nothing.
      ws_.WithCellEventsHeld([&] {
        const bool ids = IsIdCopy();
        for (int r = first; r <= last; ++r) {
          const std::vector<std::string>* copied = CopiedRow(static_cast<size_t>(r - first));
          if (!copied) break;
          const std::vector<std::string>& saved = *copied;
          if (ids) {
            if (saved.size() >= 2) {
              ws_.CellText(r, colId, saved[0]);
              ws_.CellText(r, colIdSortKey, saved[1]);
            }
            continue;
          }
          ws_.RowCells(r, saved);
          ws_.RowRestored(r);
        }
      });
      ws_.RowsRewritten();
    } else if (Action() == "InsertRow") {
      const int row = InsertedRow(), count = InsertedCount();
      if (row >= first && row <= last) {
        ws_.CursorRow(row);
        // The cursor is set once, so this relies on the next row moving up after each deletion:
        // row 5 with count 3 removes the former rows 5, 6 and 7.
        for (int k = 0; k < count; ++k) ws_.DeleteCurrentRow();
      }
      ClearInsertedRow();
      ws_.ForgetValidity();
    }
    ws_.ShowUndoCommand(false);
    ClearGridStep();
  } else if (ws_.FormulaHasFocus()) {
    // An empty recorded text counts as no record and leads to the other branch.
    if (!Formula().empty()) {
      ws_.FormulaText(Formula());
      ws_.ShowUndoCommand(false);
      ClearFormula();
    } else {
      ws_.UndoFormulaEdit();
    }
    if (ws_.CursorCol() <= colComments && ws_.CursorRow() >= ws_.FirstDataRow())
      ws_.CellText(ws_.CursorRow(), ws_.CursorCol(), ws_.FormulaText());
    ws_.ToggleUndoCaption();
  } else if (ws_.EditorHasFocus()) {
    ws_.EditorText(ws_.CursorText());
    ClearPropertiesPaste();
    ws_.ShowUndoCommand(false);
  } else if (PropertiesPasted()) {
    for (int i = 0; i <= 15; ++i) ws_.SiteProperty(i, Property(i));
    ClearPropertiesPaste();
    ws_.ShowUndoCommand(false);
  } else {
    for (int i = 1; i <= 15; ++i)
      if (ws_.PropertyHasFocus(i)) {
        ws_.UndoSitePropertyEdit(i);
        ws_.ToggleUndoCaption();
        break;
      }
  }
  ws_.GridRedraw(true);
}
