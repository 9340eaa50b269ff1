#pragma once
// Data > Select Subsets: the subset selection window opened as that menu opens it. The subset
// windows implement it; the tab controls and the separation commands that offer it are handed it.
class cSubsetSelectionCommand {
 public:
  virtual ~cSubsetSelectionCommand() = default;

  virtual void mnuToolsSelectMinorSubsets_Click() = 0;
};
