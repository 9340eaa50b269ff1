#pragma once
// How a tab lays the processing worksheet's columns out: the width of each column it sets
// (twips; 0 hides the column), in the order set (a later width of a column holds). The tab's
// engine declares it through the worksheet's rows (cProcessingRows::Lay); the worksheet's view
// of the rows applies it.
//
//   ColumnLayout layout;
//   layout.Width(pg::colComments, 2000).Hide(pg::colNfailure);
#include <utility>
#include <vector>

struct ColumnLayout {
  std::vector<std::pair<int, int>> Widths;  // (column, width), in the order set

  ColumnLayout& Width(int col, int width) {
    Widths.emplace_back(col, width);
    return *this;
  }
  // Columns first to last the same width.
  ColumnLayout& Width(int first, int last, int width) {
    for (int c = first; c <= last; ++c) Width(c, width);
    return *this;
  }
  ColumnLayout& Hide(int col) { return Width(col, 0); }
  ColumnLayout& Hide(int first, int last) { return Width(first, last, 0); }
  bool operator==(const ColumnLayout&) const = default;
};
