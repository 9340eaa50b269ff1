/*
 * Runs the right dihedron computation on the data already read in, shows its result on the tab and
 * in the grid, and stores the resulting tensor. ProcessDieder hands the intake to Compute with a
 * progress adapter that also carries the cancel request. A finished result goes through
 * PresentResult, which makes it the engine's own, to WriteResult, which derives the labels and
 * grid column from it. A stopped run goes to CancelRun, which puts back the snapshot ProcessDieder
 * took at the end of the last finished run. State that a transfer or run changes before its result
 * is accepted must therefore be in that snapshot.
 */
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/mEngineCommon.h"

#include <algorithm>
#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/mOrvaneSolutionFile.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ProgressBar.h"
#include "platform/services/LongRun.h"

namespace pg = ProcessingGridColumns;

namespace {

// A number rounded to the given decimals, in its shortest form with the decimal separator.
constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

// The progress bar of the tab and the long run's window as the counting sees them: each of the
// two passes is half the run.
struct TabProgress : cProcessingDiederInterface::CountingProgress {
    forms::ProgressBar* bar;
    LongRun& run;
    TabProgress(forms::ProgressBar* b, LongRun& r) : bar(b), run(r) {}
    bool Visible() const override { return bar && bar->Visible(); }
    void SetMin(float v) override { bar->Min(v); }
    void SetMax(float v) override { bar->Max(v); }
    void SetValue(float v) override { bar->Value(v); }
    bool Going(int pass, double share) override
    {
        // Maps both passes onto one scale of 1000 steps: pass 2 at share 0.5 gives (1 + 0.5) * 500
        // = 750. The clamp keeps a pass number outside 1 and 2 from leaving the scale.
        return run.Step(std::lround((std::clamp(pass, 1, 2) - 1 + share) * 500.0), 1000);
    }
    bool Stopped() const override { return run.Cancelled(); }
};

// The callers here give the four limits from the highest down; ColourAtMost below gets its limits
// from the lowest up.
int ColourAtLeast(float value, float a, float b, float c, float d)
{
    return mEngineCommon::ColourAtLeast(cProcessingDiederInterface::QualityColourScale, value, a, b, c, d);
}

int ColourAtMost(float value, float a, float b, float c, float d)
{
    return mEngineCommon::ColourAtMost(cProcessingDiederInterface::QualityColourScale, value, a, b, c, d);
}

int ColourOfLetter(const std::string& letter)
{
    return mEngineCommon::ColourOfLetter(cProcessingDiederInterface::QualityColourScale, letter);
}

} // namespace

void cProcessingDiederInterface::ProcessDieder()
{
    // Cleared before the early return, so an earlier cancel does not keep SaveTensor from storing
    // after a call without data.
    mRunCancelled = false;
    if (ne <= 0) return;
    Busy(true);
    auto* bar = mSurfaces.Progress;
    if (bar) bar->Visible(true);

    // Intake of the initial count as the box holds it now, then the run on the values.
    mIn.InitialCountText = InitialCountText();
    // Halves go to the even number, so a box text of "12.5" counts as 12. The text itself is kept
    // beside the number.
    mIn.InitialCount = static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(mIn.InitialCountText)));
    {
        // The inner block ends the long run before the separation count and the sort. The adapter
        // holds a reference to the run and so has to be declared after it.
        LongRun run("Right dihedron");
        TabProgress progress(bar, run);
        DiederResult r = Compute(mIn, Options(), &progress);
        // Nothing of a stopped result is taken over: mOut still holds the previous solution when
        // CancelRun starts.
        if (r.Stopped) {
            CancelRun();
            Busy(false);
            return;
        }
        // The result is the tab's from here: its writing and drawing go to their end.
        run.NoWayBack();
        PresentResult(std::move(r));
    }

    // Separation count at the default factor of these statistics.
    DiederCountSeparateData(false, true);

    // No datum is incompatible when one node is compressional and one extensional for all.
    if (mOut.CountMin == 0.0f && mOut.CountMax == 100.0f) {
        if (mDisplay) mDisplay->EnableAutomaticSeparation(false);
    }
    Busy(false);

    // R' label colours.
    if (mDisplay) {
        // With no R' shown the value counts as 0, which falls in the white range of the next line.
        const float rPrime = sngShownRPrime.value_or(0.0f);
        // The second colour is white below 0.75 and above 2.25 and black between them, so an R' of
        // 1.5 gets black.
        mDisplay->ColourRPrime(oFunctions.RprimeColor(rPrime), rPrime < 0.75f || rPrime > 2.25f ? 0xFFFFFFu : 0u);
    }

    SortResults();
    Busy(false);
    // Taken last, when the intake, the deviations and the shown counts all belong to this run. The
    // bold marks noted by TransferData are then dropped, because there is no earlier result left
    // to give them back to.
    mFinished = FinishedRun{mIn, mOut.CountingDeviation, mShown, intShownSelected, intShownValid, nT, mInitialCountBox};
    mBoldCells.clear();
}

