// A line longer than any record can be: every line-based reader refuses it at once, in a time
// that grows with the file's size alone, and no message quotes more than a few dozen characters
// of a line.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ExchangeFileFixture.h"
#include "fileformats/mOrvaneDataFileText.h"

using namespace testdata;

namespace {

using LongLine = ExchangeFile;

const std::string kRgfHeader =
    "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\tDIP_DIR\tDIP\t"
    "L_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT\r\n";

// n copies of ch followed by tail (appended: a sum of temporaries upsets the compiler's bounds
// checks).
std::string Repeated(std::size_t n, char ch, const char* tail = "") {
  std::string s(n, ch);
  s.append(tail);
  return s;
}

// Seconds the reader of the file's kind takes on it.
double Seconds(const std::function<void()>& read) {
  const auto start = std::chrono::steady_clock::now();
  read();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(LongLine, EveryReaderRefusesALineLongerThanAnyRecordAtOnce) {
  // 10 MB of letters on one line, after what each format puts first.
  const std::string letters(10 * 1024 * 1024, 'a');
  struct Case {
    const char* name;
    std::string before;
    std::string failure;  // the first line of the message
  };
  const Case cases[] = {
      {"long.rgf", kRgfHeader, "Error while reading SG2PS data file"},
      {"long.tsv", "\r\nStation\tStrike\r\n", "Error while reading Orient data file"},
      {"long.ovx", "OVX (Tab delimited) Orvane Data File : \r\n", "Error while reading data file"},
      {"long.txt", "", "Error while reading data file"},
      {"long.csv", "", "Error while reading data file"},
      {"long.dat", "Geological fracture Datafile : x\r\n", "Error while reading ORVANE.DAT data file"},
      {"long.bln", "2,1\r\n", "Error while reading BLN file"},
      {"long.dxf", "0\r\nSECTION\r\n", "Error while reading DXF file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeGrid(g, 1);
    SetRow(g, 3, {"KEEP", "11", "1", "45", "090", "45", "090"});
    box.Reset();
    const std::string path = Put(c.name, c.before + letters + "\r\nmore\r\n");
    const std::string ext = path.substr(path.rfind('.') + 1);
    const double seconds = Seconds([&] {
      if (ext == "ovx" || ext == "txt" || ext == "csv") o.ReadDataFile(site, g, path, false, 0);
      else if (ext == "dat") o.ReadDatOrvaneDataFile(site, g, path, false, 0);
      else ReadAs(path);
    });
    // Reading 10 MB once takes a few tens of milliseconds; a reader that takes the line apart
    // character by character into the grid took seconds for a fraction of it.
    EXPECT_LT(seconds, 3.0);
    EXPECT_TRUE(o.ErrorWhenReadingFile());
    EXPECT_EQ(Cell(1, 1), "KEEP") << "a refused file changes nothing";
    ASSERT_EQ(box.Calls().size(), 1u);
    const std::string& prompt = box.Calls()[0].prompt;
    EXPECT_EQ(prompt.rfind(c.failure + "\r\n", 0), 0u) << prompt.substr(0, 200);
    std::size_t lineNumber = 1;
    for (std::size_t at = c.before.find("\r\n"); at != std::string::npos; at = c.before.find("\r\n", at + 2)) ++lineNumber;
    EXPECT_NE(prompt.find("Line " + std::to_string(lineNumber) + ": " + std::to_string(letters.size()) +
                          " bytes, longer than any record can be"),
              std::string::npos)
        << prompt.substr(0, 200);
    EXPECT_LT(prompt.size(), 200u);
  }
}

TEST_F(LongLine, ALongRecordThatFitsIsReadAndItsMessagesQuoteLittle) {
  // A line of letters as long as a record may be: no data type, named by its first characters.
  const std::string letters(mOrvaneDataFileText::kMaxRecordLineBytes, 'b');
  const double seconds = Seconds([&] { Read("letters.rgf", kRgfHeader + letters + "\r\n"); });
  EXPECT_LT(seconds, 3.0);
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_NE(box.Calls()[0].prompt.find("line 2 (Id " + Repeated(60, 'b', "...): no data type")), std::string::npos)
      << box.Calls()[0].prompt.substr(0, 300);
  EXPECT_LT(box.Calls()[0].prompt.size(), 300u);

  // A fault whose comment is that long is read whole.
  box.Reset();
  ShapeGrid(g, 1);
  const std::string comment(mOrvaneDataFileText::kMaxRecordLineBytes - 60, 'c');
  Read("comment.rgf", kRgfHeader + "F1\t\t\t\t\t\t\tSTRIAE\t120\t60\t95\t58\tN\t\t" + comment + "\r\n");
  EXPECT_EQ(o.RowsRead(), 1);
  EXPECT_EQ(Cell(1, 14), comment);
  EXPECT_TRUE(box.Calls().empty());

  // The blanking file quotes the vertex count it cannot read by its first characters.
  box.Reset();
  Read("count.bln", Repeated(5000, '7', "x,1\r\n1,2\r\n"));
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_NE(box.Calls()[0].prompt.find("\"" + Repeated(60, '7', "...\" is no whole number")), std::string::npos)
      << box.Calls()[0].prompt.substr(0, 300);
  EXPECT_LT(box.Calls()[0].prompt.size(), 300u);
}

TEST(QuotedText, SixtyCharactersAtMostNeverHalfACharacter) {
  using mOrvaneDataFileText::Quoted;
  EXPECT_EQ(Quoted("short"), "short");
  EXPECT_EQ(Quoted(std::string(60, 'x')), std::string(60, 'x'));
  EXPECT_EQ(Quoted(std::string(61, 'x')), Repeated(60, 'x', "..."));
  std::string accented;
  for (int k = 0; k < 70; ++k) accented += "\xC3\xA9";
  std::string sixty;
  for (int k = 0; k < 60; ++k) sixty += "\xC3\xA9";
  EXPECT_EQ(Quoted(accented), sixty + "...");
}

}  // namespace
