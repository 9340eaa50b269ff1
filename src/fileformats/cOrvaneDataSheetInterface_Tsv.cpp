// The Orient data file (.tsv): "//" site lines, a column header, one Tab-delimited line per
// datum (planes as strike and dip, lines as trend and plunge: data format 42).
#include <cmath>
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"
#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mDelimitedText.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "fileformats/mTextFile.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "fileformats/DataRowTexts.h"

using namespace mOrvaneDataFileText;
namespace dg = DataGridColumns;

namespace {

// One row of the table that both the reader and the writer go through: the label opens the site
// line and slot is the index of its text in SiteProperties. The length limit applies only when
// writing; the reader takes the value at its full length.
struct SiteLine {
  const char* label;
  int slot;
  std::size_t maxChars;  // 0: whole
};
// Labels are matched exactly, letter case included, so a changed label no longer finds its line in
// files already saved. The rows stand in the order they are written, which is not slot order:
// Latitude (slot 8) precedes Longitude (slot 7).
const SiteLine kTsvSite[14] = {
    {"// Project code", 0, 0},       {"// Outcrop code", 1, 0},
    {"// Area name", 2, 0},          {"// Geologist", 3, 0},
    {"// Field date", 4, 0},         {"// Incoding date", 5, 0},
    {"// Magnetic North", 6, 10},    {"// Latitude", 8, 18},
    {"// Longitude", 7, 0},          {"// Outcrop Quality", 9, 0},
    {"// Outcrop Stratigraphy", 10, 0}, {"// Outcrop Lithology", 11, 0},
    {"// Outcrop Structure", 12, 0}, {"// Supposed age of movement", 13, 0}};

// "Station" has to stay first, because the reader knows the column header by that opening word.
// The other names are not read back: fields are taken by position.
const char* const kTsvColumns[10] = {"Station", "Strike", "Dip",    "Trend",  "Plunge",
                                     "Sense",   "Rake",   "Type",   "Weight", "Comment"};

// DataType and kind letter of a type word; type "" for a word not known. The words are those the
// writer below writes.
struct TypeWord {
  std::string type, kind;
};
// Letter case does not count, so the writer's "foldaxis" is found as "FOLDAXIS". "SL" has no kind
// letter, which tells the caller to keep the slip sense already read. "F" and "L" are also the
// writer's words for kinds it has no word for, so such a kind comes back as "M" or "X".
TypeWord ReadTypeWord(const std::string& word) {
  const std::string u = Upper(word);
  if (u == "SL") return {"1", ""};
  if (u == "F") return {"4", "M"};
  if (u == "S0") return {"4", "B"};
  if (u == "S1") return {"4", "F"};
  if (u == "V") return {"4", "T"};
  if (u == "FOLDAXIS") return {"8", "F"};
  if (u == "BOUDAIN") return {"8", "B"};
  if (u == "L") return {"8", "X"};
  return {"", ""};
}

// The file's directions are geographic (the writer below writes the compiled ones), while the
// worksheet adds the site's declination to what it holds: a strike or trend read under a
// declination is kept as the magnetic direction that compiles back to the file's value.
std::string MagneticDirectionText(const std::string& rounded, int declination) {
  if (declination == 0 || !mOrvaneMain::IsNumericText(rounded)) return rounded;
  const float f = mOrvaneMain::SingleFromString(rounded);
  if (!std::isfinite(f)) return rounded;
  // With a declination of 10, a strike of 5 gives -5. fmod keeps the minus sign, so 360 is added
  // and 355 is kept; adding 10 again leads back to 5.
  float v = std::fmod(f - static_cast<float>(declination), 360.0f);
  if (v < 0.0f) v += 360.0f;
  return mOrvaneMain::SingleToLocaleString(v);
}

}  // namespace

