// The SG2PS (.rgf) and Orient (.tsv) data files: reading, writing, and what a failed read leaves.
#include <gtest/gtest.h>

#include "ExchangeFileFixture.h"
#include "geometry/ScopedDecimalSeparator.h"

using namespace testdata;

namespace {

const std::string kRgfHeader =
    "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\tDIP_DIR\tDIP\t"
    "L_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT";

std::string RgfLine(const std::vector<std::string>& f) {
  std::string s;
  for (std::size_t k = 0; k < f.size(); ++k) s += (k ? "\t" : "") + f[k];
  return s + "\r\n";
}

using Rgf = ExchangeFile;

TEST_F(Rgf, FixtureRowsAndSiteTexts) {
  ScopedDecimalSeparator comma(",");
  ReadAs(ORVANE_TEST_DATA "/faults.rgf");
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  ASSERT_EQ(o.RowsRead(), 4);
  // Columns 1 to 14 of each row.
  const std::vector<std::vector<std::string>> expected = {
      {"F12", "11", "1", "60", "120", "58", "95", "N", "P", "2,0", "2", "2", "1,2", ""},
      // An empty type word takes the line before's; halves of angles go to the even neighbour.
      {"F13", "11", "1", "46", "44", "30", "100", "D", "P", "2,0", "2", "2", "9,0", "second fault"},
      {"B1", "11", "4", "12", "270", "0", "0", "B", "P", "2,0", "1", "", "0,3", "bedding plane"},
      {"L1", "11", "8", "0", "0", "5", "10", "F", "P", "2,0", "", "", "1,0", ""},
  };
  for (int k = 1; k <= 4; ++k)
    for (int c = 1; c <= 14; ++c)
      EXPECT_EQ(Cell(k, c), expected[k - 1][c - 1]) << "row " << k << " column " << c;
  EXPECT_EQ(site[2], "Site");
  EXPECT_EQ(site[7], "4,5");
  EXPECT_EQ(site[8], "50,25");
  EXPECT_EQ(site[10], "Lias") << "the first value of each site field is kept";
  EXPECT_EQ(site[6], "0");
  EXPECT_EQ(site[14], "Original data");
  EXPECT_EQ(site[15], "11");
  EXPECT_EQ(o.nSolutions(), 0);
}

TEST_F(Rgf, AQuadrantLetterOnTheFirstLineMakesThePitchNotationAlsoInAnAppend) {
  const std::string file = kRgfHeader + "\r\n" +
                           RgfLine({"P1", "A", "A", "", "", "", "", "STRIAE", "100", "50", "35",
                                    "N", "n", "", "x"}) +
                           RgfLine({"P2", "A", "A", "", "", "", "", "STRIAE", "100", "50", "20",
                                    "S", "n", "", "y"});
  for (const bool append : {false, true}) {
    SCOPED_TRACE(append ? "append" : "fresh");
    ShapeGrid(g, 1);
    if (append) SetRow(g, 3, {"OLD", "11", "1", "45", "090", "45", "090"});
    Read("pitch.rgf", file, append);
    const int first = append ? 2 : 1;
    EXPECT_EQ(Cell(first, 2), "13");
    EXPECT_EQ(Cell(first, 6), "35N");
    EXPECT_EQ(Cell(first, 7), "");
    EXPECT_EQ(Cell(first + 1, 6), "20S");
    EXPECT_EQ(Cell(first + 1, 2), "13");
    if (!append) {
      EXPECT_EQ(site[15], "13");
    }
  }
}

TEST_F(Rgf, SenseWordsAndSubsetCodes) {
  struct Case {
    const char* sense;
    const char* group;
    const char* color;
    const char* letter;
    const char* index;
  };
  const Case cases[] = {{"normal", "B", "C", "N", "1,2"}, {"dx", "X", "A", "D", "9,0"},
                        {"+", "", "3", "I", "0,3"},       {"-", "b", "", "X", "1,0"},
                        {"Sinistral", "12", "3", "S", "12,3"}, {"", "", "", "X", "0,0"}};
  std::string file = kRgfHeader + "\r\n";
  for (const auto& c : cases)
    file += RgfLine({"F", c.group, c.color, "", "", "", "", "STRIAE", "10", "20", "30", "40",
                     c.sense, "", ""});
  Read("senses.rgf", file);
  for (int k = 1; k <= static_cast<int>(std::size(cases)); ++k) {
    EXPECT_EQ(Cell(k, 8), cases[k - 1].letter) << cases[k - 1].sense;
    EXPECT_EQ(Cell(k, 13), cases[k - 1].index) << cases[k - 1].group << "/" << cases[k - 1].color;
  }
}

TEST_F(Rgf, AnglesThatAreNoNumbersAreKeptAndEmptyOnesAreZero) {
  Read("angles.rgf", kRgfHeader + "\r\n" +
                         RgfLine({"F", "", "", "", "", "", "", "STRIAE", "", "abc", "95", "58",
                                  "N", "", ""}));
  EXPECT_EQ(Cell(1, 5), "0");
  EXPECT_EQ(Cell(1, 4), "abc") << "the row's validation marks it";
}

TEST_F(Rgf, HeaderOnlyGivesNoRowsAndAnEmptyLineEndsTheData) {
  Read("header.rgf", kRgfHeader + "\r\n");
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
  const std::string line =
      RgfLine({"F", "", "", "", "", "", "", "STRIAE", "10", "20", "30", "40", "N", "", ""});
  Read("gap.rgf", kRgfHeader + "\r\n" + line + "\r\n" + line);
  EXPECT_EQ(o.RowsRead(), 2) << "the empty line gives one blank row and ends the reading";
  EXPECT_EQ(Cell(2, 1), "");
}

TEST_F(Rgf, TypeWordsAsTheWriterWritesThemComeBack) {
  const char* const words[][3] = {{"striae", "1", ""},        {"fracture", "4", "M"},
                                  {"bedding", "4", "B"},      {"userplane1", "4", "X"},
                                  {"lineation", "8", "M"},    {"foldaxis", "8", "F"},
                                  {"boudain", "8", "B"},      {"userlineation1", "8", "X"},
                                  {"kink", "8", "X"},         {"unknown", "", ""}};
  std::string file = kRgfHeader + "\r\n";
  for (const auto& w : words)
    file += RgfLine({"F", "", "", "", "", "", "", w[0], "10", "20", "30", "40", "n", "", ""});
  Read("words.rgf", file);
  for (int k = 1; k <= static_cast<int>(std::size(words)); ++k) {
    EXPECT_EQ(Cell(k, 3), words[k - 1][1]) << words[k - 1][0];
    if (*words[k - 1][2]) {
      EXPECT_EQ(Cell(k, 8), words[k - 1][2]) << words[k - 1][0];
    }
  }
}

// A grid of validated rows, as the writers see it: columns 1..14 and the compiled columns.
void CompiledRow(forms::Grid& g, int r, const std::vector<std::string>& input,
                 const std::vector<std::pair<int, std::string>>& compiled) {
  SetRow(g, r, input);
  for (const auto& [c, v] : compiled) g.TextMatrix(r, c, v);
}

TEST_F(Rgf, WriterLinesAndTheRowsItCannotHold) {
  ShapeGrid(g, 4);
  CompiledRow(g, 3, {"F1", "11", "1", "60", "120", "58", "95", "N", "P", "2,0", "2", "2", "12,3", "a\tb"},
              {{15, "60"}, {16, "120"}, {17, "58"}, {18, "095"}, {19, "NS"}});
  CompiledRow(g, 4, {"M1", "11", "8", "", "", "10", "200", "M"}, {{17, "10"}, {18, "200"}});
  CompiledRow(g, 5, {"Lin-1-1", "11", "12", "0", "0", "1", "1"}, {});
  CompiledRow(g, 6, {"C1", "11", "2", "60", "120", "58", "95", "N"}, {{15, "60"}, {16, "120"}, {19, "IX"}});
  site[2] = "Site";
  site[7] = "4,5";
  site[8] = "50,25";
  site[10] = "Lias";
  const std::string path = folder.File("out.rgf");

  box.Script({vb::vbCancel});
  EXPECT_FALSE(o.SaveToSG2PSFile(site, g, path));
  EXPECT_TRUE(folder.Entries().empty()) << "a cancelled save touches nothing";
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_NE(box.Calls()[0].prompt.find("1 row of data types other than 1 to 8"), std::string::npos);
  EXPECT_NE(box.Calls()[0].prompt.find("(Id Lin-1-1)"), std::string::npos);
  EXPECT_NE(box.Calls()[0].prompt.find("without their second plane (Id C1)"), std::string::npos);
  EXPECT_NE(box.Calls()[0].prompt.find("subset indexes of 10 or more (Id F1)"), std::string::npos);
  EXPECT_EQ(box.Calls()[0].title, "Saving data to SG2PS file");

  box.Script({vb::vbOK});
  ASSERT_TRUE(o.SaveToSG2PSFile(site, g, path));
  EXPECT_EQ(ReadAll(path),
            kRgfHeader + "\r\n" +
                "F1\tX\tD\tSite\t4.5\t50.25\tLias\tstriae\t120\t60\t095\t58\tN\t\ta b\r\n"
                "M1\t\t\tSite\t4.5\t50.25\tLias\tlineation\t\t\t200\t10\t\t\t\r\n"
                "C1\t\t\tSite\t4.5\t50.25\tLias\tstriae\t120\t60\t\t\tI\t\t\r\n");
}

TEST_F(Rgf, AFailedWriteReportsWithTheWritersWords) {
  ShapeGrid(g, 1);
  CompiledRow(g, 3, {"F1", "11", "1", "60", "120", "58", "95", "N"}, {});
  const std::string path = folder.File("missing/out.rgf");
  EXPECT_FALSE(o.SaveToSG2PSFile(site, g, path));
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_EQ(box.Calls()[0].prompt.rfind("Error while saving to SG2PS file " + path + "\r\nError number ", 0), 0u);
  EXPECT_EQ(box.Calls()[0].title, "Saving data to SG2PS file");
}

using Tsv = ExchangeFile;

TEST_F(Tsv, WriterHeaderAndLinesAreByteExact) {
  ShapeGrid(g, 3);
  CompiledRow(g, 3, {"F1", "11", "1", "60", "120", "55", "110", "I", "P", "2", "2", "2", "1,0", "rev"},
              {{17, "55"}, {18, "110"}, {19, "ID"}, {29, "30"}, {30, "60"}, {31, "80"}});
  CompiledRow(g, 4, {"S1", "11", "4", "12", "270", "", "", "F"}, {{29, "180"}, {30, "12"}});
  CompiledRow(g, 5, {"L1", "11", "8", "", "", "5", "10", "B"}, {{17, "5"}, {18, "010"}});
  for (int k = 0; k < 14; ++k) site[static_cast<std::size_t>(k)] = "s" + std::to_string(k);
  site[6] = "12345678901W";
  site[8] = "45.123456789012345678";
  const std::string path = folder.File("out.tsv");
  ASSERT_TRUE(o.SaveToTSVFile(site, g, path));
  EXPECT_TRUE(box.Calls().empty()) << "every row fits";
  EXPECT_EQ(ReadAll(path),
            "\r\n//\r\n// File for Orient 3 (K. Quillen, 2016) generated by Orvane (H. Varrick)\r\n//\r\n"
            "// Project code\ts0\t\r\n// Outcrop code\ts1\t\r\n// Area name\ts2\t\r\n"
            "// Geologist\ts3\t\r\n// Field date\ts4\t\r\n// Incoding date\ts5\t\r\n"
            "// Magnetic North\t1234567890\t\r\n// Latitude\t45.123456789012345\t\r\n"
            "// Longitude\ts7\t\r\n// Outcrop Quality\ts9\t\r\n// Outcrop Stratigraphy\ts10\t\r\n"
            "// Outcrop Lithology\ts11\t\r\n// Outcrop Structure\ts12\t\r\n"
            "// Supposed age of movement\ts13\t\r\n//\r\n// " +
                std::string(77, '-') +
                "\r\nStation\tStrike\tDip\tTrend\tPlunge\tSense\tRake\tType\tWeight\tComment\r\n"
                "F1\t30\t60\t110\t55\tReverse\t80\tSL\t2\trev\r\n"
                "S1\t180\t12\t\t\t\t\tS1\t\t\r\n"
                "L1\t\t\t010\t5\t\t\tboudain\t\t\r\n");
}

TEST_F(Tsv, FixtureRowsReadBack) {
  ScopedDecimalSeparator comma(",");
  ReadAs(ORVANE_TEST_DATA "/faults.tsv");
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  ASSERT_EQ(o.RowsRead(), 4);
  const std::vector<std::vector<std::string>> expected = {
      {"F1", "42", "1", "30", "60", "110", "55", "I", "P", "2", "1", "2", "1,0", "reverse fault"},
      {"F2", "42", "1", "200", "45", "250", "40", "N", "P", "1,2", "1", "2", "1,0", "normal fault"},
      {"S1", "42", "4", "10", "20", "", "", "B", "P", "2", "1", "2", "1,0", "bedding"},
      {"A,1", "42", "8", "", "", "40", "15", "X", "P", "2", "1", "2", "1,0", ""},
  };
  for (int k = 1; k <= 4; ++k)
    for (int c = 1; c <= 14; ++c)
      EXPECT_EQ(Cell(k, c), expected[k - 1][c - 1]) << "row " << k << " column " << c;
  EXPECT_EQ(site[10], "") << "the rake has no place in the site texts";
  EXPECT_EQ(site[2], "") << "the site lines are not read";
  EXPECT_EQ(site[6], "0");
  EXPECT_EQ(site[14], "Original data");
}

TEST_F(Tsv, TypeWordsOfTheWriterComeBack) {
  const char* const words[][3] = {{"SL", "1", "N"},       {"F", "4", "M"},       {"S0", "4", "B"},
                                  {"S1", "4", "F"},       {"V", "4", "T"},       {"foldaxis", "8", "F"},
                                  {"boudain", "8", "B"},  {"L", "8", "X"},       {"other", "", "N"}};
  std::string file = "\r\nStation\tStrike\tDip\tTrend\tPlunge\tSense\tRake\tType\tWeight\tComment\r\n";
  for (const auto& w : words) file += std::string("X\t10\t20\t30\t40\t\t\t") + w[0] + "\t2\tc\r\n";
  Read("words.tsv", file);
  for (int k = 1; k <= static_cast<int>(std::size(words)); ++k) {
    EXPECT_EQ(Cell(k, 3), words[k - 1][1]) << words[k - 1][0];
    EXPECT_EQ(Cell(k, 8), words[k - 1][2]) << words[k - 1][0];
  }
}

TEST_F(Tsv, AFileWithoutColumnHeaderChangesNothing) {
  ShapeGrid(g, 1);
  SetRow(g, 3, {"KEEP", "11", "1", "45", "090", "45", "090"});
  site[2] = "kept";
  Read("nohead.tsv", "\r\n// a comment\r\nF1\t30\t60\r\n");
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_EQ(box.Calls()[0].prompt,
            "Error while reading Orient data file\r\nLine 3: no column header (\"Station\" or \"ID\") in the file");
  EXPECT_EQ(Cell(1, 1), "KEEP");
  EXPECT_EQ(site[2], "kept");
  EXPECT_EQ(DataRows(), 1);
}

TEST_F(Tsv, AHeaderWithoutDataGivesNoRows) {
  Read("empty.tsv", "\r\nStation\tStrike\r\n");
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
}

}  // namespace
