#pragma once
// The undo copy of the index column that a command rewriting working indexes takes first and the
// Edit menu's Undo restores, and whether one is held. The index commands implement it; the grid's
// editor, the commands of the method tabs, the subset windows that reject or separate data and
// the solutions (which offer the undo) are handed it alone.
#include <string>

class cWorkingIndexUndo {
 public:
  virtual ~cWorkingIndexUndo() = default;

  // The rows of the index column copied into the undo column; Edit > Undo offered under caption.
  virtual void TakeIndexUndoCopy(int column, const std::string& caption) = 0;
  // An undo copy of an index column is held (the Edit menu's Undo restores it).
  virtual bool IndexUndoAvailable() const = 0;
};
