// The program itself, started as a user starts it (offscreen, in a fresh home): File > Exit
// ends the process and frees the single-instance lock, a second start ends at once while one
// runs, and the lock of a killed copy is taken over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class ProgramProcess : public ::testing::Test {
 protected:
  fs::path home;
  std::vector<pid_t> started;

  void SetUp() override {
    char templ[] = "/tmp/orvane_process_XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    home = templ;
    fs::create_directories(home / "config" / "Orvane");
    fs::create_directories(home / "run");
    ::chmod((home / "run").c_str(), 0700);
    // Not the first run: the options dialog that a first run opens stays shut.
    std::ofstream(home / "config" / "Orvane" / "Orvane.ini")
        << "[Orvane]\nStartup\\OrvanePath=" << home.string() << "\n";
  }
  void TearDown() override {
    for (pid_t pid : started) {
      if (::waitpid(pid, nullptr, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    }
    std::error_code ec;
    fs::remove_all(home, ec);
  }

  std::string LockPath() const { return (home / "run" / "Orvane.lock").string(); }

  // Starts the program; menu, when given, is the menu item it chooses once running.
  pid_t Start(const std::string& menu = "") {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      for (const char* drop : {"HOME=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM=",
                               "ORVANE_CHOOSE_MENU="})
        if (v.rfind(drop, 0) == 0) goto skip;
      env.push_back(v);
    skip:;
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_RUNTIME_DIR=" + (home / "run").string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    if (!menu.empty()) env.push_back("ORVANE_CHOOSE_MENU=" + menu);
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = ORVANE_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    started.push_back(pid);
    return pid;
  }

  // The exit status of pid once it ends within the time given; -1 while it still runs.
  static int EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    int status = 0;
    do {
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < until);
    return -1;
  }

  // The process holding the lock file, from the kernel's table of locks (0 when none): read,
  // not tried, so that the test never takes the lock from a copy that is starting.
  pid_t LockHolder() const {
    struct stat st {};
    if (::stat(LockPath().c_str(), &st) != 0) return 0;
    std::ifstream locks("/proc/locks");
    std::string line;
    const std::string inode = ":" + std::to_string(st.st_ino);
    while (std::getline(locks, line)) {
      std::istringstream in(line);
      std::string number, kind, mode, access, pid, device;
      in >> number >> kind >> mode >> access >> pid >> device;
      if (kind == "FLOCK" && device.size() > inode.size() &&
          device.compare(device.size() - inode.size(), inode.size(), inode) == 0)
        return static_cast<pid_t>(std::stol(pid));
    }
    return 0;
  }
  bool LockHeld() const { return LockHolder() != 0; }
  // Waits until a started copy holds the lock (it is up and running).
  bool LockHeldWithin(std::chrono::milliseconds limit) const {
    const auto until = Clock::now() + limit;
    do {
      if (LockHeld()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < until);
    return false;
  }
};

// Start-up may be slow on a loaded machine; the program ends 2 s after its Exit at most.
constexpr std::chrono::milliseconds kStartUp{20000};

TEST_F(ProgramProcess, ExitThroughTheMenuEndsTheProcessAndFreesTheLock) {
  const pid_t pid = Start("mnuFileExit");
  ASSERT_GT(pid, 0);
  EXPECT_EQ(EndsWithin(pid, kStartUp), 0);
  EXPECT_FALSE(LockHeld());
  // The next start runs (it does not end at once).
  const pid_t next = Start();
  ASSERT_TRUE(LockHeldWithin(kStartUp));
  EXPECT_EQ(EndsWithin(next, std::chrono::milliseconds(1500)), -1);
}

TEST_F(ProgramProcess, ASecondStartEndsWhileOneRunsAndAKilledCopysLockIsTakenOver) {
  const pid_t first = Start();
  ASSERT_GT(first, 0);
  ASSERT_TRUE(LockHeldWithin(kStartUp));
  // The second copy tells the user (its question is answered) and ends; the first runs on.
  const pid_t second = Start("mnuFileExit");
  EXPECT_EQ(EndsWithin(second, kStartUp), 0);
  EXPECT_EQ(EndsWithin(first, std::chrono::milliseconds(0)), -1);
  EXPECT_EQ(LockHolder(), first);

  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  const pid_t third = Start();
  ASSERT_TRUE(LockHeldWithin(kStartUp));
  EXPECT_EQ(LockHolder(), third);
  EXPECT_EQ(EndsWithin(third, std::chrono::milliseconds(1500)), -1);
}

}  // namespace
