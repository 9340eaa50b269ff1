#include "platform/qt/QtFormView.h"
#include <algorithm>

#include <QCursor>

#include <QUrl>

#include <QMimeData>

#include <QDropEvent>

#include <QApplication>
#include <QElapsedTimer>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtControlView.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtGridView.h"
#include "platform/qt/QtTreeView.h"
#include "platform/qt/RasterPicture.h"

using namespace forms;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window the program itself made active last (by showing it, or asking for it), until the
// window system reports it active. The window system activates each window the program shows,
// in the order shown, and reports those activations later: a report for another window meanwhile
// is the echo of an earlier show, not the user's choice (the frame shown before the welcome window
// would otherwise close it at once). The wait is bounded, for a window system that refuses.
struct ProgramActivation {
  QPointer<QWidget> window;
  QElapsedTimer since;
};
ProgramActivation& Requested() {
  static ProgramActivation r;
  return r;
}
void RequestActivation(QWidget* w) {
  Requested().window = w;
  Requested().since.start();
}
// Whether the window system's report that `w` became active is stale.
bool StaleActivation(QWidget* w) {
  ProgramActivation& r = Requested();
  if (!r.window) return false;
  if (r.window == w || !r.window->isVisible() || r.since.elapsed() > 3000) {
    r.window = nullptr;
    return false;
  }
  return true;
}

// Whether the form the program made active last is still waiting for its window (windows are
// built before the event loop next waits): a report meanwhile that another window became active
// is the echo of an earlier show or request, as for a shown window above (the frame activated
// again when the first-start options closed would otherwise close the welcome window shown after
// them before its window exists).
bool AwaitingWindow(const Form& reporting) {
  Form* active = Application::ActiveForm();
  if (!active || active == &reporting || !active->IsLoaded() || !active->Visible()) return false;
  QtFormView* view = QtBackend::ViewOf(*active);
  return !view || !view->Window() || !view->Window()->isVisible();
}

// The window of a form (a top-level window or an MDI child): its close box, size, activation and
// state go to the model. A child's activation comes through its MDI area instead.
template <class Base>
class ModelWindow : public Base {
 public:
  std::function<void(bool&)> closing;
  std::function<void()> resized, activated, stateChanged;

 protected:
  void closeEvent(QCloseEvent* e) override {
    bool accept = false;
    if (closing) closing(accept);
    e->setAccepted(accept);
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (resized) resized();
  }
  void changeEvent(QEvent* e) override {
    Base::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && activated && this->isActiveWindow()) activated();
    if (e->type() == QEvent::WindowStateChange && stateChanged) stateChanged();
  }
};
using FormWindow = ModelWindow<QMainWindow>;
using ChildWindow = ModelWindow<QMdiSubWindow>;

QPoint CentredOverOwner(QWidget* frame, const QSize& size);

}  // namespace

QtFormView::QtFormView(forms::Form& form) : form_(form) {
  form_.Peer(this);
  BuildWindow();
  for (Control* c : form_.Controls()) AddControlView(*c);
  for (auto& [c, v] : views_) v->Place();  // containers exist now
  BuildMenus();
  Sync();
}

QtFormView::~QtFormView() {
  if (!gone_ && form_.Peer() == this) form_.Peer(nullptr);
  gone_ = true;  // the window's last signals find nothing to report
  if (mdiArea_) mdiArea_->disconnect(this);
  views_.clear();
  for (QAction* a : tops_) {
    if (QMenu* m = a->menu()) delete m;
    else delete a;
  }
  if (sub_) delete sub_.data();
  if (main_) delete main_.data();
}

QWidget* QtFormView::Window() const {
  if (sub_) return sub_;
  return main_;
}

QtControlView* QtFormView::ViewOf(const forms::Control& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second.get();
}

QAction* QtFormView::ActionOf(const forms::Menu& menu) const {
  auto it = actions_.find(&menu);
  return it == actions_.end() ? nullptr : it->second;
}

