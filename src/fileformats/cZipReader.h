#pragma once
// Reads the members of a zip archive held in memory, as an .xlsx workbook is one, through
// libzip. A member whose declared size passes what a worksheet can hold is refused before it is
// unpacked, and a member is unpacked to at most its declared size and a bound set by its packed
// size, so that a small file cannot swell into gigabytes.
#include <string>

struct zip;

class cZipReader {
 public:
  cZipReader() = default;
  cZipReader(const cZipReader&) = delete;
  cZipReader& operator=(const cZipReader&) = delete;
  ~cZipReader();

  // Reads the archive's directory; false with an error description when it is not a zip.
  // The bytes are read in place: they must outlive the reader.
  bool Open(const std::string& bytes, std::string& error);
  bool Has(const std::string& name) const;
  // The member's bytes; false when it is missing or cannot be unpacked.
  bool Extract(const std::string& name, std::string& out, std::string& error) const;

 private:
  struct zip* archive_ = nullptr;
};
