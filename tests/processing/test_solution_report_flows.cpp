// The solution reports driven through the control model on the bundled sample: the replay of a
// range of solutions and the report of one solution with their tab runs and exports replaced by
// recording doubles (the order of the steps, the file names, the progress, the clipboard and
// the flags), and the writers' files and messages, failures included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engines/cProcessingShearInterface.h"
#include "fileformats/mTextFile.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeClock.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingResultsOutputLink.h"
#include "processing/cProcessingReports.h"
#include "processing/cProcessingSolutions.h"
#include "support/EditSolution.h"

namespace datasheet_test {
namespace {

namespace fs = std::filesystem;

// Field n (from 1) of a Tab-separated line.
std::string Field(const std::string& line, int n) {
  std::size_t at = 0;
  for (int f = 1; f < n; ++f) at = line.find('\t', at) + 1;
  return line.substr(at, line.find('\t', at) - at);
}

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

class ReportFlows : public SampleProcessingWindow {
 protected:
  FakeClipboard clipboard;
  ScopedService<Clipboard> clipboardGuard{clipboard};
  FakeClock clock{DateTime{2026, 3, 9, 10, 0, 0}};
  ScopedService<Clock> clockGuard{clock};

  struct Export {
    std::string base, extension;
    bool stereogramOnly;
    bool applying;
  };
  std::vector<int> runs;              // the tab driver's argument, per run
  std::vector<int> runTabs;           // the tab in front at each run
  std::vector<Export> exports;
  std::vector<std::string> progress;  // the progress texts, with the bar's value at each

  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }

