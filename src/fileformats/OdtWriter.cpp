/*
 * Turns a document value into an OpenDocument package and puts it at a path. Write numbers the
 * pictures in the order Pictures lists them, reads their bytes and hands the resulting names to
 * ContentXml and ManifestXml; an empty name leaves a picture out of both. ContentWriter walks the
 * body a second time and counts pictures and tables as it goes, so both walks must visit the
 * paragraphs alike. All parts are complete in memory before libzip is given pointers to them, and
 * they must live until the archive is closed.
 */
#include "fileformats/OdtWriter.h"

#include <zip.h>

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <tuple>

#include "fileformats/mTextFile.h"
#include "graphics/mVectorText.h"

namespace OdtWriter {

namespace {

const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Starts with a blank because it is appended straight after the name of a root element.
const char* const kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " office:version=\"1.2\"";

// A length: at most two decimals, "." as decimal sign, no trailing zeros.
std::string Length(double value, const char* unit) {
  char buf[64];
  // to_chars ignores the locale, so the decimal sign is a point even where the system uses a
  // comma. 5.0833 gives 5.08 and 1.0 gives 1.00, cut to 1 below.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  // Zeros go only from behind a decimal sign, and the loop stops there at the latest: 100.00
  // becomes 100, not 1.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s + unit;
}

// Paragraph text: XML-escaped; Tab, line breaks and runs of blanks as their elements. A blank at
// the start of the paragraph or after another blank, Tab or line break is written as <text:s/>,
// since the reader collapses white space there.
std::string ParagraphText(const std::string& text) {
  // run holds characters still to be escaped, blanks the number of blanks not yet written. Each is
  // flushed before the other grows, so at most one is pending and the output keeps the order of
  // the text.
  std::string out, run;
  bool afterSpace = true;  // start of the paragraph
  int blanks = 0;
  auto flushRun = [&] {
    if (!run.empty()) out += mVectorText::SvgEscape(run);
    run.clear();
  };
  auto flushBlanks = [&] {
    if (blanks == 0) return;
    int n = blanks;
    // One plain blank survives after a visible character; the others need the element. Three
    // blanks after a letter give a blank and a count of 2, three at the start a count of 3.
    if (!afterSpace) {
      out += ' ';
      --n;
    }
    if (n == 1) out += "<text:s/>";
    if (n > 1) out += "<text:s text:c=\"" + std::to_string(n) + "\"/>";
    blanks = 0;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') {
      flushRun();
      ++blanks;
      continue;
    }
    if (c == '\t' || c == '\r' || c == '\n') {
      flushRun();
      flushBlanks();
      if (c == '\t') {
        out += "<text:tab/>";
      } else {
        // CR LF is one break, so its LF is skipped; a lone CR or LF gives one as well.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += "<text:line-break/>";
      }
      afterSpace = true;
      continue;
    }
    flushBlanks();
    run += c;
    afterSpace = false;
  }
  flushRun();
  flushBlanks();
  return out;
}

// The state of one walk over the whole body. The counters run on from block to block, so a single
// writer has to take all blocks in body order.
struct ContentWriter {
  const std::vector<std::string>& names;
  std::size_t picture = 0;
  int tables = 0;
  std::string out;

  void Write(const Paragraph& p) {
    // These four names must match the paragraph styles that ContentXml declares.
    const char* style = p.Alignment == Align::Center ? (p.PageBreakBefore ? "PCB" : "PC")
                                                     : (p.PageBreakBefore ? "PLB" : "PL");
    out += "<text:p text:style-name=\"";
    out += style;
    out += "\">";
    out += ParagraphText(p.Text);
    for (const Picture& pic : p.Pictures) {
      // The counter advances before the test, so a picture left out still uses up its index and
      // the later ones keep their own names.
      const std::size_t i = picture++;
      if (i >= names.size() || names[i].empty()) continue;
      out += "<draw:frame draw:style-name=\"fr1\" draw:name=\"Picture" + std::to_string(i + 1) +
             "\" text:anchor-type=\"as-char\" svg:width=\"" + Length(pic.WidthPt, "pt") +
             "\" svg:height=\"" + Length(pic.HeightPt, "pt") +
             "\" draw:z-index=\"0\"><draw:image xlink:href=\"" + mVectorText::SvgEscape(names[i]) +
             "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>";
    }
    out += "</text:p>";
  }

