// LongRun: opens a long task for its lifetime.
//   LongRun run("Reading data file");  ...  if (!run.Step(done, total)) stop;
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/services/Services.h"

class LongRun {
 public:
  explicit LongRun(const std::string& name, bool cancellable = true) : task_(Services::longTask()) {
    task_.Begin(name, cancellable);
  }
  ~LongRun() { task_.End(); }
  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

  // Reports the share done (0 to 1); false once the user has asked to cancel.
  bool Progress(double share) {
    going_ = task_.Progress(share) && going_;
    return going_;
  }
  // Reports done of total, once a percent; false once the user has asked to cancel.
  bool Step(long long done, long long total) {
    if (total <= 0) return going_;
    const int percent = static_cast<int>(std::clamp(done, 0LL, total) * 100 / total);
    if (percent == percent_) return going_;
    percent_ = percent;
    return Progress(percent / 100.0);
  }
  bool Cancelled() const { return !going_; }
  // The run has passed its point of no return: it goes to its end and offers no Cancel any more
  // (runs nested in it included).
  void NoWayBack() {
    task_.NoWayBack();
    going_ = true;
  }
  // Whether the user has asked to cancel, reports of runs nested in this one included.
  // A run that has reported nothing yet reports no share: the runs nested in it set the bar.
  bool CancelAsked() {
    if (percent_ >= 0) return !Progress(percent_ / 100.0);
    going_ = task_.Poll() && going_;
    return !going_;
  }

 private:
  LongTask& task_;
  int percent_ = -1;
  bool going_ = true;
};

// The share done of one step of a long run (0 to 1); false once the user has asked to cancel.
// A step handed none reports nowhere.
using StepProgress = std::function<bool(double share)>;

// Reports of one part of a run: the part's share s is reported as from + s (to - from) of the
// whole, once a percent of the whole.
inline StepProgress PartOf(LongRun& run, double from, double to) {
  return [&run, from, to](double share) {
    return run.Step(std::lround((from + std::clamp(share, 0.0, 1.0) * (to - from)) * 1000.0), 1000);
  };
}

// Calls a step's progress every hundredth of `count` items (not at all without one): true while
// the step may go on.
class EveryHundredth {
 public:
  EveryHundredth(const StepProgress& progress, long long count, double from = 0.0, double to = 1.0)
      : progress_(progress), count_(std::max(count, 1LL)), every_(std::max(count / 100, 1LL)), from_(from), to_(to) {}
  // Item i (0 to count) is reached.
  bool operator()(long long i) {
    if (!progress_ || i % every_ != 0) return going_;
    going_ = progress_(from_ + (to_ - from_) * static_cast<double>(std::min(i, count_)) / static_cast<double>(count_)) &&
             going_;
    return going_;
  }
  bool Stopped() const { return !going_; }

 private:
  const StepProgress& progress_;
  long long count_, every_;
  double from_, to_;
  bool going_ = true;
};
