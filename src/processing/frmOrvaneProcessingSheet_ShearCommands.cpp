// The optimise and separation commands of the optimisation tab (and their Mohr-tab twins): the
// button array cmdSigmaOptimize (optimise objects 0-4, the uncertainties frame's "Top" button and
// the ten minor-subset buttons), Reject, Next and Previous, the step bar and its text, the
// mirrors into the floating separation box, and the menu-bar commands that stand for these
// buttons on every inversion tab.
#include <exception>
#include <memory>
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Step.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmDialog_Uncertainties.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;
namespace L = ProcessingSheetLayout;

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

// ---- Floating boxes ------------------------------------------------------------------------------

frmDialog_ShearOptimisationSeparation* frmOrvaneProcessingSheet::fDialog_ShearOptimisationSeparation() const {
  if (!bDialogLoaded[dlgShearOptimisationSeparation]) return nullptr;
  return dynamic_cast<frmDialog_ShearOptimisationSeparation*>(fDialogs[dlgShearOptimisationSeparation]);
}

frmDialog_Uncertainties* frmOrvaneProcessingSheet::fDialog_Uncertainties() const {
  if (!bDialogLoaded[dlgUncertainties]) return nullptr;
  return dynamic_cast<frmDialog_Uncertainties*>(fDialogs[dlgUncertainties]);
}

// ---- Hourglass -------------------------------------------------------------------------------------

frmOrvaneProcessingSheet::BusyPointers::BusyPointers(frmOrvaneProcessingSheet& sheet) : s(sheet) { Set(kHourglass); }
frmOrvaneProcessingSheet::BusyPointers::~BusyPointers() { Set(0); }
void frmOrvaneProcessingSheet::BusyPointers::Set(int pointer) {
  s.MousePointer(pointer);
  for (const char* name : {"sstProcessing", "DataNew", "tvwSubsetManager"})
    if (forms::Control* c = s.Find(name)) c->MousePointer(pointer);
}

// ---- Optimise ----------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::ResetShearAxisRotation(int Object) {
  forms::QuietGuard rotation(flags.bDesactivatehscShearAxisRotationAngle_Change);
  forms::QuietGuard angle(flags.bDesactivateApplyRotationAngle);
  cStressTensorEditor& ed = *oStressEditor;
  const int last = ed.intLastRotationAxis;
  if (last > 0 && last <= 3 && last != Object) {
    CaptureStressControls();
    const auto s = static_cast<std::size_t>(last);
    ed.RotationBar[s] = 0;
    ed.RotationText[s] = "0";
    ed.RotationTag[s] = "0";
    MirrorStressControls();
  }
}

void frmOrvaneProcessingSheet::ApplyPendingAxisEdit() {
  if (!Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Visible()) return;
  if (bStressMirroring || flags.bControlInitializing) return;
  CaptureStressControls();
  int kept = 3;
  oStressEditor->ApplySigmaOrientations(kept);
  MirrorStressControls();
}

void frmOrvaneProcessingSheet::cmdSigmaOptimize_GotFocus(int) { ApplyPendingAxisEdit(); }

