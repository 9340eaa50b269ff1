#include "graphics/ColourContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ColourContrast {

namespace {

double LinearOf(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A channel takes one of 256 values: each one's linear value is worked out once. A grid of a
// hundred thousand coloured rows asks for it millions of times.
double Linear(int channel) {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = LinearOf(c);
    return t;
  }();
  return table[static_cast<std::size_t>(channel & 0xFF)];
}

int Scaled(int colour, double f) {
  int out = 0;
  for (int shift : {0, 8, 16}) {
    const int c = (colour >> shift) & 0xFF;
    out |= std::clamp(static_cast<int>(std::floor(c * f)), 0, 255) << shift;
  }
  return out;
}

}  // namespace

double Luminance(int colour) {
  return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) + 0.0722 * Linear((colour >> 16) & 0xFF);
}

double Ratio(int a, int b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

int ReadableShade(int colour, int background, double ratio) {
  if (Ratio(colour, background) >= ratio) return colour;
  // Darker shades of the hue: the luminance falls with the scale, so the first that reads is
  // the lightest that does.
  for (int step = 99; step >= 0; --step) {
    const int shade = Scaled(colour, step / 100.0);
    if (Ratio(shade, background) >= ratio) return shade;
  }
  return 0;
}

}  // namespace

int ReadableOn(int colour, int background, double ratio) {
  colour &= 0xFFFFFF;
  // A grid colours row after row with the few colours of its classes: the shade found for a
  // colour is kept for the next rows that ask for it.
  struct Found {
    int colour = -1, background = 0;
    double ratio = 0.0;
    int shade = 0;
  };
  thread_local std::array<Found, 1024> found{};
  const auto slot = (static_cast<std::uint32_t>(colour) * 2654435761u) >> 22;
  Found& f = found[slot];
  if (f.colour != colour || f.background != background || f.ratio != ratio)
    f = {colour, background, ratio, ReadableShade(colour, background, ratio)};
  return f.shade;
}

}  // namespace ColourContrast
