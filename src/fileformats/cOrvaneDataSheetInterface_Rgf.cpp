// The SG2PS data file (.rgf): a header line, then one Tab-delimited line per datum.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"
#include "datamodel/cDataConversion.h"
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

using ParsedRow = std::array<std::string, 48>;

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

// The kinds of plane and line that no SG2PS word names travel as its numbered user words:
// USERPLANE2 a hybrid fracture, 3 a contraction plane, 4 an unactivated plane; USERLINEATION2 a
// crenulation axis, 3 an intersection lineation, 4 a stylolite column; 1 and 5 an unknown kind.
const char* const kUserPlaneKinds[5] = {"X", "H", "C", "U", "X"};
const char* const kUserLineKinds[5] = {"X", "C", "I", "S", "X"};
std::string UserWord(const char* stem, const char* const (&kinds)[5], const std::string& kind) {
  for (int k = 1; k < 4; ++k)
    if (kind == kinds[k]) return stem + std::to_string(k + 1);
  return std::string(stem) + "1";
}

// What a DATATYPE word stands for: a plane (type 4), a line (type 8), a fault with its striae
// (type 1), an S-C pair (two planes), or a datum without orientation.
enum class Record { Unknown, Plane, Line, Striae, SC, Lithology };
struct TypeWord {
  Record record = Record::Unknown;
  std::string kind;  // the kind letter of a plane or line
};
TypeWord ReadTypeWord(const std::string& word) {
  static const struct {
    const char* word;
    Record record;
    const char* kind;
  } kWords[] = {
      {"STRIAE", Record::Striae, ""},
      {"SC", Record::SC, ""},
      {"LITHOLOGY", Record::Lithology, ""},
      {"BEDDING", Record::Plane, "B"},
      {"CROSSBEDDING", Record::Plane, "X"},
      {"BOREHOLE BREAK-OUT", Record::Plane, "X"},
      {"BBO", Record::Plane, "X"},
      {"CONTACT", Record::Plane, "X"},
      {"FAULT", Record::Plane, "M"},
      {"FOLDPLANE", Record::Plane, "X"},
      {"FOLDSURFACE", Record::Plane, "X"},
      {"FRACTURE", Record::Plane, "M"},
      {"LITHOCLASE", Record::Plane, "X"},
      {"PLANE", Record::Plane, "X"},
      {"SIF", Record::Plane, "T"},
      {"STRESS-INDUCED FRACTURE", Record::Plane, "T"},
      {"VEIN", Record::Plane, "T"},
      {"BOUDAIN", Record::Line, "B"},
      {"BOUDIN", Record::Line, "B"},
      {"FOLDAXIS", Record::Line, "F"},
      {"KINK", Record::Line, "X"},
      {"LINEATION", Record::Line, "M"},
  };
  for (const auto& w : kWords)
    if (word == w.word) return {w.record, w.kind};
  // Foliations S1 to S5; the user's own planes and lines, numbered 1 to 5.
  auto numbered = [&word](const std::string& stem) {
    return word.size() == stem.size() + 1 && StartsWith(word, stem) && word.back() >= '1' &&
           word.back() <= '5';
  };
  if (numbered("S")) return {Record::Plane, "F"};
  if (numbered("USERPLANE")) return {Record::Plane, kUserPlaneKinds[word.back() - '1']};
  if (numbered("USERLINEATION")) return {Record::Line, kUserLineKinds[word.back() - '1']};
  return {};
}

// The sense words of a fault, as one slip-sense letter ("X" for an unknown sense).
std::string SenseLetter(const std::string& word) {
  const std::string u = Upper(Trim(word));
  for (const char* w : {"+", "THRUST", "UP", "INVERSE", "U", "I", "REVERSE", "R"})
    if (u == w) return "I";
  for (const char* w : {"-", "NORMAL", "FAULT", "DOWN", "DOWNWARD", "N"})
    if (u == w) return "N";
  for (const char* w : {"DEXTRAL", "DX", "D"})
    if (u == w) return "D";
  for (const char* w : {"SINISTRAL", "SN", "S"})
    if (u == w) return "S";
  return "X";
}

