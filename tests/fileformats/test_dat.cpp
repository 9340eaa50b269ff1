// The fixed-width DOS data file: writer columns, what it cannot hold, reader rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "datasheet/GridRowTexts.h"
#include "DataFileTestSupport.h"
#include "fileformats/mTextFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace testdata;

namespace {

// Characters col..col+len-1 (from 1) of a line.
std::string At(const std::string& line, int col, int len = 1) {
  // Columns count characters, not bytes: the degree sign takes two bytes in UTF-8 but one column
  // of the file.
  const std::u32string u = mTextFile::ToU32(line);
  // A column past the end of the line gives an empty text, where substr could throw; a test then
  // fails on the comparison.
  if (static_cast<std::size_t>(col - 1) >= u.size()) return std::string();
  return mTextFile::FromU32(u.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(len)));
}

// Holds a grid of three data rows (3 to 5), a site with input mode 11 and a recorded message box.
// The decimal comma is set for the whole test, as the cell texts ("2,0", "0,3") use it. The box is
// declared before its guard, so it outlives the guard that refers to it.
class DatFile : public ::testing::Test {
 protected:
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
  forms::Grid g;
  cDataSheetFileIO o;
  SiteProperties site;
  void SetUp() override {
    ShapeGrid(g, 3);
    site[0] = "PRJ";
    site[6] = "0W";
    site[7] = "12.5E";
    site[8] = "45\xC2\xB0" "30'N";
    site[15] = "11";
  }
  // Writes the grid and gives the file back as decoded lines, so the tests compare UTF-8 texts
  // although the bytes on disk are Windows-1252. A question the save will ask needs its answer set
  // before this call.
  std::vector<std::string> Save(const std::string& name = "site.dat") {
    const std::string path = dir.File(name);
    EXPECT_TRUE(o.SaveToDatFile(site, GridRowTexts(g), path));
    return mTextFile::SplitLines(mTextFile::Decode(ReadAll(path)));
  }
};

TEST_F(DatFile, HeaderLines) {
  const auto lines = Save();
  // The three rows hold only their row number, and rows without orientation are not written, so
  // the 20 header lines are the whole file. Data lines therefore start at index 20 in the tests
  // below.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "Geological fracture Datafile : site");
  EXPECT_EQ(lines[1], std::string(52, '-'));
  EXPECT_EQ(lines[2], " Project code             : PRJ");
  EXPECT_EQ(lines[3], " Outcrop code             : ");
  // Values start at column 29, after a label of 28 characters. This line holds three of them:
  // magnetic north at 29, latitude (slot 8) at 40 and longitude (slot 7) at 60, so the slots are
  // not in their numeric order.
  EXPECT_EQ(lines[8], " Magnetic N, lat., long.  : 0W         45\xC2\xB0" "30'N             12.5E");
  EXPECT_EQ(At(lines[8], 40, 7), "45\xC2\xB0" "30'N");
  EXPECT_EQ(At(lines[8], 60, 5), "12.5E");
  EXPECT_EQ(lines[14], " Original / rotated data  : ");
  EXPECT_EQ(lines[15], " Input mode               : 11");
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], "N\xC3\xB8   | Inputed fracturation data  | Compiled data in standart format");
  EXPECT_EQ(lines[19], std::string(78, '-'));
  // Windows-1252 on disk: the second byte of line 18 is 0xF8.
  const std::string bytes = ReadAll(dir.File("site.dat"));
  EXPECT_NE(bytes.find("\r\nN\xF8   |"), std::string::npos);
}

