/*
 * Brings the selected grid rows into the engine's intake, settles the data counts on the tab and
 * starts the processing, or empties the result panel when no datum is left. TransferData reads the
 * rows again only if InputCurrent finds that the read settings or the rows have changed, or if the
 * caller insists. The initial count nT is fixed by the first transfer and kept through later
 * separation steps, so the share of used data refers to the starting selection. The intake is
 * marked as current last, after the processing has written to the rows and sorted them.
 */
#include "engines/cProcessingDiederInterface.h"
#include "engines/mEngineCommon.h"

#include <optional>
#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

namespace pg = ProcessingGridColumns;

namespace {

bool Numeric(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

} // namespace

// The first flag lets the initial count be set anew while nT is 0, the second chooses between a
// full run and just preparing the net, and the third forces a fresh read.
void cProcessingDiederInterface::TransferData(bool bUpdateInitialDataNumber, bool bRecompute, bool bRereadUnchanged)
{
    if (!mSurfaces.Rows) return;
    if (mLink) mLink->Refresh();
    cProcessingRows& rows = mSurfaces.Rows->Current();
    Busy(true);

    // Held in an optional so that the update can be ended by hand before the processing starts,
    // not at the end of the method.
    std::optional<cProcessingRows::Update> update(std::in_place, rows);  // the grid shows the run once
    // The CD columns lose their bold marks (noted, for a run that is cancelled).
    mBoldCells = mEngineCommon::TakeOffBold(&rows, pg::colFirstResult, pg::colFirstResult + 4);

    const int initialCount = mLink ? mLink->CountInitialData(false) : 0;

    // Data the grid still holds as they were read are not read again.
    const bool reread = bRereadUnchanged || !InputCurrent();
    // Skipping the read keeps mIn, and with it the numbering of the data, exactly as the last read
    // left it.
    if (reread) {
        // Weighting and the shown counts stay; the data are read afresh.
        mReadWith = CurrentReadSettings();
        DiederInput in = ReadInput(rows);
        // The fresh input replaces mIn as a whole, so the initial count and its text have to be
        // carried over first.
        in.InitialCount = mIn.InitialCount;
        in.InitialCountText = mIn.InitialCountText;
        mIn = std::move(in);
    }
    update.reset();  // before the processing: it sorts the rows
    ne = mIn.Count();
    // One element per datum plus the unused slot 0, all zero until a run fills them. CancelRun
    // restores the former values if that run is stopped.
    mOut.CountingDeviation.assign(static_cast<std::size_t>(ne) + 1, 0.0f);

    // An nT of 0 means that the initial count is still open. In later transfers the selected and
    // valid counts stay as first shown, and only the count after separation follows ne.
    if (nT == 0) {
        if (bUpdateInitialDataNumber ||
            mOrvaneMain::SingleFromString(mInitialCountBox) == -1.0f) {
            // A box value of -1 asks for the count just as the flag does.
            ShowInitialCount(std::to_string(initialCount));
            nT = initialCount;
        }
        // Gives one slot for each row index up to one past the last row: a last row of 10 makes 12
        // slots, 0 to 11.
        strSeparationUndo.resize(static_cast<std::size_t>(rows.LastRow() + 2));
        intShownSelected = mIn.SelectedCount;
        intShownValid = ne;
        mShown.SelectedCount = mIn.SelectedCount;
        mShown.ValidCount = ne;
        Caption(DiederValue::SelectedData, mShown.Texts().SelectedData);
        Caption(DiederValue::ValidData, mShown.Texts().ValidData);
    }
    mShown.CountAfterSeparation = ne;
    Caption(DiederValue::DataAfterSeparation, mShown.Texts().DataAfterSeparation);
    if (ne > 0) {
        // n never exceeds nT: a count kept from a smaller selection gives way to the data now used.
        if (Numeric(mInitialCountBox) && ne > mOrvaneMain::IntegerFromString(mInitialCountBox)) {
            // With 20 in the box and 25 data now in use, both nT and the box become 25, which
            // keeps the share at 100 % or less.
            nT = ne;
            ShowInitialCount(std::to_string(nT));
        }
    }
    // The share of the initial data, from the count the box shows once it is settled: the same nT
    // as the quality criterion n/nt and the net's header.
    const std::string& box = mInitialCountBox;
    // The test for 0 guards the division. 37 data out of 45 give 82.22, shown as 82.2 %.
    if (Numeric(box) && mOrvaneMain::IntegerFromString(box) != 0)
        Caption(DiederValue::UsedDataRatio,
                mOrvaneMain::SingleToLocaleString(static_cast<float>(
                    mOrvaneMain::RoundHalfEven(static_cast<double>(ne) / mOrvaneMain::IntegerFromString(box) * 100.0, 1))) +
                    " %");

    if (ne > 0) {
        // A separation has to leave something behind, so a single datum disables both separation
        // commands.
        const bool several = ne > 1;
        if (mDisplay) {
            mDisplay->EnableNextSeparation(several);
            mDisplay->EnableAutomaticSeparation(several);
        }
        if (forms::PictureBox* p = StereonetPicture(0)) pctDiederInitialise(*p, false);
        if (bRecompute) {
            // This may end in CancelRun, which replaces mIn and ne; the lines after this branch
            // must not rely on the values read above.
            ProcessDieder();
        } else if (forms::PictureBox* p = StereonetPicture(0)) {
            p->BackColor(forms::vbWindowBackground);
        }
    } else {
        // Asked only if warnings are allowed, rows were selected and none was valid. The counts
        // come from the tab, so this has to run before they are zeroed below.
        if (mContext.AllowWarningMessages && intShownSelected > 0 && intShownValid == 0 && bMsg_NoValidData &&
            cNoValidDataWarnings::First(rows)) {
            const int answer = Services::MsgBox("No valid data selected out of " +
                                                    std::to_string(intShownSelected) +
                                                    " selected.\r\nTo deactivate this message, press Cancel",
                                                vb::vbOKCancel, "Transferring data to Dieder");
            // Cancel turns the question off for later transfers too.
            if (answer == vb::vbCancel) bMsg_NoValidData = false;
        }
        intShownSelected = 0;
        intShownValid = 0;
        mShown.SelectedCount = 0;
        mShown.ValidCount = 0;
        mShown.CountAfterSeparation = 0;
        Caption(DiederValue::SelectedData, mShown.Texts().SelectedData);
        Caption(DiederValue::ValidData, mShown.Texts().ValidData);
        if (bUpdateInitialDataNumber) ShowInitialCount("0");
        Caption(DiederValue::UsedDataRatio, "0");
        Caption(DiederValue::DataAfterSeparation, mShown.Texts().DataAfterSeparation);
        if (mDisplay) {
            mDisplay->EnableAutomaticSeparation(false);
            mDisplay->EnableNextSeparation(false);
        }
        ClearResultsPanel();
        DiederDrawPlot();
    }

    Busy(false);
    // Done after the processing so that it records the rows as the run leaves them. After a
    // cancelled run mReadWith is empty, so InputCurrent still answers false and the next transfer
    // reads afresh.
    if (reread) mIntake.Take(rows);
}

bool cProcessingDiederInterface::IntakeCurrent() const
{
    const cProcessingRows* rows = Rows();
    return rows && mIntake.Current(*rows);
}

cProcessingDiederInterface::ReadSettings cProcessingDiederInterface::CurrentReadSettings() const
{
    // These are the settings that InputCurrent compares; a new setting that changes what is read
    // has to be added here, or a transfer would keep stale data.
    return ReadSettings{mIn.Weighting, intWeightingMode, mSettings.Subsets.ColorBySubset, mSettings.Subsets.Colors};
}

bool cProcessingDiederInterface::InputCurrent() const
{
    // The order matters: an empty mReadWith stops the test before it is dereferenced, and the rows
    // are compared last.
    return mReadWith && *mReadWith == CurrentReadSettings() && IntakeCurrent();
}

// Blanks the panel by emptying mShown and writing the texts that follow from it, so labels and
// kept numbers agree.
void cProcessingDiederInterface::ClearResultsPanel()
{
    // No result is shown any more: the ranks and the statistics texts go with the labels.
    mOut.Valid = false;
    mOut.CDmax = 0.0f;
    mOut.QRw.clear();
    mOut.QRt.clear();
    // Every result label goes blank; the counts of the data stay.
    const DiederShownResults counts = mShown;
    // Everything is reset in one go; the selected and valid counts come back from the copy, while
    // the count after separation starts at 0.
    mShown = DiederShownResults{};
    mShown.SelectedCount = counts.SelectedCount;
    mShown.ValidCount = counts.ValidCount;
    mShown.CountAfterSeparation = 0;
    const DiederShownTexts shown = mShown.Texts();
    constexpr int face = static_cast<int>(forms::vbButtonFace);
    for (int k = 1; k <= 3; ++k) {
        Caption(DiederValue::RawSigma, k, "");
        Caption(DiederValue::CountingValue, k, shown.CV[static_cast<std::size_t>(k - 1)]);
        BackColor(DiederValue::CountingValue, k, face);
        Caption(DiederValue::OrthogonalSigma, k, shown.Sigma[static_cast<std::size_t>(k - 1)]);
        // Node counts and cone angles exist for Sigma 1 and Sigma 3 only, so index 2 is left out.
        if (k != 2) {
            Caption(DiederValue::NodeCount, k, shown.NbrPoints[static_cast<std::size_t>(k - 1)]);
            BackColor(DiederValue::NodeCount, k, face);
            Caption(DiederValue::ConeAngle, k, "");
        }
    }
    Caption(DiederValue::R, shown.R);
    sngShownRPrime.reset();
    Caption(DiederRPrimeLabel::RPrime, shown.RPrime);
    Caption(DiederRPrimeLabel::RPrimeSD, shown.RPrimeSD);
    if (mDisplay) mDisplay->ShowRegimeWords(shown.RegimeWords);
    Caption(DiederValue::CDmean, shown.CDmean);
    BackColor(DiederValue::CDmean, -1, face);
    Caption(DiederValue::CDSD, shown.CDSD);
    Caption(DiederValue::CDmax, shown.CDmax);
    Caption(DiederValue::Regime, shown.Regime);
    Caption(DiederValue::Shmin, shown.Shmin);
    Caption(DiederValue::Threshold, "");
    strShownSHmax.clear();
    // Makes DiederPlotSHuncertainties return at once, so no spread of a former solution is drawn.
    bShownSHmaxSD = false;
    Caption(DiederSHmaxLabel::SHmax, shown.SHmax);
    Caption(DiederSHmaxLabel::SHmaxSD, shown.SHmaxSD);
    Caption(DiederUncertaintyLabel::SHmaxMean, "");
    for (std::size_t k = 0; k < 3; ++k) {
        Caption(kDiederUncertaintyMeanAxisLabels[k], "");
        Caption(kDiederUncertaintyConeLabels[k], shown.AxisSD[k]);
    }
    for (std::size_t k = 0; k < kDiederQualityLabels.size(); ++k) {
        Caption(kDiederQualityLabels[k], shown.Quality[k]);
        BackColor(kDiederQualityLabels[k], face);
    }
    BackColor(DiederRPrimeLabel::RPrime, face);
    WriteSeparationCounts(0, 0);
    Caption(DiederValue::CompatibleData, "0");
    Caption(DiederValue::UsedDataRatio, "0");
    Caption(DiederValue::DataAfterSeparation, shown.DataAfterSeparation);
    BackColor(DiederValue::DataAfterSeparation, -1, face);
}