void QtFormView::BuildWindow() {
  canvas_ = new QWidget;
  canvas_->installEventFilter(this);
  canvas_->setAutoFillBackground(true);
  if (Form* frame = form_.MDIParent()) {
    QtFormView& fv = QtBackend::Attach(*frame);
    auto* sub = new ChildWindow;
    sub->setWidget(canvas_);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->closing = [this](bool& a) { UserClosing(a); };
    sub->resized = [this] { UserResized(); };
    sub->stateChanged = [this] { UserWindowStateChanged(); };
    // A child window closes on Ctrl+F4 only: the system's other close key (Ctrl+W) belongs to
    // the forms' own menu commands.
    if (QMenu* system = sub->systemMenu())
      for (QAction* a : system->actions()) {
        QList<QKeySequence> keys = a->shortcuts();
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0) a->setShortcuts(keys);
      }
    sub_ = sub;
    if (fv.MdiArea()) fv.MdiArea()->addSubWindow(sub);
    return;
  }
  auto* w = new FormWindow;
  w->installEventFilter(this);
  w->closing = [this](bool& a) { UserClosing(a); };
  w->resized = [this] { UserResized(); };
  w->activated = [this] { UserActivated(); };
  w->stateChanged = [this] { UserWindowStateChanged(); };
  main_ = w;
  if (form_.IsMDIForm()) {
    mdiArea_ = new QMdiArea;
    w->setCentralWidget(mdiArea_);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
      if (updating_ || gone_) return;
      QtFormView* active = nullptr;
      for (Form* child : form_.MDIChildren())
        if (QtFormView* v = QtBackend::ViewOf(*child); v && v->Window() == s) active = v;
      if (!active) {
        // No child left (the last one closed): the frame's own menus. A child still being built
        // shows its menus itself.
        if (!s) ShowActiveMenus();
        return;
      }
      if (active->Model().IsLoaded()) active->Model().UserActivate();
      ShowActiveMenus(active);
    });
    mdiArea_->viewport()->installEventFilter(this);
    // The frame's own controls (toolbars, status bars) sit on a canvas above the area.
    canvas_->setParent(w);
    canvas_->hide();
  } else {
    w->setCentralWidget(canvas_);
  }
}

void QtFormView::AddControlView(forms::Control& control) {
  std::unique_ptr<QtControlView> v;
  if (dynamic_cast<Grid*>(&control))
    v = std::make_unique<QtGridView>(*this, control);
  else if (dynamic_cast<TreeView*>(&control))
    v = std::make_unique<QtTreeView>(*this, control);
  else
    v = std::make_unique<QtControlView>(*this, control);
  QtControlView* raw = v.get();
  views_[&control] = std::move(v);
  raw->Create(canvas_);
}

void QtFormView::DropControl(forms::Control& control) {
  auto it = views_.find(&control);
  if (it == views_.end()) return;
  std::unique_ptr<QtControlView> gone = std::move(it->second);
  views_.erase(it);
  if (dynamic_cast<Menu*>(&control)) ScheduleMenuRebuild();
  gone.release()->deleteLater();
}

void QtFormView::ControlAdded(forms::Form&, forms::Control& control) {
  AddControlView(control);
  if (QtControlView* v = ViewOf(control)) v->Place();
  if (dynamic_cast<Menu*>(&control)) ScheduleMenuRebuild();
}

void QtFormView::ControlRemoved(forms::Form&, forms::Control& control) { DropControl(control); }

void QtFormView::Detached(forms::Form&) {
  // The form is being destroyed: its window goes, and nothing may touch the form any more.
  gone_ = true;
  if (onHidden) onHidden();
  if (QWidget* w = Window()) w->hide();
  ChildClosed();
  QtBackend::Forget(form_);  // deletes this view later
}

void QtFormView::RefreshVisibilityInside(forms::Control& container) {
  for (auto& [c, v] : views_)
    if (c->Container() == &container) v->ApplyVisibility();
}

