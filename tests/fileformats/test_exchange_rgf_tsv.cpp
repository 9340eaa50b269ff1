// The SG2PS (.rgf) and Orient (.tsv) data files: reading, writing, and what a failed read leaves.
#include <gtest/gtest.h>

#include "datasheet/GridRowTexts.h"
#include "ExchangeFileFixture.h"
#include "Sg2psChecker.h"
#include "datamodel/GridColumns.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "geometry/ScopedDecimalSeparator.h"

using namespace testdata;

namespace {

// Fifteen column names joined by tabs, without a line end, so each use adds its own \r\n. Lines
// built with RgfLine must give their fields in this order: the first column is the Id, the eighth
// the type word, the last the comment.
const std::string kRgfHeader =
    "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\tDIP_DIR\tDIP\t"
    "L_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT";

// Joins the fields with tabs and closes the record with \r\n. Empty fields are kept as
// neighbouring tabs, so a value stays under its header only if the caller passes an empty string
// for each cell it skips.
std::string RgfLine(const std::vector<std::string>& f) {
  std::string s;
  for (std::size_t k = 0; k < f.size(); ++k) s += (k ? "\t" : "") + f[k];
  return s + "\r\n";
}

// The bytes of a literal, NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N counts the literal's closing NUL, so N - 1 drops it. The explicit length matters: a string
  // built from the pointer alone would stop at the first NUL inside the bytes, and the binary junk
  // cases would shrink to a few characters.
  return std::string(literal, N - 1);
}

using Rgf = ExchangeFile;

