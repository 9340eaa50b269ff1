#include "engines/cProcessingPBTInterface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/ProgressBar.h"

namespace {

float Rounded(float value, int decimals)
{
    return static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<double>(value), decimals));
}

} // namespace

PbtOptions cProcessingPBTInterface::ClusterOptions() const
{
    PbtOptions o;
    o.LimitAngle = mSettings.Stat.LimitAngle;
    o.AutoLimitAngle = mSettings.Stat.AutoLimitAngle;
    // The count of each set's pairs shows on the tab's progress bar.
    if (auto* bar = mSurfaces.Progress) {
        o.ProgressStart = [bar](int n) {
            bar->Visible(true);
            bar->Min(0.0f);
            bar->Max(static_cast<float>(std::max(n, 0)));
        };
        o.Progress = [bar](int i) { bar->Value(static_cast<float>(i)); };
    }
    return o;
}

void cProcessingPBTInterface::GirdleClusterDistribution(bool bPoles, int nData, std::span<const float> Or1,
                                                        std::span<const float> Or2,
                                                        std::span<const float> weight, float& lApl,
                                                        float& lAaz, float& lAlen, float& lAKa, float& lAcca,
                                                        float& lIpl, float& lIaz, float& lIlen, float& lIKa,
                                                        float& lIcca, int& lnIntersect, bool& lbCluster)
{
    ClusterTest(bPoles, nData, Or1, Or2, weight, ClusterOptions(), lApl, lAaz, lAlen, lAKa, lAcca, lIpl, lIaz, lIlen,
                lIKa, lIcca, lnIntersect, lbCluster);
}

void cProcessingPBTInterface::ClusterTest(bool bPoles, int nData, std::span<const float> Or1,
                                          std::span<const float> Or2, std::span<const float> weight,
                                          const PbtOptions& o, float& lApl, float& lAaz, float& lAlen, float& lAKa,
                                          float& lAcca, float& lIpl, float& lIaz, float& lIlen, float& lIKa,
                                          float& lIcca, int& lnIntersect, bool& lbCluster)
{
    if (nData <= 1) {
        lbCluster = true;
        return;
    }
    cOrvaneSub sub;
    const std::string type = bPoles ? "P" : "L";
    DirectionCosines Vm{};
    sub.axisMean(nData, type, Or1, Or2, weight, Vm, lAlen, lAKa, lAcca, cOrvaneSub::ZeroOrientation::IsDatum);
    sub.circ(Vm, lApl, lAaz);
    lApl = Rounded(lApl, 1);
    lAaz = Rounded(lAaz, 1);
    lAlen = Rounded(lAlen, 2);
    lAKa = Rounded(lAKa, 1);
    lAcca = Rounded(lAcca, 1);

    const float limit = o.AutoLimitAngle ? lAcca : o.LimitAngle;
    DirectionCosines Vi{};
    if (o.ProgressStart) o.ProgressStart(nData);
    cOrvaneSub::IntersectionVisit visit;
    if (o.Progress) visit.Progress = o.Progress;
    if (o.Stop) visit.Stop = o.Stop;
    sub.IntersectionMean(nData, type, limit, Or1, Or2, weight, Vi, lIlen, lIKa, lIcca, lnIntersect, visit);
    sub.circ(Vi, lIpl, lIaz);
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
    const PbtOptions o = ClusterOptions();
    if (o.ProgressStart) o.ProgressStart(n);
    cOrvaneSub::IntersectionVisit visit;
    if (o.Progress) visit.Progress = o.Progress;
    oOrvaneSub.IntersectionMean(n, DataType, sngAngleLimit, Pl, Az, weight, Vm, Vlen, VKa, Vcca, ij, visit);
}
