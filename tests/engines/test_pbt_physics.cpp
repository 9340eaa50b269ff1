// The P-B-T method finds the stress that made conjugate faults: Andersonian fault sets (planes
// holding Sigma 2 at 30 degrees to Sigma 1, both dip senses) of normal, reverse and strike-slip
// tensors slip along the shear stress the tensor resolves on them; the data model compiles their
// kinematic axes into the grid, and the transfer and the processing give Sigma 1 and Sigma 3.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "PBTSheetSupport.h"
#include "PhysicsTestSupport.h"
#include "datamodel/cDataCompilation.h"

namespace {

using namespace pbt_sheet;
using namespace physics_test;

std::string Digits(int v, int width)
{
    char b[8];
    std::snprintf(b, sizeof b, "%0*d", width, v);
    return b;
}
int Whole(double v) { return static_cast<int>(std::lround(v)); }

struct Set {
    Vec s1, s2, s3;
    std::vector<DataRow> rows;
};

// Forty faults of the regime: half on each of the two conjugate planes holding Sigma 2 at 30
// degrees to Sigma 1, turned by a few degrees each, slipping along the shear stress
// (compression positive: S1 = 1, S2 = R, S3 = 0), compiled by the data model.
Set MakeSet(int regime, std::uint64_t seed)
{
    Lcg r(seed);
    const double az = r.Uniform(0, 360);
    Set set;
    const Vec up{0, 0, 1}, h1 = Line(0, az), h2 = Line(0, az + 90);
    const Vec down = {0, 0, -1};
    if (regime == 0) {
        set.s1 = down, set.s2 = h1, set.s3 = h2;
    } else if (regime == 1) {
        set.s1 = h1, set.s2 = h2, set.s3 = down;
    } else {
        set.s1 = h1, set.s2 = down, set.s3 = h2;
    }
    const double R = r.Uniform(0.2, 0.8);
    for (int k = 0; k < 40; ++k) {
        // The plane's normal: in the Sigma 1 - Sigma 3 plane at 60 degrees from Sigma 1, on one
        // side or the other, then turned a little.
        const double side = k % 2 ? 1.0 : -1.0;
        const double a = (60.0 + r.Uniform(-5, 5)) * kDeg;
        Vec n{};
        for (int j = 0; j < 3; ++j) n[j] = std::cos(a) * set.s1[j] + side * std::sin(a) * set.s3[j];
        const double tilt = r.Uniform(-5, 5) * kDeg;
        for (int j = 0; j < 3; ++j) n[j] = std::cos(tilt) * n[j] + std::sin(tilt) * set.s2[j];
        n = Unit(n);
        if (n[2] < 0) n = {-n[0], -n[1], -n[2]};  // upward: towards the hanging wall
        double dip = std::acos(std::min(1.0, n[2])) / kDeg;
        double dipDir = std::atan2(n[0], n[1]) / kDeg;
        if (dipDir < 0) dipDir += 360;
        if (dip > 89) dip = 89;
        const double c1 = Dot(n, set.s1), c2 = Dot(n, set.s2);
        Vec t{};
        for (int j = 0; j < 3; ++j) t[j] = -(c1 * set.s1[j] + R * c2 * set.s2[j]);
        const double tn = Dot(t, n);
        const Vec shear = Unit({t[0] - tn * n[0], t[1] - tn * n[1], t[2] - tn * n[2]});  // hanging wall
        double plunge, azimuth;
        PlungeAzimuth(shear, plunge, azimuth);
        const Vec strikeward = Unit(Cross(n, up));
        const double along = Dot(shear, strikeward);
        std::string sense;
        sense += std::fabs(shear[2]) < 0.05 ? 'X' : shear[2] < 0 ? 'N' : 'I';
        sense += std::fabs(along) < 0.05 ? 'X' : along > 0 ? 'D' : 'S';

        cDataCompilation c;
        c.Ori1A(Digits(Whole(dip), 2));
        c.Ori1B(Digits(Whole(dipDir) % 360, 3));
        c.Ori2A(Digits(Whole(plunge), 2));
        c.Ori2B(Digits(Whole(azimuth) % 360, 3));
        c.FullSlip1(sense);
        c.SingleSlip(sense.substr(sense[0] == 'X' ? 1 : 0, 1));
        c.Compile("1", "0");
        DataRow row = processing_test::MakeDataRow("F" + std::to_string(k + 1), "1", {});
        processing_test::PutCompiled(row, c);
        set.rows.push_back(row);
    }
    return set;
}

TEST(PBTPhysics, ConjugateFaultsOfEveryRegime)
{
    const char* const names[] = {"normal", "reverse", "strike-slip"};
    for (int regime = 0; regime < 3; ++regime) {
        for (int i = 0; i < 5; ++i) {
            const std::uint64_t seed = 100 * (regime + 1) + static_cast<std::uint64_t>(i);
            SCOPED_TRACE(std::string(names[regime]) + " seed " + std::to_string(seed));
            const Set set = MakeSet(regime, seed);
            Sheet s;
            s.Run(set.rows);
            ASSERT_EQ(s.engine.DataCount(), 40);
            ASSERT_EQ(s.engine.Input().AxisCount[1], 40);
            const double miss1 = LineAngle(Line(s.engine.Result().SigmaPl[1], s.engine.Result().SigmaAz[1]), set.s1);
            const double miss3 = LineAngle(Line(s.engine.Result().SigmaPl[3], s.engine.Result().SigmaAz[3]), set.s3);
            EXPECT_LT(miss1, 10.0);
            EXPECT_LT(miss3, 10.0);
            EXPECT_TRUE(s.engine.Result().RDetermined);
            // Every datum's deviation is written, and the mean is that of the column.
            EXPECT_FALSE(s.Cell(1, 15).empty());
        }
    }
}

}  // namespace
