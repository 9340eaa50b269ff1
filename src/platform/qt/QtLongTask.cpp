/*
 * Shows progress from the thread that does the work, so the window is alive only while the run
 * calls in. Begin starts the clock, Progress and Poll open the window after the delay and then
 * process events, and End takes it down. While the window exists, a filter on the whole
 * application sorts events by receiver; a wish to cancel only sets cancelled_, which the run
 * learns from the result of its next Progress or Poll. Alive opens and paints the window in the
 * same way for work that cannot report.
 */
#include "platform/qt/QtLongTask.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// The timer starts at the first call, so the value has no meaning of its own; only differences
// between two readings do.
double SteadySeconds() {
  static QElapsedTimer timer;
  if (!timer.isValid()) timer.start();
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Events a user makes: they reach the progress window only.
bool IsInput(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    // Counts as input so that no other window can close while the run is still on the stack.
    case QEvent::Close:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
      return true;
    default:
      return false;
  }
}

}  // namespace

QtLongTask::QtLongTask(std::function<double()> seconds) : seconds_(std::move(seconds)) {}

QtLongTask::~QtLongTask() {
  // Another task may have begun since, so the pointer is cleared only when it is this one's.
  if (running_ == this) running_ = nullptr;
  Hide();
}

void QtLongTask::KeepAlive() {
  if (running_) running_->Alive();
}

// Calls 256, 512, 768 and so on since Begin get past the mask. Once the window is up, these act
// only if 0.1 s has passed since the last one that did.
void QtLongTask::Alive() {
  // The clock is read once in a while: signs of life come by the thousand.
  if (depth_ == 0 || (++aliveCalls_ & 255u) != 0) return;
  const double now = Now();
  if (!window_) {
    if (now - start_ < kDelay || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    Show();
  } else if (now - lastAlive_ < 0.1) {
    return;
  }
  // Stamped before events are processed, so that a drawing started from there does not come
  // straight back in.
  lastAlive_ = now;
  window_->repaint();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double QtLongTask::Now() const { return seconds_ ? seconds_() : SteadySeconds(); }

void QtLongTask::Begin(const std::string& name, bool cancellable) {
  // Only the outermost Begin counts: in Begin, Begin, End, End the depth goes 1, 2, 1, 0, and the
  // inner name and cancellable are ignored.
  if (depth_++ > 0) return;
  running_ = this;
  aliveCalls_ = 0;
  name_ = name;
  cancellable_ = cancellable;
  start_ = Now();
  cancelled_ = false;
}

void QtLongTask::End() {
  // An End without a Begin is ignored, so the depth never drops below zero.
  if (depth_ == 0 || --depth_ > 0) return;
  if (running_ == this) running_ = nullptr;
  Hide();
  cancelled_ = false;
}

// Also forgets a cancel that was asked for but not yet reported. It holds until the outermost run
// ends, and a window opened later hides its button too.
void QtLongTask::NoWayBack() {
  if (depth_ == 0) return;
  cancellable_ = false;
  cancelled_ = false;
  if (cancel_) cancel_->setVisible(false);
}

// True means go on, also outside a run; false means the user asked to stop.
bool QtLongTask::Progress(double share) {
  if (depth_ == 0) return true;
  if (!window_ && Now() - start_ >= kDelay && qobject_cast<QApplication*>(QCoreApplication::instance()))
    Show();
  if (window_) {
    // A share that is not finite counts as 0, since NaN would pass through the clamp; 0.256 gives
    // 256 and 1.7 gives 1000.
    const double s = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0);
    bar_->setValue(static_cast<int>(std::lround(s * 1000.0)));
    window_->repaint();
    // The window's own input (and painting) is taken here; the filter holds back the rest.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // Escape and closing set cancelled_ even when the run cannot be cancelled, so both flags are
  // checked.
  return !cancelled_ || !cancellable_;
}

// As Progress, for a run that cannot tell its share: the bar stays where it is.
bool QtLongTask::Poll() {
  if (depth_ == 0) return true;
  if (!window_ && Now() - start_ >= kDelay && qobject_cast<QApplication*>(QCoreApplication::instance()))
    Show();
  if (window_) {
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return !cancelled_ || !cancellable_;
}

void QtLongTask::Show() {
  auto* w = new QWidget(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint |
                                                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->setWindowTitle(QString::fromStdString(name_));
  w->setWindowModality(Qt::ApplicationModal);
  label_ = new QLabel(QString::fromStdString(name_), w);
  bar_ = new QProgressBar(w);
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  bar_->setMinimumWidth(280);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), w);
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  auto* layout = new QVBoxLayout(w);
  layout->addWidget(label_);
  layout->addWidget(bar_);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cancel_);
  layout->addLayout(row);
  cancel_->setVisible(cancellable_);
  // Set before the filter goes in and the window shows, because eventFilter lets everything
  // through while window_ is null.
  window_ = w;
  qApp->installEventFilter(this);
  w->show();
  w->raise();
}

void QtLongTask::Hide() {
  if (!window_) return;
  // The filter goes first, so that events sent during the deletion do not pass through it. The
  // label, bar and button are children of the window and die with it, hence the cleared pointers.
  qApp->removeEventFilter(this);
  delete window_.data();
  window_ = nullptr;
  label_ = nullptr;
  bar_ = nullptr;
  cancel_ = nullptr;
}

bool QtLongTask::InWindow(QObject* o) const {
  // The window's native window passes its input on to the widgets.
  if (o && window_ && o == window_->windowHandle()) return true;
  for (; o; o = o->parent())
    if (o == window_.data()) return true;
  return false;
}

bool QtLongTask::eventFilter(QObject* watched, QEvent* event) {
  if (!window_) return false;
  const QEvent::Type t = event->type();
  if (InWindow(watched)) {
    if (t == QEvent::Close) {
      cancelled_ = true;
      // The window stays up until End hides it; closing it is only a request.
      event->ignore();
      return true;
    }
    if (t == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      cancelled_ = true;
      return true;
    }
    return false;
  }
  // Input meant elsewhere is dropped; timers fire again once the run is over.
  return IsInput(t) || t == QEvent::Timer;
}
