// The fixed-width data file of the DOS generation (.dat): writer and reader.
#include <cmath>
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"
#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "fileformats/mTextFile.h"
#include "geometry/mOrvaneMain.h"
#include "fileformats/DataRowTexts.h"

using namespace mOrvaneDataFileText;
namespace dg = DataGridColumns;

namespace {

// Each label is 28 characters long, so the value starts at column 29, where ParseDosFile looks for
// it. A label of another length would shift the value.
const char* const kDatLabels[14] = {
    " Project code             : ", " Outcrop code             : ",
    " Area name                : ", " Geologist                : ",
    " Field date               : ", " Incoding date            : ",
    " Magnetic N, lat., long.  : ", " Outcrop Quality          : ",
    " Outcrop Stratigraphy     : ", " Outcrop Lithology        : ",
    " Outcrop Structure        : ", " Supposed age of movement : ",
    " Original / rotated data  : ", " Input mode               : "};
// Site slot of each site line (line 9, the magnetic north line, carries three slots).
constexpr int kDatSlots[14] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15};

// Characters of the comment that fit on a row's first line, from column 63 to column 99. Writer
// and reader must use the same number, as the reader joins the two parts of a long comment at this
// length.
constexpr int kRemarkLength = 37;

// A fixed-column line under construction (columns from 1).
class FixedLine {
 public:
  // Puts text at column col, cut to width characters (0: no limit).
  void Put(int col, const std::string& text, int width = 0) {
    // Columns count characters, not UTF-8 bytes; an accented letter would otherwise push the later
    // columns to the right.
    std::u32string t = mTextFile::ToU32(text);
    if (width > 0 && t.size() > static_cast<std::size_t>(width)) t.resize(width);
    if (t.empty()) return;
    const auto at = static_cast<std::size_t>(col - 1);
    // A gap before the column is filled with blanks: putting "ab" at column 5 of an empty line
    // gives four blanks and then "ab". Text already standing in the columns is overwritten.
    if (line_.size() < at) line_.resize(at, U' ');
    if (line_.size() < at + t.size()) line_.resize(at + t.size(), U' ');
    line_.replace(at, t.size(), t);
  }
  std::string Text() const { return mTextFile::FromU32(line_); }

 private:
  std::u32string line_;
};

std::string FirstChar(const std::string& s) { return mTextFile::LeftChars(s, 1); }

// Rows of these types take two lines in the file. The writer and the reader both rely on this
// test, so a change here changes how lines are paired when reading.
bool IsTwoPlaneType(const std::string& type) {
  return type == "2" || type == "5" || type == "6" || type == "7";
}

// One character for a subset index: the minor index of major set 0, else "0".
std::string IndexDigit(const std::string& cell, bool blankIsEmpty) {
  // "0,3" gives "3" and a lone "3" stays "3", while "2,4" gives "0" because its major set has no
  // room in one character. DigitRule puts the leading zero back on reading.
  if (cell.empty() || (blankIsEmpty && cell == " ")) return "0";
  if (mTextFile::CharCount(cell) == 1) return cell;
  if (cell[0] == '0') {
    const std::u32string u = mTextFile::ToU32(cell);
    return mTextFile::FromU32(u.substr(u.size() - 1));
  }
  return "0";
}

// True when the file keeps the subset index whole: empty, one character, or major set 0 with
// a one-digit minor index.
bool IndexFits(const std::string& cell, bool blankIsEmpty) {
  if (cell.empty() || (blankIsEmpty && cell == " ")) return true;
  if (mTextFile::CharCount(cell) == 1) return true;
  // "0,3" passes, "0,12" and "2,4" do not. It has to agree with IndexDigit, since it decides
  // whether the user is warned of a loss.
  if (cell.size() == 3 && cell[0] == '0' && (cell[1] == ',' || cell[1] == '.') &&
      cell[2] >= '0' && cell[2] <= '9')
    return true;
  // "0,0" style cells of another separator length are not kept whole.
  return false;
}

// True when the first character keeps the weight factor: empty, or one digit with a zero
// decimal part.
bool WeightFits(const std::string& w) {
  // "2" and "2,0" fit, "2,5" does not, because the writer stores the first character alone.
  if (w.empty()) return true;
  if (w[0] < '0' || w[0] > '9') return false;
  if (w.size() == 1) return true;
  if (w[1] != ',' && w[1] != '.') return false;
  return w.find_first_not_of('0', 2) == std::string::npos;
}