  // Solutions 1 to n with the given parameter texts, comments "c1" to "cn" and names "s1" to
  // "sn" on the subsets ticked now, handed through the management window so that the
  // worksheet's list follows.
  void Records(const std::vector<std::string>& parameters) {
    const int n = static_cast<int>(parameters.size());
    const std::string subsets = ps->Solutions().Solution(0).subsets;
    EditSolution(ps->Solutions(), 0, [](SolutionRecord& r) { r.comment = "c0"; });
    ps->Solutions().Count(n);
    for (int i = 1; i <= n; ++i)
      ps->Solutions().Solution(i, {"s" + std::to_string(i), parameters[static_cast<std::size_t>(i - 1)], subsets, "",
                                   "c" + std::to_string(i), ""});
    static_cast<cProcessingSolutions&>(ps->Solutions()).RefreshManagement();
    static_cast<cProcessingSolutions&>(ps->Solutions()).TakeBackFromManagement();
  }
  // Tab runs and exports recorded instead of computed and written.
  void Doubles() {
    ps->TabRunDouble([this](int previous) {
      runs.push_back(previous);
      runTabs.push_back(ps->CurrentTab());
    });
    ps->Reports().ExportAllGraphicsDouble([this](const std::string& base, const std::string& ext, bool only) {
      exports.push_back({base, ext, only, ps->ApplyingSolution()});
    });
    auto& text = ps->Ctl<forms::TextBox>("txtSolutionProcessing");
    text.Change = [this, &text] {
      progress.push_back(text.Text() + " @" +
                         std::to_string(static_cast<int>(ps->Ctl<forms::ProgressBar>("PgbSolutionProcessing").Value())));
    };
  }
  void Answer(const std::string& name, int filter) {
    frame.graphicExportAnswer = name.empty() ? "" : Path(name);
    frame.graphicExportFilter = filter;
  }
  std::string Read(const std::string& name) {
    std::string bytes, error;
    EXPECT_TRUE(mTextFile::ReadBytes(Path(name), bytes, error)) << name << ": " << error;
    return bytes;
  }
};

const std::string kTensor = ": 12/034  30/140  55/250  0.30  0.40";

// Ranges of a replay of twelve solutions: what is applied and exported, where the result lines
// begin, and the progress texts.
TEST_F(ReportFlows, ReplayOfRanges) {
  OpenSampleInProcessing();
  EditSolution(ps->Solutions(), 0, [](SolutionRecord& r) { r.parameters = "Dieder" + kTensor; });
  Records({"ROptim" + kTensor, "PBT   " + kTensor, "Dieder" + kTensor, "Stereo" + kTensor, "PBT   : 1",
           "PBT   " + kTensor, "PBT   " + kTensor, "PBT   " + kTensor, "PBT   " + kTensor, "PBT   " + kTensor,
           "PBT   " + kTensor, "PBT   " + kTensor});
  Doubles();
  struct Case {
    int start, end;
    std::vector<std::string> exported;  // the "_Solution-" numbers exported, in order
    bool headerStartsEmpty;             // no optimisation solution in the range
    bool linesStartWithBreak;
    std::vector<std::string> comments;  // the Comment column of each result line that is not empty
    std::vector<std::string> progress;
  };
  const std::vector<Case> cases = {
      // From the current solution: its line is kept.
      {0, 1, {"0", "1"}, false, false, {"c0", "c1"}, {}},
      {1, 3, {"1", "2", "3"}, false, false, {"c1", "c2", "c3"}, {}},
      // Solution 5's parameters are too short: not applied, no line, the bar still moves on.
      {2, 5, {"2", "3", "4"}, true, true, {"c2", "c3", "c4"},
       {"Processing solution 2 of 12 @0", "Processing solution 3 of 12 @2", "Processing solution 4 of 12 @3",
        "Processing solution 5 of 12 @4", "Reporting solutions to Word @5"}},
      // An empty range: the file is asked, nothing replayed, T a single line break.
      {5, 4, {}, false, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("range " + std::to_string(c.start) + " to " + std::to_string(c.end));
    exports.clear();
    progress.clear();
    frame.log.clear();
    // A name of its own per range: the reports of an earlier range are not asked about.
    const std::string site = "site" + std::to_string(&c - cases.data());
    Answer(site + ".bmp", 1);
    box.Reset();
    ps->Reports().ApplyAllSolutions(c.start, c.end, true);
    EXPECT_EQ(frame.log.size(), 1u);
    std::vector<std::string> exported;
    for (const Export& e : exports) {
      EXPECT_EQ(e.base.substr(0, Path(site + "_Solution-").size()), Path(site + "_Solution-"));
      exported.push_back(e.base.substr(Path(site + "_Solution-").size()));
      EXPECT_EQ(e.extension, ".bmp");
      EXPECT_TRUE(e.stereogramOnly);
      EXPECT_TRUE(e.applying);
    }
    EXPECT_EQ(exported, c.exported);
    EXPECT_FALSE(ps->ApplyingSolution());
    const std::string text = clipboard.GetText();
    if (c.start > c.end) {
      EXPECT_EQ(text, "\r\n");
    } else {
      EXPECT_EQ(text.substr(0, 2) == "\r\n", c.headerStartsEmpty) << text.substr(0, 40);
      // The header lines (an empty first one when no optimisation solution is in the range,
      // then lines of titles), then the result lines.
      const std::vector<std::string> lines = Lines(text);
      std::size_t first = c.headerStartsEmpty ? 1 : 0;
      while (first < lines.size() && lines[first].rfind("SiteID\t", 0) == 0) ++first;
      ASSERT_LT(first, lines.size());
      if (c.start != 0) {
        EXPECT_EQ(lines[first].empty(), c.linesStartWithBreak);
      }
      std::vector<std::string> comments;
      for (std::size_t k = first; k < lines.size(); ++k)
        if (!lines[k].empty()) comments.push_back(Field(lines[k], 7));
      EXPECT_EQ(comments, c.comments);
    }
    if (!c.progress.empty()) {
      EXPECT_EQ(progress, c.progress);
    }
    // The text report holds T; the word-processor report of the range is written.
    const std::string report = Read(site + "_AllSolutions_Report.txt");
    EXPECT_NE(report.find("Report for all recorded solutions\r\n"), std::string::npos);
    const std::string encoded = text + "\r\n";  // UTF-8, as the page
    ASSERT_GE(report.size(), encoded.size());
    EXPECT_EQ(report.substr(report.size() - encoded.size()), encoded);
    EXPECT_TRUE(fs::exists(Path(site + "_AllSolutions_Report.odt")));
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, "Solution reported to Word");
    EXPECT_EQ(box.Last().title, "Reporting solution to Word file");
    EXPECT_FALSE(ps->Ctl<forms::ProgressBar>("PgbSolutionProcessing").Visible());
    EXPECT_FALSE(ps->Ctl<forms::TextBox>("txtSolutionProcessing").Visible());
  }
  // The last replayed solution's comment stays for later result lines.
  EXPECT_EQ(ps->ResultsOutput().SiteComment(), "c4");
}

TEST_F(ReportFlows, ReplayChoicesCancelAndFailingSteps) {
  OpenSampleInProcessing();
  Records({"PBT   " + kTensor, "Stereo" + kTensor, "PBT   " + kTensor});
  Doubles();
  // Cancelled: the clipboard keeps the header lines; nothing applied, exported or written.
  clipboard.SetText("before");
  Answer("", 1);
  ps->Reports().ApplyAllSolutions(1, 3, false);
  EXPECT_EQ(clipboard.GetText().substr(0, 2), "\r\n");
  EXPECT_NE(clipboard.GetText().find("\tPBT\t"), std::string::npos);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(exports.empty());
  EXPECT_EQ(box.Count(), 0);
  EXPECT_FALSE(ps->ApplyingSolution());

  // SVG in capitals counts as SVG: SVG graphics and the HTML page.
  Answer("Site.SVG", 2);
  ps->Reports().ApplyAllSolutions(1, 3, false);
  ASSERT_EQ(exports.size(), 3u);
  EXPECT_EQ(exports[0].extension, ".svg");
  EXPECT_EQ(exports[2].base, Path("Site_Solution-3"));
  // The P-B-T tab ran for solution 1; the Stereo solution leaves it in front and exports it.
  EXPECT_EQ(runTabs.front(), 4);
  EXPECT_TRUE(fs::exists(Path("Site_AllSolutions_Report.html")));
  EXPECT_TRUE(fs::exists(Path("Site_AllSolutions_Report.txt")));
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "All solutions reported to HTML");
  EXPECT_EQ(box.Last().title, "Reporting solutions to HTML file");
  EXPECT_EQ(ps->ResultsOutput().SiteComment(), "c3");

