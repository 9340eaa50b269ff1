// The solution manager of the worksheet: the list of solutions, the definition of a new one, the
// Record, Update and Apply buttons, the re-check of the subset tree from a solution, applying a
// solution (options, subsets, tensor, tab) and its undo.
#include <algorithm>
#include <cmath>

#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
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
#include "platform/forms/Step.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

const std::string& At(const std::vector<std::string>& a, int i) {
  static const std::string empty;
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : empty;
}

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

std::string frmOrvaneProcessingSheet::SolutionTag(int k) const {
  return At(SolutionParameterTexts, k).substr(0, std::min<std::size_t>(6, At(SolutionParameterTexts, k).size()));
}

void frmOrvaneProcessingSheet::WireSolutions() {
  // A drop-down list: its shown text is the selected entry's, suffix included.
  Ctl<forms::ComboBox>("cboSolutions").Style(2);
  Ctl<forms::ComboBox>("cboSolutions").Click = [this] { cboSolutions_Click(); };
  WireArray<forms::CommandButton>("cmdSolution", [this](forms::CommandButton& b) {
    const int index = b.Index();
    b.Click = [this, index] { cmdSolution_Click(index); };
  });
  Ctl<forms::Menu>("mnuToolsSolutionManagement").Click = [this] { mnuToolsSolutionManagement_Click(); };
  Ctl<forms::CommandButton>("cmdRotOptim_LoadTensor").Click = [this] { cmdRotOptim_LoadTensor_Click(); };
  SolutionSubsetsToManager = [this] { PushSolutionSubsetsToManagement(1); };
}

// ---- Selection -----------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::cboSolutions_Click() {
  if (flags.bControlInitializing) return;
  auto& list = Ctl<forms::ComboBox>("cboSolutions");
  const int entry = list.ListIndex();
  if (entry == 1) {
    DefineNewSolution();
    return;
  }
  auto button = [this](int i) -> forms::CommandButton& { return Ctl<forms::CommandButton>("cmdSolution", i); };
  auto& frame = Ctl<forms::Frame>("fraSolutionManager");
  if (entry == 0) {
    intCurrentSolution = 0;
    for (int i = 0; i <= 2; ++i) forms::TryStep([&] { button(i).Visible(false); });
    forms::TryStep([&] { frame.Height(600); });
    bRecordingSolution = true;
  } else if (entry >= 2) {
    forms::TryStep([&] { frame.Height(975); });
    intPreviousSolution = intCurrentSolution;
    intCurrentSolution = entry - 1;
    forms::TryStep([&] {
      if (!At(SolutionParameterTexts, intCurrentSolution).empty()) button(2).Visible(true);
    });
    forms::TryStep([&] { button(0).Visible(true); });
    forms::TryStep([&] { button(1).Visible(true); });
    bRecordingSolution = false;
    forms::TryStep([&] { button(0).Enabled(true); });
    forms::TryStep([&] {
      button(1).Caption("Update");
      button(1).ToolTipText("Update current solution");
    });
  }
  LayoutSubsetManagerBelowSolutions();
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::LayoutSubsetManagerBelowSolutions() {
  // The subset manager hangs below the solution frame, with the numbers of the layout pass: the
  // tree leaves room for the Update button in manual mode and for the minor-subset buttons.
  auto& subsets = Ctl<forms::Frame>("fraSubsetManager");
  const int top = Ctl<forms::Frame>("fraSolutionManager").Height() - 15;
  forms::TryStep([&] { subsets.Top(top); });
  const int H = std::max(0, Ctl<forms::Frame>("fraData").Top() - subsets.Top() - 255);
  forms::TryStep([&] { subsets.Height(H); });
  forms::TryStep([&] { Ctl<forms::Line>("LnLine", 0).X2(static_cast<float>(Ctl<forms::Frame>("fraData").Width())); });
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  if (H < 300) {
    forms::TryStep([&] { tree.Height(0); });
    return;
  }
  const bool automatic = flags.bAutoUpdate;
  forms::TryStep([&] { tree.Height(H - (automatic ? 930 : 1215)); });
  forms::TryStep([&] { Ctl<forms::CommandButton>("cmdUpdate").Top(H - 675); });
  forms::TryStep([&] { Ctl<forms::CommandButton>("cmdAutoUpdate").Top(H - 365); });
  for (int j = 12; j <= 21; ++j)
    if (auto* b = dynamic_cast<forms::CommandButton*>(Find("cmdSigmaOptimize", j)))
      forms::TryStep([&] { b->Top(H - (automatic ? 620 : 930)); });
}

