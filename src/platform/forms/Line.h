#pragma once
// A line drawn on its container from (X1, Y1) to (X2, Y2), in twips of the container. It takes no
// input and no focus. Left, Top, Width and Height follow the line's bounding box, so a backend
// can place it like any other control.
#include "platform/forms/Control.h"

namespace forms {

class Line : public Control {
public:
  const char* TypeName() const override { return "Line"; }
  bool CanFocus() const override { return false; }

  int X1() const { return x1_; }
  void X1(int v) { x1_ = v; Bounds(); }
  int Y1() const { return y1_; }
  void Y1(int v) { y1_ = v; Bounds(); }
  int X2() const { return x2_; }
  void X2(int v) { x2_ = v; Bounds(); }
  int Y2() const { return y2_; }
  void Y2(int v) { y2_ = v; Bounds(); }
  void Points(int x1, int y1, int x2, int y2) {
    x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2;
    Bounds();
  }
  Color BorderColor() const { return ForeColor(); }
  void BorderColor(Color c) { ForeColor(c); }

private:
  void Bounds() {
    int l = x1_ < x2_ ? x1_ : x2_, t = y1_ < y2_ ? y1_ : y2_;
    Move(l, t, (x1_ < x2_ ? x2_ - x1_ : x1_ - x2_) + 15, (y1_ < y2_ ? y2_ - y1_ : y1_ - y2_) + 15);
  }
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace forms
