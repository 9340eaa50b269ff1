/*
 * Checks cOrvaneSub's angle and vector arithmetic and its reading of orientation texts. Many tests
 * follow one path: cart turns plunge and azimuth into a vector, the function under test works on
 * it, and circ turns the result back into angles. An error in cart or circ therefore shows up in
 * other tests too. Components sit at indices 1 to 3, and results come back through reference
 * arguments, often preset to an impossible value so that an unwritten output fails.
 */
#include "GeometryTestSupport.h"
#include "SeparatorTest.h"

#include "geometry/cOrvaneSub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class Vectors : public ::testing::Test {
protected:
    DirectionCosines Cart(float pl, float az)
    {
        DirectionCosines v{};
        sub.cart(pl, az, v);
        return v;
    }
    void Circ(const DirectionCosines& v, float& pl, float& az) { sub.circ(v, pl, az); }

    cOrvaneSub sub;
};

} // namespace

TEST_F(Vectors, CartFollowsTheEastNorthUpConvention)
{
    EXPECT_TRUE(VectorNear(Cart(0, 0), 0, 1, 0));
    EXPECT_TRUE(VectorNear(Cart(0, 90), 1, 0, 0));
    // x is cos(plunge) * sin(azimuth), y is cos(plunge) * cos(azimuth) and z is -sin(plunge), so
    // 30/180 gives y = 0.866 * -1 and z = -0.5.
    EXPECT_TRUE(VectorNear(Cart(30, 180), 0, -0.8660254f, -0.5f));
    EXPECT_TRUE(VectorNear(Cart(90, 0), 0, 0, -1));
}

TEST_F(Vectors, CartClampsItsInputs)
{
    // Azimuths wrap by a full turn (370 to 10, -30 to 330), while plunges stop at the limits (-5
    // at 0, 95 at 90).
    const std::pair<std::pair<float, float>, std::pair<float, float>> same[] = {
        {{30, 370}, {30, 10}}, {{-5, 100}, {0, 100}}, {{95, 100}, {90, 100}}, {{20, -30}, {20, 330}},
    };
    for (const auto& [given, clamped] : same)
        EXPECT_EQ(Cart(given.first, given.second), Cart(clamped.first, clamped.second))
            << given.first << "/" << given.second;
}

TEST_F(Vectors, CartAndCircRoundTrip)
{
    // Azimuths stay clear of 0, where rounding could return just under 360 and break the plain
    // difference. Plunge 90 has its own test below.
    for (float pl : {0.0f, 10.0f, 45.5f, 89.0f})
        for (float az : {0.5f, 45.0f, 123.0f, 200.0f, 359.0f}) {
            float p = -1, a = -1;
            Circ(Cart(pl, az), p, a);
            EXPECT_NEAR(p, pl, 1e-3) << pl << "/" << az;
            EXPECT_NEAR(a, az, 1e-3) << pl << "/" << az;
        }
}

TEST_F(Vectors, VerticalLinesKeepTheirAzimuth)
{
    // At plunge 90 cart's shortened pi leaves a cosine of about 4.9e-12 instead of 0. That tiny
    // horizontal part still carries the azimuth, so circ must not round it away.
    for (float az : {0.0f, 45.0f, 123.0f, 270.0f}) {
        float p = -1, a = -1;
        Circ(Cart(90, az), p, a);
        EXPECT_EQ(p, 90.0f);
        EXPECT_NEAR(a, az, 1e-3) << az;
    }
}

// Azimuths run from 0 up to, not including, 360: a line a hair above the horizontal, pointing
// south, reads 0/000 once turned down.
TEST_F(Vectors, CircReadsTheLowerHemisphere)
{
    struct Case {
        float x, y, z;
        float pl, az;
    };
    // A vector with z above 0 is reversed first: (0.5, 0, 0.866) becomes (-0.5, 0, -0.866), which
    // reads 60/270. With z exactly 0 nothing is reversed, so (0, -1, 0) stays 0/180. Length does
    // not matter, and the zero vector reads 0/0.
    const Case cases[] = {
        {0, 0, -1, 90, 0},   {0, 0, 1, 90, 180}, {0.5f, 0, 0.866f, 60, 270}, {0, -1, 0, 0, 180},
        {0, 0, -2, 90, 0},   {0, 0, 0, 0, 0},    {0, -1, 1e-9f, 0, 0},     {-1, 0, 0, 0, 270},
    };
    for (const Case& c : cases) {
        float p = -1, a = -1;
        sub.circ(c.x, c.y, c.z, p, a);
        EXPECT_NEAR(p, c.pl, 1e-3) << c.x << "," << c.y << "," << c.z;
        EXPECT_NEAR(a, c.az, 1e-3) << c.x << "," << c.y << "," << c.z;
    }
}

