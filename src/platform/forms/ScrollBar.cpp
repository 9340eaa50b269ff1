/*
 * Keeps value_ between the two ends of the range and decides which events follow a move. A new
 * value passes through Clamp and SetField, and events are raised only when it differs from the old
 * one. A drag spans several calls, with dragStart_ remembered until the release.
 */
#include "platform/forms/ScrollBar.h"

#include <algorithm>

namespace forms {

// std::clamp needs its low bound first, so Min 10 with Max 0 is sorted to 0..10.
int ScrollBar::Clamp(int v) const { return std::clamp(v, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::Min(int v) {
  if (!SetField(min_, v, Prop::Value)) return;
  Value(value_);
}

void ScrollBar::Max(int v) {
  if (!SetField(max_, v, Prop::Value)) return;
  Value(value_);
}

void ScrollBar::Value(int v) {
  if (SetField(value_, Clamp(v), Prop::Value)) Change();
}

void ScrollBar::UserScrollTo(int v) {
  if (!AcceptsInput()) return;
  if (SetField(value_, Clamp(v), Prop::Value)) {
    Scroll();
    Change();
  }
}

void ScrollBar::UserDragThumb(int v) {
  if (!AcceptsInput()) return;
  if (!dragging_) {
    dragging_ = true;
    dragStart_ = value_;
  }
  if (SetField(value_, Clamp(v), Prop::Value)) Scroll();
}

void ScrollBar::UserReleaseThumb() {
  if (!dragging_) return;
  dragging_ = false;
  if (value_ != dragStart_) Change();
}

void ScrollBar::UserLine(int direction) {
  if (!AcceptsInput()) return;
  // The sign flips when Min is above Max, so direction 1 still heads towards Max.
  const int step = (min_ <= max_ ? 1 : -1) * (direction < 0 ? -small_ : small_);
  Value(value_ + step);
}

void ScrollBar::UserPage(int direction) {
  if (!AcceptsInput()) return;
  const int step = (min_ <= max_ ? 1 : -1) * (direction < 0 ? -large_ : large_);
  Value(value_ + step);
}

void ScrollBar::DefaultKeyDown(int keyCode, int) {
  switch (keyCode) {
    case vbKeyLeft:
    case vbKeyUp: UserLine(-1); break;
    case vbKeyRight:
    case vbKeyDown: UserLine(1); break;
    case vbKeyPageUp: UserPage(-1); break;
    case vbKeyPageDown: UserPage(1); break;
    case vbKeyHome: Value(min_); break;
    case vbKeyEnd: Value(max_); break;
    default: break;
  }
}

}  // namespace forms
