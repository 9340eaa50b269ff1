#pragma once

#include "engines/cShearDrawing.h"

// The worksheet tab in front, as far as the optimisation engine draws for it: its own tab, the
// stability curves, the Mohr circle or any other tab (the engine then draws nothing on demand).
enum class ShearTabInFront { Other, Optimisation, Stability, MohrCircle };

// The stability of an optimised tensor: the optimum and stability range of each stability scan,
// the four stability curves of the current tensor and the uncertainties computed from their
// ranges (the 343 perturbed tensors, their axes, SHmax and R').
// It works on the engine's state it is given, searching with its search and drawing the curves
// with its drawing.
class cShearStability : public ShearStabilityRanges {
 public:
  cShearStability(cShearState& state, cShearSearch& search, cShearDrawing& drawing)
      : mState(state), mSearch(search), mDrawing(drawing) {}
  cShearStability(const cShearStability&) = delete;
  cShearStability& operator=(const cShearStability&) = delete;
  // Optimum and stability range of a stability scan (curve intRotObject 1-3 rotations, 4 R, 5 R').
  void StabilityCheck(const std::vector<float>& X, const std::vector<float>& Y, int nn,
                      float& X4optimY, float& optimY, int intRotObject, bool bAll);
  // The controls it moves and fills, handed by the engine when it is given its worksheet.
  void Controls(const ShearSheetControls& controls) { mControls = controls; }
  // The four stability curves of the current tensor (which it leaves unchanged).
  void OptimCheck(int Gr, bool bAll);
  // The stability ranges of the last stability checks. A caller may set them by hand before
  // ProcessUncertainties (a test, a benchmark).
  const ShearStabilityRanges& StabilityRanges() const { return *this; }
  ShearStabilityRanges& StabilityRanges() { return *this; }
  // Uncertainties of the optimised tensor from the stability ranges.
  void ProcessUncertainties();
  // The tab the worksheet shows, handed over whenever it changes: a redraw and the end of the
  // stability check draw for it.
  void TabInFront(ShearTabInFront tab) { mTabInFront = tab; }
  ShearTabInFront TabInFront() const { return mTabInFront; }

  int intOptimResultsLine = 0;  // last line written to lstOptimResults, >= 0

 private:
  cShearState& mState;
  cShearSearch& mSearch;
  cShearDrawing& mDrawing;
  ShearSheetControls mControls;
  ShearTabInFront mTabInFront = ShearTabInFront::Other;
};