// --- menus -------------------------------------------------------------------------------

void QtFormView::BuildMenus() {
  menuRebuildPending_ = false;
  if (gone_) return;
  for (QAction* a : tops_) {
    if (QMenu* m = a->menu()) m->deleteLater();
    else a->deleteLater();
  }
  tops_.clear();
  actions_.clear();
  // Choosing a command runs its handler once the menu has closed (a handler may rebuild these
  // menus), and only while the form is still loaded: a closed worksheet's commands are gone.
  auto runOnTrigger = [this](QAction* a, Menu* item) {
    connect(a, &QAction::triggered, this, [this, item] {
      if (updating_ || gone_ || !form_.IsLoaded()) return;
      QMetaObject::invokeMethod(this, [this, item] {
        if (!gone_ && form_.IsLoaded()) item->UserClick();
      }, Qt::QueuedConnection);
    });
  };
  std::function<void(QMenu*, Menu*)> fill = [&](QMenu* into, Menu* parent) {
    for (Menu* item : form_.Menus(parent)) {
      if (item->IsSeparator()) {
        QAction* sep = into->addSeparator();
        sep->setVisible(item->Visible());
        actions_[item] = sep;
        continue;
      }
      if (!form_.Menus(item).empty() || item->WindowList()) {
        QMenu* sub = into->addMenu(Q(item->Caption()));
        sub->setToolTipsVisible(true);
        actions_[item] = sub->menuAction();
        fill(sub, item);
        if (item->WindowList()) AddWindowList(sub);
      } else {
        QAction* a = into->addAction(Q(item->Caption()));
        actions_[item] = a;
        runOnTrigger(a, item);
      }
      MenuChanged(*item);
    }
  };
  for (Menu* top : form_.Menus(nullptr)) {
    if (form_.Menus(top).empty() && !top->WindowList() && !top->IsSeparator()) {
      auto* a = new QAction(Q(top->Caption()), this);
      tops_.push_back(a);
      actions_[top] = a;
      runOnTrigger(a, top);
      MenuChanged(*top);
      continue;
    }
    auto* m = new QMenu(Q(top->Caption()));
    m->setToolTipsVisible(true);
    tops_.push_back(m->menuAction());
    actions_[top] = m->menuAction();
    fill(m, top);
    if (top->WindowList()) AddWindowList(m);
    MenuChanged(*top);
  }
  // Where the menus show: a top-level form's own bar, or the frame's bar for the active child.
  if (main_ && !form_.IsMDIForm()) {
    main_->menuBar()->clear();
    for (QAction* a : tops_) main_->menuBar()->addAction(a);
    main_->menuBar()->setVisible(!tops_.empty());
  } else if (form_.IsMDIForm()) {
    QtFormView* active = form_.ActiveForm() ? QtBackend::ViewOf(*form_.ActiveForm()) : nullptr;
    ShowMenusOf(active);
  } else if (Form* frame = form_.MDIParent()) {
    if (QtFormView* fv = QtBackend::ViewOf(*frame)) fv->ShowActiveMenus(this);
  }
}

// The window list: the shown MDI children of the frame, numbered, the active one checked;
// choosing one activates it.
void QtFormView::AddWindowList(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    if (gone_) return;
    for (QAction* a : menu->actions())
      if (a->property("windowList").toBool()) {
        menu->removeAction(a);
        a->deleteLater();
      }
    Form* frame = form_.IsMDIForm() ? &form_ : form_.MDIParent();
    if (!frame) return;
    int n = 0;
    for (Form* child : frame->MDIChildren()) {
      if (!child->Visible()) continue;
      if (n == 0 && !menu->actions().isEmpty()) menu->addSeparator()->setProperty("windowList", true);
      QAction* a = menu->addAction(QString("&%1 %2").arg(++n).arg(Q(child->Caption())));
      a->setProperty("windowList", true);
      a->setCheckable(true);
      a->setChecked(frame->ActiveForm() == child);
      connect(a, &QAction::triggered, this, [child] {
        child->UserActivate();
        if (QtFormView* v = QtBackend::ViewOf(*child)) v->Changed(*child, Prop::Visible);
      });
    }
  });
}

