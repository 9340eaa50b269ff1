// The own delimited data file: layout, golden files, round trips, questions and reading rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "datasheet/GridRowTexts.h"
#include "platform/forms/Utf8.h"

#include "DataFileTestSupport.h"
#include "SampleSite.h"
#include "fileformats/mDelimitedText.h"
#include "fileformats/mTextFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "support/EditSolution.h"

using namespace testdata;

namespace {

// The search goes on behind the text just put in, so a replacement that contains the searched text
// isn't replaced again. The searched text must not be empty: it would be found at each position
// and the loop would not end.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Gives the text expected back from a tab-delimited file, where a tab inside a cell or site text
// is read back as a blank. Applied to the expected side, not to the file.
std::string TabsToBlanks(std::string s) {
  for (char& c : s)
    if (c == '\t') c = ' ';
  return s;
}

// Gives the text expected from a file written with the dot choice. It changes each comma, so the
// callers leave out the Id and the comment, which keep theirs.
std::string CommasToDots(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

// One way of writing the file: the extension, the answer to the question asked at saving, and the
// delimiter and decimal sign that must follow from them.
struct Variant {
  const char* name;
  const char* ext;
  int answer;  // to the decimal question (0: none asked)
  char d;
  // True if the file holds "." as decimal sign although the tests run with "," as the system's, so
  // that texts may come back changed.
  bool dot;
};

const Variant kVariants[] = {
    {"Ovx", ".ovx", 0, '\t', false},
    {"TxtComma", ".txt", vb::vbYes, '\t', false},
    {"TxtDot", ".txt", vb::vbNo, '\t', true},
    {"CsvSemicolon", ".csv", vb::vbYes, ';', false},
    {"CsvComma", ".csv", vb::vbNo, ',', true},
};

// Runs each test below once for each entry of the variant table. The guard takes the box by
// reference, so the box must be declared before it and outlive it.
class OvxVariant : public ::testing::TestWithParam<Variant> {
 protected:
  // The system's decimal sign is fixed to a comma so that the expected texts don't hang on the
  // machine the tests run on.
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
};

// Writes the sample site in a variant and returns the path.
std::string WriteSample(const Variant& v, ScratchFolder& dir, FakeMessageBox& box) {
  forms::Grid g;
  FillSampleGrid(g);
  cDataSheetFileIO o;
  FillSampleMembers(o);
  const std::string path = dir.File(std::string("site") + v.ext);
  // An answer is queued only for the formats that ask. The check on Pending after the save then
  // shows that the question was really asked and used the answer up.
  if (v.answer) box.Answer(v.answer);
  EXPECT_TRUE(o.SaveToTXTCSVFile(SampleSite(), GridRowTexts(g), path));
  EXPECT_EQ(box.Pending(), 0);
  return path;
}

TEST_P(OvxVariant, MatchesGoldenFile) {
  const Variant v = GetParam();
  const std::string path = WriteSample(v, dir, box);
  const std::string golden = std::string(ORVANE_TEST_DATA) + "/golden_" + v.name + v.ext;
  // The title line holds the full path of the file, which differs from run to run, so it is
  // replaced by a fixed mark before the comparison.
  const std::string written = ReplaceAll(ReadAll(path), path, "<PATH>");
  // With this variable set the golden file is rewritten first and the comparison after it can't
  // fail, so the changed golden files have to be looked over by hand.
  if (std::getenv("ORVANE_UPDATE_GOLDEN")) WriteAll(golden, written);
  EXPECT_EQ(written, ReadAll(golden)) << golden;
}

TEST_P(OvxVariant, RoundTripGivesSameContent) {
  const Variant v = GetParam();
  const std::string path = WriteSample(v, dir, box);
  forms::Grid expected;
  FillSampleGrid(expected);
  // A second object filled with the same sample holds the expected nodes, solutions and groups;
  // the one that wrote the file is gone by now.
  cDataSheetFileIO written;
  FillSampleMembers(written);

  forms::Grid g;
  ShapeGrid(g, 1);
  cDataSheetFileIO o;
  SiteProperties p;
  o.ReadDataFile(p, g, path, false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  // The one call counted is the writer's question. Reading asks nothing, since the delimiter is
  // found in the file.
  EXPECT_EQ(box.Count(), v.answer ? 1 : 0) << "no message on a good read";
  EXPECT_EQ(o.RowsRead(), 3);

  // Grid texts of the written rows (3, 6, 7).
  const int rows[] = {3, 6, 7};
  // Of the sample grid only rows 3, 6 and 7 reach the file, and they come back without gaps at
  // rows 3, 4 and 5.
  for (int k = 0; k < 3; ++k) {
    for (int c = 1; c <= 47; ++c) {
      std::string want = expected.TextMatrix(rows[k], c);
      if (v.d == '\t') want = TabsToBlanks(want);
      // In these columns the reader turns the decimal sign of the file back into the system's, so
      // they match the sample even after the dot choice. Other columns keep the file's sign: with
      // the dot choice a "2,5" outside these columns comes back as "2.5".
      const bool decimalField = c == 10 || c == 13 || c == 20 || c == 21 || c == 27 || c == 28;
      if (v.dot && c != 1 && c != 14 && !decimalField) want = CommasToDots(want);
      EXPECT_EQ(g.TextMatrix(3 + k, c), want) << "row " << k << " column " << c;
    }
  }
  // The numbers in column 0 are given anew by the reader and don't come from the sample's row
  // numbers.
  EXPECT_EQ(g.TextMatrix(4, 0), "2");
  EXPECT_EQ(g.TextMatrix(5, 0), "3");

  // Site texts.
  SiteProperties site = SampleSite();
  for (int k = 0; k < 16; ++k) {
    std::string want = site[k];
    if (v.d == '\t') want = TabsToBlanks(want);
    EXPECT_EQ(p[k], want) << "slot " << k;
  }

  // Nodes, solutions and minor groups.
  EXPECT_TRUE(o.NodePropertiesExist());
  // A major index runs from 0 to 99 and a minor node is found at ten times its major index plus
  // its minor digit, which makes 1000 places: Subset_05,3 is 53.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(o.PrimaryNodeLabel(i), written.PrimaryNodeLabel(i)) << i;
    EXPECT_EQ(o.PrimaryNodeColor(i), written.PrimaryNodeColor(i)) << i;
    EXPECT_EQ(o.PrimaryNodeChecked(i), written.PrimaryNodeChecked(i)) << i;
  }
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(o.SecondaryNodeLabel(i), written.SecondaryNodeLabel(i)) << i;
    EXPECT_EQ(o.SecondaryNodeColor(i), written.SecondaryNodeColor(i)) << i;
    EXPECT_EQ(o.SecondaryNodeChecked(i), written.SecondaryNodeChecked(i)) << i;
  }
  ASSERT_EQ(o.nSolutions(), 1);
  // Solution 0 is the current one and isn't counted by nSolutions, so a count of 1 means two
  // records to compare.
  for (int s = 0; s <= 1; ++s) {
    EXPECT_EQ(o.Solution(s).name, written.Solution(s).name);
    // R and Psi come back as the file holds them: with the decimal sign chosen.
    EXPECT_EQ(o.Solution(s).parameters,
              v.dot ? CommasToDots(written.Solution(s).parameters) : written.Solution(s).parameters);
    // A subset list comes back as the file holds it: the dot choice wrote it with ".".
    EXPECT_EQ(o.Solution(s).subsets, v.dot ? CommasToDots(written.Solution(s).subsets) : written.Solution(s).subsets);
    EXPECT_EQ(o.Solution(s).initData, written.Solution(s).initData);
    EXPECT_EQ(o.Solution(s).comment, written.Solution(s).comment);
    EXPECT_EQ(o.Solution(s).processParam, written.Solution(s).processParam);
  }
  for (int j = 0; j < 10; ++j) {
    EXPECT_EQ(o.SubsetLabel(j), written.SubsetLabel(j));
    EXPECT_EQ(o.SubsetSelect(j), written.SubsetSelect(j));
    EXPECT_EQ(o.SubsetColor(j), written.SubsetColor(j));
  }
}

TEST_P(OvxVariant, EncodingFollowsTheTexts) {
  // The sample holds an omega: the whole file is UTF-8. Without it, Windows-1252.
  const Variant v = GetParam();
  const std::string path = WriteSample(v, dir, box);
  const std::string bytes = ReadAll(path);
  // The UTF-8 bytes of an accented e and of an omega, looked for in the raw file and not in
  // decoded text, since the encoding itself is tested.
  EXPECT_NE(bytes.find("caf\xC3\xA9 \xCE\xA9"), std::string::npos);

  forms::Grid g;
  FillSampleGrid(g);
  // Takes the omega out of the row's comment. The solution's comment is replaced below for the
  // same reason: one character outside Windows-1252 anywhere is enough to turn the whole file to
  // UTF-8.
  g.TextMatrix(6, 14, "caf\xC3\xA9");
  cDataSheetFileIO o;
  FillSampleMembers(o);
  EditSolution(o, 1, [](SolutionRecord& r) { r.comment = "45\xC2\xB0"; });
  // The question comes at each save, so a second save to the same path needs a second answer.
  if (v.answer) box.Answer(v.answer);
  ASSERT_TRUE(o.SaveToTXTCSVFile(SampleSite(), GridRowTexts(g), path));
  const std::string ansi = ReadAll(path);
  EXPECT_NE(ansi.find("caf\xE9"), std::string::npos);
  // The literal is split because a hex escape takes in all hex digits that follow: written in one
  // piece, the 3 and the 0 would become part of the escape.
  EXPECT_NE(ansi.find("45\xB0" "30'N"), std::string::npos);
  EXPECT_EQ(mTextFile::Decode(ansi).find("\xCE\xA9"), std::string::npos);
}

// A file read and saved again is the same file, byte for byte, in UTF-8 and in Windows-1252.
TEST_P(OvxVariant, ReadThenSaveGivesTheSameBytes) {
  const Variant v = GetParam();
  const std::string utf8Path = WriteSample(v, dir, box);
  // The same sample without its one character outside Windows-1252 is written in that code page.
  forms::Grid ansiGrid;
  FillSampleGrid(ansiGrid);
  // Both the accented e and the degree sign are in Windows-1252, so the file still holds
  // characters beyond ASCII and its encoding can be told from its bytes.
  ansiGrid.TextMatrix(6, 14, "caf\xC3\xA9 \xC2\xB0");
  cDataSheetFileIO ansiMembers;
  FillSampleMembers(ansiMembers);
  EditSolution(ansiMembers, 1, [](SolutionRecord& r) { r.comment = "45\xC2\xB0"; });
  const std::string ansiPath = dir.File(std::string("ansi") + v.ext);
  if (v.answer) box.Answer(v.answer);
  ASSERT_TRUE(ansiMembers.SaveToTXTCSVFile(SampleSite(), GridRowTexts(ansiGrid), ansiPath));
  // Guards the test itself: if this file were UTF-8 too, the loop below would try the same
  // encoding twice.
  ASSERT_FALSE(utf8::IsValid(ReadAll(ansiPath))) << "written in Windows-1252";

  for (const std::string& path : {utf8Path, ansiPath}) {
    // Fresh objects for each path, so that nothing of the first file can fill in for something
    // lost while reading the second.
    forms::Grid g;
    ShapeGrid(g, 1);
    cDataSheetFileIO o;
    SiteProperties p;
    o.ReadDataFile(p, g, path, false, 0);
    ASSERT_FALSE(o.ErrorWhenReadingFile()) << path;
    const std::string again = dir.File(std::string("again") + v.ext);
    if (v.answer) box.Answer(v.answer);
    ASSERT_TRUE(o.SaveToTXTCSVFile(p, GridRowTexts(g), again));
    // Each file names its own path in its title line, so both paths are replaced before the bytes
    // are compared.
    EXPECT_EQ(ReplaceAll(ReadAll(again), again, "<PATH>"), ReplaceAll(ReadAll(path), path, "<PATH>"))
        << path;
  }
}

// The last argument names the runs after the variant, such as TxtDot, in place of a number.
// GoogleTest accepts just letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Variants, OvxVariant, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

class OvxWriter : public ::testing::Test {
 protected:
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
  forms::Grid g;
  cDataSheetFileIO o;
  // Two empty data rows to start with; a test that needs more shapes the grid again.
  void SetUp() override { ShapeGrid(g, 2); }
  // Saves the fixture's grid and members and returns the file as decoded lines without their ends.
  // For a .txt or .csv name the caller must queue the answer to the decimal question first.
  std::vector<std::string> Write(const std::string& name, const SiteProperties& p = {}) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(o.SaveToTXTCSVFile(p, GridRowTexts(g), path));
    return mTextFile::SplitLines(mTextFile::Decode(ReadAll(path)));
  }
};

