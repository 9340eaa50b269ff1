// The Surfer blanking file (.bln) read as lineaments: blocks of a header line "n,flag[,name]"
// and n vertex lines "x,y[,z,comment]"; each block is one polyline.
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_LineamentFile.h"
#include "fileformats/mOrvaneDataFileText.h"

namespace {

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

void cOrvaneDataSheetInterface::SplitBlnLine(std::string_view line,
                                             std::array<std::string, 4>& fields) {
  if (line.empty()) return;
  std::size_t current = 0;
  fields[0].clear();
  for (char ch : line) {
    if (ch != ',') {
      fields[current] += ch;
    } else if (current < 3) {
      ++current;
      fields[current].clear();
    }
    // A comma after the third is dropped: the rest of the line is the fourth field.
  }
}

void cOrvaneDataSheetInterface::ParseBln(const std::string& strOrvaneDataFile) {
  LineamentFile file(*this, strOrvaneDataFile, "BLN");
  if (!file.Read()) return;
  const std::vector<std::string_view>& lines = file.Lines();

  std::vector<Polyline> polylines;
  std::array<std::string, 4> fields;
  std::size_t at = 0;
  // The next line that is not blank, or false at the end of the file.
  auto next = [&lines, &at]() {
    while (at < lines.size() && IsBlankLine(lines[at])) ++at;
    return at < lines.size();
  };
  while (next()) {
    Progress(at, lines.size());
    const std::size_t header = at + 1;
    // Nothing of one polyline reaches the next.
    for (auto& f : fields) f.clear();
    SplitBlnLine(lines[at++], fields);
    int n = 0;
    if (!mOrvaneDataFileText::ParseInt32(fields[0], n) || n < 1) {
      file.Fail(header, "the vertex count \"" + mOrvaneDataFileText::Quoted(fields[0]) +
                              "\" is no whole number of 1 or more");
      return;
    }
    Polyline p;
    for (int k = 0; k < n; ++k) {
      if (!next()) {
        file.Fail(header, "the polyline announces " + std::to_string(n) +
                              " vertices, the file holds " + std::to_string(k));
        return;
      }
      SplitBlnLine(lines[at++], fields);
      if (k == 0) p.comment = fields[3];
      p.vertices.push_back({fields[0], fields[1]});
    }
    polylines.push_back(std::move(p));
  }
  KeepLineaments(std::move(polylines));
}
