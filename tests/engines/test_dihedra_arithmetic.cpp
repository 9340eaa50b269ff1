// Plain arithmetic of the right dihedron engine: net geometry of its pictures, count classes of
// the grid drawing, the separation threshold and indexes, and the SHmax statistics of the
// trial tensors.
#include <gtest/gtest.h>

#include <vector>

#include "engines/cProcessingDiederInterface.h"
#include "engines/mEngineCommon.h"
#include "geometry/ScopedDecimalSeparator.h"

namespace {

using Engine = cProcessingDiederInterface;

TEST(DihedraArithmetic, NetGeometryOfThePictures)
{
    struct Case {
        float w, h;
        int kind; // 0 result net, 1 insert, 2 counting net
        float cx, cy, r;
    } cases[] = {
        {300, 300, 0, 150, 150, 111},  {400, 300, 0, 240, 150, 111},
        {200, 300, 0, 120, 150, 88.8f}, {200, 100, 1, 120, 50, 42.5f},
        {100, 100, 1, 50, 50, 42.5f},  {160, 120, 2, 80, 60, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " kind " << c.kind);
        const Engine::NetSlot s = c.kind == 2 ? Engine::SelNetGeometry(c.w, c.h)
                                              : Engine::InitialiseGeometry(c.w, c.h, c.kind == 1);
        EXPECT_FLOAT_EQ(s.Cx, c.cx);
        EXPECT_FLOAT_EQ(s.Cy, c.cy);
        EXPECT_FLOAT_EQ(s.Radius, c.r);
    }
}

TEST(DihedraArithmetic, CountClassesAndClamping)
{
    struct Case {
        float count;
        int cls;
        float stored;
    } cases[] = {{0.5f, 0, 0.5f}, {0.0f, 0, 0.0f}, {-3.0f, 0, 0.0f}, {1.0f, 1, 1.0f},
                 {10.9f, 1, 10.9f}, {11.0f, 2, 11.0f}, {91.0f, 10, 91.0f}, {99.99f, 10, 99.99f},
                 {100.0f, 11, 100.0f}, {130.0f, 11, 100.0f}};
    for (const Case& c : cases) {
        float count = c.count;
        EXPECT_EQ(Engine::CountClass(count), c.cls) << c.count;
        EXPECT_FLOAT_EQ(count, c.stored) << c.count;
    }
}

TEST(DihedraArithmetic, DefaultThresholdFactor)
{
    // Mean 20, standard deviation 5, largest deviation 32.4: just below it one by one (2.4,
    // threshold 32.0), halfway otherwise (1.2, threshold 26.0).
    EXPECT_FLOAT_EQ(Engine::DefaultThresholdFactor(32.4f, 20, 5, true), 2.4f);
    EXPECT_FLOAT_EQ(Engine::DefaultThresholdFactor(32.4f, 20, 5, false), 1.2f);
    EXPECT_FLOAT_EQ(Engine::DefaultThresholdFactor(32.4f, 20, 0, true), 0.0f);
    EXPECT_FLOAT_EQ(Engine::DefaultThresholdFactor(32.4f, 20, -1, false), 0.0f);
    // A largest deviation at the mean gives a factor just below 0, rounded to 0 (-0.05 is a
    // half, to the even neighbour).
    EXPECT_FLOAT_EQ(Engine::DefaultThresholdFactor(20, 20, 5, true), 0.0f);
}

TEST(DihedraArithmetic, RejectedAndRestoredIndexes)
{
    EXPECT_EQ(mEngineCommon::RejectedIndex("12,3", "9"), "12,9");
    EXPECT_EQ(mEngineCommon::RejectedIndex("1,0", "9"), "1,9");
    EXPECT_EQ(mEngineCommon::RejectedIndex("1,9", "9"), "1,9");
    EXPECT_EQ(mEngineCommon::RejectedIndex("1", "9"), "");
    EXPECT_EQ(mEngineCommon::RejectedIndex("12", "9"), "");
    {
        ScopedDecimalSeparator comma(",");
        EXPECT_EQ(mEngineCommon::RestoredIndex("1"), "1,0");
        EXPECT_EQ(mEngineCommon::RestoredIndex("12,3"), "12,3");
    }
    ScopedDecimalSeparator dot(".");
    EXPECT_EQ(mEngineCommon::RestoredIndex("1"), "1.0");
    EXPECT_EQ(mEngineCommon::RestoredIndex(""), "");
}

TEST(DihedraArithmetic, QualifyingPairsLieStrictlyBetween88And92Degrees)
{
    EXPECT_TRUE(Engine::QualifyingPair(88.5f));
    EXPECT_TRUE(Engine::QualifyingPair(91.99f));
    EXPECT_FALSE(Engine::QualifyingPair(88.0f));
    EXPECT_FALSE(Engine::QualifyingPair(92.0f));
    EXPECT_FALSE(Engine::QualifyingPair(45.0f));
}

TEST(DihedraArithmetic, SHmaxStatisticsAboutTheMode)
{
    Engine e;
    {
        // Equal numbers at 2 and 178: the classes tie, the first wins (centre 2.5); 178 comes
        // back as -2 and the mean is 0.
        const std::vector<int> sh = {0, 2, 178, 2, 178};
        const auto st = e.SHmaxStatistics(sh, 4);
        EXPECT_FLOAT_EQ(st.Mode, 2.5f);
        EXPECT_FLOAT_EQ(st.Mean, 0.0f);
        EXPECT_FLOAT_EQ(st.Frequency[1], 50.0f);
        EXPECT_FLOAT_EQ(st.Frequency[36], 50.0f);
        EXPECT_FLOAT_EQ(st.Frequency[37], 50.0f);
        EXPECT_FLOAT_EQ(st.Frequency[72], 50.0f);
        EXPECT_FLOAT_EQ(st.SD, 2.3f); // values 2, -2, 2, -2
    }
    {
        // Mode 2.5; a raw 88 (mode + 85.5) goes down by 180 and back up: it keeps its value.
        const std::vector<int> sh = {0, 2, 3, 4, 88};
        const auto st = e.SHmaxStatistics(sh, 4);
        EXPECT_FLOAT_EQ(st.Mode, 2.5f);
        EXPECT_FLOAT_EQ(st.Mean, 24.2f); // (2 + 3 + 4 + 88) / 4 = 24.25, the half to the even
    }
    {
        // Azimuths of 180 and more fold into the classes; 185 falls in the class of 5.
        const std::vector<int> sh = {0, 185, 186, 7};
        const auto st = e.SHmaxStatistics(sh, 3);
        EXPECT_FLOAT_EQ(st.Mode, 7.5f);
        EXPECT_NEAR(st.Frequency[2], 100.0f, 1e-4);
    }
}

TEST(DihedraArithmetic, InsertArcCentre)
{
    struct Case {
        int iss;
        float rPrime, centre;
    } cases[] = {{5, 1.00f, 100.0f}, {5, 1.01f, 10.0f}, {4, 2.5f, 100.0f}, {3, 0.2f, 10.0f},
                 {6, 0.5f, 10.0f},   {5, 2.5f, 10.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Engine::InsertArcCentre(c.iss, 10.0f, c.rPrime), c.centre)
            << c.iss << " " << c.rPrime;
}

} // namespace
