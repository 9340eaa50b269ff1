// Filling the processing grid from the rows of the data worksheet.
#include "datamodel/GridColumns.h"
#include "platform/forms/Grid.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

void frmOrvaneProcessingSheet::WriteDataRows(int firstRow, int lastRow, const DataCell& cell) {
  auto& grid = Ctl<forms::Grid>("DataNew");
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  if (grid.Cols() != pg::kCols || grid.FixedRows() != pg::kFixedRows) pg::ApplyLayout(grid);
  grid.Clear();
  int k = pg::kFirstDataRow - 1;
  for (int r = firstRow; r <= lastRow; ++r) {
    if (cell(r, DataGridColumns::colNumber) == DataGridColumns::IsDeleted) continue;
    k = pg::WriteDatum(grid, k, [&](int c) { return cell(r, c); }, r);
  }
  // Every fill ends with exactly one footer row right below the data: surplus rows of an earlier
  // fill are removed, so no datum is ever taken for the footer.
  const int footer = k + 1;
  if (grid.Rows() < footer + 1) grid.AddItem("", footer);
  while (grid.Rows() > footer + 1) grid.RemoveItem(grid.Rows() - 1);
  for (int c = 0; c < pg::kCols; ++c) grid.TextMatrix(footer, c, "");
  grid.TextMatrix(footer, pg::colSelected, pg::Footer);
  const int fillStyle = grid.FillStyle();
  grid.FillStyle(forms::flexFillRepeat);
  if (footer > pg::kFirstDataRow) {
    grid.Row(pg::kFirstDataRow);
    grid.Col(pg::colWorkingIndex);
    grid.RowSel(footer - 1);
    grid.ColSel(pg::colWorkingIndex);
    grid.CellBackColor(pg::kEditableBackColor);
  }
  grid.Row(footer);
  grid.Col(pg::colSelected);
  grid.RowSel(footer);
  grid.ColSel(pg::colRegimeCode);
  grid.CellBackColor(pg::kGreyBackColor);
  grid.FillStyle(fillStyle);
  grid.Row(std::min(pg::kFirstDataRow, footer));
  grid.Col(pg::colWorkingIndex);
  grid.RowSel(grid.Row());
  grid.ColSel(grid.Col());
  grid.Redraw(redraw);
}
