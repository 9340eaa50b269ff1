#pragma once

#include "engines/ShearSheetControls.h"
#include "engines/ShearUncertainties.h"
#include "engines/cShearSearch.h"
#include "geometry/GivenStressTensor.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/cWSMRegimeAssignment.h"

#include <array>
#include <vector>

// The worksheet tab in front, as far as the optimisation engine draws for it: its own tab, the
// stability curves, the Mohr circle or any other tab (the engine then draws nothing on demand).
enum class ShearTabInFront { Other, Optimisation, Stability, MohrCircle };

// What a stability scan reads of the engine when it is made: the function (minimised or
// maximised), the variability of F taken as stable (percent, 0 to 100), R' as the tab shows it
// (dimensionless, 0 to 3) and whether a vector export of the tab's graphics is under way.
struct ShearStabilityScanInputs {
  MisfitFunction Function = MisfitFunction::AlphaMin;
  int VariabilityPercent = 0;
  float RPrimeShown = 0;
  bool VectorExport = false;
};

// What the uncertainties read of the engine: the optimised tensor and the SHmax of its run.
struct ShearUncertaintyInputs {
  GivenStressTensor Tensor;
  RegimeAzimuth SHmax;
};

// The stability of an optimised tensor: the optimum and stability range of each stability scan,
// the four stability curves of a tensor and the uncertainties computed from their ranges (the
// 343 perturbed tensors, their axes, SHmax and R'). It is handed what it reads with each call
// and gives what it computes as values; it searches with the search it is given and moves the
// progress bars and fills the run log it is handed.
class cShearStability : public ShearStabilityRanges {
 public:
  explicit cShearStability(cShearSearch& search) : mSearch(search) {}
  cShearStability(const cShearStability&) = delete;
  cShearStability& operator=(const cShearStability&) = delete;
  // Optimum and stability range of a stability scan (curve intRotObject 1-3 rotations, 4 R, 5 R').
  void StabilityCheck(const ShearStabilityScanInputs& in, const std::vector<float>& X,
                      const std::vector<float>& Y, int nn, float& X4optimY, float& optimY,
                      int intRotObject, bool bAll);
  // The controls it moves and fills, handed by the engine when it is given its worksheet.
  void Controls(const ShearSheetControls& controls) { mControls = controls; }
  // The four stability curves of the tensor of unit axes S[1..3], ratio R and Phi on the data
  // given, searched with the method given (the scans reach StabilityCheck through the search);
  // the searches leave the fracture types and failure points of their last trial in the data.
  void StabilityCurves(ShearDataTables& data, const ShearSearchMethod& method,
                       std::array<DirectionCosines, 4> S, float R, float Phi, bool bAll);
  // The stability ranges of the last stability checks. A caller may set them by hand before
  // the uncertainties (a test, a benchmark).
  const ShearStabilityRanges& StabilityRanges() const { return *this; }
  ShearStabilityRanges& StabilityRanges() { return *this; }
  // Uncertainties of the tensor given from the stability ranges (the progress bars show the
  // work), and the two lines they add to the run log.
  ShearUncertainties Uncertainties(const ShearUncertaintyInputs& in);
  void LogUncertainties(const ShearUncertainties& u);
  // The progress bars hidden once the uncertainties are drawn.
  void HideProgress();
  // The tab the worksheet shows, handed over whenever it changes: a redraw and the end of the
  // stability check draw for it.
  void TabInFront(ShearTabInFront tab) { mTabInFront = tab; }
  ShearTabInFront TabInFront() const { return mTabInFront; }

  int intOptimResultsLine = 0;  // last line written to lstOptimResults, >= 0

 private:
  cShearSearch& mSearch;
  ShearSheetControls mControls;
  ShearTabInFront mTabInFront = ShearTabInFront::Other;
  cOrvaneFunctions mFunctions;
  cOrvaneSub mSub;
};
