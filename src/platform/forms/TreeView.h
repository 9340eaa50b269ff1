#pragma once
// A tree view with optional check boxes (checked, unchecked, or partly checked: see TreeNode).
//
// Nodes are added relative to an existing node given by key (or none: a root node):
// tvwFirst / tvwLast (first or last sibling of the relative), tvwNext / tvwPrevious (right
// after or before it), tvwChild (last child of it; in text order when the parent is Sorted).
// Keys are unique (compared exactly); an empty key is allowed for any number of nodes.
// A key already in use or an unknown relative throws std::invalid_argument.
//
// Events: NodeCheck(node) after the user toggled a check box, NodeClick(node) when the user
// clicks a node (before Click), Expand/Collapse, Click, DblClick and mouse events.
// Code changes (Checked, Expanded, SelectedItem) raise none of them.
//
// Keys (after KeyDown): Up and Down select the previous and next shown node, Home and End the
// first and last (NodeClick each time the selection moves); Right expands a collapsed node or
// goes to its first child, Left collapses an expanded node or goes to its parent; the keypad's
// + and - (and the main keyboard's minus) expand and collapse (Expand, Collapse); Space toggles
// the selected node's check box (NodeCheck).
//
// A change of one node reaches the peer as NodeChanged; adding, removing or sorting nodes as an
// Items change with a new StructureVersion.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/TreeNode.h"

namespace forms {

inline constexpr int tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4;

class TreeView : public Control {
public:
  TreeView();
  TreeView(const TreeView&) = delete;
  ~TreeView() override;
  const char* TypeName() const override { return "TreeView"; }

  // Adds a node. relative empty: a root node (tvwFirst puts it first among the roots).
  TreeNode& Add(const std::string& relative, int relationship, const std::string& key,
                const std::string& text);
  TreeNode& AddRoot(const std::string& key, const std::string& text) { return Add("", tvwLast, key, text); }
  // Removes a node with all its descendants.
  void Remove(const std::string& key);
  void Remove(TreeNode& node);
  void Clear();

  int Count() const { return static_cast<int>(nodes_.size()); }
  // By 1-based creation index, or by key; nullptr when absent.
  TreeNode* Node(int index) const;
  TreeNode* Node(const std::string& key) const;
  bool Exists(const std::string& key) const { return Node(key) != nullptr; }
  // All nodes in creation order.
  std::vector<TreeNode*> Nodes() const;
  // Root nodes in display order.
  const std::vector<TreeNode*>& Roots() const { return roots_; }

  TreeNode* SelectedItem() const { return selected_; }
  void SelectedItem(TreeNode* node);

  bool Checkboxes() const { return checkboxes_; }
  void Checkboxes(bool v);
  int LabelEdit() const { return labelEdit_; }  // 0 automatic, 1 manual
  void LabelEdit(int v) { labelEdit_ = v; }
  bool HideSelection() const { return hideSelection_; }
  void HideSelection(bool v) { hideSelection_ = v; }
  const std::string& PathSeparator() const { return pathSeparator_; }
  void PathSeparator(const std::string& v) { pathSeparator_ = v; }

  // Changes whenever nodes are added, removed, cleared or re-sorted.
  int StructureVersion() const { return structureVersion_; }
  // The nodes shown now (roots and the children of expanded nodes) in display order.
  std::vector<TreeNode*> ShownNodes() const;

  Event<TreeNode&> NodeCheck;
  Event<TreeNode&> NodeClick;
  Event<TreeNode&> Expand;
  Event<TreeNode&> Collapse;

  // The user toggles the node's check box: Checked flips, then NodeCheck.
  void UserToggleCheck(TreeNode& node);
  // The user clicks a node: MouseDown, the node becomes selected, NodeClick, MouseUp, Click.
  void UserClickNode(TreeNode& node, int button = vbLeftButton);
  // The user double-clicks a node: the click above, then DblClick.
  void UserDblClickNode(TreeNode& node);
  // The user expands or collapses a node: Expanded changes, then Expand or Collapse.
  void UserExpand(TreeNode& node, bool expand);

protected:
  void DefaultKeyDown(int keyCode, int shift) override;

private:
  friend class TreeNode;
  void SelectByKey(TreeNode* node);
  void StructureChanged();
  void NodeChanged(TreeNode& node);
  void SortChildren(std::vector<TreeNode*>& list);
  void RemoveRecursive(TreeNode* node);

  std::vector<std::unique_ptr<TreeNode>> nodes_;  // creation order
  std::vector<TreeNode*> roots_;
  TreeNode* selected_ = nullptr;
  bool checkboxes_ = false, hideSelection_ = true;
  int labelEdit_ = 0;
  int structureVersion_ = 0;
  std::string pathSeparator_ = "\\";
};

}  // namespace forms
