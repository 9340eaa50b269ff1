#pragma once
// Reads the members of a zip archive (stored or deflated), as an .xlsx workbook is one.
#include <string>
#include <vector>

class cZipArchive {
 public:
  // Reads the archive's directory; false with an error description when it is not a zip.
  bool Open(const std::string& bytes, std::string& error);
  bool Has(const std::string& name) const;
  // The member's bytes; false when it is missing or cannot be unpacked.
  bool Extract(const std::string& name, std::string& out, std::string& error) const;
  const std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::string name;
    int method = 0;
    unsigned long compressedSize = 0;
    unsigned long size = 0;
    unsigned long localOffset = 0;
  };
  std::string bytes_;
  std::vector<Entry> entries_;
};