void QtFormView::ScheduleMenuRebuild() {
  if (menuRebuildPending_ || gone_) return;
  menuRebuildPending_ = true;
  QMetaObject::invokeMethod(this, [this] { BuildMenus(); }, Qt::QueuedConnection);
}

void QtFormView::MenuChanged(forms::Menu& menu) {
  if (gone_) return;
  QAction* a = ActionOf(menu);
  if (!a) {
    ScheduleMenuRebuild();
    return;
  }
  if (!menu.IsSeparator()) a->setText(Q(menu.Caption()));
  // A tool tip given to an item (one that says why it is disabled) shows over it in its menu.
  if (!menu.IsSeparator() && a->toolTip() != Q(menu.ToolTipText()))
    a->setToolTip(menu.ToolTipText().empty() ? QString() : Q(menu.ToolTipText()));
  a->setVisible(menu.Visible());
  a->setEnabled(menu.Enabled());
  if (menu.Checked() || a->isCheckable()) {
    a->setCheckable(true);
    a->setChecked(menu.Checked());
  }
  if (!menu.Shortcut().empty()) a->setShortcut(QKeySequence(Q(menu.Shortcut())));
}

void QtFormView::ShowMenusOf(QtFormView* child) {
  if (gone_ || !main_ || !form_.IsMDIForm()) return;  // a gone form is never touched
  // A child that is closed (unloaded, hidden or going) shows nothing: its commands went with it.
  const bool childShows = child && !child->gone_ && child->form_.IsLoaded() && child->form_.Visible() &&
                          !child->tops_.empty();
  const std::vector<QAction*>& shown = childShows ? child->tops_ : tops_;
  QMenuBar* bar = main_->menuBar();
  const QList<QAction*> now = bar->actions();
  bool same = now.size() == static_cast<qsizetype>(shown.size());
  for (std::size_t i = 0; same && i < shown.size(); ++i) same = now[static_cast<qsizetype>(i)] == shown[i];
  if (same) return;
  bar->clear();
  for (QAction* a : shown) bar->addAction(a);
}

void QtFormView::ShowActiveMenus(QtFormView* child) {
  if (gone_ || !main_ || !form_.IsMDIForm()) return;  // a gone form is never touched
  Form* active = form_.ActiveForm();
  // A child's view being built is not registered yet: it names itself.
  QtFormView* view = !active ? nullptr : child && &child->form_ == active ? child : QtBackend::ViewOf(*active);
  ShowMenusOf(view);
}

void QtFormView::ChildClosed() {
  Form* frame = form_.MDIParent();
  if (!frame) return;
  if (QtFormView* fv = QtBackend::ViewOf(*frame)) {
    fv->ShowActiveMenus(this);
    // Whichever child the model activates next (a form shown after this one hid) shows its menus.
    QMetaObject::invokeMethod(fv, [fv] { fv->ShowActiveMenus(); }, Qt::QueuedConnection);
  }
}

// --- state -------------------------------------------------------------------------------

void QtFormView::Sync() {
  ++updating_;
  QWidget* w = Window();
  w->setWindowTitle(Q(form_.Caption()));
  QPalette pal = canvas_->palette();
  pal.setColor(QPalette::Window, QtColors::ToQColor(static_cast<int>(form_.BackColor())));
  canvas_->setPalette(pal);
  w->setEnabled(form_.Enabled());
  ApplyGeometry();
  ApplyPointerAndDrops();
  --updating_;
  ApplyVisible();
  ApplyFocus();
  CatchUpSize();
}

