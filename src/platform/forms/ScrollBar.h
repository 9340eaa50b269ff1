#pragma once
// Horizontal and vertical scroll bars (HScrollBar, VScrollBar share this model).
// Value set from code raises Change when it changes; values are kept within Min..Max (either
// may be the larger one), a value outside is brought to the nearest end.
// User input: UserScrollTo(v) drags the thumb (Scroll for each intermediate step given, then
// Change); UserLine(+1/-1) and UserPage(+1/-1) step by SmallChange or LargeChange (Change).
#include "platform/forms/Control.h"

namespace forms {

class ScrollBar : public Control {
public:
  int Min() const { return min_; }
  void Min(int v);
  int Max() const { return max_; }
  void Max(int v);
  int Value() const { return value_; }
  void Value(int v);
  int SmallChange() const { return small_; }
  void SmallChange(int v) { small_ = v; }
  int LargeChange() const { return large_; }
  void LargeChange(int v) { large_ = v; }

  Event<> Change;
  Event<> Scroll;

  void UserScrollTo(int v);
  void UserLine(int direction);
  void UserPage(int direction);

protected:
  ScrollBar() = default;
  void DefaultKeyDown(int keyCode, int shift) override;

private:
  int Clamp(int v) const;
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

}  // namespace forms
