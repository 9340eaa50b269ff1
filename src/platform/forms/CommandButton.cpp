/*
 * Raises Click for a press from code, Enter or Space; no pressed state is stored, so Value(false)
 * does nothing.
 */
#include "platform/forms/CommandButton.h"

namespace forms {

void CommandButton::Caption(const std::string& v) { SetField(caption_, v, Prop::Caption); }
void CommandButton::Style(int v) { SetField(style_, v, Prop::State); }

void CommandButton::Value(bool press) {
  if (press) Click();
}

void CommandButton::DefaultKeyDown(int keyCode, int) {
  if (keyCode == vbKeyReturn) Click();
}

void CommandButton::DefaultKeyPress(int keyAscii) {
  if (keyAscii == ' ') Click();
}

}  // namespace forms