// Everything is gathered in a local ParsedFile and handed over by Keep at the end, so a failure on
// the way returns with nothing kept. Of the target only site text 15 is used, as no site line
// carries it.
void cOrvaneDataSheetInterface::ParseOrientFile(const ReadTarget& target,
                                                const std::string& strOrvaneDataFile) {
  const std::string title = "Reading data from file " + strOrvaneDataFile;
  std::vector<std::string> lines;
  std::string error;
  if (!mTextFile::ReadLines(strOrvaneDataFile, lines, error)) {
    ReadFailed("Error while reading Orient data file\r\n" + error, title);
    return;
  }
  {
    std::size_t bytes = 0;
    if (const std::size_t overlong = FirstOverlongLine(lines, bytes)) {
      ReadFailed("Error while reading Orient data file\r\n" + OverlongLineText(overlong, bytes), title);
      return;
    }
  }

  for (std::size_t k = 0; k < lines.size(); ++k)
    if (!mOrvaneDataFileText::IsTextLine(lines[k])) {
      ReadFailed("Error while reading Orient data file\r\nLine " + std::to_string(k + 1) +
                     ": not an Orient file",
                 title);
      return;
    }

  SiteProperties site{};
  site[6] = "0";
  site[14] = "Original data";
  site[15] = target.site[15];
  ParsedFile file;

  // The first line is passed over, then every line up to the column header; the site lines
  // among them ("//", a label, a Tab and the value) give the site texts.
  std::size_t at = 1;
  // A file of one line or none skips the header search and its failure message; the data loop then
  // finds nothing and a file without rows is kept.
  if (lines.size() > 1) {
    std::vector<std::string> f;
    while (at < lines.size() && !StartsWith(lines[at], "ID") && !StartsWith(lines[at], "Station")) {
      if (StartsWith(lines[at], "//")) {
        mDelimitedText::SplitInto(lines[at], '\t', f);
        const std::string label = Trim(f[0]);
        for (const auto& s : kTsvSite)
          if (f.size() > 1 && label == s.label) {
            // The writer puts a Tab after the value too, so the value is the second field and not
            // the rest of the line. If a label occurs twice, the later line wins.
            const std::string value = f[1];
            // An empty declination stays 0.
            if (s.slot != 6 || !Trim(value).empty()) site[static_cast<std::size_t>(s.slot)] = value;
          }
      }
      ++at;
    }
    if (at == lines.size()) {
      ReadFailed("Error while reading Orient data file\r\nLine " + std::to_string(lines.size()) +
                     ": no column header (\"Station\" or \"ID\") in the file",
                 title);
      return;
    }
    ++at;
  }

  file.site = site;
  const std::string north = Trim(site[6]);
  const int declination = north.empty() ? 0 : cOrvaneSub().MagneticDeclination(north);
  std::vector<std::string> f;
  for (; at < lines.size(); ++at) {
    Progress(at, lines.size());
    const std::string& line = lines[at];
    mDelimitedText::SplitInto(line, '\t', f);
    // A full line of ten fields with no Tab at its end gives 9: the switch handles fields 1 to 9,
    // and the tenth, the comment, is taken from the end of the line after the loop.
    const std::size_t handled = f.size() - 1;  // fields followed by a Tab
    // Indexes 0 to 8 are fields 1 to 9; the sense word (index 5) and the comment stay as they are.
    // A single character cannot hold both a digit and a decimal sign, so it needs no conversion.
    // This has to precede the switch, which rounds the converted texts.
    for (std::size_t k = 0; k < f.size() && k < 9; ++k)
      if (k != 5 && f[k].size() > 1) f[k] = mOrvaneMain::ToLocaleDecimal(f[k]);
    ParsedFile::Row row;
    row.width = dg::colComments;
    auto& c = row.cells;
    for (std::size_t k = 1; k <= handled; ++k) {
      const std::string& v = f[k - 1];
      switch (k) {
        case 1:
          c[dg::colId] = v;
          c[dg::colFormat] = "42";
          break;
        // Fields 2 to 5 go to four neighbouring columns starting at colOr1A, so those columns must
        // stay consecutive: field 4, the trend, lands two after the first. An empty field leaves
        // its cell empty, as for the trend and plunge of a plane.
        case 2: case 3: case 4: case 5:
          if (!v.empty()) {
            std::string text = RoundedNumberText(v, 0, "");
            // Dip and plunge are angles from the horizontal and do not depend on north, so they
            // are left out.
            if (k == 2 || k == 4) text = MagneticDirectionText(text, declination);  // strike, trend
            c[dg::colOr1A + k - 2] = text;
          }
          break;
        // Only the exact word "Reverse" gives "I"; an empty or different word gives "N". For
        // planes and lines this is provisional, since field 8 may replace it.
        case 6:
          c[dg::colSlipSense] = v == "Reverse" ? "I" : "N";
          c[dg::colConfidence] = "P";
          break;
        case 8: {
          // The rake (field 7) has no input column: the row's notation gives none.
          const TypeWord w = ReadTypeWord(v);
          if (!w.type.empty()) {
            c[dg::colType] = w.type;
            // The slip sense column also holds the kind letter of planes and lines. "S1" turns the
            // "N" from field 6 into "F", while "SL" leaves the sense alone. This relies on field 6
            // being handled before field 8.
            c[dg::colSlipSense] = w.kind.empty() ? c[dg::colSlipSense] : w.kind;
          }
          break;
        }
        case 9:
          c[dg::colWeight] = RoundedNumberText(v, 1, "0");
          // The file has no columns for activation, striae and subset, so fixed values are filled
          // in along with the weight.
          c[dg::colActivation] = "1";
          c[dg::colStriae] = "2";
          c[dg::colSubsetInput] = "1" + mOrvaneMain::DecimalSeparator + "0";
          break;
        case 10:
          c[dg::colComments] = v;
          break;
        default:
          break;
      }
    }
    c[dg::colComments] = f.back() == "_" ? std::string() : f.back();
    file.rows.push_back(std::move(row));
    // An empty line ends the data.
    if (line.empty()) break;
  }
  file.clearsSolutions = true;
  Keep(std::move(file));
}

