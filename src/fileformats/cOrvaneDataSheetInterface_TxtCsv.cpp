// The own delimited data file (.ovx, .txt, .csv): writer and reader.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mDelimitedText.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "fileformats/mTextFile.h"
#include "geometry/mOrvaneMain.h"
#include "fileformats/DataRowTexts.h"

using mDelimitedText::Field;
using namespace mOrvaneDataFileText;

namespace {

// The records of a decoded text one at a time (ending in CR LF, LF or CR; a line end at the very
// end opens no further record). With quoting, a line end inside a quoted field belongs to the
// record. Number() is the number (from 1) of the last line of the record read last.
class LineCursor {
 public:
  LineCursor(std::string_view text, char d, bool quoting, std::size_t from = 0,
             std::size_t number = 0)
      : text_(text), d_(d), quoting_(quoting), pos_(from), number_(number) {}
  bool More() const { return pos_ < text_.size(); }
  std::size_t Number() const { return number_; }
  std::size_t Position() const { return pos_; }
  // The delimiter that the title of the file decides.
  void Delimiter(char d) { d_ = d; }
  // The next record, as a view into the text.
  std::string_view NextView() {
    std::size_t breaks = 0;
    const std::size_t length = mDelimitedText::RecordLength(text_, pos_, d_, quoting_, breaks);
    const std::string_view line = text_.substr(pos_, length);
    pos_ += length;
    if (pos_ < text_.size()) {
      if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
    number_ += 1 + breaks;
    return line;
  }
  std::string Next() { return std::string(NextView()); }

 private:
  std::string_view text_;
  char d_;
  bool quoting_;
  std::size_t pos_ = 0;
  std::size_t number_ = 0;
};

// The parts of the file in their order, as a message names them when the file ends inside one.
const char* const kSectionNames[5] = {"the site and heading lines", "the data lines",
                                      "the Subset Properties",
                                      "the Solution Properties",
                                      "the Minor Subset Group Properties"};

const char* const kSiteLabels[16] = {
    " Project code",        " Outcrop code",          " Area name",
    " Geologist",           " Field date",            " Incoding date",
    " Magnetic North",      " Latitude",              " Longitude",
    " Outcrop Quality",     " Outcrop Stratigraphy",  " Outcrop Lithology",
    " Outcrop Structure",   " Supposed age of movement", " Half dieder angle p axis",
    " Input mode"};

// The three heading lines, fields 1..47 (index 0 unused); unnamed fields are empty.
struct Headings {
  std::string line[3][48];
  Headings() {
    auto set = [this](int c, const char* a, const char* b, const char* e) {
      line[0][c] = a;
      line[1][c] = b;
      line[2][c] = e;
    };
    set(1, "      Fault-slip data", "        Properties", " Id ");
    set(2, "", "", " Format ");
    set(3, "", "", " Type ");
    set(4, "    Input row data (User format)", "Orientation 1", " Ori1A ");
    set(5, "", "Orientation 2", " Ori1B ");
    set(6, "", "", " Ori2A ");
    set(7, "", "", " Ori2B ");
    set(8, "", " Slip ", " Sense ");
    set(9, "", " Conf.", " Level ");
    set(10, "", " Weight ", " Factor ");
    set(11, "", " Activ.", " Type");
    set(12, "", " Striae ", " Intens.");
    set(13, "", " Subset", " Index  ");
    set(14, "", " Comments ", "");
    set(15, "    Compiled data Set 1 (Standard format)", "Fault Plane", " Dip ");
    set(16, "", "", " Dip-Dir ");
    set(17, "", "Slip Line", " Plunge ");
    set(18, "", "", " Azim. ");
    set(19, "", " Slip", " Sense ");
    set(20, "", "Subsets", " Temp. ");
    set(21, "", "", " Final ");
    set(22, "    Compiled data Set 2 (Standard format)", "Fault Plane", " Dip ");
    set(23, "", "", " Dip-Dir ");
    set(24, "", "Slip Line", " Plunge ");
    set(25, "", "", " Azim. ");
    set(26, "", " Slip", " Sense ");
    set(27, "", "Subsets", " Temp. ");
    set(28, "", "", " Final ");
    set(29, "    Planes in Strike-Dip-Rake/Pitch format", " Plane 1", " Strike");
    set(30, "", "", " Dip");
    set(31, "", "", " Rake");
    set(32, "", "", " Pitch");
    set(33, "", " Plane 2", " Strike");
    set(34, "", "", " Dip");
    set(35, "", "", " Rake");
    set(36, "", "", " Pitch");
    set(37, "    Kinematic axes", " P", " Incl. ");
    set(38, "", " P", " Azim. ");
    set(39, "", " B", " Incl. ");
    set(40, "", " B", " Azim. ");
    set(41, "", " T", " Incl. ");
    set(42, "", " T", " Azim. ");
    set(43, "    WSM Regime ", " SHmax", " Azim.");
    set(44, "", " Shmin", " Azim.");
    set(45, "", " Regime", " Index");
    set(46, "", " Regime", " Code");
    set(47, " Internal", " Data", " Control");
  }
};

// Data fields whose decimal sign follows the reading system.
bool IsDecimalField(int c) {
  return c == 10 || c == 13 || c == 20 || c == 21 || c == 27 || c == 28;
}

// Reads "-1", "True", "Vrais", "Verdadero" / "0", "False", "Faux", "Falso", other numbers
// (not 0: selected) and True/False in any letter case.
bool ParseSelectedFlag(const std::string& text, bool& value) {
  const std::string t = Trim(text);
  if (t == "-1" || t == "Vrais" || t == "Verdadero") return value = true, true;
  if (t == "0" || t == "Faux" || t == "Falso") return value = false, true;
  if (EqualsNoCase(t, "true")) return value = true, true;
  if (EqualsNoCase(t, "false")) return value = false, true;
  if (mOrvaneMain::IsNumericText(t)) return value = mOrvaneMain::SingleFromString(t) != 0, true;
  return false;
}

}  // namespace

bool cOrvaneDataSheetInterface::SaveToTXTCSVFile(const SiteProperties& strProperties,
                                                 const DataRowTexts& fgData,
                                                 const SubsetsAndSolutions& blocks,
                                                 const std::string& strOrvaneDataFile,
                                                 DecimalSign sign, SaveFeedback& feedback) {
  if (strOrvaneDataFile.empty()) return false;
  const std::string ext = Upper(fileName_.GetFileExtension(strOrvaneDataFile));
  char d = '\t';
  bool dot = false;
  // Whether the user chose the decimal sign (.txt and .csv): the file then holds it in every
  // numeric field, whatever sign the grid holds. An .ovx file holds the texts as the grid does.
  bool chosen = false;
  std::string kind;
  // The format saved, as the title of a failure's message names it.
  const std::string saved = ext == ".OVX" ? ".ovx" : ext == ".TXT" ? ".txt" : ".csv";
  if (ext == ".OVX") {
    kind = "OVX (Tab delimited) Orvane Data File : ";
  } else if (ext == ".TXT") {
    if (sign == DecimalSign::AsHeld) return false;
    dot = sign == DecimalSign::Dot;
    chosen = true;
    kind = "Text (Tab delimited) Orvane Data File : ";
  } else if (ext == ".CSV") {
    if (sign == DecimalSign::AsHeld) return false;
    dot = sign == DecimalSign::Dot;
    chosen = true;
    d = dot ? ',' : ';';
    kind = dot ? "CSV (Comma delimited) Orvane Data File : "
               : "CSV (Semicolon delimited) Orvane Data File : ";
  } else {
    return false;
  }

  // A numeric text with the decimal sign of the choice.
  auto decimal = [dot, chosen](std::string text) {
    if (dot) return Replace(text, ',', '.');
    if (chosen) return Replace(text, '.', ',');
    return text;
  };
  // A text as one field. In a .txt file, which is read with quoting, a text that begins with a
  // quote is quoted so that it reads back as it is.
  const bool quoteLeading = ext == ".TXT";
  auto F = [d, quoteLeading](const std::string& text) {
    if (!quoteLeading || text.empty() || text[0] != '"') return Field(text, d);
    std::string quoted = "\"";
    for (const char c : Field(text, d)) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
  };
  const std::string D(1, d);
  const std::string five(5, d);
  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += "\r\n";
  };

