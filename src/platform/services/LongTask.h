// LongTask: the progress window of a run that may take long (a file read, a validation, an
// engine's pair loop). The run opens the task, reports the share it has done and stops when the
// answer is false; nothing shows unless the run lasts over a second. The task never runs a
// handler of another window: input meant elsewhere is dropped while it is open. Use the LongRun
// guard.
#pragma once

#include <string>

class LongTask {
 public:
  virtual ~LongTask() = default;
  // Opens the task named `name`; a Begin inside an open task nests in it (one window, the
  // outer name, the outer's leave to cancel). A task that cannot be cancelled offers no Cancel
  // and its reports always answer true: a run that cannot be undone half-way is one.
  virtual void Begin(const std::string& name, bool cancellable) = 0;
  void Begin(const std::string& name) { Begin(name, true); }
  // The share done, 0 to 1; answers false once the user has asked to cancel.
  virtual bool Progress(double share) = 0;
  // Shows the window when it is due and takes its input, reporting no share (the bar keeps what
  // the last report set); answers false once the user has asked to cancel.
  virtual bool Poll() = 0;
  // From here the run goes to its end, whatever the user asks: what it has changed can no longer
  // be given back. The window withdraws its Cancel and every report answers true until the
  // outermost task ends.
  virtual void NoWayBack() = 0;
  virtual void End() = 0;
};