void QtFormView::ApplyGeometry() {
  ++updating_;
  QWidget* w = Window();
  // A window maximised or minimised as the form wants it keeps the size and place its frame
  // gives it.
  const Qt::WindowStates sizing = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
  Qt::WindowStates state = Qt::WindowNoState;
  if (form_.WindowState() == vbMinimized) state = Qt::WindowMinimized;
  if (form_.WindowState() == vbMaximized) state = Qt::WindowMaximized;
  if (state != Qt::WindowNoState && (w->windowState() & sizing) == state) {
    --updating_;
    return;
  }
  const int cw = std::max(1, QtBackend::ToPixels(form_.ScaleWidth()));
  const int ch = std::max(1, QtBackend::ToPixels(form_.ScaleHeight()));
  if (main_ && !form_.IsMDIForm()) {
    const int bar = main_->menuBar()->isVisible() ? main_->menuBar()->sizeHint().height() : 0;
    main_->resize(cw, ch + bar);
  } else if (sub_) {
    sub_->resize(QtBackend::ToPixels(form_.Width()), QtBackend::ToPixels(form_.Height()));
  } else {
    w->resize(QtBackend::ToPixels(form_.Width()), QtBackend::ToPixels(form_.Height()));
  }
  w->move(QtBackend::ToPixels(form_.Left()), QtBackend::ToPixels(form_.Top()));
  // Only the minimized/maximized part of the state is the form's: an active sub-window told
  // "no state" would lose its activation and fall back to its default size.
  const bool stateChanges = (w->windowState() & sizing) != state;
  if (stateChanges) {
    w->setWindowState((w->windowState() & ~sizing) | state);
    // A maximised child covers its sisters: their title bars must not stay above it.
    if (sub_ && state == Qt::WindowMaximized && sub_->isVisible()) sub_->raise();
  }
  --updating_;
  // Maximised or restored by code, the window took the size its frame gives it (or the one it had
  // before) while the form was not listening: the form learns it and lays itself out for it, as
  // when the user maximises it. A minimised window's icon size is never the form's.
  if (stateChanges && state != Qt::WindowMinimized) UserResized();
  else CatchUpSize();
}

void QtFormView::CatchUpSize() {
  if (updating_ || gone_) return;
  QWidget* w = Window();
  if (!w || !w->isMaximized()) return;
  if (QtBackend::ToPixels(form_.Width()) != w->width() || QtBackend::ToPixels(form_.Height()) != w->height())
    UserResized();
}

void QtFormView::ApplyVisible() {
  QWidget* w = Window();
  if (!w) return;
  const bool shown = form_.Visible() && form_.IsLoaded();
  if (shown && !w->isVisible()) {
    if (main_ && form_.IsModal()) main_->setWindowModality(Qt::ApplicationModal);
    QWidget* frame = main_ && !form_.IsMDIForm() ? FrameWindow() : nullptr;
    if (frame) {
      // A window of the program stays above the main frame, as a dialog above its owner; one
      // that code never placed opens centred over the frame.
      main_->winId();
      if (main_->windowHandle() && frame->windowHandle()) main_->windowHandle()->setTransientParent(frame->windowHandle());
      // A modal dialog always opens centred over its owner (the frame's active worksheet, or the
      // frame), whatever place its code gives it, and so does any window code never placed;
      // either stays inside the frame below its menu bar, and on the screen.
      if (form_.IsModal() || (form_.Left() == 0 && form_.Top() == 0)) {
        const QSize size = main_->frameGeometry().size();
        const QPoint at = CentredOverOwner(frame, size);
        ++updating_;
        main_->move(at);
        form_.Move(QtBackend::ToTwips(at.x()), QtBackend::ToTwips(at.y()), form_.Width(), form_.Height());
        --updating_;
      }
    }
    w->show();
    CatchUpSize();
    if (main_) RequestActivation(main_);
    if (frame) {
      // It takes the focus: keys (Esc, Enter) reach it at once.
      main_->raise();
      main_->activateWindow();
    }
  } else if (!shown && w->isVisible()) {
    w->hide();
    if (main_) main_->setWindowModality(Qt::NonModal);
    // The keyboard goes back to the main frame, as a window manager hands it to the owner of a
    // closed window: keys must never go on reaching a hidden window (its own activation may
    // still be on its way when it hides).
    QWidget* frame = main_ && !form_.IsMDIForm() ? FrameWindow() : nullptr;
    QWidget* active = QApplication::activeWindow();
    if (frame && frame != w && frame->isVisible() && (!active || active == w || active == frame))
      frame->activateWindow();
  }
  if (!shown) ChildClosed();
  if (!shown && onHidden) onHidden();
}

