// The program itself, started as a user starts it (offscreen, in a fresh home): File > Exit
// ends the process within 2 s and frees the single-instance lock, a second start ends at once
// while one runs (handing its file over), the lock of a killed copy is taken over, and a first
// run stores its folder at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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
  // The read end of the standard output of the last copy started with a menu item to choose.
  int output = -1;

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
    if (output >= 0) ::close(output);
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

  // Starts the program; menu, when given, is the menu item it chooses once running; file, when
  // given, is named on its command line, as typed in folder.
  pid_t Start(const std::string& menu = "", std::string file = "", const fs::path& folder = {}) {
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
    char* argv[] = {program.data(), file.empty() ? nullptr : file.data(), nullptr};
    // A copy that chooses a menu item tells on its standard output when it does.
    int pipeEnds[2] = {-1, -1};
    if (!menu.empty() && ::pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (pipeEnds[1] >= 0) ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    if (spawned != 0) {
      if (pipeEnds[0] >= 0) ::close(pipeEnds[0]);
      return -1;
    }
    if (pipeEnds[0] >= 0) {
      if (output >= 0) ::close(output);
      output = pipeEnds[0];
    }
    started.push_back(pid);
    return pid;
  }

  // When the copy started last with a menu item chose it, by its own word ("Choosing <item> at
  // <ns>", read from the steady clock both processes share); nothing when it does not say so
  // within the time given.
  std::optional<Clock::time_point> ChoosesWithin(const std::string& menu,
                                                 std::chrono::milliseconds limit) const {
    const auto until = Clock::now() + limit;
    const std::string said = "Choosing " + menu + " at ";
    std::string text;
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
      pollfd in{output, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
      if (::poll(&in, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
      char chunk[512];
      const ssize_t n = ::read(output, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;  // the copy ended without choosing
      text.append(chunk, static_cast<std::size_t>(n));
      const std::size_t at = text.find(said);
      const std::size_t end = at == std::string::npos ? at : text.find('\n', at);
      if (end != std::string::npos)
        return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
            std::chrono::nanoseconds(std::stoll(text.substr(at + said.size())))));
    }
    return std::nullopt;
  }

  // The exit status of pid once it ends by the time given; -1 while it still runs.
  static int EndsBy(pid_t pid, Clock::time_point until) {
    int status = 0;
    for (;;) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      const auto now = Clock::now();
      if (now >= until) return -1;
      std::this_thread::sleep_for(
          std::min<Clock::duration>(std::chrono::milliseconds(20), until - now));
    }
  }
  static int EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
    return EndsBy(pid, Clock::now() + limit);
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
constexpr std::chrono::milliseconds kExit{2000};

TEST_F(ProgramProcess, ExitThroughTheMenuEndsTheProcessAndFreesTheLock) {
  const pid_t pid = Start("mnuFileExit");
  ASSERT_GT(pid, 0);
  const std::optional<Clock::time_point> chosen = ChoosesWithin("mnuFileExit", kStartUp);
  ASSERT_TRUE(chosen) << "the program did not choose File > Exit";
  EXPECT_EQ(EndsBy(pid, *chosen + kExit), 0) << "the program still ran 2 s after File > Exit";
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

TEST_F(ProgramProcess, ASecondStartHandsItsFileOverAndEndsWithoutAWord) {
  const pid_t first = Start();
  ASSERT_GT(first, 0);
  ASSERT_TRUE(LockHeldWithin(kStartUp));
  fs::copy_file(fs::path(ORVANE_EXAMPLES) / "sample.ovx", home / "Site.ovx");
  // Named as typed in its folder. A message would wait for an answer nobody gives: the copy
  // ends only when the running one took its file.
  const pid_t second = Start("", "Site.ovx", home);
  EXPECT_EQ(EndsWithin(second, kStartUp), 0);
  EXPECT_EQ(EndsWithin(first, std::chrono::milliseconds(0)), -1);
  EXPECT_EQ(LockHolder(), first);
  EXPECT_TRUE(fs::is_socket(home / "run" / "Orvane.socket"));
}

TEST_F(ProgramProcess, AFirstRunStoresItsFolderEvenWhenKilled) {
  const fs::path ini = home / "config" / "Orvane" / "Orvane.ini";
  fs::remove(ini);
  fs::copy_file(fs::path(ORVANE_EXAMPLES) / "sample.ovx", home / "Site.ovx");
  const pid_t first = Start("", "Site.ovx", home);
  ASSERT_TRUE(LockHeldWithin(kStartUp));
  auto stored = [&] {
    std::ifstream in(ini);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("Startup\\OrvanePath=", 0) == 0 || line.rfind("OrvanePath=", 0) == 0) return true;
    return false;
  };
  const auto until = Clock::now() + kStartUp;
  while (!stored() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(stored()) << "the first run stored no folder";
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
}

}  // namespace