void frmOrvaneProcessingSheet::DefineNewSolution() {
  bSolutionsModified = true;
  auto& list = Ctl<forms::ComboBox>("cboSolutions");
  std::string name;
  for (;;) {
    name = Services::InputBox("Name for this new solution ?", "Definition of a new solution",
                              "Solution " + std::to_string(intSolutions + 1));
    if (name.empty()) return;
    int existing = 0;
    for (int k = 1; k <= intSolutions && !existing; ++k)
      if (At(SolutionNames, k) == name) existing = k;
    if (!existing) break;
    const int answer = Services::MsgBox("A solution with name already exists, do you want to replace it?",
                                        vb::vbYesNoCancel, "Definition of a new solution");
    if (answer == vb::vbCancel) {
      LayoutSubsetManagerBelowSolutions();
      RepositionLoadedFormsInFront();
      return;
    }
    if (answer == vb::vbYes) {
      // As if the user had chosen its entry.
      if (existing + 1 < list.ListCount()) list.ListIndex(existing + 1);
      return;
    }
    // No: another name is asked for; the user ends with Cancel.
  }
  forms::TryStep([&] { Ctl<forms::Frame>("fraSolutionManager").Height(975); });
  const int n = ++intSolutions;
  const auto size = static_cast<std::size_t>(n) + 1;
  for (auto* a : {&SolutionNames, &SolutionParameterTexts, &SolutionSubsetTexts, &SolutionInitDataTexts,
                  &SolutionCommentTexts, &SolutionProcessParamTexts, &SolutionSubsetBackup, &SolutionValidData}) {
    a->resize(size);
    a->back().clear();  // a new record starts empty
  }
  // Entries beyond the named solutions (never expected) do not shift the new one's position.
  while (list.ListCount() > n + 1) list.RemoveItem(list.ListCount() - 1);
  while (list.ListCount() < n + 1) list.AddItem(std::to_string(list.ListCount() - 1) + " - " + At(SolutionNames, list.ListCount() - 1));
  list.AddItem(std::to_string(n) + " - " + name, n + 1);
  list.ListIndex(n + 1);
  Ctl<forms::CommandButton>("cmdSolution", 2).Enabled(false);
  cmdSolution_Click(0);
  SolutionName(n, name);
  SolutionRecording();
}

// ---- Buttons -------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::cmdSolution_Click(int Index) {
  auto button = [this](int i) -> forms::CommandButton& { return Ctl<forms::CommandButton>("cmdSolution", i); };
  // The buttons go by the recording state: the layout may have shortened their captions.
  if (Index == 0) {
    button(0).Visible(true);
    if (!bRecordingSolution) {
      bRecordingSolution = true;
      button(0).Enabled(false);
      button(1).Visible(true);
      button(1).Caption("Stop");
      button(1).ToolTipText("Stop recording");
    }
  } else if (Index == 1) {
    if (bRecordingSolution) {
      bRecordingSolution = false;
      button(0).Enabled(true);
      button(1).Caption("Update");
      button(1).ToolTipText("Update current solution");
    } else {
      button(2).Visible(true);
      bRecordingSolution = true;
      SolutionRecording();
      bRecordingSolution = false;
    }
    bSolutionsModified = true;
    PushSolutionsToManagement();
  } else if (Index == 2) {
    ApplySelectedSolution();
  }
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::SelectSolutionSubsets(int index) {
  const std::string text = At(SolutionSubsetTexts, index);
  if (text.empty()) return;
  // Pieces cut at "/", blanks dropped; "." and "," read alike in subset indexes.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == '/') pieces.emplace_back();
    else if (c != ' ') pieces.back() += c == '.' ? ',' : c;
  }
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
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

