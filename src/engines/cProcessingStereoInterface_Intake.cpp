// The stereonet tab's data intake: the adapter that reads the selected rows of the grid, and the
// writer of the tab's count and option boxes.
#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "engines/cProcessingRows.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <optional>

namespace {

namespace pg = ProcessingGridColumns;

// The rows read, or none when the progress stopped the reading.
std::optional<std::vector<TakenRow>> ReadSelectedRows(const cProcessingRows& in, const StepProgress& progress) {
  EveryHundredth going(progress, in.LastRow() + 2, 0.0, 0.4);
  std::vector<TakenRow> rows;
  rows.reserve(static_cast<std::size_t>(in.Count()));  // no row moved as they are read
  const bool read = EachTakenRow(in, [&](TakenRow&& row) {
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
  cProcessingRows* rows = Rows();
  if (!rows) return;
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the intake once
  mEngineCommon::TakeOffBold(rows, pg::colFirstResult, pg::colFirstResult + 4);

  StereoIntakeOptions options;
  options.Weighting = mMethodOptions.Weighting;
  options.ColorBySubset = mSettings.Subsets.ColorBySubset;
  for (int k = 0; k <= 9; ++k) options.SubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
  bStopped = false;
  std::optional<std::vector<TakenRow>> read = ReadSelectedRows(*rows, mProgress);
  if (!read) {
    bStopped = true;
    return;
  }
  mIn = MakeStereoInput(std::move(*read), options);
  if (mProgress && !mProgress(0.5)) bStopped = true;
  Data = mIn.Rows;
  // The rows in grid numbering, the footer's included.
  Data.RowData.resize(static_cast<std::size_t>(std::max(rows->LastRow() + 1, 1)), 0);

  update.reset();
  if (mIn.FailedSteps > 0) Services::beep().Sound();

  DataTaken(mIn);

  if (!bFormInitialize && !bStopped) {
    StereoDrawPlot();
    DrawSubsetLegend();
    DrawFrohlich();
  }
}