std::string Orientation(const std::string& a, const std::string& b) {
  if (a.empty() && b.empty()) return std::string();
  return b.empty() ? a : a + "/" + b;
}

// Text of one character column of a .dat line (1-based), "" beyond its end.
std::string MidU(const std::u32string& line, int col, int len = -1) {
  // A negative len means up to the end of the line; a len reaching past the end gives what is
  // there, so short lines need no check by the caller.
  const auto at = static_cast<std::size_t>(col - 1);
  if (at >= line.size()) return std::string();
  return mTextFile::FromU32(len < 0 ? line.substr(at) : line.substr(at, static_cast<std::size_t>(len)));
}

// Rebuilds a subset index from its one stored character: "3" becomes a zero, the decimal separator
// and 3. A blank or a column beyond the end of the line reads as minor index 0.
std::string DigitRule(const std::u32string& line, int col) {
  const std::string c = MidU(line, col, 1);
  return "0" + mOrvaneMain::DecimalSeparator + (c.empty() || c == " " ? "0" : c);
}

// A part of one to three blanks reads as empty.
std::string BlankPartToEmpty(const std::string& s) {
  return (!s.empty() && s.size() <= 3 && s.find_first_not_of(' ') == std::string::npos)
             ? std::string()
             : s;
}

}  // namespace