  void Write(const Table& t) {
    // The number also picks the column style (TblCol1, TblCol2, ...), which ContentXml declares by
    // counting the body's tables in the same order.
    const std::string name = "Table" + std::to_string(++tables);
    out += "<table:table table:name=\"" + name + "\" table:style-name=\"Tbl\">";
    out += "<table:table-column table:style-name=\"TblCol" + std::to_string(tables) +
           "\" table:number-columns-repeated=\"" +
           std::to_string(t.Columns) + "\"/>";
    for (int r = 0; r < t.Rows; ++r) {
      out += "<table:table-row>";
      for (int c = 0; c < t.Columns; ++c) {
        out += "<table:table-cell table:style-name=\"TblCell\" office:value-type=\"string\">";
        // Row by row: with 3 columns, row 2 and column 1 give cell 7. A Cells list that is too
        // short gives empty cells.
        const std::size_t i = static_cast<std::size_t>(r) * t.Columns + c;
        if (i < t.Cells.size() && !t.Cells[i].empty()) {
          for (const Paragraph& p : t.Cells[i]) Write(p);
        } else {
          out += "<text:p text:style-name=\"PC\"/>";
        }
        out += "</table:table-cell>";
      }
      out += "</table:table-row>";
    }
    out += "</table:table>";
  }
};

}  // namespace

// The pointers lead into doc, so they hold only while doc lives and its body, cells and picture
// lists stay unchanged.
std::vector<const Picture*> Pictures(const Document& doc) {
  std::vector<const Picture*> list;
  auto add = [&list](const Paragraph& p) {
    for (const Picture& pic : p.Pictures) list.push_back(&pic);
  };
  for (const Block& b : doc.Body) {
    if (const auto* p = std::get_if<Paragraph>(&b)) {
      add(*p);
    } else {
      const Table& t = std::get<Table>(b);
      // Cells beyond Rows x Columns are passed over because ContentWriter does not write them;
      // counting their pictures would shift the index of every later one.
      for (int i = 0; i < t.Rows * t.Columns && static_cast<std::size_t>(i) < t.Cells.size(); ++i)
        for (const Paragraph& p : t.Cells[i]) add(p);
    }
  }
  return list;
}

std::string ContentXml(const Document& doc, const std::vector<std::string>& pictureNames) {
  const PageLayout& pg = doc.Page;
  // The default page leaves 21.59 - 3.17 - 3.17 = 15.25 cm.
  const double textWidth = pg.WidthCm - pg.LeftCm - pg.RightCm;

  ContentWriter w{pictureNames, 0, 0, {}};
  w.out = kXmlHead;
  w.out += "<office:document-content";
  w.out += kNamespaces;
  w.out += "><office:automatic-styles>";
  for (const auto& [name, align, brk] :
       {std::tuple{"PL", "start", false}, std::tuple{"PC", "center", false},
        std::tuple{"PLB", "start", true}, std::tuple{"PCB", "center", true}}) {
    w.out += std::string("<style:style style:name=\"") + name +
             "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
             "<style:paragraph-properties fo:text-align=\"" + align + "\"" +
             (brk ? " fo:break-before=\"page\"" : "") + "/></style:style>";
  }
  w.out += "<style:style style:name=\"Tbl\" style:family=\"table\"><style:table-properties "
           "style:width=\"" + Length(textWidth, "cm") + "\" table:align=\"margins\"/></style:style>";
  // Each table's columns share the text width.
  int tableNumber = 0;
  // Three columns on the default page get 5.08 cm each. The max keeps a table without columns from
  // dividing by zero.
  for (const Block& b : doc.Body)
    if (const auto* t = std::get_if<Table>(&b))
      w.out += "<style:style style:name=\"TblCol" + std::to_string(++tableNumber) +
               "\" style:family=\"table-column\"><style:table-column-properties "
               "style:column-width=\"" + Length(textWidth / std::max(1, t->Columns), "cm") +
               "\"/></style:style>";
  w.out += "<style:style style:name=\"TblCell\" style:family=\"table-cell\">"
           "<style:table-cell-properties fo:padding=\"0.1cm\" fo:border=\"0.5pt solid #000000\"/>"
           "</style:style>";
  w.out += "<style:style style:name=\"fr1\" style:family=\"graphic\"><style:graphic-properties "
           "style:vertical-pos=\"top\" style:vertical-rel=\"baseline\"/></style:style>";
  w.out += "</office:automatic-styles><office:body><office:text>";
  for (const Block& b : doc.Body) std::visit([&w](const auto& x) { w.Write(x); }, b);
  w.out += "</office:text></office:body></office:document-content>\n";
  // A returned member is not moved by itself; without the move the whole text would be copied.
  return std::move(w.out);
}

// The paragraph style Standard declared here is the parent of the paragraph styles in content.xml,
// so its name must stay the same in both.
std::string StylesXml(const PageLayout& page) {
  std::string s = kXmlHead;
  s += "<office:document-styles";
  s += kNamespaces;
  s += "><office:styles>"
       "<style:default-style style:family=\"paragraph\"><style:paragraph-properties "
       "style:tab-stop-distance=\"1.25cm\"/><style:text-properties fo:font-size=\"12pt\"/>"
       "</style:default-style>"
       "<style:style style:name=\"Standard\" style:family=\"paragraph\" style:class=\"text\">"
       "<style:paragraph-properties fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\" "
       "fo:line-height=\"100%\"/></style:style>"
       "</office:styles><office:automatic-styles>"
       "<style:page-layout style:name=\"pm1\"><style:page-layout-properties fo:page-width=\"" +
       Length(page.WidthCm, "cm") + "\" fo:page-height=\"" + Length(page.HeightCm, "cm") +
       "\" style:print-orientation=\"portrait\" fo:margin-top=\"" + Length(page.TopCm, "cm") +
       "\" fo:margin-bottom=\"" + Length(page.BottomCm, "cm") + "\" fo:margin-left=\"" +
       Length(page.LeftCm, "cm") + "\" fo:margin-right=\"" + Length(page.RightCm, "cm") +
       "\"/></style:page-layout></office:automatic-styles><office:master-styles>"
       "<style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\"/>"
       "</office:master-styles></office:document-styles>\n";
  return s;
}

