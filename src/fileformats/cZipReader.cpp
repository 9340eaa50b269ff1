/*
 * Opens a zip archive over a caller's bytes through libzip and unpacks members whole. Extract
 * leaves the unpacking and its limits to a cZipMemberReader, which borrows the archive handle, so
 * that handle must stay open while a member is read.
 */
#include "fileformats/cZipReader.h"

#include "fileformats/cZipMemberReader.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <string>

std::string cZipReader::ByteCount(std::uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one before 2 and
    // before 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out + " bytes";
}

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
    // On success the archive owns the source; on failure it is still ours to free.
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
  cZipMemberReader member;
  if (!member.Open(*this, name, error)) return false;
  char buf[64 * 1024];
  for (;;) {
    const long long n = member.Read(buf, sizeof buf);
    if (n < 0) {
      error = member.Error();
      out.clear();
      return false;
    }
    // Read gives 0 only after any checksum has matched, so out is complete here.
    if (n == 0) return true;
    out.append(buf, static_cast<std::size_t>(n));
  }
}
