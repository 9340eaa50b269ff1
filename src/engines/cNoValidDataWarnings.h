#pragma once
// The warning that none of the selected data can be used is shown once for a selection: the tabs
// and refreshes that meet the same selection of the same worksheet after the command that made
// it repeat no warning, and a marking that changes the selection lets the engines warn again.
// Each worksheet is known by its processing grid.
#include <cstddef>

namespace forms {
class Grid;
}

class cNoValidDataWarnings {
 public:
  // The grid's selection: its rows marked selected, with their working indexes.
  static std::size_t SelectionOf(const forms::Grid& grid);
  // True the first time it is asked for the grid's present selection: the warning is to be shown.
  // Always true for a grid that was never marked.
  static bool First(const forms::Grid& grid);
  // The grid has been marked again; a changed selection may be warned about.
  static void Marked(const forms::Grid& grid);
  // The worksheet of the grid closes.
  static void Forget(const forms::Grid& grid);
};
