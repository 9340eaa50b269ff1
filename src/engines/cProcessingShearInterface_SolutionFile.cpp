// Appending the current tensor to the stress-solution file.
#include "engines/cProcessingShearInterface.h"
#include "engines/cShearSheetLink.h"
#include "engines/mOrvaneSolutionFile.h"
#include "platform/services/Services.h"

bool cProcessingShearInterface::SaveTensor(const std::string& label, const std::string& comment) {
  if (TensorNoChange) {
    TensorNoChange = false;
    return true;
  }
  const std::string kindLabel = mOrvaneSolutionFile::OptimisationKindLabel(OptimFunction, label);
  mOrvaneSolutionFile::FillEmptyRatios(strStressParameter);

  mOrvaneSolutionFile::OptimisationResults results;
  if (SheetLink) {
    results.MeanFunction = SheetLink->MeanFunctionText();
    results.MeanMisfit = SheetLink->MeanMisfitText();
    results.MeanFriction = SheetLink->MeanFrictionText();
    results.QRw = SheetLink->QRwText();
    results.QRt = SheetLink->QRtText();
    results.Subsets = SheetLink->SubsetUsed(false);
  }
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
