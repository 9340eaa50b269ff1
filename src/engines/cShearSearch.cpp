// The rotation search and the ratio search: rows of trial tensors that differ in one parameter,
// evaluated over all selected data, and the optimum read off the curve.
#include "engines/cShearSearch.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ProgressBar.h"

#include <cmath>
#include <utility>

namespace {

float Round2(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)); }

// The progress bars the searches move: shown for the time of a search.
struct SearchBars {
  const ShearProgressBars& bars;
  explicit SearchBars(const ShearProgressBars& given) : bars(given) {
    for (forms::ProgressBar* bar : bars) bar->Visible(true);
  }
  ~SearchBars() {
    for (forms::ProgressBar* bar : bars) bar->Visible(false);
  }
  void Range(float min, float max) {
    for (forms::ProgressBar* bar : bars) {
      bar->Min(min);
      bar->Max(max);
    }
  }
  void Value(float v) {
    for (forms::ProgressBar* bar : bars)
      if (v >= bar->Min() && v <= bar->Max()) bar->Value(v);
  }
};

// The offsets of the ten entries appended beyond an end of the table, in units of m.
constexpr float kExtension[10] = {1.5f, 3, 4.5f, 6, 7, 8, 9, 10, 11, 12.5f};

}  // namespace

void cShearSearch::RotationSearch(ShearDataTables& data, const ShearSearchMethod& method,
                                  DirectionCosines& S1, DirectionCosines& S2,
                                               DirectionCosines& S3, float Ratio, float Reps,
                                               DirectionCosines& Rax, int RotationPrecision,
                                               float& Sdx, float& Rotangl, int intRotObject,
                                               bool bAll) {
  if (RotationPrecision < 0 || RotationPrecision > 4) return;
  PrepareTrials(data, method);
  cOrvaneSub sub;
  std::vector<float> X(183, 0.0f), Y(183, 0.0f);
  DirectionCosines last1 = S1, last2 = S2, last3 = S3;
  bool evaluated = false;
  auto trial = [&](int k) {
    const size_t i = static_cast<size_t>(k);
    DirectionCosines r1{}, r2{}, r3{};
    sub.AxisRotation(S1, S2, S3, Rax, X[i], r1, r2, r3);
    last1 = r1;
    last2 = r2;
    last3 = r3;
    if (TrialValue(r1, r2, r3, Ratio, Reps, 1, Y[i])) evaluated = true;
    ++TrialCount;
  };

  static constexpr float kFirst[5] = {-90, -90, -20, -10, -5};
  static constexpr float kStep[5] = {0, 2.5f, 1, 0.5f, 0.25f};
  static constexpr int kEntries[5] = {0, 73, 41, 41, 41};
  SearchBars bars(mBars);
  int first = 1, last = 0;
  X[1] = kFirst[RotationPrecision];

  // Pass 1.
  if (RotationPrecision == 0) {
    bars.Range(1, 181);
    int k = 1;
    while (true) {
      trial(k);
      const float value = Y[static_cast<size_t>(k)];
      ++k;
      bars.Value(static_cast<float>(k));
      const float step = value > 120.0f ? 5.0f : (value > 70.0f ? 2.5f : 1.0f);
      X[static_cast<size_t>(k)] = X[static_cast<size_t>(k - 1)] + step;
      if (!(X[static_cast<size_t>(k)] < 90.0f)) break;
    }
    X[static_cast<size_t>(k)] = 90.0f;
    trial(k);
    last = k;
    bFinalSearchPass = true;
  } else {
    const int n = kEntries[RotationPrecision];
    for (int k = 2; k <= n; ++k)
      X[static_cast<size_t>(k)] = X[static_cast<size_t>(k - 1)] + kStep[RotationPrecision];
    last = n;
    bars.Range(static_cast<float>(first), static_cast<float>(last + 1));
    for (int k = first; k <= last; ++k) {
      bars.Value(static_cast<float>(k + 1));
      trial(k);
    }
    bFinalSearchPass = false;
    FindOptimum(mMethod.Options.Function, X, Y, last, Rotangl, Sdx, intRotObject);

    // Pass 2: ten entries beyond the end the optimum lies on.
    if (RotationPrecision >= 2) {
      const float m = static_cast<float>(5 - RotationPrecision);
      float direction = 0.0f;
      if (Rotangl <= X[1])
        direction = -1.0f;
      else if (Rotangl >= X[static_cast<size_t>(n)])
        direction = 1.0f;
      if (direction != 0.0f) {
        first = n + 1;
        last = n + 10;
        for (int j = 0; j < 10; ++j)
          X[static_cast<size_t>(n + 1 + j)] = Rotangl + direction * m * kExtension[j];
        bars.Range(static_cast<float>(first), static_cast<float>(last + 1));
        for (int k = first; k <= last; ++k) {
          bars.Value(static_cast<float>(k + 1));
          trial(k);
        }
      }
    }
  }

  bFinalSearchPass = true;
  if (RotationPrecision == 0)
    StabilityCheck(X, Y, last, Rotangl, Sdx, intRotObject, bAll);
  else
    FindOptimum(mMethod.Options.Function, X, Y, last, Rotangl, Sdx, intRotObject);
  if (evaluated) FinishTrials(data, last1, last2, last3, Ratio, Reps, 1);
}