bool cOrvaneDataSheetInterface::SaveToDatFile(const SiteProperties& strProperties,
                                              const DataRowTexts& fgData,
                                              const SubsetsAndSolutions& blocks,
                                              const std::string& strOrvaneDataFile,
                                              SaveFeedback& feedback) {
  if (strOrvaneDataFile.empty()) return false;
  const std::string inputMode = strProperties[15];

  // Which rows the file cannot hold, asked before anything is touched.
  SkipCount otherType, otherFormat, indexLost, commentCut, weightCut;
  // Row numbers that passed the checks; the writing loop goes through these, so what the user was
  // asked about and what is written come from the same pass.
  std::vector<int> written;
  for (int r = fgData.FirstRow(); r < fgData.RowCount(); ++r) {
    if (!IsWrittenRow(fgData, r)) continue;
    const std::string id = fgData.Text(r, dg::colId);
    const std::string type = Trim(fgData.Text(r, dg::colType));
    // The file states one input mode for all its rows, and the reader gives that mode to each row,
    // so a row in another format would be misread.
    if (fgData.Text(r, dg::colFormat) != inputMode) {
      otherFormat.Add(id);
      continue;
    }
    // The digit test comes first because stoi throws on text that is no number. The cut to six
    // digits keeps a long digit string within int: "12345678901" is tested as 123456 and refused.
    if (!IsDigits(type) || std::stoi(type.substr(0, 6)) > 8 || std::stoi(type.substr(0, 6)) < 1) {
      otherType.Add(id);
      continue;
    }
    written.push_back(r);
    const bool two = IsTwoPlaneType(type);
    bool fits = IndexFits(fgData.Text(r, dg::colSubsetInput), false) &&
                IndexFits(fgData.Text(r, dg::colSet1TempSubset), true) &&
                IndexFits(fgData.Text(r, dg::colSet1WorkSubset), true);
    if (two)
      fits = fits && IndexFits(fgData.Text(r, dg::colSet2TempSubset), true) &&
             IndexFits(fgData.Text(r, dg::colSet2WorkSubset), true);
    if (!fits) indexLost.Add(id);
    if (!WeightFits(fgData.Text(r, dg::colWeight))) weightCut.Add(id);
    // A two-plane row continues its comment on its second line, which has no limit, so only the
    // other rows can lose part of it.
    const std::size_t room = two ? std::string::npos : static_cast<std::size_t>(kRemarkLength);
    if (room != std::string::npos &&
        mTextFile::CharCount(functions_.RemoveBlanks(fgData.Text(r, dg::colComments))) > room)
      commentCut.Add(id);
  }
  // The file holds no labels of sets and subsets: those given are named in the warning.
  int labelCount = 0;
  std::string labelList;
  auto addLabel = [&](const std::string& name, const std::string& label) {
    if (label.empty()) return;
    // Counts each label given but names the first five; with seven labels the warning says 7 and
    // ends its list with "...".
    if (++labelCount <= 5) labelList += (labelCount > 1 ? ", " : "") + name + " \"" + Quoted(label) + "\"";
  };
  for (int i = 0; i < kPrimaryNodes; ++i) {
    addLabel("Set_" + TwoDigits(i), blocks.PrimaryNodeLabel(i));
    for (int j = 0; j < 10; ++j)
      addLabel("Subset_" + TwoDigits(i) + "," + std::to_string(j),
               blocks.SecondaryNodeLabel(10 * i + j));
  }
  if (otherType.count + otherFormat.count + indexLost.count + commentCut.count +
          weightCut.count + labelCount >
      0) {
    std::string prompt = "Some data cannot be stored in a DOS data file:\r\n";
    if (otherType.count) prompt += otherType.Describe("of data types other than 1 to 8 will not be written");
    if (otherFormat.count)
      prompt += otherFormat.Describe("in another data format than the input mode \"" +
                                     inputMode + "\" will not be written");
    if (indexLost.count)
      prompt += indexLost.Describe("will lose subset indexes other than 0,1 to 0,9");
    if (weightCut.count)
      prompt += weightCut.Describe("will have their weight factors cut to their first digit");
    if (commentCut.count)
      prompt += commentCut.Describe("will have their comments cut to 37 characters");
    if (labelCount)
      prompt += "- " + std::to_string(labelCount) +
                (labelCount == 1 ? " set label will not be written (" : " set labels will not be written (") +
                labelList + (labelCount > 5 ? ", ...)" : ")") + "\r\n";
    prompt += "\r\nSave anyway?";
    // Asked before any text is built, so a "no" leaves the target file untouched and reports no
    // failure.
    if (!feedback.GoOnDespite(prompt, "Saving data to Orvane .Dat file")) return false;
  }

  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += "\r\n";
  };
  // The heading takes 20 lines: title, rule, 14 site lines, a blank line and three lines of column
  // heads. ParseDosFile steps over exactly that many, so adding or removing one here breaks the
  // reading.
  line("Geological fracture Datafile : " + fileName_.GetFileName(strOrvaneDataFile));
  line(std::string(52, '-'));
  for (int k = 0; k < 14; ++k) {
    if (k == 6) {
      FixedLine l;
      l.Put(1, kDatLabels[k]);
      // Three values share this line: magnetic north at column 29, latitude (slot 8) at 40 and
      // longitude (slot 7) at 60. The cuts to 10 and 18 characters keep a long value from running
      // into the next.
      l.Put(29, mTextFile::LeftChars(strProperties[6], 10));
      l.Put(40, mTextFile::LeftChars(strProperties[8], 18));
      l.Put(60, strProperties[7]);
      std::string s = l.Text();
      while (s.size() > 28 && s.back() == ' ') s.pop_back();
      line(s);
    } else {
      line(kDatLabels[k] + strProperties[kDatSlots[k]]);
    }
  }
  line("");
  line("N\xC3\xB8   | Inputed fracturation data  | Compiled data in standart format");
  line(" Type| Ori.1   Ori.2   S A W  A S | Ori.1c  Ori.2c  SS Ages | Remarks");
  line(std::string(78, '-'));

  // Numbers lines, not rows, and takes the place of the row's own id, which is not stored. A
  // one-plane row, a two-plane row and another one-plane row get 1, 2 with 3, and 4, so the rows
  // come back numbered 1, 2 and 4.
  int counter = 0;
  for (int r : written) {
    auto cell = [&fgData, r](int c) { return fgData.Text(r, c); };
    const std::string type = Trim(cell(dg::colType));
    const bool two = IsTwoPlaneType(type);
    const std::string comment = cell(dg::colComments);
    const std::u32string comment32 = mTextFile::ToU32(comment);
    auto compiled = [&](int a, int b) {
      return functions_.StringFormat(cell(a), 2) + "/" + functions_.StringFormat(cell(b), 3);
    };

    FixedLine first;
    ++counter;
    first.Put(1, std::to_string(counter), 4);
    first.Put(5, cell(dg::colType), 3);
    first.Put(8, Orientation(cell(dg::colOr1A), cell(dg::colOr1B)), 8);
    if (type != "4") first.Put(16, Orientation(cell(dg::colOr2A), cell(dg::colOr2B)), 8);
    // On a two-plane row this column holds the slip of the second set; the reader puts it into
    // cell 8 in either case.
    first.Put(24, FirstChar(two ? cell(dg::colSet2Slip) : cell(dg::colSlipSense)));
    first.Put(26, FirstChar(cell(dg::colConfidence)));
    first.Put(28, FirstChar(cell(dg::colWeight)));
    first.Put(31, FirstChar(cell(dg::colActivation)));
    first.Put(33, FirstChar(cell(dg::colStriae)));
    // Compiled values are written as dip/direction whatever the input mode, for example "45/120",
    // and the reader splits them with the fixed notation 11.
    first.Put(37, compiled(dg::colSet1Dip, dg::colSet1DipDir), 8);
    if (type != "4") first.Put(45, compiled(dg::colSet1Plunge, dg::colSet1Azimuth), 8);
    first.Put(53, mTextFile::LeftChars(cell(dg::colSet1Slip), 2), 3);
    first.Put(56, IndexDigit(cell(dg::colSubsetInput), false));
    first.Put(58, IndexDigit(cell(dg::colSet1WorkSubset), true));
    first.Put(60, IndexDigit(cell(dg::colSet1TempSubset), true));
    first.Put(63, functions_.RemoveBlanks(mTextFile::LeftChars(comment, kRemarkLength)));
    line(first.Text());

    if (two) {
      FixedLine second;
      ++counter;
      second.Put(1, std::to_string(counter), 4);
      // Starting at column 5, the pattern puts its x groups at columns 8 and 16, under the two
      // input orientations. The type column stays blank; the reader knows this line by its place
      // after a two-plane line, not by its content.
      second.Put(5, "   xx/xxx  xx/xxx");
      second.Put(24, FirstChar(cell(dg::colSet2Slip)));
      second.Put(26, cell(dg::colConfidence), 2);
      second.Put(28, FirstChar(cell(dg::colWeight)));
      second.Put(31, cell(dg::colActivation), 2);
      second.Put(33, cell(dg::colStriae), 4);
      second.Put(37, compiled(dg::colSet2Dip, dg::colSet2DipDir), 8);
      second.Put(45, compiled(dg::colSet2Plunge, dg::colSet2Azimuth), 8);
      second.Put(53, cell(dg::colSet2Slip), 3);
      second.Put(56, IndexDigit(cell(dg::colSubsetInput), false));
      second.Put(58, IndexDigit(cell(dg::colSet2WorkSubset), true));
      second.Put(60, IndexDigit(cell(dg::colSet2TempSubset), true));
      // The rest of the comment, from its 38th character on, goes here without a limit.
      if (comment32.size() > static_cast<std::size_t>(kRemarkLength))
        second.Put(63, functions_.RemoveBlanks(mTextFile::FromU32(comment32.substr(kRemarkLength))));
      line(second.Text());
    }
  }

  return WriteTextFile(strOrvaneDataFile, out, "Error while saving file ",
                       "Saving data to Orvane .Dat file", feedback);
}

