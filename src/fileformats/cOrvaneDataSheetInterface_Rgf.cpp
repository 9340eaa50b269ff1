// The SG2PS data file (.rgf): a header line, then one Tab-delimited line per datum.
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"
#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mDelimitedText.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "fileformats/mTextFile.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/services/Services.h"

using namespace mOrvaneDataFileText;
namespace dg = DataGridColumns;

namespace {

const char* const kRgfHeader[15] = {"DATA_ID", "GROUP_CODE", "COLOR_CODE", "LOCATION", "LOC_X",
                                    "LOC_Y", "FORMATION", "DATATYPE", "DIP_DIR", "DIP",
                                    "L_DIP_DIR", "L_DIP", "SENSE", "PALEONORTH", "COMMENT"};
// Group letters A..I, X stand for the index digits 0..9.
const char kGroupLetters[] = "ABCDEFGHIX";

// A group letter (either case) as its digit; any other text unchanged.
std::string GroupDigit(const std::string& field) {
  const std::string u = Upper(field);
  if (u.size() == 1)
    for (int d = 0; d < 10; ++d)
      if (u[0] == kGroupLetters[d]) return std::string(1, static_cast<char>('0' + d));
  return field;
}

// DataType and kind letter of a type word (upper case); type "" for a word not known.
struct TypeWord {
  std::string type, kind;
};
TypeWord ReadTypeWord(const std::string& word) {
  if (word == "STRIAE") return {"1", ""};
  if (word == "FRACTURE") return {"4", "M"};
  if (word == "BEDDING") return {"4", "B"};
  if (StartsWith(word, "USERPLANE")) return {"4", "X"};
  if (word == "LINEATION") return {"8", "M"};
  if (word == "FOLDAXIS") return {"8", "F"};
  // The writer's word for boudinage axes.
  if (word == "BOUDAIN") return {"8", "B"};
  if (word == "BOUDIN" || word == "KINK" || word == "CROSSBEDDING") return {"8", "X"};
  // The writer's word for lines of other kinds.
  if (StartsWith(word, "USERLINEATION")) return {"8", "X"};
  return {"", ""};
}

std::string SenseLetter(const std::string& word) {
  const std::string u = Upper(word);
  if (u == "NORMAL" || u == "DOWN" || u == "DOWNWARD" || u == "N") return "N";
  if (u == "INVERSE" || u == "REVERSE" || u == "THRUST" || u == "+" || u == "UP" || u == "I")
    return "I";
  if (u == "DEXTRAL" || u == "DX" || u == "D") return "D";
  if (u == "SINISTRAL" || u == "SN" || u == "S") return "S";
  return "X";
}

bool IsQuadrantLetter(const std::string& s) { return s == "E" || s == "N" || s == "W" || s == "S"; }

// A site text taken from the file: a plain number takes the reading system's decimal sign.
std::string SiteText(const std::string& field) {
  return mOrvaneMain::IsNumericText(field) ? mOrvaneMain::ToLocaleDecimal(field) : field;
}

}  // namespace

void cOrvaneDataSheetInterface::ReadSG2PSDataFile(SiteProperties& strProperties,
                                                  forms::Grid& fgData,
                                                  const std::string& strOrvaneDataFile,
                                                  bool bAppend, int RowStartInsertingFile) {
  errorWhenReadingFile_ = false;
  std::vector<std::string> lines;
  std::string error;
  if (!mTextFile::ReadLines(strOrvaneDataFile, lines, error)) {
    ReadFailed("Error while reading SG2P data file\r\n" + error,
               "Reading data from file " + strOrvaneDataFile);
    rowsRead_ = 0;
    return;
  }

  SiteProperties site{};
  site[6] = "0";
  site[14] = "Original data";
  site[15] = strProperties[15];
  bool siteTaken[16] = {};

  ParsedFile file;
  std::string format = "11";
  std::string typeWord;
  std::vector<std::string> f;
  // The first line is the header, whatever it holds.
  for (std::size_t at = 1; at < lines.size(); ++at) {
    Progress(at, lines.size());
    const std::string& line = lines[at];
    mDelimitedText::SplitInto(line, '\t', f);
    ParsedFile::Row row;
    row.width = dg::colComments;
    auto& c = row.cells;
    const std::size_t handled = f.size() - 1;  // fields followed by a Tab
    auto field = [&f, handled](std::size_t k) {
      return k <= handled ? f[k - 1] : std::string();
    };
    auto has = [handled](std::size_t k) { return k <= handled; };

    if (has(1)) {
      c[dg::colId] = field(1);
      c[dg::colFormat] = format;
    }
    if (has(2)) {
      const std::string g = GroupDigit(field(2));
      c[dg::colSubsetInput] = g.empty() ? "0,0" : g + ",0";
    }
    if (has(3)) {
      const std::string minor = GroupDigit(field(3));
      if (!minor.empty()) {
        // The colour code replaces the minor index.
        const std::string major = c[dg::colSubsetInput].substr(0, c[dg::colSubsetInput].find(','));
        c[dg::colSubsetInput] = major + "," + minor;
      }
    }
    const int siteSlot[8] = {0, 0, 0, 0, 2, 7, 8, 10};
    for (std::size_t k = 4; k <= 7; ++k) {
      const int slot = siteSlot[k];
      if (has(k) && !field(k).empty() && !siteTaken[slot]) {
        site[slot] = SiteText(field(k));
        siteTaken[slot] = true;
      }
    }
    if (has(8)) {
      if (!field(8).empty()) typeWord = Upper(field(8));
      c[dg::colType] = ReadTypeWord(typeWord).type;
    }
    if (has(9)) c[dg::colOr1B] = RoundedNumberText(field(9), 0, "0");
    if (has(10)) c[dg::colOr1A] = RoundedNumberText(field(10), 0, "0");
    if (has(11)) (format == "11" ? c[dg::colOr2B] : c[dg::colOr2A]) = RoundedNumberText(field(11), 0, "0");
    if (has(12)) {
      if (file.rows.empty()) {
        // The first data line tells the notation of the line: a quadrant letter is a pitch.
        if (IsQuadrantLetter(field(12))) {
          format = "13";
          c[dg::colOr2A] = c[dg::colOr2B];
          c[dg::colOr2B].clear();
        }
        site[15] = format;
        if (has(1)) c[dg::colFormat] = format;
      }
      if (format == "11")
        c[dg::colOr2A] = RoundedNumberText(field(12), 0, "0");
      else
        c[dg::colOr2A] += field(12);
    }
    if (has(13)) {
      const std::string& type = c[dg::colType];
      if (type == "1") c[dg::colSlipSense] = SenseLetter(field(13));
      if (type == "4" || type == "8") {
        const std::string kind = ReadTypeWord(typeWord).kind;
        c[dg::colSlipSense] = kind.empty() ? "X" : kind;
      }
      c[dg::colConfidence] = "P";
      c[dg::colWeight] = "2,0";
      if (type == "4") c[dg::colActivation] = "1";
      if (type == "1") {
        c[dg::colActivation] = "2";
        c[dg::colStriae] = "2";
      }
    }
    c[dg::colComments] = f.back() == "_" ? std::string() : f.back();
    file.rows.push_back(std::move(row));
    // An empty line ends the data.
    if (line.empty()) break;
  }
  file.site = site;
  Apply(file, strProperties, fgData, bAppend, RowStartInsertingFile, true);
  nSolutions_ = 0;
}

