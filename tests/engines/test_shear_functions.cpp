// The 13 optimisation functions and the function value of a trial tensor.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An engine set to one function, M 360, e 2 and the given ratio.
struct Engine : cProcessingShearInterface {
  explicit Engine(int function, double ratio = 0.5) {
    ChangeOptionValues(*this, [&](ProcessingOptionValues& o) {
      o.OptimFct = *MisfitFunctionOf(function);
      o.FctMax = 360;
      o.FctExp = 2;
      o.FctRatio = static_cast<float>(ratio);
    });
  }
};

}  // namespace

TEST(ShearFunctions, EachFunctionOfOneFault) {
  // A normal fault (code 10): T 40, N 30, S1 100, S3 10, alpha 20, phi 53.1, Mohr distance 7.5,
  // tendency 0.6; M 360, e 2, ratio 0.5. (A code outside 1 to 13 is no function: the stored
  // options and solution files refuse it.)
  const float expected[15] = {0,    20.0f, 10.9f, 53.1f, 40.0f, 5.5f, 53.1f, 40.0f,
                              30.0f, 30.0f, 7.5f, 9.2f,  40.0f, 25.4f, 0};
  for (int k = 1; k <= 13; ++k) {
    Engine engine(k);
    EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(engine.Options(), 10, 40, 30, 100, 10, 20, 53.1f, 7.5f, 0.6f, 1),
                    expected[k])
        << "F" << k;
  }
}

TEST(ShearFunctions, AngularPartForTheRatioSearch) {
  struct Case {
    int function, code;
    float expected;
  } cases[] = {
      {1, 10, 20.0f},  {2, 10, 10.9f}, {3, 10, 0.0f},  {4, 10, 0.0f},  {6, 10, 0.0f},
      {7, 10, 0.0f},   {8, 10, 0.0f},  {9, 10, 0.0f},  {5, 10, 10.9f}, {5, 35, 10.9f},
      {5, 23, 0.0f},   {10, 10, 7.5f}, {11, 10, 10.9f}, {11, 35, 9.2f}, {11, 23, 7.5f},
      {12, 10, 40.0f}, {13, 10, 25.4f},
  };
  for (const Case& c : cases) {
    Engine engine(c.function);
    EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(engine.Options(), c.code, 40, 30, 100, 10, 20, 53.1f, 7.5f, 0.6f, 2),
                    c.expected)
        << "F" << c.function << " code " << c.code;
  }
}

TEST(ShearFunctions, CompositeVanishesWhereEachKindIsExpected) {
  // S1 100, S3 0: normalised coordinates equal the stresses.
  const float tangentN = 50.0f - 50.0f * std::sqrt(0.5f), tangentT = 50.0f * std::sqrt(0.5f);
  struct Case {
    int code;
    float N, T, alpha;
  } cases[] = {
      {10, tangentN, tangentT, 0},  // fault without misfit on the slope-1 tangent
      {33, tangentN, tangentT, 0},  // shear joint NJ likewise
      {23, 0, 0, 40},               // tension joint at the sigma3 point
      {-23, 100, 0, 40},            // compression joint at the sigma1 point
      {-24, 100, 0, 40},            // stylolite column at the sigma1 point
      {25, 5, 20, 40},              // hybrid fracture at (5, 20)
      {36, 70, 0, 40},              // non-activated fracture without shear
      {40, 50, 30, 40},             // any other code
  };
  for (double ratio : {0.0, 0.3, 1.0}) {
    for (const Case& c : cases) {
      Engine engine(5, ratio);
      EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(engine.Options(), c.code, c.T, c.N, 100, 0, c.alpha, 0, 0, 0, 1),
                      0.0f)
          << "code " << c.code << " ratio " << ratio;
    }
  }
  // The Mohr term of a fault equals M at the sigma1 point.
  Engine engine(5, 1.0);
  EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(engine.Options(), 10, 0, 100, 100, 0, 0, 0, 0, 0, 1), 360.0f);
}

TEST(ShearFunctions, CompositeWithoutMohrTermIsTheSineFunction) {
  for (float alpha : {0.0f, 7.0f, 33.3f, 90.0f, 150.0f}) {
    Engine f5(5, 0.0), f2(2);
    EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(f5.Options(), -11, 40, 30, 100, 10, alpha, 0, 0, 0, 1),
                    cShearSearch::FunctionValueWith(f2.Options(), -11, 40, 30, 100, 10, alpha, 0, 0, 0, 1))
        << alpha;
  }
  // Ratio 1: the Mohr term alone, whatever the misfit.
  Engine engine(5, 1.0);
  EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(engine.Options(), 10, 40, 30, 100, 10, 0, 0, 0, 0, 1),
                  cShearSearch::FunctionValueWith(engine.Options(), 10, 40, 30, 100, 10, 170, 0, 0, 0, 1));
}

