#pragma once
// Reads one member of a zip archive (cZipReader) in pieces, unpacking as it goes, so that no
// member is ever held whole. A member whose declared size passes what a worksheet can hold is
// refused before it is unpacked; one that unpacks past the size it declares is damaged; and one
// whose unpacked bytes run ahead of its packed bytes read so far by more than a worksheet ever
// swells is a bomb, refused as soon as that shows, after a few megabytes rather than at its end.
// The unpacked bytes' checksum is checked against the archive's at the end.
#include <cstddef>
#include <cstdint>
#include <string>

struct zip_file;
class cZipReader;

class cZipMemberReader {
 public:
  cZipMemberReader() = default;
  cZipMemberReader(const cZipMemberReader&) = delete;
  cZipMemberReader& operator=(const cZipMemberReader&) = delete;
  ~cZipMemberReader();

  // Opens the member; false with an error description when it is missing, damaged, packed in
  // an unknown way or declares more than a worksheet holds.
  bool Open(const cZipReader& zip, const std::string& name, std::string& error);
  // Up to `capacity` unpacked bytes into `buffer`: their count, 0 at the end of the member, -1
  // on a fault (Error() says which).
  long long Read(char* buffer, std::size_t capacity);
  const std::string& Error() const { return error_; }
  // The size the member declares unpacked (0 when it declares none), its packed size and how
  // much of that was read so far, for a share of work done.
  std::uint64_t DeclaredSize() const { return hasDeclared_ ? declared_ : 0; }
  std::uint64_t PackedSize() const { return packedSize_; }
  std::uint64_t PackedRead() const { return packedRead_; }

  // The most a member may unpack to: 1,048,576 rows of at most 4 KiB of XML each.
  static constexpr std::uint64_t kMaxMemberSize = 1048576ull * 4096;
  // A member's unpacked bytes may run at most this many times ahead of its packed bytes read
  // (and the first 8 MiB whatever their packing): the XML of a worksheet packs some ten to fifty
  // times, a bomb a thousand.
  static constexpr std::uint64_t kMaxRatio = 100;
  static constexpr std::uint64_t kRatioFloor = 8ull * 1024 * 1024;

 private:
  bool Fail(const std::string& error);
  struct Inflater;
  std::string name_, error_;
  zip_file* file_ = nullptr;
  Inflater* inflater_ = nullptr;  // null for a stored member
  std::uint64_t packedSize_ = 0, packedRead_ = 0, unpacked_ = 0, declared_ = 0;
  bool hasDeclared_ = false, rawEnded_ = false, ended_ = false, failed_ = false;
  unsigned long crc_ = 0, expectedCrc_ = 0;
  bool hasCrc_ = false;
};
