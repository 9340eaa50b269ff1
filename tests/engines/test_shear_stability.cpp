// Stability ranges of search curves and the optimum check of the current tensor.
#include "ShearSearchSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"

#include <gtest/gtest.h>

using namespace shear_test;

namespace {

// A curve from index 1 (slot 0 unused).
struct Curve {
  std::vector<float> X{0}, Y{0};
  Curve(std::vector<float> x, std::vector<float> y) {
    X.insert(X.end(), x.begin(), x.end());
    Y.insert(Y.end(), y.begin(), y.end());
  }
  int nn() const { return static_cast<int>(X.size()) - 1; }
};

struct Checked {
  float x = -1, y = -1;
};

// The stability part on its own with a search of its own, drawing on the recorder in the final
// pass of the last level, each scan judged with the inputs the engine would hand it.
struct StabilitySheet {
  CurveRecorder recorder;
  cShearSearch search;
  cShearStability stability{search};
  ShearStabilityScanInputs scan{MisfitFunction::AlphaMin, 10, 0.0f, false};
  StabilitySheet() {
    search.CurveReceiver(&recorder);
    search.SearchPass(true, true);
  }
  Checked Check(const Curve& c, int object, bool bAll = false) {
    Checked out;
    recorder.curves.clear();
    stability.StabilityCheck(scan, c.X, c.Y, c.nn(), out.x, out.y, object, bAll);
    return out;
  }
  const CurveRecorder::Curve& Drawn() const { return recorder.curves.at(0); }
  const ShearStabilityRanges& Ranges() const { return stability.StabilityRanges(); }
};

}  // namespace

TEST(ShearStability, VariabilityLevelAndWidths) {
  StabilitySheet s;
  struct Case {
    const char* name;
    std::vector<float> Y;
    float V, L, U;
  } const cases[] = {
      // Highest F 60: the level rises by 6; the first sample above it ends each width.
      {"p of 60", {60, 30, 12, 5, 11, 20, 60}, 11, 10, 20},
      // Highest F 250: never more than 10 above the optimum.
      {"p of 250", {250, 30, 14, 5, 15, 16, 17}, 15, 20, 20},
      // A sample exactly at the level does not end the range.
      {"at the level", {60, 11, 11, 5, 11, 11, 60}, 11, 30, 30},
      // Never above the level: the widths reach the first and last sample.
      {"within the level", {55, 54, 52, 50, 52, 54, 55}, 55.5f, 30, 30},
  };
  for (const Case& c : cases) {
    const Curve curve({-30, -20, -10, 0, 10, 20, 30}, c.Y);
    const Checked out = s.Check(curve, 1);
    ASSERT_EQ(s.recorder.curves.size(), 2u) << c.name;
    const auto& d = s.Drawn();
    EXPECT_FLOAT_EQ(d.V, c.V) << c.name;
    EXPECT_FLOAT_EQ(d.L, c.L) << c.name;
    EXPECT_FLOAT_EQ(d.U, c.U) << c.name;
    EXPECT_TRUE(d.check);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, c.Y[3]);
    EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[1], -c.L) << c.name;
    EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[4], 0.0f);
    EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[7], c.U) << c.name;
  }
}

TEST(ShearStability, OptimumAtAnEndOfARotationScan) {
  StabilitySheet s;
  // Optimum at the first sample: no width below; at +90: open above, cut back to the domain.
  Checked out = s.Check(Curve({-90, -45, 0, 45, 60, 90}, {5, 60, 60, 60, 60, 60}), 2);
  EXPECT_EQ(out.x, -90.0f);
  EXPECT_FLOAT_EQ(s.Drawn().L, 0.0f);
  EXPECT_FLOAT_EQ(s.Drawn().U, 45.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS2RotationRange[1], -90.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS2RotationRange[7], -45.0f);
  out = s.Check(Curve({-90, -45, 0, 45, 60, 90}, {60, 60, 60, 60, 60, 5}), 3);
  EXPECT_EQ(out.x, 90.0f);
  EXPECT_FLOAT_EQ(s.Drawn().U, 0.0f);
  EXPECT_FLOAT_EQ(s.Drawn().L, 30.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS3RotationRange[7], 90.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS3RotationRange[1], 60.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS3RotationRange[2], 70.0f);
}

