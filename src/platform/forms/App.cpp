/*
 * Keeps the program's identity and its single-instance lock in one process-wide state that the
 * static methods read and write. Init fills in the executable name, folder and command line; until
 * it runs, the folder and command line are empty. AcquireInstanceLock keeps a locked descriptor
 * open, which ReleaseInstanceLock, and so End, gives back.
 */
#include "platform/forms/App.h"

#include "platform/forms/InstanceHandOver.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#ifndef ORVANE_VERSION_MAJOR
// Only the major number is tested, so a build that defines it must define all three.
#define ORVANE_VERSION_MAJOR 0
#define ORVANE_VERSION_MINOR 1
#define ORVANE_VERSION_PATCH 0
#endif

namespace forms {

namespace {
struct State {
  std::string title = "Orvane";
  std::string exeName = "orvane";
  std::string path;
  std::string command;
  int major = ORVANE_VERSION_MAJOR, minor = ORVANE_VERSION_MINOR, revision = ORVANE_VERSION_PATCH;
  int lockFd = -1;
  bool prevInstance = false;
  std::function<void()> endLoop;
};
// Built on first use, so it is ready even for calls made during static initialisation.
State& S() {
  static State s;
  return s;
}
}  // namespace

void App::Init(int argc, const char* const* argv) {
  State& s = S();
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable link in /proc, the name the program was started by is made absolute against
  // the current folder.
  if (ec || exe.empty()) exe = fs::absolute(fs::path(argc > 0 && argv[0] ? argv[0] : "orvane"), ec);
  s.exeName = exe.stem().string();
  s.path = exe.parent_path().string();
  std::string cmd;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) cmd += ' ';
    cmd += '"';
    cmd += argv[i];
    cmd += '"';
  }
  s.command = cmd;
}

const std::string& App::Title() { return S().title; }
void App::Title(const std::string& v) { S().title = v; }
const std::string& App::EXEName() { return S().exeName; }
const std::string& App::Path() { return S().path; }
int App::Major() { return S().major; }
int App::Minor() { return S().minor; }
int App::Revision() { return S().revision; }
void App::Version(int major, int minor, int revision) {
  S().major = major;
  S().minor = minor;
  S().revision = revision;
}
const std::string& App::Command() { return S().command; }
void App::Command(const std::string& v) { S().command = v; }

std::string App::DefaultLockPath() {
  const std::string folder = InstanceHandOver::PrivateFolder();
  return folder.empty() ? "" : folder + "/Orvane.lock";
}

bool App::AcquireInstanceLock(const std::string& path) {
  State& s = S();
  // An own earlier lock must go first: flock treats a second descriptor on the same file as a
  // rival, even within one process.
  ReleaseInstanceLock();
  s.prevInstance = false;
  // A link in the lock's place is not followed: whatever it points at stays untouched.
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    s.prevInstance = true;
    return false;
  }
  s.lockFd = fd;
  return true;
}

void App::ReleaseInstanceLock() {
  State& s = S();
  if (s.lockFd >= 0) {
    ::flock(s.lockFd, LOCK_UN);
    ::close(s.lockFd);
    s.lockFd = -1;
  }
}

bool App::PrevInstance() { return S().prevInstance; }

void App::End() {
  // The lock is given back before the hook runs, so it is already free while the event loop winds
  // down.
  ReleaseInstanceLock();
  if (S().endLoop) S().endLoop();
}

void App::OnEnd(std::function<void()> endLoop) { S().endLoop = std::move(endLoop); }

std::string App::UserName() {
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return pw->pw_name;
  if (const char* u = std::getenv("USER")) return u;
  return "";
}

std::string App::ComputerName() {
  char buf[256] = {};
  // One byte less than the zeroed buffer keeps a closing zero even if a long name is cut.
  if (::gethostname(buf, sizeof buf - 1) != 0) return "";
  return buf;
}

}  // namespace forms
