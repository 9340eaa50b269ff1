#pragma once
// What the Mohr engine works on besides its values, handed by the worksheet's view of its tabs
// (processing/MohrTabBinding.h), never looked up by the engine: the worksheet's rows it takes the
// selected rows from, the Mohr tab's diagram and stereonet it draws and clears, and the progress
// of its drawings. A member left null (a test of the computation alone) is skipped.
#include "engines/ProgressFeedback.h"

class cProcessingRows;
namespace forms {
class PictureBox;
}  // namespace forms

struct MohrSurfaces {
  cProcessingRows* Rows = nullptr;  // the worksheet's rows
  forms::PictureBox* Diagram = nullptr;  // the Mohr tab's diagram
  forms::PictureBox* Net = nullptr;      // the Mohr tab's stereonet
  ProgressFeedback Progress;             // the drawings' progress, one step per datum
};
