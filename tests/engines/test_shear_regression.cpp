// Optimum of a search curve: best sampled point and polynomial fit.
#include "engines/cShearSearch.h"
#include "engines/cShearCurveDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how the shear search picks the optimum of a misfit curve, either from the sampled points
// or from a polynomial fitted to them. Curves are built with a placeholder at index 0, and Find
// and Fit run the two methods and return the position and value found. A display that records its
// calls instead of drawing shows when the search sends its curves out. Find and Fit accept an
// existing search because the receiver and the pass must be set on it beforehand.
struct RecordingDisplay : cShearCurveDisplay {
  struct Call {
    std::string tab;
    int nx, rotObject;
    size_t fitted;
    float x, y;
  };
  std::vector<Call> calls;
  void RegressionGraphicDisplay(const std::vector<float>&, const std::vector<float>&,
                                const std::vector<float>& Yx, int nx, int intRotObject, bool,
                                const std::string& DisplayTab, float X4optimY, float optimY, float,
                                float, float, float) override {
    calls.push_back({DisplayTab, nx, intRotObject, Yx.size(), X4optimY, optimY});
  }
};

// A curve indexed from 1.
struct Curve {
  // The placeholder at index 0 is counted by the vectors' size but not by n(), so seven points
  // make vectors of eight.
  std::vector<float> X{0}, Y{0};
  Curve(std::initializer_list<std::pair<float, float>> points) {
    for (auto [x, y] : points) {
      X.push_back(x);
      Y.push_back(y);
    }
  }
  // Samples f at n evenly spaced abscissas. The value is taken at the stored, already rounded x,
  // so each pair agrees exactly with the function.
  template <class F>
  Curve(float from, float step, int n, F f) {
    for (int i = 0; i < n; ++i) {
      X.push_back(from + step * i);
      Y.push_back(f(X.back()));
    }
  }
  int n() const { return static_cast<int>(X.size()) - 1; }
};

// The starting value -77 lies outside every curve tested here. Finding it afterwards proves that
// the search wrote nothing.
struct Optimum {
  float x = -77, y = -77;
};

// The optimum of a curve of the function given, by the search given or by one of its own.
Optimum Find(MisfitFunction function, const Curve& c, cShearSearch& search) {
  Optimum o;
  // The last argument reaches the display as its rotation object; Find uses 1 and Fit uses 5, so a
  // recorded call tells which of them made it.
  search.FindOptimum(function, c.X, c.Y, c.n(), o.x, o.y, 1);
  return o;
}

Optimum Fit(MisfitFunction function, const Curve& c, cShearSearch& search) {
  Optimum o;
  search.regression(function, c.X, c.Y, c.n(), o.x, o.y, 5);
  return o;
}

Optimum Find(MisfitFunction function, const Curve& c) {
  cShearSearch search;
  return Find(function, c, search);
}

Optimum Fit(MisfitFunction function, const Curve& c) {
  cShearSearch search;
  return Fit(function, c, search);
}

}  // namespace

// Covers the direction of the search, ties and rounding. With halves rounded to even at three
// decimals, 0.0625 becomes 0.062 and 0.1875 becomes 0.188; both are exact in binary, so they are
// true ties. When the negative maximum is replaced by 0, its abscissa of 10 is kept.
TEST(ShearCurveOptimum, SampledPoints) {
  struct Case {
    int function;
    Curve curve;
    float x, y;
  } cases[] = {
      {1, {{-10, 5}, {0, 2}, {10, 2}, {20, 4}}, 10, 2},          // tie: the later point
      {3, {{-10, 5}, {0, 7}, {10, 7}, {20, 4}}, 10, 7},          // maximised
      {4, {{-10, -5}, {0, -2}, {10, -2}, {20, -4}}, 10, 0},      // negative maximum becomes 0
      {2, {{1, 0.0625f}, {2, 0.5f}}, 1, 0.062f},                 // three decimals, halves to even
      {2, {{1, 0.1875f}, {2, 0.5f}}, 1, 0.188f},
  };
  for (auto& c : cases) {
    const MisfitFunction function = *MisfitFunctionOf(c.function);
    const Optimum o = Find(function, c.curve);
    EXPECT_FLOAT_EQ(o.x, c.x) << "F" << c.function;
    EXPECT_FLOAT_EQ(o.y, c.y) << "F" << c.function;
  }
}

TEST(ShearCurveOptimum, FitFindsTheMinimumBetweenPoints) {
  // The points follow (x - 2)^2 + 1. The best sample is only 2, so a result of 1 can come from the
  // fit alone.
  const MisfitFunction function = MisfitFunction::AlphaMin;
  // Four points of a parabola with its minimum 1 at x = 2, between the samples.
  const Optimum o = Fit(function, Curve{{0, 5}, {1, 2}, {3, 2}, {4, 5}});
  EXPECT_NEAR(o.x, 2.0f, 1e-4);
  EXPECT_NEAR(o.y, 1.0f, 1e-3);
}