TEST_F(Vectors, PoleAndDipLine)
{
    DirectionCosines v = Cart(60, 180);
    // Input and output are the same object, so polevec must finish reading before it writes. The
    // pole of 60/180 is 30/000, and a second call leads back to 60/180.
    sub.polevec(v, v);
    float p = 0, a = 0;
    Circ(v, p, a);
    EXPECT_NEAR(p, 30, 1e-4);
    EXPECT_NEAR(std::fmod(a, 360.0f), 0, 1e-4);
    EXPECT_LE(v[3], 0.0f);
    sub.polevec(v, v);
    Circ(v, p, a);
    EXPECT_NEAR(p, 60, 1e-4);
    EXPECT_NEAR(a, 180, 1e-4);
}

TEST_F(Vectors, PoleOfAnUpwardLineAndDegenerateInputs)
{
    // An upward vector pointing 20 degrees above the horizon towards 270: its
    // pole plunges 70 towards 270.
    DirectionCosines up = Cart(20, 90);
    for (int i = 1; i <= 3; ++i)
        up[i] = -up[i];
    DirectionCosines pole{};
    sub.polevec(up, pole);
    float p = 0, a = 0;
    Circ(pole, p, a);
    EXPECT_NEAR(p, 70, 1e-4);
    EXPECT_NEAR(a, 270, 1e-4);
    EXPECT_LE(pole[3], 0.0f);

    // With both horizontal components exactly 0 there is no azimuth to work from, and the result
    // is the zero vector. It must overwrite the pole left by the previous call.
    sub.polevec(MakeDirectionCosines(0, 0, -1), pole);
    EXPECT_EQ(pole, DirectionCosines{});
    sub.polevec(DirectionCosines{}, pole);
    EXPECT_EQ(pole, DirectionCosines{});
}

TEST_F(Vectors, PoleOfAVerticalPlaneSurvives)
{
    // A vertical plane dipping towards 040 has a vertical dip line; its pole
    // is horizontal and points to 220.
    DirectionCosines pole{};
    sub.polevec(Cart(90, 40), pole);
    float p = 0, a = 0;
    Circ(pole, p, a);
    EXPECT_NEAR(p, 0, 1e-4);
    EXPECT_NEAR(a, 220, 1e-3);
}

TEST_F(Vectors, VectorProduct)
{
    DirectionCosines v{};
    sub.vec(MakeDirectionCosines(1, 0, 0), MakeDirectionCosines(0, 1, 0), v);
    EXPECT_TRUE(VectorNear(v, 0, 0, 1));
    // The product is scaled to unit length: (2, 0, 0) x (0, 0, 3) is (0, -6, 0), returned as (0,
    // -1, 0). Parallel and opposite vectors below give zeros, not a division by zero.
    sub.vec(MakeDirectionCosines(2, 0, 0), MakeDirectionCosines(0, 0, 3), v);
    EXPECT_TRUE(VectorNear(v, 0, -1, 0));
    const DirectionCosines a = Cart(20, 30);
    sub.vec(a, a, v);
    EXPECT_EQ(v, DirectionCosines{});
    sub.vec(a, MakeDirectionCosines(-a[1], -a[2], -a[3]), v);
    EXPECT_EQ(v, DirectionCosines{});
    DirectionCosines x = MakeDirectionCosines(1, 0, 0);
    // The result goes into the first operand, so vec has to cope with an output that is also an
    // input.
    sub.vec(x, MakeDirectionCosines(0, 1, 0), x);
    EXPECT_TRUE(VectorNear(x, 0, 0, 1));
}

TEST_F(Vectors, AngleVector)
{
    const DirectionCosines a = Cart(20, 30);
    const DirectionCosines minusA = MakeDirectionCosines(-a[1], -a[2], -a[3]);
    struct Case {
        DirectionCosines u, v;
        float angle;
    };
    // These pin the degenerate answers as well: a zero vector against a real one counts as a right
    // angle, two zero vectors as opposite. The tolerance of 2e-4 does not tell 89.99998 from 90.
    const Case cases[] = {
        {a, minusA, 180.0f},
        {a, a, 0.0f},
        {MakeDirectionCosines(1, 0, 0), MakeDirectionCosines(0, 2, 0), 89.99998f},
        {DirectionCosines{}, a, 89.99998f},
        {DirectionCosines{}, DirectionCosines{}, 180.0f},
        {Cart(0, 0), Cart(0, 120), 120.0f},
        {Cart(0, 0), Cart(0, 60), 60.0f},
    };
    for (const Case& c : cases) {
        float angle = -1.0f;
        sub.AngleVector(c.u, c.v, angle);
        EXPECT_NEAR(angle, c.angle, 2e-4);
    }
}

