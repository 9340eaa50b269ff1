/*
 * Decides whether a chosen menu item raises Click, by walking the parentMenu_ chain upward; one
 * disabled or hidden menu on the way blocks it.
 */
#include "platform/forms/Menu.h"
#include "platform/forms/Form.h"

namespace forms {

void Menu::Caption(const std::string& v) { SetField(caption_, v, Prop::Caption); }
void Menu::Checked(bool v) { SetField(checked_, v, Prop::State); }
void Menu::Shortcut(const std::string& v) { SetField(shortcut_, v, Prop::State); }

void Menu::UserClick() {
  // The commands of a closed form are gone with it.
  if (Parent() && !Parent()->IsLoaded()) return;
  for (const Menu* m = this; m; m = m->parentMenu_)
    if (!m->Enabled() || !m->Visible()) return;
  if (IsSeparator()) return;
  Click();
}

void Menu::UserChooseIn(const Menu& root) {
  // Stops before root, so root's own state is not tested. The item itself is.
  for (const Menu* m = this; m && m != &root; m = m->parentMenu_)
    if (!m->Enabled() || !m->Visible()) return;
  if (IsSeparator() || this == &root) return;
  Click();
}

}  // namespace forms
