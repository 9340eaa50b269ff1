#include "fileformats/cZipReader.h"

#include <zip.h>

#include <algorithm>

namespace {

// Largest member unpacked: a workbook member beyond this is not a data file.
constexpr std::size_t kMaxMemberSize = 256ul * 1024 * 1024;
// A member unpacks to at most this many times its packed size (and 8 MiB whatever its size):
// the XML of a worksheet packs some ten to fifty times; a member that swells further is a
// bomb, refused as soon as it passes the bound rather than unpacked to the end.
constexpr std::size_t kMaxRatio = 100;
constexpr std::size_t kRatioFloor = 8ul * 1024 * 1024;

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
  if (st.comp_method == ZIP_CM_STORE && st.comp_size > kMaxMemberSize) {
    error = "The workbook member " + name + " is too large";
    return false;
  }
  // The declared size is not trusted: the member is read in pieces and refused as soon as it
  // passes its bound.
  const std::size_t limit = std::min<std::size_t>(
      kMaxMemberSize,
      std::max<std::size_t>(kRatioFloor, kMaxRatio * std::min<zip_uint64_t>(st.comp_size, kMaxMemberSize)));
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    error = "The workbook member " + name + " is damaged";
    return false;
  }
  // An honest member says its size: one allocation for it (never more than the bound).
  if (st.valid & ZIP_STAT_SIZE) out.reserve(std::min<zip_uint64_t>(st.size, limit));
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
    if (out.size() + static_cast<std::size_t>(n) > limit) {
      error = "The workbook member " + name + " unpacks to more than a data file can hold";
      ok = false;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  zip_fclose(file);
  if (!ok) out.clear();
  return ok;
}
