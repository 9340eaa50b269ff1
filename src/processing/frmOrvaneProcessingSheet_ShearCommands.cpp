// The optimisation tab's commands (and their Mohr-tab twins) wired to the shear commands part
// (cProcessingShearCommands), which handles them: the button array cmdSigmaOptimize, Reject, Next
// and Previous, the step bar and its text, and the menu-bar commands that stand for these buttons
// on every inversion tab.
#include <memory>
#include <string>

#include "processing/TabLabels.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmDialog_Uncertainties.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cProcessingShearCommands.h"
#include "processing/cProcessingGridEditorLink.h"

namespace L = ProcessingSheetLayout;

// Gives the shear interface its two ways back to the worksheet: a callback that sorts the results
// column through the grid editor, and a pointer to the display. Both refer to objects held
// elsewhere, so the grid editor and the display must stay alive for as long as the interface may
// use them.
void frmOrvaneProcessingSheet::ConnectShearCommandEvents() {
  engines_.oProcessingShearInterface->SortResults = [&gridEditor = GridEditor()] { gridEditor.SortResultsColumn(); };
  engines_.oProcessingShearInterface->Display(&ShearDisplay());
}

// ---- Wiring ------------------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::WireShearCommands() {
  // The optimise buttons (the minor-subset buttons, 12 to 21, are the subset windows').
  for (forms::CommandButton* b : Array<forms::CommandButton>("cmdSigmaOptimize")) {
    const int i = b->Index();
    if (i > 11) continue;
    // i is captured by value, since the loop variable is gone by the time of the click; the
    // commands part is captured by reference and must outlive the button.
    b->Click = [&shearCommands = shearCommands_, i] { shearCommands.cmdSigmaOptimize_Click(i); };
    // A button normally receives the focus before its click, so an axis value still being edited
    // is applied first and the optimisation starts from it. Button 5 is left out of this.
    if (i != 5) b->GotFocus = [&shearCommands = shearCommands_] { shearCommands.ApplyPendingAxisEdit(); };
  }
  // The position in the table is the button's index, so the order must not change, and the table
  // and the loop bound of 11 must be extended together.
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
  // The test looks at the first character, so an entry without text sets no tip.
  for (int i = 0; i <= 11; ++i)
    if (*kTips[i]) Ctl<forms::CommandButton>("cmdSigmaOptimize", i).ToolTipText(kTips[i]);

  auto& reject = Ctl<forms::CommandButton>("cmdShearSeparate");
  reject.Click = [&shearCommands = shearCommands_] { shearCommands.cmdShearSeparate_Click(); };
  // As with the optimise buttons, a pending axis edit is applied before the data are tested
  // against the tensor.
  reject.GotFocus = [&shearCommands = shearCommands_] { shearCommands.ApplyPendingAxisEdit(); };
  reject.ToolTipText("Remove the non-compatible data by attributing them the Minor Index for Rejected data");
  // Next and Previous exist twice, once for each tab. Both copies run the same handler, which is
  // told by the index which one was pressed.
  for (int i = 0; i <= 1; ++i) {
    auto& next = Ctl<forms::CommandButton>("cmdShearNextSeparation", i);
    next.Click = [&shearCommands = shearCommands_, i] { shearCommands.cmdShearNextSeparation_Click(i); };
    next.GotFocus = [&shearCommands = shearCommands_] { shearCommands.ApplyPendingAxisEdit(); };
    next.ToolTipText("Optimize the tensor then remove the non-compatible data");
    auto& previous = Ctl<forms::CommandButton>("cmdShearPreviousSeparation", i);
    previous.Click = [&shearCommands = shearCommands_, i] { shearCommands.cmdShearPreviousSeparation_Click(i); };
    previous.GotFocus = [&shearCommands = shearCommands_] { shearCommands.ApplyPendingAxisEdit(); };
    previous.ToolTipText("Go back to the previous selection");
  }
  auto& bar = Ctl<forms::ScrollBar>("vscFunctionStep", 0);
  bar.Change = [&shearCommands = shearCommands_] { shearCommands.vscFunctionStep_Change(0); };
  auto& step = Ctl<forms::TextBox>("txtFunctionStep", 0);
  // Locking stops the user from typing but not the program from writing, so the Change handler
  // below still has a use.
  step.Locked(true);
  step.Alignment(forms::vbCenter);
  step.BackColor(static_cast<forms::Color>(0x8000000Fu));
  step.ToolTipText("Function Increment");
  step.Change = [&shearCommands = shearCommands_] { shearCommands.txtFunctionStep_Change(0); };
  // The key is passed on by reference, so the handler can change it.
  step.KeyPress = [&shearCommands = shearCommands_](int& key) { shearCommands.txtFunctionStep_KeyPress(0, key); };
  Ctl<forms::CheckBox>("chkSmoothing", 6).ToolTipText("Reject data one by one ");
  Ctl<forms::Label>("lblFunctionTreshold")
      .ToolTipText("Threshold value of the function above which data will be removed from the subset");
  // A constexpr local can be used inside the lambda below without being captured. The same
  // constant finds the label and supplies its name, so the two cannot drift apart.
  constexpr ShearUsedDataLabel usedData = ShearUsedDataLabel::Separation;
  GroupLabel(this, usedData)->ToolTipText("Percentage of data remaining in the subset");
  Ctl<forms::Label>("lblShearDataAfterSeparationValue").ToolTipText("Number of data remaining in the subset");
  Ctl<forms::ComboBox>("cmbAutoOptimMode").Click = [&shearCommands = shearCommands_] {
    shearCommands.cmbAutoOptimMode_Click();
  };

  // The result labels reach the floating box as they change.
  forms::Label& usedDataLabel = *GroupLabel(this, usedData);
  // Capturing the reference binds to the label object and not to the local name, so the handler
  // remains valid after this method returns, for as long as the label exists.
  usedDataLabel.Change = [&shearCommands = shearCommands_, &usedDataLabel] {
    shearCommands.MirrorShearLabel(usedDataLabel, LabelName(usedData));
  };
  for (const char* name : {"lblShearDataAfterSeparationValue", "lblShearCompatibleData", "lblShearNonCompatibleData",
                           "lblFunctionTreshold"}) {
    forms::Label& label = Ctl<forms::Label>(name);
    // name is copied as a pointer to a string literal, which lives for the whole run, so the
    // handler can keep it.
    label.Change = [&shearCommands = shearCommands_, &label, name] { shearCommands.MirrorShearLabel(label, name); };
  }

  // The menus pass no index, so unlike the button handlers these have to find out for themselves
  // which button is meant.
  Ctl<forms::Menu>("mnuOptimize").Click = [&shearCommands = shearCommands_] { shearCommands.mnuOptimize_Click(); };
  Ctl<forms::Menu>("mnuReject").Click = [&shearCommands = shearCommands_] { shearCommands.mnuReject_Click(); };
  Ctl<forms::Menu>("mnuPrevious").Click = [&shearCommands = shearCommands_] { shearCommands.mnuPrevious_Click(); };
  Ctl<forms::Menu>("mnuNext").Click = [&shearCommands = shearCommands_] { shearCommands.mnuNext_Click(); };

  // The floating boxes of the optimisation tab; other boxes are left to whoever made them.
  auto previous = LayoutSteps().FloatingBoxMaker();
  // Makers form a chain: this one answers for two boxes, passes any other to the earlier maker and
  // returns null if there was none. The caller owns the form it receives. The lambda keeps this,
  // so the worksheet must outlive the maker.
  LayoutSteps().FloatingBoxMaker([this, previous](L::Box box) -> std::unique_ptr<forms::Form> {
    if (box == L::Box::ShearOptim) {
      auto dialog = std::make_unique<frmDialog_ShearOptimisationSeparation>();
      // The dialog is given the worksheet before it is handed out, so the caller never receives
      // one that is not yet connected.
      dialog->TransferForm(*this);
      return dialog;
    }
    if (box == L::Box::Uncertainties) {
      auto dialog = std::make_unique<frmDialog_Uncertainties>();
      dialog->TransferForm(*this);
      return dialog;
    }
    return previous ? previous(box) : nullptr;
  });

  WireStabilityControls();
  WireShearNetMouse();
}
