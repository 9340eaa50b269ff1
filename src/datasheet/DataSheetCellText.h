#pragma once
// A text for one cell of the data grid.
#include <string>

struct DataSheetCellText {
  int row = 0, col = 0;
  std::string text;
};
