/*
 * Builds a small floating dialog that passes the user's actions to a processing worksheet and
 * shows that worksheet's separation results as text. The constructor creates, places and wires the
 * controls, then loads the form while no worksheet is attached. TransferForm attaches one and
 * fills the box; RefreshScaleFromSheet later repeats part of that copy. Both directions share two
 * pieces of state: fSheet, which turns the handlers into no-ops while it is null, and bCopyingBar,
 * which silences the step bar during a copy.
 */
#include "processing/frmDialog_ShearOptimisationSeparation.h"

#include "processing/TabLabels.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingShearCommandsLink.h"

namespace {

// The literal does not fit an int and so has an unsigned type; the cast gives the int with the
// same bits, which is negative.
constexpr int kButtonFace = static_cast<int>(0x8000000F);  // system colour of button faces

}  // namespace

frmDialog_ShearOptimisationSeparation::frmDialog_ShearOptimisationSeparation()
    : forms::Form("frmDialog_ShearOptimisationSeparation"),
      fraShearDataOptimSep(Add<forms::Frame>("fraShearDataOptimSep")),
      cmdSigmaOptimize(Add<forms::CommandButton>("cmdSigmaOptimize", 0)),
      chkRemove1by1(Add<forms::CheckBox>("chkRemove1by1")),
      cmbAutoOptimMode(Add<forms::ComboBox>("cmbAutoOptimMode")),
      txtShearDataInitialSubsetValue(Add<forms::TextBox>("txtShearDataInitialSubsetValue")),
      cmdShearPreviousSeparation(Add<forms::CommandButton>("cmdShearPreviousSeparation")),
      cmdShearNextSeparation(Add<forms::CommandButton>("cmdShearNextSeparation")),
      cmdShearSeparate(Add<forms::CommandButton>("cmdShearSeparate")),
      vscFunctionStep(Add<forms::VScrollBar>("vscFunctionStep")),
      txtFunctionStep(Add<forms::TextBox>("txtFunctionStep")),
      lblFunctionTreshold(Add<forms::Label>("lblFunctionTreshold")),
      lblShearCompatibleData(Add<forms::Label>("lblShearCompatibleData")),
      lblShearNonCompatibleData(Add<forms::Label>("lblShearNonCompatibleData")),
      lblShearUsedDataRatio(Add<forms::Label>("lblShearUsedDataRatio")),
      lblShearDataAfterSeparationValue(Add<forms::Label>("lblShearDataAfterSeparationValue")) {
  Caption("R.Optim. Separation - Optimization");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 5970, 3420);

  auto& frame = fraShearDataOptimSep;
  // A doubled ampersand draws one ampersand; a single one would mark the next letter as an access
  // key.
  frame.Caption("Data Separation &&Tensor Optimisation");
  frame.Move(60, 0, 5610, 2775);
  // Container comes before Move so that the four numbers count as a place inside the frame, not on
  // the form.
  auto in = [&frame](forms::Control& c, int l, int t, int w, int h) {
    c.Container(&frame);
    c.Move(l, t, w, h);
  };

  // The mode list is wide enough for its longest mode, each with its ranges.
  in(cmbAutoOptimMode, 120, 240, 2880, 315);
  cmbAutoOptimMode.Style(2);
  cmbAutoOptimMode.ToolTipText("Select the mode for automatic optimisation");
  in(cmdSigmaOptimize, 3105, 240, 975, 315);
  cmdSigmaOptimize.Caption("Optimise");
  cmdSigmaOptimize.ToolTipText("Optimises the Tensor by Rotational Optimisation using the selected optimisation mode");
  in(chkRemove1by1, 4185, 270, 1320, 255);
  chkRemove1by1.Caption("Reject 1 by 1");

  in(cmdShearSeparate, 120, 660, 1725, 300);
  cmdShearSeparate.Caption("Reject");
  cmdShearSeparate.ToolTipText("Remove the non-compatible data by attributing them the Minor Index for Rejected data");
  in(cmdShearPreviousSeparation, 1950, 660, 1725, 300);
  cmdShearPreviousSeparation.Caption("Previous");
  cmdShearPreviousSeparation.ToolTipText("Go back to the previous selection");
  in(cmdShearNextSeparation, 3780, 660, 1725, 300);
  cmdShearNextSeparation.Caption("Next");
  cmdShearNextSeparation.ToolTipText("Optimise the tensor then remove the non-compatible data");

  // Three parallel tables: entry i of kCaptions, kTips and kPlaces describes Label1(i), so an
  // insertion must be made in all three at the same index. Entry 1 starts at 1935 and is 330 wide;
  // it ends at 2265, just before the threshold box at 2310.
  static const char* const kCaptions[] = {"Mean Fct. +", "σ = ",           "Used data",      "Final subset",
                                          "Initial subset", "Compatible", "Non compatible", "-"};
  static const char* const kTips[] = {
      "Threshold value of the function above which data will be removed from the subset",
      "",
      "Percent of selected data relative to the initial data set",
      "Number of data remaining in the subset",
      "Initial number of valid data (determined as the number of data belonging to the selected major subsets)",
      "Number of data for which the value of the function is under the threshold value",
      "Number of data for which the value of the function is below the threshold value",
      ""};
  struct Place { int l, t, w, h; };
  static const Place kPlaces[] = {{120, 1125, 915, 195},  {1935, 1125, 330, 195}, {2400, 1545, 795, 195},
                                  {120, 2385, 1035, 195}, {120, 1545, 1035, 195}, {120, 1965, 855, 195},
                                  {1800, 1965, 1395, 195}, {1665, 1965, 90, 195}};
  // The bound equals the size of the Label1 array in the class; a ninth caption needs both raised.
  for (int i = 0; i < 8; ++i) {
    auto& l = Add<forms::Label>("Label1", i);
    in(l, kPlaces[i].l, kPlaces[i].t, kPlaces[i].w, kPlaces[i].h);
    l.Caption(kCaptions[i]);
    if (*kTips[i]) l.ToolTipText(kTips[i]);
    Label1[static_cast<std::size_t>(i)] = &l;
  }

  in(txtFunctionStep, 1050, 1080, 555, 285);
  // Locked because the text is a readout copied from the worksheet; the step is changed with the
  // bar beside it.
  txtFunctionStep.Locked(true);
  txtFunctionStep.Alignment(forms::vbCenter);
  txtFunctionStep.BackColor(kButtonFace);
  txtFunctionStep.ToolTipText("Function Increment");
  in(vscFunctionStep, 1620, 1080, 255, 285);
  // A starting range only: CopyStepBar replaces it with the worksheet's own.
  vscFunctionStep.Min(0);
  vscFunctionStep.Max(15);
  in(lblFunctionTreshold, 2310, 1080, 855, 285);
  lblFunctionTreshold.ToolTipText("Threshold value of the function above which data will be removed from the subset");
  in(txtShearDataInitialSubsetValue, 1200, 1500, 735, 285);
  // Stands until TransferForm copies the worksheet's number in.
  txtShearDataInitialSubsetValue.Text("-1");
  in(lblShearUsedDataRatio, 3240, 1500, 1035, 285);
  lblShearUsedDataRatio.ToolTipText("Percentage of data remaining in the subset");
  in(lblShearCompatibleData, 1020, 1920, 615, 285);
  lblShearCompatibleData.ToolTipText("Number of data for which the value of the function is under the threshold value");
  // The count of non-compatible data stands under the used-data ratio, its caption whole before it.
  in(lblShearNonCompatibleData, 3240, 1920, 615, 285);
  lblShearNonCompatibleData.ToolTipText("Number of data for which the value of the function is below the threshold value");
  in(lblShearDataAfterSeparationValue, 1200, 2340, 735, 285);
  lblShearDataAfterSeparationValue.ToolTipText("Number of data remaining in the subset");
  for (forms::Label* l : {&lblFunctionTreshold, &lblShearCompatibleData, &lblShearNonCompatibleData,
                          &lblShearUsedDataRatio, &lblShearDataAfterSeparationValue}) {
    l->BorderStyle(1);
    l->Alignment(forms::vbCenter);
  }

  // The box's commands go to its worksheet; a control showing the worksheet's value hands
  // nothing on.
  auto live = [this] { return fSheet != nullptr; };
  // live() is asked at each click, not when the handler is set. fSheet is null before TransferForm
  // and after Unload, and the button then does nothing.
  cmdSigmaOptimize.Click = [this, live] {
    if (live()) fSheet->ShearCommands().cmdSigmaOptimize_Click(0);
  };
  cmdShearSeparate.Click = [this, live] {
    if (live()) fSheet->ShearCommands().cmdShearSeparate_Click();
  };
  cmdShearNextSeparation.Click = [this, live] {
    if (live()) fSheet->ShearCommands().cmdShearNextSeparation_Click(0);
  };
  cmdShearPreviousSeparation.Click = [this, live] {
    if (live()) fSheet->ShearCommands().cmdShearPreviousSeparation_Click(0);
  };
  // The box does no counting itself: it moves the worksheet's bar to the same position. The
  // bCopyingBar test keeps positions written by CopyStepBar from coming back here as if the user
  // had chosen them.
  vscFunctionStep.Change = [this, live] {
    if (bCopyingBar || !live()) return;
    auto& bar = fSheet->Ctl<forms::ScrollBar>("vscFunctionStep", 0);
    bar.Value(vscFunctionStep.Value());
  };
  // The worksheet's counterpart is entry 6 of its chkSmoothing array. Values are compared before
  // writing, so when RefreshScaleFromSheet or TransferForm has just copied the worksheet's value
  // in, both agree and nothing is sent back.
  chkRemove1by1.Click = [this, live] {
    if (!live()) return;
    auto& tabBox = fSheet->Ctl<forms::CheckBox>("chkSmoothing", 6);
    if (tabBox.Value() != chkRemove1by1.Value()) tabBox.Value(chkRemove1by1.Value());
  };
  // The mode chosen here is the mode the worksheet's commands read; the list showing the mode the
  // worksheet holds hands nothing on.
  cmbAutoOptimMode.Click = [this, live] {
    if (!live()) return;
    auto& mode = fSheet->Ctl<forms::ComboBox>("cmbAutoOptimMode");
    // A negative index means no entry is selected and is not passed on. With both lists at entry 4
    // the write is skipped as well, which stops an echo when TransferForm sets this list from the
    // worksheet.
    if (cmbAutoOptimMode.ListIndex() >= 0 && mode.ListIndex() != cmbAutoOptimMode.ListIndex())
      mode.ListIndex(cmbAutoOptimMode.ListIndex());
  };
  cmbAutoOptimMode.Change = [this, live] {
    if (live()) fSheet->ShearCommands().cmbAutoOptimMode_Click();
  };
  QueryUnload = [this](int&, int) { FormUnloaded(); };
  // Dropping the pointer here makes the handlers inert again and lets RefreshScaleFromSheet return
  // at once.
  Unload = [this](int&) { fSheet = nullptr; };
  // Load has to be set before LoadForm, or the mode list would stay empty.
  Load = [this] { Form_Load(); };
  LoadForm();
}

