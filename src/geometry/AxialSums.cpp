/*
 * Sums directions as axes, where a vector and its opposite count alike. The tensor gathers
 * weighted products of components, and its axes come from diagonalising a copy of it. The
 * resultant instead turns each vector to the side of a reference before adding, so its length
 * measures how closely the data agree. Sums are kept in double precision, and the unit functions
 * bring a sum back to 32-bit cosines. The concentration at the end compares the sum of weights
 * with the resultant's length.
 */
#include "geometry/AxialSums.h"

#include "geometry/AngleUnits.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace axial {

namespace {

// Below this share of its length a component of a mean axis is rounding of its terms, unit
// vectors of 32-bit components.
constexpr double kRoundingShare = 4.0 * FLT_EPSILON;

// Direction cosines are indexed from 1, a Vector from 0.
double Dot(const DirectionCosines& v, const Vector& r) {
    return static_cast<double>(v[1]) * r[0] + static_cast<double>(v[2]) * r[1] +
           static_cast<double>(v[3]) * r[2];
}

// Eigenvalues and unit eigenvectors (columns of e) of the symmetric matrix a by cyclic Jacobi
// rotations. The same matrix always gives the same vectors.
void Jacobi(double a[3][3], double e[3][3], double values[3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i][j] = i == j ? 1.0 : 0.0;
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double off = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
        const double diag = std::fabs(a[0][0]) + std::fabs(a[1][1]) + std::fabs(a[2][2]);
        // The relative test ends the sweeps once the rest is below double rounding; the absolute
        // one covers matrices that are almost zero.
        if (off == 0.0 || off <= 1e-300 || off <= diag * 1e-18) break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0.0) continue;
                // An element too small to change either diagonal element is rounding: dropped.
                const double g = 100.0 * std::fabs(a[p][q]);
                if (std::fabs(a[p][p]) + g == std::fabs(a[p][p]) && std::fabs(a[q][q]) + g == std::fabs(a[q][q])) {
                    a[p][q] = a[q][p] = 0.0;
                    continue;
                }
                const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
                // The smaller root of t*t + 2*theta*t - 1 = 0, so no rotation exceeds 45 degrees.
                // With both diagonal elements 2 and a[p][q] 1, theta is 0 and t is 1, and the
                // diagonal becomes 1 and 3.
                const double t = (theta >= 0.0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < 3; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                // Zero in exact arithmetic; set so that rounding left here does not feed later
                // rotations.
                a[p][q] = a[q][p] = 0.0;
                // The same rotation applied to the columns of e keeps column i paired with
                // a[i][i].
                for (int k = 0; k < 3; ++k) {
                    const double ekp = e[k][p], ekq = e[k][q];
                    e[k][p] = c * ekp - s * ekq;
                    e[k][q] = s * ekp + c * ekq;
                }
            }
    }
    for (int i = 0; i < 3; ++i) values[i] = a[i][i];
}

}  // namespace

void OrientationTensor::Add(const DirectionCosines& v, double w) {
    const double x[3] = {v[1], v[2], v[3]};
    // Only the upper triangle is summed; Axis mirrors it. The products are the same for v and -v,
    // so the sense of a datum has no effect.
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) m_[i][j] += w * x[i] * x[j];
}

void OrientationTensor::Add(const Vector& v, double w) {
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) m_[i][j] += w * v[i] * v[j];
}

void OrientationTensor::AddMatrix(double xx, double xy, double xz, double yy, double yz, double zz) {
    m_[0][0] += xx;
    m_[0][1] += xy;
    m_[0][2] += xz;
    m_[1][1] += yy;
    m_[1][2] += yz;
    m_[2][2] += zz;
}

void OrientationTensor::AddMany(const float* x, const float* y, const float* z, int count) {
    // Kept in registers, four lanes per element: an addition into the tensor held in memory waits
    // for the one before it.
    constexpr int L = 4;
    double xx[L] = {}, xy[L] = {}, xz[L] = {}, yy[L] = {}, yz[L] = {}, zz[L] = {};
    // Datum i into lane l.
    const auto add = [&](int l, int i) {
        const double a = x[i], b = y[i], c = z[i];
        xx[l] += a * a;
        xy[l] += a * b;
        xz[l] += a * c;
        yy[l] += b * b;
        yz[l] += b * c;
        zz[l] += c * c;
    };
    int k = 0;
    for (; k + L <= count; k += L)
        for (int l = 0; l < L; ++l) add(l, k + l);
    // The rest, at most three data, goes to lanes 0 to 2: with count 10, data 8 and 9 go to lanes
    // 0 and 1.
    for (int l = 0; k < count; ++k, ++l) add(l, k);
    const auto total = [](const double (&v)[L]) { return (v[0] + v[1]) + (v[2] + v[3]); };
    m_[0][0] += total(xx);
    m_[0][1] += total(xy);
    m_[0][2] += total(xz);
    m_[1][1] += total(yy);
    m_[1][2] += total(yz);
    m_[2][2] += total(zz);
}

