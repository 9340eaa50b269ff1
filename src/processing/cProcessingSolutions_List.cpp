// The solution manager of the worksheet: the list of solutions, the definition of a new one, the
// Record, Update and Apply buttons, the re-check of the subset tree from a solution, applying a
// solution (options, subsets, tensor, tab) and its undo. The worksheet's handlers forward here.
#include <algorithm>
#include "engines/PendingWork.h"
#include <cmath>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/cProcessingSelection.h"
#include "processing/cProcessingSolutions.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/EngineSettings.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/ShearRunParametersOf.h"

namespace {

// Fields of an option string, split at every Tab.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = text.find('\t', start);
    out.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

// A field that reads as a number (1-based field numbers); nothing for an empty or unreadable one.
bool Number(const std::vector<std::string>& f, std::size_t n, float& value) {
  if (n == 0 || n > f.size()) return false;
  const std::string& t = f[n - 1];
  if (t.empty() || !mOrvaneMain::IsNumericText(t)) return false;
  value = mOrvaneMain::SingleFromString(t);
  return true;
}

void Flag(const std::vector<std::string>& f, std::size_t n, bool& field) {
  float v = 0;
  if (Number(f, n, v)) field = v != 0.0f;
}

void Whole(const std::vector<std::string>& f, std::size_t n, int& field, int lo, int hi) {
  float v = 0;
  if (!Number(f, n, v)) return;
  const float r = std::nearbyint(v);
  if (r >= static_cast<float>(lo) && r <= static_cast<float>(hi)) field = static_cast<int>(r);
}

// A misfit function stored by its code; a code outside the table leaves the field.
void Function(const std::vector<std::string>& f, std::size_t n, MisfitFunction& field) {
  float v = 0;
  if (!Number(f, n, v)) return;
  const float r = std::nearbyint(v);
  if (r < -32768.0f || r > 32767.0f) return;
  if (const auto function = MisfitFunctionOf(static_cast<int>(r))) field = *function;
}

void Real(const std::vector<std::string>& f, std::size_t n, float& field) {
  float v = 0;
  if (Number(f, n, v)) field = v;
}

// The tab a method tag is shown on by the Apply button (0: the tab stays).
int TabOfTag(const std::string& tag) {
  if (tag == "Stereo") return 1;
  if (tag == "Rose  ") return 2;
  if (tag == "Stat  ") return 3;
  if (tag == "PBT   ") return 4;
  if (tag == "Dieder") return 5;
  return 0;
}

// A list entry without its recorded suffix (nine characters with "(" the eighth from the end).
std::string WithoutSuffix(std::string item) {
  if (item.size() >= 9 && item[item.size() - 8] == '(') item.erase(item.size() - 9);
  return item;
}

}  // namespace

// ---- Selection -----------------------------------------------------------------------------------

void cProcessingSolutions::ListClick() {
  // While the window loads, or Undo shows the solution it went back to, the entry shown is the
  // command's: choosing it again would select it anew and lose the solution to go back to.
  if (flags_->bControlInitializing) return;
  auto& list = views_->sheet.cboSolutions();
  const int entry = list.ListIndex();
  if (entry == 1) {
    DefineNew();
    return;
  }
  auto button = [this](int i) -> forms::CommandButton& { return views_->sheet.cmdSolution(i); };
  auto& frame = views_->sheet.fraSolutionManager();
  if (entry == 0) {
    SelectCurrent();
    for (int i = 0; i <= 2; ++i) button(i).Visible(false);
    frame.Height(600);
  } else if (entry >= 2) {
    frame.Height(975);
    Select(entry - 1);
    {
      if (!Solution(Selected()).parameters.empty()) button(2).Visible(true);
    }
    button(0).Visible(true);
    button(1).Visible(true);
    button(0).Enabled(true);
    {
      button(1).Caption("Update");
      button(1).ToolTipText("Update current solution");
    }
  }
  LayoutBelow();
  worksheet_->RepositionLoadedFormsInFront();
}