void frmOrvaneProcessingSheet::RestoreSolutionOptions(int k, const std::string& tag) {
  const std::vector<std::string> f = Fields(SolutionProcessParam(k));
  // Field 1, the rejected-data index, is never restored; an unreadable field leaves its option.
  if (tag == "PBT   ") {
    Ctl<forms::TextBox>("TxtPBT", 1).Text(At(SolutionInitDataTexts, k));
    strProcessingOptionsPBT = SolutionProcessParam(k);
    Flag(f, 2, bWeighting);
    Whole(f, 3, intWeightingMode, 0, 2);
    Real(f, 4, sngLimitConeAngle);
    Flag(f, 5, bAutoLimitConeAngle);
    if (bDialogProcessingOptionsLoaded()) {
      frmDialog_ProcessingOptions& d = ProcessingOptionsDialog();
      d.IndexRejectedData(intIndexRejectedData);
      d.Weighting(bWeighting);
      d.WeightingMode(intWeightingMode);
      d.LimitAngle(sngLimitConeAngle);
      d.AutoLimitConeAngle(bAutoLimitConeAngle);
    }
  } else if (tag == "Dieder") {
    Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue").Text(At(SolutionInitDataTexts, k));
    strProcessingOptionsDieder = SolutionProcessParam(k);
    Flag(f, 2, bWeighting);
    Whole(f, 3, intWeightingMode, 0, 2);
    Flag(f, 4, bSmoothing);
    Flag(f, 6, bFaultsAsMJoint);
    Whole(f, 7, intDiederConeAngle, -32768, 32767);
    if (bDialogProcessingOptionsLoaded()) {
      frmDialog_ProcessingOptions& d = ProcessingOptionsDialog();
      d.IndexRejectedData(intIndexRejectedData);
      d.Weighting(bWeighting);
      d.WeightingMode(intWeightingMode);
      d.Smoothing(bSmoothing);
      d.FaultsAsMJoint(bFaultsAsMJoint);
      d.DiederConeAngle(intDiederConeAngle);
    }
  } else if (tag == "ROptim") {
    const std::string& params = At(SolutionParameterTexts, k);
    StressParameterArray tensor = CurrentStressParameters;
    cOrvaneSub().ExtractTensorParameters(params.size() > 8 ? params.substr(8, 34) : std::string(), tensor);
    ApplyCurrentTensor(tensor);
    cProcessingShearInterface& e = *oProcessingShearInterface;
    for (int i = 1; i <= 3; ++i)
      forms::TryStep([&] { oProcessingMohrInterface->StressParameter(i, CurrentStressParameters[static_cast<std::size_t>(i)]); });
    Ctl<forms::TextBox>("txtShear", 0).Text(At(SolutionInitDataTexts, k));
    strProcessingOptionsOptim = SolutionProcessParam(k);
    Flag(f, 2, bWeighting);
    Whole(f, 3, intWeightingMode, 0, 2);
    Flag(f, 4, bSmoothing);
    Flag(f, 5, bFaultsAsNISDJoint);
    Flag(f, 6, bFaultsAsMJoint);
    Real(f, 7, sngShearIFA);
    Real(f, 8, sngShearCOH);
    Whole(f, 9, intOptimFct, 1, 13);
    Real(f, 10, sngFctRatio);
    Whole(f, 11, intFctExp, -32768, 32767);
    Real(f, 12, sngFctMax);
    Whole(f, 13, intFctVariabilityPercent, -32768, 32767);
    for (int s = 0; s <= 3; ++s) {
      bool use = UseSlipSenses[static_cast<std::size_t>(s)];
      Flag(f, static_cast<std::size_t>(14 + s), use);
      UseSlipSenses[static_cast<std::size_t>(s)] = use;
    }
    const std::string fct = "F" + std::to_string(intOptimFct);
    forms::TryStep([&] { Ctl<forms::Grid>("DataNew").TextMatrix(1, 22, fct); });
    forms::TryStep([&] { Ctl<forms::Label>("lblShear", 57).Caption(fct); });
    forms::TryStep([&] { Ctl<forms::Label>("lblShear", 17).Caption("Mean F" + std::to_string(intOptimFct) + " +"); });
    {
      forms::QuietGuard quiet(flags.bControlInitializing);
      for (int i = 2; i <= 6; ++i)
        if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkWeighting", i))) box->Value(bWeighting ? 1 : 0);
      for (int i = 0; i <= 1; ++i)
        if (auto* list = dynamic_cast<forms::ComboBox*>(Find("cboFct", i)); list && intOptimFct - 1 < list->ListCount())
          list->ListIndex(intOptimFct - 1);
      float symmetry = 0;
      if (Number(f, 18, symmetry)) {
        Ctl<forms::CheckBox>("chkSymmetry").Value(symmetry != 0.0f ? 1 : 0);
        e.Symmetry = symmetry != 0.0f;
      }
    }
    flags.bControlInitializing = false;
    if (bDialogProcessingOptionsLoaded()) {
      frmDialog_ProcessingOptions& d = ProcessingOptionsDialog();
      d.IndexRejectedData(intIndexRejectedData);
      d.Weighting(bWeighting);
      d.WeightingMode(intWeightingMode);
      d.Smoothing(bSmoothing);
      d.FaultsAsNISDJoint(bFaultsAsNISDJoint);
      d.FaultsAsMJoint(bFaultsAsMJoint);
      d.ShearIFA(sngShearIFA);
      d.ShearCOH(sngShearCOH);
      d.OptimFct(intOptimFct);
      d.FctRatio(sngFctRatio);
      d.FctExp(intFctExp);
      d.FctMax(sngFctMax);
      d.FctVariabilityPercent(intFctVariabilityPercent);
      for (int s = 0; s <= 3; ++s) d.UseSlipSense(s, UseSlipSenses[static_cast<std::size_t>(s)]);
    }
  }
}

