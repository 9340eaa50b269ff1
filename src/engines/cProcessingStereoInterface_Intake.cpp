// The stereonet tab's data intake: the adapter that reads the selected rows of the grid, and the
// writer of the tab's count and option boxes.
#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "platform/forms/Grid.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <optional>

namespace {

namespace pg = ProcessingGridColumns;

// The rows read, or none when the progress stopped the reading.
std::optional<std::vector<TakenRow>> ReadSelectedRows(const forms::Grid& g, const StepProgress& progress) {
  EveryHundredth going(progress, g.Rows(), 0.0, 0.4);
  std::vector<TakenRow> rows;
  rows.reserve(static_cast<std::size_t>(std::max(g.Rows(), 0)));  // no row moved as they are read
  const bool read = EachTakenRow(g, [&](TakenRow&& row) {
    if (!going(row.Row)) return false;
    rows.push_back(std::move(row));
    return true;
  });
  if (!read) return std::nullopt;
  return rows;
}

}  // namespace

void cProcessingStereoInterface::TransferData() {
  if (mLink) mLink->Refresh();
  forms::Grid* g = Grid();
  if (!g) return;
  g->Redraw(false);
  const int row = g->Row(), col = g->Col();
  for (int r = g->FixedRows(); r <= g->Rows() - 1; ++r)
    for (int c = pg::colFirstResult; c <= pg::colFirstResult + 4; ++c) mEngineCommon::SetCellBold(g, r, c, false);

  StereoIntakeOptions options;
  options.Weighting = mMethodOptions.Weighting;
  options.ColorBySubset = mSettings.Subsets.ColorBySubset;
  for (int k = 0; k <= 9; ++k) options.SubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
  bStopped = false;
  std::optional<std::vector<TakenRow>> read = ReadSelectedRows(*g, mProgress);
  if (!read) {
    bStopped = true;
    mEngineCommon::RestoreCell(g, row, col);
    g->Redraw(true);
    return;
  }
  mIn = MakeStereoInput(std::move(*read), options);
  if (mProgress && !mProgress(0.5)) bStopped = true;
  Data = mIn.Rows;
  Data.RowData.resize(static_cast<std::size_t>(std::max(g->Rows() - 1, 1)), 0);

  mEngineCommon::RestoreCell(g, row, col);
  g->Redraw(true);
  if (mIn.FailedSteps > 0) Services::beep().Sound();

  DataTaken(mIn);

  if (!bFormInitialize && !bStopped) {
    StereoDrawPlot();
    DrawSubsetLegend();
    DrawFrohlich();
  }
  g->Visible(true);
}
