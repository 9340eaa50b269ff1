// Legacy .xls workbooks: a small BIFF8 workbook built here (compound file, shared strings,
// numbers) is read through libfreexl.
#include <gtest/gtest.h>

#include <cstring>

#include "DataFileTestSupport.h"
#include "fileformats/cWorkbookReader.h"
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
void Record(std::string& s, unsigned type, const std::string& body) {
  Put16(s, type);
  Put16(s, static_cast<unsigned>(body.size()));
  s += body;
}

struct XlsCell {
  int row, col;  // from 0
  bool number;
  double value;
  std::string text;  // ASCII
};

std::string Bof(unsigned dt) {
  std::string b;
  Put16(b, 0x0600);
  Put16(b, dt);
  Put16(b, 0x0DBB);
  Put16(b, 0x07CC);
  Put32(b, 0);
  Put32(b, 0x06);
  return b;
}

std::string SheetStream(const std::vector<XlsCell>& cells, std::vector<std::string>& sst) {
  std::string s;
  Record(s, 0x0809, Bof(0x0010));
  std::string dim;
  int rows = 0, cols = 0;
  for (const auto& c : cells) {
    rows = std::max(rows, c.row + 1);
    cols = std::max(cols, c.col + 1);
  }
  Put32(dim, 0);
  Put32(dim, static_cast<unsigned>(rows));
  Put16(dim, 0);
  Put16(dim, static_cast<unsigned>(cols));
  Put16(dim, 0);
  Record(s, 0x0200, dim);
  for (const auto& c : cells) {
    std::string b;
    Put16(b, static_cast<unsigned>(c.row));
    Put16(b, static_cast<unsigned>(c.col));
    Put16(b, 0);
    if (c.number) {
      char d[8];
      std::memcpy(d, &c.value, 8);
      b.append(d, 8);
      Record(s, 0x0203, b);
    } else {
      Put32(b, static_cast<unsigned>(sst.size()));
      sst.push_back(c.text);
      Record(s, 0x00FD, b);
    }
  }
  Record(s, 0x000A, "");
  return s;
}

// A BIFF8 workbook stream of two sheets.
std::string WorkbookStream(const std::vector<XlsCell>& first, const std::vector<XlsCell>& second) {
  std::vector<std::string> sst;
  const std::string sheet1 = SheetStream(first, sst);
  const std::string sheet2 = SheetStream(second, sst);
  auto globals = [&](unsigned off1, unsigned off2) {
    std::string g;
    Record(g, 0x0809, Bof(0x0005));
    std::string cp;
    Put16(cp, 1252);
    Record(g, 0x0042, cp);
    std::string xf(20, '\0');
    for (int k = 0; k < 16; ++k) Record(g, 0x00E0, xf);
    std::string xfCell(20, '\0');
    Record(g, 0x00E0, xfCell);
    for (auto [off, name] : {std::pair<unsigned, std::string>{off1, "Data"}, {off2, "Other"}}) {
      std::string b;
      Put32(b, off);
      Put16(b, 0);
      b += static_cast<char>(name.size());
      b += '\0';
      b += name;
      Record(g, 0x0085, b);
    }
    std::string t;
    Put32(t, static_cast<unsigned>(sst.size()));
    Put32(t, static_cast<unsigned>(sst.size()));
    for (const auto& str : sst) {
      Put16(t, static_cast<unsigned>(str.size()));
      t += '\0';
      t += str;
    }
    Record(g, 0x00FC, t);
    Record(g, 0x000A, "");
    return g;
  };
  const unsigned size = static_cast<unsigned>(globals(0, 0).size());
  return globals(size, size + static_cast<unsigned>(sheet1.size())) + sheet1 + sheet2;
}

