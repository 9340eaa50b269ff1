#pragma once
#include "platform/forms/Control.h"

namespace forms {

// A progress bar. Value is kept within Min..Max (a value outside goes to the nearest end).
class ProgressBar : public Control {
public:
  const char* TypeName() const override { return "ProgressBar"; }
  bool CanFocus() const override { return false; }

  float Min() const { return min_; }
  void Min(float v);
  float Max() const { return max_; }
  void Max(float v);
  float Value() const { return value_; }
  void Value(float v);
  int Scrolling() const { return scrolling_; }  // 0 standard (blocks), 1 smooth
  void Scrolling(int v);

private:
  float min_ = 0, max_ = 100, value_ = 0;
  int scrolling_ = 0;
};

}  // namespace forms
