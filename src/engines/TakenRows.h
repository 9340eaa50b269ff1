#pragma once
// The rows an engine takes in, read from the worksheet's rows (cProcessingRows) that its grid
// shows, under one rule for every engine: a row marked "True" by the subset tree that the grid
// shows (a row of height 0 is hidden); never the footer, which is no row of the model.
//
//   for (const int r : TakenRows(grid)) { const ProcessingRow& row = rows.Row(r); ... }
//   std::vector<TakenRow> in = TakeRows(grid);  // an intake's row values
//
// TakeRows and EachTakenRow fill a TakenRow from the row's values, its ForeColor the colour the
// marking gave the row's number.
#include <array>
#include <cstddef>
#include <vector>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "engines/TakenRow.h"
#include "engines/cProcessingRowsView.h"
#include "platform/forms/Grid.h"

inline std::vector<int> TakenRows(const forms::Grid& grid) {
  std::vector<int> taken;
  const cProcessingRows* rows = cProcessingRowsView::RowsOf(grid);
  if (!rows) return taken;
  for (const int r : rows->SelectedRows())
    if (r < grid.Rows() && grid.RowHeight(r) >= 1) taken.push_back(r);
  return taken;
}

// Reads each taken row and hands it to visit(TakenRow&&), which answers whether to go on;
// returns false when visit stopped the reading.
template <class Visit>
bool EachTakenRow(const forms::Grid& grid, Visit&& visit) {
  namespace pg = ProcessingGridColumns;
  const cProcessingRows* rows = cProcessingRowsView::RowsOf(grid);
  if (!rows) return true;
  for (const int r : TakenRows(grid)) {
    const ProcessingRow& v = rows->Row(r);
    TakenRow row;
    row.Row = r;
    row.Key = cProcessingRows::TextOf(v, pg::colRowKey);
    row.Id = v.Id;
    row.Type = v.Type;
    row.Plane = v.Plane;
    row.Line = v.Line;
    row.Sense = v.Sense;
    row.WeightFactor = v.Weight;
    row.Activation = v.Activation;
    row.WorkingIndex = v.WorkingIndex;
    for (std::size_t k = 0; k < row.Axes.size(); ++k) row.Axes[k] = v.Compiled[k];
    row.Regime = v.CompiledAt(pg::colRegimeCode);
    row.ForeColor = static_cast<int>(v.NumberLook.Fore);
    if (!visit(std::move(row))) return false;
  }
  return true;
}

// The taken rows, in order.
inline std::vector<TakenRow> TakeRows(const forms::Grid& grid) {
  std::vector<TakenRow> taken;
  EachTakenRow(grid, [&](TakenRow&& row) {
    taken.push_back(std::move(row));
    return true;
  });
  return taken;
}