TEST_F(DatFile, DatumColumns) {
  SetRow(g, 3, {"001", "11", "1", "45", "120", "30", "150", "N", "C", "2,0", "2", "3", "0,3",
                std::string(50, 'c'), "45", "120", "30", "150", "N", "", "0,3"});
  SetRow(g, 4, {"002", "11", "5", "60", "090", "55", "270", "X", "P", "1,5", "1", "2", "0,2",
                std::string(37, 'a') + "tail", "60", "90", "55", "270", "N", "0,1", "0,2", "50",
                "100", "5", "10", "I", "0,4", "0,5"});
  SetRow(g, 5, {"003", "11", "4", "10", "200", "33", "044", "", "S", "", "2", "2", "0,1", "",
                "10", "200", "33", "044"});
  box.Answer(vb::vbOK);  // the type-1 comment is cut
  const auto lines = Save();
  // 20 header lines, one line for type 1, two for type 5 and one for type 4.
  ASSERT_EQ(lines.size(), 24u);
  const std::string& a = lines[20];
  EXPECT_EQ(At(a, 1, 4), "1   ");
  EXPECT_EQ(At(a, 5), "1");
  EXPECT_EQ(At(a, 8, 8), "45/120  ");
  EXPECT_EQ(At(a, 16, 8), "30/150  ");
  EXPECT_EQ(At(a, 24), "N");
  EXPECT_EQ(At(a, 26), "C");
  // The weight field is one character wide: "2,0" is written as "2".
  EXPECT_EQ(At(a, 28), "2");
  EXPECT_EQ(At(a, 31), "2");
  EXPECT_EQ(At(a, 33), "3");
  EXPECT_EQ(At(a, 37, 6), "45/120");
  EXPECT_EQ(At(a, 45, 6), "30/150");
  EXPECT_EQ(At(a, 53, 2), "N ");
  // A subset index is written as the digit after its comma, 0,3 as 3. Column 60 is filled from
  // grid column 20, which is empty here and gives 0.
  EXPECT_EQ(At(a, 56), "3");
  EXPECT_EQ(At(a, 58), "3");
  EXPECT_EQ(At(a, 60), "0");
  EXPECT_EQ(At(a, 63, 100), std::string(37, 'c'));
  // Type 5: the slip sense of set 2 on both lines, and a second line.
  const std::string& b = lines[21];
  const std::string& b2 = lines[22];
  EXPECT_EQ(At(b, 1, 4), "2   ");
  EXPECT_EQ(At(b, 24), "I");
  // The comment field holds 37 characters. A datum of two lines carries the rest over to its
  // second line, so "tail" is kept, where the type-1 comment loses what exceeds the field.
  EXPECT_EQ(At(b, 63, 100), std::string(37, 'a'));
  EXPECT_EQ(At(b2, 1, 4), "3   ");
  // The measured orientations stand on the first line only; the second has marks in their places,
  // at columns 8 and 16, and the second compiled set from column 37 on.
  EXPECT_EQ(At(b2, 5, 17), "   xx/xxx  xx/xxx");
  EXPECT_EQ(At(b2, 24), "I");
  EXPECT_EQ(At(b2, 37, 6), "50/100");
  // The cells hold 5 and 10: the dip is padded to two digits and the direction to three.
  EXPECT_EQ(At(b2, 45, 6), "05/010");
  EXPECT_EQ(At(b2, 53), "I");
  EXPECT_EQ(At(b2, 56), "2");
  EXPECT_EQ(At(b2, 58), "5");
  EXPECT_EQ(At(b2, 60), "4");
  EXPECT_EQ(At(b2, 63, 100), "tail");
  // Type 4: no second orientation nor compiled line; an empty weight stays blank.
  const std::string& c = lines[23];
  EXPECT_EQ(At(c, 1, 4), "4   ");
  // The row does have 33 and 044 in its second orientation cells, both measured and compiled; the
  // type decides that they are left out.
  EXPECT_EQ(At(c, 16, 8), "        ");
  EXPECT_EQ(At(c, 28), " ");
  EXPECT_EQ(At(c, 45, 6), "      ");
}

