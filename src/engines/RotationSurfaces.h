#pragma once
// What the rotation engine works on besides its values, handed by the worksheet's view of the
// rotation tab (processing/RotationTabBinding.h), never looked up by the engine: the processing
// grid it takes the selected rows from and writes the rotated columns into, the tab's nets and
// inserts and its progress bar. While no grid is handed (an engine made but not bound), the engine
// neither takes in, rotates nor draws; another member left null is skipped.
#include <array>

namespace forms {
class Grid;
class PictureBox;
class ProgressBar;
}  // namespace forms

struct RotationSurfaces {
  forms::Grid* Grid = nullptr;  // the processing grid
  // The nets before (0) and after (1) rotation and their stress-symbol inserts (2 and 3).
  std::array<forms::PictureBox*, 4> Pictures{};
  forms::ProgressBar* Progress = nullptr;  // the tab's progress bar
};
