#include <gtest/gtest.h>

#include "DihedraTestSupport.h"

namespace {

struct RatioCase {
    const char* name;
    float min, count, max; // every node holds `count`
    float r;
};

TEST(DihedraRatio, RatioFromTheThreeCounts)
{
    const RatioCase cases[] = {
        {"worked example", 0, 1, 3, 0.67f},
        {"every node equal", 40, 40, 40, 1.0f},
        {"S2 at the compressional end", 10, 5, 90, 1.0f},
        {"S2 at the extensional end", 0, 100, 100, 0.0f},
        {"no spread above S2", 20, 30, 20, 0.0f},
        {"half rounds to even", 0, 7, 8, 0.12f},
        {"mid value", 0, 50, 100, 0.5f},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.name);
        DihedraEngine e;
        DihedraEngine::NodeArray g;
        g.fill(c.count);
        const float pl[] = {0, 10, 45, 45}, az[] = {0, 0, 100, 200};
        float countInt = -1, r = -1;
        e.Rdetermination(pl, az, g, c.min, c.max, countInt, r);
        EXPECT_EQ(countInt, c.count);
        EXPECT_EQ(r, c.r);
    }
}

struct NodeChoice {
    const char* name;
    float s2Plunge, s2Azimuth;
    int node;
};

// The node taken for S2 in the plane of azimuth and plunge (no wrap at north).
TEST(DihedraRatio, NodeTakenForSigma2)
{
    const NodeChoice cases[] = {
        // Node 1 (346.6/2.13) is closer than 7, node 2 nearer still: the first one is taken.
        {"first node closer than 7", 3.5f, 350.5f, 1},
        {"exactly on node 204", 84.79f, 135.0f, 204},
        // Nothing closer than 7: node 159 (341.6/78.3) is the nearest in this distance,
        // although node 181 (315.0/84.8) is nearer on the sphere.
        {"nearest when none within 7", 89.0f, 359.0f, 159},
    };
    for (const NodeChoice& c : cases) {
        SCOPED_TRACE(c.name);
        DihedraEngine e;
        DihedraEngine::NodeArray g{};
        for (int k = 1; k <= 384; ++k) g[k] = static_cast<float>(k) / 4.0f;
        const float pl[] = {0, 0, c.s2Plunge, 0}, az[] = {0, 0, c.s2Azimuth, 0};
        float countInt = -1, r = -1;
        e.Rdetermination(pl, az, g, 0.0f, 100.0f, countInt, r);
        EXPECT_EQ(countInt, c.node / 4.0f);
    }
}

TEST(DihedraRatio, MissingAxesLeaveTheCountAtZero)
{
    DihedraEngine e;
    DihedraEngine::NodeArray g;
    g.fill(60.0f);
    const float pl[] = {0, 10}, az[] = {0, 20};
    float countInt = -1, r = -1;
    e.Rdetermination(pl, az, g, 10.0f, 90.0f, countInt, r);
    EXPECT_EQ(countInt, 0.0f);
    EXPECT_EQ(r, 1.0f);
}

} // namespace
