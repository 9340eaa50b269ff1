#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TreeView.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

} // namespace

void cProcessingDiederInterface::DiederCountSeparateData(bool bSeparate, bool bUpdateTreshold)
{
    cProcessingRows* rows = Rows();
    if (!rows) return;

    // A new default factor from the statistics of this processing.
    if (bUpdateTreshold) {
        // The largest deviation as the tab shows it (1 decimal).
        const float shownMax = static_cast<float>(mOrvaneMain::RoundHalfEven(mOut.CDmax, 1));
        const float k = DefaultThresholdFactor(shownMax, mOut.CDMean, mOut.CDSD, mSeparateOneByOne);
        if (mLink) {
            // The bar takes its new range through positions on the way: its Change must not count
            // at any of them.
            forms::QuietGuard quiet(mLink->Flags().bDiedervscTreshold_ChangeDesactivate);
            if (mDisplay) mDisplay->ResetThresholdBar(static_cast<int>(mOrvaneMain::RoundHalfEven(k * 10.0)));
            ShowThresholdFactor(mOrvaneMain::SingleToLocaleString(k));
        }
    }
    const float k = mOrvaneMain::SingleFromString(mThresholdFactorBox);
    Caption(DiederValue::Threshold, Shown(k * mOut.CDSD + mOut.CDMean, 2));

    if (bSeparate) {
        if (mLink) mLink->UntickRejectedSubsets(mOptions.IndexRejectedData);
        ++intSeparationStep;
    }

    // The pass over the rows (the last row is the footer).
    const float t = k * mOut.CDSD + mOut.CDMean;
    const int count = mEngineCommon::SeparationPass(*rows, pg::colCountingDeviation, bSeparate, intSeparationStep,
                                                    mOptions.IndexRejectedData, strSeparationUndo,
                                                    bMsgSameRejectedIndex,
                                                    [&](int r) { return ShownDeviation(r) > t; });

    if (mOut.CDSD > 0.0f && bSeparate) {
        if (mDisplay) mDisplay->EnablePreviousSeparation(true);
        mEngineCommon::ShowSubsetsAfterSeparation(mLink);
        if (nT == 0) nT = ne;
        TransferData(false, true);
        if (nT != 0)
            Caption(DiederValue::UsedDataRatio, Shown(static_cast<double>(ne) / nT * 100.0, 1) + " %");
    } else {
        WriteSeparationCounts(count, ne - count);
    }
}

float cProcessingDiederInterface::ShownDeviation(int row) const
{
    // The deviation of the row's datum as its cell shows it (2 decimals); rows without a
    // counted datum hold none.
    if (row < 0 || static_cast<std::size_t>(row) >= mIn.RowDatum.size()) return 0.0f;
    const int i = mIn.RowDatum[static_cast<std::size_t>(row)];
    const auto k = static_cast<std::size_t>(i);
    if (i <= 0 || k >= mOut.CountingDeviation.size() || k >= mIn.DataWeight.size() || mIn.DataWeight[k] == 0.0f)
        return 0.0f;
    return static_cast<float>(mOrvaneMain::RoundHalfEven(mOut.CountingDeviation[k], 2));
}

void cProcessingDiederInterface::WriteSeparationCounts(int nonCompatible, int compatible)
{
    // The values first: the label's Change handler reads them.
    intNonCompatible = nonCompatible;
    intCompatible = compatible;
    Caption(DiederValue::NonCompatibleData, std::to_string(nonCompatible));
    Caption(DiederValue::CompatibleData, std::to_string(compatible));
}

void cProcessingDiederInterface::DiederPreviousSeparation()
{
    cProcessingRows* rows = Rows();
    if (!rows) return;
    mEngineCommon::UndoSeparationStep(*rows, intSeparationStep, strSeparationUndo);
    mEngineCommon::ShowSubsetsAfterSeparation(mLink);
    TransferData(false, true);
    if (nT != 0)
        Caption(DiederValue::UsedDataRatio, Shown(static_cast<double>(ne) / nT * 100.0, 1) + " %");
    if (intSeparationStep > 0) --intSeparationStep;
    if (intSeparationStep == 0) {
        if (mDisplay) mDisplay->EnablePreviousSeparation(false);
    }
}

bool cProcessingDiederInterface::RefusesSeparation() {
    return mEngineCommon::RefuseSeparationIntoSelected(Rows(), mOptions.IndexRejectedData, bMsgSameRejectedIndex);
}
