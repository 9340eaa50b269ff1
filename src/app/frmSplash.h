#pragma once
// The welcome window shown over the main frame while the program starts: the program's name,
// the user, the computer and the session number. It closes itself when it stops being the
// active window, and the first data worksheet that opens closes it too.
#include <string>

#include "platform/forms/Form.h"

namespace forms {
class Label;
}

class frmSplash : public forms::Form {
 public:
  frmSplash();
  // The one function that creates every control of the window (the constructor calls it).
  void CreateControls();
  forms::Label& lblSessionID() const;

  // The log-on name of the user and the computer's name ("" when the system does not tell).
  static std::string GetUser();
  static std::string GetComputer();

 private:
  void Form_Load();
};