bool cOrvaneDataSheetInterface::SaveToSG2PSFile(const SiteProperties& strProperties,
                                                const forms::Grid& fgData,
                                                const std::string& strOrvaneDataFile) {
  if (strOrvaneDataFile.empty()) return false;
  const std::string title = "Saving data to SG2PS file";

  const ExchangeRows rows = ExchangeRowsOf(fgData, true);
  const std::string prompt = rows.SkipQuestion("a SG2PS file");
  if (!prompt.empty() && Services::MsgBox(prompt, vb::vbOKCancel | vb::vbExclamation, title) != vb::vbOK)
    return false;

  std::string out;
  for (int k = 0; k < 15; ++k) out += std::string(k ? "\t" : "") + kRgfHeader[k];
  out += "\r\n";
  const std::string location = mDelimitedText::Field(strProperties[2], '\t');
  const std::string locX = mDelimitedText::Field(mOrvaneMain::ToDotDecimal(strProperties[7]), '\t');
  const std::string locY = mDelimitedText::Field(mOrvaneMain::ToDotDecimal(strProperties[8]), '\t');
  const std::string formation = mDelimitedText::Field(strProperties[10], '\t');
  for (int r : rows.written) {
    auto cell = [&fgData, r](int c) { return fgData.TextMatrix(r, c); };
    const std::string type = Trim(cell(dg::colType));
    const std::string kind = mTextFile::LeftChars(cell(dg::colSlipSense), 1);
    const std::string index = cell(dg::colSubsetInput);
    std::string group, color;
    if (mOrvaneMain::IsNumericText(index)) {
      const std::string t = Trim(index);
      const char first = t[0], last = t.back();
      if (mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(t)) >= 10)
        group = "X";
      else if (first >= '0' && first <= '9')
        group = std::string(1, kGroupLetters[first - '0']);
      color = (last >= '0' && last <= '9') ? std::string(1, kGroupLetters[last - '0']) : group;
    }
    std::string word;
    if (IsFaultType(type))
      word = "striae";
    else if (type == "4")
      word = kind == "M" ? "fracture" : kind == "B" ? "bedding" : "userplane1";
    else if (type == "8")
      word = kind == "F" ? "foldaxis"
             : kind == "B" ? "boudain"
             : (kind == "M" || kind == "L") ? "lineation"
                                            : "userlineation1";
    std::string sense;
    if (IsFaultType(type)) {
      const std::string s = Trim(cell(dg::colSet1Slip));
      const auto isNIDS = [](char ch) { return ch == 'N' || ch == 'I' || ch == 'D' || ch == 'S'; };
      if (!s.empty() && isNIDS(s[0]))
        sense = s.substr(0, 1);
      else if (!s.empty() && s[0] == 'X' && (isNIDS(s.back()) || s.back() == 'X'))
        sense = s.substr(s.size() - 1);
    }
    const std::string fields[15] = {cell(dg::colId), group,  color,   location, locX,
                                    locY,    formation, word, cell(dg::colSet1DipDir), cell(dg::colSet1Dip),
                                    cell(dg::colSet1Azimuth), cell(dg::colSet1Plunge), sense, "",      cell(dg::colComments)};
    for (int k = 0; k < 15; ++k) {
      if (k) out += '\t';
      // The site texts are made safe once, above.
      out += (k >= 3 && k <= 6) ? fields[k] : mDelimitedText::Field(fields[k], '\t');
    }
    out += "\r\n";
  }
  return WriteTextFile(strOrvaneDataFile, out, "Error while saving to SG2PS file ", title);
}
