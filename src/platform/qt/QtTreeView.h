// QtTreeView: a TreeView shown as a QTreeWidget that is updated item by item.
//
// A change of one node updates its item only; nodes added, removed or re-sorted rebuild the
// items, keeping the scroll position (expansion is the model's and is shown as it stands). So
// the user's expansion, scroll position and a double click in progress survive changes made by
// code. Clicks, the check boxes, expanding and collapsing reach the model through the widget's
// signals, once each signal has returned; keys go to the model (TreeView moves the selection, expands and checks); a right
// press is MouseDown and MouseUp with the right button; a double click on a node is DblClick.
// A checked node marked PartlyChecked shows Qt::PartiallyChecked.
#pragma once

#include <functional>
#include <unordered_map>

#include "platform/qt/QtControlView.h"

class QTreeWidget;
class QTreeWidgetItem;
namespace forms {
class TreeNode;
class TreeView;
}  // namespace forms

class QtTreeView : public QtControlView {
 public:
  QtTreeView(QtFormView& form, forms::Control& control);

  void Create(QWidget* parent) override;
  void Refresh(forms::Prop what) override;
  void NodeChanged(forms::Control& control, forms::TreeNode& node) override;

  QTreeWidget* Tree() const;
  // The item of a node, nullptr when it has none (for tests).
  QTreeWidgetItem* ItemOf(const forms::TreeNode& node) const;
  // How many times the items were rebuilt (for tests).
  int Rebuilds() const { return rebuilds_; }

 protected:
  bool MouseEvent(QObject* watched, QMouseEvent& e) override;

 private:
  forms::TreeNode* NodeOf(QTreeWidgetItem* item) const;
  // Runs act on the node once the widget's signal has returned, finding the node again by its
  // key (or index): the model may rebuild its nodes and these items meanwhile.
  void Later(const forms::TreeNode& node, std::function<void(forms::TreeNode&)> act);
  void Rebuild();
  void ShowNode(QTreeWidgetItem* item, const forms::TreeNode& node);
  void ShowSelection();

  forms::TreeView& tree_;
  std::unordered_map<const forms::TreeNode*, QTreeWidgetItem*> items_;
  int version_ = -1;
  int rebuilds_ = 0;
  bool checkClicked_ = false;  // the press was on a check box: the click toggles, it does not pick
};
