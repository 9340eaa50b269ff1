// The optimise and separation commands of the optimisation tab (and their Mohr-tab twins): the
// button array cmdSigmaOptimize, Reject, Next and Previous, the step bar and its text, the mirrors
// into the floating separation box, and the menu-bar commands that stand for these buttons on
// every inversion tab.
#include "processing/cProcessingShearCommands.h"
#include "engines/PendingWork.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engines/ShearLabels.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingRowsView.h"
#include "engines/mEngineCommon.h"
#include "platform/forms/Grid.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "platform/services/LongRun.h"
#include "processing/LongTaskFeedback.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmDialog_Uncertainties.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingShearCommandsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "engines/EngineSettings.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingTab.h"
#include "processing/cOptionFormPlacement.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/SeparationRefusal.h"
#include "processing/cProcessingStressControlsLink.h"
#include "processing/cSelectionUpdateCommand.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr int kHourglass = 11;

// The error number a trapped failure reports: the platform's own number when it has one.
int ErrorNumber(const std::exception& e) {
  if (const auto* r = dynamic_cast<const forms::RuntimeError*>(&e)) return r->Number();
  if (dynamic_cast<const std::out_of_range*>(&e)) return 9;
  if (dynamic_cast<const std::invalid_argument*>(&e)) return 13;
  return 5;
}

}  // namespace

void cProcessingShearCommands::ClearDeviationLabels() {
  views_.shear.lblShear(LabelIndex(ShearLabel::RPrimeDeviation)).Caption("");
  views_.shear.lblShearSHmaxValue(LabelIndex(ShearSHmaxLabel::Deviation)).Caption("");
}

// An automatic optimisation that ran to its end moves the mode list on to a finer search: the
// third entry to the seventh, the seventh to the last; any other entry stays. The list remembers
// the data it moved on for: the finer levels refine the tensor of those data only. False when
// the optimisation was cancelled (the list stays then). Its searches report to a progress window
// of their own.
bool cProcessingShearCommands::RunAutoOptim(cProcessingShearInterface& e, OptimObject object, OptimLevels levels,
                                            bool sameData) {
  if (!e.AutoOptim(object, levels, LongTaskFeedback("Optimisation"))) return false;
  if (autoOptimMode_ == 2 || autoOptimMode_ == 6) {
    ShowAutoOptimMode(autoOptimMode_ == 2 ? 6 : 9);
    bModesMovedOn_ = true;
  }
  if (sameData) movedOnRevision_ = DataRevision();
  return true;
}

// The mode list shows the mode a run moved it to (held first); the caller marks the move after.
void cProcessingShearCommands::ShowAutoOptimMode(int mode) {
  autoOptimMode_ = mode;
  views_.shear.cmbAutoOptimMode().ListIndex(mode);
}

unsigned long long cProcessingShearCommands::DataRevision() const {
  const cProcessingRows* rows = cProcessingRowsView::RowsOf(views_.sheet.DataNew());
  return rows ? rows->IntakeRevision() : 0;
}

// A change of the data since the list moved on (ticks, indexes, edits, an undone rejection,
// another file) sends it back to its full search: one press then gives the tensor of the data now
// selected, not a tensor refined from that of other data.
void cProcessingShearCommands::FullSearchAfterDataChange() {
  if (!bModesMovedOn_ || DataRevision() == movedOnRevision_) return;
  if (autoOptimMode_ == 6 || autoOptimMode_ == 9) ShowAutoOptimMode(2);
  bModesMovedOn_ = false;
}

void cProcessingShearCommands::SelectionChanged() {
  if (!bModesMovedOn_ || bSeparating_) return;
  if (autoOptimMode_ == 6 || autoOptimMode_ == 9) ShowAutoOptimMode(2);
  bModesMovedOn_ = false;
}

// ---- Floating boxes ------------------------------------------------------------------------------