void frmOrvaneProcessingSheet::CopySolutionToCurrent(int k) {
  auto copy = [k](std::vector<std::string>& a) {
    if (a.empty()) a.resize(1);
    a[0] = At(a, k);
  };
  copy(SolutionParameterTexts);
  copy(SolutionSubsetTexts);
  copy(SolutionCommentTexts);
  copy(SolutionInitDataTexts);
  copy(SolutionProcessParamTexts);
  const int tab = CurrentTab();
  if (tab == 4) SolutionProcessParamTexts[0] = strProcessingOptionsPBT;
  else if (tab == 5) SolutionProcessParamTexts[0] = strProcessingOptionsDieder;
  else if (tab >= 6 && tab <= 8) SolutionProcessParamTexts[0] = strProcessingOptionsOptim;
  auto& list = Ctl<forms::ComboBox>("cboSolutions");
  if (list.ListCount() > 0) list.List(0, WithoutSuffix(list.List(0)) + " (" + SolutionTag(k) + ")");
}

void frmOrvaneProcessingSheet::ApplySelectedSolution() {
  const int k = intCurrentSolution;
  const std::string tag = SolutionTag(k);
  auto& sst = Ctl<forms::TabStrip>("sstProcessing");
  Ctl<forms::Menu>("mnuEditCopyResults").Visible(true);
  if (k > 0 && At(SolutionParameterTexts, k).size() > 10) {
    const int tab = TabOfTag(tag);
    if (tab && sst.Tab() != tab) {
      forms::QuietGuard quiet(bSstProcessingTabDesactivate);
      sst.Tab(tab);
    }
  }
  RestoreSolutionOptions(k, tag);
  SelectSolutionSubsets(k);
  if (k > 0) {
    auto& undo = Ctl<forms::Menu>("mnuEditUndo");
    undo.Caption("Undo Solution");
    undo.Visible(true);
    Ctl<forms::Menu>("mnuEditSep0").Visible(true);
  }
  ApplyIndexRejectedData();
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  const bool remembered = flags.bAutoUpdate;
  flags.bAutoUpdate = true;
  if (tag != "ROptim") {
    sstProcessing_Click(-3);
  } else {
    const int tab = CurrentTab();
    if (tab >= 6 && tab <= 8) {
      sstProcessing_Click(0);
    } else {
      forms::QuietGuard keep(bKeepTensorOnTabChange);
      sst.Tab(6);
    }
  }
  flags.bAutoUpdate = remembered;
  flags.bControlInitializing = false;
  oSubsetTree.InitialDataNumberChanged(false);
  Ctl<forms::CommandButton>("cmdUpdate").Enabled(false);
  RepositionLoadedFormsInFront();
  CopySolutionToCurrent(k);
  Ctl<forms::Menu>("mnuEditCopyResults").Visible(true);
}

void frmOrvaneProcessingSheet::UndoSolution() {
  intCurrentSolution = intPreviousSolution;
  cmdSolution_Click(2);
  {
    forms::QuietGuard quiet(flags.bControlInitializing);
    auto& list = Ctl<forms::ComboBox>("cboSolutions");
    const int entry = intCurrentSolution == 0 ? 0 : intCurrentSolution + 1;
    if (entry < list.ListCount()) list.ListIndex(entry);
  }
  auto& undo = Ctl<forms::Menu>("mnuEditUndo");
  if (bIndexUndoAvailable) {
    undo.Caption("Undo last separation");
  } else {
    undo.Caption("Undo");
    undo.Visible(false);
    Ctl<forms::Menu>("mnuEditSep0").Visible(false);
  }
  if (Ctl<forms::Menu>("mnuDataSeparateFocalPlanes").Visible())
    Ctl<forms::TextBox>("txtShear", 0).Text(std::to_string(CountInitialData(true)));
}

void frmOrvaneProcessingSheet::fDialog_SeparateFSD_UpdateSolutionInProcessingSheet(int index) {
  auto& list = Ctl<forms::ComboBox>("cboSolutions");
  const int entry = index == 0 ? 0 : index + 1;
  if (entry < list.ListCount()) list.ListIndex(entry);
  cmdSolution_Click(1);
  RepositionLoadedFormsInFront();
}
