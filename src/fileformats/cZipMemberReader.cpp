/*
 * Unpacks one zip member piece by piece and checks it against the sizes and checksum the archive
 * gives. Open finds the member, refuses what it cannot unpack or what declares too much, and sets
 * up the limits. Read then fetches packed bytes, inflates them if they are deflated, and tests the
 * running totals before handing bytes out. A fault is kept by Fail, after which Read gives only
 * -1. The checksum is compared when Read reaches the end, so a caller must read until 0 to know
 * the data is whole.
 */
#include "fileformats/cZipMemberReader.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "fileformats/cZipReader.h"

// Lives on the heap between Read calls: zs points into in, and packed bytes one call leaves over
// are consumed by the next.
struct cZipMemberReader::Inflater {
  z_stream zs{};
  char in[64 * 1024];
  bool ended = false;
};

cZipMemberReader::~cZipMemberReader() {
  if (inflater_) {
    inflateEnd(&inflater_->zs);
    delete inflater_;
  }
  if (file_) zip_fclose(file_);
}

bool cZipMemberReader::Fail(const std::string& error) {
  error_ = error;
  failed_ = true;
  return false;
}

bool cZipMemberReader::Open(const cZipReader& zip, const std::string& name, std::string& error) {
  name_ = name;
  struct zip* archive = zip.Archive();
  const zip_int64_t index = archive ? zip_name_locate(archive, name.c_str(), ZIP_FL_ENC_RAW) : -1;
  zip_stat_t st;
  const std::string member = "The workbook member " + name;
  if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
    error = "The workbook has no member " + name;
    return Fail(error);
  }
  // A zip_stat field means something only when its valid bit is set. Packed size and method are
  // required here; a missing unpacked size or checksum is accepted and only switches off its own
  // check.
  if (!(st.valid & ZIP_STAT_COMP_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD) ||
      ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)) {
    error = member + " is damaged";
    return Fail(error);
  }
  if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
    error = member + " uses an unknown compression";
    return Fail(error);
  }
  const std::string againstLimit = ", more than the " + cZipReader::ByteCount(kMaxMemberSize) +
                                   " that a worksheet's 1048576 rows take at most";
  if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxMemberSize) {
    error = member + " unpacks to " + cZipReader::ByteCount(st.size) + againstLimit;
    return Fail(error);
  }
  // A stored member unpacks to its packed size, so the limit holds even where no unpacked size is
  // given.
  if (st.comp_method == ZIP_CM_STORE && st.comp_size > kMaxMemberSize) {
    error = member + " unpacks to " + cZipReader::ByteCount(st.comp_size) + againstLimit;
    return Fail(error);
  }
  packedSize_ = st.comp_size;
  hasDeclared_ = (st.valid & ZIP_STAT_SIZE) != 0;
  declared_ = hasDeclared_ ? st.size : kMaxMemberSize;
  hasCrc_ = (st.valid & ZIP_STAT_CRC) != 0;
  expectedCrc_ = st.crc;
  crc_ = crc32(0L, Z_NULL, 0);
  // The packed bytes as they stand in the archive, unpacked here, so that how far the unpacked
  // bytes run ahead of the packed ones is known at every step.
  file_ = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED);
  if (!file_) {
    error = member + " is damaged";
    return Fail(error);
  }
  if (st.comp_method == ZIP_CM_DEFLATE) {
    inflater_ = new Inflater;
    // Negative window bits select raw deflate, as zip members carry no zlib header or trailer.
    if (inflateInit2(&inflater_->zs, -MAX_WBITS) != Z_OK) {
      delete inflater_;
      // Null again, so that the destructor does not call inflateEnd on a stream that was not set
      // up.
      inflater_ = nullptr;
      error = member + " cannot be unpacked";
      return Fail(error);
    }
  }
  return true;
}

long long cZipMemberReader::Read(char* buffer, std::size_t capacity) {
  if (failed_ || !file_) return -1;
  if (ended_ || capacity == 0) return 0;
  capacity = std::min<std::size_t>(capacity, UINT_MAX);
  const std::string member = "The workbook member " + name_;
  std::size_t produced = 0;
  bool end = false;
  if (!inflater_) {
    const zip_int64_t n = zip_fread(file_, buffer, capacity);
    if (n < 0) return Fail(member + " is damaged"), -1;
    packedRead_ += static_cast<std::uint64_t>(n);
    produced = static_cast<std::size_t>(n);
    end = n == 0;
  } else {
    z_stream& zs = inflater_->zs;
    // One inflate call may take in packed bytes without giving any out. Returning then would hand
    // back 0, which callers take for the end, so the loop goes on until there is output or the
    // stream ends.
    while (produced == 0 && !inflater_->ended) {
      if (zs.avail_in == 0) {
        const zip_int64_t n = zip_fread(file_, inflater_->in, sizeof inflater_->in);
        if (n < 0) return Fail(member + " is damaged"), -1;
        if (n == 0) return Fail(member + " is damaged: it ends early"), -1;
        zs.next_in = reinterpret_cast<Bytef*>(inflater_->in);
        zs.avail_in = static_cast<uInt>(n);
        packedRead_ += static_cast<std::uint64_t>(n);
      }
      zs.next_out = reinterpret_cast<Bytef*>(buffer);
      zs.avail_out = static_cast<uInt>(capacity);
      const int r = inflate(&zs, Z_NO_FLUSH);
      if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) return Fail(member + " is damaged"), -1;
      produced = capacity - zs.avail_out;
      if (r == Z_STREAM_END) inflater_->ended = true;
    }
    end = produced == 0 && inflater_->ended;
  }
  if (end) {
    if (hasCrc_ && crc_ != expectedCrc_) return Fail(member + " is damaged: its checksum is wrong"), -1;
    ended_ = true;
    return 0;
  }
  unpacked_ += produced;
  crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(produced));
  if (hasDeclared_ && unpacked_ > declared_)
    return Fail(member + " is damaged: it unpacks to more than the " + cZipReader::ByteCount(declared_) +
                " it declares"),
           -1;
  if (unpacked_ > kMaxMemberSize)
    return Fail(member + " unpacks to more than the " + cZipReader::ByteCount(kMaxMemberSize) +
                " that a worksheet's 1048576 rows take at most"),
           -1;
  // With 65,536 packed bytes read, 100 times that is 6,553,600, so the floor of 8,388,608 applies;
  // with 131,072 read the bound is 13,107,200.
  const std::uint64_t bound = std::max(kRatioFloor, kMaxRatio * packedRead_);
  if (unpacked_ > bound)
    return Fail(member + " unpacks to more than " + cZipReader::ByteCount(bound) + " from " +
                cZipReader::ByteCount(packedRead_) + " packed, beyond what a worksheet swells to"),
           -1;
  return static_cast<long long>(produced);
}