// The mode travels between box and worksheet as a list index and never as text, so the order of
// these ten entries must match the worksheet's list. Index 0 is the first entry and index 4 the
// one that begins with 2.
void frmDialog_ShearOptimisationSeparation::Form_Load() {
  static const char* const kModes[] = {"1     (Rotation +/-45°, R: 0.0-1.0)", "1 - 2 ", "1 - 3 ", "1 - 4 ",
                                       "2     (Rotation +/-20°, R +/- 0.20)", "2 - 3 ", "2 - 4 ",
                                       "3     (Rotation +/-10°, R +/- 0.10)", "3 - 4 ",
                                       "4     (Rotation +/-05°, R +/- 0.10)"};
  // Clearing first keeps a second load from doubling the entries.
  cmbAutoOptimMode.Clear();
  for (const char* m : kModes) cmbAutoOptimMode.AddItem(m);
  // Selects the third entry, "1 - 3 ". During construction fSheet is still null, so this default
  // cannot reach the worksheet; TransferForm replaces it with the worksheet's choice.
  cmbAutoOptimMode.ListIndex(2);
}

void frmDialog_ShearOptimisationSeparation::CopyStepBar(int min, int max, int value) {
  // Taking the worksheet's range moves this bar through positions the worksheet does not hold;
  // its handler would hand each to the worksheet's bar, which recounts the separation at it. It
  // stays out while the range and position are copied.
  forms::QuietGuard copying(bCopyingBar);
  // The range goes in before the position, so that the value is set against the new limits and not
  // the old ones.
  vscFunctionStep.Min(min);
  vscFunctionStep.Max(max);
  vscFunctionStep.Value(value);
}