frmDialog_ShearOptimisationSeparation* cProcessingShearCommands::ShearOptimisationBox() const {
  if (!dialogs_.bDialogLoaded[ProcessingDialogInFront::dlgShearOptimisationSeparation]) return nullptr;
  return dynamic_cast<frmDialog_ShearOptimisationSeparation*>(
      dialogs_.fDialogs[ProcessingDialogInFront::dlgShearOptimisationSeparation]);
}

void cProcessingShearCommands::ShowInitialDataInBox(const std::string& text) {
  if (frmDialog_ShearOptimisationSeparation* box = ShearOptimisationBox()) box->txtShearDataInitialSubsetValue.Text(text);
}

void cProcessingShearCommands::ShowSeparationScaleInBox() {
  if (frmDialog_ShearOptimisationSeparation* box = ShearOptimisationBox()) box->RefreshScaleFromSheet();
}

frmDialog_Uncertainties* cProcessingShearCommands::UncertaintiesBox() const {
  if (!dialogs_.bDialogLoaded[ProcessingDialogInFront::dlgUncertainties]) return nullptr;
  return dynamic_cast<frmDialog_Uncertainties*>(dialogs_.fDialogs[ProcessingDialogInFront::dlgUncertainties]);
}

// ---- Hourglass -------------------------------------------------------------------------------------

cProcessingShearCommands::BusyPointers::BusyPointers(const cProcessingSheetView& sheet) : s(sheet) { Set(kHourglass); }
cProcessingShearCommands::BusyPointers::~BusyPointers() { Set(0); }
void cProcessingShearCommands::BusyPointers::Set(int pointer) {
  s.MousePointer(pointer);
  s.sstProcessing().MousePointer(pointer);
  s.DataNew().MousePointer(pointer);
  s.tvwSubsetManager().MousePointer(pointer);
}

// ---- Optimise ----------------------------------------------------------------------------------------

void cProcessingShearCommands::ResetShearAxisRotation(int Object) {
  // The rotation controls are no field of the tensor: they are set back to 0 where they stand;
  // the bar, finding the angle the editor now holds, steps nothing.
  const int last = stressControls_.Editor().intLastRotationAxis;
  if (last > 0 && last <= 3 && last != Object) stressControls_.ResetRotation(last);
}

void cProcessingShearCommands::ApplyPendingAxisEdit() {
  stressControls_.ApplyPendingAxes(3);
}

void cProcessingShearCommands::LiftUncertainties(bool lifted) {
  auto& button = views_.shear.cmdSigmaOptimize(5);
  auto& frame = views_.shear.fraUncertainties();
  const int H = views_.shear.fraRotationalOptimisation().Height();
  // Where the tab holds the rows under the separation frame there is nothing to lift.
  if (ProcessingSheetLayout::UncertaintiesFit(H, frame.Height())) lifted = false;
  button.Caption(lifted ? "Bottom" : "Top");
  frame.Top(ProcessingSheetLayout::UncertaintiesTop(H, frame.Height(), lifted));
  if (lifted) frame.ZOrder(0);
}

