// A data file opened and saved again with no edit is written as it was read: every example file
// and every format that keeps the solutions, under both decimal signs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "datasheet/GridRowTexts.h"
#include "DataFileTestSupport.h"
#include "SampleSite.h"
#include "fileformats/cWorkbookReader.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

using namespace testdata;

namespace {

// One way of writing a file: its extension and the answer to the writer's question.
struct Format {
  const char* name;
  const char* ext;
  int answer;  // 0: no question
};

const Format kFormats[] = {
    {"Ovx", ".ovx", 0},          {"TxtComma", ".txt", vb::vbYes}, {"TxtDot", ".txt", vb::vbNo},
    {"CsvSemicolon", ".csv", vb::vbYes}, {"CsvComma", ".csv", vb::vbNo}, {"Xlsx", ".xlsx", 0},
};

// What a data file holds once read: the grid and the interface object with its blocks.
struct Held {
  forms::Grid grid;
  cDataSheetFileIO io;
  SiteProperties site;
  Held() {
    ShapeGrid(grid, 1);
    io.FooterRows(kFooterRows);
  }
};

bool Read(Held& h, const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  if (ext == ".xlsx")
    h.io.ReadExcelOrvaneDataFile(h.site, h.grid, path, false, 0);
  else
    h.io.ReadDataFile(h.site, h.grid, path, false, 0);
  return !h.io.ErrorWhenReadingFile() && h.io.RowsRead() > 0;
}

bool Write(Held& h, const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  return ext == ".xlsx" ? h.io.SaveToExcelFile(h.site, GridRowTexts(h.grid), path)
                        : h.io.SaveToTXTCSVFile(h.site, GridRowTexts(h.grid), path);
}

// What a file holds, to compare two writes: the bytes of a text file, the cells of a workbook
// (its package carries the time it was made).
std::string Content(const std::string& path) {
  if (std::filesystem::path(path).extension() != ".xlsx") return ReadAll(path);
  cWorkbookReader wb;
  std::string error, all;
  if (!wb.Open(path, error)) return "unreadable: " + error;
  for (const auto& sheet : wb.Sheets())
    for (int r = 1; r <= 200; ++r) {
      for (int c = 1; c <= 60; ++c) all += sheet.Text(r, c) + "|";
      all += "\n";
    }
  return all;
}

// Every solution record a worksheet can hold: the empty current solution, full records, and
// records of an incomplete stress array (an axis without value is "/", a ratio an empty field).
void AddSolutions(cDataSheetFileIO& o) {
  o.nSolutions(4);
  o.Solutions({{"", "", "", "", "", ""},
               {"Sol 1", kParams0, "1,0 / 1,1", "", "", "9\t-1\t2\t0\t\t0\t30"},
               {"Stereo only", "Stereo: /  /  /    ", "", "", "", ""},
               {"No ratios", "PBT   : 08/100  80/250  03/010  ", "", "", "", ""},
               {"Tag only", "Rose  ", "", "", "", ""}});
}

class SaveAgain : public ::testing::TestWithParam<std::tuple<Format, const char*>> {
 protected:
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;