std::array<std::string, 2> cOrvaneDataSheetInterface::SplitDatOrientation(int F,
                                                                           const std::string& text,
                                                                           int element) {
  const std::u32string t = mTextFile::ToU32(text);
  // The tens digit of the notation describes planes and the units digit lines. With 11, "45/120"
  // splits into "45" and "120"; with 22, "120/45" splits into "120" and "45". The separator is
  // skipped by position, so it may be any character. A digit with no rule for the element gives
  // two empty cells.
  const int digit = element == 1 ? F / 10 : F % 10;
  auto as = [this](const std::string& s, int n) { return functions_.StringFormat(s, n); };
  if (digit == 1) return {as(MidU(t, 1, 2), 2), as(MidU(t, 4), 3)};
  if (digit == 2) return {as(MidU(t, 1, 3), 3), as(MidU(t, 5), 2)};
  if (element == 1 && digit == 3) return {as(MidU(t, 1, 3), 3), MidU(t, 5)};
  if (element == 1 && digit == 4) return {as(MidU(t, 1, 3), 3), as(MidU(t, 5), 2)};
  if (element == 2 && digit == 3) return {MidU(t, 1, 3), std::string()};
  if (element == 2 && digit == 4) return {MidU(t, 1, 4), std::string()};
  if (element == 2 && digit == 5) return {as(MidU(t, 1, 3), 3), as(MidU(t, 5), 2)};
  return {std::string(), std::string()};
}

