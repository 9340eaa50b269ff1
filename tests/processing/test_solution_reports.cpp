// The texts of the solution reports: database text, text report, HTML pages and the documents
// of the word-processor reports, checked as golden texts and by their structure.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "fileformats/mTextFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "processing/SolutionReports.h"

using namespace SolutionReports;

namespace {

// Splits a line at its tabs and keeps empty fields, so that untitled columns still count: "a\t\tb"
// gives "a", "", "b", and an empty line gives one empty field. For the last field find returns
// npos, and the oversized length npos - start is clamped by substr to the end of the line.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    f.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return f;
    start = tab + 1;
  }
}

// Works like Fields, with CR LF as the separator. A text that ends in CR LF gives a last empty
// string: "a\r\n" becomes "a" and "". Tests that count lines must allow for it. A lone LF does not
// separate; it stays inside its line.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t p = text.find("\r\n", start);
    lines.push_back(text.substr(start, p - start));
    if (p == std::string::npos) return lines;
    start = p + 2;
  }
}

// Builds the data shared by the page and document tests. The golden texts below repeat these
// values, so a change here has to be made there as well. The label F5 ends up in the picture names
// as "_ROptim-F5".
ReportContext Context(bool wide = false) {
  ReportContext c;
  c.DataFileName = "site.ovx";
  c.Site = {"S1", "12.5", "45.2", "Alps", "Jurassic", "Fold"};
  c.FunctionLabel = "F5";
  c.WideNets = wide;
  c.Date = "17/12/2026";
  return c;
}

// Builds a recorded solution whose method is known only from the tag in front of the colon in
// Parameters. Callers pad the tag to six characters, as in "PBT   ", to match "Dieder" and
// "ROptim". An empty tag leaves Parameters empty, which stands for a solution too short to be
// shown. The number of valid data is text; "0" selects the case without valid data.
SolutionEntry Entry(const std::string& name, const std::string& tag, const std::string& valid = "12") {
  SolutionEntry e;
  e.Name = name;
  e.Parameters = tag.empty() ? "" : tag + ": 10/120  20/220  60/340  0.50  0.30";
  e.Subsets = "1.0, 2.0";
  e.Comment = "late";
  e.ValidData = valid;
  return e;
}

}  // namespace

// ---- Database text -----------------------------------------------------------------------

