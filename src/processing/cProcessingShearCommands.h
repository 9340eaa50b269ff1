#pragma once
// The commands of the optimisation tab and of its Mohr-tab twins: the optimise buttons
// (cmdSigmaOptimize 0-11: optimise objects 0-4 and the uncertainties frame's "Top" button; the ten
// minor-subset buttons 12-21 are the subset windows'), Reject, Next and Previous, the step bar
// and its text, the mirrors into the floating separation box, the menu-bar commands that stand
// for these buttons on every inversion tab, the stability curves and uncertainties, and the
// optimisation and Mohr engines' events that keep the Mohr diagrams and the result net in step.
//
// The worksheet owns one and wires the tab's controls and the engines' events to it; the
// worksheet's other parts and the optimisation box reach it through cProcessingShearCommandsLink.
// The part reaches the controls through the worksheet's views, the worksheet through its links,
// and is handed the engines, settings and parts it drives.
#include <functional>
#include <string>

#include "engines/ShearOptimisation.h"
#include "processing/ProcessingRunState.h"
#include "processing/cProcessingShearCommandsLink.h"

struct ProcessingSheetViews;
struct ProcessingEngines;
struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingPictureFocus;
class cProcessingWorksheetLink;
class cProcessingShearCommandsSheetLink;
class cIndexColumnUndo;
class cProcessingStressControlsLink;
class cSelectionUpdateCommand;
class cOptionFormPlacement;
class frmDialog_ShearOptimisationSeparation;
class frmDialog_Uncertainties;
class cProcessingShearInterface;
class cProcessingSheetView;
namespace forms {
class CommandButton;
class Label;
}  // namespace forms

class cProcessingShearCommands : public cProcessingShearCommandsLink {
 public:
  // A change of the ticks changes the data the next press takes in, pending or not: the mode list
  // goes back at once to the full search that press will run.
  void SelectionChanged();
  // The views an optimisation tab's run leaves to these commands, at each point the run tells
  // (the worksheet makes it an observer of the run's points).
  void FollowShearRun(ProcessingRunState::ShearRunPoint point);
  // The sibling parts the commands call, each through its link.
  struct Parts {
    cIndexColumnUndo& indexUndo;
    cProcessingStressControlsLink& stressControls;
    cSelectionUpdateCommand& update;
    cOptionFormPlacement& placement;
  };
  cProcessingShearCommands(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                           cProcessingShearCommandsSheetLink& sheet, ProcessingEngines& engines,
                           EngineSettings& display, ProcessingOptionValues& options,
                           cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
                           ProcessingSheetSwitches& switches, ProcessingRunState& run,
                           ProcessingPictureFocus& focus, const Parts& parts)
      : views_(views), worksheet_(worksheet), sheet_(sheet), engines_(engines), display_(display),
        options_(options), flags_(flags), dialogs_(dialogs), switches_(switches), run_(run), focus_(focus),
        indexUndo_(parts.indexUndo), stressControls_(parts.stressControls), update_(parts.update),
        placement_(parts.placement) {}
  cProcessingShearCommands(const cProcessingShearCommands&) = delete;
  cProcessingShearCommands& operator=(const cProcessingShearCommands&) = delete;

  // The floating boxes of the optimisation tab while they are loaded (else nullptr).
  frmDialog_ShearOptimisationSeparation* ShearOptimisationBox() const;
  frmDialog_Uncertainties* UncertaintiesBox() const;
  // The floating separation box follows the tab: the initial-data count (nT) as the tab's box
  // shows it, and the step bar, threshold, counts and mode after a recount.
  void ShowInitialDataInBox(const std::string& text);
  void ShowSeparationScaleInBox();

