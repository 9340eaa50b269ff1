// Solution reports as a new user makes them on the bundled sample: two solutions defined on the
// P-B-T and optimisation tabs, the management window opened, the selected solution reported as
// SVG and as BMP, all solutions reported as BMP; the files written, the pages' pictures beside
// them and the clipboard checked.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engines/mOrvaneSolutionFile.h"
#include "fileformats/mTextFile.h"
#include "graphics/ViewerChecks.h"
#include "platform/forms/Utf8.h"
#include "platform/services/FakeClock.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeClipboard.h"
#include "processing/ReportReaders.h"
#include "processing/cProcessingResultsOutputLink.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutions.h"

namespace datasheet_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find("\r\n", from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 2;
  }
}

class SolutionReportsWindow : public SampleProcessingWindow {
 protected:
  FakeClipboard clipboard;
  ScopedService<Clipboard> clipboardGuard{clipboard};

  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }
  void Define(const std::string& name) {
    input.Answer(name);
    ps->Ctl<forms::ComboBox>("cboSolutions").UserSelect(1);
    ps->Ctl<forms::CommandButton>("cmdSolution", 1).UserClick();  // Stop
  }
  std::string Read(const std::string& path) {
    std::string bytes, error;
    EXPECT_TRUE(mTextFile::ReadBytes(path, bytes, error)) << path << ": " << error;
    return bytes;
  }
  // The sample with two solutions, "Kinematic" defined on the P-B-T tab and "Optimised" on the
  // optimisation tab, and the solution management window open.
  void OpenWithTwoSolutions() {
    OpenSampleInProcessing();
    ASSERT_FALSE(HasFatalFailure());
    Tabs().UserSelectTab(4);
    Define("Kinematic");
    Tabs().UserSelectTab(6);
    Define("Optimised");
    ASSERT_EQ(ps->Solutions().Count(), 2);
    ps->Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
    ASSERT_TRUE(ps->Solutions().ManagementWindow().Visible());
  }
  // "Report" of the selected solution, its graphics exported as `name` in the format of filter
  // 1 (BMP) or 2 (SVG).
  void ReportSelected(const std::string& name, int filter) {
    frame.graphicExportAnswer = Path(name);
    frame.graphicExportFilter = filter;
    ps->Solutions().ManagementWindow().cmdReportToWord.UserClick();
  }
  // The messages shown since the last reset, other than the stability question of the
  // optimisation graphics.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& c : box.Calls())
      if (c.prompt.find("stability check") == std::string::npos) out.push_back(c.title + ": " + c.prompt);
    return out;
  }
};

// A report writes whole pictures only, its texts in UTF-8 as its page says, and today's date in
// the one short form the solution file writes too.
TEST_F(SolutionReportsWindow, AReportWritesWholePicturesUtf8AndTodaysDate) {
  FakeClock clock(DateTime{2026, 12, 17, 10, 30, 0});
  ScopedService<Clock> clockGuard(clock);
  OpenWithTwoSolutions();
  ASSERT_FALSE(HasFatalFailure());
  frmDialog_SolutionManagement& d = ps->Solutions().ManagementWindow();
  d.fgrSolutions.UserClickCell(3, 1);
  ps->ResultsOutput().SiteLong("12°E");
  box.Reset();
  ReportSelected("site.svg", 2);
  std::vector<std::string> names;
  viewer::Batch batch;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".svg") {
      names.push_back(e.path().filename().string());
      batch.Add(viewer::Kind::Svg, Read(e.path().string()));
    }
  batch.Run();
  ASSERT_GE(batch.size(), 4u);
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_TRUE(batch[i].ok) << names[i] << "\n" << batch[i].output;

  const std::string base = Path("site_2_Optimised");
  const std::string page = Read(base + "_Report.html");
  EXPECT_NE(page.find("<meta name=\"revised\" content=\"Win - Orvane, 17/12/2026\" />"), std::string::npos);
  const std::string text = Read(base + "_Report.txt");
  EXPECT_EQ(text.rfind("File: sample.ovx\t\tDate of creation :17/12/2026\r\n", 0), 0u) << text.substr(0, 60);
  EXPECT_TRUE(utf8::IsValid(text));
  EXPECT_NE(text.find("12\xC2\xB0" "E"), std::string::npos);
  EXPECT_EQ(mOrvaneSolutionFile::TodayText(), "17/12/2026");
}

