// The subset tree: its keys, its building and growth, its events, the text of the checked
// subsets, and the moves and undo of its checks.
#include "processing/cProcessingSubsetTree.h"
#include "engines/PendingWork.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cSubsetIndexRules.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingGridEditorLink.h"

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

int cProcessingSubsetTree::NodeNumber(const std::string& workingIndex) {
  return static_cast<int>(mOrvaneMain::RoundHalfEven(10.0 * mOrvaneMain::SingleFromString(workingIndex)));
}

int cProcessingSubsetTree::SubsetNodeNumber(const std::string& key) {
  return NodeNumber(key.substr(6));
}

void cProcessingSubsetTree::UsedNodes(std::array<bool, 100>& sets, std::vector<bool>& nodes) const {
  const cProcessingRows& rows = Rows();
  sets.fill(false);
  nodes.assign(1000, false);
  for (const ProcessingRow& row : rows.Rows()) {
    const int k = NodeNumber(row.WorkingIndex);
    if (k < 0 || k > 999) continue;  // the marking reports such a row
    nodes[static_cast<std::size_t>(k)] = true;
    sets[static_cast<std::size_t>(k / 10)] = true;
  }
}

void cProcessingSubsetTree::RejectedBackColor(forms::TreeNode& node) const {
  node.BackColor(node.Key().back() == static_cast<char>('0' + options_.IndexRejectedData) ? 0x0000FF : 0xFFFFFF);
}

void cProcessingSubsetTree::SetMinorGroupButtons() {
  const auto& colours = display_.Subsets.Colors;
  for (int j = 0; j <= 9; ++j) {
    auto& b = views_.shear.cmdSigmaOptimize(12 + j);
    const bool coloured = SubsetSelects[static_cast<std::size_t>(j)];
    const forms::Color back = coloured ? colours[static_cast<std::size_t>(j)] : static_cast<forms::Color>(0x80000000u);
    b.BackColor(back);
    // The digit stays readable on its subset's colour: white on a dark one.
    const auto luma = [](forms::Color c) { return 299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * ((c >> 16) & 0xFF); };
    b.ForeColor(coloured && luma(back) < 128000 ? forms::Color{0xFFFFFF} : static_cast<forms::Color>(0x80000012u));
    b.ToolTipText(SubsetLabels[static_cast<std::size_t>(j)]);
  }
}

void cProcessingSubsetTree::Fill() {
  auto& tree = views_.sheet.tvwSubsetManager();
  const int rejected = options_.IndexRejectedData;
  std::array<bool, 100> sets{};
  std::vector<bool> nodes;
  UsedNodes(sets, nodes);
  tree.Clear();
  bSetNodeExists.fill(false);
  // The labels are those the marking writes (set and subset labels, counts added by the
  // marking when they are shown), so the tree reads the same at load as after an update.
  forms::TreeNode& root = tree.AddRoot("Root", "Total Data");
  for (int i = 0; i <= 99; ++i) {
    if (!sets[static_cast<std::size_t>(i)]) continue;
    const std::string& setLabel = PrimaryNodeLabels[static_cast<std::size_t>(i)];
    forms::TreeNode& set = tree.Add("Root", forms::tvwChild, "Set" + std::to_string(i),
                                    bLongNodeLabel ? std::to_string(i) + " " + setLabel
                                                   : "Prim.Sset " + std::to_string(i));
    set.Sorted(true);
    set.BackColor(0xFFFFFF);
    set.Tag(setLabel);
    set.ForeColor(PrimaryNodeColors[static_cast<std::size_t>(i)]);
    bSetNodeExists[static_cast<std::size_t>(i)] = true;
    // A set or subset whose selection the file does not give is not an unticked one.
    const bool setStored = bNodePropertiesExist && PrimaryNodeStoreds[static_cast<std::size_t>(i)];
    set.Checked(setStored ? PrimaryNodeCheckeds[static_cast<std::size_t>(i)] : true);
    bool anyChildSelects = false;
    for (int j = 0; j <= 9; ++j) {
      const int k = 10 * i + j;
      const std::string ij = std::to_string(i) + "," + std::to_string(j);
      const std::string& subLabel = SecondaryNodeLabels[static_cast<std::size_t>(k)];
      forms::TreeNode& sub = tree.Add(set.Key(), forms::tvwChild, "Subset" + ij,
                                      bLongNodeLabel ? ij + " " + subLabel : "Sec.Sset " + ij);
      sub.Tag(subLabel);
      sub.ForeColor(SecondaryNodeColors[static_cast<std::size_t>(k)]);
      const bool stored = bNodePropertiesExist && SecondaryNodeStoreds[static_cast<std::size_t>(k)];
      sub.Checked(stored && SecondaryNodeCheckeds[static_cast<std::size_t>(k)]);
      if (nodes[static_cast<std::size_t>(k)]) {
        if (j == rejected) sub.Checked(false);
        else if (!stored) sub.Checked(true);
      }
      sub.BackColor(j == rejected ? 0x0000FF : 0xFFFFFF);
      anyChildSelects = anyChildSelects || (nodes[static_cast<std::size_t>(k)] && sub.Checked());
    }
    // A set none of whose ticked subsets holds data selects nothing: it is not shown ticked.
    if (!anyChildSelects) set.Checked(false);
  }
  root.Expanded(true);
  root.Checked(true);
  bSubsetChecksHeld.fill(false);
  bSetChecksHeld = false;
  HideChecksOfUnselected();
  SetMinorGroupButtons();
}

