#pragma once
// The rows a writer saves, as texts: the data worksheet's rows numbered as its grid numbers them
// (the first data row is FirstRow(), the rows run to RowCount() - 1 and end with the footer rows
// the writer is told of; column 1 is the Id, 47 the row state). A writer reads them and nothing
// else of the worksheet.
#include <string>

class DataRowTexts {
 public:
  virtual ~DataRowTexts() = default;
  virtual int RowCount() const = 0;
  virtual int FirstRow() const = 0;
  virtual int ColumnCount() const = 0;
  virtual std::string Text(int row, int col) const = 0;
};
