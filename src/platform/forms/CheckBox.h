#pragma once
#include <string>

#include "platform/forms/Control.h"

namespace forms {

// A check box with Value vbUnchecked (0), vbChecked (1) or vbGrayed (2).
// Value set from code raises Click when the value changes. A user click turns 0 into 1 and any
// other value into 0, then raises Click.
class CheckBox : public Control {
public:
  const char* TypeName() const override { return "CheckBox"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  int Value() const { return value_; }
  void Value(int v);  // values outside 0..2 throw std::out_of_range
  int Alignment() const { return alignment_; }
  void Alignment(int v);
  int Style() const { return style_; }  // 0 standard, 1 graphical
  void Style(int v);

protected:
  void DefaultClick() override;
  void DefaultKeyPress(int keyAscii) override;  // Space toggles

private:
  void SetValue(int v, bool raise);
  std::string caption_;
  int value_ = vbUnchecked;
  int alignment_ = vbLeftJustify;
  int style_ = 0;
};

}  // namespace forms
