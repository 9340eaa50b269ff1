// The Mohr diagram on values: a tensor of known magnitudes gives its three circles, a plane of
// known orientation the normal and shear stress of its traction, and the tendencies follow; the
// engine on a worksheet keeps the same result as the pure functions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "MohrSheetSupport.h"
#include "engines/cProcessingMohrInterface_Values.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneSub.h"

namespace {

using namespace mohr_test;

constexpr float kS1 = 100, kS2 = 55, kS3 = 10;

// sigma 1 vertical, sigma 2 north, sigma 3 east, magnitudes kS1 to kS3, and one fault plane of
// the dip given toward the east slipping along its resolved shear, on grid row `row`.
ShearInput OnePlane(float dip, int row) {
  cOrvaneSub sub;
  ShearInput in;
  in.Resize(1);
  const float pl[3] = {90, 0, 0}, az[3] = {0, 0, 90};
  DirectionCosines* axes[3] = {&in.Sigma1, &in.Sigma2, &in.Sigma3};
  for (int a = 0; a < 3; ++a) {
    in.SigmaPlunge[static_cast<std::size_t>(a + 1)] = pl[a];
    in.SigmaAzimuth[static_cast<std::size_t>(a + 1)] = az[a];
    sub.cart(pl[a], az[a], *axes[a]);
  }
  in.S1mag = kS1;
  in.S2mag = kS2;
  in.S3mag = kS3;
  in.Tsmax = cShearSearch::TsmaxOf(kS1, kS3);
  DirectionCosines dipLine{}, pole{}, direction{};
  sub.cart(dip, 90, dipLine);
  sub.polevec(dipLine, pole);
  DirectionCosines S1 = in.Sigma1, S2 = in.Sigma2, S3 = in.Sigma3;
  float T = 0, N = 0, plunge = 0, azimuth = 0;
  cShearSearch::ResolveOnPlane(pole, S1, S2, S3, kS1, kS2, kS3, direction, T, N);
  sub.circ(direction, plunge, azimuth);
  std::string code;
  sub.SlipFromVector(dip, 90, direction, code);
  in.DataType[1] = 1;
  in.PlaneDip[1] = dip;
  in.PlaneDipDirection[1] = 90;
  in.LinePlunge[1] = plunge;
  in.LineAzimuth[1] = azimuth;
  in.SenseCode[1] = code;
  in.ConfidenceCode[1] = "C";
  in.ActivationCode[1] = 2;
  in.Weight[1] = 1;
  in.BAxisPlunge[1] = -1;
  in.GridRow[1] = row;
  sub.FaultDataToDirectionCosines(dip, 90, plunge, azimuth, code, in.Pole[1], in.Slip[1]);
  return in;
}

ShearOptions Options() {
  ShearOptions o;
  o.Function = MisfitFunction::AlphaMin;
  o.Maximum = 360;
  o.Exponent = 2;
  o.UseSlipSense = {true, true, true, true};
  o.FrictionAngle = 30;
  return o;
}

MohrInput Diagram(const ShearResult& run, float s1, float s2, float s3) {
  MohrInput in;
  in.Sigma1Mag = s1;
  in.Sigma2Mag = s2;
  in.Sigma3Mag = s3;
  in.Resize(run.Count());
  for (int k = 1; k <= run.Count(); ++k) {
    in.Weight[static_cast<std::size_t>(k)] = 1;
    in.TakeStresses(k, &run.Data[static_cast<std::size_t>(k)]);
  }
  return in;
}

}  // namespace

