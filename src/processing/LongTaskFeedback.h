#pragma once
// An engine run's feedback bound to the long-task service: the run's start opens a task of the
// name given (the progress window), each step moves it on (once a percent of the run's count), a
// Cancel there stops the run, and the run's end closes the task. A task opened inside another
// one is part of it.
#include "engines/ProgressFeedback.h"
#include "platform/services/LongRun.h"

#include <memory>
#include <optional>
#include <string>

inline ProgressFeedback LongTaskFeedback(const std::string& name) {
  struct Task {
    std::optional<LongRun> run;
    int count = 0;
  };
  const auto task = std::make_shared<Task>();
  ProgressFeedback f;
  f.OnStart = [task, name](int count) {
    task->run.emplace(name);
    if (count > 0) task->count = count;
  };
  f.OnStep = [task](int done) {
    if (task->run) task->run->Step(done, task->count);
  };
  f.OnCancelAsked = [task] { return task->run && task->run->Cancelled(); };
  f.OnFinish = [task] { task->run.reset(); };
  return f;
}
