// Axial statistics: cluster-or-girdle test and separation of data into subsets around nuclei.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/AxialSums.h"
#include "geometry/cOrvaneStat.h"
#include "geometry/mOrvaneMain.h"

namespace {

float Round1(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 1)); }
float Round2(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)); }
float Round4(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 4)); }

// Only enlarges: a longer vector keeps its size and the elements past the range in use, and added
// elements start at zero.
template <class T>
void EnsureSize(std::vector<T>& v, std::size_t size) {
  if (v.size() < size) v.resize(size);
}

}  // namespace

void cOrvaneStat::LimitAngle(float value) { mLimitAngle = value; }
float cOrvaneStat::LimitAngle() const { return mLimitAngle; }
void cOrvaneStat::AutoLimitAngle(bool value) { mAutoLimitAngle = value; }

void cOrvaneStat::GirdleClusterDistribution(bool bPoles, int nData, std::span<const float> Or1,
                                            std::span<const float> Or2,
                                            std::span<const float> weight, float& lApl,
                                            float& lAaz, float& lAlen, float& lAKa,
                                            float& lAcca, float& lIpl, float& lIaz,
                                            float& lIlen, float& lIKa, float& lIcca,
                                            int& lnIntersect, bool& lbCluster) {
  GirdleClusterDistribution(bPoles, nData, Or1, Or2, weight, lApl, lAaz, lAlen, lAKa, lAcca, lIpl, lIaz, lIlen,
                            lIKa, lIcca, lnIntersect, lbCluster, cOrvaneSub::IntersectionVisit{});
}

// Compares two mean axes, that of the data and that of the intersections between pairs of data.
// Whichever has the longer mean vector decides between cluster and girdle.
void cOrvaneStat::GirdleClusterDistribution(bool bPoles, int nData, std::span<const float> Or1,
                                            std::span<const float> Or2,
                                            std::span<const float> weight, float& lApl,
                                            float& lAaz, float& lAlen, float& lAKa,
                                            float& lAcca, float& lIpl, float& lIaz,
                                            float& lIlen, float& lIKa, float& lIcca,
                                            int& lnIntersect, bool& lbCluster,
                                            const cOrvaneSub::IntersectionVisit& visit) {
  const std::string type = bPoles ? "P" : "L";

  DirectionCosines mean{};
  float len = 0.0f, ka = 0.0f, cca = 0.0f;
  // Every entry is a datum: a horizontal line to the north or a horizontal plane is one.
  mSub.axisMean(nData, type, Or1, Or2, weight, mean, len, ka, cca, cOrvaneSub::ZeroOrientation::IsDatum);
  float pl = 0.0f, az = 0.0f;
  mSub.circ(mean, pl, az);
  lApl = Round1(pl);
  lAaz = Round1(az);
  lAlen = Round2(len);
  lAKa = Round1(ka);
  lAcca = Round1(cca);

  // The mean-axis results are already stored above, so every output has a value on this path as
  // well.
  if (nData < 2) {
    lIpl = lIaz = lIlen = lIKa = lIcca = 0.0f;
    lnIntersect = 0;
    lbCluster = true;
    return;
  }
  // The automatic limit is the cone angle just rounded to one decimal, so the mean axis must be
  // computed first.
  const float limit = mAutoLimitAngle ? lAcca : mLimitAngle;
  DirectionCosines inter{};
  float ilen = 0.0f, ika = 0.0f, icca = 0.0f;
  int count = 0;
  mSub.IntersectionMean(nData, type, limit, Or1, Or2, weight, inter, ilen, ika, icca, count, visit);
  mSub.circ(inter, pl, az);
  lIpl = Round1(pl);
  lIaz = Round1(az);
  lIlen = Round2(ilen);
  lIKa = Round1(ika);
  lIcca = Round1(icca);
  lnIntersect = count;

  // The comparison uses the lengths rounded to two decimals, and a tie counts as a girdle: 0.914
  // and 0.906 both become 0.91 and give false.
  lbCluster = lAlen > lIlen;
}

