// The computation of a P-B-T processing run: from an input value and the run's options to a result
// value, with no form. The engine's writer (cProcessingPBTInterface_Write.cpp) shows it.
#include "engines/cDataWeights.h"
#include "engines/cPbtEvaluation.h"

#include "engines/cProcessingPBTInterface.h"
#include "engines/mEngineCommon.h"

#include <algorithm>
#include <cmath>

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"

namespace {

float Rounded(double value, int decimals)
{
    return static_cast<float>(mOrvaneMain::RoundHalfEven(value, decimals));
}

using Scale = std::array<int, 6>;
constexpr const Scale& Q = cPbtEvaluation::QualityColourScale;

void AxisStatistics(const PbtInput& in, PbtResult& r, cOrvaneSub& sub)
{
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        DirectionCosines v{};
        if (in.AxisCount[s] > 0) {
            sub.axisMean(in.AxisCount[s], "L", in.AxisPlunge[s], in.AxisAzimuth[s], in.AxisWeight[s], v, r.AxisRm[s],
                         r.AxisKa[s], r.AxisCone[s]);
        } else {
            r.AxisRm[s] = r.AxisKa[s] = r.AxisCone[s] = 0.0f;
        }
        r.SigmaVector[s] = v;
        sub.circ(v, r.MeanAxisPl[s], r.MeanAxisAz[s]);
    }
}

// The stress axes from the mean axes, by how many sets are present and which is best grouped,
// and R from the resultant lengths.
void StressAxes(PbtResult& r, cOrvaneSub& sub)
{
    DirectionCosines& V1 = r.SigmaVector[1];
    DirectionCosines& V2 = r.SigmaVector[2];
    DirectionCosines& V3 = r.SigmaVector[3];
    bool bOrthog = false;
    r.Solved = true;
    r.RDetermined = false;
    r.MissingAxisSets = 0;
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        // A set with no mean axis (or one horizontal towards north) counts as missing.
        r.AxisPresent[s] = r.MeanAxisPl[s] != 0.0f || r.MeanAxisAz[s] != 0.0f;
        r.SigmaShown[s] = false;
        r.ShownSigmaPl[s] = r.ShownSigmaAz[s] = 0.0f;
        if (!r.AxisPresent[s]) {
            r.SigmaVector[s] = DirectionCosines{};
            ++r.MissingAxisSets;
        }
    }
    const bool* present = r.AxisPresent.data();
    // A lone set shows its mean axis as its stress axis.
    const auto showMean = [&r](std::size_t s) {
        r.SigmaShown[s] = true;
        r.ShownSigmaPl[s] = r.MeanAxisPl[s];
        r.ShownSigmaAz[s] = r.MeanAxisAz[s];
    };
    const float RmP = r.AxisRm[1], RmB = r.AxisRm[2], RmT = r.AxisRm[3];
    r.RmDecimals = 3;
    r.ConeDecimals = 2;

    if (r.MissingAxisSets == 0) {
        int opt = 0;
        cPbtEvaluation::OrthogonalisationOfSets(RmP, RmB, RmT, opt, r.R);
        sub.AxisOrthogVec(V1, V2, V3, opt, bOrthog);
        r.RDetermined = true;
        r.RmDecimals = 2;
        r.ConeDecimals = 1;
    } else if (r.MissingAxisSets == 1) {
        int opt = 0;
        if (!present[1])
            opt = RmB > RmT ? 4 : 6;
        else if (!present[2])
            opt = RmP > RmT ? 2 : 5;
        else
            opt = RmP > RmB ? 1 : 3;
        // The missing axis is the zero vector: the orthogonalisation makes it the normal of the
        // two present axes. No R is read from two sets.
        sub.AxisOrthogVec(V1, V2, V3, opt, bOrthog);
    } else if (r.MissingAxisSets == 2) {
        // A lone set shows its mean axis as its stress axis. A lone p (t) set is Sigma 1 (3), with
        // Sigma 2 horizontal at right angles to it, and R 0 (1).
        const auto loneOuterSet = [&](std::size_t s, DirectionCosines& axis, DirectionCosines& third, int opt,
                                      float R) {
            showMean(s);
            float az = r.MeanAxisAz[s] + 90.0f;
            if (az > 360.0f) az -= 360.0f;
            sub.cart(0.0f, az, V2);
            sub.orthog(axis, V2, third);
            sub.AxisOrthogVec(V1, V2, V3, opt, bOrthog);
            r.R = R;
            r.RDetermined = true;
        };
        if (present[1])
            loneOuterSet(1, V1, V3, 1, 0.0f);
        else if (present[2])
            showMean(2);
        else
            loneOuterSet(3, V3, V1, 6, 1.0f);
    }

    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        sub.circ(r.SigmaVector[s], r.SigmaPl[s], r.SigmaAz[s]);
        if (bOrthog) {
            r.SigmaShown[s] = true;
            r.ShownSigmaPl[s] = r.SigmaPl[s];
            r.ShownSigmaAz[s] = r.SigmaAz[s];
        }
    }

    // A run that gives no R has no R' either.
    if (!r.RDetermined) r.RPrimeIndex = {};
}