TEST(SolutionDatabaseText, HeaderLinesNameTheColumnsOfEachMethod) {
  // One header line to check. The flag one selects the titles of the single-solution text, where
  // field 6 reads "Timing" instead of "Comment" and field 9 reads "Method" instead of the method's
  // own name.
  struct Case {
    Method method;
    bool one;
    std::size_t options;
    std::string first, comment, col21, lastOption;
  };
  const Case cases[] = {
      {Method::PBT, false, 5, "PBT", "Comment", "AngDev", "UseHalfConeAngle"},
      {Method::Dieder, false, 7, "Dieder", "Comment", "CD", "ConeAngle"},
      {Method::ROptim, false, 17, "ROptim", "Comment", "Misfit_Val", "UseSS-S"},
      {Method::PBT, true, 5, "Method", "Timing", "AngDev", "UseHalfConeAngle"},
      {Method::ROptim, true, 17, "Method", "Timing", "Misfit_Val", "UseSS-S"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> f = Fields(HeaderLine(c.method, c.one));
    SCOPED_TRACE(c.first + " " + c.comment);
    // The sum follows the layout: 9 general fields (0 to 8), 31 method columns (9 to 39), 7 fields
    // from "n/nt" to "QRt" (40 to 46), then the options from 47. PBT gives 52 fields, Dieder 54
    // and ROptim 64. It is an ASSERT because the fixed indices below would otherwise read past the
    // end of a shorter line.
    ASSERT_EQ(f.size(), 9 + 31 + 7 + c.options);
    EXPECT_EQ(f[0], "SiteID");
    EXPECT_EQ(f[6], c.comment);
    EXPECT_EQ(f[8], "Subsets");
    EXPECT_EQ(f[9], c.first);
    EXPECT_EQ(f[28], "Stress Regime");
    // Method column n sits at field 8 + n, so column 21 is field 29. The same rule puts columns 27
    // to 31 at fields 35 to 39.
    EXPECT_EQ(f[29], c.col21);
    EXPECT_EQ(f[40], "n/nt");
    EXPECT_EQ(f[46], "QRt");
    EXPECT_EQ(f[47], "IDrejected");
    EXPECT_EQ(f.back(), c.lastOption);
  }
  // Option k, counted from 1, sits at field 46 + k. The untitled fifth option of Dieder is
  // therefore field 51, and "FasMJ" follows it as the sixth at 52.
  const std::vector<std::string> d = Fields(HeaderLine(Method::Dieder, false));
  EXPECT_EQ(d[32], "C.Val.");
  EXPECT_EQ(d[35], "");  // columns 27 to 31 untitled
  EXPECT_EQ(d[51], "");  // the untitled option between Smoothing and FasMJ
  EXPECT_EQ(d[52], "FasMJ");
  const std::vector<std::string> r = Fields(HeaderLine(Method::ROptim, false));
  EXPECT_EQ(r[39], "Aver. MohrDist");
  EXPECT_EQ(r[53], "Frict.Angle");
}

TEST(SolutionDatabaseText, AllSolutionsHeaderFollowsTheMarks) {
  const std::string R = HeaderLine(Method::ROptim, false), D = HeaderLine(Method::Dieder, false),
                    P = HeaderLine(Method::PBT, false);
  struct Case {
    MethodMarks marks;
    std::string h;
  };
  // The order is fixed: ROptim, Dieder, PBT. The line break belongs to the Dieder and PBT lines
  // and is written even when nothing stands before them, so a header without ROptim starts with CR
  // LF. Unmarked methods add nothing, and no break follows the last line.
  const Case cases[] = {
      {{true, true, true}, R + "\r\n" + D + "\r\n" + P},
      {{false, true, true}, "\r\n" + D + "\r\n" + P},
      {{false, false, true}, "\r\n" + P},
      {{true, false, false}, R},
      {{false, false, false}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AllSolutionsHeader(c.marks), c.h);

  // The position in the vector is the solution number, and "cur" is solution 0. "Stereo" is none
  // of the three methods with a header line, so it must leave every mark unset.
  const std::vector<SolutionEntry> s = {Entry("cur", "ROptim"), Entry("a", "PBT   "),
                                        Entry("b", "Stereo"), Entry("c", "Dieder"),
                                        Entry("d", "ROptim")};
  struct Range {
    int first, last;
    bool r, d, p;
  };
  // Both ends of a range are included. Range 1-2 meets PBT and Stereo and marks only PBT. A
  // reversed range such as 3-1 marks nothing. Range 4-9 runs past the five entries and has to stop
  // at the last one, which still marks ROptim.
  const Range ranges[] = {{1, 4, true, true, true}, {1, 2, false, false, true},
                          {2, 2, false, false, false}, {3, 1, false, false, false},
                          {0, 0, true, false, false}, {4, 9, true, false, false}};
  for (const Range& r : ranges) {
    const MethodMarks m = MarksOfRange(s, r.first, r.last);
    EXPECT_EQ(m.ROptim, r.r) << r.first << "-" << r.last;
    EXPECT_EQ(m.Dieder, r.d) << r.first << "-" << r.last;
    EXPECT_EQ(m.PBT, r.p) << r.first << "-" << r.last;
  }
}

TEST(SolutionDatabaseText, ResultLinesOfARange) {
  struct Case {
    int first, last;
    std::string d;
  };
  const Case cases[] = {
      {1, 3, "L1\r\nL2\r\nL3"},
      {3, 4, "\r\nL3\r\nL4"},
      {0, 2, "\r\nL0\r\nL1\r\nL2"},  // solution 0's line is kept
      {2, 1, ""},
  };
  for (const Case& c : cases) {
    std::string d;
    for (int i = c.first; i <= c.last; ++i) AppendResultLine(d, i, "L" + std::to_string(i));
    EXPECT_EQ(d, c.d) << c.first;
  }
  // Header and results are joined by one CR LF whatever they contain. Two empty parts still give a
  // line break, and results that bring their own leading break leave a blank line below the
  // header.
  EXPECT_EQ(AllSolutionsText("", ""), "\r\n");
  EXPECT_EQ(AllSolutionsText("H", "\r\nL3"), "H\r\n\r\nL3");
}

// The three results are passed in the order PBT, Dieder, ROptim, each placed under its own header
// line. A blank line opens the text and another follows the PBT result, but none stands between
// Dieder and ROptim. The text does not end in CR LF, otherwise the split would give a ninth, empty
// string.
TEST(SolutionDatabaseText, OneSolutionTextHasEightLines) {
  const std::vector<std::string> l = CrLfLines(OneSolutionText("p", "d", "r"));
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], HeaderLine(Method::PBT, true));
  EXPECT_EQ(l[2], "p");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], HeaderLine(Method::Dieder, true));
  EXPECT_EQ(l[5], "d");
  EXPECT_EQ(l[6], HeaderLine(Method::ROptim, true));
  EXPECT_EQ(l[7], "r");
}

// ---- Text report -------------------------------------------------------------------------

TEST(SolutionTextReport, LinesForAllSolutionsAndForOne) {
  // Solution is left at its default at first, which selects the report for all recorded solutions.
  // The second half of the test reuses the same input with a solution number set.
  TextReportInput in;
  in.DataFileName = "site.ovx";
  in.Date = "15/12/2026";
  in.Site = {"S1", "", "", "Alps", "Jur", "Fold"};
  in.Text = "H\r\nL1";
  EXPECT_EQ(TextReport(in),
            "File: site.ovx\t\tDate of creation :15/12/2026\r\n"
            "Report for all recorded solutions\r\n"
            "\r\n"
            "Site Location:       \tAlps\r\n"
            "Site Stratigraphy:   \tJur\r\n"
            "Site Structure:      \tFold\r\n"
            "\r\n"
            "H\r\nL1\r\n");
  // Number 0 is a real solution, the current one, and must not be taken for "no solution chosen".
  // This form adds the lines for subsets and description from Entry, which the report for all
  // solutions leaves out.
  in.Solution = 0;
  in.Entry = Entry("Current", "PBT   ");
  // The longitude already carries its unit, so the report must not add a second one. In the byte
  // check at the end the literal is split after \xB0, because the following E would otherwise be
  // read as one more hex digit of the escape.
  in.Site.Long = "12°E";
  const std::vector<std::string> l = CrLfLines(TextReport(in));
  // Twelve strings: the file line, the title, a blank, three site lines, two solution lines, a
  // blank, the two lines of Text and the empty string after the closing CR LF.
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(l[1], "Report for solution-0: Current");
  EXPECT_EQ(l[3], "Site Location:       \t12°E Alps");
  EXPECT_EQ(l[6], "Subsets Used:        \t1.0, 2.0");
  EXPECT_EQ(l[7], "Solution Description:\tlate");
  EXPECT_EQ(l[8], "");
  EXPECT_EQ(l[11], "");  // the text's own CR LF closes the file
  // The degree sign stays UTF-8: the report is written as its page, in UTF-8.
  EXPECT_NE(TextReport(in).find("12\xC2\xB0" "E Alps"), std::string::npos);
}

