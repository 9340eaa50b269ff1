/*
 * Tests the counting against synthetic faults whose stress axes are known beforehand. For each of
 * three stress regimes the test builds perpendicular axes, derives the slip on 40 planes from the
 * resolved shear stress, and feeds these to an engine. The counts are then read at the grid nodes
 * nearest to Sigma 1 and Sigma 3, where they must be low and high respectively. Vectors are east,
 * north, up, and angles are in degrees except for the engine's nodes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DihedraTestSupport.h"

namespace {

using Vec = std::array<double, 3>; // east, north, up

constexpr double kDeg = M_PI / 180.0;

// Plunge is positive downwards, hence the negative up component: plunge 90 gives (0, 0, -1).
Vec Line(double plunge, double azimuth)
{
    return {std::cos(plunge * kDeg) * std::sin(azimuth * kDeg),
            std::cos(plunge * kDeg) * std::cos(azimuth * kDeg), -std::sin(plunge * kDeg)};
}
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The vector must not be zero, as its length is the divisor.
Vec Unit(const Vec& a)
{
    const double l = std::sqrt(Dot(a, a));
    return {a[0] / l, a[1] / l, a[2] / l};
}
// Expects a unit vector. An upward one is reversed, so the sense of movement is lost here and must
// be read from the original vector. The min keeps rounding from pushing asin out of its domain.
void PlungeAzimuth(Vec v, double& plunge, double& azimuth)
{
    if (v[2] > 0) v = {-v[0], -v[1], -v[2]};
    plunge = std::asin(std::min(1.0, -v[2])) / kDeg;
    azimuth = std::atan2(v[0], v[1]) / kDeg;
    if (azimuth < 0) azimuth += 360;
}

struct Tensor {
    const char* regime;
    double s1Plunge, s1Azimuth; // Sigma 1
    double s3Plunge, s3Azimuth; // Sigma 3, made perpendicular to Sigma 1
    double R;
};

// Adds 40 faults of varied orientation, each slipping along the shear stress resolved on its
// plane by the tensor (compression positive, S1 = 1, S3 = 0, S2 = R).
void AddFaults(DihedraEngine& e, const Vec& s1, const Vec& s2, const Vec& s3, double R)
{
    int added = 0;
    // k also advances past rejected planes, so the loop ends on the number of faults added, not
    // tried.
    for (int k = 0; added < 40; ++k) {
        const double dip = 20 + std::fmod(k * 23.0, 68.0);
        const double dipDir = std::fmod(k * 47.0 + 11.0, 360.0);
        // Upward normal, pointing into the hanging wall.
        const Vec n = {std::sin(dip * kDeg) * std::sin(dipDir * kDeg),
                       std::sin(dip * kDeg) * std::cos(dipDir * kDeg), std::cos(dip * kDeg)};
        // Traction exerted by the hanging wall on the footwall, tension positive.
        const double c1 = Dot(n, s1), c2 = Dot(n, s2), c3 = Dot(n, s3);
        Vec t{};
        // The minus sign turns compression-positive stresses into a tension-positive traction.
        // Each axis enters twice in its term, so reversing an axis changes nothing.
        for (int j = 0; j < 3; ++j) t[j] = -(1.0 * c1 * s1[j] + R * c2 * s2[j] + 0.0 * c3 * s3[j]);
        const double tn = Dot(t, n);
        Vec shear = {t[0] - tn * n[0], t[1] - tn * n[1], t[2] - tn * n[2]};
        if (std::sqrt(Dot(shear, shear)) < 0.05) continue; // too little shear to define a slip
        shear = Unit(shear);
        double plunge, azimuth;
        PlungeAzimuth(shear, plunge, azimuth);
        // PlungeAzimuth took its vector by value, so shear still has its original sign.
        const bool normal = shear[2] < 0; // the hanging wall moves down
        e.Add(static_cast<float>(dip), static_cast<float>(dipDir),
              static_cast<float>(std::max(0.01, plunge)), static_cast<float>(azimuth),
              normal ? "NX" : "IX", 2);
        ++added;
    }
}

int NearestNode(const DihedraEngine& e, const Vec& axis)
{
    int best = 0;
    double bestCos = -1;
    for (int k = 1; k <= 384; ++k) {
        // An axis has no sense, so the absolute cosine is compared. Nodes are in radians and Line
        // expects degrees, hence the division.
        const double c = std::fabs(Dot(Line(e.NodePlunges()[k] / kDeg, e.NodeAzimuths()[k] / kDeg), axis));
        if (c > bestCos) {
            bestCos = c;
            best = k;
        }
    }
    return best;
}

TEST(DihedraPhysics, CountsAreLowAtSigma1AndHighAtSigma3)
{
    const Tensor tensors[] = {
        {"normal", 85, 20, 5, 110, 0.5},
        {"reverse", 5, 130, 85, 310, 0.4},
        {"strike-slip", 3, 45, 8, 135, 0.6},
    };
    for (const Tensor& t : tensors) {
        SCOPED_TRACE(t.regime);
        const Vec s1 = Line(t.s1Plunge, t.s1Azimuth);
        const Vec h = Line(t.s3Plunge, t.s3Azimuth);
        const double d = Dot(h, s1);
        // Removes the part of h along Sigma 1. For the normal regime the given lines have a dot
        // product of about 0.087, so they are not quite perpendicular as listed.
        const Vec s3 = Unit({h[0] - d * s1[0], h[1] - d * s1[1], h[2] - d * s1[2]});
        const Vec s2 = Unit(Cross(s1, s3));

        DihedraEngine e;
        ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = false; });
        e.Weighted(false);
        AddFaults(e, s1, s2, s3, t.R);
        ASSERT_EQ(e.DataCount(), 40);
        const auto g = e.Counts();
        const int n1 = NearestNode(e, s1), n3 = NearestNode(e, s3);
        // The nearest node is not the axis itself, so the counts are held to bounds rather than
        // exact values.
        EXPECT_LE(g[n1], 20.0f) << "node " << n1;
        EXPECT_GE(g[n3], 80.0f) << "node " << n3;
    }
}

} // namespace
