#pragma once
// The running program's ear for a second start: listens on the hand-over socket and hands each
// path it receives to open, from the event loop (never inside the socket's own notification, so
// that opening may ask its questions).
#include <QObject>

#include <functional>
#include <string>

class QSocketNotifier;

class QtHandOverListener : public QObject {
public:
  QtHandOverListener(std::string socketPath, std::function<void(const std::string&)> open,
                     QObject* parent = nullptr);
  ~QtHandOverListener() override;

  // False when the socket could not be opened (a second start then says how to open its file).
  bool Listening() const { return fd_ >= 0; }

private:
  void TakeWaiting();

  std::string socketPath_;
  std::function<void(const std::string&)> open_;
  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};
