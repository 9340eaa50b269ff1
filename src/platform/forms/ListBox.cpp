/*
 * Adds selection to the list: selected_ holds one 0 or 1 flag per entry, kept parallel to items_
 * by the insert and remove hooks. In single selection the flags follow ListIndex through
 * ListIndexChanged; in the multi-select modes they are set on their own.
 */
#include "platform/forms/ListBox.h"

#include <stdexcept>

namespace forms {

void ListBox::MultiSelect(int v) { SetField(multiSelect_, v, Prop::State); }
void ListBox::Style(int v) { SetField(style_, v, Prop::State); }

void ListBox::TopIndex(int v) {
  // The upper bound applies only when there are entries; otherwise 0 would be refused on an empty
  // list.
  if (v < 0 || (v >= ListCount() && ListCount() > 0)) throw std::out_of_range("list TopIndex " + std::to_string(v));
  if (SetField(topIndex_, v, Prop::Scroll)) Scroll();
}

bool ListBox::Selected(int i) const {
  if (i < 0 || i >= ListCount()) throw std::out_of_range("list entry " + std::to_string(i));
  return selected_[static_cast<size_t>(i)] != 0;
}

void ListBox::Selected(int i, bool v) {
  if (i < 0 || i >= ListCount()) throw std::out_of_range("list entry " + std::to_string(i));
  if (multiSelect_ == 0) {
    // Single selection: selecting an entry makes it current; deselecting the current clears it.
    if (v)
      ListIndex(i);
    else if (ListIndex() == i)
      ListIndex(-1);
    // ListIndex has already updated the flags through ListIndexChanged and raised Click if the
    // index changed.
    return;
  }
  char& s = selected_[static_cast<size_t>(i)];
  if ((s != 0) == v) return;
  s = v ? 1 : 0;
  Notify(Prop::Selection);
  Click();
}

int ListBox::SelCount() const {
  int n = 0;
  for (char s : selected_) n += s != 0;
  return n;
}

void ListBox::ListIndexChanged() {
  // In multi-select, moving the current entry must not wipe the user's selection.
  if (multiSelect_ != 0) return;
  std::fill(selected_.begin(), selected_.end(), 0);
  if (ListIndex() >= 0) selected_[static_cast<size_t>(ListIndex())] = 1;
}

void ListBox::EntryInserted(int at) { selected_.insert(selected_.begin() + at, 0); }

void ListBox::EntryRemoved(int at) {
  if (at < static_cast<int>(selected_.size())) selected_.erase(selected_.begin() + at);
}

void ListBox::UserSelect(int i) {
  if (!AcceptsInput()) return;
  if (i < 0 || i >= ListCount()) throw std::out_of_range("list entry " + std::to_string(i));
  if (multiSelect_ == 1) {
    // Flips between 0 and 1, so a second pick deselects.
    selected_[static_cast<size_t>(i)] ^= 1;
  } else if (multiSelect_ == 2) {
    std::fill(selected_.begin(), selected_.end(), 0);
    selected_[static_cast<size_t>(i)] = 1;
  }
  Notify(Prop::Selection);
  // Comes last because it raises Click, whose handler must see the new flags.
  ListBase::UserSelect(i);
}

}  // namespace forms
