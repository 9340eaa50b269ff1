#pragma once
// The graphic properties of the pictures (fill, borders, line widths, colours), 32 of each kind,
// addressed by their slot numbers. A value held once by the worksheet; it loads every slot from
// its settings (GraphicProperties).
#include <array>
#include <cstddef>

#include "platform/forms/Constants.h"

struct GraphicArrays {
  std::array<bool, 32> Booleans{};
  // Per slot: dash patterns, lengths and scales in picture units, angles in degrees; -32768 to 32767.
  std::array<int, 32> Integers{};
  std::array<float, 32> Singles{};  // per slot: line and dot widths in picture units, >= 0
  std::array<forms::Color, 32> Longs{};  // colours, 32-bit BGR, 0 to 0xFFFFFF or a system colour

  // Slot 0 to 31; any other throws std::out_of_range.
  bool Boolean(int i) const { return Booleans.at(Slot(i)); }
  int Integer(int i) const { return Integers.at(Slot(i)); }
  float Single(int i) const { return Singles.at(Slot(i)); }
  int Long(int i) const { return static_cast<int>(Longs.at(Slot(i))); }

 private:
  // A negative index becomes a huge one, which at() refuses.
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
};
