// The Mohr tab run on the worksheet: the diagram's result is the pure functions' result for the
// optimisation run and the tensor the worksheet holds, each datum at its traction, and the same
// data give the same values under either decimal sign.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/ShearSearchSupport.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingSheetFixture.h"

namespace {

// Runs one twelve-fault worksheet through the shear and Mohr engines under a given decimal sign
// and checks the outcome twice: against mMohr::Evaluate on an input rebuilt here, and against
// tractions worked out from direction cosines. The tensor, input and result are copied into a
// TabRun because the worksheet ends with each run. The test then makes one run per sign and
// compares the copies exactly.
struct TabRun {
  MohrTensor tensor;
  MohrInput input;
  MohrResult result;
};

TabRun MohrTabRun(const char* sep) {
  // Set before the fixture exists, so the sheet is built, filled and parsed under this sign, and
  // still in force when it is destroyed.
  ScopedDecimalSeparator decimal(sep);
  const std::string point(sep);
  processing_test::ProcessingSheetFixture fx;
  fx.FillSelected(shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 12));
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) {
    t.GiveAxis(0, "80/010");
    t.GiveAxis(1, "05/280");
    t.GiveAxis(2, "08/190");
    t.Given.Magnitude[0] = stress_text::ParseMagnitude("100");
    t.Given.Magnitude[1] = stress_text::ParseMagnitude("47" + point + "5");
    t.Given.Magnitude[2] = stress_text::ParseMagnitude("12" + point + "5");
    // The ratio agrees with the magnitudes: (47.5 - 12.5) / (100 - 12.5) = 35 / 87.5 = 0.4.
    t.Given.R = stress_text::ParseRatio("0" + point + "4");
  });
  sheet.sstProcessingTabDesactivate(true);
  sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(8);
  sheet.sstProcessingTabDesactivate(false);
  sheet.sstProcessing_Click(0);

  const cProcessingMohrInterface& m = sheet.MohrEngine();
  const ShearResult& run = sheet.ShearEngine().LastRun();
  TabRun r{m.Tensor(), m.Input(), m.LastResult()};
  EXPECT_EQ(m.DataCount(), 12);
  EXPECT_GT(r.tensor.Sigma1Mag, r.tensor.Sigma3Mag);

  // The pure functions on the run and the worksheet's tensor and options.
  MohrInput expected;
  expected.Sigma1Mag = r.tensor.Sigma1Mag;
  expected.Sigma2Mag = r.tensor.Sigma2Mag;
  expected.Sigma3Mag = r.tensor.Sigma3Mag;
  expected.FrictionAngle = sheet.Options().ShearIFA;
  expected.Cohesion = sheet.Options().ShearCOH;
  expected.Resize(m.DataCount());
  // Data count from 1. Weights are taken over from the run's own input, while the stresses are
  // read afresh from the shear run through the grid row of each datum.
  for (int k = 1; k <= m.DataCount(); ++k) {
    const auto d = static_cast<std::size_t>(k);
    expected.Weight[d] = r.input.Weight[d];
    expected.TakeStresses(k, run.AtRow(m.DataRow(static_cast<int>(d))));
  }
  const MohrResult pure = mMohr::Evaluate(expected);
  EXPECT_EQ(r.input.Nmag, expected.Nmag);
  EXPECT_EQ(r.input.Tmag, expected.Tmag);
  EXPECT_EQ(r.result.SlipRatio, pure.SlipRatio);
  EXPECT_EQ(r.result.DilationTendency, pure.DilationTendency);
  EXPECT_EQ(r.result.TsMax, pure.TsMax);
  const float s[3] = {r.tensor.Sigma1Mag, r.tensor.Sigma2Mag, r.tensor.Sigma3Mag};
  // Each pair indexes s, larger stress first, so the radius is not negative. For 100 and 12.5 the
  // centre is 56.25 and the radius 43.75.
  const int pairs[3][2] = {{0, 2}, {0, 1}, {1, 2}};
  for (int c = 0; c < 3; ++c) {
    const MohrCircle& circle = r.result.Circles[static_cast<std::size_t>(c)];
    EXPECT_FLOAT_EQ(circle.Centre, (s[pairs[c][0]] + s[pairs[c][1]]) / 2) << c;
    EXPECT_FLOAT_EQ(circle.Radius, (s[pairs[c][0]] - s[pairs[c][1]]) / 2) << c;
  }

  // Each datum at the traction of the applied tensor on its plane: N = sum of s_j (n.a_j)^2,
  // T = the rest of the traction, shown to one decimal.
  const DirectionCosines axes[3] = {run.Sigma1, run.Sigma2, run.Sigma3};
  const float mags[3] = {run.S1mag, run.S2mag, run.S3mag};
  const ShearInput& in = sheet.ShearEngine().Input();
  int checked = 0;
  for (int k = 1; k <= run.Count(); ++k) {
    const ShearDatumResult& d = run.Data[static_cast<std::size_t>(k)];
    if (!d.Used) continue;
    // A pole midway between the first and third axes has squared cosines 0.5, 0, 0.5. With 100,
    // 47.5 and 12.5 that gives normal 56.25 and traction2 5078.125, hence shear sqrt(5078.125 -
    // 3164.0625) = 43.75.
    double normal = 0, traction2 = 0;
    for (int j = 0; j < 3; ++j) {
      double along = 0;
      for (int c = 1; c <= 3; ++c) along += double(axes[j][c]) * in.Pole[static_cast<std::size_t>(k)][c];
      normal += mags[j] * along * along;
      traction2 += double(mags[j]) * mags[j] * along * along;
    }
    // With the pole on a principal axis the difference is zero in theory and may round below it;
    // the clamp keeps sqrt from returning NaN.
    const double shear = std::sqrt(std::max(0.0, traction2 - normal * normal));
    const int datum = m.RowDatum(d.GridRow);
    EXPECT_GT(datum, 0) << k;
    if (datum <= 0) continue;
    // Rounding to one decimal moves a value by up to 0.05; the extra 1e-3 absorbs float error.
    EXPECT_NEAR(r.input.Nmag[static_cast<std::size_t>(datum)], normal, 0.05 + 1e-3) << k;
    EXPECT_NEAR(r.input.Tmag[static_cast<std::size_t>(datum)], shear, 0.05 + 1e-3) << k;
    if (r.input.Nmag[static_cast<std::size_t>(datum)] > 0) {
      EXPECT_FLOAT_EQ(r.result.SlipRatio[static_cast<std::size_t>(datum)],
                      r.input.Tmag[static_cast<std::size_t>(datum)] / r.input.Nmag[static_cast<std::size_t>(datum)]);
    }
    ++checked;
  }
  // Without this count, a run whose data were all unused would pass the loop unchecked.
  EXPECT_EQ(checked, 12);
  return r;
}

}  // namespace

