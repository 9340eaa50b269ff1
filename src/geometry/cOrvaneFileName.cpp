#include "geometry/cOrvaneFileName.h"

#include <algorithm>
#include <cctype>

namespace {

// Position of the last folder separator ("/" or "\"), or npos.
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// Position where the file-name part starts (after the last separator).
std::size_t NameStart(const std::string& path) {
  const std::size_t sep = LastSeparator(path);
  return sep == std::string::npos ? 0 : sep + 1;
}

}  // namespace

std::string cOrvaneFileName::GetFileName(const std::string& path) const {
  std::string name = path.substr(NameStart(path));
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

std::string cOrvaneFileName::GetFilePathName(const std::string& path) const {
  // Only an extension of at most four characters is cut, and only from the file name: a dot in
  // a folder name is never taken for the start of an extension.
  const std::size_t start = NameStart(path);
  const std::size_t from = std::max(start, path.size() >= 5 ? path.size() - 5 : std::size_t{0});
  const std::size_t dot = path.rfind('.');
  if (dot != std::string::npos && dot >= from) return path.substr(0, dot);
  return path;
}

std::string cOrvaneFileName::GetFileExtension(const std::string& path) const {
  const std::size_t start = NameStart(path);
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < start) return {};
  std::string ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
    return static_cast<char>(std::tolower(c));
  });
  return ext;
}

std::string cOrvaneFileName::GetFileNameExtension(const std::string& path) const {
  return path.substr(NameStart(path));
}

std::string cOrvaneFileName::GetFilePath(const std::string& path) const {
  // A path read from a fixed-length buffer ends at its first NUL character.
  const std::size_t nul = path.find('\0');
  if (nul != std::string::npos) return path.substr(0, nul) + "/";
  const std::size_t sep = LastSeparator(path);
  if (sep == std::string::npos) return {};
  return path.substr(0, sep + 1);
}

std::string cOrvaneFileName::GetFileGroup(const std::string& path) const {
  std::string name = path.substr(NameStart(path));
  if (!name.empty() && name.front() == ' ') name.erase(0, 1);
  return name;
}

std::string cOrvaneFileName::SafeFileName(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || std::string("/\\<>:\"|?*").find(c) != std::string::npos) c = '_';
  }
  return out;
}
