#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/cOrvaneStat.h"

namespace {

struct Separation {
  std::vector<int> set;
  std::vector<float> pl, az, len, ka, cca, nmes;
};

Separation Separate(const std::vector<float>& pl, const std::vector<float>& az,
                    const std::vector<float>& npl, const std::vector<float>& naz, float limit,
                    const std::string& type = "L") {
  cOrvaneStat stat;
  Separation s;
  stat.SeparateIntoSubsets(static_cast<int>(pl.size()) - 1, type, pl, az, s.set,
                           static_cast<int>(npl.size()) - 1, npl, naz, limit, s.pl, s.az, s.len,
                           s.ka, s.cca, s.nmes);
  return s;
}

// Two nuclei 10/000 and 10/090; two northern lines and one eastern.
const std::vector<float> kPl{0, 20, 15, 30};
const std::vector<float> kAz{0, 10, 350, 100};
const std::vector<float> kNucleusPl{0, 10, 10};
const std::vector<float> kNucleusAz{0, 0, 90};

TEST(SeparateIntoSubsets, AssignsEachDatumToTheNearestNucleus) {
  const Separation s = Separate(kPl, kAz, kNucleusPl, kNucleusAz, 30);
  EXPECT_EQ(s.set[1], 1);
  EXPECT_EQ(s.set[2], 1);
  EXPECT_EQ(s.set[3], 2);
  EXPECT_EQ(s.nmes[0], 0);
  EXPECT_EQ(s.nmes[1], 2);
  EXPECT_EQ(s.nmes[2], 1);
  EXPECT_EQ(s.len[1], 0);  // two data
  EXPECT_NEAR(s.cca[1], 90, 1e-3);
  EXPECT_EQ(s.len[2], 1);
  EXPECT_EQ(s.cca[2], 0);
  // The subset means: the mean of the two northern lines, and the eastern line itself.
  EXPECT_NEAR(s.pl[1], 17.5, 0.5);
  EXPECT_TRUE(s.az[1] < 1 || s.az[1] > 359) << s.az[1];
  EXPECT_FLOAT_EQ(s.pl[2], 30);
  EXPECT_FLOAT_EQ(s.az[2], 100);
}

TEST(SeparateIntoSubsets, DataOutsideTheConesGetIndexZero) {
  const Separation s = Separate(kPl, kAz, kNucleusPl, kNucleusAz, 5);
  // The northern lines lie about 10 from their moved nucleus, the eastern one on it.
  EXPECT_EQ(s.set[1], 0);
  EXPECT_EQ(s.set[2], 0);
  EXPECT_EQ(s.set[3], 2);
  EXPECT_EQ(s.nmes[0], 2);
  EXPECT_EQ(s.nmes[1], 0);
  EXPECT_EQ(s.nmes[2], 1);
  // An empty subset has a zero mean.
  EXPECT_EQ(s.pl[1], 0);
  EXPECT_EQ(s.az[1], 0);
  EXPECT_EQ(s.len[1], 0);
  EXPECT_EQ(s.cca[1], 0);
}

TEST(SeparateIntoSubsets, OppositeLinesBelongToTheSameAxis) {
  const Separation s = Separate({0, 10, 12, 8}, {0, 180, 0, 2}, {0, 10}, {0, 0}, 30);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.set[i], 1) << i;
  EXPECT_EQ(s.nmes[1], 3);
  // Summed as axes, the three lines nearly agree.
  EXPECT_GT(s.len[1], 0.97f);
  EXPECT_LT(s.cca[1], 15);
  EXPECT_GT(s.ka[1], 0);
}

TEST(SeparateIntoSubsets, PlanesAreSeparatedByTheirPoles) {
  // Two groups of planes dipping east and north; means come back as dip lines.
  const std::vector<float> dip{0, 30, 34, 32, 70, 74};
  const std::vector<float> dir{0, 90, 92, 88, 0, 2};
  const Separation s = Separate(dip, dir, {0, 30, 70}, {0, 90, 0}, 20, "P");
  EXPECT_EQ(s.set[1], 1);
  EXPECT_EQ(s.set[2], 1);
  EXPECT_EQ(s.set[3], 1);
  EXPECT_EQ(s.set[4], 2);
  EXPECT_EQ(s.set[5], 2);
  EXPECT_NEAR(s.pl[1], 32, 0.5);
  EXPECT_NEAR(s.az[1], 90, 0.5);
  EXPECT_NEAR(s.pl[2], 72, 0.5);
  EXPECT_NEAR(s.az[2], 1, 0.5);
  EXPECT_GT(s.len[1], 0.99f);
}

TEST(SeparateIntoSubsets, SingleNucleusTakesEveryDatumWithinTheLimit) {
  const Separation s = Separate({0, 20, 25, 30, 80}, {0, 40, 45, 50, 200}, {0, 20}, {0, 45}, 25);
  EXPECT_EQ(s.set[1], 1);
  EXPECT_EQ(s.set[2], 1);
  EXPECT_EQ(s.set[3], 1);
  EXPECT_EQ(s.set[4], 0);
  EXPECT_EQ(s.nmes[1], 3);
  EXPECT_EQ(s.nmes[0], 1);
}

