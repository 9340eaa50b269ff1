// The statistics tab's data intake: the adapter that reads the selected rows of the grid into a
// StatInput, the tab's controls set from the counts, and the result columns' layout.
#include "engines/cProcessingStatInterface.h"

#include <optional>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "engines/cProcessingRows.h"

namespace {

namespace pg = ProcessingGridColumns;

}  // namespace

void cProcessingStatInterface::FormatGrid() {
  cProcessingRows* rows = Rows();
  if (!rows) return;
  {
    const cProcessingRows::Update update(*rows);
    rows->ClearResults(pg::colFirstResult, pg::colLastResult);
    rows->Title(pg::colStatPlaneDistance, "    Planes");
    rows->Title(pg::colStatLineDistance, "    Lines");
  }
  rows->Lay(ColumnLayout()
                .Width(pg::colStatPlaneDistance, 1000)
                .Width(pg::colStatLineDistance, 1000)
                .Hide(20, pg::colLastResult)
                .Width(pg::colComments, 2000));
  if (mLink) {
    mLink->ActiveTitle("Angular distances");
    mLink->ColumnHeaders();
  }
  rows->Lay(ColumnLayout().Width(pg::colComments, 4000).Hide(pg::colNfailure).Hide(pg::colTfailure));
}

void cProcessingStatInterface::TransferData() {
  if (mLink) mLink->Refresh();
  cProcessingRows* rows = Rows();
  if (!rows) return;
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the intake once
  // The result columns lose their bold marks (a cancelled run puts them back).
  mBoldCells = mEngineCommon::TakeOffBold(rows, pg::colFirstResult, pg::colFirstResult + 4);

  StatIntakeOptions options;
  options.WeightingMode = intWeightingMode;
  options.Weighting = bWeighting;
  options.ColorBySubset = mSettings.Subsets.ColorBySubset;
  for (int k = 0; k <= 9; ++k) options.SubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
  mData = MakeStatInput(TakeRows(*rows), options);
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
  update.reset();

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
  const cProcessingRows* rows = Rows();
  if (!rows) return;
  for (StatList* list : {&mData.Lineaments, &mData.Planes, &mData.Lines, &mData.SHmax}) list->Rows.Refresh(*rows);
}
