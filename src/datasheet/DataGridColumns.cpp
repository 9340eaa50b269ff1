/*
 * Describes the data worksheet's grid as a fixed table of columns and gives the rules for reading
 * its rows. ApplyLayout prepares a grid's size and fixed cells, then hands it to
 * cFlexGridInitialize. The row helpers keep no state: they work out the data range from the grid's
 * own row count and the footer count the caller passes, so that count must match the one used for
 * the layout. IdSortKey stands apart and turns an identifier into text that sorts by its trailing
 * number.
 */
#include "datasheet/DataGridColumns.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <stdexcept>

#include "datasheet/cFlexGridInitialize.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"

namespace DataGridColumns {
namespace {

constexpr int L = forms::flexAlignLeftCenter;
constexpr int C = forms::flexAlignCenterCenter;

const char* const kInput = "Input row data (User format)";
const char* const kSet1 = "Compiled data Set 1 (Standard format)";
const char* const kSet2 = "Compiled data Set 2 (Standard format)";

// An entry's position is its column number, so inserting or moving one shifts every column after
// it. Width 0 gives a column no visible room: the two Pitch columns and the two uncaptioned ones
// at the end.
const ColumnSpec kColumns[kCols] = {
    {"N\xC2\xB0", "N\xC2\xB0", "N\xC2\xB0", 400, C},
    {"Fault-slip data", "Definition", "Id", 1500, L},
    {"Fault-slip data", "Definition", "Format", 700, C},
    {"Fault-slip data", "Definition", "Type", 500, C},
    {kInput, "Fault Plane", "Or1A", 700, C},
    {kInput, "Fault Plane", "Or1B", 700, C},
    {kInput, "Slip Line", "Or2A", 700, C},
    {kInput, "Slip Line", "Or2B", 700, C},
    {kInput, "Slip", "Sense", 700, C},
    {kInput, "Conf.", "Level", 600, C},
    {kInput, "Weight", "Factor", 600, C},
    {kInput, "Activ.", "Type", 600, C},
    {kInput, "Striae", "Intens.", 600, C},
    {kInput, "Subset", "Input", 700, C},
    {kInput, "Comments", "", 1000, L},
    {kSet1, "Fault Plane", "Dip", 750, C},
    {kSet1, "Fault Plane", "Dip-Dir", 700, C},
    {kSet1, "Slip Line", "Plunge", 700, C},
    {kSet1, "Slip Line", "Azim.", 700, C},
    {kSet1, "Slip", "Sense", 650, C},
    {kSet1, "Subsets", "Temp.", 600, C},
    {kSet1, "Subsets", "Work.", 600, C},
    {kSet2, "Fault Plane", "Dip", 750, C},
    {kSet2, "Fault Plane", "Dip-Dir", 700, C},
    {kSet2, "Slip Line", "Plunge", 700, C},
    {kSet2, "Slip Line", "Azim.", 700, C},
    {kSet2, "Slip", "Sense", 650, C},
    {kSet2, "Subsets", "Temp.", 600, C},
    {kSet2, "Subsets", "Work.", 600, C},
    {"Planes", "Plane 1", "Strike", 750, C},
    {"Planes", "Plane 1", "Dip", 700, C},
    {"Planes", "Plane 1", "Rake", 700, C},
    {"Planes", "Plane 1", "Pitch", 0, C},
    {"Planes", "Plane 2", "Strike", 750, C},
    {"Planes", "Plane 2", "Dip", 700, C},
    {"Planes", "Plane 2", "Rake", 700, C},
    {"Planes", "Plane 2", "Pitch", 0, C},
    {"Kinematic axes", "P", "Incl.", 600, C},
    {"Kinematic axes", "P", "Azim.", 600, C},
    {"Kinematic axes", "B", "Incl.", 600, C},
    {"Kinematic axes", "B", "Azim.", 600, C},
    {"Kinematic axes", "T", "Incl.", 600, C},
    {"Kinematic axes", "T", "Azim.", 600, C},
    {"Map parameters", "SHmax", "Azim.", 800, C},
    {"Map parameters", "Shmin", "Azim.", 800, C},
    {"Map parameters", "Regime", "Index", 800, C},
    {"Map parameters", "Regime", "Code", 800, C},
    {"", "", "", 0, C},
    {"", "", "", 0, C},
};

}  // namespace

const ColumnSpec& Column(int c) {
  if (c < 0 || c >= kCols) throw std::out_of_range("data grid column out of range");
  return kColumns[c];
}

// The index is the column number in kColumns: 2 is Format, 8 is the slip Sense, 10 the weight
// factor, written with a decimal comma.
std::string FactoryDefaultValue(int index) {
  switch (index) {
    case 2: return "11";
    case 3: return "1";
    case 8: return "X";
    case 9: return "S";
    case 10: return "2,0";
    case 11: return "2";
    case 12: return "2";
    case 13: return "1,0";
    default:
      // Columns 1, 4 to 7 and 14 are valid but start empty; 0 or 15 throws.
      if (index < 1 || index > 14) throw std::out_of_range("default value index out of range");
      return std::string();
  }
}

void ApplyLayout(forms::Grid& grid, int footerRows) {
  // The design-time settings of the worksheet's grid, then the one initialisation routine.
  const bool redraw = grid.Redraw();
  // Drawing is off while the grid is rebuilt, and the caller's setting is put back at the end, so
  // a grid that was already suspended stays so.
  grid.Redraw(false);
  grid.Clear();
  grid.Cols(kCols);
  // At least one row must remain below the headers before FixedRows is set; a grid that already
  // has more rows keeps them at this step.
  grid.Rows(std::max(grid.Rows(), kFixedRows + 1));
  grid.FixedRows(kFixedRows);
  grid.FixedCols(kFixedCols);
  cFlexGridInitialize layout;
  layout.FooterRows(footerRows);
  bool initializing = false;
  layout.MSHFlexGrid_Initialize(grid, false, false, initializing);
  grid.Redraw(redraw);
}

std::string IdSortKey(const std::string& id) {
  std::string prefix;
  double number = 0;
  // The tail grows leftwards one character at a time and the last numeric one wins. For F12, "2"
  // gives prefix F1, then "12" gives prefix F.
  for (std::size_t i = id.size(); i >= 1; --i) {
    const std::string tail = id.substr(i - 1);
    // A tail that is not numeric does not end the scan, since a longer one may read as a number
    // again and replace the shorter.
    if (!mOrvaneMain::IsNumericText(tail)) continue;
    const double value = mOrvaneMain::LeadingNumber(mOrvaneMain::ToDotDecimal(tail));
    // Stopping here keeps the shorter tail's result: in A-5, "-5" is rejected after "5" has left
    // the prefix "A-".
    if (value < 0) break;
    number = mOrvaneMain::RoundHalfEven(value);
    prefix = id.substr(0, i - 1);
  }
  // The number's plain decimal text, whatever its size (never an exponent form).
  char digits[400];
  // The largest finite double has 309 digits, so the buffer holds any value; infinity and NaN are
  // written as 0.
  std::snprintf(digits, sizeof digits, "%.0f", std::isfinite(number) ? number : 0.0);
  if (prefix.empty()) return digits;
  return prefix + cOrvaneFunctions().StringFormat(digits, 5);
}

int FirstDataRow(const forms::Grid& grid) { return grid.FixedRows(); }

// With 10 rows, 3 of them fixed and 2 in the footer, the data rows are 3 to 7 and DataRowCount
// gives 5. With no data rows this is one less than FirstDataRow, so a loop from first to last does
// nothing.
int LastDataRow(const forms::Grid& grid, int footerRows) {
  return grid.Rows() - footerRows - 1;
}

int DataRowCount(const forms::Grid& grid, int footerRows) {
  return grid.Rows() - grid.FixedRows() - footerRows;
}

// The number column also carries row marks: a deleted row holds IsDeleted there and a footer row
// FooterMark, in place of a number. The row is not checked against the grid here, unlike in
// RowCells.
bool IsDeletedRow(const forms::Grid& grid, int row) {
  return grid.TextMatrix(row, colNumber) == IsDeleted;
}

std::vector<std::string> RowCells(const forms::Grid& grid, int row) {
  std::vector<std::string> cells;
  if (row < 0 || row >= grid.Rows()) return cells;
  cells.reserve(static_cast<std::size_t>(grid.Cols()));
  for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(row, c));
  return cells;
}

bool IsFooterRow(const forms::Grid& grid, int row) {
  return grid.TextMatrix(row, colNumber) == FooterMark;
}

}  // namespace DataGridColumns
