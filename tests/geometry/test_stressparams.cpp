#include <gtest/gtest.h>

#include <string>

#include "geometry/cOrvaneSub.h"

namespace {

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
