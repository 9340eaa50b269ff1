// The right dihedron method finds the stress that made the data: faults slipping along the shear
// stress a known tensor resolves on them, typed in whole degrees, go through the worksheet's
// grid, the transfer and the processing; Sigma 1 and Sigma 3 come out near the truth.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "DihedraSheetSupport.h"
#include "PhysicsTestSupport.h"

namespace {

using namespace dihedra_sheet;
using namespace physics_test;

// A tensor of the regime, its axes turned by a random amount, and 40 faults slipping along the
// shear stress it resolves on them (compression positive: S1 = 1, S2 = R, S3 = 0).
struct Set {
    Vec s1, s3;
    std::vector<DataRow> rows;
};

Set MakeSet(int regime, std::uint64_t seed)
{
    Lcg r(seed);
    // Principal axes: the vertical one per regime, the others horizontal, then tilted.
    const double az = r.Uniform(0, 360), tilt = r.Uniform(0, 12), tiltAz = r.Uniform(0, 360);
    const Vec vertical = Unit({std::sin(tilt * kDeg) * std::sin(tiltAz * kDeg),
                               std::sin(tilt * kDeg) * std::cos(tiltAz * kDeg), -std::cos(tilt * kDeg)});
    Vec h = Line(0, az);
    h = Unit({h[0] - Dot(h, vertical) * vertical[0], h[1] - Dot(h, vertical) * vertical[1],
              h[2] - Dot(h, vertical) * vertical[2]});
    const Vec other = Unit(Cross(vertical, h));
    Set set;
    Vec s2;
    if (regime == 0) { // normal
        set.s1 = vertical, s2 = h, set.s3 = other;
    } else if (regime == 1) { // reverse
        set.s1 = h, s2 = other, set.s3 = vertical;
    } else { // strike-slip
        set.s1 = h, s2 = vertical, set.s3 = other;
    }
    const double R = r.Uniform(0.15, 0.85);
    int k = 0;
    while (static_cast<int>(set.rows.size()) < 40) {
        const double dip = r.Uniform(15, 85), dipDir = r.Uniform(0, 360);
        const Vec n = {std::sin(dip * kDeg) * std::sin(dipDir * kDeg), std::sin(dip * kDeg) * std::cos(dipDir * kDeg),
                       std::cos(dip * kDeg)};
        const double c1 = Dot(n, set.s1), c2 = Dot(n, s2);
        Vec t{};
        for (int j = 0; j < 3; ++j) t[j] = -(c1 * set.s1[j] + R * c2 * s2[j]);
        const double tn = Dot(t, n);
        Vec shear = {t[0] - tn * n[0], t[1] - tn * n[1], t[2] - tn * n[2]};
        if (std::sqrt(Dot(shear, shear)) < 0.1) continue; // too little shear to slip
        shear = Unit(shear);
        double plunge, azimuth;
        PlungeAzimuth(shear, plunge, azimuth);
        const bool normal = shear[2] < 0; // the hanging wall moves down
        const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
        set.rows.push_back(Fault("F" + std::to_string(++k), whole(dip), whole(dipDir) % 360, whole(plunge),
                                 whole(azimuth) % 360, normal ? "NX" : "IX"));
    }
    return set;
}

TEST(DihedraSheetPhysics, Sigma1AndSigma3FromFaultsOfEveryRegime)
{
    const char* const names[] = {"normal", "reverse", "strike-slip"};
    for (int regime = 0; regime < 3; ++regime) {
        SCOPED_TRACE(names[regime]);
        std::vector<double> misses;
        for (int i = 0; i < 90; ++i) {
            const std::uint64_t seed = 1000 * (regime + 1) + i;
            const Set set = MakeSet(regime, seed);
            Sheet s;
            ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
            s.Load(set.rows, true);
            ASSERT_EQ(s.engine.DataCount(), 40);
            const double miss1 = LineAngle(Line(s.engine.Result().Opls[1], s.engine.Result().Oazs[1]), set.s1);
            const double miss3 = LineAngle(Line(s.engine.Result().Opls[3], s.engine.Result().Oazs[3]), set.s3);
            const double miss = std::max(miss1, miss3);
            // A miss beyond 30 degrees is allowed in 5 % of the sets; it is listed.
            if (miss > 30) std::printf("%s set, seed %llu: misses by %.1f degrees\n", names[regime],
                                       static_cast<unsigned long long>(seed), miss);
            misses.push_back(miss);
        }
        std::sort(misses.begin(), misses.end());
        const auto within30 = std::count_if(misses.begin(), misses.end(), [](double m) { return m <= 30; });
        EXPECT_GE(within30, 86) << "at least 95 % of the sets within 30 degrees";
        const double median = (misses[44] + misses[45]) / 2;
        std::printf("%s sets: %d of 90 within 30 degrees, median miss %.1f degrees\n", names[regime],
                    static_cast<int>(within30), median);
        EXPECT_LE(median, 10.0) << "median miss";
    }
}

} // namespace
