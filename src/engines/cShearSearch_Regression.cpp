// Optimum of a search curve: best sampled point, and polynomial fit of the curve.
#include "engines/cShearSearch.h"
#include "engines/cShearCurveDisplay.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>
#include <utility>

namespace {

// Running extremes of a curve; equal values go to the later point.
struct Extremes {
  // The start values lie outside the expected range of the curve, so the first point replaces
  // them. A curve entirely above 10000 or below -10000 would leave one of them standing.
  float Fmin = 10000.0f, Fmax = -10000.0f;
  float XFmin = 0.0f, XFmax = 0.0f;

  void Take(bool maximised, float x, float y) {
    if (maximised) {
      if (y >= Fmax) {
        Fmax = y;
        XFmax = x;
      }
      // The extreme that is not sought is kept without its abscissa.
      if (y <= Fmin) Fmin = y;
    } else {
      if (y <= Fmin) {
        Fmin = y;
        XFmin = x;
      }
      if (y >= Fmax) Fmax = y;
    }
  }
};

float Round3(float value) { return static_cast<float>(mOrvaneMain::RoundHalfEven(value, 3)); }

}  // namespace

// Sends the curve to the display only in the final pass at the last precision level, with at least
// 6 points and a display attached. The searches can therefore call it after every curve.
void cShearSearch::DrawCurves(const std::vector<float>& X,
                                           const std::vector<float>& Y,
                                           const std::vector<float>& Yx, int nn, int intRotObject,
                                           float X4optimY, float optimY) {
  if (nn < 6 || !bFinalSearchPass || !bLastPrecisionLevel || CurveDisplay == nullptr) return;
  for (const char* tab : {"OptimTab", "RegressTab"})
    CurveDisplay->RegressionGraphicDisplay(X, Y, Yx, nn, intRotObject, false, tab, X4optimY,
                                           optimY, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Takes the best of the samples 1 to nn as the optimum, without interpolation.
void cShearSearch::FindOptimum(MisfitFunction function, const std::vector<float>& X,
                               const std::vector<float>& Y, int nn, float& X4optimY,
                               float& optimY, int intRotObject) {
  const bool maximised = IsMaximised(function);
  // Index 0 is not a sample, so the last usable index is one below the shorter size. Empty vectors
  // give -1 and the loop does not run.
  const int count = std::min<int>(nn, static_cast<int>(std::min(X.size(), Y.size())) - 1);
  Extremes ex;
  for (int k = 1; k <= count; ++k)
    ex.Take(maximised, X[static_cast<size_t>(k)], Y[static_cast<size_t>(k)]);
  // Only the value is raised to 0; the abscissa of the point stays.
  if (ex.Fmin < 0.0f) ex.Fmin = 0.0f;
  if (ex.Fmax < 0.0f) ex.Fmax = 0.0f;
  optimY = Round3(maximised ? ex.Fmax : ex.Fmin);
  X4optimY = maximised ? ex.XFmax : ex.XFmin;
  DrawCurves(X, Y, Y, nn, intRotObject, X4optimY, optimY);
}

// Fits a polynomial to the samples by least squares, looks for its optimum on a fine grid and lets
// a sample replace it if that is as good. With too few points, short vectors or a singular system
// it returns with both outputs unchanged, so the caller must have set them.
void cShearSearch::regression(MisfitFunction function, const std::vector<float>& X,
                              const std::vector<float>& Y, int nn, float& X4optimY,
                              float& optimY, int intRotObject) {
  if (nn < 4) return;
  if (X.size() <= static_cast<size_t>(nn) || Y.size() <= static_cast<size_t>(nn)) return;
  const bool maximised = IsMaximised(function);
  // More than 6 points carry a fifth degree polynomial with 6 coefficients, 4 to 6 points a cubic
  // with 4. The lower limit of 4 points is just enough to determine the cubic.
  const int m = nn > 6 ? 5 : 3;
  const size_t rows = static_cast<size_t>(m) + 1;

  float Ymin = 10000.0f, Xmin = 10000.0f, Xmax = -10000.0f;
  for (int j = 1; j <= nn; ++j) {
    const float x = X[static_cast<size_t>(j)], y = Y[static_cast<size_t>(j)];
    if (y < Ymin) Ymin = y;
    if (x < Xmin) Xmin = x;
    if (x > Xmax) Xmax = x;
  }
  const float delta = Xmax - Xmin;

  // Normal equations, every sum and entry held in single precision.
  std::vector<float> S(static_cast<size_t>(2 * m + 2), 0.0f);
  std::vector<float> B(static_cast<size_t>(m + 3), 0.0f);
  // S[k] is the sum of x to the power k - 1, so S[1] is the sum of ones, which is the number of
  // points.
  S[1] = static_cast<float>(nn);
  for (int j = 1; j <= nn; ++j) {
    const double x = X[static_cast<size_t>(j)], y = Y[static_cast<size_t>(j)];
    for (int k = 2; k <= 2 * m + 1; ++k)
      S[static_cast<size_t>(k)] = static_cast<float>(S[static_cast<size_t>(k)] + std::pow(x, k - 1));
    for (int k = 1; k <= m + 1; ++k)
      B[static_cast<size_t>(k)] =
          static_cast<float>(B[static_cast<size_t>(k)] + y * std::pow(x, k - 1));
    B[static_cast<size_t>(m + 2)] = static_cast<float>(B[static_cast<size_t>(m + 2)] + y * y);
  }
  std::vector<std::vector<float>> A(rows + 1, std::vector<float>(rows + 2, 0.0f));
  for (size_t i = 1; i <= rows; ++i) {
    // Row i and column k need the sum of x to the power i + k - 2, which is stored one index
    // higher. For row 2 and column 3 that is S[4], the sum of the cubes.
    for (size_t k = 1; k <= rows; ++k) A[i][k] = S[i + k - 1];
    A[i][rows + 1] = B[i];
  }

  // Gauss-Jordan elimination with the first non-zero pivot of each column.
  for (size_t i = 1; i <= rows; ++i) {
    size_t pivot = 0;
    for (size_t r = i; r <= rows; ++r)
      if (A[r][i] != 0.0f) {
        pivot = r;
        break;
      }
    // A column without a pivot means the samples do not determine the coefficients, and nothing is
    // returned or drawn.
    if (pivot == 0) return;
    for (size_t k = 1; k <= rows + 1; ++k) std::swap(A[i][k], A[pivot][k]);
    const float inverse = 1.0f / A[i][i];
    for (size_t k = 1; k <= rows + 1; ++k) A[i][k] = A[i][k] * inverse;
    for (size_t r = 1; r <= rows; ++r) {
      if (r == i) continue;
      // The factor must be copied first, because the loop below overwrites A[r][i] with zero while
      // later columns still need it.
      const float factor = A[r][i];
      for (size_t k = 1; k <= rows + 1; ++k) A[r][k] = A[r][k] - factor * A[i][k];
    }
  }

  // The fitted curve sampled at 101 abscissae.
  std::vector<float> Yx(101, 0.0f);
  Extremes ex;
  // The grid includes both ends: for abscissae from 0 to 50 the step is 0.5. Yx starts at index 0,
  // unlike X and Y.
  for (int s = 0; s <= 100; ++s) {
    const double x = double(Xmin) + s * (double(delta) / 100.0);
    double y = 0.0;
    // After the elimination the last column holds the coefficients, with row k belonging to the
    // power k - 1.
    for (size_t k = 1; k <= rows; ++k) y += double(A[k][rows + 1]) * std::pow(x, double(k - 1));
    Yx[static_cast<size_t>(s)] = static_cast<float>(y);
    ex.Take(maximised, static_cast<float>(x), static_cast<float>(y));
  }
  // A polynomial can dip below zero between samples. The lowest sample then stands in for its
  // minimum, and the loop below also sets the matching abscissa, since that sample meets y <=
  // Fmin.
  if (ex.Fmin < 0.0f) ex.Fmin = Ymin;
  if (ex.Fmax < 0.0f) ex.Fmax = 0.0f;

  // A sampled point at least as good as the fit wins.
  for (int j = 1; j <= nn; ++j) {
    const float x = X[static_cast<size_t>(j)], y = Y[static_cast<size_t>(j)];
    if (y >= ex.Fmax) {
      ex.Fmax = y;
      ex.XFmax = x;
    }
    if (y <= ex.Fmin) {
      ex.Fmin = y;
      ex.XFmin = x;
    }
  }
  optimY = Round3(maximised ? ex.Fmax : ex.Fmin);
  X4optimY = maximised ? ex.XFmax : ex.XFmin;
  DrawCurves(X, Y, Yx, nn, intRotObject, X4optimY, optimY);
}
