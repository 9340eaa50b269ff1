/*
 * Converts between code points, UTF-8 bytes and Windows-1252 bytes. Next is the strict decoder,
 * and IsValid runs it over a text wherever its quick ASCII test stops. The two Windows-1252
 * functions share one table for the range where that code page differs from Latin-1.
 */
#include "platform/forms/Utf8.h"

#include <cstdint>
#include <cstring>

namespace utf8 {
namespace {

// Characters of the Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The caller must ensure i is less than the size, as the first byte is read unchecked. i and cp
// are written only on success.
bool Next(std::string_view s, std::size_t& i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  char32_t v = 0;
  if (b0 < 0x80) {
    v = b0;
    // Lead bytes C0 and C1 could only start overlong forms and are left out, so two-byte results
    // need no range check below.
    len = 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    v = b0 & 0x1F;
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    v = b0 & 0x0F;
    len = 3;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    v = b0 & 0x07;
    len = 4;
  } else {
    return false;
  }
  if (i + len > s.size()) return false;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    v = (v << 6) | (b & 0x3F);
  }
  // E0 80 80, for example, decodes to 0, which is below 0x800 and therefore overlong.
  if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) ||
      (v >= 0xD800 && v <= 0xDFFF))
    return false;
  cp = v;
  i += len;
  return true;
}

bool IsValid(std::string_view text) {
  std::size_t i = 0;
  char32_t cp = 0;
  const std::size_t n = text.size();
  while (i < n) {
    while (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, text.data() + i, 8);
      // A set top bit in one of the eight bytes means non-ASCII. The test does not depend on byte
      // order, and memcpy permits unaligned positions.
      if (w & 0x8080808080808080ull) break;
      i += 8;
    }
    // The quick loop may have ended exactly at the end of the text.
    if (i < n && !Next(text, i, cp)) return false;
  }
  return true;
}

char32_t FromWindows1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

int ToWindows1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // The index gives the byte: 0x20AC is entry 0 and yields 0x80, 0x0178 is entry 31 and yields
  // 0x9F.
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] != 0 && kHigh[k] == cp) return 0x80 + k;
  return -1;
}

}  // namespace utf8
