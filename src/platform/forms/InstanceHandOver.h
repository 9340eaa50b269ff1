#pragma once
// How a second start hands its file to the running program, and where both keep their lock.
//
// Both live in the user's private folder: the runtime folder (XDG_RUNTIME_DIR) when the system
// gives one, else Orvane in the user's cache folder, created 0700. A folder that is a link, that
// another user owns or that others may enter is not used.
//
// The running program listens on a Unix socket in that folder (SocketPathFor its lock). A second
// start connects, writes the absolute path of its file and a line end, and waits for the reply
// "OK" that the running program sends once it has taken the path; it then ends without a word.
// The running program takes a path only from a process of the same user.
#include <string>
#include <vector>

namespace forms {

class InstanceHandOver {
public:
  // The private folder ("" when none can be made safe).
  static std::string PrivateFolder();
  // The socket beside a lock file: its folder, its stem and ".socket".
  static std::string SocketPathFor(const std::string& lockPath);

  // Opens the listening socket at path (a socket left there by an ended copy is replaced);
  // returns its descriptor, non-blocking, or -1.
  static int Listen(const std::string& path);
  // Closes a listening socket and removes its file.
  static void StopListening(int fd, const std::string& path);
  // The paths handed over on the listening socket since the last call (each connection is
  // answered "OK" once its path is read); a connection from another user is refused.
  static std::vector<std::string> Receive(int fd);
  // Hands path to the program listening at socketPath; true when it answered that it took it.
  // A program that is still starting is given up to timeoutMs to listen and answer.
  static bool Send(const std::string& socketPath, const std::string& path, int timeoutMs = 5000);
};

}  // namespace forms
