#include <gtest/gtest.h>

#include <string>

#include "SeparatorTest.h"
#include "geometry/cOrvaneSub.h"

namespace {

// The stored layout: axes in columns 1-6, 9-14, 17-22, R in 25-28, Phi in 31-34.
const std::string kStored = "80/120  05/010  09/280  0.50  0.20";

class TensorParameters : public SeparatorTest {
 protected:
  cOrvaneSub sub;
  StressParameterArray P{};
};

TEST_P(TensorParameters, ReadsStoredLayout) {
  sub.ExtractTensorParameters(kStored, P);
  EXPECT_EQ(P[1], "80/120");
  EXPECT_EQ(P[2], "05/010");
  EXPECT_EQ(P[3], "09/280");
  EXPECT_EQ(P[4], "100");
  EXPECT_EQ(P[5], "60");
  EXPECT_EQ(P[6], "20");
  EXPECT_EQ(P[7], "60");
  EXPECT_EQ(P[8], "0.20");
  EXPECT_EQ(P[9], "0.50");
  EXPECT_EQ(P[10], "");
  EXPECT_EQ(P[11], Local("0,5"));
}

TEST_P(TensorParameters, ReadsAxesSeparatedByOneBlank) {
  // Slashes in columns 3, 10 and 17; R and Phi still come from columns 25-28 and 31-34.
  sub.ExtractTensorParameters("80/120 05/010 09/280    0.50  0.20", P);
  EXPECT_EQ(P[1], "80/120");
  EXPECT_EQ(P[2], "05/010");
  EXPECT_EQ(P[3], "09/280");
  EXPECT_EQ(P[9], "0.50");
  EXPECT_EQ(P[8], "0.20");
}

TEST_P(TensorParameters, ReadsSigma1ShiftedByOneColumn) {
  sub.ExtractTensorParameters(" 80/120 05/010  09/280  0.50  0.20", P);
  EXPECT_EQ(P[1], "80/120");
  EXPECT_EQ(P[2], "05/010");
  EXPECT_EQ(P[3], "09/280");
}

TEST_P(TensorParameters, MissingRatiosReadAsZero) {
  sub.ExtractTensorParameters("80/120  05/010  09/280", P);
  EXPECT_EQ(P[8], Local("0,00"));
  EXPECT_EQ(P[9], Local("0,00"));
  EXPECT_EQ(P[5], "0");
  EXPECT_EQ(P[6], "0");
  EXPECT_EQ(P[7], Local("33,33"));
}

TEST_P(TensorParameters, EmptyOrDamagedTextGivesDefaults) {
  for (const std::string& text :
       {std::string(), std::string("80/120  3O/300  09/280  0.50  0.20"),
        std::string("80-120  05/010  09/280  0.50  0.20"),
        std::string("80/1x0  05/010  09/280  0.50  0.20"), std::string("-"),
        std::string("--5"), std::string("1-2"), std::string("-N")}) {
    StressParameterArray Q{};
    sub.ExtractTensorParameters(text, Q);
    EXPECT_EQ(Q[1], "90/000") << text;
    EXPECT_EQ(Q[2], "00/090") << text;
    EXPECT_EQ(Q[3], "00/000") << text;
    EXPECT_EQ(Q[8], Local("0,10")) << text;
    EXPECT_EQ(Q[9], Local("0,50")) << text;
    EXPECT_EQ(Q[4], "100") << text;
    EXPECT_EQ(Q[5], "55") << text;
    EXPECT_EQ(Q[6], "10") << text;
    EXPECT_EQ(Q[7], "55") << text;
    EXPECT_EQ(Q[11], Local("0,5")) << text;
  }
}

TEST_P(TensorParameters, OnlySigma1KeepsTheOtherSlots) {
  P[2] = "05/010";
  P[3] = "09/280";
  sub.ExtractTensorParameters("80/120", P);
  EXPECT_EQ(P[1], "80/120");
  EXPECT_EQ(P[2], "05/010");
  EXPECT_EQ(P[3], "09/280");

  // An array that held no axes yet gets the defaults.
  StressParameterArray fresh{};
  sub.ExtractTensorParameters("80/120", fresh);
  EXPECT_EQ(fresh[1], "90/000");
}

TEST_P(TensorParameters, HoldsValuesInRange) {
  sub.ExtractTensorParameters("95/120  05/010  09/400  1.50  1.00", P);
  EXPECT_EQ(P[1], "90/120");
  EXPECT_EQ(P[3], "09/360");
  EXPECT_EQ(P[9], Local("1,00"));
  EXPECT_EQ(P[8], "0.99");
  // Phi 0.99 and R 1: S3 = 99, S2 = S1.
  EXPECT_EQ(P[6], "99");
  EXPECT_EQ(P[5], "100");

  sub.ExtractTensorParameters("-5/120  05/010  09/280  0.50  0.20", P);
  EXPECT_EQ(P[1], "00/120");

  sub.ExtractTensorParameters("80/120  05/010  09/280  0.50  abcd", P);
  EXPECT_EQ(P[8], Local("0,00"));
  EXPECT_EQ(P[6], "0");
  EXPECT_EQ(P[5], "50");

  sub.ExtractTensorParameters("80/120  05/010  09/280  -.50  0.20", P);
  EXPECT_EQ(P[9], Local("0,00"));
  EXPECT_EQ(P[5], "20");
}

TEST_P(TensorParameters, RatiosWithEitherDecimalSign) {
  sub.ExtractTensorParameters("80/120  05/010  09/280  0,25  0,35", P);
  // S3 = 35, S2 = 35 + 65 x 0.25 = 51.25, mean = 62.08.
  EXPECT_EQ(P[6], "35");
  EXPECT_EQ(P[5], Local("51,25"));
  EXPECT_EQ(P[7], Local("62,08"));
}

TEST_P(TensorParameters, RegimeIndexFromAxes) {
  sub.ExtractTensorParameters("10/120  80/010  05/280  0.50  0.20", P);
  EXPECT_EQ(P[11], Local("1,5"));
  sub.ExtractTensorParameters("10/120  05/010  75/280  0.50  0.20", P);
  EXPECT_EQ(P[11], Local("2,5"));
  // Three inclined axes: no regime.
  sub.ExtractTensorParameters("40/120  40/010  40/280  0.50  0.20", P);
  EXPECT_EQ(P[11], "");
}

TEST_P(TensorParameters, DecimalLayout) {
  // Axes in columns 1-10, 13-22, 25-34; R in 37-40, Phi in 43-46.
  sub.ExtractTensorDecParameters("45.6/120.4  05.0/010.5  44.4/279.5  0.50  0.20", P);
  EXPECT_EQ(P[1], "46/120");
  EXPECT_EQ(P[2], "05/010");
  EXPECT_EQ(P[3], "44/280");
  EXPECT_EQ(P[9], "0.50");
  EXPECT_EQ(P[8], "0.20");
  EXPECT_EQ(P[5], "60");
  EXPECT_EQ(P[6], "20");
}

TEST_P(TensorParameters, DecimalLayoutWithCommas) {
  sub.ExtractTensorDecParameters("80,0/120,0  05,0/010,0  09,0/280,0  0,50  1,00", P);
  EXPECT_EQ(P[1], "80/120");
  EXPECT_EQ(P[8], Local("0,99"));
  EXPECT_EQ(P[11], Local("0,5"));
}

TEST_P(TensorParameters, DecimalLayoutHoldsAndDefaults) {
  sub.ExtractTensorDecParameters("95.0/370.0  05.0/010.0  09.0/280.0  0.50  0.20", P);
  EXPECT_EQ(P[1], "90/360");

  for (const std::string& text : {std::string(), std::string("80/120  05/010  09/280  0.50  0.20"),
                                 std::string("-"), std::string("-N")}) {
    StressParameterArray Q{};
    sub.ExtractTensorDecParameters(text, Q);
    EXPECT_EQ(Q[1], "90/000") << text;
    EXPECT_EQ(Q[2], "00/090") << text;
    EXPECT_EQ(Q[3], "00/000") << text;
    EXPECT_EQ(Q[8], Local("0,00")) << text;
    EXPECT_EQ(Q[9], Local("0,50")) << text;
    EXPECT_EQ(Q[5], "50") << text;
    EXPECT_EQ(Q[6], "0") << text;
    EXPECT_EQ(Q[7], "50") << text;
  }
}

ORVANE_BOTH_SEPARATORS(TensorParameters);

TEST(RprimeCalculation, FollowsTheSteepestAxis) {
  cOrvaneSub sub;
  DirectionCosines v{}, h1{}, h2{};
  sub.cart(90, 0, v);
  sub.cart(0, 0, h1);
  sub.cart(0, 90, h2);
  EXPECT_FLOAT_EQ(sub.RprimeCalculation(v, h1, h2, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(sub.RprimeCalculation(h1, v, h2, 0.3f), 1.7f);
  EXPECT_FLOAT_EQ(sub.RprimeCalculation(h1, h2, v, 0.3f), 2.3f);
  // Ties: Sigma 1 as steep as the steepest gives R; Sigma 2 and 3 tied give 2 - R.
  EXPECT_FLOAT_EQ(sub.RprimeCalculation(h1, h2, h1, 0.3f), 0.3f);
  DirectionCosines a{}, b{};
  sub.cart(30, 0, a);
  sub.cart(30, 180, b);
  EXPECT_FLOAT_EQ(sub.RprimeCalculation(h1, a, b, 0.3f), 1.7f);
}

}  // namespace
