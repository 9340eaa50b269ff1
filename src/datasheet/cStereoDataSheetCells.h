#pragma once
// How the data-sheet nets read a grid cell: as text (a cell outside the grid reads ""), as a
// number in either decimal sign, or as whole degrees (halves to the even neighbour).
#include <string>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"

namespace dscells {

inline std::string Text(const forms::Grid& grid, int row, int col) {
  if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols()) return std::string();
  return grid.TextMatrix(row, col);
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
