// The stress ratio of a right dihedron solution from the counts at its nodes.
#include "engines/cDiederComputation.h"

#include <cmath>
#include <limits>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"

void cDiederComputation::Rdetermination(const NodeGrid& grid, std::span<const float> Opls,
                                        std::span<const float> Oazs, std::span<const float> Gcount, float Min,
                                        float Max, float& CountInt, float& R)
{
    const auto& NodeAzimuth = grid.Azimuth;
    const auto& NodePlunge = grid.Plunge;
    cOrvaneFunctions oFunctions;
    // Count at Sigma 2: the first node, in node order, closer than 7 in the plane of azimuth
    // and plunge (azimuths do not wrap), else the nearest node (the first among equals).
    float c2 = 0.0f;
    if (Opls.size() > 2 && Oazs.size() > 2) {
        const float az2 = Oazs[2], pl2 = Opls[2];
        int chosen = 0;
        float nearest = std::numeric_limits<float>::max();
        for (int g = 1; g <= NodeCount; ++g) {
            const float dAz = oFunctions.DEG(NodeAzimuth[g]) - az2;
            const float dPl = oFunctions.DEG(NodePlunge[g]) - pl2;
            const float d = std::sqrt(dAz * dAz + dPl * dPl);
            if (d < 7.0f) {
                chosen = g;
                break;
            }
            if (d < nearest) {
                nearest = d;
                chosen = g;
            }
        }
        if (chosen > 0 && static_cast<std::size_t>(chosen) < Gcount.size()) c2 = Gcount[chosen];
    }

    const float c1 = Min, c3 = Max;
    if (c2 <= c1) {
        R = 1.0f;
    } else {
        const float d = c3 - c1;
        if (d <= 0.0f)
            R = 0.0f;
        else
            R = static_cast<float>(mOrvaneMain::RoundHalfEven((c3 - c2) / d, 2));
    }
    CountInt = c2;
}
