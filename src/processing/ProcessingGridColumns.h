#pragma once
// The fixed column layout of the processing grid DataNew: 40 columns (0 the one fixed column),
// two fixed rows (row 1 holds the captions; row 0 lies under the group header boxes), the data
// rows from row 2 on (one per datum, two for the two-plane data types 2, 5, 6 and 7) and one
// footer row whose column 2 reads "Footer".
#include <functional>
#include <string>

namespace forms {
class Grid;
}

namespace ProcessingGridColumns {

inline constexpr int kCols = 40;
inline constexpr int kFixedRows = 2;
inline constexpr int kFirstDataRow = 2;

inline constexpr int colNumber = 0, colRowKey = 1, colSelected = 2, colId = 3, colType = 4,
                     colPlane = 5, colLine = 6, colSense = 7, colConfidence = 8, colWeight = 9,
                     colActivation = 10, colStriae = 11, colInputIndex = 12, colTempIndex = 13,
                     colWorkingIndex = 14, colFirstResult = 15, colLastResult = 23,
                     colComments = 24, colPPlunge = 25, colPAzimuth = 26, colBPlunge = 27,
                     colBAzimuth = 28, colTPlunge = 29, colTAzimuth = 30, colSHmax = 31,
                     colShmin = 32, colRegimeIndex = 33, colRegimeCode = 34, colLink = 35,
                     colUndo = 36, colIdSortKey = 37, colNfailure = 38, colTfailure = 39;

inline const std::string Footer = "Footer";

// Colours of the grid's cells.
inline constexpr unsigned kEditableBackColor = 0xFFFFFF;  // column 14 of the data rows
inline constexpr unsigned kGreyBackColor = 0xE0E0E0;      // footer row, unselected rows
inline constexpr unsigned kSelectedBackColor = 0xFFFFC0;  // selected rows while highlighted
inline constexpr unsigned kCurrentRowBackColor = 0xFFC0C0;

// Lays a grid out as an empty processing grid: 40 columns, 2 fixed rows, 1 fixed column and one
// empty data row (3 rows).
void ApplyLayout(forms::Grid& grid);

// The text of column c of one data-worksheet row (DataGridColumns numbering).
using DataRowCell = std::function<std::string(int c)>;

// Whether a data type carries two planes (two grid rows, "-a" and "-b").
bool IsTwoPlaneType(const std::string& dataType);

// Writes the grid row(s) of one data-worksheet row (dataRow is its row number there, kept in
// the link column). Rows are placed after lastRow: the row lastRow + 1 is overwritten when it
// exists, else added. Returns the last row written.
int WriteDatum(forms::Grid& grid, int lastRow, const DataRowCell& d, int dataRow);

// Writes the row-1 captions and the column widths (columns 5 and 6 follow row 2's type).
void WriteCaptions(forms::Grid& grid);

// The footer row: the last row of the grid. Data rows run from row 2 to Rows - 2.
int LastDataRow(const forms::Grid& grid);

}  // namespace ProcessingGridColumns