void cProcessingSubsetTree::HideChecksOfUnselected() {
  auto& tree = views_.sheet.tvwSubsetManager();
  forms::TreeNode* root = tree.Node("Root");
  const bool rootChecked = !root || root->Checked();
  for (forms::TreeNode* set : tree.Nodes()) {
    const std::string& key = set->Key();
    if (key.rfind("Set", 0) != 0) continue;
    const int i = std::atoi(key.c_str() + 3);
    if (i < 0 || i > 99) continue;
    const std::size_t si = static_cast<std::size_t>(i);
    if (!rootChecked && set->Checked()) {
      if (!bSetChecksHeld) HeldSetChecks.fill(false);
      bSetChecksHeld = true;
      HeldSetChecks[si] = true;
      set->Checked(false);
    }
    if (set->Checked()) continue;
    std::array<bool, 10> ticks{};
    bool any = false;
    for (int j = 0; j <= 9; ++j)
      if (forms::TreeNode* sub = tree.Node("Subset" + std::to_string(i) + "," + std::to_string(j)); sub && sub->Checked()) {
        ticks[static_cast<std::size_t>(j)] = true;
        any = true;
        sub->Checked(false);
      }
    if (any) {
      HeldSubsetChecks[si] = ticks;
      bSubsetChecksHeld[si] = true;
    }
  }
}

void cProcessingSubsetTree::TickSetWithSubsets(forms::TreeNode& set) {
  auto& tree = views_.sheet.tvwSubsetManager();
  const int i = std::atoi(set.Key().c_str() + 3);
  if (i < 0 || i > 99) return;
  const std::size_t si = static_cast<std::size_t>(i);
  set.Checked(true);
  std::array<bool, 100> sets{};
  std::vector<bool> nodes;
  UsedNodes(sets, nodes);
  auto subset = [&](int j) { return tree.Node("Subset" + std::to_string(i) + "," + std::to_string(j)); };
  auto selects = [&] {
    for (int j = 0; j <= 9; ++j)
      if (forms::TreeNode* sub = subset(j); sub && sub->Checked() && nodes[static_cast<std::size_t>(10 * i + j)]) return true;
    return false;
  };
  if (bSubsetChecksHeld[si] && !selects())
    for (int j = 0; j <= 9; ++j)
      if (forms::TreeNode* sub = subset(j)) sub->Checked(HeldSubsetChecks[si][static_cast<std::size_t>(j)]);
  bSubsetChecksHeld[si] = false;
  if (selects()) return;
  const int rejected = options_.IndexRejectedData;
  for (int j = 0; j <= 9; ++j)
    if (forms::TreeNode* sub = subset(j)) sub->Checked(j != rejected && nodes[static_cast<std::size_t>(10 * i + j)]);
}

void cProcessingSubsetTree::Update() {
  auto& tree = views_.sheet.tvwSubsetManager();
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
    {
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
    }
  }
}

