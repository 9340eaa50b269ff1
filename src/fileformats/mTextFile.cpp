#include "fileformats/mTextFile.h"

#include "platform/forms/Utf8.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <random>
#include <sstream>
#include <string_view>
#include <sys/stat.h>

namespace mTextFile {
std::u32string ToU32(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < text.size()) {
    if (utf8::Next(text, i, cp)) {
      out += cp;
    } else {
      out += U'\uFFFD';
      ++i;
    }
  }
  return out;
}

std::string FromU32(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) utf8::Append(out, cp);
  return out;
}

std::size_t CharCount(const std::string& text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string LeftChars(const std::string& text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == n) return text.substr(0, i);
      ++count;
    }
  }
  return text;
}

namespace {

// The text of UTF-16 bytes after their byte-order mark (little or big endian), as UTF-8; a unit
// that is no character (an unpaired surrogate, an odd last byte) becomes U+FFFD.
std::string DecodeUtf16(std::string_view bytes, bool little) {
  std::string out;
  out.reserve(bytes.size() / 2 + bytes.size() / 8);
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(little ? a | (b << 8) : (a << 8) | b);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
    utf8::Append(out, u);
  }
  if (i < bytes.size()) utf8::Append(out, 0xFFFD);
  return out;
}

// True for bytes that begin with a UTF-16 byte-order mark; little tells its order.
bool IsUtf16(std::string_view bytes, bool& little) {
  if (bytes.size() < 2) return false;
  little = bytes.substr(0, 2) == "\xFF\xFE";
  return little || bytes.substr(0, 2) == "\xFE\xFF";
}

}  // namespace

std::string Decode(const std::string& bytes) {
  bool little = false;
  if (IsUtf16(bytes, little)) return DecodeUtf16(std::string_view(bytes).substr(2), little);
  std::string s = bytes;
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  if (utf8::IsValid(s)) return s;
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    utf8::Append(out, utf8::FromWindows1252(b));
  }
  return out;
}

bool FitsWindows1252(const std::string& text) {
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < text.size()) {
    if (!utf8::Next(text, i, cp)) return false;
    if (utf8::ToWindows1252(cp) < 0) return false;
  }
  return true;
}

std::string Encode(const std::string& text) {
  if (!FitsWindows1252(text)) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < text.size()) {
    utf8::Next(text, i, cp);
    out += static_cast<char>(utf8::ToWindows1252(cp));
  }
  return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
    ++i;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

namespace {

// Reads a whole file into bytes (a std::string or a vector of char).
template <class Bytes, class Append>
bool ReadInto(const std::string& path, Bytes& bytes, Append append, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = errno == ENOENT ? "File not found" : std::strerror(errno);
    return false;
  }
  // Read in one piece at the size the file has now, then whatever follows (a file that grew,
  // or one whose size the system cannot tell).
  Bytes data;
  std::error_code ec;
  const auto size = std::filesystem::is_regular_file(path, ec)
                        ? std::filesystem::file_size(path, ec)
                        : std::uintmax_t{0};
  if (!ec && size > 0) {
    data.resize(static_cast<std::size_t>(size));
    in.read(data.data(), static_cast<std::streamsize>(size));
    data.resize(static_cast<std::size_t>(in.gcount()));
  }
  in.clear(in.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
  char chunk[65536];
  while (!in.bad() && in.read(chunk, sizeof chunk).gcount() > 0)
    append(data, chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    error = "The file could not be read";
    return false;
  }
  bytes = std::move(data);
  return true;
}

}  // namespace

bool ReadBytes(const std::string& path, std::string& bytes, std::string& error) {
  return ReadInto(
      path, bytes, [](std::string& b, const char* p, std::size_t n) { b.append(p, n); }, error);
}

bool FileText::Read(const std::string& path, std::string& error) {
  using Block = std::vector<char, forms::LargeBlockAllocator<char>>;
  Block bytes;
  const bool read = ReadInto(
      path, bytes,
      [](Block& b, const char* p, std::size_t n) { b.insert(b.end(), p, p + n); }, error);
  if (!read) return false;
  bytes_ = std::move(bytes);
  decoded_.clear();
  std::string_view view(bytes_.data(), bytes_.size());
  if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
  bool little = false;
  if (IsUtf16(view, little)) {
    decoded_ = DecodeUtf16(view.substr(2), little);
    text_ = decoded_;
  } else if (utf8::IsValid(view)) {
    text_ = view;
  } else {
    decoded_ = Decode(std::string(bytes_.data(), bytes_.size()));
    text_ = decoded_;
  }
  return true;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
  std::string bytes;
  if (!ReadBytes(path, bytes, error)) return false;
  lines = SplitLines(Decode(bytes));
  return true;
}

