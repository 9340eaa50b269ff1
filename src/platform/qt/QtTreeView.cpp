/*
 * Mirrors a forms TreeView into a QTreeWidget and passes the user's actions back to it. Model
 * changes arrive through Refresh and NodeChanged, which compare version_ with the model's
 * StructureVersion to choose between rebuilding the items and updating them in place. User actions
 * go the other way: MouseEvent calls the model directly, while ticks and expansions are queued by
 * Later and the item is then shown again from the model. While updating_ is above zero the view is
 * writing to the widget itself, and the signal handlers ignore what they hear.
 */
#include "platform/qt/QtTreeView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <functional>

#include "platform/forms/Form.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtColors.h"

using namespace forms;

namespace {
// The item data role holding the node's index: ShowNode writes it and NodeOf reads it to get from
// an item back to its node.
constexpr int kIndexRole = Qt::UserRole + 1;

// The look of a node's check box.
Qt::CheckState CheckStateOf(const forms::TreeNode& n) {
  // Checked() decides first, so an unchecked node shows an empty box even when PartlyChecked() is
  // true.
  if (!n.Checked()) return Qt::Unchecked;
  return n.PartlyChecked() ? Qt::PartiallyChecked : Qt::Checked;
}
}  // namespace

// The control must be a TreeView, as the static_cast does not check it.
QtTreeView::QtTreeView(QtFormView& form, forms::Control& control)
    : QtControlView(form, control), tree_(static_cast<TreeView&>(control)) {}

QTreeWidget* QtTreeView::Tree() const { return static_cast<QTreeWidget*>(widget_.data()); }

QTreeWidgetItem* QtTreeView::ItemOf(const TreeNode& node) const {
  auto it = items_.find(&node);
  return it == items_.end() ? nullptr : it->second;
}

TreeNode* QtTreeView::NodeOf(QTreeWidgetItem* item) const {
  return item ? tree_.Node(item->data(0, kIndexRole).toInt()) : nullptr;
}

void QtTreeView::Create(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setExpandsOnDoubleClick(false);
  tree->viewport()->installEventFilter(this);
  // Qt is still working on the item while it signals: the model hears of a tick, an expansion
  // or a collapse once Qt has finished, since it may rebuild the tree (and delete every item).
  // The node is found again by its key (or index) then.
  connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    if (updating_) return;
    TreeNode* n = NodeOf(item);
    if (!n) return;
    // Any change of the box's look by the user toggles the node (a partly checked box that Qt
    // turns checked unchecks it, as the model's toggle does).
    if (item->checkState(0) == CheckStateOf(*n)) return;
    // The state at the time of the signal is kept: if the node was unchecked then and code has
    // checked it before this runs, the toggle is skipped instead of undoing that change.
    Later(*n, [this, was = n->Checked()](TreeNode& node) {
      if (node.Checked() == was) tree_.UserToggleCheck(node);
    });
  });
  connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (updating_) return;
    if (TreeNode* n = NodeOf(item)) Later(*n, [this](TreeNode& node) { tree_.UserExpand(node, true); });
  });
  connect(tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (updating_) return;
    if (TreeNode* n = NodeOf(item)) Later(*n, [this](TreeNode& node) { tree_.UserExpand(node, false); });
  });
  // Refresh returns at once while widget_ is null, so it is set before the first RefreshAll.
  widget_ = tree;
  Watch(tree);
  RefreshAll();
}

void QtTreeView::Later(const TreeNode& node, std::function<void(TreeNode&)> act) {
  const std::string key = node.Key();
  const int index = node.Index();
  // With this as the context object, Qt drops the queued call if the view is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this, key, index, act = std::move(act)] {
        if (gone_ || !widget_) return;
        TreeNode* n = key.empty() ? tree_.Node(index) : tree_.Node(key);
        if (!n) return;
        act(*n);
        // Tested again because act runs model code, which may have ended the view or its widget.
        if (gone_ || !widget_) return;
        // The model's state as it now stands (it may have refused the change).
        if (version_ != tree_.StructureVersion()) {
          Rebuild();
        } else if (TreeNode* again = key.empty() ? tree_.Node(index) : tree_.Node(key)) {
          // When the model refused a tick, Qt's box is already checked; ShowNode sets it back to
          // the node's state.
          if (QTreeWidgetItem* item = ItemOf(*again)) ShowNode(item, *again);
        }
      },
      Qt::QueuedConnection);
}

void QtTreeView::ShowNode(QTreeWidgetItem* item, const TreeNode& n) {
  ++updating_;
  const QSignalBlocker block(widget_.data());
  if (item->text(0) != QString::fromStdString(n.Text())) item->setText(0, QString::fromStdString(n.Text()));
  item->setData(0, kIndexRole, n.Index());
  item->setForeground(0, QtColors::ToQColor(static_cast<int>(n.ForeColor())));
  item->setBackground(0, QtColors::ToQColor(static_cast<int>(n.BackColor())));
  QFont f = widget_->font();
  f.setBold(n.Bold());
  if (item->font(0) != f) item->setFont(0, f);
  // An empty QVariant removes the box altogether, whereas Qt::Unchecked would still draw one.
  if (tree_.Checkboxes())
    item->setCheckState(0, CheckStateOf(n));
  else
    item->setData(0, Qt::CheckStateRole, QVariant());
  if (item->isExpanded() != n.Expanded()) item->setExpanded(n.Expanded());
  --updating_;
}