  // Writes what `h` holds in the format, reads it back and writes that again: both files
  // must hold the same.
  void ExpectStable(Held& h, const std::string& stem) {
    const Format& f = std::get<0>(GetParam());
    const std::string first = dir.File(stem + "1" + f.ext), second = dir.File(stem + "2" + f.ext);
    if (f.answer) box.Answer(f.answer);
    ASSERT_TRUE(Write(h, first));
    Held back;
    ASSERT_TRUE(Read(back, first)) << (box.Count() ? box.Last().prompt : "");
    // Written to the same path, so that the title line (which names the file) is the same.
    std::filesystem::rename(first, second);
    if (f.answer) box.Answer(f.answer);
    ASSERT_TRUE(Write(back, first));
    EXPECT_EQ(Content(first), Content(second)) << stem << f.ext << " changed when saved again";
    // And once more: nothing drifts either.
    Held third;
    ASSERT_TRUE(Read(third, first));
    for (int s = 0; s <= back.io.nSolutions(); ++s)
      EXPECT_EQ(third.io.Solution(s).parameters, back.io.Solution(s).parameters) << s;
  }
};

TEST_P(SaveAgain, EveryExampleFile) {
  ScopedDecimalSeparator sep{std::get<1>(GetParam())};
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(ORVANE_EXAMPLES)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".ovx" && ext != ".txt" && ext != ".csv" && ext != ".xlsx") continue;
    Held h;
    ASSERT_TRUE(Read(h, e.path().string())) << e.path();
    ExpectStable(h, e.path().stem().string());
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST_P(SaveAgain, EveryKindOfSolutionRecord) {
  ScopedDecimalSeparator sep{std::get<1>(GetParam())};
  Held typed;
  FillSampleGrid(typed.grid);
  FillSampleMembers(typed.io);
  AddSolutions(typed.io);
  // First as a worksheet holds them under this decimal sign: written and opened once.
  const std::string seed = dir.File("seed.ovx");
  ASSERT_TRUE(Write(typed, seed));
  Held h;
  ASSERT_TRUE(Read(h, seed));
  ASSERT_EQ(h.io.nSolutions(), 4);
  ExpectStable(h, "solutions");
}

// Solutions of every method as the worksheet records them, saved for the first time: the file
// written, opened and saved again is the same, byte for byte. The subset lists come as the tree
// gives them (with ","), whatever the decimal sign; the processing parameters of an optimisation
// are eighteen values, of a right dihedron eight with an empty one.
TEST_P(SaveAgain, SolutionsOfEveryMethodAsRecorded) {
  ScopedDecimalSeparator sep{std::get<1>(GetParam())};
  const std::string sep1 = std::get<1>(GetParam());
  // The grid as a worksheet holds it under this decimal sign: written and opened once.
  Held typed;
  FillSampleGrid(typed.grid);
  FillSampleMembers(typed.io);
  const std::string seed = dir.File("seed.ovx");
  ASSERT_TRUE(Write(typed, seed));
  Held h;
  ASSERT_TRUE(Read(h, seed));
  struct Record {
    const char* name;
    std::string parameters, subsets, processParam;
  };
  const std::string optim = "9\t-1\t2\t-1\t0\t0\t30\t0" + sep1 + "5\t2\t0" + sep1 + "1\t2\t5\t3\t-1\t-1\t-1\t-1\t1";
  const Record records[] = {
      {"Current solution", kParams0, "1,0", optim},
      {"Stereo", "Stereo: /  /  /    ", "1,0 / 2,1", "9\t0\t0"},
      {"Rose", "Rose  ", "1,0", "9\t0\t0"},
      {"Stat", "Stat  ", "2,1", "9\t0\t0"},
      {"PBT", "PBT   : 08/100  80/250  03/010  0" + sep1 + "43  ", "1,0 / 1,1", "9\t-1\t2\t30\t0"},
      {"Dieder", "Dieder: 10/200  70/050  15/295  0" + sep1 + "60  ", "1,2", "9\t0\t0\t0\t\t-1\t30"},
      {"ROptim", kParams0, "1,0 / 2,1", optim},
  };
  h.io.nSolutions(static_cast<int>(std::size(records)) - 1);
  for (int k = 0; k < static_cast<int>(std::size(records)); ++k) {
    const Record& r = records[k];
    h.io.Solution(k, {r.name, r.parameters, r.subsets, k ? std::to_string(10 * k) : "",
                      k ? "comment " + std::to_string(k) : "", r.processParam});
  }
  ExpectStable(h, "recorded");
  // Read back, every field is the one written: no processing parameter is lost.
  const Format& f = std::get<0>(GetParam());
  Held back;
  ASSERT_TRUE(Read(back, dir.File("recorded1" + std::string(f.ext))));
  ASSERT_EQ(back.io.nSolutions(), h.io.nSolutions());
  for (int k = 0; k <= h.io.nSolutions(); ++k) {
    EXPECT_EQ(back.io.Solution(k).processParam, h.io.Solution(k).processParam) << k;
    EXPECT_EQ(back.io.Solution(k).name, h.io.Solution(k).name) << k;
    EXPECT_EQ(back.io.Solution(k).comment, h.io.Solution(k).comment) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveAgain,
                         ::testing::Combine(::testing::ValuesIn(kFormats), ::testing::Values(",", ".")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::string(std::get<1>(info.param)) == "," ? "_Comma" : "_Dot");
                         });

// The sample as shipped: read and written as OVX again under the decimal comma its data were
// typed with, every line is the same but the title (which names the path written) and the two
// coordinates (a plain number takes the reading system's decimal sign).
TEST(SaveAgainSample, SampleOvxIsWrittenAsItWasRead) {
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
  const std::string original = ReadAll(std::string(ORVANE_EXAMPLES) + "/sample.ovx");
  Held h;
  ASSERT_TRUE(Read(h, std::string(ORVANE_EXAMPLES) + "/sample.ovx"));
  const std::string path = dir.File("sample.ovx");
  ASSERT_TRUE(Write(h, path));
  auto lines = [](const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t at = 0, end; (end = s.find("\r\n", at)) != std::string::npos; at = end + 2)
      out.push_back(s.substr(at, end - at));
    return out;
  };
  const auto was = lines(original), now = lines(ReadAll(path));
  ASSERT_EQ(now.size(), was.size());
  for (std::size_t k = 1; k < was.size(); ++k) {
    if (k == 9 || k == 10) continue;  // latitude, longitude
    EXPECT_EQ(now[k], was[k]) << "line " << k + 1;
  }
}

// The parameters text rebuilt from a file's six fields stands in its fixed columns.
TEST(SaveAgainSample, ParametersTextFromFileFields) {
  using mOrvaneDataFileText::SolutionParametersText;
  EXPECT_EQ(SolutionParametersText({"", "", "", "", "", ""}), "");
  EXPECT_EQ(SolutionParametersText({"ROptim", "12/045", "75/210", "05/315", "0,50", "0,30"}), kParams0);
  EXPECT_EQ(SolutionParametersText({"Rose  ", "", "", "", "", ""}), "Rose  ");
  // A short field before a filled one keeps the later ones in their columns.
  EXPECT_EQ(SolutionParametersText({"PBT", "1/2", "", "", "", "0,1"}),
            "PBT   : 1/2" + std::string(27, ' ') + "0,1");
}

}  // namespace
