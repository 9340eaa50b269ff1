#pragma once
// The processing grid DataNew: its layout, captions and rows. The column numbers are in
// datamodel/GridColumns.h.
#include <functional>
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"

namespace forms {
class Grid;
}
struct ProcessingRow;
class cProcessingRows;

namespace ProcessingGridColumns {

// Lays a grid out as an empty processing grid: 40 columns, 2 fixed rows, 1 fixed column and one
// empty data row (3 rows).
void ApplyLayout(forms::Grid& grid);

// The text of column c of one data-worksheet row (DataGridColumns numbering).
using DataRowCell = std::function<std::string(int c)>;

// Whether a data type carries two planes (two grid rows, "-a" and "-b").
bool IsTwoPlaneType(const std::string& dataType);

// Appends the processing row(s) of one data-worksheet row (dataRow is its row number there, kept
// in the link column): one row, or two for a two-plane type ("-a" and "-b"), numbered and keyed
// by their place among rows, unselected.
void AppendDatum(std::vector<ProcessingRow>& rows, const DataRowCell& d, int dataRow);

// Gives the rows their column titles (the grid shows them in row 1) and the grid its column
// widths (columns 5 and 6 follow the first row's type).
void WriteCaptions(forms::Grid& grid);

// The footer row: the last row of the grid. Data rows run from row 2 to Rows - 2.
int LastDataRow(const forms::Grid& grid);

// The rows the grid shows, the grid's own edits taken; std::logic_error when it shows none.
cProcessingRows& RowsOf(const forms::Grid& grid);

// Whether grid row r is a datum the marking selected (no row of the rows is not).
bool RowSelected(const forms::Grid& grid, int r);

// The line that tells of the datum of grid row r: "key/ id: comments" ("/ : " for no datum).
std::string DatumDetail(const forms::Grid& grid, int r);

}  // namespace ProcessingGridColumns
