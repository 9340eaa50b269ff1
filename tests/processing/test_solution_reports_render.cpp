// The report pages and documents as their readers show them: a strict HTML5 parse, a headless
// browser's screenshot of a page with its pictures, and the word-processor documents converted
// to PDF by a headless office suite (one run for every document) and rendered to pixels.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fileformats/OdtWriter.h"
#include "fileformats/mTextFile.h"
#include "processing/ReportReaders.h"
#include "processing/SolutionReports.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace SolutionReports;
using namespace report_readers;

namespace {

// A 24-bit BMP of one colour.
std::string Bmp(int w, int h, Rgb c) {
  // Each BMP row is padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in
  // 16, while 40 pixels fill 120 and need no padding.
  const int row = (w * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + row * h;
  std::string b(size, '\0');
  auto put32 = [&b](int at, std::uint32_t v) {
    // BMP numbers are little-endian, so the lowest byte goes first whatever the byte order of the
    // machine.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  // Pixels start at byte 54, after the 14-byte file header and the 40-byte info header. Fields not
  // set here keep the zero the string was filled with, which for the compression field means
  // uncompressed.
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  b[26] = 1;
  b[28] = 24;
  put32(34, row * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples are stored blue, green, red. A positive height means the rows run from the bottom
      // up, which makes no difference to a picture of one colour.
      const int at = 54 + y * row + x * 3;
      b[at] = static_cast<char>(c.b);
      b[at + 1] = static_cast<char>(c.g);
      b[at + 2] = static_cast<char>(c.r);
    }
  return b;
}

std::string Svg(Rgb c) {
  // Eight characters hold the hash sign, six hex digits and the terminating zero, which is enough
  // while each component stays within 0 to 255.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
                     "viewBox=\"0 0 100 100\"><rect width=\"100\" height=\"100\" fill=\"") +
         hex + "\"/></svg>\n";
}

// The colour identifies a picture in the rendered pixels, so no two may come close: every pair
// here differs by at least 70 in some channel, well above the 3 and 10 passed to Find.
const Rgb kColours[8] = {{220, 30, 30},  {30, 160, 40},  {40, 60, 220},  {230, 200, 20},
                         {200, 40, 200}, {20, 200, 210}, {240, 130, 20}, {120, 70, 20}};

ReportContext Context(bool wide) {
  ReportContext c;
  // The ampersand has to survive HTML and document markup; the PDF text check below looks for it
  // unescaped.
  c.DataFileName = "site & co.ovx";
  c.Site = {"S1", "12.5", "45.2", "Alps", "Jurassic", "Fold"};
  c.FunctionLabel = "F5";
  c.WideNets = wide;
  return c;
}

SolutionEntry Entry(const std::string& name, const std::string& tag) {
  SolutionEntry e;
  e.Name = name;
  e.Parameters = tag + ": 10/120  20/220  60/340  0.50  0.30";
  e.Subsets = "1.0";
  e.Comment = "c";
  e.ValidData = "12";
  return e;
}

// The index ties a suffix to its colour in kColours and to its place in the report: even indexes
// are expected on the left, odd ones on the right, and index / 2 is the row.
const char* const kOneSuffixes[8] = {"_PBT",          "_Dieder",       "_ROptim-F5",
                                     "_ROptim-F5_Mohr", "_ROptim-F5_S1-Stability",
                                     "_ROptim-F5_S2-Stability", "_ROptim-F5_S3-Stability",
                                     "_ROptim-F5_R-Stability"};

}  // namespace

TEST(SolutionReportsRendered, HtmlPagesParseStrictly) {
  const fs::path dir = testsupport::MakeTempFolder("orvane-html5-");
  // Element 0 is an extra entry ahead of the list, so solution i stands at index i and the vector
  // holds eight entries for seven solutions.
  std::vector<SolutionEntry> seven = {Entry("cur", "PBT   ")};
  for (int i = 1; i <= 7; ++i) seven.push_back(Entry("s" + std::to_string(i), i % 2 ? "PBT   " : "ROptim"));
  const std::map<std::string, std::string> pages = {
      {"one.html", SolutionHtmlPage(Context(false), 3, Entry("A<B & \"q\"", "PBT   "), dir / "b")},
      {"seven.html", AllSolutionsHtmlPage(Context(false), 1, 7, 7, seven, dir / "b")},
      {"wide.html", AllSolutionsHtmlPage(Context(true), 3, 10, 7, seven, dir / "b")},
      {"empty.html", AllSolutionsHtmlPage(Context(false), 5, 4, 7, seven, dir / "b")}};
  std::vector<fs::path> names;
  for (const auto& [name, text] : pages) {
    WriteFile(dir / name, text);
    names.push_back(dir / name);
  }
  EXPECT_EQ(StrictParseFailures(dir, names), 0);
  // The fault the escaping mends: the name written as it stands fails the same parse.
  std::string raw = pages.at("one.html");
  // 26 is the length of the escaped name, counted with its entities. If the page did not contain
  // that name, find would return npos and replace would throw, so the test cannot pass by
  // comparing an unchanged page.
  raw.replace(raw.find("A&lt;B &amp; &quot;q&quot;"), 26, "A<B & \"q\"");
  WriteFile(dir / "raw.html", raw);
  EXPECT_NE(StrictParseFailures(dir, {dir / "raw.html"}, true), 0);
  fs::remove_all(dir);
}

TEST(SolutionReportsRendered, BrowserShowsThePicturesBesideThePage) {
  // The browser is in the install list (scripts/common.sh): its absence is a failure, not a skip.
  ASSERT_TRUE(fs::exists("/usr/bin/chromium")) << "chromium is not installed";
  const fs::path root = testsupport::MakeTempFolder("orvane-browser-");
  // A space and a hash sign in both folder and file names: unescaped in a link, the hash would
  // start a fragment and the picture would not be found.
  const fs::path dir = root / "dir #1";
  fs::create_directories(dir);
  const std::string base = (dir / "site_3_A #1").string();
  for (int i = 0; i < 8; ++i) WriteFile(base + kOneSuffixes[i] + ".svg", Svg(kColours[i]));
  WriteFile(base + "_Report.html",
            SolutionHtmlPage(Context(false), 3, Entry("A<B & \"q\"", "PBT   "), base));
  const fs::path shot = root / "shot.png";
  // Only the fixed part is percent-encoded, %20 for the space and %23 for the hash; the temporary
  // folder's path is inserted as it is.
  const std::string url = "file://" + root.string() + "/dir%20%231/site_3_A%20%231_Report.html";
  ASSERT_EQ(BrowserScreenshot(root, url, shot), 0) << ReadFile(root / "chromium.log");
  QImage img(QString::fromStdString(shot.string()));
  ASSERT_FALSE(img.isNull());
  Spot spots[8];
  for (int i = 0; i < 8; ++i) {
    spots[i] = Find(img, kColours[i], 3);
    // 2000 pixels is a square of about 45 a side, so a thin trace of the colour is not enough.
    EXPECT_GT(spots[i].count, 2000) << "picture " << kOneSuffixes[i];
  }
  // Two pictures a row, left before right, rows downwards.
  for (int r = 0; r < 4; ++r) {
    EXPECT_LT(spots[2 * r].x, spots[2 * r + 1].x) << r;
    EXPECT_NEAR(spots[2 * r].y, spots[2 * r + 1].y, 10) << r;
    // The first row has no row above it, and 2 * r - 2 would be a negative index.
    if (r) {
      EXPECT_GT(spots[2 * r].y, spots[2 * r - 2].y + 100) << r;
    }
  }
  // The title and site lines above the pictures are drawn as text.
  EXPECT_GT(DarkPixels(img, 0, static_cast<int>(spots[0].y) - 130), 500);
  fs::remove_all(root);
}

TEST(SolutionReportsRendered, OfficeSuiteLaysOutTheDocuments) {
  ASSERT_TRUE(fs::exists("/usr/bin/soffice")) << "soffice is not installed (libreoffice-writer-nogui)";
  const fs::path dir = testsupport::MakeTempFolder("orvane-odt-");
  // One solution: seven of the eight pictures; the Sigma 2 curve is missing.
  const std::string one = (dir / "one").string();
  for (int i = 0; i < 8; ++i)
    if (i != 5) WriteFile(one + kOneSuffixes[i] + ".bmp", Bmp(60, 45, kColours[i]));
  int err = 0;
  std::string error;
  // A fatal check, because the conversion below needs this file; its name also gives the PDF name
  // expected later, one_Report.pdf.
  ASSERT_TRUE(OdtWriter::Write(one + "_Report.odt",
                               SolutionWordDocument(Context(false), 3,
                                                    Entry("A<B & \"q\"", "PBT   "), one),
                               err, error))
      << error;
  // Seven solutions: two pages.
  const std::string all = (dir / "all").string();
  std::vector<SolutionEntry> seven = {Entry("cur", "PBT   ")};
  for (int i = 1; i <= 7; ++i) {
    seven.push_back(Entry("s" + std::to_string(i), "PBT   "));
    // Nets take colours 1 to 7 and every stress symbol takes colour 0, so the two kinds can be
    // counted apart on the page.
    WriteFile(all + "_Solution-" + std::to_string(i) + "_PBT.bmp", Bmp(40, 40, kColours[i]));
    WriteFile(all + "_Solution-" + std::to_string(i) + "_PBT_StressSymbol.bmp", Bmp(20, 20, kColours[0]));
  }
  ASSERT_TRUE(OdtWriter::Write(all + "_AllSolutions_Report.odt",
                               AllSolutionsWordDocument(Context(false), 1, 7, 7, seven, all), err,
                               error))
      << error;

  const fs::path out = dir / "pdf";
  ASSERT_EQ(OfficeToPdf(dir, {one + "_Report.odt", all + "_AllSolutions_Report.odt"}, out), 0)
      << ReadFile(dir / "soffice.log");

  struct Doc {
    std::string pdf;
    int pages;
  };
  for (const Doc& d : {Doc{"one_Report.pdf", 1}, Doc{"all_AllSolutions_Report.pdf", 2}}) {
    const fs::path pdf = out / d.pdf;
    ASSERT_TRUE(fs::exists(pdf)) << ReadFile(dir / "soffice.log");
    ASSERT_EQ(Shell("/usr/bin/pdfinfo " + Quoted(pdf) + " >" + Quoted(dir / "info.txt")), 0);
    const std::string info = ReadFile(dir / "info.txt");
    // The pattern accepts any column padding, and the closing newline keeps an expected 1 from
    // matching 12.
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(d.pages) + "\n"))) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  }

  // The one-solution page: texts, and the pictures in their cells.
  ASSERT_EQ(Shell("/usr/bin/pdftotext -layout " + Quoted(out / "one_Report.pdf") + " " +
                Quoted(dir / "one.txt")),
            0);
  const std::string text = ReadFile(dir / "one.txt");
  EXPECT_NE(text.find("Detailed report for solution-3: A<B & \"q\""), std::string::npos) << text;
  EXPECT_NE(text.find("File: site & co.ovx"), std::string::npos) << text;
  EXPECT_NE(text.find("12.5°E / 45.2°N Alps"), std::string::npos) << text;
  // At 40 dpi the letter page becomes 340 by 440 pixels. pdftoppm adds the page number to the
  // given prefix, hence one-1.png.
  ASSERT_EQ(Shell("/usr/bin/pdftoppm -r 40 -png " + Quoted(out / "one_Report.pdf") + " " +
                Quoted(dir / "one")),
            0);
  QImage page(QString::fromStdString((dir / "one-1.png").string()));
  ASSERT_FALSE(page.isNull());
  Spot spots[8];
  for (int i = 0; i < 8; ++i) spots[i] = Find(page, kColours[i], 10);
  for (int i = 0; i < 8; ++i)
    if (i != 5) {
      EXPECT_GT(spots[i].count, 300) << kOneSuffixes[i];
    }
  // The missing picture's colour must appear nowhere, so no other picture has taken its place.
  EXPECT_EQ(spots[5].count, 0);
  for (int r = 0; r < 4; ++r) {
    // Row 2 has the missing picture on its right (2 * 2 + 1 = 5), so there is nothing to compare
    // its left one with.
    if (2 * r + 1 != 5) {
      EXPECT_LT(spots[2 * r].x + 50, spots[2 * r + 1].x) << r;
      EXPECT_NEAR(spots[2 * r].y, spots[2 * r + 1].y, 5) << r;
    }
    if (r) {
      EXPECT_GT(spots[2 * r].y, spots[2 * r - 2].y + 30) << r;
    }
  }
  // Net 158 points wide at 40 dpi: about 88 pixels; Mohr 212 points: about 118.
  EXPECT_NEAR(spots[0].count, 88 * 88, 400);
  // The bitmaps are all 60 by 45, yet the net is expected square and this one oblong: the size
  // comes from the document, not from the bitmap.
  EXPECT_NEAR(spots[3].count, 88 * 118, 500);

  // The seven solutions: six on the first page, the seventh alone on the second.
  ASSERT_EQ(Shell("/usr/bin/pdftoppm -r 40 -png " + Quoted(out / "all_AllSolutions_Report.pdf") + " " +
                Quoted(dir / "all")),
            0);
  QImage p1(QString::fromStdString((dir / "all-1.png").string()));
  QImage p2(QString::fromStdString((dir / "all-2.png").string()));
  ASSERT_FALSE(p1.isNull());
  ASSERT_FALSE(p2.isNull());
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(Find(i <= 6 ? p1 : p2, kColours[i], 10).count > 500, true) << i;
    // Each colour must also be absent from the other page, which catches a solution drawn twice.
    EXPECT_EQ(Find(i <= 6 ? p2 : p1, kColours[i], 10).count, 0) << i;
  }
  EXPECT_GT(Find(p1, kColours[0], 10).count, 6 * 500);  // a stress symbol beside each net
  // A failed ASSERT returns before this line, so the folder with its logs and images then stays on
  // disk.
  fs::remove_all(dir);
}
