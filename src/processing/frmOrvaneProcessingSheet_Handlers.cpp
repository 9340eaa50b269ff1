// Handlers of the worksheet's own controls that the core needs: the rose parameters and options,
// the misfit-function lists, the update buttons, the Input-to-Working index transfer and the undo
// of an index copy.
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmDialog_NodeEdition.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

namespace {

const char* const kBinSizeTexts[] = {"2.5 / 5", "  5 / 10", " 10 / 20"};
const char* const kBinSizes[] = {"5", "10", "20"};

const int kColorBySubsetBoxes[] = {6, 8, 9, 10, 14, 17};
const int kColorByFrohlichBoxes[] = {7, 11, 12, 13, 15, 16};

bool In(int v, const int (&list)[6]) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

}  // namespace

void frmOrvaneProcessingSheet::WireHandlers() {
  for (int i = 0; i <= 5; ++i)
    if (auto* bar = dynamic_cast<forms::VScrollBar*>(Find("vscRoseStep", i)))
      bar->Change = [this, i] { vscRoseStep_Change(i); };
  for (int i = 0; i <= 7; ++i)
    if (auto* option = dynamic_cast<forms::OptionButton*>(Find("optRose", i)))
      option->Click = [this, i] { optRose_Click(i); };
  for (int i = 0; i <= 17; ++i)
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkRose", i))) box->Click = [this, i] { chkRose_Click(i); };
  for (int i = 0; i <= 1; ++i)
    if (auto* list = dynamic_cast<forms::ComboBox*>(Find("cboFct", i))) list->Click = [this, i] { cboFct_Click(i); };
  Ctl<forms::Menu>("mnuEditUndo").Click = [this] { mnuEditUndo_Click(); };
  Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Click = [this] {
    auto& item = Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets");
    item.Checked(!item.Checked());
    ShowNonSelectedSubsets();
  };
  Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets").Click = [this] {
    auto& item = Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets");
    item.Checked(!item.Checked());
    HighlightSelectedSubsets();
  };
  Ctl<forms::Menu>("mnuEdittvwNode").Click = [this] { mnuEdittvwNode_Click(); };
  EditSetNode = [this](forms::TreeNode& setNode) { return EditSetNodeInDialog(setNode); };
}

bool frmOrvaneProcessingSheet::EditSetNodeInDialog(forms::TreeNode& setNode) {
  // One dialog for one edit: the set node and its ten subsets, shown modal.
  frmDialog_NodeEdition dialog;
  dialog.TransferNode(setNode, 0);
  int k = 1;
  for (forms::TreeNode* child : setNode.ChildList()) {
    if (k > 10) break;
    dialog.TransferNode(*child, k++);
  }
  dialog.Show(forms::vbModal);
  return dialog.Applied;
}

void frmOrvaneProcessingSheet::RunTabCommand(int command) {
  // The tab driver runs with automatic update held on; the mode is given back afterwards.
  const bool remembered = flags.bAutoUpdate;
  flags.bAutoUpdate = true;
  if (sstProcessingCommand) sstProcessingCommand(command);
  flags.bAutoUpdate = remembered;
}

// ---- Rose parameters ----------------------------------------------------------------------------

void frmOrvaneProcessingSheet::vscRoseStep_Change(int Index) {
  const int twin = Index == 0 ? 2 : Index == 2 ? 0 : Index == 1 ? 3 : Index == 3 ? 1 : Index == 4 ? 5 : 4;
  auto* bar = dynamic_cast<forms::VScrollBar*>(Find("vscRoseStep", Index));
  if (!bar) return;
  const int value = bar->Value();
  auto text = [this](int i, const std::string& t) {
    if (auto* box = dynamic_cast<forms::TextBox*>(Find("txtRose", i))) box->Text(t);
  };
  // Each step runs on its own: one that fails does not stop the next.
  auto step = [](const std::function<void()>& f) { forms::TryStep(f); };
  step([&] {
    if (auto* other = dynamic_cast<forms::VScrollBar*>(Find("vscRoseStep", twin))) other->Value(value);
  });
  step([&] {
    if (Index == 0 || Index == 2) {
      intRoseAperture = 36 - value;
      text(0, std::to_string(intRoseAperture));
      text(2, std::to_string(intRoseAperture));
    } else if (Index == 1 || Index == 3) {
      sngRoseWeightingFactor = static_cast<float>(170 - value) / 100.0f;
      const std::string t = mOrvaneMain::SingleToLocaleString(sngRoseWeightingFactor);
      text(1, t);
      text(3, t);
    } else {
      intRoseBinSize = 4 - value;
      if (intRoseBinSize >= 1 && intRoseBinSize <= 3) {
        text(4, kBinSizeTexts[intRoseBinSize - 1]);
        text(5, kBinSizes[intRoseBinSize - 1]);
      }
    }
  });
  if (flags.bControlInitializing) return;
  step([&] {
    SettingsStore& store = Services::settings();
    store.SaveSetting("Orvane", "ProcessingOptions", "RoseBinSize", std::to_string(intRoseBinSize));
    store.SaveSetting("Orvane", "ProcessingOptions", "RoseAperture", std::to_string(intRoseAperture));
    store.SaveSetting("Orvane", "ProcessingOptions", "RoseWeightingFactor",
                      mOrvaneMain::SingleToLocaleString(sngRoseWeightingFactor));
  });
  step([&] { RunTabCommand(-1); });
  step([&] { RepositionLoadedFormsInFront(); });
}

