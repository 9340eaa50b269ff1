/*
 * Turns activity on the listening socket into calls of open_: the notifier fires, the waiting
 * paths are read, and each is queued as an event of its own.
 */
#include "platform/qt/QtHandOverListener.h"

#include <QSocketNotifier>
#include <QTimer>

#include <utility>

#include "platform/forms/InstanceHandOver.h"

QtHandOverListener::QtHandOverListener(std::string socketPath, std::function<void(const std::string&)> open,
                                       QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), open_(std::move(open)) {
  fd_ = forms::InstanceHandOver::Listen(socketPath_);
  if (fd_ < 0) return;
  notifier_ = new QSocketNotifier(static_cast<qintptr>(fd_), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { TakeWaiting(); });
}

QtHandOverListener::~QtHandOverListener() {
  // The notifier goes first, so that it never watches a descriptor that is already closed.
  delete notifier_;
  forms::InstanceHandOver::StopListening(fd_, socketPath_);
}

void QtHandOverListener::TakeWaiting() {
  // The path is captured by copy because the list is gone when the timer fires; with this as
  // context, a pending call is dropped if the listener is destroyed.
  for (const std::string& path : forms::InstanceHandOver::Receive(fd_))
    QTimer::singleShot(0, this, [this, path] {
      if (open_) open_(path);
    });
}
