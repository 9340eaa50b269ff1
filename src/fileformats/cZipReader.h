#pragma once
// Reads the members of a zip archive held in memory, as an .xlsx workbook is one, through
// libzip: whole (Extract), or in pieces through a cZipMemberReader, under the same bounds (a
// member declaring more than a worksheet holds is refused before it is unpacked, one swelling
// far beyond its packed bytes as soon as that shows), so that a small file cannot swell into
// gigabytes.
#include <cstdint>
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
  // The archive, for a cZipMemberReader.
  struct zip* Archive() const { return archive_; }

  // A count of bytes with its thousands grouped: "4,294,967,296 bytes".
  static std::string ByteCount(std::uint64_t n);

 private:
  struct zip* archive_ = nullptr;
};