std::string cProcessingSubsetTree::Used(bool bForFileName) const {
  auto& tree = views_.sheet.tvwSubsetManager();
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

void cProcessingSubsetTree::NodeCheck(forms::TreeNode& node) {
  cProcessingSheetFlags& flags = flags_;
  activeNode = &node;
  const int selectionBefore = selection_.Revision();
  ShowUpdatePending(flags, &views_.sheet.cmdUpdate(), true);
  flags.bUpdate = false;
  bSubsetSelectionModified = true;
  const std::string& key = node.Key();
  // Every change of the ticks starts a new initial count (a subset's as well as a set's): a count
  // kept from another selection would judge these data by data they no longer are.
  bInitialDataNumberChanged = true;
  auto& tree = views_.sheet.tvwSubsetManager();
  if (key.rfind("Root", 0) != 0 && key.rfind("Set", 0) != 0) {
    RejectedBackColor(node);
    // The last subset of a set unticked unticks its set.
    if (!node.Checked()) UntickSetsWithoutTickedSubsets();
    // A subset ticked under a set that was off (none of its subsets selected anything) turns
    // its set on: its data are then selected, the subsets the set kept stay off.
    if (node.Checked())
      for (forms::TreeNode* p = node.Parent(); p; p = p->Parent())
        if (!p->Checked()) {
          p->Checked(true);
          if (p->Key() == "Root") bSetChecksHeld = false;
          else if (const int i = std::atoi(p->Key().c_str() + 3); i >= 0 && i <= 99) bSubsetChecksHeld[static_cast<std::size_t>(i)] = false;
        }
  } else {
    if (node.Checked() && key == "Root") {
      // The root ticked again: the sets it kept come back with their subsets.
      for (forms::TreeNode* set : tree.Nodes()) {
        if (set->Key().rfind("Set", 0) != 0) continue;
        const int i = std::atoi(set->Key().c_str() + 3);
        if (i < 0 || i > 99) continue;
        if (!bSetChecksHeld || HeldSetChecks[static_cast<std::size_t>(i)]) TickSetWithSubsets(*set);
      }
      bSetChecksHeld = false;
    } else if (node.Checked()) {
      // A set ticked under an unticked root turns the root on; the other sets stay off.
      if (forms::TreeNode* root = tree.Node("Root"); root && !root->Checked()) {
        root->Checked(true);
        bSetChecksHeld = false;
      }
      TickSetWithSubsets(node);
    }
  }
  // What the unticking leaves unselected is shown unticked at once.
  HideChecksOfUnselected();
  if (flags.bAutoUpdate) {
    Update();
    sheetLink_.MarkSelectedData(false);
  } else {
    // The counts follow the ticks at once; the data wait for Update.
    Publish();
  }
  // The tab reads the data again when the node holds data or the tick changed what is selected:
  // an unticked node shows no count, and its data must still leave the tab.
  const bool selectionChanged = selection_.Revision() != selectionBefore;
  if (flags.bAutoUpdate && (selectionChanged || (!node.Text().empty() && node.Text().back() == ')'))) {
    sheetLink_.ShowNonSelectedSubsets();
    sheetLink_.HighlightSelectedSubsets();
    worksheet_.TransferData(bInitialDataNumberChanged);
    flags.bUpdate = true;
    stepEnded_.Tell();
    gridEditor_.FrohlichColor();
  }
  views_.sheet.DataNew().SetFocus();
}

void cProcessingSubsetTree::DblClick() {
  if (!activeNode) return;
  const std::string& key = activeNode->Key();
  if (key.rfind("Subset", 0) == 0) return;
  const bool root = key == "Root";
  for (forms::TreeNode* child : activeNode->ChildList()) {
    // A set ticked from the root comes with its subsets; a set's own copy replaces what it kept.
    if (root && activeNode->Checked()) TickSetWithSubsets(*child);
    else child->Checked(activeNode->Checked());
  }
  if (!root)
    if (const int i = std::atoi(key.c_str() + 3); i >= 0 && i <= 99) bSubsetChecksHeld[static_cast<std::size_t>(i)] = false;
  HideChecksOfUnselected();
  flags_.bUpdate = false;
  if (flags_.bAutoUpdate) {
    UpdateChain(true);
    stepEnded_.Tell();
  } else {
    bInitialDataNumberChanged = true;
    Publish();
  }
}

void cProcessingSubsetTree::NodeClick(forms::TreeNode& node) {
  activeNode = &node;
  auto& sep = views_.sheet.mnuEditSep2();
  auto& item = views_.sheet.mnuEdittvwNode();
  if (node.Key() == "Root") {
    sep.Visible(false);
    item.Visible(false);
  } else if (bTreeRightButton) {
    EditNodeProperties(node);
  } else {
    sep.Visible(true);
    item.Visible(true);
    views_.sheet.tvwSubsetManager().LabelEdit(1);
    item.Caption(node.Key().rfind("Set", 0) == 0 ? "Primary Subset Properties" : "Secondary Subset Color");
  }
  bTreeRightButton = false;
}

void cProcessingSubsetTree::EditNodeProperties(forms::TreeNode& node) {
  const std::string& key = node.Key();
  if (key.rfind("Set", 0) == 0) {
    if (!editSetNode_ || !editSetNode_(node)) return;
    SetMinorGroupButtons();
  } else {
    std::optional<int> colour = Services::colorDialog().Show(static_cast<int>(node.ForeColor()));
    if (colour) node.ForeColor(static_cast<forms::Color>(*colour));
    RejectedBackColor(node);
  }
  flags_.bUpdate = false;
  if (flags_.bAutoUpdate) {
    UpdateChain(true);
  } else {
    ShowUpdatePending(flags_, &views_.sheet.cmdUpdate(), true);
    bInitialDataNumberChanged = true;
  }
}

void cProcessingSubsetTree::mnuEdittvwNode_Click() {
  auto& tree = views_.sheet.tvwSubsetManager();
  forms::TreeNode* selected = tree.SelectedItem();
  if (selected && tree.Count() > 0 && selected != tree.Node(1)) EditNodeProperties(*selected);
  sheetLink_.MarkSelectedData(false);
}

void cProcessingSubsetTree::UpdateChain(bool bInitialDataNumber) {
  Update();
  sheetLink_.MarkSelectedData(false);
  sheetLink_.ShowNonSelectedSubsets();
  sheetLink_.HighlightSelectedSubsets();
  worksheet_.TransferData(bInitialDataNumber);
  flags_.bUpdate = true;
}

// ---- Set nodes and the checks an index change moves ---------------------------------------------

forms::TreeNode* cProcessingSubsetTree::AddSetNodeInOrder(int major) {
  auto& tree = views_.sheet.tvwSubsetManager();
  if (major < 0 || major > 99 || tree.Count() == 0) return nullptr;
  const std::string key = "Set" + std::to_string(major);
  if (forms::TreeNode* existing = tree.Node(key)) return existing;
  forms::TreeNode* before = nullptr;  // the last set node of a smaller number
  forms::TreeNode* firstSet = nullptr;
  for (forms::TreeNode* n : tree.Nodes()) {
    if (n->Key().rfind("Set", 0) != 0) continue;
    if (!firstSet) firstSet = n;
    if (std::atoi(n->Key().c_str() + 3) < major)
      before = n;
    else
      break;
  }
  forms::TreeNode* set = nullptr;
  if (before)
    set = &tree.Add(before->Key(), forms::tvwNext, key, std::to_string(major));
  else if (firstSet)
    set = &tree.Add(firstSet->Key(), forms::tvwFirst, key, std::to_string(major));
  else
    set = &tree.Add(tree.Node(1)->Key(), forms::tvwChild, key, std::to_string(major));
  set->Sorted(true);
  for (int j = 0; j <= 9; ++j) {
    const std::string ij = std::to_string(major) + "," + std::to_string(j);
    tree.Add(key, forms::tvwChild, "Subset" + ij, ij);
  }
  // Recorded, so that the next tree update leaves the node and its marks alone.
  bSetNodeExists[static_cast<std::size_t>(major)] = true;
  return set;
}

void cProcessingSubsetTree::MoveChecks(int action, const std::string& OldIndex, const std::string& NewIndex,
                                       const std::vector<std::string>& usedBefore) {
  auto& tree = views_.sheet.tvwSubsetManager();
  const int newMajor = Rules::NumberOf(NewIndex);
  if (action == 0 || action == 1 || action == 2) AddSetNodeInOrder(newMajor);
  auto subset = [&](int major, const std::string& minor) {
    return tree.Node("Subset" + std::to_string(major) + "," + minor);
  };
  auto check = [](forms::TreeNode* n, bool v) {
    if (n) n->Checked(v);
  };
  // Sets by node order, taken before any mark moves.
  std::vector<forms::TreeNode*> sets;
  for (forms::TreeNode* n : tree.Nodes())
    if (n->Key().rfind("Set", 0) == 0) sets.push_back(n);
  for (forms::TreeNode* set : sets) {
    const int major = std::atoi(set->Key().c_str() + 3);
    switch (action) {
      case 0: {
        if (major != Rules::NumberOf(OldIndex)) break;
        set->Checked(false);
        check(tree.Node("Set" + std::to_string(newMajor)), true);
        for (int j = 0; j <= 9; ++j) {
          forms::TreeNode* old = subset(major, std::to_string(j));
          if (!old || !old->Checked()) continue;
          old->Checked(false);
          check(subset(newMajor, std::to_string(j)), true);
        }
        break;
      }
      case 1: {
        for (int j = 0; j <= 9; ++j) {
          forms::TreeNode* n = subset(major, std::to_string(j));
          if (!n) continue;
          const std::string index = n->Key().substr(6);
          for (const std::string& part : usedBefore)
            if (Rules::SameIndex(part, index)) n->Checked(false);
          if (Rules::SameIndex(index, NewIndex)) n->Checked(true);
        }
        if (major == newMajor) set->Checked(true);
        break;
      }
      case 2: {
        for (int j = 0; j <= 9; ++j) {
          forms::TreeNode* n = subset(major, std::to_string(j));
          if (!n) continue;
          const std::string index = n->Key().substr(6);
          if (Rules::SameIndex(index, OldIndex)) n->Checked(false);
          if (Rules::SameIndex(index, NewIndex)) n->Checked(true);
        }
        if (major == Rules::NumberOf(OldIndex)) {
          bool any = false;
          for (int j = 0; j <= 9; ++j)
            if (forms::TreeNode* n = subset(major, std::to_string(j))) any = any || n->Checked();
          if (!any) set->Checked(false);
        } else if (major == newMajor) {
          set->Checked(true);
        }
        break;
      }
      case 4: {
        // "Any" moves every marked minor of the set into the new one, as the rows move.
        bool moved = false;
        for (int j = 0; j <= 9; ++j) {
          forms::TreeNode* n = subset(major, std::to_string(j));
          if (!n || !n->Checked()) continue;
          if (OldIndex != "Any" && std::to_string(j) != OldIndex) continue;
          n->Checked(false);
          moved = true;
        }
        if (moved) check(subset(major, NewIndex), true);
        break;
      }
      default: break;
    }
  }
}

// ---- Undo of the tree's checks -----------------------------------------------------------------

void cProcessingSubsetTree::RecordChecksForUndo() {
  UndoNodeChecks.clear();
  for (forms::TreeNode* n : views_.sheet.tvwSubsetManager().Nodes()) UndoNodeChecks.emplace_back(n->Key(), n->Checked());
  bUndoNodeChecks = true;
}

void cProcessingSubsetTree::RestoreChecksOfUndo() {
  if (!bUndoNodeChecks) return;
  auto& tree = views_.sheet.tvwSubsetManager();
  auto recorded = [&](const std::string& key) {
    return std::any_of(UndoNodeChecks.begin(), UndoNodeChecks.end(), [&](const auto& k) { return k.first == key; });
  };
  // The sets the command opened go with it.
  std::vector<std::string> opened;
  for (forms::TreeNode* n : tree.Nodes())
    if (n->Key().rfind("Set", 0) == 0 && !recorded(n->Key())) opened.push_back(n->Key());
  for (const std::string& key : opened) {
    if (const int i = std::atoi(key.c_str() + 3); i >= 0 && i <= 99) {
      bSetNodeExists[static_cast<std::size_t>(i)] = false;
      bSubsetChecksHeld[static_cast<std::size_t>(i)] = false;
    }
    if (activeNode && (activeNode->Key() == key || (activeNode->Parent() && activeNode->Parent()->Key() == key)))
      activeNode = nullptr;
    tree.Remove(key);
  }
  // Nodes made by the command after the record carry no mark.
  for (forms::TreeNode* n : tree.Nodes()) {
    const auto it = std::find_if(UndoNodeChecks.begin(), UndoNodeChecks.end(),
                                 [&](const auto& k) { return k.first == n->Key(); });
    n->Checked(it != UndoNodeChecks.end() && it->second);
  }
  bUndoNodeChecks = false;
}
