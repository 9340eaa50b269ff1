#include "processing/ProcessingGridColumns.h"

#include "datamodel/GridColumns.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/Grid.h"

namespace ProcessingGridColumns {

namespace dg = DataGridColumns;

void ApplyLayout(forms::Grid& grid) {
  grid.Cols(kCols);
  grid.Rows(kFixedRows + 1);
  grid.FixedRows(kFixedRows);
  grid.FixedCols(1);
}

bool IsTwoPlaneType(const std::string& t) { return t == "2" || t == "5" || t == "6" || t == "7"; }

namespace {

int PlaceRow(forms::Grid& grid, int lastRow) {
  int k = lastRow + 1;
  if (grid.Rows() < k + 1) grid.AddItem("", k);
  return k;
}

}  // namespace

int WriteDatum(forms::Grid& grid, int lastRow, const DataRowCell& d, int dataRow) {
  cOrvaneFunctions functions;
  const std::string type = d(dg::colType);
  const bool two = IsTwoPlaneType(type);
  const std::string number = std::to_string(dataRow);

  auto common = [&](int k) {
    grid.TextMatrix(k, colNumber, std::to_string(k - 1));
    grid.TextMatrix(k, colRowKey, std::to_string(k - 1));
    grid.TextMatrix(k, colSelected, "False");
    grid.TextMatrix(k, colType, type);
    grid.TextMatrix(k, colConfidence, d(dg::colConfidence));
    grid.TextMatrix(k, colWeight, d(dg::colWeight));
    grid.TextMatrix(k, colStriae, d(dg::colStriae));
    grid.TextMatrix(k, colInputIndex, functions.IndexOut(d(dg::colSubsetInput)));
    grid.TextMatrix(k, colComments, d(dg::colComments));
    for (int i = 0; i < 10; ++i) grid.TextMatrix(k, colPPlunge + i, d(dg::colPPlunge + i));
    grid.TextMatrix(k, colLink, number);
  };

  int k = PlaceRow(grid, lastRow);
  common(k);
  grid.TextMatrix(k, colId, d(dg::colId));
  grid.TextMatrix(k, colIdSortKey, d(dg::colIdSortKey));
  if (type == "11" || type == "12") {
    grid.TextMatrix(k, colPlane, d(dg::colSet1Dip));
    grid.TextMatrix(k, colLine, d(dg::colSet1DipDir));
  } else {
    grid.TextMatrix(k, colPlane, type == "8" ? "" : d(dg::colSet1Dip) + "/" + d(dg::colSet1DipDir));
    grid.TextMatrix(k, colLine, type == "4" ? "" : d(dg::colSet1Plunge) + "/" + d(dg::colSet1Azimuth));
  }
  grid.TextMatrix(k, colSense, d(dg::colSet1Slip));
  grid.TextMatrix(k, colActivation, d(dg::colActivation));
  grid.TextMatrix(k, colTempIndex, functions.IndexOut(d(dg::colSet1TempSubset)));
  grid.TextMatrix(k, colWorkingIndex, functions.IndexOut(d(dg::colSet1WorkSubset)));
  if (!two) return k;

  const int first = k;
  k = PlaceRow(grid, k);
  common(k);
  grid.TextMatrix(k, colId, d(dg::colId) + "-b");
  grid.TextMatrix(first, colId, d(dg::colId) + "-a");
  grid.TextMatrix(k, colIdSortKey, d(dg::colIdSortKey) + "-b");
  grid.TextMatrix(first, colIdSortKey, d(dg::colIdSortKey) + "-a");
  grid.TextMatrix(k, colPlane, d(dg::colSet2Dip) + "/" + d(dg::colSet2DipDir));
  grid.TextMatrix(k, colLine, d(dg::colSet2Plunge) + "/" + d(dg::colSet2Azimuth));
  grid.TextMatrix(k, colSense, d(dg::colSet2Slip));
  const std::string act = d(dg::colActivation);
  grid.TextMatrix(k, colActivation, act == "3" ? "6" : act);
  grid.TextMatrix(k, colTempIndex, functions.IndexOut(d(dg::colSet2TempSubset)));
  grid.TextMatrix(k, colWorkingIndex, functions.IndexOut(d(dg::colSet2WorkSubset)));
  return k;
}

void WriteCaptions(forms::Grid& grid) {
  const bool lineaments = grid.Rows() > kFirstDataRow && grid.TextMatrix(kFirstDataRow, colType) == "12";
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
      for (int r = colFirstResult; r <= colLastResult; ++r) grid.ColWidth(r, 0);
    }
    std::string caption = c.caption;
    int width = c.width;
    if (c.col == colPlane && lineaments) caption = "Azimuth", width = 800;
    if (c.col == colLine && lineaments) caption = "Length", width = 1000;
    grid.TextMatrix(1, c.col, caption);
    grid.ColWidth(c.col, width);
  }
}

int LastDataRow(const forms::Grid& grid) { return grid.Rows() - 2; }

}  // namespace ProcessingGridColumns
