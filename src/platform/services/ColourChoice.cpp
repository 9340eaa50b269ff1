/*
 * Wraps the shared colour dialog so that a standard exception from it becomes a message box and a
 * false return instead of reaching the caller.
 */
#include "platform/services/ColourChoice.h"

#include <exception>

#include "platform/services/Services.h"

namespace Services {

bool ChooseColour(int initial, std::optional<int>& chosen, const std::string& title) {
  chosen.reset();
  try {
    chosen = colorDialog().Show(initial);
    return true;
  } catch (const std::exception& e) {
    MsgBox(std::string("The colour chooser could not be shown: ") + e.what(), vb::vbExclamation, title);
    return false;
  }
}

}  // namespace Services