TEST(ShearStability, RPrimeOptimumMovedToTheWorksheetsValue) {
  StabilitySheet s;
  ScopedDecimalSeparator dot(".");
  // Optimum at R' 0 with the worksheet at 0.8, upper width 1.5.
  s.scan.RPrimeShown = 0.8f;
  Checked out = s.Check(Curve({0, 0.5f, 1, 1.5f, 2, 2.5f, 3}, {2, 4, 6, 8, 20, 30, 40}), 5);
  EXPECT_FLOAT_EQ(out.x, 0.8f);
  EXPECT_FLOAT_EQ(s.Drawn().x, 0.8f);
  EXPECT_FLOAT_EQ(s.Drawn().L, 0.8f);
  EXPECT_FLOAT_EQ(s.Drawn().U, 0.7f);
  EXPECT_FLOAT_EQ(s.Ranges().sngRPrimeRange[1], 0.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngRPrimeRange[4], 0.8f);
  EXPECT_FLOAT_EQ(s.Ranges().sngRPrimeRange[7], 1.5f);
  // Optimum at 3 with the worksheet at 2.6, lower width 0.5.
  s.scan.RPrimeShown = 2.6f;
  out = s.Check(Curve({0, 0.5f, 1, 1.5f, 2, 2.5f, 3}, {40, 30, 20, 12, 9, 7, 2}), 5);
  EXPECT_FLOAT_EQ(out.x, 2.6f);
  EXPECT_FLOAT_EQ(s.Drawn().L, 0.1f);
  EXPECT_FLOAT_EQ(s.Drawn().U, 0.4f);
  EXPECT_FLOAT_EQ(s.Ranges().sngRPrimeRange[1], 2.5f);
  EXPECT_FLOAT_EQ(s.Ranges().sngRPrimeRange[7], 3.0f);
}

TEST(ShearStability, MaximisedFlatShortAndRatioCurves) {
  StabilitySheet s;
  const Curve curve({-30, -20, -10, 0, 10, 20, 30}, {1, 2, 3, 9, 3, 2, 1});
  // A maximised function: no widths, a table of seven equal entries.
  s.scan.Function = MisfitFunction::FrictionMax;
  Checked out = s.Check(curve, 1);
  EXPECT_EQ(out.x, 0.0f);
  EXPECT_EQ(out.y, 9.0f);
  EXPECT_EQ(s.Drawn().L, 0.0f);
  EXPECT_EQ(s.Drawn().U, 0.0f);
  EXPECT_EQ(s.Drawn().V, 0.0f);
  EXPECT_EQ(s.Drawn().A, 0.0f);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.Ranges().sngS1RotationRange[static_cast<size_t>(k)], 0.0f);
  s.scan.Function = MisfitFunction::AlphaMin;

  // The R curve: the optimum is handed back and drawn, no table is written.
  s.stability.StabilityRanges().sngRPrimeRange.fill(-7);
  s.stability.StabilityRanges().sngS1RotationRange.fill(-7);
  out = s.Check(Curve({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, {9, 4, 2, 3, 5, 8}), 4);
  EXPECT_FLOAT_EQ(out.x, 0.3f);
  EXPECT_EQ(s.recorder.curves.size(), 2u);
  EXPECT_EQ(s.Ranges().sngRPrimeRange[4], -7.0f);
  EXPECT_EQ(s.Ranges().sngS1RotationRange[4], -7.0f);

  // Five points: the table is written, nothing is drawn.
  out = s.Check(Curve({-20, -10, 0, 10, 20}, {30, 10, 2, 10, 30}), 1);
  EXPECT_TRUE(s.recorder.curves.empty());
  EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[1], -10.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[7], 10.0f);

  // A flat curve (A = 0): widths measured from the middle sample's abscissa.
  out = s.Check(Curve({-30, -20, -10, 0, 10, 20, 30}, {50, 50, 50, 50, 50, 50, 50}), 1);
  EXPECT_EQ(out.x, 30.0f);  // the last of the equal values
  EXPECT_FLOAT_EQ(s.Drawn().L, 30.0f);  // from 0, the abscissa of sample 4
  EXPECT_FLOAT_EQ(s.Drawn().U, 30.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[1], 0.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[7], 60.0f);
  EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[4], 30.0f);
}

