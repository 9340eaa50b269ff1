#pragma once
// The data worksheet's grid as the rows a writer saves: its texts by (row, column), read as the
// save goes.
#include <string>

#include "fileformats/DataRowTexts.h"
#include "platform/forms/Grid.h"

class GridRowTexts : public DataRowTexts {
 public:
  explicit GridRowTexts(const forms::Grid& grid) : grid_(grid) {}
  int RowCount() const override { return grid_.Rows(); }
  int FirstRow() const override { return grid_.FixedRows(); }
  int ColumnCount() const override { return grid_.Cols(); }
  std::string Text(int row, int col) const override { return grid_.TextMatrix(row, col); }

 private:
  const forms::Grid& grid_;
};
