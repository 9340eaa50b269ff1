// Services: the process-wide platform services.
//
// Every layer reaches the services through these accessors. main() installs the Qt
// implementations; tests install fakes with ScopedService. With nothing installed, each accessor
// returns a quiet fallback that asks nobody: the message box answers the default button, the
// dialogs and the input box cancel, the settings live in memory, the clipboard is private to the process, the
// printer fails, the clock tells the real time, and a long task shows nothing and never cancels.
#pragma once

#include "platform/services/Beep.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Clock.h"
#include "platform/services/ColorDialog.h"
#include "platform/services/Cursor.h"
#include "platform/services/FileDialog.h"
#include "platform/services/InputBox.h"
#include "platform/services/LongTask.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Printer.h"
#include "platform/services/SettingsStore.h"

namespace Services {
MessageBox& messageBox();
FileDialog& fileDialog();
ColorDialog& colorDialog();
Clipboard& clipboard();
SettingsStore& settings();
Printer& printer();
Clock& clock();
Cursor& cursor();
Beep& beep();
::InputBox& inputBox();
LongTask& longTask();

// Install a service (nullptr returns to the fallback); each returns the one installed before.
// The installed object is not owned and must outlive its installation.
MessageBox* Install(MessageBox* s);
FileDialog* Install(FileDialog* s);
ColorDialog* Install(ColorDialog* s);
Clipboard* Install(Clipboard* s);
SettingsStore* Install(SettingsStore* s);
Printer* Install(Printer* s);
Clock* Install(Clock* s);
Cursor* Install(Cursor* s);
Beep* Install(Beep* s);
::InputBox* Install(::InputBox* s);
LongTask* Install(LongTask* s);

// Shorthand for messageBox().Show(...).
inline int MsgBox(const std::string& prompt, int style = 0, const std::string& title = "") {
  return messageBox().Show(prompt, style, title);
}
// Shorthand for inputBox().Show(...): the typed text, "" on cancel.
inline std::string InputBox(const std::string& prompt, const std::string& title = "",
                            const std::string& defaultText = "") {
  return inputBox().Show(prompt, title, defaultText);
}
}  // namespace Services

// Installs a service for its lifetime and puts the previous one back.
//   FakeMessageBox box;  ScopedService<MessageBox> guard(box);
template <class T>
class ScopedService {
 public:
  explicit ScopedService(T& service) : previous_(Services::Install(&service)) {}
  ~ScopedService() { Services::Install(previous_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  T* previous_;
};
