// Hostile and damaged data files are refused quickly with the reading message and change
// nothing; saves never replace a read-only file, and keep symbolic links; a file with many bad
// lines gives one message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "datasheet/GridRowTexts.h"
#include "DataFileTestSupport.h"
#include "support/CpuTime.h"
#include "support/ProcessMemory.h"
#include "SampleSite.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace testdata;

namespace {

void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, unsigned v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
void Put64(std::string& s, std::uint64_t v) {
  Put32(s, static_cast<unsigned>(v & 0xFFFFFFFFu));
  Put32(s, static_cast<unsigned>(v >> 32));
}

// Raw deflate of a text, with `blanks` blanks inserted at `at` (fed in pieces, never held whole).
std::string Deflate(const std::string& in, std::size_t blanks = 0, std::size_t at = 0) {
  z_stream zs{};
  deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string out;
  std::string buf(1 << 16, '\0');
  const std::string pad(1 << 20, ' ');
  auto feed = [&](const char* data, std::size_t n, int flush) {
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = static_cast<uInt>(n);
    do {
      zs.next_out = reinterpret_cast<Bytef*>(buf.data());
      zs.avail_out = static_cast<uInt>(buf.size());
      deflate(&zs, flush);
      out.append(buf.data(), buf.size() - zs.avail_out);
    } while (zs.avail_out == 0);
  };
  at = std::min(at, in.size());
  feed(in.data(), at, Z_NO_FLUSH);
  // Runs of blanks packed as tightly as deflate allows (about a thousand to one): the bound is
  // then reached after unpacking a few MB, whatever the machine.
  if (blanks > 0) {
    zs.avail_in = 0;
    zs.next_out = reinterpret_cast<Bytef*>(buf.data());
    zs.avail_out = static_cast<uInt>(buf.size());
    deflateParams(&zs, Z_BEST_SPEED, Z_RLE);
    out.append(buf.data(), buf.size() - zs.avail_out);
  }
  for (std::size_t left = blanks; left > 0;) {
    const std::size_t n = std::min(left, pad.size());
    feed(pad.data(), n, Z_NO_FLUSH);
    left -= n;
  }
  feed(in.data() + at, in.size() - at, Z_FINISH);
  deflateEnd(&zs);
  return out;
}

struct Member {
  std::string name, text;
  std::uint64_t declaredSize = 0;  // 0: the true size; beyond 32 bits, in the zip64 fields
  std::size_t blanks = 0;     // blanks inserted at blanksAt (the declared size is then required)
  std::size_t blanksAt = 0;
};

// A zip archive of deflated members.
std::string Zip(const std::vector<Member>& members) {
  std::string file, dir;
  for (const auto& m : members) {
    const std::string packed = Deflate(m.text, m.blanks, m.blanksAt);
    const unsigned crc = static_cast<unsigned>(
        crc32(0, reinterpret_cast<const Bytef*>(m.text.data()), static_cast<uInt>(m.text.size())));
    const std::uint64_t size = m.declaredSize ? m.declaredSize : m.text.size();
    const bool zip64 = size >= 0xFFFFFFFFu;
    // The zip64 extra field: the sizes the header fields cannot hold.
    std::string extra;
    if (zip64) {
      Put16(extra, 1);
      Put16(extra, 16);
      Put64(extra, size);
      Put64(extra, packed.size());
    }
    const unsigned offset = static_cast<unsigned>(file.size());
    std::string h;
    Put32(h, 0x04034b50);
    Put16(h, zip64 ? 45 : 20);
    Put16(h, 0);
    Put16(h, 8);
    Put32(h, 0);
    Put32(h, crc);
    Put32(h, zip64 ? 0xFFFFFFFFu : static_cast<unsigned>(packed.size()));
    Put32(h, zip64 ? 0xFFFFFFFFu : static_cast<unsigned>(size));
    Put16(h, static_cast<unsigned>(m.name.size()));
    Put16(h, static_cast<unsigned>(extra.size()));
    file += h + m.name + extra + packed;
    std::string c;
    Put32(c, 0x02014b50);
    Put16(c, zip64 ? 45 : 20);
    Put16(c, zip64 ? 45 : 20);
    Put16(c, 0);
    Put16(c, 8);
    Put32(c, 0);
    Put32(c, crc);
    Put32(c, zip64 ? 0xFFFFFFFFu : static_cast<unsigned>(packed.size()));
    Put32(c, zip64 ? 0xFFFFFFFFu : static_cast<unsigned>(size));
    Put16(c, static_cast<unsigned>(m.name.size()));
    Put16(c, static_cast<unsigned>(extra.size()));
    Put16(c, 0);
    Put16(c, 0);
    Put16(c, 0);
    Put32(c, 0);
    Put32(c, offset);
    c += m.name + extra;
    dir += c;
  }
  std::string e;
  Put32(e, 0x06054b50);
  Put32(e, 0);
  Put16(e, static_cast<unsigned>(members.size()));
  Put16(e, static_cast<unsigned>(members.size()));
  Put32(e, static_cast<unsigned>(dir.size()));
  Put32(e, static_cast<unsigned>(file.size()));
  Put16(e, 0);
  return file + dir + e;
}

// A workbook whose first worksheet holds the given rows of XML, followed by `blanks` blanks.
std::string Workbook(const std::string& rows, std::uint64_t declaredSheetSize = 0,
                     std::size_t blanks = 0) {
  const std::string head = "<worksheet><sheetData>" + rows;
  return Zip({{"xl/workbook.xml",
               "<workbook><sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
               "</workbook>"},
              {"xl/worksheets/sheet1.xml", head + "</sheetData></worksheet>", declaredSheetSize,
               blanks, head.size()}});
}

std::string InlineCell(const std::string& ref, const std::string& text) {
  return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// Rows 23 and 24 of a small data workbook, with an extra cell text in row 23's comment.
std::string DataRows(const std::string& comment) {
  std::string row = "<row r=\"23\">" + InlineCell("A23", "001") + InlineCell("B23", "11") +
                    InlineCell("C23", "1") + InlineCell("D23", "45") + InlineCell("E23", "120") +
                    InlineCell("N23", comment) + "</row>";
  return row;
}

class HostileFile : public ::testing::Test {
 protected:
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
  forms::Grid g;
  cDataSheetFileIO o;
  SiteProperties p;

  void SetUp() override {
    ShapeGrid(g, 1);
    SetRow(g, 3, {"kept", "11", "1", "10", "20", "30", "40"});
    p[0] = "site kept";
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    const std::string path = dir.File(name);
    WriteAll(path, bytes);
    return path;
  }
  // The read is refused with the workbook reader's message, quickly, and changes nothing.
  void ExpectRefused(const std::string& path) {
    const double start = testsupport::ThreadCpuSeconds();
    o.ReadExcelOrvaneDataFile(p, g, path, false, 0);
    EXPECT_LT(testsupport::ThreadCpuSeconds() - start, 1.0);
    EXPECT_TRUE(o.ErrorWhenReadingFile());
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt.rfind("Error while reading Excel data file\r\n", 0), 0u)
        << box.Last().prompt;
    EXPECT_EQ(box.Last().title, "Reading data from file " + path);
    EXPECT_EQ(g.TextMatrix(3, 1), "kept");
    EXPECT_EQ(g.Rows(), 3 + 1 + kFooterRows);
    EXPECT_EQ(p[0], "site kept");
  }
};

TEST_F(HostileFile, WorkbooksBeyondTheWorksheetLimitsAreRefused) {
  const std::string cases[] = {
      "<row r=\"2147483647\">" + InlineCell("A2147483647", "x") + "</row>",
      "<row r=\"1048577\"><c t=\"inlineStr\"><is><t>x</t></is></c></row>",
      "<row r=\"23\">" + InlineCell("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA23", "x") + "</row>",
      "<row r=\"23\">" + InlineCell("XFE23", "x") + "</row>",  // column 16,385
      "<row r=\"23\">" + InlineCell("A99999999999999999999", "x") + "</row>",
      "<row r=\"-5\">" + InlineCell("A23", "x") + "</row>",
  };
  int k = 0;
  for (const auto& rows : cases) {
    SCOPED_TRACE(rows.substr(0, 60));
    box.Reset();
    ExpectRefused(Put("limits" + std::to_string(k++) + ".xlsx", Workbook(rows)));
  }
}

// The worksheet is read a row at a time, so its rows must come in order, as the format has them.
TEST_F(HostileFile, AWorkbookWhoseRowsComeOutOfOrderIsRefused) {
  const std::string rows = "<row r=\"24\">" + InlineCell("A24", "002") + "</row>" + DataRows("c");
  ExpectRefused(Put("order.xlsx", Workbook(rows)));
  EXPECT_EQ(box.Last().prompt,
            "Error while reading Excel data file\r\nThe worksheet Data has its rows out of order");
  // Cells of one row in any column order, and a cell naming a later row than its row element,
  // are read.
  box.Reset();
  const std::string shuffled = "<row r=\"23\">" + InlineCell("E23", "120") + InlineCell("A23", "001") +
                               InlineCell("D23", "45") + InlineCell("B23", "11") +
                               InlineCell("C23", "1") + InlineCell("A24", "002") + "</row>";
  o.ReadExcelOrvaneDataFile(p, g, Put("shuffled.xlsx", Workbook(shuffled)), false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile()) << box.Last().prompt;
  EXPECT_EQ(o.RowsRead(), 2);
  EXPECT_EQ(g.TextMatrix(3, 1), "001");
  EXPECT_EQ(g.TextMatrix(3, 5), "120");
  EXPECT_EQ(g.TextMatrix(4, 1), "002");
}

TEST_F(HostileFile, LegacyWorkbookWhoseNumberFormatOverrunsItsRecordIsRefused) {
  // A workbook written by an office suite with 7 bytes changed: a number format claims 65,514
  // wide characters in a record of 27 bytes.
  const std::string path = std::string(ORVANE_TEST_DATA) + "/xls-heap-overread.xls";
  ExpectRefused(path);
  EXPECT_EQ(box.Last().prompt,
            "Error while reading Excel data file\r\nThe workbook has a damaged number format");
}

TEST_F(HostileFile, LegacyWorkbookWithAGarbledDirectoryIsRefusedQuickly) {
  // Found by fuzzing: a directory entry with sibling and child numbers beyond the directory and
  // a stream of 3.5 GB in a file of 7 KB kept libfreexl busy for seconds.
  const std::string path = std::string(ORVANE_TEST_DATA) + "/xls-directory-garbage.xls";
  ExpectRefused(path);
  EXPECT_EQ(box.Last().prompt,
            "Error while reading Excel data file\r\nThe workbook's container is damaged");
}

TEST_F(HostileFile, LegacyWorkbookWhoseDirectoryNameOverrunsItsEntryIsRefused) {
  // Found by fuzzing: one byte changed makes a directory entry's name 29,974 bytes long in an
  // entry of 128; libfreexl converted that many bytes from its copy of the entry.
  const std::string path = std::string(ORVANE_TEST_DATA) + "/xls-directory-name-overread.xls";
  ExpectRefused(path);
  EXPECT_EQ(box.Last().prompt,
            "Error while reading Excel data file\r\nThe workbook's container is damaged");
}

TEST_F(HostileFile, LegacyWorkbookWithARecordShorterThanItsFieldsIsRefused) {
  // Found by fuzzing: two bytes changed turn a cell record into one of an unknown type that
  // swallows the next ones, and what follows reads as a size record of no bytes; libfreexl took
  // the sheet's size from what an earlier record had left and freed a pointer it never had.
  const std::string path = std::string(ORVANE_TEST_DATA) + "/xls-short-record.xls";
  ExpectRefused(path);
  EXPECT_EQ(box.Last().prompt, "Error while reading Excel data file\r\nThe workbook has a damaged record");
}

TEST_F(HostileFile, AMemberThatSwellsBeyondItsBoundIsRefused) {
  // 64 MB of blanks pack to some 65 KB; the sheet also declares a size of 512 MiB.
  const std::string bomb = Workbook(DataRows("c"), 512u << 20, 64u << 20);
  ASSERT_LT(bomb.size(), 100000u);
  ExpectRefused(Put("bomb.xlsx", bomb));
  EXPECT_EQ(box.Last().prompt.rfind("Error while reading Excel data file\r\nThe workbook member "
                                    "xl/worksheets/sheet1.xml unpacks to more than 8,388,608 bytes from ",
                                    0),
            0u)
      << box.Last().prompt;
}

using testsupport::StatusKB;

// A bomb costs the same little whatever its packed size: the sheet is unpacked and read a piece
// at a time, never held, and refused once its unpacked bytes run a hundred times ahead of its
// packed ones past the first 8 MiB, not after a hundred times its whole packed size.
TEST_F(HostileFile, ABombCostsLittleWhateverItsPackedSize) {
  for (const std::size_t blanks : {std::size_t{40} << 20, std::size_t{240} << 20}) {
    SCOPED_TRACE(blanks);
    box.Reset();
    const std::string path = Put("bomb.xlsx", Workbook(DataRows("c"), 1u << 30, blanks));
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKB("VmRSS:");
    ExpectRefused(path);
    const long peakMB = (StatusKB("VmHWM:") - before) / 1024;
    EXPECT_LT(peakMB, 8);
    EXPECT_EQ(box.Last().prompt.rfind("Error while reading Excel data file\r\nThe workbook member "
                                      "xl/worksheets/sheet1.xml unpacks to more than 8,388,608 bytes from ",
                                      0),
              0u)
        << box.Last().prompt;
  }
}

// A member whose declared size passes what a worksheet's rows can take is refused from the zip
// directory, before any of it is unpacked, with its name, its size and the limit.
TEST_F(HostileFile, AMemberDeclaringMoreThanAWorksheetHoldsIsRefusedBeforeUnpacking) {
  const std::string bomb = Workbook(DataRows("c"), 4294970401ull, 64u << 20);
  ASSERT_LT(bomb.size(), 100000u);
  const std::string path = Put("declared.xlsx", bomb);
  const double start = testsupport::ThreadCpuSeconds();
  ExpectRefused(path);
  EXPECT_LT(testsupport::ThreadCpuSeconds() - start, 0.05);
  EXPECT_EQ(box.Last().prompt,
            "Error while reading Excel data file\r\nThe workbook member xl/worksheets/sheet1.xml "
            "unpacks to 4,294,970,401 bytes, more than the 4,294,967,296 bytes that a worksheet's "
            "1048576 rows take at most");
  // A member longer than it declares is damaged; one shorter, within the limit, is read.
  box.Reset();
  ExpectRefused(Put("shorter.xlsx", Workbook(DataRows("a longer comment than declared"), 200)));
  EXPECT_NE(box.Last().prompt.find("is damaged"), std::string::npos) << box.Last().prompt;
  box.Reset();
  o.ReadExcelOrvaneDataFile(p, g, Put("longer.xlsx", Workbook(DataRows("c"), 4294967000ull)), false, 0);
  EXPECT_FALSE(o.ErrorWhenReadingFile()) << box.Last().prompt;
  EXPECT_EQ(g.TextMatrix(3, 1), "001");
}

TEST_F(HostileFile, XmlThatIsNotWellFormedOrHasADocumentTypeIsRefused) {
  const std::string laughs =
      "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
      "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>";
  const std::string sheet = "<worksheet><sheetData>" + DataRows("c") + "</sheetData></worksheet>";
  const std::string workbook =
      "<workbook><sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
  const std::string cases[] = {
      laughs + "<worksheet><sheetData>" + DataRows("&h;") + "</sheetData></worksheet>",
      "<!DOCTYPE worksheet [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><worksheet><sheetData>" +
          DataRows("&x;") + "</sheetData></worksheet>",
      "<worksheet><sheetData>" + DataRows("a & b") + "</sheetData></worksheet>",
      "<worksheet><sheetData>" + DataRows("&unknown;") + "</sheetData></worksheet>",
      "<worksheet><sheetData>" + DataRows("c"),                  // ends early
      "<worksheet><sheetData>" + DataRows("c") + "</sheetData>",  // one element left open
      "<worksheet><sheetData>" + DataRows("c") + "</sheetdata></worksheet>",
  };
  int k = 0;
  for (const auto& xml : cases) {
    SCOPED_TRACE(k);
    box.Reset();
    ExpectRefused(Put("xml" + std::to_string(k++) + ".xlsx",
                      Zip({{"xl/workbook.xml", workbook}, {"xl/worksheets/sheet1.xml", xml}})));
  }
  // A damaged workbook member, not only a worksheet, refuses the file.
  box.Reset();
  ExpectRefused(Put("badbook.xlsx", Zip({{"xl/workbook.xml", workbook + "<"},
                                         {"xl/worksheets/sheet1.xml", sheet}})));
}

TEST_F(HostileFile, EntitiesAreDecodedInOnePass) {
  // 1.5 million references (7.5 MB, within the bound of a member that packs this tightly).
  std::string escaped;
  for (int k = 0; k < 1500000; ++k) escaped += "&amp;";
  const std::string ampersands(1500000, '&');
  const std::string path = Put("amp.xlsx", Workbook(DataRows(escaped + " &amp;&#233;")));
  const double start = testsupport::ThreadCpuSeconds();
  o.ReadExcelOrvaneDataFile(p, g, path, false, 0);
  EXPECT_LT(testsupport::ThreadCpuSeconds() - start, 1.0);
  ASSERT_FALSE(o.ErrorWhenReadingFile()) << box.Last().prompt;
  const std::string& read = g.TextMatrix(3, 14);
  EXPECT_EQ(read.size(), ampersands.size() + 4);
  EXPECT_EQ(read.find_first_not_of('&'), ampersands.size());
  EXPECT_EQ(read.substr(read.size() - std::min<std::size_t>(read.size(), 10)), "&&&&&& &\xC3\xA9");
}

TEST_F(HostileFile, NumbersTooLargeForTheirFieldsAreNotTaken) {
  // A subset name whose index overflows passes unread; the file reads.
  const std::string rows = DataRows("c") + "<row r=\"27\">" +
                           InlineCell("A27", "Subset_1.e9") + InlineCell("B27", "huge") +
                           "</row><row r=\"28\">" + InlineCell("A28", "Subset_01.2") +
                           InlineCell("B28", "fine") + "</row>";
  o.ReadExcelOrvaneDataFile(p, g, Put("subset.xlsx", Workbook(rows)), false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.SecondaryNodeLabel(12), "fine");
  for (int i = 0; i < 1000; ++i)
    if (i != 12) {
      EXPECT_EQ(o.SecondaryNodeLabel(i), "") << i;
    }

  // The same in the delimited file: reported as a reading error of that item.
  std::string ovx = "OVX (Tab delimited) Orvane Data File : \t\t\t\t\tx\r\n\r\n";
  for (int k = 0; k < 16; ++k) ovx += " l\t\t\t\t\tv\t\r\n";
  ovx += "\r\nh\r\nh\r\nh\r\n001\t11\t1\t45\t120\r\n\r\nBegin Subset Properties\r\n"
         "Subset_1.e9\tx\t0\t0\r\nEnd Subset Properties\r\n"
         "Begin Solution Properties\r\nh\r\nEnd Solution Properties\r\n"
         "Begin Minor Subset Group Properties\r\nh\r\nEnd Minor Subset Group Properties\r\n";
  box.Reset();
  forms::Grid g2;
  ShapeGrid(g2, 1);
  cDataSheetFileIO o2;
  o2.ReadDataFile(p, g2, Put("subset.ovx", ovx), false, 0);
  EXPECT_TRUE(o2.ErrorWhenReadingFile());
  ASSERT_EQ(box.Count(), 1);
  EXPECT_NE(box.Last().prompt.find("Subset_1.e9"), std::string::npos);
}

TEST_F(HostileFile, DosFileWithAnInputModeBeyondIntegersIsRefused) {
  std::string dat = "Geological fracture Datafile : x\r\n";
  // Header lines 2 to 20, the value from column 29; line 16 holds the input mode.
  for (int line = 2; line <= 20; ++line) dat += std::string(28, ' ') + (line == 16 ? "1e30" : "v") + "\r\n";
  dat += "001 1 30/120 30/120 N C 1  1 1\r\n";
  const std::string path = Put("mode.dat", dat);
  o.ReadDatOrvaneDataFile(p, g, path, false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt.rfind("Error while reading ORVANE.DAT data file\r\n", 0), 0u);
  EXPECT_EQ(g.TextMatrix(3, 1), "kept");
  EXPECT_EQ(p[0], "site kept");
}

TEST_F(HostileFile, AFileWithoutTheTitleOfADataFileOpensNothing) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty.ovx", ""},
      {"notes.ovx", "Shopping list\r\nbread\tmilk\r\neggs\r\n"},
      {"blank.ovx", "\r\n\r\n"},
      {"rows.txt", "001\t11\t1\t45\t120\r\n002\t11\t1\t50\t130\r\n"},
      {"binary.csv", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
  };
  for (const auto& c : cases) {
    for (const bool append : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (append ? " appended" : ""));
      box.Reset();
      o.ReadDataFile(p, g, Put(c.name, c.bytes), append, append ? 4 : 0);
      EXPECT_TRUE(o.ErrorWhenReadingFile());
      ASSERT_EQ(box.Count(), 1);
      EXPECT_EQ(box.Last().prompt.rfind("Error while reading data file\r\n", 0), 0u);
      EXPECT_NE(box.Last().prompt.find("not an Orvane data file"), std::string::npos);
      EXPECT_EQ(g.TextMatrix(3, 1), "kept");
      EXPECT_EQ(g.Rows(), 3 + 1 + kFooterRows);
      EXPECT_EQ(p[0], "site kept");
    }
  }
}