void cProcessingSolutions::LayoutBelow() {
  // The subset manager hangs below the solution frame, with the numbers of the layout pass: the
  // tree leaves room for the Update button in manual mode and for the minor-subset buttons.
  auto& subsets = views_->sheet.fraSubsetManager();
  const int top = views_->sheet.fraSolutionManager().Height() - 15;
  subsets.Top(top);
  const int H = std::max(0, views_->sheet.fraData().Top() - subsets.Top() - 255);
  subsets.Height(H);
  views_->sheet.LnLine(0).X2(static_cast<float>(views_->sheet.fraData().Width()));
  auto& tree = views_->sheet.tvwSubsetManager();
  if (H < 300) {
    tree.Height(0);
    return;
  }
  const bool automatic = flags_->bAutoUpdate;
  tree.Height(H - (automatic ? 930 : 1215));
  views_->sheet.cmdUpdate().Top(H - 675);
  views_->sheet.cmdAutoUpdate().Top(H - 365);
  for (int j = 12; j <= 21; ++j)
    if (auto* b = views_->shear.cmdSigmaOptimizeIfPresent(j))
      b->Top(H - (automatic ? 620 : 930));
}

void cProcessingSolutions::DefineNew() {
  Modified(true);
  auto& list = views_->sheet.cboSolutions();
  std::string name;
  for (;;) {
    name = Services::InputBox("Name for this new solution ?", "Definition of a new solution",
                              "Solution " + std::to_string(Count() + 1));
    if (name.empty()) return;
    const int existing = Find(name);
    if (!existing) break;
    const int answer = Services::MsgBox("A solution with name already exists, do you want to replace it?",
                                        vb::vbYesNoCancel, "Definition of a new solution");
    if (answer == vb::vbCancel) {
      LayoutBelow();
      worksheet_->RepositionLoadedFormsInFront();
      return;
    }
    if (answer == vb::vbYes) {
      // As if the user had chosen its entry.
      if (existing + 1 < list.ListCount()) list.ListIndex(existing + 1);
      return;
    }
    // No: another name is asked for; the user ends with Cancel.
  }
  views_->sheet.fraSolutionManager().Height(975);
  const int n = Add();
  // Entries beyond the named solutions (never expected) do not shift the new one's position.
  while (list.ListCount() > n + 1) list.RemoveItem(list.ListCount() - 1);
  while (list.ListCount() < n + 1)
    list.AddItem(std::to_string(list.ListCount() - 1) + " - " + Solution(list.ListCount() - 1).name);
  list.AddItem(std::to_string(n) + " - " + name, n + 1);
  list.ListIndex(n + 1);
  views_->sheet.cmdSolution(2).Enabled(false);
  ButtonClick(0);
  Set(n).name = name;
  RecordStep();
}

// ---- Recording ---------------------------------------------------------------------------------

cProcessingSolutions::ShownTab cProcessingSolutions::ShownTabRecord() const {
  ShownTab t;
  const ProcessingTab tab = worksheet_->ActiveTab();
  t.Tensor = run_->CurrentTensor.Value();
  if (tab == ProcessingTab::PbtAxes && engines_->oProcessingPBTInterface) {
    t.Tag = "PBT   ";
    t.Suffix = " (PBT)   ";
    t.Tensor = engines_->oProcessingPBTInterface->Solution();
    t.ProcessParam = &run_->strProcessingOptionsPBT;
    t.InitData = std::to_string(selection_->InitialData(views_->sheet.sstProcessing().Tab()));
    t.HasInitData = true;
  } else if (tab == ProcessingTab::RightDihedron && engines_->oProcessingDiederInterface) {
    t.Tag = "Dieder";
    t.Suffix = " (Dieder)";
    t.Tensor = engines_->oProcessingDiederInterface->Solution();
    t.ProcessParam = &run_->strProcessingOptionsDieder;
    t.InitData = std::to_string(selection_->InitialData(views_->sheet.sstProcessing().Tab()));
    t.HasInitData = true;
  } else if (IsOptimisationTab(tab) && engines_->oProcessingShearInterface) {
    t.Tag = "ROptim";
    t.Suffix = " (ROptim)";
    t.ProcessParam = &run_->strProcessingOptionsOptim;
    t.InitData = std::to_string(selection_->InitialData(views_->sheet.sstProcessing().Tab()));
    t.HasInitData = true;
    t.Optimisation = true;
  } else if (tab == ProcessingTab::Stereonet) {
    t.Tag = "Stereo";
    t.Suffix = " (Stereo)";
  } else if (tab == ProcessingTab::RoseDiagram) {
    t.Tag = "Rose  ";
    t.Suffix = " (Rose)  ";
  } else if (tab == ProcessingTab::Statistics) {
    t.Tag = "Stat  ";
    t.Suffix = " (Stat)  ";
  } else {
    t.Tag = "Other ";
    t.Suffix = " (Other )";
  }
  return t;
}

