// Appending the current tensor to the stress-solution file.
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mOrvaneSolutionFile.h"
#include "platform/services/Services.h"

bool cProcessingShearInterface::SaveTensor(const std::string& label, const std::string& comment) {
  return SaveTensor(mRun, label, comment);
}

bool cProcessingShearInterface::SaveTensor(const ShearResult& run, const std::string& label,
                                           const std::string& comment) {
  if (bTensorNoChange) {
    bTensorNoChange = false;
    return true;
  }
  const std::string kindLabel = mOrvaneSolutionFile::OptimisationKindLabel(OptimFct, label);
  mOrvaneSolutionFile::FillEmptyRatios(strStressParameter);

  mOrvaneSolutionFile::OptimisationResults results;
  // The result texts as the optimisation tab shows them; none before a run, and none of a run
  // made on other data than the count the line names.
  if (run.Kind == ShearResultKind::Optimisation && run.Count() == ne) {
    results.MeanFunction = ResultNumberText(run.FunctionStats[0], 1);
    results.MeanMisfit = ResultNumberText(run.AlphaStats[0], 1);
    results.MeanFriction = ResultNumberText(run.PhiStats[0], 1);
    if (run.FocalMechanisms) {
      results.QRw = run.QRfm;
    } else {
      results.QRw = run.QRw;
      results.QRt = run.QRt;
    }
  }
  if (Link) results.Subsets = Link->SubsetUsed(false);
  results.nT = nInitialData;
  // Only a labelled line carries the comment.
  if (kindLabel.compare(0, 7, "LABEL: ") == 0) results.Comment = comment;
  const std::string line =
      mOrvaneSolutionFile::OptimisationLine(kindLabel, ne, strStressParameter, results);

  if (FilePathName.empty()) return true;
  std::string error;
  if (!mOrvaneSolutionFile::AppendLine(mOrvaneSolutionFile::SolutionFilePath(FilePathName), line,
                                       mOrvaneSolutionFile::TodayText(), error)) {
    Services::MsgBox("Error " + error, vb::vbExclamation, "Saving Tensor parameters");
    return false;
  }
  return true;
}
