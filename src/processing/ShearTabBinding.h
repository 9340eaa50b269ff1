#pragma once
// The optimisation engine as the worksheet's optimisation, stability and Mohr tabs show it: the
// grid, progress bars, pictures, boxes, buttons and labels its parts work on, found here through
// the tabs' view, so the engine finds none.
#include "engines/ShearSheetControls.h"

namespace forms {
class Form;
}
class cProcessingShearInterface;
class cProcessingSheetLink;

// The controls of the worksheet's optimisation tabs the engine's parts work on (a control the
// worksheet lacks throws std::out_of_range).
ShearSheetControls ShearTabControls(forms::Form& sheet);
// Hands the engine the worksheet, its controls and the link.
void BindShearEngine(cProcessingShearInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