std::string cProcessingSolutions::ParametersOf(const ShownTab& tab) {
  cOrvaneFunctions functions;
  // The stored line's tensor part; a method without a tensor leaves its axes "/" and ratios blank.
  return tab.Tag + ": " +
         (tab.Tensor ? stress_text::SolutionPart(*tab.Tensor)
                     : functions.StringFormatORD("", 0) + "  " + functions.StringFormatORD("", 0) + "  " +
                           functions.StringFormatORD("", 0) + "    ");
}

void cProcessingSolutions::ShowSuffix(int entry, const std::string& suffix) {
  auto& list = views_->sheet.cboSolutions();
  // The list entry loses its old suffix and takes the new one.
  if (entry < list.ListCount()) {
    std::string item = list.List(entry);
    if (item.size() >= 8 && item[item.size() - 8] == '(') item.erase(item.size() - 9);
    list.List(entry, item + suffix);
  }
}

void cProcessingSolutions::FollowCurrentTensor() {
  // Only the current solution follows: a named one is written by its own commands alone, and a
  // current solution not recorded yet is written first by a processing step.
  if (!views_ || Selected() != 0 || !Recording()) return;
  const std::string& old = Solution(0).parameters;
  if (old.size() < 8) return;
  const ShownTab tab = ShownTabRecord();
  const std::string text = ParametersOf(tab);
  // The same tensor under another tab's tag stays as recorded: the tag names the step that made it.
  if (text.substr(std::min<std::size_t>(8, text.size())) == old.substr(8)) return;
  records_[0].parameters = text;
  ShowSuffix(0, tab.Suffix);
  ShowCurrentInWindows();
}

void cProcessingSolutions::RecordStep() {
  auto& list = views_->sheet.cboSolutions();
  if (list.ListIndex() == 0) Recording(true);
  if (!Recording()) return;
  const int k = Selected();
  const int entry = k == 0 ? 0 : k + 1;
  ShownTab tab = ShownTabRecord();
  if (tab.Optimisation) tab.Tensor = engines_->oProcessingShearInterface->RecordedTensor();
  const std::string text = ParametersOf(tab);
  ShowSuffix(entry, tab.Suffix);
  const std::string* processParam = tab.ProcessParam;
  const std::string& initData = tab.InitData;
  const bool hasInitData = tab.HasInitData;
  // The record is written in place: the solutions above it stay.
  Write(k, text, sheet_->SubsetUsed(false), processParam, hasInitData ? &initData : nullptr);
  auto& apply = views_->sheet.cmdSolution(2);
  apply.Visible(true);
  apply.Enabled(true);
  // The windows that show the current solution follow it.
  if (k == 0) ShowCurrentInWindows();
}

// ---- Buttons -------------------------------------------------------------------------------------

void cProcessingSolutions::ButtonClick(int Index) {
  auto button = [this](int i) -> forms::CommandButton& { return views_->sheet.cmdSolution(i); };
  // The buttons go by the recording state: the layout may have shortened their captions.
  if (Index == 0) {
    button(0).Visible(true);
    if (!Recording()) {
      Recording(true);
      button(0).Enabled(false);
      button(1).Visible(true);
      button(1).Caption("Stop");
      button(1).ToolTipText("Stop recording");
    }
  } else if (Index == 1) {
    if (Recording()) {
      Recording(false);
      button(0).Enabled(true);
      button(1).Caption("Update");
      button(1).ToolTipText("Update current solution");
    } else {
      button(2).Visible(true);
      Recording(true);
      RecordStep();
      Recording(false);
    }
    Modified(true);
    PushToManagement();
  } else if (Index == 2) {
    ApplySelected();
  }
  worksheet_->RepositionLoadedFormsInFront();
}

void cProcessingSolutions::CheckSubsetsOf(int index) {
  const std::string text = Solution(index).subsets;
  if (text.empty()) return;
  // Pieces cut at "/", blanks dropped; "." and "," read alike in subset indexes.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == '/') pieces.emplace_back();
    else if (c != ' ') pieces.back() += c == '.' ? ',' : c;
  }
  auto& tree = views_->sheet.tvwSubsetManager();
  bool setFound = false;
  const std::vector<forms::TreeNode*> nodes = tree.Nodes();
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    forms::TreeNode& node = *nodes[i];
    const std::string& key = node.Key();
    if (key.rfind("Set", 0) == 0) {
      const std::string set = key.substr(3);
      setFound = std::any_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
        return p.size() >= 2 && p.substr(0, p.size() - 2) == set;
      });
      node.Checked(setFound);
    } else if (key.rfind("Subset", 0) == 0 && setFound) {
      const std::string subset = key.substr(6);
      node.Checked(std::find(pieces.begin(), pieces.end(), subset) != pieces.end());
    }
  }
}

