#pragma once
// The processing worksheet's two subset tool windows and their requests: the assessment of
// statistical subsets (opened by the "Assess" buttons of the statistics and P-B-T tabs) and the
// subset selection window (Data > Select Subsets, or the right button on an optimisation-tab
// button), with the minor-subset buttons whose selection it shows. Both are made when the worksheet wires its controls and kept for its life. The
// worksheet owns the part and its handlers forward here.
#include "processing/ProcessingSheetViews.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Constants.h"
#include "processing/cProcessingSubsetWindowsLink.h"
#include "processing/cSubsetIndexRules.h"

class cProcessingWorksheetLink;
class cProcessingSheetLink;
class cProcessingSubsetWindowsSheetLink;
struct ProcessingEngines;
struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingRunState;
class cProcessingSubsetTreeLink;
class cProcessingSolutionsLink;
class cIndexColumnUndo;
class cProcessingStressControlsLink;
class frmDialog_StatAssessIndexes;
class frmDialog_SubsetSelection;

class cProcessingSubsetWindows : public cProcessingSubsetWindowsLink {
 public:
  cProcessingSubsetWindows(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                           cProcessingSheetLink& sheetLink, cProcessingSubsetWindowsSheetLink& sheet,
                           ProcessingEngines& engines, EngineSettings& display, ProcessingOptionValues& options,
                           cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
                           ProcessingSheetSwitches& switches, ProcessingRunState& run,
                           cProcessingSubsetTreeLink& tree, cProcessingSolutionsLink& solutions,
                           cIndexColumnUndo& indexUndo,
                           cProcessingStressControlsLink& stressControls, const std::string& filePathName);
  ~cProcessingSubsetWindows() override;
  cProcessingSubsetWindows(const cProcessingSubsetWindows&) = delete;
  cProcessingSubsetWindows& operator=(const cProcessingSubsetWindows&) = delete;

  // Makes the two windows (once, when the worksheet wires its controls).
  void Create();
  frmDialog_StatAssessIndexes& AssessmentWindow() { return *fDialog_StatAssessIndexes; }
  frmDialog_SubsetSelection& SelectionWindow() { return *fDialog_SubsetSelection; }

  // ---- The assessment window (cProcessingSubsetWindows.cpp) -----------------------------------
  void cmdStatSubsets_Click(int Index);
  void fDialog_StatAssessIndexes_ApplySeparation(bool bApplyToDataSelection, bool bApplyToSubsetSelection,
                                                 const std::array<int, 7>& SubsetIndexes);
  void fDialog_StatAssessIndexes_UseSelectedSubset(int Index, int subsetIndex);
  void fDialog_StatAssessIndexes_FormUnloaded();
  // The statistical subset of each datum of the separation the assessment window was opened for
  // (the statistics pane's, or the P-B-T tab's), with its grid row; empty when there is none.
  std::vector<cSubsetIndexRules::StatAssignment> StatAssignments() const;

  // ---- The subset selection window ------------------------------------------------------------
  void mnuToolsSelectMinorSubsets_Click();
  void cmdSigmaOptimize_MouseDown(int Index, int Button);
  // The minor-subset buttons (Index 12 to 21, subset Index - 12): the subset selected or not, as
  // the tree, the open window and the button's colour show; the selection then applied as the
  // window applies one.
  void cmdSigmaOptimize_Click(int Index);
  void PushSubsetSelectToWindow(int j) override;
  void PushColorBySubsetToWindow() override;
  // Its requests (cProcessingSubsetWindows_Selection.cpp).
  void ApplyCurrentTensor(const std::optional<StressTensor>& tensor) override;
  void fDialog_SubsetSelection_ApplyCurrentTensor(int Index, const std::array<std::optional<StressTensor>, 10>& Tensors);
  void fDialog_SubsetSelection_ApplySubsetSelection(bool bApplyToSubsetSelection,
                                                    const std::array<std::string, 10>& Label,
                                                    const std::array<bool, 10>& Select,
                                                    const std::array<forms::Color, 10>& Color,
                                                    bool bCheckMajorSubsetsAfterApply) override;
  void fDialog_SubsetSelection_TransferSubsetParameters(const std::array<std::string, 10>& Label,
                                                        const std::array<bool, 10>& Select,
                                                        const std::array<forms::Color, 10>& Color,
                                                        bool ColorBySubset);
  void fDialog_SubsetSelection_TransferData() override;
  void fDialog_SubsetSelection_FormUnloaded();

 private:
  void PushSubsetColoursToEngines();

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheetLink_;

  cProcessingSubsetWindowsSheetLink& subsetSheet_;

  ProcessingEngines& engines_;

  EngineSettings& display_;

  ProcessingOptionValues& options_;

  cProcessingSheetFlags& flags_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  ProcessingRunState& run_;

  cProcessingSubsetTreeLink& tree_;

  cProcessingSolutionsLink& solutions_;

  cIndexColumnUndo& indexUndo_;

  cProcessingStressControlsLink& stressControls_;

  // The path of the worksheet's file, as the worksheet holds it.
  const std::string& filePathName_;

  std::unique_ptr<frmDialog_StatAssessIndexes> fDialog_StatAssessIndexes;
  std::unique_ptr<frmDialog_SubsetSelection> fDialog_SubsetSelection;
  int intStatAssessIndex = 0;  // the Assess button that opened the assessment window last
};
