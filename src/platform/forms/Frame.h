#pragma once
#include <string>

#include "platform/forms/Control.h"

namespace forms {

// A frame: a captioned container. Controls placed in it (Control::Container) move, show and
// hide with it. Events: Click, DblClick, mouse events.
class Frame : public Control {
public:
  const char* TypeName() const override { return "Frame"; }
  bool CanFocus() const override { return false; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  int BorderStyle() const { return borderStyle_; }
  void BorderStyle(int v);

private:
  std::string caption_;
  int borderStyle_ = 1;
};

}  // namespace forms
