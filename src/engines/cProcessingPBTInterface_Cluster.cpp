#include "engines/cProcessingPBTInterface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

namespace {

float Rounded(float value, int decimals)
{
    return static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<double>(value), decimals));
}

} // namespace

void cProcessingPBTInterface::AxesDistributionType()
{
    for (int p = 0; p <= 3; ++p)
        if (auto* pct = Ctl<forms::PictureBox>("pctPBT", p)) pct->Visible(true);
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        if (nAxes[s] == 0) continue;  // an empty set keeps the values of the previous run
        int count = 0;
        bool cluster = bAxisCluster[s];
        GirdleClusterDistribution(false, nAxes[s], AxisPl[s], AxisAz[s], AxisW[s], AxisApl[s], AxisAaz[s],
                                  AxisAlen[s], AxisAKa[s], AxisAcca[s], AxisIpl[s], AxisIaz[s], AxisIlen[s],
                                  AxisIKa[s], AxisIcca[s], count, cluster);
        bAxisCluster[s] = cluster;
    }
}

void cProcessingPBTInterface::GirdleClusterDistribution(bool bPoles, int nData, std::span<const float> Or1,
                                                        std::span<const float> Or2,
                                                        std::span<const float> weight, float& lApl,
                                                        float& lAaz, float& lAlen, float& lAKa, float& lAcca,
                                                        float& lIpl, float& lIaz, float& lIlen, float& lIKa,
                                                        float& lIcca, int& lnIntersect, bool& lbCluster)
{
    if (nData <= 1) {
        lbCluster = true;
        return;
    }
    const std::string type = bPoles ? "P" : "L";
    DirectionCosines Vm{};
    oOrvaneSub.axisMean(nData, type, Or1, Or2, weight, Vm, lAlen, lAKa, lAcca);
    oOrvaneSub.circ(Vm, lApl, lAaz);
    lApl = Rounded(lApl, 1);
    lAaz = Rounded(lAaz, 1);
    lAlen = Rounded(lAlen, 2);
    lAKa = Rounded(lAKa, 1);
    lAcca = Rounded(lAcca, 1);

    const float limit = bAutoLimitAngle ? lAcca : sngLimitAngle;
    DirectionCosines Vi{};
    IntersectionMean(nData, type, limit, Or1, Or2, weight, Vi, lIlen, lIKa, lIcca, lnIntersect);
    oOrvaneSub.circ(Vi, lIpl, lIaz);
    lIpl = Rounded(lIpl, 1);
    lIaz = Rounded(lIaz, 1);
    lIlen = Rounded(lIlen, 2);
    lIKa = Rounded(lIKa, 1);
    lIcca = Rounded(lIcca, 1);
    lbCluster = lAlen > lIlen;
}

void cProcessingPBTInterface::IntersectionMean(int n, const std::string& DataType, float sngAngleLimit,
                                               std::span<const float> Pl, std::span<const float> Az,
                                               std::span<const float> weight, DirectionCosines& Vm,
                                               float& Vlen, float& VKa, float& Vcca, int& ij)
{
    auto* bar = Ctl<forms::ProgressBar>("pgbProgress", 4);
    if (bar) {
        bar->Visible(true);
        bar->Min(0.0f);
        bar->Max(static_cast<float>(std::max(n, 0)));
    }
    const int m = std::max(0, std::min({n, static_cast<int>(Pl.size()) - 1, static_cast<int>(Az.size()) - 1,
                                        static_cast<int>(weight.size()) - 1}));
    const bool planes = DataType == "P";

    // Every orientation once as a unit vector; the pair loop reads them from this table.
    struct Axis {
        DirectionCosines v;       // as the geometry gives it
        double x, y, z;           // the same, brought to unit length in double precision
        bool usable;
    };
    std::vector<Axis> U(static_cast<std::size_t>(m) + 1);
    for (int j = 1; j <= m; ++j) {
        Axis& a = U[static_cast<std::size_t>(j)];
        oOrvaneSub.cart(Pl[static_cast<std::size_t>(j)], Az[static_cast<std::size_t>(j)], a.v);
        if (planes) oOrvaneSub.polevec(a.v, a.v);
        const double len = std::sqrt(static_cast<double>(a.v[1]) * a.v[1] + static_cast<double>(a.v[2]) * a.v[2] +
                                     static_cast<double>(a.v[3]) * a.v[3]);
        a.x = len > 0.0 ? a.v[1] / len : 0.0;
        a.y = len > 0.0 ? a.v[2] / len : 0.0;
        a.z = len > 0.0 ? a.v[3] / len : 0.0;
        a.usable = weight[static_cast<std::size_t>(j)] != 0.0f &&
                   !(Pl[static_cast<std::size_t>(j)] == 0.0f && Az[static_cast<std::size_t>(j)] == 0.0f);
    }

    // A pair counts when its axes are at least the limiting angle apart (axes have no sense, so
    // 100 degrees count as 80). The cosine decides at once unless it lies within a margin of the
    // limit that covers the rounding of the angle many times; there the angle itself decides.
    const double cosLimit = std::cos(static_cast<double>(sngAngleLimit) * 3.14159265358979323846 / 180.0);
    constexpr double margin = 1e-5;
    const auto counts = [&](const Axis& a, const Axis& b) {
        const double d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z);
        if (d < cosLimit - margin) return true;
        if (d > cosLimit + margin) return false;
        float angle = 0.0f;
        oOrvaneSub.AngleVector(a.v, b.v, angle);
        if (angle > 90.0f) angle = 180.0f - angle;
        return angle >= sngAngleLimit;
    };

    // The resultant and the pair count are summed in double and 64 bits: a float sum stops
    // growing at 2^24 and the pairs of 70,000 data overflow an int.
    ij = 0;
    long long pairs = 0;
    std::array<double, 4> S{};
    for (int i = 1; i <= m; ++i) {
        if (bar) bar->Value(static_cast<float>(i));
        const Axis& A = U[static_cast<std::size_t>(i)];
        if (!A.usable) continue;
        for (int j = i + 1; j <= m; ++j) {
            const Axis& B = U[static_cast<std::size_t>(j)];
            if (!B.usable || !counts(A, B)) continue;
            DirectionCosines V{};
            oOrvaneSub.vec(A.v, B.v, V);
            const double d = V[1] * S[1] + V[2] * S[2] + V[3] * S[3];
            const double sign = pairs == 0 || d >= 0.0 ? 1.0 : -1.0;
            for (int c = 1; c <= 3; ++c) S[c] += sign * V[c];
            ++pairs;
        }
    }
    ij = static_cast<int>(std::min<long long>(pairs, std::numeric_limits<int>::max()));
    const double R = std::sqrt(S[1] * S[1] + S[2] * S[2] + S[3] * S[3]);
    Vm = R > 0.0 ? MakeDirectionCosines(static_cast<float>(S[1] / R), static_cast<float>(S[2] / R),
                                        static_cast<float>(S[3] / R))
                 : DirectionCosines{};
    // With no counted pair the intersections have no length (and a cone of 90 degrees).
    const double count = static_cast<double>(pairs);
    Vlen = pairs > 0 ? static_cast<float>(R / count) : 0.0f;
    VKa = count - R != 0.0 ? static_cast<float>((count - 2.0) / (count - R)) : 0.0f;
    Vcca = oOrvaneFunctions.DEG(oOrvaneFunctions.ACOS(Vlen));
}