  line(kind + five + F(strOrvaneDataFile));
  line("");
  for (int k = 0; k < 16; ++k) {
    // The file stores latitude (slot 8) before longitude (slot 7).
    std::string value = strProperties[k == 7 ? 8 : k == 8 ? 7 : k];
    if (k == 6) value = mTextFile::LeftChars(value, 10);
    if (k == 7) value = mTextFile::LeftChars(value, 18);
    line(kSiteLabels[k] + five + F(value) + D);
  }
  line("");
  static const Headings headings;
  for (const auto& h : headings.line) {
    std::string s = F(h[1]);
    for (int c = 2; c <= 47; ++c) s += D + F(h[c]);
    line(s);
  }

  for (int r = fgData.FirstRow(); r < fgData.RowCount(); ++r) {
    if (!IsWrittenRow(fgData, r)) continue;
    std::string s;
    for (int c = 1; c <= 47; ++c) {
      std::string text = c < fgData.ColumnCount() ? fgData.Text(r, c) : std::string();
      if (c != 1 && c != 14) text = decimal(text);
      if (c > 1) s += D;
      s += F(text);
    }
    line(s);
  }
  line("");

  line("Begin Subset Properties");
  line("Index" + D + "Label" + D + "Color Code" + D + "Selected");
  for (int i = 0; i < kPrimaryNodes; ++i) {
    if (!blocks.PrimaryNodeLabel(i).empty() || blocks.PrimaryNodeColor(i) != 0 || blocks.PrimaryNodeChecked(i) || blocks.PrimaryNodeStored(i))
      line("Set_" + TwoDigits(i) + D + F(blocks.PrimaryNodeLabel(i)) + D +
           std::to_string(blocks.PrimaryNodeColor(i)) + D + (blocks.PrimaryNodeChecked(i) ? "-1" : "0"));
    for (int j = 0; j < 10; ++j) {
      const int k = 10 * i + j;
      if (blocks.SecondaryNodeLabel(k).empty() && blocks.SecondaryNodeColor(k) == 0 && !blocks.SecondaryNodeChecked(k) &&
          !blocks.SecondaryNodeStored(k))
        continue;
      line("Subset_" + TwoDigits(i) + (dot ? "." : ",") + std::to_string(j) + D +
           F(blocks.SecondaryNodeLabel(k)) + D + std::to_string(blocks.SecondaryNodeColor(k)) + D +
           (blocks.SecondaryNodeChecked(k) ? "-1" : "0"));
    }
  }
  line("End Subset Properties");

