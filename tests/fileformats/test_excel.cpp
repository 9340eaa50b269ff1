// The workbook layout: written as .xlsx with every cell as text, read back by our reader.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <xlsxwriter.h>

#include <csignal>
#include <cstring>

#include <malloc.h>

#include <fstream>

#include "datasheet/GridRowTexts.h"
#include "DataFileTestSupport.h"
#include "SampleSite.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/cWorkbookReader.h"
#include "support/CpuTime.h"
#include "support/DataWorkbook.h"
#include "support/ProcessMemory.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "support/EditSolution.h"

using namespace testdata;

namespace {

class ExcelFile : public ::testing::Test {
 protected:
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  ScratchFolder dir;
};

TEST_F(ExcelFile, RoundTripGivesSameContent) {
  forms::Grid g;
  FillSampleGrid(g);
  cDataSheetFileIO w;
  FillSampleMembers(w);
  w.FooterRows(kFooterRows);
  EditSolution(w, 1, [](SolutionRecord& r) { r.processParam = "a\t\tb"; });
  SiteProperties site = SampleSite();
  const std::string path = dir.File("site.xlsx");
  ASSERT_TRUE(w.SaveToExcelFile(site, GridRowTexts(g), path));
  EXPECT_EQ(site[7], SampleSite()[8]) << "the writer exchanges slots 7 and 8 of its argument";
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"site.xlsx"});

  forms::Grid back;
  ShapeGrid(back, 1);
  cDataSheetFileIO r;
  for (int j = 0; j < 10; ++j) r.SubsetLabel(j, "mine");
  SiteProperties p;
  r.ReadExcelOrvaneDataFile(p, back, path, false, 0);
  ASSERT_FALSE(r.ErrorWhenReadingFile());
  EXPECT_EQ(r.RowsRead(), 3);
  const int rows[] = {3, 6, 7};
  for (int k = 0; k < 3; ++k)
    for (int c = 1; c <= 46; ++c)
      EXPECT_EQ(back.TextMatrix(3 + k, c), g.TextMatrix(rows[k], c)) << k << " col " << c;
  EXPECT_EQ(p, SampleSite());
  EXPECT_TRUE(r.NodePropertiesExist());
  EXPECT_EQ(r.PrimaryNodeLabel(0), "Initial; data");
  EXPECT_TRUE(r.PrimaryNodeChecked(12));
  EXPECT_EQ(r.SecondaryNodeLabel(53), "Minor \xC3\xA9");
  EXPECT_EQ(r.SecondaryNodeColor(53), 65280);
  ASSERT_EQ(r.nSolutions(), 1);
  for (int s = 0; s <= 1; ++s) {
    EXPECT_EQ(r.Solution(s).name, w.Solution(s).name);
    EXPECT_EQ(r.Solution(s).parameters, w.Solution(s).parameters);
    EXPECT_EQ(r.Solution(s).subsets, w.Solution(s).subsets);
    EXPECT_EQ(r.Solution(s).comment, w.Solution(s).comment);
    EXPECT_EQ(r.Solution(s).initData, w.Solution(s).initData);
    EXPECT_EQ(r.Solution(s).processParam, w.Solution(s).processParam);
  }
  EXPECT_EQ(r.SubsetLabel(3), "mine") << "the workbook carries no minor groups";
}

