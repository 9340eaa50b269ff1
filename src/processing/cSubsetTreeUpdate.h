#pragma once
// The one thing a command that brings new working indexes into use asks of the subset tree: the
// sets that have come into use get their nodes (existing nodes are left alone). The subset tree
// implements it; the grid's editor and the commands that write indexes are handed it.
class cSubsetTreeUpdate {
 public:
  virtual ~cSubsetTreeUpdate() = default;

  virtual void Update() = 0;
};
