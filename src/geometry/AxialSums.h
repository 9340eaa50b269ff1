#pragma once
// Sums of axes (lines without sense, planes through their poles) that do not depend on the order
// of their terms.
//
// An axis has two opposite unit vectors; to add axes, each vector is first turned into the
// half-space of one reference axis that every term shares. Turning each vector towards the sum
// made so far instead makes the result depend on the order: a vector more than 90 degrees from
// a partial sum gets the opposite sign from the one it gets in another order. The reference is a
// principal axis of the orientation tensor (the sum of w v vT) of the same axes, which no order
// changes:
// - the mean of axes takes the tensor's principal axis (largest eigenvalue);
// - the mean of the intersections (vector products) of pairs of axes takes the principal axis of
//   the orientation tensor of the intersections it keeps (a pair closer than the limiting angle
//   is left out, so the least axis of the axes' own tensor would not do);
// - the means about given nuclei take each nucleus.
// Sums and tensors are kept in double precision (a float sum stops growing at 2^24).
#include <array>

#include "geometry/DirectionCosines.h"

namespace axial {

using Vector = std::array<double, 3>;  // east, north, up

// The orientation tensor of weighted axes and its principal axes.
class OrientationTensor {
public:
    void Add(const DirectionCosines& v, double w = 1.0);
    void Add(const Vector& v, double w);
    // Adds a symmetric matrix given by its upper triangle.
    void AddMatrix(double xx, double xy, double xz, double yy, double yz, double zz);
    // Adds unit weights of many single-precision vectors (x, y, z columns of count entries), in
    // several lanes at once: the same products as Add, the additions in another order.
    void AddMany(const float* x, const float* y, const float* z, int count);
    // The unit eigenvectors with decreasing eigenvalues: 0 the principal axis, 2 the least one.
    // The zero tensor gives the zero vector.
    Vector Axis(int k) const;

private:
    double m_[3][3] = {};
};

// The weighted sum of axes, each turned into the half-space of the reference (a term at right
// angles to it keeps its sign; a zero reference turns nothing).
class Resultant {
public:
    explicit Resultant(const Vector& reference = {}) : ref_(reference) {}
    explicit Resultant(const DirectionCosines& reference)
        : ref_{reference[1], reference[2], reference[3]} {}
    void Add(const DirectionCosines& v, double w = 1.0);
    const Vector& Sum() const { return sum_; }
    double Length() const;

private:
    Vector ref_;
    Vector sum_ = {};
};

// The unit vector of s (length len), the zero vector when len is 0.
DirectionCosines Unit(const Vector& s, double len);

// The unit vector of the axis s in one chosen sense, whatever the order and the senses of the
// terms that made it: downward; a horizontal axis (to within the rounding of its terms) is made
// exactly horizontal and points to an azimuth from 0 up to, not including, 180.
DirectionCosines CanonicalUnit(const Vector& s, double len);

// The concentration Ka of n axes of weights summing to sum whose resultant has the given length:
// (n - 2) / (n - n Rm) with Rm = length / sum, so that it depends neither on the unit of the
// weights nor on their scale and equal weights give the value of unweighted data. It is not
// defined, and given as 0, for two axes or fewer and for axes without spread (Rm 1 to within the
// rounding of 32-bit unit vectors).
float Concentration(double n, double sum, double length);

// The dip line of the plane of pole, given dipLine as polevec made it from the pole: a vertical
// plane (horizontal pole), whose dip line is vertical, keeps the pole's azimuth as its dip
// direction, carried (as cart carries the azimuth of a vertical line) in horizontal components
// far below the rounding of its vertical one, so that a mean or constructed vertical plane keeps
// its strike. Any other dip line is returned as it is.
DirectionCosines VerticalPlaneKeepsItsDirection(const DirectionCosines& pole, const DirectionCosines& dipLine);

// True when sum - length is no more than the rounding of 32-bit unit vectors summed (identical
// axes).
bool NoSpread(double sum, double length);

}  // namespace axial
