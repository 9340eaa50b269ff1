#pragma once
// A data grid shaped as the data worksheet's (49 columns, three fixed rows, one fixed column,
// data rows, five footer rows) and a scratch folder for the files of a test.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"
#include "support/TempFolder.h"

namespace testdata {

inline constexpr int kFooterRows = 5;

// The blocks that end an own data file, empty, after the empty line that ends its data lines.
inline constexpr const char* kEmptyBlocks =
    "\r\nBegin Subset Properties\r\nIndex\tLabel\tColor Code\tSelected\r\nEnd Subset Properties\r\n"
    "Begin Solution Properties\r\nh\r\nEnd Solution Properties\r\n"
    "Begin Minor Subset Group Properties\r\nh\r\nEnd Minor Subset Group Properties\r\n";

// A grid with `dataRows` data rows (numbered 1..n in column 0) and five footer rows.
inline void ShapeGrid(forms::Grid& g, int dataRows) {
  g.Cols(49);
  g.Rows(3 + dataRows + kFooterRows);
  g.FixedRows(3);
  g.FixedCols(1);
  for (int c = 0; c < 49; ++c) g.TextMatrix(2, c, "h" + std::to_string(c));
  for (int r = 3; r < 3 + dataRows; ++r) g.TextMatrix(r, 0, std::to_string(r - 2));
  for (int r = 3 + dataRows; r < g.Rows(); ++r) g.TextMatrix(r, 0, "  ");
}

// Sets columns 1.. of row r from a list of texts.
inline void SetRow(forms::Grid& g, int r, const std::vector<std::string>& cells) {
  for (std::size_t k = 0; k < cells.size(); ++k)
    g.TextMatrix(r, static_cast<int>(k) + 1, cells[k]);
}

// Columns 1..47 of row r.
inline std::vector<std::string> RowTexts(const forms::Grid& g, int r) {
  std::vector<std::string> v;
  for (int c = 1; c <= 47; ++c) v.push_back(g.TextMatrix(r, c));
  return v;
}

// Texts of the data rows (columns 1..47), footer rows left out.
inline std::vector<std::vector<std::string>> DataTexts(const forms::Grid& g) {
  std::vector<std::vector<std::string>> rows;
  for (int r = g.FixedRows(); r < g.Rows() - kFooterRows; ++r) rows.push_back(RowTexts(g, r));
  return rows;
}

// A fresh scratch folder per test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = testsupport::MakeTempFolder("orvane_ff_");
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      v.push_back(e.path().filename().string());
    return v;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace testdata
