#pragma once
// What the P-B-T engine works on besides its values (processing/PbtTabBinding.h): the processing
// grid, the result net (picture 0), the nets of the P, B and T sets (1 to 3) and the
// stress-symbol insert (4), and the tab's progress bar.
#include "engines/TabSurfaces.h"

using PbtSurfaces = TabSurfaces<5>;
