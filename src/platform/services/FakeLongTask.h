// FakeLongTask: records the tasks and their progress, and answers a cancel at a chosen report.
#pragma once

#include <string>
#include <vector>

#include "platform/services/LongTask.h"

class FakeLongTask : public LongTask {
 public:
  struct Task {
    std::string name;
    std::vector<double> shares;
    bool cancellable = true;
  };

  using LongTask::Begin;
  void Begin(const std::string& name, bool cancellable) override {
    if (depth_++ == 0) tasks_.push_back({name, {}, cancellable});
  }
  bool Progress(double share) override {
    ++reports_;
    if (!tasks_.empty()) tasks_.back().shares.push_back(share);
    if (cancelAt_ > 0 && reports_ >= cancelAt_) cancelled_ = true;
    return !cancelled_ || (!tasks_.empty() && !tasks_.back().cancellable);
  }
  // Not a report: it records no share and counts for no CancelAt.
  bool Poll() override { return !cancelled_ || (!tasks_.empty() && !tasks_.back().cancellable); }
  void End() override {
    if (depth_ > 0 && --depth_ == 0) {
      cancelled_ = false;
      cancelAt_ = 0;
    }
  }
  // The n-th report from now (1: the next one) and every later one of its task answer cancel;
  // the end of the task that is open or opens next takes the request away.
  void CancelAt(int n) {
    cancelAt_ = reports_ + n;
    cancelled_ = false;
  }
  bool Open() const { return depth_ > 0; }
  const std::vector<Task>& Tasks() const { return tasks_; }
  // Every report since the fake was made.
  int Reports() const { return reports_; }

 private:
  int depth_ = 0;
  int reports_ = 0;
  int cancelAt_ = 0;
  bool cancelled_ = false;
  std::vector<Task> tasks_;
};
