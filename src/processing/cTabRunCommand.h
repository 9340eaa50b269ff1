#pragma once
// A tab run as a change of tab, or as a re-run when it is in front already (as the reports make
// it). The reports implement it; the solutions, which run a solution's tab when it is applied, are
// handed it.
class cTabRunCommand {
 public:
  virtual ~cTabRunCommand() = default;

  virtual void RunTab(int tab) = 0;
};