// Undoes what TransferData and ProcessDieder changed before the stop. PresentResult was not
// reached, so of mOut just the counting deviations, which TransferData had zeroed, need restoring.
void cProcessingDiederInterface::CancelRun()
{
    mRunCancelled = true;
    // The data of the last finished run are held again, not those of the grid.
    mReadWith.reset();
    mIn = mFinished.In;
    ne = mIn.Count();
    mOut.CountingDeviation = mFinished.Deviation;
    mShown = mFinished.Shown;
    intShownSelected = mFinished.ShownSelected;
    intShownValid = mFinished.ShownValid;
    nT = mFinished.InitialCount;
    ShowInitialCount(mFinished.InitialCountBox);
    for (const auto& [row, col] : mBoldCells) SetCellBold(row, col, true);
    mBoldCells.clear();
    const DiederShownTexts shown = mShown.Texts();
    Caption(DiederValue::SelectedData, shown.SelectedData);
    Caption(DiederValue::ValidData, shown.ValidData);
    Caption(DiederValue::DataAfterSeparation, shown.DataAfterSeparation);
}

// The regime values are copied out before the move empties the result. Without an assigned regime
// the previous SHmax, Shmin and R' stay.
void cProcessingDiederInterface::PresentResult(DiederResult r)
{
    if (r.RegimeAssigned) {
        SHmaxAzimuth = r.SHmax;
        ShminAzimuth = r.Shmin;
        mSolutionRPrime = r.RPrimeIndex;
    }
    mOut = std::move(r);
    WriteResult(mOut);
}

