#include "processing/ShearRunParametersOf.h"

#include "engines/cProcessingShearInterface.h"
#include "processing/ProcessingSheetSwitches.h"

ShearRunParameters ShearRunParametersOf(const ProcessingOptionValues& options, const ProcessingSheetSwitches& switches,
                                        const EngineSettings& display, const EngineRunContext& context) {
  ShearRunParameters p;
  p.Settings = display;
  p.Options = options;
  p.Context = context;
  p.Symmetry = switches.bSymmetry;
  // The general option takes effect on the data re-read after an index edit (the grid editor's
  // own hand-over); every other stability check is followed by the uncertainties.
  p.UncertaintiesAfterOptim = true;
  return p;
}

ShearRunParameters ShearRunParametersOf(const ProcessingOptionValues& options, const ProcessingSheetSwitches& switches,
                                        const ShearRunParameters& held) {
  return ShearRunParametersOf(options, switches, held.Settings, held.Context);
}

void HandShearParameters(cProcessingShearInterface& engine, const ProcessingOptionValues& options,
                         const ProcessingSheetSwitches& switches) {
  engine.Parameters(ShearRunParametersOf(options, switches, engine.Parameters()));
}
