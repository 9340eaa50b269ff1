#pragma once
// What the right dihedron engine works on besides its values, handed by the worksheet's view of
// its tab (processing/DiederTabBinding.h), never looked up by the engine: the worksheet's rows it
// takes the selected rows from and writes its results column into, the tab's pictures it draws
// and the progress bar of its counting and drawings. A member left null is skipped.
#include <array>

class cProcessingRows;
namespace forms {
class PictureBox;
class ProgressBar;
}  // namespace forms

struct DiederSurfaces {
    cProcessingRows* Rows = nullptr;  // the worksheet's rows
    std::array<forms::PictureBox*, 2> Stereonet{};      // the result net, the stress-symbol insert
    std::array<forms::PictureBox*, 2> CountingNet{};    // the counting nets of the current datum
    forms::ProgressBar* Progress = nullptr;             // the tab's progress bar
};