void cProcessingShearCommands::cmdSigmaOptimize_Click(int Index) {
  if (Index == 5) {
    // The uncertainty table is lifted over the separation frame and lowered back.
    LiftUncertainties(views_.shear.cmdSigmaOptimize(5).Caption() == "Top");
    return;
  }
  int object = Index;
  if (Index == 6 || Index == 11) object = 0;
  else if (Index >= 7 && Index <= 9) object = Index - 6;
  else if (Index == 10) object = 4;
  const std::optional<OptimObject> what = OptimObjectOf(object);
  if (!what) return;

  // One progress window from the click on: the update, the intake and the drawing around the
  // searches take their time too. A Cancel before the searches stops them at their start.
  LongRun run("Optimisation");
  ResetShearAxisRotation(object);
  if (!flags_.bAutoUpdate && flags_.bUpdatePending)
    update_.cmdUpdate_Click();
  run.CancelAsked();
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  FullSearchAfterDataChange();
  run.CancelAsked();
  run_.EngineCall.Tell("Shear.AutoOptim");
  const std::optional<OptimLevels> levels = OptimLevelsOf(autoOptimMode_);
  const bool finished = levels && RunAutoOptim(e, *what, *levels, true);
  worksheet_.RepositionLoadedFormsInFront();
  // A cancelled optimisation leaves the tensor, its results and its uncertainties as they were.
  if (!finished) return;
  // The tensor found is the worksheet's now: its step, results and curves follow to the end.
  run.NoWayBack();
  run_.StepEnded.Tell();
  ClearDeviationLabels();
  e.ClearUncertainties();
  // A result is shown: it can be displayed as well as copied.
  views_.sheet.mnuEditDisplayResults().Visible(true);
  views_.sheet.mnuEditCopyResults().Visible(true);
  run_.Result.Tell();
  if (object == 0 && switches_.bUncertaintiesAfterOptim) {
    cmdShearRegressionCurvesUpdate_Click(0);
  } else {
    ShowUncertaintiesOutOfDate(flags_, {&views_.shear.cmdShearRegressionCurvesUpdate(0), &views_.shear.cmdShearRegressionCurvesUpdate(1), &views_.shear.cmdShearRegressionCurvesUpdate(2)}, true);
    auto& net = views_.shear.pctShearStereonet(0);
    net.AutoRedraw(true);
    e.DrawStressArrowsOnNet();
    net.AutoRedraw(false);
  }
}

// ---- Reject, Next, Previous -----
//
// The optimisation (AutoOptim) stores the tensor it ends with in the stress-solution file; the
// commands do not store that same tensor a second time, so Reject and Next append one line and
// Previous two (the tensor evaluated on the restored data, then the re-optimised one).
//------------------------------------------------------------------------

bool cProcessingShearCommands::RunShearSeparation(const char* title, bool pendingUpdate, bool nextOrPrevious,
                                                  const std::function<void()>& steps) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  bool done = true;
  {
    BusyPointers busy(views_.sheet);
    // The optimisations of a separation report to one progress window without Cancel: a
    // separation stopped between its rejection and its optimisation would leave data rejected
    // for a tensor that was never computed.
    LongRun run(title, false);
    try {
      if (pendingUpdate && !flags_.bAutoUpdate && flags_.bUpdatePending) {
        struct Plot {
          cProcessingShearInterface& engine;
          ~Plot() { engine.DesactivateShearProcessPlot(false); }
        } plot{e};
        e.DesactivateShearProcessPlot(true);
        update_.cmdUpdate_Click();
      }
      // The separation moves the mode list on for the data it leaves: its own change of the
      // selection does not send the list back.
      forms::QuietGuard own(bSeparating_);
      steps();
    } catch (const std::exception& x) {
      done = false;
      if (pendingUpdate) flags_.bShearvscTreshold_ChangeDesactivate = false;
      Services::MsgBox("Error when processing separation\r\nError N° " + std::to_string(ErrorNumber(x)) +
                           ":  " + x.what(),
                       vb::vbOKOnly | vb::vbExclamation, title);
    }
  }
  if (!done) return false;
  run_.StepEnded.Tell();
  run_.Result.Tell();
  switches_.bIndexChanged = true;
  ClearDeviationLabels();
  e.ClearUncertainties();
  if (nextOrPrevious) {
    views_.sheet.mnuEditDisplayResults().Visible(true);
    views_.sheet.mnuEditCopyResults().Visible(true);
    if (frmDialog_Uncertainties* box = UncertaintiesBox()) sheet_.RefillUncertaintiesBox(*box);
  }
  worksheet_.RepositionLoadedFormsInFront();
  return true;
}

