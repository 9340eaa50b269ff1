/*
 * Checks the counting step of the right dihedron engine: the tests set options, add data by
 * orientation, sense code, activation type and weight, and compare node values or deviations with
 * tabled or recomputed numbers. Nodes and data are numbered from 1, so element 0 of the arrays
 * belongs to neither. Mode 1 of GcalcNew fills the node values and mode 2 reads them to give the
 * data's deviations, so mode 1 has to run first. Tests that must see which elements stay untouched
 * call GcalcNew on pre-filled arrays; the others mostly go through Counts and Deviations. The last
 * tests cover the progress display and array bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "DihedraTestSupport.h"

namespace {

constexpr double kDeg = M_PI / 180.0;

// Unit vector (east, north, up) of a line given in degrees.
std::array<double, 3> Line(double plunge, double azimuth)
{
    // Plunge is positive downwards while the third component points up, hence the minus sign:
    // 30/270 gives about (-0.87, 0, -0.5).
    return {std::cos(plunge * kDeg) * std::sin(azimuth * kDeg),
            std::cos(plunge * kDeg) * std::cos(azimuth * kDeg), -std::sin(plunge * kDeg)};
}

// Acute angle in degrees between node k and a line.
double AcuteAngle(const DihedraEngine& e, int k, const std::array<double, 3>& v)
{
    // The engine keeps its node angles in radians, whereas Line takes degrees.
    const auto n = Line(e.NodePlunges()[k] / kDeg, e.NodeAzimuths()[k] / kDeg);
    // A line has no direction, so the absolute value makes both of its ends give the same angle,
    // between 0 and 90.
    double d = std::fabs(n[0] * v[0] + n[1] * v[1] + n[2] * v[2]);
    // Rounding can lift the product of two parallel unit vectors just above 1, where acos would
    // return NaN and every later comparison would fail.
    return std::acos(std::min(1.0, d)) / kDeg;
}

// Angle to the pole of a plane given by dip and dip direction.
double AngleToPole(const DihedraEngine& e, int k, double dip, double dipDir)
{
    // The pole is perpendicular to the plane and plunges away from its dip: plane 60/090 has the
    // pole 30/270. An azimuth of 360 or more does no harm, since it only goes through sine and
    // cosine.
    return AcuteAngle(e, k, Line(90.0 - dip, dipDir + 180.0));
}

TEST(DihedraCounting, SingleNormalFaultGivesTheWorkedNodeValues)
{
    struct Case {
        const char* code;
        // Expected values at two nodes on opposite sides of the fault's planes. Reversing the
        // sense from NX to IX swaps 100 and 0 there.
        float node213, node179;
    };
    for (const Case c : {Case{"NX", 100, 0}, Case{"IX", 0, 100}}) {
        SCOPED_TRACE(c.code);
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = false; });
        e.Add(60, 90, 60, 90, c.code, 2);
        const auto g = e.Counts();
        EXPECT_EQ(g[213], c.node213);
        EXPECT_EQ(g[179], c.node179);
        // These nodes fall in the undecided band, so their 50 is the same for both senses.
        for (int k : {3, 196, 208}) EXPECT_EQ(g[k], 50.0f) << "node " << k;
    }
}

// Which codes are counted, and the counting deviation of those that are not.
TEST(DihedraCounting, CodeClassesAndSkips)
{
    struct Case {
        const char* code;
        bool counted;
        // The -1 of the counted codes is only a filler and is never compared; for them the test
        // asks for a deviation above 0. Uncounted codes split in two: XA, FA and XJ give 0, the
        // others in the table -999. Lower-case "nx" and the empty code belong to the latter.
        float deviationWhenAlone; // with a counted partner (see below)
    };
    const Case cases[] = {
        {"NX", true, -1},  {"ND", true, -1},  {"NS", true, -1},  {"E", true, -1},
        {"IX", true, -1},  {"ID", true, -1},  {"IS", true, -1},  {"C", true, -1},
        {"BA", true, -1},  {"TJ", true, -1},  {"HJ", true, -1},  {"CJ", true, -1},
        {"SA", true, -1},  {"DJ", true, -1},  {"SJ", true, -1},  {"NJ", true, -1},
        {"IJ", true, -1},  {"MJ", true, -1},  {"XA", false, 0},  {"FA", false, 0},
        {"XJ", false, 0},  {"XX", false, -999}, {"UJ", false, -999}, {"BJ", false, -999},
        {"nx", false, -999}, {"", false, -999}, {"CD", false, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        e.Add(40, 120, 35, 150, c.code, 0);
        // With this datum alone in the engine, an uncounted code must leave all 384 nodes at 0,
        // while a counted one must raise at least one of them.
        const auto g = e.Counts();
        bool anyNonZero = false;
        for (int k = 1; k <= 384; ++k) anyNonZero = anyNonZero || g[k] != 0.0f;
        EXPECT_EQ(anyNonZero, c.counted);

        // Beside a counted datum, its own deviation is a mean (counted), 0 or -999.
        e.Add(60, 90, 60, 90, "NX", 0);
        const auto cd = e.Deviations();
        if (c.counted) {
            // The two data have different orientations, so their mean differs from the first
            // datum's own values at some nodes and its deviation cannot be 0.
            EXPECT_GT(cd[1], 0.0f);
        } else {
            EXPECT_EQ(cd[1], c.deviationWhenAlone);
        }
    }
}

// Codes of one class count alike; the classes differ from each other.
TEST(DihedraCounting, CodesOfOneClassCountAlike)
{
    const std::vector<std::vector<const char*>> classes = {
        {"NX", "ND", "NS", "E"}, {"IX", "ID", "IS", "C"}, {"TJ", "HJ", "BA"}, {"CJ"},
        {"DJ", "SJ", "NJ", "IJ", "MJ"}};
    std::vector<DihedraEngine::NodeArray> first;
    for (const auto& codes : classes) {
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        // Orientation and activation are the same for each code, so a difference between two
        // results can come from the code alone.
        for (const char* code : codes) e.Add(40, 120, 35, 150, code, 0);
        // Equal first and last numbers count a single datum by itself. Data numbers start at 1 and
        // the codes at 0, hence codes[i - 1] in the message below.
        const auto reference = e.Counts(1, 1);
        for (int i = 2; i <= e.DataCount(); ++i) EXPECT_EQ(e.Counts(i, i), reference) << codes[i - 1];
        // Each class is compared with all the classes before it, so by the end every pair has been
        // checked.
        for (const auto& other : first) EXPECT_NE(reference, other) << codes[0];
        first.push_back(reference);
    }
}

TEST(DihedraCounting, OtherModesWriteNothing)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    e.Add(60, 90, 60, 90, "NX");
    DihedraEngine::NodeArray g, diff;
    // Three different fill values show that mode 3 leaves the counts, the differences and the
    // deviations as they were, element 0 included.
    g.fill(3.0f);
    diff.fill(4.0f);
    std::vector<float> cd(2, 5.0f);
    e.GcalcNew(g, diff, cd, 3, 1, 1);
    for (int k = 0; k <= 384; ++k) {
        ASSERT_EQ(g[k], 3.0f);
        ASSERT_EQ(diff[k], 4.0f);
    }
    EXPECT_EQ(cd[1], 5.0f);
}

TEST(DihedraCounting, RangeWithoutCountedDatumGivesZeroEverywhere)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    e.Add(40, 120, 35, 150, "BJ");
    // The code NX would be counted, but its weight of 0 keeps it out; together with the uncounted
    // BJ the range then has no total weight to divide by.
    e.Add(40, 120, 35, 150, "NX", 0, 0.0f);
    DihedraEngine::NodeArray g;
    // The fill proves that the zeros are really written to nodes 1 to 384, and that element 0 is
    // left alone.
    g.fill(33.0f);
    std::vector<float> cd(3, 0.0f);
    DihedraEngine::NodeArray scratch{};
    e.GcalcNew(g, scratch, cd, 1, 1, 2);
    for (int k = 1; k <= 384; ++k) ASSERT_EQ(g[k], 0.0f) << k;
    EXPECT_EQ(g[0], 33.0f);
}

TEST(DihedraCounting, SingleDatumGivesItsOwnValuesAndZeroDeviation)
{
    for (bool smoothing : {false, true}) {
        SCOPED_TRACE(smoothing);
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = smoothing; });
        e.Add(55, 200, 30, 250, "ID", 1);
        DihedraEngine::NodeArray g{};
        const auto cd = e.Deviations(&g);
        std::set<float> seen;
        for (int k = 1; k <= 384; ++k) seen.insert(g[k]);
        for (float v : seen) EXPECT_TRUE(v == 0 || v == 25 || v == 50 || v == 75 || v == 100) << v;
        // The quarter values 25 and 75 come from the graded bands, so at least one must appear
        // with smoothing and neither without it.
        EXPECT_EQ(seen.count(75.0f) + seen.count(25.0f) > 0, smoothing);
        // The mean over one datum is that datum's own value at each node, so nothing is left to
        // deviate.
        EXPECT_EQ(cd[1], 0.0f);
    }
}

TEST(DihedraCounting, WeightZeroChangesNoNodeAndKeepsItsDeviation)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    e.Add(60, 90, 60, 90, "NX");
    const auto alone = e.Counts();
    e.Add(30, 10, 20, 40, "IS", 0, 0.0f);
    DihedraEngine::NodeArray g{}, diff{};
    // The 12.5 is a marker for datum 2: mode 2 must skip a datum of weight 0 and not overwrite its
    // deviation.
    std::vector<float> cd = {0.0f, 0.0f, 12.5f};
    e.GcalcNew(g, diff, cd, 1, 1, 2);
    EXPECT_EQ(g, alone);
    e.GcalcNew(g, diff, cd, 2, 1, 2);
    EXPECT_EQ(cd[1], 0.0f);
    EXPECT_EQ(cd[2], 12.5f);
}

// Mode 1 is the weighted mean of each datum's own values and mode 2 the mean absolute
// difference from it; DiffGcount ends with the last datum's differences.
TEST(DihedraCounting, CountsAreWeightedMeansAndDeviationsMeanDifferences)
{
    for (bool weighting : {false, true}) {
        SCOPED_TRACE(weighting);
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        e.Weighted(weighting);
        // Element 0 is a filler so that w[i] belongs to datum i. The very unequal weights set the
        // two kinds of mean far apart: own values of 100, 0 and 50 give 50 unweighted, but (100 +
        // 0 + 150) / 104 = 2.4 weighted.
        const float w[] = {0, 1.0f, 100.0f, 3.0f};
        e.Add(60, 90, 60, 90, "NX", 0, w[1]);
        e.Add(70, 300, 5, 30, "ND", 1, w[2]);
        e.Add(80, 180, 0, 0, "TJ", 0, w[3]);
        DihedraEngine::NodeArray own[4];
        // Counted alone, a datum's weight cancels out, so these are its plain node values whether
        // weighting is on or not.
        for (int i = 1; i <= 3; ++i) own[i] = e.Counts(i, i);

        DihedraEngine::NodeArray g{}, diff{};
        const auto cd = e.Deviations(&g, &diff);
        double sum[4] = {0, 0, 0, 0};
        for (int k = 1; k <= 384; ++k) {
            double num = 0, den = 0;
            for (int i = 1; i <= 3; ++i) {
                const double wi = weighting ? w[i] : 1.0;
                num += wi * own[i][k];
                den += wi;
            }
            ASSERT_NEAR(g[k], num / den, 1e-3) << k;
            for (int i = 1; i <= 3; ++i) sum[i] += std::fabs(g[k] - own[i][k]);
            // Mode 2 goes through the data in order and overwrites the differences each time,
            // which is why datum 3 is the one left.
            ASSERT_FLOAT_EQ(diff[k], std::fabs(g[k] - own[3][k])) << k;
        }
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(cd[i], sum[i] / 384, 1e-3) << i;

        // A second mode 2 run over the same counts gives the same deviations.
        std::vector<float> again = cd;
        // The deviations start from the first run's results, so a mode 2 that added to what it
        // found, instead of replacing it, would fail here.
        e.GcalcNew(g, diff, again, 2, 1, 3);
        EXPECT_EQ(again, cd);
    }
}

TEST(DihedraCounting, WithoutSmoothingAndConeFaultsGiveOnlyFullValues)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 0; });
    ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = false; });
    e.Add(45, 30, 40, 70, "NS", 0);
    const auto g = e.Counts();
    // Without a cone there is no undecided band, and without smoothing no graded one, so a fault
    // leaves only the two full values.
    for (int k = 1; k <= 384; ++k) EXPECT_TRUE(g[k] == 0.0f || g[k] == 100.0f) << k << " " << g[k];
}

// Tension and compression planes and the stylolite line, by the angle to their axis.
TEST(DihedraCounting, TensionAndCompressionBandsFollowTheAngleToTheAxis)
{
    struct Limit {
        double below;
        float tension;
    };
    struct Case {
        // The cone widens the band of 50 by its own size at both ends: with 15, 37.5 becomes 22.5
        // and 52.5 becomes 67.5. Smoothing then turns the 7.5 degrees just inside each end into 75
        // and 25. At an angle of 25 a tension plane thus gets 50 without smoothing and 75 with it.
        float cone;
        bool smoothing;
        std::vector<Limit> limits; // the first limit above the angle decides; else 0
    };
    const Case cases[] = {
        {0, false, {{37.5, 100}, {52.5, 50}}},
        {15, false, {{22.5, 100}, {67.5, 50}}},
        {15, true, {{22.5, 100}, {30, 75}, {60, 50}, {67.5, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cone << " " << c.smoothing);
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = c.cone; });
        ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = c.smoothing; });
        e.Add(50, 140, 0, 0, "TJ");
        e.Add(50, 140, 0, 0, "CJ");
        // This line is the pole of plane 50/140 (90 - 50 = 40, 140 + 180 = 320), so the stylolite
        // has the same axis as the two planes and must follow the compression values.
        e.Add(0, 0, 40, 320, "SA");
        const auto tj = e.Counts(1, 1), cj = e.Counts(2, 2), sa = e.Counts(3, 3);
        int checked = 0;
        for (int k = 1; k <= 384; ++k) {
            const double a = AngleToPole(e, k, 50, 140);
            const double aLine = AcuteAngle(e, k, Line(40, 320));
            const auto expected = [&](double angle) {
                for (const Limit& l : c.limits)
                    if (angle < l.below) return l.tension;
                return 0.0f;
            };
            // Angles within 0.01 of a limit are left out, because rounding in the engine may put
            // such a node on either side of it.
            const auto nearLimit = [&](double angle) {
                for (const Limit& l : c.limits)
                    if (std::fabs(angle - l.below) < 0.01) return true;
                return false;
            };
            if (!nearLimit(a)) {
                EXPECT_EQ(tj[k], expected(a)) << "node " << k << " angle " << a;
                EXPECT_EQ(cj[k], 100.0f - expected(a)) << "node " << k;
                ++checked;
            }
            if (!nearLimit(aLine)) {
                EXPECT_EQ(sa[k], 100.0f - expected(aLine)) << "node " << k;
            }
        }
        // Guards against a test that passes by skipping: at most 3 of the 384 nodes may lie near a
        // limit.
        EXPECT_GT(checked, 380);
    }
}

TEST(DihedraCounting, ShearJointBandsFollowTheAngleToThePole)
{
    struct Limit {
        double below;
        float v;
    };
    struct Case {
        bool smoothing;
        // The limits are read in order and the first one above the angle decides. Without
        // smoothing an angle of 10 gives 50, 40 gives 100, 50 gives 0 and 80 gives 50 again.
        std::vector<Limit> limits; // else 50
    };
    const Case cases[] = {
        {false, {{15, 50}, {45, 100}, {75, 0}}},
        {true, {{7.5, 50}, {15, 75}, {45, 100}, {75, 0}, {82.5, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smoothing);
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = c.smoothing; });
        e.Add(35, 250, 0, 0, "MJ");
        const auto g = e.Counts();
        for (int k = 1; k <= 384; ++k) {
            const double a = AngleToPole(e, k, 35, 250);
            bool nearLimit = false;
            float expected = 50.0f;
            for (const Limit& l : c.limits) nearLimit = nearLimit || std::fabs(a - l.below) < 0.01;
            for (const Limit& l : c.limits)
                if (a < l.below) {
                    expected = l.v;
                    break;
                }
            if (!nearLimit) {
                EXPECT_EQ(g[k], expected) << "node " << k << " angle " << a;
            }
        }
    }
}

TEST(DihedraCounting, NodesNearThePlaneOfAShearJointGetHalf)
{
    // A vertical north-south joint held at 89.99: nodes on the north-south line lie in it.
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = false; });
    // The pole of this plane is almost horizontal and points west, so the nodes below are nearly
    // 90 degrees from it, well past the limit of 75 where the value returns to 50.
    e.Add(89.99f, 90, 0, 0, "SJ");
    const auto g = e.Counts();
    for (int k : {3, 4, 381, 382}) EXPECT_EQ(g[k], 50.0f) << k; // x = +-1/22, the nearest to it
}

// Fault bands are wider for neoformed faults (activation type 1).
TEST(DihedraCounting, FaultBandsDependOnActivationAndSmoothing)
{
    struct Case {
        int activation;
        bool smoothing;
        double halfBeyond; // 50 when the angle to either pole exceeds this
        // An acute angle cannot exceed 90, so 90 here means that no graded band is expected.
        double softBeyond; // 75 or 25 beyond this (smoothing only)
    };
    const Case cases[] = {{1, true, 82.5, 75}, {1, false, 75, 90}, {2, true, 86.25, 82.5},
                          {0, false, 82.5, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.activation << " " << c.smoothing);
        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = c.smoothing; });
        // Plane 60/090 with a dip-slip line: the auxiliary plane's pole is the slip line's
        // normal in the vertical E-W plane, plunging 30 to the west.
        e.Add(60, 90, 60, 90, "NX", c.activation);
        const auto g = e.Counts();
        for (int k = 1; k <= 384; ++k) {
            const double aA = AngleToPole(e, k, 60, 90);
            const double aB = AngleToPole(e, k, 30, 270);
            // An angle near 90 to a pole means that the node is close to that plane, so the larger
            // angle tells how near it is to either plane. At 80, type 1 gives 50 without smoothing
            // and 25 or 75 with it, while types 0 and 2 in this table still give 0 or 100.
            const double a = std::max(aA, aB);
            if (std::fabs(aA - c.halfBeyond) < 0.01 || std::fabs(aB - c.halfBeyond) < 0.01 ||
                std::fabs(aA - c.softBeyond) < 0.01 || std::fabs(aB - c.softBeyond) < 0.01)
                continue;
            if (a > c.halfBeyond) {
                EXPECT_EQ(g[k], 50.0f) << "node " << k;
            } else if (a > c.softBeyond) {
                EXPECT_TRUE(g[k] == 25.0f || g[k] == 75.0f) << "node " << k << " " << g[k];
            } else {
                EXPECT_TRUE(g[k] == 0.0f || g[k] == 100.0f) << "node " << k << " " << g[k];
            }
        }
    }
}

TEST(DihedraCounting, FaultsAsShearJointsIgnoreSlipLineAndSense)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeOptions(e, [&](DiederOptions& o) { o.FaultsAsMJoint = true; });
    e.Add(50, 200, 50, 200, "NX");
    e.Add(50, 200, 10, 280, "IS");
    e.Add(50, 200, 0, 0, "MJ");
    const auto joint = e.Counts(3, 3);
    EXPECT_EQ(e.Counts(1, 1), joint);
    EXPECT_EQ(e.Counts(2, 2), joint);

    // The option also acts on data already added: the same fault, counted again, now uses its slip
    // line and sense.
    ChangeOptions(e, [&](DiederOptions& o) { o.FaultsAsMJoint = false; });
    EXPECT_NE(e.Counts(1, 1), joint);
}

TEST(DihedraCounting, WithWeightingOffHeavyDataCountLikeOthers)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    e.Add(50, 140, 0, 0, "TJ", 0, 1000.0f);
    e.Add(50, 140, 0, 0, "CJ", 0, 1.0f);
    e.Weighted(false);
    auto g = e.Counts();
    // On the same plane the tension and compression values add up to 100 at each node, so their
    // plain mean is 50 everywhere.
    for (int k = 1; k <= 384; ++k) ASSERT_EQ(g[k], 50.0f) << k;
    e.Weighted(true);
    g = e.Counts();
    const auto [lo, hi] = std::minmax_element(g.begin() + 1, g.end());
    // Where the tension plane has 0 the mean is 100 / 1001, about 0.1; where it has 100 it is
    // 100000 / 1001, about 99.9.
    EXPECT_LT(*lo, 1.0f);  // the tension plane dominates
    EXPECT_GT(*hi, 99.0f);
}

// Records the calls in order, tagged n for the minimum, x for the maximum and v for a value, so
// that a test can check both their sequence and their arguments.
struct RecordingProgress : cProcessingDiederInterface::CountingProgress {
    bool visible = true;
    std::vector<std::pair<char, float>> calls;
    bool Visible() const override { return visible; }
    void SetMin(float v) override { calls.push_back({'n', v}); }
    void SetMax(float v) override { calls.push_back({'x', v}); }
    void SetValue(float v) override { calls.push_back({'v', v}); }
};

TEST(DihedraCounting, ProgressShowsDataThenNodesOnlyWhileVisible)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    for (int i = 0; i < 4; ++i) e.Add(60, 90, 60, 90, "NX");
    RecordingProgress p;
    // The returned object has to stay alive during the counting. Being declared after p, it is
    // destroyed before the display it refers to.
    const auto shown = e.ShowCountingProgress(&p);
    e.Counts(2, 4);
    // Two passes, each opening with a minimum and a maximum: first one value for each of data 2 to
    // 4, then one for each of the 384 nodes, 391 calls in all.
    ASSERT_EQ(p.calls.size(), 2u + 3u + 2u + 384u);
    EXPECT_EQ(p.calls[0], std::make_pair('n', 2.0f));
    EXPECT_EQ(p.calls[1], std::make_pair('x', 4.0f));
    EXPECT_EQ(p.calls[4], std::make_pair('v', 4.0f));
    EXPECT_EQ(p.calls[5], std::make_pair('n', 1.0f));
    EXPECT_EQ(p.calls[6], std::make_pair('x', 384.0f));
    EXPECT_EQ(p.calls.back(), std::make_pair('v', 384.0f));

    p.calls.clear();
    p.visible = false;
    e.Counts(1, 4);
    EXPECT_TRUE(p.calls.empty());
}

// A counting that ends by an exception leaves no pointer to the display it was showing on.
TEST(DihedraCounting, ProgressPointerIsResetWhenTheCountingThrows)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    for (int i = 0; i < 4; ++i) e.Add(60, 90, 60, 90, "NX");
    struct FailingProgress : RecordingProgress {
        void SetValue(float v) override
        {
            // The throw comes in the pass over the data, at datum 3, after the range and the first
            // two values have been recorded.
            if (v >= 3) throw std::runtime_error("display gone");
            RecordingProgress::SetValue(v);
        }
    };
    {
        FailingProgress p;
        EXPECT_THROW(
            {
                const auto counting = e.ShowCountingProgress(&p);
                EXPECT_EQ(e.CountingProgressShown(), &p);
                e.Counts(1, 4);
            },
            std::runtime_error);
        EXPECT_FALSE(p.calls.empty());
    }
    // The display no longer exists at this point, so a pointer still held by the engine would
    // dangle.
    EXPECT_EQ(e.CountingProgressShown(), nullptr);
}

// Arrays too short for the range are written as far as they reach.
TEST(DihedraCounting, ShortArraysAreNotWrittenBeyondTheirEnd)
{
    DihedraEngine e;
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
    e.Add(60, 90, 60, 90, "NX");
    e.Add(50, 10, 20, 60, "IS");
    DihedraEngine::NodeArray refDiff{};
    const auto ref = e.Deviations(nullptr, &refDiff);

    // Only the node values have full length. The differences end at node 9 and the deviations at
    // datum 1, although the range below runs to datum 2.
    std::vector<float> g(385, 0.0f), diff(10, -1.0f), cd(2, 5.0f);
    e.GcalcNew(g, diff, cd, 1, 1, 2);
    e.GcalcNew(g, diff, cd, 2, 1, 2);
    ASSERT_EQ(cd.size(), 2u);
    EXPECT_EQ(cd[1], ref[1]);
    // The last element that fits must still be written, with the same value as in a full-length
    // run.
    EXPECT_EQ(diff[9], refDiff[9]);

    // A range beyond the engine's data skips the missing data.
    DihedraEngine::NodeArray g2{};
    std::vector<float> cd2(10, 1.0f);
    e.GcalcNew(g2, diff, cd2, 1, 1, 9);
    e.GcalcNew(g2, diff, cd2, 2, 1, 9);
    EXPECT_EQ(cd2[1], ref[1]);
    EXPECT_EQ(cd2[2], ref[2]);
    // Data 3 to 9 do not exist in the engine, so their deviations keep the fill value.
    EXPECT_EQ(cd2[5], 1.0f);
}

} // namespace
