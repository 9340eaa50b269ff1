#pragma once
// The trace of the tab runs: every engine call a run makes, by name, before it is made (tests and
// diagnostics follow it; a long run answers a cancel between calls). The tab driver implements
// it; the stress controls and the optimisation tab's commands tell their calls to the run state's
// EngineCall, which the worksheet makes the tab driver trace.
class cTabRunTrace {
 public:
  virtual ~cTabRunTrace() = default;

  virtual void Trace(const char* call) = 0;
};