TEST_F(Vectors, NearlyOppositeVectorsAre180DegreesApart)
{
    // The two vectors are opposite up to rounding, not component by component.
    const DirectionCosines a = MakeDirectionCosines(0.6f, 0.8f, 0.0f);
    // Rounding can push this cosine past -1, where the arc cosine is NaN and the check fails. The
    // tolerance is wide because near 180 degrees a cosine error of 6e-8 already moves the angle by
    // about 0.02 degrees.
    const DirectionCosines b = MakeDirectionCosines(-0.6000001f, -0.8000001f, 0.0f);
    float angle = 0.0f;
    sub.AngleVector(a, b, angle);
    EXPECT_NEAR(angle, 180.0f, 0.05f);
}

TEST_F(Vectors, AngleOrientationDataIsTheAcuteAngle)
{
    // Planes are compared by their poles: 30/000 and 30/180 lie 120 degrees apart, which is
    // reported as 60.
    EXPECT_NEAR(sub.AngleOrientationData("P", 60, 180, "P", 60, 0), 60, 1e-3);
    EXPECT_NEAR(sub.AngleOrientationData("L", 10, 0, "L", 10, 180), 20, 1e-3);
    // A line in a plane is 90 degrees from its pole.
    EXPECT_NEAR(sub.AngleOrientationData("P", 30, 90, "L", 30, 90), 90, 1e-3);
    EXPECT_NEAR(sub.AngleOrientationData("L", 30, 10, "L", 30, 10), 0, 1e-3);
}

TEST_F(Vectors, BissectingLine)
{
    DirectionCosines c = MakeDirectionCosines(9, 9, 9);
    sub.BissectingLine(Cart(0, 0), Cart(0, 100), c);
    // 100 degrees apart: the bisector of the 80-degree angle.
    EXPECT_TRUE(AxisNear(c, std::sin(-40 * 3.14159265f / 180), std::cos(-40 * 3.14159265f / 180), 0));
    sub.BissectingLine(Cart(0, 0), Cart(0, 60), c);
    EXPECT_TRUE(VectorNear(c, 0.5f, 0.8660254f, 0));
    // Two zero vectors have no bisector, and the output must keep what it held.
    c = MakeDirectionCosines(9, 9, 9);
    sub.BissectingLine(DirectionCosines{}, DirectionCosines{}, c);
    EXPECT_EQ(c, MakeDirectionCosines(9, 9, 9));
}

TEST_F(Vectors, Orthog)
{
    // The second axis is both input and output: it loses its part along the first, (1, 1, 0)
    // becoming (0, 1, 0). The third is the cross product of the first two.
    DirectionCosines ax2 = MakeDirectionCosines(1, 1, 0);
    DirectionCosines ax3{};
    sub.orthog(MakeDirectionCosines(1, 0, 0), ax2, ax3);
    EXPECT_TRUE(VectorNear(ax2, 0, 1, 0));
    EXPECT_TRUE(VectorNear(ax3, 0, 0, 1));
}

TEST_F(Vectors, PointAzimuthAndLineOrientation)
{
    // Arguments are centre x and y, radius, then the point. Picture y grows downwards, so y = 120
    // lies south of the centre at 100. The centre reads as plunge 90, the rim as 0.
    float pl = -1, az = -1;
    // Straight below the centre on the picture: south.
    sub.LineOrientation(100, 100, 50, 100, 120, pl, az);
    EXPECT_EQ(az, 180.0f);
    sub.LineOrientation(100, 100, 50, 100, 80, pl, az);
    EXPECT_EQ(az, 0.0f);
    sub.LineOrientation(100, 100, 50, 100, 100, pl, az);
    EXPECT_EQ(az, 0.0f);
    EXPECT_EQ(pl, 90.0f);
    sub.LineOrientation(100, 100, 50, 150, 100, pl, az);
    EXPECT_NEAR(az, 90.0f, 1e-4);
    EXPECT_NEAR(pl, 0.0f, 1e-4);
    sub.LineOrientation(100, 100, 50, 50, 100, pl, az);
    EXPECT_NEAR(az, 270.0f, 1e-4);
    // A point outside the circle keeps its azimuth, but its plunge stops at 0.
    sub.LineOrientation(100, 100, 50, 200, 200, pl, az);
    EXPECT_NEAR(az, 135.0f, 1e-4);
    EXPECT_EQ(pl, 0.0f);
    sub.LineOrientation(100, 100, 50, 50, 50, pl, az);
    EXPECT_NEAR(az, 315.0f, 1e-4);
    sub.LineOrientation(100, 100, 50, 50, 150, pl, az);
    EXPECT_NEAR(az, 225.0f, 1e-4);
    // With radius 0 the plunge is left as it was.
    pl = 7;
    sub.LineOrientation(100, 100, 0, 50, 150, pl, az);
    EXPECT_EQ(pl, 7.0f);
}