// The 16 compass points from north clockwise, 22.5 degrees apart.
const char* const kCompassPoints[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                        "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
int CompassPoint(const std::string& text) {
  const std::string u = Upper(Trim(text));
  for (int k = 0; k < 16; ++k)
    if (u == kCompassPoints[k]) return k;
  return -1;
}

// The quadrant letter (N, E, S or W) that names the end of the strike line of a plane dipping
// towards dipDirection lying towards the compass point; empty when the point is square to the
// strike, so that it names neither end.
std::string PitchQuadrant(float dipDirection, int point) {
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  const double toward = point * 22.5;
  double end = dipDirection - 90.0;
  const double along = std::cos((end - toward) * kDeg);
  if (std::fabs(along) < 1e-6) return "";
  if (along < 0) end += 180.0;
  const double north = std::cos(end * kDeg), east = std::sin(end * kDeg);
  if (std::fabs(north) >= std::fabs(east)) return north > 0 ? "N" : "S";
  return east > 0 ? "E" : "W";
}

// The columns of the file, found by the names of its first line.
enum Column {
  kId, kGroup, kColor, kLocation, kLocX, kLocY, kFormation, kDataType, kDipDir, kDip, kLDipDir,
  kLDip, kSense, kPaleoNorth, kComment, kDepth, kColumns
};
const struct {
  const char* name;
  Column column;
} kColumnNames[] = {{"DATA_ID", kId},       {"GROUP_CODE", kGroup},   {"GROUP", kGroup},
                    {"COLOR_CODE", kColor}, {"COLOR", kColor},        {"LOCATION", kLocation},
                    {"LOC_X", kLocX},       {"LOC_Y", kLocY},         {"FORMATION", kFormation},
                    {"DATATYPE", kDataType}, {"DIP_DIR", kDipDir},    {"DIP", kDip},
                    {"L_DIP_DIR", kLDipDir}, {"L_DIP", kLDip},        {"SENSE", kSense},
                    {"PALEONORTH", kPaleoNorth}, {"COMMENT", kComment}, {"DEPTH", kDepth}};

// The sense word of a fault record: the sense the user gave the fault (N, I, D or S) when the
// compiled slip code holds it, else from the compiled code the letter of the dip-slip or
// strike-slip component that is known, "X" when neither is.
std::string SenseWord(const std::string& code, const std::string& entered = "") {
  const auto known = [](char ch) { return ch == 'N' || ch == 'I' || ch == 'D' || ch == 'S'; };
  if (entered.size() == 1 && known(entered[0]) && code.find(entered[0]) != std::string::npos) return entered;
  if (!code.empty() && known(code[0])) return code.substr(0, 1);
  if (!code.empty() && known(code.back())) return code.substr(code.size() - 1);
  return "X";
}

// Dip and dip direction (true north) of the tension fracture of a shear plane with tension
// fracture (data type 3), whose compiled values hold only the shear plane: the row's second
// plane in standard notation, turned by the site's magnetic declination as the compilation
// turns the first. Empty texts when the cells cannot be read.
std::pair<std::string, std::string> TensionFracture(const SiteProperties& site,
                                                    const DataRowTexts& grid, int r) {
  cDataConversion conversion;
  conversion.InDataFormat(Trim(grid.Text(r, dg::colFormat)));
  conversion.OutDataFormat("11");
  conversion.DataType("3");
  conversion.Ori1A(grid.Text(r, dg::colOr1A));
  conversion.Ori1B(grid.Text(r, dg::colOr1B));
  conversion.Ori2A(grid.Text(r, dg::colOr2A));
  conversion.Ori2B(grid.Text(r, dg::colOr2B));
  conversion.SingleSlip(grid.Text(r, dg::colSlipSense));
  conversion.Convert();
  const std::string dip = Trim(conversion.Ori2A()), dir = Trim(conversion.Ori2B());
  if (!mOrvaneMain::IsNumericText(dip) || !mOrvaneMain::IsNumericText(dir)) return {};
  cOrvaneSub sub;
  double d = mOrvaneMain::SingleFromString(dir) + sub.MagneticDeclination(site[6]);
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  long long whole = static_cast<long long>(std::nearbyint(d));
  if (whole >= 360) whole -= 360;
  std::string dirText = std::to_string(whole);
  dirText.insert(0, 3 - std::min<std::size_t>(3, dirText.size()), '0');
  return {dip, dirText};
}

// A site text taken from the file: a plain number takes the reading system's decimal sign.
std::string SiteText(const std::string& field) {
  return mOrvaneMain::IsNumericText(field) ? mOrvaneMain::ToLocaleDecimal(field) : field;
}

// The fixed cells of a row read from the file: confidence, weight, activation, striae.
void FixedCells(ParsedRow& c, const std::string& type) {
  c[dg::colConfidence] = "P";
  c[dg::colWeight] = "2,0";
  if (type == "4") c[dg::colActivation] = "1";
  if (type == "1") {
    c[dg::colActivation] = "2";
    c[dg::colStriae] = "2";
  }
}

}  // namespace

