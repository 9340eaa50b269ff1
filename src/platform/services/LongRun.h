// LongRun: opens a long task for its lifetime.
//   LongRun run("Reading data file");  ...  if (!run.Step(done, total)) stop;
#pragma once

#include <algorithm>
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

 private:
  LongTask& task_;
  int percent_ = -1;
  bool going_ = true;
};
