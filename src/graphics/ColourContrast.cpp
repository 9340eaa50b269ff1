#include "graphics/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace ColourContrast {

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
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

int ReadableOn(int colour, int background, double ratio) {
  colour &= 0xFFFFFF;
  if (Ratio(colour, background) >= ratio) return colour;
  // Darker shades of the hue: the luminance falls with the scale, so the first that reads is
  // the lightest that does.
  for (int step = 99; step >= 0; --step) {
    const int shade = Scaled(colour, step / 100.0);
    if (Ratio(shade, background) >= ratio) return shade;
  }
  return 0;
}

}  // namespace ColourContrast
