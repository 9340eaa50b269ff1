// The stress-solution file: its lines, its name, appending, reading back and rewriting.
#include "engines/cProcessingShearInterface.h"
#include "ShearSheetSupport.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeClock.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#include "support/TempFolder.h"

namespace fs = std::filesystem;
namespace sf = mOrvaneSolutionFile;

namespace {

// The tab's texts of a tensor, fields 1 to 11 (0 unused).
using Texts = std::array<std::string, 12>;

// Takes R before phi, although phi has the lower field number: 8 against 9 for R. The fields not
// set here, among them the magnitudes and the mean stress, stay empty.
Texts Slots(const std::string& s1, const std::string& s2, const std::string& s3,
            const std::string& R, const std::string& Phi) {
  Texts sp{};
  sp[1] = s1;
  sp[2] = s2;
  sp[3] = s3;
  sp[9] = R;
  sp[8] = Phi;
  return sp;
}

// Goes through the same parsers as typed text. Fields 1 to 3 are the axes, 4 to 6 the magnitudes,
// then mean stress, phi and R, with R' in 11. If the texts yield no tensor, a default one is
// returned.
StressTensor Of(const Texts& slots) {
  GivenStressTensor t;
  for (std::size_t k = 0; k < 3; ++k) {
    t.GiveAxis(k, slots[k + 1]);
    t.Given.Magnitude[k] = stress_text::ParseMagnitude(slots[k + 4]);
  }
  t.Given.MeanStress = stress_text::ParseMagnitude(slots[7]);
  t.Given.Phi = stress_text::ParseRatio(slots[8]);
  t.Given.R = stress_text::ParseRatio(slots[9]);
  t.Given.RPrime = stress_text::ParseRegimeIndex(slots[11]);
  return t.Value().value_or(StressTensor{});
}

// The way back from Of. Texts come out in the formatters' own form, so an R entered as "0.5"
// returns as "0.50" and must be compared as such. Field 10 is left empty.
Texts TextsOf(const StressTensor& t) {
  Texts texts{};
  for (std::size_t k = 0; k < 3; ++k) {
    texts[k + 1] = stress_text::Axis(t, k);
    texts[k + 4] = stress_text::Magnitude(t.Magnitude[k]);
  }
  texts[7] = stress_text::Magnitude(t.MeanStress);
  texts[8] = stress_text::Ratio(t.Phi);
  texts[9] = stress_text::Ratio(t.R);
  texts[11] = t.RPrime.Text();
  return texts;
}

StressTensor Tensor(const std::string& s1, const std::string& s2, const std::string& s3,
                    const std::string& R, const std::string& Phi) {
  return Of(Slots(s1, s2, s3, R, Phi));
}

// Binary mode keeps the line ends and encoded bytes as they are on disk. A file that cannot be
// opened reads as an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream closes on return, so the bytes are written out before the
// test goes on.
void Spit(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

struct TempFolder {
  fs::path dir;
  TempFolder() {
    dir = testsupport::MakeTempFolder("orvane-ovs-");
  }
  ~TempFolder() { fs::remove_all(dir); }
  std::string operator/(const std::string& name) const { return (dir / name).string(); }
  // Counts the direct entries of the folder, so a temporary file left beside the solution file
  // shows up as one more.
  size_t FileCount() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
};

// A run whose mean function value, misfit and friction show as 12.3, 8.5 and 35.2, ranked B
// and C.
ShearResult ShownRun() {
  ShearResult run;
  run.Kind = ShearResultKind::Optimisation;
  run.Data.resize(26);  // a run of the 25 data the line names
  // More decimals than the line shows: 12.27 must come out as 12.3 and, below, 35.21 as 35.2.
  run.FunctionStats[0] = 12.27f;
  run.AlphaStats[0] = 8.5f;
  run.PhiStats[0] = 35.21f;
  run.QRw = "B";
  run.QRt = "C";
  // Differs from the other two ranks so that a line using the focal mechanism rank by mistake, or
  // leaving it out, is noticed.
  run.QRfm = "A";
  return run;
}

// The label takes 18 characters and the count 7, so "<" stands at index 25. The tensor part fills
// the 34 characters from index 26. The two blanks at the end precede an empty comment.
const char* const kLine =
    "Optimisation F1 : n=25   <80/120  05/010  09/280  0.50  0.20> 12.3        8.5        "
    "35.2     B  C  40 # 1,0 / 1,2  ";

}  // namespace

TEST(SolutionFileLines, OptimisationLineByteExact) {
  ScopedDecimalSeparator dot(".");
  sf::OptimisationResults r{"12.3", "8.5", "35.2", "B", "C", 40, "1,0 / 1,2", ""};
  const StressTensor sp = Tensor("80/120", "05/010", "09/280", "0.5", "0.2");
  const std::string line = sf::OptimisationLine(sf::OptimisationKindLabel(MisfitFunction::AlphaMin, ""), 25, sp, r);
  EXPECT_EQ(line, kLine);
  EXPECT_EQ(line.find("8.5"), 74u);  // a four-character function value: column 75

  ScopedDecimalSeparator comma(",");
  // Phi was given with a point while the comma is in force; it is read all the same and written
  // with the comma.
  EXPECT_EQ(sf::ParameterPart(Tensor("80/120", "05/010", "09/280", "0,5", "0.2")),
            "80/120  05/010  09/280  0,50  0,20");
}

// The 15-character function value stays whole, the misfit is cut to 98765432 and the friction to
// 1234567. The last two then touch each other and the first rank, which keeps its column at index
// 96.
TEST(SolutionFileLines, LongResultTextsAreCutAtTheirColumns) {
  ScopedDecimalSeparator dot(".");
  sf::OptimisationResults r{"123456789012345", "987654321098765", "1234567890", "A", "B", 7, "",
                            "note"};
  const std::string line = sf::OptimisationLine(sf::OptimisationKindLabel(MisfitFunction::HalfAngleSineMin, ""), 3,
                                                Tensor("90/000", "00/090", "00/000", "1", "0"), r);
  EXPECT_EQ(line.substr(61),
            " 123456789012345    987654321234567A  B  7 #   note");
}

// A text counts as a label when it begins with "LABEL:". It is filled up or cut to 18 characters,
// as "LABEL: a very long label" shows, so the count starts at the same place. "n=" and five digits
// fill the count field exactly.
TEST(SolutionFileLines, KindLabelsAndCount) {
  ScopedDecimalSeparator dot(".");
  const StressTensor sp = Tensor("90/000", "00/090", "00/000", "0.5", "0.1");
  sf::OptimisationResults r;
  struct Case {
    std::string label;
    int function, n;
    std::string head;  // columns 1 to 26
  } cases[] = {
      {"", 10, 12, "Optimisation F10 :n=12   <"},
      {"", 5, 12, "Optimisation F5 : n=12   <"},
      {"LABEL: Site north", 1, 9, "LABEL: Site north n=9    <"},
      {"LABEL: a very long label", 1, 9, "LABEL: a very longn=9    <"},
      {"My label", 3, 9, "Optimisation F3 : n=9    <"},  // not a label: an optimisation line
      {"", 1, 99999, "Optimisation F1 : n=99999<"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sf::OptimisationLine(sf::OptimisationKindLabel(*MisfitFunctionOf(c.function), c.label), c.n, sp, r)
                  .substr(0, 26),
              c.head)
        << c.label << " " << c.n;
}

// A count too long for its field is written whole: the line moves right by the extra digits
// only, keeps every later field at its place relative to "<", and reads back the same tensor.
TEST(SolutionFileLines, LongCountsAreWrittenWholeAndReadBack) {
  ScopedDecimalSeparator dot(".");
  const StressTensor sp = Tensor("80/120", "05/010", "09/280", "0.5", "0.2");
  const sf::OptimisationResults opt{"12.3", "8.5", "35.2", "B", "C", 40, "1,0 / 1,2", ""};
  const sf::DeviationResults dev{12.345f, 3.21f, "A", "B", "40", "0,0"};
  struct Case {
    const char* what;
    std::function<std::string(int)> line;
  } cases[] = {
      {"optimisation",
       [&](int n) { return sf::OptimisationLine(sf::OptimisationKindLabel(MisfitFunction::AlphaMin, ""), n, sp, opt); }},
      {"label", [&](int n) {
         return sf::OptimisationLine(sf::OptimisationKindLabel(MisfitFunction::AlphaMin, "LABEL: north"), n, sp, opt);
       }},
      {"dieder", [&](int n) { return sf::DiederLine(n, sp, dev); }},
      {"pbt", [&](int n) { return sf::PBTLine(n, sp, dev); }},
  };
  for (const Case& c : cases) {
    // Five digits are the most the field holds, so this line is the last one without a shift.
    // 100000 moves the rest by one character and 1234567 by two.
    const std::string small = c.line(10000);
    for (int n : {100000, 1234567}) {
      const std::string line = c.line(n);
      const std::string count = "n=" + std::to_string(n);
      // The count starts at index 18 as usual and is followed by "<" without a blank.
      EXPECT_EQ(line.substr(18, count.size() + 1), count + "<") << c.what << " " << n;
      // Everything after "<" is as at a five-digit count.
      EXPECT_EQ(line.substr(line.find('<')), small.substr(small.find('<'))) << c.what << " " << n;
      // Reading must go by the position of "<", since fixed columns would cut into the axes of a
      // shifted line.
      const Texts back = TextsOf(sf::ReadTensor(line));
      EXPECT_EQ(back, TextsOf(sf::ReadTensor(small))) << c.what << " " << n;
      // Fixed expected texts, because two lines misread in the same way would still equal each
      // other.
      EXPECT_EQ(back[1], "80/120") << c.what << " " << n;
      EXPECT_EQ(back[9], "0.50") << c.what << " " << n;
    }
    EXPECT_EQ(small.find('<'), 25u) << c.what;
  }
}

TEST(SolutionFileLines, DiederAndPBTLines) {
  ScopedDecimalSeparator dot(".");
  const StressTensor sp = Tensor("80/120", "05/010", "09/280", "0.5", "0.2");
  // The mean shows with two decimals and the deviation with one: 12.346 becomes 12.35 and 3.21
  // becomes 3.2.
  const sf::DeviationResults r{12.346f, 3.21f, "A", "B", "40", "1,0"};
  const std::string dieder = sf::DiederLine(33, sp, r);
  EXPECT_EQ(dieder, "Right Dieder :    n=33   <80/120  05/010  09/280  0.50  0.20> 12.35 +/- 3.2" +
                        std::string(21, ' ') + "A  B  40 # 1,0");
  EXPECT_EQ(dieder.find("A  B"), 96u);
  const std::string pbt = sf::PBTLine(7, sp, sf::DeviationResults{0.5f, 0.04f, "C", "D", "9", ""});
  EXPECT_EQ(pbt.substr(0, 26), "PBT Method :      n=7    <");
  // Numbers below 1 have no leading zero, and a deviation of 0.04 rounds to a plain 0.
  EXPECT_EQ(pbt.substr(60, 14), "> .5 +/- 0    ");
  EXPECT_EQ(pbt.substr(96), "C  D  9 # ");
}

// A number begins with a blank in place of the sign, or with the minus itself, and drops trailing
// zeros. A tensor counts as undetermined when its first two axes both read zero, with either
// decimal sign; a plunge of 10 in the second is enough to make it determined.
TEST(SolutionFileLines, PlainNumbersAndUndeterminedTensor) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{12.35f, " 12.35"}, {0.5f, " .5"}, {12.0f, " 12"}, {0.0f, " 0"}, {-2.5f, "-2.5"}};
  for (const Case& c : cases) EXPECT_EQ(sf::PlainNumber(c.value), c.text);
  EXPECT_TRUE(sf::IsUndeterminedTensor(Tensor("00.000/000.000", "00.000/000.000", "", "", "")));
  EXPECT_TRUE(sf::IsUndeterminedTensor(Tensor("00,000/000,000", "00,000/000,000", "", "", "")));
  EXPECT_FALSE(sf::IsUndeterminedTensor(Tensor("00.000/000.000", "10.000/000.000", "", "", "")));
}

