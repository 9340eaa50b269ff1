#pragma once
// The rows an engine takes in, read from the worksheet's rows (cProcessingRows), under one rule
// for every engine: a row marked "True" by the subset tree that the worksheet does not hide; never
// the footer, which is no row of the model.
//
//   for (const int r : TakenRows(rows)) { const ProcessingRow& row = rows.Row(r); ... }
//   std::vector<TakenRow> in = TakeRows(rows);  // an intake's row values
//
// TakeRows and EachTakenRow fill a TakenRow from the row's values, its ForeColor the colour the
// marking gave the row's number.
#include <array>
#include <cstddef>
#include <vector>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "engines/TakenRow.h"

inline std::vector<int> TakenRows(const cProcessingRows& rows) { return rows.TakenRows(); }

// Reads each taken row and hands it to visit(TakenRow&&), which answers whether to go on;
// returns false when visit stopped the reading.
template <class Visit>
bool EachTakenRow(const cProcessingRows& rows, Visit&& visit) {
  namespace pg = ProcessingGridColumns;
  for (const int r : TakenRows(rows)) {
    const ProcessingRow& v = rows.Row(r);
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
inline std::vector<TakenRow> TakeRows(const cProcessingRows& rows) {
  std::vector<TakenRow> taken;
  EachTakenRow(rows, [&](TakenRow&& row) {
    taken.push_back(std::move(row));
    return true;
  });
  return taken;
}