cOrvaneDataSheetInterface::FileRead cOrvaneDataSheetInterface::ParseSG2PSDataFile(
    const std::string& strOrvaneDataFile) {
  errorWhenReadingFile_ = false;
  FileRead read;
  read.title = "Reading data from file " + strOrvaneDataFile;
  auto failed = [&read](const std::string& why) {
    read.messages.push_back("Error while reading SG2PS data file\r\n" + why);
    return std::move(read);
  };
  std::vector<std::string> lines;
  std::string error;
  if (!mTextFile::ReadLines(strOrvaneDataFile, lines, error)) return failed(error);
  auto notThisFormat = [&](std::size_t lineIndex) {
    return failed("Line " + std::to_string(lineIndex + 1) + ": not an SG2PS file");
  };
  {
    std::size_t bytes = 0;
    if (const std::size_t overlong = FirstOverlongLine(lines, bytes))
      return failed(OverlongLineText(overlong, bytes));
  }
  for (std::size_t at = 0; at < lines.size(); ++at)
    if (!IsTextLine(lines[at])) return notThisFormat(at);

  // The first line names the columns, in any order; a file without a DATATYPE column is no
  // SG2PS file.
  std::array<int, kColumns> where;
  where.fill(-1);
  std::vector<std::string> f;
  if (!lines.empty()) {
    mDelimitedText::SplitInto(lines[0], '\t', f);
    for (std::size_t k = 0; k < f.size(); ++k) {
      const std::string name = Upper(Trim(f[k]));
      for (const auto& c : kColumnNames)
        if (name == c.name && where[c.column] < 0) where[c.column] = static_cast<int>(k);
    }
  }
  if (where[kDataType] < 0) return notThisFormat(0);

  SiteProperties site{};
  site[6] = "0";
  site[14] = "Original data";
  bool siteTaken[16] = {};
  std::string fileFormat;  // the notation of the file's first fault

  ParsedFile file;
  std::string typeWord;
  std::vector<std::string> refused;
  int refusedCount = 0;
  for (std::size_t at = 1; at < lines.size(); ++at) {
    Progress(at, lines.size());
    const std::string& line = lines[at];
    // An empty line gives one blank row and ends the data.
    if (line.empty()) {
      ParsedFile::Row blank;
      blank.width = dg::colComments;
      file.rows.push_back(std::move(blank));
      break;
    }
    mDelimitedText::SplitInto(line, '\t', f);
    auto field = [&f, &where](Column c) {
      const int k = where[c];
      return k >= 0 && static_cast<std::size_t>(k) < f.size() ? Trim(f[static_cast<std::size_t>(k)])
                                                               : std::string();
    };
    const std::string id = field(kId);

    if (!field(kDataType).empty()) typeWord = Upper(field(kDataType));
    const TypeWord word = ReadTypeWord(typeWord);
    // A record that cannot be used is named in the message, not read: lithology, a word that is
    // no data type, and a record without its orientation (a line cut short, empty cells), which
    // would otherwise enter the grid as a valid 00/000.
    auto refuse = [&](const std::string& why) {
      if (++refusedCount <= 10)
        refused.push_back("line " + std::to_string(at + 1) + (id.empty() ? "" : " (Id " + Quoted(id) + ")") +
                          ": " + why);
    };
    if (word.record == Record::Unknown || word.record == Record::Lithology) {
      refuse(typeWord.empty() ? "no data type" : Quoted(typeWord));
      continue;
    }
    std::vector<const char*> missing;
    auto need = [&](Column c, const char* name) {
      if (field(c).empty()) missing.push_back(name);
    };
    if (word.record == Record::Line) {
      // Trend and plunge in DIP_DIR and DIP, or where older files hold them.
      const bool inDipColumns = !field(kDipDir).empty() || !field(kDip).empty() ||
                                (field(kLDipDir).empty() && field(kLDip).empty());
      need(inDipColumns ? kDipDir : kLDipDir, inDipColumns ? "DIP_DIR" : "L_DIP_DIR");
      need(inDipColumns ? kDip : kLDip, inDipColumns ? "DIP" : "L_DIP");
    } else {
      need(kDipDir, "DIP_DIR");
      need(kDip, "DIP");
      if (word.record == Record::Striae || word.record == Record::SC) {
        need(kLDipDir, "L_DIP_DIR");
        need(kLDip, "L_DIP");
      }
    }
    if (!missing.empty()) {
      std::string names;
      for (const char* m : missing) names += std::string(names.empty() ? "" : ", ") + m;
      refuse(Quoted(typeWord) + " without its orientation (" + names + " empty)");
      continue;
    }

    const int siteSlot[4] = {2, 7, 8, 10};
    const Column siteColumn[4] = {kLocation, kLocX, kLocY, kFormation};
    for (int k = 0; k < 4; ++k) {
      const int slot = siteSlot[k];
      const std::string v = field(siteColumn[k]);
      if (!v.empty() && !siteTaken[slot]) {
        site[static_cast<std::size_t>(slot)] = SiteText(v);
        siteTaken[slot] = true;
      }
    }

    ParsedFile::Row row;
    row.width = dg::colComments;
    auto& c = row.cells;
    c[dg::colId] = id;
    c[dg::colFormat] = "11";
    const std::string group = GroupDigit(field(kGroup));
    c[dg::colSubsetInput] = group.empty() ? "0,0" : group + ",0";
    const std::string minor = GroupDigit(field(kColor));
    // The colour code replaces the minor index.
    if (!minor.empty())
      c[dg::colSubsetInput] = c[dg::colSubsetInput].substr(0, c[dg::colSubsetInput].find(',')) + "," + minor;
    const std::string comment = field(kComment);
    c[dg::colComments] = comment == "_" ? std::string() : comment;
    const std::string dip = RoundedNumberText(field(kDip), 0, "0");
    const std::string dipDir = RoundedNumberText(field(kDipDir), 0, "0");

    switch (word.record) {
      case Record::Plane: {
        c[dg::colType] = "4";
        c[dg::colOr1A] = dip;
        c[dg::colOr1B] = dipDir;
        // A fault plane without striae carries its sense as an apparent slip sense.
        std::string kind = word.kind;
        if (typeWord == "FAULT") {
          const std::string sense = SenseLetter(field(kSense));
          if (sense != "X") kind = sense;
        }
        c[dg::colSlipSense] = kind;
        FixedCells(c, "4");
        break;
      }
      case Record::Line: {
        c[dg::colType] = "8";
        // Trend and plunge stand in DIP_DIR and DIP; files of older versions of this program
        // hold them in L_DIP_DIR and L_DIP.
        const bool inDipColumns = !field(kDipDir).empty() || !field(kDip).empty();
        const std::string trend = inDipColumns ? field(kDipDir) : field(kLDipDir);
        const std::string plunge = inDipColumns ? field(kDip) : field(kLDip);
        if (!trend.empty() || !plunge.empty()) {
          c[dg::colOr2A] = RoundedNumberText(plunge, 0, "0");
          c[dg::colOr2B] = RoundedNumberText(trend, 0, "0");
        }
        c[dg::colSlipSense] = word.kind;
        FixedCells(c, "8");
        break;
      }
      case Record::Striae: {
        c[dg::colType] = "1";
        c[dg::colOr1A] = dip;
        c[dg::colOr1B] = dipDir;
        // The slip line: trend and plunge, or a pitch angle and the compass point it is
        // measured from, either way round; decided line by line.
        const std::string a = field(kLDipDir), b = field(kLDip);
        const int pointB = CompassPoint(b), pointA = CompassPoint(a);
        if (pointB >= 0 || (pointA >= 0 && !mOrvaneMain::IsNumericText(a))) {
          const std::string angle = pointB >= 0 ? a : b;
          const int point = pointB >= 0 ? pointB : pointA;
          std::string letter = kCompassPoints[point];
          if (letter.size() > 1 && mOrvaneMain::IsNumericText(dipDir)) {
            const std::string quadrant = PitchQuadrant(mOrvaneMain::SingleFromString(dipDir), point);
            if (!quadrant.empty()) letter = quadrant;
          }
          c[dg::colFormat] = "13";
          c[dg::colOr2A] = RoundedNumberText(angle, 0, "0") + letter;
        } else {
          c[dg::colOr2A] = RoundedNumberText(b, 0, "0");
          c[dg::colOr2B] = RoundedNumberText(a, 0, "0");
        }
        if (fileFormat.empty()) fileFormat = c[dg::colFormat];
        c[dg::colSlipSense] = SenseLetter(field(kSense));
        FixedCells(c, "1");
        break;
      }
      case Record::SC: {
        // The S plane (foliation) and the C plane (shear plane), one row each.
        c[dg::colType] = "4";
        FixedCells(c, "4");
        ParsedFile::Row second = row;
        c[dg::colId] = id + "-S";
        c[dg::colOr1A] = dip;
        c[dg::colOr1B] = dipDir;
        c[dg::colSlipSense] = "F";
        auto& d = second.cells;
        d[dg::colId] = id + "-C";
        d[dg::colOr1A] = RoundedNumberText(field(kLDip), 0, "0");
        d[dg::colOr1B] = RoundedNumberText(field(kLDipDir), 0, "0");
        d[dg::colSlipSense] = "M";
        file.rows.push_back(std::move(row));
        file.rows.push_back(std::move(second));
        continue;
      }
      default:
        break;
    }
    file.rows.push_back(std::move(row));
  }
  site[15] = fileFormat.empty() ? "11" : fileFormat;
  file.site = site;
  read.file = std::make_shared<ParsedFile>(std::move(file));
  if (refusedCount) {
    std::string text = std::to_string(refusedCount) +
                       (refusedCount == 1 ? " line was" : " lines were") +
                       " not read: lithology and data without their orientation cannot be used, "
                       "and other data types are not known:\r\n";
    for (const std::string& r : refused) text += r + "\r\n";
    if (refusedCount > static_cast<int>(refused.size()))
      text += "and " + std::to_string(refusedCount - static_cast<int>(refused.size())) + " more\r\n";
    read.messages.push_back(std::move(text));
  }
  return read;
}