TEST(SolutionFileLines, EmptyRatiosBecomeZero) {
  for (const char* sep : {".", ","}) {
    ScopedDecimalSeparator guard(sep);
    StressTensor sp = Tensor("90/000", "00/090", "00/000", "", "");
    sf::FillEmptyRatios(sp);
    EXPECT_EQ(TextsOf(sp)[9], std::string("0") + sep + "00");
    EXPECT_EQ(TextsOf(sp)[8], std::string("0") + sep + "00");
  }
}

TEST(SolutionFileLines, DateLineUsesPrintZones) {
  // Print zones are 14 characters wide. The 8-character path is filled up to 14, and the text
  // after it ends at 42. That is itself the start of a zone, so the date goes one full zone
  // further, to 56.
  EXPECT_EQ(sf::DateLine("/a/b.ovs", "14/12/2026"),
            "/a/b.ovs      " "          Date of creation :" + std::string(14, ' ') + "14/12/2026");
  const std::string longPath = "/home/user/data/site.ovs";  // 24 characters: next zone at 29
  // After 24 characters the next zone starts at index 28, and the ten blanks before "Date" bring
  // it to 38.
  EXPECT_EQ(sf::DateLine(longPath, "d").find("Date"), 38u);
}

TEST(SolutionFileLines, OlderFormsAreUpgraded) {
  struct Case {
    std::string line, upgraded, kind;
  } cases[] = {
      // The older right dihedron and P-B-T forms keep the columns of the tensor part; the
      // P-B-T rule takes its count from character 16 on.
      {"PBT Method    n=12  <rest", "PBT Method :      =12  <rest", "PBT"},
      {"PBT Method :      n=12   <rest", "PBT Method :      n=12   <rest", "PBT"},
      {"Dieder :       n=12  <rest", "Right Dieder :    n=12  <rest", "Rig"},
      {"Shear: Fct. 5  n=12  <rest", "Optimisation F5 : n=12  <rest", "Opt"},
      {"LABEL: abcdef  n=12  <rest", "LABEL: abcdef     n=12  <rest", "LAB"},
      {"LABEL: abcdefghijk n=12<rest", "LABEL: abcdefghijk n=12<rest", "LAB"},
      {sf::HeaderLine, sf::HeaderLine, ""},
  };
  for (const Case& c : cases) {
    // The older right dihedron, shear and label forms have 15 characters before the count.
    // Widening this to 18 puts "n=" where current lines have it. Lines already in the present
    // form, and the heading, must come through untouched.
    EXPECT_EQ(sf::UpgradeLine(c.line), c.upgraded) << c.line;
    EXPECT_EQ(sf::LineKind(sf::UpgradeLine(c.line)), c.kind) << c.line;
  }
  EXPECT_EQ(sf::HeaderLine.size(), 117u);
}

