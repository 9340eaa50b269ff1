// Lineament rows from polylines: each segment between two successive vertices of a polyline of a
// Surfer, DXF or KML file becomes one row of data type 12, its Id continuing the numbering of the
// lineaments already in the grid.
#include <algorithm>
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"

namespace {

// The text of one coordinate: at most seven significant digits with the reading system's
// decimal sign, rounded to 6 decimals first where asked. An empty text gives "0"; a text that is
// no number is kept as read, so that the row's validation marks it.
std::string CoordinateText(const std::string& text, bool rounded) {
  if (!rounded) {
    if (text.empty()) return "0";
    if (!mOrvaneMain::IsNumericText(text)) return text;
    return mOrvaneMain::SingleToLocaleString(mOrvaneMain::SingleFromString(text));
  }
  return mOrvaneDataFileText::RoundedNumberText(text, 6, "0");
}

}  // namespace

int cOrvaneDataSheetInterface::LineamentNumberOffset(const forms::Grid& fgData) const {
  int offset = 0;
  const int first = std::max(0, fgData.FixedRows() - 1);
  const int last = std::min(fgData.Rows() - 1, fgData.Rows() - footerRows_);
  for (int r = first; r <= last; ++r) {
    const std::string id = fgData.TextMatrix(r, 1);
    if (id.compare(0, 4, "Lin-") != 0) continue;
    const std::size_t dash = id.find('-', 4);
    if (dash == std::string::npos) continue;
    const std::string number = id.substr(4, dash - 4);
    if (number.empty()) {
      // "Lin--...": the numbering starts again below this row.
      offset = 0;
      continue;
    }
    int value = 0;
    if (mOrvaneDataFileText::ParseInt32(number, value)) offset = std::max(offset, value);
  }
  return offset;
}

void cOrvaneDataSheetInterface::ApplyLineaments(const std::vector<Polyline>& polylines,
                                                SiteProperties& strProperties,
                                                forms::Grid& fgData, bool bAppend,
                                                int RowStartInsertingFile) {
  ParsedFile file;
  if (!bAppend) {
    SiteProperties site{};
    site[6] = "0";
    site[12] = "Lineament";
    site[14] = "Original data";
    site[15] = "11";
    file.site = site;
  }
  const int offset = bAppend ? LineamentNumberOffset(fgData) : 0;
  for (const auto& p : polylines)
    if (p.vertices.size() > 1) file.rowCount += p.vertices.size() - 1;
  // The rows are made one at a time as the grid takes them.
  file.forEachRow = [&polylines, offset](const std::function<void(const ParsedFile::Row&)>& take) {
    ParsedFile::Row row;
    row.width = 14;
    auto& c = row.cells;
    c[2] = "11";
    c[3] = "12";
    c[9] = "P";
    c[10] = "2,0";
    c[13] = "1,0";
    long long number = offset;
    for (const auto& p : polylines) {
      ++number;
      if (p.vertices.size() < 2) continue;
      const std::string prefix = "Lin-" + std::to_string(number) + "-";
      c[14] = p.comment;
      c[6] = CoordinateText(p.vertices[0][0], p.rounded);
      c[7] = CoordinateText(p.vertices[0][1], p.rounded);
      for (std::size_t s = 1; s < p.vertices.size(); ++s) {
        c[4].swap(c[6]);
        c[5].swap(c[7]);
        c[6] = CoordinateText(p.vertices[s][0], p.rounded);
        c[7] = CoordinateText(p.vertices[s][1], p.rounded);
        c[1] = prefix + std::to_string(s);
        take(row);
      }
    }
  };
  Apply(file, strProperties, fgData, bAppend, RowStartInsertingFile, true);
  fgData.Redraw(true);
}