// Narrower than TransferForm: the initial subset, the used-data ratio, the final subset and the
// mode are left as they were. Without a worksheet it does nothing.
void frmDialog_ShearOptimisationSeparation::RefreshScaleFromSheet() {
  if (!fSheet) return;
  frmOrvaneProcessingSheet& f = *fSheet;
  const auto& bar = f.Ctl<forms::ScrollBar>("vscFunctionStep", 0);
  CopyStepBar(bar.Min(), bar.Max(), bar.Value());
  txtFunctionStep.Text(f.Ctl<forms::TextBox>("txtFunctionStep", 0).Text());
  lblFunctionTreshold.Caption(f.Ctl<forms::Label>("lblFunctionTreshold").Caption());
  lblShearNonCompatibleData.Caption(f.Ctl<forms::Label>("lblShearNonCompatibleData").Caption());
  lblShearCompatibleData.Caption(f.Ctl<forms::Label>("lblShearCompatibleData").Caption());
  // The check box handler may run on this write, but it finds the worksheet's box already equal
  // and stops.
  chkRemove1by1.Value(f.Ctl<forms::CheckBox>("chkSmoothing", 6).Value());
}

void frmDialog_ShearOptimisationSeparation::TransferForm(frmOrvaneProcessingSheet& fForm) {
  // Set before the copies below: from here on the handlers are live, and they rely on comparing
  // with the worksheet, or on bCopyingBar, to stay quiet.
  fSheet = &fForm;
  chkRemove1by1.Value(fForm.Ctl<forms::CheckBox>("chkSmoothing", 6).Value());
  txtShearDataInitialSubsetValue.Text(fForm.Ctl<forms::TextBox>("txtShear", 0).Text());
  // Unlike its neighbours, this label is found through GroupLabel, with the enum value picking the
  // separation one, and not by a control name.
  constexpr ShearUsedDataLabel usedData = ShearUsedDataLabel::Separation;
  lblShearUsedDataRatio.Caption(GroupLabel(&fForm, usedData)->Caption());
  lblShearDataAfterSeparationValue.Caption(fForm.Ctl<forms::Label>("lblShearDataAfterSeparationValue").Caption());
  lblShearCompatibleData.Caption(fForm.Ctl<forms::Label>("lblShearCompatibleData").Caption());
  lblShearNonCompatibleData.Caption(fForm.Ctl<forms::Label>("lblShearNonCompatibleData").Caption());
  lblFunctionTreshold.Caption(fForm.Ctl<forms::Label>("lblFunctionTreshold").Caption());
  txtFunctionStep.Text(fForm.Ctl<forms::TextBox>("txtFunctionStep", 0).Text());
  const auto& bar = fForm.Ctl<forms::ScrollBar>("vscFunctionStep", 0);
  CopyStepBar(bar.Min(), bar.Max(), bar.Value());
  // Both lists agree after this write, so the Click handler has nothing to pass on.
  cmbAutoOptimMode.ListIndex(fForm.Ctl<forms::ComboBox>("cmbAutoOptimMode").ListIndex());
}
