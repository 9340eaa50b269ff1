/*
 * Estimates how far the stress solution can vary, by building a trial tensor from each qualifying
 * pair of a Sigma 1 node and a Sigma 3 node, and draws the result on the nets. DiederUncertainties
 * goes through the pairs twice, keeping Sigma 1 exact in the first pass and Sigma 3 in the second.
 * The mean axes and cones come from the first pass alone, the SHmax and R' statistics from both.
 * The trial values lie in parallel arrays filled from slot 1, with nUncertainties as the last used
 * slot. DiederPlotSHuncertainties reads those arrays and statistics, so it has to follow them,
 * while the stress arrows and the Frohlich triangle do not depend on qualifying pairs.
 */
#include "engines/cProcessingDiederInterface.h"

#include <cmath>

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/services/Services.h"

namespace {

constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

} // namespace

// Needs a finished result in mOut, whose node lists, count limits and axes it reads; counts are
// the node counts from which each trial takes its ratio.
void cProcessingDiederInterface::DiederUncertainties(std::span<const float> counts)
{
    const int N1 = mOut.jmin, N3 = mOut.jmax;
    // Room for every pair in both passes: 4 and 5 nodes give 2 * 4 * 5 = 40 slots, and the arrays
    // get 41 because slot 0 is unused.
    const long slots = 2L * N1 * N3;
    // The trial tensors of every qualifying pair, in both passes.
    const std::size_t size = static_cast<std::size_t>(slots) + 1;
    // Weights start at 0, and only the first pass raises them.
    sngUncWeight.assign(size, 0.0f);
    for (auto* v : {&sngUncS1Plunge, &sngUncS1Azimuth, &sngUncS2Plunge, &sngUncS2Azimuth, &sngUncS3Plunge,
                    &sngUncS3Azimuth, &sngUncRPrime})
        v->assign(size, 0.0f);
    lngUncSHmax.assign(size, 0);
    // The nodes are converted to direction cosines once, as each is used in many pairs of both
    // passes.
    std::vector<DirectionCosines> s1(static_cast<std::size_t>(N1) + 1), s3(static_cast<std::size_t>(N3) + 1);
    for (int i = 1; i <= N1; ++i)
        oSub.cart(mOut.MinCountPlunge[static_cast<std::size_t>(i)], mOut.MinCountAzimuth[static_cast<std::size_t>(i)],
                  s1[static_cast<std::size_t>(i)]);
    for (int j = 1; j <= N3; ++j)
        oSub.cart(mOut.MaxCountPlunge[static_cast<std::size_t>(j)], mOut.MaxCountAzimuth[static_cast<std::size_t>(j)],
                  s3[static_cast<std::size_t>(j)]);
    nUncertainties = 0;

    cWSMRegimeAssignment regime;
    // A and B are copies, so a change to them while the axes are made perpendicular does not reach
    // the node lists shared by later pairs. The kept axis goes first into orthog, and C becomes
    // Sigma 2.
    const auto trial = [&](DirectionCosines A, DirectionCosines B, bool keepSigma1) {
        float theta = 0;
        oSub.AngleVector(A, B, theta);
        // Rejected before the counter moves, so the used slots stay without gaps from 1 to
        // nUncertainties.
        if (!QualifyingPair(theta)) return;
        const auto k = static_cast<std::size_t>(++nUncertainties);
        DirectionCosines C{};
        if (keepSigma1)
            oSub.orthog(A, B, C);
        else
            oSub.orthog(B, A, C);
        std::array<float, 4> pl{}, az{};
        oSub.circ(A, pl[1], az[1]);
        oSub.circ(C, pl[2], az[2]);
        oSub.circ(B, pl[3], az[3]);
        float countAtS2 = 0, r = 0;
        // The limits are those of the whole solution, so trials differ in ratio only through their
        // own axes.
        Rdetermination(pl, az, counts, mOut.CountMin, mOut.CountMax, countAtS2, r);
        float rPrime = 0, shmax = 0;
        // An undetermined axis leaves R' and SHmax at 0.
        if (cWSMRegimeAssignment::AxesKnown(pl, az)) {
            regime.Axes(pl, az, AxisNotation::DotDecimal);
            regime.R(mOrvaneMain::SingleToDotString(r));
            regime.AssignRegimeFrohlich();
            rPrime = mOrvaneMain::SingleFromString(regime.RegimeIndex());
            shmax = mOrvaneMain::SingleFromString(regime.SHmax());
        }
        // Marks the tensors of the first pass; those of the second keep weight 0.
        if (keepSigma1) sngUncWeight[k] = 1.0f;
        sngUncS1Plunge[k] = pl[1];
        sngUncS1Azimuth[k] = az[1];
        sngUncS2Plunge[k] = pl[2];
        sngUncS2Azimuth[k] = az[2];
        sngUncS3Plunge[k] = pl[3];
        sngUncS3Azimuth[k] = az[3];
        // SHmax is kept in whole degrees with halves going to the even number: 46.5 becomes 46 and
        // 47.5 becomes 48.
        lngUncSHmax[k] = static_cast<int>(mOrvaneMain::RoundHalfEven(shmax));
        sngUncRPrime[k] = rPrime;
    };
    for (int i = 1; i <= N1; ++i)
        for (int j = 1; j <= N3; ++j) trial(s1[static_cast<std::size_t>(i)], s3[static_cast<std::size_t>(j)], true);

    // Mean axes of the first-pass tensors.
    if (nUncertainties > 0) {
        // Slot 0 is a null filler, so that the axis numbers 1 to 3 index the tables directly.
        const std::vector<float>* pls[] = {nullptr, &sngUncS1Plunge, &sngUncS2Plunge, &sngUncS3Plunge};
        const std::vector<float>* azs[] = {nullptr, &sngUncS1Azimuth, &sngUncS2Azimuth, &sngUncS3Azimuth};
        for (int m = 1; m <= 3; ++m) {
            DirectionCosines mean{};
            float len = 0, ka = 0;
            // Must run before the second pass: up to here nUncertainties counts only tensors in
            // which Sigma 1 was kept, all of weight 1.
            oSub.axisMean(nUncertainties, "L", *pls[m], *azs[m], sngUncWeight, mean, len, ka,
                          sngUncConeAngle[static_cast<std::size_t>(m)]);
            oSub.circ(mean, sngUncAxisPlunge[static_cast<std::size_t>(m)], sngUncAxisAzimuth[static_cast<std::size_t>(m)]);
        }
    }
    for (int m = 1; m <= 3; ++m) {
        const auto k = static_cast<std::size_t>(m);
        const DiederUncertaintyLabel axis = kDiederUncertaintyAxisLabels[k - 1],
                                     meanAxis = kDiederUncertaintyMeanAxisLabels[k - 1],
                                     cone = kDiederUncertaintyConeLabels[k - 1];
        // Still the count of the first pass. The cone goes into mShown first, because its label
        // text is taken from there.
        if (nUncertainties > 0) {
            Caption(axis,
                    mOut.Valid ? oFunctions.StringFormatORD(mOut.AxisText(m), 0) : std::string());
            Caption(meanAxis,
                    oFunctions.StringFormatDecimalFromSng(sngUncAxisPlunge[k], 2, 0) + "/" +
                        oFunctions.StringFormatDecimalFromSng(sngUncAxisAzimuth[k], 3, 0));
            mShown.AxisCone[k - 1] = sngUncConeAngle[k];
            Caption(cone, mShown.Texts().AxisSD[k - 1]);
        } else {
            // No qualifying pair: no mean axes to show.
            mShown.AxisCone[k - 1].reset();
            Caption(axis, "");
            Caption(meanAxis, "");
            Caption(cone, mShown.Texts().AxisSD[k - 1]);
        }
    }

    // Second pass, Sigma 3 kept.
    for (int j = 1; j <= N3; ++j)
        for (int i = 1; i <= N1; ++i) trial(s1[static_cast<std::size_t>(i)], s3[static_cast<std::size_t>(j)], false);

    // A qualifying pair gives one tensor per pass, so a single pair ends at 2, too few for a
    // spread. Two pairs give 4 and go on to the statistics.
    if (nUncertainties <= 2) {
        for (DiederUncertaintyLabel label :
             {DiederUncertaintyLabel::RPrimeMean, DiederUncertaintyLabel::RPrimeSD, DiederUncertaintyLabel::SHmax,
              DiederUncertaintyLabel::SHmaxMean, DiederUncertaintyLabel::SHmaxSD})
            Caption(label, "");
    } else {
        SHStats = SHmaxStatistics(lngUncSHmax, nUncertainties);
        // Equal weights for all trials. Using sngUncWeight here would leave out the whole second
        // pass.
        std::vector<float> ones(static_cast<std::size_t>(nUncertainties) + 1, 1.0f);
        float meanR = 0, sdR = 0;
        oFunctions.StandartDev(nUncertainties, false, sngUncRPrime, ones, meanR, sdR);
        mShown.SHmaxSD = SHStats.SD;
        mShown.RPrimeMean = meanR;
        mShown.RPrimeSD = sdR;
        // Shmin lies at right angles to SHmax: a mean of 120 gives 30 and one of 40 gives 130, so
        // a mean between 0 and 180 stays within that range.
        mShown.ShminMean = SHStats.Mean >= 90.0f ? SHStats.Mean - 90.0f : SHStats.Mean + 90.0f;
        const DiederShownTexts shown = mShown.Texts();
        const std::string meanRText = shown.RPrime, sdRText = shown.RPrimeSD;
        // Has to be set before the plot call below, which returns at once without it.
        bShownSHmaxSD = true;
        Caption(DiederSHmaxLabel::SHmaxSD, shown.SHmaxSD);
        // The mean takes the place of the solution's own R' as the shown value, rounded to 2
        // decimals like 1.234 to 1.23; the plot below reads it from here.
        sngShownRPrime = static_cast<float>(mOrvaneMain::RoundHalfEven(meanR, 2));
        Caption(DiederRPrimeLabel::RPrime, meanRText);
        Caption(DiederRPrimeLabel::RPrimeSD, sdRText);
        Caption(DiederValue::Shmin, shown.Shmin);
        oResultNet->GraphicGroupOpening("Uncertainties");
        DiederPlotSHuncertainties();
        oResultNet->GraphicGroupClosing();
        Caption(DiederUncertaintyLabel::RPrimeMean, meanRText);
        Caption(DiederUncertaintyLabel::RPrimeSD, sdRText);
        // The SHmax text that WriteResult kept for the solution itself stands beside the mean of
        // the trials.
        Caption(DiederUncertaintyLabel::SHmax, strShownSHmax);
        Caption(DiederUncertaintyLabel::SHmaxMean, Shown(SHStats.Mean, 1));
        Caption(DiederUncertaintyLabel::SHmaxSD, Shown(SHStats.SD, 1));
    }

    // Horizontal stress arrows of the solution.
    forms::PictureBox* pct = StereonetPicture(0);
    if (pct) pct->Surface().AutoRedraw(true);
    if (mSettings.Stress.DrawStressArrows && ne > 0) {
        cStereonet& net = *oResultNet;
        net.GraphicGroupOpening("SH_arrows");
        // If there is no tensor, the ratio text comes from a default StressTensor.
        const mSHUncertainty::Solution solution{
            mOut.Opls,    mOut.Oazs,    stress_text::Ratio(StressPar().value_or(StressTensor{}).R),
            SHmaxAzimuth, ShminAzimuth, sngS1M,
            sngS2M,       sngS3M,       intTensorType};
        // The solution's R' (slot 11) chooses the order of the arrow magnitudes.
        float shmaxLateral = 0, shminLateral = 0;
        mSHUncertainty::DrawStressArrows(net, solution, mSettings.Net.LateralProjection,
                                         mSolutionRPrime.ShownValue(), sngSCM,
                                         shmaxLateral, shminLateral);
        net.GraphicGroupClosing();
    }
    if (pct) pct->Surface().AutoRedraw(false);
    DrawFrohlich();
    CloseResultTexts();
}