  // A solution that cannot be applied is passed over; the flag is set during the replay and
  // cleared at its end.
  exports.clear();
  box.Reset();
  ps->Reports().ApplySolutionDouble([](int i) {
    if (i == 2) throw std::runtime_error("cannot apply");
  });
  Answer("again.bmp", 1);
  ps->Reports().ApplyAllSolutions(1, 3, false);
  ASSERT_EQ(exports.size(), 2u);
  EXPECT_EQ(exports[1].base, Path("again_Solution-3"));
  EXPECT_TRUE(exports[0].applying && exports[1].applying);
  EXPECT_FALSE(ps->ApplyingSolution());
  // The user is told which solution is missing from the reports and why, once, before the
  // reports of the others are written.
  ASSERT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Calls()[0].prompt,
            "Error when reporting solutions: these solutions are left out of the reports\r\n"
            "Solution 2 (s2): cannot apply");
  EXPECT_EQ(box.Calls()[0].title, "Reporting all solutions");
  EXPECT_EQ(box.Last().prompt, "Solution reported to Word");
}

// The report of one solution: the three tabs in turn, the names, the tensor handed to the
// optimisation, the clipboard, and what a cancel leaves.
TEST_F(ReportFlows, ReportOfOneSolution) {
  OpenSampleInProcessing();
  Records({"Stereo" + kTensor, "PBT   " + kTensor});
  EditSolution(ps->Solutions(), 2, [](SolutionRecord& r) { r.name = "Comp/ression: \"1\""; });
  Doubles();
  std::vector<std::string> tensorAtOptim;
  bool keptAtOptim = false;
  ps->TabRunDouble([&](int previous) {
    runs.push_back(previous);
    runTabs.push_back(ps->CurrentTab());
    if (ps->CurrentTab() == 6) {
      tensorAtOptim = {ps->ShearEngine().Tensor().AxisText(0), ps->ShearEngine().Tensor().RText()};
      keptAtOptim = ps->Solutions().KeepTensorOnTabChange();
    }
  });
  struct Case {
    int tabInFront;
    std::vector<int> runs;
  };
  // With the P-B-T tab in front it is re-run with code 1; otherwise it is turned to.
  for (const Case& c : {Case{4, {1, 4, 5}}, Case{2, {2, 4, 5}}}) {
    SCOPED_TRACE("tab in front " + std::to_string(c.tabInFront));
    Tabs().UserSelectTab(c.tabInFront);
    runs.clear();
    runTabs.clear();
    exports.clear();
    box.Reset();
    // A name of its own per case: the reports of the first case are not asked about.
    const std::string rep = "rep" + std::to_string(c.tabInFront);
    Answer(rep + ".svg", 2);
    ps->Reports().ReportToWord(2);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(runTabs, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(ps->Solutions().Selected(), 2);
    EXPECT_EQ(tensorAtOptim[0].substr(0, 5), "12/03");
    EXPECT_EQ(tensorAtOptim[1], "0.30");
    EXPECT_TRUE(keptAtOptim);
    EXPECT_FALSE(ps->Solutions().KeepTensorOnTabChange());
    const std::string name = Path(rep + "_2_Comp_ression_ _1_");
    ASSERT_EQ(exports.size(), 3u);
    for (const Export& e : exports) {
      EXPECT_EQ(e.base, name);
      EXPECT_EQ(e.extension, ".svg");
      EXPECT_FALSE(e.stereogramOnly);
    }
    // Eight lines: empty, P-B-T header and line, empty, right dihedron, optimisation.
    const std::vector<std::string> lines = Lines(clipboard.GetText());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_NE(lines[1].find("\tTiming\t"), std::string::npos);
    EXPECT_NE(lines[2].find("\tPBT\t"), std::string::npos);
    EXPECT_NE(lines[5].find("\tDieder\t"), std::string::npos);
    EXPECT_NE(lines[7].find("\tRot.Optim.\t"), std::string::npos);
    EXPECT_TRUE(fs::exists(name + "_Report.html"));
    const std::string report = Read(rep + "_2_Comp_ression_ _1__Report.txt");
    EXPECT_NE(report.find("Report for solution-2: Comp/ression: \"1\"\r\n"), std::string::npos);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, "Solution reported to HTML\r\nOpen the .html file in a web browser");
    EXPECT_EQ(box.Last().title, "Reporting solution to HTML file");
  }

  // The current solution as BMP: the word-processor document.
  box.Reset();
  Answer("cur.bmp", 1);
  ps->Reports().ReportToWord(0);
  EXPECT_EQ(ps->Ctl<forms::ComboBox>("cboSolutions").ListIndex(), 0);
  EXPECT_TRUE(fs::exists(Path("cur_0_" + ps->Solutions().Solution(0).name + "_Report.odt")));
  EXPECT_TRUE(fs::exists(Path("cur_0_" + ps->Solutions().Solution(0).name + "_Report.txt")));
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "Solution reported to Word");

  // Cancelled: nothing runs or is written, the clipboard is untouched.
  runs.clear();
  exports.clear();
  clipboard.SetText("kept");
  Answer("", 1);
  const auto before = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
  ps->Reports().ReportToWord(1);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(exports.empty());
  EXPECT_EQ(clipboard.GetText(), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), before);
}

