#pragma once
// The statistics tab's two subset panes as the method settings reach them: the running separation
// texts (the P-B-T tab shares the first) and a pane's list clicked again. The tab controls
// implement it; the method settings are handed it.
#include <array>
#include <string>

class cStatSubsetsPanes {
 public:
  virtual ~cStatSubsetsPanes() = default;

  virtual std::array<std::string, 2>& StatSeparationText() = 0;
  virtual void cmbStatSubsets_PaneClick(int Index) = 0;
};