// With no selected node, or one without an item, the current item becomes null and nothing is
// scrolled.
void QtTreeView::ShowSelection() {
  ++updating_;
  const QSignalBlocker block(widget_.data());
  QTreeWidgetItem* item = tree_.SelectedItem() ? ItemOf(*tree_.SelectedItem()) : nullptr;
  if (Tree()->currentItem() != item) Tree()->setCurrentItem(item);
  if (item) Tree()->scrollToItem(item);
  --updating_;
}

void QtTreeView::Rebuild() {
  ++rebuilds_;
  // A count, not a flag, because ShowNode nests in here: it goes from 1 to 2 and back to 1, so the
  // guard holds until the rebuild ends.
  ++updating_;
  QTreeWidget* q = Tree();
  const QSignalBlocker block(q);
  const int scroll = q->verticalScrollBar()->value();
  q->setUpdatesEnabled(false);
  // This deletes every item, so the pointers in items_ must go with them.
  q->clear();
  items_.clear();
  std::function<void(TreeNode*, QTreeWidgetItem*)> add = [&](TreeNode* n, QTreeWidgetItem* parent) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(q);
    items_[n] = item;
    // Children are added before ShowNode applies the node's expansion.
    for (TreeNode* child : n->ChildList()) add(child, item);
    ShowNode(item, *n);
  };
  for (TreeNode* root : tree_.Roots()) add(root, nullptr);
  version_ = tree_.StructureVersion();
  q->setUpdatesEnabled(true);
  q->verticalScrollBar()->setValue(scroll);
  --updating_;
  // Comes after the scroll position is restored, so the selected item ends up in view even if that
  // moves the tree.
  ShowSelection();
}

void QtTreeView::NodeChanged(forms::Control&, TreeNode& node) {
  if (!widget_ || gone_) return;
  // After a structure change items_ may lack this node or hold ones that are gone, so a single
  // update is not enough.
  if (version_ != tree_.StructureVersion()) {
    Rebuild();
    return;
  }
  if (QTreeWidgetItem* item = ItemOf(node)) ShowNode(item, node);
}

void QtTreeView::Refresh(forms::Prop what) {
  if (!widget_) return;
  if (what == Prop::Items || what == Prop::Structure || what == Prop::State) {
    // With the structure unchanged, Prop::Items does nothing here, while Structure and State show
    // every node again.
    if (version_ != tree_.StructureVersion())
      Rebuild();
    else if (what != Prop::Items)
      for (auto& [node, item] : items_) ShowNode(item, *node);
  }
  if (what == Prop::Selection || what == Prop::Structure) ShowSelection();
  if (what != Prop::Items && what != Prop::Selection) QtControlView::Refresh(what);
}

// Returning false leaves the event to Qt; true keeps it from the tree widget.
bool QtTreeView::MouseEvent(QObject* watched, QMouseEvent& e) {
  QTreeWidget* q = Tree();
  if (watched != q->viewport()) return false;
  const QPoint pos = e.position().toPoint();
  QTreeWidgetItem* item = q->itemAt(pos);
  const int shift = QtBackend::ShiftOf(e.modifiers());
  const float tx = static_cast<float>(QtBackend::ToTwips(pos.x()));
  const float ty = static_cast<float>(QtBackend::ToTwips(pos.y()));
  // The check box sits at the start of the item's cell, after the branch area.
  const auto onCheck = [&] {
    if (!item || !tree_.Checkboxes()) return false;
    const int x0 = q->visualItemRect(item).left();
    // With an indicator of 13 and a margin of 2 the width is 13 + 2 * 3 = 19, so a cell starting
    // at 20 takes clicks from 20 to 38.
    const int w = q->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                  2 * (q->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    return pos.x() >= x0 && pos.x() < x0 + w;
  };
  switch (e.type()) {
    case QEvent::MouseButtonPress:
      if (e.button() == Qt::LeftButton) {
        checkClicked_ = onCheck();
        if (!item || pos.x() < q->visualItemRect(item).left()) return false;  // the expand arrow
        if (checkClicked_) return false;  // Qt toggles; itemChanged tells the model
        TreeNode* n = NodeOf(item);
        if (n) tree_.UserClickNode(*n);
        return true;
      }
      tree_.UserMouseDown(QtBackend::ButtonOf(e.button()), shift, tx, ty);
      return true;
    case QEvent::MouseButtonRelease:
      // The assignment yields false, so one expression clears the flag and lets Qt have the
      // release, on which it toggles the box.
      if (e.button() == Qt::LeftButton) return checkClicked_ ? (checkClicked_ = false) : true;
      tree_.UserMouseUp(QtBackend::ButtonOf(e.button()), shift, tx, ty);
      return true;
    case QEvent::MouseButtonDblClick:
      if (e.button() == Qt::LeftButton && item && !onCheck() && pos.x() >= q->visualItemRect(item).left()) {
        if (TreeNode* n = NodeOf(item)) tree_.UserDblClickNode(*n);
        return true;
      }
      return false;
    case QEvent::MouseMove:
      // A move has no button of its own, so the held buttons are passed.
      tree_.UserMouseMove(QtBackend::ButtonOf(e.buttons()), shift, tx, ty);
      return false;
    default:
      return false;
  }
}