void QtFormView::ApplyPointerAndDrops() {
  if (form_.MousePointer() == vbDefault)
    canvas_->unsetCursor();
  else
    canvas_->setCursor(QCursor(QtBackend::CursorOf(form_.MousePointer())));
  const bool drops = form_.OLEDropMode() == vbOLEDropManual;
  if (main_) main_->setAcceptDrops(drops);
  if (mdiArea_) mdiArea_->viewport()->setAcceptDrops(drops);
  canvas_->setAcceptDrops(drops);
}

namespace {

// Where a window of that size opens centred over the frame's active child (or the frame), kept
// inside the frame below its menu bar where it fits there, and on the screen.
QPoint CentredOverOwner(QWidget* frame, const QSize& size) {
  QRect owner = frame->frameGeometry();
  auto* mainWindow = qobject_cast<QMainWindow*>(frame);
  if (auto* area = frame->findChild<QMdiArea*>()) {
    QMdiSubWindow* child = area->activeSubWindow();
    if (child && child->isVisible() && !child->isMinimized())
      owner = QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
  }
  QPoint at(owner.center().x() - size.width() / 2 + 1, owner.center().y() - size.height() / 2 + 1);
  // Inside the frame below its menu bar where the window fits there, then on the screen.
  QRect bounds = frame->frameGeometry();
  if (mainWindow && mainWindow->menuBar() && mainWindow->menuBar()->isVisible()) {
    const QMenuBar* bar = mainWindow->menuBar();
    bounds.setTop(bar->mapToGlobal(QPoint(0, bar->height())).y());
  }
  auto clamp = [&at, &size](const QRect& r) {
    if (size.width() <= r.width()) at.setX(std::clamp(at.x(), r.left(), r.right() + 1 - size.width()));
    if (size.height() <= r.height()) at.setY(std::clamp(at.y(), r.top(), r.bottom() + 1 - size.height()));
  };
  clamp(bounds);
  if (const QScreen* screen = frame->screen()) {
    const QRect avail = screen->availableGeometry();
    clamp(avail);
    at.setX(std::max(at.x(), avail.left()));
    at.setY(std::max(at.y(), avail.top()));
  }
  return at;
}

}  // namespace

QWidget* QtFormView::FrameWindow() const {
  for (Form* f : Application::Forms())
    if (f != &form_ && f->IsMDIForm() && f->Visible()) {
      // A frame shown in the same breath (a dialog its Load opens) gets its window first.
      QtFormView& v = QtBackend::Attach(*f);
      if (v.main_ && v.main_->isVisible()) return v.main_;
    }
  return nullptr;
}

bool QtFormView::eventFilter(QObject* watched, QEvent* event) {
  if (gone_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Esc and Enter on the window itself (no control has the focus) press the form's Cancel
      // and Default buttons, as they do from any control.
      auto* e = static_cast<QKeyEvent*>(event);
      if (watched != main_.data() || form_.IsMDIForm()) return false;
      const bool esc = e->key() == Qt::Key_Escape;
      if (!esc && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
      for (Control* c : form_.Controls())
        if (auto* b = dynamic_cast<CommandButton*>(c); b && (esc ? b->Cancel() : b->Default()) && b->Enabled() && b->Visible()) {
          b->UserClick();
          return true;
        }
      // Without such a button the window's own key handler has them, as a window whose
      // controls take no focus receives its keys.
      if (form_.KeyPress) {
        int ascii = esc ? 27 : 13;
        form_.KeyPress(ascii);
        return true;
      }
      return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* e = static_cast<QDropEvent*>(event);
      if (form_.OLEDropMode() != vbOLEDropManual || !e->mimeData()->hasUrls()) return false;
      e->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      if (form_.OLEDropMode() != vbOLEDropManual || !e->mimeData()->hasUrls()) return false;
      std::vector<std::string> paths;
      for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) paths.push_back(u.toLocalFile().toStdString());
      e->acceptProposedAction();
      // The worksheets open after the drop has returned to the system.
      QMetaObject::invokeMethod(this, [this, paths] {
        if (!gone_) form_.UserDropFiles(paths);
      }, Qt::QueuedConnection);
      return true;
    }
    default:
      return false;
  }
}