// Works on unit vectors: each datum goes to the nucleus with the smallest angle, the nuclei move
// to the means of their data, and the statistics come from the resultant lengths of the last pass.
void cOrvaneStat::SeparateIntoSubsets(int jdat, const std::string& strType,
                                      std::span<const float> Pl, std::span<const float> Az,
                                      std::vector<int>& intSet, int nSets,
                                      std::span<const float> PlNucleus,
                                      std::span<const float> AzNucleus, float sngLimitAngle,
                                      std::vector<float>& PlSubset, std::vector<float>& AzSubset,
                                      std::vector<float>& Nvlen, std::vector<float>& Ka,
                                      std::vector<float>& CCA, std::vector<float>& Nmes) {
  const bool planes = strType == "P";
  // Never read past the arrays handed in.
  nSets = std::max(0, std::min({nSets, static_cast<int>(PlNucleus.size()) - 1,
                                static_cast<int>(AzNucleus.size()) - 1}));
  // Slot 0 is unused, so the last index is size - 1; an empty array gives -1, which is raised to
  // 0.
  jdat = std::max(0, std::min({jdat, static_cast<int>(Pl.size()) - 1,
                               static_cast<int>(Az.size()) - 1}));
  const auto sets = static_cast<std::size_t>(nSets);
  EnsureSize(intSet, static_cast<std::size_t>(jdat) + 1);
  for (auto* v : {&PlSubset, &AzSubset, &Nvlen, &Ka, &CCA, &Nmes}) EnsureSize(*v, sets + 1);

  // Planes are replaced by their poles, so the passes below can treat both types as axes. The
  // means are turned back into planes at the end.
  auto vectorOf = [&](float pl, float az) {
    DirectionCosines v{};
    mSub.cart(pl, az, v);
    if (planes) mSub.polevec(v, v);
    return v;
  };

  std::vector<DirectionCosines> nucleus(sets + 1);
  for (std::size_t k = 1; k <= sets; ++k) nucleus[k] = vectorOf(PlNucleus[k], AzNucleus[k]);
  std::vector<DirectionCosines> data(static_cast<std::size_t>(jdat) + 1);
  for (std::size_t i = 1; i < data.size(); ++i) data[i] = vectorOf(Pl[i], Az[i]);

  // An axis lies inside a cone when the absolute cosine of its angle to the nucleus is at least
  // this value, about 0.866 for 30 degrees.
  const auto cosLimit = static_cast<float>(std::cos(mFunctions.RAD(sngLimitAngle)));
  // Each subset's resultant, its axes turned into the half-space of its nucleus, in double.
  std::vector<axial::Resultant> sum(sets + 1);
  std::vector<float> L(sets + 1, 0.0f);
  std::vector<float> c(sets + 1, 0.0f);

  // Pass 1 moves every nucleus to the mean of the data nearest to it (run again should a
  // nucleus turn over); pass 2 counts the data inside the cones about the moved nuclei.
  constexpr int kMaxFirstPasses = 50;
  int firstPasses = 0;
  for (int pass = 1; pass <= 2;) {
    std::fill(Nmes.begin(), Nmes.begin() + static_cast<std::ptrdiff_t>(sets + 1), 0.0f);
    // The sums start afresh in each pass, since both the nucleus and the half-space that goes with
    // it may have changed.
    for (std::size_t k = 1; k <= sets; ++k) sum[k] = axial::Resultant(nucleus[k]);
    for (std::size_t i = 1; i < data.size(); ++i) {
      const DirectionCosines& v = data[i];
      float best = 0.0f;
      for (std::size_t k = 1; k <= sets; ++k) {
        c[k] = vec::Dot(nucleus[k], v);
        // An axis has no sense of direction, so the sign of the cosine is dropped: 170 degrees is
        // as near as 10.
        best = std::max(best, std::fabs(c[k]));
      }
      for (std::size_t k = 1; k <= sets; ++k) {
        // Exact comparison works because best is a copy of one of these values. A datum equally
        // near to two nuclei is added to both, and intSet keeps the higher number.
        if (std::fabs(c[k]) != best) continue;
        const bool inside = pass == 1 || best >= cosLimit;
        if (inside) sum[k].Add(v);
        if (pass == 2) {
          if (inside) {
            Nmes[k] += 1.0f;
            intSet[i] = static_cast<int>(k);
          } else {
            Nmes[0] += 1.0f;
            intSet[i] = 0;
          }
        }
      }
    }
    bool turned = false;
    for (std::size_t k = 1; k <= sets; ++k) {
      const double length = sum[k].Length();
      L[k] = static_cast<float>(length);
      // Pass 2 moves the nuclei too, so the final means rest only on the data inside the cones.
      const DirectionCosines moved = axial::Unit(sum[k].Sum(), length);
      if (vec::Dot(moved, nucleus[k]) < 0.0f) turned = true;
      nucleus[k] = moved;
    }
    // Bounds the repeats: after 50 first passes the second one runs even if a nucleus still turns.
    // A turn in pass 2 causes no repeat.
    if (pass == 1 && turned && ++firstPasses < kMaxFirstPasses) continue;
    ++pass;
  }

  for (std::size_t k = 1; k <= sets; ++k) {
    DirectionCosines mean = nucleus[k];
    // Turns the mean pole back into the plane it belongs to, before circ reads off the angles.
    if (planes) mSub.polevec(mean, mean);
    float pl = 0.0f, az = 0.0f;
    mSub.circ(mean, pl, az);
    PlSubset[k] = Round1(pl);
    AzSubset[k] = Round1(az);
    const float n = Nmes[k];
    // A denominator within the rounding of unit vectors counts as zero (identical data).
    const bool noSpread = std::fabs(n - L[k]) <= 4.0f * FLT_EPSILON * n;
    // With n = 10 and L = 9.5 this gives 8 / 0.5 = 16; the mean length below is then 0.95 and the
    // cone angle about 18.2 degrees.
    Ka[k] = (n > 2.0f && !noSpread) ? (n - 2.0f) / (n - L[k]) : 0.0f;
    if (n > 2.0f) Nvlen[k] = Round4(L[k] / n);
    else if (n == 1.0f) Nvlen[k] = 1.0f;
    else Nvlen[k] = 0.0f;
    // Uses the length rounded to four decimals, so small angles come in steps: 1 gives 0 degrees
    // and 0.9999 about 0.81.
    CCA[k] = n > 1.0f ? mFunctions.DEG(mFunctions.ACOS(Nvlen[k])) : 0.0f;
  }
}