TEST_F(ExcelFile, LayoutPositions) {
  forms::Grid g;
  ShapeGrid(g, 4);
  SetRow(g, 3, {"", "11", "1", "45", "120"});  // an empty Id is still a data row
  SetRow(g, 4, {"002", "11", "1", "45"});      // one orientation: not written
  SetRow(g, 5, {"1234", "11", "1", "45", "120"});
  cDataSheetFileIO w;
  w.FooterRows(kFooterRows);
  w.nSolutions(-1);
  const std::string path = dir.File("a.xlsx");
  SiteProperties site;
  site[8] = "lat";
  site[7] = "lon";
  ASSERT_TRUE(w.SaveToExcelFile(site, GridRowTexts(g), path));
  cWorkbookReader wb;
  std::string error;
  ASSERT_TRUE(wb.Open(path, error)) << error;
  const auto& s = wb.Sheets().front();
  EXPECT_EQ(s.Text(1, 1), "EXCEL Orvane Data File");
  EXPECT_EQ(s.Text(1, 6), path);
  EXPECT_EQ(s.Text(10, 1), "Latitude");
  EXPECT_EQ(s.Text(10, 6), "lat");
  EXPECT_EQ(s.Text(11, 6), "lon");
  EXPECT_EQ(s.Text(18, 1), "Default Input Mode");
  EXPECT_EQ(s.Text(20, 1), "   Fault-slip data");
  EXPECT_EQ(s.Text(21, 17), "    Slip Line");
  EXPECT_EQ(s.Text(22, 46), " Code");
  EXPECT_EQ(s.Text(23, 2), "11");
  EXPECT_EQ(s.Text(24, 1), "1234");
  EXPECT_FALSE(s.At(24, 1).numeric) << "every cell is text";
  EXPECT_EQ(s.Text(25, 1), "");
  EXPECT_EQ(s.Text(26, 1), "Begin Subset Properties");
  EXPECT_EQ(s.Text(27, 3), "Color Code");
  EXPECT_EQ(s.Text(28, 1), "End Subset Properties");
  EXPECT_EQ(s.Text(29, 1), "Begin Solution Properties");
  EXPECT_EQ(s.Text(30, 1), "End Solution Properties");

  forms::Grid back;
  ShapeGrid(back, 1);
  SiteProperties p;
  w.ReadExcelOrvaneDataFile(p, back, path, false, 0);
  EXPECT_EQ(w.RowsRead(), 2) << "rows up to the subset block, whatever the Ids hold";
  EXPECT_EQ(back.TextMatrix(3, 1), "");
  EXPECT_EQ(back.TextMatrix(4, 1), "1234");
  EXPECT_EQ(w.nSolutions(), 0);
}

