#pragma once
// What a run of the rotational optimisation reads of its worksheet, as one value: the display
// settings (the optimisation's own display among them, Settings.Method), the method options
// (function, exponent, maximum, ratio, fault treatment, slip senses, friction, cohesion,
// smoothing, weighting and the minor index of rejected data), the run context, the tab's
// virtual symmetry and whether the uncertainties follow each stability check. The worksheet
// makes it in one place and hands it whole; the engine gives back the value it holds.
#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"

struct ShearRunParameters {
  EngineSettings Settings;
  ProcessingOptionValues Options;
  EngineRunContext Context;
  // F averaged with the datum turned half a turn about the vertical.
  bool Symmetry = false;
  // The uncertainties are computed after each stability check of the optimisation and Mohr tabs
  // (else the stress arrows are drawn and the uncertainties left out of date).
  bool UncertaintiesAfterOptim = true;
};
