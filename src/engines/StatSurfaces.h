#pragma once
// What the statistics engine works on besides its values, handed by the worksheet's view of the
// statistics tab (processing/StatTabBinding.h), never looked up by the engine: the processing
// grid it takes the selected rows from and writes its result columns into, the two panes' nets
// and the progress of their computations and drawings. While no grid is handed (an engine made
// but not bound), the engine neither takes in nor draws.
#include <array>

#include "engines/ProgressFeedback.h"

namespace forms {
class Grid;
class PictureBox;
}  // namespace forms

struct StatSurfaces {
  forms::Grid* Grid = nullptr;                   // the processing grid
  std::array<forms::PictureBox*, 2> Pictures{};  // pctStat(0) and (1)
  ProgressFeedback Progress;                     // the panes' pair loops and drawings
};
