/*
 * Tests whether a set of directions forms a girdle or a cluster, and computes the mean of the
 * intersections between its pairs, with progress shown on the tab's bar. ClusterOptions turns the
 * stored settings and the bar into limits and callbacks, which the other methods copy into the
 * visit object handed to the geometry code. ClusterTest uses a new statistics object for each
 * call, whereas IntersectionMean works through the member oOrvaneSub. Results come back through
 * the reference parameters.
 */
#include "engines/cProcessingPBTInterface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometry/cOrvaneStat.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ProgressBar.h"

PbtOptions cProcessingPBTInterface::ClusterOptions() const
{
    PbtOptions o;
    o.LimitAngle = mSettings.Stat.LimitAngle;
    o.AutoLimitAngle = mSettings.Stat.AutoLimitAngle;
    // The count of each set's pairs shows on the tab's progress bar.
    if (auto* bar = mSurfaces.Progress) {
        // The lambdas hold the bar's raw pointer, so the options must not outlive the form that
        // owns it. Without a bar both callbacks stay empty, and callers test them before use.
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
    // With zero or one datum only lbCluster is set. The axis outputs and lnIntersect keep the
    // caller's values, so initialise them before the call.
    if (nData <= 1) {
        lbCluster = true;
        return;
    }
    // The pairs of the intersection mean show on the progress bar.
    if (o.ProgressStart) o.ProgressStart(nData);
    cOrvaneStat stat;
    stat.LimitAngle(o.LimitAngle);
    stat.AutoLimitAngle(o.AutoLimitAngle);
    cOrvaneSub::IntersectionVisit visit;
    // Empty callbacks are not copied, which leaves the visit's own defaults in force.
    if (o.Progress) visit.Progress = o.Progress;
    if (o.Stop) visit.Stop = o.Stop;
    stat.GirdleClusterDistribution(bPoles, nData, Or1, Or2, weight, lApl, lAaz, lAlen, lAKa, lAcca, lIpl, lIaz, lIlen,
                                   lIKa, lIcca, lnIntersect, lbCluster, visit);
}

void cProcessingPBTInterface::IntersectionMean(int n, const std::string& DataType, float sngAngleLimit,
                                               std::span<const float> Pl, std::span<const float> Az,
                                               std::span<const float> weight, DirectionCosines& Vm,
                                               float& Vlen, float& VKa, float& Vcca, int& ij)
{
    // Only the progress callbacks are taken from these options; the angle limit in use is the
    // sngAngleLimit argument.
    const PbtOptions o = ClusterOptions();
    if (o.ProgressStart) o.ProgressStart(n);
    cOrvaneSub::IntersectionVisit visit;
    if (o.Progress) visit.Progress = o.Progress;
    oOrvaneSub.IntersectionMean(n, DataType, sngAngleLimit, Pl, Az, weight, Vm, Vlen, VKa, Vcca, ij, visit);
}
