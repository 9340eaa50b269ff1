// The right dihedron run as a pure function of its input: no control is read or written here.
#include "engines/cDataWeights.h"
#include "engines/cDiederComputation.h"

#include <memory>


#include "engines/ProcessingOptionValues.h"
#include "engines/cGridData.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

// Leaves one unused element in slot 0 of each array, so that the first datum appended gets index
// 1. Only the arrays are reset; Weighting and InitialCount keep their values.
void DiederInput::Clear()
{
    for (auto* v : {&PlaneDip, &PlaneDipDir, &LinePlunge, &LineAzimuth, &PlaneStrike,
                    &WeightFactor, &DataWeight})
        v->assign(1, 0.0f);
    for (auto* v : {&SenseCode, &ConfidenceCode, &DataRegime, &DataId}) v->assign(1, std::string());
    for (auto* v : {&DataType, &ActivationCode, &DataKey, &DataRowIndex, &DataColor, &PaxisPlunge,
                    &PaxisAzimuth, &BaxisPlunge, &BaxisAzimuth, &TaxisPlunge, &TaxisAzimuth,
                    &DataSHmax, &DataShmin})
        v->assign(1, 0);
}

DiederOptions DiederOptions::From(const ProcessingOptionValues& v)
{
    DiederOptions o;
    o.Smoothing = v.Smoothing;
    o.ConeAngle = static_cast<float>(v.DiederConeAngle);
    o.FaultsAsMJoint = v.FaultsAsMJoint;
    o.IndexRejectedData = std::to_string(v.IndexRejectedData);
    return o;
}

std::string DiederResult::CDMeanText() const
{
    return Valid ? mOrvaneMain::RoundedToLocaleString(CDMean, 1) : std::string();
}

const cDiederComputation::NodeGrid& cDiederComputation::CountingNodes()
{
    // A function-local static is initialised once, even when first calls come from several
    // threads, so all runs share one loaded grid.
    static const auto nodes = [] {
        auto grid = std::make_unique<std::array<std::array<float, NodeCount + 1>, 2>>();
        cGridData().LoadGrid((*grid)[0], (*grid)[1]);
        return grid;
    }();
    // NodeGrid holds only references, so the arrays must live as long as it does; the static
    // pointer above sees to that. Index 0 is the azimuths, 1 the plunges.
    static const NodeGrid grid{(*nodes)[0], (*nodes)[1]};
    return grid;
}

namespace {


} // namespace