TEST(SolutionFileLines, StoredTensorsComeBackUnchanged) {
  const Texts tensors[] = {
      Slots("80/120", "05/010", "09/280", "0.50", "0.20"),
      Slots("00/000", "00/090", "90/000", "1.00", "0.00"),
      Slots("45/359", "30/120", "30/240", "0.05", "0.99"),
      Slots("12/034", "56/178", "31/292", "0.33", "0.67"),
  };
  for (const char* sep : {".", ","}) {
    ScopedDecimalSeparator guard(sep);
    // Taken by value because the ratios are rewritten with the current decimal sign before use.
    for (Texts sp : tensors) {
      sp[9] = mOrvaneMain::ToLocaleDecimal(sp[9]);
      sp[8] = mOrvaneMain::ToLocaleDecimal(sp[8]);
      const sf::DeviationResults dev{1.5f, 0.5f, "A", "A", "10", "0,0"};
      const std::string lines[] = {
          sf::OptimisationLine(sf::OptimisationKindLabel(MisfitFunction::ShearStressMin, ""), 10, Of(sp), {}),
          sf::OptimisationLine(sf::OptimisationKindLabel(MisfitFunction::ShearStressMin, "LABEL: x"), 10, Of(sp), {}),
          sf::DiederLine(10, Of(sp), dev), sf::PBTLine(10, Of(sp), dev)};
      for (const std::string& line : lines) {
        const Texts back = TextsOf(sf::ReadTensor(line));
        // A line holds the three axes, phi and R. Magnitudes and mean stress are not stored in it
        // and cannot come back.
        for (int slot : {1, 2, 3, 8, 9})
          EXPECT_EQ(back[static_cast<size_t>(slot)], sp[static_cast<size_t>(slot)])
              << sep << " slot " << slot << " of " << line;
      }
    }
  }
}

