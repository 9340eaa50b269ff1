#pragma once

#include <span>

// The fixed counting grid of the right dihedron method: 384 lines of the lower hemisphere,
// the centres of a 1/11 square lattice on the unit equal-area net, held as constants.
// Node k has an azimuth (radians, clockwise from north, 0 to 2*pi) and a plunge (radians,
// downward positive, 0 to pi/2). Nodes run by rows from north to south and, within a row,
// from west to east, except that the last two nodes of the row at y = -19/22 are stored
// east before west (node 377 is the centre (11/22, -19/22)).
class cGridData {
public:
    static constexpr int NodeCount = 384;

    // Writes, for k = 1 to 384 in order, the azimuth of node k into ddgrad[k] and then its
    // plunge into dgrad[k]. Index 0 is never written. An array too short for index k throws
    // std::out_of_range once the nodes before k have been written.
    void LoadGrid(std::span<float> ddgrad, std::span<float> dgrad) const;
};
