#pragma once
// The opening a line-based lineament reader (blanking file, DXF drawing) shares: the file read
// whole and split into lines, and the failures the reader reports against a line.
#include <string>
#include <string_view>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/mTextFile.h"

class cOrvaneDataSheetInterface::LineamentFile {
 public:
  // kind names the file in the messages: "Error while reading <kind> file".
  LineamentFile(cOrvaneDataSheetInterface& reader, const std::string& path, const std::string& kind);
  // Reads the file; false once the failure has been reported and no row is read.
  bool Read();
  const std::vector<std::string_view>& Lines() const { return lines_; }
  // Reports a fault at line lineNumber (from 1): no row is read.
  void Fail(std::size_t lineNumber, const std::string& why);

 private:
  void Failed(const std::string& cause);

  cOrvaneDataSheetInterface& reader_;
  std::string path_, kind_, title_;
  mTextFile::FileText text_;
  std::vector<std::string_view> lines_;  // views into text_
};
