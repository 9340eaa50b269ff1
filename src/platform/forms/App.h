#pragma once
// The running program's own facts (the platform's App object): title, executable name and
// folder, version, command line, and whether another instance is already running.
//
// main() calls Init with its arguments once. Command() is the command line after the program
// name as the original platform handed it over: each argument enclosed in double quotes,
// separated by one blank (one file given to the program reads "\"/path/to/file.ovx\"").
//
// A second instance is recognised by a local lock file: AcquireInstanceLock locks it for the
// life of the process (or until ReleaseInstanceLock) and PrevInstance() is true when another
// process (or an earlier lock of this one) held it already.
#include <functional>
#include <string>
#include <vector>

namespace forms {

class App {
public:
  static void Init(int argc, const char* const* argv);

  static const std::string& Title();
  static void Title(const std::string& v);
  // The executable's name without folder and extension; its folder without a closing "/".
  static const std::string& EXEName();
  static const std::string& Path();
  static int Major();
  static int Minor();
  static int Revision();
  static void Version(int major, int minor, int revision);
  static const std::string& Command();
  static void Command(const std::string& v);

  // The default lock file: Orvane.lock in the user's private folder (InstanceHandOver), "" when
  // there is none.
  static std::string DefaultLockPath();
  // Locks path; false (and PrevInstance true) when another holder has it. A lock file that
  // cannot be created, or a link in its place, counts as no other instance.
  static bool AcquireInstanceLock(const std::string& path = DefaultLockPath());
  static void ReleaseInstanceLock();
  static bool PrevInstance();

  // Ends the program: releases the instance lock and runs what main() installed to end its
  // event loop (nothing is installed under tests).
  static void End();
  static void OnEnd(std::function<void()> endLoop);

  // The log-on name of the user and the computer's name, from the operating system; "" when
  // the system does not tell.
  static std::string UserName();
  static std::string ComputerName();
};

}  // namespace forms
