#pragma once
// What the stereonet engine works on besides its values, handed by the worksheet's view of the
// stereonet tab (processing/StereoTabBinding.h), never looked up by the engine: the worksheet's
// rows it takes the selected rows from, the tab's three pictures (net, subset legend, Frohlich
// triangle) and the progress of the net's drawing. While no rows are handed (an engine made but
// not bound), the engine neither takes in nor draws.
#include <array>

#include "engines/ProgressFeedback.h"

class cProcessingRows;
namespace forms {
class PictureBox;
}  // namespace forms

struct StereoSurfaces {
  cProcessingRows* Rows = nullptr;  // the worksheet's rows
  std::array<forms::PictureBox*, 3> Pictures{};  // pctStereonet(0) to (2)
  ProgressFeedback Progress;                     // the net's drawing, one step per datum
};