TEST(SeparateIntoSubsets, CountsAreNotReadPastTheArrays) {
  cOrvaneStat stat;
  Separation s;
  // Asks for more data and nuclei than the arrays hold.
  stat.SeparateIntoSubsets(20, "L", kPl, kAz, s.set, 9, kNucleusPl, kNucleusAz, 30, s.pl, s.az,
                           s.len, s.ka, s.cca, s.nmes);
  EXPECT_EQ(s.nmes[1] + s.nmes[2] + s.nmes[0], 3);
}

TEST(GirdleCluster, ClusterAndGirdle) {
  cOrvaneStat stat;
  stat.LimitAngle(10);
  float apl, aaz, alen, aka, acca, ipl, iaz, ilen, ika, icca;
  int n = 0;
  bool cluster = false;
  const std::vector<float> w{0, 1, 1, 1, 1, 1};

  // Lines near 30/120.
  stat.GirdleClusterDistribution(false, 5, std::vector<float>{0, 30, 32, 28, 31, 29},
                                 std::vector<float>{0, 120, 118, 123, 121, 119}, w, apl, aaz,
                                 alen, aka, acca, ipl, iaz, ilen, ika, icca, n, cluster);
  EXPECT_TRUE(cluster);
  EXPECT_NEAR(apl, 30, 1);
  EXPECT_NEAR(aaz, 120, 1);
  // Values are rounded: one decimal, two for the resultant length.
  EXPECT_FLOAT_EQ(apl * 10, std::nearbyint(apl * 10));
  EXPECT_FLOAT_EQ(alen * 100, std::nearbyint(alen * 100));

  // Lines along the vertical east-west plane: a girdle about the north-south line.
  stat.GirdleClusterDistribution(false, 5, std::vector<float>{0, 5, 40, 85, 40, 10},
                                 std::vector<float>{0, 90, 90, 270, 270, 270}, w, apl, aaz, alen,
                                 aka, acca, ipl, iaz, ilen, ika, icca, n, cluster);
  EXPECT_FALSE(cluster);
  EXPECT_NEAR(ipl, 0, 1);
  EXPECT_TRUE(std::fabs(iaz) < 1 || std::fabs(iaz - 180) < 1 || iaz > 359) << iaz;
  EXPECT_GT(n, 0);
}

TEST(GirdleCluster, AutomaticLimitFollowsTheConeAngle) {
  cOrvaneStat stat;
  stat.LimitAngle(89);
  float apl, aaz, alen, aka, acca, ipl, iaz, ilen, ika, icca;
  int n = -1;
  bool cluster = false;
  const std::vector<float> pl{0, 5, 40, 85, 40, 10}, az{0, 90, 90, 270, 270, 270};
  const std::vector<float> w{0, 1, 1, 1, 1, 1};
  stat.GirdleClusterDistribution(false, 5, pl, az, w, apl, aaz, alen, aka, acca, ipl, iaz, ilen,
                                 ika, icca, n, cluster);
  const int fixedCount = n;
  stat.AutoLimitAngle(true);
  stat.GirdleClusterDistribution(false, 5, pl, az, w, apl, aaz, alen, aka, acca, ipl, iaz, ilen,
                                 ika, icca, n, cluster);
  EXPECT_EQ(stat.LimitAngle(), 89.0f);
  EXPECT_GT(n, fixedCount);
}

}  // namespace

namespace {

// The pair loop reports every outer step and hands each intersection it sums, in pair order.
TEST(IntersectionLoop, ProgressAndAcceptedIntersectionsInPairOrder) {
  // Three vertical planes striking N-S, E-W and NE-SW, and one of weight 0.
  const std::vector<float> dip{0, 89.99f, 89.99f, 89.99f, 89.99f}, dir{0, 90, 180, 135, 45}, w{0, 1, 1, 1, 0};
  cOrvaneSub sub;
  std::vector<int> steps;
  std::vector<DirectionCosines> seen;
  cOrvaneSub::IntersectionVisit visit;
  visit.Progress = [&](int i) { steps.push_back(i); };
  visit.Accepted = [&](const DirectionCosines& v) { seen.push_back(v); };
  DirectionCosines mean{};
  float len = -1, ka = -1, cone = -1;
  int count = -1;
  sub.IntersectionMean(4, "P", 30, dip, dir, w, mean, len, ka, cone, count, visit);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
  // 90 apart (1, 2) and 45 apart (1, 3), (2, 3): all three pairs, every intersection vertical.
  ASSERT_EQ(count, 3);
  ASSERT_EQ(seen.size(), 3u);
  for (const DirectionCosines& v : seen) EXPECT_NEAR(std::fabs(v[3]), 1, 1e-3);
  EXPECT_NEAR(len, 1, 1e-4);
  // Limit 50: only the pair 90 apart.
  seen.clear();
  sub.IntersectionMean(4, "P", 50, dip, dir, w, mean, len, ka, cone, count, visit);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(seen.size(), 1u);
  // No pair: length 0, Ka 0, cone 90.
  sub.IntersectionMean(4, "P", 95, dip, dir, w, mean, len, ka, cone, count, {});
  EXPECT_EQ(count, 0);
  EXPECT_FLOAT_EQ(len, 0);
  EXPECT_FLOAT_EQ(ka, 0);
  EXPECT_FLOAT_EQ(cone, 90);
}

}  // namespace
