/*
 * Turns step bar positions into property values and back, and holds each slot's limits and steps;
 * values run against positions, so the lowest position stands for the highest value.
 */
#include "graphics/GraphicStepBars.h"

#include "geometry/mOrvaneMain.h"

namespace GraphicStepBars {

float Bar::Tenths(int p) const { return static_cast<float>(lo + hi - p) / 10.0f; }

int Bar::TenthsPosition(float v) const {
  // Rounding picks the nearest tenth: on a 5 to 50 bar, 0.75 gives 55 - 7.5 = 47.5, so position
  // 48, which Tenths reads back as 0.7.
  return static_cast<int>(mOrvaneMain::RoundHalfEven(lo + hi - 10.0 * static_cast<double>(v)));
}

int Bar::Clamp(int v) const { return v < lo ? lo : v > hi ? hi : v; }

float Bar::ClampTenths(float v) const {
  const float low = static_cast<float>(lo) / 10.0f, high = static_cast<float>(hi) / 10.0f;
  return v > high ? high : v < low ? low : v;
}

Bar IntegerBar(int slot) {
  switch (slot) {
    case 7: return {1, 10, 1, 2};
    case 8: return {10, 25, 1, 2};
    case 10: return {25, 45, 5, 10};
    default: return {5, 15, 1, 2};  // 11, 12
  }
}

Bar SingleBar(int slot) {
  switch (slot) {
    case 0: return {2, 10, 1, 1};
    case 6: case 9: case 12: return {20, 50, 1, 5};
    case 13: return {20, 100, 1, 5};
    default: return {5, 50, 1, 5};
  }
}

std::string WidthText(float v) {
  std::string text = mOrvaneMain::SingleToLocaleString(v) + mOrvaneMain::DecimalSeparator + "0";
  return text.substr(0, 3);
}

}  // namespace GraphicStepBars