std::string SaveTarget(const std::string& path) {
  // Follows a chain of symbolic links to the file they name (relative links are read from the
  // link's own folder), so that the file is replaced and the links are kept.
  std::string target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(target.c_str(), buf.data(), buf.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) break;
    const std::string link(buf.data(), static_cast<std::size_t>(n));
    if (link[0] == '/') {
      target = link;
    } else {
      const std::size_t slash = target.find_last_of('/');
      target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
    }
  }
  return target;
}

bool IsReadOnly(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;  // no file yet: nothing to protect
  // No write permission for the user, or none for anybody (also for the superuser, who could
  // write through it, the file is marked as not to be changed).
  return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

namespace {

// True when a running process (this one too) has the file open, or when that cannot be told.
bool HeldOpen(const struct stat& file) {
  DIR* proc = ::opendir("/proc");
  if (!proc) return true;
  bool held = false;
  while (!held) {
    const dirent* p = ::readdir(proc);
    if (!p) break;
    if (p->d_name[0] < '0' || p->d_name[0] > '9') continue;
    const std::string fdFolder = std::string("/proc/") + p->d_name + "/fd";
    DIR* fds = ::opendir(fdFolder.c_str());
    if (!fds) continue;
    while (const dirent* f = ::readdir(fds)) {
      struct stat st;
      if (f->d_name[0] == '.' || ::stat((fdFolder + "/" + f->d_name).c_str(), &st) != 0) continue;
      if (st.st_dev == file.st_dev && st.st_ino == file.st_ino) {
        held = true;
        break;
      }
    }
    ::closedir(fds);
  }
  ::closedir(proc);
  return held;
}

// Whether a file name is one a save of `name` gives its temporary files, whole: "." name "."
// and the marker, then the six letters or digits that make it unique, then nothing, or the
// extension of a writer that needs one (".odt", ".xlsx"), or after ".odt" the zip library's own
// temporary beside the archive ("." and six more letters or digits). No other name is one, so a
// user's file that merely starts like one is never removed.
bool IsTemporaryName(const std::string& entry, const std::string& name) {
  const std::string head = "." + name + "." + kTemporaryMarker;
  const auto unique = [&entry](std::size_t at) {
    return entry.size() >= at + 6 &&
           std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(at), entry.begin() + static_cast<std::ptrdiff_t>(at) + 6,
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
  };
  if (entry.compare(0, head.size(), head) != 0 || !unique(head.size())) return false;
  const std::string rest = entry.substr(head.size() + 6);
  if (rest.empty() || rest == ".odt" || rest == ".xlsx") return true;
  return rest.size() == 11 && rest.compare(0, 5, ".odt.") == 0 && unique(head.size() + 6 + 5);
}

// Six letters or digits drawn at random.
std::string UniqueLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device rd;
  std::mt19937 gen(rd());
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
  std::string s(6, ' ');
  for (char& c : s) c = kLetters[pick(gen)];
  return s;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& linkOrPath) {
  // Only what an earlier save left: a temporary written since this save began is another
  // save's at work.
  struct timespec began;
  ::clock_gettime(CLOCK_REALTIME, &began);
  const std::string path = SaveTarget(linkOrPath);
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(dir))
    if (IsTemporaryName(e->d_name, name)) stale.push_back((slash == std::string::npos ? "" : folder) + e->d_name);
  ::closedir(dir);
  for (const auto& file : stale) {
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const bool older = st.st_mtim.tv_sec < began.tv_sec ||
                       (st.st_mtim.tv_sec == began.tv_sec && st.st_mtim.tv_nsec < began.tv_nsec);
    if (!older || HeldOpen(st)) continue;
    std::remove(file.c_str());
  }
}

