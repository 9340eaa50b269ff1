// Stability of the optimum: the range of a stability scan within which F stays near its best
// value, and the four stability curves of a tensor.
#include "engines/cShearStability.h"
#include "engines/cShearCurveDisplay.h"
#include "geometry/mOrvaneMain.h"

#include <algorithm>
#include <cmath>

namespace {

float Round2(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)); }
float Round3(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 3)); }

}  // namespace

// Samples run from slot 1. The optimum is found first, then the widths L and U over which F stays
// near it on each side, and last the seven-value table that Uncertainties samples. A maximised
// function skips the width step, so L and U enter step 7 as 0.
void cShearStability::StabilityCheck(const ShearStabilityScanInputs& in,
                                     const std::vector<float>& X, const std::vector<float>& Y,
                                     int nn, float& X4optimY, float& optimY, int intRotObject,
                                     bool bAll) {
  const bool maximised = IsMaximised(in.Function);
  // Slot 0 is unused, so vectors of 32 entries give at most 31 samples whatever nn says. Empty
  // vectors give 0, and the loops below do not run.
  const int count = std::max(0, std::min<int>(nn, static_cast<int>(std::min(X.size(), Y.size())) - 1));
  auto x = [&](int k) { return X[static_cast<size_t>(k)]; };
  auto y = [&](int k) { return Y[static_cast<size_t>(k)]; };

  // 1-3. The optimum, by the rule of the best sampled point.
  float Fmin = 10000.0f, Fmax = -10000.0f, xopt = 0.0f;
  int kopt = 0;
  for (int k = 1; k <= count; ++k) {
    if (maximised) {
      // With >= the later of two equal samples wins, here and in the minimised branch.
      if (y(k) >= Fmax) {
        Fmax = y(k);
        xopt = x(k);
        kopt = k;
      }
      if (y(k) <= Fmin) Fmin = y(k);
    } else {
      if (y(k) <= Fmin) {
        Fmin = y(k);
        xopt = x(k);
        kopt = k;
      }
      if (y(k) >= Fmax) Fmax = y(k);
    }
  }
  if (Fmin < 0.0f) Fmin = 0.0f;
  if (Fmax < 0.0f) Fmax = 0.0f;
  optimY = Round3(maximised ? Fmax : Fmin);
  X4optimY = xopt;

  // 4-5. Relative amplitude; a flat curve is measured from its middle sample.
  const float A = (!maximised && Fmax != 0.0f) ? Round2((Fmax - Fmin) / Fmax) : 0.0f;
  if (A == 0.0f && count > 0) {
    // In the default rounding mode halves go to the even number: 31 samples give 16, 5 give 2.
    // X4optimY is already set and keeps the best sample; only the widths start from the middle.
    kopt = static_cast<int>(std::nearbyint(count / 2.0));
    if (kopt >= 1) xopt = x(kopt);
  }

  // 6. Variability level and the two widths.
  float V = 0.0f, L = 0.0f, U = 0.0f;
  if (!maximised) {
    const float p = static_cast<float>(in.VariabilityPercent);
    // With Fmin 6, Fmax 40 and p 10, V is 6 + 4 = 10. The next line caps the margin at p itself:
    // Fmax 150 would add 15, so V becomes 16.
    V = Fmin + Fmax * p / 100.0f;
    if (Fmax * p / 100.0f > p) V = Fmin + p;
    if (kopt == 0) {
      L = 100.0f;
    } else {
      L = count >= 1 ? Round2(xopt - x(1)) : 0.0f;
      for (int k = kopt - 1; k >= 1; --k) {
        // The width is taken before the test, so it reaches the first sample above V, or the end
        // sample when none is above.
        L = Round2(xopt - x(k));
        if (y(k) > V) break;
      }
    }
    if (kopt == count) {
      U = 100.0f;
    } else {
      U = Round2(x(count) - xopt);
      for (int k = kopt + 1; k <= count; ++k) {
        U = Round2(x(k) - xopt);
        if (y(k) > V) break;
      }
    }
  }

  // 7. The range table, cut back to the curve's domain.
  auto write = [&](std::array<float, 8>& table, float o) {
    // For o = 10, L = 9 and U = 6 the entries are 1, 4, 7, 10, 12, 14 and 16. Slot 0 is left
    // alone.
    table[1] = o - L;
    table[2] = o - 2.0f * L / 3.0f;
    table[3] = o - L / 3.0f;
    table[4] = o;
    table[5] = o + U / 3.0f;
    table[6] = o + 2.0f * U / 3.0f;
    table[7] = o + U;
  };
  float o = X4optimY;
  if (intRotObject >= 1 && intRotObject <= 3) {
    // Rotations stay within -90 to 90: o = -80 with L = 20 is cut to L = 10.
    if (o - L < -90.0f) L = o + 90.0f;
    if (o + U > 90.0f) U = 90.0f - o;
    if (L < 0.0f) L = 0.0f;
    if (U < 0.0f) U = 0.0f;
    write(intRotObject == 1 ? sngS1RotationRange
                            : (intRotObject == 2 ? sngS2RotationRange : sngS3RotationRange),
          o);
  } else if (intRotObject == 5) {
    if (o - L < 0.0f) L = o;
    if (o + U > 3.0f) U = 3.0f - o;
    const float v = in.RPrimeShown;
    // The shown R' replaces an optimum on the limit while the far end of the range stays put: v =
    // 0.2 with U = 0.5 gives U = 0.3, so the range still ends at 0.5. The branch for 3 mirrors
    // this.
    if (o == 0.0f && v > 0.0f) {
      o = v;
      X4optimY = v;
      L = o;
      U = Round2(U - o);
      if (U < 0.0f) U = 0.0f;
    }
    if (o == 3.0f && v < 3.0f) {
      o = v;
      X4optimY = v;
      L = Round2(L - (3.0f - o));
      if (L < 0.0f) L = 0.0f;
      U = Round2(3.0f - o);
    }
    if (L < 0.0f) L = 0.0f;
    if (U < 0.0f) U = 0.0f;
    write(sngRPrimeRange, o);
  }

  // 8. The curve with its range, unless the tab's export draws only the main graphic.
  if (mTabInFront == ShearTabInFront::Optimisation && in.VectorExport && !bAll) return;
  if (nn >= 6 && mSearch.FinalSearchPass() && mSearch.LastPrecisionLevel() &&
      mSearch.CurveReceiver() != nullptr)
    for (const char* tab : {"OptimTab", "RegressTab"})
      mSearch.CurveReceiver()->RegressionGraphicDisplay(X, Y, Y, nn, intRotObject, true, tab, X4optimY,
                                                     optimY, A, L, U, V);
}

// S is taken by value, so the caller's axes stay as they are. The best value, angle and ratio of
// each scan are dropped.
void cShearStability::StabilityCurves(ShearDataTables& data, const ShearSearchMethod& method,
                                      std::array<DirectionCosines, 4> S, float R, float Phi,
                                      bool bAll) {
  mSearch.SearchPass(mSearch.FinalSearchPass(), true);
  float value = 0.0f, angle = 0.0f, ratio = 0.0f;
  for (size_t i = 1; i <= 3; ++i) {
    DirectionCosines Rax = S[i];
    mSearch.RotationSearch(data, method, S[1], S[2], S[3], R, Phi, Rax, 0, value, angle,
                           static_cast<int>(i), bAll);
  }
  mSearch.RatioSearch(data, method, S[1], S[2], S[3], R, Phi, 0, value, ratio, bAll);
}
