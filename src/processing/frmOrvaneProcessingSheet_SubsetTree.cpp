// The subset tree: its keys, its building and growth, its events and the text of the checked
// subsets.
#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Step.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

int frmOrvaneProcessingSheet::NodeNumber(const std::string& workingIndex) {
  return static_cast<int>(mOrvaneMain::RoundHalfEven(10.0 * mOrvaneMain::SingleFromString(workingIndex)));
}

int frmOrvaneProcessingSheet::SubsetNodeNumber(const std::string& key) {
  return NodeNumber(key.substr(6));
}

void frmOrvaneProcessingSheet::UsedNodes(std::array<bool, 100>& sets, std::vector<bool>& nodes) const {
  auto& grid = Ctl<forms::Grid>("DataNew");
  sets.fill(false);
  nodes.assign(1000, false);
  for (int r = grid.FixedRows(); r <= grid.Rows() - 2; ++r) {
    if (grid.TextMatrix(r, pg::colSelected) == pg::Footer) continue;
    const int k = NodeNumber(grid.TextMatrix(r, pg::colWorkingIndex));
    if (k < 0 || k > 999) continue;  // the marking reports such a row
    nodes[static_cast<std::size_t>(k)] = true;
    sets[static_cast<std::size_t>(k / 10)] = true;
  }
}

void frmOrvaneProcessingSheet::SetMinorGroupButtons() {
  for (int j = 0; j <= 9; ++j) {
    auto& b = Ctl<forms::CommandButton>("cmdSigmaOptimize", 12 + j);
    b.BackColor(SubsetSelects[static_cast<std::size_t>(j)] ? SubsetColors[static_cast<std::size_t>(j)]
                                                            : static_cast<forms::Color>(0x80000000u));
    b.ToolTipText(SubsetLabels[static_cast<std::size_t>(j)]);
  }
}

void frmOrvaneProcessingSheet::FillTreeView() {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  std::array<bool, 100> sets{};
  std::vector<bool> nodes;
  UsedNodes(sets, nodes);
  tree.Clear();
  bSetNodeExists.fill(false);
  forms::TreeNode& root = tree.AddRoot("Root", "Subsets");
  for (int i = 0; i <= 99; ++i) {
    if (!sets[static_cast<std::size_t>(i)]) continue;
    forms::TreeNode& set = tree.Add("Root", forms::tvwChild, "Set" + std::to_string(i), std::to_string(i));
    set.Sorted(true);
    set.BackColor(0xFFFFFF);
    set.Tag(PrimaryNodeLabels[static_cast<std::size_t>(i)]);
    set.ForeColor(PrimaryNodeColors[static_cast<std::size_t>(i)]);
    bSetNodeExists[static_cast<std::size_t>(i)] = true;
    // A set or subset whose selection the file does not give is not an unticked one.
    const bool setStored = bNodePropertiesExist && PrimaryNodeStoreds[static_cast<std::size_t>(i)];
    set.Checked(setStored ? PrimaryNodeCheckeds[static_cast<std::size_t>(i)] : true);
    for (int j = 0; j <= 9; ++j) {
      const int k = 10 * i + j;
      const std::string ij = std::to_string(i) + "," + std::to_string(j);
      forms::TreeNode& sub = tree.Add(set.Key(), forms::tvwChild, "Subset" + ij, ij);
      sub.Tag(SecondaryNodeLabels[static_cast<std::size_t>(k)]);
      sub.ForeColor(SecondaryNodeColors[static_cast<std::size_t>(k)]);
      const bool stored = bNodePropertiesExist && SecondaryNodeStoreds[static_cast<std::size_t>(k)];
      sub.Checked(stored && SecondaryNodeCheckeds[static_cast<std::size_t>(k)]);
      if (nodes[static_cast<std::size_t>(k)]) {
        if (j == intIndexRejectedData) sub.Checked(false);
        else if (!stored) sub.Checked(true);
      }
      sub.BackColor(j == intIndexRejectedData ? 0x0000FF : 0xFFFFFF);
    }
  }
  root.Expanded(true);
  root.Checked(true);
  SetMinorGroupButtons();
}

void frmOrvaneProcessingSheet::UpdateTreeView() {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  std::array<bool, 100> sets{};
  std::vector<bool> nodes;
  UsedNodes(sets, nodes);
  int previous = 0;
  for (int i = 0; i <= 99; ++i) {
    if (!sets[static_cast<std::size_t>(i)]) continue;
    if (bSetNodeExists[static_cast<std::size_t>(i)]) {
      previous = i;
      continue;
    }
    try {
      if (tree.Count() == 0) {
        tree.AddRoot("Root", "Subsets");
        continue;  // the set waits for a later pass
      }
      forms::TreeNode* root = tree.Node("Root");
      const std::string key = "Set" + std::to_string(i);
      forms::TreeNode* set = nullptr;
      if (root && root->Children() == 0) {
        set = &tree.Add("Root", forms::tvwChild, key, std::to_string(i));
      } else {
        bool below = false;  // a used set below i has a node
        for (int s = 0; s < i; ++s)
          below = below || (sets[static_cast<std::size_t>(s)] && bSetNodeExists[static_cast<std::size_t>(s)]);
        std::string after = below ? "Set" + std::to_string(previous) : (root ? root->Child()->Key() : "");
        set = &tree.Add(after, forms::tvwNext, key, std::to_string(i));
      }
      set->Sorted(true);
      bSetNodeExists[static_cast<std::size_t>(i)] = true;
      previous = i;
      for (int j = 0; j <= 9; ++j) {
        const std::string ij = std::to_string(i) + "," + std::to_string(j);
        forms::TreeNode& sub = tree.Add(key, forms::tvwChild, "Subset" + ij, ij);
        sub.Checked(nodes[static_cast<std::size_t>(10 * i + j)] && j < 9);
      }
    } catch (const std::exception& e) {
      forms::SkipStepFailure(e);  // A node that cannot be added is skipped; the pass goes on.
    }
  }
}