void frmOrvaneProcessingSheet::cmdSigmaOptimize_Click(int Index) {
  if (Index == 5) {
    // The uncertainties frame moves up over the stress frame and back.
    auto& button = Ctl<forms::CommandButton>("cmdSigmaOptimize", 5);
    auto& frame = Ctl<forms::Frame>("fraUncertainties");
    const bool up = button.Caption() == "Top";
    button.Caption(up ? "Bottom" : "Top");
    frame.Top(up ? 840 : 5760);
    Ctl<forms::CommandButton>("cmdSigmaOptimize", 4).Visible(!up);
    return;
  }
  if (Index >= 12 && Index <= 21) {
    const int j = Index - 12;
    SubsetSelect(j, !SubsetSelect(j));
    PushSubsetSelectToWindow(j);
    Ctl<forms::CommandButton>("cmdSigmaOptimize", Index)
        .BackColor(SubsetSelect(j) ? SubsetColor(j) : static_cast<forms::Color>(0x80000000u));
    ApplyMinorSubsetButtons();
    fDialog_SubsetSelection_TransferData();
    RepositionLoadedFormsInFront();
    return;
  }
  int object = Index;
  if (Index == 6 || Index == 11) object = 0;
  else if (Index >= 7 && Index <= 9) object = Index - 6;
  else if (Index == 10) object = 4;
  if (object < 0 || object > 4) return;

  ResetShearAxisRotation(object);
  if (!flags.bAutoUpdate && Ctl<forms::CommandButton>("cmdUpdate").Enabled()) cmdUpdate_Click();
  cProcessingShearInterface& e = *oProcessingShearInterface;
  const int mode = Ctl<forms::ComboBox>("cmbAutoOptimMode").ListIndex();
  Trace("Shear.AutoOptim");
  e.AutoOptim(object, mode < 0 ? 2 : mode);
  RepositionLoadedFormsInFront();
  SolutionRecording();
  Ctl<forms::Label>("lblShear", 26).Caption("");
  Ctl<forms::Label>("lblShearSHmaxValue", 1).Caption("");
  Ctl<forms::Menu>("mnuEditCopyResults").Visible(true);
  if (object == 0 && bUncertaintiesAfterOptim) {
    cmdShearRegressionCurvesUpdate_Click(0);
  } else {
    for (int i = 0; i <= 2; ++i) Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled(true);
    auto& net = Ctl<forms::PictureBox>("pctShearStereonet", 0);
    net.AutoRedraw(true);
    e.DrawStressArrowsOnNet();
    net.AutoRedraw(false);
  }
}

// The minor-subset buttons' selection into the tree: under every checked set node, the ten
// subset nodes take the buttons' states; the marks of the selected data and the subset colours
// follow.
void frmOrvaneProcessingSheet::ApplyMinorSubsetButtons() {
  // The worksheet's own selection applied as the subset-selection dialog applies one.
  fDialog_SubsetSelection_ApplySubsetSelection(true, SubsetLabels, SubsetSelects, SubsetColors, true);
}

// ---- Reject, Next, Previous -----
//
// The optimisation (AutoOptim) stores the tensor it ends with in the stress-solution file; the
// commands do not store that same tensor a second time, so Reject and Next append one line and
// Previous two (the tensor of the restored data, then the re-optimised one).
//------------------------------------------------------------------------

bool frmOrvaneProcessingSheet::RunShearSeparation(const char* title, bool pendingUpdate, bool nextOrPrevious,
                                                  const std::function<void()>& steps) {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  bool done = true;
  {
    BusyPointers busy(*this);
    try {
      if (pendingUpdate && !flags.bAutoUpdate && Ctl<forms::CommandButton>("cmdUpdate").Enabled()) {
        struct Plot {
          bool& b;
          ~Plot() { b = false; }
        } plot{e.DesactivateShearProcessPlot};
        e.DesactivateShearProcessPlot = true;
        cmdUpdate_Click();
      }
      steps();
    } catch (const std::exception& x) {
      done = false;
      if (pendingUpdate) flags.bShearvscTreshold_ChangeDesactivate = false;
      Services::MsgBox("Error when processing separation\r\nError N° " + std::to_string(ErrorNumber(x)) +
                           ":  " + x.what(),
                       vb::vbOKOnly | vb::vbExclamation, title);
    }
  }
  if (!done) return false;
  SolutionRecording();
  bIndexChanged = true;
  Ctl<forms::Label>("lblShear", 26).Caption("");
  Ctl<forms::Label>("lblShearSHmaxValue", 1).Caption("");
  if (nextOrPrevious) {
    Ctl<forms::Menu>("mnuEditCopyResults").Visible(true);
    if (frmDialog_Uncertainties* box = fDialog_Uncertainties()) box->TransferForm(*this);
  }
  RepositionLoadedFormsInFront();
  return true;
}

void frmOrvaneProcessingSheet::cmdShearSeparate_GotFocus() { ApplyPendingAxisEdit(); }
void frmOrvaneProcessingSheet::cmdShearNextSeparation_GotFocus(int) { ApplyPendingAxisEdit(); }
void frmOrvaneProcessingSheet::cmdShearPreviousSeparation_GotFocus(int) { ApplyPendingAxisEdit(); }

