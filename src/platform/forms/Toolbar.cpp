/*
 * Keeps the buttons in a vector addressed by 1-based index or by key, and announces changes to
 * them with Prop::Items. A user click is filtered by the state and style of the button, then
 * updates the pressed values, and only then raises ButtonClick. Pictures are not stored in the
 * buttons: ButtonPicture looks up a button's Image name in the image list.
 */
#include "platform/forms/Toolbar.h"

#include <stdexcept>

namespace forms {

ToolbarButton& Toolbar::At(int index) {
  if (index < 1 || index > ButtonCount()) throw std::out_of_range("toolbar button " + std::to_string(index));
  return buttons_[static_cast<size_t>(index - 1)];
}

const ToolbarButton& Toolbar::At(int index) const {
  if (index < 1 || index > ButtonCount()) throw std::out_of_range("toolbar button " + std::to_string(index));
  return buttons_[static_cast<size_t>(index - 1)];
}

int Toolbar::AddButton(const ToolbarButton& b, int index) {
  // Only non-empty keys must be unique; any number of buttons may go without one.
  if (!b.Key.empty() && ButtonIndex(b.Key) != 0) throw std::invalid_argument("toolbar key " + b.Key + " in use");
  // A negative index appends: with three buttons, -1 becomes 4.
  if (index < 0) index = ButtonCount() + 1;
  if (index < 1 || index > ButtonCount() + 1) throw std::out_of_range("toolbar button " + std::to_string(index));
  buttons_.insert(buttons_.begin() + (index - 1), b);
  Notify(Prop::Items);
  return index;
}

void Toolbar::ButtonImage(int index, const std::string& v) {
  if (At(index).Image == v) return;
  At(index).Image = v;
  Notify(Prop::Items);
}

void Toolbar::ImageList(forms::ImageList* list) {
  if (imageList_ == list) return;
  imageList_ = list;
  Notify(Prop::Items);
}

// Without an image list the result is null and index is not checked.
const ::Picture* Toolbar::ButtonPicture(int index) const {
  return imageList_ ? imageList_->Image(At(index).Image) : nullptr;
}

void Toolbar::RemoveButton(int index) {
  // Throws for a bad index before the vector is touched.
  At(index);
  buttons_.erase(buttons_.begin() + (index - 1));
  Notify(Prop::Items);
}

const ToolbarButton& Toolbar::Button(int index) const { return At(index); }

const ToolbarButton& Toolbar::Button(const std::string& key) const {
  const int i = ButtonIndex(key);
  if (i == 0) throw std::out_of_range("no toolbar button " + key);
  return At(i);
}

int Toolbar::ButtonIndex(const std::string& key) const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].Key == key) return static_cast<int>(i) + 1;
  // 0 can stand for "not found" because indexes start at 1.
  return 0;
}

void Toolbar::ButtonValue(int index, int value) { SetField(At(index).Value, value, Prop::Items); }
void Toolbar::ButtonEnabled(int index, bool v) { SetField(At(index).Enabled, v, Prop::Items); }
void Toolbar::ButtonVisible(int index, bool v) { SetField(At(index).Visible, v, Prop::Items); }
void Toolbar::ButtonCaption(int index, const std::string& v) { SetField(At(index).Caption, v, Prop::Items); }
void Toolbar::ButtonToolTipText(int index, const std::string& v) { SetField(At(index).ToolTipText, v, Prop::Items); }

void Toolbar::UserClickButton(int index) {
  if (!AcceptsInput()) return;
  ToolbarButton& b = At(index);
  // Separators and placeholders only fill space, so a click on one is ignored like a click on a
  // disabled or hidden button.
  if (!b.Enabled || !b.Visible || b.Style == tbrSeparator || b.Style == tbrPlaceholder) return;
  if (b.Style == tbrCheck) {
    b.Value = b.Value == tbrPressed ? tbrUnpressed : tbrPressed;
    Notify(Prop::Items);
  } else if (b.Style == tbrButtonGroup) {
    // The group runs between separators; pressing one releases the others.
    int first = index, last = index;
    while (first > 1 && At(first - 1).Style == tbrButtonGroup) --first;
    while (last < ButtonCount() && At(last + 1).Style == tbrButtonGroup) ++last;
    // The loops above stop at a button of another style or at an end of the bar. If buttons 2 to 4
    // form a group, clicking 3 presses it and releases 2 and 4.
    for (int i = first; i <= last; ++i) At(i).Value = i == index ? tbrPressed : tbrUnpressed;
    Notify(Prop::Items);
  }
  // Raised after the values are updated, so a handler reads the new state.
  ButtonClick(index);
}

}  // namespace forms
