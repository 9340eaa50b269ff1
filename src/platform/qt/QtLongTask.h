// QtLongTask: the progress window of a long run. A second after the run began it shows a small
// window (the task's name, a bar, "Cancel") above the others; at each report the bar moves, the
// window is painted at once and the input waiting for it is read: a click on Cancel, Escape or
// closing the window asks the run to stop. While the window is up, input meant for any other
// window is dropped and timers wait, so no other handler runs inside the run.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/LongTask.h"

class QLabel;
class QProgressBar;
class QPushButton;

class QtLongTask : public QObject, public LongTask {
  Q_OBJECT

 public:
  // seconds: a steady clock in seconds (tests set their own); empty for the real one.
  explicit QtLongTask(std::function<double()> seconds = {});
  ~QtLongTask() override;

  using LongTask::Begin;
  void Begin(const std::string& name, bool cancellable) override;
  bool Progress(double share) override;
  bool Poll() override;
  void NoWayBack() override;
  void End() override;

  static constexpr double kDelay = 1.0;  // seconds before the window shows

  // A sign of life from work that makes no report of its own (a picture drawing thousands of
  // data): the window of the run under way shows once its delay has passed, and is painted and
  // reads its input now and then. A Cancel clicked meanwhile is answered at the run's next report.
  static void KeepAlive();

  // For tests: the window (null while hidden) and its parts.
  QWidget* Window() const { return window_; }
  QPushButton* CancelButton() const { return cancel_; }
  QProgressBar* Bar() const { return bar_; }
  bool CancelAsked() const { return cancelled_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  double Now() const;
  void Show();
  void Hide();
  bool InWindow(QObject* o) const;

  void Alive();
  static inline QtLongTask* running_ = nullptr;  // the task with a run under way
  unsigned aliveCalls_ = 0;
  double lastAlive_ = 0.0;
  std::function<double()> seconds_;
  int depth_ = 0;
  double start_ = 0.0;
  bool cancelled_ = false;
  bool cancellable_ = true;
  std::string name_;
  QPointer<QWidget> window_;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
