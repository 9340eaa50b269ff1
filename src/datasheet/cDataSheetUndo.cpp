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
  gridRows_ = grid.Rows();
}

void cDataSheetUndo::RecordIds(const forms::Grid& grid, int first, int last) {
  grid_.clear();
  for (int r = first; r <= last; ++r) grid_.push_back({grid.TextMatrix(r, colId), grid.TextMatrix(r, colIdSortKey)});
  action_ = "ResetId";
  gridRows_ = grid.Rows();
}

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

bool cDataSheetUndo::CopyFits(const forms::Grid& grid) const {
  const bool copy = action_ == "FgData" || action_ == "ResetId" || action_ == "FormatConversion" ||
                    action_ == "DataValidation";
  return copy && gridRows_ == grid.Rows();
}

const std::vector<std::string>* cDataSheetUndo::CopiedRow(std::size_t i) const {
  return i < grid_.size() ? &grid_[i] : nullptr;
}

void cDataSheetUndo::ClearGridStep() {
  action_.clear();
  grid_.clear();
  gridRows_ = -1;
}

bool cDataSheetUndo::DropGridStep() {
  if (action_.empty() || action_ == "AllProperties") return false;
  ClearGridStep();
  insertedRow_[0] = 0;
  insertedCount_[0] = 0;
  return true;
}
