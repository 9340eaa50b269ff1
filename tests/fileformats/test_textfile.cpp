#include <gtest/gtest.h>

#include <filesystem>

#include "DataFileTestSupport.h"
#include "fileformats/mDelimitedText.h"
#include "fileformats/mTextFile.h"

using namespace testdata;

namespace {

struct DecodeCase {
  const char* what;
  std::string bytes;
  std::string text;
};

TEST(TextFileDecode, Utf8WhenValidElseWindows1252) {
  const DecodeCase cases[] = {
      {"plain ASCII", "abc", "abc"},
      {"valid UTF-8 kept", "45\xC2\xB0" "30'N", "45\xC2\xB0" "30'N"},
      {"byte-order mark skipped", "\xEF\xBB\xBFId", "Id"},
      {"Windows-1252 degree sign", "45\xB0" "30", "45\xC2\xB0" "30"},
      {"Windows-1252 euro and oe", "\x80\x9C", "\xE2\x82\xAC\xC5\x93"},
      {"ANSI e acute", "caf\xE9", "caf\xC3\xA9"},
      {"overlong UTF-8 is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
  };
  for (const auto& c : cases) EXPECT_EQ(mTextFile::Decode(c.bytes), c.text) << c.what;
}

TEST(TextFileEncode, Windows1252WhenEveryCharacterFitsElseUtf8) {
  EXPECT_EQ(mTextFile::Encode("caf\xC3\xA9 45\xC2\xB0 \xE2\x82\xAC"), "caf\xE9 45\xB0 \x80");
  // A Greek omega has no Windows-1252 byte: the whole text stays UTF-8.
  const std::string mixed = "caf\xC3\xA9 \xCE\xA9";
  EXPECT_EQ(mTextFile::Encode(mixed), mixed);
  // Both ways give the text back.
  for (const std::string& t : {std::string("caf\xC3\xA9 \xE2\x80\x93"), mixed})
    EXPECT_EQ(mTextFile::Decode(mTextFile::Encode(t)), t);
}

TEST(TextFileLines, AnyLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(mTextFile::SplitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(mTextFile::SplitLines("a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(mTextFile::SplitLines(""), V{});
}

TEST(TextFileCharacters, CountAndCutByCharacter) {
  EXPECT_EQ(mTextFile::CharCount("45\xC2\xB0N"), 4u);
  EXPECT_EQ(mTextFile::LeftChars("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
  EXPECT_EQ(mTextFile::LeftChars("ab", 5), "ab");
}

TEST(TextFileWrite, ReplacesWholeFileAndLeavesNoTemporary) {
  ScratchFolder dir;
  const std::string path = dir.File("a.ovx");
  WriteAll(path, "old");
  int n = 0;
  std::string error;
  ASSERT_TRUE(mTextFile::WriteAtomically(path, "new content", n, error)) << error;
  EXPECT_EQ(ReadAll(path), "new content");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.ovx"});
}

TEST(TextFileWrite, FailureIsReportedAndLeavesTargetAlone) {
  ScratchFolder dir;
  // A folder in the target's place cannot be replaced by a file.
  const std::string path = dir.File("taken.ovx");
  std::filesystem::create_directory(path);
  WriteAll(path + "/inside", "keep");
  int n = 0;
  std::string error;
  EXPECT_FALSE(mTextFile::WriteAtomically(path, "x", n, error));
  EXPECT_NE(n, 0);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadAll(path + "/inside"), "keep");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"taken.ovx"});
  // A folder that does not exist.
  EXPECT_FALSE(mTextFile::WriteAtomically(dir.File("missing/a.ovx"), "x", n, error));
}

struct FieldCase {
  const char* what;
  std::string text;
  char d;
  std::string field;
};

TEST(DelimitedText, FieldsSafeForTheirDelimiter) {
  const FieldCase cases[] = {
      {"plain", "abc", ';', "abc"},
      {"tab in tab file becomes blank", "a\tb", '\t', "a b"},
      {"quotes left alone in tab file", "say \"x\"", '\t', "say \"x\""},
      {"delimiter quoted", "a;b", ';', "\"a;b\""},
      {"quote doubled", "say \"x\"", ',', "\"say \"\"x\"\"\""},
      {"other delimiter not quoted", "a,b", ';', "a,b"},
      {"line end becomes blank", "a\r\nb", ';', "a  b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mDelimitedText::Field(c.text, c.d), c.field) << c.what;
    if (c.d != '\t' && c.text.find('\r') == std::string::npos) {
      EXPECT_EQ(mDelimitedText::Split(mDelimitedText::Field(c.text, c.d), c.d),
                std::vector<std::string>{c.text})
          << c.what;
    }
  }
}

TEST(DelimitedText, SplitsLinesAndBlockLines) {
  using V = std::vector<std::string>;
  EXPECT_EQ(mDelimitedText::Split("a;\"b;c\";", ';'), (V{"a", "b;c", ""}));
  EXPECT_EQ(mDelimitedText::SplitBlockLine("a;\"b;c\";", ';'), (V{"a", "b;c"}));
  EXPECT_EQ(mDelimitedText::Split("\"x\"\tb", '\t'), (V{"\"x\"", "b"}));
  EXPECT_EQ(mDelimitedText::Split("", ';'), (V{""}));
}

}  // namespace
