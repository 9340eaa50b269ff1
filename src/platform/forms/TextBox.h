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
// caret, and with Shift extend the selection from where it began (its anchor). The control
// characters of KeyPress work as in an edit box: 1 (Ctrl+A) selects all, 3 (Ctrl+C) copies the
// selection, 24 (Ctrl+X) cuts it, 22 (Ctrl+V) pastes over it, 26 (Ctrl+Z) is Undo; the clipboard
// is reached through a hook
// (SetClipboard; without one a clipboard private to the process).
//
// Undo: the box keeps its own one-step undo, as an edit box does. A run of typed characters, a
// Delete, a cut, a paste or a SelText from code is one step; Undo puts the text back as it was
// before the step, and a second Undo takes that back again. Text set from code empties it.
#include <functional>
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
  // Where the caret is: the end of the selection that moves with Shift and the keys (the start
  // of a selection made leftwards).
  int Caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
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

  // The box's own one-step undo (see above).
  bool CanUndo() const { return canUndo_; }
  void Undo();

  Event<> Change;

  // Types text as key strokes (see above). Each code point is one key stroke.
  void UserType(const std::string& text);
  // Replaces the whole text as a user edit would (paste over all, or a backend reporting the
  // widget's new text): raises Change when it differs.
  void UserSetText(const std::string& text);
  // Selects the characters from anchor to caret as a mouse drag does (caret is where the
  // pointer is); the caret alone when they are equal.
  void UserSelect(int anchor, int caret);
  // Pastes text over the selection as Ctrl+V does (one undo step).
  void UserPaste(const std::string& text);

  // Where Ctrl+C, Ctrl+X and Ctrl+V take and put their text; returns the previous hooks.
  struct ClipboardHooks {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  static ClipboardHooks SetClipboard(ClipboardHooks hooks);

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
  void ReplaceSelection(const std::string& v);
  // Records the text before a user edit as the undo step; a typing run records only its start.
  void BeginEdit(bool typing);
  int Anchor() const { return caretAtStart_ ? selStart_ + selLength_ : selStart_; }
  void Select(int anchor, int caret);
  std::string undoText_;
  int undoCaret_ = 0;
  bool canUndo_ = false, typingRun_ = false, caretAtStart_ = false;
  std::string text_;
  int selStart_ = 0, selLength_ = 0;
  bool locked_ = false, multiLine_ = false;
  int maxLength_ = 0;
  int alignment_ = vbLeftJustify;
  int borderStyle_ = 1;
};

}  // namespace forms