TEST_F(HostileFile, ManyBadLinesGiveOneMessage) {
  std::string ovx = "OVX (Tab delimited) Orvane Data File : \t\t\t\t\tx\r\n\r\n";
  for (int k = 0; k < 16; ++k) ovx += " l\t\t\t\t\tv\t\r\n";
  ovx += "\r\nh\r\nh\r\nh\r\n";
  const std::string tooWide(60, '\t');
  for (int k = 0; k < 10000; ++k) ovx += "b" + std::to_string(k) + tooWide + "\r\n";
  ovx += kEmptyBlocks;
  o.ReadDataFile(p, g, Put("bad.ovx", ovx), false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  ASSERT_EQ(box.Count(), 1);
  const std::string& text = box.Last().prompt;
  EXPECT_EQ(text.rfind("Error while reading data file\r\n", 0), 0u);
  EXPECT_NE(text.find("The data line 23 "), std::string::npos) << text;
  EXPECT_NE(text.find("The data line 27 "), std::string::npos) << text;
  EXPECT_EQ(text.find("The data line 28 "), std::string::npos) << text;
  EXPECT_NE(text.find("9995 more"), std::string::npos) << text;
  EXPECT_EQ(g.TextMatrix(3, 1), "kept");
}

// The writers of every format: (extension, answer to the decimal question).
struct Writer {
  const char* ext;
  int answer;
};
const Writer kWriters[] = {{".ovx", 0}, {".txt", vb::vbYes}, {".csv", vb::vbNo},
                           {".dat", 0},  {".xlsx", 0}};

bool Save(cDataSheetFileIO& o, const forms::Grid& g, const std::string& path) {
  SiteProperties site = SampleSite();
  const std::string ext = std::filesystem::path(path).extension().string();
  if (ext == ".dat") return o.SaveToDatFile(site, GridRowTexts(g), path);
  if (ext == ".xlsx") return o.SaveToExcelFile(site, GridRowTexts(g), path);
  return o.SaveToTXTCSVFile(site, GridRowTexts(g), path);
}

class SaveTarget : public ::testing::TestWithParam<Writer> {
 protected:
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
  forms::Grid g;
  cDataSheetFileIO o;
  void SetUp() override {
    FillSampleGrid(g);
    FillSampleMembers(o);
    o.FooterRows(kFooterRows);
    // The .dat writer asks whether to save rows it cannot hold whole: OK.
    box.Responder([](const FakeMessageBox::Call&) { return vb::vbOK; });
  }
};

TEST_P(SaveTarget, ReadOnlyFileIsLeftAndTheSaveFails) {
  const Writer w = GetParam();
  const std::string path = dir.File(std::string("site") + w.ext);
  WriteAll(path, "old content");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  if (w.answer) box.Answer(w.answer);
  EXPECT_FALSE(Save(o, g, path));
  EXPECT_EQ(ReadAll(path), "old content");
  ASSERT_GE(box.Count(), 1);
  EXPECT_NE(box.Last().prompt.find(std::strerror(EACCES)), std::string::npos) << box.Last().prompt;
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{std::string("site") + w.ext})
      << "no temporary file is left";
}

TEST_P(SaveTarget, SymbolicLinkIsKeptAndItsFileReplaced) {
  const Writer w = GetParam();
  std::filesystem::create_directories(dir.File("real"));
  const std::string target = dir.File(std::string("real/site") + w.ext);
  const std::string link = dir.File(std::string("link") + w.ext);
  WriteAll(target, "old content");
  ASSERT_EQ(::symlink((std::string("real/site") + w.ext).c_str(), link.c_str()), 0);
  if (w.answer) box.Answer(w.answer);
  ASSERT_TRUE(Save(o, g, link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_NE(ReadAll(target), "old content");
  EXPECT_EQ(ReadAll(link), ReadAll(target));
  EXPECT_EQ(std::filesystem::directory_iterator(dir.File("real"))->path().filename().string(),
            std::string("site") + w.ext)
      << "no temporary file is left beside the linked file";
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveTarget, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.ext + 1); });

}  // namespace
