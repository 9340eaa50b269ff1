#pragma once

#include <vector>

namespace forms {
class ProgressBar;
}

// The progress bars the parts of the optimisation engine move while they search, draw and
// compute the uncertainties: handed to them by the engine, which takes them from its worksheet
// (none without one).
using ShearProgressBars = std::vector<forms::ProgressBar*>;
