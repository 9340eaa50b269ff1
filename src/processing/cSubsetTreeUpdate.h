#pragma once
// What a command that brings new working indexes into use asks of the subset tree: the sets that
// have come into use get their nodes (existing nodes are left alone), or the whole tree is built
// anew from the grid. The subset tree implements it; the commands that write indexes and the tab
// driver are handed it.
class cSubsetTreeUpdate {
 public:
  virtual ~cSubsetTreeUpdate() = default;

  virtual void Update() = 0;
  // Rebuilt from the grid's working indexes with the stored node properties.
  virtual void Fill() = 0;
};
