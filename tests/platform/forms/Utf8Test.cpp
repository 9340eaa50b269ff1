/*
 * Checks the UTF-8 helpers: validation of byte strings, encoding and decoding of single code
 * points, and the mapping to and from Windows-1252, where -1 means that no byte exists.
 */
#include <gtest/gtest.h>

#include "platform/forms/Utf8.h"

namespace {

TEST(Utf8, ValidAndInvalidSequences) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  // The degree-sign literal is split because a hex escape takes in all hex digits after it;
  // joined, the "30" would become part of the escape.
  const Case cases[] = {
      {"plain", true},          {"45\xC2\xB0" "30'N", true},  {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true}, {"\xC0\xAF", false},          // overlong "/"
      {"\xED\xA0\x80", false},    // surrogate
      {"\xE2\x82", false},        // cut short
      {"caf\xE9", false},         // Windows-1252 "é"
      {"\xF4\x90\x80\x80", false}, // beyond Unicode
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::IsValid(c.bytes), c.valid) << c.bytes;
}

TEST(Utf8, AppendAndNextRoundTrip) {
  for (char32_t cp : {U'A', U'\u00B0', U'\u20AC', U'\u03A9', U'\U0001F600'}) {
    std::string s;
    utf8::Append(s, cp);
    std::size_t i = 0;
    char32_t back = 0;
    ASSERT_TRUE(utf8::Next(s, i, back));
    EXPECT_EQ(back, cp);
    // The index must end just past the encoded bytes, so a decoder that reads too few or too many
    // fails.
    EXPECT_EQ(i, s.size());
  }
}

TEST(Utf8, Windows1252Table) {
  EXPECT_EQ(utf8::FromWindows1252(0x80), U'\u20AC');
  EXPECT_EQ(utf8::FromWindows1252(0xB0), U'\u00B0');
  EXPECT_EQ(utf8::FromWindows1252(0x81), char32_t{0x81});  // unassigned: the control of that number
  EXPECT_EQ(utf8::ToWindows1252(U'\u20AC'), 0x80);
  EXPECT_EQ(utf8::ToWindows1252(U'\u00E9'), 0xE9);
  EXPECT_EQ(utf8::ToWindows1252(U'\u03A9'), -1);  // no byte for Omega
  EXPECT_EQ(utf8::ToWindows1252(char32_t{0x81}), -1);
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = utf8::FromWindows1252(static_cast<unsigned char>(b));
    const int back = utf8::ToWindows1252(cp);
    // Bytes that have no way back, such as 0x81, are skipped; the others must return to
    // themselves.
    if (back >= 0) {
      EXPECT_EQ(back, b) << b;
    }
  }
}

}  // namespace
