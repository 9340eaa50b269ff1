// A save leaves the user's own files beside the saved file as they are, whatever their names,
// and removes only the temporaries an interrupted save of that file left.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "datasheet/GridRowTexts.h"
#include "DataFileTestSupport.h"
#include "SampleSite.h"
#include "fileformats/OdtWriter.h"
#include "fileformats/mTextFile.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace testdata;
namespace fs = std::filesystem;

namespace {

// Hidden files of a user beside "d<ext>", in every shape the program's temporaries once had:
// "." name "." six letters or digits, and the eight hexadecimal digits ".part" forms; and names
// that begin as the program's temporaries do but go on as none of them does.
std::vector<std::string> UserFilesBeside(const std::string& name) {
  const std::string h = "." + name + ".";
  return {h + "backup", h + "old001", h + "Ab12Cd",         h + "zzzzzz",
          h + "0badf00d.part.xlsx", h + "0badf00d.part.odt.aB3xY9", h + "0badf00d.part",
          h + "0badf00d.part.xlsx.000000", h + "orvane-tmp", h + "orvane-tmp-Ab1",
          h + "orvane-tmp-Ab12Cd.keep", h + "orvane-tmp-Ab12Cde", h + "orvane-tmp-Ab12Cd.xlsx.bak",
          h + "orvane-tmp-Ab12Cd.odt.aB3xY", h + "orvane-tmp-Ab12Cd.odt.aB3xY9z", h + "orvane-tmp-Ab12Cd.ovx"};
}

// One way of saving a file: its extension, the save, and what the names of its temporaries
// have after the six letters or digits.
struct Save {
  const char* ext;
  std::function<bool(const std::string& path)> write;
  std::vector<std::string> temporaryEnds = {""};
};

cDataSheetFileIO SampleWriter() {
  cDataSheetFileIO w;
  FillSampleMembers(w);
  w.FooterRows(kFooterRows);
  return w;
}

TEST(Temporaries, UserFilesBesideAFileSurviveASaveInEveryFormat) {
  FakeMessageBox box;  // the formats that cannot hold every datum say so and write the rest
  ScopedService<MessageBox> guard{box};
  forms::Grid g;
  FillSampleGrid(g);
  const Save saves[] = {
      {".ovx", [&](const std::string& p) { auto w = SampleWriter(); return w.SaveToTXTCSVFile(SampleSite(), GridRowTexts(g), p); }},
      {".xlsx", [&](const std::string& p) { auto w = SampleWriter(); SiteProperties s = SampleSite(); return w.SaveToExcelFile(s, GridRowTexts(g), p); }, {".xlsx"}},
      {".dat", [&](const std::string& p) { auto w = SampleWriter(); return w.SaveToDatFile(SampleSite(), GridRowTexts(g), p); }},
      {".rgf", [&](const std::string& p) { auto w = SampleWriter(); return w.SaveToSG2PSFile(SampleSite(), GridRowTexts(g), p); }},
      {".tsv", [&](const std::string& p) { auto w = SampleWriter(); return w.SaveToTSVFile(SampleSite(), GridRowTexts(g), p); }},
      {".odt", [](const std::string& p) {
         OdtWriter::Document d;
         OdtWriter::Paragraph text;
         text.Text = "x";
         d.Body.push_back(text);
         int n = 0;
         std::string error;
         return OdtWriter::Write(p, d, n, error);
       }, {".odt", ".odt.Qw3Er5"}},
      {".txt", [](const std::string& p) {  // reports, results and solutions
         int n = 0;
         std::string error;
         return mTextFile::WriteAtomically(p, "report\r\n", n, error);
       }},
      {".svg", [](const std::string& p) {  // vector pictures
         std::string error;
         return mTextFile::WriteVectorFile(p, "<svg/>", true, error);
       }},
  };
  for (const Save& save : saves) {
    SCOPED_TRACE(save.ext);
    ScratchFolder dir;
    const std::string name = std::string("d") + save.ext;
    WriteAll(dir.File(name), "the old file");
    const std::vector<std::string> users = UserFilesBeside(name);
    for (const auto& u : users) WriteAll(dir.File(u), "the user's " + u);
    // What an interrupted save of the file left: removed by the next one.
    for (const auto& end : save.temporaryEnds) {
      const std::string stale = "." + name + "." + mTextFile::kTemporaryMarker + "Xy9AbC" + end;
      WriteAll(dir.File(stale), "partial");
      fs::last_write_time(dir.File(stale), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    ASSERT_TRUE(save.write(dir.File(name)));
    EXPECT_NE(ReadAll(dir.File(name)), "the old file");
    for (const auto& u : users) EXPECT_EQ(ReadAll(dir.File(u)), "the user's " + u) << u;
    std::vector<std::string> expected = users;
    expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
  }
}

// Files prepared on several threads at once (as the export of every graph does) each take the
// permissions the process's mask gives, and the mask is the same afterwards: reading it is
// setting it, and a reader that saw another's passing 0 made files anybody could write and left
// the mask at 0 for every later file.
TEST(Temporaries, WritersOnSeveralThreadsKeepTheProcessMask) {
  const mode_t mask = 022;
  const mode_t before = ::umask(mask);
  ScratchFolder dir;
  constexpr int kThreads = 8, kFiles = 40;
  std::vector<std::thread> writers;
  std::vector<std::vector<std::string>> written(kThreads);
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([&dir, &written, t] {
      for (int k = 0; k < kFiles; ++k) {
        std::string temporary, error;
        int n = 0;
        const std::string path = dir.File("g" + std::to_string(t) + "_" + std::to_string(k) + ".svg");
        if (mTextFile::WriteTemporaryPieces(path, {"<svg/>", "\r\n"}, temporary, n, error) &&
            mTextFile::ReplaceWith(temporary, path, n, error))
          written[static_cast<std::size_t>(t)].push_back(path);
      }
    });
  for (std::thread& w : writers) w.join();
  const mode_t after = ::umask(before);
  EXPECT_EQ(after, mask);
  int files = 0;
  for (const auto& paths : written)
    for (const std::string& p : paths) {
      struct stat st {};
      ASSERT_EQ(::stat(p.c_str(), &st), 0) << p;
      EXPECT_EQ(st.st_mode & 0777, 0644u) << p;
      ++files;
    }
  EXPECT_EQ(files, kThreads * kFiles);
}

}  // namespace