// The management window's commands reach the reports with what the user chose there: the rows
// selected as the range and the "stereogram only" box for the replay, the row for the report of
// one solution; each solution replayed runs the tab its method takes.
TEST_F(ReportFlows, TheManagementWindowsCommandsReachTheReports) {
  OpenSampleInProcessing();
  Records({"Dieder" + kTensor, "PBT   " + kTensor, "Dieder" + kTensor});
  Doubles();
  Tabs().UserSelectTab(2);
  ps->Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
  frmDialog_SolutionManagement& d = ps->Solutions().ManagementWindow();
  ASSERT_TRUE(d.Visible());

  // Solutions 2 and 3 (rows 3 and 4), the stereograms alone.
  d.fgrSolutions.UserClickCell(4, 1);
  d.fgrSolutions.UserClickCell(3, 1, forms::vbLeftButton, forms::vbShiftMask);
  if (d.chkStereogramOnly.Value() != 1) d.chkStereogramOnly.UserClick();
  Answer("range.bmp", 1);
  d.cmdApplyAll.UserClick();
  ASSERT_EQ(exports.size(), 2u);
  EXPECT_EQ(exports[0].base, Path("range_Solution-2"));
  EXPECT_EQ(exports[1].base, Path("range_Solution-3"));
  EXPECT_TRUE(exports[0].stereogramOnly && exports[1].stereogramOnly);
  // The P-B-T tab for solution 2, the right dihedron for solution 3, then the user's tab again.
  ASSERT_GE(runTabs.size(), 2u);
  EXPECT_EQ(std::vector<int>(runTabs.begin(), runTabs.begin() + 2), (std::vector<int>{4, 5}));
  EXPECT_EQ(Tabs().Tab(), 2);
  EXPECT_TRUE(fs::exists(Path("range_AllSolutions_Report.odt")));

  // The report of solution 1 (row 2): the three methods' tabs in turn, under its name.
  runTabs.clear();
  exports.clear();
  d.fgrSolutions.UserClickCell(2, 1);
  Answer("one.svg", 2);
  d.cmdReportToWord.UserClick();
  EXPECT_EQ(std::vector<int>(runTabs.end() - 3, runTabs.end()), (std::vector<int>{4, 5, 6}));
  ASSERT_EQ(exports.size(), 3u);
  EXPECT_EQ(exports[0].base, Path("one_1_s1"));
  EXPECT_FALSE(exports[0].stereogramOnly);
  EXPECT_TRUE(fs::exists(Path("one_1_s1_Report.html")));
}

