/*
 * Checks the node grid that LoadGrid writes into an azimuth and a plunge array, in radians, with
 * nodes numbered from 1 to 384. Literal values pin a few nodes, then the lattice of cell centres
 * inside the unit circle is rebuilt and compared node by node, order included. Further tests cover
 * the range of the angles, the untouched element 0, an array that is too short, and the grid an
 * engine holds once constructed.
 */
#include "engines/cGridData.h"
#include "engines/cProcessingDiederInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// Size 385 lets a node number index the arrays directly; zero initialisation leaves element 0 at
// 0.
struct LoadedGrid {
    std::array<float, 385> az{};
    std::array<float, 385> pl{};
    LoadedGrid() { cGridData().LoadGrid(az, pl); }
};

struct TellingNode {
    int node;
    float azimuth;
    float plunge;
};

TEST(DihedraGrid, TellingNodesHoldTheirLiteralValues)
{
    const LoadedGrid g;
    // Nodes 3 and 4 mirror each other about north (6.23560 + 0.04758 is a full turn), yet their
    // plunges differ in the fifth decimal, which only an exact comparison shows.
    const TellingNode cases[] = {
        {1, 6.04944f, 0.03720f},   {3, 6.23560f, 0.08688f},   {4, 0.04758f, 0.08689f},
        {7, 5.75839f, 0.00413f},   {181, 5.49779f, 1.47986f}, {182, 0.78540f, 1.47986f},
        {203, 3.92699f, 1.47986f}, {204, 2.35619f, 1.47986f}, {376, 2.78860f, 0.15349f},
        {377, 2.61680f, 0.00413f}, {378, 2.69922f, 0.08689f}, {384, 2.90785f, 0.03720f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        EXPECT_EQ(g.az[c.node], c.azimuth);
        EXPECT_EQ(g.pl[c.node], c.plunge);
    }
}

// Every node follows the lattice rule rounded to 5 decimals, in the stored order, except the
// fourteen values held one unit of the fifth decimal away.
TEST(DihedraGrid, NodesFollowTheLatticeRuleAndOrderWithTheHeldExceptions)
{
    const LoadedGrid g;
    const std::map<int, float> heldPlunge = {
        {3, 0.08688f},   {382, 0.08688f}, {22, 0.30642f},  {24, 0.39444f},  {35, 0.28913f},
        {96, 0.98014f},  {319, 0.05375f}, {353, 0.05375f}, {327, 0.70596f}, {357, 0.35890f},
        {369, 0.15350f}, {383, 0.07030f}};
    const std::map<int, float> heldAzimuth = {{9, 5.93020f}, {67, 5.23719f}};

    int k = 0;
    int exceptionsSeen = 0;
    for (int j = 10; j >= -11; --j) {
        std::vector<int> row;
        for (int i = -11; i <= 10; ++i) {
            const double x = (2 * i + 1) / 22.0, y = (2 * j + 1) / 22.0;
            if (std::hypot(x, y) <= 1.0) row.push_back(i);
        }
        // In this row the last two nodes are stored in reverse: 377 is i = 5 and 378 is i = 4.
        // Without the swap both would be compared with each other's values.
        if (j == -10) std::swap(row[row.size() - 1], row[row.size() - 2]);
        for (int i : row) {
            ++k;
            SCOPED_TRACE(k);
            const double x = (2 * i + 1) / 22.0, y = (2 * j + 1) / 22.0;
            double az = std::atan2(x, y);
            if (az < 0) az += 2 * M_PI;
            // Equal-area projection: radius 1 gives plunge 0, the centre gives pi/2. Node 1 has i
            // = -3, j = 10, so x = -5/22, y = 21/22, radius 0.98123 and plunge 0.03720; its
            // azimuth -0.23374 becomes 6.04944 after adding a full turn.
            const double pl = M_PI / 2 - 2 * std::asin(std::hypot(x, y) / std::sqrt(2.0));
            const float azR = static_cast<float>(std::nearbyint(az * 1e5) / 1e5);
            const float plR = static_cast<float>(std::nearbyint(pl * 1e5) / 1e5);
            if (auto it = heldAzimuth.find(k); it != heldAzimuth.end()) {
                // The held value must really differ from the rule by one unit; the 1e-6 only
                // absorbs float rounding.
                EXPECT_NEAR(std::fabs(it->second - azR), 1e-5, 1e-6);
                EXPECT_EQ(g.az[k], it->second);
                ++exceptionsSeen;
            } else {
                EXPECT_EQ(g.az[k], azR);
            }
            if (auto it = heldPlunge.find(k); it != heldPlunge.end()) {
                EXPECT_NEAR(std::fabs(it->second - plR), 1e-5, 1e-6);
                EXPECT_EQ(g.pl[k], it->second);
                ++exceptionsSeen;
            } else {
                EXPECT_EQ(g.pl[k], plR);
            }
        }
    }
    EXPECT_EQ(k, 384);
    // Twelve plunges and two azimuths; a held entry whose node number was never reached would show
    // here.
    EXPECT_EQ(exceptionsSeen, 14);
}

// The bounds can be strict because both lattice numerators are odd: x is never 0, and the sum of
// two odd squares never equals 22 squared, so no node lies on the rim.
TEST(DihedraGrid, EveryNodeLiesStrictlyInsideTheHemisphere)
{
    const LoadedGrid g;
    for (int k = 1; k <= 384; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(g.pl[k], 0.0f);
        EXPECT_LT(g.pl[k], static_cast<float>(M_PI / 2));
        EXPECT_GT(g.az[k], 0.0f);
        EXPECT_LT(g.az[k], static_cast<float>(2 * M_PI));
    }
}

TEST(DihedraGrid, ElementZeroIsNeverWrittenAndLoadingTwiceGivesTheSameArrays)
{
    std::array<float, 385> az{}, pl{};
    az[0] = -7.0f;
    pl[0] = 42.0f;
    cGridData().LoadGrid(az, pl);
    EXPECT_EQ(az[0], -7.0f);
    EXPECT_EQ(pl[0], 42.0f);
    auto az2 = az, pl2 = pl;
    cGridData().LoadGrid(az2, pl2);
    EXPECT_EQ(az, az2);
    EXPECT_EQ(pl, pl2);
}

TEST(DihedraGrid, ShortArrayThrowsAfterWritingTheNodesBeforeIt)
{
    // The last valid plunge index is 100, so node 101 is the first that cannot be stored whole.
    std::vector<float> az(385, 0.0f), pl(101, 0.0f);
    EXPECT_THROW(cGridData().LoadGrid(az, pl), std::out_of_range);
    LoadedGrid g;
    EXPECT_EQ(pl[100], g.pl[100]);
    EXPECT_EQ(az[101], g.az[101]); // the azimuth of the failing node is written first
    EXPECT_EQ(az[102], 0.0f);
}

} // namespace

namespace {

TEST(DihedraGrid, EngineHoldsTheGridFromItsCreation)
{
    const cProcessingDiederInterface engine;
    const LoadedGrid g;
    EXPECT_EQ(engine.NodeAzimuths()[0], 0.0f);
    EXPECT_EQ(engine.NodePlunges()[0], 0.0f);
    for (int k = 1; k <= 384; ++k) {
        ASSERT_EQ(engine.NodeAzimuths()[k], g.az[k]) << k;
        ASSERT_EQ(engine.NodePlunges()[k], g.pl[k]) << k;
    }
    EXPECT_TRUE(engine.Options().Smoothing);
}

} // namespace