TEST(ShearFunctions, FaultsAsShearJointsScoreEveryDatumAsAFault) {
  Engine asJoint(5);
  ChangeOptionValues(asJoint, [&](ProcessingOptionValues& o) { o.FaultsAsMJoint = true; });
  Engine plain(5);
  // A tension joint at the sigma3 point: 0 as a tension joint, the fault composite otherwise.
  EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(plain.Options(), 23, 0, 0, 100, 0, 30, 0, 0, 0, 1), 0.0f);
  EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(asJoint.Options(), 23, 0, 0, 100, 0, 30, 0, 0, 0, 1),
                  cShearSearch::FunctionValueWith(plain.Options(), 35, 0, 0, 100, 0, 30, 0, 0, 0, 1));
  EXPECT_GT(cShearSearch::FunctionValueWith(asJoint.Options(), 23, 0, 0, 100, 0, 30, 0, 0, 0, 1), 0.0f);
}

TEST(ShearFunctions, FractionalExponentNeverGivesNaNAtTheEdgesOfTheCircle) {
  // An exponent the worksheet's options cannot hold: the evaluation's own options carry it.
  ShearOptions o = Engine(5).Options();
  o.Exponent = 2.5f;
  // A tension joint a rounding error below the sigma3 point, a fault a hair beyond the tangent.
  EXPECT_FLOAT_EQ(
      cShearSearch::FunctionValueWith(o, 23, 0, -0.0001f, 100, 0, 0, 0, 0, 0, 1), 0.0f);
  const float tangentN = 50.0f - 50.0f * std::sqrt(0.5f), tangentT = 50.0f * std::sqrt(0.5f);
  o.Ratio = 1.0f;
  EXPECT_FLOAT_EQ(cShearSearch::FunctionValueWith(o, 10, tangentT + 0.001f, tangentN,
                                                               100, 0, 0, 0, 0, 0, 1),
                  0.0f);
}

TEST(ShearFunctions, EqualMagnitudesDoNotDivideByZero) {
  Engine engine(5);
  const float F = cShearSearch::FunctionValueWith(engine.Options(), 23, 0, 50, 50, 50, 0, 0, 0, 0, 1);
  EXPECT_TRUE(std::isfinite(F));
}

// ---- Function value of a trial tensor ------------------------------------------------------------

namespace {

// The given data, each a normal fault dipping 60 east with a pure dip slip, and an engine for the
// method they are scored with against a vertical sigma1 tensor.
struct TrialFixture {
  cProcessingShearInterface engine;  // the method options
  ShearDataTables data;
  cOrvaneSub sub;
  DirectionCosines S1{}, S2{}, S3{};

  explicit TrialFixture(const std::vector<std::string>& codes, int function = 1) {
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
      o.OptimFct = *MisfitFunctionOf(function);
      o.FctMax = 360;
      o.FctExp = 2;
      o.UseSlipSense[0] = true;
    });
    data.ne = static_cast<int>(codes.size());
    data.Resize(data.ne);
    for (int i = 1; i <= data.ne; ++i) {
      const size_t k = static_cast<size_t>(i);
      data.SenseCode[k] = codes[k - 1];
      data.ConfidenceCode[k] = "C";
      data.DatumType[k] = 1;
      data.DatumWeight[k] = 1;
      data.BAxisPlunge[k] = 10;
      data.ModelledSenseCode[k] = "NX";
      sub.FaultDataToDirectionCosines(60, 90, 60, 90, codes[k - 1], data.PoleVector[k],
                                      data.SlipVector[k]);
    }
    sub.cart(90, 0, S1);
    sub.cart(0, 0, S2);
    sub.cart(0, 90, S3);
  }
  float Value(int searchmode = 1) {
    std::vector<float> optim(3, -7.0f);
    cShearSearch().optimisation(data, engine.SearchMethod(), 2, S1, S2, S3, 0.5f, 0.1f, optim, searchmode);
    return optim[2];
  }
};

}  // namespace

