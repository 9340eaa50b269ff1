/*
 * Turns the SHmax azimuths of the loaded data into a frequency, a mean and a standard deviation,
 * and draws them on the stereonet and on its insert. SHmaxFrequency leaves its results in fields
 * of the object and then calls PBTPlotUncertainties, which draws from those fields, the input and
 * the last result without computing statistics again. The stress arrows and the Frohlich diagram
 * follow in the same pass, each behind its own setting. Data are numbered from 1 to nd throughout.
 */
#include "engines/cProcessingPBTInterface.h"

#include "engines/mSHUncertainty.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

// The SHmax statistics of the data that have an SHmax: classes of 5 degrees, the mode, and the
// mean and standard deviation about it.
void cProcessingPBTInterface::SHmaxFrequency()
{
    // One element more than the data, because element 0 stays unused: nd = 12 gives 13 elements. A
    // negative nd counts as 0 and gives one element.
    const auto size = static_cast<std::size_t>(std::max(nd, 0)) + 1;
    SHValues.assign(size, 0.0f);
    SHWeights.assign(size, 0.0f);
    if (nd <= 0) return;
    if (mResult.MissingAxisSets == 2) {
        // With two axis sets missing there is no SHmax to speak of: nothing of an earlier
        // computation is shown or drawn.
        nSHData = 0;
        // The fields go to zero together with nSHData, which by itself makes the plotting below
        // skip its drawing block.
        SHFrequency.fill(0.0f);
        sngSHMean = sngSHSD = 0.0f;
        bSHSDShown = false;
        // Must come before Texts(), which makes the caption from mShown; an unset value is a label
        // left blank.
        mShown.SHmaxSD.reset();
        Caption(PbtValueLabel::SHmaxSD, mShown.Texts().SHmaxSD);
    } else {
        // 36 classes of 5 degrees cover 180 degrees, enough for a horizontal axis, whose two ends
        // are the same direction.
        intSHClassNumber = 36;
        sngSHClassInterval = 5.0f;
        // Holds the azimuths as the grid gave them, since SHmaxStatistics is told separately how
        // to fold them; SHValues receives the folded ones.
        std::vector<float> raw(size, 0.0f);
        int k = 0;
        for (int j = 1; j <= nd; ++j) {
            const float v = mInput.SHmax[static_cast<std::size_t>(j)];
            // -1 stands for no SHmax. Written as a negation, the test also skips a value that is
            // not a number.
            if (!(v > -1.0f)) continue;
            // The values are packed without gaps, so a slot is not a datum number: if datum 2 has
            // no SHmax, datum 3 goes into slot 2.
            const auto s = static_cast<std::size_t>(++k);
            raw[s] = v;
            SHWeights[s] = 1.0f;
            // Folds an azimuth to the opposite end of its axis: 200 becomes 20 and 180 becomes 0.
            SHValues[s] = v >= 180.0f ? v - 180.0f : v;
        }
        nSHData = k;
        const mSHUncertainty::SHStatistics st =
            mSHUncertainty::SHmaxStatistics(raw, nSHData, mSHUncertainty::Folding::KinematicAxes);
        SHFrequency = st.Frequency;
        sngSHMean = st.Mean;
        sngSHSD = st.SD;
        bSHSDShown = true;
        mShown.SHmaxSD = sngSHSD;
        Caption(PbtValueLabel::SHmaxSD, mShown.Texts().SHmaxSD);
    }
    // Called from both branches, because the plotting also closes the export figures when there is
    // nothing to draw.
    PBTPlotUncertainties();
}

