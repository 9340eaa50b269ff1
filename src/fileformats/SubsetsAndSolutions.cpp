/*
 * Looks up and stores solutions by index in one list, which each store cuts or pads to end at its
 * index.
 */
#include "fileformats/SubsetsAndSolutions.h"

const SolutionRecord& SubsetsAndSolutions::Solution(int i) const {
  // Static, so that the reference returned stays valid after the call.
  static const SolutionRecord none;
  if (i < 0 || static_cast<std::size_t>(i) >= solutions_.size()) return none;
  return solutions_[static_cast<std::size_t>(i)];
}

void SubsetsAndSolutions::Solution(int i, const SolutionRecord& record) {
  if (i < 0) throw std::out_of_range("subscript out of range");
  solutions_.resize(static_cast<std::size_t>(i) + 1);
  solutions_[static_cast<std::size_t>(i)] = record;
}
