#pragma once
// The P-B-T engine as the worksheet's tab shows it: the grid, pictures and progress bar it is
// handed and the display it tells what to show (both found here by their names, so the engine
// finds none).
#include "engines/PbtSurfaces.h"

namespace forms {
class Form;
}
class cProcessingPBTInterface;
class cProcessingSheetLink;

// The processing grid, the tab's five pictures and its progress bar.
PbtSurfaces PbtTabSurfaces(forms::Form& sheet);
// Hands the engine its surfaces, a display on the tab and the link.
void BindPbtEngine(cProcessingPBTInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