void cProcessingPBTInterface::PBTPlotUncertainties()
{
    cStereonet& net = *oStereonet;
    cStereonet& ins = *oStereonetSH;
    auto* pct = PbtPicture(0);
    const bool vector = mExports.Any();
    if (nSHData > 0 && nd > 1) {
        if (bSHSDShown) {
            // This is the R' that WriteResult stored with the last assigned regime.
            const float rPrime = sngRPrimeShown;
            if (pct) pct->Surface().AutoRedraw(true);
            mSHUncertainty::SHStatistics st;
            st.Frequency = SHFrequency;
            st.Mean = sngSHMean;
            st.SD = sngSHSD;
            if (mSettings.Net.Uncertainties) {
                if (mSettings.Net.AxisUncertainties) {
                    // The axes of the data that have an SHmax.
                    std::array<std::vector<float>, 6> axes;
                    // The dummy element 0 makes the real entries start at 1, so that nSHData is
                    // also the last index of each list.
                    for (auto& a : axes) a.assign(1, 0.0f);
                    for (int j = 1; j <= nd; ++j) {
                        const auto d = static_cast<std::size_t>(j);
                        // The same test as in SHmaxFrequency. Both must select the same data, or
                        // the lists would no longer match the nSHData passed with them.
                        if (!(mInput.SHmax[d] > -1.0f)) continue;
                        const float v[] = {mInput.PPlunge[d],  mInput.PAzimuth[d], mInput.BPlunge[d],
                                           mInput.BAzimuth[d], mInput.TPlunge[d],  mInput.TAzimuth[d]};
                        for (std::size_t a = 0; a < 6; ++a) axes[a].push_back(v[a]);
                    }
                    // The value from Singles[15] is passed unchanged when a vector export is on
                    // and lowered by 0.4 otherwise, for example from 1.0 to 0.6.
                    mSHUncertainty::PlotUncertaintyAxes(
                        net, mSurfaces.Progress, nSHData,
                        {axes[0], axes[1], axes[2], axes[3], axes[4], axes[5]},
                        vector ? mSettings.Graphics.Singles[15] : mSettings.Graphics.Singles[15] - 0.4f,
                        {static_cast<int>(mSettings.Stress.S1ArrowColor),
                         static_cast<int>(mSettings.Stress.S2ArrowColor),
                         static_cast<int>(mSettings.Stress.S3ArrowColor)},
                        false);
                }
                mSHUncertainty::PlotSHHistogramAndErrorBars(
                    net, st, mSettings.Net.FrequencyBars, mSettings.Net.LateralProjection,
                    mSettings.Net.StandardDeviation, mSettings.Stress.DefaultColor ? 255 : 0,
                    mSettings.Graphics.Longs[13]);
            }
            // The insert is drawn once it has been set up.
            if (ins.TransferPicture())
                mSHUncertainty::PlotInsertSH(
                    ins, st, mSettings.Stress.InsertStressSymbol, mResult.SHmax, rPrime,
                    mSettings.Stress.InsertStandardDeviation, mSettings.Graphics.Longs[13],
                    {mSettings.Rose.RoseType, mSettings.Rose.RoseBinSize, mSettings.Rose.RoseProjection});
        }
        // The group is opened and closed here even when the arrows are switched off, so an early
        // return in DrawSHArrowsLateral cannot leave it open.
        net.GraphicGroupOpening("SH_arrows");
        DrawSHArrowsLateral();
        net.GraphicGroupClosing();
        if (pct) pct->Surface().AutoRedraw(false);
        DrawFrohlich();
    }
    // Every figure of an export is closed, also one that ended early.
    cStereonet* drawers[] = {&net, &ins};
    // Paired by position with the drawers: the main net closes slot 0 and the insert slot 4.
    const int slots[] = {0, 4};
    mSHUncertainty::CloseTexts(mExports, drawers, slots,
                               {strEPSgraphic, strDXFgraphic, strSVGgraphic});
}

void cProcessingPBTInterface::DrawSHArrowsLateral()
{
    if (!mSettings.Stress.DrawStressArrows) return;
    // Before a run there is no tensor; value_or then supplies a default one, so that R can be read
    // without testing the optional.
    const mSHUncertainty::Solution solution{
        mResult.SigmaPl, mResult.SigmaAz, stress_text::Ratio(StressPar().value_or(StressTensor{}).R),
        mResult.SHmax,   mResult.Shmin,   sngS1M,
        sngS2M,          sngS3M,          intTensorType};
    mSHUncertainty::DrawStressArrows(*oStereonet, solution, mSettings.Net.LateralProjection,
                                     sngRPrimeShown, SCM, sngSHmaxLateral,
                                     sngShminLateral);
}

void cProcessingPBTInterface::DrawFrohlich()
{
    if (!mSettings.Net.DisplayFrohlichTriangle) return;
    auto* pct = PbtPicture(0);
    // The data are passed as functions that read mInput by datum number, so nothing is copied into
    // vectors first. They capture this object and are used with the local data structure.
    mSHUncertainty::FrohlichData data;
    data.n = nd;
    data.Weighed = [this](int i) { return mInput.DataWeight[static_cast<std::size_t>(i)] != 0.0f; };
    data.Plunges = [this](int i) {
        const auto d = static_cast<std::size_t>(i);
        return std::array<float, 3>{mInput.PPlunge[d], mInput.BPlunge[d], mInput.TPlunge[d]};
    };
    data.Colour = [this](int i) { return mInput.DataColor[static_cast<std::size_t>(i)]; };
    // The surface is passed as null when there is no picture box.
    mSHUncertainty::DrawFrohlich(*oStereonet, pct ? &pct->Surface() : nullptr, mSettings.Net.PlotData, data,
                                 mSettings.Subsets.ColorByFrohlich, mSettings.Net.DataColorPalette, mResult.SigmaPl);
}