TEST(MohrValues, CirclesOfAKnownTensor) {
  const struct {
    float s1, s2, s3;
    bool drawable;
  } cases[] = {{100, 55, 10, true}, {100, 100, 100, true}, {80, 20, -40, true},
               {50, 60, 10, false}, {0, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s3);
    MohrInput in;
    in.Sigma1Mag = c.s1;
    in.Sigma2Mag = c.s2;
    in.Sigma3Mag = c.s3;
    const MohrResult r = mMohr::Evaluate(in);
    EXPECT_EQ(r.Drawable, c.drawable);
    const float pairs[3][2] = {{c.s1, c.s3}, {c.s1, c.s2}, {c.s2, c.s3}};
    for (int k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(r.Circles[static_cast<std::size_t>(k)].Centre, (pairs[k][0] + pairs[k][1]) / 2) << k;
      EXPECT_FLOAT_EQ(r.Circles[static_cast<std::size_t>(k)].Radius, (pairs[k][0] - pairs[k][1]) / 2) << k;
    }
    EXPECT_EQ(r.Count(), 0);
  }
}

TEST(MohrValues, APlaneSitsAtItsTractionAndItsTendenciesFollow) {
  // The pole of a plane dipping d toward sigma 3 makes the angle d with sigma 1:
  // N = s1 cos^2 d + s3 sin^2 d, T = (s1 - s3) sin d cos d, both shown to one decimal.
  for (float dip : {30.0f, 60.0f, 75.0f}) {
    SCOPED_TRACE(dip);
    const ShearResult run = cShearSearch::Evaluate(OnePlane(dip, 5), Options());
    ASSERT_EQ(run.Count(), 1);
    const MohrResult r = mMohr::Evaluate(Diagram(run, kS1, kS2, kS3));
    const double d = dip * M_PI / 180.0, c2 = std::cos(d) * std::cos(d), s2 = std::sin(d) * std::sin(d);
    const double N = kS1 * c2 + kS3 * s2, T = (kS1 - kS3) * std::sin(d) * std::cos(d);
    const MohrInput in = Diagram(run, kS1, kS2, kS3);
    EXPECT_NEAR(in.Nmag[1], N, 0.05 + 1e-4);
    EXPECT_NEAR(in.Tmag[1], T, 0.05 + 1e-4);
    // The point lies on the outer circle.
    EXPECT_NEAR(std::hypot(in.Nmag[1] - r.Circles[0].Centre, in.Tmag[1]), r.Circles[0].Radius, 0.1);
    ASSERT_TRUE(r.SlipRatioValid[1]);
    EXPECT_FLOAT_EQ(r.SlipRatio[1], in.Tmag[1] / in.Nmag[1]);
    ASSERT_TRUE(r.DilationValid);
    EXPECT_FLOAT_EQ(r.DilationTendency[1], (kS1 - in.Nmag[1]) / (kS1 - kS3));
  }
  // The largest T/N of the outer circle: its tangent from the origin, R / sqrt(C^2 - R^2).
  EXPECT_NEAR(mMohr::TsMax(kS1, kS3), 45.0 / std::sqrt(55.0 * 55.0 - 45.0 * 45.0), 2e-4);
  EXPECT_EQ(mMohr::TsMax(50, 50), 0.0f);
}

TEST(MohrValues, ADatumWithNoNormalStressOrNoRunHasNoSlipTendency) {
  MohrInput in;
  in.Sigma1Mag = 100;
  in.Sigma2Mag = 50;
  in.Sigma3Mag = 100;  // not drawable: no dilation tendency either
  in.Resize(3);
  ShearDatumResult unused;
  unused.Nmag = 40;
  unused.Tmag = 12.34f;
  unused.FailureNmag = 41.26f;
  unused.FailureTmag = 20.04f;
  in.TakeStresses(1, &unused);  // no weight in the run: only its failure point is shown
  in.TakeStresses(2, nullptr);
  ShearDatumResult used = unused;
  used.Used = true;
  in.TakeStresses(3, &used);
  EXPECT_EQ(in.Nmag[1], 0.0f);
  EXPECT_FLOAT_EQ(in.FailureNmag[1], 41.3f);
  EXPECT_FLOAT_EQ(in.FailureTmag[1], 20.0f);
  EXPECT_EQ(in.FailureNmag[2], 0.0f);
  EXPECT_FLOAT_EQ(in.Tmag[3], 12.3f);
  const MohrResult r = mMohr::Evaluate(in);
  EXPECT_FALSE(r.SlipRatioValid[1]);
  EXPECT_FALSE(r.SlipRatioValid[2]);
  EXPECT_TRUE(r.SlipRatioValid[3]);
  EXPECT_FALSE(r.DilationValid);
}