TEST_F(ExcelFile, NumbersThatAWorkbookHoldsGetTheirFormBack) {
  // A workbook edited elsewhere, with numeric cells and no subset block.
  const std::string path = dir.File("num.xlsx");
  lxw_workbook* wb = workbook_new(path.c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  worksheet_write_string(ws, 9, 5, "45\xC2\xB0 30' N", nullptr);
  worksheet_write_number(ws, 10, 5, 12.5, nullptr);
  worksheet_write_number(ws, 22, 0, 7, nullptr);
  worksheet_write_number(ws, 22, 9, 2, nullptr);       // weight
  worksheet_write_number(ws, 22, 14, 5, nullptr);      // dip, 2 digits
  worksheet_write_number(ws, 22, 15, 45, nullptr);     // dip direction, 3 digits
  worksheet_write_number(ws, 22, 30, 5, nullptr);      // rake, 4 digits
  worksheet_write_number(ws, 22, 12, 1.5, nullptr);    // subset
  worksheet_write_number(ws, 23, 0, 1234, nullptr);
  worksheet_write_string(ws, 24, 0, "A12", nullptr);
  worksheet_write_number(ws, 25, 0, 0, nullptr);       // an Id of 0 ends the data
  worksheet_write_string(ws, 26, 0, "A13", nullptr);
  worksheet_write_string(ws, 28, 0, "Set_05", nullptr);
  worksheet_write_string(ws, 28, 1, "five", nullptr);
  worksheet_write_number(ws, 28, 2, 255, nullptr);
  worksheet_write_string(ws, 28, 3, "Vrai", nullptr);
  worksheet_write_string(ws, 29, 0, "Remark", nullptr);
  worksheet_write_string(ws, 30, 0, "Subset_05.3", nullptr);
  worksheet_write_boolean(ws, 30, 3, 0, nullptr);
  worksheet_write_string(ws, 31, 0, "End Subset Properties", nullptr);
  worksheet_write_string(ws, 32, 0, "Begin Solution Properties", nullptr);
  worksheet_write_string(ws, 33, 0, "Current solution", nullptr);
  worksheet_write_number(ws, 33, 5, 0.5, nullptr);
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

  forms::Grid g;
  ShapeGrid(g, 1);
  cDataSheetFileIO o;
  SiteProperties p;
  o.ReadExcelOrvaneDataFile(p, g, path, false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 3);
  EXPECT_EQ(g.TextMatrix(3, 1), "007");
  EXPECT_EQ(g.TextMatrix(3, 10), "2,0");
  EXPECT_EQ(g.TextMatrix(3, 13), "1,5");
  EXPECT_EQ(g.TextMatrix(3, 15), "05");
  EXPECT_EQ(g.TextMatrix(3, 16), "045");
  EXPECT_EQ(g.TextMatrix(3, 31), "0005");
  EXPECT_EQ(g.TextMatrix(4, 1), "1234") << "numeric Ids above 999 keep their digits";
  EXPECT_EQ(g.TextMatrix(5, 1), "A12");
  EXPECT_EQ(p[8], "45\xC2\xB0 30' N") << "site texts are kept as typed";
  EXPECT_EQ(p[7], "12,5");
  EXPECT_TRUE(o.NodePropertiesExist());
  EXPECT_EQ(o.PrimaryNodeLabel(5), "five");
  EXPECT_EQ(o.PrimaryNodeColor(5), 255);
  EXPECT_TRUE(o.PrimaryNodeChecked(5));
  EXPECT_FALSE(o.SecondaryNodeChecked(53));
  EXPECT_EQ(o.nSolutions(), 0);
  // R stands in its own columns (33-36) of the parameters text, whatever the cells before it.
  std::string r(32, ' ');  // the method field, ": ", the three axes
  r[6] = ':';
  r += "0,5";
  EXPECT_EQ(o.Solution(0).parameters, r);
}

TEST_F(ExcelFile, AppendMergesSolutionsAndLandsAboveEmptyRow) {
  forms::Grid src;
  ShapeGrid(src, 2);
  SetRow(src, 3, {"a", "11", "1", "45", "120"});
  SetRow(src, 4, {"b", "11", "1", "45", "120"});
  cDataSheetFileIO w;
  w.FooterRows(kFooterRows);
  w.nSolutions(1);
  w.Solutions({{"Current solution", "", "", "", "", ""}, {"Other", "", "", "", "", ""}});
  const std::string path = dir.File("b.xlsx");
  SiteProperties site;
  ASSERT_TRUE(w.SaveToExcelFile(site, GridRowTexts(src), path));

  forms::Grid g;
  ShapeGrid(g, 3);
  SetRow(g, 3, {"x", "11", "1", "1", "2"});
  SetRow(g, 4, {"y", "11", "1", "1", "2"});
  cDataSheetFileIO o;
  o.FooterRows(kFooterRows);
  o.nSolutions(3);
  for (int s = 0; s <= 3; ++s) o.Solution(s, {"w" + std::to_string(s), "", "", "", "", ""});
  SiteProperties p;
  p[0] = "mine";
  o.ReadExcelOrvaneDataFile(p, g, path, true, 0);
  EXPECT_EQ(o.RowsRead(), 2);
  EXPECT_EQ(g.TextMatrix(5, 1), "a");
  EXPECT_EQ(g.TextMatrix(6, 1), "b");
  EXPECT_EQ(g.TextMatrix(7, 1), "") << "the empty row stays below";
  EXPECT_EQ(p[0], "mine");
  ASSERT_EQ(o.nSolutions(), 4);
  EXPECT_EQ(o.Solution(4).name, "Other");
}

TEST_F(ExcelFile, OtherWorksheetsSurviveAndFailuresAreReported) {
  const std::string path = dir.File("c.xlsx");
  lxw_workbook* wb = workbook_new(path.c_str());
  workbook_add_worksheet(wb, "Data");
  lxw_worksheet* notes = workbook_add_worksheet(wb, "Notes");
  worksheet_write_string(notes, 1, 1, "keep me", nullptr);
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

  forms::Grid g;
  ShapeGrid(g, 1);
  cDataSheetFileIO o;
  SiteProperties site;
  ASSERT_TRUE(o.SaveToExcelFile(site, GridRowTexts(g), path));
  cWorkbookReader r;
  std::string error;
  ASSERT_TRUE(r.Open(path, error));
  ASSERT_EQ(r.Sheets().size(), 2u);
  EXPECT_EQ(r.Sheets()[0].name, "Data");
  EXPECT_EQ(r.Sheets()[0].Text(1, 1), "EXCEL Orvane Data File");
  EXPECT_EQ(r.Sheets()[1].Text(2, 2), "keep me");

  // Not a workbook: a message, the error flag, nothing changed.
  const std::string bad = dir.File("bad.xlsx");
  WriteAll(bad, "PK\x03\x04 broken");
  g.TextMatrix(3, 1, "kept");
  o.ReadExcelOrvaneDataFile(site, g, bad, false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt.rfind("Error while reading Excel data file\r\n", 0), 0u);
  EXPECT_EQ(box.Last().title, "Reading data from file " + bad);
  EXPECT_EQ(g.TextMatrix(3, 1), "kept");

  // A folder in the target's place: reported, returned.
  const std::string taken = dir.File("taken.xlsx");
  std::filesystem::create_directory(taken);
  EXPECT_FALSE(o.SaveToExcelFile(site, GridRowTexts(g), taken));
  EXPECT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Last().prompt.rfind("Error while saving Excel data file\r\n", 0), 0u);
  EXPECT_EQ(box.Last().prompt.find("read-only"), std::string::npos);

  // A read-only workbook: left as it is, and the message says so and points to Save As.
  const std::string locked = dir.File("locked.xlsx");
  ASSERT_TRUE(o.SaveToExcelFile(site, GridRowTexts(g), locked));
  const std::string before = ReadAll(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  EXPECT_FALSE(o.SaveToExcelFile(site, GridRowTexts(g), locked));
  EXPECT_NE(box.Last().prompt.find("The file is read-only: use Save As"), std::string::npos)
      << box.Last().prompt;
  EXPECT_EQ(ReadAll(locked), before);
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// A disk that fills during the save: the message says what the system said, the old workbook
// stays as it was and no temporary is left beside it.
TEST_F(ExcelFile, AFullDiskIsReportedInTheSystemsWordsAndLeavesTheOldFile) {
  forms::Grid g;
  FillSampleGrid(g);
  cDataSheetFileIO w;
  FillSampleMembers(w);
  w.FooterRows(kFooterRows);
  const std::string path = dir.File("site.xlsx");
  WriteAll(path, "the old workbook");
  SiteProperties site = SampleSite();
  // A file-size limit below the workbook's size stands for the full disk, whoever runs the test.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 2048;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved_ = w.SaveToExcelFile(site, GridRowTexts(g), path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved_);
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, std::string("Error while saving Excel data file\r\n") + std::strerror(EFBIG));
  EXPECT_EQ(ReadAll(path), "the old workbook");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"site.xlsx"});
}

