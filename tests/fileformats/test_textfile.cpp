#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "DataFileTestSupport.h"
#include "fileformats/mDelimitedText.h"
#include "fileformats/mTextFile.h"
#include "platform/forms/Utf8.h"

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

// A file read whole into FileText gives the text Decode gives for its bytes; the UTF-8 check on
// the bytes agrees with the character decoder on every kind of sequence, at any position (the
// check takes plain ASCII eight bytes at a time).
// The text walked one character at a time with the decoder, without the check's ASCII runs.
bool DecodesCharByChar(const std::string& bytes) {
  std::size_t i = 0;
  char32_t cp = 0;
  while (i < bytes.size())
    if (!utf8::Next(bytes, i, cp)) return false;
  return true;
}

TEST(TextFileDecode, FileTextAndUtf8CheckAgreeWithDecode) {
  const std::string sequences[] = {
      "", "abc", "\xC2\xB0", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF",
      "\xEF\xBB\xBF" "Id", "\xEF\xBB\xBF\xEF\xBB\xBF\xE9", "\xB0", "\xC0\xAF", "\xC2",
      "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\x80\x9C",
      "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xC2\x41"};
  ScratchFolder dir;
  const std::string path = dir.File("t.ovx");
  std::string error;
  for (const std::string& seq : sequences)
    for (const std::string& before : {std::string(), std::string("0123456789abc")})
      for (const std::string& after : {std::string(), std::string("0123456789")}) {
        const std::string bytes = before + seq + after;
        EXPECT_EQ(utf8::IsValid(bytes), DecodesCharByChar(bytes)) << bytes;
        WriteAll(path, bytes);
        mTextFile::FileText text;
        ASSERT_TRUE(text.Read(path, error)) << error;
        EXPECT_EQ(std::string(text.Text()), mTextFile::Decode(bytes)) << bytes;
      }
  // A file large enough to be read into a block of its own.
  std::string big;
  while (big.size() < (std::size_t{6} << 20)) big += "0123456789\t45\xB0" "30\r\n";
  WriteAll(path, big);
  mTextFile::FileText bigText;
  ASSERT_TRUE(bigText.Read(path, error)) << error;
  EXPECT_TRUE(std::string(bigText.Text()) == mTextFile::Decode(big));
  mTextFile::FileText missing;
  EXPECT_FALSE(missing.Read(dir.File("missing.ovx"), error));
  EXPECT_EQ(error, "File not found");
}

// Bytes behind a UTF-16 byte-order mark are UTF-16 in its order: pairs make one character, a
// unit that is no character (an unpaired surrogate, an odd last byte) becomes U+FFFD; the file
// reader agrees.
TEST(TextFileDecode, Utf16WithByteOrderMark) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string le;  // little-endian units after the mark
    std::string text;
  } cases[] = {
      {std::string("I\0d\0\t\0\xE9\0\r\0\n\0", 12), "Id\t\xC3\xA9\r\n"},
      {std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},  // a surrogate pair
      {std::string("\x3D\xD8" "a\0", 4), replacement + "a"},        // a high surrogate alone
      {std::string("\x00\xDE", 2), replacement},                       // a low surrogate alone
      {std::string("a\0b", 3), "a" + replacement},                      // an odd last byte
  };
  ScratchFolder dir;
  const std::string path = dir.File("u.txt");
  for (const Case& c : cases) {
    std::string be;
    for (std::size_t i = 0; i + 1 < c.le.size(); i += 2) be += std::string{c.le[i + 1], c.le[i]};
    if (c.le.size() % 2) be += c.le.back();
    for (const std::string& bytes : {"\xFF\xFE" + c.le, "\xFE\xFF" + be}) {
      EXPECT_EQ(mTextFile::Decode(bytes), c.text) << c.text;
      WriteAll(path, bytes);
      mTextFile::FileText text;
      std::string error;
      ASSERT_TRUE(text.Read(path, error)) << error;
      EXPECT_EQ(std::string(text.Text()), c.text);
    }
  }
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

