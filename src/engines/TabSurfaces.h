#pragma once
// What a tab's engine works on besides its values, handed by the worksheet's view of its tab,
// never looked up by the engine: the worksheet's rows, the tab's N pictures and its progress bar.
// A member left null is skipped.
#include <array>
#include <cstddef>

class cProcessingRows;
namespace forms {
class PictureBox;
class ProgressBar;
}  // namespace forms

template <std::size_t N>
struct TabSurfaces {
  cProcessingRows* Rows = nullptr;  // the worksheet's rows
  std::array<forms::PictureBox*, N> Pictures{};  // the tab's pictures, as its engine numbers them
  forms::ProgressBar* Progress = nullptr;       // the tab's progress bar
  // The colour the worksheet shows a row number in when the marking gave it none (the engines
  // draw such a row's datum in it).
  unsigned PlainNumberColour = 0;
};
