// Where the single-instance lock lives and how a second start hands its file over: a private
// folder (0700, ours, no link), a lock that never follows a link, and a path sent over the
// running copy's socket and answered.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/forms/App.h"
#include "platform/forms/InstanceHandOver.h"
#include "support/TempFolder.h"

using forms::App;
using forms::InstanceHandOver;
namespace fs = std::filesystem;

namespace {

// Sets (or, with nullopt, removes) an environment variable for the scope.
class ScopedEnv {
public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> old_;
};

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

class HandOver : public ::testing::Test {
protected:
  fs::path dir = testsupport::MakeTempFolder("orvane_handover_");
  ~HandOver() override {
    App::ReleaseInstanceLock();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(HandOver, WithoutARuntimeFolderTheLockLivesInAPrivateCacheFolder) {
  ScopedEnv run("XDG_RUNTIME_DIR", std::nullopt);
  ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
  const std::string lock = App::DefaultLockPath();
  EXPECT_EQ(lock, (dir / "cache" / "Orvane" / "Orvane.lock").string());
  EXPECT_TRUE(S_ISDIR(ModeOf((dir / "cache" / "Orvane").string())));
  EXPECT_EQ(ModeOf((dir / "cache" / "Orvane").string()) & 0777, 0700u);

  // A folder of ours left open to others is closed; one that is a link is not used.
  ::chmod((dir / "cache" / "Orvane").c_str(), 0755);
  EXPECT_EQ(App::DefaultLockPath(), lock);
  EXPECT_EQ(ModeOf((dir / "cache" / "Orvane").string()) & 0777, 0700u);
  fs::create_directories(dir / "elsewhere");
  fs::create_directories(dir / "linked");
  fs::create_directory_symlink(dir / "elsewhere", dir / "linked" / "Orvane");
  ScopedEnv linked("XDG_CACHE_HOME", (dir / "linked").string());
  EXPECT_EQ(InstanceHandOver::PrivateFolder(), "");
}

TEST_F(HandOver, ARuntimeFolderOpenToOthersIsNotUsed) {
  fs::create_directories(dir / "run");
  ::chmod((dir / "run").c_str(), 0700);
  ScopedEnv cache("XDG_CACHE_HOME", (dir / "cache").string());
  {
    ScopedEnv run("XDG_RUNTIME_DIR", (dir / "run").string());
    EXPECT_EQ(App::DefaultLockPath(), (dir / "run" / "Orvane.lock").string());
  }
  fs::create_directories(dir / "shared");
  ::chmod((dir / "shared").c_str(), 01777);
  fs::create_directory_symlink(dir / "run", dir / "runlink");
  for (const char* folder : {"shared", "runlink"}) {
    ScopedEnv run("XDG_RUNTIME_DIR", (dir / folder).string());
    EXPECT_EQ(App::DefaultLockPath(), (dir / "cache" / "Orvane" / "Orvane.lock").string()) << folder;
  }
}

TEST_F(HandOver, ALinkInTheLocksPlaceIsNeitherFollowedNorTakenForAnotherCopy) {
  const fs::path target = dir / "someone-elses-file";
  const fs::path lock = dir / "Orvane.lock";
  fs::create_symlink(target, lock);
  EXPECT_TRUE(App::AcquireInstanceLock(lock.string()));
  EXPECT_FALSE(App::PrevInstance());
  EXPECT_FALSE(fs::exists(target));  // nothing created through the link
  EXPECT_TRUE(fs::is_symlink(lock));
}

TEST_F(HandOver, APathSentIsReceivedAndAnswered) {
  const std::string socket = InstanceHandOver::SocketPathFor((dir / "Orvane.lock").string());
  EXPECT_EQ(socket, (dir / "Orvane.socket").string());
  // A socket left by an ended copy is replaced; any other file in its place is kept.
  ASSERT_GE(InstanceHandOver::Listen(socket), 0);  // never closed: an ended copy's socket
  const int fd = InstanceHandOver::Listen(socket);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(ModeOf(socket) & 0777, 0600u);

  const std::string names[] = {"/data/Site 1.ovx", "/data/été/Säntis #2.txt"};
  for (const std::string& name : names) {
    auto sent = std::async(std::launch::async, [&] { return InstanceHandOver::Send(socket, name, 5000); });
    std::vector<std::string> got;
    for (int i = 0; i < 500 && got.empty(); ++i) {
      got = InstanceHandOver::Receive(fd);
      if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(got, std::vector<std::string>{name});
    EXPECT_TRUE(sent.get()) << name;
  }
  // A path with a line end cannot be told from two; nothing listens after StopListening.
  EXPECT_FALSE(InstanceHandOver::Send(socket, "/a\n/b", 200));
  InstanceHandOver::StopListening(fd, socket);
  EXPECT_FALSE(fs::exists(socket));
  EXPECT_FALSE(InstanceHandOver::Send(socket, "/data/Site 1.ovx", 200));

  std::ofstream(dir / "plain.socket") << "x";
  EXPECT_EQ(InstanceHandOver::Listen((dir / "plain.socket").string()), -1);
  EXPECT_TRUE(fs::is_regular_file(dir / "plain.socket"));
}

TEST_F(HandOver, AConnectionThatSendsNoLineIsNotTaken) {
  const std::string socket = (dir / "Orvane.socket").string();
  const int fd = InstanceHandOver::Listen(socket);
  ASSERT_GE(fd, 0);
  const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
  ASSERT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::write(peer, "/no/end", 7), 7);
  ::shutdown(peer, SHUT_WR);
  EXPECT_TRUE(InstanceHandOver::Receive(fd).empty());
  ::close(peer);
  InstanceHandOver::StopListening(fd, socket);
}

}  // namespace