// Older axes with decimals are wider than the present six characters, so they shift the fields
// after them. They are read all the same and shown in whole degrees: 45.6/120.4 becomes 46/120.
TEST(SolutionFileLines, DecimalAxesOfOlderLinesAreRead) {
  ScopedDecimalSeparator dot(".");
  const Texts sp =
      TextsOf(sf::ReadTensor("Optimisation F1 : n=25   <45.6/120.4  05.0/010.0  44.4/300.0  0.40  0.10>"));
  EXPECT_EQ(sp[1], "46/120");
  EXPECT_EQ(sp[2], "05/010");
  EXPECT_EQ(sp[9], "0.40");
  EXPECT_EQ(sp[8], "0.10");
}

// ---- The file ----------------------------------------------------------------------------------

TEST(SolutionFile, PathDerivedFromTheDataFile) {
  // The extension is cut at a dot in the file name itself; a dot in a folder name does not count,
  // with either kind of slash. An empty data path gives an empty solution path.
  struct Case {
    const char* data;
    const char* solution;
  } cases[] = {
      {"/data/Site 1.ovx", "/data/Site 1.ovs"},
      {"/data/site.xlsx", "/data/site.ovs"},
      {"/data/site", "/data/site.ovs"},  // no extension: nothing cut
      {"/data/my.folder/site", "/data/my.folder/site.ovs"},
      {"C:\\Data\\site.ovx", "C:\\Data\\site.ovs"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sf::SolutionFilePath(c.data), c.solution);
}

TEST(SolutionFile, FirstSaveWritesDateAndHeaderLinesOnce) {
  TempFolder tmp;
  const std::string path = tmp / "site.ovs";
  std::string error;
  ASSERT_TRUE(sf::AppendLine(path, "first", "1/2/2026", error)) << error;
  ASSERT_TRUE(sf::AppendLine(path, "second", "1/2/2026", error)) << error;
  // The date and heading lines are written when the file is created. The second append finds the
  // file and adds just its own line.
  EXPECT_EQ(Slurp(path), sf::DateLine(path, "1/2/2026") + "\r\n" + sf::HeaderLine +
                             "\r\nfirst\r\nsecond\r\n");
  EXPECT_EQ(tmp.FileCount(), 1u);  // no temporary file left behind
}

TEST(SolutionFile, FailedWriteLeavesTheOldFileAndIsReported) {
  TempFolder tmp;
  const std::string path = tmp / "site.ovs";
  const std::string old = "old date\r\n" + sf::HeaderLine + "\r\nold line\r\n";
  Spit(path, old);
  // A file-size limit below the new content makes the write fail, whoever runs the test.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered, which lets the process raise it again without special rights.
  // With the signal ignored, a write beyond 64 bytes returns an error instead of ending the test
  // program.
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // The result is kept and checked after the limit is back, because the limit holds for every file
  // the process writes, including any test output sent to a file.
  const bool ok = sf::AppendLine(path, std::string(200, 'x'), "d", error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  // The old bytes must survive complete, and the entry count below shows that no partly written
  // file remains beside them.
  EXPECT_EQ(Slurp(path), old);
  EXPECT_EQ(tmp.FileCount(), 1u);

  // A folder that does not exist.
  EXPECT_FALSE(sf::AppendLine(tmp / "missing/site.ovs", "x", "d", error));
  // Neither writing function creates a missing folder; both report failure.
  EXPECT_FALSE(sf::Rewrite(tmp / "missing/site.ovs", {"x"}, "d", error));
}

TEST(SolutionFile, RewriteHasNoHeaderAndLaterAppendsAddNone) {
  TempFolder tmp;
  const std::string path = tmp / "site.ovs";
  std::string error;
  ASSERT_TRUE(sf::AppendLine(path, "a", "d1", error));
  ASSERT_TRUE(sf::Rewrite(path, {"b", "c"}, "d2", error)) << error;
  ASSERT_TRUE(sf::AppendLine(path, "e", "d3", error));
  std::vector<std::string> lines;
  ASSERT_TRUE(sf::ReadLines(path, lines));
  // The date of the rewrite, d2, remains after the later append, since appending to an existing
  // file leaves its first line as it is.
  EXPECT_EQ(lines, (std::vector<std::string>{sf::DateLine(path, "d2"), "b", "c", "e"}));
}

TEST(SolutionFile, RemovingEntriesKeepsEveryOtherEntry) {
  TempFolder tmp;
  const std::string path = tmp / "site.ovs";
  std::string error;
  for (const char* line : {"Opt 1", "Rig 2", "PBT 3", "Opt 4"})
    ASSERT_TRUE(sf::AppendLine(path, line, "d", error));
  // Positions count from the first line after the date line (the header line is position 0).
  ASSERT_TRUE(sf::RemoveEntries(path, {2}, "d2", error)) << error;
  std::vector<std::string> lines;
  ASSERT_TRUE(sf::ReadLines(path, lines));
  // Position 2 is the second entry, "Rig 2", because the heading holds position 0. The date line
  // is renewed with each removal.
  EXPECT_EQ(lines, (std::vector<std::string>{sf::DateLine(path, "d2"), sf::HeaderLine, "Opt 1", "PBT 3", "Opt 4"}));
  // The column heading line goes only when its own position is removed.
  ASSERT_TRUE(sf::RemoveEntries(path, {0}, "d3", error)) << error;
  ASSERT_TRUE(sf::ReadLines(path, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{sf::DateLine(path, "d3"), "Opt 1", "PBT 3", "Opt 4"}));
  EXPECT_FALSE(sf::RemoveEntries(tmp / "none.ovs", {0}, "d", error));
}

TEST(SolutionFile, TextEncodingAndLineEnds) {
  TempFolder tmp;
  const std::string path = tmp / "site.ovs";
  std::string error;
  // Characters of Windows-1252 are written in it; one that does not fit makes the file UTF-8.
  ASSERT_TRUE(sf::AppendLine(path, "LABEL: caf\xC3\xA9 \xE2\x82\xAC", "d", error));
  // In Windows-1252 the accented e is the byte E9 and the euro sign 80, one byte each.
  EXPECT_NE(Slurp(path).find("caf\xE9 \x80"), std::string::npos);
  // The first letter of the word has no place in Windows-1252, so the whole file changes to UTF-8,
  // including the line written before. The literal is split before the d because a hexadecimal
  // escape would otherwise take it as another digit.
  ASSERT_TRUE(sf::AppendLine(path, "LABEL: \xC5\x82\xC3\xB3" "d\xC5\xBA", "d", error));
  const std::string bytes = Slurp(path);
  EXPECT_NE(bytes.find("caf\xC3\xA9 \xE2\x82\xAC"), std::string::npos);
  EXPECT_NE(bytes.find("\xC5\x82\xC3\xB3" "d\xC5\xBA"), std::string::npos);

  // Older files: any line end, a byte-order mark, Windows-1252 text.
  Spit(path, "\xEF\xBB\xBF" "date\rheader\nLABEL: \xE9t\xE9\r\nlast");
  std::vector<std::string> lines;
  ASSERT_TRUE(sf::ReadLines(path, lines));
  // A lone CR, a lone LF and the pair each end a line, and the last line counts without any. The
  // byte-order mark is dropped, and since the E9 bytes are not valid UTF-8 here, the text is still
  // read as Windows-1252.
  EXPECT_EQ(lines, (std::vector<std::string>{"date", "header", "LABEL: \xC3\xA9t\xC3\xA9", "last"}));
}

TEST(SolutionFile, LastAndPreviousTensor) {
  TempFolder tmp;
  const std::string path = tmp / "site.ovs";
  ScopedDecimalSeparator comma(",");
  StressTensor t;
  // Without a file the call returns false and the tensor holds its default, a vertical sigma 1
  // with R 0.50.
  EXPECT_FALSE(sf::LastTensor(path, t));
  Texts sp = TextsOf(t);
  EXPECT_EQ(sp[1], "90/000");
  EXPECT_EQ(sp[2], "00/090");
  EXPECT_EQ(sp[3], "00/000");
  EXPECT_EQ(sp[9], "0,50");
  EXPECT_EQ(sp[8], "0,00");

  std::string error;
  ASSERT_TRUE(sf::AppendLine(
      path, sf::OptimisationLine("Optimisation F1 : ", 9, Tensor("80/120", "05/010", "09/280", "0,5", "0,2"), {}),
      "d", error));
  ASSERT_TRUE(sf::AppendLine(
      path, sf::DiederLine(9, Tensor("10/020", "70/200", "17/113", "0,3", "0,1"), {}), "d", error));
  // The last line is taken whatever its kind, here a right dihedron line. With the third argument
  // true the line before it is read instead.
  EXPECT_TRUE(sf::LastTensor(path, t));
  sp = TextsOf(t);
  EXPECT_EQ(sp[1], "10/020");
  EXPECT_EQ(sp[9], "0,30");
  EXPECT_TRUE(sf::LastTensor(path, t, true));
  sp = TextsOf(t);
  EXPECT_EQ(sp[1], "80/120");
  EXPECT_EQ(sp[8], "0,20");
}

// ---- Saving from the engine ----------------------------------------------------------------------

namespace {

// An engine set up so that saving without label or comment gives exactly kLine. Member order
// matters: the engine reference needs the sheet, the guards need the clock and the box, and the
// decimal point must be in force before the constructor parses the tensor.
struct SavingEngine {
  TempFolder tmp;
  shear_test::ShearSheet sheet;
  FakeClock clock{DateTime{2026, 12, 14, 9, 30, 0}};
  ScopedService<Clock> clockGuard{clock};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ScopedDecimalSeparator dot{"."};
  cProcessingShearInterface& engine = sheet.engine;

  ShearResult run = ShownRun();

  SavingEngine() {
    sheet.link.subsetUsed = "1,0 / 1,2";
    // The solution file takes its folder and name from this path, so it becomes site.ovs in the
    // temporary folder.
    ChangeContext(engine, [&](EngineRunContext& c) { c.FilePathName = tmp / "site.ovx"; });
    ShearDataTables data = engine.Data();
    // Has to agree with the run, whose 26 elements stand for 25 data and the unused element 0.
    // Results of a run with another size are left out of the line.
    data.ne = 25;
    data.nInitialData = 40;
    engine.TakeData(std::move(data));
    // nT as the tab shows it and the run's ranks were judged by.
    sheet.Box("txtShear", 0).Text("40");
    // The same count as in the text box above; the two are set separately and must be kept equal.
    run.InitialCount = 40;
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
    GivenStressTensor t = engine.Tensor();
    t.GiveTensor(Tensor("80/120", "05/010", "09/280", "0.50", "0.20"));
    engine.TakeTensor(t);
  }
  bool Save(const std::string& label, const std::string& comment) {
    // Hands over the fixture's own run. The call without a run, used by the last test, saves the
    // results of the engine's latest processing.
    return engine.SaveTensor(run, label, comment);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The return value is left aside on purpose: with no file the list stays empty, which is how
    // the tests see that nothing was written.
    sf::ReadLines(tmp / "site.ovs", lines);
    return lines;
  }
};

}  // namespace

TEST(ShearSaveTensor, AppendsTheCurrentTensorBesideTheDataFile) {
  SavingEngine s;
  EXPECT_TRUE(s.Save("", ""));
  EXPECT_TRUE(s.Save("LABEL: north", "good fit"));
  const std::vector<std::string> lines = s.Lines();
  ASSERT_EQ(lines.size(), 4u);
  // The path is much longer than one print zone, so comparing its first 14 characters is enough to
  // recognise the date line.
  EXPECT_EQ(lines[0].substr(0, 14), (s.tmp / "site.ovs").substr(0, 14));
  EXPECT_EQ(lines[1], sf::HeaderLine);
  EXPECT_EQ(lines[2], kLine);
  EXPECT_EQ(lines[3].substr(0, 26), "LABEL: north      n=25   <");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 10), "  good fit");
  EXPECT_EQ(s.box.Count(), 0);
}

