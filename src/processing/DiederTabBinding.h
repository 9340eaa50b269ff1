#pragma once
// The right dihedron engine as the worksheet's tab shows it: the grid, pictures and progress bar
// it is handed and the display it tells what to show (both found here by their names, so the
// engine finds none).
#include "engines/DiederSurfaces.h"

namespace forms {
class Form;
}
class cProcessingDiederInterface;
class cProcessingSheetLink;

// The processing grid, the tab's result net and insert, its counting nets and its progress bar.
DiederSurfaces DiederTabSurfaces(forms::Form& sheet);
// Hands the engine its surfaces, a display on the tab and the link.
void BindDiederEngine(cProcessingDiederInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
