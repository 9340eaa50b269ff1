#pragma once
// A text box.
//
// Text set from code raises Change once, and only when the text differs from what it was.
// SelStart and SelLength count characters (code points), not bytes; setting Text puts the caret
// at the start with nothing selected. Locked boxes take the focus and keys but not edits.
//
// UserType("ab") types each character as one key stroke: KeyDown, KeyPress (whose handler may
// replace or cancel the character), then the character replaces the selection (Change), KeyUp.
// Characters are passed to KeyPress as Windows-1252 codes where that code page has them (so "é"
// arrives as 233), otherwise as their Unicode code point. Backspace (8) in KeyPress deletes the
// selection or the character before the caret; Enter (13) and Escape (27) insert nothing unless
// MultiLine; the Delete key deletes in KeyDown's built-in handling; Left/Right/Home/End move the
// caret.
#include <string>

#include "platform/forms/Control.h"

namespace forms {

class TextBox : public Control {
public:
  TextBox();
  const char* TypeName() const override { return "TextBox"; }

  const std::string& Text() const { return text_; }
  void Text(const std::string& v);

  int SelStart() const { return selStart_; }
  void SelStart(int v);
  int SelLength() const { return selLength_; }
  void SelLength(int v);
  std::string SelText() const;
  // Replaces the selection with v (raises Change when the text changes); the caret ends after it.
  void SelText(const std::string& v);

  bool Locked() const { return locked_; }
  void Locked(bool v);
  int MaxLength() const { return maxLength_; }  // 0: no limit; counts characters
  void MaxLength(int v) { maxLength_ = v; }
  bool MultiLine() const { return multiLine_; }
  void MultiLine(bool v) { multiLine_ = v; }
  int Alignment() const { return alignment_; }
  void Alignment(int v);
  int BorderStyle() const { return borderStyle_; }
  void BorderStyle(int v);

  Event<> Change;

  // Types text as key strokes (see above). Each code point is one key stroke.
  void UserType(const std::string& text);
  // Replaces the whole text as a user edit would (paste over all, or a backend reporting the
  // widget's new text): raises Change when it differs.
  void UserSetText(const std::string& text);

  // Code helpers shared with other text-holding controls.
  static std::u32string CodePoints(const std::string& utf8);
  static int CharCount(const std::string& utf8);
  static std::string CharSubstr(const std::string& utf8, int start, int count = -1);
  static int KeyAsciiForCodePoint(char32_t cp);
  static std::string Utf8ForKeyAscii(int keyAscii);

protected:
  void DefaultKeyDown(int keyCode, int shift) override;
  void DefaultKeyPress(int keyAscii) override;

private:
  void SetTextInternal(std::string v, int caret);
  std::string text_;
  int selStart_ = 0, selLength_ = 0;
  bool locked_ = false, multiLine_ = false;
  int maxLength_ = 0;
  int alignment_ = vbLeftJustify;
  int borderStyle_ = 1;
};

}  // namespace forms
