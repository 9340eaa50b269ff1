// The handlers of the rose parameters and options, the misfit-function lists and the update
// buttons.
#include "processing/ShearRunParametersOf.h"
#include "processing/cProcessingMethodSettings.h"
#include "engines/PendingWork.h"

#include <algorithm>
#include <array>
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

}  // namespace

// ---- Rose parameters ----------------------------------------------------------------------------
// The rose tab's option buttons and bars are bound from their declarations (RoseOptionKeys): a
// control shows the value in force, gives it back when the user changes it, and a control that
// finds the value it shows (its twin, or one shown from code) does nothing.

void cProcessingMethodSettings::BindRoseControls() {
  forms::Form& sheet = views_.sheet.Window();
  for (const RoseOptionKeys::Key& k : RoseOptionKeys::Keys()) {
    const RoseOptionKeys::SheetControls& c = k.sheet;
    if (c.bind == RoseOptionKeys::SheetBind::Options)
      for (const std::array<int, 2>& buttons : {c.on, c.off})
        for (int i : buttons)
          if (auto* b = dynamic_cast<forms::OptionButton*>(sheet.Find("optRose", i)))
            b->Click = [this, &k, b, i] { RoseButtonClick(k, *b, i); };
    if (c.bind == RoseOptionKeys::SheetBind::Bar)
      for (int i : c.bars)
        if (auto* bar = dynamic_cast<forms::VScrollBar*>(sheet.Find("vscRoseStep", i)))
          bar->Change = [this, &k, bar] { RoseBarChange(k, *bar); };
  }
  for (int i = 0; i <= 17; ++i)
    if (auto* box = dynamic_cast<forms::CheckBox*>(sheet.Find("chkRose", i))) box->Click = [this, i] { chkRose_Click(i); };
}

void cProcessingMethodSettings::ShowRoseOption(const RoseOptionKeys::Key& k) {
  const RoseOptionKeys::SheetControls& c = k.sheet;
  if (c.bind == RoseOptionKeys::SheetBind::Options) {
    const bool v = display_.Rose.*k.flag;
    for (int j = 0; j <= 1; ++j) views_.rose.optRose(v ? c.on[static_cast<std::size_t>(j)] : c.off[static_cast<std::size_t>(j)]).Value(true);
    return;
  }
  if (c.bind != RoseOptionKeys::SheetBind::Bar) return;
  int position = RoseOptionKeys::BarPosition(display_.Rose, k);
  for (int i : c.bars) {
    forms::VScrollBar& bar = views_.rose.vscRoseStep(i);
    if (position < std::min(bar.Min(), bar.Max()) || position > std::max(bar.Min(), bar.Max())) {
      // A value the bar cannot show: the bar keeps its position and gives its value.
      position = bar.Value();
      RoseOptionKeys::FromBar(display_.Rose, k, position);
    }
    bar.Value(position);
  }
  for (int i : c.boxes)
    if (const std::string text = RoseOptionKeys::BoxText(display_.Rose, k, i); !text.empty()) views_.sheet.txtRose(i).Text(text);
}

void cProcessingMethodSettings::ShowRoseOptions() {
  for (const RoseOptionKeys::Key& k : RoseOptionKeys::Keys()) ShowRoseOption(k);
}

void cProcessingMethodSettings::RoseButtonClick(const RoseOptionKeys::Key& k, forms::OptionButton& button, int Index) {
  const bool chosen = Index == k.sheet.on[0] || Index == k.sheet.on[1];
  bool& value = display_.Rose.*k.flag;
  if (!button.Value() || value == chosen) return;
  value = chosen;
  ShowRoseOption(k);
  if (k.flag == &RoseSettings::RoseType) FollowRoseType();
  RoseOptionChanged(k);
}

void cProcessingMethodSettings::RoseBarChange(const RoseOptionKeys::Key& k, forms::VScrollBar& bar) {
  if (bar.Value() == RoseOptionKeys::BarPosition(display_.Rose, k)) return;
  RoseOptionKeys::FromBar(display_.Rose, k, bar.Value());
  ShowRoseOption(k);
  RoseOptionChanged(k);
}

void cProcessingMethodSettings::RoseOptionChanged(const RoseOptionKeys::Key& k) {
  RoseOptionKeys::WriteGroup(display_.Rose, Services::settings(), "Orvane", k.group);
  runTabCommand_(-1);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::FollowRoseType() {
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

void cProcessingMethodSettings::ShowRoseBox(const RoseBoxKeys::Box& declared) {
  for (int i : declared.boxes)
    if (i >= 0) views_.sheet.chkRose(i).Value(mOrvaneMain::BooleanToCheckValue(RoseBoxKeys::Shows(display_, i)));
}

void cProcessingMethodSettings::ShowRoseBoxes() {
  for (const RoseBoxKeys::Box& declared : RoseBoxKeys::Boxes()) ShowRoseBox(declared);
}

void cProcessingMethodSettings::chkRose_Click(int Index) {
  const RoseBoxKeys::Box* declared = RoseBoxKeys::BoxOf(Index);
  if (!declared) return;
  const bool ticked = views_.sheet.chkRose(Index).Value() == vb::vbChecked;
  // A box finding what it shows in force does nothing; a data-colour box of a tab ticked while a
  // tendency takes the colouring's place brings the colouring back.
  if (ticked == RoseBoxKeys::Shows(display_, Index)) return;
  const bool colouring = declared->rule == RoseBoxKeys::Rule::Colouring;
  bool& value = declared->field(display_);
  value = ticked;
  const std::string key = declared->key;
  const RoseBoxKeys::Box* other = colouring ? RoseBoxKeys::BoxOf(declared->boxes[0] == 6 ? 7 : 6) : nullptr;
  if (other && value) other->field(display_) = false;
  if (Index >= RoseBoxKeys::kFirstTabColourBox) {
    // Colouring by subset or by class switches the tendency displays off; their boxes follow and,
    // finding the value they show, do nothing more.
    display_.Method.SlipTendency = false;
    display_.Method.DilationTendency = false;
    for (int i = 0; i <= 3; ++i) views_.sheet.chkSmoothing(i).Value(vb::vbUnchecked);
    views_.sheet.fraProcessing(8).Caption("Stereogram");
  }
  // Every box shows the settings now in force: the twins find what they show and do nothing more.
  ShowRoseBox(*declared);
  if (other) ShowRoseBox(*other);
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
  RoseBoxKeys::Store(display_, Services::settings(), "Orvane");
  runTabCommand_(-5);
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- Misfit function ------------------------------------------------------------------------

void cProcessingMethodSettings::FollowMisfitFunction() {
  if (engines_.oProcessingShearInterface) HandShearParameters(*engines_.oProcessingShearInterface, options_, switches_);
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
  // A press carries no mode to compare with, it switches: none is taken while the window loads.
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
