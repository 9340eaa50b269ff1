#pragma once
// Structural edits of a data grid (layout DataGridColumns): inserting data rows with generated
// identifiers, deleting the selected data rows (a deleted row stays in the grid, hidden, marked
// "IsDeleted" and moved to the top of the data area; the last live row is reset instead), and
// hiding the selected columns of any grid. Each command creates an instance, sets what the
// operation needs, calls one operation and releases it.
#include <array>
#include <string>

namespace forms {
class Grid;
}

class cFlexGridEdit {
public:
  // Default text of input column index (1 to 14) for new and reset rows.
  void DefaultValues(int index, const std::string& value);
  const std::string& DefaultValues(int index) const;
  void FooterRows(int value) { m_footerRows = value; }
  // Data format of a new row that has no data row above it (such as 11).
  void DefaultDataFormat(int value) { m_defaultDataFormat = value; }

  // Shows again every hidden column of the grid except the always-hidden 32, 36, 47 and 48,
  // at its width of the column table (no command calls it; "Unhide All Columns" rewrites the
  // header instead).
  void GridUnHideCol(forms::Grid& grid);
  // Hides the columns from the current column to the selection's end column.
  void GridHideCol(forms::Grid& grid);
  // Deletes the data rows of the selection (footer rows in it are left alone).
  void GridDeleteRow(forms::Grid& fgData);
  // Inserts lngNumberOfRows data rows at the current row (below it when it is the last data
  // row), with the next identifiers of the series. OutcropCode is not used.
  void GridInsertRow(forms::Grid& fgData, const std::string& OutcropCode, int lngNumberOfRows);

  // Width of column 0 for a grid of this many rows: 400, 500 from 995 rows, 600 from 9995.
  static int NumberColumnWidth(int rows);

private:
  void DeleteDataRow(forms::Grid& fgData, int row);
  void Renumber(forms::Grid& fgData) const;

  std::array<std::string, 15> m_defaultValues;
  int m_footerRows = 0;
  int m_defaultDataFormat = 0;
};