std::string TemporaryPathBeside(const std::string& linkOrPath, const std::string& extension) {
  const std::string path = SaveTarget(linkOrPath);
  RemoveStaleTemporaries(path);
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = folder + "." + name + "." + kTemporaryMarker + UniqueLetters() + extension;
    struct stat st;
    if (::lstat(candidate.c_str(), &st) != 0 && errno == ENOENT) return candidate;
  }
  return std::string();
}

bool FlushToDisk(const std::string& path, int& errorNumber, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0;
  if (ok) {
    while (::fsync(fd) != 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
  }
  if (!ok) {
    errorNumber = errno;
    error = std::strerror(errno);
  }
  if (fd >= 0) ::close(fd);
  return ok;
}

bool ReplaceWith(const std::string& temporary, const std::string& linkOrPath, int& errorNumber,
                 std::string& error) {
  const std::string path = SaveTarget(linkOrPath);
  // A read-only file is not replaced, though its folder would let a rename do it.
  if (IsReadOnly(path)) {
    errorNumber = EACCES;
    error = std::strerror(EACCES);
    std::remove(temporary.c_str());
    return false;
  }
  // The new bytes reach the disk before the rename makes them the file's (a no-op for a
  // temporary already flushed by WriteTemporaryPieces; the zip writers leave theirs unflushed).
  if (!FlushToDisk(temporary, errorNumber, error)) {
    std::remove(temporary.c_str());
    return false;
  }
  // Keep the permissions of the file being replaced.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) ::chmod(temporary.c_str(), st.st_mode & 07777);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    errorNumber = errno;
    error = std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

namespace {

// The process's file-creation mask. Reading it means setting it: the two calls are made under one
// lock, so writers on several threads (the graphics export prepares its files in parallel) never
// read the 0 another has set for a moment, nor leave it set.
mode_t ProcessUmask() {
  static std::mutex lock;
  const std::lock_guard<std::mutex> hold(lock);
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

}  // namespace

bool WriteTemporaryPieces(const std::string& linkOrPath, std::initializer_list<std::string_view> pieces,
                          std::string& temporaryOut, int& errorNumber, std::string& error) {
  errorNumber = 0;
  error.clear();
  temporaryOut.clear();
  const std::string path = SaveTarget(linkOrPath);
  if (IsReadOnly(path)) {
    errorNumber = EACCES;
    error = std::strerror(EACCES);
    return false;
  }
  RemoveStaleTemporaries(path);
  const std::size_t slash = path.find_last_of('/');
  std::string templ = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                      "." + (slash == std::string::npos ? path : path.substr(slash + 1)) + "." +
                      kTemporaryMarker + "XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  const int fd = ::mkstemp(buf.data());
  if (fd < 0) {
    errorNumber = errno;
    error = std::strerror(errno);
    return false;
  }
  const std::string temporary(buf.data());
  ::fchmod(fd, 0666 & ~ProcessUmask());
  bool ok = true;
  for (const std::string_view bytes : pieces) {
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (w < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      done += static_cast<std::size_t>(w);
    }
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (!ok) {
    errorNumber = errno;
    error = std::strerror(errno);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    errorNumber = errno;
    error = std::strerror(errno);
  }
  if (!ok) {
    std::remove(temporary.c_str());
    return false;
  }
  temporaryOut = temporary;
  return true;
}

bool WriteTemporaryFor(const std::string& linkOrPath, const std::string& bytes, std::string& temporaryOut,
                       int& errorNumber, std::string& error) {
  return WriteTemporaryPieces(linkOrPath, {bytes}, temporaryOut, errorNumber, error);
}

bool WriteAtomically(const std::string& path, const std::string& bytes, int& errorNumber, std::string& error) {
  std::string temporary;
  if (!WriteTemporaryFor(path, bytes, temporary, errorNumber, error)) return false;
  return ReplaceWith(temporary, path, errorNumber, error);
}

bool WriteVectorFile(const std::string& path, const std::string& text, bool svg, std::string& error) {
  // The text is tens of megabytes for a large data set: written as it stands (SVG) or once
  // encoded, then its line end, never joined into another copy.
  int number = 0;
  std::string encoded;
  if (!svg) encoded = Encode(text);
  std::string temporary;
  if (!WriteTemporaryPieces(path, {svg ? std::string_view(text) : std::string_view(encoded), "\r\n"}, temporary,
                            number, error))
    return false;
  return ReplaceWith(temporary, path, number, error);
}

}  // namespace mTextFile
