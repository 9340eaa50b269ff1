#pragma once
// How a long drawing or intake tells its progress: shown from 0 to a count, advanced one datum
// at a time, hidden at the end. The worksheet hands one that moves a bar of the tab; one left
// empty tells nobody, so an engine run with no window needs none.
#include <functional>

struct ProgressFeedback {
  // Shown from 0; a count of 0 or less keeps the end the last run set.
  std::function<void(int count)> OnStart;
  std::function<void(int done)> OnStep;
  std::function<void()> OnFinish;

  void Start(int count) const {
    if (OnStart) OnStart(count);
  }
  void Step(int done) const {
    if (OnStep) OnStep(done);
  }
  void Finish() const {
    if (OnFinish) OnFinish();
  }
};