TEST(MohrValues, ReadOutOfAPointOfTheDiagram) {
  const struct {
    float s1, s3, tsMax, N, T;
    float Tlim, TsN, TdN;
    bool hasTsN, hasTdN;
  } cases[] = {
      // On the outer circle's top: the limit is the radius.
      {100, 20, 0.5f, 60, 40, 40, 40.0f / 60.0f / 0.5f, 0.5f, true, true},
      // On the axis the limit is 0; no positive N, no slip tendency.
      {100, 20, 0.5f, 0, 0, 0, 0, 1.25f, false, true},
      // No largest tendency, equal sigma 1 and 3: neither tendency.
      {50, 50, 0, 30, 10, 0, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    const MohrPointReading p = mMohr::ReadPoint(c.s1, c.s3, c.tsMax, c.N, c.T);
    EXPECT_NEAR(p.Tlim, c.Tlim, 1e-4);
    EXPECT_EQ(p.HasTsN, c.hasTsN);
    EXPECT_EQ(p.HasTdN, c.hasTdN);
    EXPECT_FLOAT_EQ(p.TsN, c.TsN);
    EXPECT_FLOAT_EQ(p.TdN, c.TdN);
  }
}

// The engine's intake on a worksheet, under either decimal sign, gives the result the pure
// functions give for the same run.
TEST(MohrValues, TheEngineOnAWorksheetGivesThePureResultUnderEitherDecimalSign) {
  std::vector<MohrResult> results;
  std::vector<MohrInput> inputs;
  for (const char* sep : {".", ","}) {
    SCOPED_TRACE(sep);
    ScopedDecimalSeparator decimal(sep);
    MohrSheet s;
    s.FillSelected({Datum("F1", "1", 60, 90, 30, 90, "NX")});
    s.Magnitudes(kS1, kS2 + 0.5f, kS3);
    ChangeOptions(s.engine, [](ProcessingOptionValues& o) {
      o.ShearIFA = 30;
      o.ShearCOH = 2.5f;
    });
    const ShearResult run =
        cShearSearch::Evaluate(OnePlane(60, s.FirstDataRow()), Options());
    s.engine.TransferData(run);
    ASSERT_EQ(s.engine.DataCount(), 1);
    MohrInput expected = Diagram(run, kS1, kS2 + 0.5f, kS3);
    expected.FrictionAngle = 30;
    expected.Cohesion = 2.5f;
    const MohrResult pure = mMohr::Evaluate(expected);
    const MohrResult& got = s.engine.LastResult();
    EXPECT_EQ(s.engine.Input().Nmag, expected.Nmag);
    EXPECT_EQ(s.engine.Input().Tmag, expected.Tmag);
    EXPECT_EQ(s.engine.Input().FailureNmag, expected.FailureNmag);
    EXPECT_EQ(s.engine.Input().Weight, expected.Weight);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(got.Circles[static_cast<std::size_t>(k)].Centre, pure.Circles[static_cast<std::size_t>(k)].Centre);
      EXPECT_EQ(got.Circles[static_cast<std::size_t>(k)].Radius, pure.Circles[static_cast<std::size_t>(k)].Radius);
    }
    EXPECT_FLOAT_EQ(got.Circles[1].Centre, (kS1 + kS2 + 0.5f) / 2);
    EXPECT_EQ(got.EnvelopeSlope, pure.EnvelopeSlope);
    EXPECT_FLOAT_EQ(got.EnvelopeSlope, std::tan(30 * static_cast<float>(M_PI) / 180));
    EXPECT_EQ(got.EnvelopeCohesion, 2.5f);
    EXPECT_EQ(got.TsMax, pure.TsMax);
    EXPECT_EQ(got.SlipRatio, pure.SlipRatio);
    EXPECT_EQ(got.DilationTendency, pure.DilationTendency);
    results.push_back(got);
    inputs.push_back(s.engine.Input());
  }
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(inputs[0].Nmag, inputs[1].Nmag);
  EXPECT_EQ(inputs[0].Tmag, inputs[1].Tmag);
  EXPECT_EQ(inputs[0].Sigma2Mag, inputs[1].Sigma2Mag);
  EXPECT_EQ(results[0].SlipRatio, results[1].SlipRatio);
  EXPECT_EQ(results[0].Circles[1].Centre, results[1].Circles[1].Centre);
}

