/*
 * Saves the tensor of the last run, with its deviation statistics, quality ranks and subsets,
 * through mOrvaneSolutionFile.
 */
#include "engines/cProcessingPBTInterface.h"

#include "engines/cProcessingSheetLink.h"
#include "engines/mOrvaneSolutionFile.h"
#include "platform/services/Services.h"

bool cProcessingPBTInterface::SaveTensor()
{
    // A run that gave no R gives no solution line, nor does a cancelled run.
    if (!mResult.RDetermined || mRunCancelled) return true;
    mOrvaneSolutionFile::DeviationResults results;
    results.Mean = mResult.DevMean;
    results.SD = mResult.DevSD;
    results.QRw = strQRw;
    results.QRt = strQRt;
    // The count text the run was made with, since the tab's box may have changed afterwards.
    results.nT = mRunInitialCountText;
    results.Subsets = mLink ? mLink->SubsetUsed(false) : std::string();
    const std::optional<StressTensor> t = StressPar();
    // Having nothing to save counts as success; false means that the write itself failed.
    if (!t) return true;
    std::string error;
    const bool saved = mOrvaneSolutionFile::SavePBTTensor(mContext.FilePathName, nd, *t, results, error);
    if (!saved)
        Services::MsgBox("Error when processing PBT\r\nError " + error, vb::vbExclamation,
                         "Saving Tensor parameters");
    return saved;
}
