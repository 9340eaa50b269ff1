// Marking of the selected data (the subset tree marks, the worksheet follows), and the row
// heights and colours that follow the selection.
#include <algorithm>
#include <vector>

#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingRows.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ReadoutLabels.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingTabDriverLink.h"
#include "processing/cProcessingSubsetTree.h"

namespace pg = ProcessingGridColumns;

// Brings the views into line with the subset selection. MarkSelectedData lets the tree mark the
// rows, then refreshes the hint, the stereonet legend, the current solution and the subset lists.
// ShowNonSelectedSubsets and HighlightSelectedSubsets turn those marks into row heights and
// colours; both read the check mark of their menu item, so it must be set before the call.
void frmOrvaneProcessingSheet::MarkSelectedData(bool bUpdate) {
  oSubsetTree.Mark(bUpdate);
  cNoValidDataWarnings::Marked(pg::RowsOf(Ctl<forms::Grid>("DataNew")));
  {
    auto& grid = Ctl<forms::Grid>("DataNew");
    const std::vector<ProcessingRow>& rows = pg::RowsOf(grid).Rows();
    const bool ticked = std::any_of(rows.begin(), rows.end(), [](const ProcessingRow& row) { return row.Selected(); });
    // The hint needs rows beyond the fixed ones, so an empty grid does not raise it.
    ShowNothingTickedHint(*this, !ticked && grid.Rows() > grid.FixedRows());
  }

  // The subset legend of the stereonet tab.
  auto& legend = Ctl<forms::PictureBox>("pctStereonet", 1);
  legend.AutoRedraw(true);
  legend.Surface().Cls();
  TabDriver().DrawStereoSubsetLegend();
  legend.AutoRedraw(false);

  // The current solution.
  // (the element itself: the recorded solutions above it stay)
  Solutions().Current(SubsetUsed(false));

  for (int i = 0; i <= 2; ++i) {
    auto& box = Ctl<forms::ComboBox>("cmbStatSubsets", i);
    // An unfilled list has no position 0 to select, hence the count test.
    if (box.ListCount() > 0) box.ListIndex(0);
  }
}

void frmOrvaneProcessingSheet::ShowNonSelectedSubsets() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  const bool showAll = Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Checked();
  grid.Redraw(false);
  cProcessingRows& rows = pg::RowsOf(grid);
  {
    const cProcessingRows::Update update(rows);
    for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
      const ProcessingRow& row = rows.Row(r);
      // A row without a datum stays hidden even when all subsets are shown.
      const bool shown = row.HoldsDatum() && (row.Selected() || showAll);
      rows.Hide(r, !shown);
      // Height 0 hides the row but leaves it in the grid, so row numbers still match those in
      // rows.
      grid.RowHeight(r, shown ? 270 : 0);
    }
  }
  // The footer row under the data.
  if (rows.LastRow() + 1 < grid.Rows()) grid.RowHeight(rows.LastRow() + 1, 270);
  if (grid.Row() > grid.FixedRows()) GridEditor().FgHighlightRowNew();
  grid.Redraw(true);
}

void frmOrvaneProcessingSheet::HighlightSelectedSubsets() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  const bool highlight = Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets").Checked();
  grid.Redraw(false);
  const int row = grid.Row();
  const int fill = grid.FillStyle();
  // With this fill style a cell setting applies to the whole selected range, not just the current
  // cell; the former style is put back at the end.
  grid.FillStyle(forms::flexFillRepeat);
  const int last = grid.Rows() - 1;
  if (last >= grid.FixedRows()) {
    // Grey goes over everything first, then marked rows and the working index cells are painted on
    // top; another order would wipe out their colours. Row and Col precede RowSel and ColSel
    // because setting them collapses the selection.
    grid.Row(grid.FixedRows());
    grid.Col(1);
    grid.RowSel(last);
    grid.ColSel(pg::colUndo);
    grid.CellBackColor(pg::kGreyBackColor);
  }
  const cProcessingRows& rows = pg::RowsOf(grid);
  for (int r = rows.FirstRow(); r <= std::min(last, rows.LastRow()); ++r) {
    if (highlight && rows.Row(r).Mark != RowMark::Unselected) {
      grid.Row(r);
      grid.Col(1);
      grid.RowSel(r);
      grid.ColSel(pg::colUndo);
      grid.CellBackColor(pg::kSelectedBackColor);
    }
    grid.Row(r);
    grid.Col(pg::colWorkingIndex);
    grid.RowSel(r);
    grid.ColSel(pg::colWorkingIndex);
    grid.CellBackColor(pg::kEditableBackColor);
    grid.CellForeColor(0);
    grid.CellFontBold(false);
  }
  grid.FillStyle(fill);
  // The former row is restored, capped at the last row, while the column always ends on the
  // working index.
  grid.Row(std::min(row, last));
  grid.Col(pg::colWorkingIndex);
  grid.RowSel(grid.Row());
  grid.ColSel(grid.Col());
  GridEditor().ColHeaderZone(false);
  if (grid.Row() > grid.FixedRows()) GridEditor().FgHighlightRowNew();
  grid.Redraw(true);
}

int frmOrvaneProcessingSheet::CountInitialData(bool /*bSingleFocalPlane*/) { return oSubsetTree.CountInitialData(); }

void frmOrvaneProcessingSheet::DrawSubsetlegend(forms::PictureBox& pctLegend, int intMaxHeightPercent) {
  oSubsetTree.DrawLegend(pctLegend, intMaxHeightPercent);
}
