/*
 * Holds the text as UTF-8 but counts caret, selection and length limit in code points, so edits
 * decode the text, splice it and encode it again. Key strokes arrive in DefaultKeyDown and
 * DefaultKeyPress; an edit there first calls BeginEdit to record the undo step and then
 * ReplaceSelection. New text of any origin ends in SetTextInternal, which places the caret and
 * raises Change. Selection moves end a typing run, so that the next typed character starts a new
 * undo step.
 */
#include "platform/forms/TextBox.h"

#include "platform/forms/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace forms {

namespace {

// Code points of a UTF-8 text; invalid bytes are taken one by one as Latin-1 characters.
std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length, and 0 marks a byte that cannot start one. For "é",
    // bytes C3 A9, n is 2 and the bits join as (3 << 6) | 0x29 = 0xE9.
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = n > 0 && i + static_cast<size_t>(n) <= s.size();
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; ok && k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(b);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

std::string Encode(const std::vector<char32_t>& v, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < v.size(); ++i) utf8::Append(out, v[i]);
  return out;
}

}  // namespace

std::u32string TextBox::CodePoints(const std::string& utf8) {
  const auto v = Decode(utf8);
  return std::u32string(v.begin(), v.end());
}

int TextBox::CharCount(const std::string& utf8) { return static_cast<int>(Decode(utf8).size()); }

std::string TextBox::CharSubstr(const std::string& utf8, int start, int count) {
  const auto v = Decode(utf8);
  const size_t from = static_cast<size_t>(std::clamp(start, 0, static_cast<int>(v.size())));
  // A negative count means the rest of the text.
  const size_t to = count < 0 ? v.size() : std::min(v.size(), from + static_cast<size_t>(count));
  return Encode(v, from, to);
}

int TextBox::KeyAsciiForCodePoint(char32_t cp) {
  // For example, U+20AC becomes 128, and Utf8ForKeyAscii turns 128 back into U+20AC; code points
  // outside the code page pass through unchanged.
  const int byte = utf8::ToWindows1252(cp);
  return byte >= 0 ? byte : static_cast<int>(cp);
}

std::string TextBox::Utf8ForKeyAscii(int keyAscii) {
  std::string out;
  if (keyAscii <= 0) return out;
  char32_t cp = static_cast<char32_t>(keyAscii);
  if (keyAscii < 256) cp = utf8::FromWindows1252(static_cast<unsigned char>(keyAscii));
  utf8::Append(out, cp);
  return out;
}

TextBox::TextBox() {
  ForeColor(vbWindowText);
  BackColor(vbWindowBackground);
}

namespace {
TextBox::ClipboardHooks& Hooks() {
  static TextBox::ClipboardHooks hooks;
  return hooks;
}
std::string& PrivateClipboard() {
  static std::string text;
  return text;
}
// Each hook falls back to the private clipboard on its own when it is empty.
std::string GetClipboard() { return Hooks().get ? Hooks().get() : PrivateClipboard(); }
void SetClipboardText(const std::string& t) {
  if (Hooks().set)
    Hooks().set(t);
  else
    PrivateClipboard() = t;
}
}  // namespace

TextBox::ClipboardHooks TextBox::SetClipboard(ClipboardHooks hooks) {
  ClipboardHooks previous = std::move(Hooks());
  Hooks() = std::move(hooks);
  return previous;
}

void TextBox::Text(const std::string& v) {
  // The undo state is cleared before the text is set, so a Change handler already sees CanUndo()
  // as false.
  canUndo_ = false;
  typingRun_ = false;
  SetTextInternal(v, 0);
}

void TextBox::BeginEdit(bool typing) {
  // Later strokes of a run keep the first record: typing "ab" after "x" stores "x" once, and one
  // Undo removes both letters.
  if (typing && typingRun_) return;
  undoText_ = text_;
  undoCaret_ = selStart_;
  canUndo_ = true;
  typingRun_ = typing;
}

