// The statistics tab's data intake: the adapter that reads the selected rows of the grid into a
// StatInput, the tab's controls set from the counts, and the result columns' layout.
#include "engines/cProcessingStatInterface.h"

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "platform/forms/Grid.h"

namespace {

namespace pg = ProcessingGridColumns;

}  // namespace

void cProcessingStatInterface::FormatGrid() {
  forms::Grid* g = Grid();
  if (!g) return;
  g->Redraw(false);
  if (cProcessingRows* rows = cProcessingRowsView::RowsOf(*g)) {
    rows->ClearResults(pg::colFirstResult, pg::colLastResult);
    rows->Title(pg::colStatPlaneDistance, "    Planes");
    rows->Title(pg::colStatLineDistance, "    Lines");
  }
  g->ColWidth(pg::colStatPlaneDistance, 1000);
  g->ColWidth(pg::colStatLineDistance, 1000);
  for (int c = 20; c <= pg::colLastResult; ++c) g->ColWidth(c, 0);
  g->ColWidth(pg::colComments, 2000);
  if (mLink) {
    mLink->ActiveTitle("Angular distances");
    mLink->ColumnHeaders();
  }
  g->ColWidth(pg::colComments, 4000);
  g->ColWidth(pg::colNfailure, 0);
  g->ColWidth(pg::colTfailure, 0);
  g->Redraw(true);
}

void cProcessingStatInterface::TransferData() {
  if (mLink) mLink->Refresh();
  forms::Grid* g = Grid();
  if (!g) return;
  g->Redraw(false);
  const int row = g->Row(), col = g->Col();
  // The result columns lose their bold marks (a cancelled run puts them back).
  mBoldCells = mEngineCommon::TakeOffBold(g, pg::colFirstResult, pg::colFirstResult + 4);

  StatIntakeOptions options;
  options.WeightingMode = intWeightingMode;
  options.Weighting = bWeighting;
  options.ColorBySubset = mSettings.Subsets.ColorBySubset;
  for (int k = 0; k <= 9; ++k) options.SubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
  mData = MakeStatInput(TakeRows(*g), options);
  mResult = StatResult{};

  const int planes = mData.Planes.Count(), lines = mData.Lines.Count(), nLineaments = mData.Lineaments.Count();
  // A pane of one or two data has no limiting angle; the controls follow the planes pane (the
  // SHmax data when there are any).
  auto limit = [&](int count, float& active) {
    if (count == 1 || count == 2) {
      SetLimitControls(false);
      active = 0;
    } else if (count > 2) {
      SetLimitControls(true);
      active = mSettings.Stat.LimitAngle;
    }
  };
  if (planes > 0 || lines > 0) {
    limit(mData.LinesAreSHmax() ? 0 : lines, sngLimitAngleLines);
    limit(planes, sngLimitAnglePlanes);
  }
  if (mData.LinesAreSHmax()) limit(lines, sngLimitAngleLines);
  mEngineCommon::RestoreCell(g, row, col);
  g->Redraw(true);

  mShownCounts = {std::to_string(planes), std::to_string(lines), std::to_string(nLineaments)};
  // The planes' pane shows the lineaments when there are only lineaments.
  mTab.Lineaments = nLineaments > 0 && planes == 0;
  DataTaken(mData, mTab.Lineaments);
  for (int p : {0, 1}) {
    intSubsets[static_cast<std::size_t>(p)] = 0;
    bSeparationDone[static_cast<std::size_t>(p)] = false;
  }
  ProcessStatInitial(true);
}

void cProcessingStatInterface::RefreshDataRowIndex() {
  forms::Grid* g = Grid();
  if (!g) return;
  for (StatList* list : {&mData.Lineaments, &mData.Planes, &mData.Lines, &mData.SHmax}) list->Rows.Refresh(*g);
}