// ---- Applying ------------------------------------------------------------------------------------

void cProcessingSolutions::RestoreOptions(int k, const std::string& tag) {
  const std::vector<std::string> f = Fields(Solution(k).processParam);
  // Field 1, the rejected-data index, is never restored; an unreadable field leaves its option.
  if (tag == "PBT   ") {
    run_->strProcessingOptionsPBT = Solution(k).processParam;
    Flag(f, 2, options_->Weighting);
    Whole(f, 3, options_->WeightingMode, 0, 2);
    Real(f, 4, display_->Stat.LimitAngle);
    Flag(f, 5, display_->Stat.AutoLimitAngle);
    for (const char* shown : {"Weighting", "AutoLimitConeAngle", "LimitAngle"}) methodSettings_->ShowDeclaredOption(shown);
    methodSettings_->ShowOptionsInDialog();
  } else if (tag == "Dieder") {
    run_->strProcessingOptionsDieder = Solution(k).processParam;
    Flag(f, 2, options_->Weighting);
    Whole(f, 3, options_->WeightingMode, 0, 2);
    Flag(f, 4, options_->Smoothing);
    Flag(f, 6, options_->FaultsAsMJoint);
    Whole(f, 7, options_->DiederConeAngle, -32768, 32767);
    methodSettings_->ShowDeclaredOption("Weighting");
    methodSettings_->ShowOptionsInDialog();
  } else if (tag == "ROptim") {
    const std::string& params = Solution(k).parameters;
    run_->TensorApplied.Tell(stress_text::ParseSolutionPart(
        params.size() > 8 ? params.substr(8, 34) : std::string(), run_->CurrentTensor.Value()));
    cProcessingShearInterface& e = *engines_->oProcessingShearInterface;
    engines_->oProcessingMohrInterface->Axes(run_->CurrentTensor.Given());
    run_->strProcessingOptionsOptim = Solution(k).processParam;
    Flag(f, 2, options_->Weighting);
    Whole(f, 3, options_->WeightingMode, 0, 2);
    Flag(f, 4, options_->Smoothing);
    Flag(f, 5, options_->FaultsAsNISDJoint);
    Flag(f, 6, options_->FaultsAsMJoint);
    Real(f, 7, options_->ShearIFA);
    Real(f, 8, options_->ShearCOH);
    Function(f, 9, options_->OptimFct);
    Real(f, 10, options_->FctRatio);
    Whole(f, 11, options_->FctExp, -32768, 32767);
    Real(f, 12, options_->FctMax);
    Whole(f, 13, options_->FctVariabilityPercent, -32768, 32767);
    for (int s = 0; s <= 3; ++s) {
      bool use = options_->UseSlipSense[static_cast<std::size_t>(s)];
      Flag(f, static_cast<std::size_t>(14 + s), use);
      options_->UseSlipSense[static_cast<std::size_t>(s)] = use;
    }
    // The function lists and the symmetry box show what the engine now holds; finding the values
    // in force, they run nothing.
    methodSettings_->ShowMisfitFunction(true, true);
    float symmetry = 0;
    if (Number(f, 18, symmetry)) {
      switches_->bSymmetry = symmetry != 0.0f;
      HandShearParameters(e, *options_, *switches_);
      views_->shear.chkSymmetry().Value(symmetry != 0.0f ? 1 : 0);
    }
    methodSettings_->ShowDeclaredOption("Weighting");
    methodSettings_->ShowOptionsInDialog();
  }
}

void cProcessingSolutions::ShowInitialDataOf(const std::string& tag) {
  // The tab that takes the solution counts its nT over the solution's ticks, now published; the
  // count stored with the solution is stale once the data moved.
  const auto count = [&](int tab) { return std::to_string(selection_->InitialData(tab)); };
  if (tag == "PBT   ") views_->pbt.TxtPBT(1).Text(count(4));
  else if (tag == "Dieder") views_->dieder.txtDiederDataInitialSubsetValue().Text(count(5));
  else if (tag == "ROptim") views_->shear.txtShear(0).Text(count(6));
}