// ---- HTML page of one solution -----------------------------------------------------------

TEST(SolutionHtmlPage, GoldenPage) {
  SolutionEntry s = Entry("Extension", "PBT   ");
  // The picture base has a directory and characters that are special in a URL. The page must refer
  // to its pictures by file name alone, since they lie beside it, with the space written as %20
  // and # as %23: "/r/dir #1/site_3_Ext #1" becomes "site_3_Ext%20%231". The pictures that are not
  // nets are 1.33 times as wide as high: 250 gives 332.5 and 160 gives 212.8.
  const std::string page = SolutionHtmlPage(Context(), 3, s, "/r/dir #1/site_3_Ext #1");
  const std::vector<std::string> expected = {
      "<!DOCTYPE html>",
      "<html>",
      "<head>",
      "<meta charset=\"utf-8\">",
      "<title>HTML Tables</title>",
      "<meta name=\"keywords\" content=\"Win - Orvane, Solution \"/>",
      "<meta name=\"description\" content=\"Detailed solution report for file: site.ovx\"/>",
      "<meta name=\"revised\" content=\"Win - Orvane, 17/12/2026\" />",
      "<meta name=\"author\" content=\"Generated by Orvane program of Halden Varrick\" />",
      "</head>",
      "<body>",
      "<font size=\"4\">",
      "<b>",
      "<P align = \"center\">",
      "  File: site.ovx",
      "<br>",
      "  Detailed report for solution-3: Extension",
      "</p>",
      "</b>",
      "<table border=\"0\">",
      "  <tr>",
      "    <td align = \"Left\" width = \"200\">",
      "    Site Location:",
      "    </td>",
      "    <td align = \"Left\"  width = \"600\">",
      "        12.5°E  /  45.2°N Alps",
      "    </td>",
      "</tr>",
      "<tr>",
      "    <td align = \"Left\">",
      "    Site stratigraphy:",
      "    </td>",
      "    <td align = \"Left\">",
      "        Jurassic",
      "    </td>",
      "</tr>",
      "<tr>",
      "    <td align = \"Left\">",
      "   Site Structure:",
      "    </td>",
      "    <td align = \"Left\">",
      "        Fold",
      "    </td>",
      "</tr>",
      "<tr>",
      "    <td align = \"Left\">",
      "    Subsets Used:",
      "    </td>",
      "    <td align = \"Left\">",
      "        1.0, 2.0",
      "   </td>",
      "</tr>",
      "<tr>",
      "    <td align = \"Left\">",
      "    Solution Description:",
      "    </td>",
      "    <td align = \"Left\">",
      "        late",
      "    </td>",
      "</tr>",
      "</table>",
      "<br>",
      "<table border=\"1\" width = \"700\">",
      "  <tr>",
      "    <td align = \"center\">",
      "      <a>",
      "        <img src=\"site_3_Ext%20%231_PBT.svg\"  width = \"250\"  height = \"250\" border=\"0\"/>",
      "      </a>",
      "    </td>",
      "    <td align = \"center\">",
      "      <a>",
      "        <img src=\"site_3_Ext%20%231_Dieder.svg\"  width = \"250\"  height = \"250\" border=\"0\"/>",
      "      </a>",
      "    </td>",
      "</tr>",
      "<tr>",
      "    <td align = \"center\">",
      "      <a>",
      "        <img src=\"site_3_Ext%20%231_ROptim-F5.svg\"  width = \"250\"  height = \"250\" border=\"0\"/>",
      "      </a>",
      "    </td>",
      "    <td align = \"center\">",
      "    <a>",
      "      <img src=\"site_3_Ext%20%231_ROptim-F5_Mohr.svg\"  width = \"332.5\"  height = \"250\" border=\"0\"/>",
      "    </a>",
      "    </td>",
      "</tr>",
      "<tr>",
      "    <td align = \"center\">",
      "      <a>",
      "        <img src=\"site_3_Ext%20%231_ROptim-F5_S1-Stability.svg\"  width = \"212.8\"  height = \"160\" border=\"0\"/>",
      "      </a>",
      "    </td>",
      "      <td align = \"center\">",
      "      <a>",
      "        <img src=\"site_3_Ext%20%231_ROptim-F5_S2-Stability.svg\"  width = \"212.8\"  height = \"160\" border=\"0\"/>",
      "      </a>",
      "    </td>",
      "</tr>",
      "<tr>",
      "    <td align = \"center\">",
      "      <a>",
      "        <img src=\"site_3_Ext%20%231_ROptim-F5_S3-Stability.svg\"  width = \"212.8\"  height = \"160\" border=\"0\"/>",
      "      </a>",
      "    </td>",
      "    <td align = \"center\">",
      "      <a>",
      "        <img src=\"site_3_Ext%20%231_ROptim-F5_R-Stability.svg\"  width = \"212.8\"  height = \"160\" border=\"0\"/>",
      "      </a>",
      "    </td>",
      "</tr>",
      "</table>",
      "<br>",
      "</font>",
      "</body>",
      "</html>",
  };
  // The closing CR LF is checked and then cut off, so that splitting does not add an empty last
  // line to the count.
  ASSERT_EQ(page.substr(page.size() - 2), "\r\n");
  const std::vector<std::string> lines = CrLfLines(page.substr(0, page.size() - 2));
  // The loop below runs over the golden lines and uses their index on the page. When the page
  // gains or loses a line, change the table and this count together.
  ASSERT_EQ(lines.size(), 116u);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(SolutionHtmlPage, WideNetsEscapedTextsAndAnyDecimalSign) {
  // A comma as decimal sign must not reach the page: sizes such as 332.5 are HTML numbers and need
  // the point whatever the user's setting. The separator is in force until the end of the test,
  // while the page is built.
  ScopedDecimalSeparator comma(",");
  ReportContext c = Context(true);
  c.DataFileName = "a&b.ovx";
  c.Site.Location = "<Alps>";
  // The name needs escaping for <, >, & and the quote when shown as text. The picture base is a
  // separate argument that goes into a URL, so its & appears there as %26 and not as &amp;.
  SolutionEntry s = Entry("A<B & \"q\"", "");
  s.Comment = "x > y";
  const std::string page = SolutionHtmlPage(c, 0, s, "site_0_A_B & _q_");
  EXPECT_NE(page.find("Detailed report for solution-0: A&lt;B &amp; &quot;q&quot;\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("file: a&amp;b.ovx\"/>"), std::string::npos);
  EXPECT_NE(page.find("°N &lt;Alps&gt;\r\n"), std::string::npos);
  EXPECT_NE(page.find("        x &gt; y\r\n"), std::string::npos);
  EXPECT_NE(page.find("src=\"site_0_A_B%20%26%20_q__PBT.svg\""), std::string::npos);
  // Every image line: nets 332.5 wide, Mohr 332.5, curves 212.8; no comma anywhere in a number.
  const std::regex img("width = \"([^\"]*)\"  height = \"([^\"]*)\"");
  std::vector<std::string> widths;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), img); it != std::sregex_iterator(); ++it)
    widths.push_back((*it)[1].str() + "x" + (*it)[2].str());
  // With wide nets all three nets take the Mohr diagram's size, 332.5 by 250, so the first four
  // pictures are equal. The four stability curves keep 212.8 by 160. The pairs read width first,
  // unlike those of PictureList.
  EXPECT_EQ(widths, (std::vector<std::string>{"332.5x250", "332.5x250", "332.5x250", "332.5x250",
                                              "212.8x160", "212.8x160", "212.8x160", "212.8x160"}));
}

