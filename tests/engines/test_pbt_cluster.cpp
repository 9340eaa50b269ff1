// The cluster or girdle test of the axis sets: pairs counted by the limiting angle, the mean of
// their normals, the class, and what a run does with empty and single-axis sets.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "PBTSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "platform/forms/ProgressBar.h"

namespace {

using namespace pbt_sheet;

struct Orientations {
    std::vector<float> pl{0}, az{0}, w{0};
    Orientations& Add(float p, float a, float weight = 1)
    {
        pl.push_back(p);
        az.push_back(a);
        w.push_back(weight);
        return *this;
    }
    int n() const { return static_cast<int>(pl.size()) - 1; }
};

int Pairs(cProcessingPBTInterface& e, const Orientations& o, float limit, float* length = nullptr,
          float* cone = nullptr)
{
    DirectionCosines v{};
    float len = -1, ka = -1, cca = -1;
    int ij = -1;
    e.IntersectionMean(o.n(), "L", limit, o.pl, o.az, o.w, v, len, ka, cca, ij);
    if (length) *length = len;
    if (cone) *cone = cca;
    return ij;
}

TEST(PBTCluster, PairsCountedByTheLimitingAngle)
{
    cProcessingPBTInterface e;
    // 100 degrees apart count as 80.
    Orientations wide;
    wide.Add(0, 10).Add(0, 110);
    EXPECT_EQ(Pairs(e, wide, 80), 1);
    EXPECT_EQ(Pairs(e, wide, 80.5f), 0);
    // A pair exactly at the limit counts: the limit is the angle the geometry gives the pair.
    for (const auto& [a, b] : {std::pair{10.0f, 40.0f}, {0.0f, 90.0f}, {33.0f, 34.0f}, {5.0f, 60.0f}}) {
        Orientations pair;
        pair.Add(a, 20).Add(b, 20);
        cOrvaneSub sub;
        DirectionCosines u{}, v{};
        sub.cart(a, 20, u);
        sub.cart(b, 20, v);
        float angle = 0;
        sub.AngleVector(u, v, angle);
        EXPECT_EQ(Pairs(e, pair, angle), 1) << a << " " << b;
        EXPECT_EQ(Pairs(e, pair, std::nextafter(angle, 100.0f)), 0) << a << " " << b;
    }
    // Weight 0 enters no pair; an axis 00/000 (horizontal, to the north) is one like any other.
    Orientations unusable;
    unusable.Add(30, 90).Add(0, 0).Add(60, 270, 0).Add(30, 180);
    EXPECT_EQ(Pairs(e, unusable, 10), 3);
    // With no pair the intersections have no length and a cone of 90 degrees.
    Orientations close;
    close.Add(30, 90).Add(32, 92).Add(31, 88);
    float length = -1, cone = -1;
    EXPECT_EQ(Pairs(e, close, 20, &length, &cone), 0);
    EXPECT_EQ(length, 0.0f);
    EXPECT_FLOAT_EQ(cone, 90.0f);
}

TEST(PBTCluster, MeanOfTheNormalsFindsTheGirdleAxis)
{
    // Axes spread over the vertical plane striking north: their normals point east-west.
    cProcessingPBTInterface e;
    Orientations girdle;
    for (int p = 0; p <= 80; p += 10) girdle.Add(static_cast<float>(p), p % 20 == 0 ? 0.0f : 180.0f);
    girdle.pl[1] = 5;  // not both 0
    DirectionCosines v{};
    float len = 0, ka = 0, cca = 0;
    int ij = 0;
    e.IntersectionMean(girdle.n(), "L", 0, girdle.pl, girdle.az, girdle.w, v, len, ka, cca, ij);
    EXPECT_GT(ij, 20);
    EXPECT_NEAR(std::fabs(v[1]), 1.0f, 1e-4);
    EXPECT_GT(len, 0.9f);

    float apl, aaz, alen, aka, acca, ipl, iaz, ilen, ika, icca;
    int count = 0;
    bool cluster = true;
    e.GirdleClusterDistribution(false, girdle.n(), girdle.pl, girdle.az, girdle.w, apl, aaz, alen, aka, acca,
                                ipl, iaz, ilen, ika, icca, count, cluster);
    EXPECT_FALSE(cluster);
    EXPECT_NEAR(ipl, 0.0f, 0.1f);
    EXPECT_TRUE(std::fabs(iaz - 90.0f) < 0.1f || std::fabs(iaz - 270.0f) < 0.1f) << iaz;
    // The progress bar shows the pass (the first members of the pairs).
}

TEST(PBTCluster, ClassOfASet)
{
    cProcessingPBTInterface e;
    float apl = -7, aaz, alen = -7, aka, acca, ipl, iaz, ilen, ika, icca;
    int count = 0;
    bool cluster = false;
    // One axis: a cluster, nothing else written.
    Orientations one;
    one.Add(30, 90);
    e.GirdleClusterDistribution(false, 1, one.pl, one.az, one.w, apl, aaz, alen, aka, acca, ipl, iaz, ilen, ika,
                                icca, count, cluster);
    EXPECT_TRUE(cluster);
    EXPECT_EQ(apl, -7.0f);
    // Two axes 10 degrees apart, every pair counted: both lengths round to 1, so a girdle.
    Orientations two;
    two.Add(30, 90).Add(40, 90);
    e.GirdleClusterDistribution(false, 2, two.pl, two.az, two.w, apl, aaz, alen, aka, acca, ipl, iaz, ilen, ika,
                                icca, count, cluster);
    EXPECT_EQ(alen, 1.0f);
    EXPECT_EQ(ilen, 1.0f);
    EXPECT_FALSE(cluster);
    EXPECT_EQ(apl, 35.0f);
    // Above the limit no pair counts: a cluster.
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Stat.LimitAngle = 20;
    });
    e.GirdleClusterDistribution(false, 2, two.pl, two.az, two.w, apl, aaz, alen, aka, acca, ipl, iaz, ilen, ika,
                                icca, count, cluster);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(icca, 90.0f);
    EXPECT_TRUE(cluster);
    // With AutoLimitAngle the set's own rounded cone angle is the limit.
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Stat.AutoLimitAngle = true;
    });
    Orientations three;
    three.Add(30, 90).Add(40, 90).Add(35, 95);
    e.GirdleClusterDistribution(false, 3, three.pl, three.az, three.w, apl, aaz, alen, aka, acca, ipl, iaz, ilen,
                                ika, icca, count, cluster);
    int expected = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j) {
            Orientations pair;
            pair.Add(three.pl[static_cast<std::size_t>(i)], three.az[static_cast<std::size_t>(i)])
                .Add(three.pl[static_cast<std::size_t>(j)], three.az[static_cast<std::size_t>(j)]);
            cProcessingPBTInterface f;
            expected += Pairs(f, pair, acca);
        }
    EXPECT_EQ(count, expected);
}