void cProcessingShearCommands::cmdShearSeparate_Click() {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  if (SeparationRefusal::Refused("Shear Data Separation ", [&e] { return e.RefusesSeparation(); })) return;
  RunShearSeparation("Shear Data Separation ", true, false, [&] {
    indexUndo_.Take(pg::RowsOf(views_.sheet.DataNew()), pg::colWorkingIndex, "Undo Reject data");
    // The data above the threshold the user set are rejected; the step is reset afterwards.
    run_.EngineCall.Tell("Shear.ShearCountSeparateData(True)");
    e.ShearCountSeparateData(true, false);
    run_.EngineCall.Tell("Shear.AutoOptim");
    RunAutoOptim(e, OptimObject::All, OptimLevels::L2To4, true);
    run_.EngineCall.Tell("Shear.OptimCheck");
    e.OptimCheck(-1, false);
    e.ShearCountSeparateData(false, true);
  });
}

void cProcessingShearCommands::cmdShearNextSeparation_Click(int) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  if (e.Separation().NonCompatible > 0 &&
      SeparationRefusal::Refused("Shear Next Separation ", [&e] { return e.RefusesSeparation(); }))
    return;
  RunShearSeparation("Shear Next Separation ", true, true, [&] {
    if (e.Separation().NonCompatible > 0) {
      run_.EngineCall.Tell("Shear.ShearCountSeparateData(True)");
      e.ShearCountSeparateData(true, false);
    }
    run_.EngineCall.Tell("Shear.AutoOptim");
    RunAutoOptim(e, OptimObject::All, OptimLevels::L2To4, true);
    run_.EngineCall.Tell("Shear.OptimCheck");
    e.OptimCheck(-1, false);
    ShowUncertaintiesOutOfDate(flags_, {&views_.shear.cmdShearRegressionCurvesUpdate(0), &views_.shear.cmdShearRegressionCurvesUpdate(1), &views_.shear.cmdShearRegressionCurvesUpdate(2)}, false);
    e.ShearCountSeparateData(false, true);
  });
}

void cProcessingShearCommands::cmdShearPreviousSeparation_Click(int) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  RunShearSeparation("Shear Previous Separation ", false, true, [&] {
    run_.EngineCall.Tell("Shear.ShearPreviousSeparation");
    e.ShearPreviousSeparation();
    // The tensor is stored for the restored data: its line carries its results on those data.
    e.ProcessShear();
    run_.EngineCall.Tell("Shear.SaveTensor");
    e.SaveTensor("", "");
    run_.EngineCall.Tell("Shear.AutoOptim");
    // The rejected data are back: the next press searches their tensor afresh.
    RunAutoOptim(e, OptimObject::All, OptimLevels::L2To4, false);
    run_.EngineCall.Tell("Shear.OptimCheck");
    e.OptimCheck(-1, false);
    ShowUncertaintiesOutOfDate(flags_, {&views_.shear.cmdShearRegressionCurvesUpdate(0), &views_.shear.cmdShearRegressionCurvesUpdate(1), &views_.shear.cmdShearRegressionCurvesUpdate(2)}, false);
    e.ShearCountSeparateData(false, true);
  });
}

// ---- Step bar and text ---------------------------------------------------------------------------------

