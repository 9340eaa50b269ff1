// The rose tab's data intake: the adapter that reads the selected rows of the grid, and the one
// writer of its result columns and count.
#include "engines/cProcessingRosesInterface.h"
#include "engines/mEngineControls.h"

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/SelectedRows.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/services/Services.h"

namespace {

namespace pg = ProcessingGridColumns;

std::vector<RoseGridRow> ReadSelectedRows(const forms::Grid& g) {
  std::vector<RoseGridRow> rows;
  for (const int r : SelectedRows(g)) {
    RoseGridRow row;
    row.Row = r;
    row.Key = g.TextMatrix(r, pg::colRowKey);
    row.Id = g.TextMatrix(r, pg::colId);
    row.Type = g.TextMatrix(r, pg::colType);
    row.Plane = g.TextMatrix(r, pg::colPlane);
    row.Line = g.TextMatrix(r, pg::colLine);
    row.Sense = g.TextMatrix(r, pg::colSense);
    row.WeightFactor = g.TextMatrix(r, pg::colWeight);
    row.Activation = g.TextMatrix(r, pg::colActivation);
    row.WorkingIndex = g.TextMatrix(r, pg::colWorkingIndex);
    for (int k = 0; k < 8; ++k) row.Axes[static_cast<std::size_t>(k)] = g.TextMatrix(r, pg::colPPlunge + k);
    row.ForeColor = static_cast<int>(g.Format(r, pg::colNumber).fore);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void cProcessingRosesInterface::WriteCells(const std::vector<RoseCell>& cells) {
  forms::Grid* g = Grid();
  if (!g) return;
  for (const RoseCell& c : cells)
    if (c.Row >= g->FixedRows() && c.Row < g->Rows()) g->TextMatrix(c.Row, c.Col, c.Text);
}

void cProcessingRosesInterface::TransferData(bool bProcess) {
  if (mLink) mLink->Refresh();
  forms::Grid* g = Grid();
  if (!g) return;
  g->Redraw(false);
  const int row = g->Row(), col = g->Col();
  for (int r = g->FixedRows(); r <= g->Rows() - 1; ++r)
    for (int c = pg::colStrike; c <= pg::colApparentDip + 1; ++c) mEngineCommon::SetCellBold(g, r, c, false);

  RoseIntakeOptions options;
  options.WeightingMode = mMethodOptions.WeightingMode;
  options.Weighting = mMethodOptions.Weighting;
  options.UseAllData = mSettings.Net.UseAllData;
  options.ColorBySubset = mSettings.Subsets.ColorBySubset;
  for (int k = 0; k <= 9; ++k) options.SubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
  RoseInput in = MakeRoseInput(ReadSelectedRows(*g), options, *oSub);

  WriteCells(in.Cells);
  mEngineCommon::RestoreCell(g, row, col);
  g->Redraw(true);
  if (!in.Failure.empty())
    Services::MsgBox("Error when transferring data to Roses module\r\nError 13 : " + in.Failure, vb::vbExclamation,
                     " Transferring data to interface");
  if (auto* label = mEngineControls::Reach<forms::Label>(fProcessingSheet, "lblRosesSelectedDataValue"))
    label->Caption(std::to_string(in.SelectedCount));
  Data(std::move(in));
  if (bProcess) ProcessRoses(false, true, -1);
}