  // ---- Optimise, Reject, Next, Previous (cProcessingShearCommands.cpp) -------------------------
  // 0-4 optimise (all, about sigma 1-3, the ratio), 5 the uncertainties frame up or down, 6-11 the
  // Mohr tab's twins of 0-4.
  void cmdSigmaOptimize_Click(int Index) override;
  // Lifts the uncertainty table over the separation frame (or lowers it back) where the tab is
  // too short to show its rows under it; elsewhere it stays under it.
  void LiftUncertainties(bool lifted);
  // A pending edit of the axes is applied when a command button takes the focus.
  void ApplyPendingAxisEdit();
  void cmdShearSeparate_Click() override;
  void cmdShearNextSeparation_Click(int Index) override;
  void cmdShearPreviousSeparation_Click(int Index) override;
  void vscFunctionStep_Change(int Index);
  void txtFunctionStep_Change(int Index);
  void txtFunctionStep_KeyPress(int Index, int& KeyAscii);
  void cmbAutoOptimMode_Click() override;
  // A result label of the tab copied into the label of the floating separation box named name.
  void MirrorShearLabel(const forms::Label& source, const char* name);
  // The menu bar's Optimize, Reject, Previous and Next: the focus to the button they stand for on
  // the shown tab, then its command; failures are ignored.
  void mnuOptimize_Click();
  void mnuReject_Click();
  void mnuPrevious_Click();
  void mnuNext_Click();

  // ---- Stability curves and uncertainties (cProcessingShearCommands_Stability.cpp) -------------
  void cmdShearRegressionCurvesUpdate_Click(int Index) override;
  void cmdRegressionApplyTensor_Click();
  void pctRegressionCurve_MouseDown(int Index, int Button);
  void pctRegressionCurve_LostFocus(int Index);

  // ---- Mohr diagram events (cProcessingShearCommands_Mohr.cpp) ---------------------------------
  void oProcessingShearInterface_DrawMohr() override;
  void DrawMohrTabIfBehind() override;
  void oProcessingShearInterface_RefreshMohr(int Index);
  void oProcessingShearInterface_HighlightDataOnMohrCircle();
  void oProcessingMohrInterface_HighlightDataOnShearNet();

 private:
  // The hourglass on the worksheet, its tab control, grid and subset tree for a scope.
  struct BusyPointers {
    explicit BusyPointers(const cProcessingSheetView& sheet);
    ~BusyPointers();
    void Set(int pointer);
    const cProcessingSheetView& s;
  };
  // The deviations of R' and SHmax shown for the tensor are emptied: they are not those of the new one.
  void ClearDeviationLabels();
  void ResetShearAxisRotation(int Object);
  // Runs the automatic optimisation and moves the mode list on; sameData: the run refines the
  // tensor of the data the list moved on for (an optimisation, a rejection), not of data brought
  // back (Previous).
  bool RunAutoOptim(cProcessingShearInterface& e, OptimObject object, OptimLevels levels, bool sameData);
  // The mode list back to its full search when the data changed since it moved on.
  void FullSearchAfterDataChange();
  // What the intake of the processing grid reads, as a revision (cProcessingRows::IntakeRevision).
  unsigned long long DataRevision() const;
  void ShowAutoOptimMode(int mode);
  // Reject, Next and Previous: hourglass, pending update (Reject, Next), the steps under the error
  // trap with the message titled title, then the common end; false when a step failed.
  bool RunShearSeparation(const char* title, bool pendingUpdate, bool nextOrPrevious,
                          const std::function<void()>& steps);
  // A menu-bar command pressing a tab button: the button takes the focus and `click` runs (the
  // button's own Click when `click` is empty).
  void PressForMenu(forms::CommandButton& button, const std::function<void()>& click);

  const ProcessingSheetViews& views_;
  cProcessingWorksheetLink& worksheet_;
  cProcessingShearCommandsSheetLink& sheet_;
  ProcessingEngines& engines_;
  EngineSettings& display_;
  ProcessingOptionValues& options_;
  cProcessingSheetFlags& flags_;
  ProcessingDialogState& dialogs_;
  ProcessingSheetSwitches& switches_;
  ProcessingRunState& run_;
  ProcessingPictureFocus& focus_;
  cIndexColumnUndo& indexUndo_;
  cProcessingStressControlsLink& stressControls_;
  cSelectionUpdateCommand& update_;
  cOptionFormPlacement& placement_;

  // The automatic optimisation's mode: the entry of the mode list the user chose or a run moved
  // the list on to.
  int autoOptimMode_ = 2;
  // The mode list was moved on by a run (not chosen by the user), for the data of that revision.
  bool bModesMovedOn_ = false;
  bool bSeparating_ = false;  // while a separation runs its steps
  unsigned long long movedOnRevision_ = 0;
  // The Mohr tab's diagram and net do not show the last result yet (drawn when the tab shows).
  bool bMohrTabBehind_ = false;
};
