#pragma once
// The rows of the processing grid that the selection rule takes, read from the grid's texts: a
// data row (from the first row under the captions to the row above the footer) whose selection
// mark (column 2) reads exactly "True", as the subset tree's marking leaves it, and that is shown
// (a row of height 0 is hidden). The footer row, the last row of the grid, is never taken; nor is
// a row marked "False", "Footer" or "true". The engines take the same rows from the worksheet's
// rows (engines/TakenRows.h); this reading of the grid the worksheet shows is what the tests check
// them against.
//
//   for (const int r : SelectedRows(grid)) { ... read row r ... }
//
// The rows come in grid order. The range reads the grid as it walks, so the grid's rows must not
// be added, removed or re-marked meanwhile (writing result cells is fine).
#include <cstddef>
#include <iterator>
#include <string_view>

#include "datamodel/GridColumns.h"
#include "platform/forms/Grid.h"

class SelectedRows {
 public:
  explicit SelectedRows(const forms::Grid& grid)
      : grid_(&grid), first_(grid.FixedRows()), last_(grid.Rows() - 2) {}

  // Whether row r is taken in (false for any row outside the data rows).
  static bool Taken(const forms::Grid& grid, int r) {
    return r >= grid.FixedRows() && r <= grid.Rows() - 2 && Marked(grid, r);
  }

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = const int*;
    using reference = int;

    iterator() = default;
    int operator*() const { return row_; }
    iterator& operator++() {
      ++row_;
      Settle();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& o) const { return row_ == o.row_; }

   private:
    friend class SelectedRows;
    iterator(const forms::Grid* g, int row, int last) : grid_(g), row_(row), last_(last) { Settle(); }
    // Moves on to the next taken row, or to one past the last data row.
    void Settle() {
      while (row_ <= last_ && !Marked(*grid_, row_)) ++row_;
      if (row_ > last_) row_ = last_ + 1;
    }
    const forms::Grid* grid_ = nullptr;
    int row_ = 0, last_ = -1;
  };

  iterator begin() const { return iterator(grid_, first_, last_); }
  iterator end() const { return iterator(grid_, last_ + 1, last_); }

 private:
  // The mark and the height of a row inside the grid.
  static bool Marked(const forms::Grid& grid, int r) {
    return grid.RowHeight(r) >= 1 && grid.TextView(r, ProcessingGridColumns::colSelected) == "True";
  }

  const forms::Grid* grid_;
  int first_, last_;
};