TEST_F(SolutionReportsWindow, ReportSelectedAsSvgAndBmpThenAllAsBmp) {
  OpenWithTwoSolutions();
  ASSERT_FALSE(HasFatalFailure());
  const std::string function = "F" + std::to_string(MisfitFunctionCode(ps->Options().OptimFct));
  frmDialog_SolutionManagement& d = ps->Solutions().ManagementWindow();

  // The second solution reported as SVG: three tabs' graphics, the page and the text report.
  d.fgrSolutions.UserClickCell(3, 1);
  box.Reset();
  ReportSelected("site.svg", 2);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Reporting solution to HTML file: Solution reported to HTML\r\nOpen the .html file in a "
                            "web browser"}));
  EXPECT_TRUE(d.Visible());
  const std::string base = Path("site_2_Optimised");
  for (const std::string& suffix :
       std::vector<std::string>{"_PBT", "_Dieder", "_ROptim-" + function, "_ROptim-" + function + "_Mohr"})
    EXPECT_TRUE(fs::exists(base + suffix + ".svg")) << suffix;
  const std::string page = Read(base + "_Report.html");
  // Every picture of the page stands beside it.
  const std::regex src("src=\"([^\"]+)\"");
  int pictures = 0;
  for (auto m = std::sregex_iterator(page.begin(), page.end(), src); m != std::sregex_iterator(); ++m, ++pictures)
    EXPECT_TRUE(fs::exists(dir / (*m)[1].str())) << (*m)[1].str();
  EXPECT_EQ(pictures, 8);
  EXPECT_NE(page.find("Optimised"), std::string::npos);
  const std::string text = Read(base + "_Report.txt");
  EXPECT_EQ(text.rfind("File: sample.ovx\t\tDate of creation :", 0), 0u) << text.substr(0, 60);
  EXPECT_NE(text.find("Report for solution-2: Optimised\r\n"), std::string::npos);
  // The clipboard: the eight lines of the one-solution text, each result line named.
  std::vector<std::string> lines = Lines(clipboard.GetText());
  ASSERT_EQ(lines.size(), 8u);
  for (int k : {2, 5, 7}) EXPECT_NE(lines[static_cast<std::size_t>(k)].find("\tOptimised\t"), std::string::npos) << k;
  EXPECT_NE(lines[2].find("\tPBT\t"), std::string::npos);
  EXPECT_NE(lines[7].find("\tRot.Optim.\t"), std::string::npos);
  EXPECT_EQ(Tabs().Tab(), 6);

  // The same as BMP: bitmaps and the word-processor document. The text report of the SVG run is
  // there: one question names it before anything runs, and Yes replaces it.
  box.Reset();
  box.Answer(vb::vbYes);
  ReportSelected("site.bmp", 1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Reporting solution: " + base + "_Report.txt already exists.\nDo you want to replace it?",
                            "Reporting solution to Word file: Solution reported to Word"}));
  EXPECT_TRUE(fs::exists(base + "_PBT.bmp"));
  EXPECT_TRUE(fs::exists(base + "_Dieder.bmp"));
  const std::string odt = Read(base + "_Report.odt");
  EXPECT_EQ(odt.substr(0, 2), "PK");
  EXPECT_NE(odt.find("mimetypeapplication/vnd.oasis.opendocument.text"), std::string::npos);

  // All solutions as BMP (one row selected: the whole list).
  box.Reset();
  frame.graphicExportAnswer = Path("all.bmp");
  d.cmdApplyAll.UserClick();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Reporting solution to Word file: Solution reported to Word"}));
  EXPECT_TRUE(fs::exists(Path("all_Solution-1_PBT.bmp")));
  EXPECT_TRUE(fs::exists(Path("all_Solution-2_ROptim-" + function + ".bmp")));
  EXPECT_TRUE(fs::exists(Path("all_AllSolutions_Report.odt")));
  lines = Lines(clipboard.GetText());
  // Optimisation header first, the P-B-T header after it, then one line per solution.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind("SiteID\t", 0), 0u);
  EXPECT_NE(lines[0].find("\tROptim\t"), std::string::npos);
  EXPECT_NE(lines[1].find("\tPBT\t"), std::string::npos);
  EXPECT_NE(lines[2].find("\tKinematic\t"), std::string::npos);
  EXPECT_NE(lines[2].find("\tPBT\t"), std::string::npos);
  EXPECT_NE(lines[3].find("\tOptimised\t"), std::string::npos);
  EXPECT_NE(lines[3].find("\tRot.Optim.\t"), std::string::npos);
  const std::string all = Read(Path("all_AllSolutions_Report.txt"));
  // The report holds the clipboard's text as it is: both are UTF-8.
  EXPECT_NE(all.find(clipboard.GetText() + "\r\n"), std::string::npos);
  EXPECT_TRUE(d.Visible());
  EXPECT_FALSE(ps->ApplyingSolution());
  EXPECT_EQ(ps->Solutions().Selected(), 2);
}

