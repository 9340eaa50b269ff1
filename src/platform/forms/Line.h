#pragma once
// A line control: a straight line from (X1, Y1) to (X2, Y2), in twips of its container, drawn
// in BorderColor, BorderWidth pixels wide, with a BorderStyle (vbSolid, vbDash, ...). It takes no
// input and no focus. Left, Top, Width and Height follow the end points (the bounding box).
#include "platform/forms/Control.h"

namespace forms {

class Line : public Control {
public:
  Line();
  const char* TypeName() const override { return "Line"; }
  bool CanFocus() const override { return false; }

  float X1() const { return x1_; }
  void X1(float v) { Points(v, y1_, x2_, y2_); }
  float Y1() const { return y1_; }
  void Y1(float v) { Points(x1_, v, x2_, y2_); }
  float X2() const { return x2_; }
  void X2(float v) { Points(x1_, y1_, v, y2_); }
  float Y2() const { return y2_; }
  void Y2(float v) { Points(x1_, y1_, x2_, v); }
  // Both end points in one step.
  void Points(float x1, float y1, float x2, float y2);

  Color BorderColor() const { return ForeColor(); }
  void BorderColor(Color c) { ForeColor(c); }
  int BorderWidth() const { return borderWidth_; }
  void BorderWidth(int v);
  int BorderStyle() const { return borderStyle_; }
  void BorderStyle(int v);

private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int borderWidth_ = 1;
  int borderStyle_ = 1;  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot
};

}  // namespace forms