// The data end at the subset block's Begin row, or without one at the first row without an Id;
// the blocks follow where the data end.
TEST_F(ExcelFile, TheDataEndAtTheBeginRowOrTheFirstEmptyId) {
  struct Case {
    const char* name;
    bool beginRow;
    int rowsRead;
  };
  for (const Case& c : {Case{"with Begin row", true, 3}, Case{"without Begin row", false, 1}}) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("blocks.xlsx");
    lxw_workbook* wb = workbook_new(path.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    const auto put = [ws](int r, int col, const char* text) {
      worksheet_write_string(ws, static_cast<lxw_row_t>(r - 1), static_cast<lxw_col_t>(col - 1), text, nullptr);
    };
    put(3, 6, "project");
    put(23, 1, "001");
    put(23, 4, "45");
    put(24, 4, "46");  // no Id: a data row before a Begin row, the end of the data without one
    put(25, 1, "003");
    put(25, 4, "47");
    // A blank row, then the subset block (without its Begin row it starts three rows below the
    // first row without an Id), then the solution block.
    const int y = c.beginRow ? 28 : 27;
    if (c.beginRow) put(y - 2, 1, "Begin Subset Properties");
    put(y, 1, "Set_02");
    put(y, 2, "two");
    put(y + 1, 1, "End Subset Properties");
    put(y + 3, 1, "Current solution");
    put(y + 3, 9, "a comment");
    put(y + 3, 12, "p2");
    put(y + 4, 1, "End Solution Properties");
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    forms::Grid g;
    ShapeGrid(g, 1);
    cDataSheetFileIO r;
    SiteProperties p;
    r.ReadExcelOrvaneDataFile(p, g, path, false, 0);
    ASSERT_FALSE(r.ErrorWhenReadingFile()) << box.Last().prompt;
    EXPECT_EQ(r.RowsRead(), c.rowsRead);
    EXPECT_EQ(g.TextMatrix(3, 4), "45");
    if (c.rowsRead == 3) {
      EXPECT_EQ(g.TextMatrix(4, 1), "");
      EXPECT_EQ(g.TextMatrix(4, 4), "46");
      EXPECT_EQ(g.TextMatrix(5, 1), "003");
    }
    EXPECT_EQ(p[0], "project");
    EXPECT_EQ(r.PrimaryNodeLabel(2), "two");
    EXPECT_EQ(r.Solution(0).comment, "a comment");
    EXPECT_EQ(r.Solution(0).processParam, "\tp2");
  }
}