std::string frmOrvaneProcessingSheet::SubsetUsed(bool bForFileName) {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  std::string out;
  for (forms::TreeNode* n : tree.Nodes()) {
    if (n->Key() == "Root" || !n->Checked() || n->Key().rfind("Subset", 0) != 0) continue;
    if (!n->Parent() || !n->Parent()->Checked()) continue;
    const std::string& text = n->Text();
    const auto comma = text.find(',');
    std::string part = comma == std::string::npos ? text : text.substr(0, std::min(text.size(), comma + 2));
    if (!out.empty()) out += bForFileName ? "-" : " / ";
    out += part;
  }
  return out;
}

// ---- events of the tree ------------------------------------------------------------------------

void frmOrvaneProcessingSheet::tvwSubsetManager_NodeCheck(forms::TreeNode& node) {
  ActiveNode = &node;
  Ctl<forms::CommandButton>("cmdUpdate").Enabled(true);
  flags.bUpdate = false;
  bSubsetSelectionModified = true;
  const std::string& key = node.Key();
  if (key.rfind("Root", 0) != 0 && key.rfind("Set", 0) != 0) {
    bInitialDataNumberChanged = false;
    node.BackColor(key.back() == static_cast<char>('0' + intIndexRejectedData) ? 0x0000FF : 0xFFFFFF);
  } else {
    bInitialDataNumberChanged = true;
  }
  if (flags.bAutoUpdate) {
    UpdateTreeView();
    MarkSelectedData(false);
  }
  if (flags.bAutoUpdate && !node.Text().empty() && node.Text().back() == ')') {
    ShowNonSelectedSubsets();
    HighlightSelectedSubsets();
    TransferData(bInitialDataNumberChanged);
    flags.bUpdate = true;
    SolutionRecording();
    FrohlichColor();
  }
  Ctl<forms::Grid>("DataNew").SetFocus();
}

void frmOrvaneProcessingSheet::tvwSubsetManager_DblClick() {
  if (!ActiveNode) return;
  const std::string& key = ActiveNode->Key();
  if (key.rfind("Subset", 0) == 0) return;
  for (forms::TreeNode* child : ActiveNode->ChildList()) child->Checked(ActiveNode->Checked());
  flags.bUpdate = false;
  if (flags.bAutoUpdate) {
    UpdateChain(true);
    SolutionRecording();
  } else {
    bInitialDataNumberChanged = true;
  }
}

void frmOrvaneProcessingSheet::tvwSubsetManager_NodeClick(forms::TreeNode& node) {
  ActiveNode = &node;
  auto& sep = Ctl<forms::Menu>("mnuEditSep2");
  auto& item = Ctl<forms::Menu>("mnuEdittvwNode");
  if (node.Key() == "Root") {
    sep.Visible(false);
    item.Visible(false);
  } else if (bTreeRightButton) {
    EditNodeProperties(node);
  } else {
    sep.Visible(true);
    item.Visible(true);
    Ctl<forms::TreeView>("tvwSubsetManager").LabelEdit(1);
    item.Caption(node.Key().rfind("Set", 0) == 0 ? "Primary Subset Properties" : "Secondary Subset Color");
  }
  bTreeRightButton = false;
}

void frmOrvaneProcessingSheet::UpdateChain(bool bInitialDataNumber) {
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(bInitialDataNumber);
  flags.bUpdate = true;
}

void frmOrvaneProcessingSheet::EditNodeProperties(forms::TreeNode& node) {
  const std::string& key = node.Key();
  if (key.rfind("Set", 0) == 0) {
    if (!EditSetNode || !EditSetNode(node)) return;
    SetMinorGroupButtons();
  } else {
    std::optional<int> colour = Services::colorDialog().Show(static_cast<int>(node.ForeColor()));
    if (colour) node.ForeColor(static_cast<forms::Color>(*colour));
    node.BackColor(key.back() == static_cast<char>('0' + intIndexRejectedData) ? 0x0000FF : 0xFFFFFF);
  }
  flags.bUpdate = false;
  if (flags.bAutoUpdate) {
    UpdateChain(true);
  } else {
    Ctl<forms::CommandButton>("cmdUpdate").Enabled(true);
    bInitialDataNumberChanged = true;
  }
}
