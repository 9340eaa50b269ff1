#pragma once
// The method options of the processing worksheets: weighting, rejected-data index, rose view,
// limiting cone angle, right dihedron and rotational optimisation options, as the engines take
// them. Each is declared once, with its key, kind, default, range, caption and controls, in
// processing/ProcessingOptionKeys.h; the defaults here are those of the declarations.
#include <array>

#include "engines/MisfitFunction.h"
#include "engines/RoseView.h"

struct ProcessingOptionValues {
  bool Weighting = true;
  int WeightingMode = 1;  // code, 0 to 2: arithmetic, square, exponential
  int IndexRejectedData = 9;  // minor index of a rejected datum, 0 to 9
  ::RoseView RoseView = ::RoseView::PlanesLinesStereonets;  // stored as its code, 0 to 7
  float LimitAngle = 30;  // limiting cone angle, degrees, 0 to 90
  bool AutoLimitConeAngle = false;
  bool Smoothing = false;
  int DiederConeAngle = 15;  // half width of the undecided bands, degrees, 0 to 30
  bool FaultsAsMJoint = false;
  bool FaultsAsNISDJoint = false;
  int FctVariabilityPercent = 10;  // percent, 5 to 20
  std::array<bool, 4> UseSlipSense{true, true, true, true};  // all, certain, possible, supposed
  float FctMax = 360;  // maximum M of the functions, degrees, 0 to 360
  float FctRatio = 0.1f;  // ratio of the composite functions, dimensionless, 0 to 1
  int FctExp = 2;  // exponent e of the functions, dimensionless, 1 to 5
  float ShearIFA = 16.7f;  // initial friction angle, degrees, 0 to 60
  float ShearCOH = 0;  // cohesion, in the unit of the magnitudes (sigma 1 100), 0 to 50
  MisfitFunction OptimFct = MisfitFunction::CompositeSineMin;  // stored as its code, 1 to 13
  // The separation's maximum function value: read from ShearOptions, written to ProcessingOptions
  // only, so that an unset value never reaches the separation. The function's unit, >= 0.
  float ShearFctMax = 30;

  void Reset() { *this = ProcessingOptionValues{}; }

};
