#include "fileformats/mTextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace mTextFile {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 sequence at i; false when it is not valid UTF-8.
bool NextUtf8(const std::string& s, std::size_t& i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = 0;
  if (b0 < 0x80) {
    cp = b0;
    len = 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    cp = b0 & 0x1F;
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    cp = b0 & 0x0F;
    len = 3;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    cp = b0 & 0x07;
    len = 4;
  } else {
    return false;
  }
  if (i + len > s.size()) return false;
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return false;
  i += len;
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < s.size())
    if (!NextUtf8(s, i, cp)) return false;
  return true;
}

// The Windows-1252 byte of a character; -1 when it has none.
int Windows1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] != 0 && kHigh[k] == cp) return 0x80 + k;
  return -1;
}

}  // namespace

std::u32string ToU32(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < text.size()) {
    if (NextUtf8(text, i, cp)) {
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
  for (char32_t cp : text) AppendUtf8(out, cp);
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

std::string Decode(const std::string& bytes) {
  std::string s = bytes;
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  if (IsValidUtf8(s)) return s;
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t cp = b;
    if (b >= 0x80 && b <= 0x9F) cp = kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : b;
    AppendUtf8(out, cp);
  }
  return out;
}

bool FitsWindows1252(const std::string& text) {
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < text.size()) {
    if (!NextUtf8(text, i, cp)) return false;
    if (Windows1252Byte(cp) < 0) return false;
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
    NextUtf8(text, i, cp);
    out += static_cast<char>(Windows1252Byte(cp));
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

bool ReadBytes(const std::string& path, std::string& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = errno == ENOENT ? "File not found" : std::strerror(errno);
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    error = "The file could not be read";
    return false;
  }
  bytes = ss.str();
  return true;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
  std::string bytes;
  if (!ReadBytes(path, bytes, error)) return false;
  lines = SplitLines(Decode(bytes));
  return true;
}

std::string TemporaryPathBeside(const std::string& path, const std::string& extension) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::random_device rd;
  std::mt19937 gen(rd());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(gen()));
    std::string candidate = folder + "." + name + "." + suffix + ".part" + extension;
    struct stat st;
    if (::stat(candidate.c_str(), &st) != 0 && errno == ENOENT) return candidate;
  }
  return std::string();
}

bool ReplaceWith(const std::string& temporary, const std::string& path, int& errorNumber,
                 std::string& error) {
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

bool WriteAtomically(const std::string& path, const std::string& bytes, int& errorNumber,
                     std::string& error) {
  errorNumber = 0;
  error.clear();
  const std::size_t slash = path.find_last_of('/');
  std::string templ = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                      "." + (slash == std::string::npos ? path : path.substr(slash + 1)) +
                      ".XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  const int fd = ::mkstemp(buf.data());
  if (fd < 0) {
    errorNumber = errno;
    error = std::strerror(errno);
    return false;
  }
  const std::string temporary(buf.data());
  ::fchmod(fd, 0666 & ~[] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }());
  std::size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(w);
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
  return ReplaceWith(temporary, path, errorNumber, error);
}

}  // namespace mTextFile