TEST(ShearSaveTensor, SkipsOnceAfterTensorNoChange) {
  SavingEngine s;
  // The flag makes one save succeed without writing and is cleared by it. The second save then
  // creates the file, giving date, heading and tensor: three lines.
  s.engine.TensorNoChange(true);
  EXPECT_TRUE(s.Save("", ""));
  EXPECT_FALSE(s.engine.TensorNoChange());
  EXPECT_TRUE(s.Lines().empty());
  EXPECT_TRUE(s.Save("", ""));
  EXPECT_EQ(s.Lines().size(), 3u);
}

TEST(ShearSaveTensor, EmptyRatiosAreWrittenAndKept) {
  SavingEngine s;
  GivenStressTensor t = s.engine.Tensor();
  t.Given.R = {};
  t.Given.Phi = {};
  s.engine.TakeTensor(t);
  EXPECT_TRUE(s.Save("", ""));
  // Filling the empty ratios changes the engine's own tensor and not just the text of the line, so
  // the engine shows 0.00 after the save as well.
  EXPECT_EQ(s.engine.Tensor().RText(), "0.00");
  EXPECT_EQ(s.engine.Tensor().PhiText(), "0.00");
  EXPECT_EQ(s.Lines()[2].substr(50, 10), "0.00  0.00");
}

