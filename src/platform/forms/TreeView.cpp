/*
 * Keeps the nodes of a tree and turns user input into state changes and events. nodes_ owns the
 * nodes in creation order, while roots_ and each node's children_ hold plain pointers in display
 * order, so adding and removing must keep both in step. Structural edits end in StructureChanged,
 * which tells the peer to read the tree again. The User methods first check that input is
 * accepted, then change the state, then raise the event, and keyboard input goes through the same
 * methods or SelectByKey.
 */
#include "platform/forms/TreeView.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

namespace forms {

TreeView::TreeView() {
  ForeColor(vbWindowText);
  BackColor(vbWindowBackground);
}

TreeView::~TreeView() = default;

void TreeView::NodeChanged(TreeNode& node) {
  if (Peer()) Peer()->NodeChanged(*this, node);
}

void TreeView::StructureChanged() {
  // Raised before the notice, so that a peer comparing versions during Notify already sees the new
  // number.
  ++structureVersion_;
  Notify(Prop::Items);
}

// Compares texts byte by byte without regard to ASCII case. The sort is stable, so "apple" and
// "Apple" keep their earlier order. The casts are needed because tolower is undefined for negative
// char values, which bytes of UTF-8 text can be.
void TreeView::SortChildren(std::vector<TreeNode*>& list) {
  std::stable_sort(list.begin(), list.end(), [](const TreeNode* a, const TreeNode* b) {
    return std::lexicographical_compare(a->text_.begin(), a->text_.end(), b->text_.begin(), b->text_.end(),
                                        [](char x, char y) {
                                          return std::tolower(static_cast<unsigned char>(x)) <
                                                 std::tolower(static_cast<unsigned char>(y));
                                        });
  });
}

TreeNode& TreeView::Add(const std::string& relative, int relationship, const std::string& key,
                        const std::string& text) {
  // Key and relative are both checked before the tree is touched, so a refused call leaves it as
  // it was.
  if (!key.empty() && Node(key)) throw std::invalid_argument("tree key " + key + " is already in use");
  TreeNode* rel = nullptr;
  if (!relative.empty()) {
    rel = Node(relative);
    if (!rel) throw std::invalid_argument("no tree node " + relative);
  }
  // The constructor is private and TreeView is a friend, so make_unique could not call it.
  auto owned = std::unique_ptr<TreeNode>(new TreeNode(*this, key, text));
  TreeNode* n = owned.get();
  TreeNode* parent = nullptr;
  std::vector<TreeNode*>* list = &roots_;
  std::ptrdiff_t at = -1;  // -1: at the end
  if (rel) {
    if (relationship == tvwChild) {
      parent = rel;
      list = &rel->children_;
    } else {
      parent = rel->parent_;
      list = &rel->Siblings();
      // With siblings A, B, C and relative B, pos is 1: tvwNext inserts at 2, between B and C, and
      // tvwPrevious at 1, before B. tvwLast leaves -1 and appends.
      const auto pos = std::find(list->begin(), list->end(), rel) - list->begin();
      if (relationship == tvwFirst) at = 0;
      else if (relationship == tvwNext) at = pos + 1;
      else if (relationship == tvwPrevious) at = pos;
    }
  } else if (relationship == tvwFirst) {
    at = 0;
  }
  n->parent_ = parent;
  if (at < 0 || at >= static_cast<std::ptrdiff_t>(list->size()))
    list->push_back(n);
  else
    list->insert(list->begin() + at, n);
  // A sorted parent overrides the requested position. Root nodes have no parent and stay where
  // they were put.
  if (parent && parent->sorted_) SortChildren(*list);
  nodes_.push_back(std::move(owned));
  StructureChanged();
  return *n;
}

// Works from the leaves up: erasing a node from nodes_ destroys it together with its children_
// list, so the descendants must go first.
void TreeView::RemoveRecursive(TreeNode* node) {
  for (TreeNode* child : std::vector<TreeNode*>(node->children_)) RemoveRecursive(child);
  if (selected_ == node) selected_ = nullptr;
  auto it = std::find_if(nodes_.begin(), nodes_.end(), [node](const auto& p) { return p.get() == node; });
  if (it != nodes_.end()) nodes_.erase(it);
}

void TreeView::Remove(TreeNode& node) {
  // Only the top node has to be unlinked, since the lists holding its descendants are destroyed
  // with their owners. This comes before the removal because Siblings reads the node's parent.
  auto& siblings = node.Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &node), siblings.end());
  RemoveRecursive(&node);
  StructureChanged();
}

void TreeView::Remove(const std::string& key) {
  TreeNode* n = Node(key);
  if (!n) throw std::invalid_argument("no tree node " + key);
  Remove(*n);
}

