#pragma once

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

#include <span>
#include <string>
#include <vector>

// Statistics on axes (lines, or planes through their poles): cluster or
// girdle test, and separation into subsets around nuclei. Arrays are indexed
// from 1 (slot 0 unused); type "P" means planes.
class cOrvaneStat {
public:
    void LimitAngle(float value);
    float LimitAngle() const;
    void AutoLimitAngle(bool value);

    void GirdleClusterDistribution(bool bPoles, int nData, std::span<const float> Or1,
                                   std::span<const float> Or2, std::span<const float> weight,
                                   float& lApl, float& lAaz, float& lAlen, float& lAKa,
                                   float& lAcca, float& lIpl, float& lIaz, float& lIlen,
                                   float& lIKa, float& lIcca, int& lnIntersect, bool& lbCluster);
    // The same, the pair loop reporting its progress and each accepted intersection to visit.
    // Fewer than two data give a cluster with no intersection and cleared intersection values.
    void GirdleClusterDistribution(bool bPoles, int nData, std::span<const float> Or1,
                                   std::span<const float> Or2, std::span<const float> weight,
                                   float& lApl, float& lAaz, float& lAlen, float& lAKa,
                                   float& lAcca, float& lIpl, float& lIaz, float& lIlen,
                                   float& lIKa, float& lIcca, int& lnIntersect, bool& lbCluster,
                                   const cOrvaneSub::IntersectionVisit& visit);

    // At most five nuclei. intSet is enlarged to jdat + 1 elements and the
    // per-subset arrays to nSets + 1 elements when shorter; Nmes(0) counts
    // the data outside every cone.
    void SeparateIntoSubsets(int jdat, const std::string& strType, std::span<const float> Pl,
                             std::span<const float> Az, std::vector<int>& intSet, int nSets,
                             std::span<const float> PlNucleus, std::span<const float> AzNucleus,
                             float sngLimitAngle, std::vector<float>& PlSubset,
                             std::vector<float>& AzSubset, std::vector<float>& Nvlen,
                             std::vector<float>& Ka, std::vector<float>& CCA,
                             std::vector<float>& Nmes);

private:
    cOrvaneSub mSub;
    cOrvaneFunctions mFunctions;
    float mLimitAngle = 0.0f;
    bool mAutoLimitAngle = false;
};
