#pragma once
// What the statistics engine works on besides its values, handed by the worksheet's view of the
// statistics tab (processing/StatTabBinding.h), never looked up by the engine: the worksheet's
// rows it takes the selected rows from and writes its result columns into, the two panes' nets
// and the progress of their computations and drawings. While no rows are handed (an engine made
// but not bound), the engine neither takes in nor draws.
#include <array>

#include "engines/ProgressFeedback.h"

class cProcessingRows;
namespace forms {
class PictureBox;
}  // namespace forms

struct StatSurfaces {
  cProcessingRows* Rows = nullptr;  // the worksheet's rows
  std::array<forms::PictureBox*, 2> Pictures{};  // pctStat(0) and (1)
  ProgressFeedback Progress;                     // the panes' pair loops and drawings
};
