#pragma once
// RAII guard for a pass that moves a grid's cursor from code: while it lives the grid raises no
// cell events for moves made from code (user moves still raise them); on destruction the grid
// raises them again as it did before, so guards nest and an early return or exception never
// leaves the grid silent.
//   { CodeMovesQuiet quiet(grid); grid.Row(r); grid.Col(c); ... }
#include "platform/forms/Grid.h"

namespace forms {

class CodeMovesQuiet {
public:
  explicit CodeMovesQuiet(Grid& grid) : grid_(grid), before_(grid.RaiseCellEventsFromCode()) {
    grid_.RaiseCellEventsFromCode(false);
  }
  ~CodeMovesQuiet() { grid_.RaiseCellEventsFromCode(before_); }
  CodeMovesQuiet(const CodeMovesQuiet&) = delete;
  CodeMovesQuiet& operator=(const CodeMovesQuiet&) = delete;

private:
  Grid& grid_;
  bool before_;
};

}  // namespace forms
