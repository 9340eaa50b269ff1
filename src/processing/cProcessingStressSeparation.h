#pragma once
// Separation of fault-slip data by the stress they resolve (the separation dialog, its requests
// and the assessments of indexes from the optimisation's results) and of focal mechanisms into
// fault and auxiliary planes. Both read the optimisation engine's result values of the data it
// took in, never the grid's result columns.
//
// The worksheet owns one and its handlers forward here; the part keeps the separation dialog,
// reaches the controls through the worksheet's views, the worksheet through its links, and is
// handed the engines, options and parts it uses.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/StressTensor.h"

struct ProcessingSheetViews;
struct ProcessingEngines;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingRunState;
class cProcessingWorksheetLink;
class cProcessingSheetLink;
class cProcessingStressSeparationSheetLink;
class cProcessingSolutionsLink;
class cIndexColumnUndo;
class cProcessingMethodSettingsLink;
class cProcessingSubsetTreeLink;
class frmDialog_SeparateFSD;
struct ShearResult;
struct ShearDatumResult;

class cProcessingStressSeparation {
 public:
  // The sibling parts the separation calls, each through its link.
  struct Parts {
    cProcessingSolutionsLink& solutions;
    cIndexColumnUndo& indexUndo;
    cProcessingMethodSettingsLink& methodSettings;
    // The path of the worksheet's file, as the worksheet holds it.
    const std::string& filePathName;
    cProcessingSubsetTreeLink& tree;
  };
  cProcessingStressSeparation(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                              cProcessingSheetLink& sheetLink, cProcessingStressSeparationSheetLink& sheet,
                              ProcessingEngines& engines, ProcessingOptionValues& options,
                              cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
                              ProcessingSheetSwitches& switches, ProcessingRunState& run, const Parts& parts);
  ~cProcessingStressSeparation();
  cProcessingStressSeparation(const cProcessingStressSeparation&) = delete;
  cProcessingStressSeparation& operator=(const cProcessingStressSeparation&) = delete;

  // The separation dialog: made once (and entered among the worksheet's dialogs in front);
  // nullptr before.
  bool DialogMade() const { return dialog_ != nullptr; }
  frmDialog_SeparateFSD& MakeDialog();
  frmDialog_SeparateFSD& Dialog() { return *dialog_; }

  // Data > Process & Separate Fault-slip Data: the separation dialog filled and shown.
  void mnuDataSeparateFSD_Click();
  // Data > Process & Separate Focal Mechanisms: fault and auxiliary planes told apart.
  void mnuDataSeparateFocalPlanes_Click();
  // The separation dialog's events.
  void fDialog_SeparateFSD_Apply(bool bMohr);
  void fDialog_SeparateFSD_FormUnloaded();
  void fDialog_SeparateFSD_ApplyTensors(int Subsets, const std::vector<std::optional<StressTensor>>& SubsetStressPar);
  void fDialog_SeparateFSD_AssessIndexes(int Subsets, const std::vector<int>& subsetIndex);
  void fDialog_SeparateFSD_RefreshSolution(int Solution);
  // The current solution changed: an open dialog takes its texts and shows them where it is chosen.
  void CurrentSolutionChanged();
  void fDialog_SeparateFSD_ApplyCurrentTensor(int Index, const std::vector<std::optional<StressTensor>>& SubsetStressPar,
                                              const std::vector<int>& subsetIndex, int intSelectedSolution);
  void fDialog_SeparateFSD_AssessFractureType(bool bApplyToSubsetSelection, bool bApplyToDataSelection,
                                              const std::vector<int>& FractureTypeIndex);
  void fDialog_SeparateFSD_AssessMisfitResolvedStress(bool bApplyToSubsetSelection, bool bApplyToDataSelection,
                                                      int intSeparationParameter, float sngLimitValue,
                                                      const std::vector<int>& MisfitIndex);
  void fDialog_SeparateFSD_SelectSubset();

 private:
  // The optimisation's result is the one the grid shows (else one message, and false).
  bool ShearResultShown(const char* title, bool appliedTensors);
  // Rewrites the minor of the engine's data rows (minorOf(datum) -1 keeps the row's index) after
  // the undo copy; rowTaken decides on the grid row.
  // Each datum of the result on a row taken gets the minor index minorOf gives (none below 0).
  void AssessDataRows(const ShearResult& result, const std::function<bool(int row)>& rowTaken,
                      const std::function<int(const ShearDatumResult& datum)>& minorOf);
  void RefreshAfterAssessment();

  const ProcessingSheetViews& views_;
  cProcessingWorksheetLink& worksheet_;
  cProcessingSheetLink& sheetLink_;
  cProcessingStressSeparationSheetLink& sheet_;
  ProcessingEngines& engines_;
  ProcessingOptionValues& options_;
  cProcessingSheetFlags& flags_;
  ProcessingDialogState& dialogs_;
  ProcessingSheetSwitches& switches_;
  ProcessingRunState& run_;
  cProcessingSolutionsLink& solutions_;
  cIndexColumnUndo& indexUndo_;
  cProcessingMethodSettingsLink& methodSettings_;
  const std::string& filePathName_;
  cProcessingSubsetTreeLink& tree_;
  std::unique_ptr<frmDialog_SeparateFSD> dialog_;
};