TEST_F(OvxWriter, LayoutOfTitleSiteAndHeadingLines) {
  SiteProperties p;
  p[6] = "123456789012";           // magnetic north cut to 10 characters
  p[8] = "12345678901234567890";   // latitude cut to 18
  p[7] = "12345678901234567890";   // longitude whole
  const auto lines = Write("a.ovx", p);
  const std::string path = dir.File("a.ovx");
  // Stops the test before the fixed indices below reach past the end of a file that came out too
  // short.
  ASSERT_GE(lines.size(), 30u);
  EXPECT_EQ(lines[0], "OVX (Tab delimited) Orvane Data File : \t\t\t\t\t" + path);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " Project code\t\t\t\t\t\t");
  EXPECT_EQ(lines[8], " Magnetic North\t\t\t\t\t1234567890\t");
  // Latitude is slot 8 and longitude slot 7, but the file puts latitude first. The other slots
  // follow in order from line index 2, so slot 6 is at 8 and slot 15 at 17.
  EXPECT_EQ(lines[9], " Latitude\t\t\t\t\t123456789012345678\t");
  EXPECT_EQ(lines[10], " Longitude\t\t\t\t\t12345678901234567890\t");
  EXPECT_EQ(lines[17], " Input mode\t\t\t\t\t\t");
  EXPECT_EQ(lines[18], "");
  for (int k = 19; k <= 21; ++k)
    EXPECT_EQ(std::count(lines[k].begin(), lines[k].end(), '\t'), 46) << k;
  EXPECT_EQ(lines[21].substr(0, 29), " Id \t Format \t Type \t Ori1A \t");
  EXPECT_EQ(lines[19].substr(0, 23), "      Fault-slip data\t\t");
  // No data row: the empty line, then the blocks; an empty tree writes no node.
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23], "Begin Subset Properties");
  EXPECT_EQ(lines[24], "Index\tLabel\tColor Code\tSelected");
  EXPECT_EQ(lines[25], "End Subset Properties");
  EXPECT_EQ(lines[26], "Begin Solution Properties");
  // Ten tabs make eleven fields, all of them empty here because the current solution has neither a
  // name nor values.
  EXPECT_EQ(lines[28], "\t\t\t\t\t\t\t\t\t\t") << "nSolutions 0: one line, the current solution";
  EXPECT_EQ(lines[29], "End Solution Properties");
  EXPECT_EQ(lines[30], "Begin Minor Subset Group Properties");
  EXPECT_EQ(lines[32], "0\t\t0\t0");
  EXPECT_EQ(lines.back(), "End Minor Subset Group Properties");
  EXPECT_EQ(lines.size(), 43u);
  EXPECT_EQ(ReadAll(path).substr(ReadAll(path).size() - 2), "\r\n");
}

