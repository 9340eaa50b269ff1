#pragma once

#include <string>
#include <vector>

// Receiver of the curve diagrams the rotational optimisation engine draws after a search: the
// drawing of the optimisation graphics plugs in here. Arrays are indexed from 1 like the curves.
class cShearCurveDisplay {
 public:
  virtual ~cShearCurveDisplay() = default;

  virtual void RegressionGraphicDisplay(const std::vector<float>& XI, const std::vector<float>& YI,
                                        const std::vector<float>& Yx, int nx, int intRotObject,
                                        bool bOptimCheck, const std::string& DisplayTab,
                                        float X4optimY, float optimY, float sngFctVarAmp,
                                        float sngAntiClockRotUncertainty,
                                        float sngClockRotUncertainty, float YvarLevel) = 0;
};
