/*
 * Reads named streams out of a compound file held in memory. Open checks the header, loads the
 * allocation table, the directory and the mini stream with its own table, and follows every stream
 * once; Stream then finds an entry by name and collects its bytes. Both rely on Chain, which
 * follows a table from sector to sector. The caller's bytes are kept by pointer, so they must stay
 * alive and unchanged while Stream is in use.
 */
#include "fileformats/cCompoundFile.h"

#include <cctype>
#include <cstdint>

namespace {

constexpr unsigned kEndOfChain = 0xFFFFFFFE;
constexpr unsigned kLastRegular = 0xFFFFFFFA;
constexpr unsigned kNoStream = 0xFFFFFFFF;

// Low byte first. The casts keep bytes above 0x7F from being sign-extended where char is signed.
// The caller makes sure that at + 1 lies within b.
unsigned U16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

unsigned U32(const std::string& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool cCompoundFile::Open(const std::string& bytes, std::string& error) {
  bytes_ = &bytes;
  fat_.clear();
  miniFat_.clear();
  entries_.clear();
  miniStream_.clear();
  // Set ahead for all the early returns below and cleared on success.
  error = "The workbook's container is damaged";
  if (bytes.size() < 512 || bytes.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") != 0)
    return false;
  const unsigned shift = U16(bytes, 0x1E);
  const unsigned miniShift = U16(bytes, 0x20);
  if ((shift != 9 && shift != 12) || miniShift != 6) return false;
  sectorSize_ = std::size_t{1} << shift;
  miniSectorSize_ = std::size_t{1} << miniShift;
  miniCutoff_ = U32(bytes, 0x38);
  const std::size_t sectors = bytes.size() / sectorSize_;  // the header counts as one
  const std::size_t perSector = sectorSize_ / 4;

  // Sectors of the allocation table: 109 in the header, the rest in a chain of DIFAT sectors.
  std::vector<unsigned> fatSectors;
  const unsigned fatCount = U32(bytes, 0x2C);
  if (fatCount > sectors) return false;
  // 109 numbers of four bytes from 0x4C end exactly at byte 512, which the size check above
  // covers.
  for (unsigned k = 0; k < 109 && fatSectors.size() < fatCount; ++k)
    fatSectors.push_back(U32(bytes, 0x4C + 4 * k));
  unsigned difat = U32(bytes, 0x44);
  for (std::size_t steps = 0; fatSectors.size() < fatCount; ++steps) {
    if (difat >= kLastRegular || steps > sectors) return false;
    // The header takes the place before sector 0, so with 512-byte sectors sector 3 starts at
    // 2048.
    const std::size_t at = (std::size_t{difat} + 1) * sectorSize_;
    if (at + sectorSize_ > bytes.size()) return false;
    // The last number of the sector is the link to the next one: 127 entries and a link in 512
    // bytes.
    for (std::size_t k = 0; k + 1 < perSector && fatSectors.size() < fatCount; ++k)
      fatSectors.push_back(U32(bytes, at + 4 * k));
    difat = U32(bytes, at + 4 * (perSector - 1));
  }
  for (unsigned s : fatSectors) {
    const std::size_t at = (std::size_t{s} + 1) * sectorSize_;
    if (s >= kLastRegular || at + sectorSize_ > bytes.size()) return false;
    for (std::size_t k = 0; k < perSector; ++k) fat_.push_back(U32(bytes, at + 4 * k));
  }

  // Directory entries.
  std::string dir;
  if (!Chain(fat_, U32(bytes, 0x30), std::string::npos, false, dir)) return false;
  for (std::size_t at = 0; at + 128 <= dir.size(); at += 128) {
    Entry e;
    const unsigned nameBytes = U16(dir, at + 64);
    // A name fills at most the entry's 64 bytes, in whole UTF-16 units: libfreexl converts as
    // many bytes as this length claims.
    if (nameBytes > 64 || nameBytes % 2 != 0) return false;
    // The length counts the closing zero unit, which is left out: 18 bytes give the 8 letters of
    // Workbook.
    for (unsigned k = 0; k + 2 < nameBytes && k < 62; k += 2) {
      const unsigned c = U16(dir, at + k);
      e.name += c < 128 ? static_cast<char>(c) : '?';
    }
    e.type = static_cast<unsigned char>(dir[at + 66]);
    e.start = U32(dir, at + 116);
    e.size = U32(dir, at + 120);
    e.links = {U32(dir, at + 68), U32(dir, at + 72), U32(dir, at + 76)};
    entries_.push_back(std::move(e));
  }
  if (entries_.empty() || entries_[0].type != 5) return false;
  // Every entry is empty, a storage, a stream or the root, and names only entries there are
  // as its siblings and child.
  for (const auto& e : entries_) {
    if (e.type != 0 && e.type != 1 && e.type != 2 && e.type != 5) return false;
    if (e.type == 0) continue;
    for (unsigned link : e.links)
      if (link != kNoStream && link >= entries_.size()) return false;
  }

  // The mini stream (held by the root entry) and its allocation table.
  if (!Chain(fat_, U32(bytes, 0x3C), std::string::npos, false, miniStream_)) miniStream_.clear();
  // miniStream_ holds the table's own bytes up to here and is then filled with the real mini
  // stream. If the table could not be read it stays empty, and a stream starting in a mini sector
  // is refused below.
  for (std::size_t at = 0; at + 4 <= miniStream_.size(); at += 4)
    miniFat_.push_back(U32(miniStream_, at));
  miniStream_.clear();
  if (entries_[0].start < kLastRegular &&
      !Chain(fat_, entries_[0].start, entries_[0].size, false, miniStream_))
    return false;
  // Every stream lies within the file, as its size claims.
  std::string scratch;
  for (const auto& e : entries_) {
    if (e.type != 2) continue;
    const bool mini = e.size < miniCutoff_;
    if (e.size > bytes.size() || !Chain(mini ? miniFat_ : fat_, e.start, e.size, mini, scratch))
      return false;
  }
  error.clear();
  return true;
}

// Collects the sectors from start on. With size npos it runs to the end mark; otherwise it stops
// once size bytes are there and cuts the rest: 1000 bytes take two 512-byte sectors. out must not
// be miniStream_ when mini is set, since that is read from.
bool cCompoundFile::Chain(const std::vector<unsigned>& table, unsigned start, std::size_t size,
                          bool mini, std::string& out) const {
  out.clear();
  const std::size_t unit = mini ? miniSectorSize_ : sectorSize_;
  const std::string& from = mini ? miniStream_ : *bytes_;
  const std::size_t limit = from.size() / unit + 1;
  unsigned s = start;
  for (std::size_t steps = 0; s != kEndOfChain; ++steps) {
    // The step limit ends a chain that loops back on itself; the table size check also covers
    // table[s] below.
    if (s >= kLastRegular || s >= table.size() || steps > limit) return s == kEndOfChain;
    const std::size_t at = mini ? std::size_t{s} * unit : (std::size_t{s} + 1) * unit;
    if (at + unit > from.size()) return false;
    out.append(from, at, unit);
    if (size != std::string::npos && out.size() >= size) break;
    s = table[s];
  }
  if (size != std::string::npos) {
    if (out.size() < size) return false;
    out.resize(size);
  }
  return true;
}

bool cCompoundFile::Stream(const std::string& name, std::string& out, std::string& error) const {
  for (const auto& e : entries_) {
    // Names compare without regard to case, and the first stream that matches is taken.
    if (e.type != 2 || Lower(e.name) != Lower(name)) continue;
    const bool mini = e.size < miniCutoff_;
    // The same cutoff as in Open decides which table and sector size apply. On failure out may
    // hold part of the stream.
    if (!Chain(mini ? miniFat_ : fat_, e.start, e.size, mini, out)) {
      error = "The workbook stream " + name + " is damaged";
      return false;
    }
    return true;
  }
  error = "The workbook has no " + name + " stream";
  return false;
}