TEST(ShearCurveOptimum, FitOfMoreThanSixPointsUsesDegreeFive) {
  const MisfitFunction function = MisfitFunction::HalfAngleSineMin;
  // Seven points of a parabola with its minimum 0 at x = 0.5, between two samples of 0.25.
  const Curve c(-3.0f, 1.0f, 7, [](float x) { return (x - 0.5f) * (x - 0.5f); });
  const Optimum o = Fit(function, c);
  EXPECT_NEAR(o.x, 0.48f, 1e-4);  // the fitted abscissa nearest 0.5 (steps of 0.06)
  EXPECT_NEAR(o.y, 0.0f, 1e-3);
}

TEST(ShearCurveOptimum, FitThatFallsBelowZeroTakesTheLowestPoint) {
  const MisfitFunction function = MisfitFunction::AlphaMin;
  // The cubic through these points dips to -0.0125 at x = 1.5.
  const Optimum o = Fit(function, Curve{{0, 1}, {1, 0.1f}, {2, 0.1f}, {3, 1}});
  EXPECT_FLOAT_EQ(o.x, 2.0f);
  EXPECT_FLOAT_EQ(o.y, 0.1f);
}

TEST(ShearCurveOptimum, SampledPointAsGoodAsTheFitWins) {
  const MisfitFunction function = MisfitFunction::AlphaMin;
  // The samples follow (x - 2)^2, so the minimum falls on a sampled point. The exact sample is
  // returned, not an abscissa that carries the fit's rounding.
  const Optimum o = Fit(function, Curve{{0, 4}, {1, 1}, {2, 0}, {3, 1}, {4, 4}});
  EXPECT_FLOAT_EQ(o.x, 2.0f);
  EXPECT_FLOAT_EQ(o.y, 0.0f);
}

TEST(ShearCurveOptimum, FitMaximisesForMaximisedFunctions) {
  const MisfitFunction function = MisfitFunction::NormalStressMax;
  // The points follow 5 - (x - 2)^2. The peak of 5 lies between two samples of 4, the mirror image
  // of the minimising case.
  const Optimum o = Fit(function, Curve{{0, 1}, {1, 4}, {3, 4}, {4, 1}});
  EXPECT_NEAR(o.x, 2.0f, 1e-4);
  EXPECT_NEAR(o.y, 5.0f, 1e-3);
}

TEST(ShearCurveOptimum, TooFewPointsOrSingularSystemLeaveTheOutputs) {
  // Three points are one short of the four a fit needs. Four points at the same abscissa are
  // enough in number, but the equations have no unique solution. A caller must therefore preset
  // its outputs.
  const MisfitFunction function = MisfitFunction::AlphaMin;
  const Optimum three = Fit(function, Curve{{0, 5}, {1, 2}, {2, 5}});
  EXPECT_FLOAT_EQ(three.x, -77);
  EXPECT_FLOAT_EQ(three.y, -77);
  const Optimum same = Fit(function, Curve{{0, 5}, {0, 2}, {0, 5}, {0, 3}});
  EXPECT_FLOAT_EQ(same.x, -77);
  EXPECT_FLOAT_EQ(same.y, -77);
}

TEST(ShearCurveOptimum, CurvesDrawnOnlyInTheFinalPassOfTheLastLevel) {
  const Curve five(0.0f, 1.0f, 5, [](float x) { return (x - 2) * (x - 2); });
  const Curve seven(0.0f, 1.0f, 7, [](float x) { return (x - 2) * (x - 2); });
  // Expected number of display calls for one curve, pass state and method. The curve is held by
  // pointer, so five and seven have to outlive the table.
  struct Case {
    const Curve* curve;
    bool finalPass, lastLevel, fit;
    size_t calls;
  } cases[] = {
      {&five, true, true, false, 0},   {&five, true, true, true, 0},
      {&seven, true, true, false, 2},  {&seven, true, true, true, 2},
      {&seven, false, true, false, 0}, {&seven, true, false, true, 0},
  };
  // Drawing needs the final pass, the last level and a long enough curve together: seven points
  // are drawn and five are not, and clearing either flag stops it. Receiver and pass are set
  // before the search because the curves are sent while it runs.
  for (const Case& c : cases) {
    cShearSearch search;
    RecordingDisplay display;
    search.CurveReceiver(&display);
    search.SearchPass(c.finalPass, c.lastLevel);
    const Optimum o = c.fit ? Fit(MisfitFunction::AlphaMin, *c.curve, search)
                            : Find(MisfitFunction::AlphaMin, *c.curve, search);
    // Stops the test on a wrong count, since the checks below index the recorded calls.
    ASSERT_EQ(display.calls.size(), c.calls) << c.curve->n() << " fit " << c.fit;
    if (c.calls == 2) {
      EXPECT_EQ(display.calls[0].tab, "OptimTab");
      EXPECT_EQ(display.calls[1].tab, "RegressTab");
      EXPECT_EQ(display.calls[0].nx, 7);
      EXPECT_EQ(display.calls[0].rotObject, c.fit ? 5 : 1);
      // A fit sends 101 values of the fitted curve, whereas a plain search sends the eight entries
      // of the sampled one, placeholder included.
      EXPECT_EQ(display.calls[0].fitted, c.fit ? 101u : 8u);
      EXPECT_FLOAT_EQ(display.calls[1].x, o.x);
      EXPECT_FLOAT_EQ(display.calls[1].y, o.y);
    }
  }
}
