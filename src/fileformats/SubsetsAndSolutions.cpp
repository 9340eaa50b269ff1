#include "fileformats/SubsetsAndSolutions.h"

void SubsetsAndSolutions::Store(std::vector<std::string>& a, int i, const std::string& v) {
  if (i < 0) throw std::out_of_range("subscript out of range");
  a.resize(static_cast<std::size_t>(i) + 1);
  a[static_cast<std::size_t>(i)] = v;
}

std::string SubsetsAndSolutions::Fetch(const std::vector<std::string>& a, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= a.size()) return std::string();
  return a[static_cast<std::size_t>(i)];
}