void frmOrvaneProcessingSheet::optRose_Click(int Index) {
  if (flags.bControlInitializing) return;
  auto option = [this](int i) -> forms::OptionButton& { return Ctl<forms::OptionButton>("optRose", i); };
  {
    forms::QuietGuard quiet(flags.bControlInitializing);
    option(Index < 4 ? Index + 4 : Index - 4).Value(option(Index).Value());
  }
  const int kind = Index % 4;
  if (kind <= 1) {
    bRoseProjection = option(1).Value();
  } else {
    bRoseType = option(3).Value();
    for (int i : {6, 9}) Ctl<forms::Label>("lblRoses", i).Caption(bRoseType ? "Aperture" : "Bin size");
    for (int i : {0, 1}) Ctl<forms::CheckBox>("chkRose", i).Enabled(bRoseType);
    for (const char* name : {"txtRose", "vscRoseStep"}) {
      for (int i : {4, 5}) Find(name, i)->Visible(!bRoseType);
      for (int i : {0, 2}) Find(name, i)->Visible(bRoseType);
      const bool weighting = Ctl<forms::CheckBox>("chkRose", 0).Value() == vb::vbChecked ||
                             Ctl<forms::CheckBox>("chkRose", 1).Value() == vb::vbChecked;
      if (!bRoseType || weighting)
        for (int i : {1, 3}) Find(name, i)->Enabled(bRoseType);
    }
  }
  SettingsStore& store = Services::settings();
  store.SaveSetting("Orvane", "ProcessingOptions", "RoseProjection", TrueFalse(bRoseProjection));
  store.SaveSetting("Orvane", "ProcessingOptions", "RoseType", TrueFalse(bRoseType));
  RunTabCommand(-1);
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::chkRose_Click(int Index) {
  if (flags.bControlInitializing) return;
  auto box = [this](int i) -> forms::CheckBox& { return Ctl<forms::CheckBox>("chkRose", i); };
  const bool ticked = box(Index).Value() == vb::vbChecked;
  auto setBoxes = [&](const int (&list)[6], bool v) {
    for (int i : list) box(i).Value(mOrvaneMain::BooleanToCheckValue(v));
  };
  if (Index == 0 || Index == 1) {
    bRoseMovingAverageWeighting = box(Index).Value() != vb::vbUnchecked;
    forms::QuietGuard quiet(flags.bControlInitializing);
    box(Index == 0 ? 1 : 0).Value(box(Index).Value());
  } else if (Index == 2) {
    bNetRoseBG = box(Index).Value() != vb::vbUnchecked;
    intNetRoseOrder = 1;
  } else if (Index == 3) {
    bRoseBySubset = ticked;
    box(4).Visible(bRoseBySubset);
    // The subset selection button goes with it, as when the worksheet loads (it stayed hidden
    // until the next opening otherwise).
    Ctl<forms::CommandButton>("cmdRoses_Section", 2).Visible(bRoseBySubset);
  } else if (Index == 4) {
    bRoseOrder = ticked;
  } else if (Index == 5) {
    bNetRoseLineament = ticked;
    intNetRoseOrder = 2;
  } else if (In(Index, kColorBySubsetBoxes)) {
    bColorBySubset = ticked;
    forms::QuietGuard quiet(flags.bControlInitializing);
    setBoxes(kColorBySubsetBoxes, bColorBySubset);
    if (bColorBySubset) {
      bColorByFrohlich = false;
      setBoxes(kColorByFrohlichBoxes, false);
    }
  } else if (In(Index, kColorByFrohlichBoxes)) {
    bColorByFrohlich = ticked;
    forms::QuietGuard quiet(flags.bControlInitializing);
    setBoxes(kColorByFrohlichBoxes, bColorByFrohlich);
    if (bColorByFrohlich) {
      bColorBySubset = false;
      setBoxes(kColorBySubsetBoxes, false);
    }
  }
  if (In(Index, kColorBySubsetBoxes) || In(Index, kColorByFrohlichBoxes)) PushColorBySubsetToWindow();
  if (Index >= 8 && Index <= 17) {
    // Colouring by subset or by class switches the tendency displays off.
    forms::QuietGuard quiet(flags.bDesactivatechkSmoothing_Click);
    for (int i = 0; i <= 3; ++i)
      if (auto* smoothing = dynamic_cast<forms::CheckBox*>(Find("chkSmoothing", i))) smoothing->Value(vb::vbUnchecked);
    bSlipTendency = false;
    bDilationTendency = false;
  }
  if (Index == 0 || Index == 1) {
    const bool on = box(Index).Value() == vb::vbChecked;
    for (const char* name : {"txtRose", "vscRoseStep"})
      for (int i : {1, 3}) Find(name, i)->Enabled(on);
  }
  SettingsStore& store = Services::settings();
  store.SaveSetting("Orvane", "ProcessingOptions", "RoseMovingAverageWeighting", TrueFalse(bRoseMovingAverageWeighting));
  store.SaveSetting("Orvane", "ProcessingOptions", "RoseFrequencyLines", TrueFalse(bRoseFrequencyLines));
  store.SaveSetting("Orvane", "ProcessingOptions", "RoseBySubset", TrueFalse(bRoseBySubset));
  store.SaveSetting("Orvane", "ProcessingOptions", "RoseOrder", TrueFalse(bRoseOrder));
  store.SaveSetting("Orvane", "ProcessingOptions", "NetRoseBG", TrueFalse(bNetRoseBG));
  store.SaveSetting("Orvane", "StereoOptions", "ColorBySubset", TrueFalse(bColorBySubset));
  store.SaveSetting("Orvane", "StereoOptions", "ColorByFrohlich", TrueFalse(bColorByFrohlich));
  RunTabCommand(-5);
  RepositionLoadedFormsInFront();
}

// ---- Misfit function ------------------------------------------------------------------------

void frmOrvaneProcessingSheet::cboFct_Click(int Index) {
  if (bFctListQuiet) return;
  if (!flags.bControlInitializing) {
    auto& list = Ctl<forms::ComboBox>("cboFct", Index);
    if (list.ListIndex() < 0) return;
    intOptimFct = list.ListIndex() + 1;
    forms::QuietGuard quiet(bFctListQuiet);
    Ctl<forms::ComboBox>("cboFct", Index == 1 ? 0 : 1).ListIndex(intOptimFct - 1);
  }
  const std::string f = "F" + std::to_string(intOptimFct);
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (grid.Rows() > 1 && grid.Cols() > pg::colFunctionValue) grid.TextMatrix(1, pg::colFunctionValue, f);
  Ctl<forms::Label>("lblShear", 57).Caption(f);
  Ctl<forms::Label>("lblShear", 17).Caption("Mean " + f + " +");
  if (oProcessingShearInterface) oProcessingShearInterface->Options(MethodOptions);
  const int n = intOptimFct;
  Ctl<forms::CommandButton>("cmdSigmaOptimize", 4).Enabled(n == 1 || n == 2 || n == 5 || n == 11 || n == 13);
  if (n >= 1 && n <= 13)
    Ctl<forms::ComboBox>("cboFct", 0).ToolTipText(cProcessingShearInterface::FunctionDescription(n));
  if (flags.bControlInitializing || !oProcessingShearInterface) return;
  oProcessingShearInterface->ProcessShear();
  const bool curvesOutdated = !Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled() ||
                              !Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 1).Enabled();
  if (curvesOutdated) oProcessingShearInterface->OptimCheck(-1, false);
}

