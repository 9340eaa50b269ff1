#pragma once

#include <string>

// Splits a path into folder, name and extension. Folders are separated by "/"; a "\" (as held
// in paths stored by older files) is read as a separator too. Stateless: every user keeps its
// own instance.
class cOrvaneFileName {
 public:
  // Name without folder and without its last extension: "/data/Site 1.ovx" -> "Site 1".
  std::string GetFileName(const std::string& path) const;
  // Path without an extension of at most four characters: "/data/Site 1.ovx" -> "/data/Site 1".
  std::string GetFilePathName(const std::string& path) const;
  // Extension of the file name, dot included, in lower case: "Site 1.OVX" -> ".ovx".
  std::string GetFileExtension(const std::string& path) const;
  // Name with its extension, without folder: "/data/Site 1.ovx" -> "Site 1.ovx".
  std::string GetFileNameExtension(const std::string& path) const;
  // Folder with its trailing separator: "/data/Site 1.ovx" -> "/data/".
  std::string GetFilePath(const std::string& path) const;
  // Name with its extension, one leading blank dropped.
  std::string GetFileGroup(const std::string& path) const;
  // A user text (identifier, solution name, label) made fit to stand inside a file name: "/",
  // "\", the characters < > : " | ? * and control characters become "_".
  static std::string SafeFileName(const std::string& text);
};
