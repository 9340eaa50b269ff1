/*
 * Property setters and tree navigation for one node. A setter stores the value and reports it
 * through the owning tree: a change of look as NodeChanged, a change of order as a new structure
 * version. Navigation reads the sibling lists, which hold plain pointers to nodes the tree owns.
 */
#include "platform/forms/TreeNode.h"

#include <algorithm>

#include "platform/forms/TreeView.h"

namespace forms {

void TreeNode::Changed() { tree_->NodeChanged(*this); }

void TreeNode::Text(const std::string& v) {
  if (text_ == v) return;
  text_ = v;
  // Under a sorted parent a new text can move the node, so the whole list is sorted again and
  // announced as a structure change.
  if (parent_ && parent_->sorted_) {
    tree_->SortChildren(parent_->children_);
    tree_->StructureChanged();
    return;
  }
  Changed();
}

void TreeNode::ForeColor(Color c) {
  if (foreColor_ == c) return;
  foreColor_ = c;
  Changed();
}

void TreeNode::BackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  Changed();
}

void TreeNode::Bold(bool v) {
  if (bold_ == v) return;
  bold_ = v;
  Changed();
}

void TreeNode::Checked(bool v) {
  if (checked_ == v) return;
  checked_ = v;
  Changed();
}

void TreeNode::PartlyChecked(bool v) {
  if (partlyChecked_ == v) return;
  partlyChecked_ = v;
  // An unchecked node looks the same either way; the stored flag shows once Checked is set.
  if (checked_) Changed();
}

void TreeNode::Expanded(bool v) {
  if (expanded_ == v) return;
  expanded_ = v;
  Changed();
}

// There is no early return for an equal value, because setting it again is how children are
// resorted. Turning it off keeps their present order.
void TreeNode::Sorted(bool v) {
  sorted_ = v;
  if (v) tree_->SortChildren(children_);
  tree_->StructureChanged();
}

bool TreeNode::Selected() const { return tree_->SelectedItem() == this; }

void TreeNode::Selected(bool v) {
  if (v)
    tree_->SelectedItem(this);
  else if (Selected())
    tree_->SelectedItem(nullptr);
}

int TreeNode::Index() const {
  const auto& all = tree_->nodes_;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == this) return static_cast<int>(i) + 1;
  return 0;
}

// Returns the live list, not a copy; TreeView adds and removes nodes through it.
std::vector<TreeNode*>& TreeNode::Siblings() const { return parent_ ? parent_->children_ : tree_->roots_; }

TreeNode* TreeNode::Next() const {
  auto& s = Siblings();
  auto it = std::find(s.begin(), s.end(), this);
  return (it == s.end() || it + 1 == s.end()) ? nullptr : *(it + 1);
}

TreeNode* TreeNode::Previous() const {
  auto& s = Siblings();
  auto it = std::find(s.begin(), s.end(), this);
  return (it == s.end() || it == s.begin()) ? nullptr : *(it - 1);
}

TreeNode* TreeNode::FirstSibling() const { return Siblings().front(); }
TreeNode* TreeNode::LastSibling() const { return Siblings().back(); }

TreeNode* TreeNode::Root() const {
  const TreeNode* n = this;
  while (n->parent_) n = n->parent_;
  return n->FirstSibling();
}

std::string TreeNode::FullPath() const {
  std::string path = text_;
  // Built from the leaf upwards: C, then B\C, then A\B\C.
  for (const TreeNode* p = parent_; p; p = p->parent_) path = p->text_ + tree_->PathSeparator() + path;
  return path;
}

}  // namespace forms