TEST(ShearTrialTensor, NoDataLeavesTheSlotAlone) {
  TrialFixture f({});
  EXPECT_FLOAT_EQ(f.Value(), -7.0f);
}

TEST(ShearTrialTensor, NoUsableDatumGivesZero) {
  TrialFixture axes({"XA", "FA", "BA", "XJ"});
  EXPECT_FLOAT_EQ(axes.Value(), 0.0f);
  TrialFixture weightless({"IX", "IX"});
  weightless.data.DatumWeight[1] = weightless.data.DatumWeight[2] = 0;
  EXPECT_FLOAT_EQ(weightless.Value(), 0.0f);
}

TEST(ShearTrialTensor, FittingAndContrarySensesAveragedByWeight) {
  // A normal fault fits the vertical sigma1 (alpha 0); a reverse one is contrary (alpha 180).
  TrialFixture f({"NX", "IX"});
  EXPECT_FLOAT_EQ(f.Value(), 90.0f);
  ChangeOptionValues(f.engine, [&](ProcessingOptionValues& o) { o.WeightingMode = f.engine.Parameters().Options.WeightingMode; o.Weighting = true; });
  f.data.DatumWeight[1] = 1;
  f.data.DatumWeight[2] = 3;
  EXPECT_FLOAT_EQ(f.Value(), 135.0f);
  // The signed code numbers are kept per datum.
  EXPECT_FLOAT_EQ(f.data.SlipCode[1], 10.0f);
  EXPECT_FLOAT_EQ(f.data.SlipCode[2], -10.0f);
}

TEST(ShearTrialTensor, AngularSearchModeEvaluatesOnlyAngularFunctions) {
  TrialFixture f3({"IX"}, 3);
  EXPECT_FLOAT_EQ(f3.Value(2), 0.0f);
  EXPECT_GT(f3.Value(1), 0.0f);
  TrialFixture f5({"IX"}, 5);
  ChangeOptionValues(f5.engine, [&](ProcessingOptionValues& o) { o.FaultsAsNISDJoint = true; });
  EXPECT_FLOAT_EQ(f5.Value(2), 0.0f);
  TrialFixture f1({"IX"}, 1);
  EXPECT_FLOAT_EQ(f1.Value(2), 180.0f);
}

TEST(ShearTrialTensor, BeddingPlaneScoredByMohrDistanceContributesZero) {
  TrialFixture f({"BJ"}, 10);
  f.data.DatumType[1] = 4;
  EXPECT_FLOAT_EQ(f.Value(), 0.0f);
}

TEST(ShearTrialTensor, SymmetryUnderVerticalSigma1ChangesNothing) {
  TrialFixture plain({"NX", "IX", "ND"}, 2);
  TrialFixture turned({"NX", "IX", "ND"}, 2);
  ChangeShearParameters(turned.engine, [&](ShearRunParameters& p) { p.Symmetry = true; });
  EXPECT_FLOAT_EQ(turned.Value(), plain.Value());
}

TEST(ShearTrialTensor, FractureTypeAndFailurePointOfTheLastTrialAreKept) {
  TrialFixture f({"NX"});
  f.data.FractureTypeCode[1] = 9;
  f.Value();
  EXPECT_GE(f.data.FractureTypeCode[1], 0);
  EXPECT_LE(f.data.FractureTypeCode[1], 5);
  EXPECT_GT(f.data.FailureTmag[1], 0.0f);
}

TEST(ShearTrialTensor, SymmetryAveragesTheDatumAndItsTurnedCopy) {
  cOrvaneSub sub;
  DirectionCosines S1{}, S2{}, S3{};
  sub.cart(50, 30, S1);  // an inclined tensor: the turned datum fits differently
  sub.cart(0, 120, S2);
  sub.cart(40, 210, S3);
  auto value = [&](bool symmetry, bool turned) {
    TrialFixture f({"NX"}, 2);
    ChangeShearParameters(f.engine, [&](ShearRunParameters& p) { p.Symmetry = symmetry; });
    if (turned)
      for (int c = 1; c <= 2; ++c) {
        f.data.PoleVector[1][c] = -f.data.PoleVector[1][c];
        f.data.SlipVector[1][c] = -f.data.SlipVector[1][c];
      }
    f.S1 = S1;
    f.S2 = S2;
    f.S3 = S3;
    return f.Value();
  };
  const float plain = value(false, false), turned = value(false, true);
  EXPECT_NE(plain, turned);
  EXPECT_FLOAT_EQ(value(true, false), (plain + turned) / 2.0f);
}