TEST(MohrRun, TheTabRunGivesThePureResultAtEachTractionUnderEitherDecimalSign) {
  const TabRun dot = MohrTabRun(".");
  const TabRun comma = MohrTabRun(",");
  EXPECT_EQ(dot.tensor.Sigma1Mag, comma.tensor.Sigma1Mag);
  EXPECT_EQ(dot.tensor.Sigma2Mag, comma.tensor.Sigma2Mag);
  EXPECT_EQ(dot.tensor.Sigma3Mag, comma.tensor.Sigma3Mag);
  EXPECT_EQ(dot.input.Nmag, comma.input.Nmag);
  EXPECT_EQ(dot.input.Tmag, comma.input.Tmag);
  // The failure points and the envelope slope are compared only here, between the two runs.
  EXPECT_EQ(dot.input.FailureNmag, comma.input.FailureNmag);
  EXPECT_EQ(dot.input.FailureTmag, comma.input.FailureTmag);
  EXPECT_EQ(dot.result.SlipRatio, comma.result.SlipRatio);
  EXPECT_EQ(dot.result.DilationTendency, comma.result.DilationTendency);
  EXPECT_EQ(dot.result.TsMax, comma.result.TsMax);
  EXPECT_EQ(dot.result.EnvelopeSlope, comma.result.EnvelopeSlope);
}
