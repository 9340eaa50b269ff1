/*
 * Keeps the text and the selected entry in step from whichever side changes. Text and typing set
 * the text first and then move the index quietly, while a change of ListIndex comes back through
 * ListIndexChanged to rewrite the text.
 */
#include "platform/forms/ComboBox.h"

#include <stdexcept>

#include "platform/forms/TextBox.h"

namespace forms {

void ComboBox::Style(int v) { SetField(style_, v, Prop::State); }
void ComboBox::Locked(bool v) { SetField(locked_, v, Prop::State); }

void ComboBox::SetText(const std::string& v, bool raise) {
  if (text_ == v) return;
  text_ = v;
  Notify(Prop::Text);
  if (raise && style_ != 2) Change();
}

void ComboBox::Text(const std::string& v) {
  int match = -1;
  for (int i = 0; i < ListCount(); ++i)
    if (items_[static_cast<size_t>(i)].text == v) {
      match = i;
      break;
    }
  if (style_ == 2) {
    // In style 2 an empty text with no matching entry clears the selection: match stays -1 and
    // goes to ListIndex.
    if (match < 0 && !v.empty()) throw std::invalid_argument("text is not an entry of " + Name());
    ListIndex(match);
    return;
  }
  SetText(v, true);
  SetListIndexQuietly(match);
}

void ComboBox::ListIndexChanged() {
  const int i = ListIndex();
  SetText(i >= 0 ? List(i) : std::string(), true);
}

void ComboBox::UserType(const std::string& text) {
  if (style_ == 2) return;
  // Key code 0 carries just the character, which a KeyPress handler may replace or cancel before
  // DefaultKeyPress appends it.
  for (char32_t cp : TextBox::CodePoints(text)) UserKey(0, 0, TextBox::KeyAsciiForCodePoint(cp));
}

void ComboBox::DefaultKeyPress(int keyAscii) {
  if (style_ == 2 || locked_) return;
  std::string next;
  if (keyAscii == 8)
    next = TextBox::CharSubstr(text_, 0, TextBox::CharCount(text_) - 1);
  else if (keyAscii >= 32)
    next = text_ + TextBox::Utf8ForKeyAscii(keyAscii);
  else
    return;
  int match = -1;
  for (int j = 0; j < ListCount(); ++j)
    if (items_[static_cast<size_t>(j)].text == next) match = j;
  SetText(next, true);
  SetListIndexQuietly(match);
}

}  // namespace forms
