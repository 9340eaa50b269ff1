// QtFormView: the window of one form. A top-level form is a QMainWindow whose central widget
// holds the controls at their twips positions; an MDI form's central widget is a QMdiArea, and
// its MDI children live in sub-windows of it. The menu bar shows the form's menus; an MDI
// frame shows the active child's menus when that child has any, as the platform did.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Peer.h"



class QMenu;
class QAction;
class QtControlView;

class QtFormView : public QObject, public forms::FormPeer {
 public:
  explicit QtFormView(forms::Form& form);
  ~QtFormView() override;

  forms::Form& Model() const { return form_; }
  // The outer window: the main window, or the MDI sub-window of a child.
  QWidget* Window() const;
  // The widget the controls sit on.
  QWidget* Canvas() const { return canvas_; }
  QMdiArea* MdiArea() const { return mdiArea_; }
  QtControlView* ViewOf(const forms::Control& control) const;
  // The menu action of a menu item (nullptr when it has none).
  QAction* ActionOf(const forms::Menu& menu) const;
  // Shows the model's whole state.
  void Sync();
  // Called when the form is hidden or unloaded (the modal loop waits for it).
  std::function<void()> onHidden;

  void Changed(forms::Form& form, forms::Prop what) override;
  void ControlAdded(forms::Form& form, forms::Control& control) override;
  void ControlRemoved(forms::Form& form, forms::Control& control) override;
  void Detached(forms::Form& form) override;
  void Arrange(forms::Form& form, int how) override;
  void Repaint(forms::Form& form) override;
  std::unique_ptr<::Picture> Image(forms::Form& form) override;

  // For the control views.
  void DropControl(forms::Control& control);
  void RefreshVisibilityInside(forms::Control& container);
  void MenuChanged(forms::Menu& menu);
  // For an MDI frame: shows the menus of a child (its own when the child is closed or has none).
  void ShowMenusOf(QtFormView* child);
  // For an MDI frame: shows the menus of the model's active child (or its own); `child` is the
  // view asking, when it is a child's.
  void ShowActiveMenus(QtFormView* child = nullptr);

 private:
  friend class QtFormWindowEvents;
  // Files dragged over and dropped on the window (OLEDropMode manual).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ApplyZOrder();
  // The main frame's window (an MDI form's), nullptr when none is shown.
  QWidget* FrameWindow() const;
  void ApplyPointerAndDrops();
  void BuildWindow();
  void AddControlView(forms::Control& control);
  void BuildMenus();
  void ScheduleMenuRebuild();
  void AddWindowList(QMenu* menu);
  void ApplyGeometry();
  void ApplyVisible();
  // A maximised window takes the size its frame gives it, also while the form was not listening
  // (placed or shown by code beside a maximised sister): the form learns that size and lays
  // itself out for it.
  void CatchUpSize();
  void ApplyFocus();
  // For an MDI child that closed or hid: the frame shows the menus of whichever form is active now.
  void ChildClosed();
  // Events of the Qt window.
  void UserClosing(bool& accept);
  void UserResized();
  void UserWindowStateChanged();
  void UserActivated();

  forms::Form& form_;
  QPointer<QMainWindow> main_;
  QPointer<QMdiSubWindow> sub_;
  QPointer<QWidget> canvas_;
  QPointer<QMdiArea> mdiArea_;
  std::map<const forms::Control*, std::unique_ptr<QtControlView>> views_;
  // The form's top-level entries as the menu bar shows them: a menu's action, or a command of
  // its own (a title without items runs when chosen, as a button of the bar).
  std::vector<QAction*> tops_;
  std::map<const forms::Menu*, QAction*> actions_;
  bool menuRebuildPending_ = false;
  bool gone_ = false;  // the form was destroyed
  int updating_ = 0;
};
