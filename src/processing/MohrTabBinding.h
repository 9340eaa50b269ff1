#pragma once
// The Mohr engine as the worksheet's tabs show it: the grid, pictures and progress bar it is
// handed (found here by their names, so the engine finds none), and the count of its intake
// written where the Mohr tab shows it.
#include "engines/MohrSurfaces.h"

namespace forms {
class Form;
}
class cProcessingMohrInterface;
class cProcessingSheetLink;

// The processing grid, the Mohr tab's diagram and stereonet, and the Mohr tab's progress bar.
MohrSurfaces MohrTabSurfaces(forms::Form& sheet);
// Hands the engine its surfaces and link and shows each intake's count on the tab.
void BindMohrEngine(cProcessingMohrInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
