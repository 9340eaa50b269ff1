#pragma once
#include <string>

#include "platform/forms/Control.h"

namespace forms {

// An option button. The option buttons that share a container (the form, a frame, a picture box
// or a tab) form one group: setting one to true sets the others false.
// Value(true) from code raises Click on that button when it was false (the others change without
// an event); Value(false) raises nothing. A user click sets it true and raises Click.
class OptionButton : public Control {
public:
  const char* TypeName() const override { return "OptionButton"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  bool Value() const { return value_; }
  void Value(bool v);
  int Style() const { return style_; }
  void Style(int v);

protected:
  void DefaultClick() override;

private:
  void SetValue(bool v, bool raise);
  std::string caption_;
  bool value_ = false;
  int style_ = 0;
};

}  // namespace forms