TEST(MohrValues, TheEnvelopeCutsTheCirclesWhereItsDistanceFromTheCentreAllows) {
  // sigma 1 80, sigma 2 50, sigma 3 20 are 100, 62.5 and 25 % of sigma 1. The envelope
  // T = C + N tan(phi) lies (C + c tan(phi)) cos(phi) from a centre c: it cuts a circle of radius
  // r where that is less than r, half an angle acos(distance / r) either side of its normal,
  // which leans phi from the vertical toward lower normal stress.
  const double pi = std::acos(-1.0);
  const struct {
    float cohesion, friction;
  } envelopes[] = {{0, 20}, {5, 20}, {10, 30}, {2, 45}};
  for (const auto& e : envelopes) {
    SCOPED_TRACE(e.friction);
    MohrInput in;
    in.Sigma1Mag = 80;
    in.Sigma2Mag = 50;
    in.Sigma3Mag = 20;
    in.Cohesion = e.cohesion;
    in.FrictionAngle = e.friction;
    const MohrResult r = mMohr::Evaluate(in);
    ASSERT_TRUE(r.Drawable);
    ASSERT_TRUE(r.ShowsActivation);
    EXPECT_FLOAT_EQ(r.DiagramStress[0], 100);
    EXPECT_FLOAT_EQ(r.DiagramStress[1], 62.5f);
    EXPECT_FLOAT_EQ(r.DiagramStress[2], 25);
    const double phi = e.friction * pi / 180, t = std::tan(phi), C = e.cohesion;
    EXPECT_NEAR(r.EnvelopeEnd, C + 100 * t, 1e-4);
    const double centres[] = {62.5, 81.25, 43.75}, radii[] = {37.5, 18.75, 18.75};
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const double c = centres[k], radius = radii[k];
      EXPECT_FLOAT_EQ(r.DiagramCircles[k].Centre, static_cast<float>(c));
      EXPECT_FLOAT_EQ(r.DiagramCircles[k].Radius, static_cast<float>(radius));
      const MohrActivationArc& a = r.Activation[k];
      const double distance = (C + c * t) * std::cos(phi);
      // The discriminant of the crossing is 4 (1 + tan^2) (r^2 - distance^2).
      const double scale = 4 * (1 + t * t) * radius * radius;
      EXPECT_NEAR(a.Crossing, scale * (1 - distance * distance / (radius * radius)), 1e-5 * scale);
      if (distance >= radius) {
        EXPECT_LT(a.Crossing, 0);
        EXPECT_EQ(a.N, (std::array<float, 3>{}));
        EXPECT_EQ(a.T, (std::array<float, 3>{}));
        EXPECT_EQ(a.Start, 270);
        EXPECT_EQ(a.End, 90);
        continue;
      }
      const double half = std::acos(distance / radius);
      const double first = -phi - half, second = -phi + half;  // from the vertical
      EXPECT_NEAR(a.N[1], c + radius * std::sin(first), 1e-3);
      EXPECT_NEAR(a.T[1], radius * std::cos(first), 1e-3);
      EXPECT_NEAR(a.N[2], c + radius * std::sin(second), 1e-3);
      EXPECT_NEAR(a.T[2], radius * std::cos(second), 1e-3);
      EXPECT_NEAR(a.Start, 360 + first * 180 / pi, 1e-3);
      EXPECT_NEAR(a.End, second * 180 / pi, 1e-3);
    }
    // The fill starts just inside the outer circle on the envelope's normal, 0.99 of its radius
    // from the centre: inside the area of activation when the envelope passes nearer.
    EXPECT_NEAR(r.FillSeedN, 62.5 - 0.99 * 37.5 * std::sin(phi), 1e-4);
    EXPECT_NEAR(r.FillSeedT, 0.99 * 37.5 * std::cos(phi), 1e-4);
    EXPECT_EQ(r.FillsActivation, (C + 62.5 * t) * std::cos(phi) < 0.99 * 37.5);
  }
}

