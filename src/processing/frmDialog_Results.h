#pragma once
// The results window of the processing worksheet: a modeless report of the shown tab that can be
// edited, copied to the clipboard and saved as a text file in the folder named after the data file.
#include <string>

#include "platform/forms/Form.h"

class CommonDialog;
namespace forms {
class CommandButton;
class Frame;
class TextBox;
}  // namespace forms

class frmDialog_Results : public forms::Form {
 public:
  frmDialog_Results();

  // The data file's path, used by Save.
  void FilePathName(const std::string& v) { strFilePathName = v; }
  // The dialog Save shows (the main frame's); none: Save does nothing.
  CommonDialog* cdlOrvane = nullptr;

  forms::CommandButton &cmdCopy, &cmdSave, &cmdExit;
  forms::Frame& fraResults;
  forms::TextBox& txtResults;

  void cmdCopy_Click();
  void CmdSave_Click();
  void cmdExit_Click() { UnloadForm(); }
  void Form_Resize();

 private:
  std::string strFilePathName;
};
