#pragma once
// A combo box. Style 0 (drop-down combo) and 1 (simple combo) have an editable text; style 2
// (drop-down list) shows only list entries.
//
// Text set from code: in styles 0 and 1 raises Change when the text differs, and selects the
// entry of exactly that text (without Click) or no entry; in style 2 a text that is an entry
// selects it (Click when ListIndex changes), any other text throws std::invalid_argument as the
// platform refused it. ListIndex set from code shows the entry's text (Change in styles 0/1 when
// it differs, before Click) and raises Click when it changes. A user pick (UserSelect) does the same.
// UserType types into the editable text (styles 0/1): Change per character, ListIndex follows.
#include <string>

#include "platform/forms/ListBase.h"

namespace forms {

class ComboBox : public ListBase {
public:
  const char* TypeName() const override { return "ComboBox"; }

  int Style() const { return style_; }
  void Style(int v);
  const std::string& Text() const { return text_; }
  void Text(const std::string& v);
  bool Locked() const { return locked_; }
  void Locked(bool v);

  Event<> Change;
  Event<> DropDown;
  Event<> Scroll;

  void UserType(const std::string& text);
  void UserDropDown() { DropDown(); }

protected:
  // A combo with an editable text keeps Home and End for the text.
  bool KeyMoves(int keyCode) const override {
    return style_ == 2 || (keyCode != vbKeyHome && keyCode != vbKeyEnd);
  }
  void ListIndexChanged() override;
  void DefaultKeyPress(int keyAscii) override;

private:
  void SetText(const std::string& v, bool raise);
  int style_ = 0;
  std::string text_;
  bool locked_ = false;
};

}  // namespace forms
