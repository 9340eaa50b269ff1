#pragma once
// Axes binned into cells on the sphere, for sums over the pairs of axes at least a limiting angle
// apart when the axes are too many to visit every pair.
//
// An axis has no sense: each is folded into the upper hemisphere (a horizontal one towards
// north, a horizontal east-west one towards east) before it is binned. The hemisphere is cut into
// rings of equal width about the vertical and each ring into cells about as long as the rings
// are wide; the width is chosen from the data, so that the occupied cells are about as many as
// asked whether the axes are spread or clustered. Each occupied cell keeps its members (a run of
// the axes in cell order), their mean axis and its radius: the largest angle between a member and
// the mean axis. Angles between axes are axial (0 to 90 degrees), in radians.
#include <vector>

#include "geometry/AxialSums.h"

class AxisCells {
public:
    // units: unit vectors of the axes. cells: the number of occupied cells aimed at.
    AxisCells(const std::vector<axial::Vector>& units, int cells);

    int Count() const { return static_cast<int>(mx_.size()); }
    // The axes in cell order (indexes into units; in their own order within a cell).
    const std::vector<int>& Order() const { return order_; }
    // The members of cell c: Order()[Begin(c)] to Order()[End(c) - 1].
    int Begin(int c) const { return start_[static_cast<std::size_t>(c)]; }
    int End(int c) const { return start_[static_cast<std::size_t>(c) + 1]; }
    int Members(int c) const { return End(c) - Begin(c); }
    axial::Vector Mean(int c) const
    {
        const auto k = static_cast<std::size_t>(c);
        return {mx_[k], my_[k], mz_[k]};
    }
    double Radius(int c) const { return radius_[static_cast<std::size_t>(c)]; }
    // The width of the rings chosen.
    double Width() const { return width_; }

    // A band of angles about a limit: a pair of axes at least Beyond apart surely counts, one at
    // most Within apart surely does not; in between each pair decides for itself.
    struct Band {
        Band(double beyond, double within);
        double beyond, within;
        double cosBeyond, sinBeyond, cosWithin, sinWithin;
    };
    // The cells b >= a whose every pair of members with cell a (pairs of distinct members when
    // b is a) lies beyond the band (beyond), and those with some pairs in or on each side of it
    // (straddle); the other cells lie wholly within it.
    void Relate(int a, const Band& band, std::vector<int>& beyond, std::vector<int>& straddle) const;

private:
    std::vector<int> order_;
    std::vector<int> start_;
    std::vector<double> mx_, my_, mz_;  // the unit mean axis of each cell
    std::vector<double> radius_, cosRadius_, sinRadius_;
    double width_ = 0.0;
};
