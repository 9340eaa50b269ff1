#pragma once
#include <string>

#include "platform/forms/Control.h"

namespace forms {

// A push button. Value(true) from code raises Click (the platform's way to press a button by code).
// Default and Cancel mark the buttons that Enter and Escape press on the form (Form::UserKeyEnter,
// Form::UserKeyEscape).
class CommandButton : public Control {
public:
  const char* TypeName() const override { return "CommandButton"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  bool Default() const { return default_; }
  void Default(bool v) { default_ = v; }
  bool Cancel() const { return cancel_; }
  void Cancel(bool v) { cancel_ = v; }
  int Style() const { return style_; }  // 0 standard, 1 graphical (BackColor shown)
  void Style(int v);
  bool Value() const { return false; }
  void Value(bool press);

protected:
  void DefaultKeyDown(int keyCode, int shift) override;  // Enter presses the button
  void DefaultKeyPress(int keyAscii) override;          // Space presses the button

private:
  std::string caption_;
  bool default_ = false, cancel_ = false;
  int style_ = 0;
};

}  // namespace forms
