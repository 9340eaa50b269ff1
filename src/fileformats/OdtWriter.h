#pragma once
// A small OpenDocument text writer: paragraphs, tables and inline BMP pictures, enough for the
// word-processor reports of solutions. The package holds "mimetype" first and stored,
// content.xml, styles.xml (the page layout), META-INF/manifest.xml and the pictures under
// Pictures/. User texts are XML-escaped; a Tab becomes <text:tab/>, a line break
// <text:line-break/> and every run of blanks after the first blank <text:s/>.
//
// The document is a value; ContentXml, StylesXml and ManifestXml are pure functions of it, and
// Write reads the pictures and puts the package in place whole or not at all.
#include <string>
#include <variant>
#include <vector>

namespace OdtWriter {

// Page size and margins in centimetres (US Letter, top and bottom 1, left and right 3.17 by
// default).
struct PageLayout {
  double WidthCm = 21.59;
  double HeightCm = 27.94;
  double TopCm = 1.0;
  double BottomCm = 1.0;
  double LeftCm = 3.17;
  double RightCm = 3.17;
};

enum class Align { Left, Center };

// A picture shown inline on its paragraph's line, its size in points. Path is the BMP file read
// by Write; a file that cannot be read leaves its place empty (the paragraph keeps its text).
struct Picture {
  std::string Path;
  double HeightPt = 0;
  double WidthPt = 0;
};

// One paragraph: its text (UTF-8, any characters), then its pictures on the same line.
// PageBreakBefore starts a new page with this paragraph.
struct Paragraph {
  std::string Text;
  Align Alignment = Align::Left;
  bool PageBreakBefore = false;
  std::vector<Picture> Pictures;
};

// A table with a border around every cell. Cells holds Rows x Columns cells, row by row; each
// cell is a list of paragraphs (an empty list leaves the cell empty). Columns share the text
// width equally.
struct Table {
  int Rows = 0;
  int Columns = 0;
  std::vector<std::vector<Paragraph>> Cells;
};

using Block = std::variant<Paragraph, Table>;

struct Document {
  PageLayout Page;
  std::vector<Block> Body;
};

// Every picture of the document in order of appearance (body order, cells row by row).
std::vector<const Picture*> Pictures(const Document& doc);

// content.xml. pictureNames gives, for each picture of Pictures(doc) in the same order, its name
// inside the package ("Pictures/1.bmp"), or "" for a picture that could not be read: its frame
// is left out. A shorter list counts the missing entries as "".
std::string ContentXml(const Document& doc, const std::vector<std::string>& pictureNames);
// styles.xml with the page layout.
std::string StylesXml(const PageLayout& page);
// META-INF/manifest.xml listing the given pictures (empty names are passed over).
std::string ManifestXml(const std::vector<std::string>& pictureNames);

// Writes the package to path: built in a temporary file beside it and renamed over it when
// complete, so a failure leaves an existing file as it was. Pictures that cannot be read are
// left out (their places stay empty); that is no failure. false with errorNumber and error on
// failure.
bool Write(const std::string& path, const Document& doc, int& errorNumber, std::string& error);

}  // namespace OdtWriter
