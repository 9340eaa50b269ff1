#include "datasheet/StereonetFrameLayout.h"

#include <cmath>

namespace StereonetFrameLayout {

namespace {
int Twips(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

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
  g.frameLeft = oldLeft - (g.frameWidth - oldWidth);
  g.buttonLeft = Twips(2240.0 * z);
  return g;
}

}  // namespace StereonetFrameLayout
