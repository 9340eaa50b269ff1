/*
 * Turns data-worksheet rows into processing rows and dresses the grid that shows them. AppendDatum
 * works on a plain vector through a cell-reading function and needs no grid, whereas
 * WriteCaptions, RowSelected and DatumDetail reach the rows through RowsOf. The rows must
 * therefore be attached to the grid before those three are called, or they throw. ApplyLayout and
 * LastDataRow need just the bare grid.
 */
#include "processing/ProcessingGridColumns.h"

#include "engines/cProcessingRows.h"
#include "engines/cProcessingRowsView.h"

#include <stdexcept>

#include "datamodel/GridColumns.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/Grid.h"

namespace ProcessingGridColumns {

namespace dg = DataGridColumns;

void ApplyLayout(forms::Grid& grid) {
  grid.Cols(kCols);
  // Set before FixedRows, so the grid already has one row more than it is asked to fix.
  grid.Rows(kFixedRows + 1);
  grid.FixedRows(kFixedRows);
  grid.FixedCols(1);
}

// Compares the exact text: a padded "2 " would count as a single plane.
bool IsTwoPlaneType(const std::string& t) { return t == "2" || t == "5" || t == "6" || t == "7"; }

void AppendDatum(std::vector<ProcessingRow>& rows, const DataRowCell& d, int dataRow) {
  cOrvaneFunctions functions;
  const std::string type = d(dg::colType);
  const bool two = IsTwoPlaneType(type);

  // Fills what both rows of a datum share. The reference returned points into the vector, and the
  // next call may reallocate it, so the first row is finished in its own block before the second
  // is made. Number and Key are the size after the append: with 4 rows present, a two-plane datum
  // gets 5 and 6.
  auto common = [&]() -> ProcessingRow& {
    ProcessingRow& row = rows.emplace_back();
    const int n = static_cast<int>(rows.size());
    row.Number = std::to_string(n);
    row.Key = n;
    row.Mark = RowMark::Unselected;
    row.Type = type;
    row.Confidence = d(dg::colConfidence);
    row.Weight = d(dg::colWeight);
    row.Striae = d(dg::colStriae);
    row.InputIndex = functions.IndexOut(d(dg::colSubsetInput));
    row.Comments = d(dg::colComments);
    // Relies on the ten compiled columns following colPPlunge without a gap.
    for (int i = 0; i < 10; ++i) row.Compiled[static_cast<std::size_t>(i)] = d(dg::colPPlunge + i);
    row.Link = dataRow;
    return row;
  };

  {
    ProcessingRow& row = common();
    row.Id = d(dg::colId);
    row.IdSortKey = d(dg::colIdSortKey);
    // These types carry two separate values, not pairs, so no slash joins them; for type 12
    // WriteCaptions titles the columns Azimuth and Length.
    if (type == "11" || type == "12") {
      row.Plane = d(dg::colSet1Dip);
      row.Line = d(dg::colSet1DipDir);
    } else {
      // Type 8 leaves the plane empty and type 4 the line, where joining would show a lone "/".
      // Otherwise 45 and 120 give "45/120".
      row.Plane = type == "8" ? "" : d(dg::colSet1Dip) + "/" + d(dg::colSet1DipDir);
      row.Line = type == "4" ? "" : d(dg::colSet1Plunge) + "/" + d(dg::colSet1Azimuth);
    }
    row.Sense = d(dg::colSet1Slip);
    row.Activation = d(dg::colActivation);
    row.TempIndex = functions.IndexOut(d(dg::colSet1TempSubset));
    row.WorkingIndex = functions.IndexOut(d(dg::colSet1WorkSubset));
    if (two) {
      row.Id += "-a";
      row.IdSortKey += "-a";
    }
  }
  if (!two) return;

  ProcessingRow& row = common();
  row.Id = d(dg::colId) + "-b";
  row.IdSortKey = d(dg::colIdSortKey) + "-b";
  row.Plane = d(dg::colSet2Dip) + "/" + d(dg::colSet2DipDir);
  row.Line = d(dg::colSet2Plunge) + "/" + d(dg::colSet2Azimuth);
  row.Sense = d(dg::colSet2Slip);
  const std::string act = d(dg::colActivation);
  // Activation 3 becomes 6 on the "-b" row while the "-a" row keeps 3; other values are the same
  // on both.
  row.Activation = act == "3" ? "6" : act;
  row.TempIndex = functions.IndexOut(d(dg::colSet2TempSubset));
  row.WorkingIndex = functions.IndexOut(d(dg::colSet2WorkSubset));
}

void WriteCaptions(forms::Grid& grid) {
  cProcessingRows& rows = RowsOf(grid);
  // The first row's type decides for the whole grid, and the count is tested first so that an
  // empty list is not asked for a row.
  const bool lineaments = rows.Count() > 0 && rows.Row(rows.FirstRow()).Type == "12";
  struct Cap {
    int col;
    const char* caption;
    int width;
  };
  const Cap caps[] = {{0, "N°", 500},     {1, "", 0},         {2, "", 0},         {3, "Id", 2000},
                      {4, "Type", 500},   {5, "Plane", 700},  {6, "Line", 700},   {7, "Sense", 650},
                      {8, "CL", 350},     {9, "Wt", 450},     {10, "Act", 380},   {11, "Str", 380},
                      {12, "Input", 550}, {13, "Tmp", 450},   {14, "Working", 750}, {24, "", 1100},
                      {25, "p Incl", 550}, {26, "p Azim", 670}, {27, "b Incl", 550}, {28, "b Azim", 670},
                      {29, "t Incl", 550}, {30, "t Azim", 670}, {31, "SHmax", 690}, {32, "Shmin", 650},
                      {33, "R'", 400},    {34, "Reg.", 500},  {35, "", 0},        {36, "", 0},
                      {37, "", 0}};
  for (const Cap& c : caps) {
    if (c.col == 24) {
      // Runs before column 24 receives its own width below, so that width is the one that stands.
      for (int r = colFirstResult; r <= colLastResult; ++r) grid.ColWidth(r, 0);
    }
    std::string caption = c.caption;
    int width = c.width;
    if (c.col == colPlane && lineaments) caption = "Azimuth", width = 800;
    if (c.col == colLine && lineaments) caption = "Length", width = 1000;
    rows.Title(c.col, caption);
    grid.ColWidth(c.col, width);
  }
}

// On the three-row grid ApplyLayout leaves, this is 1, below the first data row 2, so a loop from
// 2 up to it does not run.
int LastDataRow(const forms::Grid& grid) { return grid.Rows() - 2; }

cProcessingRows& RowsOf(const forms::Grid& grid) {
  cProcessingRows* rows = cProcessingRowsView::RowsOf(grid);
  if (!rows) throw std::logic_error("the processing grid shows no rows");
  return *rows;
}

bool RowSelected(const forms::Grid& grid, int r) {
  const cProcessingRows& rows = RowsOf(grid);
  return rows.Holds(r) && rows.Row(r).Selected();
}

std::string DatumDetail(const forms::Grid& grid, int r) {
  const cProcessingRows& rows = RowsOf(grid);
  if (!rows.Holds(r)) return "/ : ";
  const ProcessingRow& row = rows.Row(r);
  return cProcessingRows::TextOf(row, colRowKey) + "/ " + row.Id + ": " + row.Comments;
}

}  // namespace ProcessingGridColumns
