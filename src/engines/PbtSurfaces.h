#pragma once
// What the P-B-T engine works on besides its values, handed by the worksheet's view of its tab
// (processing/PbtTabBinding.h), never looked up by the engine: the processing grid, the tab's
// pictures and its progress bar. A member left null is skipped.
#include <array>

namespace forms {
class Grid;
class PictureBox;
class ProgressBar;
}  // namespace forms

struct PbtSurfaces {
    forms::Grid* Grid = nullptr;                  // the processing grid
    // The result net (0), the nets of the P, B and T sets (1 to 3) and the stress-symbol insert (4).
    std::array<forms::PictureBox*, 5> Pictures{};
    forms::ProgressBar* Progress = nullptr;       // the tab's progress bar
};