void TextBox::Undo() {
  if (!canUndo_ || locked_) return;
  // The saved text is taken out first because the current text then replaces it. canUndo_ stays
  // true, which lets the next Undo swap the two back.
  std::string previous = std::move(undoText_);
  const int caret = undoCaret_;
  undoText_ = text_;
  undoCaret_ = selStart_;
  typingRun_ = false;
  SetTextInternal(std::move(previous), caret);
}

void TextBox::Select(int anchor, int caret) {
  const int n = CharCount(text_);
  anchor = std::clamp(anchor, 0, n);
  caret = std::clamp(caret, 0, n);
  selStart_ = std::min(anchor, caret);
  selLength_ = std::abs(caret - anchor);
  // selStart_ is always the left end, so this flag remembers which end moves. Select(5, 2) stores
  // start 2 and length 3 with the caret at 2.
  caretAtStart_ = caret < anchor;
  typingRun_ = false;
  Notify(Prop::Text);
}

void TextBox::UserSelect(int anchor, int caret) {
  if (!AcceptsInput()) return;
  Select(anchor, caret);
}

void TextBox::UserPaste(const std::string& text) {
  if (!AcceptsInput() || locked_) return;
  std::string t = text;
  // A single-line box takes only the first line, so "ab\r\ncd" pastes "ab".
  if (!multiLine_) {
    const size_t cut = t.find_first_of("\r\n");
    if (cut != std::string::npos) t.resize(cut);
  }
  BeginEdit(false);
  ReplaceSelection(t);
}

void TextBox::SetTextInternal(std::string v, int caret) {
  caretAtStart_ = false;
  const bool changed = v != text_;
  text_ = std::move(v);
  const int n = CharCount(text_);
  selStart_ = std::clamp(caret, 0, n);
  selLength_ = 0;
  if (!changed) {
    Notify(Prop::Text);
    return;
  }
  // Change comes last, so its handler sees the new text, caret and empty selection.
  Notify(Prop::Text);
  Change();
}

void TextBox::SelStart(int v) {
  typingRun_ = false;
  caretAtStart_ = false;
  const int n = CharCount(text_);
  selStart_ = std::clamp(v, 0, n);
  // The selection keeps its length as far as the text allows: with 5 characters and 4 selected,
  // SelStart(3) leaves 2.
  selLength_ = std::min(selLength_, n - selStart_);
  Notify(Prop::Text);
}

void TextBox::SelLength(int v) {
  typingRun_ = false;
  caretAtStart_ = false;
  const int n = CharCount(text_);
  selLength_ = std::clamp(v, 0, n - selStart_);
  Notify(Prop::Text);
}

std::string TextBox::SelText() const { return CharSubstr(text_, selStart_, selLength_); }

void TextBox::SelText(const std::string& v) {
  BeginEdit(false);
  ReplaceSelection(v);
}

void TextBox::ReplaceSelection(const std::string& v) {
  const auto all = Decode(text_);
  const size_t from = static_cast<size_t>(selStart_);
  const size_t to = from + static_cast<size_t>(selLength_);
  std::string insert = v;
  if (maxLength_ > 0) {
    // The selected characters are about to go, so they do not count. With MaxLength 5, four
    // characters and two of them selected, room is 5 - (4 - 2) = 3.
    const int room = maxLength_ - (static_cast<int>(all.size()) - selLength_);
    if (room <= 0) insert.clear();
    else if (CharCount(insert) > room) insert = CharSubstr(insert, 0, room);
  }
  std::string next = Encode(all, 0, from) + insert + Encode(all, to, all.size());
  SetTextInternal(std::move(next), selStart_ + CharCount(insert));
}

void TextBox::Locked(bool v) { SetField(locked_, v, Prop::State); }
void TextBox::Alignment(int v) { SetField(alignment_, v, Prop::State); }
void TextBox::BorderStyle(int v) { SetField(borderStyle_, v, Prop::State); }

void TextBox::UserSetText(const std::string& text) {
  if (!AcceptsInput() || locked_) return;
  // Unchanged text must not overwrite the recorded undo step.
  if (text != text_) BeginEdit(false);
  SetTextInternal(text, CharCount(text));
}