void TreeView::Clear() {
  roots_.clear();
  selected_ = nullptr;
  nodes_.clear();
  StructureChanged();
}

TreeNode* TreeView::Node(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return nodes_[static_cast<size_t>(index - 1)].get();
}

TreeNode* TreeView::Node(const std::string& key) const {
  // Many nodes may have an empty key, so it identifies none of them.
  if (key.empty()) return nullptr;
  for (const auto& n : nodes_)
    if (n->key_ == key) return n.get();
  return nullptr;
}

std::vector<TreeNode*> TreeView::Nodes() const {
  std::vector<TreeNode*> out;
  out.reserve(nodes_.size());
  for (const auto& n : nodes_) out.push_back(n.get());
  return out;
}

void TreeView::SelectedItem(TreeNode* node) {
  if (selected_ == node) return;
  selected_ = node;
  Notify(Prop::Selection);
}

void TreeView::Checkboxes(bool v) { SetField(checkboxes_, v, Prop::State); }

void TreeView::UserToggleCheck(TreeNode& node) {
  if (!AcceptsInput() || !checkboxes_) return;
  // The setter runs first, so a NodeCheck handler sees the new state.
  node.Checked(!node.checked_);
  NodeCheck(node);
}

void TreeView::UserClickNode(TreeNode& node, int button) {
  if (!AcceptsInput()) return;
  if (CanFocus() && TabStop()) TakeFocus();
  MouseDown(button, 0, 0.0f, 0.0f);
  SelectedItem(&node);
  NodeClick(node);
  MouseUp(button, 0, 0.0f, 0.0f);
  Click();
}

void TreeView::UserDblClickNode(TreeNode& node) {
  UserClickNode(node);
  // Asked again because a handler of the click may have disabled the control.
  if (!AcceptsInput()) return;
  DblClick();
}

void TreeView::UserExpand(TreeNode& node, bool expand) {
  if (!AcceptsInput() || node.expanded_ == expand) return;
  node.Expanded(expand);
  if (expand)
    Expand(node);
  else
    Collapse(node);
}

// Walks depth first, each node before its children. A collapsed node hides its whole subtree, even
// where deeper nodes are expanded.
std::vector<TreeNode*> TreeView::ShownNodes() const {
  std::vector<TreeNode*> out;
  std::function<void(const std::vector<TreeNode*>&)> walk = [&](const std::vector<TreeNode*>& list) {
    for (TreeNode* n : list) {
      out.push_back(n);
      if (n->expanded_) walk(n->children_);
    }
  };
  walk(roots_);
  return out;
}

void TreeView::SelectByKey(TreeNode* node) {
  // Null comes from Left on a root node; the selected node itself comes from Up or Down at either
  // end. Neither raises NodeClick.
  if (!node || node == selected_) return;
  SelectedItem(node);
  NodeClick(*node);
}

void TreeView::DefaultKeyDown(int keyCode, int) {
  TreeNode* sel = selected_;
  switch (keyCode) {
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyHome:
    case vbKeyEnd: {
      const std::vector<TreeNode*> shown = ShownNodes();
      if (shown.empty()) return;
      // With no selection, or one hidden in a collapsed branch, the search fails and Up or Down
      // selects the first shown node.
      auto it = std::find(shown.begin(), shown.end(), sel);
      if (keyCode == vbKeyHome) SelectByKey(shown.front());
      else if (keyCode == vbKeyEnd) SelectByKey(shown.back());
      else if (it == shown.end()) SelectByKey(shown.front());
      else if (keyCode == vbKeyUp) SelectByKey(it == shown.begin() ? *it : *(it - 1));
      else SelectByKey(it + 1 == shown.end() ? *it : *(it + 1));
      break;
    }
    case vbKeyRight:
      if (!sel || sel->children_.empty()) return;
      if (!sel->expanded_) UserExpand(*sel, true);
      else SelectByKey(sel->children_.front());
      break;
    case vbKeyLeft:
      if (!sel) return;
      // An expanded flag on a node without children is ignored, so Left goes straight to the
      // parent.
      if (sel->expanded_ && !sel->children_.empty()) UserExpand(*sel, false);
      else SelectByKey(sel->parent_);
      break;
    case vbKeyAdd:
      if (sel && !sel->children_.empty()) UserExpand(*sel, true);
      break;
    case vbKeySubtract:
    case vbKeyMinus:
      if (sel && !sel->children_.empty()) UserExpand(*sel, false);
      break;
    case vbKeySpace:
      if (sel) UserToggleCheck(*sel);
      break;
    default: break;
  }
}

}  // namespace forms
