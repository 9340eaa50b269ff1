#pragma once
// A menu item of a form: top-level menus have no parent menu; items sit under their ParentMenu
// in creation order (Form::Menus lists the form's menu tree). A Caption of "-" is a separator.
// Menu items may form control arrays (Form::LoadControl adds an element after the highest one
// in the same parent menu, as a recent-files list grows).
// UserClick (the user chooses the item, or presses its Shortcut) raises Click when the item and
// all its parents are enabled and visible. Checked set from code raises no event.
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

class Menu : public Control {
public:
  const char* TypeName() const override { return "Menu"; }
  bool CanFocus() const override { return false; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  bool Checked() const { return checked_; }
  void Checked(bool v);
  // Shortcut text such as "Ctrl+O", "F5", "Shift+Del"; empty for none.
  const std::string& Shortcut() const { return shortcut_; }
  void Shortcut(const std::string& v);
  // The Window menu lists the MDI children when this is set.
  bool WindowList() const { return windowList_; }
  void WindowList(bool v) { windowList_ = v; }

  Menu* ParentMenu() const { return parentMenu_; }
  void ParentMenu(Menu* m) { parentMenu_ = m; }
  bool IsSeparator() const { return caption_ == "-"; }

  void UserClick() override;
  // The user chooses this item of the pop-up menu root: Click when the item and its parents
  // below root are enabled and visible (root itself may be hidden, as pop-up menus often are).
  void UserChooseIn(const Menu& root);

private:
  std::string caption_, shortcut_;
  bool checked_ = false, windowList_ = false;
  Menu* parentMenu_ = nullptr;
};

}  // namespace forms