// The stream in a compound file of 512-byte sectors: FAT, directory, then the stream.
std::string CompoundFile(std::string stream) {
  const unsigned streamSize = static_cast<unsigned>(stream.size());
  stream.resize((stream.size() + 511) / 512 * 512, '\0');
  const unsigned streamSectors = static_cast<unsigned>(stream.size() / 512);
  std::string h;
  h += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  h += std::string(16, '\0');
  Put16(h, 0x003E);
  Put16(h, 0x0003);
  Put16(h, 0xFFFE);
  Put16(h, 9);
  Put16(h, 6);
  h += std::string(6, '\0');
  Put32(h, 0);
  Put32(h, 1);            // FAT sectors
  Put32(h, 1);            // first directory sector
  Put32(h, 0);
  Put32(h, 4096);         // mini stream cutoff
  Put32(h, 0xFFFFFFFE);   // no mini FAT
  Put32(h, 0);
  Put32(h, 0xFFFFFFFE);   // no DIFAT sector
  Put32(h, 0);
  Put32(h, 0);            // the FAT is sector 0
  while (h.size() < 512) Put32(h, 0xFFFFFFFF);

  std::string fat;
  Put32(fat, 0xFFFFFFFD);
  Put32(fat, 0xFFFFFFFE);
  for (unsigned k = 0; k < streamSectors; ++k)
    Put32(fat, k + 1 < streamSectors ? 3 + k : 0xFFFFFFFE);
  while (fat.size() < 512) Put32(fat, 0xFFFFFFFF);

  auto entry = [](const std::string& name, int type, unsigned child, unsigned start,
                  unsigned size) {
    std::string e;
    for (char c : name) Put16(e, static_cast<unsigned char>(c));
    Put16(e, 0);
    e.resize(64, '\0');
    Put16(e, name.empty() ? 0 : static_cast<unsigned>(2 * (name.size() + 1)));
    e += static_cast<char>(type);
    e += static_cast<char>(type ? 1 : 0);
    Put32(e, 0xFFFFFFFF);
    Put32(e, 0xFFFFFFFF);
    Put32(e, child);
    e += std::string(36, '\0');
    Put32(e, start);
    Put32(e, size);
    Put32(e, 0);
    return e;
  };
  std::string dir = entry("Root Entry", 5, 1, 0xFFFFFFFE, 0) +
                    entry("Workbook", 2, 0xFFFFFFFF, 2, streamSize) +
                    entry("", 0, 0xFFFFFFFF, 0, 0) + entry("", 0, 0xFFFFFFFF, 0, 0);
  return h + fat + dir + stream;
}

TEST(LegacyWorkbook, ReadThroughFreexl) {
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  std::vector<XlsCell> data = {
      {0, 0, false, 0, "EXCEL Orvane Data File"},
      {2, 5, false, 0, "PRJ"},
      {22, 0, true, 7, ""},
      {22, 1, false, 0, "11"},
      {22, 2, true, 1, ""},
      {22, 3, true, 45, ""},
      {22, 4, true, 120, ""},
      {22, 9, true, 2.5, ""},
      {23, 0, true, 1234, ""},
      {23, 3, true, 10, ""},
      {23, 4, true, 200, ""},
      {25, 0, false, 0, "Begin Subset Properties"},
      {26, 0, false, 0, "Index"},
      {27, 0, false, 0, "Set_03"},
      {27, 1, false, 0, "three"},
      {27, 2, true, 255, ""},
      {27, 3, true, -1, ""},
      {28, 0, false, 0, "End Subset Properties"},
  };
  // A second sheet large enough that the stream lies outside the mini stream.
  std::vector<XlsCell> other;
  for (int k = 0; k < 300; ++k) other.push_back({k, 0, true, static_cast<double>(k), ""});
  ScratchFolder dir;
  const std::string path = dir.File("old.xls");
  WriteAll(path, CompoundFile(WorkbookStream(data, other)));

  cWorkbookReader reader;
  std::string error;
  ASSERT_TRUE(reader.Open(path, error)) << error;
  ASSERT_EQ(reader.Sheets().size(), 2u);
  EXPECT_EQ(reader.Sheets()[0].name, "Data");
  EXPECT_EQ(reader.Sheets()[0].Text(1, 1), "EXCEL Orvane Data File");
  EXPECT_EQ(reader.Sheets()[0].Text(23, 10), "2,5");
  EXPECT_TRUE(reader.Sheets()[0].At(23, 1).numeric);

  forms::Grid g;
  ShapeGrid(g, 1);
  cDataSheetFileIO o;
  SiteProperties p;
  o.ReadExcelOrvaneDataFile(p, g, path, false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 2);
  EXPECT_EQ(g.TextMatrix(3, 1), "007");
  EXPECT_EQ(g.TextMatrix(3, 10), "2,5");
  EXPECT_EQ(g.TextMatrix(4, 1), "1234");
  EXPECT_EQ(p[0], "PRJ");
  EXPECT_EQ(o.PrimaryNodeLabel(3), "three");
  EXPECT_EQ(o.PrimaryNodeColor(3), 255);
  EXPECT_TRUE(o.PrimaryNodeChecked(3));
  EXPECT_EQ(box.Count(), 0);
}

