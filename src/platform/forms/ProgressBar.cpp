/*
 * Keeps a progress value inside its range, clamping it again whenever an end changes.
 */
#include "platform/forms/ProgressBar.h"

#include <algorithm>

namespace forms {

void ProgressBar::Min(float v) {
  if (SetField(min_, v, Prop::Value)) Value(value_);
}

void ProgressBar::Max(float v) {
  if (SetField(max_, v, Prop::Value)) Value(value_);
}

void ProgressBar::Value(float v) {
  // Min may exceed Max, but std::clamp needs its bounds in order.
  SetField(value_, std::clamp(v, std::min(min_, max_), std::max(min_, max_)), Prop::Value);
}

void ProgressBar::Scrolling(int v) { SetField(scrolling_, v, Prop::State); }

}  // namespace forms
