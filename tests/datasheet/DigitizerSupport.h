#pragma once
// Pictures of stereonets drawn by the project's own net drawer for the digitiser's tests, the
// pixel where a line projects on them, and a hand that works the digitiser's picture.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "datasheet/frmDialog_DataDigitize.h"
#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"

namespace digitizer_test {

constexpr float kCentre = 300, kRadius = 250;
constexpr int kSide = 600;

struct NetKind {
  bool wulff;
  bool upper;
};

// The pixel where a lower-hemisphere line (plunge, azimuth) is plotted on the net, by the
// projection formulas: equal area r = R sqrt(2) sin((90 - p) / 2), equal angle r = R tan((90 - p) / 2),
// the upper hemisphere showing the line at the opposite azimuth.
struct Pixel {
  float x, y;
};
inline Pixel Project(NetKind k, float plunge, float azimuth) {
  const double rad = 3.14159265358979 / 180.0;
  const double half = (90.0 - plunge) / 2.0 * rad;
  const double r = k.wulff ? kRadius * std::tan(half) : kRadius * std::sqrt(2.0) * std::sin(half);
  const double a = (azimuth + (k.upper ? 180.0 : 0.0)) * rad;
  return {static_cast<float>(kCentre + r * std::sin(a)), static_cast<float>(kCentre - r * std::cos(a))};
}

// A line of a plane (dip, dip direction) at a rake from the strike (dip direction - 90).
inline void LineInPlane(float dip, float dir, float rake, float& plunge, float& azimuth) {
  const double rad = 3.14159265358979 / 180.0;
  const double s = (dir - 90) * rad, d = dir * rad, p = dip * rad, k = rake * rad;
  const double x = std::cos(k) * std::sin(s) + std::sin(k) * std::cos(p) * std::sin(d);
  const double y = std::cos(k) * std::cos(s) + std::sin(k) * std::cos(p) * std::cos(d);
  const double z = -std::sin(k) * std::sin(p);
  cOrvaneSub sub;
  sub.circ(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), plunge, azimuth);
}

// A 600 x 600 white picture with the net's outline (radius 250 about its middle) and whatever
// draw puts on it with a net drawer set to the kind of net, saved as BMP at path.
inline bool DrawNetPicture(const std::string& path, NetKind k, const std::function<void(cStereonet&)>& draw) {
  std::unique_ptr<Picture> pic = CreatePicture(kSide, kSide);
  pic->ScaleMode(vb::vbPixels);
  pic->AutoRedraw(true);
  pic->BackColor(vb::vbWhite);
  pic->DrawWidth(1);
  pic->Circle(kCentre, kCentre, kRadius, vb::vbBlack);
  cStereonet st;
  st.TransferPicture(pic.get());
  st.NetCx(kCentre);
  st.NetCy(kCentre);
  st.NetRadius(kRadius);
  st.PROJECTION(k.wulff);
  st.Hemisphere(k.upper);
  st.SymbolSize(3);
  if (draw) draw(st);
  return pic->SaveBMP(path);
}

// Mouse gestures on the digitiser's picture, in picture pixels.
struct Hand {
  frmDialog_DataDigitize& w;
  forms::PictureBox& pic() { return w.PicCtl(); }
  void Move(Pixel p) { pic().UserMouseMove(0, 0, p.x, p.y); }
  void Drag(Pixel p) { pic().UserMouseMove(forms::vbLeftButton, 0, p.x, p.y); }
  void Press(Pixel p) {
    Move(p);
    pic().UserMouseDown(forms::vbLeftButton, 0, p.x, p.y);
  }
  void Release(Pixel p) { pic().UserMouseUp(forms::vbLeftButton, 0, p.x, p.y); }
  void Click(Pixel p) {
    Press(p);
    Release(p);
  }
  // Press at a, drag in steps to b, release at b.
  void PressDragRelease(Pixel a, Pixel b, int steps = 4) {
    Press(a);
    for (int i = 1; i <= steps; ++i)
      Drag({a.x + (b.x - a.x) * float(i) / float(steps), a.y + (b.y - a.y) * float(i) / float(steps)});
    Release(b);
  }
};

}  // namespace digitizer_test
