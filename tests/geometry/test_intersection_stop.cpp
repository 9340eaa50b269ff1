// The pair loop of the mean intersection stops where its caller asks, before the pairs of the
// datum it names.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/cOrvaneSub.h"

namespace {

TEST(IntersectionLoop, StopEndsTheLoopBeforeThePairsOfTheDatumNamed) {
  // Three vertical planes striking N-S, E-W and NE-SW, and one of weight 0.
  const std::vector<float> dip{0, 89.99f, 89.99f, 89.99f, 89.99f}, dir{0, 90, 180, 135, 45}, w{0, 1, 1, 1, 0};
  cOrvaneSub sub;
  DirectionCosines mean{};
  float len = -1, ka = -1, cone = -1;
  int count = -1;
  struct Case {
    int stopAt;  // the datum whose pairs are not visited (0: never)
    int pairs;
    std::vector<int> steps;
  };
  const Case cases[] = {{0, 3, {1, 2, 3, 4}}, {2, 2, {1, 2}}, {1, 0, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopAt);
    std::vector<int> asked, steps;
    cOrvaneSub::IntersectionVisit visit;
    visit.Progress = [&](int i) { steps.push_back(i); };
    visit.Stop = [&](int i) {
      asked.push_back(i);
      return i == c.stopAt;
    };
    sub.IntersectionMean(4, "P", 30, dip, dir, w, mean, len, ka, cone, count, visit);
    EXPECT_EQ(count, c.pairs);
    EXPECT_EQ(steps, c.steps);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), 1);
    if (c.stopAt > 0) {
      EXPECT_EQ(asked.back(), c.stopAt);
    }
  }
}

}  // namespace
