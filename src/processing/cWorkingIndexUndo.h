#pragma once
// The one thing a command that rewrites working indexes asks first: an undo copy of the index
// column, which the Edit menu's Undo restores. The index commands implement it; the commands of
// the method tabs and the subset windows that reject or separate data are handed it alone.
#include <string>

class cWorkingIndexUndo {
 public:
  virtual ~cWorkingIndexUndo() = default;

  // The rows of the index column copied into the undo column; Edit > Undo offered under caption.
  virtual void TakeIndexUndoCopy(int column, const std::string& caption) = 0;
};