void cShearSearch::RatioSearch(ShearDataTables& data, const ShearSearchMethod& method,
                               DirectionCosines& S1, DirectionCosines& S2,
                                            DirectionCosines& S3, float OldRratio, float Reps,
                                            int RotationPrecision, float& Sdx, float& OptimRatio,
                                            bool bAll) {
  if (RotationPrecision < 0 || RotationPrecision > 4) return;
  PrepareTrials(data, method);
  std::vector<float> X(303, 0.0f), Y(303, 0.0f);
  const bool regimeScan = RotationPrecision <= 1;
  DirectionCosines C1 = S1, C2 = S2, C3 = S3;
  if (regimeScan) {
    // The copies in the order of the normal regime.
    const float Rprime0 = cOrvaneSub().RprimeCalculation(S1, S2, S3, OldRratio);
    if (Rprime0 >= 2.0f) std::swap(C2, C3);
    if (Rprime0 >= 1.0f) std::swap(C1, C2);
  }
  DirectionCosines last1{}, last2{}, last3{};
  float lastR = 0.0f;
  bool evaluated = false;
  auto trial = [&](int k, DirectionCosines& a, DirectionCosines& b, DirectionCosines& c,
                   float R) {
    if (TrialValue(a, b, c, R, Reps, 2, Y[static_cast<size_t>(k)])) evaluated = true;
    last1 = a;
    last2 = b;
    last3 = c;
    lastR = R;
    ++TrialCount;
  };
  // R of an entry R'.
  auto ratioOf = [](float Rprime) {
    if (Rprime < 1.0f) return Rprime;
    if (Rprime < 2.0f) return Round2(2.0f - Rprime);
    return Round2(Rprime - 2.0f);
  };
  // The exchange of the adaptive scan when an entry crosses into the next regime.
  auto crossing = [&](int k) {
    const float now = X[static_cast<size_t>(k)], before = X[static_cast<size_t>(k - 1)];
    if (now >= 1.0f && before < 1.0f)
      std::swap(C1, C2);
    else if (now >= 2.0f && before < 2.0f)
      std::swap(C2, C3);
  };

  SearchBars bars(mBars);
  int last = 0;
  if (RotationPrecision == 0) {
    bars.Range(1, 301);
    int k = 1;
    X[1] = 0.0f;
    while (true) {
      bars.Value(static_cast<float>(k));
      crossing(k);
      trial(k, C1, C2, C3, ratioOf(X[static_cast<size_t>(k)]));
      const float value = Y[static_cast<size_t>(k)];
      const float step = value > 120.0f ? 0.1f : (value > 70.0f ? 0.05f : 0.01f);
      const float next = Round2(X[static_cast<size_t>(k)] + step);
      ++k;
      if (next <= 3.0f) {
        X[static_cast<size_t>(k)] = next;
        continue;
      }
      X[static_cast<size_t>(k)] = 3.0f;
      crossing(k);
      trial(k, C1, C2, C3, ratioOf(3.0f));
      break;
    }
    last = k;
  } else if (RotationPrecision == 1) {
    last = 61;
    X[1] = 0.0f;
    for (int k = 2; k <= last; ++k)
      X[static_cast<size_t>(k)] = Round2(X[static_cast<size_t>(k - 1)] + 0.05f);
    bars.Range(0, static_cast<float>(last));
    for (int k = 1; k <= last; ++k) {
      bars.Value(static_cast<float>(k));
      const float x = X[static_cast<size_t>(k)];
      if (x == 1.05f)
        std::swap(C1, C2);  // from here on the strike-slip order
      else if (x == 2.05f)
        std::swap(C2, C3);  // the thrust order
      trial(k, C1, C2, C3, ratioOf(x));
    }
  } else {
    last = RotationPrecision == 2 ? 41 : 21;
    X[1] = OldRratio - (RotationPrecision == 2 ? 0.2f : 0.1f);
    for (int k = 2; k <= last; ++k)
      X[static_cast<size_t>(k)] = Round2(X[static_cast<size_t>(k - 1)] + 0.01f);
    bars.Range(0, static_cast<float>(last));
    for (int k = 1; k <= last; ++k) {
      bars.Value(static_cast<float>(k));
      trial(k, S1, S2, S3, X[static_cast<size_t>(k)]);
    }
  }

  bFinalSearchPass = true;
  if (RotationPrecision == 0)
    StabilityCheck(X, Y, last, OptimRatio, Sdx, 5, bAll);
  else if (RotationPrecision == 1)
    regression(mMethod.Options.Function, X, Y, last, OptimRatio, Sdx, 5);
  else
    FindOptimum(mMethod.Options.Function, X, Y, last, OptimRatio, Sdx, 4);
  if (evaluated) FinishTrials(data, last1, last2, last3, lastR, Reps, 2);
}
