#pragma once
// Writes a generated own data file for the data worksheet benchmarks, once per run: `rows` rows
// whose input columns 1 to 14 come from `row`, numbered from 1, with a magnetic north of 0W
// and the five footer rows the worksheet keeps.
#include <filesystem>
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "platform/forms/Grid.h"

namespace datasheet_bench {

inline std::string WriteDataFile(const std::string& name, int rows,
                                 std::vector<std::string> (*row)(int)) {
  const std::string p = (std::filesystem::temp_directory_path() / name).string();
  forms::Grid g;
  g.Cols(49);
  g.Rows(3 + rows + 5);
  g.FixedRows(3);
  g.FixedCols(1);
  for (int r = 0; r < rows; ++r) {
    g.TextMatrix(3 + r, 0, std::to_string(r + 1));
    const auto cells = row(r);
    for (size_t c = 0; c < cells.size(); ++c) g.TextMatrix(3 + r, static_cast<int>(c) + 1, cells[c]);
  }
  for (int r = 3 + rows; r < g.Rows(); ++r) g.TextMatrix(r, 0, "  ");
  SiteProperties props{};
  props[6] = "0W";
  props[15] = "11";
  cOrvaneDataSheetInterface io;
  io.FooterRows(5);
  io.SaveToTXTCSVFile(props, g, p);
  return p;
}

}  // namespace datasheet_bench