// Row 001 fits. 002 and 005 have types 9 and 12, 003 has format 22 against the input mode 11, and
// 004 has subset 1,0, so each clause of the question has its own rows and the type clause must
// join two that are not neighbours.
TEST_F(DatFile, RowsItCannotHoldAreNamedAndCountedBeforeWriting) {
  SetRow(g, 3, {"001", "11", "1", "45", "120", "30", "150", "N", "C", "2,0", "2", "2", "0,1"});
  SetRow(g, 4, {"002", "11", "9", "45", "120", "", "", "", "C", "2,0", "2", "2", "0,1"});
  SetRow(g, 5, {"003", "22", "1", "045", "12", "30", "150", "N", "C", "2,0", "2", "2", "0,1"});
  // Makes rows 6 and 7 free for data and keeps five rows after them.
  g.Rows(g.Rows() + 2);
  SetRow(g, 6, {"004", "11", "1", "45", "120", "30", "150", "N", "C", "2,0", "2", "2", "1,0"});
  SetRow(g, 7, {"005", "11", "12", "45", "120", "", "", "", "C", "2,0", "2", "2", "0,1"});
  const std::string path = dir.File("old.dat");
  // An earlier file of the same name shows that the question comes before the file is opened for
  // writing, which would empty it.
  WriteAll(path, "old");
  box.Answer(vb::vbCancel);
  EXPECT_FALSE(o.SaveToDatFile(site, GridRowTexts(g), path));
  EXPECT_EQ(ReadAll(path), "old") << "a cancelled save touches nothing";
  ASSERT_EQ(box.Count(), 1);
  const std::string& prompt = box.Last().prompt;
  EXPECT_NE(prompt.find("- 2 rows of data types other than 1 to 8 will not be written (Id 002, 005)"),
            std::string::npos)
      << prompt;
  EXPECT_NE(prompt.find("- 1 row in another data format than the input mode \"11\" will not be "
                        "written (Id 003)"),
            std::string::npos)
      << prompt;
  EXPECT_NE(prompt.find("- 1 row will lose subset indexes other than 0,1 to 0,9 (Id 004)"),
            std::string::npos)
      << prompt;
  EXPECT_EQ(box.Last().title, "Saving data to Orvane .Dat file");
  box.Answer(vb::vbOK);
  EXPECT_TRUE(o.SaveToDatFile(site, GridRowTexts(g), path));
  const auto lines = mTextFile::SplitLines(mTextFile::Decode(ReadAll(path)));
  // 20 header lines and two data: 001 and 004. The row that only loses its subset index is still
  // written; the other three are left out.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(At(lines[21], 56), "0") << "subset 1,0 is written as 0";
}

// Type 1, the format of the input mode, a subset from 0,1 to 0,9 and no comment: no reason to ask
// is left, and the save goes through without an answer set.
TEST_F(DatFile, NothingAskedWhenEverythingFits) {
  SetRow(g, 3, {"001", "11", "1", "45", "120", "30", "150", "N", "C", "2,0", "2", "2", "0,1"});
  Save();
  EXPECT_EQ(box.Count(), 0);
}