TEST_F(Rgf, FixtureRowsAndSiteTexts) {
  // The expected texts, such as 4,5 for a coordinate, are written with a decimal comma, so the
  // test sets that separator itself and does not depend on the machine's locale.
  ScopedDecimalSeparator comma(",");
  // The folder macro is joined to the file name by literal concatenation, so it must expand to a
  // quoted string.
  ReadAs(ORVANE_TEST_DATA "/faults.rgf");
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  ASSERT_EQ(o.RowsRead(), 4);
  // Columns 1 to 14 of each row.
  const std::vector<std::vector<std::string>> expected = {
      {"F12", "11", "1", "60", "120", "58", "95", "N", "P", "2,0", "2", "2", "1,2", ""},
      // An empty type word takes the line before's; halves of angles go to the even neighbour.
      {"F13", "11", "1", "46", "44", "30", "100", "D", "P", "2,0", "2", "2", "9,0", "second fault"},
      {"B1", "11", "4", "12", "270", "", "", "B", "P", "2,0", "1", "", "0,3", "bedding plane"},
      // A line where older versions of this program wrote it: in L_DIP_DIR and L_DIP.
      {"L1", "11", "8", "", "", "5", "10", "F", "P", "2,0", "", "", "1,0", ""},
  };
  // Cell counts data rows and columns from 1, while the table counts from 0, hence the two
  // subtractions.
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

// A slip line comes either as direction and dip or as a pitch with a compass letter. With 35 and N
// in L_DIP_DIR and L_DIP the row gets format 13 and the single text 35N; with 120 and 40 it gets
// format 11, with 40 in column 6 and 120 in column 7. The three records alternate, so a notation
// carried over from the line before would show.
TEST_F(Rgf, TheNotationOfTheSlipLineIsDecidedLineByLineAlsoInAnAppend) {
  const std::string file = kRgfHeader + "\r\n" +
                           RgfLine({"P1", "A", "A", "", "", "", "", "STRIAE", "100", "50", "35",
                                    "N", "n", "", "x"}) +
                           RgfLine({"T1", "A", "A", "", "", "", "", "STRIAE", "100", "50", "120",
                                    "40", "n", "", "y"}) +
                           RgfLine({"P2", "A", "A", "", "", "", "", "STRIAE", "100", "50", "20",
                                    "S", "n", "", "z"});
  // The same bytes are read twice, first into an empty grid and then behind an existing row. The
  // grid is shaped anew in each pass, so the rows of the first do not count in the second.
  for (const bool append : {false, true}) {
    SCOPED_TRACE(append ? "append" : "fresh");
    ShapeGrid(g, 1);
    // Grid row 3 is the first data row, the one Cell calls row 1. The old row is in format 11, and
    // the first appended record must still come out as 13.
    if (append) SetRow(g, 3, {"OLD", "11", "1", "45", "090", "45", "090"});
    Read("pitch.rgf", file, append);
    // In the append pass the old row keeps position 1, so the records of the file start at 2.
    const int first = append ? 2 : 1;
    EXPECT_EQ(Cell(first, 2), "13");
    EXPECT_EQ(Cell(first, 6), "35N");
    EXPECT_EQ(Cell(first, 7), "");
    EXPECT_EQ(Cell(first + 1, 2), "11");
    EXPECT_EQ(Cell(first + 1, 6), "40");
    EXPECT_EQ(Cell(first + 1, 7), "120");
    EXPECT_EQ(Cell(first + 2, 6), "20S");
    EXPECT_EQ(Cell(first + 2, 2), "13");
    if (!append) {
      EXPECT_EQ(site[15], "13") << "the notation of the file's first fault";
    }
  }
}

// The two codes become one subset index, group before the comma and colour after it. Letters count
// from A as 0, in either case, X stands for 9, digits are taken as they are, and an empty code
// gives 0.
TEST_F(Rgf, SenseWordsAndSubsetCodes) {
  struct Case {
    const char* sense;
    const char* group;
    const char* color;
    const char* letter;
    const char* index;
  };
  // B and C give 1,2; X and A give 9,0; an empty group with colour 3 gives 0,3. The sense can be a
  // word, a short form or a sign: + reads as I, - as N, and an empty cell as X.
  const Case cases[] = {{"normal", "B", "C", "N", "1,2"}, {"dx", "X", "A", "D", "9,0"},
                        {"+", "", "3", "I", "0,3"},       {"-", "b", "", "N", "1,0"},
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

// Text that is no number still counts as an orientation being present, so the record is read. Only
// empty cells make a record drop out, as the next test shows.
TEST_F(Rgf, AnglesThatAreNoNumbersAreKept) {
  Read("angles.rgf", kRgfHeader + "\r\n" +
                         RgfLine({"F", "", "", "", "", "", "", "STRIAE", "xyz", "abc", "95", "58",
                                  "N", "", ""}));
  EXPECT_EQ(o.RowsRead(), 1);
  // Columns 4 and 5 hold dip and dip direction, the reverse of the file's order, so DIP_DIR xyz
  // lands in column 5 and DIP abc in column 4.
  EXPECT_EQ(Cell(1, 5), "xyz") << "the row's validation marks it";
  EXPECT_EQ(Cell(1, 4), "abc");
}

// Records without their orientation were read as valid 00/000 data; they are named by line, as
// lithology is, and never enter the grid.
TEST_F(Rgf, RecordsWithoutTheirOrientationAreNamedAndNotRead) {
  const std::string good =
      RgfLine({"G1", "", "", "", "", "", "", "STRIAE", "120", "60", "95", "58", "N", "", ""});
  struct Case {
    const char* what;
    std::string line;
    const char* named;
  };
  // Which cells are required depends on the type: STRIAE and SC need all four angles, BEDDING and
  // FOLDAXIS only DIP_DIR and DIP, and the message lists just the empty ones. In the first case
  // the literal is split before the last e, since that letter is a hex digit and would otherwise
  // be taken into the \xA9 escape.
  const Case cases[] = {
      {"cut after the location", "024-2\tB\tA\tVall\xC3\xA9" "e\r\n", "line 3 (Id 024-2): STRIAE without its orientation (DIP_DIR, DIP, L_DIP_DIR, L_DIP empty)"},
      {"striae without angles", RgfLine({"F2", "", "", "", "", "", "", "STRIAE", "", "", "", "", "N", "", ""}),
       "line 3 (Id F2): STRIAE without its orientation (DIP_DIR, DIP, L_DIP_DIR, L_DIP empty)"},
      {"striae without slip line", RgfLine({"F3", "", "", "", "", "", "", "striae", "120", "60", "", "", "D", "", ""}),
       "line 3 (Id F3): STRIAE without its orientation (L_DIP_DIR, L_DIP empty)"},
      {"bedding with empty cells", RgfLine({"B2", "", "", "", "", "", "", "BEDDING", "", "", "", "", "", "", "x"}),
       "line 3 (Id B2): BEDDING without its orientation (DIP_DIR, DIP empty)"},
      {"bedding without its dip", RgfLine({"B3", "", "", "", "", "", "", "BEDDING", "10", "", "", "", "", "", ""}),
       "line 3 (Id B3): BEDDING without its orientation (DIP empty)"},
      {"an Id alone takes the type above", "F4\r\n", "line 3 (Id F4): STRIAE without its orientation (DIP_DIR, DIP, L_DIP_DIR, L_DIP empty)"},
      {"a line without its plunge", RgfLine({"L2", "", "", "", "", "", "", "FOLDAXIS", "300", "", "", "", "", "", ""}),
       "line 3 (Id L2): FOLDAXIS without its orientation (DIP empty)"},
      {"an S-C pair without its C plane", RgfLine({"S2", "", "", "", "", "", "", "SC", "100", "40", "", "", "", "", ""}),
       "line 3 (Id S2): SC without its orientation (L_DIP_DIR, L_DIP empty)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Grid and message box are both cleared for each case, so the counts below belong to one file
    // alone.
    ShapeGrid(g, 1);
    box.Reset();
    Read("cut.rgf", kRgfHeader + "\r\n" + good + c.line + good);
    // A record left out is reported but is not a read error; the rest of the file is still
    // applied.
    EXPECT_FALSE(o.ErrorWhenReadingFile());
    EXPECT_EQ(o.RowsRead(), 2) << "the good records around it are read";
    EXPECT_EQ(Cell(1, 1), "G1");
    EXPECT_EQ(Cell(2, 1), "G1");
    ASSERT_EQ(box.Calls().size(), 1u);
    // The whole prompt is compared, so the singular wording for one line and the closing line
    // break are fixed too.
    EXPECT_EQ(box.Calls()[0].prompt,
              std::string("1 line was not read: lithology and data without their orientation cannot be used, and "
                          "other data types are not known:\r\n") + c.named + "\r\n");
  }
}

TEST_F(Rgf, HeaderOnlyGivesNoRowsAndAnEmptyLineEndsTheData) {
  // A header without records is a valid file: no error and zero rows, unlike a file whose header
  // is missing.
  Read("header.rgf", kRgfHeader + "\r\n");
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
  const std::string line =
      RgfLine({"F", "", "", "", "", "", "", "STRIAE", "10", "20", "30", "40", "N", "", ""});
  // The record after the gap is there to be ignored. If reading went on past the empty line, the
  // count would be three.
  Read("gap.rgf", kRgfHeader + "\r\n" + line + "\r\n" + line);
  EXPECT_EQ(o.RowsRead(), 2) << "the empty line gives one blank row and ends the reading";
  EXPECT_EQ(Cell(2, 1), "");
}

// Each entry holds a type word, the type number expected in column 3 and the kind letter expected
// in column 8. All records carry the sense n, so a word that sets its own kind, such as bedding
// with B, must win over it.
TEST_F(Rgf, TypeWordsAsTheWriterWritesThemComeBack) {
  const char* const words[][3] = {{"striae", "1", ""},        {"fracture", "4", "M"},
                                  {"bedding", "4", "B"},      {"userplane1", "4", "X"},
                                  {"lineation", "8", "M"},    {"foldaxis", "8", "F"},
                                  {"boudain", "8", "B"},      {"userlineation1", "8", "X"},
                                  {"vein", "4", "T"},         {"s1", "4", "F"},
                                  {"fault", "4", "N"}};
  std::string file = kRgfHeader + "\r\n";
  for (const auto& w : words)
    file += RgfLine({"F", "", "", "", "", "", "", w[0], "10", "20", "30", "40", "n", "", ""});
  Read("words.rgf", file);
  for (int k = 1; k <= static_cast<int>(std::size(words)); ++k) {
    EXPECT_EQ(Cell(k, 3), words[k - 1][1]) << words[k - 1][0];
    // An empty third entry means that the kind is not checked for this word; striae takes its
    // letter from the sense cell.
    if (*words[k - 1][2]) {
      EXPECT_EQ(Cell(k, 8), words[k - 1][2]) << words[k - 1][0];
    }
  }
}

// A grid of validated rows, as the writers see it: columns 1..14 and the compiled columns.
void CompiledRow(forms::Grid& g, int r, const std::vector<std::string>& input,
                 const std::vector<std::pair<int, std::string>>& compiled) {
  // The input goes in first, from column 1 on; then each compiled pair puts its text in the column
  // it names. The row is the grid's own number, so the first data row is 3.
  SetRow(g, r, input);
  for (const auto& [c, v] : compiled) g.TextMatrix(r, c, v);
}

// Each row covers one path of the writer. Of the ten rows, Lin-1-1 and C1 are dropped, while C2
// and T1 give two records each, so the file again holds ten.
TEST_F(Rgf, WriterRecordsAndTheRowsItCannotHold) {
  // Ten data rows fill grid rows 3 to 12.
  ShapeGrid(g, 10);
  // The subset 12,3 has no exact code in the file: 12 is written as X, which reads back as 9, and
  // 3 as D. The tab in the comment must become a space, or it would open a sixteenth column.
  CompiledRow(g, 3, {"F1", "11", "1", "60", "120", "58", "95", "N", "P", "2,0", "2", "2", "12,3", "a\tb"},
              {{15, "60"}, {16, "120"}, {17, "58"}, {18, "095"}, {19, "NS"}});
  // For a line, the plunge 10 and the trend 200 are written under DIP and DIP_DIR, and the cells
  // of the slip line stay empty.
  CompiledRow(g, 4, {"M1", "11", "8", "", "", "10", "200", "M"}, {{17, "10"}, {18, "200"}});
  // Type 12 lies outside the types 1 to 8 that the writer can hold, so this row is only counted in
  // the warning.
  CompiledRow(g, 5, {"Lin-1-1", "11", "12", "0", "0", "1", "1"}, {});
  // A conjugate pair that was never compiled whole: no slip lines, no second plane.
  CompiledRow(g, 6, {"C1", "11", "2", "60", "120", "58", "95", "N"}, {{15, "60"}, {16, "120"}, {19, "IX"}});
  // The typed sense is X, so the letters have to come from the compiled codes: NS in the first set
  // gives N for C2-1, and XD in the second gives D for C2-2.
  CompiledRow(g, 7, {"C2", "11", "2", "60", "090", "58", "270", "X"},
              {{15, "60"}, {16, "090"}, {17, "30"}, {18, "010"}, {19, "NS"},
               {22, "58"}, {23, "270"}, {24, "30"}, {25, "190"}, {26, "XD"}});
  // A shear plane with its tension fracture: the fracture is turned by the declination (2E).
  CompiledRow(g, 8, {"T1", "11", "3", "60", "090", "85", "095", "N"},
              {{15, "60"}, {16, "092"}, {17, "55"}, {18, "080"}, {19, "NX"}});
  // The three joints differ in their typed kind alone: T is written as vein, N as fault with a
  // sense, and H as userplane2. The direction is the compiled 097, not the typed 095.
  CompiledRow(g, 9, {"J1", "11", "4", "85", "095", "", "", "T"}, {{15, "85"}, {16, "097"}, {19, "TJ"}});
  CompiledRow(g, 10, {"J2", "11", "4", "70", "100", "", "", "N"}, {{15, "70"}, {16, "102"}, {19, "NJ"}});
  CompiledRow(g, 11, {"J3", "11", "4", "70", "100", "", "", "H"}, {{15, "70"}, {16, "102"}, {19, "HJ"}});
  CompiledRow(g, 12, {"A1", "11", "8", "", "", "12", "010", "F"}, {{17, "12"}, {18, "012"}, {19, "FA"}});
  site[2] = "Site";
  // The declination explains why the compiled directions above are two degrees more than the typed
  // ones, 092 for 090. The coordinates below are typed with a comma and must be written with a
  // point.
  site[6] = "2E";
  site[7] = "4,5";
  site[8] = "50,25";
  site[10] = "Lias";
  const std::string path = folder.File("out.rgf");

  // The warning comes before the file is opened. Cancel makes the save return false and leaves the
  // folder empty.
  box.Script({vb::vbCancel});
  EXPECT_FALSE(o.SaveToSG2PSFile(site, GridRowTexts(g), path));
  EXPECT_TRUE(folder.Entries().empty()) << "a cancelled save touches nothing";
  ASSERT_EQ(box.Calls().size(), 1u);
  // The reference points into the box's list of calls, so it is used only before the box is
  // scripted and called again.
  const std::string& prompt = box.Calls()[0].prompt;
  EXPECT_NE(prompt.find("1 row of data types other than 1 to 8"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("(Id Lin-1-1)"), std::string::npos);
  // C2 has a complete second plane that is written as a record of its own, so the warning must not
  // speak of a loss there.
  EXPECT_EQ(prompt.find("second plane"), std::string::npos) << "each plane has its own record";
  EXPECT_NE(prompt.find("1 row without a valid orientation will not be written (Id C1)"), std::string::npos);
  EXPECT_NE(prompt.find("subset indexes of 10 or more (Id F1)"), std::string::npos);
  EXPECT_EQ(box.Calls()[0].title, "Saving data to SG2PS file");

  // The same save with the answer OK writes what it can and returns true, although two rows are
  // missing from the file.
  box.Script({vb::vbOK});
  ASSERT_TRUE(o.SaveToSG2PSFile(site, GridRowTexts(g), path));
  const std::string text = ReadAll(path);
  EXPECT_EQ(text,
            kRgfHeader + "\r\n" +
                "F1\tX\tD\tSite\t4.5\t50.25\tLias\tstriae\t120\t60\t095\t58\tN\t\ta b\r\n"
                "M1\t\t\tSite\t4.5\t50.25\tLias\tlineation\t200\t10\t\t\t\t\t\r\n"
                "C2-1\t\t\tSite\t4.5\t50.25\tLias\tstriae\t090\t60\t010\t30\tN\t\t\r\n"
                "C2-2\t\t\tSite\t4.5\t50.25\tLias\tstriae\t270\t58\t190\t30\tD\t\t\r\n"
                "T1-1\t\t\tSite\t4.5\t50.25\tLias\tstriae\t092\t60\t080\t55\tN\t\t\r\n"
                "T1-2\t\t\tSite\t4.5\t50.25\tLias\tvein\t097\t85\t\t\t\t\t\r\n"
                "J1\t\t\tSite\t4.5\t50.25\tLias\tvein\t097\t85\t\t\t\t\t\r\n"
                "J2\t\t\tSite\t4.5\t50.25\tLias\tfault\t102\t70\t\t\tN\t\t\r\n"
                "J3\t\t\tSite\t4.5\t50.25\tLias\tuserplane2\t102\t70\t\t\t\t\t\r\n"
                "A1\t\t\tSite\t4.5\t50.25\tLias\tfoldaxis\t012\t12\t\t\t\t\t\r\n");
  // A second opinion on the same bytes: the checker must find no fault in what the writer
  // produced.
  EXPECT_EQ(Sg2psFaults(text), std::vector<std::string>{});

  // Read back: the tension joints and the hybrid fracture keep their kind, the lines their trend
  // and plunge.
  Read("back.rgf", text);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  ASSERT_EQ(o.RowsRead(), 10);
  // The table leaves out the format, column 2. Leading zeros are gone after the round trip: the
  // 090 of C2-1 comes back as 90.
  const std::vector<std::vector<std::string>> back = {
      {"F1", "1", "60", "120", "58", "95", "N"},   {"M1", "8", "", "", "10", "200", "M"},
      {"C2-1", "1", "60", "90", "30", "10", "N"},  {"C2-2", "1", "58", "270", "30", "190", "D"},
      {"T1-1", "1", "60", "92", "55", "80", "N"},  {"T1-2", "4", "85", "97", "", "", "T"},
      {"J1", "4", "85", "97", "", "", "T"},        {"J2", "4", "70", "102", "", "", "N"},
      {"J3", "4", "70", "102", "", "", "H"},       {"A1", "8", "", "", "12", "12", "F"}};
  for (int k = 1; k <= 10; ++k) {
    const auto& e = back[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(Cell(k, 1), e[0]);
    // Since column 2 is not in the table, column c stands at index c - 2: column 3 is e[1] and
    // column 8 is e[6]. The Id in e[0] is checked on its own.
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(Cell(k, c), e[static_cast<std::size_t>(c - 2)]) << e[0] << " column " << c;
  }
}

// Dextral and sinistral faults were written as inverse and normal (the compiled code's dip-slip
// letter), and kinds without an SG2PS word came back unknown.
TEST_F(Rgf, TheWriterKeepsEverySenseAndKind) {
  // Twelve rows: five faults in grid rows 3 to 7 and seven lines in rows 8 to 14.
  ShapeGrid(g, 12);
  // Faults as typed, with their compiled set 1: the dip-slip letter comes first in the code.
  CompiledRow(g, 3, {"017", "11", "1", "85", "125", "10", "036", "D"}, {{15, "85"}, {16, "125"}, {17, "10"}, {18, "036"}, {19, "ID"}});
  CompiledRow(g, 4, {"018", "11", "1", "78", "305", "12", "218", "S"}, {{15, "78"}, {16, "305"}, {17, "12"}, {18, "218"}, {19, "NS"}});
  CompiledRow(g, 5, {"019", "11", "1", "82", "035", "12", "123", "D"}, {{15, "82"}, {16, "035"}, {17, "12"}, {18, "123"}, {19, "ND"}});
  CompiledRow(g, 6, {"020", "11", "1", "60", "200", "55", "180", "I"}, {{15, "60"}, {16, "200"}, {17, "55"}, {18, "180"}, {19, "IS"}});
  // The only fault here with the typed sense X. Its compiled code XS still knows a sense, so S is
  // written and expected back.
  CompiledRow(g, 7, {"021", "11", "1", "60", "200", "55", "180", "X"}, {{15, "60"}, {16, "200"}, {17, "55"}, {18, "180"}, {19, "XS"}});
  // Lines and planes of every kind.
  const char* const lineKinds[] = {"F", "C", "B", "I", "M", "S", "X"};
  // The Id is L followed by the kind letter, so a failed comparison names the kind it lost.
  for (int k = 0; k < 7; ++k)
    CompiledRow(g, 8 + k, {std::string("L") + lineKinds[k], "11", "8", "", "", "10", "200", lineKinds[k]},
                {{17, "10"}, {18, "200"}});
  ASSERT_TRUE(o.SaveToSG2PSFile(site, GridRowTexts(g), folder.File("kinds.rgf")));
  // The grid is shaped again for the planes, which is possible only because the lines have already
  // been saved to their own file.
  ShapeGrid(g, 12);
  const char* const planeKinds[] = {"B", "T", "H", "M", "N", "I", "D", "S", "C", "F", "U", "X"};
  for (int k = 0; k < 12; ++k)
    CompiledRow(g, 3 + k, {std::string("P") + planeKinds[k], "11", "4", "70", "100", "", "", planeKinds[k]},
                {{15, "70"}, {16, "100"}});
  ASSERT_TRUE(o.SaveToSG2PSFile(site, GridRowTexts(g), folder.File("planes.rgf")));
  const std::string lines = ReadAll(folder.File("kinds.rgf")), planes = ReadAll(folder.File("planes.rgf"));
  EXPECT_EQ(Sg2psFaults(lines), std::vector<std::string>{});
  EXPECT_EQ(Sg2psFaults(planes), std::vector<std::string>{});

  ShapeGrid(g, 1);
  Read("back.rgf", lines);
  ASSERT_EQ(o.RowsRead(), 12);
  // These are the typed letters, not the first letters of the compiled codes: 017 has the code ID
  // and must come back as D, not I. The last one is S, taken from the code XS.
  const char* const senses[] = {"D", "S", "D", "I", "S"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cell(k, 8), senses[k - 1]) << Cell(k, 1);
  // The lines follow the five faults, so line k is data row 6 + k.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Cell(6 + k, 8), lineKinds[k]) << Cell(6 + k, 1);
  ShapeGrid(g, 1);
  Read("back.rgf", planes);
  ASSERT_EQ(o.RowsRead(), 12);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(Cell(1 + k, 8), planeKinds[k]) << Cell(1 + k, 1);
}

// Tests the checker itself: the empty fault lists demanded of the writer mean something only if
// the checker does object to bad records. M1 breaks two rules and gives two messages.
TEST_F(Rgf, TheCheckerRefusesWhatTheEarlierWriterWrote) {
  // Lines in L_DIP_DIR and L_DIP with DIP_DIR and DIP empty; a fault without a sense word.
  EXPECT_EQ(Sg2psFaults(kRgfHeader + "\r\nM1\t\t\t\t\t\t\tlineation\t\t\t200\t10\t\t\t\r\n"
                                     "F1\t\t\t\t\t\t\tstriae\t120\t60\t095\t58\t\t\t\r\n"),
            (std::vector<std::string>{"record 1 (M1): incorrect strike/dip direction",
                                      "record 1 (M1): a line with L_DIP_DIR/L_DIP",
                                      "record 2 (F1): sense "}));
}

// The folder named missing does not exist, so the file cannot be created. The save must return
// false and show one message.
TEST_F(Rgf, AFailedWriteReportsWithTheWritersWords) {
  ShapeGrid(g, 1);
  CompiledRow(g, 3, {"F1", "11", "1", "60", "120", "58", "95", "N"},
              {{15, "60"}, {16, "120"}, {17, "58"}, {18, "095"}, {19, "NS"}});
  const std::string path = folder.File("missing/out.rgf");
  EXPECT_FALSE(o.SaveToSG2PSFile(site, GridRowTexts(g), path));
  ASSERT_EQ(box.Calls().size(), 1u);
  // A search for the text at position 0 only checks how the prompt begins. The error number and
  // its description after it are left open.
  EXPECT_EQ(box.Calls()[0].prompt.rfind("Error while saving to SG2PS file " + path + "\r\nError number ", 0), 0u);
  EXPECT_EQ(box.Calls()[0].title, "Saving data to SG2PS file");
}

// Both notations stand side by side here, and a record of an S-C pair becomes two rows, S01-S with
// kind F and S01-C with kind M. The row count therefore differs from the number of records.
TEST_F(Rgf, EveryDataTypeWordAndBothNotationsReadRowByRow) {
  ScopedDecimalSeparator comma(",");
  ReadAs(ORVANE_TEST_DATA "/sg2ps_types.rgf");
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  // Id, Format, Type, Or1A, Or1B, Or2A, Or2B, kind or slip sense.
  const std::vector<std::vector<std::string>> expected = {
      {"P01", "11", "4", "30", "120", "", "", "B"},  {"P02", "11", "4", "80", "10", "", "", "X"},
      {"P03", "11", "4", "81", "11", "", "", "X"},   {"P04", "11", "4", "82", "12", "", "", "X"},
      {"P05", "11", "4", "83", "13", "", "", "X"},   {"P06", "11", "4", "70", "200", "", "", "D"},
      {"P07", "11", "4", "71", "201", "", "", "M"},  {"P08", "11", "4", "84", "14", "", "", "X"},
      {"P09", "11", "4", "85", "15", "", "", "X"},   {"P10", "11", "4", "86", "16", "", "", "M"},
      {"P11", "11", "4", "87", "17", "", "", "X"},   {"P12", "11", "4", "88", "18", "", "", "X"},
      {"P13", "11", "4", "89", "19", "", "", "F"},   {"P14", "11", "4", "60", "20", "", "", "F"},
      {"P15", "11", "4", "61", "21", "", "", "T"},   {"P16", "11", "4", "62", "22", "", "", "T"},
      {"P17", "11", "4", "63", "23", "", "", "X"},   {"P18", "11", "4", "64", "24", "", "", "X"},
      {"P19", "11", "4", "65", "25", "", "", "T"},   {"P20", "11", "4", "66", "26", "", "", "B"},
      {"L01", "11", "8", "", "", "10", "45", "B"},   {"L02", "11", "8", "", "", "25", "300", "F"},
      {"L03", "11", "8", "", "", "26", "301", "X"},  {"L04", "11", "8", "", "", "33", "181", "M"},
      {"L05", "11", "8", "", "", "34", "182", "X"},  {"L06", "11", "8", "", "", "35", "183", "X"},
      {"F01", "11", "1", "60", "120", "58", "95", "I"},
      {"F02", "13", "1", "60", "120", "35N", "", "N"},
      // The compass point NNE names the strike end at 030 on a plane dipping to 120: north.
      {"F03", "13", "1", "60", "120", "40N", "", "N"},
      // WSW names the end at 210 on a plane dipping to 300: south.
      {"F04", "13", "1", "45", "300", "60S", "", "D"},
      // The point in L_DIP_DIR and the angle in L_DIP; SE names the end at 180.
      {"F05", "13", "1", "50", "90", "30S", "", "S"},
      {"F06", "11", "1", "70", "10", "5", "280", "X"},
      // An empty data type takes the one of the line before.
      {"F07", "11", "1", "71", "11", "6", "281", "I"},
      {"S01-S", "11", "4", "40", "100", "", "", "F"},
      {"S01-C", "11", "4", "20", "130", "", "", "M"},
  };
  ASSERT_EQ(o.RowsRead(), static_cast<int>(expected.size()));
  for (int k = 1; k <= static_cast<int>(expected.size()); ++k) {
    const auto& e = expected[static_cast<std::size_t>(k - 1)];
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Cell(k, c), e[static_cast<std::size_t>(c - 1)]) << e[0] << " column " << c;
    // Columns 11 and 12 depend on the type. A plane (4) has 1 and nothing, a fault (1) has 2 in
    // both, and a line (8) has neither.
    const std::string type = e[2];
    EXPECT_EQ(Cell(k, 9), "P");
    EXPECT_EQ(Cell(k, 10), "2,0");
    EXPECT_EQ(Cell(k, 11), type == "4" ? "1" : type == "1" ? "2" : "") << e[0];
    EXPECT_EQ(Cell(k, 12), type == "1" ? "2" : "") << e[0];
  }
  EXPECT_EQ(Cell(1, 13), "1,2");
  EXPECT_EQ(Cell(2, 13), "0,0");
  EXPECT_EQ(Cell(1, 14), "bedding");
  EXPECT_EQ(Cell(19, 14), "filled");
  // Row 35 is the last one, S01-C, after 20 planes, 6 lines, 7 faults and S01-S.
  EXPECT_EQ(Cell(35, 14), "s-c");
  EXPECT_EQ(site[2], "Valley");
  EXPECT_EQ(site[7], "6,5");
  EXPECT_EQ(site[8], "45,25");
  EXPECT_EQ(site[10], "Lias");
  EXPECT_EQ(site[15], "11") << "the notation of the file's first fault";

  // Lithology and the unknown word: one message names their lines.
  ASSERT_EQ(box.Calls().size(), 1u);
  // Two lines were left out, so the sentence takes its plural form, and the lines are listed in
  // file order with their Id and type word.
  EXPECT_EQ(box.Calls()[0].prompt,
            "2 lines were not read: lithology and data without their orientation cannot be used, and "
            "other data types are not known:\r\nline 24 (Id X01): LITHOLOGY\r\nline 27 (Id X02): GRANITE\r\n");
  EXPECT_EQ(box.Calls()[0].title, "Reading data from file " ORVANE_TEST_DATA "/sg2ps_types.rgf");
}

TEST_F(Rgf, ColumnsAreFoundByTheirNamesInAnyOrderAndCase) {
  // DATA_ID GROUP LOCATION FORMATION DATATYPE DIP_DIR DIP DEPTH, one line cut short.
  ReadAs(ORVANE_TEST_DATA "/sg2ps_reordered.rgf");
  // With only a group column, the second half of the subset index stays 0, as in 1,0 for R2.
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  ASSERT_EQ(o.RowsRead(), 3);
  const std::vector<std::vector<std::string>> expected = {
      {"R1", "11", "4", "75", "45", "", "", "M", "0,0"},
      {"R2", "11", "4", "88", "130", "", "", "T", "1,0"},
      {"R3", "11", "8", "", "", "12", "250", "M", "2,0"},
  };
  for (int k = 1; k <= 3; ++k) {
    const auto& e = expected[static_cast<std::size_t>(k - 1)];
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Cell(k, c), e[static_cast<std::size_t>(c - 1)]) << e[0] << " column " << c;
    // The ninth entry of each row is not column 9 but the subset index in column 13.
    EXPECT_EQ(Cell(k, 13), e[8]);
    EXPECT_EQ(Cell(k, 14), "") << "no comment column; the depth is not a comment";
  }
  EXPECT_EQ(site[2], "Borehole");
  EXPECT_EQ(site[10], "Lias");
  // The line cut short has no dip: it is named, not read as a flat bedding plane.
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_NE(box.Calls()[0].prompt.find("line 5 (Id R4): BEDDING without its orientation (DIP empty)"),
            std::string::npos)
      << box.Calls()[0].prompt;
}

// The reader alone: a small file becomes its rows, site texts and messages, with no grid and no
// message box; a file that is no SG2PS file gives its error and nothing to apply.
TEST(RgfReader, ReadsAFileIntoAValueWithoutAGridOrAMessageBox) {
  ScopedDecimalSeparator comma(",");
  // This test has no fixture, so it sets up box and folder itself. The box is declared before its
  // guard and therefore outlives it.
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ScratchFolder folder;
  cDataSheetFileIO o;

  const std::string path = folder.File("small.rgf");
  WriteAll(path, kRgfHeader + "\r\n" +
                     RgfLine({"F1", "A", "C", "Site", "4.5", "50.25", "Lias", "STRIAE", "120", "60", "95", "58", "N",
                              "", "first"}) +
                     RgfLine({"R1", "", "", "", "", "", "", "LITHOLOGY", "", "", "", "", "", "", ""}) +
                     RgfLine({"B1", "B", "", "", "", "", "", "BEDDING", "270", "12", "", "", "", "", ""}));
  // The result comes back as a value: rows, site texts, title and messages. Nothing has to be
  // applied to inspect it.
  cDataSheetFileIO::FileRead read = o.ParseSG2PSDataFile(path);
  ASSERT_FALSE(read.Failed());
  EXPECT_EQ(read.title, "Reading data from file " + path);
  namespace dg = DataGridColumns;
  // Picks nine named columns out of each row, in the order of the table below, so that the whole
  // result is compared at once and a wrong number of rows fails as well.
  std::vector<std::vector<std::string>> rows;
  for (const auto& row : read.file->rows)
    rows.push_back({row.cells[dg::colId], row.cells[dg::colType], row.cells[dg::colOr1A], row.cells[dg::colOr1B],
                    row.cells[dg::colOr2A], row.cells[dg::colOr2B], row.cells[dg::colSlipSense],
                    row.cells[dg::colSubsetInput], row.cells[dg::colComments]});
  const std::vector<std::vector<std::string>> expected = {
      {"F1", "1", "60", "120", "58", "95", "N", "0,2", "first"},
      {"B1", "4", "12", "270", "", "", "B", "1,0", ""},
  };
  EXPECT_EQ(rows, expected);
  // The site texts are optional, so their presence is asserted before they are dereferenced.
  ASSERT_TRUE(read.file->site.has_value());
  // The reference points into read. It must not be used after read is assigned again for the junk
  // file below.
  const SiteProperties& site = *read.file->site;
  EXPECT_EQ(site[2], "Site");
  EXPECT_EQ(site[7], "4,5");
  EXPECT_EQ(site[10], "Lias");
  EXPECT_EQ(site[15], "11");
  ASSERT_EQ(read.messages.size(), 1u);
  EXPECT_NE(read.messages[0].find("1 line was not read"), std::string::npos) << read.messages[0];
  EXPECT_NE(read.messages[0].find("line 3 (Id R1): LITHOLOGY"), std::string::npos) << read.messages[0];

  const std::string junk = folder.File("junk.rgf");
  WriteAll(junk, "ID\tDIP\r\nF1\t30\r\n");
  // The header has tabs and names but no DATATYPE column, which is enough to refuse the file on
  // its first line.
  read = o.ParseSG2PSDataFile(junk);
  EXPECT_TRUE(read.Failed());
  EXPECT_EQ(read.messages,
            std::vector<std::string>{"Error while reading SG2PS data file\r\nLine 1: not an SG2PS file"});
  EXPECT_TRUE(box.Calls().empty()) << "the reader shows nothing";
}

TEST_F(Rgf, AFileThatIsNoSg2psFileChangesNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"binary", Bytes("PK\x03\x04\x14\0\0\0\x08\0DATATYPE\r\n"), "Line 1: not an SG2PS file"},
      {"binary further down", kRgfHeader + "\r\nF1\t\t\t\t\t\t\tSTRIAE\t1\t2\t3\t4\tN\t\t\r\n\x01\x02\x7f\r\n",
       "Line 3: not an SG2PS file"},
      {"no DATATYPE column", "ID\tDIP\r\nF1\t30\r\n", "Line 1: not an SG2PS file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeGrid(g, 1);
    // A row and a site text are set beforehand as markers; both must survive the failed read, and
    // the row count must stay at one.
    SetRow(g, 3, {"KEEP", "11", "1", "45", "090", "45", "090"});
    site[2] = "kept";
    box.Reset();
    Read("junk.rgf", c.bytes);
    EXPECT_TRUE(o.ErrorWhenReadingFile());
    EXPECT_EQ(o.RowsRead(), 0);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].prompt, std::string("Error while reading SG2PS data file\r\n") + c.message);
    EXPECT_EQ(Cell(1, 1), "KEEP");
    EXPECT_EQ(site[2], "kept");
    EXPECT_EQ(DataRows(), 1);
  }
}

using Tsv = ExchangeFile;

// Compares the whole file, from the empty first line to the last record. Columns 29, 30 and 31
// supply strike, dip and rake: the fault dipping to 120 is written with strike 30, which is 90
// degrees less.
TEST_F(Tsv, WriterHeaderAndLinesAreByteExact) {
  ShapeGrid(g, 3);
  CompiledRow(g, 3, {"F1", "11", "1", "60", "120", "55", "110", "I", "P", "2", "2", "2", "1,0", "rev"},
              {{17, "55"}, {18, "110"}, {19, "ID"}, {29, "30"}, {30, "60"}, {31, "80"}});
  CompiledRow(g, 4, {"S1", "11", "4", "12", "270", "", "", "F"}, {{29, "180"}, {30, "12"}});
  CompiledRow(g, 5, {"L1", "11", "8", "", "", "5", "10", "B"}, {{17, "5"}, {18, "010"}});
  // Every slot gets its own number as text, so the expected header shows which slot goes to which
  // line. Latitude is slot 8 and stands before longitude, slot 7.
  for (int k = 0; k < 14; ++k) site[static_cast<std::size_t>(k)] = "s" + std::to_string(k);
  // Too long on purpose: the line for Magnetic North keeps ten characters, so the last 1 and the W
  // are cut off.
  site[6] = "12345678901W";
  // Latitude is cut as well, to 18 characters: 45, the point and 15 decimals.
  site[8] = "45.123456789012345678";
  const std::string path = folder.File("out.tsv");
  ASSERT_TRUE(o.SaveToTSVFile(site, GridRowTexts(g), path));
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

// Rows from this format carry the number 42 and put directions first: 30 and 60 are strike and
// dip, 110 and 55 trend and plunge. In format 11 the dip comes before its direction.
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
  EXPECT_EQ(site[2], "Quarry") << "the site lines are read back";
  EXPECT_EQ(site[6], "0");
  EXPECT_EQ(site[14], "Original data");
}

// The words are not the kind letters: F gives a plane of kind M, while S1 gives kind F. An unknown
// word leaves the type empty but keeps the row.
TEST_F(Tsv, TypeWordsOfTheWriterComeBack) {
  const char* const words[][3] = {{"SL", "1", "N"},       {"F", "4", "M"},       {"S0", "4", "B"},
                                  {"S1", "4", "F"},       {"V", "4", "T"},       {"foldaxis", "8", "F"},
                                  {"boudain", "8", "B"},  {"L", "8", "X"},       {"other", "", "N"}};
  std::string file = "\r\nStation\tStrike\tDip\tTrend\tPlunge\tSense\tRake\tType\tWeight\tComment\r\n";
  // The two empty cells before the word are Sense and Rake, so the N expected for SL is what the
  // reader gives a fault without a sense.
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
  // Two of the column names are enough for a header, and a file that ends after it is no error.
  Read("empty.tsv", "\r\nStation\tStrike\r\n");
  EXPECT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
}

// Writes the site texts and reads them back. The values are short enough to escape the cuts made
// in the header lines, so slots 0 to 13 must return unchanged, decimal commas included.
TEST_F(Tsv, TheSiteLinesOfTheWriterAreReadBack) {
  ShapeGrid(g, 1);
  CompiledRow(g, 3, {"F1", "11", "1", "60", "120", "55", "110", "I", "P", "2", "2", "2", "1,0", ""},
              {{17, "55"}, {18, "110"}, {19, "ID"}, {29, "30"}, {30, "60"}, {31, "80"}});
  SiteProperties written{};
  for (int k = 0; k < 14; ++k) written[static_cast<std::size_t>(k)] = "s" + std::to_string(k);
  written[6] = "3W";
  written[7] = "6,5";
  written[8] = "45,25";
  const std::string path = folder.File("site.tsv");
  ASSERT_TRUE(o.SaveToTSVFile(written, GridRowTexts(g), path));
  // Clears the grid after saving, so the one row counted below can only come from the file.
  ShapeGrid(g, 1);
  ReadAs(path);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 1);
  for (int k = 0; k < 14; ++k) EXPECT_EQ(site[static_cast<std::size_t>(k)], written[static_cast<std::size_t>(k)]) << "slot " << k;
  // Slot 14 is not part of the round trip; the reader fills it in itself.
  EXPECT_EQ(site[14], "Original data");
}

TEST_F(Tsv, BinaryJunkIsNoOrientFile) {
  ShapeGrid(g, 1);
  SetRow(g, 3, {"KEEP", "11", "1", "45", "090", "45", "090"});
  Read("junk.tsv", Bytes("\x7f" "ELF\x02\x01\x01\0\r\nStation\tStrike\r\nA\x05\x06\t1\r\n"));
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_EQ(box.Calls()[0].prompt, "Error while reading Orient data file\r\nLine 1: not an Orient file");
  EXPECT_EQ(Cell(1, 1), "KEEP");
}

}  // namespace
