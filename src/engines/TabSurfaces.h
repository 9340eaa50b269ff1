#pragma once
// What a tab's engine works on besides its values, handed by the worksheet's view of its tab,
// never looked up by the engine: the processing grid, the tab's N pictures and its progress bar.
// A member left null is skipped.
#include <array>
#include <cstddef>

namespace forms {
class Grid;
class PictureBox;
class ProgressBar;
}  // namespace forms

template <std::size_t N>
struct TabSurfaces {
  forms::Grid* Grid = nullptr;                  // the processing grid
  std::array<forms::PictureBox*, N> Pictures{};  // the tab's pictures, as its engine numbers them
  forms::ProgressBar* Progress = nullptr;       // the tab's progress bar
};
