#pragma once
// Vectors for physics tests that make their data from a known tensor: lines by plunge and
// azimuth (east, north, up), their products and angles, and a small random generator that gives
// the same numbers on every machine.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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

// ---- Axial statistics of known answer ----------------------------------------------------------

using Tensor = std::array<Vec, 3>;

// The orientation tensor (sum of w v vT) of unit vectors.
template <class Vectors, class Weights>
Tensor OrientationTensor(const Vectors& v, const Weights& w)
{
    Tensor t{};
    for (std::size_t k = 0; k < v.size(); ++k) {
        const Vec u = Unit(v[k]);
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) t[i][j] += w[k] * u[i] * u[j];
    }
    return t;
}

// The eigenvector of the largest eigenvalue of a symmetric positive semi-definite tensor, by
// power iteration (independent of the program's own solver); with least, that of the smallest
// (the largest of trace I - t).
inline Vec PrincipalEigenvector(Tensor t, bool least = false)
{
    if (least) {
        const double trace = t[0][0] + t[1][1] + t[2][2];
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) t[i][j] = (i == j ? trace : 0.0) - t[i][j];
    }
    Vec x = Unit(Vec{0.31, 0.47, 0.83});
    for (int k = 0; k < 20000; ++k) {
        Vec y{};
        for (std::size_t i = 0; i < 3; ++i) y[i] = t[i][0] * x[0] + t[i][1] * x[1] + t[i][2] * x[2];
        x = Unit(y);
    }
    return x;
}

// The weighted mean of axes as the textbook takes it: every vector turned towards the principal
// eigenvector e of their orientation tensor, then summed. Gives the unit mean and Rm.
template <class Vectors, class Weights>
Vec SignedMean(const Vectors& v, const Weights& w, const Vec& e, double& rm)
{
    Vec s{};
    double total = 0;
    for (std::size_t k = 0; k < v.size(); ++k) {
        const Vec u = Unit(v[k]);
        const double sign = Dot(u, e) < 0 ? -1.0 : 1.0;
        for (std::size_t i = 0; i < 3; ++i) s[i] += sign * w[k] * u[i];
        total += w[k];
    }
    rm = std::sqrt(Dot(s, s)) / total;
    return Unit(s);
}

// A unit vector drawn from a Fisher distribution of concentration kappa about a mean line.
inline Vec FisherVector(Lcg& g, const Vec& mean, double kappa)
{
    const double u = g.Uniform(0, 1);
    const double c = 1 + std::log(u + (1 - u) * std::exp(-2 * kappa)) / kappa;
    const double s = std::sqrt(std::max(0.0, 1 - c * c));
    const double phi = g.Uniform(0, 2 * 3.14159265358979);
    const Vec a = Unit(std::fabs(mean[2]) < 0.9 ? Cross(mean, Vec{0, 0, 1}) : Cross(mean, Vec{1, 0, 0}));
    const Vec b = Cross(mean, a);
    return Unit(Vec{c * mean[0] + s * (std::cos(phi) * a[0] + std::sin(phi) * b[0]),
                    c * mean[1] + s * (std::cos(phi) * a[1] + std::sin(phi) * b[1]),
                    c * mean[2] + s * (std::cos(phi) * a[2] + std::sin(phi) * b[2])});
}

// Axes along an arc of the great circle normal to axis: from angle `from` over `arc` degrees
// (measured from the circle's horizontal line), scattered by up to spread degrees off it.
inline Vec ArcVector(Lcg& g, const Vec& axis, double from, double arc, double spread)
{
    const Vec a = Unit(Cross(axis, Vec{0, 0, 1}));
    const Vec b = Cross(axis, a);
    const double phi = (from + g.Uniform(0, arc)) * kDeg, tilt = g.Uniform(-spread, spread) * kDeg;
    Vec p{};
    for (std::size_t k = 0; k < 3; ++k)
        p[k] = std::cos(tilt) * (std::cos(phi) * a[k] + std::sin(phi) * b[k]) + std::sin(tilt) * axis[k];
    return p;
}

// A permutation of 0..n-1 drawn from g.
inline std::vector<std::size_t> Shuffled(Lcg& g, std::size_t n)
{
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    for (std::size_t i = n; i > 1; --i) std::swap(order[i - 1], order[static_cast<std::size_t>(g.Uniform(0, 1) * i) % i]);
    return order;
}

}  // namespace physics_test