// Fills mShown with numbers first and takes the texts from it once, so a value set in mShown after
// that call would not reach the labels written here.
void cProcessingDiederInterface::WriteResult(const DiederResult& r)
{
    const int n = r.n;
    // What the tab shows of this run, kept as numbers: the labels below are its texts.
    DiederShownAxes axes;
    axes.Computed = r.Valid;
    axes.Pl = r.AxisPl;
    axes.Az = r.AxisAz;
    axes.Decimals = r.AxisDecimals;
    mShown.Axes = axes;
    mShown.R = r.R;
    mShown.CDMean.reset();
    if (r.Valid) mShown.CDMean = r.CDMean;
    mShown.CDSD = r.CDSD;
    mShown.CDmax = r.CDmax;
    mShown.NodesSigma1 = r.jmin;
    mShown.NodesSigma3 = r.jmax;
    mShown.CountAt = {r.CountMin, r.CountInt, r.CountMax};
    DiederShownQuality quality{std::nullopt, r.CLw, r.DTw, r.Plen, r.Slen, r.QRw, r.QRt};
    // An initial count of 0 leaves the share empty, as there is nothing to divide by.
    if (r.InitialCount != 0) quality.Share = r.DataShare;
    mShown.Quality = quality;
    if (r.RegimeAssigned) {
        mShown.Regime = r.Regime;
        mShown.SHmax = r.SHmaxAzimuth;
        mShown.Shmin = r.ShminAzimuth;
        // The means of an earlier uncertainty run are dropped here and for R' below, so the labels
        // show this solution's own values until DiederUncertainties sets new means.
        mShown.ShminMean.reset();
        mShown.RPrime = r.RPrimeIndex;
        mShown.RPrimeMean.reset();
    }
    const DiederShownTexts shown = mShown.Texts();
    Caption(DiederValue::CDmax, shown.CDmax);

    // Counting-deviation column of the grid.
    if (cProcessingRows* rows = Rows()) {
        const cProcessingRows::Update update(*rows);  // the grid shows the column once
        rows->ClearResults(pg::colCountingDeviation, pg::colFirstResult + 1);
        // Data are numbered from 1 and slot 0 is unused, which is why the per-datum arrays hold
        // one element more than there are data.
        for (int i = 1; i <= n; ++i) {
            const int row = mIn.DataRowIndex[static_cast<std::size_t>(i)];
            if (!rows->Holds(row)) continue;
            // A datum of weight 0 gets an empty cell without a bold mark; ShownDeviation likewise
            // gives 0 for it, so both treat it as not counted.
            if (mIn.DataWeight[static_cast<std::size_t>(i)] == 0.0f) {
                rows->Result(row, pg::colCountingDeviation, {});
                SetCellBold(row, pg::colCountingDeviation, false);
            } else {
                const float deviation = r.CountingDeviation[static_cast<std::size_t>(i)];
                // The cell gets the text rounded to 2 decimals together with the unrounded number.
                rows->Result(row, pg::colCountingDeviation, {Shown(deviation, 2), deviation});
            }
        }
    }

    const QualityRankColours& colours = r.Colours;
    // A colour that the result does not carry leaves its label as it was.
    if (colours.CDmean) BackColor(DiederValue::CDmean, -1, *colours.CDmean);
    if (colours.CV1) BackColor(DiederValue::CountingValue, 1, *colours.CV1);
    if (colours.NbrPoints1) BackColor(DiederValue::NodeCount, 1, *colours.NbrPoints1);
    if (colours.CV3) BackColor(DiederValue::CountingValue, 3, *colours.CV3);
    if (colours.NbrPoints3) BackColor(DiederValue::NodeCount, 3, *colours.NbrPoints3);

    // Captions.
    Caption(DiederQualityLabel::Share, shown.Quality[0]);
    if (r.InitialCount == 0) {
        BackColor(DiederQualityLabel::Share, static_cast<int>(forms::vbButtonFace));
    } else {
        BackColor(DiederQualityLabel::Share, ColourAtLeast(static_cast<float>(r.DataShare), 0.6f, 0.4f, 0.3f, 0.15f));
    }
    // Starts at 1 because the share, index 0, has its caption above.
    for (std::size_t k = 1; k < kDiederQualityLabels.size(); ++k) Caption(kDiederQualityLabels[k], shown.Quality[k]);
    for (int k = 1; k <= 3; ++k) {
        Caption(DiederValue::RawSigma, k, oFunctions.StringFormatORD(r.RawAxisText(k), 0));
        Caption(DiederValue::OrthogonalSigma, k, shown.Sigma[static_cast<std::size_t>(k - 1)]);
    }
    Caption(DiederValue::NodeCount, 1, shown.NbrPoints[0]);
    Caption(DiederValue::NodeCount, 3, shown.NbrPoints[2]);
    for (int k = 1; k <= 3; ++k) Caption(DiederValue::CountingValue, k, shown.CV[static_cast<std::size_t>(k - 1)]);
    Caption(DiederValue::ConeAngle, 1, Shown(r.ConeSigma1, 1));
    Caption(DiederValue::ConeAngle, 3, Shown(r.ConeSigma3, 1));
    Caption(DiederValue::R, shown.R);
    Caption(DiederValue::CDmean, shown.CDmean);
    Caption(DiederValue::CDSD, shown.CDSD);

    BackColor(DiederQualityLabel::CLw, ColourAtLeast(r.CLw, 0.7f, 0.55f, 0.4f, 0.25f));
    BackColor(DiederQualityLabel::DTw, ColourAtLeast(r.DTw, 0.9f, 0.75f, 0.5f, 0.25f));
    BackColor(DiederQualityLabel::QRw, ColourOfLetter(r.QRw));
    BackColor(DiederQualityLabel::QRt, ColourOfLetter(r.QRt));
    BackColor(DiederQualityLabel::Plen, ColourAtMost(r.Plen, 0.75f, 0.85f, 0.92f, 0.95f));
    BackColor(DiederQualityLabel::Slen, ColourAtMost(r.Slen, 0.75f, 0.85f, 0.92f, 0.95f));
    // The number of data is graded at 25, 15, 10 and 6: 12 data miss 15 but reach 10.
    BackColor(DiederValue::DataAfterSeparation, -1,
              ColourAtLeast(static_cast<float>(n), 25.0f, 15.0f, 10.0f, 6.0f));

    if (r.RegimeAssigned) {
        Caption(DiederValue::Regime, shown.Regime);
        strShownSHmax = shown.SHmax;
        Caption(DiederSHmaxLabel::SHmax, shown.SHmax);
        Caption(DiederValue::Shmin, shown.Shmin);
        // ProcessDieder reads this value afterwards to choose the colours of the R' label.
        sngShownRPrime = r.RPrime;
        Caption(DiederRPrimeLabel::RPrime, shown.RPrime);
    }
}

// Returns true when there is nothing to store as well, after a cancelled run or without a tensor,
// so true does not prove that a file was written.
bool cProcessingDiederInterface::SaveTensor()
{
    // A cancelled run has no solution of its own to store.
    if (mRunCancelled) return true;
    mOrvaneSolutionFile::DeviationResults results;
    results.Mean = mOut.CDMean;
    results.SD = mOut.CDSD;
    results.QRw = mOut.QRw;
    results.QRt = mOut.QRt;
    results.nT = InitialCountText();
    results.Subsets = mLink ? mLink->SubsetUsed(false) : std::string();
    const std::optional<StressTensor> t = StressPar();
    if (!t) return true;
    return mOrvaneSolutionFile::SaveDiederTensor(mContext.FilePathName, ne, *t, results);
}
