/*
 * Keeps the entries, the current index and the index of the last added entry in step. Changes to
 * the list go through the EntryInserted and EntryRemoved hooks, so a derived class can keep
 * parallel data. Changes of the current entry run in a fixed order: store the index, notify,
 * ListIndexChanged, then Click, so a Click handler sees finished state.
 */
#include "platform/forms/ListBase.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace forms {

namespace {
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The casts matter: tolower is undefined for a negative char.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}
}  // namespace

void ListBase::CheckIndex(int i) const {
  if (i < 0 || i >= ListCount()) throw std::out_of_range(std::string(TypeName()) + " entry " + std::to_string(i));
}

const std::string& ListBase::List(int i) const {
  CheckIndex(i);
  return items_[static_cast<size_t>(i)].text;
}

void ListBase::List(int i, const std::string& text) {
  CheckIndex(i);
  items_[static_cast<size_t>(i)].text = text;
  Notify(Prop::Items);
}

long ListBase::ItemData(int i) const {
  CheckIndex(i);
  return items_[static_cast<size_t>(i)].data;
}

void ListBase::ItemData(int i, long v) {
  CheckIndex(i);
  items_[static_cast<size_t>(i)].data = v;
}

void ListBase::AddItem(const std::string& text, int index) {
  int at;
  // An explicit index wins over sorting, and ListCount() itself is allowed, meaning the end.
  if (index >= 0) {
    if (index > ListCount()) throw std::out_of_range(std::string(TypeName()) + " AddItem index " + std::to_string(index));
    at = index;
  } else if (sorted_) {
    // Equal texts go after those already there: adding "b" to "A", "B", "c" gives at = 2.
    auto it = std::upper_bound(items_.begin(), items_.end(), text,
                               [](const std::string& t, const Entry& e) { return LessNoCase(t, e.text); });
    at = static_cast<int>(it - items_.begin());
  } else {
    at = ListCount();
  }
  items_.insert(items_.begin() + at, Entry{text, 0});
  newIndex_ = at;
  // Keeps the same entry current: with 2 current, an insert at 1 makes it 3. At -1 nothing moves,
  // since at is never negative.
  if (listIndex_ >= at) ++listIndex_;
  EntryInserted(at);
  Notify(Prop::Items);
}

void ListBase::RemoveItem(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  // Tested after the erase but against the old index: with 3 current, removing 1 leaves 2,
  // removing 3 leaves -1.
  if (listIndex_ == index)
    listIndex_ = -1;
  else if (listIndex_ > index)
    --listIndex_;
  newIndex_ = -1;
  EntryRemoved(index);
  Notify(Prop::Items);
}

void ListBase::Clear() {
  // Runs from the last entry down, so each index still fits a parallel array that shrinks with
  // every call.
  for (int i = ListCount() - 1; i >= 0; --i) EntryRemoved(i);
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  Notify(Prop::Items);
}

// Unlike ListIndex(i), calls neither ListIndexChanged nor Click.
void ListBase::SetListIndexQuietly(int i) {
  if (i < -1 || i >= ListCount()) throw std::out_of_range(std::string(TypeName()) + " ListIndex " + std::to_string(i));
  if (listIndex_ == i) return;
  listIndex_ = i;
  Notify(Prop::Selection);
}

void ListBase::ListIndex(int i) {
  if (i < -1 || i >= ListCount()) throw std::out_of_range(std::string(TypeName()) + " ListIndex " + std::to_string(i));
  if (listIndex_ == i) return;
  listIndex_ = i;
  Notify(Prop::Selection);
  ListIndexChanged();
  Click();
}

void ListBase::UserSelect(int i) {
  if (!AcceptsInput()) return;
  CheckIndex(i);
  if (CanFocus() && TabStop()) TakeFocus();
  if (listIndex_ != i) {
    listIndex_ = i;
    Notify(Prop::Selection);
    ListIndexChanged();
  }
  // Raised even when the entry was already current, unlike a change from code or by key.
  Click();
}

void ListBase::DefaultKeyDown(int keyCode, int) {
  const int n = ListCount();
  if (n == 0 || !KeyMoves(keyCode)) return;
  int i = listIndex_;
  switch (keyCode) {
    case vbKeyUp: i = i < 0 ? 0 : i - 1; break;
    // With nothing current this gives -1 + 1 = 0, the first entry.
    case vbKeyDown: i = i + 1; break;
    case vbKeyPageUp: i = i < 0 ? 0 : i - PageRows(); break;
    case vbKeyPageDown: i = i < 0 ? 0 : i + PageRows(); break;
    case vbKeyHome: i = 0; break;
    case vbKeyEnd: i = n - 1; break;
    default: return;
  }
  // A page past the end stops at the last entry: 10 entries, 5 current, a page of 8 gives 13,
  // clamped to 9.
  i = std::clamp(i, 0, n - 1);
  if (i == listIndex_) return;
  listIndex_ = i;
  Notify(Prop::Selection);
  ListIndexChanged();
  Click();
}

}  // namespace forms
