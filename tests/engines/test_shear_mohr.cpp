// Mohr distance, failure point and fracture type of a datum.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The starting values are markers no expected result uses, so a field that the engine leaves
// unwritten can be recognised.
struct Placed {
  float distance = -5.5f;
  int type = 9;
  float Nf = -3.0f, Tf = -4.0f;
};

// Reads friction angle and cohesion from the engine's current options, so a test changes them on
// the engine before calling. The results come back through the references into p.
Placed Place(cProcessingShearInterface& engine, int dataType, const std::string& code,
             int activation, float S1, float S2, float S3, float N, float T) {
  Placed p;
  const ProcessingOptionValues o = engine.Parameters().Options;
  cShearSearch::MohrPositionWith(o.ShearIFA, o.ShearCOH, dataType, code, activation, S1, S2, S3, N, T, p.distance,
                                 p.type, p.Nf, p.Tf);
  return p;
}

// Point of the sigma1-sigma3 circle (S1 100, S3 0) where a line inclined at k degrees is tangent.
void CirclePoint(int k, float& N, float& T) {
  // The circle has centre 50 and radius 50. For k = 30, N = 50 - 25 = 25 and T = 50 * 0.866 =
  // 43.3; a larger k moves the point toward S3.
  const double rad = cOrvaneFunctions().RAD(static_cast<float>(k));
  N = 50.0f - 50.0f * static_cast<float>(std::sin(rad));
  T = 50.0f * static_cast<float>(std::cos(rad));
}

}  // namespace

// With no circle to measure on, all four outputs must keep the markers set in Placed.
TEST(ShearMohr, EqualS1AndS3ChangeNothing) {
  cProcessingShearInterface engine;
  const Placed p = Place(engine, 1, "NX", 1, 50, 50, 50, 30, 10);
  EXPECT_FLOAT_EQ(p.distance, -5.5f);
  EXPECT_EQ(p.type, 9);
  EXPECT_FLOAT_EQ(p.Nf, -3.0f);
  EXPECT_FLOAT_EQ(p.Tf, -4.0f);
}

TEST(ShearMohr, NeoformedFaultOnFailurePoint) {
  cProcessingShearInterface engine;
  float N = 0, T = 0;
  CirclePoint(30, N, T);
  const Placed p = Place(engine, 1, "NX", 1, 100, 50, 0, N, T);
  EXPECT_FLOAT_EQ(p.distance, 0.0f);
  EXPECT_EQ(p.type, 1);
  EXPECT_NEAR(p.Nf, N, 1e-4);
  EXPECT_NEAR(p.Tf, T, 1e-4);
}

TEST(ShearMohr, ReactivatedFaultIsMeasuredToTheMovedPoint) {
  cProcessingShearInterface engine;
  float N = 0, T = 0;
  CirclePoint(30, N, T);
  // On the failure point itself the point moves 10% of the diameter down: distance 10.
  const Placed p = Place(engine, 1, "NX", 2, 100, 50, 0, N, T);
  EXPECT_FLOAT_EQ(p.distance, 10.0f);
  // The moved point drops by 0.1 * 100, from T 43.3 to 33.3, while the datum stays where it was.
  EXPECT_NEAR(p.Tf, T - 10.0f, 1e-4);
  // A shear joint follows the fault rule; with another activation it takes the plain distance.
  // 5 units toward the centre of the circle from failure point 30.
  const Placed q = Place(engine, 4, "MJ", 1, 100, 50, 0, N + 2.5f, T - 4.3301270f);
  // The offset has length sqrt(6.25 + 18.75) = 5, with no shift of the point at activation 1.
  EXPECT_FLOAT_EQ(q.distance, 5.0f);
}

// TJ is measured from (0, 0), so (6, 8) gives 10; SA from (100, 0), so (97, 4) gives 5. Both UJ
// figures equal T - 25, and a negative distance is a valid result. The two TJ rows show that the
// type follows the position, not the code alone.
TEST(ShearMohr, JointsMeasuredToTheirOwnPoints) {
  cProcessingShearInterface engine;
  float hN = 0, hT = 0;
  CirclePoint(70, hN, hT);
  struct Case {
    std::string code;
    float N, T, distance;
    int type;
  } cases[] = {
      {"TJ", 0, 0, 0.0f, 4},      {"TJ", 6, 8, 10.0f, 2},   {"CJ", 100, 0, 0.0f, 5},
      {"SA", 97, 4, 5.0f, 5},     {"HJ", hN, hT, 0.0f, 3},  {"UJ", 25, 5, -20.0f, 2},
      {"UJ", 75, 30, 5.0f, 2},
  };
  for (const Case& c : cases) {
    const Placed p = Place(engine, 4, c.code, 1, 100, 50, 0, c.N, c.T);
    EXPECT_NEAR(p.distance, c.distance, 1e-4) << c.code << " " << c.N;
    EXPECT_EQ(p.type, c.type) << c.code << " " << c.N;
  }
}

TEST(ShearMohr, DatumBelowFrictionLineIsNotActivated) {
  cProcessingShearInterface engine;
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.ShearIFA = 16.7f; });
  EXPECT_EQ(Place(engine, 1, "NX", 1, 100, 50, 0, 50, 0).type, 0);
  EXPECT_EQ(Place(engine, 1, "NX", 1, 100, 50, 0, 60, 17).type, 0);  // tan 16.7 * 60 = 18.0
  EXPECT_EQ(Place(engine, 1, "NX", 1, 100, 50, 0, 60, 19).type, 2);
  // Cohesion lifts the line at N = 60 from 18.0 to 20.0, so the T of 19 that passed above now
  // falls below it.
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.ShearCOH = 2.0f; });
  EXPECT_EQ(Place(engine, 1, "NX", 1, 100, 50, 0, 60, 19).type, 0);
}

// The diameter is 50 here. Type 4 holds 4 units from S3 but not 6; type 5 holds 7 units from S1
// but not 8, the limit being 15% of the diameter.
TEST(ShearMohr, TypeThresholdsScaleWithTheDiameter) {
  cProcessingShearInterface engine;
  EXPECT_EQ(Place(engine, 1, "NX", 1, 100, 75, 50, 54, 0).type, 4);
  EXPECT_NE(Place(engine, 1, "NX", 1, 100, 75, 50, 56, 0).type, 4);
  EXPECT_EQ(Place(engine, 1, "NX", 1, 100, 75, 50, 93, 0).type, 5);   // 7 < 7.5
  EXPECT_NE(Place(engine, 1, "NX", 1, 100, 75, 50, 92, 0).type, 5);
}

TEST(ShearMohr, LineKeepsItsDistanceYetGetsTypeAndFailurePoint) {
  cProcessingShearInterface engine;
  float N = 0, T = 0;
  CirclePoint(30, N, T);
  Placed p;
  // Place would start the distance at its marker, so this test calls the engine directly with a
  // distance of its own.
  p.distance = 12.34f;
  const ProcessingOptionValues o = engine.Parameters().Options;
  cShearSearch::MohrPositionWith(o.ShearIFA, o.ShearCOH, 8, "", 0, 100, 50, 0, N, T, p.distance, p.type, p.Nf, p.Tf);
  // The incoming distance is kept but rounded to one decimal: 12.34 becomes 12.3.
  EXPECT_FLOAT_EQ(p.distance, 12.3f);
  EXPECT_EQ(p.type, 1);
  EXPECT_NEAR(p.Nf, N, 1e-4);
}
