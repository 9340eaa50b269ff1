/*
 * Holds one process-wide pointer per service type and hands out the installed object, or a
 * built-in fallback when the pointer is null. The slot is looked up at each accessor call, so an
 * installation takes effect from the next call, while a reference taken earlier still names the
 * former object. Install returns the pointer it replaces, so nested installations must be undone
 * in reverse order.
 */
#include "platform/services/Services.h"

#include "platform/services/FakeBeep.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/FakeCursor.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeInputBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/FakePrinter.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/SystemClock.h"

namespace {

// A long task nobody sees and nobody cancels.
class QuietLongTask : public LongTask {
 public:
  void Begin(const std::string&, bool) override {}
  // True means "go on", so a run that checks the answer works through to its end.
  bool Progress(double) override { return true; }
  bool Poll() override { return true; }
  void NoWayBack() override {}
  void End() override {}
};

// The fallbacks answer without asking anyone. The printer fails: nothing is printed unless a
// real printer or a test's fake is installed.
struct Fallbacks {
  FakeMessageBox messageBox;
  FakeFileDialog fileDialog;
  FakeColorDialog colorDialog;
  FakeClipboard clipboard;
  MemorySettingsStore settings;
  FakePrinter printer;
  SystemClock clock;
  FakeCursor cursor;
  FakeBeep beep;
  FakeInputBox inputBox;
  QuietLongTask longTask;
  // Set while the shared fallbacks are being built, so no caller can get the printer before it is
  // told to fail.
  Fallbacks() { printer.Fail(true); }
};

Fallbacks& Fallback() {
  // Built on the first accessor call, even when a service is installed, because the accessors
  // evaluate their fallback argument before Get looks at the slot.
  static Fallbacks f;
  return f;
}

// One pointer for each T. The key is the interface type, so Install and the accessor must name the
// same T to meet in the same slot.
template <class T>
struct Slot {
  // Returns a reference to the pointer itself, which lets Swap assign through it.
  static T*& Current() {
    static T* current = nullptr;
    return current;
  }
};

// T is deduced from the pointer type of the Install overload, which is the interface and not the
// class of the object behind it.
template <class T>
T* Swap(T* s) {
  T* previous = Slot<T>::Current();
  Slot<T>::Current() = s;
  return previous;
}

// T is named by the caller because F is deduced as the fallback's concrete class; the result
// converts to the interface.
template <class T, class F>
T& Get(F& fallback) {
  T* s = Slot<T>::Current();
  return s ? *s : fallback;
}

}  // namespace

namespace Services {

MessageBox& messageBox() { return Get<MessageBox>(Fallback().messageBox); }
FileDialog& fileDialog() { return Get<FileDialog>(Fallback().fileDialog); }
ColorDialog& colorDialog() { return Get<ColorDialog>(Fallback().colorDialog); }
Clipboard& clipboard() { return Get<Clipboard>(Fallback().clipboard); }
SettingsStore& settings() { return Get<SettingsStore>(Fallback().settings); }
Printer& printer() { return Get<Printer>(Fallback().printer); }
Clock& clock() { return Get<Clock>(Fallback().clock); }
Cursor& cursor() { return Get<Cursor>(Fallback().cursor); }
Beep& beep() { return Get<Beep>(Fallback().beep); }
::InputBox& inputBox() { return Get<::InputBox>(Fallback().inputBox); }
LongTask& longTask() { return Get<LongTask>(Fallback().longTask); }

MessageBox* Install(MessageBox* s) { return Swap(s); }
FileDialog* Install(FileDialog* s) { return Swap(s); }
ColorDialog* Install(ColorDialog* s) { return Swap(s); }
Clipboard* Install(Clipboard* s) { return Swap(s); }
SettingsStore* Install(SettingsStore* s) { return Swap(s); }
Printer* Install(Printer* s) { return Swap(s); }
Clock* Install(Clock* s) { return Swap(s); }
Cursor* Install(Cursor* s) { return Swap(s); }
Beep* Install(Beep* s) { return Swap(s); }
::InputBox* Install(::InputBox* s) { return Swap(s); }
LongTask* Install(LongTask* s) { return Swap(s); }

}  // namespace Services
