/*
 * Passes a path from a second start of a program to the one already running, over a Unix socket in
 * a folder closed to other users. The running program calls Listen on the path from SocketPathFor,
 * Receive to collect what has come, and StopListening at the end. The second start calls Send,
 * which succeeds only once the other side has answered. One exchange is a path ended by a line
 * feed, answered by OK and a line feed.
 */
#include "platform/forms/InstanceHandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace forms {

namespace {

using Clock = std::chrono::steady_clock;

// The longest path taken from a second start: far more than any folder holds.
constexpr std::size_t kLongestPath = 64 * 1024;

// True when dir is a folder, no link, owned by this user and closed to every other user. With
// close, a folder of ours that others may enter is closed first.
bool PrivateToUs(const std::string& dir, bool close) {
  // The folder is opened once and then checked and changed through the descriptor, so both concern
  // the same folder even if the name is pointed elsewhere meanwhile. O_NOFOLLOW refuses a link as
  // the last part of the path.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
  // The mask 077 covers the rights of group and others: 0755 leaves 055 and needs closing, 0700
  // leaves 0.
  if (ok && (st.st_mode & 077) != 0) ok = close && ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return ok;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') return pw->pw_dir;
  return "";
}

bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  // A path as long as sun_path is refused too, since the ending zero needs a byte.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Never negative, because poll takes a negative timeout as waiting without end.
int MillisecondsLeft(Clock::time_point until) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Reads up to a line end within the time given; false when the line did not come whole.
bool ReadLine(int fd, std::string& line, Clock::time_point until) {
  // The deadline is a point in time, so a peer sending byte by byte cannot stretch the wait.
  // Whatever follows the line feed in the last chunk is dropped.
  line.clear();
  for (;;) {
    pollfd in{fd, POLLIN, 0};
    if (::poll(&in, 1, MillisecondsLeft(until)) <= 0) return false;
    char chunk[4096];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    line.append(chunk, static_cast<std::size_t>(n));
    if (const std::size_t end = line.find('\n'); end != std::string::npos) {
      line.resize(end);
      return true;
    }
    if (line.size() > kLongestPath) return false;
  }
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error instead of a SIGPIPE that would end the program.
    const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string InstanceHandOver::PrivateFolder() {
  // The runtime folder is taken only if already private and is never altered; the folder made
  // below the cache may have its rights tightened.
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run == '/' && PrivateToUs(run, false)) return run;
  std::string cache;
  if (const char* c = std::getenv("XDG_CACHE_HOME"); c && *c == '/') cache = c;
  else if (const std::string home = HomeFolder(); !home.empty()) cache = home + "/.cache";
  if (cache.empty()) return "";
  std::error_code ec;
  std::filesystem::create_directories(cache, ec);
  const std::string folder = cache + "/Orvane";
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
  return PrivateToUs(folder, true) ? folder : "";
}

std::string InstanceHandOver::SocketPathFor(const std::string& lockPath) {
  const std::filesystem::path lock(lockPath);
  // Beside the lock and with its stem: /run/a/app.lock gives /run/a/app.socket.
  return (lock.parent_path() / (lock.stem().string() + ".socket")).string();
}

int InstanceHandOver::Listen(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return -1;
  // Only a socket is replaced: the lock says that its program has ended.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) return -1;
    ::unlink(path.c_str());
  }
  // Non-blocking, so that the accept loop in Receive ends when nobody is waiting.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void InstanceHandOver::StopListening(int fd, const std::string& path) {
  // Takes the -1 of a failed Listen and then leaves the path alone.
  if (fd < 0) return;
  ::close(fd);
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(path.c_str());
}

std::vector<std::string> InstanceHandOver::Receive(int fd) {
  std::vector<std::string> paths;
  for (;;) {
    const int peer = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
      if (errno == EINTR) continue;
      break;  // nothing more waiting
    }
    ucred credentials{};
    socklen_t size = sizeof credentials;
    std::string line;
    // The user is compared before anything is read, so another user's connection costs no wait.
    // Each peer has one second to send its line.
    if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
        credentials.uid == ::getuid() &&
        ReadLine(peer, line, Clock::now() + std::chrono::seconds(1)) && !line.empty()) {
      paths.push_back(line);
      WriteAll(peer, "OK\n");
    }
    ::close(peer);
  }
  return paths;
}

bool InstanceHandOver::Send(const std::string& socketPath, const std::string& path, int timeoutMs) {
  sockaddr_un address;
  // A line feed ends the message, so a path containing one would arrive cut short.
  if (!AddressOf(socketPath, address) || path.empty() || path.find('\n') != std::string::npos) return false;
  // One deadline covers both the attempts to connect and the wait for the reply.
  const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int fd = -1;
  for (;;) {
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
    // Kept before close, which may overwrite errno.
    const int why = errno;
    ::close(fd);
    // A program that holds the lock but does not listen yet is still starting.
    if ((why != ENOENT && why != ECONNREFUSED && why != EAGAIN) || MillisecondsLeft(until) == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::string reply;
  const bool taken = WriteAll(fd, path + "\n") && ReadLine(fd, reply, until) && reply == "OK";
  ::close(fd);
  return taken;
}

}  // namespace forms
