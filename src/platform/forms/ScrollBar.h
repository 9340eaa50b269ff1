#pragma once
// Horizontal and vertical scroll bars (HScrollBar, VScrollBar share this model).
// Value set from code raises Change when it changes; values are kept within Min..Max (either
// may be the larger one), a value outside is brought to the nearest end.
// User input: UserDragThumb(v) is one position of a thumb drag (Scroll when the value moved),
// UserReleaseThumb() ends the drag (one Change when the value differs from where the drag
// began); UserScrollTo(v) is a whole drag to v (Scroll, then Change). UserLine(+1/-1) and
// UserPage(+1/-1) step by SmallChange or LargeChange and raise Change only, as the arrow keys,
// Page keys, Home and End do.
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
  void UserDragThumb(int v);
  void UserReleaseThumb();
  bool Dragging() const { return dragging_; }
  void UserLine(int direction);
  void UserPage(int direction);

protected:
  ScrollBar() = default;
  void DefaultKeyDown(int keyCode, int shift) override;

private:
  int Clamp(int v) const;
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
  bool dragging_ = false;
  int dragStart_ = 0;
};

}  // namespace forms