  line("Begin Solution Properties");
  line("Solution name" + D + "Method" + D + "Sigma1" + D + "Sigma2" + D + "Sigma3" + D + "R" +
       D + "Psi" + D + "Subsets" + D + "Comments" + D + "Init_Data" + D + "Process_Param");
  for (int s = 0; s <= blocks.nSolutions(); ++s) {
    const SolutionRecord& solution = blocks.Solution(s);
    const std::string& p = solution.parameters;
    const std::string subsets = decimal(solution.subsets);
    std::string sl = F(solution.name) + D + F(MidChars(p, 1, 6)) + D +
                     F(MidChars(p, 9, 14)) + D + F(MidChars(p, 17, 22)) + D +
                     F(MidChars(p, 25, 30)) + D + F(decimal(MidChars(p, 33, 36))) + D +
                     F(decimal(MidChars(p, 39, 42))) + D + F(subsets) + D +
                     F(solution.comment) + D + F(solution.initData) + D;
    const std::string& pp = solution.processParam;
    if (d == '\t') {
      // Its Tabs make the processing parameters fields of their own.
      std::vector<std::string> parts = mDelimitedText::Split(pp, '\t');
      for (std::size_t k = 0; k < parts.size(); ++k) sl += (k ? D : "") + F(parts[k]);
    } else {
      sl += F(pp);
    }
    line(sl);
  }
  line("End Solution Properties");

  line("Begin Minor Subset Group Properties");
  line("Subset" + D + "Label" + D + "Selected" + D + "Color");
  for (int j = 0; j < kMinorGroups; ++j)
    line(std::to_string(j) + D + F(blocks.SubsetLabel(j)) + D + (blocks.SubsetSelect(j) ? "1" : "0") +
         D + std::to_string(blocks.SubsetColor(j)));
  line("End Minor Subset Group Properties");

