#include "fileformats/cZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace {

std::uint32_t U16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t U32(const std::string& b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// Largest member unpacked: a workbook member beyond this is not a data file.
constexpr std::size_t kMaxMemberSize = 256ul * 1024 * 1024;
// A member unpacks to at most this many times its packed size (and 8 MiB whatever its size):
// the XML of a worksheet packs some ten to fifty times; a member that swells further is a
// bomb, refused as soon as it passes the bound rather than unpacked to the end.
constexpr std::size_t kMaxRatio = 100;
constexpr std::size_t kRatioFloor = 8ul * 1024 * 1024;

// Unpacks a raw deflate stream into out (or, with out null, into a scratch buffer, only
// counting), at most limit bytes. Returns Z_STREAM_END when the stream ended within the limit;
// produced then holds its size, and is above limit when the stream would pass it.
int Inflate(const char* in, std::size_t inSize, char* out, std::size_t limit,
            std::size_t& produced) {
  produced = 0;
  z_stream zs{};
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return Z_MEM_ERROR;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
  zs.avail_in = static_cast<uInt>(inSize);
  char scratch[64 * 1024];
  int rc = Z_OK;
  while (rc == Z_OK) {
    const std::size_t room = out ? limit - produced : sizeof scratch;
    if (out && room == 0) {
      // Full: the stream must end here, without a byte more.
      char probe;
      zs.next_out = reinterpret_cast<Bytef*>(&probe);
      zs.avail_out = 1;
      rc = inflate(&zs, Z_NO_FLUSH);
      if (zs.avail_out == 0) produced = limit + 1;
      break;
    }
    zs.next_out = reinterpret_cast<Bytef*>(out ? out + produced : scratch);
    zs.avail_out = static_cast<uInt>(std::min<std::size_t>(room, 1u << 30));
    const uInt before = zs.avail_out;
    rc = inflate(&zs, Z_NO_FLUSH);
    produced += before - zs.avail_out;
    if (!out && produced > limit) break;
    if (rc == Z_BUF_ERROR) {
      if (zs.avail_out != 0) break;  // the data end before the stream does
      rc = Z_OK;                     // no room left in this round: go on
    }
  }
  inflateEnd(&zs);
  return produced > limit ? Z_BUF_ERROR : rc;
}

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
    if (data > bytes_.size() || e.compressedSize > bytes_.size() - data) {
      error = "The workbook member " + name + " is damaged";
      return false;
    }
    const std::size_t limit =
        std::min(kMaxMemberSize, std::max(kRatioFloor, kMaxRatio * std::size_t{e.compressedSize}));
    if (e.method == 0) {
      if (e.compressedSize > kMaxMemberSize) {
        error = "The workbook member " + name + " is too large";
        return false;
      }
      out = bytes_.substr(data, e.compressedSize);
      return true;
    }
    if (e.method != 8) {
      error = "The workbook member " + name + " uses an unknown compression";
      return false;
    }
    // The declared size is not trusted. A first pass unpacks into a small scratch buffer and
    // only counts, stopping at the bound; a member within it is then unpacked into an output of
    // exactly its size.
    std::size_t size = 0;
    const int counted = Inflate(bytes_.data() + data, e.compressedSize, nullptr, limit, size);
    if (counted != Z_STREAM_END) {
      error = size > limit ? "The workbook member " + name + " unpacks to more than a data "
                                                             "file can hold"
                           : "The workbook member " + name + " is damaged";
      return false;
    }
    out.assign(size, '\0');
    std::size_t written = 0;
    if (Inflate(bytes_.data() + data, e.compressedSize, out.data(), size, written) !=
            Z_STREAM_END ||
        written != size) {
      out.clear();
      error = "The workbook member " + name + " is damaged";
      return false;
    }
    return true;
  }
  error = "The workbook has no member " + name;
  return false;
}