// The file holds no labels of sets and subsets: the question names those it drops, even when
// every row fits.
TEST_F(DatFile, DroppedSetLabelsAreNamedBeforeWriting) {
  SetRow(g, 3, {"001", "11", "1", "45", "120", "30", "150", "N", "C", "2,0", "2", "2", "0,1"});
  o.PrimaryNodeLabel(0, "north");
  // The index of a subset node is the set times ten plus the subset, so 53 is named Subset_05,3
  // and 600 to 606 below are Subset_60,0 to Subset_60,6.
  o.SecondaryNodeLabel(53, "late");
  o.PrimaryNodeColor(7, 255);  // a colour alone is no label
  const std::string path = dir.File("labels.dat");
  box.Answer(vb::vbCancel);
  EXPECT_FALSE(o.SaveToDatFile(site, GridRowTexts(g), path));
  ASSERT_EQ(box.Count(), 1);
  EXPECT_NE(box.Last().prompt.find("- 2 set labels will not be written (Set_00 \"north\", "
                                   "Subset_05,3 \"late\")"),
            std::string::npos)
      << box.Last().prompt;
  // Seven labels pass the limit of the list: the count gives all seven, but five are named and
  // "..." stands for the others. The two earlier labels are emptied below, and an empty label is
  // not counted.
  for (int k = 0; k < 7; ++k) o.SecondaryNodeLabel(600 + k, "s" + std::to_string(k));
  o.SecondaryNodeLabel(53, "");
  o.PrimaryNodeLabel(0, "");
  box.Answer(vb::vbCancel);
  EXPECT_FALSE(o.SaveToDatFile(site, GridRowTexts(g), path));
  EXPECT_NE(box.Last().prompt.find("- 7 set labels will not be written (Subset_60,0 \"s0\", "
                                   "Subset_60,1 \"s1\", Subset_60,2 \"s2\", Subset_60,3 \"s3\", "
                                   "Subset_60,4 \"s4\", ...)"),
            std::string::npos)
      << box.Last().prompt;
  // Neither cancelled save may leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DatFile, RoundTrip) {
  // The Ids are chosen to come back: the file holds line numbers, not Ids, and the first lines of
  // these two data are 1 and 2, which the reader pads to 001 and 002.
  SetRow(g, 3, {"001", "11", "1", "45", "120", "30", "150", "N", "C", "2,0", "2", "3", "0,3",
                "first", "45", "120", "30", "150", "N", "0,0", "0,3"});
  SetRow(g, 4, {"002", "11", "2", "60", "090", "55", "270", "X", "P", "1,0", "1", "2", "0,2",
                std::string(37, 'a') + "tail", "60", "090", "55", "270", "N", "0,1", "0,2", "50",
                "100", "05", "010", "I", "0,4", "0,5"});
  const std::string path = dir.File("site.dat");
  ASSERT_TRUE(o.SaveToDatFile(site, GridRowTexts(g), path));
  forms::Grid back;
  // The target has one data row while two data are read, so the reader has to provide the second
  // row.
  ShapeGrid(back, 1);
  SiteProperties p;
  o.ReadDatOrvaneDataFile(p, back, path, false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  // Three data lines make two rows, since the type-2 datum takes two of them.
  EXPECT_EQ(o.RowsRead(), 2);
  for (int r = 3; r <= 4; ++r) {
    for (int c = 1; c <= 28; ++c) {
      std::string want = g.TextMatrix(r, c);
      // Three differences are expected. The weight "2,0" comes back as "2"; the sense X of row 4
      // comes back as I, because the writer puts the sense of set 2 there; and row 3 has no second
      // compiled set, so its columns from 22 on are not compared.
      if (c == 10) want = want.substr(0, 1);              // the weight's first character
      if (c == 8 && r == 4) want = g.TextMatrix(r, 26);   // two planes: the sense of set 2
      if (c >= 22 && r == 3) continue;
      EXPECT_EQ(back.TextMatrix(r, c), want) << "row " << r << " column " << c;
    }
  }
  EXPECT_EQ(p[0], "PRJ");
  EXPECT_EQ(p[6], "0W");
  EXPECT_EQ(p[7], "12.5E");
  EXPECT_EQ(p[8], "45\xC2\xB0" "30'N");
  EXPECT_EQ(p[15], "11");
}

// A .dat file from its header values (slots 0..5, magnetic line, 9..15) and data lines.
std::string DatText(const std::string& inputMode, const std::vector<std::string>& data,
                    const std::string& magnetic = "0W") {
  std::string s = "Geological fracture Datafile : x\r\n" + std::string(52, '-') + "\r\n";
  // Line k fills slot k up to 5. The magnetic line (k = 6) fills slots 6 to 8 at once, so from
  // there on line k fills slot k + 2: "v7" is read into slot 9 and the input mode (k = 13) into
  // slot 15.
  for (int k = 0; k < 14; ++k) {
    std::string v = "v" + std::to_string(k);
    if (k == 1) v = "X";
    if (k == 2) v = "   ";
    if (k == 6) v = magnetic;
    if (k == 13) v = inputMode;
    s += " label";
    // The label of 6 characters and 22 blanks put the value at column 29, where the writer puts
    // it.
    s.append(22, ' ');
    s += v;
    s += "\r\n";
  }
  // Brings the header to the 20 lines of a written file: 2 at the top, 14 values, an empty line,
  // two headings and the rule.
  s += "\r\nh\r\nh\r\n" + std::string(78, '-') + "\r\n";
  for (const auto& l : data) s += l + "\r\n";
  return s;
}

TEST_F(DatFile, ReaderHeader) {
  struct Case {
    std::string mode, slot15;
    int format;
  };
  // An input mode of one digit stands for the same digit twice, 1 for 11 and 3 for 33, while 12 is
  // taken as it is. The mode also becomes the data format in grid column 2 of each datum, which
  // has none of its own in the file.
  for (const Case& c : {Case{"1", "11", 11}, Case{"12", "12", 12}, Case{"3", "33", 33}}) {
    const std::string path = dir.File("h.dat");
    WriteAll(path, DatText(c.mode, {"12 1  45/120  30/150  N C 2  2 2"}));
    forms::Grid grid;
    ShapeGrid(grid, 1);
    SiteProperties p;
    o.ReadDatOrvaneDataFile(p, grid, path, false, 0);
    ASSERT_FALSE(o.ErrorWhenReadingFile());
    EXPECT_EQ(p[15], c.slot15);
    EXPECT_EQ(grid.TextMatrix(3, 2), std::to_string(c.format));
    EXPECT_EQ(p[0], "v0");
    EXPECT_EQ(p[1], "") << "X reads as empty";
    EXPECT_EQ(p[2], " ") << "blanks keep one blank";
    EXPECT_EQ(p[9], "v7");
    EXPECT_EQ(p[6], "0W");
    EXPECT_EQ(grid.TextMatrix(3, 1), "012");
  }
  // A magnetic north of more than three characters is read whole.
  const std::string path = dir.File("m.dat");
  WriteAll(path, DatText("1", {}, "10.5W      46.2                7.25"));
  forms::Grid grid;
  ShapeGrid(grid, 1);
  SiteProperties p;
  o.ReadDatOrvaneDataFile(p, grid, path, false, 0);
  EXPECT_EQ(p[6], "10.5W");
  // A plain number takes the decimal sign in force, here the comma. The magnetic north 10.5W
  // carries a letter and keeps its point.
  EXPECT_EQ(p[8], "46,2");
  EXPECT_EQ(p[7], "7,25");
  EXPECT_EQ(o.RowsRead(), 0);
}

// A data line with texts placed at their columns (from 1).
std::string DatLine(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string s;
  for (const auto& [col, text] : fields) {
    // Blanks fill the gap up to the column. Characters already there are overwritten and the rest
    // of the text is appended, so the fields may have any length; columns must be 1 or more.
    if (s.size() < static_cast<std::size_t>(col - 1)) s.resize(static_cast<std::size_t>(col - 1), ' ');
    s.replace(static_cast<std::size_t>(col - 1), std::min(text.size(), s.size() - (col - 1)), text);
  }
  return s;
}

// Reads lines with single fields left blank, which the writer would not produce in this form, to
// fix what the reader puts in the cells for them.
TEST_F(DatFile, ReaderData) {
  const std::string path = dir.File("site.dat");
  WriteAll(path, DatText("1", {
      DatLine({{1, "1"}, {5, "4"}, {8, "10/200"}, {24, "S"}, {26, "C"}, {28, "2"}, {37, "10/200"},
               {56, "3"}, {60, "0"}}),
      DatLine({{1, "2"}, {5, "2"}, {8, "60/090"}, {16, "55/270"}, {24, "I"}, {37, "60/090"},
               {45, "55/270"}, {53, "N"}, {56, "2"}, {58, "3"}, {63, "note"}}),
      DatLine({{1, "3"}, {5, "   xx/xxx  xx/xxx"}, {37, "50/100"}, {45, "05/010"}, {53, "I"},
               {58, "5"}, {60, "4"}, {63, "more"}}),
      "",
      DatLine({{1, "5"}, {5, "2"}, {8, "10/100"}, {16, "20/200"}, {24, "N"}}),
  }));
  forms::Grid grid;
  ShapeGrid(grid, 1);
  SiteProperties p;
  o.ReadDatOrvaneDataFile(p, grid, path, false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  // Five lines give four rows: the third belongs to the datum above it, and the empty one counts.
  EXPECT_EQ(o.RowsRead(), 4);
  // Plane only: blank orientation fields read as zeros in notation 11.
  EXPECT_EQ(grid.TextMatrix(3, 3), "4");
  EXPECT_EQ(grid.TextMatrix(3, 4), "10");
  EXPECT_EQ(grid.TextMatrix(3, 5), "200");
  EXPECT_EQ(grid.TextMatrix(3, 6), "00");
  EXPECT_EQ(grid.TextMatrix(3, 7), "000");
  EXPECT_EQ(grid.TextMatrix(3, 9), "C");
  EXPECT_EQ(grid.TextMatrix(3, 17), "00");
  // Column 56 gives grid column 13, column 58 gives 21 and column 60 gives 20, each with "0,"
  // before its digit. Column 58 is blank in this line and reads as 0,0.
  EXPECT_EQ(grid.TextMatrix(3, 13), "0,3");
  EXPECT_EQ(grid.TextMatrix(3, 21), "0,0");
  EXPECT_EQ(grid.TextMatrix(3, 20), "0,0");
  // Two planes with the continuation line.
  EXPECT_EQ(grid.TextMatrix(4, 1), "002");
  EXPECT_EQ(grid.TextMatrix(4, 6), "55");
  EXPECT_EQ(grid.TextMatrix(4, 7), "270");
  EXPECT_EQ(grid.TextMatrix(4, 19), "N");
  EXPECT_EQ(grid.TextMatrix(4, 22), "50");
  EXPECT_EQ(grid.TextMatrix(4, 23), "100");
  EXPECT_EQ(grid.TextMatrix(4, 24), "05");
  EXPECT_EQ(grid.TextMatrix(4, 25), "010");
  EXPECT_EQ(grid.TextMatrix(4, 26), "I");
  // On a continuation line columns 58 and 60 belong to the second compiled set, so 5 and 4 go to
  // grid columns 28 and 27.
  EXPECT_EQ(grid.TextMatrix(4, 28), "0,5");
  EXPECT_EQ(grid.TextMatrix(4, 27), "0,4");
  // The first part is filled up to the field's 37 characters before the second is joined: 4
  // letters of "note" and 33 blanks.
  EXPECT_EQ(grid.TextMatrix(4, 14), "note" + std::string(33, ' ') + "more");
  // The empty line is a row of its own.
  EXPECT_EQ(grid.TextMatrix(5, 2), "11");
  EXPECT_EQ(grid.TextMatrix(5, 13), "0,0");
  EXPECT_EQ(grid.TextMatrix(5, 4), "");
  // A type-2 datum whose continuation line is missing keeps its first line.
  EXPECT_EQ(grid.TextMatrix(6, 1), "005");
  EXPECT_EQ(grid.TextMatrix(6, 4), "10");
  EXPECT_EQ(grid.TextMatrix(6, 22), "");
}

// Appending puts the data below the ten filled rows (3 to 12), at 13 to 15, although the position
// passed is 3. The Ids get the file's name as a prefix.
TEST_F(DatFile, ReaderAppendPositionAndPrefix) {
  const std::string path = dir.File("site.dat");
  WriteAll(path, DatText("1", {"1   1  45/120  30/150  N C 2  2 2", "12  1  45/120  30/150  N",
                               "3   1  45/120  30/150  N"}));
  forms::Grid grid;
  ShapeGrid(grid, 10);
  for (int r = 3; r < 13; ++r) SetRow(grid, r, {"x", "11", "1", "1", "2", "3", "4"});
  // Tells the reader how many rows at the grid's end are not data.
  o.FooterRows(kFooterRows);
  SiteProperties p;
  o.ReadDatOrvaneDataFile(p, grid, path, true, 3);
  EXPECT_EQ(o.RowsRead(), 3);
  // The row numbers go on from the ten rows already there.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(grid.TextMatrix(13 + k, 0), std::to_string(11 + k));
  EXPECT_EQ(grid.TextMatrix(13, 1), "site_001");
  EXPECT_EQ(grid.TextMatrix(14, 1), "site_012");
  // The footer has moved down below the three new rows.
  EXPECT_EQ(grid.TextMatrix(16, 0), "  ");
  // An append leaves the site's properties as they were, here all empty, though the file's header
  // has values.
  EXPECT_EQ(p, SiteProperties{});
}

TEST_F(DatFile, ReaderFailures) {
  forms::Grid grid;
  ShapeGrid(grid, 1);
  // A marker cell: it must outlast the failed read, which may not clear the grid before the file
  // is known to be valid.
  grid.TextMatrix(3, 1, "kept");
  SiteProperties p;
  const std::string path = dir.File("bad.dat");
  WriteAll(path, "Not a data file\r\n");
  o.ReadDatOrvaneDataFile(p, grid, path, false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile()) << "the worksheet must not go on with an empty sheet";
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "Invalid data format");
  EXPECT_EQ(box.Last().title, "Opening Orvane(Dos) data file");
  EXPECT_EQ(grid.TextMatrix(3, 1), "kept");
  // A file that ends within its header: no message, no datum.
  WriteAll(path, "Geological fracture Datafile : x\r\n-----\r\n");
  o.ReadDatOrvaneDataFile(p, grid, path, false, 0);
  // The same object failed just before, so this also shows that a new read resets the error flag.
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(box.Count(), 1);
  EXPECT_EQ(o.RowsRead(), 0);
  // A missing file.
  o.ReadDatOrvaneDataFile(p, grid, dir.File("none.dat"), false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  EXPECT_EQ(box.Last().title, "Reading data from file " + dir.File("none.dat"));
}

TEST(DatSplit, OrientationFieldByNotation) {
  cDataSheetFileIO o;
  struct Case {
    int F;
    const char* text;
    int element;
    const char* first;
    const char* second;
  };
  // Each case gives the notation, the field's text, the element asked for and the two parts
  // expected. Notations with two values are cut at the slash; 13 and 14 keep the whole text as the
  // first part. In notation 11 six blanks give 00 and 000 but an empty text gives two empty parts,
  // and 16 gives empty parts whatever the text looks like.
  const Case cases[] = {
      {11, "45/120", 1, "45", "120"},  {22, "120/45", 2, "120", "45"},
      {33, "120/N", 1, "120", "N"},    {44, "120/45", 1, "120", "45"},
      {13, "NNW", 2, "NNW", ""},       {14, "N10E", 2, "N10E", ""},
      {15, "120/45", 2, "120", "45"},  {11, "      ", 1, "00", "000"},
      {11, "", 1, "", ""},             {16, "12/34", 2, "", ""},
  };
  for (const auto& c : cases) {
    const auto parts = o.SplitDatOrientation(c.F, c.text, c.element);
    EXPECT_EQ(parts[0], c.first) << c.F << " " << c.text;
    EXPECT_EQ(parts[1], c.second) << c.F << " " << c.text;
  }
}

}  // namespace
