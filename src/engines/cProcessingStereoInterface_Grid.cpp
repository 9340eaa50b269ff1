// The stereonet tab's grid: it shows no result columns.
#include "engines/cProcessingSheetLink.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/Grid.h"

namespace pg = ProcessingGridColumns;

void cProcessingStereoInterface::FormatGrid() {
  forms::Grid* grid = Grid();
  if (!grid) return;
  grid->Redraw(false);
  for (int c = 15; c <= 23; ++c) grid->ColWidth(c, 0);
  grid->ColWidth(pg::colComments, 1100);
  grid->ColWidth(pg::colNfailure, 0);
  grid->ColWidth(pg::colTfailure, 0);
  if (mLink) {
    mLink->ActiveTitle("");
    mLink->ColumnHeaders();
  }
  grid->Redraw(true);
}
