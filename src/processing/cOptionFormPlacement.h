#pragma once
// The one thing a command that changes what the method tabs show asks of the layout: the floating
// option box placed again beside the tab in front. The layout steps implement it; the stress
// controls, the optimisation tab's commands and the solutions are handed it alone.
class cOptionFormPlacement {
 public:
  virtual ~cOptionFormPlacement() = default;

  virtual void RepositionOptionForm() = 0;
};