// Draws the spread of SHmax on the result net and the insert, then, as the settings ask, the trial
// axes and the mean axes with their cones. The guard also ensures that the statistics and means
// used here have been computed.
void cProcessingDiederInterface::DiederPlotSHuncertainties()
{
    if (ne == 0 || !bShownSHmaxSD) return;
    const float rPrime = sngShownRPrime.value_or(0.0f);
    forms::PictureBox* pct = StereonetPicture(0);
    if (pct) pct->Surface().AutoRedraw(true);
    cStereonet& net = *oResultNet;
    cStereonet& ins = *oInsertNet;
    if (mSettings.Net.Uncertainties)
        mSHUncertainty::PlotSHHistogramAndErrorBars(
            net, SHStats, mSettings.Net.FrequencyBars, mSettings.Net.LateralProjection, mSettings.Net.StandardDeviation,
            mSettings.Stress.DefaultColor ? 255 : 0, mSettings.Graphics.Longs[13]);
    // Drawn whether or not the net shows uncertainties; the return below concerns only the axes on
    // the main net.
    mSHUncertainty::PlotInsertSH(ins, SHStats, mSettings.Stress.InsertStressSymbol, SHmaxAzimuth, rPrime,
                                 mSettings.Stress.InsertStandardDeviation, mSettings.Graphics.Longs[13],
                                 {mSettings.Rose.RoseType, mSettings.Rose.RoseBinSize, mSettings.Rose.RoseProjection});
    if (!mSettings.Net.Uncertainties) return;
    // While an export is on, the size setting is used in full; otherwise it is 0.4 smaller, so 1.4
    // becomes 1.0.
    if (mSettings.Net.AxisUncertainties)
        mSHUncertainty::PlotUncertaintyAxes(
            net, mSurfaces.Progress, nUncertainties,
            {sngUncS1Plunge, sngUncS1Azimuth, sngUncS2Plunge, sngUncS2Azimuth, sngUncS3Plunge, sngUncS3Azimuth},
            mExports.Any() ? mSettings.Graphics.Singles[15] : mSettings.Graphics.Singles[15] - 0.4f,
            {static_cast<int>(mSettings.Stress.S1ArrowColor), static_cast<int>(mSettings.Stress.S2ArrowColor),
             static_cast<int>(mSettings.Stress.S3ArrowColor)},
            true);
    if (!mSettings.Net.DistributionUncertainties) return;
    // The symbol size follows the height of the picture: 3000 units give 2, and no picture gives
    // 0. It is set back to 1 at the end, so later drawing on the net does not inherit it.
    net.SymbolSize(pct ? pct->Surface().ScaleHeight() / 1500.0f : 0.0f);
    net.GraphicDrawWidth(mSettings.Graphics.Singles[30]);
    net.GraphicGroupOpening("Uncertainties_stress_axes");
    for (int m = 1; m <= 3; ++m) {
        const auto k = static_cast<std::size_t>(m);
        // The circle is centred on the mean axis and its radius is the cone angle from the first
        // pass.
        net.DrawSmallCircle("L", sngUncAxisPlunge[k], sngUncAxisAzimuth[k], mSettings.Graphics.Longs[30],
                            sngUncConeAngle[k]);
        net.GroupID("Uncertainty_axis-" + std::to_string(m));
        net.PlotData("L", sngUncAxisPlunge[k], sngUncAxisAzimuth[k],
                     static_cast<int>(mOrvaneMain::RoundHalfEven(mSettings.Graphics.Singles[31] + 20.0f)),
                     mSettings.Graphics.Longs[31]);
    }
    net.GraphicGroupClosing();
    net.SymbolSize(1);
}

