#pragma once
// Vectors for physics tests that make their data from a known tensor: lines by plunge and
// azimuth (east, north, up), their products and angles, and a small random generator that gives
// the same numbers on every machine.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace physics_test {

using Vec = std::array<double, 3>;  // east, north, up
constexpr double kDeg = 3.14159265358979 / 180.0;

struct Lcg {
    std::uint64_t s;
    explicit Lcg(std::uint64_t seed) : s(seed * 2862933555777941757ULL + 3037000493ULL) {}
    double Uniform(double lo, double hi)
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(s >> 11) / 9007199254740992.0;
    }
};

inline Vec Line(double plunge, double azimuth)
{
    return {std::cos(plunge * kDeg) * std::sin(azimuth * kDeg), std::cos(plunge * kDeg) * std::cos(azimuth * kDeg),
            -std::sin(plunge * kDeg)};
}
inline double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Vec Unit(const Vec& a)
{
    const double l = std::sqrt(Dot(a, a));
    return {a[0] / l, a[1] / l, a[2] / l};
}
// Angle between two lines (0 to 90 degrees).
inline double LineAngle(const Vec& a, const Vec& b)
{
    return std::acos(std::min(1.0, std::fabs(Dot(Unit(a), Unit(b))))) / kDeg;
}
// Plunge and azimuth of the downward end of a line.
inline void PlungeAzimuth(Vec v, double& plunge, double& azimuth)
{
    if (v[2] > 0) v = {-v[0], -v[1], -v[2]};
    plunge = std::asin(std::min(1.0, -v[2])) / kDeg;
    azimuth = std::atan2(v[0], v[1]) / kDeg;
    if (azimuth < 0) azimuth += 360;
}

}  // namespace physics_test