void TextBox::UserType(const std::string& text) {
  for (char32_t cp : Decode(text)) {
    int keyCode;
    // Both cases of a letter share the key code of the capital, so 'a' (97) gives 65; only a
    // capital also reports Shift.
    if (cp >= 'a' && cp <= 'z')
      keyCode = static_cast<int>(cp - 'a' + 'A');
    else if ((cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == ' ' || cp == 8 || cp == 13 || cp == 27)
      keyCode = static_cast<int>(cp);
    else
      keyCode = 0;  // a character without a key of its own on the reference layout
    const int shift = (cp >= 'A' && cp <= 'Z') ? vbShiftMask : 0;
    UserKey(keyCode, shift, KeyAsciiForCodePoint(cp));
  }
}

void TextBox::DefaultKeyDown(int keyCode, int shift) {
  const int n = CharCount(text_);
  const bool extend = (shift & vbShiftMask) != 0;
  // Moves the caret to c: with Shift the selection grows from its anchor, else it collapses.
  const auto moveTo = [&](int c) {
    // The anchor stays put while the caret moves: from 3, two Shift+Left strokes call Select(3, 2)
    // and then Select(3, 1). Select clamps a caret that would leave the text.
    if (extend)
      Select(Anchor(), c);
    else
      Select(c, c);
  };
  switch (keyCode) {
    case vbKeyDelete:
      if (locked_) return;
      if (selLength_ == 0 && selStart_ >= n) return;
      BeginEdit(false);
      typingRun_ = false;
      // With nothing selected, the character after the caret is selected so that ReplaceSelection
      // removes it.
      if (selLength_ == 0) selLength_ = 1;
      ReplaceSelection("");
      break;
    case vbKeyLeft:
      if (extend)
        moveTo(Caret() - 1);
      else
        moveTo(selLength_ > 0 ? selStart_ : std::max(0, selStart_ - 1));
      break;
    case vbKeyRight:
      if (extend)
        moveTo(Caret() + 1);
      else
        moveTo(selLength_ > 0 ? selStart_ + selLength_ : std::min(n, selStart_ + 1));
      break;
    case vbKeyHome: moveTo(0); break;
    case vbKeyEnd: moveTo(n); break;
    default: break;
  }
}

void TextBox::DefaultKeyPress(int keyAscii) {
  // These codes come before the lock check because selecting and copying also work in a locked
  // box; UserPaste and Undo test locked_ themselves.
  switch (keyAscii) {
    case 1:  // Ctrl+A
      Select(0, CharCount(text_));
      return;
    case 3:  // Ctrl+C
      if (selLength_ > 0) SetClipboardText(SelText());
      return;
    case 24:  // Ctrl+X
      if (selLength_ == 0) return;
      SetClipboardText(SelText());
      // A locked box still copies the selection but keeps its text.
      if (locked_) return;
      BeginEdit(false);
      ReplaceSelection("");
      return;
    case 22:  // Ctrl+V
      UserPaste(GetClipboard());
      return;
    case 26:  // Ctrl+Z
      Undo();
      return;
    default: break;
  }
  if (locked_) return;
  if (keyAscii == 8) {
    if (selLength_ == 0) {
      if (selStart_ == 0) return;
      // Recorded before selStart_ steps back, so Undo returns the caret to its place before the
      // deletion.
      BeginEdit(true);
      --selStart_;
      selLength_ = 1;
    } else {
      BeginEdit(true);
    }
    ReplaceSelection("");
    return;
  }
  if (keyAscii == 13 || keyAscii == 10) {
    if (multiLine_) {
      BeginEdit(true);
      ReplaceSelection("\r\n");
    }
    return;
  }
  // Of the remaining control characters only Tab is inserted.
  if (keyAscii < 32 && keyAscii != 9) return;
  BeginEdit(true);
  ReplaceSelection(Utf8ForKeyAscii(keyAscii));
}

}  // namespace forms