void frmOrvaneProcessingSheet::cmdShearSeparate_Click() {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  RunShearSeparation("Shear Data Separation ", true, false, [&] {
    TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Reject data");
    // The data above the threshold the user set are rejected; the step is reset afterwards.
    Trace("Shear.ShearCountSeparateData(True)");
    e.ShearCountSeparateData(true, false);
    Trace("Shear.AutoOptim");
    e.AutoOptim(0, 6);
    Trace("Shear.OptimCheck");
    e.OptimCheck(-1, false);
    e.ShearCountSeparateData(false, true);
  });
}

void frmOrvaneProcessingSheet::cmdShearNextSeparation_Click(int) {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  RunShearSeparation("Shear Next Separation ", true, true, [&] {
    if (e.NonCompatibleCount() > 0) {
      Trace("Shear.ShearCountSeparateData(True)");
      e.ShearCountSeparateData(true, false);
    }
    Trace("Shear.AutoOptim");
    e.AutoOptim(0, 6);
    Trace("Shear.OptimCheck");
    e.OptimCheck(-1, false);
    for (int i = 0; i <= 2; ++i) Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled(false);
    e.ShearCountSeparateData(false, true);
  });
}

void frmOrvaneProcessingSheet::cmdShearPreviousSeparation_Click(int) {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  RunShearSeparation("Shear Previous Separation ", false, true, [&] {
    Trace("Shear.ShearPreviousSeparation");
    e.ShearPreviousSeparation();
    Trace("Shear.SaveTensor");
    e.SaveTensor("", "");
    Trace("Shear.AutoOptim");
    e.AutoOptim(0, 6);
    Trace("Shear.OptimCheck");
    e.OptimCheck(-1, false);
    for (int i = 0; i <= 2; ++i) Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled(false);
    e.ShearCountSeparateData(false, true);
  });
}

// ---- Step bar and text ---------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::vscFunctionStep_Change(int Index) {
  if (FormInitialize()) return;
  if (Index == 0 && !flags.bShearvscTreshold_ChangeDesactivate) {
    auto& bar = Ctl<forms::ScrollBar>("vscFunctionStep", 0);
    const double step = mOrvaneMain::RoundHalfEven((bar.Max() - bar.Value()) / 10.0, 1);
    Ctl<forms::TextBox>("txtFunctionStep", 0).Text(mOrvaneMain::SingleToLocaleString(static_cast<float>(step)));
    oProcessingShearInterface->SeparationStepFactor(static_cast<float>(step));
    oProcessingShearInterface->ShearCountSeparateData(false, false);
    if (frmDialog_ShearOptimisationSeparation* box = fDialog_ShearOptimisationSeparation()) {
      forms::QuietGuard loading(box->bLoading);
      box->CopyStepBar(bar.Min(), bar.Max(), bar.Value());
      box->lblFunctionTreshold.Caption(Ctl<forms::Label>("lblFunctionTreshold").Caption());
      box->txtFunctionStep.Text(Ctl<forms::TextBox>("txtFunctionStep", 0).Text());
    }
  }
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::txtFunctionStep_Change(int Index) {
  if (Index != 0) return;
  if (frmDialog_ShearOptimisationSeparation* box = fDialog_ShearOptimisationSeparation()) {
    forms::QuietGuard loading(box->bLoading);
    box->txtFunctionStep.Text(Ctl<forms::TextBox>("txtFunctionStep", 0).Text());
    // The engine resets the bar's range with the text: the box's bar keeps the same range.
    const auto& bar = Ctl<forms::ScrollBar>("vscFunctionStep", 0);
    box->CopyStepBar(bar.Min(), bar.Max(), bar.Value());
  }
}

void frmOrvaneProcessingSheet::txtFunctionStep_KeyPress(int, int& KeyAscii) {
  // Backspace, the digits (AZERTY digit keys mapped), "." and "/" pass; every other key, Enter
  // included, is consumed. The box is read-only, so none of them changes its text.
  const int mapped = cOrvaneSub().ManageKeyAsciiForIntegers(KeyAscii);
  if (mapped != 0 && mapped != 13) KeyAscii = mapped;
  else if (KeyAscii != '.' && KeyAscii != '/') KeyAscii = 0;
}

