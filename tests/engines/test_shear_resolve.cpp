// Resolved stress, friction angle and misfit angle of one datum.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Components 1 to 3 run east, north and up, so a line plunging 90 is (0, 0, -1) and one at 0/090
// is (1, 0, 0).
DirectionCosines Line(float plunge, float azimuth) {
  cOrvaneSub sub;
  DirectionCosines v{};
  sub.cart(plunge, azimuth, v);
  return v;
}

// Takes the plane's dip line first and lets polevec turn it into the normal. For 60/090 the dip
// line (0.5, 0, -0.866) gives the pole (-0.866, 0, -0.5), which plunges west.
DirectionCosines PoleOfPlane(float dip, float dipDirection) {
  cOrvaneSub sub;
  DirectionCosines pole{};
  sub.polevec(Line(dip, dipDirection), pole);
  return pole;
}

DirectionCosines Vec(float x, float y, float z) { return MakeDirectionCosines(x, y, z); }

// The plane dipping 60 degrees east under a vertical sigma1, sigma3 east-west.
struct WorkedPlane {
  // Shear may negate the axes it is given, so a test that needs the original directions must build
  // a fresh WorkedPlane.
  DirectionCosines pole = PoleOfPlane(60, 90);
  DirectionCosines S1 = Line(90, 0), S2 = Line(0, 0), S3 = Line(0, 90);
};

}  // namespace

TEST(ShearResolve, WorkedPlaneGivesNmagTmagAndShearUpDipTowardWest) {
  cProcessingShearInterface engine;
  WorkedPlane w;
  DirectionCosines direction{};
  float Tmag = 0, Nmag = 0;
  // The pole lies 60 degrees from sigma1 and 30 from the line of sigma3, so the normal stress is
  // 100 x 0.25 + 10 x 0.75 = 32.5 and the shear stress (100 - 10) x sin 60 x cos 60 = 38.971.
  // Sigma2 lies in the plane and adds nothing.
  cShearSearch::Shear(w.pole, w.S1, w.S2, w.S3, 100, 55, 10, direction, Tmag, Nmag);
  EXPECT_NEAR(Nmag, 32.5f, 1e-3);
  // The wider tolerance covers the expected value being rounded to two decimals.
  EXPECT_NEAR(Tmag, 38.97f, 5e-3);
  // Up the dip toward the west: (-cos 60, 0, sin 60).
  EXPECT_NEAR(direction[1], -0.5f, 1e-4);
  EXPECT_NEAR(direction[2], 0.0f, 1e-4);
  EXPECT_NEAR(direction[3], 0.8660254f, 1e-4);
  // Sigma 3 (east) made 150 degrees with the pole pointing west: it comes back negated.
  EXPECT_NEAR(w.S3[1], -1.0f, 1e-6);
  // Sigma1 is already within 90 degrees of the pole, so it keeps its downward sense.
  EXPECT_NEAR(w.S1[3], -1.0f, 1e-6);
}

TEST(ShearResolve, OppositePrincipalDirectionIsTurnedWithSameStresses) {
  cProcessingShearInterface engine;
  WorkedPlane a, b;
  for (int c = 1; c <= 3; ++c) b.S1[c] = -b.S1[c];  // sigma1 pointing up
  DirectionCosines da{}, db{};
  float Ta = 0, Na = 0, Tb = 0, Nb = 0;
  cShearSearch::Shear(a.pole, a.S1, a.S2, a.S3, 100, 55, 10, da, Ta, Na);
  cShearSearch::Shear(b.pole, b.S1, b.S2, b.S3, 100, 55, 10, db, Tb, Nb);
  // Once b.S1 is turned back, both calls work on the same numbers, hence the near-exact comparison
  // instead of a tolerance.
  EXPECT_FLOAT_EQ(Ta, Tb);
  EXPECT_FLOAT_EQ(Na, Nb);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_FLOAT_EQ(b.S1[c], a.S1[c]);
    EXPECT_FLOAT_EQ(db[c], da[c]);
  }
}

