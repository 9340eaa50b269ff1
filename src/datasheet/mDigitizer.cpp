#include "datasheet/mDigitizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

namespace mDigitizer {

int WholePixel(float y) { return static_cast<int>(mOrvaneMain::RoundHalfEven(y)); }

Net NetFromDrag(int mode, float pressX, int pressY, float x, float y, const Net& held) {
  Net n = held;
  switch (mode) {
    case 0:
      n.r = static_cast<float>(std::hypot(double(x) - n.cx, double(y) - n.cy));
      break;
    case 1:
      n.r = static_cast<float>(std::hypot(double(x) - pressX, double(y) - pressY));
      n.cx = x;
      n.cy = WholePixel(y);
      break;
    default:
      n.r = static_cast<float>(std::hypot(double(x) - pressX, double(y) - pressY) / 2.0);
      n.cx = pressX + (x - pressX) / 2.0f;
      n.cy = WholePixel(static_cast<float>(pressY + (double(y) - pressY) / 2.0));
      break;
  }
  return n;
}

bool InsideNet(const Net& net, float x, float y) {
  return std::hypot(double(x) - net.cx, double(y) - net.cy) <= double(net.r);
}

Step PointStep(int type, int sub, PointEvent e, int i) {
  using enum PointEvent;
  auto go = [](int next) { return Step{true, next, false}; };
  const Step done{true, 1, true};
  const Step none{false, i, false};
  switch (type) {
    case 0:  // two points of the great circle, then the line, then the slip sense
      if (e == Move) return i >= 1 && i <= 4 ? go(i) : none;
      if (e == Press && i == 1) return go(2);
      if (e == Release && i == 2) return sub == 0 ? done : go(3);
      if (e == Press && i == 3) return sub == 1 ? done : go(4);
      if (e == Release && i == 4 && sub == 2) return done;
      return none;
    case 1:  // the pole
    case 2:  // the line
      if (e == Move) return go(i);
      if (e == Press) return done;
      return none;
    case 3:  // focal plane 1, focal plane 2, the extensional quadrant
      if (e == Move) return i >= 1 && i <= 4 ? go(i) : none;
      if (e == Press && i == 1) return go(2);
      if (e == Release && i == 2) return go(3);
      if (e == Press && i == 3) return go(4);
      if (e == Release && i == 4) return done;
      return none;
    case 4:  // the pole, the movement plane, the slip sense
      if (e == Move) return i >= 1 && i <= 3 ? go(i) : none;
      if (e == Press && i == 1) return go(2);
      if (e == Release && i == 2) return go(3);
      if (e == Press && i == 3) return done;
      return none;
    case 5:  // the P axis, the T axis
      if (e == Move) return i >= 1 && i <= 2 ? go(i) : none;
      if (e == Press && i == 1) return go(2);
      if (e == Release && i == 2) return done;
      return none;
    default:
      return none;
  }
}

std::string TypeCode(int type, int sub) {
  switch (type) {
    case 0: return sub == 0 ? "4" : "1";
    case 1: return "4P";
    case 2: return "8";
    case 3: return "5";
    case 4: return "1";
    case 5: return "7";
    default: return "1";
  }
}

Orientation PoleOfPlane(cOrvaneSub& sub, Orientation plane) {
  DirectionCosines v{}, p{};
  sub.cart(plane.a, plane.b, v);
  sub.polevec(v, p);
  Orientation o;
  sub.circ(p, o.a, o.b);
  return o;
}

Orientation PlaneOfPole(cOrvaneSub& sub, Orientation pole) { return PoleOfPlane(sub, pole); }

Orientation CommonNormal(cOrvaneSub& sub, Orientation l1, Orientation l2) {
  DirectionCosines a{}, b{}, n{};
  sub.cart(l1.a, l1.b, a);
  sub.cart(l2.a, l2.b, b);
  sub.vec(a, b, n);
  Orientation o;
  sub.circ(n, o.a, o.b);
  return o;
}

Orientation ProjectIntoPlane(cOrvaneSub& sub, Orientation plane, Orientation line) {
  float angle = 0;
  Orientation o = line;
  sub.SetLineInPlane(plane.a, plane.b, line.a, line.b, o.a, o.b, angle);
  return o;
}

namespace {
float AngleToPole(cOrvaneSub& sub, Orientation line, Orientation plane) {
  DirectionCosines l{}, d{}, p{};
  sub.cart(line.a, line.b, l);
  sub.cart(plane.a, plane.b, d);
  sub.polevec(d, p);
  float angle = 0;
  sub.AngleVector(l, p, angle);
  return angle;
}
}  // namespace

std::string SideLetter(cOrvaneSub& sub, Orientation line, Orientation plane) {
  const float angle = AngleToPole(sub, line, plane);
  if (angle > 90.0f) return "N";
  if (angle < 90.0f) return "I";
  return "X";
}

std::string GreatCircleSlip(cOrvaneSub& sub, Orientation plane, Orientation line, Orientation cursor) {
  const std::string side = SideLetter(sub, cursor, plane);
  if (side == "X") return "XX";
  std::string d, s;
  DirectionCosines slip{};
  sub.FaultSlipVector(plane.a, plane.b, line.a, line.b, side + "X", d, s, slip);
  return d + s;
}

std::string QuadrantMechanism(cOrvaneSub& sub, Orientation planeA, Orientation planeB, Orientation cursor) {
  return SideLetter(sub, cursor, planeA) != SideLetter(sub, cursor, planeB) ? "N" : "I";
}

std::string TangentSlip(cOrvaneSub& sub, Orientation plane, Orientation slipLine, Orientation point) {
  DirectionCosines b{}, d{}, p{}, a{};
  sub.cart(point.a, point.b, b);
  sub.cart(plane.a, plane.b, d);
  sub.polevec(d, p);
  float a1 = 0, a2 = 0;
  sub.AngleVector(b, p, a1);
  sub.cart(slipLine.a, slipLine.b, a);
  sub.AngleVector(a, b, a2);
  if (a1 < 10.0f) return "X";
  return a1 < 90.0f && a2 < 90.0f ? "I" : "N";
}

std::string ReadoutNumber(float v) { return mOrvaneMain::RoundedToLocaleString(v, 2); }

std::string Readout(const std::string& label, Orientation o) {
  return label + ReadoutNumber(o.a) + " / " + ReadoutNumber(o.b);
}

std::string DigitizedId(int n, bool faultIdConstruction, const std::string& outcropCode,
                        const std::string& idPrefix) {
  const std::string& prefix = faultIdConstruction ? outcropCode : idPrefix;
  return prefix.empty() ? std::to_string(n) : prefix + "-" + std::to_string(n);
}

std::string TransferSlipSense(const std::string& code, const std::string& typeCode) {
  if (code.empty()) return "";
  if (code[0] == 'X' && typeCode == "1") return code.substr(code.size() - 1);
  return code.substr(0, 1);
}

std::string InvertedSlipCode(const std::string& code) {
  static const std::pair<const char*, const char*> kSwap[] = {
      {"NX", "IX"}, {"ND", "IS"}, {"NS", "ID"}, {"IX", "NX"}, {"ID", "NS"}, {"IS", "ND"}, {"I", "N"},
      {"N", "I"},   {"D", "S"},   {"S", "D"},   {"E", "C"},   {"C", "E"},   {"X", "E"}};
  for (const auto& [from, to] : kSwap)
    if (code == from) return to;
  return code;
}

CaptionRows ResultsColumnCaptions(const std::string& type, const std::string& format) {
  CaptionRows c;
  const char d = format.empty() ? '1' : format[0];
  auto plane = [d]() -> std::array<std::string, 2> {
    switch (d) {
      case '2': return {"Dip-Direction", "Dip angle"};
      case '3': return {"Strike (0-180\u00b0)", "Dip angle"};
      case '4': return {"Strike (0-360\u00b0)", "Dip angle"};
      default: return {"Dip angle", "Dip-Direction"};
    }
  };
  auto line = [d]() -> std::array<std::string, 2> {
    switch (d) {
      case '2': return {"Azimuth", "Plunge"};
      case '3': return {"Pitch", ""};
      case '4': return {"Rake", ""};
      default: return {"Plunge", "Azimuth"};
    }
  };
  // Axis captions: only d 1 and 2 have them; nullopt leaves the cells.
  auto axis = [](char dd) -> std::optional<std::array<std::string, 2>> {
    if (dd == '1') return std::array<std::string, 2>{"Plunge", "Azimuth"};
    if (dd == '2') return std::array<std::string, 2>{"Azimuth", "Plunge"};
    return std::nullopt;
  };
  auto row0 = [&c](const char* a, const char* b) { c[0] = {a, a, b, b}; };
  auto row1 = [&c](int at, const std::array<std::string, 2>& v) {
    c[1][at] = v[0];
    c[1][at + 1] = v[1];
  };
  if (type == "1") {
    row0("Fault plane", "Slip line");
    row1(0, plane());
    row1(2, line());
  } else if (type == "4" || type == "4P") {
    row0("Fracture plane", "");
    row1(0, plane());
    row1(2, {"", ""});
  } else if (type == "5") {
    row0("Focal plane 1", "Focal plane 2");
    row1(0, plane());
    row1(2, plane());
  } else if (type == "7") {
    row0("P axis", "T axis");
    if (auto a = axis(d)) {
      row1(0, *a);
      row1(2, *a);
    }
  } else if (type == "8") {
    row0("", "Axis");
    row1(0, {"", ""});
    row1(2, *axis(d == '1' ? '1' : '2'));
  } else {
    row0("Plane", "Line");
  }
  return c;
}

ViewportLayout LayoutViewport(int picW, int picH, int hValue, int vValue, int sideW, int sideH) {
  ViewportLayout l;
  l.frameWidth = sideW;
  l.frameHeight = sideH;
  const int usableW = sideW - kFrameMargin, usableH = sideH - kFrameMargin;
  if (picW <= 0 || picH <= 0) return l;
  const bool wide = picW > usableW, tall = picH > usableH;
  l.corner = wide && tall;
  if (!wide) l.frameWidth = picW;
  if (!tall) l.frameHeight = picH;
  l.hBar = wide;
  l.vBar = tall;
  const int roomH = tall ? kBar : 0, roomV = wide ? kBar : 0;
  l.hLeft = 0;
  l.hTop = l.frameHeight - kBar;
  l.hWidth = l.frameWidth - roomH;
  l.vLeft = l.frameWidth - kBar;
  l.vTop = 0;
  l.vHeight = l.frameHeight - roomV;
  l.hMax = std::max(0, picW - l.hWidth);
  l.vMax = std::max(0, picH - l.vHeight);
  l.hLarge = l.hMax / 100;
  l.vLarge = l.vMax / 100;
  l.picLeft = -std::min(std::max(hValue, 0), l.hBar ? l.hMax : 0);
  l.picTop = -std::min(std::max(vValue, 0), l.vBar ? l.vMax : 0);
  return l;
}

std::pair<int, int> ZoomedSize(int w, int h, float factor) {
  if (factor > 0)
    return {static_cast<int>(mOrvaneMain::RoundHalfEven(w * double(factor))),
            static_cast<int>(mOrvaneMain::RoundHalfEven(h * double(factor)))};
  const double f = -double(factor);
  return {static_cast<int>(mOrvaneMain::RoundHalfEven(w / f)),
          static_cast<int>(mOrvaneMain::RoundHalfEven(h / f))};
}

bool CanZoomIn(int w, int h) {
  const auto [nw, nh] = ZoomedSize(w, h, 1.5f);
  return static_cast<long long>(nw) * nh * 4 <= kImageLimit;
}

bool LargePicture(int w, int h) { return w > kZoomBound || h > kZoomBound; }

}  // namespace mDigitizer