TEST_F(OvxWriter, RowsWithTwoOrientationCellsOnly) {
  // Columns 4 to 7 are the orientation cells. A row needs two of them filled to be written, no
  // matter which two.
  ShapeGrid(g, 4);
  SetRow(g, 3, {"001", "11", "1", "", "", "30", ""});   // one cell: skipped
  SetRow(g, 4, {"002", "11", "1", "", "5", "", "7"});   // two cells: written
  SetRow(g, 5, {"003", "11", "1", "1", "2", "3", "4"});
  // The mark in column 0 keeps out a row whose four orientation cells are all filled; the cells
  // alone would let it through.
  g.TextMatrix(5, 0, "IsDeleted");
  SetRow(g, 6, {"004", "11", "4", "10", "20"});
  const auto lines = Write("b.ovx");
  // The title, site and heading lines take indices 0 to 21, so 22 is the first data line. Skipped
  // rows leave no blank line, which would read as the end of the data.
  EXPECT_EQ(lines[22].substr(0, 4), "002\t");
  EXPECT_EQ(lines[23].substr(0, 4), "004\t");
  EXPECT_EQ(lines[24], "");
  EXPECT_EQ(std::count(lines[22].begin(), lines[22].end(), '\t'), 46);
}

TEST_F(OvxWriter, DotChoiceChangesDataButNotCommentsOrSiteTexts) {
  // Commas stand here in four kinds of text: the Id and the comment keep theirs and are quoted
  // because the comma is the delimiter, while "2,5" and "1,0" in the numeric columns 10 and 13
  // become 2.5 and 1.0.
  SetRow(g, 3, {"1,2", "11", "1", "45", "120", "", "", "N", "C", "2,5", "2", "2", "1,0",
                "a,b"});
  // Index 53 is major 5, minor 3. Its name in the file carries the chosen decimal sign too:
  // Subset_05.3 here, Subset_05,3 after the answer Yes.
  o.SecondaryNodeLabel(53, "x");
  SiteProperties p;
  p[2] = "Vale, north";
  box.Answer(vb::vbNo);
  const auto lines = Write("c.csv", p);
  EXPECT_EQ(lines[0].substr(0, 46), "CSV (Comma delimited) Orvane Data File : ,,,,,");
  EXPECT_EQ(lines[4], " Area name,,,,,\"Vale, north\",");
  EXPECT_EQ(lines[22].substr(0, 36), "\"1,2\",11,1,45,120,,,N,C,2.5,2,2,1.0,");
  EXPECT_NE(lines[22].find(",\"a,b\","), std::string::npos);
  EXPECT_EQ(lines[26], "Subset_05.3,x,0,0");
  // The solution's processing parameters stay one field in a CSV file.
  EditSolution(o, 0, [](SolutionRecord& r) { r.processParam = "9\t1\t2"; });
  box.Answer(vb::vbYes);
  const auto semi = Write("d.csv");
  EXPECT_EQ(semi[0].substr(0, 46), "CSV (Semicolon delimited) Orvane Data File : ;");
  EXPECT_EQ(semi[26], "Subset_05,3;x;0;0");
  // With one node written the current solution is at index 30. Ten semicolons come before the
  // parameters and the tabs inside them stay as they are, since they part nothing in a .csv file.
  EXPECT_EQ(semi[30], ";;;;;;;;;;9\t1\t2");
  // No answer is queued because .ovx asks no question. The same three parameters now stand as
  // fields of their own, since their tabs are the delimiter of this format.
  const auto ovx = Write("e.ovx");
  EXPECT_EQ(ovx[30], "\t\t\t\t\t\t\t\t\t\t9\t1\t2");
}

// A node whose selection is stored is written even unselected, unlabelled and black, and reads
// back as stored; a node never stored and unselected is left out as before.
TEST_F(OvxWriter, StoredUnselectedNodesAreWrittenAndReadBackAsStored) {
  o.SecondaryNodeStored(53, true);
  o.SecondaryNodeStored(54, true);
  o.SecondaryNodeChecked(54, true);
  o.PrimaryNodeStored(5, true);
  // A major node's line comes before those of its minor nodes, a selected node is written as -1,
  // and the names carry the system's comma.
  const auto lines = Write("s.ovx");
  EXPECT_EQ(lines[25], "Set_05\t\t0\t0");
  EXPECT_EQ(lines[26], "Subset_05,3\t\t0\t0");
  EXPECT_EQ(lines[27], "Subset_05,4\t\t0\t-1");
  EXPECT_EQ(lines[28], "End Subset Properties");

  forms::Grid back;
  ShapeGrid(back, 1);
  cDataSheetFileIO r;
  SiteProperties p;
  r.ReadDataFile(p, back, dir.File("s.ovx"), false, 0);
  ASSERT_FALSE(r.ErrorWhenReadingFile());
  struct Case { int k; bool stored, checked; };
  // Node 55 was never stored and has no line in the file, so it must come back as not stored; 53
  // has one and comes back stored though unselected.
  for (Case c : {Case{53, true, false}, {54, true, true}, {55, false, false}}) {
    EXPECT_EQ(r.SecondaryNodeStored(c.k), c.stored) << c.k;
    EXPECT_EQ(r.SecondaryNodeChecked(c.k), c.checked) << c.k;
  }
  EXPECT_TRUE(r.PrimaryNodeStored(5));
  EXPECT_FALSE(r.PrimaryNodeStored(6));
}

TEST_F(OvxWriter, QuestionComesFirstAndCancelLeavesOldFile) {
  for (const char* name : {"old.txt", "old.csv"}) {
    const std::string path = dir.File(name);
    // Old content is put there so that a writer which opened the file before asking would be
    // caught: Cancel would then leave it empty.
    WriteAll(path, "old content");
    box.Answer(vb::vbCancel);
    EXPECT_FALSE(o.SaveToTXTCSVFile({}, GridRowTexts(g), path));
    EXPECT_EQ(ReadAll(path), "old content");
    EXPECT_EQ(box.Last().title, "Define decimal separator");
  }
  // The box keeps its calls in order, so the first is the .txt question and the second the .csv
  // one, whose answer also picks the delimiter.
  EXPECT_EQ(box.Calls()[0].prompt, "Decimal separator : comma (yes) or dot (no)");
  EXPECT_EQ(box.Calls()[1].prompt,
            "Semicolon delimited & Comma as decimal separator (Yes)\r\n"
            "Comma delimited & Dot as decimal separator (No)");
  EXPECT_FALSE(box.ScriptMismatch());
}

