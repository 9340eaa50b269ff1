// Whole-grid validation of the data worksheet's grid: RowIsValid with force over every row of
// 1,000 and 10,000 rows of mixed data types (faults, focal planes, P and T axes, lines, planes
// alone, lineaments), the grid laid out by MSHFlexGrid_Initialize, compilation messages off.
// Bound: 10,000 rows validated and compiled in under 1 s. Beside it, the insertion of rows above
// the first row of a grid of 10,000 rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridEdit.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"

namespace {

using namespace DataGridColumns;

// Input columns 2 to 13 of the row kinds, cycled.
const std::vector<std::vector<std::string>> kKinds = {
    {"11", "1", "60", "045", "60", "045", "N", "S", "2,0", "2", "2", "1,0"},
    {"11", "1", "35", "120", "20", "190", "S", "P", "2,0", "1", "3", "1,0"},
    {"11", "5", "60", "045", "30", "225", "E", "S", "4,0", "2", "2", "1,0"},
    {"11", "7", "10", "020", "80", "200", "", "S", "4,0", "2", "2", "1,0"},
    {"11", "10", "10", "020", "80", "200", "0,40", "S", "2,0", "", "", "1,0"},
    {"11", "8", "", "", "25", "100", "S", "S", "2,0", "", "", "1,0"},
    {"11", "4", "55", "100", "", "", "T", "S", "2,0", "", "", "1,0"},
    {"11", "11", "45", "120", "", "", "", "", "", "", "", "1,0"},
};

void Fill(forms::Grid& g, int rows) {
  g.Cols(kCols);
  g.Rows(kFixedRows + 1);
  g.FixedRows(kFixedRows);
  g.FixedCols(kFixedCols);
  cFlexGridInitialize init;
  init.FooterRows(kFooterRows);
  bool initializing = false;
  init.MSHFlexGrid_Initialize(g, false, false, initializing);
  g.Redraw(false);
  for (int i = 0; i < rows; ++i) {
    const int r = kFixedRows + i;
    if (i > 0) g.AddItem("", r);
    g.TextMatrix(r, colNumber, std::to_string(i + 1));
    g.TextMatrix(r, colId, "F" + std::to_string(i + 1));
    const auto& kind = kKinds[static_cast<size_t>(i) % kKinds.size()];
    for (size_t c = 0; c < kind.size(); ++c) g.TextMatrix(r, static_cast<int>(c) + 2, kind[c]);
  }
}

void BM_RowIsValidForced(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  forms::Grid grid;
  Fill(grid, rows);
  forms::TextBox msg;
  cFlexGridInterface fi;
  fi.FooterRows(kFooterRows);
  fi.DataRowValidation(true);
  fi.RowNeedsValidation(true);
  fi.ShowValidationMessages(false);
  fi.HalfDiederAngleNeof(30);
  for (int i = 1; i <= 14; ++i) fi.DefaultValues(i, FactoryDefaultValue(i));
  int valid = 0;
  for (auto _ : state) {
    valid = 0;
    for (int r = kFixedRows; r < kFixedRows + rows; ++r) {
      int pos = 0;
      bool force = true;
      fi.RowNeedsValidation(true);
      if (fi.RowIsValid(grid, r, pos, msg, force)) ++valid;
    }
    grid.Redraw(true);
    grid.Redraw(false);
  }
  state.counters["valid_rows"] = valid;
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_RowIsValidForced)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Inserting rows above the first data row of a grid of 10,000 rows ("Rows" of the Edit menu).
void BM_GridInsertRowsAbove(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    forms::Grid grid;
    Fill(grid, 10000);
    grid.Row(kFixedRows);
    cFlexGridEdit edit;
    edit.FooterRows(kFooterRows);
    edit.DefaultDataFormat(11);
    state.ResumeTiming();
    edit.GridInsertRow(grid, "", count);
    benchmark::DoNotOptimize(grid.Rows());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GridInsertRowsAbove)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
