/*
 * Keeps a line's end points and derives the control's box from them. The single-coordinate setters
 * in the header all go through Points.
 */
#include "platform/forms/Line.h"

#include <algorithm>
#include <cmath>

namespace forms {

Line::Line() {
  ForeColor(vbWindowText);
  Move(0, 0, TwipsPerPixel, TwipsPerPixel);
}

void Line::Points(float x1, float y1, float x2, float y2) {
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const auto r = [](float v) { return static_cast<int>(std::lround(v)); };
  const int left = r(std::min(x1, x2)), top = r(std::min(y1, y2));
  // One pixel is added so a vertical or horizontal line keeps a box: x1 = 100, x2 = 40 gives left
  // 40, width 60 + TwipsPerPixel.
  const int width = r(std::max(x1, x2)) - left + TwipsPerPixel, height = r(std::max(y1, y2)) - top + TwipsPerPixel;
  if (left == Left() && top == Top() && width == Width() && height == Height())
    Notify(Prop::Geometry);  // the box stays, the direction changed
  else
    Move(left, top, width, height);
}

void Line::BorderWidth(int v) { SetField(borderWidth_, std::max(1, v), Prop::State); }
void Line::BorderStyle(int v) { SetField(borderStyle_, v, Prop::State); }

}  // namespace forms
