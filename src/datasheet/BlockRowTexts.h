#pragma once
// The data worksheet's rows as the rows a writer saves, read from the worksheet a block of rows at
// a time as the writer goes (a copy of all of them at once would double the worksheet's memory).
// A writer going down the rows reads each block once; a row asked for again outside the block
// held reads its block again.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fileformats/DataRowTexts.h"

class BlockRowTexts : public DataRowTexts {
 public:
  // The cells of rows first..last, every column, row by row.
  using RowsReader = std::function<std::vector<std::vector<std::string>>(int first, int last)>;
  BlockRowTexts(int rowCount, int firstRow, int columnCount, RowsReader read, int blockRows)
      : rowCount_(rowCount), firstRow_(firstRow), columnCount_(columnCount), read_(std::move(read)),
        blockRows_(blockRows > 0 ? blockRows : 1) {}

  int RowCount() const override { return rowCount_; }
  int FirstRow() const override { return firstRow_; }
  int ColumnCount() const override { return columnCount_; }
  std::string Text(int row, int col) const override {
    if (row < blockFirst_ || row >= blockFirst_ + static_cast<int>(block_.size())) Load(row);
    const int i = row - blockFirst_;
    if (i < 0 || i >= static_cast<int>(block_.size())) return {};
    const std::vector<std::string>& cells = block_[static_cast<std::size_t>(i)];
    return col >= 0 && col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : std::string();
  }

 private:
  // The block from row on.
  void Load(int row) const {
    block_ = read_(row, std::min(rowCount_ - 1, row + blockRows_ - 1));
    blockFirst_ = row;
  }

  int rowCount_, firstRow_, columnCount_;
  RowsReader read_;
  int blockRows_;
  mutable std::vector<std::vector<std::string>> block_;
  mutable int blockFirst_ = 0;
};
