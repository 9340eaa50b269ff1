// The OpenDocument writer: the package layout, escaped texts and white space, pictures inside the
// package and the page layout.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fileformats/OdtWriter.h"
#include "fileformats/cXmlPull.h"
#include "fileformats/cZipReader.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace OdtWriter;

namespace {

// Opened in binary so that the bytes compared with the package are the ones on disk, with no
// line-end conversion. A file that can't be opened gives an empty string, which the size check on
// the package then catches.
std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The whole document read through; false when the XML is refused.
bool WellFormed(const std::string& xml) {
  // The pull parser is run to its End token because a refusal may come at the last tag. The loop
  // itself doesn't tell a finished document from a refused one, so Failed is asked after it.
  cXmlPull r(xml);
  while (r.Next() != cXmlPull::Token::End) {
  }
  return !r.Failed();
}

std::string BodyOf(const std::string& content) {
  // 13 is the length of the opening tag, so the cut starts right behind it and stops before the
  // closing tag. The tests can then compare the body's exact markup without the style definitions
  // that come before it.
  const std::size_t a = content.find("<office:text>") + 13;
  return content.substr(a, content.find("</office:text>") - a);
}

Paragraph Para(const std::string& text, Align a = Align::Left) {
  Paragraph p;
  p.Text = text;
  p.Alignment = a;
  return p;
}

}  // namespace

TEST(OdtWriter, ParagraphTextsAreEscapedWithTheirWhiteSpace) {
  struct Case {
    std::string text, xml;
  };
  // XML readers fold runs of blanks, so the first blank of a run stays plain and the rest are
  // counted: seven blanks give one blank and a text:s of 6. At the start of a paragraph or after a
  // tab no blank stays plain, so two blanks after a tab give a count of 2. A CR LF pair is one
  // line break, not two.
  const Case cases[] = {
      {"a b", "a b"},
      {"Site Location:       \tx", "Site Location: <text:s text:c=\"6\"/><text:tab/>x"},
      {" lead", "<text:s/>lead"},
      {"A<B & \"q\"", "A&lt;B &amp; &quot;q&quot;"},
      {"one\r\ntwo\nthree", "one<text:line-break/>two<text:line-break/>three"},
      {"a\t  b ", "a<text:tab/><text:s text:c=\"2\"/>b "},
      {"°E  /  °N", "°E <text:s/>/ <text:s/>°N"},
  };
  for (const Case& c : cases) {
    Document d;
    d.Body.push_back(Para(c.text));
    // The second argument holds the package names of the pictures; this document has none, so the
    // list is empty.
    const std::string content = ContentXml(d, {});
    EXPECT_TRUE(WellFormed(content)) << c.text;
    EXPECT_EQ(BodyOf(content), "<text:p text:style-name=\"PL\">" + c.xml + "</text:p>") << c.text;
  }
}

TEST(OdtWriter, TablesPicturesAndPageBreaks) {
  Document d;
  Paragraph head = Para("Title", Align::Center);
  // The break is carried by the paragraph's style and not by an element of its own: the centred
  // style PC becomes PCB, whose definition holds the fo:break-before checked below.
  head.PageBreakBefore = true;
  d.Body.push_back(head);
  Table t;
  t.Rows = 1;
  // The text width is 21.59 - 2 x 3.17 = 15.25 cm. Two columns get 7.625 cm each, which the column
  // style gives as 7.63cm.
  t.Columns = 2;
  Paragraph pics = Para("", Align::Center);
  // The height comes before the width here: 158 and 210.14 come out as svg:height 158pt and
  // svg:width 210.14pt.
  pics.Pictures = {{"net.bmp", 158, 210.14}, {"gone.bmp", 50, 50}};
  // The row has one filled cell and one without paragraphs. The empty one must still be written,
  // with an empty paragraph in it, or the row would have fewer cells than the table has columns.
  t.Cells = {{Para("1: a", Align::Center), pics}, {}};
  d.Body.push_back(t);
  // Pictures has to find those inside table cells too, since the list of names given to ContentXml
  // is matched with its result by position.
  ASSERT_EQ(Pictures(d).size(), 2u);
  // An empty name says that the picture isn't in the package. The second picture therefore gets no
  // frame at all, where a frame would point at nothing.
  const std::string content = ContentXml(d, {"Pictures/1.bmp", ""});
  EXPECT_TRUE(WellFormed(content));
  EXPECT_EQ(BodyOf(content),
            "<text:p text:style-name=\"PCB\">Title</text:p>"
            "<table:table table:name=\"Table1\" table:style-name=\"Tbl\">"
            "<table:table-column table:style-name=\"TblCol1\" table:number-columns-repeated=\"2\"/>"
            "<table:table-row><table:table-cell table:style-name=\"TblCell\" office:value-type=\"string\">"
            "<text:p text:style-name=\"PC\">1: a</text:p><text:p text:style-name=\"PC\">"
            "<draw:frame draw:style-name=\"fr1\" draw:name=\"Picture1\" text:anchor-type=\"as-char\" "
            "svg:width=\"210.14pt\" svg:height=\"158pt\" draw:z-index=\"0\"><draw:image "
            "xlink:href=\"Pictures/1.bmp\" xlink:type=\"simple\" xlink:show=\"embed\" "
            "xlink:actuate=\"onLoad\"/></draw:frame></text:p></table:table-cell>"
            "<table:table-cell table:style-name=\"TblCell\" office:value-type=\"string\">"
            "<text:p text:style-name=\"PC\"/></table:table-cell></table:table-row></table:table>");
  // Each column half the text width of a Letter page with 3.17 cm margins; bordered cells.
  EXPECT_NE(content.find("style:column-width=\"7.63cm\""), std::string::npos);
  EXPECT_NE(content.find("fo:border=\"0.5pt solid #000000\""), std::string::npos);
  EXPECT_NE(content.find("fo:break-before=\"page\""), std::string::npos);

  const std::string styles = StylesXml(PageLayout{});
  EXPECT_TRUE(WellFormed(styles));
  EXPECT_NE(styles.find("fo:page-width=\"21.59cm\" fo:page-height=\"27.94cm\" "
                        "style:print-orientation=\"portrait\" fo:margin-top=\"1cm\" "
                        "fo:margin-bottom=\"1cm\" fo:margin-left=\"3.17cm\" fo:margin-right=\"3.17cm\""),
            std::string::npos);
}

