#pragma once
// The pairs of a set of axes that lie at least a limiting angle apart, and the unit vector
// product of each such pair, made a block at a time in the order of the pairs (i < j, by i then
// j). The axes are held as columns (a structure of arrays), so that the angle test and the
// products of one axis against a run of others use the processor's vector instructions where it
// has them. Every value is computed with the operations, order and precision of one pair at a
// time: the cosine |a.b| in double from the axes brought to unit length in double, the product
// in double from the single-precision cosines, rounded to single precision and divided by its
// length (computed in double, rounded to single precision) unless that length is 0.

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "geometry/DirectionCosines.h"

class cIntersectionPairs {
public:
    // Products of one block, in pair order: their x, y and z (single precision) and their count.
    struct Block {
        const float* x;
        const float* y;
        const float* z;
        int count;
    };

    // The widest vector instructions the pair loops use: all the processor has, at most AVX2, or
    // none. The paths give the same products; the sums of the vector paths are the same to the
    // bit, that of the path without them differs by the rounding of the additions. For comparing
    // the paths; it holds for every set of pairs until it is changed.
    enum class Vectors { Widest, Avx2, Scalar };
    static void LimitVectors(Vectors widest);

    void Reserve(std::size_t n);
    // Adds an axis given by its direction cosines (slots 1 to 3).
    void Add(const DirectionCosines& v);
    std::size_t Count() const { return vx_.size(); }
    // The axis as it was added.
    DirectionCosines Axis(std::size_t i) const { return MakeDirectionCosines(vx_[i], vy_[i], vz_[i]); }

    // Visits every pair (a, b), a < b, of the axes added (indexes from 0). A pair counts when its
    // cosine |a.b| is below cosLow, not when above cosHigh, and as near(a, b) answers in between.
    // outer(a) runs before the pairs of axis a and ends the visit when it answers false (Visit
    // then answers false). block receives the products of the counted pairs, in pair order, a
    // block at a time; a block never spans two axes a.
    bool Visit(double cosLow, double cosHigh, const std::function<bool(int, int)>& near,
               const std::function<bool(int)>& outer, const std::function<void(const Block&)>& block) const;

    // The sum of the products of the counted pairs, each turned into the half-space of ref (a
    // product whose dot product with ref, in double, is negative is subtracted; one at right
    // angles to it keeps its sign), in double, and the number of counted pairs.
    struct Sum {
        double x = 0.0, y = 0.0, z = 0.0;
        long long count = 0;
    };
    // Visits the pairs as Visit does and adds their products into sum: the products and the
    // signs are those Visit hands on, the additions run in several lanes at once (the sum may
    // differ from one made in pair order by the rounding of double additions, and is the same
    // whether or not the products are gathered). block, when given, also receives the products
    // as Visit hands them on. Answers as Visit does.
    bool Accumulate(double cosLow, double cosHigh, const std::array<double, 3>& ref,
                    const std::function<bool(int, int)>& near, const std::function<bool(int)>& outer, Sum& sum,
                    const std::function<void(const Block&)>* block = nullptr) const;

    // The pairs (a, b) with b from b0 to b1 - 1 (a < b0) that count as Accumulate counts them,
    // summed through their axes b: the product a x b has the squared length q = 1 - (a.b)^2, so
    // the sum of the unit products is a x (the sum of b / sqrt q) and the sum of their outer
    // products C (the sum of b bT / q) CT, C the matrix of the product with a. A product lies in
    // the half-space of ref as b.(ref x a) says. Unlike Accumulate, no product is rounded to
    // single precision.
    struct AxisSums {
        double xx = 0.0, xy = 0.0, xz = 0.0, yy = 0.0, yz = 0.0, zz = 0.0;  // of b bT / q
        double x = 0.0, y = 0.0, z = 0.0;  // of b / sqrt q, each turned into the half-space of ref
        long long count = 0;
    };
    // Sums b bT / q when ref is null, the turned b / sqrt q otherwise.
    void SumAgainst(int a, int b0, int b1, double cosLow, double cosHigh, const std::function<bool(int, int)>& near,
                    const std::array<double, 3>* ref, AxisSums& out) const;
    // The axis as a unit vector in double.
    std::array<double, 3> Unit(std::size_t i) const { return {x_[i], y_[i], z_[i]}; }

private:
    std::vector<double> x_, y_, z_;  // unit length in double
    std::vector<float> vx_, vy_, vz_;  // as added
    std::vector<double> dx_, dy_, dz_;  // as added, in double
};