  return WriteTextFile(strOrvaneDataFile, out, "Error while saving file ",
                       "Saving data to Orvane " + saved + " file", feedback);
}

void cOrvaneDataSheetInterface::ParseOwnFile(const ReadTarget& target,
                                             const std::string& strOrvaneDataFile) {
  const std::string title = "Reading data from file " + strOrvaneDataFile;
  const std::string ext = Upper(fileName_.GetFileExtension(strOrvaneDataFile));
  char d = ext == ".CSV" ? ';' : '\t';

  // The decoded text is read line by line; the data rows are handed to the grid from it once
  // the whole file has been read without error, so that no copy of them is held beside the
  // grid (a data file of 100,000 rows is read in a fraction of the memory a grid of it takes).
  // The text is held by the rows' maker until the rows are in the grid.
  const auto fileText = std::make_shared<mTextFile::FileText>();
  {
    std::string error;
    if (!fileText->Read(strOrvaneDataFile, error)) {
      ReadFailed("Error while reading data file\r\n" + error, title);
      return;
    }
  }
  const std::string_view text = fileText->Text();
  if (text.size() >= UINT32_MAX) {
    ReadFailed("Error while reading data file\r\nThe file is too large", title);
    return;
  }
  {
    std::size_t bytes = 0;
    if (const std::size_t overlong = FirstOverlongLine(text, bytes)) {
      ReadFailed("Error while reading data file\r\n" + OverlongLineText(overlong, bytes), title);
      return;
    }
  }

  ParsedFile file;
  std::vector<std::string> itemErrors;
  // Tab lines of an .ovx file are never quoted; a .txt or .csv file may come from a spreadsheet,
  // which quotes a field holding a delimiter, a quote or a line break.
  const bool quoting = ext != ".OVX";
  LineCursor lines(text, d, quoting);
  auto more = [&] { return lines.More(); };
  // An .ovx file is only ever written whole: one that ends before its last part is cut short.
  // A .txt or .csv file made by hand may end after its data lines or after any part's End line;
  // a part that begins must end, whatever the file.
  const bool whole = ext == ".OVX";
  const std::string fileName = strOrvaneDataFile.substr(strOrvaneDataFile.find_last_of("/\\") + 1);
  auto incomplete = [&](int section, bool inside) {
    ReadFailed("Error while reading data file\r\n" + fileName + (inside ? " ends inside " : " ends before ") +
                   kSectionNames[section] + " at line " + std::to_string(lines.Number()) +
                   ": the file is incomplete",
               title);
  };

  // The end of the read: its faults, or the file kept.
  auto finish = [&] {
    if (errorWhenReadingFile_) return;
    if (!itemErrors.empty()) {
      // One message for the read: the first few faults and how many more there are.
      constexpr std::size_t kListed = 5;
      std::string message = "Error while reading data file";
      for (std::size_t k = 0; k < itemErrors.size() && k < kListed; ++k)
        message += "\r\n" + itemErrors[k];
      if (itemErrors.size() > kListed)
        message += "\r\n... and " + std::to_string(itemErrors.size() - kListed) + " more";
      ReadFailed(message, title);
      return;
    }
    Keep(std::move(file));
  };

  // Title: only its kind counts. A file without it (empty, or some other text) is no data file
  // and opens nothing.
  {
    const std::string t = more() ? lines.Next() : std::string();
    if (t.find("Orvane Data File") == std::string::npos) {
      ReadFailed("Error while reading data file\r\nThe file is not an Orvane data file: its "
                 "first line is not the title of one",
                 title);
      return;
    }
    if (StartsWith(t, "CSV (Semicolon delimited)"))
      d = ';';
    else if (StartsWith(t, "CSV (Comma delimited)"))
      d = ',';
    lines.Delimiter(d);
  }
  if (more()) lines.Next();

  // Site lines: the sixth field, trailing blanks removed.
  SiteProperties site = target.site;
  for (int k = 0; k < 16 && more(); ++k) {
    std::vector<std::string> fields;
    mDelimitedText::SplitInto(lines.NextView(), d, fields, quoting);
    if (fields.size() >= 6) site[k] = functions_.RemoveBlanks(fields[5]);
  }
  // Coordinates are kept as typed; a plain number takes the reading system's decimal sign.
  for (int k : {7, 8})
    if (mOrvaneMain::IsNumericText(site[k])) site[k] = mOrvaneMain::ToLocaleDecimal(site[k]);
  std::swap(site[7], site[8]);
  if (!target.append) file.site = site;
  for (int k = 0; k < 4 && more(); ++k) lines.Next();

  // Data lines up to the first empty line.
  const int gridCols = target.gridColumns;
  // The data lines are checked here and handed to the grid from the text later (forEachRow),
  // when the whole file has been read without error: no copy of them is held meanwhile.
  const std::size_t dataStart = lines.Position();
  const std::size_t dataLine = lines.Number();
  bool dataEnded = false;
  while (more()) {
    Progress(lines.Position(), text.size());
    const std::string_view l = lines.NextView();
    if (l.empty()) {
      dataEnded = true;
      break;
    }
    const std::size_t width = mDelimitedText::FieldCount(l, d, quoting);
    if (static_cast<long long>(width) > gridCols - 1) {
      itemErrors.push_back("The data line " + std::to_string(lines.Number()) +
                           " has more fields than the data grid has columns");
      continue;
    }
    ++file.rowCount;
  }
  // The data lines begin at line 23, after the title, the site lines and the heading lines.
  constexpr std::size_t kHeadLines = 22;
  if (!dataEnded && whole)
    return lines.Number() < kHeadLines ? incomplete(0, true) : incomplete(1, lines.Number() > kHeadLines);
  file.forEachRow = [fileText, text, d, quoting, dataStart, dataLine](
                        const std::function<void(const ParsedFile::Row&)>& take) {
    LineCursor data(text, d, quoting, dataStart, dataLine);
    ParsedFile::Row row;
    std::vector<std::string> fields;
    while (data.More()) {
      const std::string_view l = data.NextView();
      if (l.empty()) break;
      // Fields after the stored columns (the hidden sort key) are not taken.
      if (!quoting) {
        // Unquoted lines: the fields are the texts between the Tabs.
        int c = 0;
        std::size_t start = 0;
        for (;;) {
          const std::size_t tab = l.find('\t', start);
          const std::size_t stop = tab == std::string_view::npos ? l.size() : tab;
          if (c < 48) ++c;
          if (c <= 47) row.cells[static_cast<std::size_t>(c)].assign(l.data() + start, stop - start);
          if (tab == std::string_view::npos) break;
          start = tab + 1;
        }
        row.width = std::min(c, 47);
      } else {
        mDelimitedText::SplitInto(l, d, fields, quoting);
        row.width = std::min(static_cast<int>(fields.size()), 47);
        for (int c = 1; c <= row.width; ++c)
          row.cells[static_cast<std::size_t>(c)].swap(fields[static_cast<std::size_t>(c - 1)]);
      }
      for (int c = 1; c <= row.width; ++c) {
        std::string& cell = row.cells[static_cast<std::size_t>(c)];
        if (IsDecimalField(c)) cell = mOrvaneMain::ToLocaleDecimal(cell);
      }
      take(row);
    }
  };

  // The blocks, each up to its End line. A block that the file begins must end; the file may
  // stop before a block only where it need not be whole.
  bool ended = true;
  auto blockBegins = [&](int section) {
    if (!ended) return incomplete(section - 1, true), false;
    // Empty lines (or lines of delimiters alone) at the end of a file are no block.
    if (text.substr(lines.Position()).find_first_not_of(std::string("\r\n \t") + d) != std::string_view::npos)
      return true;
    if (whole) incomplete(section, false);
    return false;
  };
  auto blockEnd = [&](const std::string& l, const char* endLine) {
    if (l != endLine) return false;
    ended = true;
    return true;
  };
  if (!blockBegins(2)) return finish();
  ended = false;

  // Subset block.
  file.nodeBlockRead = true;
  while (more()) {
    const std::string l = lines.Next();
    if (blockEnd(l, "End Subset Properties")) break;
    const bool major = StartsWith(l, "Set_");
    const bool minor = StartsWith(l, "Subset_");
    if (!major && !minor) continue;
    const auto f = mDelimitedText::SplitBlockLine(l, d, quoting);
    ParsedFile::Node node;
    node.primary = major;
    std::string problem;
    if (major) {
      const std::string digits = f[0].substr(4, 2);
      if (digits.size() != 2 || !IsDigits(digits)) problem = "Invalid subset name " + Quoted(f[0]);
      else node.index = std::stoi(digits);
    } else {
      const std::string rest = f[0].substr(7);
      const std::string part =
          !rest.empty() && rest[0] == '0' ? rest.substr(1, 3) : rest.substr(0, 4);
      if (part.find_first_of(",.") == std::string::npos || !mOrvaneMain::IsNumericText(part)) {
        problem = "Invalid subset name " + Quoted(f[0]);
      } else {
        const double index =
            std::nearbyint(10.0 * static_cast<double>(mOrvaneMain::SingleFromString(part)));
        if (!(index >= 0.0 && index < kSecondaryNodes)) problem = "Subset out of range " + Quoted(f[0]);
        else node.index = static_cast<int>(index);
      }
    }
    if (problem.empty() && f.size() < 4) problem = "Missing subset properties in " + Quoted(f[0]);
    if (problem.empty()) {
      node.label = f[1];
      int color = 0;
      bool checked = false;
      if (!ParseInt32(f[2], color))
        problem = "Type mismatch: colour " + Quoted(f[2]);
      else if (!ParseSelectedFlag(f[3], checked))
        problem = "Type mismatch: selection " + Quoted(f[3]);
      node.color = color;
      node.checked = checked;
    }
    if (!problem.empty()) {
      itemErrors.push_back(problem);
      continue;
    }
    file.nodes.push_back(std::move(node));
  }

  // Solution block: its Begin and heading lines are passed over.
  if (!blockBegins(3)) return finish();
  ended = false;
  file.solutionsRead = true;
  for (int k = 0; k < 2 && more(); ++k) lines.Next();
  while (more()) {
    const std::string l = lines.Next();
    if (blockEnd(l, "End Solution Properties")) break;
    const auto f = mDelimitedText::SplitBlockLine(l, d, quoting);
    auto field = [&f](std::size_t k) { return k <= f.size() ? f[k - 1] : std::string(); };
    ParsedFile::Solution s;
    s.name = field(1);
    s.isCurrentName = StartsWith(s.name, "Current solution");
    s.parameters = SolutionParametersText({field(2), field(3), field(4), field(5), field(6), field(7)});
    // A solution is kept as it was written: its subset list with its own decimal sign (lists
    // compare "," and "." alike) and every processing parameter, however many.
    s.subsets = field(8);
    s.comment = field(9);
    s.initData = field(10);
    s.processParam = field(11);
    for (std::size_t k = 12; k <= f.size(); ++k) s.processParam += "\t" + f[k - 1];
    file.solutions.push_back(std::move(s));
  }

  // Minor-group block.
  if (!blockBegins(4)) return finish();
  ended = false;
  for (int k = 0; k < 2 && more(); ++k) lines.Next();
  int g = 0;
  while (more()) {
    const std::string l = lines.Next();
    if (blockEnd(l, "End Minor Subset Group Properties")) break;
    const auto f = mDelimitedText::SplitBlockLine(l, d, quoting);
    auto field = [&f](std::size_t k) { return k <= f.size() ? f[k - 1] : std::string(); };
    ParsedFile::Group group;
    group.index = g++;
    std::string problem;
    if (group.index >= kMinorGroups) {
      problem = "Too many minor subset groups";
    } else if (!mOrvaneMain::IsNumericText(field(3))) {
      problem = "Type mismatch: selection " + Quoted(field(3));
    } else if (!ParseInt32(field(4), group.color)) {
      problem = "Type mismatch: colour " + Quoted(field(4));
    }
    if (!problem.empty()) {
      itemErrors.push_back(problem);
      continue;
    }
    group.label = field(2);
    group.select = std::nearbyint(mOrvaneMain::SingleFromString(field(3))) == 1;
    file.groups.push_back(std::move(group));
  }

  if (!ended) return incomplete(4, true);
  finish();
}