// Gives the drawing code access to the data through callbacks that read mIn at the moment of the
// call, so mIn must not be replaced while it draws.
void cProcessingDiederInterface::DrawFrohlich()
{
    if (!mSettings.Net.DisplayFrohlichTriangle) return;
    forms::PictureBox* pct = StereonetPicture(0);
    mSHUncertainty::FrohlichData data;
    data.n = ne;
    // A datum of weight 0 reports false here, in line with its empty cell in the grid.
    data.Weighed = [this](int i) { return mIn.DataWeight[static_cast<std::size_t>(i)] != 0.0f; };
    data.Plunges = [this](int i) {
        const auto k = static_cast<std::size_t>(i);
        // The order P, B, T is part of what the drawing receives; swapping two entries would move
        // the points.
        return std::array<float, 3>{static_cast<float>(mIn.PaxisPlunge[k]), static_cast<float>(mIn.BaxisPlunge[k]),
                                    static_cast<float>(mIn.TaxisPlunge[k])};
    };
    data.Colour = [this](int i) { return mIn.DataColor[static_cast<std::size_t>(i)]; };
    mSHUncertainty::DrawFrohlich(*oResultNet, pct ? &pct->Surface() : nullptr, mSettings.Net.PlotData, data,
                                 mSettings.Subsets.ColorByFrohlich, mSettings.Net.DataColorPalette, mOut.Opls);
}
