#pragma once
// The Update command of the method tabs (the pending subset selection applied and the tab run
// again), as the commands that end by applying it reach it. The method settings implement it; the
// right dihedron's commands and the tab controls are handed it alone.
class cSelectionUpdateCommand {
 public:
  virtual ~cSelectionUpdateCommand() = default;

  virtual void cmdUpdate_Click() = 0;
};
