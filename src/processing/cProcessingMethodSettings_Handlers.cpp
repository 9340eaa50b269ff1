// The handlers of the rose parameters and options, the misfit-function lists and the update
// buttons.
#include "processing/cProcessingMethodSettings.h"
#include "engines/PendingWork.h"

#include <functional>
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/LongRun.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/RoseBoxKeys.h"
#include "processing/RoseOptionKeys.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cProcessingWorksheetLink.h"

namespace pg = ProcessingGridColumns;

namespace {

const char* const kBinSizeTexts[] = {"2.5 / 5", "  5 / 10", " 10 / 20"};
const char* const kBinSizes[] = {"5", "10", "20"};

}  // namespace

// ---- Rose parameters ----------------------------------------------------------------------------

void cProcessingMethodSettings::vscRoseStep_Change(int Index) {
  const int twin = Index == 0 ? 2 : Index == 2 ? 0 : Index == 1 ? 3 : Index == 3 ? 1 : Index == 4 ? 5 : 4;
  if (Index < 0 || Index > 5) return;
  const int value = views_.rose.vscRoseStep(Index).Value();
  auto text = [this](int i, const std::string& t) { views_.sheet.txtRose(i).Text(t); };
  // The bar's value first; its twin then finds the value in force and does nothing more.
  bool changed = false;
  auto take = [&changed](auto& field, auto v) {
    changed = field != v;
    field = v;
  };
  if (Index == 0 || Index == 2) {
    take(display_.Rose.RoseAperture, 36 - value);
    text(0, std::to_string(display_.Rose.RoseAperture));
    text(2, std::to_string(display_.Rose.RoseAperture));
  } else if (Index == 1 || Index == 3) {
    take(display_.Rose.RoseWeightingFactor, static_cast<float>(170 - value) / 100.0f);
    const std::string t = mOrvaneMain::SingleToLocaleString(display_.Rose.RoseWeightingFactor);
    text(1, t);
    text(3, t);
  } else {
    take(display_.Rose.RoseBinSize, 4 - value);
    if (display_.Rose.RoseBinSize >= 1 && display_.Rose.RoseBinSize <= 3) {
      text(4, kBinSizeTexts[display_.Rose.RoseBinSize - 1]);
      text(5, kBinSizes[display_.Rose.RoseBinSize - 1]);
    }
  }
  views_.rose.vscRoseStep(twin).Value(value);
  if (!changed || flags_.bControlInitializing) return;
  RoseOptionKeys::Write(display_.Rose, Services::settings(), "Orvane",
                        {"RoseBinSize", "RoseAperture", "RoseWeightingFactor"});
  runTabCommand_(-1);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::optRose_Click(int Index) {
  auto option = [this](int i) -> forms::OptionButton& { return views_.rose.optRose(i); };
  // Buttons 1 and 5 choose the projection, 3 and 7 the moving average; 0, 4, 2 and 6 the others.
  // The value first: the twin button then finds the value in force and does nothing more.
  const int kind = Index % 4;
  bool& value = kind <= 1 ? display_.Rose.RoseProjection : display_.Rose.RoseType;
  const bool chosen = kind == 1 || kind == 3;
  if (!option(Index).Value() || value == chosen) return;
  value = chosen;
  option(Index < 4 ? Index + 4 : Index - 4).Value(true);
  if (kind > 1) {
    for (int i : {6, 9}) views_.sheet.lblRoses(i).Caption(display_.Rose.RoseType ? "Aperture" : "Bin size");
    for (int i : {0, 1}) views_.sheet.chkRose(i).Enabled(display_.Rose.RoseType);
    for (int i : {4, 5, 0, 2}) {
      const bool shown = (i < 4) == display_.Rose.RoseType;
      views_.sheet.txtRose(i).Visible(shown);
      views_.rose.vscRoseStep(i).Visible(shown);
    }
    if (!display_.Rose.RoseType || display_.Rose.RoseMovingAverageWeighting)
      for (int i : {1, 3}) {
        views_.sheet.txtRose(i).Enabled(display_.Rose.RoseType);
        views_.rose.vscRoseStep(i).Enabled(display_.Rose.RoseType);
      }
  }
  RoseOptionKeys::Write(display_.Rose, Services::settings(), "Orvane", {"RoseProjection", "RoseType"});
  runTabCommand_(-1);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::ShowRoseBox(const RoseBoxKeys::Box& declared) {
  const int state = mOrvaneMain::BooleanToCheckValue(RoseBoxKeys::Value(display_, declared));
  for (int i : declared.boxes)
    if (i >= 0) views_.sheet.chkRose(i).Value(state);
}

void cProcessingMethodSettings::ShowRoseBoxes() {
  for (const RoseBoxKeys::Box& declared : RoseBoxKeys::Boxes()) ShowRoseBox(declared);
}

void cProcessingMethodSettings::chkRose_Click(int Index) {
  const RoseBoxKeys::Box* declared = RoseBoxKeys::BoxOf(Index);
  if (!declared) return;
  const bool colouring = declared->rule == RoseBoxKeys::Rule::Colouring;
  // The tendency switch unticks the data-colour boxes and keeps the colouring: they show it
  // quietly, and a tick on one always takes.
  if (colouring && flags_.bControlInitializing) return;
  const bool ticked = views_.sheet.chkRose(Index).Value() == vb::vbChecked;
  bool& value = declared->field(display_);
  if (ticked == value && !(colouring && ticked)) return;  // the box shows the value in force
  value = ticked;
  const std::string key = declared->key;
  if (colouring) {
    const RoseBoxKeys::Box& other = *RoseBoxKeys::BoxOf(declared->boxes[0] == 6 ? 7 : 6);
    if (value) other.field(display_) = false;
    forms::QuietGuard quiet(flags_.bControlInitializing);
    ShowRoseBox(*declared);
    ShowRoseBox(other);
  } else {
    // The twins find the value in force and do nothing more.
    ShowRoseBox(*declared);
  }
  if (key == "NetRoseBG") {
    display_.Rose.NetRoseOrder = 1;
  } else if (key == "NetRoseLineament") {
    display_.Rose.NetRoseOrder = 2;
  } else if (key == "RoseBySubset") {
    views_.sheet.chkRose(4).Visible(display_.Rose.RoseBySubset);
    // The subset selection button goes with it, as when the worksheet loads (it stayed hidden
    // until the next opening otherwise).
    views_.rose.cmdRoses_Section(2).Visible(display_.Rose.RoseBySubset);
  } else if (key == "RoseMovingAverageWeighting") {
    for (int i : {1, 3}) {
      views_.sheet.txtRose(i).Enabled(value);
      views_.rose.vscRoseStep(i).Enabled(value);
    }
  }
  if (colouring) colourBySubsetChanged_();
  if (Index >= 8 && Index <= 17) {
    // Colouring by subset or by class switches the tendency displays off; their boxes follow and,
    // finding the value they show, do nothing more.
    display_.Method.SlipTendency = false;
    display_.Method.DilationTendency = false;
    for (int i = 0; i <= 3; ++i) views_.sheet.chkSmoothing(i).Value(vb::vbUnchecked);
  }
  RoseBoxKeys::Store(display_, Services::settings(), "Orvane");
  runTabCommand_(-5);
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- Misfit function ------------------------------------------------------------------------

void cProcessingMethodSettings::FollowMisfitFunction() {
  if (engines_.oProcessingShearInterface) engines_.oProcessingShearInterface->Options(options_);
  const MisfitFunctionInfo& function = FunctionInfo(options_.OptimFct);
  // The slip-sense search applies to the functions of the misfit angle.
  views_.shear.cmdSigmaOptimize(4).Enabled(function.readsMisfitAngle);
  views_.shear.cboFct(0).ToolTipText(function.description);
}

void cProcessingMethodSettings::MisfitFunctionChanged() {
  ShowMisfitFunction(true, false);
  if (!engines_.oProcessingShearInterface) return;
  // The function is chosen already: the tab's values, net and curves follow it to the end, so
  // the progress window of a large file offers no Cancel.
  LongRun run("Misfit function", false);
  engines_.oProcessingShearInterface->ProcessShear();
  run.CancelAsked();
  // The net's title and histogram name the function whose values the tab shows.
  engines_.oProcessingShearInterface->ShearDrawPlot();
  run.CancelAsked();
  // The curves shown are those of the tensor: they follow the new function.
  if (!flags_.bUncertaintiesOutOfDate) engines_.oProcessingShearInterface->OptimCheck(-1, false);
}

// ---- Update buttons -------------------------------------------------------------------------

void cProcessingMethodSettings::cmdAutoUpdate_Click() {
  if (flags_.bControlInitializing) return;
  flags_.bAutoUpdate = !flags_.bAutoUpdate;
  auto& autoButton = views_.sheet.cmdAutoUpdate();
  auto& update = views_.sheet.cmdUpdate();
  auto& tree = views_.sheet.tvwSubsetManager();
  const int H = views_.sheet.fraSubsetManager().Height();
  auto place = [&](int treeHeight, int buttonsTop) {
    if (H < 300) {
      tree.Height(0);
      return;
    }
    tree.Height(H - treeHeight);
    for (int j = 12; j <= 21; ++j)
      if (forms::CommandButton* b = views_.shear.cmdSigmaOptimizeIfPresent(j)) b->Top(H - buttonsTop);
    autoButton.Top(H - 365);
  };
  if (flags_.bAutoUpdate) {
    autoButton.Caption("Manual Update");
    update.Visible(false);
    place(930, 620);
    cmdUpdate_Click();
  } else {
    autoButton.Caption("Automatic update");
    update.Visible(true);
    place(1215, 930);
  }
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::cmdUpdate_Click() {
  tree_.Update();
  sheet_.MarkSelectedData(false);
  sheet_.ShowNonSelectedSubsets();
  sheet_.HighlightSelectedSubsets();
  flags_.bUpdate = true;
  worksheet_.TransferData(tree_.InitialDataNumberChanged(), true);
  tree_.InitialDataNumberChanged(false);
  ShowUpdatePending(flags_, &views_.sheet.cmdUpdate(), false);
  worksheet_.RepositionLoadedFormsInFront();
}
