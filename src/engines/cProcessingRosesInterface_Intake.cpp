// The rose tab's data intake: the adapter that reads the selected rows of the grid, and the one
// writer of its result columns and count.
#include "engines/cProcessingRosesInterface.h"

#include <optional>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/Constants.h"
#include "engines/cProcessingRows.h"
#include "platform/services/Services.h"

namespace {

namespace pg = ProcessingGridColumns;

}  // namespace

// Writes nothing when there are no worksheet rows, and skips a cell whose row the grid does not
// hold.
void cProcessingRosesInterface::WriteCells(const std::vector<RoseCell>& cells) {
  cProcessingRows* rows = Rows();
  if (!rows) return;
  for (const RoseCell& c : cells)
    if (rows->Holds(c.Row)) rows->Result(c.Row, c.Col, {c.Text, std::nullopt});
}

void cProcessingRosesInterface::TransferData(bool bProcess) {
  if (mLink) mLink->Refresh();
  cProcessingRows* rows = Rows();
  if (!rows) return;
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the intake once
  mEngineCommon::TakeOffBold(rows, pg::colStrike, pg::colApparentDip + 1);

  RoseIntakeOptions options;
  options.WeightingMode = mMethodOptions.WeightingMode;
  options.Weighting = mMethodOptions.Weighting;
  options.UseAllData = mSettings.Net.UseAllData;
  options.ColorBySubset = mSettings.Subsets.ColorBySubset;
  for (int k = 0; k <= 9; ++k) options.SubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
  RoseInput in = MakeRoseInput(TakeRows(*rows), options, *oSub);

  WriteCells(in.Cells);
  // Ends the grid's update before the message box and the DataTaken handlers, so that the new
  // cells are not held back while either runs.
  update.reset();
  if (!in.Failure.empty())
    Services::MsgBox("Error when transferring data to Roses module\r\nError 13 : " + in.Failure, vb::vbExclamation,
                     " Transferring data to interface");
  // Raised while the engine still holds the earlier lists: a handler that calls Data() sees the
  // previous intake, as the new lists are moved in just after.
  DataTaken(in.SelectedCount);
  Data(std::move(in));
  // Draws all six pictures, with the section left as it is.
  if (bProcess) ProcessRoses(false, true, -1);
}
