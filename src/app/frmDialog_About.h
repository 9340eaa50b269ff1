#pragma once
// The About window: the program's name, version and the date of its own file, a fixed text
// block, OK and System Info.
#include "platform/forms/Form.h"

class frmDialog_About : public forms::Form {
 public:
  frmDialog_About();
  // The one function that creates every control of the window (the constructor calls it).
  void CreateControls();
  void StartSysInfo();

 private:
  void Form_Load();
};
