#include "fileformats/cZipReader.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The largest member unpacked follows the rows a worksheet can hold: 1,048,576 rows of at most
// 4 KiB of XML each. A row of a data file's worksheet is 47 cells, which leaves each cell 87
// bytes, its reference, style, type and markup taking under 50 of them (4 GiB in all). The size
// a member declares in the zip directory is checked against it before anything is unpacked.
constexpr std::uint64_t kWorksheetRows = 1048576;
constexpr std::uint64_t kBytesPerRow = 4096;
constexpr std::uint64_t kMaxMemberSize = kWorksheetRows * kBytesPerRow;
// A member unpacks to at most this many times its packed size (and 8 MiB whatever its size):
// the XML of a worksheet packs some ten to fifty times; a member that swells further is a
// bomb, refused as soon as it passes the bound rather than unpacked to the end.
constexpr std::uint64_t kMaxRatio = 100;
constexpr std::uint64_t kRatioFloor = 8ul * 1024 * 1024;

// A count of bytes with its thousands grouped: "4,294,967,296".
std::string Bytes(std::uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out + " bytes";
}

}  // namespace

cZipReader::~cZipReader() {
  if (archive_) zip_discard(archive_);
}

bool cZipReader::Open(const std::string& bytes, std::string& error) {
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  if (source) {
    archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!archive_) zip_source_free(source);
  }
  const int code = zip_error_code_zip(&ze);
  zip_error_fini(&ze);
  if (archive_) return true;
  error = code == ZIP_ER_NOZIP ? "The file is not a workbook" : "The workbook's directory is damaged";
  return false;
}

bool cZipReader::Has(const std::string& name) const {
  return archive_ && zip_name_locate(archive_, name.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

bool cZipReader::Extract(const std::string& name, std::string& out, std::string& error) const {
  out.clear();
  const zip_int64_t index =
      archive_ ? zip_name_locate(archive_, name.c_str(), ZIP_FL_ENC_RAW) : -1;
  zip_stat_t st;
  if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
    error = "The workbook has no member " + name;
    return false;
  }
  if (!(st.valid & ZIP_STAT_COMP_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD)) {
    error = "The workbook member " + name + " is damaged";
    return false;
  }
  if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
    error = "The workbook member " + name + " uses an unknown compression";
    return false;
  }
  const std::string tooLarge = "The workbook member " + name + " unpacks to ";
  const std::string againstLimit = ", more than the " + Bytes(kMaxMemberSize) + " that a worksheet's " +
                                   std::to_string(kWorksheetRows) + " rows take at most";
  if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxMemberSize) {
    error = tooLarge + Bytes(st.size) + againstLimit;
    return false;
  }
  if (st.comp_method == ZIP_CM_STORE && st.comp_size > kMaxMemberSize) {
    error = tooLarge + Bytes(st.comp_size) + againstLimit;
    return false;
  }
  // Nor is the declared size trusted: the member is read in pieces and refused as soon as it
  // passes the size it declared or swells beyond its packed size's bound.
  const std::uint64_t swellLimit =
      std::max<std::uint64_t>(kRatioFloor, kMaxRatio * std::min<std::uint64_t>(st.comp_size, kMaxMemberSize));
  const std::uint64_t declared = (st.valid & ZIP_STAT_SIZE) ? st.size : kMaxMemberSize;
  const std::uint64_t limit = std::min({kMaxMemberSize, swellLimit, declared});
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    error = "The workbook member " + name + " is damaged";
    return false;
  }
  // An honest member says its size: one allocation for it (never more than the bound).
  out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(limit, declared)));
  char buf[64 * 1024];
  bool ok = true;
  for (;;) {
    const zip_int64_t n = zip_fread(file, buf, sizeof buf);
    if (n < 0) {
      error = "The workbook member " + name + " is damaged";
      ok = false;
      break;
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::uint64_t>(n) > limit) {
      if (limit == declared)
        error = "The workbook member " + name + " is damaged: it unpacks to more than the " +
                Bytes(declared) + " it declares";
      else
        error = tooLarge + "more than " + Bytes(limit) + " from " + Bytes(st.comp_size) +
                " packed, beyond what a worksheet swells to";
      ok = false;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  zip_fclose(file);
  if (!ok) out.clear();
  return ok;
}
