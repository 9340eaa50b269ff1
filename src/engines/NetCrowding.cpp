#include "engines/NetCrowding.h"

#include "engines/GraphicArrays.h"
#include "graphics/cStereonet.h"

namespace net_crowding {

void BoundSlipArrows(cStereonet& d, const GraphicArrays& ga, int count, int kinds) {
  constexpr float kPi = 3.14159265f;
  const int length = ga.Integer(8), barb = ga.Integer(11);
  if (length <= 0) return;  // no stored size: the drawer keeps its own
  const float scale = static_cast<float>(ga.Integer(7)) / 10.0f + 1.0f;
  const float width = std::max(1.0f, std::nearbyint(ga.Single(8) + 0.01f));
  const float p = d.PCTHeightScale() > 0 ? d.PCTHeightScale() : 1.0f;
  const float r = d.NetRadius();
  // Pixels one arrow inks: its shaft (half its length behind the striae point) and barbs, one
  // pixel wider than the pen for the rasterised edges ...
  const float arrow = (1.5f * static_cast<float>(length) + static_cast<float>(std::max(barb, 0))) * scale / p * (width + 1.0f);
  // ... and the disc marking the striae point, with its outline.
  const float dotRadius = std::max(0.0f, ga.Single(6)) / p;
  const float dot = kPi * (dotRadius + 0.5f) * (dotRadius + 0.5f);
  const float budget = kSymbolShare * kPi * r * r / static_cast<float>(std::max(1, kinds));
  const float ink = arrow + dot;
  if (count == 0 || ink <= 0 || static_cast<float>(count) * ink <= budget) return;
  const float f = budget / (static_cast<float>(count) * ink);
  d.GraphicIntegers(8, std::max(1, static_cast<int>(static_cast<float>(length) * f)));
  if (barb > 0) d.GraphicIntegers(11, std::max(1, static_cast<int>(static_cast<float>(barb) * f)));
  if (dotRadius > 1.0f) d.GraphicSingles(6, std::max(1.0f, dotRadius * std::sqrt(f)) * p);
}

void BoundShBars(cStereonet& d, const GraphicArrays& ga, int bars) {
  constexpr float kPi = 3.14159265f;
  if (bars <= 0) return;
  const float r = d.NetRadius();
  const float length = static_cast<float>(ga.Integer(12)) / 100.0f;
  if (!(r > 0.0f) || !(length > 0.0f)) return;
  const float pen = std::max(1.0f, std::nearbyint(ga.Single(12) + 3.0f));
  const float outer = 1.03f + length;
  const float budget = kInkShare * kPi * (outer * outer - 1.03f * 1.03f) * r * r;
  const float count = static_cast<float>(bars);
  // Pixels one bar inks: its length by its pen, one pixel wider for the rasterised edges.
  if (count * length * r * (pen + 1.0f) <= budget) return;
  const float fit = budget / (count * length * r) - 1.0f;  // the widest pen within the budget
  const float thinner = std::max(1.0f, std::floor(fit));
  d.GraphicSingles(12, thinner - 3.0f);
  if (fit >= 1.0f) return;
  const float shorter = budget / (count * r * 2.0f);
  d.GraphicIntegers(12, std::max(1, static_cast<int>(shorter * 100.0f)));
}

void RestoreShBars(cStereonet& d, const GraphicArrays& ga) {
  d.GraphicSingles(12, ga.Single(12));
  d.GraphicIntegers(12, ga.Integer(12));
}

}  // namespace net_crowding
