#pragma once
// The data worksheet's grid: its captions, widths and rows. The column numbers are in
// datamodel/GridColumns.h.
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"

namespace forms {
class Grid;
}

namespace DataGridColumns {

struct ColumnSpec {
  const char* caption0;  // group caption (row 0)
  const char* caption1;  // caption (row 1)
  const char* caption2;  // sub-caption (row 2)
  int width;             // twips at initialisation
  int alignment;         // flexAlign... of the column's cells
};

// The column's captions, width and alignment as written at initialisation (0 <= c < 49).
const ColumnSpec& Column(int c);

// Factory value of the default new-row value index (1 to 14, one per input column).
std::string FactoryDefaultValue(int index);

// Lays a grid out as a fresh data grid (the worksheet's design settings, then
// cFlexGridInitialize::MSHFlexGrid_Initialize): 49 columns, the header captions, widths and alignments,
// one data row (row 3, numbered "1", compiled cells grey and italic) and footerRows footer rows.
void ApplyLayout(forms::Grid& grid, int footerRows = kFooterRows);

// Sort key (column 48) of an identifier: its prefix followed by its trailing number written with
// five digits (zero-padded, or cut to its first five), or the number alone without leading zeros
// when there is no prefix; "0" when the identifier has no numeric tail. A tail with a minus sign
// ends the number (A-5 gives A-00005). F12 -> F00012, 12 -> 12, ABC -> 0, K1234567 -> K12345.
std::string IdSortKey(const std::string& id);

// Rows.
int FirstDataRow(const forms::Grid& grid);
int LastDataRow(const forms::Grid& grid, int footerRows);
int DataRowCount(const forms::Grid& grid, int footerRows);
bool IsDeletedRow(const forms::Grid& grid, int row);
bool IsFooterRow(const forms::Grid& grid, int row);
// Rows read in one call when a command or a drawing goes through many: a copy of all of them at
// once would double the worksheet's memory.
inline constexpr int kRowBlock = 256;
// The cells of a row, every column; none for a row outside the grid.
std::vector<std::string> RowCells(const forms::Grid& grid, int row);

}  // namespace DataGridColumns
