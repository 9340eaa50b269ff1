#pragma once
// What a reader took from a file, held until the whole file has been read without error and
// then applied to the grid, the property array and the interface object in one go.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"

struct cOrvaneDataSheetInterface::ParsedFile {
  // Site texts in the worksheet's slot order; read only when the file replaces the content.
  std::optional<SiteProperties> site;
  // Data rows: texts of grid columns 1..47 (index 0 unused). Only the first `width` columns
  // of a row are set (a short line leaves the columns after it as the grid held them).
  struct Row {
    std::array<std::string, 48> cells{};
    int width = 47;
  };
  std::vector<Row> rows;
  // Data rows handed over one at a time instead of being held (filled instead of `rows` by
  // the reader of the delimited file, which checks its file first and then hands the rows over
  // from the file's text): rowCount rows; forEachRow calls its argument with each row.
  std::size_t rowCount = 0;
  std::function<void(const std::function<void(const Row&)>&)> forEachRow;

  struct Node {
    bool primary = true;
    int index = 0;
    std::string label;
    std::optional<int> color;      // unset: keep the colour
    std::optional<bool> checked;   // unset: keep the flag
  };
  std::vector<Node> nodes;
  bool nodeBlockRead = false;  // the reader looked for nodes (NodePropertiesExist is set afresh)

  struct Solution {
    bool isCurrentName = false;  // a "Current solution" line: taken only as solution 0
    std::string name, parameters, subsets, initData, comment, processParam;
  };
  bool solutionsRead = false;  // the format carries solutions
  std::vector<Solution> solutions;

  struct Group {
    int index = 0;
    std::string label;
    bool select = false;
    int color = 0;
  };
  std::vector<Group> groups;
};