TEST(PBTCluster, RunOnTheWorksheet)
{
    Sheet s;
    std::vector<DataRow> rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back(Datum("F" + std::to_string(i), {"80", "010", "05", i % 2 ? "100" : "160", "09", "190"}));
    s.Run(rows);
    auto& bar = s.sheet.Ctl<forms::ProgressBar>("pgbProgress", 4);
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Max(), 6.0f);
    EXPECT_EQ(bar.Value(), 6.0f);
    EXPECT_TRUE(s.engine.Result().AxisCluster[1]);
    EXPECT_NE(s.Stat().find("    Cluster"), std::string::npos);
    const float bLength = s.engine.Result().AxisAlen[2];
    // A run without b axes keeps the b set's statistics of the previous run.
    for (int i = 0; i < 6; ++i) {
        s.grid.TextMatrix(s.RowOf(i + 1), 27, "");
        s.grid.TextMatrix(s.RowOf(i + 1), 28, "");
    }
    s.engine.TransferData(false, false);
    s.engine.ProcessPBT();
    EXPECT_EQ(s.engine.Input().AxisCount[2], 0);
    EXPECT_EQ(s.engine.Result().AxisAlen[2], bLength);
}

TEST(PBTCluster, AxisWeightsFollowTheirData)
{
    // The second datum has no p axis and a large weight; the p list holds the first and third
    // data, with their own weights.
    Sheet s;
    Weigh(s.engine, 0, true);
    s.Load({Datum("A", {"10", "000", "", "", "", ""}, "1", "1"), Datum("B", {"", "", "20", "090", "", ""}, "1", "100"),
            Datum("C", {"80", "000", "", "", "", ""}, "1", "3")});
    ASSERT_EQ(s.engine.Input().AxisCount[1], 2);
    EXPECT_EQ(s.engine.Input().AxisWeight[1][1], 1.0f);
    EXPECT_EQ(s.engine.Input().AxisWeight[1][2], 3.0f);
    s.engine.ProcessPBT();
    // The mean p axis leans to the heavier third datum.
    EXPECT_GT(s.engine.Result().MeanAxisPl[1], 45.0f);
}

}  // namespace
