#pragma once
// What the rose engine works on besides its values, handed by the worksheet's view of the rose
// tab (processing/RoseTabBinding.h), never looked up by the engine: the worksheet's rows it takes
// the selected rows from and writes its result columns into, and the tab's six pictures. While
// no rows are handed (an engine made but not bound), the engine neither takes in nor draws.
#include <array>

class cProcessingRows;
namespace forms {
class PictureBox;
}  // namespace forms

struct RoseSurfaces {
  cProcessingRows* Rows = nullptr;  // the worksheet's rows
  std::array<forms::PictureBox*, 6> Pictures{};        // pctRose(0) to (5)
};