// Angle of each axis of each datum from its stress axis; their mean per datum, and the mean,
// spread and largest value over the data.
void Deviations(const PbtInput& in, PbtResult& r, cOrvaneSub& sub, cOrvaneFunctions& fn)
{
    const int nd = in.Count();
    const auto size = static_cast<std::size_t>(nd) + 1;
    r.DevP.assign(size, 0.0f);
    r.DevB.assign(size, 0.0f);
    r.DevT.assign(size, 0.0f);
    r.DevMeanData.assign(size, 0.0f);
    double S = 0.0, W = 0.0;
    for (int i = 1; i <= nd; ++i) {
        const auto d = static_cast<std::size_t>(i);
        int count = 0;
        const auto axis = [&](float pl, float az, const DirectionCosines& sigma, float& dev) {
            if (pl >= 0.0f && az >= 0.0f) {
                DirectionCosines u{};
                sub.cart(pl, az, u);
                sub.AngleVector(sigma, u, dev);
                if (dev > 90.0f) dev = 180.0f - dev;
                r.DevMeanData[d] += dev;
                ++count;
            } else {
                dev = -1.0f;
            }
        };
        axis(in.PPlunge[d], in.PAzimuth[d], r.SigmaVector[1], r.DevP[d]);
        axis(in.BPlunge[d], in.BAzimuth[d], r.SigmaVector[2], r.DevB[d]);
        axis(in.TPlunge[d], in.TAzimuth[d], r.SigmaVector[3], r.DevT[d]);
        if (count > 0) r.DevMeanData[d] /= static_cast<float>(count);
        S += static_cast<double>(r.DevMeanData[d]) * in.DataWeight[d];
        W += in.DataWeight[d];
    }
    r.DevMean = W > 0.0 ? Rounded(S / W, 2) : Rounded(S, 2);
    float mean = 0.0f, sd = 0.0f;
    fn.StandartDev(nd, in.Weighting, r.DevMeanData, in.DataWeight, mean, sd);
    r.DevSD = Rounded(sd, 2);
    r.DevMax = fn.FINDMAX(r.DevMeanData, 1.0f, static_cast<float>(nd));
}

void AssignRegime(PbtResult& r)
{
    // An undetermined axis leaves the regime as it was shown.
    if (!cWSMRegimeAssignment::AxesKnown(r.SigmaPl, r.SigmaAz)) {
        r.RegimeAssigned = false;
        return;
    }
    cWSMRegimeAssignment regime;
    regime.Axes(r.SigmaPl, r.SigmaAz, AxisNotation::DotDecimal);
    if (r.RDetermined) regime.R(mOrvaneMain::SingleToDotString(r.R));
    regime.AssignRegimeFrohlich();
    r.RegimeAssigned = true;
    r.Regime = regime.Regime();
    r.SHmaxAzimuth = regime.SHmaxAzimuth();
    r.ShminAzimuth = regime.ShminAzimuth();
    r.SHmax = RegimeAzimuthShown(r.SHmaxAzimuth);
    r.Shmin = RegimeAzimuthShown(r.ShminAzimuth);
    // R' goes with R: a run without R shows none.
    r.RPrimeIndex = r.RDetermined ? regime.RegimeIndexNumber() : RegimeIndexValue{};
    r.RPrime = r.RPrimeIndex.ShownValue();
}

