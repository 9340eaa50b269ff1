#pragma once
// How the data-sheet nets read a cell of a row: as text (a cell outside the row reads ""), as a
// number in either decimal sign, or as whole degrees (halves to the even neighbour).
#include <cstddef>
#include <string>
#include <vector>

#include "geometry/mOrvaneMain.h"

namespace dscells {

inline std::string Text(const std::vector<std::string>& cells, int col) {
  if (col < 0 || static_cast<std::size_t>(col) >= cells.size()) return std::string();
  return cells[static_cast<std::size_t>(col)];
}

inline bool IsNumber(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

inline float Single(const std::string& text) { return mOrvaneMain::SingleFromString(text); }

// Whole degrees of a numeric text; fallback when the text is not a number.
inline float Whole(const std::string& text, float fallback) {
  if (!IsNumber(text)) return fallback;
  return static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<double>(Single(text))));
}

// A horizontal or vertical value is drawn just off its limit.
inline float OffLimits(float v) {
  if (v == 0.0f) return 0.01f;
  if (v == 90.0f) return 89.99f;
  return v;
}

}  // namespace dscells