// ---- HTML page of all solutions ----------------------------------------------------------

namespace {

// Solutions 0 to 10: 1 P-B-T, 2 another method (carries "_PBT"), 3 too short to be shown,
// 4 right dihedron, 5 optimisation, then alternating methods.
std::vector<SolutionEntry> Recorded() {
  // The position is the solution number. "Stereo", "Rose  " and "Stat  " have no picture suffix of
  // their own and take over the one last used, so the expected file names depend on the order of
  // these entries and on where a range begins.
  return {Entry("cur", "ROptim"), Entry("one", "PBT   "), Entry("two", "Stereo"),
          Entry("three", ""),     Entry("four", "Dieder"), Entry("five", "ROptim"),
          Entry("six", "Rose  "), Entry("seven", "PBT   "), Entry("eight", "Dieder"),
          Entry("nine", "Stat  "), Entry("ten", "ROptim")};
}

// The countable features of an all-solutions page, filled by Shape, so that many ranges can be
// checked without a golden text for each.
struct PageShape {
  std::vector<std::string> headers;
  std::vector<int> rowsPerPage;
  std::vector<std::string> cells;  // "k: name" of every cell in order
  std::vector<std::string> nets;   // net pictures in order
  // Opening and closing font tags are counted apart, so that a page that leaves its font open
  // shows up as a difference. Stress symbols are only counted and do not appear among the nets.
  int fonts = 0, fontsClosed = 0, symbols = 0;
};

// Goes through the page line by line and recognises its parts by their exact markup, indentation
// included. If the page writer changes a space in these lines, the shape comes out empty or wrong
// although the page may look the same.
PageShape Shape(const std::string& page) {
  PageShape s;
  const std::vector<std::string> lines = CrLfLines(page);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.find("Synthetic Report") != std::string::npos) s.headers.push_back(l);
    // The bordered table holds the solutions and occurs once per page of the report, so each one
    // starts a new row counter.
    if (l == "<table border=\"1\" width = \"700\">") s.rowsPerPage.push_back(0);
    // The site table also opens with an indented row. On the first page the empty list excludes
    // it; on later pages a counter already exists, and only the look at the previous line keeps
    // that row from being added to the page before. The other site rows are not indented and never
    // match. The empty test also comes first so that lines[i - 1] is not read at i = 0.
    if (l == "  <tr>" && !s.rowsPerPage.empty() && lines[i - 1] != "<table border=\"0\">")
      ++s.rowsPerPage.back();
    // A caption is a line indented by eight spaces that contains " valid data)". The part from
    // column 8 up to " (" is kept: "        2: two (12 valid data)" gives "2: two".
    if (l.rfind("        ", 0) == 0 && l.find(" valid data)") != std::string::npos)
      s.cells.push_back(l.substr(8, l.find(" (") - 8));
    if (l.find("<img") != std::string::npos) {
      const std::size_t a = l.find("src=\"") + 5;
      const std::string src = l.substr(a, l.find('"', a) - a);
      if (src.find("_StressSymbol") != std::string::npos) ++s.symbols;
      else s.nets.push_back(src);
    }
    if (l == "<font size=\"4\">") ++s.fonts;
    if (l == "</font>") ++s.fontsClosed;
  }
  return s;
}

}  // namespace