TEST_F(OvxWriter, FailedWriteIsReportedAndReturned) {
  const std::string path = dir.File("sub.ovx");
  // A folder under the file's own name makes the write fail on each platform without touching
  // permissions.
  std::filesystem::create_directory(path);
  EXPECT_FALSE(o.SaveToTXTCSVFile({}, GridRowTexts(g), path));
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().title, "Saving data to Orvane .ovx file");
  // Only the beginning is compared, because the error number and its text depend on the system.
  EXPECT_EQ(box.Last().prompt.rfind("Error while saving file " + path + "\r\nError number ", 0),
            0u);
  EXPECT_EQ(box.Last().style, vb::vbExclamation);
  EXPECT_FALSE(o.SaveToTXTCSVFile({}, GridRowTexts(g), ""));
}

// The decimal sign the user chose is in every numeric field of the file, whatever sign the grid
// holds (a dot-locale system's grid holds dots): data fields, subset names and lists, R and Psi.
TEST_F(OvxWriter, ChosenDecimalSignInEveryNumericField) {
  struct Case {
    const char* system;  // the grid's decimal sign
    const char* name;
    int answer;
    char d;
    char sign;
  } cases[] = {
      {".", "comma.txt", vb::vbYes, '\t', ','}, {".", "comma.csv", vb::vbYes, ';', ','},
      {",", "dot.txt", vb::vbNo, '\t', '.'},    {",", "dot.csv", vb::vbNo, ',', '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set inside the loop and undone at the end of each pass, so the grid is filled, written and
    // checked under the sign of its own case.
    ScopedDecimalSeparator system(c.system);
    const char s = c.system[0];
    // Puts the grid's decimal sign where the text has a "#": with a dot system n("2#5") is "2.5",
    // with a comma system "2,5". One text thus serves all four cases.
    auto n = [s](std::string text) {
      for (char& ch : text)
        if (ch == '#') ch = s;
      return text;
    };
    forms::Grid grid;
    ShapeGrid(grid, 1);
    SetRow(grid, 3, {"id#1", "11", "1", "45", "120", "", "", "N", "C", n("2#5"), "2", "2", n("1#0"),
                     n("note 1#5")});
    grid.TextMatrix(3, 20, n("1#0"));
    grid.TextMatrix(3, 45, n("0#5"));
    cDataSheetFileIO io;
    io.SecondaryNodeLabel(53, "x");
    EditSolution(io, 0, [&n](SolutionRecord& r) {
      r.name = "Current solution";
      // The writer takes this text apart: the method goes to field 1, the three axes to 2 to 4,
      // and the last two numbers to 5 and 6. The subset list follows in field 7.
      r.parameters = n("ROptim: 12/045  75/210  05/315  0#50  0#30");
      r.subsets = n("1#0 / 5#3");
    });
    box.Answer(c.answer);
    const std::string path = dir.File(c.name);
    ASSERT_TRUE(io.SaveToTXTCSVFile({}, GridRowTexts(grid), path));
    const auto lines = mTextFile::SplitLines(mTextFile::Decode(ReadAll(path)));
    // Split also takes the quotes off. In dot.csv the comment holds "1,5" and the comma is the
    // delimiter, so without quoting the row would have 48 fields.
    const auto row = mDelimitedText::Split(lines[22], c.d);
    ASSERT_EQ(row.size(), 47u);
    const std::string sign(1, c.sign);
    EXPECT_EQ(row[9], "2" + sign + "5");
    EXPECT_EQ(row[12], "1" + sign + "0");
    EXPECT_EQ(row[19], "1" + sign + "0");
    EXPECT_EQ(row[44], "0" + sign + "5");
    EXPECT_EQ(row[0], "id#1") << "an Id is a text";
    EXPECT_EQ(row[13], n("note 1#5")) << "a comment is a text";
    EXPECT_EQ(lines[26], "Subset_05" + sign + "3" + std::string(1, c.d) + "x" + c.d + "0" + c.d + "0");
    const auto solution = mDelimitedText::Split(lines[30], c.d);
    ASSERT_GE(solution.size(), 8u);
    EXPECT_EQ(solution[5], "0" + sign + "50");
    EXPECT_EQ(solution[6], "0" + sign + "30");
    EXPECT_EQ(solution[7], "1" + sign + "0 / 5" + sign + "3");
  }
}

// A failed save names the format saved in its title; a read-only file says so and where the work
// can go instead.
TEST_F(OvxWriter, FailedSaveNamesItsFormatAndAReadOnlyFile) {
  for (const auto& [name, answer, title] :
       {std::tuple{"a.ovx", 0, "Saving data to Orvane .ovx file"},
        std::tuple{"a.txt", vb::vbYes, "Saving data to Orvane .txt file"},
        std::tuple{"a.csv", vb::vbNo, "Saving data to Orvane .csv file"}}) {
    SCOPED_TRACE(name);
    const std::string path = dir.File(std::string("locked_") + name);
    WriteAll(path, "old content");
    // This replaces all permissions and leaves only reading for the owner.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    box.Reset();
    if (answer) box.Answer(answer);
    EXPECT_FALSE(o.SaveToTXTCSVFile({}, GridRowTexts(g), path));
    // Two formats ask their question first, so the error is the last of one or two calls and the
    // exact count is not fixed.
    ASSERT_GE(box.Count(), 1);
    EXPECT_EQ(box.Last().title, title);
    EXPECT_NE(box.Last().prompt.find("The file is read-only: use Save As"), std::string::npos)
        << box.Last().prompt;
    EXPECT_EQ(ReadAll(path), "old content");
    // Made writable again so that the file can be removed after the test, which some platforms
    // refuse for a read-only file.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    // A failure for another reason says nothing of read-only.
    const std::string folder = dir.File(std::string("folder_") + name);
    // A folder in the file's place fails for a reason other than permissions, which shows that the
    // hint isn't added to each failure.
    std::filesystem::create_directory(folder);
    box.Reset();
    if (answer) box.Answer(answer);
    EXPECT_FALSE(o.SaveToTXTCSVFile({}, GridRowTexts(g), folder));
    EXPECT_EQ(box.Last().title, title);
    EXPECT_EQ(box.Last().prompt.find("read-only"), std::string::npos) << box.Last().prompt;
  }
}

// In a .txt file, read with quoting, a text that begins with a quote comes back as it was.
TEST_F(OvxWriter, TxtTextsBeginningWithAQuoteReadBackWhole) {
  // The reader takes a leading quote as the opening of a quoted field, so each kind is tried: a
  // text quoted as a whole, one quoted in part, a lone quote, and one with quotes only inside,
  // which needs no care.
  const std::string texts[] = {"\"quoted\"", "\"half quoted\" then more", "\"", "plain \"inner\""};
  int r = 3;
  ShapeGrid(g, 4);
  for (const std::string& t : texts) SetRow(g, r++, {"i" + std::to_string(r), "11", "1", "45", "120", "", "", "", "", "", "", "", "", t});
  // A node's label passes through the same quoting as the comment in column 14, but from another
  // block of the file.
  o.SecondaryNodeLabel(53, "\"label\"");
  box.Answer(vb::vbYes);
  const std::string path = dir.File("q.txt");
  ASSERT_TRUE(o.SaveToTXTCSVFile({}, GridRowTexts(g), path));
  forms::Grid back;
  ShapeGrid(back, 1);
  cDataSheetFileIO io;
  SiteProperties p;
  io.ReadDataFile(p, back, path, false, 0);
  ASSERT_FALSE(io.ErrorWhenReadingFile()) << (box.Count() ? box.Last().prompt : "");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(back.TextMatrix(3 + k, 14), texts[k]);
  EXPECT_EQ(io.SecondaryNodeLabel(53), "\"label\"");
}

// --- reader ------------------------------------------------------------------------------------

// A file in the own layout, from its data lines and block lines (tab-delimited unless d given).
std::string OwnFile(const std::vector<std::string>& data, const std::vector<std::string>& tail,
                    const std::string& title = "OVX (Tab delimited) Orvane Data File : ",
                    char d = '\t') {
  std::string s = title + std::string(5, d) + "x\r\n\r\n";
  for (int k = 0; k < 16; ++k) s += " label" + std::string(5, d) + "v" + std::to_string(k) + d + "\r\n";
  s += "\r\nh1\r\nh2\r\nh3\r\n";
  for (const auto& l : data) s += l + "\r\n";
  // The break before each tail text gives the blank line that ends the data, so a tail must begin
  // with a block and not with more data.
  for (const auto& l : tail) s += "\r\n" + l;
  // Whole, as the writer leaves it: the blocks the tail leaves out follow, empty.
  const std::string blocks = kEmptyBlocks;
  // The first End line not found decides where the filling starts, and the blocks after it come
  // along. A test may therefore give just the first block or the first two, in the file's order,
  // and an .ovx file still counts as whole.
  if (s.find("End Subset Properties") == std::string::npos)
    s += blocks;
  else if (s.find("End Solution Properties") == std::string::npos)
    s += blocks.substr(blocks.find("Begin Solution"));
  else if (s.find("End Minor Subset Group Properties") == std::string::npos)
    s += blocks.substr(blocks.find("Begin Minor"));
  return s;
}

// Seven fields that fill columns 1 to 7, so the row has all its orientation cells. Tests look for
// 120 in column 5 to see that the fields didn't shift.
std::string DataLine(const std::string& id, char d = '\t') {
  std::string s = id + d + "11" + d + "1" + d + "45" + d + "120" + d + "30" + d + "150";
  return s;
}

class OvxReader : public ::testing::Test {
 protected:
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
  forms::Grid g;
  cDataSheetFileIO o;
  SiteProperties p;
  // Content is written as the bytes given, so a test picks its own encoding and line ends.
  std::string Put(const std::string& name, const std::string& content) {
    const std::string path = dir.File(name);
    WriteAll(path, content);
    return path;
  }
};

TEST_F(OvxReader, AppendAboveEmptyLastRow) {
  ShapeGrid(g, 10);
  // Fills nine of the ten data rows, 3 to 11, and leaves 12 empty: the place where the rows read
  // are put in.
  for (int r = 3; r < 12; ++r) SetRow(g, r, {"x", "11", "1", "1", "2", "3", "4"});
  // The reader has to know how many rows at the bottom of the grid aren't data, or it would take a
  // footer row for the last data row.
  o.FooterRows(kFooterRows);
  std::vector<std::string> lines;
  for (int k = 1; k <= 5; ++k) lines.push_back(DataLine("n" + std::to_string(k)));
  o.ReadDataFile(p, g, Put("a.ovx", OwnFile(lines, {})), true, 0);
  EXPECT_EQ(o.RowsRead(), 5);
  // Three heading rows, the ten rows there before plus the five read, and the footer.
  EXPECT_EQ(g.Rows(), 3 + 15 + kFooterRows);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(g.TextMatrix(12 + k, 1), "n" + std::to_string(k + 1));
    EXPECT_EQ(g.TextMatrix(12 + k, 0), std::to_string(10 + k));
  }
  EXPECT_EQ(g.TextMatrix(17, 4), "") << "the empty row stays below the rows read";
  // The empty row was the tenth and moved from 12 to 17 with its old number. The reader numbers
  // the rows it puts in, 10 to 14, and leaves this one alone.
  EXPECT_EQ(g.TextMatrix(17, 0), "10");
  EXPECT_EQ(p, SiteProperties{}) << "an append leaves the caller's array";
  // The compiled columns of the rows read are grey and italic.
  EXPECT_EQ(g.Format(16, 15).back, 0xE0E0E0u);
  EXPECT_TRUE(g.Format(3, 48).italic);
  EXPECT_FALSE(g.Format(17, 15).italic);
  // After the read the cursor is back at the first data cell and not at the rows just added.
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 1);
}