void Quality(const PbtInput& in, const PbtOptions& o, PbtResult& r, cOrvaneSub& sub)
{
    const int nd = in.Count();
    // Diversity of the planes (by their poles) and of the slip lines.
    DirectionCosines mean{};
    float ka = 0.0f, cone = 0.0f;
    sub.axisMean(nd, "P", in.PlaneDip, in.PlaneDipDir, in.DataWeight, mean, r.Plen, ka, cone);
    sub.axisMean(nd, "L", in.LinePlunge, in.LineAzimuth, in.DataWeight, mean, r.Slen, ka, cone);

    double C = 0.0, D = 0.0, Wt = 0.0;
    for (int i = 1; i <= nd; ++i) {
        const auto d = static_cast<std::size_t>(i);
        const double w = in.DataWeight[d];
        C += cDataWeights::ConfidenceWeight(in.ConfidenceCode[d]) * w;
        // Types are whole numbers 1 to 12; any other value weighs nothing.
        const float type = in.DataType[d];
        const bool whole = type >= 1.0f && type <= 12.0f && type == std::floor(type);
        D += cDataWeights::TypeWeight(whole ? static_cast<int>(type) : 0, in.SenseCode[d]) * w;
        Wt += w;
    }
    r.CLw = Wt > 0.0 ? Rounded(C / Wt, 2) : 0.0f;
    r.DTw = Wt > 0.0 ? Rounded(D / Wt, 2) : 0.0f;

    const int nt = o.InitialCount;
    r.InitialCount = nt;
    cPbtEvaluation::QualityRank(nd, nt, r.DevMean, r.CLw, r.DTw, r.Plen, r.Slen, r.QRw, r.QRt,
                                         r.Colours.MeanDeviation);
    r.DataShare = 0.0;
    if (nt != 0) {
        r.DataShare = mOrvaneMain::RoundHalfEven(static_cast<double>(nd) / nt, 2);
        if (r.DataShare > 1.0) r.DataShare = 1.0;
    }

    auto& c = r.Colours;
    c.DataCount = mEngineCommon::ColourAtLeast(Q, static_cast<float>(nd), 25.0f, 15.0f, 10.0f, 6.0f);
    if (nt == 0) {
        c.Share = static_cast<int>(forms::vbButtonFace);
    } else {
        // The colour follows the share before it is limited to 1.
        const double share = static_cast<double>(nd) / nt;
        c.Share = share >= 0.6 ? Q[1] : share >= 0.4 ? Q[2] : share >= 0.3 ? Q[3] : share >= 0.15 ? Q[4] : Q[5];
    }
    c.CLw = mEngineCommon::ColourAtLeast(Q, r.CLw, 0.7f, 0.55f, 0.4f, 0.25f);
    c.DTw = mEngineCommon::ColourAtLeast(Q, r.DTw, 0.9f, 0.75f, 0.5f, 0.25f);
    c.QRw = mEngineCommon::ColourOfLetter(Q, r.QRw);
    c.Plen = mEngineCommon::ColourAtMost(Q, r.Plen, 0.75f, 0.85f, 0.92f, 0.95f);
    c.Slen = mEngineCommon::ColourAtMost(Q, r.Slen, 0.75f, 0.85f, 0.92f, 0.95f);
    c.QRt = mEngineCommon::ColourOfLetter(Q, r.QRt);
}

} // namespace

std::string PbtResult::RText() const
{
    return RDetermined ? mOrvaneMain::SingleToLocaleString(R) : std::string();
}

std::optional<StressTensor> PbtResult::Tensor() const
{
    if (!Solved) return std::nullopt;
    StressTensor t;
    for (std::size_t k = 1; k <= 3; ++k)
        t.Axes[k - 1] = StressAxis::FromAngles(stress_text::Rounded(SigmaPl[k], 3),
                                               stress_text::Rounded(SigmaAz[k], 3));
    t.AxisDecimals = 3;
    if (RDetermined) {
        t.Magnitude = {100.0f, R * 100.0f, 0.0f};
        t.R = StressRatio::FromValue(R);
    } else {
        t.Magnitude = {100.0f, std::nullopt, 0.0f};
    }
    t.MeanStress = 0.0f;
    t.Phi = StressRatio::Fixed(0.0f, 1);
    t.RPrime = RPrimeIndex;
    if (RegimeAssigned) {
        t.Regime = StressRegimeOfCode(Regime);
        t.SHmax = SHmaxAzimuth;
        t.Shmin = ShminAzimuth;
    }
    return t;
}

void PbtInput::Clear()
{
    for (auto* v : {&DataKey, &DataRowIndex, &ActivationCode, &DataSubset, &DataColor}) v->assign(1, 0);
    for (auto* v : {&DataType, &PlaneDip, &PlaneDipDir, &LinePlunge, &LineAzimuth, &PlaneStrike, &WeightFactor,
                    &DataWeight, &PPlunge, &PAzimuth, &BPlunge, &BAzimuth, &TPlunge, &TAzimuth, &SHmax, &Shmin})
        v->assign(1, 0.0f);
    for (auto* v : {&SenseCode, &ConfidenceCode, &RegimeCode, &DataId, &DataKeyText}) v->assign(1, std::string());
    AxisCount = {};
    for (int s = 1; s <= 3; ++s) {
        const auto ss = static_cast<std::size_t>(s);
        AxisPlunge[ss].assign(1, 0.0f);
        AxisAzimuth[ss].assign(1, 0.0f);
        AxisWeight[ss].assign(1, 0.0f);
        AxisDatum[ss].assign(1, 0);
    }
    SelectedCount = 0;
    LineamentCount = 0;
    LineamentAzimuth.assign(1, 0.0f);
    LineamentLength.assign(1, 0.0f);
}

