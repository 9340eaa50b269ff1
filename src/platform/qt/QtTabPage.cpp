#include "platform/qt/QtTabPage.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>

QtTabPage::QtTabPage(QWidget* parent) : QAbstractScrollArea(parent), content_(new QWidget(viewport())) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The page shows the tab strip's own background, as the controls' container always did.
  viewport()->setAutoFillBackground(false);
  viewport()->setBackgroundRole(QPalette::Window);
  content_->setAutoFillBackground(false);
  content_->installEventFilter(this);
  content_->show();
}

void QtTabPage::Place(int width, int height, int top) {
  top_ = top;
  setGeometry(0, top, width, std::max(0, height - top));
  UpdateRanges();
}

QSize QtTabPage::Extent() const {
  int right = 0, bottom = 0;
  for (QObject* o : content_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isHidden() || w->width() <= 0 || w->height() <= 0) continue;
    right = std::max(right, w->geometry().right() + 1);
    bottom = std::max(bottom, w->geometry().bottom() + 1);
  }
  return {right, bottom};
}

bool QtTabPage::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      if (watched == content_) {
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) w->installEventFilter(this);
        ScheduleUpdate();
      }
      break;
    case QEvent::ChildRemoved:
      if (watched == content_) {
        static_cast<QChildEvent*>(event)->child()->removeEventFilter(this);
        ScheduleUpdate();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (watched != content_) ScheduleUpdate();
      break;
    default:
      break;
  }
  return false;
}

void QtTabPage::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateRanges();
}

void QtTabPage::scrollContentsBy(int, int) { MoveContent(); }

void QtTabPage::ScheduleUpdate() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(this, [this] {
    pending_ = false;
    UpdateRanges();
  }, Qt::QueuedConnection);
}

// The scroll bars span what the shown controls need beyond the page; the content is as large as
// both, so that nothing on it is cut by its own edge.
void QtTabPage::UpdateRanges() {
  const QSize extent = Extent();
  const auto apply = [&] {
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, extent.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, extent.height() - top_ - room.height()));
    horizontalScrollBar()->setPageStep(std::max(1, room.width()));
    verticalScrollBar()->setPageStep(std::max(1, room.height()));
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    content_->resize(std::max(extent.width(), room.width()), std::max(extent.height(), room.height() + top_));
    MoveContent();
  };
  apply();
  // What fits the whole page needs no scroll bar: the room is the page's own, not what bars shown
  // by an earlier, larger extent leave (each bar would otherwise keep the other). The policy lays
  // the bars out at once (their own showing and hiding waits for the event loop).
  const QSize whole = contentsRect().size();
  const bool fits = extent.width() <= whole.width() && extent.height() - top_ <= whole.height();
  if (fits == barsOff_) return;
  barsOff_ = fits;
  const Qt::ScrollBarPolicy policy = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
  apply();
}

void QtTabPage::MoveContent() {
  content_->move(-horizontalScrollBar()->value(), -top_ - verticalScrollBar()->value());
}