// ---- Update buttons -------------------------------------------------------------------------

void frmOrvaneProcessingSheet::cmdAutoUpdate_Click() {
  if (flags.bControlInitializing) return;
  flags.bAutoUpdate = !flags.bAutoUpdate;
  auto& autoButton = Ctl<forms::CommandButton>("cmdAutoUpdate");
  auto& update = Ctl<forms::CommandButton>("cmdUpdate");
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  const int H = Ctl<forms::Frame>("fraSubsetManager").Height();
  auto place = [&](int treeHeight, int buttonsTop) {
    if (H < 300) {
      tree.Height(0);
      return;
    }
    tree.Height(H - treeHeight);
    for (int j = 12; j <= 21; ++j)
      if (auto* b = dynamic_cast<forms::CommandButton*>(Find("cmdSigmaOptimize", j))) b->Top(H - buttonsTop);
    autoButton.Top(H - 365);
  };
  if (flags.bAutoUpdate) {
    autoButton.Caption("Manual Update");
    update.Visible(false);
    place(930, 620);
    cmdUpdate_Click();
  } else {
    autoButton.Caption("Automatic update");
    update.Visible(true);
    place(1215, 930);
  }
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::cmdUpdate_Click() {
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  flags.bUpdate = true;
  TransferData(oSubsetTree.InitialDataNumberChanged());
  oSubsetTree.InitialDataNumberChanged(false);
  Ctl<forms::CommandButton>("cmdUpdate").Enabled(false);
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::mnuEdittvwNode_Click() {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  forms::TreeNode* selected = tree.SelectedItem();
  if (selected && tree.Count() > 0 && selected != tree.Node(1)) EditNodeProperties(*selected);
  MarkSelectedData(false);
}
