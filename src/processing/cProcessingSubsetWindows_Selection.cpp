// The worksheet's side of the subset-selection dialog: a selection of minor subsets applied to the
// tree, the minor-subset parameters taken over, the grid re-read, and a stored tensor made current.
#include "processing/cProcessingSubsetWindows.h"

#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/TreeView.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "platform/forms/TextBox.h"
#include "processing/cStressTensorEditor.h"
#include "engines/EngineSettings.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingStressControlsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ShearRunParametersOf.h"

void cProcessingSubsetWindows::ApplyCurrentTensor(const std::optional<StressTensor>& given) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  // R' follows from the axes and R as the stress controls derive it: a stored or pasted tensor
  // carries only its regime's fixed index, which holds for one R alone.
  GivenStressTensor tensor;
  tensor.GiveTensor(given);
  if (given && tensor.RGiven())
    tensor.Given.RPrime = cStressTensorEditor::RPrimeOf(tensor);
  // The tensor boxes show the tensor made current; the engine takes it and holds S2 and S3
  // under the S1 it takes first, as the boxes show the tensor.
  run_.CurrentTensor.Publish(tensor);
  e.GiveTensor(tensor.AsShown());
  // The editor knows the axes as they stand before an edit and the R' the applied tensor
  // carries.
  const GivenStressTensor& now = run_.CurrentTensor.Given();
  for (std::size_t k = 0; k < 3; ++k)
    stressControls_.Editor().OrientTag[k + 1] =
        now.AxisGiven[k] ? stress_text::AxisReadIn(now.Given.Axes[k], now.Given.AxisDecimals, 3) : "/";
  const RegimeIndexValue& rPrime = now.Given.RPrime;
  if (rPrime.Shown()) stressControls_.Editor().sngCurrentRPrime = rPrime.ShownValue();
}

void cProcessingSubsetWindows::fDialog_SubsetSelection_ApplyCurrentTensor(
    int Index, const std::array<std::optional<StressTensor>, 10>& Tensors) {
  if (Index < 0 || Index > 9) return;
  ApplyCurrentTensor(Tensors[static_cast<std::size_t>(Index)]);
  worksheet_.TransferData(false);
  run_.ShearInputChanged.Tell();
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- Selection of minor subsets ---------------------------------------------------------------------

void cProcessingSubsetWindows::PushSubsetColoursToEngines() {
  auto push = [this](auto& engine) {
    EngineSettings s = engine.Settings();
    s.Subsets = display_.Subsets;
    engine.Settings(s);
  };
  push(*engines_.oProcessingStereoInterface);
  push(*engines_.oProcessingRosesInterface);
  push(*engines_.oProcessingStatInterface);
  push(*engines_.oProcessingPBTInterface);
  push(*engines_.oProcessingDiederInterface);
  {
    cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    EngineSettings held = e.Parameters().Settings;
    held.Subsets = display_.Subsets;
    e.Parameters(ShearRunParametersOf(options_, switches_, held, e.Parameters().Context));
  }
  push(*engines_.oProcessingMohrInterface);
  push(*engines_.oProcessingRotationInterface);
}

void cProcessingSubsetWindows::fDialog_SubsetSelection_ApplySubsetSelection(
    bool bApplyToSubsetSelection, const std::array<std::string, 10>& /*Label*/, const std::array<bool, 10>& Select,
    const std::array<forms::Color, 10>& /*Color*/, bool bCheckMajorSubsetsAfterApply) {
  auto& tree = views_.sheet.tvwSubsetManager();
  // Checks set from code do not run the tree's own check handler.
  for (forms::TreeNode* n : tree.Nodes()) {
    const std::string& key = n->Key();
    if (key.rfind("Set", 0) != 0) continue;
    if (!bApplyToSubsetSelection && bCheckMajorSubsetsAfterApply) n->Checked(true);
    if (bApplyToSubsetSelection && !n->Checked()) continue;
    const std::string major = key.substr(3);
    for (int i = 0; i <= 9; ++i)
      if (forms::TreeNode* sub = tree.Node("Subset" + major + "," + std::to_string(i)))
        sub->Checked(Select[static_cast<std::size_t>(i)]);
  }
  PushSubsetColoursToEngines();
  tree_.Update();
  sheetLink_.MarkSelectedData(false);
  sheetLink_.ShowNonSelectedSubsets();
  sheetLink_.HighlightSelectedSubsets();
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingSubsetWindows::fDialog_SubsetSelection_TransferSubsetParameters(
    const std::array<std::string, 10>& Label, const std::array<bool, 10>& Select,
    const std::array<forms::Color, 10>& Color, bool ColorBySubset) {
  for (int i = 0; i <= 9; ++i) {
    const auto s = static_cast<std::size_t>(i);
    tree_.SubsetLabel(i, Label[s]);
    tree_.SubsetSelect(i, Select[s]);
    display_.Subsets.Colors[s] = Color[s];
  }
  tree_.SetMinorGroupButtons();
  PushSubsetColoursToEngines();
  run_.SubsetColouringTaken.Tell(ColorBySubset);
  // The colouring box takes the choice as a click does: ticked, it clears the colouring by class,
  // stores both and redraws; a box already showing the choice does nothing.
  views_.sheet.chkRose(6).Value(ColorBySubset ? vb::vbChecked : vb::vbUnchecked);
}

void cProcessingSubsetWindows::fDialog_SubsetSelection_TransferData() { worksheet_.TransferData(false); }

void cProcessingSubsetWindows::fDialog_SubsetSelection_FormUnloaded() {
  dialogs_.bDialogLoaded[dlgSubsetSelection] = false;
}