Vector OrientationTensor::Axis(int k) const {
    double a[3][3], e[3][3], values[3];
    // Jacobi overwrites its matrix, so it gets a full copy and m_ can go on collecting.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = i <= j ? m_[i][j] : m_[j][i];
    Jacobi(a, e, values);
    int order[3] = {0, 1, 2};
    // Largest eigenvalue first; the stable sort keeps equal ones in column order, so ties resolve
    // the same way each time.
    std::stable_sort(order, order + 3, [&](int x, int y) { return values[x] > values[y]; });
    const int c = order[std::clamp(k, 0, 2)];
    Vector v{e[0][c], e[1][c], e[2][c]};
    // Without this an empty tensor would give a column of the identity matrix as if it were a real
    // axis.
    if (values[order[0]] == 0.0) return Vector{};
    return v;
}

void Resultant::Add(const DirectionCosines& v, double w) {
    // A datum perpendicular to the reference keeps its own sign.
    const double sign = Dot(v, ref_) < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i) sum_[static_cast<std::size_t>(i)] += sign * (w * v[static_cast<std::size_t>(i) + 1]);
}

double Resultant::Length() const {
    return std::sqrt(sum_[0] * sum_[0] + sum_[1] * sum_[1] + sum_[2] * sum_[2]);
}

DirectionCosines Unit(const Vector& s, double len) {
    if (len > 0.0)
        return MakeDirectionCosines(static_cast<float>(s[0] / len), static_cast<float>(s[1] / len),
                                    static_cast<float>(s[2] / len));
    return DirectionCosines{};
}

// Picks one of an axis's two senses: z negative, or for a horizontal axis x positive, or y when x
// is zero too. So (0.6, 0, 0.8) with length 1 becomes (-0.6, 0, -0.8). Components within rounding
// count as zero, otherwise noise in z would decide the sense of a horizontal axis.
DirectionCosines CanonicalUnit(const Vector& s, double len) {
    if (!(len > 0.0)) return DirectionCosines{};
    Vector u = s;
    bool turn = false;
    if (std::fabs(u[2]) <= kRoundingShare * len) {
        u[2] = 0.0;
        turn = u[0] < -kRoundingShare * len || (std::fabs(u[0]) <= kRoundingShare * len && u[1] < 0.0);
    } else {
        turn = u[2] > 0.0;
    }
    if (turn)
        for (double& c : u) c = -c;
    return Unit(u, len);
}

DirectionCosines VerticalPlaneKeepsItsDirection(const DirectionCosines& pole, const DirectionCosines& dipLine) {
    const double hx = pole[1], hy = pole[2];
    const double h = std::sqrt(hx * hx + hy * hy);
    // Only an exactly vertical line is replaced, and only when the pole has a horizontal part to
    // take the heading from.
    if (!(h > 0.0) || dipLine[1] != 0.0f || dipLine[2] != 0.0f || dipLine[3] == 0.0f) return dipLine;
    // Not zero, because kPi is slightly below pi: about 4.9e-12, enough to carry a heading while
    // the line stays vertical for practical purposes.
    const double residue = std::cos(AngleUnits::Radians(90.0f));
    return MakeDirectionCosines(static_cast<float>(residue * hx / h), static_cast<float>(residue * hy / h), -1.0f);
}

bool NoSpread(double sum, double length) {
    return std::fabs(sum - length) <= 4.0 * FLT_EPSILON * std::fabs(sum);
}

// With unit weights sum equals n and this is (n - 2) / (n - length): ten data with length 9 give
// 8. The result is 0 where no estimate exists: two data or fewer, no weight, or no spread, where
// the divisor would be nothing but rounding.
float Concentration(double n, double sum, double length) {
    if (!(n > 2.0) || !(sum > 0.0) || NoSpread(sum, length)) return 0.0f;
    return static_cast<float>((n - 2.0) * sum / (n * (sum - length)));
}

}  // namespace axial
