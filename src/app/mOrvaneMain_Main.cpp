/*
 * Starts the program and owns its two top-level windows, the main frame and the welcome window.
 * Main draws a session number, loads the frame, shows the welcome window over it and then opens a
 * file named on the command line. The small functions before it turn raw input into usable values,
 * and the accessors hand out a window only while it is loaded. EndMain destroys both windows.
 */
#include "app/mOrvaneMain_Main.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "app/frmMDIOrvane.h"
#include "app/frmSplash.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/App.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Label.h"
#include "platform/forms/RuntimeError.h"
#include "platform/services/Services.h"

namespace mOrvaneMain {

int SessionId = 0;

namespace {
std::unique_ptr<frmMDIOrvane> frame;
std::unique_ptr<frmSplash> splash;

// Does nothing when the window was never made or is already unloaded, so it can be called
// repeatedly. The object itself stays until the pointer is reset.
void CloseSplash() {
  if (splash && splash->IsLoaded()) splash->UnloadForm();
}
}  // namespace

// Expects the number 1.1 as formatted text and looks at its second character: "1.1" gives a point,
// while "1,1" or a text too short to tell gives a comma.
std::string DecimalSeparatorOf(const std::string& oneDotOne) {
  return oneDotOne.size() > 1 && oneDotOne[1] == '.' ? "." : ",";
}

// Maps r from 0 to 1 onto 1 to 32767. For example 0 gives 1 and 0.5 gives 16384; exactly 1 would
// give 32768 and is cut back to 32767.
int SessionIdOf(double r) {
  const int id = static_cast<int>(r * 32767) + 1;
  return id < 1 ? 1 : id > 32767 ? 32767 : id;
}

// A command shorter than three characters counts as no file. The length is tested before the
// quotes come off, so a quoted one-letter name still passes.
std::string CommandLinePath(const std::string& command) {
  if (command.size() < 3) return "";
  // The platform quotes each argument, and a desktop shell may have quoted the path already.
  std::string path = command;
  while (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  return path;
}

// An empty path stays empty, because Main reads that as no file given. If the path cannot be made
// absolute, it is returned unchanged.
std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  return ec ? path : whole.lexically_normal().string();
}

frmMDIOrvane* MainFrame() { return frame && frame->IsLoaded() ? frame.get() : nullptr; }
frmSplash* Splash() { return splash && splash->IsLoaded() ? splash.get() : nullptr; }

void EndMain() {
  splash.reset();
  frame.reset();
}

void Main(const std::string& oneDotOne) {
  const std::string title = forms::App::EXEName() + "- mOrvaneMain.Main";
  try {
    // Seeded from the clock: seconds since midnight with their fractions.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The remainder is taken by the microseconds in a day, 24 * 3600 * 1000000 = 86400000000.
    std::mt19937_64 random(static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count() % 86400000000LL));
    SessionId = SessionIdOf(std::uniform_real_distribution<double>(0.0, 1.0)(random));
    DecimalSeparator = DecimalSeparatorOf(oneDotOne);

    splash.reset();
    frame = std::make_unique<frmMDIOrvane>();
    // Set before LoadForm so that a data worksheet shown at any later moment finds it. While there
    // is no welcome window yet, CloseSplash simply returns.
    frame->onDataSheetShown = [] { CloseSplash(); };
    frame->LoadForm();
    if (!frame->IsLoaded()) return;  // a second copy of the program ends here

    frame->MousePointer(forms::vbHourglass);
    splash = std::make_unique<frmSplash>();
    splash->lblSessionID().Caption("Session ID          : " + std::to_string(SessionId));
    splash->Show();
    frame->MousePointer(forms::vbDefault);

    const std::string path = AbsolutePath(CommandLinePath(forms::App::Command()));
    // Without a file the welcome window stays up, until it loses activation, a key closes it or a
    // data worksheet is shown.
    if (path.empty()) return;
    // Every file File > Open reads opens from the command line too; one that cannot be read
    // says why. Either way the start is over: the welcome window goes.
    frame->LaunchFileName(path);
    CloseSplash();
  } catch (const forms::RuntimeError& e) {
    // A missing file ends the start without a message here, whereas error 76 and the remaining
    // errors are reported.
    if (e.Number() == forms::RuntimeError::kFileNotFound) return;
    if (e.Number() == 76) {
      Services::MsgBox("File not found \r\nThe file might have been shifted to another location or removed.",
                       vb::vbExclamation, title);
      return;
    }
    Services::MsgBox("An unexpected error occurred while starting the application. \r\nNumber: " +
                         std::to_string(e.Number()) + "\r\nDescription: " + e.Description(),
                     vb::vbExclamation, title);
  } catch (const std::exception& e) {
    Services::MsgBox("An unexpected error occurred while starting the application. \r\nNumber: 0\r\nDescription: " +
                         std::string(e.what()),
                     vb::vbExclamation, title);
  }
}

}  // namespace mOrvaneMain
