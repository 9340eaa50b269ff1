#pragma once
// The rose engine as the rose tab shows it: the grid and pictures it is handed (found here by
// their names, so the engine finds none), the count of its intake and the section its plane-strike
// rose adjusts written where the tab shows them.
#include "engines/RoseSurfaces.h"

namespace forms {
class Form;
}
class cProcessingRosesInterface;
class cProcessingSheetLink;

// The processing grid and the rose tab's pictures pctRose(0) to (5).
RoseSurfaces RoseTabSurfaces(forms::Form& sheet);
// Hands the engine its surfaces and link, and shows each intake's count and each adjusted section
// on the tab (the section's strike bar and box set while the worksheet's handlers are held back).
void BindRosesEngine(cProcessingRosesInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
