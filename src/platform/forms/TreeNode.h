#pragma once
// A node of a TreeView. Nodes are owned by their tree; a Node reference stays valid until the
// node is removed or the tree cleared. Setting a property notifies the tree's peer; setting
// Checked or Expanded from code raises no event (NodeCheck, Expand and Collapse are user events).
#include <string>
#include <vector>

#include "platform/forms/Constants.h"

namespace forms {

class TreeView;

class TreeNode {
public:
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void Text(const std::string& v);
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& v) { tag_ = v; }
  Color ForeColor() const { return foreColor_; }
  void ForeColor(Color c);
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);
  bool Bold() const { return bold_; }
  void Bold(bool v);
  bool Checked() const { return checked_; }
  void Checked(bool v);
  // A checked node that stands for children of which only some are checked is shown partly
  // checked (a third look of its check box); it is still Checked, and a toggle unchecks it.
  // Unchecked nodes show unchecked whatever this holds. Code sets it; no event.
  bool PartlyChecked() const { return partlyChecked_; }
  void PartlyChecked(bool v);
  bool Expanded() const { return expanded_; }
  void Expanded(bool v);
  // Children are kept in text order while Sorted is on (set it to resort them).
  bool Sorted() const { return sorted_; }
  void Sorted(bool v);
  bool Selected() const;
  void Selected(bool v);

  // 1-based position in the tree's creation order (the Nodes collection).
  int Index() const;
  TreeNode* Parent() const { return parent_; }
  int Children() const { return static_cast<int>(children_.size()); }
  TreeNode* Child() const { return children_.empty() ? nullptr : children_.front(); }
  const std::vector<TreeNode*>& ChildList() const { return children_; }
  TreeNode* Next() const;      // next sibling
  TreeNode* Previous() const;  // previous sibling
  TreeNode* FirstSibling() const;
  TreeNode* LastSibling() const;
  TreeNode* Root() const;
  // Full path of texts from the root, joined by the tree's PathSeparator.
  std::string FullPath() const;
  TreeView& Tree() const { return *tree_; }

private:
  friend class TreeView;
  TreeNode(TreeView& tree, std::string key, std::string text)
      : tree_(&tree), key_(std::move(key)), text_(std::move(text)) {}
  void Changed();
  std::vector<TreeNode*>& Siblings() const;

  TreeView* tree_;
  std::string key_, text_, tag_;
  Color foreColor_ = vbWindowText, backColor_ = vbWindowBackground;
  bool bold_ = false, checked_ = false, partlyChecked_ = false, expanded_ = false, sorted_ = false;
  TreeNode* parent_ = nullptr;
  std::vector<TreeNode*> children_;
};

}  // namespace forms
