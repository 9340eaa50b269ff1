#include "fileformats/cZipArchive.h"

#include <zlib.h>

#include <cstdint>

namespace {

std::uint32_t U16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t U32(const std::string& b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// Largest member unpacked: a workbook member beyond this is not a data file.
constexpr unsigned long kMaxMemberSize = 512ul * 1024 * 1024;

}  // namespace

bool cZipArchive::Open(const std::string& bytes, std::string& error) {
  bytes_ = bytes;
  entries_.clear();
  const std::size_t n = bytes_.size();
  if (n < 22) {
    error = "The file is not a workbook";
    return false;
  }
  // End of the central directory: its signature within the last 64 KiB + 22 bytes.
  std::size_t eocd = std::string::npos;
  const std::size_t lowest = n > 65557 ? n - 65557 : 0;
  for (std::size_t at = n - 22 + 1; at-- > lowest;) {
    if (U32(bytes_, at) == 0x06054b50) {
      eocd = at;
      break;
    }
  }
  if (eocd == std::string::npos) {
    error = "The file is not a workbook";
    return false;
  }
  const std::uint32_t count = U16(bytes_, eocd + 10);
  std::size_t at = U32(bytes_, eocd + 16);
  for (std::uint32_t k = 0; k < count; ++k) {
    if (at + 46 > n || U32(bytes_, at) != 0x02014b50) {
      error = "The workbook's directory is damaged";
      return false;
    }
    Entry e;
    e.method = static_cast<int>(U16(bytes_, at + 10));
    e.compressedSize = U32(bytes_, at + 20);
    e.size = U32(bytes_, at + 24);
    const std::size_t nameLen = U16(bytes_, at + 28);
    const std::size_t extraLen = U16(bytes_, at + 30);
    const std::size_t commentLen = U16(bytes_, at + 32);
    e.localOffset = U32(bytes_, at + 42);
    if (at + 46 + nameLen > n) {
      error = "The workbook's directory is damaged";
      return false;
    }
    e.name = bytes_.substr(at + 46, nameLen);
    entries_.push_back(std::move(e));
    at += 46 + nameLen + extraLen + commentLen;
  }
  return true;
}

bool cZipArchive::Has(const std::string& name) const {
  for (const auto& e : entries_)
    if (e.name == name) return true;
  return false;
}

const std::vector<std::string> cZipArchive::Names() const {
  std::vector<std::string> names;
  for (const auto& e : entries_) names.push_back(e.name);
  return names;
}

bool cZipArchive::Extract(const std::string& name, std::string& out, std::string& error) const {
  for (const auto& e : entries_) {
    if (e.name != name) continue;
    const std::size_t at = e.localOffset;
    if (at + 30 > bytes_.size() || U32(bytes_, at) != 0x04034b50) {
      error = "The workbook member " + name + " is damaged";
      return false;
    }
    const std::size_t data = at + 30 + U16(bytes_, at + 26) + U16(bytes_, at + 28);
    if (data > bytes_.size() || e.compressedSize > bytes_.size() - data ||
        e.size > kMaxMemberSize) {
      error = "The workbook member " + name + " is damaged";
      return false;
    }
    if (e.method == 0) {
      out = bytes_.substr(data, e.compressedSize);
      return true;
    }
    if (e.method != 8) {
      error = "The workbook member " + name + " uses an unknown compression";
      return false;
    }
    out.assign(e.size, '\0');
    z_stream zs{};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) {
      error = "The workbook cannot be unpacked";
      return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes_.data() + data));
    zs.avail_in = static_cast<uInt>(e.compressedSize);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    const bool ok = rc == Z_STREAM_END && zs.total_out == e.size;
    inflateEnd(&zs);
    if (!ok) {
      error = "The workbook member " + name + " is damaged";
      return false;
    }
    return true;
  }
  error = "The workbook has no member " + name;
  return false;
}
