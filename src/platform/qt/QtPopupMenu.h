// QtPopupMenu: shows a menu of a form as a pop-up menu (the popup handler the backend installs
// for Form::PopupMenu) and returns the item the user chose, nullptr when the menu was dismissed.
#pragma once

#include <optional>

namespace forms {
class Form;
class Menu;
}  // namespace forms
class QMenu;

class QtPopupMenu {
 public:
  static forms::Menu* Run(forms::Form& form, forms::Menu& menu, int flags, std::optional<float> x,
                          std::optional<float> y);
  // The pop-up menu being shown now (tests choose from it), nullptr when none.
  static QMenu* Current();
};
