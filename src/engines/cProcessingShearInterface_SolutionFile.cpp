// Appending the current tensor to the stress-solution file.
#include "engines/cProcessingShearInterface.h"
#include "engines/mEngineControls.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mOrvaneSolutionFile.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/services/Services.h"

bool cProcessingShearInterface::SaveTensor(const std::string& label, const std::string& comment) {
  if (TensorNoChange) {
    TensorNoChange = false;
    return true;
  }
  const std::string kindLabel = mOrvaneSolutionFile::OptimisationKindLabel(OptimFunction, label);
  mOrvaneSolutionFile::FillEmptyRatios(strStressParameter);

  mOrvaneSolutionFile::OptimisationResults results;
  // The result texts as the optimisation tab shows them.
  auto caption = [this](const char* name, int index) {
    auto* label = Sheet ? mEngineControls::Reach<forms::Label>(Sheet, name, index) : nullptr;
    return label ? label->Caption() : std::string();
  };
  results.MeanFunction = caption("lblShear", 58);
  results.MeanMisfit = caption("lblShearAlpha", 1);
  results.MeanFriction = caption("lblShear", 61);
  results.QRw = caption("lblShearQRValue", 4);
  results.QRt = caption("lblShearQRValue", 7);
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
