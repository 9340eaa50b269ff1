/*
 * Keeps both directions of the link between data and grid rows. Keys and Rows grow together in
 * Add, one element per datum, while RowData is indexed by grid row and holds datum numbers.
 * Refresh rebuilds RowData from the keys once the grid's order has changed.
 */
#include "engines/cDataRowLinks.h"

#include "engines/cProcessingRows.h"

#include <unordered_map>

#include "datamodel/GridColumns.h"
#include "geometry/mOrvaneMain.h"

namespace pg = ProcessingGridColumns;

void cDataRowLinks::Clear() {
  Keys.assign(1, 0);
  Rows.assign(1, 0);
  RowData.clear();
}

int cDataRowLinks::Add(int row, int key) {
  Keys.push_back(key);
  Rows.push_back(row);
  const int i = Count();
  if (row >= 0) {
    // Grows the map up to this row, with 0 in the gap: a first datum from row 5 gives six
    // elements, of which only RowData[5] is 1.
    if (static_cast<std::size_t>(row) >= RowData.size()) RowData.resize(static_cast<std::size_t>(row) + 1, 0);
    RowData[static_cast<std::size_t>(row)] = i;
  }
  return i;
}

int cDataRowLinks::RowOfDatum(int i) const {
  return i >= 1 && i <= Count() ? Rows[static_cast<std::size_t>(i)] : 0;
}

int cDataRowLinks::DatumOfRow(int r) const {
  return r >= 0 && static_cast<std::size_t>(r) < RowData.size() ? RowData[static_cast<std::size_t>(r)] : 0;
}

void cDataRowLinks::Refresh(const cProcessingRows& rows) {
  const std::unordered_map<int, int> firstRowOfKey = rows.FirstRowOfKey();
  // Grid numbering: the rows, then the footer.
  RowData.assign(static_cast<std::size_t>(std::max(rows.LastRow() + 2, 1)), 0);
  for (int i = 1; i <= Count(); ++i) {
    const auto found = firstRowOfKey.find(Keys[static_cast<std::size_t>(i)]);
    if (found == firstRowOfKey.end()) continue;
    // When two data share a key, both get the same row, but RowData keeps the later one.
    RowData[static_cast<std::size_t>(found->second)] = i;
    Rows[static_cast<std::size_t>(i)] = found->second;
  }
}
