// The worksheet's side of the subset-selection dialog: a selection of minor subsets applied to the
// tree, the minor-subset parameters taken over, the grid re-read, and a stored tensor made current.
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
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TreeView.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "platform/forms/TextBox.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::ApplyCurrentTensor(const StressParameterArray& tensor) {
  cProcessingShearInterface& e = *oProcessingShearInterface;
  {
    // The engine shows each slot in the stress controls; their own handling stays quiet. Slot
    // order matters: the engine holds S2 and S3 under the S1 it was handed just before.
    forms::QuietGuard quiet(bStressMirroring);
    for (int k = 1; k <= 11; ++k) {
      const auto s = static_cast<std::size_t>(k);
      CurrentStressParameters[s] = tensor[s];
      std::string text = tensor[s];
      e.StressParameter(k, text);
    }
  }
  // The axes as they stand before an edit, then the editor takes the boxes the engine wrote.
  cOrvaneFunctions functions;
  for (int i = 1; i <= 3; ++i)
    Ctl<forms::TextBox>("txtShearSigmaOrient", i)
        .Tag(functions.StringFormatORD(CurrentStressParameters[static_cast<std::size_t>(i)], 3));
  CaptureStressControls();
  const std::string& rPrime = CurrentStressParameters[11];
  if (!rPrime.empty() && mOrvaneMain::IsNumericText(rPrime))
    oStressEditor->sngCurrentRPrime = mOrvaneMain::SingleFromString(rPrime);
  MirrorStressControls();
}

void frmOrvaneProcessingSheet::fDialog_SubsetSelection_ApplyCurrentTensor(int Index, const SubsetTensorTable& Tensors) {
  if (Index < 0 || Index > 9) return;
  ApplyCurrentTensor(Tensors[static_cast<std::size_t>(Index)]);
  TransferData(false);
  cmdShearRegressionCurvesUpdate_Click(0);
  RepositionLoadedFormsInFront();
}

// ---- Selection of minor subsets ---------------------------------------------------------------------

void frmOrvaneProcessingSheet::PushSubsetColoursToEngines() {
  auto push = [this](auto& engine) {
    EngineSettings s = engine.Settings();
    s.Subsets = Display.Subsets;
    engine.Settings(s);
  };
  push(*oProcessingStereoInterface);
  push(*oProcessingRosesInterface);
  push(*oProcessingStatInterface);
  push(*oProcessingPBTInterface);
  push(*oProcessingDiederInterface);
  push(*oProcessingShearInterface);
  push(*oProcessingMohrInterface);
  push(*oProcessingRotationInterface);
}

void frmOrvaneProcessingSheet::fDialog_SubsetSelection_ApplySubsetSelection(
    bool bApplyToSubsetSelection, const std::array<std::string, 10>& /*Label*/, const std::array<bool, 10>& Select,
    const std::array<forms::Color, 10>& /*Color*/, bool bCheckMajorSubsetsAfterApply) {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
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
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::fDialog_SubsetSelection_TransferSubsetParameters(const MinorSubsetParameters& p) {
  for (int i = 0; i <= 9; ++i) {
    const auto s = static_cast<std::size_t>(i);
    oSubsetTree.SubsetLabel(i, p.Label[s]);
    oSubsetTree.SubsetSelect(i, p.Select[s]);
    SubsetColors[s] = p.Color[s];
  }
  oSubsetTree.SetMinorGroupButtons();
  PushSubsetColoursToEngines();
  bColorBySubset = p.ColorBySubset;
  if (bDialogLoaded[dlgProcessingGraphicOptions] && GraphicOptionsDialog())
    GraphicOptionsDialog()->Option("ColorBySubset", bColorBySubset ? -1 : 0);
  if (bColorBySubset) bColorByFrohlich = false;
  // Not quiet: a box that changes runs the colour-box handling of the tabs.
  Ctl<forms::CheckBox>("chkRose", 6).Value(bColorBySubset ? vb::vbChecked : vb::vbUnchecked);
  Ctl<forms::CheckBox>("chkRose", 7).Value(bColorByFrohlich ? vb::vbChecked : vb::vbUnchecked);
}

void frmOrvaneProcessingSheet::fDialog_SubsetSelection_TransferData() { TransferData(false); }

void frmOrvaneProcessingSheet::fDialog_SubsetSelection_FormUnloaded() { bDialogLoaded[dlgSubsetSelection] = false; }