void QtFormView::ApplyZOrder() {
  QWidget* w = Window();
  if (!w) return;
  if (form_.LastZOrder() == 0)
    w->raise();
  else
    w->lower();
}

void QtFormView::Repaint(forms::Form&) {
  if (QWidget* w = Window(); w && !gone_) w->repaint();
}

std::unique_ptr<::Picture> QtFormView::Image(forms::Form&) {
  if (gone_ || !canvas_ || !form_.Visible()) return nullptr;
  QWidget* client = mdiArea_ ? static_cast<QWidget*>(mdiArea_) : canvas_.data();
  const QImage image = client->grab().toImage();
  auto pic = std::make_unique<RasterPicture>(image.width(), image.height());
  pic->SetImage(image);
  return pic;
}

void QtFormView::ApplyFocus() {
  Control* c = form_.ActiveControl();
  if (!c) return;
  if (QtControlView* v = ViewOf(*c); v && v->Widget() && !v->Widget()->hasFocus()) {
    ++updating_;
    v->Widget()->setFocus(Qt::OtherFocusReason);
    --updating_;
  }
}

void QtFormView::Changed(forms::Form&, forms::Prop what) {
  switch (what) {
    case Prop::Caption: Window()->setWindowTitle(Q(form_.Caption())); break;
    case Prop::Geometry: ApplyGeometry(); break;
    case Prop::State:
      ApplyGeometry();
      ApplyPointerAndDrops();
      break;
    case Prop::Visible: ApplyVisible(); break;
    case Prop::Focus: ApplyFocus(); break;
    case Prop::ZOrder: ApplyZOrder(); break;
    default: Sync(); break;
  }
  if (what == Prop::Visible && form_.MDIParent() && form_.Visible()) {
    if (QtFormView* fv = QtBackend::ViewOf(*form_.MDIParent()); fv && fv->MdiArea() && sub_) {
      ++fv->updating_;
      fv->MdiArea()->setActiveSubWindow(sub_);
      --fv->updating_;
      fv->ShowActiveMenus(this);
      // Show() activates the form in the model after it became visible: the bar follows then.
      QMetaObject::invokeMethod(fv, [fv] { fv->ShowActiveMenus(); }, Qt::QueuedConnection);
    }
  }
}

