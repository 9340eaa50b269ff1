#pragma once
// How a long drawing, intake or search tells its progress: shown from 0 to a count, advanced one
// datum (or one search) at a time, hidden at the end; a run that may stop asks it between steps
// whether to go on. The worksheet hands one that moves a bar of the tab or a progress window; one
// left empty tells nobody and never asks to stop, so an engine run with no window needs none.
#include <functional>

struct ProgressFeedback {
  // Shown from 0; a count of 0 or less keeps the end the last run set.
  std::function<void(int count)> OnStart;
  std::function<void(int done)> OnStep;
  std::function<void()> OnFinish;
  // True once whoever follows the run wants it stopped (a Cancel).
  std::function<bool()> OnCancelAsked;

  void Start(int count) const {
    if (OnStart) OnStart(count);
  }
  void Step(int done) const {
    if (OnStep) OnStep(done);
  }
  void Finish() const {
    if (OnFinish) OnFinish();
  }
  bool CancelAsked() const { return OnCancelAsked && OnCancelAsked(); }
};