TEST_F(Vectors, PlaneThroughTwoLines)
{
    float dip = -1, dir = -1;
    sub.PlaneOrientation(0, 0, 30, 90, dip, dir);
    EXPECT_NEAR(dip, 30, 1e-3);
    EXPECT_NEAR(dir, 90, 1e-3);
    // Two equal lines fix no plane, and the result is 0/0.
    sub.PlaneOrientation(20, 40, 20, 40, dip, dir);
    EXPECT_EQ(dip, 0.0f);
    EXPECT_EQ(dir, 0.0f);
}

class OrientationTexts : public SeparatorTest {
protected:
    cOrvaneSub sub;
};
ORVANE_BOTH_SEPARATORS(OrientationTexts);

TEST_P(OrientationTexts, StdOrientReadsAndClamps)
{
    struct Case {
        const char* text;
        float pl, az;
    };
    // Unlike cart, text reading does not wrap: an azimuth of 370 or -10 becomes 0, not 10 or 350.
    // A second slash is skipped, so 30/1/20 reads as 30/120, and an unreadable part counts as 0.
    const Case cases[] = {
        {"45/120", 45, 120},        {"45/370", 45, 0},      {"95/10", 90, 10},
        {"abc", 0, 0},              {"30", 30, 0},          {"/120", 0, 120},
        {"45,5/120,5", 45.5f, 120.5f}, {"45.5/120.5", 45.5f, 120.5f},
        {"30/1/20", 30, 120},       {"-5/-10", 0, 0},       {"", 0, 0},
        {"--5/1-2", 0, 0},          {"00,000/000,000", 0, 0}, {"45/360", 45, 0},
    };
    for (const Case& c : cases) {
        float pl = -1, az = -1;
        sub.StdOrient(c.text, pl, az);
        EXPECT_EQ(pl, c.pl) << c.text;
        EXPECT_EQ(az, c.az) << c.text;
    }
}

TEST_P(OrientationTexts, StdOrientVecDoesNotClampTheNumbers)
{
    DirectionCosines v{};
    float pl = 0, az = 0;
    // The numbers come back as typed, while the vector is that of the clamped angles 90/10.5.
    sub.StdOrientVec(Local("95/370,5"), v, pl, az);
    EXPECT_EQ(pl, 95.0f);
    EXPECT_EQ(az, 370.5f);
    DirectionCosines expected{};
    sub.cart(90, 10.5f, expected);
    EXPECT_EQ(v, expected);
}

// Whole degrees (the usual data) and any other angle give the single-precision values of the
// double-precision sine and cosine, with pi = 3.14159265358; a plunge of 0 keeps the sign of zero.
TEST_F(Vectors, CartGivesTheDoublePrecisionValuesAtEveryAngle)
{
    auto expected = [](float pl, float az, float& x, float& y, float& z) {
        const double p = static_cast<double>(-pl) * 3.14159265358 / 180.0;
        const double a = static_cast<double>(az) * 3.14159265358 / 180.0;
        // Sine and cosine are rounded to float before they are multiplied. Multiplying in double
        // would change the last bit of some products, and the comparison is exact.
        const float cp = static_cast<float>(std::cos(p));
        x = cp * static_cast<float>(std::sin(a));
        y = cp * static_cast<float>(std::cos(a));
        z = static_cast<float>(std::sin(p));
    };
    // 0 and -0 compare equal, so the sign bit is checked separately.
    auto same = [](float a, float b) { return a == b && std::signbit(a) == std::signbit(b); };
    const float fractions[] = {0.0f, 0.25f, 0.5f};
    for (int pl = 0; pl <= 90; ++pl) {
        for (int az = 0; az <= 360; ++az) {
            for (float f : fractions) {
                float x = 0, y = 0, z = 0, ex = 0, ey = 0, ez = 0;
                // Plunge is capped at 90, but azimuth runs on to 360.5 to exercise the wrap.
                // Exactly 360 is not wrapped: its sine is about -2e-11, not 0.
                const float p = std::min(90.0f, static_cast<float>(pl) + f), a = static_cast<float>(az) + f;
                sub.cart(p, a, x, y, z);
                expected(p, a > 360.0f ? a - 360.0f : a, ex, ey, ez);
                ASSERT_TRUE(same(x, ex) && same(y, ey) && same(z, ez)) << p << "/" << a;
            }
        }
    }
    float x = 0, y = 0, z = 0;
    // Handling -0 as the whole degree 0 would lose the sign of x, which is 1 * sin(-0).
    sub.cart(0.0f, -0.0f, x, y, z);
    EXPECT_TRUE(std::signbit(z)); // the sine of -0
    EXPECT_TRUE(std::signbit(x));
}
