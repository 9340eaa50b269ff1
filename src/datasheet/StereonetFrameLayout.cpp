/*
 * Computes where the two net pictures, the frame and the button column go, as pure arithmetic on
 * twips. At scales the stacked nets by a zoom factor, Docked fits them to a given width, and
 * Column stacks two equal squares. Docked starts from At at factor 1 and then overrides the
 * frame's values.
 */
#include "datasheet/StereonetFrameLayout.h"

#include <cmath>

namespace StereonetFrameLayout {

namespace {
int Twips(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

// Negative step counts are taken as 0; two steps give 1.4.
float Factor(int steps) { return static_cast<float>(1.0 + 0.2 * (steps < 0 ? 0 : steps)); }

Geometry At(float f, int oldLeft, int oldWidth) {
  const double z = f;
  Geometry g;
  g.net1.width = g.net1.height = Twips(1860.0 * z);
  g.net1.left = Twips(222.0 * z + 115.0);
  g.net1.top = 240;
  g.net2.left = 115;
  g.net2.top = g.net1.top + g.net1.height + 55;
  g.net2.width = g.net2.height = Twips(2305.0 * z);
  g.frameWidth = g.net2.left + g.net2.width + 120;
  g.frameHeight = g.net2.top + g.net2.height + 120;
  // Growth goes to the left: from left 1000 and width 2540, factor 1.2 gives width 3001 and left
  // 539, so the right edge stays at 3540.
  g.frameLeft = oldLeft - (g.frameWidth - oldWidth);
  g.buttonLeft = Twips(2240.0 * z);
  return g;
}

Geometry Docked(int frameWidth) {
  Geometry g = At(1.0f, 0, kDockedWidth);
  g.frameLeft = 0;
  g.frameWidth = frameWidth < kDockedWidth ? kDockedWidth : frameWidth;
  g.frameHeight = kDockedHeight;
  // The close button's column at the right edge, as designed (2240 in 2535).
  g.buttonLeft = g.frameWidth - (kDockedWidth - 2240);
  constexpr int left = 115, top = 240, gap = 55, bottom = 120;
  // For a frame 6000 wide, buttonLeft is 5705, room 5495 and side 2747, which beats 2305, so the
  // nets stand side by side.
  const int room = g.buttonLeft - 40 - left - gap;  // both nets and the gap, left of the buttons
  int side = room / 2;
  if (side > kDockedHeight - top - bottom) side = kDockedHeight - top - bottom;
  if (side <= g.net2.width) {
    // Stacked at their designed sizes, centred in the wider frame's column left of the buttons.
    const int shift = (g.buttonLeft - 2240) / 2;
    g.net1.left += shift;
    g.net2.left += shift;
    return g;
  }
  g.net1 = {left, top, side, side};
  g.net2 = {left + side + gap, top, side, side};
  return g;
}

namespace {
constexpr int kColumnLeft = 115, kColumnTop = 240, kColumnGap = 55, kColumnBottom = 120;
constexpr int kButtonGap = 40, kButtonRoom = kDockedWidth - 2240;  // a button and its margin
}  // namespace

int ColumnWidth(int side) { return kColumnLeft + side + kButtonGap + kButtonRoom; }

// Solves the height used by Column for side: 4575 leaves 4160, so 2080 for each net. A frame too
// low for the margins gives 0.
int ColumnSide(int frameHeight) {
  const int side = (frameHeight - kColumnTop - kColumnGap - kColumnBottom) / 2;
  return side < 0 ? 0 : side;
}

Geometry Column(int side, int frameHeight) {
  Geometry g;
  g.net1 = {kColumnLeft, kColumnTop, side, side};
  g.net2 = {kColumnLeft, kColumnTop + side + kColumnGap, side, side};
  g.frameWidth = ColumnWidth(side);
  g.frameHeight = frameHeight;
  g.buttonLeft = kColumnLeft + side + kButtonGap;
  return g;
}

}  // namespace StereonetFrameLayout