TEST(ShearResolve, PoleAlongPrincipalDirectionCarriesNoShear) {
  cProcessingShearInterface engine;
  const float magnitudes[3] = {100, 55, 10};
  // An axis-aligned frame and an oblique one (sigma1 30/010, sigma3 60/190).
  cOrvaneSub sub;
  DirectionCosines oblique2{};
  // The two oblique lines share one vertical plane and plunge 30 and 60 in opposite directions, so
  // they are perpendicular and their cross product completes an orthogonal frame.
  sub.vec(Line(60, 190), Line(30, 10), oblique2);
  const DirectionCosines frames[2][3] = {{Line(90, 0), Line(0, 0), Line(0, 90)},
                                         {Line(30, 10), oblique2, Line(60, 190)}};
  // k / 3 picks the frame and k % 3 the axis: k = 4 is the oblique frame with its sigma2 as pole,
  // so the normal stress must be 55.
  for (int k = 0; k < 6; ++k) {
    const int axis = k % 3;
    // Works on copies because Shear can turn the axes in place, which would alter the frame for
    // the later axes.
    DirectionCosines S[3] = {frames[k / 3][0], frames[k / 3][1], frames[k / 3][2]};
    const DirectionCosines pole = S[axis];
    // The out values start at impossible numbers, so the zeros checked below must have been
    // written by Shear.
    DirectionCosines direction = Vec(9, 9, 9);
    float Tmag = -1, Nmag = -1;
    cShearSearch::Shear(pole, S[0], S[1], S[2], 100, 55, 10, direction, Tmag, Nmag);
    EXPECT_EQ(Tmag, 0.0f) << k;
    EXPECT_NEAR(Nmag, magnitudes[axis], 1e-3) << k;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(direction[c], 0.0f) << k;
  }
}

TEST(ShearResolve, FrictionAngle) {
  cProcessingShearInterface engine;
  struct Case {
    // The angle is atan(|T| / N) in degrees, given to one decimal: 38.97 / 32.5 = 1.199 gives
    // 50.17, hence 50.2. Zero normal stress gives 0 instead of 90, and a negative shear counts by
    // its size.
    float N, T, phi;
  } cases[] = {{10, 10, 45.0f}, {0, 10, 0.0f}, {10, 0, 0.0f}, {32.5f, 38.97f, 50.2f},
               {20, -20, 45.0f}};
  for (const Case& c : cases) {
    float phi = -1;
    cShearSearch::Frictionangle(c.N, c.T, phi);
    EXPECT_FLOAT_EQ(phi, c.phi) << c.N << " " << c.T;
  }
}

// A fault whose observed slip makes 150 degrees with the resolved direction.
TEST(ShearMisfit, SlipSenseUseByConfidenceClass) {
  const DirectionCosines S1 = Line(90, 0);
  const DirectionCosines direction = Vec(1, 0, 0);
  // The dot product with direction is -0.866, an angle of 150 degrees. When the sense is left out,
  // the angle folds to 180 - 150 = 30.
  const DirectionCosines slip = Vec(-0.8660254f, 0.5f, 0);
  struct Case {
    std::string code, confidence;
    // The flags follow the order of UseSlipSense: the general switch, then classes C, P and S. The
    // ND and IS rows switch on the other classes to show that only the datum's own class counts.
    bool general, c, p, s;
    float expected;
  } cases[] = {
      {"NX", "C", false, false, false, false, 30.0f},  // sense of C data not used
      {"NX", "X", false, false, false, false, 150.0f}, // confidence X keeps its angle
      {"NX", "C", true, false, false, false, 150.0f},  // general switch uses every sense
      {"NX", "C", false, true, false, false, 150.0f},
      {"ND", "P", false, true, false, true, 30.0f},
      {"ND", "P", false, false, true, false, 150.0f},
      {"IS", "S", false, true, true, false, 30.0f},
      {"IS", "S", false, false, false, true, 150.0f},
      {"XX", "C", true, true, true, true, 30.0f},  // an undefined sense never exceeds 90
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps the switches of one row from reaching the next.
    cProcessingShearInterface engine;
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.UseSlipSense = {c.general, c.c, c.p, c.s}; });
    DirectionCosines pole = Vec(0, 0, -1);
    EXPECT_FLOAT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), S1, pole, slip, direction, c.code, "ND", 10, c.confidence, 1),
                    c.expected)
        << c.code << " " << c.confidence;
  }
}

TEST(ShearMisfit, FaultWithoutSlipVectorHasNoMisfit) {
  cProcessingShearInterface engine;
  DirectionCosines pole = PoleOfPlane(60, 90);
  // An all-zero slip vector means nothing was observed, so the datum adds no misfit, even though a
  // resolved direction is present.
  EXPECT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), Line(90, 0), pole, DirectionCosines{}, Vec(1, 0, 0), "NS", "ND", 10,
                               "C", 1),
            0.0f);
}