TEST(ShearStability, NotDrawnDuringAnExportOfTheOptimisationTab) {
  StabilitySheet s;
  s.stability.TabInFront(ShearTabInFront::Optimisation);
  s.scan.VectorExport = true;  // an EPS export under way
  const Curve curve({-30, -20, -10, 0, 10, 20, 30}, {60, 30, 12, 5, 11, 20, 60});
  s.Check(curve, 1, false);
  EXPECT_TRUE(s.recorder.curves.empty());
  EXPECT_FLOAT_EQ(s.Ranges().sngS1RotationRange[7], 20.0f);  // the table is still written
  s.Check(curve, 1, true);
  EXPECT_EQ(s.recorder.curves.size(), 2u);
}

// ---- The optimum check ----------------------------------------------------------------------------

namespace {

struct CheckSheet : SearchSheet {
  explicit CheckSheet(const KnownTensor& truth) : SearchSheet(truth, 40) {
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FctVariabilityPercent = 10; });
    Start(truth, "0.3");
  }
  forms::CommandButton& Button(int i) {
    return sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i);
  }
};

const KnownTensor kTruth = MakeTensor(80, 30, 2, 125, 0.3);

}  // namespace

TEST(ShearOptimCheck, RecomputesTheFourCurvesAndLeavesTheTensor) {
  CheckSheet s(kTruth);
  s.engine.TabInFront(ShearTabInFront::Stability);
  const std::optional<StressTensor> before = s.engine.Tensor().Value();
  s.Button(0).Enabled(true);
  s.Button(1).Enabled(false);
  ShearStabilityRanges unset;
  for (auto* table : {&unset.sngS1RotationRange, &unset.sngS2RotationRange, &unset.sngS3RotationRange,
                      &unset.sngRPrimeRange})
    table->fill(-7);
  s.engine.TakeStabilityRanges(unset);
  s.recorder.curves.clear();
  s.engine.OptimCheck(2, false);
  EXPECT_EQ(s.engine.Tensor().Value(), before);
  // Four curves, each drawn on both tabs, the three rotations then R'.
  ASSERT_EQ(s.recorder.curves.size(), 8u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.recorder.curves[2 * i].object, i < 3 ? i + 1 : 5);
  EXPECT_TRUE(s.engine.Search().LastPrecisionLevel());
  // The data fit the tensor: each range holds its optimum at the centre of the scan.
  for (auto* table : {&s.engine.StabilityRanges().sngS1RotationRange, &s.engine.StabilityRanges().sngS2RotationRange,
                      &s.engine.StabilityRanges().sngS3RotationRange}) {
    EXPECT_NEAR((*table)[4], 0.0f, 1.0f);
    EXPECT_LT((*table)[1], (*table)[4]);
    EXPECT_GT((*table)[7], (*table)[4]);
  }
  EXPECT_NEAR(s.engine.StabilityRanges().sngRPrimeRange[4], 0.3f, 0.02f);
  // Tab 7: the buttons keep their state.
  EXPECT_TRUE(s.Button(0).Enabled());
  EXPECT_FALSE(s.Button(1).Enabled());
}

TEST(ShearOptimCheck, UncertaintiesOrArrowsByTab) {
  struct Case {
    int tab;
    bool afterOptim;
    bool enabled;
  } const cases[] = {{6, true, false}, {8, false, true}, {6, false, true}, {8, true, false}};
  for (const Case& c : cases) {
    CheckSheet s(kTruth);
    s.engine.TabInFront(TabInFrontOf(c.tab));
    ChangeShearParameters(s.engine, [&](ShearRunParameters& p) { p.UncertaintiesAfterOptim = c.afterOptim; });
    s.Button(0).Enabled(!c.enabled);
    s.Button(1).Enabled(!c.enabled);
    s.engine.OptimCheck(-1, false);
    EXPECT_EQ(s.Button(0).Enabled(), c.enabled) << c.tab;
    EXPECT_EQ(s.Button(1).Enabled(), c.enabled) << c.tab;
    EXPECT_FALSE(s.sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0).AutoRedraw());
  }
}

TEST(ShearOptimCheck, AnEmptyRReadsZero) {
  CheckSheet s(kTruth);
  GivenStressTensor t = s.engine.Tensor();
  t.Given.R = {};
  s.engine.TakeTensor(t);
  s.recorder.curves.clear();
  s.engine.OptimCheck(-1, true);
  ASSERT_EQ(s.recorder.curves.size(), 8u);
  // The R' scan starts in the normal order from R 0: the regime index of the axes is 0 and the
  // data's R' 0.3 is the optimum.
  EXPECT_NEAR(s.recorder.curves[6].x, 0.3f, 0.02f);
}