// An interrupted save leaves its temporary file; the next save of that file removes it, and
// only files named as its own temporaries (the marker after the file's name), older than that
// save, that no running process holds open.
TEST(TextFileWrite, NextSaveRemovesTheStaleTemporariesOfItsFile) {
  struct Case {
    const char* name;
    bool removed;
  };
  const Case cases[] = {
      {".site.ovx.orvane-tmp-Ab12Cd", true},          // a text save's temporary
      {".site.ovx.orvane-tmp-zzzzzz", true},
      {".site.ovx.orvane-tmp-0badf0.xlsx", true},     // a workbook save's temporary
      {".site.ovx.orvane-tmp-0badf0.odt.aB3xY9", true},  // the zip library's, beside a report's
      {".site.ovx.orvane-tmp-held00", false},         // still open in a running process
      {".site.ovx.orvane-tmp-newer0", false},         // written since the save began
      {".other.ovx.orvane-tmp-Ab12Cd", false},        // another file's
      {".site.orvane-tmp-Ab12Cd", false},
      {"site.ovx.orvane-tmp-Ab12Cd", false},          // not hidden
      {".site.ovx.orvane-tmp-Ab12C", false},
      {".site.ovx.orvane-tmp-Ab-2Cd", false},
      {".site.ovx.orvane-tmp", false},
      // The user's own files in the shapes the temporaries once had.
      {".site.ovx.Ab12Cd", false},
      {".site.ovx.backup", false},
      {".site.ovx.old001", false},
      {".site.ovx.0badf00d.part.xlsx", false},
      {".site.ovx.0badf00d.part.odt.aB3xY9", false},
      {".site.ovx", false},
  };
  for (const bool workbook : {false, true}) {
    SCOPED_TRACE(workbook ? "workbook" : "text");
    ScratchFolder dir;
    const std::string path = dir.File("site.ovx");
    WriteAll(path, "old");
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& c : cases) {
      WriteAll(dir.File(c.name), "part");
      std::filesystem::last_write_time(dir.File(c.name), anHourAgo);
    }
    std::filesystem::last_write_time(dir.File(".site.ovx.orvane-tmp-newer0"),
                                     std::filesystem::file_time_type::clock::now() +
                                         std::chrono::hours(1));
    std::filesystem::create_directory(dir.File(".site.ovx.orvane-tmp-folder"));  // never removed
    std::ifstream held(dir.File(".site.ovx.orvane-tmp-held00"));
    ASSERT_TRUE(held.is_open());
    if (workbook) {
      const std::string temporary = mTextFile::TemporaryPathBeside(path, ".xlsx");
      EXPECT_EQ(temporary.rfind(dir.File(".site.ovx.orvane-tmp-"), 0), 0u) << temporary;
      EXPECT_EQ(temporary.substr(temporary.size() - 5), ".xlsx");
    } else {
      int n = 0;
      std::string error;
      ASSERT_TRUE(mTextFile::WriteAtomically(path, "new", n, error)) << error;
    }
    for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir.File(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.File(".site.ovx.orvane-tmp-folder")));
  }
}

// Every scratch folder is a folder of its own, also two in one test.
TEST(TextFileWrite, ScratchFoldersNeverShareAFolder) {
  ScratchFolder a, b;
  EXPECT_NE(a.File(""), b.File(""));
  WriteAll(a.File("x"), "a");
  WriteAll(b.File("x"), "b");
  EXPECT_EQ(ReadAll(a.File("x")), "a");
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

// A vector graphic's text and one CR LF, replacing the old file whole: SVG in UTF-8 as it
// stands, EPS and DXF in Windows-1252 when every character fits; a failure leaves the old file.
TEST(TextFileWrite, VectorFileIsItsTextAndOneLineEnd) {
  struct Case {
    const char* what;
    std::string text;
    bool svg;
    std::string bytes;
  };
  const Case cases[] = {
      {"SVG, UTF-8 kept", "<text>45\xC2\xB0</text>", true, "<text>45\xC2\xB0</text>\r\n"},
      {"EPS, degree sign to Windows-1252", "(45\xC2\xB0) show", false, "(45\xB0) show\r\n"},
      {"DXF, a character beyond Windows-1252 keeps UTF-8", "0\r\nTEXT \xE2\x88\x9A", false,
       "0\r\nTEXT \xE2\x88\x9A\r\n"},
      {"empty text", "", true, "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    const std::string path = dir.File("net.svg");
    WriteAll(path, "an older and longer drawing");
    std::string error;
    ASSERT_TRUE(mTextFile::WriteVectorFile(path, c.text, c.svg, error)) << error;
    EXPECT_EQ(ReadAll(path), c.bytes);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"net.svg"});
  }
  ScratchFolder dir;
  const std::string taken = dir.File("taken.svg");
  std::filesystem::create_directory(taken);
  std::string error;
  EXPECT_FALSE(mTextFile::WriteVectorFile(taken, "<svg/>", true, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"taken.svg"});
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

// Splitting into a reused vector and counting fields agree with Split, whatever the vector held.
TEST(DelimitedText, SplitIntoAndFieldCountAgreeWithSplit) {
  using V = std::vector<std::string>;
  struct Case {
    const char* line;
    char d;
    V fields;
  };
  const Case cases[] = {
      {"", '\t', {""}},
      {"\t", '\t', {"", ""}},
      {"a\t\tb\t", '\t', {"a", "", "b", ""}},
      {"\"x\"\t\"y", '\t', {"\"x\"", "\"y"}},
      {"a;\"b;c\";", ';', {"a", "b;c", ""}},
      {"\"say \"\"x\"\"\",2", ',', {"say \"x\"", "2"}},
      {"\"open;end", ';', {"\"open", "end"}},  // a quote never closed is a plain character
      {"\"open\t\"x", '\t', {"\"open", "\"x"}},
      {"a\"b;c", ';', {"a\"b", "c"}},
      {"a long field of more than fifteen characters;x", ';',
       {"a long field of more than fifteen characters", "x"}},
  };
  const V stale[] = {{}, {"left over from a longer line", "b", "c", "d", "e", "f"}};
  for (const auto& c : cases) {
    EXPECT_EQ(mDelimitedText::Split(c.line, c.d), c.fields) << c.line;
    EXPECT_EQ(mDelimitedText::FieldCount(c.line, c.d), c.fields.size()) << c.line;
    for (V reused : stale) {
      mDelimitedText::SplitInto(c.line, c.d, reused);
      EXPECT_EQ(reused, c.fields) << c.line;
    }
  }
}

}  // namespace