// Given the same list as ContentXml, it has an entry for just those pictures that have a frame and
// a file in the package.
std::string ManifestXml(const std::vector<std::string>& pictureNames) {
  std::string s = kXmlHead;
  s += "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
       "manifest:version=\"1.2\">\n"
       " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
       "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
       " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
       " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n";
  for (const std::string& n : pictureNames)
    if (!n.empty())
      s += " <manifest:file-entry manifest:full-path=\"" + mVectorText::SvgEscape(n) +
           "\" manifest:media-type=\"image/bmp\"/>\n";
  s += "</manifest:manifest>\n";
  return s;
}

bool Write(const std::string& path, const Document& doc, int& errorNumber, std::string& error) {
  errorNumber = 0;
  error.clear();
  // The pictures that can be read, each stored once under its own name.
  const std::vector<const Picture*> pictures = Pictures(doc);
  // Both lists run parallel to pictures. An unreadable or empty file keeps its empty name and the
  // numbering goes on past it: if the first of two fails, the second is still Pictures/2.bmp. A
  // file shown twice is stored twice.
  std::vector<std::string> names(pictures.size()), bytes(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    std::string readError;
    if (mTextFile::ReadBytes(pictures[i]->Path, bytes[i], readError) && !bytes[i].empty())
      names[i] = "Pictures/" + std::to_string(i + 1) + ".bmp";
  }
  const std::string content = ContentXml(doc, names);
  const std::string styles = StylesXml(doc.Page);
  const std::string manifest = ManifestXml(names);
  static const std::string kMimetype = "application/vnd.oasis.opendocument.text";

  mTextFile::RemoveStaleTemporaries(path);
  const std::string temporary = mTextFile::TemporaryPathBeside(path, ".odt");
  if (temporary.empty()) {
    // errno may be 0 here; EIO then keeps errorNumber from reading as success.
    errorNumber = errno ? errno : EIO;
    error = "No temporary file can be made beside " + path;
    return false;
  }
  int ze = 0;
  // ZIP_EXCL makes the open fail if the file already exists, so nothing there is overwritten.
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &ze);
  if (!archive) {
    // There is no archive to ask for its error, so one is made from the code in ze. Its text
    // belongs to e and is copied before e is finished.
    zip_error_t e;
    zip_error_init_with_code(&e, ze);
    errorNumber = zip_error_code_system(&e) ? zip_error_code_system(&e) : EIO;
    error = zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  // The error belongs to the archive, so number and text are copied before zip_discard frees it.
  // This also serves after a failed zip_close, which leaves the archive open.
  auto fail = [&](zip_error_t* e) {
    errorNumber = zip_error_code_system(e) ? zip_error_code_system(e) : EIO;
    error = zip_error_strerror(e);
    zip_discard(archive);
    std::remove(temporary.c_str());
    return false;
  };
  auto add = [&](const std::string& name, const std::string& data, bool store) {
    // The last 0 leaves the data with the caller: libzip keeps the pointer and reads through it in
    // zip_close, so data must outlive that call.
    zip_source_t* src = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (!src) return false;
    // On success the archive owns src; on failure it is still ours and has to be freed.
    const zip_int64_t index = zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(src);
      return false;
    }
    // Deflate at zlib's default level: libzip's own default is the slowest level, several
    // times slower on pictures for a few percent.
    return zip_set_file_compression(archive, index, store ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                    store ? 0 : 6) == 0;
  };
  // The chain stops at the first failure, so the archive's error is still that of the failed call.
  bool ok = add("mimetype", kMimetype, true) && add("content.xml", content, false) &&
            add("styles.xml", styles, false) && add("META-INF/manifest.xml", manifest, false);
  for (std::size_t i = 0; ok && i < names.size(); ++i)
    if (!names[i].empty()) ok = add(names[i], bytes[i], false);
  if (!ok) return fail(zip_get_error(archive));
  // The entries were only queued so far; reading, compressing and writing happen here, so a full
  // disk shows at this call.
  if (zip_close(archive) < 0) return fail(zip_get_error(archive));
  // Only now is the temporary file complete and closed, ready to take the place of path.
  return mTextFile::ReplaceWith(temporary, path, errorNumber, error);
}

}  // namespace OdtWriter