TEST(AllSolutionsHtmlPage, RangesGiveTheirPagesRowsAndCells) {
  struct Case {
    int first, last;
    std::vector<std::string> headers;
    std::vector<int> rows;
    int cells;
  };
  // A page takes six solutions, counted from the start of the range and not from solution 1: range
  // 3-10 splits into 3-8 and 9-10. Two cells share a row, so five solutions need three rows and a
  // single one needs one. When a second page follows, the first header is indented by two spaces;
  // the last header is not.
  const Case cases[] = {
      {1, 1, {"Synthetic Report for solution 10"}, {1}, 1},
      {1, 6, {"Synthetic Report for solutions 1 to 6"}, {3}, 6},
      {1, 7, {"  Synthetic Report for solutions 1 to 6", "Synthetic Report for solutions 7 to 7"}, {3, 1}, 7},
      {3, 7, {"Synthetic Report for solutions 3 to 7"}, {3}, 5},
      {3, 10, {"  Synthetic Report for solutions 3 to 8", "Synthetic Report for solutions 9 to 10"}, {3, 1}, 8},
      {5, 4, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    std::vector<int> progress;
    const std::string page = AllSolutionsHtmlPage(Context(), c.first, c.last, 10, Recorded(),
                                                  "/d/site", [&](int k) { progress.push_back(k); });
    const PageShape s = Shape(page);
    EXPECT_EQ(s.headers, c.headers);
    EXPECT_EQ(s.rowsPerPage, c.rows);
    ASSERT_EQ(s.cells.size(), static_cast<std::size_t>(c.cells));
    // The progress callback runs once per cell with the solution's number, also for solution 3,
    // which has a caption but no picture.
    ASSERT_EQ(progress.size(), s.cells.size());
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
      EXPECT_EQ(progress[i], c.first + static_cast<int>(i));
      EXPECT_EQ(s.cells[i].substr(0, s.cells[i].find(':')), std::to_string(progress[i]));
    }
    EXPECT_EQ(s.fonts, s.fontsClosed);  // every page closes its own font
    EXPECT_EQ(s.fonts, static_cast<int>(c.rows.size()));
    // The two closing lines with their CR LF are 18 characters long. They must end the whole text
    // once, also for the empty range.
    EXPECT_EQ(page.substr(page.size() - 18), "</body>\r\n</html>\r\n");
  }
}

