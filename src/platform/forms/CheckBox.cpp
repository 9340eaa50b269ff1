/*
 * Changes the value along two paths: code and the Space key go through Value, which raises Click
 * on a change, while a mouse click stores the new value silently.
 */
#include "platform/forms/CheckBox.h"

#include <stdexcept>

namespace forms {

void CheckBox::Caption(const std::string& v) { SetField(caption_, v, Prop::Caption); }
void CheckBox::Alignment(int v) { SetField(alignment_, v, Prop::State); }
void CheckBox::Style(int v) { SetField(style_, v, Prop::State); }

void CheckBox::Value(int v) {
  if (v < vbUnchecked || v > vbGrayed) throw std::out_of_range("check box value " + std::to_string(v));
  SetValue(v, true);
}

void CheckBox::SetValue(int v, bool raise) {
  if (SetField(value_, v, Prop::Value) && raise) Click();
}

// The click's Click event is raised by UserClick after this.
void CheckBox::DefaultClick() { SetValue(value_ == vbUnchecked ? vbChecked : vbUnchecked, false); }

// UserKeyPress raises no Click of its own, so this path must.
void CheckBox::DefaultKeyPress(int keyAscii) {
  if (keyAscii == ' ') Value(value_ == vbUnchecked ? vbChecked : vbUnchecked);
}

}  // namespace forms
