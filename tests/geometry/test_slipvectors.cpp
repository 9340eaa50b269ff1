/*
 * Checks how cOrvaneSub passes between a fault's angles with its sense code and vectors, and how
 * it derives slip senses, auxiliary planes and P, B and T axes. The fixture supplies expected
 * vectors: Cart for a line pointing down, Pole for the normal of a plane and Neg for the opposite
 * direction. A slip vector pointing up stands for normal movement and one pointing down for
 * reverse, which ties FaultSlipVector, FaultDataToDirectionCosines and SlipFromVector together.
 * Many methods write several output arguments, and tests fill these beforehand where being left
 * untouched is part of the result.
 */
#include "GeometryTestSupport.h"

#include "geometry/cOrvaneSub.h"

#include <gtest/gtest.h>

namespace {

class SlipVectors : public ::testing::Test {
protected:
    DirectionCosines Cart(float pl, float az)
    {
        DirectionCosines v{};
        sub.cart(pl, az, v);
        return v;
    }
    // Dip and direction are first taken as the line down the dip, then replaced by the pole in the
    // same variable, so polevec has to allow its input as output.
    DirectionCosines Pole(float dip, float dir)
    {
        DirectionCosines v = Cart(dip, dir);
        sub.polevec(v, v);
        return v;
    }
    static DirectionCosines Neg(const DirectionCosines& v)
    {
        return MakeDirectionCosines(-v[1], -v[2], -v[3]);
    }

    cOrvaneSub sub;
};

// The line 58.43/200 lies in the plane 60/180.
constexpr float kInPlanePlunge = 58.43f;
// The azimuth is 20 degrees off the dip direction 180, and atan(tan 60 * cos 20) is 58.43. The
// same plunge at 160 lies in the plane too, on the other side, where the strike-slip letter is
// swapped.
constexpr float kInPlaneAzimuth = 200.0f;

} // namespace

TEST_F(SlipVectors, FaultSlipVectorSides)
{
    struct Case {
        float dip, dir, pl, az;
        const char* sense;
        const char* dslip;
        const char* sslip;
        int vector; // +1 up, -1 down, 0 zero
    };
    const Case cases[] = {
        {60, 90, 60, 90, "N", "N", "X", +1},
        {60, 90, 60, 90, "I", "I", "X", -1},
        {60, 90, 60, 90, "D", "X", "X", 0},
        {60, 180, kInPlanePlunge, kInPlaneAzimuth, "N", "N", "D", +1},
        {60, 180, kInPlanePlunge, kInPlaneAzimuth, "S", "I", "S", -1},
        {60, 180, kInPlanePlunge, kInPlaneAzimuth, "D", "N", "D", +1},
        {60, 180, kInPlanePlunge, kInPlaneAzimuth, "I", "I", "S", -1},
        {60, 180, kInPlanePlunge, 160, "N", "N", "S", +1},
        {60, 180, kInPlanePlunge, 160, "D", "I", "D", -1},
        // Dip direction 000 is turned to 180 and the azimuth 340 to 160.
        {60, 0, 50, 340, "N", "N", "S", +1},
        // A defined dip-slip letter wins; the strike-slip letter follows the side.
        {60, 180, kInPlanePlunge, kInPlaneAzimuth, "NS", "N", "D", +1},
        {60, 180, kInPlanePlunge, kInPlaneAzimuth, "XD", "N", "D", +1},
        // Equality is read on whole degrees.
        {60, 90, 60, 90.4f, "N", "N", "X", +1},
        {60, 90, 60, 90, "Q", "X", "X", 0},
        {60, 90, 60, 90, "NDX", "X", "X", 0},
    };
    for (const Case& c : cases) {
        std::string d = "?", s = "?";
        // No direction cosine can be 7, so a vector that was not written stands out from one set
        // to zero.
        DirectionCosines v = MakeDirectionCosines(7, 7, 7);
        sub.FaultSlipVector(c.dip, c.dir, c.pl, c.az, c.sense, d, s, v);
        const std::string where = std::to_string(c.dir) + " " + std::to_string(c.az) + " " + c.sense;
        EXPECT_EQ(d, c.dslip) << where;
        EXPECT_EQ(s, c.sslip) << where;
        const DirectionCosines down = Cart(c.pl, c.az);
        if (c.vector > 0)
            EXPECT_EQ(v, Neg(down)) << where;
        else if (c.vector < 0)
            EXPECT_EQ(v, down) << where;
        else
            EXPECT_EQ(v, DirectionCosines{}) << where;
    }
}