void frmOrvaneProcessingSheet::cmbAutoOptimMode_Click() {
  RepositionOptionForm();
  if (frmDialog_ShearOptimisationSeparation* box = fDialog_ShearOptimisationSeparation()) {
    forms::QuietGuard loading(box->bLoading);
    box->cmbAutoOptimMode.ListIndex(Ctl<forms::ComboBox>("cmbAutoOptimMode").ListIndex());
  }
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::MirrorShearLabel(const char* name, int index) {
  frmDialog_ShearOptimisationSeparation* box = fDialog_ShearOptimisationSeparation();
  if (!box) return;
  auto* source = dynamic_cast<forms::Label*>(Find(name, index));
  auto* target = dynamic_cast<forms::Label*>(box->Find(name));
  if (!source || !target) return;
  forms::QuietGuard loading(box->bLoading);
  target->Caption(source->Caption());
}

void frmOrvaneProcessingSheet::oProcessingShearInterface_SortResults() { SortResultsColumn(); }

// ---- Menu-bar commands -------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::PressForMenu(const char* name, int index, const std::function<void()>& click) {
  forms::Control* button = Find(name, index);
  if (!button) return;
  try {
    if (button->CanSetFocus()) button->SetFocus();
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);
  }
  try {
    if (click)
      click();
    else
      button->Click();
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);
  }
}

void frmOrvaneProcessingSheet::mnuOptimize_Click() {
  const int tab = CurrentTab();
  if (tab >= 6 && tab <= 8) PressForMenu("cmdSigmaOptimize", 0, [this] { cmdSigmaOptimize_Click(0); });
}

void frmOrvaneProcessingSheet::mnuReject_Click() {
  const int tab = CurrentTab();
  if (tab == 4) PressForMenu("CmdPbt", 0, {});
  else if (tab == 5) PressForMenu("cmdDiederAutomaticSeparation", -1, [this] { cmdDiederAutomaticSeparation_Click(); });
  else if (tab >= 6 && tab <= 8) PressForMenu("cmdShearSeparate", -1, [this] { cmdShearSeparate_Click(); });
}

void frmOrvaneProcessingSheet::mnuPrevious_Click() {
  const int tab = CurrentTab();
  if (tab == 4) PressForMenu("CmdPbt", 1, {});
  else if (tab == 5) PressForMenu("cmdDiederPreviousSeparation", -1, [this] { cmdDiederPreviousSeparation_Click(); });
  else if (tab >= 6 && tab <= 8)
    PressForMenu("cmdShearPreviousSeparation", 0, [this] { cmdShearPreviousSeparation_Click(0); });
}

void frmOrvaneProcessingSheet::mnuNext_Click() {
  const int tab = CurrentTab();
  if (tab == 4) PressForMenu("CmdPbt", 2, {});
  else if (tab == 5) PressForMenu("cmdDiederNextSeparation", -1, [this] { cmdDiederNextSeparation_Click(); });
  else if (tab >= 6 && tab <= 8)
    PressForMenu("cmdShearNextSeparation", 0, [this] { cmdShearNextSeparation_Click(0); });
}

void frmOrvaneProcessingSheet::ConnectShearCommandEvents() {
  oProcessingShearInterface->SortResults = [this] { oProcessingShearInterface_SortResults(); };
}

