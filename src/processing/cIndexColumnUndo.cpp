/*
 * Copies an index column into the rows' undo column and back, remembering which column it came
 * from.
 */
#include "processing/cIndexColumnUndo.h"

#include "engines/cProcessingRows.h"

namespace pg = ProcessingGridColumns;

void cIndexColumnUndo::Take(cProcessingRows& rows, int column, const std::string& caption) {
  {
    cProcessingRows::Update update(rows);
    for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) rows.Text(r, pg::colUndo, rows.Text(r, column));
  }
  // The block above has closed the row update, and the state is set before observers are told, so
  // they can query Held and Caption.
  held_ = true;
  column_ = column;
  caption_ = caption;
  taken_.Tell(caption);
}

void cIndexColumnUndo::Restore(cProcessingRows& rows) {
  {
    cProcessingRows::Update update(rows);
    for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
      const std::string copy = rows.Row(r).Undo;
      // An empty copy counts as none.
      if (!copy.empty()) rows.Text(r, column_, copy);
    }
  }
  held_ = false;
  column_ = pg::colWorkingIndex;
  caption_.clear();
}
