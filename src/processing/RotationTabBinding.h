#pragma once
// The rotation engine as the worksheet's rotation tab shows it: the grid, nets and progress bar it
// is handed and the display it tells what to show (both found here through the tab's view, so the
// engine finds none).
#include "engines/RotationSurfaces.h"

namespace forms {
class Form;
}
class cProcessingRotationInterface;
class cProcessingSheetLink;

// The processing grid, the nets PctRotation(0) and (1), their inserts (2) and (3) and the bar
// pgbProgress(9).
RotationSurfaces RotationTabSurfaces(forms::Form& sheet);
// Hands the engine its surfaces, a display on the tab and the link.
void BindRotationEngine(cProcessingRotationInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
