#pragma once
// The fixed column layout of the data worksheet's grid: 49 columns (0 the row number, 1 to 14 the
// input in the user's notation, 15 to 46 compiled values, 47 the row state and 48 the hidden
// identifier sort key), three fixed header rows, the data rows, and the footer rows at the
// bottom (column 0 holds two blanks). A deleted row stays in the grid with "IsDeleted" in
// column 0 and height 0, directly below the header rows.
#include <string>

namespace forms {
class Grid;
}

namespace DataGridColumns {

inline constexpr int kCols = 49;
inline constexpr int kFixedRows = 3;
inline constexpr int kFixedCols = 1;
// Footer rows of the data worksheet.
inline constexpr int kFooterRows = 5;

// Column numbers.
inline constexpr int colNumber = 0, colId = 1, colFormat = 2, colType = 3, colOr1A = 4,
                     colOr1B = 5, colOr2A = 6, colOr2B = 7, colSlipSense = 8,
                     colConfidence = 9, colWeight = 10, colActivation = 11, colStriae = 12,
                     colSubsetInput = 13, colComments = 14;
// Compiled set 1 (15 to 21) and set 2 (22 to 28): dip, dip direction, plunge, azimuth, slip
// code, temporary and working subset index.
inline constexpr int colSet1Dip = 15, colSet1DipDir = 16, colSet1Plunge = 17,
                     colSet1Azimuth = 18, colSet1Slip = 19, colSet1TempSubset = 20,
                     colSet1WorkSubset = 21;
inline constexpr int colSet2Dip = 22, colSet2DipDir = 23, colSet2Plunge = 24,
                     colSet2Azimuth = 25, colSet2Slip = 26, colSet2TempSubset = 27,
                     colSet2WorkSubset = 28;
// Planes 1 (29 to 32) and 2 (33 to 36): strike, dip, rake, pitch.
inline constexpr int colPlane1Strike = 29, colPlane1Dip = 30, colPlane1Rake = 31,
                     colPlane1Pitch = 32, colPlane2Strike = 33, colPlane2Dip = 34,
                     colPlane2Rake = 35, colPlane2Pitch = 36;
inline constexpr int colPPlunge = 37, colPAzimuth = 38, colBPlunge = 39, colBAzimuth = 40,
                     colTPlunge = 41, colTAzimuth = 42;
inline constexpr int colSHmax = 43, colShmin = 44, colRegimeIndex = 45, colRegimeCode = 46;
inline constexpr int colRowState = 47, colIdSortKey = 48;

inline constexpr int kFirstInputCol = 4, kLastInputCol = 14;
inline constexpr int kFirstCompiledCol = 15, kLastCompiledCol = 46;

// Column 0 of a deleted row, and of a footer row.
inline const std::string IsDeleted = "IsDeleted";
inline const std::string FooterMark = "  ";
// Back colour of compiled cells and footer rows.
inline constexpr unsigned kCompiledBackColor = 0xE0E0E0;
// RowState of a row whose input is valid and whose compiled columns are current.
inline const std::string RowStateValid = "14";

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

}  // namespace DataGridColumns
