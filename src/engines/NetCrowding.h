#pragma once

// The crowding of a net's data on the screen: the tint great circles take when crowded and the
// size of the symbols, shared by every tab that draws data on a net.
#include <algorithm>
#include <cmath>

#include "engines/NetDisplaySettings.h"

class cStereonet;
struct GraphicArrays;

namespace net_crowding {

// The share of the net's disc that the data may ink together on the screen, counted as if no
// two marks met: the tint of crowded great circles and the ring of SHmax and Shmin bars are
// counted on it.
inline constexpr float kInkShare = 0.5f;
// The share of the disc the data's dark symbols (slip arrows with their striae discs, poles, P, B and T
// symbols) may ink together: where they crowd they meet along the data's trends, and near-black
// ink over more than about a quarter of the disc hides the slip directions.
inline constexpr float kSymbolShare = 0.4f;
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

// The kinds of symbols each datum inks in the disc (the datum, its slip direction, its P, B and
// T axes shown): the disc's share is split between them, each an equal part.
inline int InkKinds(const NetDisplaySettings& n) {
  int kinds = 0;
  if (n.PlotData) kinds += 1 + (n.DisplaySlipDirections ? 1 : 0);
  if (n.DisplayPBTaxes) kinds += (n.DisplayPaxis ? 1 : 0) + (n.DisplayBaxis ? 1 : 0) + (n.DisplayTaxis ? 1 : 0);
  return std::max(1, kinds);
}

// The size of `count` symbols of one kind on a screen net of the given radius, drawn at `size`
// where they have room: smaller as they crowd their kind's part of the disc, down to half a pixel
// (a dot of two by two pixels). A symbol of size s inks about a square of side 2s + 1 (its
// outline, its fill and the pixel its pen adds).
inline float CrowdedSymbolSize(float size, float radius, int count, int kinds) {
  constexpr float kPi = 3.14159265f;
  if (count <= 0) return size;
  const float budget = kSymbolShare * kPi * radius * radius / static_cast<float>(std::max(1, kinds));
  const float bound = 0.5f * (std::sqrt(budget / static_cast<float>(count)) - 1.0f);
  return std::max(std::min(0.5f, size), std::min(size, bound));
}

// The same for symbols drawn at a thirtieth of the radius where they have room.
inline float SymbolSize(float radius, int count, int kinds) { return CrowdedSymbolSize(radius / 30, radius, count, kinds); }

// Bounds the slip arrows of `count` data on a screen net, with the disc marking each striae
// point, to their kind's part of the disc: both shrink by the same share of their ink, the arrow
// in length, the disc in area, each down to one pixel. The drawer takes the bounded sizes; the
// stored ones in `ga` stay.
void BoundSlipArrows(cStereonet& d, const GraphicArrays& ga, int count, int kinds);

// Bounds the SHmax and Shmin bars of a screen net as the symbols are: the `bars` (counted per
// end) may ink together the share of the ring they stand in (from 1.03 to 1.03 + their length in
// net radii) that the data may ink in the disc. A screen bar of width w is painted w + 3 pixels
// wide; bars over the budget are first made thinner, down to one pixel, then shorter, down to one
// hundredth of the radius. The drawer takes the bounded sizes until RestoreShBars gives it the
// stored ones in `ga` back.
void BoundShBars(cStereonet& d, const GraphicArrays& ga, int bars);
void RestoreShBars(cStereonet& d, const GraphicArrays& ga);

}  // namespace net_crowding