TEST(ShearSaveTensor, NoPathWritesNothing) {
  SavingEngine s;
  ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = ""; });
  // Having no data file is not an error: the call returns true without a message.
  EXPECT_TRUE(s.Save("", ""));
  EXPECT_EQ(s.tmp.FileCount(), 0u);
  EXPECT_EQ(s.box.Count(), 0);
}

TEST(ShearSaveTensor, FailureIsShownAndReturned) {
  SavingEngine s;
  ChangeContext(s.engine, [&](EngineRunContext& c) {
    c.FilePathName = s.tmp / "missing/site.ovx";
  });
  // The folder does not exist, so the append fails. The user gets one message and the caller gets
  // false.
  EXPECT_FALSE(s.Save("", ""));
  ASSERT_EQ(s.box.Count(), 1);
  EXPECT_EQ(s.box.Last().title, "Saving Tensor parameters");
  EXPECT_EQ(s.box.Last().prompt.substr(0, 6), "Error ");
  EXPECT_EQ(s.box.Last().style, vb::vbExclamation);
}

TEST(SolutionFile, DiederAndPBTWritersSkipUndeterminedTensors) {
  TempFolder tmp;
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  ScopedDecimalSeparator dot(".");
  const std::string data = tmp / "site.ovx";
  const sf::DeviationResults r{12.346f, 3.21f, "A", "B", "40", "1,0"};
  const StressTensor none = Tensor("00.000/000.000", "00.000/000.000", "00/000", "", "");
  // Leaving out an undetermined tensor counts as success and does not even create the file.
  EXPECT_TRUE(sf::SaveDiederTensor(data, 5, none, r));
  EXPECT_EQ(tmp.FileCount(), 0u);

  // R is left empty on purpose. The writers fill it in, so the expected lines are built from a
  // copy completed in the same way.
  const StressTensor sp = Tensor("80/120", "05/010", "09/280", "", "0.2");
  EXPECT_TRUE(sf::SaveDiederTensor(data, 33, sp, r));
  EXPECT_TRUE(sf::SavePBTTensor(data, 33, sp, r));
  // No R is written as 0.00.
  StressTensor filled = sp;
  sf::FillEmptyRatios(filled);
  EXPECT_EQ(TextsOf(filled)[9], "0.00");
  std::vector<std::string> lines;
  ASSERT_TRUE(sf::ReadLines(tmp / "site.ovs", lines));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], sf::DiederLine(33, filled, r));
  EXPECT_EQ(lines[3], sf::PBTLine(33, filled, r));
  EXPECT_EQ(lines[2].substr(26, 34), "80/120  05/010  09/280  0.00  0.20");

  EXPECT_TRUE(sf::SaveDiederTensor("", 33, sp, r));
  // These writers report failure through the return value alone; unlike the engine's save they
  // show no message, as the count of 0 confirms.
  EXPECT_FALSE(sf::SaveDiederTensor(tmp / "missing/site.ovx", 33, sp, r));
  EXPECT_EQ(box.Count(), 0);
}