TEST(ShearMisfit, FaultWithSlipButNoResolvedShearIsAtRightAngle) {
  cProcessingShearInterface engine;
  DirectionCosines pole = Vec(0, 0, -1);
  // Here the zero vector is the resolved direction. Its dot product with the slip is 0, which
  // reads as 90 degrees, so a plane without shear still counts against an observed slip.
  EXPECT_FLOAT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), Line(90, 0), pole, Vec(1, 0, 0), DirectionCosines{}, "NX",
                                     "ND", 10, "C", 1),
                  90.0f);
}

// With its pole at 60 degrees, a plane lies 30 degrees from sigma1. TJ scores that 30, CJ scores
// the 60 left to the pole, and MJ with activation 2 scores 45 - 30 = 15.
TEST(ShearMisfit, JointsAndOtherCodes) {
  const DirectionCosines S1 = Vec(0, 0, -1);
  // Poles at 90, 0 and 60 degrees from sigma1.
  const DirectionCosines across = Vec(1, 0, 0), along = Vec(0, 0, -1),
                         at60 = Vec(0.8660254f, 0, -0.5f);
  struct Case {
    std::string code;
    DirectionCosines pole;
    bool smoothing;
    int activation;
    float expected;
  } cases[] = {
      {"TJ", across, true, 1, 0.0f},  {"TJ", at60, true, 1, 30.0f},
      {"CJ", along, true, 1, 0.0f},   {"CJ", at60, true, 1, 60.0f},
      {"MJ", at60, false, 2, 0.0f},   {"MJ", across, false, 1, 0.0f},
      {"MJ", at60, true, 1, 0.0f},    {"MJ", at60, true, 2, 15.0f},
      {"XJ", at60, true, 1, 0.0f},    {"HJ", at60, true, 1, 0.0f},
      {"UJ", at60, true, 1, 0.0f},    {"BJ", at60, true, 1, 0.0f},
      {"E", at60, true, 1, 0.0f},     {"C", at60, true, 1, 0.0f},
      {"FA", at60, true, 1, 0.0f},    {"BA", at60, true, 1, 0.0f},
      {"SA", at60, true, 1, 0.0f},    {"XA", at60, true, 1, 60.0f},
  };
  for (const Case& c : cases) {
    cProcessingShearInterface engine;
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.Smoothing = c.smoothing; });
    DirectionCosines pole = c.pole;
    // Slip and direction are at right angles, so a code wrongly judged by its slip would show 90,
    // a value no row expects.
    EXPECT_FLOAT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), S1, pole, Vec(1, 0, 0), Vec(0, 1, 0), c.code, "ND", 10, "C",
                                       c.activation),
                    c.expected)
        << c.code << " smoothing " << c.smoothing;
  }
}

TEST(ShearMisfit, AxisFoldsAboveRightAngleAndTakesItsPole) {
  cProcessingShearInterface engine;
  // Passed by reference and overwritten by the call, which is why the expected pole below is built
  // from the literal vector again.
  DirectionCosines pole = Vec(0.8660254f, 0, 0.5f);  // 120 degrees from a downward sigma1
  EXPECT_FLOAT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), Vec(0, 0, -1), pole, DirectionCosines{}, DirectionCosines{},
                                     "XA", "", -1, "C", 0),
                  60.0f);
  DirectionCosines expected{};
  cOrvaneSub().polevec(Vec(0.8660254f, 0, 0.5f), expected);
  for (int c = 1; c <= 3; ++c) EXPECT_FLOAT_EQ(pole[c], expected[c]);
}

