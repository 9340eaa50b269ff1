#pragma once
// The one place the processing worksheet makes the optimisation's parameters from what it holds:
// its method options and symmetry switch, with the display settings and run context given. The tab
// driver gives its own display settings and run context when it transfers the optimisation's
// settings; a part that changes an option between runs gives those the engine holds (held), so
// that its change alone reaches the engine, whole with the rest.
#include "engines/ShearRunParameters.h"

struct ProcessingSheetSwitches;

ShearRunParameters ShearRunParametersOf(const ProcessingOptionValues& options, const ProcessingSheetSwitches& switches,
                                        const EngineSettings& display, const EngineRunContext& context);
ShearRunParameters ShearRunParametersOf(const ProcessingOptionValues& options, const ProcessingSheetSwitches& switches,
                                        const ShearRunParameters& held);

class cProcessingShearInterface;
// A change of the worksheet's options or switches between runs handed to the engine: the
// parameters made over those it holds.
void HandShearParameters(cProcessingShearInterface& engine, const ProcessingOptionValues& options,
                         const ProcessingSheetSwitches& switches);
