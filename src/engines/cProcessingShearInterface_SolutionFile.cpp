// Appending the current tensor to the stress-solution file.
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/Services.h"

bool cProcessingShearInterface::SaveTensor(const std::string& label, const std::string& comment) {
  return SaveTensor(mState.mRun, label, comment);
}

bool cProcessingShearInterface::SaveTensor(const ShearResult& run, const std::string& label,
                                           const std::string& comment) {
  if (mState.bTensorNoChange) {
    mState.bTensorNoChange = false;
    return true;
  }
  const std::string kindLabel = mOrvaneSolutionFile::OptimisationKindLabel(mState.OptimFct, label);
  // Empty ratios are stored as 0.00 and the tensor keeps them.
  for (StressRatio* ratio : {&mState.Given.R, &mState.Given.Phi})
    if (!ratio->Value) *ratio = StressRatio::Fixed(0.0f, 2);

  mOrvaneSolutionFile::OptimisationResults results;
  // The result texts as the optimisation tab shows them; none before a run, and none of a run
  // made on other data than the count the line names.
  if (run.Kind == ShearResultKind::Optimisation && run.Count() == mState.ne) {
    results.MeanFunction = cShearSearch::ResultNumberText(run.FunctionStats[0], 1);
    results.MeanMisfit = cShearSearch::ResultNumberText(run.AlphaStats[0], 1);
    results.MeanFriction = cShearSearch::ResultNumberText(run.PhiStats[0], 1);
    if (run.FocalMechanisms) {
      results.QRw = run.QRfm;
    } else {
      results.QRw = run.QRw;
      results.QRt = run.QRt;
    }
  }
  if (mState.Link) results.Subsets = mState.Link->SubsetUsed(false);
  // nT as the ranks of the line were judged by (the tab's initial count), never a count of
  // another selection.
  if (run.Kind == ShearResultKind::Optimisation && run.Count() == mState.ne) {
    results.nT = run.InitialCount;
  } else {
    const std::optional<float> nT = mState.InitialCount();
    results.nT = nT ? static_cast<int>(mOrvaneMain::RoundHalfEven(double(*nT), 0)) : mState.nInitialData;
  }
  if (results.nT < 0) results.nT = 0;
  // Only a labelled line carries the comment.
  if (kindLabel.compare(0, 7, "LABEL: ") == 0) results.Comment = comment;
  const std::string line = mOrvaneSolutionFile::OptimisationLine(
      kindLabel, mState.ne, mState.Value().value_or(StressTensor{}), results);

  if (mState.FilePathName.empty()) return true;
  std::string error;
  if (!mOrvaneSolutionFile::AppendLine(mOrvaneSolutionFile::SolutionFilePath(mState.FilePathName),
                                       line, mOrvaneSolutionFile::TodayText(), error)) {
    Services::MsgBox("Error " + error, vb::vbExclamation, "Saving Tensor parameters");
    return false;
  }
  return true;
}
