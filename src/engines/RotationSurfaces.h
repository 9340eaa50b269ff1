#pragma once
// What the rotation engine works on besides its values (processing/RotationTabBinding.h): the
// processing grid it takes the selected rows from and writes the rotated columns into, the nets
// before (picture 0) and after (1) rotation and their stress-symbol inserts (2 and 3), and the
// tab's progress bar. While no grid is handed (an engine made but not bound), the engine neither
// takes in, rotates nor draws.
#include "engines/TabSurfaces.h"

using RotationSurfaces = TabSurfaces<4>;