void QtFormView::Arrange(forms::Form&, int how) {
  if (!mdiArea_) return;
  const QRect area = mdiArea_->viewport()->rect();
  std::vector<QtFormView*> open, icons;
  for (Form* child : form_.MDIChildren()) {
    QtFormView* v = QtBackend::ViewOf(*child);
    if (!v || !v->sub_ || !v->sub_->isVisible()) continue;
    (v->sub_->isMinimized() ? icons : open).push_back(v);
  }
  // The windows are laid out first, unheard by their forms; then each open child's form takes
  // its new place (and raises Resize when its size changed).
  for (auto* list : {&open, &icons})
    for (QtFormView* v : *list) ++v->updating_;
  switch (how) {
    case vb::vbCascade: {
      // Each window two thirds of the area, stepped down and right by a title bar's height
      // (Qt's own cascade sizes windows without a layout to their title bars).
      const int n = static_cast<int>(open.size());
      const int step = open.empty() ? 0 : std::max(20, open.front()->sub_->style()->pixelMetric(QStyle::PM_TitleBarHeight));
      const int w = std::max(area.width() * 2 / 3, area.width() - step * (n - 1));
      const int h = std::max(area.height() * 2 / 3, area.height() - step * (n - 1));
      for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = open[i]->sub_;
        if (sub->isMaximized()) sub->showNormal();
        const int x = std::min(step * i, std::max(0, area.width() - w));
        const int y = std::min(step * i, std::max(0, area.height() - h));
        sub->setGeometry(area.left() + x, area.top() + y, std::min(w, area.width()), std::min(h, area.height()));
        sub->raise();
      }
      break;
    }
    case vb::vbTileHorizontal:
    case vb::vbTileVertical: {
      // Shares the area out evenly: one band each, stacked (horizontal) or side by side.
      const int n = static_cast<int>(open.size());
      const bool sideBySide = how == vb::vbTileVertical;
      const int span = sideBySide ? area.width() : area.height();
      for (int i = 0; i < n; ++i) {
        const int from = span * i / n, to = span * (i + 1) / n;
        open[i]->sub_->setGeometry(sideBySide ? QRect(area.left() + from, area.top(), to - from, area.height())
                                              : QRect(area.left(), area.top() + from, area.width(), to - from));
      }
      break;
    }
    case vb::vbArrangeIcons: {
      // Minimized children in rows along the bottom, left to right.
      int x = area.left(), bottom = area.bottom() + 1, rowHeight = 0;
      for (QtFormView* v : icons) {
        const QSize size = v->sub_->size();
        if (x > area.left() && x + size.width() > area.right() + 1) {
          x = area.left();
          bottom -= rowHeight;
          rowHeight = 0;
        }
        v->sub_->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
      }
      break;
    }
    default: break;
  }
  for (auto* list : {&open, &icons})
    for (QtFormView* v : *list) --v->updating_;
  if (how == vb::vbArrangeIcons) return;
  for (QtFormView* v : open) {
    const QRect g = v->sub_->geometry();
      v->form_.Move(QtBackend::ToTwips(g.x()), QtBackend::ToTwips(g.y()), QtBackend::ToTwips(g.width()),
                  QtBackend::ToTwips(g.height()));
  }
}

// --- user input on the window ---------------------------------------------------------------

void QtFormView::UserClosing(bool& accept) {
  accept = false;  // the model decides; an unload hides the window through the peer
  if (updating_ || gone_) return;
  form_.UserClose();
}

void QtFormView::UserResized() {
  if (updating_ || gone_) return;
  QWidget* w = Window();
  const int frameW = form_.Width() - form_.ScaleWidth();
  const int frameH = form_.Height() - form_.ScaleHeight();
  // A child's Width and Height are its sub-window's outer size, as ApplyGeometry sets them.
  const QWidget* inner = canvas_ && !form_.IsMDIForm() && !sub_ ? canvas_.data() : w;
  const int width = QtBackend::ToTwips(inner->width()) + (inner == w ? 0 : frameW);
  const int height = QtBackend::ToTwips(inner->height()) + (inner == w ? 0 : frameH);
  UserWindowStateChanged();  // a maximised window is sized before its state change is told
  if (gone_) return;
  ++updating_;
  form_.UserResize(width, height);
  --updating_;
}

// The user maximised, minimised or restored the window: the form learns it, so that no later
// change of the form's geometry undoes it.
void QtFormView::UserWindowStateChanged() {
  if (updating_ || gone_) return;
  QWidget* w = Window();
  if (!w) return;
  const int state = w->isMinimized() ? vbMinimized : w->isMaximized() ? vbMaximized : vbNormal;
  if (state == form_.WindowState()) return;
  ++updating_;
  form_.UserWindowState(state);
  --updating_;
}

void QtFormView::UserActivated() {
  if (updating_ || gone_ || AwaitingWindow(form_) || StaleActivation(main_)) return;
  form_.UserActivate();
}