TEST_F(SlipVectors, UndefinedAndMovementSenses)
{
    std::string d = "", s = "";
    DirectionCosines v = MakeDirectionCosines(7, 7, 7);
    // XX sets both letters but leaves the vector alone, unlike the unreadable codes in the table
    // above, which set it to zero.
    sub.FaultSlipVector(60, 90, 60, 90, "XX", d, s, v);
    EXPECT_EQ(d, "X");
    EXPECT_EQ(s, "X");
    EXPECT_EQ(v, MakeDirectionCosines(7, 7, 7));

    // A single X does not even write the letters, so the N put here has to survive.
    d = "N";
    sub.FaultSlipVector(60, 90, 60, 90, "X", d, s, v);
    EXPECT_EQ(d, "N");
    EXPECT_EQ(v, MakeDirectionCosines(7, 7, 7));

    // F describes a movement without up or down, so it gets the letters M and L and no vector.
    sub.FaultSlipVector(60, 90, 60, 90, "F", d, s, v);
    EXPECT_EQ(d, "M");
    EXPECT_EQ(s, "L");
    EXPECT_EQ(v, MakeDirectionCosines(7, 7, 7));
}

TEST_F(SlipVectors, FaultDataToDirectionCosines)
{
    DirectionCosines fp{}, sl{};
    // Here XX does yield a vector, the upward one, although FaultSlipVector writes none for it.
    sub.FaultDataToDirectionCosines(60, 90, 60, 90, "XX", fp, sl);
    EXPECT_EQ(fp, Pole(60, 90));
    EXPECT_EQ(sl, Neg(Cart(60, 90))); // an undefined sense is carried as normal
    EXPECT_GT(sl[3], 0.0f);

    sub.FaultDataToDirectionCosines(60, 90, 60, 90, "IX", fp, sl);
    EXPECT_EQ(sl, Cart(60, 90));
    sub.FaultDataToDirectionCosines(60, 180, kInPlanePlunge, kInPlaneAzimuth, "XS", fp, sl);
    EXPECT_EQ(sl, Cart(kInPlanePlunge, kInPlaneAzimuth));

    // A line of 0/0 means that there is no slip line, so the slip is zero in spite of the valid
    // sense ND; the pole is still computed.
    sub.FaultDataToDirectionCosines(60, 90, 0, 0, "ND", fp, sl);
    EXPECT_EQ(fp, Pole(60, 90));
    EXPECT_EQ(sl, DirectionCosines{});

    // For SA the line itself serves as the normal, and the plane 60/090 passed along is ignored.
    sub.FaultDataToDirectionCosines(60, 90, 40, 10, "SA", fp, sl);
    EXPECT_EQ(fp, Cart(40, 10));
    EXPECT_EQ(sl, DirectionCosines{});

    sub.FaultDataToDirectionCosines(60, 90, 60, 90, "", fp, sl);
    EXPECT_EQ(sl, DirectionCosines{});
}

TEST_F(SlipVectors, SlipFromVectorReadsTheSenseBack)
{
    struct Case {
        float dip, dir;
        DirectionCosines slip;
        const char* code;
    };
    const DirectionCosines line = Cart(kInPlanePlunge, kInPlaneAzimuth);
    // The first two rows undo the N and S cases of FaultSlipVector on the 200 side. Vertical
    // planes, horizontal planes and horizontal slip give no up or down to read, so their code is
    // XX.
    const Case cases[] = {
        {60, 180, Neg(line), "ND"},
        {60, 180, line, "IS"},
        {60, 90, Neg(Cart(60, 90)), "NX"},
        {90, 90, Cart(30, 0), "XX"},
        {0, 90, Cart(0, 0), "XX"},
        {60, 90, Cart(0, 0), "XX"},
    };
    for (const Case& c : cases) {
        std::string code;
        sub.SlipFromVector(c.dip, c.dir, c.slip, code);
        EXPECT_EQ(code, c.code) << c.dip << "/" << c.dir;
    }
}

TEST_F(SlipVectors, FindSlipSenseFromSigma1)
{
    struct Case {
        float dip, dir, pl, az, s1pl, s1az;
        const char* dslip;
        const char* sslip;
    };
    // In the last row the line runs along the strike and a vertical Sigma 1 has no component in
    // that direction, so neither letter is set. On the vertical plane the strike-slip letter can
    // still be found.
    const Case cases[] = {
        // Vertical Sigma 1 on a plane dipping east, slip down the dip: normal.
        {60, 90, 60, 90, 90, 0, "N", "X"},
        // Horizontal Sigma 1 across the strike: reverse.
        {60, 90, 60, 90, 0, 90, "I", "X"},
        // Off the dip line, the strike-slip letter follows the dip-slip letter.
        {60, 180, kInPlanePlunge, kInPlaneAzimuth, 90, 0, "N", "D"},
        {60, 180, kInPlanePlunge, 160, 90, 0, "N", "S"},
        {60, 180, kInPlanePlunge, 160, 0, 180, "I", "D"},
        // Vertical or horizontal planes give no dip-slip letter.
        {90, 90, 40, 0, 0, 45, "X", "D"},
        {0, 90, 0, 10, 0, 120, "X", "S"},
        {60, 180, 0, 90, 90, 0, "X", "X"},
    };
    for (const Case& c : cases) {
        std::string d, s;
        sub.FindSlipSense(c.dip, c.dir, c.pl, c.az, c.s1pl, c.s1az, d, s);
        EXPECT_EQ(d, c.dslip) << c.dir << " " << c.az << " " << c.s1pl << "/" << c.s1az;
        EXPECT_EQ(s, c.sslip) << c.dir << " " << c.az << " " << c.s1pl << "/" << c.s1az;
    }
}

