#pragma once
// The data grid's selection: the cursor's cell (row, col) and the selection's other corner.
struct DataSheetGridSelection {
  int row = 0, col = 0, rowSel = 0, colSel = 0;
};