TEST(MohrValues, ANegativeSigma3MovesTheDiagramUpAndHasNoActivationArea) {
  MohrInput in;
  in.Sigma1Mag = 80;
  in.Sigma2Mag = 50;
  in.Sigma3Mag = -20;
  in.FrictionAngle = 30;
  const MohrResult r = mMohr::Evaluate(in);
  ASSERT_TRUE(r.Drawable);
  EXPECT_FALSE(r.ShowsActivation);
  // 100, 70 and 0 in percent of 80.
  EXPECT_FLOAT_EQ(r.DiagramStress[0], 125);
  EXPECT_FLOAT_EQ(r.DiagramStress[1], 87.5f);
  EXPECT_FLOAT_EQ(r.DiagramStress[2], 0);
  EXPECT_FLOAT_EQ(r.DiagramCircles[0].Centre, 62.5f);
  EXPECT_FLOAT_EQ(r.DiagramCircles[0].Radius, 62.5f);
  EXPECT_FLOAT_EQ(r.DiagramCircles[2].Centre, 43.75f);
  EXPECT_FLOAT_EQ(r.DiagramCircles[2].Radius, 43.75f);
}

TEST(MohrValues, MohrDomainsLieOnAndAboutTheOuterCircle) {
  MohrInput in;
  in.Sigma1Mag = 90;
  in.Sigma2Mag = 40;
  in.Sigma3Mag = 30;
  const MohrResult r = mMohr::Evaluate(in);
  ASSERT_EQ(r.Domains.size(), 8u);
  const double rho = 30, centre = 60, span = 100 - 100.0 * 30 / 90;  // sigma 1 - sigma 3 in %
  const double pi = std::acos(-1.0);
  // Four arcs are centred on the outer circle at 65, 70, 25 and 35 degrees from sigma 3.
  const struct {
    std::size_t arc;
    double degrees, radius;
  } onCircle[] = {{2, 65, span / 20}, {3, 70, span / 20}, {5, 25, span / 10}, {6, 35, span / 10}};
  for (const auto& o : onCircle) {
    const MohrDomainArc& a = r.Domains[o.arc];
    SCOPED_TRACE(o.degrees);
    EXPECT_FALSE(a.OnAxis);
    EXPECT_FALSE(a.CentreInDiagramUnits);
    EXPECT_NEAR(a.CentreN, centre - rho * std::sin(o.degrees * pi / 180), 1e-4);
    EXPECT_NEAR(a.CentreT, rho * std::cos(o.degrees * pi / 180), 1e-4);
    EXPECT_NEAR(a.Radius, o.radius, 1e-4);
  }
  // The others sit on the normal-stress axis: at sigma 3 and sigma 1, and twice at the outer
  // circle's centre (in diagram units) at 0.9 and 0.8 of its radius.
  const struct {
    std::size_t arc;
    double centre, radius;
    bool diagramUnits;
  } onAxis[] = {{0, 30, span / 10, false}, {1, 90, span / 10, false},
                {4, 200.0 / 3, 0.9 * span / 2, true}, {7, 200.0 / 3, 0.8 * span / 2, true}};
  for (const auto& o : onAxis) {
    const MohrDomainArc& a = r.Domains[o.arc];
    SCOPED_TRACE(o.arc);
    EXPECT_TRUE(a.OnAxis);
    EXPECT_EQ(a.CentreInDiagramUnits, o.diagramUnits);
    EXPECT_NEAR(a.CentreN, o.centre, 1e-4);
    EXPECT_NEAR(a.Radius, o.radius, 1e-4);
  }
}
