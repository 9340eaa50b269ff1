#pragma once
// The column layouts of the two worksheet grids: the data worksheet's grid (DataGridColumns) and
// the processing worksheet's grid DataNew (ProcessingGridColumns). Every layer that reads or
// writes a cell names its column here; the functions that lay the grids out stay with their
// worksheets (datasheet/DataGridColumns.h, processing/ProcessingGridColumns.h).
#include <string>

namespace DataGridColumns {

// 49 columns (0 the row number, 1 to 14 the input in the user's notation, 15 to 46 compiled
// values, 47 the row state and 48 the hidden identifier sort key), three fixed header rows, the
// data rows, and the footer rows at the bottom (column 0 holds two blanks). A deleted row stays
// in the grid with "IsDeleted" in column 0 and height 0, directly below the header rows.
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

}  // namespace DataGridColumns

namespace ProcessingGridColumns {

// 40 columns (0 the one fixed column), two fixed rows (row 1 holds the captions; row 0 lies under
// the group header boxes), the data rows from row 2 on (one per datum, two for the two-plane data
// types 2, 5, 6 and 7) and one footer row whose column 2 reads "Footer".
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

// The result columns 15 to 23 mean what the tab that last wrote them puts there.
// Right dihedron: each datum's counting deviation (%).
inline constexpr int colCountingDeviation = 15;
// P-B-T: the deviation from the mean axes, then from the p, b and t axes (16 to 18).
inline constexpr int colPbtDeviation = 15, colPDeviation = 16, colBDeviation = 17,
                     colTDeviation = 18;
// P-B-T separation: the angular distance to subset j's mean axis in column 14 + j (j = 1 to 5),
// then the subset each datum is attributed to.
inline constexpr int colSubsetDistanceBefore = 14, kMaxDistanceSubsets = 5,
                     colAttributedSubset = 20;
// Statistics: each plane's (or lineament's) angular distance to its pane's mean, each line's;
// a separation writes the distances to the subset means and the subset as the P-B-T one does.
inline constexpr int colStatPlaneDistance = 15, colStatLineDistance = 16;
// Optimisation (resolved stress): resolved shear, modelled sense, misfit angle alpha, slip or
// dilation tendency or friction angle, Mohr distance, normal and shear magnitudes, the function
// value and the fracture type.
inline constexpr int colResolvedShear = 15, colModelledSense = 16, colMisfit = 17,
                     colTendency = 18, colMohrDistance = 19, colNmag = 20, colTmag = 21,
                     colFunctionValue = 22, colFractureType = 23;
// Optimisation (function values of stored solutions): the selected solution, then solution k's
// function value in column colSelectedSolution + k (k = 1 to 8).
inline constexpr int colSelectedSolution = 15, kMaxSolutionColumns = 8;
// Roses: the strike of the plane, the pitch and the rake of the line, the apparent dip along
// the section plane.
inline constexpr int colStrike = 15, colPitch = 16, colRake = 17, colApparentDip = 18;
// Rotation: the rotated data (plane, line and slip of both sets, SHmax, Shmin, R') in 15 to 23.
inline constexpr int colPlane1 = 15, colLine1 = 16, colSlip1 = 17, colPlane2 = 18, colLine2 = 19,
                     colSlip2 = 20, colRotatedSHmax = 21, colRotatedShmin = 22, colRotatedRPrime = 23;

inline const std::string Footer = "Footer";

// Colours of the grid's cells.
inline constexpr unsigned kEditableBackColor = 0xFFFFFF;  // column 14 of the data rows
inline constexpr unsigned kGreyBackColor = 0xE0E0E0;      // footer row, unselected rows
inline constexpr unsigned kSelectedBackColor = 0xFFFFC0;  // selected rows while highlighted
inline constexpr unsigned kCurrentRowBackColor = 0xFFC0C0;

}  // namespace ProcessingGridColumns
