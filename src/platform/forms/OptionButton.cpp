#include "platform/forms/OptionButton.h"

#include "platform/forms/Form.h"

namespace forms {

void OptionButton::Caption(const std::string& v) { SetField(caption_, v, Prop::Caption); }
void OptionButton::Style(int v) { SetField(style_, v, Prop::State); }

void OptionButton::Value(bool v) { SetValue(v, true); }

void OptionButton::SetValue(bool v, bool raise) {
  if (value_ == v) return;
  value_ = v;
  Notify(Prop::Value);
  if (!v) return;
  // The other buttons of the group (same container and tab) are released without an event.
  if (Form* f = Parent())
    for (Control* c : f->Controls()) {
      auto* o = dynamic_cast<OptionButton*>(c);
      if (!o || o == this || o->Container() != Container() || o->ContainerTab() != ContainerTab()) continue;
      if (o->value_) {
        o->value_ = false;
        o->Notify(Prop::Value);
      }
    }
  if (raise) Click();
}

// UserClick raises the Click after this.
void OptionButton::DefaultClick() { SetValue(true, false); }

}  // namespace forms