DiederResult cDiederComputation::Compute(const DiederInput& in, const DiederOptions& options,
                                         CountingProgress* progress)
{
    DiederResult out;
    const int n = in.Count();
    out.n = n;
    out.InitialCount = in.InitialCount;
    // Without data the result goes back before Valid is set, carrying only the two counts.
    if (n <= 0) return out;
    out.Valid = true;
    const NodeGrid& grid = CountingNodes();
    cOrvaneFunctions functions;
    cOrvaneSub sub;

    // Counting: node counts, then the deviation of every datum from them.
    out.CountingDeviation.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    // Takes the last difference at each node, which CountDihedra writes in mode 2 and this run
    // does not use.
    std::array<float, NodeCount + 1> scratch{};
    // Swaps the whole result for a fresh one, so that half-made counts never reach the caller as a
    // solution.
    const auto stopped = [&] {
        if (!progress || !progress->Stopped()) return false;
        DiederResult none;
        none.Stopped = true;
        out = std::move(none);
        return true;
    };
    CountDihedra(in, options, grid, progress, out.Gcount, scratch, out.CountingDeviation, 1, 1, n);
    if (stopped()) return out;
    // Mode 2 measures each datum against the node counts, so it has to follow the mode 1 pass that
    // fills Gcount.
    CountDihedra(in, options, grid, progress, out.Gcount, scratch, out.CountingDeviation, 2, 1, n);
    if (stopped()) return out;

    // Statistics of the deviations.
    functions.StandartDev(n, true, out.CountingDeviation, in.DataWeight, out.CDMean, out.CDSD);
    out.CDmax = functions.FINDMAX(out.CountingDeviation, 1.0f, static_cast<float>(n));

    // Extreme counts, and the axes from the nodes that carry them.
    out.CountMin = 100.0f;
    // The limits start at the opposite ends of the percent scale, so the first node replaces both.
    out.CountMax = 0.0f;
    for (int g = 1; g <= NodeCount; ++g) {
        if (out.Gcount[g] >= out.CountMax) out.CountMax = out.Gcount[g];
        if (out.Gcount[g] <= out.CountMin) out.CountMin = out.Gcount[g];
    }
    std::array<float, 4> rawPl{}, rawAz{};
    float Rm1 = 0, Rm3 = 0;
    // With equal counts at every node there are no extremes to average: the raw axes, Rm1 and Rm3
    // then stay 0 and the run goes on with them.
    if (out.CountMax > out.CountMin) {
        // Every node of an extreme count enters its mean, each with weight 1.
        const auto collect = [&](float value, std::vector<float>& pl, std::vector<float>& az) {
            pl.assign(1, 0.0f);
            az.assign(1, 0.0f);
            for (int g = 1; g <= NodeCount; ++g) {
                // Exact comparison of floats works here because the value was copied from this
                // same array, so at least one node matches.
                if (out.Gcount[g] != value) continue;
                pl.push_back(functions.DEG(grid.Plunge[g]));
                az.push_back(functions.DEG(grid.Azimuth[g]));
            }
            return static_cast<int>(pl.size()) - 1;
        };
        out.jmax = collect(out.CountMax, out.MaxCountPlunge, out.MaxCountAzimuth);
        std::vector<float> ones(NodeCount + 1, 1.0f);
        DirectionCosines T{}, P{}, B{};
        float ka = 0;
        // Extensional data count 100 and compressional 0, so the highest counts give Sigma 3 (T)
        // and the lowest Sigma 1 (P).
        sub.axisMean(out.jmax, "L", out.MaxCountPlunge, out.MaxCountAzimuth, ones, T, Rm3, ka, out.ConeSigma3);
        out.jmin = collect(out.CountMin, out.MinCountPlunge, out.MinCountAzimuth);
        sub.axisMean(out.jmin, "L", out.MinCountPlunge, out.MinCountAzimuth, ones, P, Rm1, ka, out.ConeSigma1);
        // B is derived from P and T, so both means must be there first; it becomes Sigma 2 in slot
        // 2.
        sub.vec(P, T, B);
        sub.circ(P, rawPl[1], rawAz[1]);
        sub.circ(B, rawPl[2], rawAz[2]);
        sub.circ(T, rawPl[3], rawAz[3]);
    }

    // Raw and orthogonal axes. The orthogonalisation takes and gives axis texts: the raw axes go
    // in as they are shown, and the axes come back as numbers with the decimals they were written
    // with.
    out.RawAxisPl = rawPl;
    out.RawAxisAz = rawAz;
    std::array<std::string, 4> rawAxes, axes;
    // RawAxisText reads RawAxisPl and RawAxisAz and gives an empty text unless Valid is set, so
    // all three must be assigned before this loop.
    for (int k = 1; k <= 3; ++k) rawAxes[static_cast<std::size_t>(k)] = out.RawAxisText(k);
    // A tie, including the 0 and 0 of a run without extremes, takes 6.
    sub.AxisOrthog(rawAxes, axes, Rm1 > Rm3 ? 1 : 6);
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        DirectionCosines unused{};
        // Each text is read twice: AxisPl and AxisAz serve the shown axes and the tensor, Opls and
        // Oazs feed the stress ratio and the regime.
        sub.StdOrientVec(axes[s], unused, out.AxisPl[s], out.AxisAz[s]);
        sub.StdOrient(axes[s], out.Opls[s], out.Oazs[s]);
    }
    // Counts the digits between the decimal sign and the slash: in "12.34/067.89" they stand at 2
    // and 5, giving 5 - 2 - 1 = 2. A comma counts as a sign too; a plunge without decimals falls
    // back to 3.
    const std::size_t sign = axes[1].find_first_of(".,");
    const std::size_t slash = axes[1].find('/');
    out.AxisDecimals = sign != std::string::npos && slash != std::string::npos && slash > sign
                           ? static_cast<int>(slash - sign - 1) : 3;

    // Stress ratio.
    Rdetermination(grid, out.Opls, out.Oazs, out.Gcount, out.CountMin, out.CountMax, out.CountInt, out.R);

    // Dispersion of the planes and the slip lines.
    DirectionCosines mean{};
    float ka = 0, cone = 0;
    // Of the two means only Plen and Slen are kept, for the quality ranks; the mean axis, ka and
    // cone are overwritten or dropped.
    sub.axisMean(n, "P", in.PlaneDip, in.PlaneDipDir, in.DataWeight, mean, out.Plen, ka, cone);
    sub.axisMean(n, "L", in.LinePlunge, in.LineAzimuth, in.DataWeight, mean, out.Slen, ka, cone);

    // Weighted confidence and data type.
    double sw = 0, swCL = 0, swT = 0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double w = in.DataWeight[k];
        sw += w;
        swCL += cDataWeights::ConfidenceWeight(in.ConfidenceCode[k]) * w;
        swT += cDataWeights::TypeWeight(in.DataType[k], in.SenseCode[k]) * w;
    }
    // A weighted mean to two decimals: codes C and S with weights 2 and 1 give (1 * 2 + 0.5 * 1) /
    // 3 = 0.83. A weight sum of 0 gives 0 instead of a division by zero.
    out.CLw = sw > 0 ? static_cast<float>(mOrvaneMain::RoundHalfEven(swCL / sw, 2)) : 0.0f;
    out.DTw = sw > 0 ? static_cast<float>(mOrvaneMain::RoundHalfEven(swT / sw, 2)) : 0.0f;

    // Quality ranks.
    float QI = 0;
    // Takes the deviations, extreme counts, weighted means and dispersions found above, so it can
    // only run after them.
    out.Colours = QualityRank(n, in.InitialCount, out.CDMean, out.CDSD, static_cast<float>(out.jmax),
                              static_cast<float>(out.jmin), out.CountMax, out.CountMin, out.CLw, out.DTw,
                              out.Plen, out.Slen, out.QRw, out.QRt, QI);
    // The share of the initial data that was used, such as 45 of 60 = 0.75.
    out.DataShare = in.InitialCount != 0 ? static_cast<double>(n) / in.InitialCount : 0.0;

    // Stress regime, R', SHmax and Shmin: an undetermined axis leaves the regime as it was.
    out.RegimeAssigned = cWSMRegimeAssignment::AxesKnown(out.Opls, out.Oazs);
    if (out.RegimeAssigned) {
        cWSMRegimeAssignment regime;
        // Axes and R go in before the assignment, and the regime's values are read after it.
        regime.Axes(out.Opls, out.Oazs, AxisNotation::DotDecimal);
        regime.R(mOrvaneMain::SingleToDotString(out.R));
        regime.useRvalue(false);
        regime.AssignRegimeFrohlich();
        out.Regime = regime.Regime();
        out.SHmaxAzimuth = regime.SHmaxAzimuth();
        out.ShminAzimuth = regime.ShminAzimuth();
        out.RPrimeIndex = regime.RegimeIndexNumber();
        // The shown forms are kept beside the typed values, because Tensor passes on the typed
        // ones.
        out.SHmax = RegimeAzimuthShown(out.SHmaxAzimuth);
        out.Shmin = RegimeAzimuthShown(out.ShminAzimuth);
        out.RPrime = out.RPrimeIndex.ShownValue();
    }

    return out;
}

