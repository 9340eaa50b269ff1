#pragma once

// The crowding of a net's great circles and the tint they take when crowded, shared by every
// tab that draws data as great circles on the screen.
#include <algorithm>
#include <cmath>

namespace great_circle_crowding {

// The share of the net's disc that the data may ink together on the screen.
inline constexpr float kInkShare = 0.5f;
// The radius in pixels of the net the crowding is counted on: a net of 400 pixels across, as the
// stereonet tab shows it on a screen of about 1280 by 800. The same data take the same tint on
// every screen, whatever the size the net is shown at.
inline constexpr float kReferenceRadius = 200.0f;

// The ink `count` great circles drawn with a pen of `penWidth` would take over the disc's share
// (above 1 they crowd the net). A great circle's trace runs from 2R (vertical plane) to about
// 3R; its pen is rounded to whole pixels and one pixel wider for the rasterised edges.
inline float Crowding(int count, float penWidth) {
  constexpr float kPi = 3.14159265f;
  const float r = kReferenceRadius;
  const float pen = std::max(1.0f, std::nearbyint(penWidth + 0.01f)) + 1.0f;
  return static_cast<float>(count) * 2.5f * r * pen / (kInkShare * kPi * r * r);
}

// A colour part of the way to white: three fifths for a net just crowded by its great circles,
// more as they crowd it further, so that the disc they cover stays light behind the data's
// symbols.
inline int Tint(int colour, float crowding) {
  const float darkness = 0.4f * std::max(0.3f, std::min(1.0f, 1.0f / std::sqrt(std::max(crowding, 1.0f))));
  int out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int c = (colour >> shift) & 0xFF;
    out |= std::clamp(static_cast<int>(std::lround(255.0f - static_cast<float>(255 - c) * darkness)), 0, 255) << shift;
  }
  return out;
}

}  // namespace great_circle_crowding