// The text is built whole in memory and written in one step at the end. Returns false for an empty
// file name or when the user declines; otherwise the result is that of the write.
bool cOrvaneDataSheetInterface::SaveToTSVFile(const SiteProperties& strProperties,
                                              const DataRowTexts& fgData,
                                              const std::string& strOrvaneDataFile,
                                              SaveFeedback& feedback) {
  if (strOrvaneDataFile.empty()) return false;
  const std::string title = "Saving data to Orient TSV file";

  const ExchangeRows rows = ExchangeRowsOf(fgData, false);
  const std::string prompt =
      rows.SkipQuestion("an Orient TSV file", "will be written as faults (type 1) without their second plane");
  // An empty prompt means there is nothing to ask. The question comes before any output, so
  // declining leaves an existing file untouched.
  if (!prompt.empty() && !feedback.GoOnDespite(prompt, title)) return false;

  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += "\r\n";
  };
  // The reader passes over the first line unread, so no site line or column header may stand here.
  line("");
  line("//");
  line("// File for Orient 3 (K. Quillen, 2016) generated by Orvane (H. Varrick)");
  line("//");
  for (const auto& s : kTsvSite) {
    std::string value = strProperties[static_cast<std::size_t>(s.slot)];
    if (s.maxChars) value = mTextFile::LeftChars(value, s.maxChars);
    line(std::string(s.label) + "\t" + mDelimitedText::Field(value, '\t') + "\t");
  }
  line("//");
  // With the three leading characters the rule is 80 characters wide. Like the other "//" lines
  // without a Tab, it gives the reader no value.
  line("// " + std::string(77, '-'));
  std::string header;
  for (int k = 0; k < 10; ++k) header += std::string(k ? "\t" : "") + kTsvColumns[k];
  line(header);

  for (int r : rows.written) {
    auto cell = [&fgData, r](int c) { return fgData.Text(r, c); };
    const std::string type = Trim(cell(dg::colType));
    // For types 4 and 8 this first letter selects the word below; for faults it is not used.
    const std::string kind = mTextFile::LeftChars(cell(dg::colSlipSense), 1);
    std::string sense;
    // The sense comes from the compiled slip of set 1, not from the input column. Other faults get
    // an empty field, which reads back as "N".
    if (IsFaultType(type) && StartsWith(Trim(cell(dg::colSet1Slip)), "I")) sense = "Reverse";
    std::string word;
    // Each fault type becomes "SL", which reads back as type 1; the question above warns of this.
    // A type that is neither a fault nor 4 or 8 would leave the word empty, and the reader then
    // sets no type.
    if (IsFaultType(type))
      word = "SL";
    else if (type == "4")
      word = kind == "B" ? "S0" : kind == "F" ? "S1" : kind == "T" ? "V" : "F";
    else if (type == "8")
      word = kind == "F" ? "foldaxis" : kind == "B" ? "boudain" : "L";
    // The order must match kTsvColumns and the field numbers in the reader's switch. Directions
    // come from the compiled columns, so they already include the declination that the reader
    // takes off again.
    const std::string fields[10] = {cell(dg::colId), cell(dg::colPlane1Strike), cell(dg::colPlane1Dip), cell(dg::colSet1Azimuth), cell(dg::colSet1Plunge),
                                    sense,   cell(dg::colPlane1Rake), word,     cell(dg::colWeight), cell(dg::colComments)};
    std::string s;
    // Tabs go between fields only: ten fields, nine Tabs. The reader counts on the comment being
    // last with no Tab after it.
    for (int k = 0; k < 10; ++k) s += (k ? "\t" : "") + mDelimitedText::Field(fields[k], '\t');
    line(s);
  }
  return WriteTextFile(strOrvaneDataFile, out, "Error while saving to Orient TSV file ", title, feedback);
}