std::string DiederResult::RawAxisText(int k) const
{
    if (!Valid) return std::string();
    cOrvaneFunctions f;
    const auto s = static_cast<std::size_t>(k);
    // For a valid result, k beyond 3 makes at() throw; k is 1 to 3 for Sigma 1 to 3.
    return f.StringFormatDecimalFromSng(RawAxisPl.at(s), 2, 3) + "/" + f.StringFormatDecimalFromSng(RawAxisAz.at(s), 3, 3);
}

std::string DiederAxisText(float plunge, float azimuth, int decimals)
{
    cOrvaneFunctions f;
    return f.StringFormatDecimalFromSng(plunge, 2, decimals) + "/" + f.StringFormatDecimalFromSng(azimuth, 3, decimals);
}

std::string DiederResult::AxisText(int k) const
{
    if (!Valid) return std::string();
    const auto s = static_cast<std::size_t>(k);
    // Writes the axes with the decimals found in the orthogonalised text, so they read as they
    // were given back.
    return DiederAxisText(AxisPl.at(s), AxisAz.at(s), AxisDecimals);
}

std::optional<StressTensor> DiederResult::Tensor() const
{
    if (!Valid) return std::nullopt;
    StressTensor t;
    // Result slots count from 1 and the tensor's axes from 0. Rounding to AxisDecimals gives the
    // tensor the precision of the shown axes.
    for (std::size_t k = 1; k <= 3; ++k)
        t.Axes[k - 1] = StressAxis::FromAngles(stress_text::Rounded(AxisPl.at(k), AxisDecimals),
                                               stress_text::Rounded(AxisAz.at(k), AxisDecimals));
    t.AxisDecimals = AxisDecimals;
    // Relative magnitudes with Sigma 1 at 100 and Sigma 3 at 0, so Sigma 2 is R * 100: R = 0.4
    // gives 100, 40, 0 and a mean of 46.67.
    t.Magnitude = {100.0f, R * 100.0f, 0.0f};
    t.MeanStress = (R * 100.0f + 100.0f) / 3.0f;
    t.Phi = StressRatio::Fixed(0.0f, 2);
    t.R = StressRatio::FromValue(R);
    // Without an assigned regime these four fields keep the defaults of StressTensor.
    if (RegimeAssigned) {
        t.RPrime = RPrimeIndex;
        t.Regime = StressRegimeOfCode(Regime);
        t.SHmax = SHmaxAzimuth;
        t.Shmin = ShminAzimuth;
    }
    return t;
}
