// Lineament rows from polylines: each segment between two successive vertices of a polyline of a
// Surfer, DXF or KML file becomes one row of data type 12, its Id continuing the numbering of the
// lineaments already in the grid.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"
#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_LineamentFile.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/LineamentPolylines.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "geometry/mOrvaneMain.h"

namespace dg = DataGridColumns;

// Keeps a reference to the reader, which must outlive this object, because failures are reported
// through it.
cOrvaneDataSheetInterface::LineamentFile::LineamentFile(cOrvaneDataSheetInterface& reader,
                                                        const std::string& path,
                                                        const std::string& kind)
    : reader_(reader), path_(path), kind_(kind), title_("Reading data from file " + path) {}

bool cOrvaneDataSheetInterface::LineamentFile::Read() {
  std::string error;
  if (!text_->Read(path_, error)) {
    Failed(error);
    return false;
  }
  std::size_t bytes = 0;
  // A result of 0 means that no line is too long, which works because lines are numbered from 1.
  if (const std::size_t overlong = mOrvaneDataFileText::FirstOverlongLine(Text(), bytes)) {
    Failed(mOrvaneDataFileText::OverlongLineText(overlong, bytes));
    return false;
  }
  return true;
}

const std::vector<std::string_view>& cOrvaneDataSheetInterface::LineamentFile::Lines() {
  // The flag, not an empty list, tells whether the split was done, so an empty file is not split
  // again. The views point into text_ and die with it in Release.
  if (!split_) lines_ = mOrvaneDataFileText::LineViews(Text());
  split_ = true;
  return lines_;
}

// The text "a\r\nb\n" gives "a", moves to offset 3, gives "b", moves to 5 and then returns false:
// a final line end adds no empty line, whereas "\n\n" gives two.
bool cOrvaneDataSheetInterface::LineamentFile::LineCursor::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  std::size_t stop = text_.find_first_of("\r\n", pos_);
  if (stop == std::string_view::npos) stop = text_.size();
  line = text_.substr(pos_, stop - pos_);
  pos_ = stop;
  if (pos_ < text_.size()) {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  ++number_;
  return true;
}

void cOrvaneDataSheetInterface::LineamentFile::Release() {
  // Swapping frees the list's memory, which clear() would not. With split_ set, a later Lines()
  // returns the empty list.
  std::vector<std::string_view>().swap(lines_);
  split_ = true;
  text_.reset();
}

void cOrvaneDataSheetInterface::LineamentFile::Fail(std::size_t lineNumber, const std::string& why) {
  Failed("Line " + std::to_string(lineNumber) + ": " + why);
}

void cOrvaneDataSheetInterface::LineamentFile::Failed(const std::string& cause) {
  reader_.ReadFailed("Error while reading " + kind_ + " file\r\n" + cause, title_);
}

void cOrvaneDataSheetInterface::KeepLineaments(std::vector<Polyline>&& read) {
  LineamentPolylines polylines;
  for (Polyline& p : read) {
    polylines.Begin(p.rounded, p.comment);
    for (const auto& v : p.vertices) polylines.Vertex(v[0], v[1]);
    // Frees each polyline's vertices as soon as they are copied, so that both forms are not held
    // in full together.
    Polyline().vertices.swap(p.vertices);
  }
  read.clear();
  KeepLineaments(std::move(polylines));
}

void cOrvaneDataSheetInterface::KeepLineaments(LineamentPolylines&& read) {
  ParsedFile file;
  SiteProperties site{};
  site[6] = "0";
  site[12] = "Lineament";
  site[14] = "Original data";
  site[15] = "11";
  file.site = site;
  // A std::function must be copyable; its copies share this one set of polylines.
  const auto polylines = std::make_shared<const LineamentPolylines>(std::move(read));
  file.rowCount += polylines->Segments();
  file.numbersLineaments = true;
  Keep(std::move(file));
  // The rows are made one at a time as the grid takes them, numbered on from the offset Apply
  // sets in the file kept.
  const ParsedFile* kept = reading_.file.get();
  reading_.file->forEachRow = [polylines, kept](const std::function<void(const ParsedFile::Row&)>& take) {
    ParsedFile::Row row;
    row.width = dg::colComments;
    auto& c = row.cells;
    c[dg::colFormat] = "11";
    c[dg::colType] = "12";
    c[dg::colConfidence] = "P";
    c[dg::colWeight] = "2,0";
    c[dg::colSubsetInput] = "1,0";
    // Read when the rows are made, not when the function is set up, so that the offset from Apply
    // counts.
    long long number = kept->lineamentOffset;
    LineamentPolylines::Cursor p(*polylines);
    while (p.Next()) {
      // Counted before the vertex test, so a single-vertex polyline uses up a number. With offset
      // 4 and polylines of 3, 1 and 2 vertices the Ids are Lin-5-1, Lin-5-2 and Lin-7-1.
      ++number;
      // A polyline of one vertex makes no row; its coordinates are passed over.
      if (p.Vertices() < 2) {
        // The cursor reads in order, so both coordinates of each vertex must be consumed before
        // Next.
        for (std::size_t k = 0; k < 2 * p.Vertices(); ++k) p.Coordinate();
        continue;
      }
      const std::string prefix = "Lin-" + std::to_string(number) + "-";
      c[dg::colComments] = p.Comment();
      // The first vertex goes into the end cells, from which the swap below moves it to the start
      // cells.
      c[dg::colOr2A] = p.Coordinate();
      c[dg::colOr2B] = p.Coordinate();
      for (std::size_t s = 1; s < p.Vertices(); ++s) {
        // The end of one segment becomes the start of the next: vertices A, B, C give the rows A-B
        // and B-C.
        c[dg::colOr1A].swap(c[dg::colOr2A]);
        c[dg::colOr1B].swap(c[dg::colOr2B]);
        c[dg::colOr2A] = p.Coordinate();
        c[dg::colOr2B] = p.Coordinate();
        c[dg::colId] = prefix + std::to_string(s);
        // The same row object is refilled for the next segment, so a receiver that keeps it must
        // copy it.
        take(row);
      }
    }
  };
}