void cProcessingSolutions::ShowCopyToCurrent(int k) {
  // The current solution takes the process parameters of the tab in front, when it has any.
  const ProcessingTab tab = worksheet_->ActiveTab();
  const std::string* inFront = nullptr;
  if (tab == ProcessingTab::PbtAxes) inFront = &run_->strProcessingOptionsPBT;
  else if (tab == ProcessingTab::RightDihedron) inFront = &run_->strProcessingOptionsDieder;
  else if (IsOptimisationTab(tab)) inFront = &run_->strProcessingOptionsOptim;
  CopyToCurrent(k, inFront);
  auto& list = views_->sheet.cboSolutions();
  if (list.ListCount() > 0) list.List(0, WithoutSuffix(list.List(0)) + " (" + Tag(k) + ")");
}

void cProcessingSolutions::ApplySelected() {
  const int k = Selected();
  const std::string tag = Tag(k);
  auto& sst = views_->sheet.sstProcessing();
  views_->sheet.mnuEditDisplayResults().Visible(true);
  views_->sheet.mnuEditCopyResults().Visible(true);
  if (k > 0 && Solution(k).parameters.size() > 10) {
    const int tab = TabOfTag(tag);
    if (tab && sst.Tab() != tab) {
      // The solution's tab is turned by this command, which runs it itself further down.
      forms::QuietGuard quiet(switches_->bSstProcessingTabDesactivate);
      sst.Tab(tab);
    }
  }
  RestoreOptions(k, tag);
  CheckSubsetsOf(k);
  if (k > 0) {
    auto& undo = views_->sheet.mnuEditUndo();
    undo.Caption("Undo Solution");
    undo.Visible(true);
    views_->sheet.mnuEditSep0().Visible(true);
  }
  run_->RejectedIndexChanged.Tell();
  tree_->Update();
  sheet_->MarkSelectedData(false);
  sheet_->ShowNonSelectedSubsets();
  sheet_->HighlightSelectedSubsets();
  ShowInitialDataOf(tag);
  const bool remembered = flags_->bAutoUpdate;
  flags_->bAutoUpdate = true;
  if (tag != "ROptim") {
    worksheet_->sstProcessing_Click(-3);
  } else {
    const ProcessingTab tab = worksheet_->ActiveTab();
    if (IsOptimisationTab(tab)) {
      worksheet_->sstProcessing_Click(0);
    } else {
      // Turning to the tab is this command's: the tab left hands on no tensor over the solution's.
      forms::QuietGuard keep(KeepTensorOnTabChangeFlag());
      sst.Tab(6);
    }
  }
  flags_->bAutoUpdate = remembered;
  tree_->InitialDataNumberChanged(false);
  ShowUpdatePending(*flags_, &views_->sheet.cmdUpdate(), false);
  worksheet_->RepositionLoadedFormsInFront();
  ShowCopyToCurrent(k);
  views_->sheet.mnuEditDisplayResults().Visible(true);
  views_->sheet.mnuEditCopyResults().Visible(true);
}

void cProcessingSolutions::WithdrawSolutionUndo() {
  auto& undo = views_->sheet.mnuEditUndo();
  if (indexUndo_->Held()) {
    undo.Caption("Undo last separation");
  } else {
    undo.Caption("Undo");
    undo.Visible(false);
    views_->sheet.mnuEditSep0().Visible(false);
  }
}

void cProcessingSolutions::Undo() {
  SelectPrevious();
  ButtonClick(2);
  {
    // The list shows the solution Undo applied; its Click must not select it again.
    forms::QuietGuard quiet(flags_->bControlInitializing);
    auto& list = views_->sheet.cboSolutions();
    const int entry = Selected() == 0 ? 0 : Selected() + 1;
    if (entry < list.ListCount()) list.ListIndex(entry);
  }
  WithdrawSolutionUndo();
  if (views_->sheet.mnuDataSeparateFocalPlanes().Visible())
    views_->shear.txtShear(0).Text(std::to_string(sheet_->CountInitialData(true)));
}

void cProcessingSolutions::UpdateFromSeparation(int index) {
  auto& list = views_->sheet.cboSolutions();
  const int entry = index == 0 ? 0 : index + 1;
  if (entry < list.ListCount()) list.ListIndex(entry);
  ButtonClick(1);
  worksheet_->RepositionLoadedFormsInFront();
}
