/*
 * Derives the solution file's path and copies subset indexes from the processing rows back to the
 * data worksheet. Each row finds its target by link, is checked by Id, and has its changed cells
 * written before the node properties are updated.
 */
#include "processing/ProcessingDocument.h"

#include <functional>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/cOrvaneFunctions.h"
#include "processing/cProcessingDataSheet.h"

namespace dg = DataGridColumns;

std::string ProcessingDocument::SolutionFilePath() const {
  if (DataSheet && !DataSheet->HasFileOfItsOwn()) return "";
  return mOrvaneSolutionFile::SolutionFilePath(FilePathName);
}

void ProcessingDocument::WriteIndexesBack(const cProcessingRows& rows, bool& indexChanged) const {
  if (!DataSheet) return;
  cOrvaneFunctions functions;
  {
    const std::function<std::string(int, int)> cell = DataSheet->DataCells();
    const int first = DataSheet->FirstDataRow(), rowCount = DataSheet->DataGridRows();
    for (const ProcessingRow& row : rows.Rows()) {
      const int L = row.Link;
      // Skips links outside the data rows, such as those left after the sheet has shrunk.
      if (L < first || L >= rowCount) continue;
      const std::string& id = row.Id;
      const bool second = id.size() >= 2 && id.compare(id.size() - 2, 2, "-b") == 0;
      // The link must still name this datum: rows moved in the data worksheet since the fill
      // are not written into another datum's row.
      std::string base = id;
      // Id "12-b" matches a cell "12-b" as it stands, or a cell "12" once the suffix is dropped;
      // either way the second set's columns are written.
      if (id.size() >= 2 && (second || id.compare(id.size() - 2, 2, "-a") == 0) && cell(L, dg::colId) != id)
        base = id.substr(0, id.size() - 2);
      if (cell(L, dg::colId) != base) continue;
      const int tmpCol = second ? dg::colSet2TempSubset : dg::colSet1TempSubset;
      const int workCol = second ? dg::colSet2WorkSubset : dg::colSet1WorkSubset;
      const std::string& tmp = row.TempIndex;
      if (tmp != cell(L, tmpCol)) DataSheet->CellText(L, tmpCol, functions.IndexOut(tmp));
      const std::string& work = row.WorkingIndex;
      if (work != cell(L, workCol)) DataSheet->CellText(L, workCol, functions.IndexOut(work));
    }
  }
  DataSheet->UpdateNodeProperties();
  // Cleared after reporting, so the next call does not report the same change again.
  if (indexChanged) {
    DataSheet->IndexModified(indexChanged);
    indexChanged = false;
  }
}