// ---- Wiring ------------------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::WireShearCommands() {
  for (forms::CommandButton* b : Array<forms::CommandButton>("cmdSigmaOptimize")) {
    const int i = b->Index();
    b->Click = [this, i] { cmdSigmaOptimize_Click(i); };
    if (i <= 11 && i != 5) b->GotFocus = [this, i] { cmdSigmaOptimize_GotFocus(i); };
  }
  static const char* const kTips[] = {"Optimize the Tensor by Rotational Optimisation using the selected optimisation function",
                                      "Rotational optimisation  around sigma 1",
                                      "Rotational optimisation  around sigma 2",
                                      "Rotational optimisation  around sigma 3",
                                      "Optimisation of R' (combining R and stress regime type)",
                                      "",
                                      "Optimize the Tensor by Rotational Optimisation using the selected optimisation mode",
                                      "Rotational optimisation  around sigma 1",
                                      "Rotational optimisation  around sigma 2",
                                      "Rotational optimisation  around sigma 3",
                                      "Optimisation of R  (ratio or relative stress magnitude)",
                                      "Optimize the Tensor by Rotational Optimisation using the selected optimisation function"};
  for (int i = 0; i <= 11; ++i)
    if (*kTips[i]) Ctl<forms::CommandButton>("cmdSigmaOptimize", i).ToolTipText(kTips[i]);

  auto& reject = Ctl<forms::CommandButton>("cmdShearSeparate");
  reject.Click = [this] { cmdShearSeparate_Click(); };
  reject.GotFocus = [this] { cmdShearSeparate_GotFocus(); };
  reject.ToolTipText("Remove the non-compatible data by attributing them the Minor Index for Rejected data");
  for (int i = 0; i <= 1; ++i) {
    auto& next = Ctl<forms::CommandButton>("cmdShearNextSeparation", i);
    next.Click = [this, i] { cmdShearNextSeparation_Click(i); };
    next.GotFocus = [this, i] { cmdShearNextSeparation_GotFocus(i); };
    next.ToolTipText("Optimize the tensor then remove the non-compatible data");
    auto& previous = Ctl<forms::CommandButton>("cmdShearPreviousSeparation", i);
    previous.Click = [this, i] { cmdShearPreviousSeparation_Click(i); };
    previous.GotFocus = [this, i] { cmdShearPreviousSeparation_GotFocus(i); };
    previous.ToolTipText("Go back to the previous selection");
  }
  auto& bar = Ctl<forms::ScrollBar>("vscFunctionStep", 0);
  bar.Change = [this] { vscFunctionStep_Change(0); };
  auto& step = Ctl<forms::TextBox>("txtFunctionStep", 0);
  step.Locked(true);
  step.Alignment(forms::vbCenter);
  step.BackColor(static_cast<forms::Color>(0x8000000Fu));
  step.ToolTipText("Function Increment");
  step.Change = [this] { txtFunctionStep_Change(0); };
  step.KeyPress = [this](int& key) { txtFunctionStep_KeyPress(0, key); };
  Ctl<forms::CheckBox>("chkSmoothing", 6).ToolTipText("Reject data one by one ");
  Ctl<forms::Label>("lblFunctionTreshold")
      .ToolTipText("Threshold value of the function above which data will be removed from the subset");
  Ctl<forms::Label>("lblShearUsedDataRatio", 0).ToolTipText("Percentage of data remaining in the subset");
  Ctl<forms::Label>("lblShearDataAfterSeparationValue").ToolTipText("Number of data remaining in the subset");
  Ctl<forms::ComboBox>("cmbAutoOptimMode").Click = [this] { cmbAutoOptimMode_Click(); };

  // The result labels reach the floating box as they change.
  Ctl<forms::Label>("lblShearUsedDataRatio", 0).Change = [this] { MirrorShearLabel("lblShearUsedDataRatio", 0); };
  for (const char* name : {"lblShearDataAfterSeparationValue", "lblShearCompatibleData", "lblShearNonCompatibleData",
                           "lblFunctionTreshold"})
    Ctl<forms::Label>(name).Change = [this, name] { MirrorShearLabel(name, -1); };

  Ctl<forms::Menu>("mnuOptimize").Click = [this] { mnuOptimize_Click(); };
  Ctl<forms::Menu>("mnuReject").Click = [this] { mnuReject_Click(); };
  Ctl<forms::Menu>("mnuPrevious").Click = [this] { mnuPrevious_Click(); };
  Ctl<forms::Menu>("mnuNext").Click = [this] { mnuNext_Click(); };

  // The floating boxes of the optimisation tab; other boxes are left to whoever made them.
  auto previous = std::move(CreateFloatingBox);
  CreateFloatingBox = [this, previous](L::Box box) -> std::unique_ptr<forms::Form> {
    if (box == L::Box::ShearOptim) {
      auto dialog = std::make_unique<frmDialog_ShearOptimisationSeparation>();
      dialog->TransferForm(*this);
      return dialog;
    }
    if (box == L::Box::Uncertainties) {
      auto dialog = std::make_unique<frmDialog_Uncertainties>();
      dialog->TransferForm(*this);
      return dialog;
    }
    return previous ? previous(box) : nullptr;
  };

  WireStabilityControls();
  WireShearNetMouse();
}
