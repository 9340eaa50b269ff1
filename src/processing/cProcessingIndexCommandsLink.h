#pragma once
// What the other parts of a processing worksheet ask of its index commands
// (cProcessingIndexCommands implements it): the hand-over of the rewritten subsets lists. They
// include this header only; the part's own header is for the part itself, the worksheet file that
// wires it and the tests.
#include <functional>

class cProcessingIndexCommandsLink {
 public:
  virtual ~cProcessingIndexCommandsLink() = default;

  // The solution-management window takes the rewritten subsets lists (set by its opener).
  virtual void SolutionSubsetsToManager(std::function<void()> push) = 0;
};