TEST_F(OvxReader, AppendIntoSingleEmptyRowAndAtChosenRow) {
  // A sheet with nothing but its one empty row: the rows read start at row 3 and the empty one
  // ends up below them at row 5.
  ShapeGrid(g, 1);
  o.FooterRows(kFooterRows);
  o.ReadDataFile(p, g, Put("a.ovx", OwnFile({DataLine("a"), DataLine("b")}, {})), true, 0);
  EXPECT_EQ(o.RowsRead(), 2);
  EXPECT_EQ(g.TextMatrix(3, 1), "a");
  EXPECT_EQ(g.TextMatrix(3, 0), "1");
  EXPECT_EQ(g.TextMatrix(4, 1), "b");
  EXPECT_EQ(g.TextMatrix(5, 0), "  ");
  // Inserting at row 4: the rows land at 4 and 5, above the former row 4.
  o.ReadDataFile(p, g, Put("b.ovx", OwnFile({DataLine("c"), DataLine("d")}, {})), true, 4);
  EXPECT_EQ(g.TextMatrix(4, 1), "c");
  EXPECT_EQ(g.TextMatrix(5, 1), "d");
  EXPECT_EQ(g.TextMatrix(6, 1), "b");
}

TEST_F(OvxReader, TitleDecidesDelimiterAndDecimalFieldsFollowSystem) {
  ShapeGrid(g, 1);
  std::string line = "1,11,1,45.5,120,,,N,C,2.5,2,2,1.0,c,45.5";
  // The extension says text but the title says comma-delimited, and the title wins. Had the
  // extension decided, the whole line would land in column 1.
  o.ReadDataFile(p, g,
                 Put("a.txt", OwnFile({line}, {}, "CSV (Comma delimited) Orvane Data File : ", ',')),
                 false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  // Columns 10 and 13 are decimal fields and take the system's comma. The 45.5 in columns 4 and 15
  // stays as the file has it.
  EXPECT_EQ(g.TextMatrix(3, 10), "2,5");
  EXPECT_EQ(g.TextMatrix(3, 13), "1,0");
  EXPECT_EQ(g.TextMatrix(3, 4), "45.5");
  EXPECT_EQ(g.TextMatrix(3, 15), "45.5");
  EXPECT_EQ(p[0], "v0");
  EXPECT_EQ(p[7], "v8") << "the file stores latitude first";
  EXPECT_EQ(p[8], "v7");
}

TEST_F(OvxReader, SiteTextsKeptAsTypedOnlyPlainNumbersAdapted) {
  ShapeGrid(g, 1);
  std::string s = "OVX (Tab delimited) Orvane Data File : \t\t\t\t\tx\r\n\r\n";
  for (int k = 0; k < 16; ++k) {
    // Two blanks are added behind the value to see them removed.
    std::string v = "v" + std::to_string(k) + "  ";
    if (k == 7) v = "45\xB0" "30'N";  // latitude, Windows-1252 bytes
    if (k == 8) v = "12.5";           // longitude, a plain number
    s += " l\t\t\t\t\t" + v + "\t\r\n";
  }
  // A hand-made .txt file may end after its site lines.
  o.ReadDataFile(p, g, Put("a.txt", s), false, 0);
  EXPECT_EQ(p[8], "45\xC2\xB0" "30'N");
  // A value that is a number as a whole gets the system's decimal sign, so 12.5 becomes 12,5. The
  // latitude, with its degree sign, is a text and isn't touched.
  EXPECT_EQ(p[7], "12,5");
  EXPECT_EQ(p[0], "v0") << "trailing blanks removed";
  EXPECT_EQ(o.RowsRead(), 0);
  EXPECT_EQ(o.nSolutions(), 0);
}

TEST_F(OvxReader, NodeLines) {
  ShapeGrid(g, 1);
  // A label of a node the file doesn't name, set beforehand to show that a new read leaves it as
  // it was.
  o.SecondaryNodeLabel(1, "kept");
  o.ReadDataFile(p, g,
                 Put("a.ovx", OwnFile({}, {"Begin Subset Properties\r\nIndex\tLabel\r\n"
                                           "Set_07\tseven\t255\tTrue\r\n"
                                           "Subset_05,3\tcomma\t1\t0\r\n"
                                           "Subset_05.4\tdot\t2\tFaux\r\n"
                                           "Subset_12.7\ttwelve\t3\tVerdadero\r\n"
                                           "Remark line\r\n"
                                           "End Subset Properties\r\n"})),
                 false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_TRUE(o.NodePropertiesExist());
  EXPECT_EQ(o.PrimaryNodeLabel(7), "seven");
  EXPECT_EQ(o.PrimaryNodeColor(7), 255);
  EXPECT_TRUE(o.PrimaryNodeChecked(7));
  // Both decimal signs are taken in a minor name, whatever the system's: 05,3 gives 5 x 10 + 3 =
  // 53, 05.4 gives 54 and 12.7 gives 127.
  EXPECT_EQ(o.SecondaryNodeLabel(53), "comma");
  EXPECT_EQ(o.SecondaryNodeLabel(54), "dot");
  // The flag may be a number or a truth word, and not only an English one: Faux is read as false
  // and Verdadero as true.
  EXPECT_FALSE(o.SecondaryNodeChecked(54));
  EXPECT_EQ(o.SecondaryNodeLabel(127), "twelve");
  EXPECT_TRUE(o.SecondaryNodeChecked(127));
  EXPECT_EQ(o.SecondaryNodeLabel(1), "kept");
}

TEST_F(OvxReader, BadItemReportsErrorAndChangesNothing) {
  ShapeGrid(g, 1);
  // A mark in the grid, the empty site array and the two solutions set next stand for the state
  // before the read. All must survive, although each file holds a good data line ahead of its bad
  // one, so nothing may be stored until the whole file is read.
  g.TextMatrix(3, 1, "before");
  o.nSolutions(2);
  const std::string bad[] = {
      "Set_07\tseven\tred\t-1",          // colour not a number
      "Set_07\tseven\t255\tmaybe",       // flag not a truth value
      "Subset_053\tx\t1\t0",             // minor name without a decimal sign
      "Set_xx\tx\t1\t0",                 // major index not a number
  };
  for (const auto& line : bad) {
    box.Reset();
    o.ReadDataFile(p, g,
                   Put("a.ovx", OwnFile({DataLine("new")},
                                        {"Begin Subset Properties\r\n" + line +
                                         "\r\nEnd Subset Properties\r\n"})),
                   false, 0);
    EXPECT_TRUE(o.ErrorWhenReadingFile()) << line;
    ASSERT_EQ(box.Count(), 1) << line;
    EXPECT_EQ(box.Last().prompt.rfind("Error while reading data file\r\n", 0), 0u);
    EXPECT_EQ(box.Last().title, "Reading data from file " + dir.File("a.ovx"));
    // The data line "new" was read without fault before the bad node line came, yet it must not
    // show in the grid.
    EXPECT_EQ(g.TextMatrix(3, 1), "before") << line;
    EXPECT_EQ(p, SiteProperties{}) << line;
    EXPECT_EQ(o.nSolutions(), 2) << line;
    EXPECT_FALSE(o.PrimaryNodeChecked(7)) << line;
    EXPECT_EQ(o.RowsRead(), 0);
  }
  // A data line with more fields than the grid has columns.
  box.Reset();
  // Seven fields, 45 more tabs and an x make 52 fields. The x matters: the line ends in a filled
  // field and not just in empty ones.
  o.ReadDataFile(p, g, Put("wide.ovx", OwnFile({DataLine("new") + std::string(45, '\t') + "x"}, {})),
                 false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  EXPECT_EQ(g.TextMatrix(3, 1), "before");
  // A missing file.
  box.Reset();
  o.ReadDataFile(p, g, dir.File("none.ovx"), false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  EXPECT_EQ(box.Count(), 1);
  // A following good read clears the error.
  o.ReadDataFile(p, g, Put("b.ovx", OwnFile({DataLine("new")}, {})), false, 0);
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(g.TextMatrix(3, 1), "new");
}

// One read into an object that already holds solutions w0, w1 and so on, and the names that must
// stand there afterwards.
struct MergeCase {
  const char* what;
  bool append;
  int before;                       // nSolutions before the read
  std::vector<std::string> names;   // solution lines of the file
  // The number expected after the read. Solution 0 isn't counted, so the list of names has one
  // entry more than this.
  int after;
  std::vector<std::string> expected;  // names 0..after
};

TEST_F(OvxReader, SolutionMerging) {
  // The first line of a new read becomes solution 0 whatever its name; a later line whose name
  // begins with "Current solution" is passed over. An append passes it over from the start if
  // saved solutions exist, so 3 plus "Current solution" and "A" gives 4. With the current one
  // alone, an append acts like a new read.
  const MergeCase cases[] = {
      {"new read: first line is solution 0", false, 3, {"Current solution", "A", "B"}, 2,
       {"Current solution", "A", "B"}},
      {"new read, a later current line passed over", false, 0, {"X", "Current solution 2", "B"},
       1, {"X", "B"}},
      {"append to 3: current solution passed over", true, 3, {"Current solution"}, 3,
       {"w0", "w1", "w2", "w3"}},
      {"append to 3 adds the others", true, 3, {"Current solution", "A"}, 4,
       {"w0", "w1", "w2", "w3", "A"}},
      {"append to current alone replaces it", true, 0, {"Current solution", "A"}, 1,
       {"Current solution", "A"}},
      {"no solution line: new read gives 0", false, 3, {}, 0, {"w0"}},
  };
  for (const auto& c : cases) {
    cDataSheetFileIO obj;
    obj.nSolutions(c.before);
    // Each place gets a name of its own, so a kept, replaced or moved solution can be told apart
    // afterwards.
    for (int s = 0; s <= c.before; ++s) obj.Solution(s, {"w" + std::to_string(s), "", "", "", "", ""});
    std::string block = "Begin Subset Properties\r\nEnd Subset Properties\r\n"
                        "Begin Solution Properties\r\nheading\r\n";
    // A solution line may stop early: here it has a name and a method, and the fields after them
    // are left empty.
    for (const auto& n : c.names) block += n + "\tM\r\n";
    block += "End Solution Properties\r\n";
    forms::Grid grid;
    ShapeGrid(grid, 1);
    SiteProperties props;
    obj.ReadDataFile(props, grid, Put("m.ovx", OwnFile({}, {block})), c.append, 0);
    ASSERT_FALSE(obj.ErrorWhenReadingFile()) << c.what;
    EXPECT_EQ(obj.nSolutions(), c.after) << c.what;
    for (int s = 0; s <= c.after; ++s) EXPECT_EQ(obj.Solution(s).name, c.expected[s]) << c.what;
  }
}

TEST_F(OvxReader, SolutionAndGroupFields) {
  ShapeGrid(g, 1);
  // The solution line holds a name, the method, three axes, R, Psi, the subset list, a comment and
  // the initial data. Whatever follows is one text of parameters.
  std::string block =
      "Begin Subset Properties\r\nEnd Subset Properties\r\nBegin Solution Properties\r\nh\r\n"
      "S\tROptim\t12/045\t75/210\t05/315\t0,50\t0,30\t1.0\tc\t9\tp1\tp2\t\tp4\r\n"
      "End Solution Properties\r\nBegin Minor Subset Group Properties\r\nh\r\n"
      "7\tzero\t1\t42\r\n1\tone\t0\t7\r\nEnd Minor Subset Group Properties\r\n";
  o.ReadDataFile(p, g, Put("a.ovx", OwnFile({}, {block})), false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  // The reader joins fields 1 to 6 again: a colon after the method and two blanks between the
  // values, the form in which the object keeps them.
  EXPECT_EQ(o.Solution(0).parameters, "ROptim: 12/045  75/210  05/315  0,50  0,30");
  EXPECT_EQ(o.Solution(0).subsets, "1.0") << "a subset list is kept as written";
  EXPECT_EQ(o.Solution(0).comment, "c");
  EXPECT_EQ(o.Solution(0).initData, "9");
  // The empty third parameter must stay, or p4 would move into its place.
  EXPECT_EQ(o.Solution(0).processParam, "p1\tp2\t\tp4");
  // The line begins with 7 but is the first of its block, so it fills group 0. The number in the
  // file isn't used.
  EXPECT_EQ(o.SubsetLabel(0), "zero") << "the g-th line is group g";
  EXPECT_TRUE(o.SubsetSelect(0));
  EXPECT_EQ(o.SubsetColor(0), 42);
  EXPECT_FALSE(o.SubsetSelect(1));
  // An eleventh group line is an error.
  std::string eleven = "Begin Subset Properties\r\nEnd Subset Properties\r\n"
                       "Begin Solution Properties\r\nh\r\nEnd Solution Properties\r\n"
                       "Begin Minor Subset Group Properties\r\nh\r\n";
  // Groups run from 0 to 9, so the line numbered 10 has no place to go and the read must fail.
  for (int k = 0; k < 11; ++k) eleven += std::to_string(k) + "\tg\t0\t0\r\n";
  o.ReadDataFile(p, g, Put("b.ovx", OwnFile({}, {eleven})), false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
}

// A cut .ovx file never opens as a whole one: wherever it is cut, it is refused and the message
// says where the file ends. A .txt or .csv file may end after its data lines or after a block,
// but not inside a block.
TEST_F(OvxReader, ACutFileIsRefusedWhereverItIsCut) {
  const std::string whole = ReadAll(std::string(ORVANE_EXAMPLES) + "/two-sites.ovx");
  // The file must be long enough to give the number of cuts asked for below, or the test would
  // prove little.
  ASSERT_GT(whole.size(), 20000u);
  ShapeGrid(g, 1);
  o.ReadDataFile(p, g, Put("whole.ovx", whole), false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  const int rows = o.RowsRead();
  // Every 97th byte, and at each line end (the cuts a line-based check would miss).
  std::vector<std::size_t> cuts;
  // Stops two bytes before the end, because a file that lacks just its last line end counts as
  // whole.
  for (std::size_t at = 1; at < whole.size() - 2; at += 97) cuts.push_back(at);
  // Each cut falls right behind a line end, where the last line looks complete. The loop leaves
  // out the file's own end and relies on the file ending in a line end: that last one stops it.
  for (std::size_t at = whole.find('\n'); at + 1 < whole.size(); at = whole.find('\n', at + 1))
    cuts.push_back(at + 1);
  ASSERT_GT(cuts.size(), 400u);
  int refused = 0;
  for (const std::size_t at : cuts) {
    const std::string cut = whole.substr(0, at);
    // Everything is made anew for each cut, so that a part left by an earlier read can't pass for
    // one of this read.
    box.Reset();
    forms::Grid grid;
    ShapeGrid(grid, 1);
    grid.TextMatrix(3, 1, "before");
    cDataSheetFileIO io;
    SiteProperties site;
    io.ReadDataFile(site, grid, Put("cut.ovx", cut), false, 0);
    ASSERT_TRUE(io.ErrorWhenReadingFile()) << "cut at " << at << " opened with " << io.RowsRead() << " rows";
    ASSERT_EQ(box.Count(), 1) << at;
    EXPECT_EQ(grid.TextMatrix(3, 1), "before") << at;
    const std::string& message = box.Last().prompt;
    // A cut inside the title leaves a file that can't be known as one of ours, so it gets another
    // message and isn't counted as refused for being incomplete.
    if (message.find("not an Orvane data file") != std::string::npos) {
      EXPECT_LT(at, 100u) << "only a cut title is no data file";
      continue;
    }
    ++refused;
    // "cut.ovx ends inside <part> at line N: the file is incomplete", N the file's last line.
    const std::size_t lineCount = static_cast<std::size_t>(std::count(cut.begin(), cut.end(), '\n')) +
                                  (cut.back() == '\n' ? 0 : 1);
    const std::string tail = " at line " + std::to_string(lineCount) + ": the file is incomplete";
    EXPECT_NE(message.find("cut.ovx ends "), std::string::npos) << at << ": " << message;
    EXPECT_NE(message.find(tail), std::string::npos) << at << ": " << message;
  }
  EXPECT_GT(refused, 400);
  // Where it is cut decides the part named.
  auto messageAt = [&](const std::string& marker, std::size_t after) {
    // Cuts the file the given number of characters behind the start of the marker. With 0 the
    // marker itself is gone; with 3 just "End" is left of an End line, which doesn't close the
    // block.
    const std::size_t at = whole.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    box.Reset();
    forms::Grid grid;
    ShapeGrid(grid, 1);
    cDataSheetFileIO io;
    SiteProperties site;
    io.ReadDataFile(site, grid, Put("part.ovx", whole.substr(0, at + after)), false, 0);
    return box.Count() ? box.Last().prompt : std::string();
  };
  EXPECT_NE(messageAt(" Area name", 3).find("ends inside the site and heading lines"), std::string::npos);
  // Before and inside are told apart by the Begin line: without it the block hasn't started, with
  // it the block is open until its End line is complete.
  EXPECT_NE(messageAt("Begin Subset Properties", 0).find("ends before the Subset Properties"),
            std::string::npos);
  EXPECT_NE(messageAt("Set_", 10).find("ends inside the Subset Properties"), std::string::npos);
  EXPECT_NE(messageAt("Begin Solution Properties", 0).find("ends before the Solution Properties"),
            std::string::npos);
  EXPECT_NE(messageAt("End Solution Properties", 3).find("ends inside the Solution Properties"),
            std::string::npos);
  EXPECT_NE(messageAt("End Minor Subset Group Properties", 5).find("ends inside the Minor Subset Group Properties"),
            std::string::npos);
  // The whole file without its last line end is whole.
  o.ReadDataFile(p, g, Put("noend.ovx", whole.substr(0, whole.size() - 2)), false, 0);
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  // The same number of rows as from the whole file, so the missing line end didn't cost the last
  // lines anything.
  EXPECT_EQ(o.RowsRead(), rows);

  // The same texts as a hand-made .txt: it may stop after its data or after a block's End line,
  // never inside a block.
  struct TxtCut {
    // The cut is made the number of characters in after behind the start of this text.
    const char* marker;
    std::size_t after;
    bool opens;
  } txtCuts[] = {
      {"Begin Subset Properties", 0, true},         {"Set_", 10, false},
      {"Begin Solution Properties", 0, true},       {"End Solution Properties", 3, false},
      {"Begin Minor Subset Group Properties", 0, true}, {"End Minor Subset Group Properties", 5, false},
  };
  for (const TxtCut& c : txtCuts) {
    SCOPED_TRACE(c.marker);
    box.Reset();
    forms::Grid grid;
    ShapeGrid(grid, 1);
    cDataSheetFileIO io;
    SiteProperties site;
    // The content still has the .ovx title; the name ending in .txt is what allows the file to
    // stop between blocks.
    io.ReadDataFile(site, grid, Put("cut.txt", whole.substr(0, whole.find(c.marker) + c.after)), false, 0);
    EXPECT_EQ(io.ErrorWhenReadingFile(), !c.opens);
    // A file that opens must have all its data rows, since the cuts all lie behind the data.
    if (c.opens) EXPECT_EQ(io.RowsRead(), rows);
    else EXPECT_NE(box.Last().prompt.find("cut.txt ends inside"), std::string::npos) << box.Last().prompt;
  }
}

// Quoted fields follow RFC 4180 in .csv and .txt files: a quoted field holds delimiters, doubled
// quotes and line breaks (a spreadsheet's Alt+Enter), and the line numbers of later messages
// count the lines of the file.
TEST_F(OvxReader, QuotedFieldsHoldDelimitersQuotesAndLineBreaks) {
  struct Case {
    const char* name;
    const char* title;
    char d;
  } cases[] = {
      {"a.csv", "CSV (Semicolon delimited) Orvane Data File : ", ';'},
      {"b.csv", "CSV (Comma delimited) Orvane Data File : ", ','},
      {"c.txt", "Text (Tab delimited) Orvane Data File : ", '\t'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string D(1, c.d);
    // In the file the field opens with a quote, holds a CR LF, doubles its inner quotes and
    // contains the delimiter of the case at hand. Read back, the outer quotes are gone and the
    // doubled ones are single.
    const std::string comment = "\"line one\r\nline \"\"two\"\"" + D + " end\"";
    // Seven fields from DataLine and six more put the quoted text in column 14, the comment.
    const std::string first = DataLine("001", c.d) + D + "N" + D + "C" + D + "1" + D + "2" + D +
                              "2" + D + "1" + D + comment;
    const std::string second = DataLine("002", c.d);
    std::string file = OwnFile({first, second},
                               {"Begin Subset Properties\r\nIndex\r\n"
                                "Set_07" + D + "\"two\nlines\"" + D + "255" + D + "-1\r\n"
                                "End Subset Properties\r\n"},
                               c.title, c.d);
    box.Reset();
    ShapeGrid(g, 1);
    o.ReadDataFile(p, g, Put(c.name, file), false, 0);
    ASSERT_FALSE(o.ErrorWhenReadingFile()) << (box.Count() ? box.Last().prompt : "");
    EXPECT_EQ(o.RowsRead(), 2);
    EXPECT_EQ(g.TextMatrix(3, 14), "line one\r\nline \"two\"" + D + " end");
    // The second record must start in its own row: a reader that split the file into lines before
    // looking at the quotes would have put the rest of the comment here.
    EXPECT_EQ(g.TextMatrix(4, 1), "002");
    EXPECT_EQ(g.TextMatrix(4, 5), "120");
    // The label has a bare LF where the comment has CR LF; each is kept as it was written and not
    // made alike.
    EXPECT_EQ(o.PrimaryNodeLabel(7), "two\nlines");
    EXPECT_EQ(o.PrimaryNodeColor(7), 255);
    // A bad line after a quoted line break is named by its line in the file.
    const std::string bad = "b" + std::string(60, c.d);
    box.Reset();
    o.ReadDataFile(p, g, Put(c.name, OwnFile({first, bad}, {}, c.title, c.d)), false, 0);
    EXPECT_TRUE(o.ErrorWhenReadingFile());
    EXPECT_NE(box.Last().prompt.find("The data line 25 "), std::string::npos) << box.Last().prompt;
  }
  // A quote that never closes is a character like any other; an .ovx file is never quoted.
  ShapeGrid(g, 1);
  o.ReadDataFile(p, g, Put("open.txt", OwnFile({DataLine("\"001"), DataLine("002")}, {}, "Text (Tab delimited) Orvane Data File : ")), false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  // The quote has no partner, so it stays part of the Id and the field ends at the next tab.
  // Otherwise it would swallow the second record, which must still be found in row 4.
  EXPECT_EQ(g.TextMatrix(3, 1), "\"001");
  EXPECT_EQ(g.TextMatrix(4, 1), "002");
  o.ReadDataFile(p, g, Put("q.ovx", OwnFile({DataLine("\"a\"")}, {})), false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(g.TextMatrix(3, 1), "\"a\"");
}

// A spreadsheet's "Unicode text" is UTF-16 with a byte-order mark: read as any other text.
TEST_F(OvxReader, Utf16TextIsRead) {
  // One Id lies below U+10000 and takes a single UTF-16 unit; the other lies above and takes two,
  // so both ways of coding are read.
  const std::string text = OwnFile({DataLine("caf\xC3\xA9"), DataLine("\xF0\x9F\x98\x80")}, {}, "Text (Tab delimited) Orvane Data File : ");
  // Taken apart into code points first, because a UTF-16 unit can't be made from single UTF-8
  // bytes.
  const std::u32string chars = mTextFile::ToU32(text);
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "LE" : "BE");
    // The byte-order mark is U+FEFF in the order of the file, and it alone tells the reader which
    // byte of each unit comes first.
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    auto put = [&](char16_t u) {
      const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
      bytes += little ? std::string{lo, hi} : std::string{hi, lo};
    };
    for (const char32_t ch : chars) {
      if (ch < 0x10000) {
        put(static_cast<char16_t>(ch));
      } else {
        // A surrogate pair: 10000 hex is taken off, the upper ten bits go to D800 and the lower
        // ten to DC00. For U+1F600 the rest is F600, which gives D83D and DE00.
        put(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
        put(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
      }
    }
    ShapeGrid(g, 1);
    box.Reset();
    o.ReadDataFile(p, g, Put("unicode.txt", bytes), false, 0);
    ASSERT_FALSE(o.ErrorWhenReadingFile()) << (box.Count() ? box.Last().prompt : "");
    EXPECT_EQ(o.RowsRead(), 2);
    // The grid holds UTF-8 whatever the file was, so the accented e is C3 A9 and the pair is one
    // character of four bytes again.
    EXPECT_EQ(g.TextMatrix(3, 1), "caf\xC3\xA9");
    EXPECT_EQ(g.TextMatrix(4, 1), "\xF0\x9F\x98\x80");
    EXPECT_EQ(g.TextMatrix(4, 5), "120");
  }
}

}  // namespace
