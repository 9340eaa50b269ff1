#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TreeView.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

} // namespace

void cProcessingPBTInterface::PBTCountSeparateData(bool bSeparate, bool bUpdateTreshold)
{
    cProcessingRows* rows = Rows();
    if (!rows) return;

    // The largest useful factor: the threshold then lies just below the largest deviation
    // ("1 by 1") or about halfway between the mean and it.
    if (bUpdateTreshold) {
        float kmax = 0.0f;
        if (mResult.DevSD > 0.0f) {
            const float m = bDeviationShown ? sngDevMaxShown : 0.0f;
            const double q = mSeparateOneByOne
                                 ? (static_cast<double>(m) - mResult.DevMean) / mResult.DevSD
                                 : (static_cast<double>(m) - mResult.DevMean) / (2.0 * mResult.DevSD);
            kmax = static_cast<float>(mOrvaneMain::RoundHalfEven(q - 0.05, 1));
        }
        cProcessingSheetFlags dummy;
        cProcessingSheetFlags& flags = mLink ? mLink->Flags() : dummy;
        // The bar takes its new range through positions on the way: its Change must not count
        // at any of them.
        forms::QuietGuard quiet(flags.bPBTvscTreshold_ChangeDesactivate);
        if (mDisplay) mDisplay->ResetThresholdBar(static_cast<int>(mOrvaneMain::RoundHalfEven(static_cast<double>(kmax) * 10.0)));
        sngThresholdFactor = kmax;
        if (mDisplay) mDisplay->ShowThresholdFactor(mOrvaneMain::SingleToLocaleString(kmax));
    }
    const float k = sngThresholdFactor;
    Caption(PbtValueLabel::Threshold, Shown(static_cast<double>(k) * mResult.DevSD + mResult.DevMean, 2));

    // Without spread there is nothing to separate: the call counts.
    const bool separate = bSeparate && mResult.DevSD > 0.0f;
    if (separate) {
        if (mLink) mLink->UntickRejectedSubsets(strIndexRejectedData);
        ++intSeparationStep;
    }

    // The pass judges the rows that hold a datum of the last transfer with a deviation.
    const float t = k * mResult.DevSD + mResult.DevMean;
    const auto passes = [&](int r) {
        // The deviation of the row's datum as its cell shows it (2 decimals); a row without a
        // weighed datum has none.
        const int datum =
            static_cast<std::size_t>(r) < mInput.RowDatum.size() ? mInput.RowDatum[static_cast<std::size_t>(r)] : 0;
        const auto d = static_cast<std::size_t>(datum);
        const bool judged = bDeviationColumn && datum > 0 && datum <= nd && d < mInput.DataWeight.size() &&
                            d < mResult.DevMeanData.size() && mInput.DataWeight[d] != 0.0f;
        if (!judged) return false;
        const float dev = static_cast<float>(mOrvaneMain::RoundHalfEven(mResult.DevMeanData[d], 2));
        return !(t > dev);
    };
    const int count = mEngineCommon::SeparationPass(*rows, pg::colPbtDeviation, separate, intSeparationStep,
                                                    strIndexRejectedData, IndexHistory, bMsg_DataSeparation, passes);

    if (!separate) {
        intNonCompatibleCount = count;
        Caption(PbtValueLabel::AtOrAboveThreshold, std::to_string(count));
        Caption(PbtValueLabel::BelowThreshold, std::to_string(nd - count));
        return;
    }
    if (mDisplay) mDisplay->EnablePreviousSeparation(true);
    mEngineCommon::ShowSubsetsAfterSeparation(mLink);
    if (lngInitialDataNumber == 0) lngInitialDataNumber = nd;
    TransferData(false, true);
    if (lngInitialDataNumber != 0)
        Caption(PbtValueLabel::DataRatio, Shown(static_cast<double>(nd) / lngInitialDataNumber * 100.0, 1) + " %");
}

void cProcessingPBTInterface::PBTPreviousSeparation()
{
    cProcessingRows* rows = Rows();
    if (!rows) return;
    mEngineCommon::UndoSeparationStep(*rows, intSeparationStep, IndexHistory);
    mEngineCommon::ShowSubsetsAfterSeparation(mLink);
    TransferData(false, true);
    if (lngInitialDataNumber != 0)
        Caption(PbtValueLabel::DataRatio, Shown(static_cast<double>(nd) / lngInitialDataNumber * 100.0, 1) + " %");
    if (intSeparationStep > 0) --intSeparationStep;
    if (intSeparationStep == 0) {
        if (mDisplay) mDisplay->EnablePreviousSeparation(false);
    }
}

bool cProcessingPBTInterface::RefusesSeparation() {
    return mEngineCommon::RefuseSeparationIntoSelected(Rows(), strIndexRejectedData, bMsg_DataSeparation);
}