// A workbook is read a row at a time as it is unpacked: what the read holds grows with the rows it
// gives (their packed texts), not with the worksheet's cells, and its time grows in step with the
// rows. (A worksheet held as its cells took some 2 KB a row of this workbook.)
TEST_F(ExcelFile, ALargeWorkbookIsReadARowAtATimeInLinearTimeAndMemory) {
  struct Measure {
    double cpuSeconds = 0.0;
    double peakBytesPerRow = 0.0;
  };
  const auto measure = [&](int rows) {
    SCOPED_TRACE(rows);
    const std::string path = dir.File("rows" + std::to_string(rows) + ".xlsx");
    EXPECT_TRUE(testsupport::WriteDataWorkbook(path, rows));
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = testsupport::StatusKB("VmRSS:");
    const double start = testsupport::ThreadCpuSeconds();
    cDataSheetFileIO o;
    auto read = o.ParseFile(".XLSX", {SiteProperties{}, false, 49}, path);
    Measure m;
    m.cpuSeconds = testsupport::ThreadCpuSeconds() - start;
    m.peakBytesPerRow = 1024.0 * static_cast<double>(testsupport::StatusKB("VmHWM:") - before) / rows;
    EXPECT_TRUE(read && !read->Failed());
    if (!read || read->Failed()) return m;
    const auto& file = *read->file;
    EXPECT_EQ(file.rows.size(), static_cast<std::size_t>(rows));
    std::size_t k = 0;
    for (const auto& row : file.rows) {
      ++k;
      if (k != 1 && k != file.rows.size()) continue;
      char id[16];
      std::snprintf(id, sizeof id, "%06zu", k);
      EXPECT_EQ(row.cells[1], id);
      EXPECT_EQ(row.cells[14], "site " + std::to_string(k % 97) + " wall");
      EXPECT_EQ(row.cells[21], "1,0");
    }
    EXPECT_EQ(file.site.value_or(SiteProperties{})[0], "value 0");
    EXPECT_EQ(file.nodes.size(), 1u);
    if (!file.nodes.empty()) {
      EXPECT_EQ(file.nodes[0].label, "the first set");
    }
    EXPECT_EQ(file.solutions.size(), 1u);
    if (!file.solutions.empty()) {
      EXPECT_EQ(file.solutions[0].comment, "kept");
    }
    return m;
  };
  const Measure small = measure(5000);
  const Measure large = measure(20000);
#if !defined(__SANITIZE_ADDRESS__)
  // The address sanitizer's red zones and quarantine multiply what every allocation costs: the
  // bound on memory holds for the program as it is built, the rows and the time still hold here.
  EXPECT_LT(large.peakBytesPerRow, 600.0);
#endif
  EXPECT_LT(large.cpuSeconds, 8.0 * std::max(small.cpuSeconds, 0.01))
      << small.cpuSeconds << " s for 5,000 rows, " << large.cpuSeconds << " s for 20,000";
}

}  // namespace