// Report files already there: one question names those the run writes, before anything runs;
// No leaves them and writes nothing, Yes replaces them. A run over absent files asks nothing.
TEST_F(ReportFlows, ExistingReportsAreReplacedOnlyWhenTheUserSaysSo) {
  OpenSampleInProcessing();
  Records({"PBT   " + kTensor});
  Doubles();
  auto touch = [this](const std::string& name) { std::ofstream(Path(name)) << "old\n"; };
  auto content = [this](const std::string& name) {
    std::ifstream in(Path(name));
    std::string line;
    std::getline(in, line);
    return line;
  };
  struct Case {
    const char* what;
    const char* chosen;
    int filter;
    bool all;
    std::vector<std::string> existing;  // the report files there before the run
  };
  const std::string one = "one_1_s1";
  for (const Case& c : {Case{"replay, BMP", "all.bmp", 1, true, {"all_AllSolutions_Report.txt", "all_AllSolutions_Report.odt"}},
                        Case{"replay, SVG", "web.svg", 2, true, {"web_AllSolutions_Report.html"}},
                        Case{"one solution, BMP", "one.bmp", 1, false, {one + "_Report.odt"}},
                        Case{"one solution, SVG", "one.svg", 2, false, {one + "_Report.txt", one + "_Report.html"}}}) {
    SCOPED_TRACE(c.what);
    for (const std::string& f : c.existing) touch(f);
    auto run = [&] {
      Answer(c.chosen, c.filter);
      if (c.all)
        ps->Reports().ApplyAllSolutions(1, 1, false);
      else
        ps->Reports().ReportToWord(1);
    };
    // No: the question names every existing report file; nothing runs or is replaced.
    box.Reset();
    runs.clear();
    exports.clear();
    box.Answer(vb::vbNo);
    run();
    ASSERT_GE(box.Count(), 1);
    const auto question = box.Calls()[0];
    for (const std::string& f : c.existing) {
      EXPECT_NE(question.prompt.find(Path(f)), std::string::npos) << question.prompt;
      EXPECT_EQ(content(f), "old") << f;
    }
    EXPECT_EQ(question.style & vb::vbYesNo, vb::vbYesNo);
    EXPECT_EQ(box.Count(), 1);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(exports.empty());
    // Yes: they are replaced.
    box.Reset();
    box.Answer(vb::vbYes);
    run();
    EXPECT_EQ(box.Calls()[0].prompt, question.prompt);
    EXPECT_FALSE(exports.empty());
    for (const std::string& f : c.existing) EXPECT_NE(content(f), "old") << f;
    // With no report file there the run asks nothing.
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find("Report") != std::string::npos) fs::remove(e.path());
    box.Reset();
    run();
    ASSERT_GE(box.Count(), 1);
    EXPECT_EQ(box.Calls()[0].style & vb::vbYesNo, 0) << box.Calls()[0].prompt;
  }
}

