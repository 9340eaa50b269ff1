// The stereonet tab's grid: it shows no result columns.
#include "engines/cProcessingSheetLink.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/cProcessingRows.h"

namespace pg = ProcessingGridColumns;

// Gathers the column changes in one ColumnLayout and applies them in a single call. Without rows
// it returns early, so the link's title and headers are left alone too.
void cProcessingStereoInterface::FormatGrid() {
  const cProcessingRows* rows = Rows();
  if (!rows) return;
  rows->Lay(ColumnLayout()
                .Hide(pg::colFirstResult, pg::colLastResult)
                .Width(pg::colComments, 1100)
                .Hide(pg::colNfailure)
                .Hide(pg::colTfailure));
  if (mLink) {
    mLink->ActiveTitle("");
    mLink->ColumnHeaders();
  }
}