void cProcessingShearCommands::vscFunctionStep_Change(int Index) {
  if (switches_.bFormInitialize) return;
  if (Index == 0 && !flags_.bShearvscTreshold_ChangeDesactivate) {
    auto& bar = views_.shear.vscFunctionStep(0);
    const double step = mOrvaneMain::RoundHalfEven((bar.Max() - bar.Value()) / 10.0, 1);
    const std::string stepText = mOrvaneMain::SingleToLocaleString(static_cast<float>(step));
    views_.shear.txtFunctionStep(0).Text(stepText);
    cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    e.SeparationStepFactor(static_cast<float>(step));
    e.ShearCountSeparateData(false, false);
    if (frmDialog_ShearOptimisationSeparation* box = ShearOptimisationBox()) {
      box->CopyStepBar(bar.Min(), bar.Max(), bar.Value());
      // The threshold the count just took, as the tab's label shows it.
      box->lblFunctionTreshold.Caption(mOrvaneMain::SingleToLocaleString(e.Separation().Threshold));
      box->txtFunctionStep.Text(stepText);
    }
  }
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingShearCommands::txtFunctionStep_Change(int Index) {
  if (Index != 0) return;
  if (frmDialog_ShearOptimisationSeparation* box = ShearOptimisationBox()) {
    box->txtFunctionStep.Text(views_.shear.txtFunctionStep(0).Text());
    // The engine resets the bar's range with the text: the box's bar keeps the same range.
    const auto& bar = views_.shear.vscFunctionStep(0);
    box->CopyStepBar(bar.Min(), bar.Max(), bar.Value());
  }
}

void cProcessingShearCommands::txtFunctionStep_KeyPress(int, int& KeyAscii) {
  // Backspace, the digits (AZERTY digit keys mapped), "." and "/" pass; every other key, Enter
  // included, is consumed. The box is read-only, so none of them changes its text.
  const int mapped = cOrvaneSub().ManageKeyAsciiForIntegers(KeyAscii);
  if (mapped != 0 && mapped != 13) KeyAscii = mapped;
  else if (KeyAscii != '.' && KeyAscii != '/') KeyAscii = 0;
}

void cProcessingShearCommands::cmbAutoOptimMode_Click() {
  // An entry the user picks is the user's: no change of data sends it back. A run that moves the
  // list on shows the mode it holds already and marks the move after showing it.
  bModesMovedOn_ = false;
  const int chosen = views_.shear.cmbAutoOptimMode().ListIndex();
  if (chosen >= 0) autoOptimMode_ = chosen;
  placement_.RepositionOptionForm();
  // The box's list, finding the worksheet's mode, hands nothing back.
  if (frmDialog_ShearOptimisationSeparation* box = ShearOptimisationBox()) box->cmbAutoOptimMode.ListIndex(autoOptimMode_);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingShearCommands::MirrorShearLabel(const forms::Label& source, const char* name) {
  frmDialog_ShearOptimisationSeparation* box = ShearOptimisationBox();
  if (!box) return;
  auto* target = dynamic_cast<forms::Label*>(box->Find(name));
  if (!target) return;
  target->Caption(source.Caption());
}

// ---- Menu-bar commands -------------------------------------------------------------------------------------

void cProcessingShearCommands::PressForMenu(forms::CommandButton& button, const std::function<void()>& click) {
  if (button.CanSetFocus()) button.SetFocus();
  if (click)
    click();
  else
    button.Click();
}

void cProcessingShearCommands::mnuOptimize_Click() {
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (IsOptimisationTab(tab)) PressForMenu(views_.shear.cmdSigmaOptimize(0), [this] { cmdSigmaOptimize_Click(0); });
}

void cProcessingShearCommands::mnuReject_Click() {
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab == ProcessingTab::PbtAxes) PressForMenu(views_.pbt.CmdPbt(0), {});
  else if (tab == ProcessingTab::RightDihedron)
    PressForMenu(views_.dieder.cmdDiederAutomaticSeparation(), {});
  else if (IsOptimisationTab(tab))
    PressForMenu(views_.shear.cmdShearSeparate(), [this] { cmdShearSeparate_Click(); });
}

void cProcessingShearCommands::mnuPrevious_Click() {
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab == ProcessingTab::PbtAxes) PressForMenu(views_.pbt.CmdPbt(1), {});
  else if (tab == ProcessingTab::RightDihedron)
    PressForMenu(views_.dieder.cmdDiederPreviousSeparation(), {});
  else if (IsOptimisationTab(tab))
    PressForMenu(views_.shear.cmdShearPreviousSeparation(0), [this] { cmdShearPreviousSeparation_Click(0); });
}

void cProcessingShearCommands::mnuNext_Click() {
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab == ProcessingTab::PbtAxes) PressForMenu(views_.pbt.CmdPbt(2), {});
  else if (tab == ProcessingTab::RightDihedron)
    PressForMenu(views_.dieder.cmdDiederNextSeparation(), {});
  else if (IsOptimisationTab(tab))
    PressForMenu(views_.shear.cmdShearNextSeparation(0), [this] { cmdShearNextSeparation_Click(0); });
}