// The pole is 60 degrees from sigma1, so d = 30. Without smoothing the outcome is flat, 0 for an
// agreeing sense and 180 for a contrary one. NJ is compared with the first modelled letter, SJ and
// DJ with the second.
TEST(ShearMisfit, ShearJointSensesAgainstModelledSense) {
  const DirectionCosines S1 = Vec(0, 0, -1);
  struct Case {
    std::string code, confidence, modelled;
    bool classSwitch, smoothing;
    float expected;
  } cases[] = {
      {"NJ", "C", "ID", false, false, 0.0f},    // class off: judged as a plain shear joint
      {"NJ", "C", "ID", true, false, 180.0f},   // contrary sense
      {"NJ", "C", "ND", true, false, 0.0f},
      {"SJ", "C", "NS", true, false, 0.0f},     // strike-slip letter compared
      {"DJ", "C", "NS", true, false, 180.0f},
      {"NJ", "C", "ID", true, true, 150.0f},    // d = 30: 30 + 120
  };
  for (const Case& c : cases) {
    cProcessingShearInterface engine;
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.Smoothing = c.smoothing; });
    // Index 1 is the switch for class C, the confidence of each row here.
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.UseSlipSense[1] = c.classSwitch; });
    DirectionCosines pole = Vec(0.8660254f, 0, -0.5f);
    EXPECT_FLOAT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), S1, pole, DirectionCosines{}, DirectionCosines{}, c.code,
                                       c.modelled, 10, c.confidence, 1),
                    c.expected)
        << c.code << " " << c.modelled;
  }
}

// The modelled sense stays ND while the B plunge goes from 30 to 60, which moves the comparison
// from N to D and the result from 0 to 180. FaultsAsMJoint overrides this and gives 0 at the same
// plunge.
TEST(ShearMisfit, FaultsJudgedAsJointsUseStrikeSlipLettersForSteepBAxis) {
  const DirectionCosines S1 = Vec(0, 0, -1);
  struct Case {
    int bPlunge;
    bool asMJoint;
    float expected;
  } cases[] = {{60, false, 180.0f}, {30, false, 0.0f}, {60, true, 0.0f}};
  for (const Case& c : cases) {
    cProcessingShearInterface engine;
    // Smoothing would turn the contrary result at d = 30 into 150.
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.Smoothing = false; });
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
      o.FaultsAsNISDJoint = true;
      o.FaultsAsMJoint = c.asMJoint;
    });
    DirectionCosines pole = Vec(0.8660254f, 0, -0.5f);
    // Slip and direction are equal, so their own angle is 0 and the 180 can only come from the
    // joint rule.
    EXPECT_FLOAT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), S1, pole, Vec(1, 0, 0), Vec(1, 0, 0), "NX", "ND", c.bPlunge,
                                       "C", 1),
                    c.expected)
        << c.bPlunge;
  }
}

// A contrary sense scores 120 + d up to 60 degrees and 240 - d beyond: 30 gives 150, 60 gives 180,
// 80 gives 160. An agreeing sense scores the shortfall from 45 at activations 2 and 3, so 40 gives
// 5.
TEST(ShearMisfit, JointRuleWithSmoothingPeaksAtSixtyDegrees) {
  cProcessingShearInterface engine;
  struct Case {
    float d;
    std::string modelled;
    int activation;
    float expected;
  } cases[] = {{30, "ID", 1, 150}, {60, "ID", 1, 180}, {80, "ID", 1, 160},
               {30, "ND", 1, 0},   {45, "ND", 2, 0},   {40, "ND", 3, 5}};
  // The joint rule with the smoothing the engine holds.
  const auto misfit = [&](int activation, float d, const std::string& modelled) {
    // The expected values rely on a new engine having smoothing on; without it the contrary rows
    // would not vary with d.
    return cShearSearch::JointMisfitWith(engine.Parameters().Options.Smoothing,
                                         cShearSearch::JointOutcome("NJ", modelled, 10), activation, d);
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(misfit(c.activation, c.d, c.modelled), c.expected) << c.d;
  // An empty modelled sense is scored like a contrary one: 240 - 80 = 160.
  EXPECT_EQ(misfit(1, 80, ""), 160.0f);  // no modelled sense yet
}

// While FaultsAsNISDJoint is on, a new FctRatio is stored but not put in force. The 0.3 set
// meanwhile appears once that switch goes off, even with FaultsAsMJoint still on.
TEST(ShearSettings, RatioInForceFollowsFaultTreatmentSwitches) {
  cProcessingShearInterface engine;
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FctRatio = 0.5f; });
  EXPECT_FLOAT_EQ(engine.Options().Ratio, 0.5f);
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FaultsAsNISDJoint = true; });
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FctRatio = 0.3f; });
  EXPECT_FLOAT_EQ(engine.Options().Ratio, 0.5f);
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FaultsAsMJoint = true; });
  EXPECT_FLOAT_EQ(engine.Options().Ratio, 0.5f);
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.FaultsAsNISDJoint = false; });
  EXPECT_FLOAT_EQ(engine.Options().Ratio, 0.3f);
}
