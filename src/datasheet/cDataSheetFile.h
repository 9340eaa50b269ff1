#pragma once
// The data worksheet's file: the path it is bound to, whether it has a file of its own (File >
// New and an exported selection have none and save through Save As), whether a file was
// appended to it, and the Save As list: its filter, the extension each entry writes and the
// entry a path's extension selects.
#include <string>

class cDataSheetFile {
 public:
  const std::string& Path() const { return path_; }
  void Path(const std::string& path) { path_ = path; }
  bool NoFileOfItsOwn() const { return noFileOfItsOwn_; }
  void NoFileOfItsOwn(bool v) { noFileOfItsOwn_ = v; }
  // A file was appended or inserted since the worksheet was loaded.
  bool Appended() const { return appended_; }
  void Appended(bool v) { appended_ = v; }

  // The Save As dialog's filter; entry i (1 to 7) writes SaveAsExtension(i).
  static const char* SaveAsFilter();
  static const char* SaveAsExtension(int index);
  // The Append/Insert dialog's filter.
  static const char* AppendFilter();
  // The Save As entry of an extension in capitals (".XLS" and ".XLSX" alike); 0 for none.
  static int FilterIndexOf(const std::string& upperExt);
  // A file name built from a user's text: separators, reserved and control characters become "_".
  static std::string SafeFileName(const std::string& text);

 private:
  std::string path_;
  bool noFileOfItsOwn_ = false;
  bool appended_ = false;
};