TEST(AllSolutionsHtmlPage, GoldenCellsCarryTheMethodSuffix) {
  // The range starts at solution 2, whose method has no suffix and which has no predecessor within
  // the range. Its picture is therefore "site_Solution-2.svg" with no suffix at all, while the
  // range from 1 further down gives it "_PBT". Solution 3 shows a caption alone, and the odd last
  // row has only one cell.
  const std::string page = AllSolutionsHtmlPage(Context(), 2, 4, 10, Recorded(), "/d/site");
  const std::string expected =
      "<font size=\"4\">\r\n"
      "<P align = \"center\">\r\n"
      "<b>\r\n"
      "  File: site.ovx\r\n"
      "  <br>\r\n"
      "Synthetic Report for solutions 2 to 4\r\n"
      "</b>\r\n"
      "</p>\r\n"
      "<table border=\"0\">\r\n"
      "  <tr>\r\n"
      "    <td align = \"Left\" width = \"200\">\r\n"
      "    Site Location:\r\n"
      "    </td>\r\n"
      "    <td align = \"Left\"  width = \"600\">\r\n"
      "        12.5°E  /  45.2°N Alps\r\n"
      "    </td>\r\n"
      "</tr>\r\n"
      "<tr>\r\n"
      "    <td align = \"Left\">\r\n"
      "    Site stratigraphy:\r\n"
      "    </td>\r\n"
      "    <td align = \"Left\">\r\n"
      "        Jurassic\r\n"
      "    </td>\r\n"
      "</tr>\r\n"
      "<tr>\r\n"
      "    <td align = \"Left\">\r\n"
      "   Site Structure:\r\n"
      "    </td>\r\n"
      "    <td align = \"Left\">\r\n"
      "        Fold\r\n"
      "    </td>\r\n"
      "</tr>\r\n"
      "</table>\r\n"
      "<br>\r\n"
      "<table border=\"1\" width = \"700\">\r\n"
      "  <tr>\r\n"
      "    <td align = \"center\">\r\n"
      "      <a>\r\n"
      "        2: two (12 valid data)\r\n"
      "        <img src=\"site_Solution-2.svg\"  width = \"250\"  height = \"250\" border=\"0\"/>\r\n"
      "        <img src=\"site_Solution-2_StressSymbol.svg\"  width = \"50\"  height = \"50\" border=\"0\"/>\r\n"
      "      </a>\r\n"
      "    </td>\r\n"
      "    <td align = \"center\">\r\n"
      "      <a>\r\n"
      "        3: three (12 valid data)\r\n"
      "      </a>\r\n"
      "    </td>\r\n"
      "</tr>\r\n"
      "  <tr>\r\n"
      "    <td align = \"center\">\r\n"
      "      <a>\r\n"
      "        4: four (12 valid data)\r\n"
      "        <img src=\"site_Solution-4_Dieder.svg\"  width = \"250\"  height = \"250\" border=\"0\"/>\r\n"
      "        <img src=\"site_Solution-4_Dieder_StressSymbol.svg\"  width = \"50\"  height = \"50\" border=\"0\"/>\r\n"
      "      </a>\r\n"
      "    </td>\r\n"
      "</tr>\r\n"
      "</table>\r\n"
      "    <br>\r\n"
      "</font>\r\n"
      "</body>\r\n"
      "</html>\r\n";
  // The eight characters of the body line are skipped, so the golden text starts right behind it.
  // The head is compared with that of a single-solution page, which shows that number, name and
  // picture base do not enter it.
  const std::size_t body = page.find("<body>\r\n");
  ASSERT_NE(body, std::string::npos);
  EXPECT_EQ(page.substr(body + 8), expected);
  EXPECT_EQ(page.substr(0, body), SolutionHtmlPage(Context(), 1, Entry("x", ""), "b").substr(0, body));

  // M carries over another method's solution; the optimisation suffix takes the label in force.
  const PageShape s = Shape(AllSolutionsHtmlPage(Context(), 1, 10, 10, Recorded(), "site"));
  // Solution 2 carries _PBT from 1, solution 6 carries _ROptim-F5 from 5, and solution 9 carries
  // _Dieder from 8. Solution 3 is missing, which leaves nine nets for ten solutions, each with its
  // stress symbol.
  EXPECT_EQ(s.nets, (std::vector<std::string>{
                        "site_Solution-1_PBT.svg", "site_Solution-2_PBT.svg",
                        "site_Solution-4_Dieder.svg", "site_Solution-5_ROptim-F5.svg",
                        "site_Solution-6_ROptim-F5.svg", "site_Solution-7_PBT.svg",
                        "site_Solution-8_Dieder.svg", "site_Solution-9_Dieder.svg",
                        "site_Solution-10_ROptim-F5.svg"}));
  EXPECT_EQ(s.symbols, 9);
  // Wide nets take the place of the small symbols: none is written in this mode.
  const PageShape wide = Shape(AllSolutionsHtmlPage(Context(true), 1, 10, 10, Recorded(), "site"));
  EXPECT_EQ(wide.symbols, 0);
  EXPECT_NE(AllSolutionsHtmlPage(Context(true), 1, 1, 1, Recorded(), "site")
                .find("width = \"332.5\"  height = \"250\""),
            std::string::npos);
}

// A reversed range is valid input. It must give a complete HTML text with no title, site table or
// font tag, not a page with an empty table.
TEST(AllSolutionsHtmlPage, EmptyRangeClosesTheBodyOnly) {
  const std::string page = AllSolutionsHtmlPage(Context(), 5, 4, 10, Recorded(), "site");
  EXPECT_EQ(page.substr(page.find("<body>")), "<body>\r\n</body>\r\n</html>\r\n");
}

// ---- Word-processor documents ------------------------------------------------------------

namespace {

// Lists the body of a document as plain strings in order, with "[table]" for a table, so that one
// comparison covers both the wording and the place of the table.
std::vector<std::string> Texts(const OdtWriter::Document& d) {
  std::vector<std::string> t;
  for (const auto& b : d.Body)
    if (const auto* p = std::get_if<OdtWriter::Paragraph>(&b)) t.push_back(p->Text);
    else t.push_back("[table]");
  return t;
}

// Joins the pictures of a cell into one string, height before width, each closed by a semicolon.
// Pictures are run together across paragraphs, so the string does not show which of them share a
// line. The stream drops trailing zeros: 158 stays "158" and 210.14 keeps its decimals.
std::string PictureList(const std::vector<OdtWriter::Paragraph>& cell) {
  std::string s;
  for (const auto& p : cell)
    for (const auto& pic : p.Pictures) {
      std::ostringstream o;
      o << pic.Path << " " << pic.HeightPt << "x" << pic.WidthPt << ";";
      s += o.str();
    }
  return s;
}

}  // namespace