PbtResult cPbtEvaluation::Evaluate(const PbtInput& in, const PbtOptions& o, PbtResult r)
{
    r.n = in.Count();
    if (r.n <= 0) return r;
    cOrvaneSub sub;
    cOrvaneFunctions fn;
    // Cluster or girdle test of each set; a set without axes keeps the test of the run before.
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        if (in.AxisCount[s] == 0) continue;
        int count = 0;
        bool cluster = r.AxisCluster[s];
        cProcessingPBTInterface::ClusterTest(false, in.AxisCount[s], in.AxisPlunge[s], in.AxisAzimuth[s], in.AxisWeight[s], o, r.AxisApl[s],
                    r.AxisAaz[s], r.AxisAlen[s], r.AxisAKa[s], r.AxisAcca[s], r.AxisIpl[s], r.AxisIaz[s],
                    r.AxisIlen[s], r.AxisIKa[s], r.AxisIcca[s], count, cluster);
        r.AxisCluster[s] = cluster;
    }
    AxisStatistics(in, r, sub);
    StressAxes(r, sub);
    Deviations(in, r, sub, fn);
    AssignRegime(r);
    Quality(in, o, r, sub);
    return r;
}

void cPbtEvaluation::QualityRank(int nPlanes, int ntd, float sngDevMean, float CLw, float dtw, float Plen, float Slen,
                                 std::string& QRwsm, std::string& QRtensor, int& meanDeviationColour)
{
    // Share of the initial data; no initial number counts as all data kept.
    if (ntd == 0) ntd = nPlanes;
    const float share = ntd > 0 ? static_cast<float>(nPlanes) / static_cast<float>(ntd) : 0.0f;

    struct Row {
        int level;
        float share;
        int n;
        float clw, dtw;
    };
    static constexpr Row rows[] = {{5, 0.6f, 25, 0.7f, 0.9f},
                                   {4, 0.4f, 15, 0.55f, 0.75f},
                                   {3, 0.3f, 10, 0.4f, 0.5f},
                                   {2, 0.15f, 6, 0.25f, 0.25f}};
    int level = 1;
    for (const Row& r : rows)
        if (share >= r.share && nPlanes >= r.n && CLw >= r.clw && dtw >= r.dtw) {
            level = r.level;
            break;
        }

    // The mean deviation caps the level and colours its label.
    int colour = QualityColourScale[1];
    if (sngDevMean > 40.0f) {
        level = 1;
        colour = QualityColourScale[5];
    } else if (sngDevMean > 35.0f) {
        level = std::min(level, 2);
        colour = QualityColourScale[4];
    } else if (sngDevMean > 30.0f) {
        level = std::min(level, 3);
        colour = QualityColourScale[3];
    } else if (sngDevMean > 27.0f) {
        level = std::min(level, 4);
        colour = QualityColourScale[2];
    }
    meanDeviationColour = colour;

    static const char* const letters[] = {"", "E", "D", "C", "B", "A"};
    QRwsm = letters[level];

    // The tensor rank is the worse of the data rank and the diversity of planes and lines.
    if (Plen <= 0.75f && Slen <= 0.75f && QRwsm <= "A")
        QRtensor = "A";
    else if (Plen <= 0.85f && Slen <= 0.85f && QRwsm <= "B")
        QRtensor = "B";
    else if (Plen <= 0.92f && Slen <= 0.92f && QRwsm <= "C")
        QRtensor = "C";
    else if (Plen <= 0.95f && Slen <= 0.95f && QRwsm <= "D")
        QRtensor = "D";
    else
        QRtensor = "E";
}

void cPbtEvaluation::OrthogonalisationOfSets(float RmP, float RmB, float RmT, int& opt, float& R)
{
    // Ties fall to the later rows: the best grouped set is kept, R grows with how much better
    // the t set is grouped than the others and falls with the p set.
    const double Rp = mOrvaneMain::RoundHalfEven(
        0.5 - ((static_cast<double>(RmP) - (static_cast<double>(RmB) + RmT) / 2.0) / 3.0 * 5.0), 2);
    const double Rt = mOrvaneMain::RoundHalfEven(
        0.5 + ((static_cast<double>(RmT) - (static_cast<double>(RmB) + RmP) / 2.0) / 3.0 * 5.0), 2);
    double r = 0.5;
    if (RmP > RmB && RmP > RmT) {
        opt = RmB > RmT ? 1 : 2;
        r = Rp >= 0.0 ? Rp : 0.0;
    } else if (RmB > RmP && RmB > RmT) {
        opt = RmP > RmT ? 3 : 4;
    } else {
        opt = RmP > RmB ? 5 : 6;
        r = Rt > 1.0 ? 1.0 : Rt < 0.0 ? 0.0 : Rt;  // R is kept within 0 to 1
    }
    R = static_cast<float>(r);
}