TEST(ShearOptimCheck, CalledByResizeAndByTheExportOfTheCurvesTab) {
  CheckSheet s(kTruth);
  s.recorder.curves.clear();
  s.Button(0).Enabled(true);
  s.engine.FormResize(s.grid.Row());
  EXPECT_EQ(s.recorder.curves.size(), 8u);
  EXPECT_FALSE(s.Button(0).Enabled());
  struct Case {
    int tab;
    bool all;
    size_t curves;
  } const cases[] = {{7, false, 8}, {6, false, 0}, {6, true, 8}, {3, true, 0}};
  for (const Case& c : cases) {
    s.engine.TabInFront(TabInFrontOf(c.tab));
    s.recorder.curves.clear();
    s.engine.DrawGraphic(2, c.all);
    EXPECT_EQ(s.recorder.curves.size(), c.curves) << c.tab << " " << c.all;
  }
}

// The uncertainties as a value, with no worksheet: with every stability range a single point
// each perturbed tensor is the tensor itself, so the spreads are nil, the mean axes are the
// tensor's own and the table names them as the tensor's boxes write them.
TEST(ShearUncertaintiesValue, RangesOfOnePointGiveTheTensorItselfAndItsTable) {
  ScopedDecimalSeparator dot{"."};
  cShearSearch search;
  cShearStability stability(search);
  ShearStabilityRanges& ranges = stability.StabilityRanges();
  ranges.sngS1RotationRange.fill(0);
  ranges.sngS2RotationRange.fill(0);
  ranges.sngS3RotationRange.fill(0);
  ranges.sngRPrimeRange.fill(0.5f);
  GivenStressTensor t;
  t.GiveAxis(0, "90/000");
  t.GiveAxis(1, "00/000");
  t.GiveAxis(2, "00/090");
  t.Given.RPrime = stress_text::ParseRegimeIndex("0.50");
  const ShearUncertainties u = stability.Uncertainties({t, RegimeAzimuth{0}});

  ASSERT_EQ(u.AxisPlunge.size(), 344u);
  EXPECT_NEAR(u.AxisPlunge[343][1], 90.0f, 0.01f);
  EXPECT_NEAR(u.AxisAzimuth[343][3], 90.0f, 0.01f);
  // (The horizontal axes lie on the net's rim, where a mean of lines may take either end.)
  EXPECT_NEAR(u.ConeAngle[1], 0.0f, 0.05f);
  EXPECT_NEAR(u.MeanPlunge[1], 90.0f, 0.05f);
  EXPECT_FLOAT_EQ(u.SHmaxSD, 0.0f);
  EXPECT_FLOAT_EQ(u.RPrime, 0.5f);
  EXPECT_FLOAT_EQ(u.RPrimeDeviation, 0.0f);
  // Every sample the same SHmax: one class holds them all.
  float total = 0, largest = 0;
  for (int k = 1; k <= 36; ++k) {
    total += u.SHFrequency[static_cast<std::size_t>(k)];
    largest = std::max(largest, u.SHFrequency[static_cast<std::size_t>(k)]);
  }
  EXPECT_NEAR(total, 100.0f, 0.01f);
  EXPECT_NEAR(largest, 100.0f, 0.01f);

  const ShearUncertaintyTexts& texts = u.Texts;
  EXPECT_EQ(texts.Cell(ShearUncertaintyLabel::Sigma1), "90/000");
  EXPECT_EQ(texts.Cell(ShearUncertaintyLabel::Sigma3), "00/090");
  EXPECT_EQ(texts.Cell(ShearUncertaintyLabel::RPrime), "0.50");
  EXPECT_EQ(texts.Cell(ShearUncertaintyLabel::RPrimeDeviation), "0");
  EXPECT_EQ(texts.RPrimeDeviation, "0");
  EXPECT_EQ(texts.SHmaxDeviation, "0");
  EXPECT_EQ(texts.Cell(ShearUncertaintyLabel::SHmax), "000");
  // An angle of 0 to its axis is in the best class of its colour.
  EXPECT_EQ(texts.Cell(ShearUncertaintyLabel::Sigma1Angle), "0");
  EXPECT_EQ(texts.Back(ShearUncertaintyLabel::Sigma1Angle), forms::Color{0xFFFF80});
}