// Where the first record of a type starts in a workbook stream.
std::size_t FindRecord(const std::string& stream, unsigned type) {
  for (std::size_t at = 0; at + 4 <= stream.size();) {
    const unsigned t = static_cast<unsigned char>(stream[at]) |
                       (static_cast<unsigned char>(stream[at + 1]) << 8);
    if (t == type) return at;
    at += 4 + (static_cast<unsigned char>(stream[at + 2]) |
               (static_cast<unsigned char>(stream[at + 3]) << 8));
  }
  return std::string::npos;
}

// A sheet name longer than its record, a record running past its stream, a shared string
// longer than its table and a table with fewer strings than it claims: refused with the reading
// message before libfreexl decodes them.
TEST(LegacyWorkbook, DamagedRecordsAreRefused) {
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  std::vector<XlsCell> data = {{22, 0, true, 7, ""}, {22, 1, false, 0, "text"}};
  std::vector<XlsCell> other;
  for (int k = 0; k < 300; ++k) other.push_back({k, 0, true, static_cast<double>(k), ""});
  const std::string good = WorkbookStream(data, other);
  const std::size_t sheet = FindRecord(good, 0x0085);
  const std::size_t sst = FindRecord(good, 0x00FC);
  ASSERT_NE(sheet, std::string::npos);
  ASSERT_NE(sst, std::string::npos);
  std::string longName = good;
  longName[sheet + 4 + 6] = static_cast<char>(200);  // the name's length: 200 characters
  std::string pastEnd = good;
  pastEnd[sheet + 2] = static_cast<char>(0xFF);  // the record's length
  pastEnd[sheet + 3] = static_cast<char>(0x1F);
  std::string longString = good;
  longString[sst + 4 + 8] = static_cast<char>(0xEA);  // the first string: 65,514 wide characters
  longString[sst + 4 + 9] = static_cast<char>(0xFF);
  longString[sst + 4 + 10] = static_cast<char>(0x01);
  std::string fewerStrings = good;
  fewerStrings[sst + 4 + 4] = static_cast<char>(0x02);  // two strings claimed, one held
  ScratchFolder dir;
  int k = 0;
  const std::pair<std::string, const char*> cases[] = {
      {longName, "The workbook has a damaged sheet name"},
      {pastEnd, "The workbook has a damaged record"},
      {good.substr(0, good.size() - 3), "The workbook has a damaged record"},
      {longString, "The workbook has a damaged shared string"},
      {fewerStrings, "The workbook has a damaged shared string"},
  };
  for (const auto& [stream, why] : cases) {
    SCOPED_TRACE(k);
    const std::string path = dir.File("bad" + std::to_string(k++) + ".xls");
    WriteAll(path, CompoundFile(stream));
    forms::Grid g;
    ShapeGrid(g, 1);
    SetRow(g, 3, {"kept"});
    cDataSheetFileIO o;
    SiteProperties p;
    box.Reset();
    o.ReadExcelOrvaneDataFile(p, g, path, false, 0);
    EXPECT_TRUE(o.ErrorWhenReadingFile());
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, std::string("Error while reading Excel data file\r\n") + why);
    EXPECT_EQ(g.TextMatrix(3, 1), "kept");
  }
}

}  // namespace