// The line takes the run's ranks by kind: focal mechanisms their own rank and no tensor rank;
// before any run the result fields are blank.
TEST(ShearSaveTensor, RanksAndStatisticsComeFromTheRun) {
  struct Case {
    const char* name;
    bool focal;
    ShearResultKind kind;
    std::size_t data;  // size of the run's per-datum results (25 data and element 0)
    // The initial count and the subset text stay in the line even when the run's results are left
    // out. With 13 elements instead of 26 the run belongs to other data, so its statistics and
    // ranks are blank.
    sf::OptimisationResults expected;
  } cases[] = {
      {"focal", true, ShearResultKind::Optimisation, 26,
       {"12.3", "8.5", "35.2", "A", "", 40, "1,0 / 1,2", ""}},
      {"no run", false, ShearResultKind::None, 26, {"", "", "", "", "", 40, "1,0 / 1,2", ""}},
      {"run of other data", false, ShearResultKind::Optimisation, 13,
       {"", "", "", "", "", 40, "1,0 / 1,2", ""}},
  };
  for (const Case& c : cases) {
    SavingEngine s;
    s.run.FocalMechanisms = c.focal;
    s.run.Kind = c.kind;
    s.run.Data.resize(c.data);
    EXPECT_TRUE(s.Save("", "")) << c.name;
    ASSERT_EQ(s.Lines().size(), 3u) << c.name;
    EXPECT_EQ(s.Lines()[2], sf::OptimisationLine(sf::OptimisationKindLabel(MisfitFunction::AlphaMin, ""), 25,
                                                 s.engine.Tensor().Value().value_or(StressTensor{}), c.expected))
        << c.name;
  }
}

