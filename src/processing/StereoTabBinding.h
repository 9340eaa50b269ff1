#pragma once
// The stereonet engine as the stereonet tab shows it: the grid, pictures and progress bar it is
// handed (found here by their names, so the engine finds none), and what it tells written where
// the tab shows it: the count of its intake with the rose and weighting switches that apply to
// the data taken, and the boxes of the roses behind the net with their largest classes.
#include "engines/StereoSurfaces.h"

namespace forms {
class Form;
}
class cProcessingStereoInterface;
class cProcessingSheetLink;

// The processing grid, the tab's pictures pctStereonet(0) to (2) and the bar pgbProgress(1).
StereoSurfaces StereoTabSurfaces(forms::Form& sheet);
// Hands the engine its surfaces and link, and shows what it tells on the tab.
void BindStereoEngine(cProcessingStereoInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
