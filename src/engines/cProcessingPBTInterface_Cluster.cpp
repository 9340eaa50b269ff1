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
    cOrvaneSub::IntersectionVisit visit;
    if (bar) visit.Progress = [bar](int i) { bar->Value(static_cast<float>(i)); };
    oOrvaneSub.IntersectionMean(n, DataType, sngAngleLimit, Pl, Az, weight, Vm, Vlen, VKa, Vcca, ij, visit);
}
