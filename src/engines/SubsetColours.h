#pragma once
// The colours of the subsets 0 to 9 and whether the data take them (or the Frohlich triangle's
// colours) instead of their data-type colours. A value held once by the worksheet.
#include <array>
#include <cstddef>

#include "platform/forms/Constants.h"

struct SubsetColours {
  std::array<forms::Color, 10> Colors{};  // colours, 32-bit BGR, 0 to 0xFFFFFF (SubsetSelection)
  bool ColorBySubset = false;    // [False]
  bool ColorByFrohlich = false;  // [False]

  // Subset 0 to 9; any other throws std::out_of_range.
  int Color(int i) const { return static_cast<int>(Colors.at(static_cast<std::size_t>(i))); }
};