bool cOrvaneDataSheetInterface::SaveToSG2PSFile(const SiteProperties& strProperties,
                                                const DataRowTexts& fgData,
                                                const std::string& strOrvaneDataFile,
                                                SaveFeedback& feedback) {
  if (strOrvaneDataFile.empty()) return false;
  const std::string title = "Saving data to SG2PS file";

  ExchangeRows rows = ExchangeRowsOf(fgData, true);
  // Each plane of a datum goes to its own record; a record needs the compiled orientation.
  rows.secondPlane = {};
  std::vector<int> written;
  for (int r : rows.written) {
    auto cell = [&fgData, r](int c) { return Trim(fgData.Text(r, c)); };
    const std::string type = cell(dg::colType);
    bool valid = false;
    if (type == "8") valid = !cell(dg::colSet1Plunge).empty() && !cell(dg::colSet1Azimuth).empty();
    else valid = !cell(dg::colSet1Dip).empty() && !cell(dg::colSet1DipDir).empty();
    if (IsFaultType(type))
      valid = valid && !cell(dg::colSet1Plunge).empty() && !cell(dg::colSet1Azimuth).empty();
    if (type == "2" || type == "5" || type == "6" || type == "7")
      valid = valid && !cell(dg::colSet2Dip).empty() && !cell(dg::colSet2DipDir).empty() &&
              !cell(dg::colSet2Plunge).empty() && !cell(dg::colSet2Azimuth).empty();
    if (type == "3") valid = valid && !TensionFracture(strProperties, fgData, r).first.empty();
    if (valid)
      written.push_back(r);
    else
      rows.invalid.Add(fgData.Text(r, dg::colId));
  }
  const std::string prompt = rows.SkipQuestion("a SG2PS file");
  if (!prompt.empty() && !feedback.GoOnDespite(prompt, title)) return false;

  std::string out;
  for (int k = 0; k < 15; ++k) out += std::string(k ? "\t" : "") + kRgfHeader[k];
  out += "\r\n";
  const std::string location = mDelimitedText::Field(strProperties[2], '\t');
  const std::string locX = mDelimitedText::Field(mOrvaneMain::ToDotDecimal(strProperties[7]), '\t');
  const std::string locY = mDelimitedText::Field(mOrvaneMain::ToDotDecimal(strProperties[8]), '\t');
  const std::string formation = mDelimitedText::Field(strProperties[10], '\t');
  for (int r : written) {
    auto cell = [&fgData, r](int c) { return fgData.Text(r, c); };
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
    auto record = [&](const std::string& id, const std::string& word, const std::string& dipDir,
                      const std::string& dip, const std::string& lineDir,
                      const std::string& lineDip, const std::string& sense) {
      const std::string fields[15] = {id,     group,  color,   location, locX,
                                      locY,   formation, word, dipDir, dip,
                                      lineDir, lineDip, sense, "",     cell(dg::colComments)};
      for (int k = 0; k < 15; ++k) {
        if (k) out += '\t';
        // The site texts are made safe once, above.
        out += (k >= 3 && k <= 6) ? fields[k] : mDelimitedText::Field(fields[k], '\t');
      }
      out += "\r\n";
    };
    // A fault record of compiled set 1 (columns 15 to 19) or set 2 (22 to 26).
    auto striae = [&](const std::string& id, int set, const std::string& entered) {
      record(id, "striae", Trim(cell(set + 1)), Trim(cell(set)), Trim(cell(set + 3)),
             Trim(cell(set + 2)), SenseWord(Trim(cell(set + 4)), entered));
    };
    const std::string id = cell(dg::colId);
    if (type == "1") {
      // The fault's own sense, as typed: SG2PS reads dextral and sinistral as well.
      striae(id, dg::colSet1Dip, Upper(Trim(cell(dg::colSlipSense))));
    } else if (type == "2" || type == "5" || type == "6" || type == "7") {
      striae(id + "-1", dg::colSet1Dip, "");
      striae(id + "-2", dg::colSet2Dip, "");
    } else if (type == "3") {
      striae(id + "-1", dg::colSet1Dip, "");
      const auto [dip, dipDir] = TensionFracture(strProperties, fgData, r);
      record(id + "-2", "vein", dipDir, dip, "", "", "");
    } else if (type == "4") {
      const bool apparentSense = kind == "N" || kind == "I" || kind == "D" || kind == "S";
      const std::string word = kind == "M" ? "fracture"
                               : kind == "B" ? "bedding"
                               : kind == "T" ? "vein"
                               : kind == "F" ? "s1"
                               : apparentSense ? "fault"
                                               : UserWord("userplane", kUserPlaneKinds, kind);
      record(id, word, Trim(cell(dg::colSet1DipDir)), Trim(cell(dg::colSet1Dip)), "", "",
             apparentSense ? kind : "");
    } else if (type == "8") {
      const std::string word = kind == "F" ? "foldaxis"
                               : kind == "B" ? "boudain"
                               : (kind == "M" || kind == "L") ? "lineation"
                                                              : UserWord("userlineation", kUserLineKinds, kind);
      // A line's trend and plunge stand where a plane's dip direction and dip do.
      record(id, word, Trim(cell(dg::colSet1Azimuth)), Trim(cell(dg::colSet1Plunge)), "", "", "");
    }
  }
  return WriteTextFile(strOrvaneDataFile, out, "Error while saving to SG2PS file ", title, feedback);
}