TEST(OdtWriter, PackageHoldsMimetypeFirstAndTheReadablePictures) {
  const fs::path dir = testsupport::MakeTempFolder("orvane-odt-writer-");
  // Not a real image: 62 bytes that are only compared with what comes back out of the package.
  const std::string bmp = "BM" + std::string(60, 'x');
  // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
  // before Write reads it.
  std::ofstream(dir / "net.bmp", std::ios::binary) << bmp;
  Document d;
  Paragraph p = Para("x");
  // The missing picture is put first on purpose: the readable one must keep its number 2 in the
  // package and not move up to 1.
  p.Pictures = {{(dir / "missing.bmp").string(), 10, 10}, {(dir / "net.bmp").string(), 10, 10}};
  d.Body.push_back(p);
  const fs::path path = dir / "r.odt";
  // A report already there must be replaced; the PK signature checked below shows that nothing of
  // the old text is left at the front.
  std::ofstream(path) << "old";
  int err = 0;
  std::string error;
  ASSERT_TRUE(Write(path.string(), d, err, error)) << error;

  const std::string zip = ReadFile(path);
  // The first local header: "mimetype", stored (method 0), its text right after the name.
  ASSERT_GT(zip.size(), 80u);
  // The signature of a zip local file header, with 3 and 4 as octal escapes. In that header bytes
  // 8 and 9 hold the method, 28 and 29 the length of the extra field, and the name starts at byte
  // 30.
  EXPECT_EQ(zip.substr(0, 4), std::string("PK\3\4"));
  EXPECT_EQ(zip[8], 0);
  EXPECT_EQ(zip[9], 0);
  EXPECT_EQ(zip.substr(30, 8), "mimetype");
  // Little-endian length, taken through unsigned char because a plain char may be signed. It must
  // be 0: with the 8 letters of the name, the text then starts at 30 + 8 = 38, where programs that
  // sniff the file type look for it.
  const int extra = static_cast<unsigned char>(zip[28]) | static_cast<unsigned char>(zip[29]) << 8;
  EXPECT_EQ(extra, 0);
  EXPECT_EQ(zip.substr(38, 39), "application/vnd.oasis.opendocument.text");

  cZipReader r;
  ASSERT_TRUE(r.Open(zip, error)) << error;
  std::string content, manifest, picture;
  ASSERT_TRUE(r.Extract("content.xml", content, error));
  ASSERT_TRUE(r.Extract("META-INF/manifest.xml", manifest, error));
  ASSERT_TRUE(r.Has("styles.xml"));
  ASSERT_TRUE(r.Extract("Pictures/2.bmp", picture, error));
  EXPECT_EQ(picture, bmp);
  EXPECT_FALSE(r.Has("Pictures/1.bmp"));  // the missing file leaves its place empty
  EXPECT_EQ(content.find("Pictures/1.bmp"), std::string::npos);
  EXPECT_NE(content.find("xlink:href=\"Pictures/2.bmp\""), std::string::npos);
  EXPECT_TRUE(WellFormed(manifest));
  EXPECT_NE(manifest.find("manifest:full-path=\"Pictures/2.bmp\" manifest:media-type=\"image/bmp\""),
            std::string::npos);
  EXPECT_EQ(manifest.find("Pictures/1.bmp"), std::string::npos);

  // A folder that does not exist: failure reported, nothing left behind.
  EXPECT_FALSE(Write((dir / "no" / "r.odt").string(), d, err, error));
  EXPECT_NE(err, 0);
  EXPECT_FALSE(error.empty());
  // Counts regular files in the folder itself, so a temporary left by the failed save would raise
  // the number above two.
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 2u);  // net.bmp and r.odt
  fs::remove_all(dir);
}

// A save killed inside the zip library leaves the library's own temporary beside the package's
// (".r.odt.orvane-tmp-<6 letters>.odt.<6 letters>"); the next save of the report removes it and
// leaves only the report.
TEST(OdtWriter, TheNextSaveRemovesTheZipLibrarysStaleTemporary) {
  const fs::path dir = testsupport::MakeTempFolder("orvane-odt-stale-");
  const fs::path path = dir / "r.odt";
  std::ofstream(dir / ".r.odt.orvane-tmp-1a2b3c.odt.Xy9AbC") << "partial archive";
  std::ofstream(dir / ".r.odt.orvane-tmp-1a2b3c.odt") << "partial package";
  // The leftovers are dated five minutes back so that they stand for a save that ended long ago
  // and not for one still running.
  for (const char* name : {".r.odt.orvane-tmp-1a2b3c.odt.Xy9AbC", ".r.odt.orvane-tmp-1a2b3c.odt"})
    fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  Document d;
  d.Body.push_back(Para("x"));
  int err = 0;
  std::string error;
  ASSERT_TRUE(Write(path.string(), d, err, error)) << error;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Compared as a whole list: a leftover of either kind, or a new temporary of this save, would
  // make it longer. With one name expected, the order in which the folder is listed doesn't
  // matter.
  EXPECT_EQ(names, std::vector<std::string>{"r.odt"});
  fs::remove_all(dir);
}