TEST_F(SlipVectors, AuxiliaryPlaneOfAMovementPlane)
{
    // Normal dip-slip movement on 60/090: the auxiliary plane is perpendicular
    // to the slip line (30/270) and slips along the movement plane's pole.
    std::string fslipm, fslipa;
    float dipa = 0, dira = 0, pla = 0, aza = 0;
    sub.AuxilliaryPlaneFromMovementPlane(60, 90, 60, 90, "N", fslipm, dipa, dira, pla, aza,
                                         fslipa);
    EXPECT_EQ(fslipm, "NX");
    EXPECT_NEAR(dipa, 30, 1e-3);
    EXPECT_NEAR(dira, 270, 1e-3);
    EXPECT_NEAR(pla, 30, 1e-3);
    EXPECT_NEAR(aza, 270, 1e-3);
    EXPECT_EQ(fslipa, "NX");

    fslipm = "keep";
    // An undefined sense leaves the movement code as the caller had it, while the auxiliary code
    // is written as XX.
    sub.AuxilliaryPlaneFromMovementPlane(60, 90, 60, 90, "X", fslipm, dipa, dira, pla, aza,
                                         fslipa);
    EXPECT_EQ(fslipm, "keep");
    EXPECT_EQ(fslipa, "XX");
    EXPECT_NEAR(dipa, 30, 1e-3);
    EXPECT_NEAR(dira, 270, 1e-3);
}

TEST_F(SlipVectors, PbtAxesOfConjugatePlanes)
{
    DirectionCosines b{}, p{}, t{}, sa{}, sb{};
    float angle = 0;
    // Both planes strike north, so B is north. Each stands 30 degrees from the vertical on
    // opposite sides, which makes the angle 60, and P bisects it.
    sub.AxesPBTfpfp(Pole(60, 90), Pole(60, 270), b, p, t, sa, sb, angle);
    EXPECT_NEAR(angle, 60, 1e-3);
    EXPECT_TRUE(AxisNear(b, 0, 1, 0));
    EXPECT_TRUE(AxisNear(p, 0, 0, 1));
    EXPECT_TRUE(AxisNear(t, 1, 0, 0));

    // Parallel planes: no intersection, so no axes.
    sub.AxesPBTfpfp(Pole(60, 90), Pole(60, 90), b, p, t, sa, sb, angle);
    EXPECT_EQ(b, DirectionCosines{});
    EXPECT_EQ(t, DirectionCosines{});
}

TEST_F(SlipVectors, PbtAxesOfAFault)
{
    // Alpha is the angle between P and the slip line, measured in the plane of slip and pole: P
    // lies at 30 - 30 = 0 in the reverse case and at 60 + 30 = 90 in the normal one.
    DirectionCosines b{}, p{}, t{};
    // Reverse slip down the dip of 30/090 with alpha 30: P horizontal east-west.
    sub.AxesPBTfps(Pole(30, 90), Cart(30, 90), 30, b, p, t);
    EXPECT_TRUE(VectorNear(p, 1, 0, 0, 2e-4f));
    EXPECT_TRUE(AxisNear(b, 0, 1, 0));
    EXPECT_TRUE(AxisNear(t, 0, 0, 1, 2e-4f));
    // Normal slip up the dip of 60/090 with alpha 30: P vertical.
    sub.AxesPBTfps(Pole(60, 90), Neg(Cart(60, 90)), 30, b, p, t);
    EXPECT_TRUE(AxisNear(p, 0, 0, 1, 2e-4f));
}

TEST_F(SlipVectors, PbtAxesOfShearPlaneAndTensionFracture)
{
    DirectionCosines b{}, p{}, t{}, s{};
    float alpha = 0;
    // Shear plane 60/090 and tension fracture 90/090 (normal east-west).
    DirectionCosines nt = Pole(60, 90);
    sub.cart(0, 270, nt);
    // The fracture normal becomes T. The shear plane's pole is 30/270 and the fracture normal
    // 00/270, so they are 30 degrees apart, which is alpha.
    sub.AxesPBTfptf(Pole(60, 90), nt, b, p, t, s, alpha);
    EXPECT_NEAR(alpha, 30, 1e-3);
    EXPECT_TRUE(AxisNear(b, 0, 1, 0));
    EXPECT_TRUE(AxisNear(t, 1, 0, 0));
    EXPECT_TRUE(AxisNear(p, 0, 0, 1));

    // Normals more than 90 degrees apart: the caller's fracture normal is negated.
    DirectionCosines opposite = Cart(0, 90);
    sub.AxesPBTfptf(Pole(60, 90), opposite, b, p, t, s, alpha);
    EXPECT_NEAR(alpha, 30, 1e-3);
    EXPECT_EQ(opposite, Neg(Cart(0, 90)));
}