// After a run on the worksheet the saved line carries what the tab shows, under either decimal
// sign.
TEST(ShearSaveTensor, TheRunOnTheWorksheetSavesWhatTheTabShows) {
  for (const char* sign : {".", ","}) {
    SavingEngine s;
    // Declared after the fixture, so it overrides the fixture's point and is undone first when the
    // pass ends.
    ScopedDecimalSeparator decimal{sign};
    std::vector<processing_test::DataRow> rows;
    for (int i = 0; i < 12; ++i) {
      // The dip always has two digits, from 20 to 79, and the direction three, from 100 to 359, so
      // neither needs leading zeros.
      const std::string dip = std::to_string(20 + (i * 7) % 60);
      const std::string dir = std::to_string(100 + (i * 37) % 260);
      rows.push_back(processing_test::Fault("F" + std::to_string(i + 1), dip, dir, dip, dir, "ND"));
    }
    s.sheet.FillSelected(rows);
    // Replaces the 25 data the fixture had set with the twelve rows of the sheet, so the run and
    // the saved count belong together.
    s.engine.TransferData(false, false);
    s.sheet.Tensor({{"80/010", "10/190", "00/100"}, {"100", "50", "10"}, "", "0.1", "0.5"});
    s.engine.ProcessShear();
    EXPECT_TRUE(s.engine.SaveTensor("", ""));
    const std::string line = s.Lines().back();
    for (auto [name, index] : {std::pair{"lblShear", 58}, std::pair{"lblShearAlpha", 1},
                               std::pair{"lblShear", 61}, std::pair{"lblShearQRValue", 4},
                               std::pair{"lblShearQRValue", 7}}) {
      const std::string shown = s.sheet.Label(name, index).Caption();
      // An empty caption would turn the search below into one for two blanks, which nearly any
      // line contains.
      ASSERT_FALSE(shown.empty()) << name << index;
      // The blanks on both sides make the whole field match; otherwise 8.5 would also be found
      // inside 18.5.
      EXPECT_NE(line.find(" " + shown + " "), std::string::npos)
          << sign << " " << name << index << ": " << shown << " in " << line;
    }
  }
}