// Each writer: a missing folder is created and the current folder kept; a failure shows one
// message under the writer's title and no confirmation.
TEST_F(ReportFlows, WritersCreateFoldersAndReportFailuresOnce) {
  OpenSampleInProcessing();
  Records({"PBT   " + kTensor});
  struct Writer {
    const char* name;
    std::function<void(const std::string& base)> write;
    const char* file;  // what the base is followed by
    std::string success, successTitle, failure, failureTitle;
  };
  const std::vector<Writer> writers = {
      {"text",
       [&](const std::string& b) { ps->Reports().SolutionsToText(b.empty() ? b : b + "_Report.txt", "a\tb", 1); },
       "_Report.txt", "", "", "Error when writing Solution(s) to Text file\r\nError ",
       "Writing solution(s) to Text file"},
      {"html one", [&](const std::string& b) { ps->Reports().SolutionToHTML(b, 1); }, "_Report.html",
       "Solution reported to HTML\r\nOpen the .html file in a web browser", "Reporting solution to HTML file",
       "Error when reporting Solution to HTML\r\nError ", "Reporting solution to HTML file"},
      {"html all", [&](const std::string& b) { ps->Reports().AllSolutionsToHTML(b, 1, 1); }, "_AllSolutions_Report.html",
       "All solutions reported to HTML", "Reporting solutions to HTML file",
       "Error when reporting All solutions to HTML\r\nError ", "Reporting solution to HTML file"},
      {"word one", [&](const std::string& b) { ps->Reports().SolutionToWord(b, 1); }, "_Report.odt",
       "Solution reported to Word", "Reporting solution to Word file",
       "Error when reporting Solution to Word\r\nError ", "Reporting solution to Word file"},
      {"word all", [&](const std::string& b) { ps->Reports().AllSolutionsToWord(b, 1, 1); }, "_AllSolutions_Report.odt",
       "Solution reported to Word", "Reporting solution to Word file",
       "Error when reporting Solution to Word\r\nError ", "Reporting solution to Word file"},
  };
  { std::ofstream blocker(Path("blocker")); }
  const fs::path here = fs::current_path();
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    box.Reset();
    const std::string base = Path(std::string("new ") + w.name + "/deeper/r");
    w.write(base);
    EXPECT_TRUE(fs::exists(base + w.file));
    EXPECT_EQ(fs::current_path(), here);
    if (w.success.empty()) {
      EXPECT_EQ(box.Count(), 0);
    } else {
      ASSERT_EQ(box.Count(), 1);
      EXPECT_EQ(box.Last().prompt, w.success);
      EXPECT_EQ(box.Last().title, w.successTitle);
      EXPECT_EQ(box.Last().style, 0);
    }
    box.Reset();
    w.write(Path("blocker/r"));
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt.substr(0, w.failure.size()), w.failure);
    EXPECT_EQ(box.Last().title, w.failureTitle);
    // An empty base or path writes nothing and says nothing.
    box.Reset();
    w.write("");
    EXPECT_EQ(box.Count(), 0);
  }
}

}  // namespace
}  // namespace datasheet_test