// The second solution's page and document opened by their readers: the page parses strictly and
// the browser shows its pictures; the document converts to PDF with the solution's texts.
TEST_F(SolutionReportsWindow, TheReportsOpenInABrowserAndInAnOfficeSuite) {
  // Both readers are in the install list (scripts/common.sh): their absence is a failure.
  ASSERT_TRUE(fs::exists("/usr/bin/chromium")) << "chromium is not installed";
  ASSERT_TRUE(fs::exists("/usr/bin/soffice")) << "soffice is not installed (libreoffice-writer-nogui)";
  OpenWithTwoSolutions();
  ASSERT_FALSE(HasFatalFailure());
  ps->Solutions().ManagementWindow().fgrSolutions.UserClickCell(3, 1);
  ReportSelected("site.svg", 2);
  box.Answer(vb::vbYes);  // the text report of the SVG run is replaced
  ReportSelected("site.bmp", 1);
  const std::string base = Path("site_2_Optimised");
  const fs::path readers = dir / "readers";
  fs::create_directories(readers);

  // The page: a strict parse, then the browser's screenshot with its pictures beside it and
  // without them.
  const fs::path page = base + "_Report.html";
  EXPECT_EQ(report_readers::StrictParseFailures(readers, {page}), 0);
  auto screenshot = [&](const std::string& name) {
    const fs::path shot = readers / name;
    EXPECT_EQ(report_readers::BrowserScreenshot(readers, "file://" + page.string(), shot), 0)
        << report_readers::ReadFile(readers / "chromium.log");
    return QImage(QString::fromStdString(shot.string()));
  };
  const QImage shown = screenshot("shown.png");
  const fs::path away = readers / "away";
  fs::create_directories(away);
  int moved = 0;
  for (const auto& f : fs::directory_iterator(dir))
    if (f.path().extension() == ".svg" && f.path().string().rfind(base, 0) == 0) {
      fs::rename(f.path(), away / f.path().filename());
      ++moved;
    }
  EXPECT_GE(moved, 4);
  const QImage missing = screenshot("missing.png");
  ASSERT_FALSE(shown.isNull());
  ASSERT_EQ(shown.size(), missing.size());
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != missing.pixel(x, y)) ++differing;
  // Eight pictures of at least 100 by 100 pixels each.
  EXPECT_GT(differing, 8 * 100 * 100);

  // The document: one page of the office suite's PDF with the solution's texts.
  const fs::path out = readers / "pdf";
  ASSERT_EQ(report_readers::OfficeToPdf(readers, {base + "_Report.odt"}, out), 0)
      << report_readers::ReadFile(readers / "soffice.log");
  const fs::path pdf = out / "site_2_Optimised_Report.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << report_readers::ReadFile(readers / "soffice.log");
  ASSERT_EQ(report_readers::Shell("/usr/bin/pdfinfo " + report_readers::Quoted(pdf) + " >" +
                                  report_readers::Quoted(readers / "info.txt")),
            0);
  EXPECT_NE(report_readers::ReadFile(readers / "info.txt").find("Pages:           1\n"), std::string::npos)
      << report_readers::ReadFile(readers / "info.txt");
  ASSERT_EQ(report_readers::Shell("/usr/bin/pdftotext -layout " + report_readers::Quoted(pdf) + " " +
                                  report_readers::Quoted(readers / "report.txt")),
            0);
  const std::string text = report_readers::ReadFile(readers / "report.txt");
  for (const char* expected : {"File: sample.ovx", "Detailed report for solution-2: Optimised", "Upper Jurassic"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace datasheet_test