void cOrvaneDataSheetInterface::ParseDosFile(const ReadTarget& target,
                                             const std::string& strOrvaneDataFile) {
  const bool bAppend = target.append;
  const std::string prefix = bAppend ? fileName_.GetFileName(strOrvaneDataFile) + "_" : "";

  std::vector<std::string> lines;
  std::string error;
  if (!mTextFile::ReadLines(strOrvaneDataFile, lines, error)) {
    ReadFailed("Error while reading ORVANE.DAT data file\r\n" + error,
               "Reading data from file " + strOrvaneDataFile);
    return;
  }
  {
    std::size_t bytes = 0;
    if (const std::size_t overlong = FirstOverlongLine(lines, bytes)) {
      ReadFailed("Error while reading ORVANE.DAT data file\r\n" + OverlongLineText(overlong, bytes),
                 "Reading data from file " + strOrvaneDataFile);
      return;
    }
  }
  // Compares the first 30 characters, the fixed part of the title line; the file name after them
  // may differ.
  if (lines.empty() || mTextFile::LeftChars(lines[0], 30) != "Geological fracture Datafile :") {
    // Reported as a failed read, so that the worksheet does not go on with an empty sheet.
    ReadFailed("Invalid data format", "Opening Orvane(Dos) data file");
    return;
  }

  ParsedFile file;
  SiteProperties site = target.site;
  std::size_t at = 1;
  std::string last = lines[0];
  int F = 0;
  // Goes through the 19 heading lines after the title. Step 0 is the rule, steps 1 to 14 are the
  // site lines and steps 15 to 18 the blank line and the column heads, whose text is not used.
  for (int step = 0; step <= 18; ++step) {
    if (at < lines.size()) last = lines[at++];
    const std::u32string l = mTextFile::ToU32(last);
    std::string value = MidU(l, 29);
    if (value == "X") value.clear();
    // A value of blanks alone is kept as a single blank, which stays distinct from an empty value;
    // a lone "X" counts as empty.
    const bool blanks = !value.empty() && value.find_first_not_of(' ') == std::string::npos;
    value = blanks ? " " : functions_.RemoveBlanks(value);
    if (step == 14) {
      if (mOrvaneMain::IsNumericText(value)) {
        const float v = mOrvaneMain::SingleFromString(value);
        // A mode of one digit stands for planes and lines alike and is doubled, so "3" becomes
        // "33" and gives both halves of the notation.
        if (v == 1 || v == 2 || v == 3 || v == 4) value = std::string(2, static_cast<char>('0' + static_cast<int>(v)));
      }
      const double mode = std::nearbyint(mOrvaneMain::SingleFromString(value));
      // Written as a negated comparison so that NaN is refused too. The limit also keeps the
      // conversion to int below within range.
      if (!(std::fabs(mode) <= 1e6)) {
        ReadFailed("Error while reading ORVANE.DAT data file\r\nOverflow: input mode " + Quoted(value),
                   "Reading data from file " + strOrvaneDataFile);
        return;
      }
      F = static_cast<int>(mode);
      site[15] = value;
    }
    // Stands after step 14 because the rows need F in an append as well; the worksheet's own site
    // texts are then left alone.
    if (bAppend) continue;
    if (step >= 1 && step <= 6) site[step - 1] = value;
    // Steps 8 to 13 fill slots 9 to 14, since the magnetic north line of step 7 has already taken
    // slots 6, 7 and 8.
    if (step >= 8 && step <= 13) site[step + 1] = value;
    if (step == 7) {
      // The magnetic north takes the columns up to the latitude, as written.
      const std::u32string v = mTextFile::ToU32(value == " " ? std::string() : value);
      // Counted from column 29, the positions 12 and 32 are the columns 40 and 60 of the writer.
      site[6] = functions_.RemoveBlanks(MidU(v, 1, 11));
      site[8] = functions_.RemoveBlanks(MidU(v, 12, 20));
      site[7] = functions_.RemoveBlanks(MidU(v, 32, 22));
      for (int k : {7, 8})
        if (mOrvaneMain::IsNumericText(site[k])) site[k] = mOrvaneMain::ToLocaleDecimal(site[k]);
    }
  }
  if (!bAppend) file.site = site;

  bool previousIsTwoPlane = false;
  bool haveDatum = false;
  for (; at < lines.size(); ++at) {
    const std::u32string l = mTextFile::ToU32(lines[at]);
    Progress(at, lines.size());
    const bool continuation = haveDatum && previousIsTwoPlane;
    const std::string type = MidU(l, 5, 1);
    // A second line never opens another pair, whatever stands in its type column: after a type 2
    // line and its second line, the next line starts a new row.
    previousIsTwoPlane = !continuation && IsTwoPlaneType(type);
    if (!continuation) {
      haveDatum = true;
      ParsedFile::Row row;
      auto& c = row.cells;
      // The id ends before the first blank in columns 2 to 4, so "12" followed by blanks gives
      // "12"; with no blank there it takes all four columns.
      std::size_t idEnd = 4;
      for (std::size_t k = 1; k < 4; ++k)
        if (k < l.size() && l[k] == U' ') {
          idEnd = k;
          break;
        }
      const std::string id = MidU(l, 1, static_cast<int>(idEnd));
      std::size_t digits = 0;
      while (digits < id.size() && id[digits] >= '0' && id[digits] <= '9') ++digits;
      // The width grows with the number of leading digits, so "1234" is formatted to 4 places, and
      // "12" to 3.
      c[1] = prefix + functions_.StringFormat(id, std::max<int>(3, static_cast<int>(digits)));
      c[2] = std::to_string(F);
      c[3] = type;
      auto o1 = SplitDatOrientation(F, MidU(l, 8, 7), 1);
      c[4] = o1[0];
      c[5] = o1[1];
      auto o2 = SplitDatOrientation(F, MidU(l, 16, 6), 2);
      // A short value is followed by blanks in its fixed column, so the text is cut at the first
      // one: "45 " becomes "45".
      const auto blank = o2[0].find(' ');
      c[6] = BlankPartToEmpty(blank == std::string::npos ? o2[0] : o2[0].substr(0, blank));
      c[7] = BlankPartToEmpty(o2[1]);
      c[8] = MidU(l, 24, 1);
      c[9] = MidU(l, 26, 1);
      c[10] = MidU(l, 28, 1);
      c[11] = MidU(l, 31, 1);
      c[12] = MidU(l, 33, 1);
      auto p = SplitDatOrientation(11, MidU(l, 37, 6), 1);
      c[15] = p[0];
      c[16] = p[1];
      auto s = SplitDatOrientation(11, MidU(l, 45, 6), 2);
      c[17] = s[0];
      c[18] = s[1];
      c[19] = functions_.RemoveBlanks(MidU(l, 53, 2));
      c[13] = DigitRule(l, 56);
      // Column 58 goes to cell 21 and column 60 to cell 20, the reverse of the cell order; the
      // writer puts the work subset before the temporary one in the same way.
      c[21] = DigitRule(l, 58);
      c[20] = DigitRule(l, 60);
      c[14] = functions_.RemoveBlanks(MidU(l, 63));
      file.rows.push_back(std::move(row));
    } else {
      // A row is there to continue, because a continuation is recognized only after a first line
      // has added one. The second line's own columns 24 to 33 and 56 are not read, as the first
      // line already gave those values.
      auto& c = file.rows.back().cells;
      auto p = SplitDatOrientation(11, MidU(l, 37, 6), 1);
      c[22] = p[0];
      c[23] = p[1];
      auto s = SplitDatOrientation(11, MidU(l, 45, 6), 2);
      c[24] = BlankPartToEmpty(s[0]);
      c[25] = BlankPartToEmpty(s[1]);
      c[26] = functions_.RemoveBlanks(MidU(l, 53, 2));
      c[28] = DigitRule(l, 58);
      c[27] = DigitRule(l, 60);
      std::u32string comment = mTextFile::ToU32(c[14]);
      // Pads the first part to its full 37 characters before joining, so a blank lost at the cut
      // between two words comes back: a part of 36 characters gets one blank before the rest. The
      // outer RemoveBlanks deals with padding left when there is no second part.
      comment.resize(kRemarkLength, U' ');
      c[14] = functions_.RemoveBlanks(mTextFile::FromU32(comment) +
                                      functions_.RemoveBlanks(MidU(l, 63)));
    }
  }
  file.skipEmptyLandingRow = false;
  // Handed over only after the last line; a cancel thrown by Progress in the loop discards the
  // local file and its rows.
  Keep(std::move(file));
}
