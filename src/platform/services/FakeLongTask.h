// FakeLongTask: records the tasks and their progress, and answers a cancel at a chosen report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/LongTask.h"

class FakeLongTask : public LongTask {
 public:
  struct Task {
    std::string name;
    std::vector<double> shares;
    bool cancellable = true;
    // The share last reported when the run passed its point of no return; none while it has not.
    std::optional<double> noWayBackAfter;
  };

  using LongTask::Begin;
  void Begin(const std::string& name, bool cancellable) override {
    if (depth_++ == 0) tasks_.push_back({name, {}, cancellable, std::nullopt});
  }
  bool Progress(double share) override {
    ++reports_;
    if (!tasks_.empty()) tasks_.back().shares.push_back(share);
    if (cancelAt_ > 0 && reports_ >= cancelAt_) cancelled_ = true;
    return Going();
  }
  // Not a report: it records no share and counts for no CancelAt.
  bool Poll() override { return Going(); }
  void NoWayBack() override {
    if (depth_ == 0 || tasks_.empty() || tasks_.back().noWayBackAfter) return;
    tasks_.back().noWayBackAfter = tasks_.back().shares.empty() ? 0.0 : tasks_.back().shares.back();
  }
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
  bool Going() const {
    return !cancelled_ || (!tasks_.empty() && (!tasks_.back().cancellable || tasks_.back().noWayBackAfter));
  }

  int depth_ = 0;
  int reports_ = 0;
  int cancelAt_ = 0;
  bool cancelled_ = false;
  std::vector<Task> tasks_;
};