TEST(SolutionWordDocument, LinesAndTableOfEightPictures) {
  ReportContext c = Context();
  // Without coordinates the location line must hold the area alone, with no unit or slash left
  // over.
  c.Site.Long = c.Site.Lat = "";
  const OdtWriter::Document d = SolutionWordDocument(c, 0, Entry("Cur", "PBT   "), "/d/s_0_Cur");
  EXPECT_EQ(Texts(d), (std::vector<std::string>{
                          "File: site.ovx", "Detailed report for solution-0: Cur", "",
                          "Site Location:       \tAlps", "Site Stratigraphy:   \tJurassic",
                          "Site Structure:      \tFold", "Subsets Used:        \t1.0, 2.0",
                          "Solution Description:\tlate", "", "[table]"}));
  EXPECT_EQ(std::get<OdtWriter::Paragraph>(d.Body[2]).Alignment, OdtWriter::Align::Center);
  EXPECT_EQ(std::get<OdtWriter::Paragraph>(d.Body[3]).Alignment, OdtWriter::Align::Left);
  const auto& t = std::get<OdtWriter::Table>(d.Body.back());
  ASSERT_EQ(t.Rows, 4);
  ASSERT_EQ(t.Columns, 2);
  // The same eight pictures in the same order as on the HTML page, but as .bmp files with the full
  // path, because the document is built from the files themselves and does not link to names
  // beside it.
  const std::vector<std::string> expected = {
      "/d/s_0_Cur_PBT.bmp 158x158;", "/d/s_0_Cur_Dieder.bmp 158x158;",
      "/d/s_0_Cur_ROptim-F5.bmp 158x158;", "/d/s_0_Cur_ROptim-F5_Mohr.bmp 158x212;",
      "/d/s_0_Cur_ROptim-F5_S1-Stability.bmp 115x157;", "/d/s_0_Cur_ROptim-F5_S2-Stability.bmp 115x157;",
      "/d/s_0_Cur_ROptim-F5_S3-Stability.bmp 115x157;", "/d/s_0_Cur_ROptim-F5_R-Stability.bmp 115x157;"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(PictureList(t.Cells[i]), expected[i]) << i;

  // The document is kept in a variable because the table below is a reference into it; with a
  // temporary the reference would dangle.
  const OdtWriter::Document wideDoc = SolutionWordDocument(Context(true), 0, Entry("Cur", ""), "b");
  const auto& wide = std::get<OdtWriter::Table>(wideDoc.Body.back());
  // A wide net is 1.33 times its height: 158 x 1.33 = 210.14. The Mohr diagram has its own fixed
  // width of 212 and does not change with the mode.
  EXPECT_EQ(PictureList(wide.Cells[1]), "b_Dieder.bmp 158x210.14;");
  EXPECT_EQ(PictureList(wide.Cells[3]), "b_ROptim-F5_Mohr.bmp 158x212;");
}

TEST(AllSolutionsWordDocument, GroupsOfSixWithPageBreaks) {
  struct Case {
    int first, last;
    std::vector<std::string> headers;
    std::vector<int> rows;
  };
  // The grouping is that of the HTML page, six solutions counted from the start of the range, but
  // no header is indented here. The test for "Synthetic" at position 0 depends on that.
  const Case cases[] = {
      {1, 1, {"Synthetic Report for solution 10"}, {1}},
      {1, 7, {"Synthetic Report for solutions 1 to 6", "Synthetic Report for solutions 7 to 7"}, {3, 1}},
      {3, 8, {"Synthetic Report for solutions 3 to 8"}, {3}},
      {3, 10, {"Synthetic Report for solutions 3 to 8", "Synthetic Report for solutions 9 to 10"}, {3, 1}},
      {5, 4, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    const OdtWriter::Document d = AllSolutionsWordDocument(Context(), c.first, c.last, 10, Recorded(), "/d/s");
    std::vector<std::string> headers;
    std::vector<int> rows;
    int breaks = 0;
    for (std::size_t i = 0; i < d.Body.size(); ++i) {
      if (const auto* p = std::get_if<OdtWriter::Paragraph>(&d.Body[i])) {
        if (p->Text.find("Synthetic") == 0) headers.push_back(p->Text);
        // The break belongs to the first paragraph of the next group, the file line, so no empty
        // paragraph is needed to carry it.
        if (p->PageBreakBefore) {
          ++breaks;
          EXPECT_EQ(p->Text, "File: site.ovx");
        }
      } else {
        rows.push_back(std::get<OdtWriter::Table>(d.Body[i]).Rows);
      }
    }
    EXPECT_EQ(headers, c.headers);
    EXPECT_EQ(rows, c.rows);
    // There is one break fewer than there are groups. The empty range would give 0 - 1 = -1, hence
    // the lower limit of 0.
    EXPECT_EQ(breaks, std::max(0, static_cast<int>(c.rows.size()) - 1));
  }

  // Cells: caption, then the net and the stress symbol on one line; a short solution keeps
  // the symbol under the carried suffix; the unused last cell stays empty.
  const OdtWriter::Document d = AllSolutionsWordDocument(Context(), 1, 3, 10, Recorded(), "/d/s");
  const auto& t = std::get<OdtWriter::Table>(d.Body.back());
  ASSERT_EQ(t.Cells.size(), 4u);
  EXPECT_EQ(t.Cells[0][0].Text, "1: one (12 valid data)");
  EXPECT_EQ(PictureList(t.Cells[0]), "/d/s_Solution-1_PBT.bmp 158x158;/d/s_Solution-1_PBT_StressSymbol.bmp 50x50;");
  EXPECT_EQ(PictureList(t.Cells[1]), "/d/s_Solution-2_PBT.bmp 158x158;/d/s_Solution-2_PBT_StressSymbol.bmp 50x50;");
  EXPECT_EQ(PictureList(t.Cells[2]), "/d/s_Solution-3_PBT_StressSymbol.bmp 50x50;");
  EXPECT_TRUE(t.Cells[3].empty());
  const OdtWriter::Document wideDoc = AllSolutionsWordDocument(Context(true), 1, 2, 10, Recorded(), "s");
  const auto& w = std::get<OdtWriter::Table>(wideDoc.Body.back());
  // With wide nets the cell holds the net alone, as on the HTML page.
  EXPECT_EQ(PictureList(w.Cells[0]), "s_Solution-1_PBT.bmp 158x210.14;");
}

// A solution whose subsets hold no valid datum when the replay applies it is named as having
// none, with no picture; the solutions around it keep theirs and the picture suffix they carry.
TEST(AllSolutionsReports, ASolutionWithoutValidDataHasNoPicture) {
  // Solution 1 has a proper PBT tag and differs from solution 2 in its count "0", so a missing
  // picture can only come from the count and not from short parameters. Solution 3 has no suffix
  // of its own and must still receive _PBT.
  const std::vector<SolutionEntry> solutions = {Entry("cur", "ROptim"), Entry("A1", "PBT   ", "0"),
                                                Entry("B", "PBT   "), Entry("C", "Stereo")};
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide nets" : "square nets");
    const std::string page = AllSolutionsHtmlPage(Context(wide), 1, 3, 3, solutions, "/d/s");
    // The caption must be followed directly by the closing tag of the cell's link, which leaves no
    // room for a picture between them.
    EXPECT_NE(page.find("        1: A1 (no valid data)\r\n      </a>\r\n"), std::string::npos) << page;
    // The search covers net and symbol alike. It is unambiguous because the range ends at 3, so no
    // name such as "_Solution-10" can occur.
    EXPECT_EQ(page.find("_Solution-1"), std::string::npos) << "a picture of the empty solution";
    EXPECT_NE(page.find("        2: B (12 valid data)\r\n        <img src=\"s_Solution-2_PBT.svg\""), std::string::npos);
    EXPECT_NE(page.find("s_Solution-3_PBT.svg"), std::string::npos);

    const OdtWriter::Document d = AllSolutionsWordDocument(Context(wide), 1, 3, 3, solutions, "/d/s");
    const auto& t = std::get<OdtWriter::Table>(d.Body.back());
    ASSERT_EQ(t.Cells.size(), 4u);
    EXPECT_EQ(t.Cells[0][0].Text, "1: A1 (no valid data)");
    EXPECT_EQ(PictureList(t.Cells[0]), "");
    EXPECT_EQ(t.Cells[1][0].Text, "2: B (12 valid data)");
    EXPECT_NE(PictureList(t.Cells[1]), "");
  }
}

// The site location shows the coordinates and the area typed, each unit only beside its value.
TEST(SolutionReportsSite, LocationLeavesOutWhatWasNotTyped) {
  // The three typed values and the two expected forms: text for the text report, word for the
  // word-processor document and the HTML page.
  struct Case {
    const char *lon, *lat, *area, *text, *word;
  };
  // The two forms differ only when both coordinates are given: a space joins them in the text
  // report, "  /  " in the other two. A unit typed by the user is not doubled, and a unit without
  // a number, such as "°E", counts as nothing typed.
  const Case cases[] = {
      {"", "", "", "", ""},
      {"", "", "Alps", "Alps", "Alps"},
      {"12.5", "", "Alps", "12.5°E Alps", "12.5°E Alps"},
      {"", "45.2", "", "45.2°N", "45.2°N"},
      {"12.5", "45.2", "Alps", "12.5°E 45.2°N Alps", "12.5°E  /  45.2°N Alps"},
      {"12°E", "45°N", "", "12°E 45°N", "12°E  /  45°N"},
      {"°E", "°N", "Alps", "Alps", "Alps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lon) + "|" + c.lat + "|" + c.area);
    TextReportInput in;
    in.DataFileName = "site.ovx";
    in.Site = {"S1", c.lon, c.lat, c.area, "Jur", "Fold"};
    // The site location is the fourth line, after file line, title and blank. With nothing typed
    // the label and its tab remain and the rest is empty.
    EXPECT_EQ(CrLfLines(TextReport(in))[3], std::string("Site Location:       \t") + c.text);
    ReportContext ctx = Context();
    ctx.Site = in.Site;
    const OdtWriter::Document d = SolutionWordDocument(ctx, 0, Entry("Cur", "PBT   "), "/d/s_0_Cur");
    EXPECT_EQ(std::get<OdtWriter::Paragraph>(d.Body[3]).Text, std::string("Site Location:       \t") + c.word);
    const std::string page = SolutionHtmlPage(ctx, 0, Entry("Cur", "PBT   "), "/d/s_0_Cur");
    // The search string includes the tag of the 600 wide cell and the closing CR LF, so the
    // location must be the whole content of that line. An empty location leaves the eight spaces
    // of indentation alone.
    EXPECT_NE(page.find("    <td align = \"Left\"  width = \"600\">\r\n        " + std::string(c.word) + "\r\n"),
              std::string::npos);
  }
}
