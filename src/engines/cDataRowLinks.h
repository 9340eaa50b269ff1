#pragma once
// The links between an engine's data and the rows of the processing grid. Data are numbered
// from 1 (element 0 holds nothing); each datum keeps the key of its row (the whole-number value
// of column 1, which a sort carries along), so it finds its row again after the worksheet has
// sorted the grid.
#include <vector>

class cProcessingRows;

class cDataRowLinks {
 public:
  cDataRowLinks() { Clear(); }

  // Forgets every datum (an intake starts here).
  void Clear();
  // Appends a datum read from a grid row with its row key; returns its number.
  int Add(int row, int key);
  int Count() const { return static_cast<int>(Keys.size()) - 1; }

  // The grid row of datum i (0 when i is no datum); the datum of grid row r (0 when none).
  int RowOfDatum(int i) const;
  int DatumOfRow(int r) const;

  // Maps every datum to the first grid row whose column 1 holds its key. The row map is made
  // afresh, so a row that holds no datum after the sort maps to none; a datum whose key is in no
  // row keeps its row.
  void Refresh(const cProcessingRows& rows);

  std::vector<int> Keys;     // 1..Count: row key of each datum, >= 1
  std::vector<int> Rows;     // 1..Count: grid row of each datum, >= 1
  std::vector<int> RowData;  // grid row -> datum index, 1 to Count, 0 for none
};
