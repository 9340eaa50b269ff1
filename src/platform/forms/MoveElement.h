#pragma once
// Moves the element at `from` to `to` in a vector, the ones between shifting by one place.
#include <algorithm>
#include <cstddef>

namespace forms {

template <class Vector>
void MoveElement(Vector& v, std::size_t from, std::size_t to) {
  if (from == to) return;
  const auto f = v.begin() + static_cast<std::ptrdiff_t>(from);
  const auto t = v.begin() + static_cast<std::ptrdiff_t>(to);
  if (from < to)
    std::rotate(f, f + 1, t + 1);
  else
    std::rotate(t, f, f + 1);
}

}  // namespace forms
