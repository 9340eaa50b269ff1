/*
 * Holds text helpers for data files: parsing and trimming fields, cutting text into lines, and
 * wording messages. ExchangeRowsOf sorts the grid's rows into those to write and those that lose
 * something, collecting the losses in SkipCounts. SkipQuestion then turns these counts into one
 * question for the user, or into an empty text when nothing is lost. The line checks report line
 * numbers counted from 1 and use 0 for no finding.
 */
#include "fileformats/mOrvaneDataFileText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>

#include "datamodel/GridColumns.h"
#include "fileformats/mTextFile.h"
#include "geometry/mOrvaneMain.h"
#include "fileformats/DataRowTexts.h"

namespace mOrvaneDataFileText {

namespace dg = DataGridColumns;

std::string Upper(const std::string& s) {
  std::string u = s;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes of non-ASCII text can be.
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool EqualsNoCase(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

// Strips blanks only; Tabs and line ends stay.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  const auto e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

bool IsDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Replace(const std::string& s, char from, char to) {
  std::string r = s;
  for (char& c : r)
    if (c == from) c = to;
  return r;
}

std::string TwoDigits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Takes characters a to b, counted from 1 and both included: 2 to 4 of abcdef is bcd. Counting
// goes by UTF-32 characters, so a multi-byte one is not cut. A b past the end stops at the end.
std::string MidChars(const std::string& s, int a, int b) {
  const std::u32string u = mTextFile::ToU32(s);
  if (a < 1 || b < a || static_cast<std::size_t>(a) > u.size()) return std::string();
  return mTextFile::FromU32(u.substr(static_cast<std::size_t>(a - 1),
                                     static_cast<std::size_t>(b - a + 1)));
}

// Lines the fields up in columns and stops after the last filled one, so no padding trails. With
// only the first and third filled, as 12 and 3, the 3 follows 16 characters: 6 and the colon with
// its blank, then 6 and two blanks. A field wider than its column is not cut and pushes the rest
// right.
std::string SolutionParametersText(const std::string (&fields)[6]) {
  static constexpr int kWidth[6] = {6, 6, 6, 6, 4, 4};
  static const char* const kAfter[6] = {": ", "  ", "  ", "  ", "  ", ""};
  int last = -1;
  for (int k = 0; k < 6; ++k)
    if (!fields[k].empty()) last = k;
  std::string text;
  for (int k = 0; k <= last; ++k) {
    text += fields[k];
    if (k == last) break;
    const std::size_t n = mTextFile::ToU32(fields[k]).size();
    if (n < static_cast<std::size_t>(kWidth[k])) text.append(static_cast<std::size_t>(kWidth[k]) - n, ' ');
    text += kAfter[k];
  }
  return text;
}

// Accepts one sign and digits with blanks around them; a lone sign fails, as no digits follow.
// 2147483648 fails on the range test. On failure value is left as it was.
bool ParseInt32(const std::string& s, int& value) {
  const std::string t = Trim(s);
  if (t.empty()) return false;
  std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (!IsDigits(t.substr(i))) return false;
  errno = 0;
  const long long v = std::strtoll(t.c_str(), nullptr, 10);
  if (errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// A row counts when it is not marked deleted and at least two of its orientation cells are filled;
// the loop stops at the second.
bool IsWrittenRow(const DataRowTexts& grid, int r) {
  if (grid.Text(r, dg::colNumber) == dg::IsDeleted) return false;
  int filled = 0;
  for (int c = dg::colOr1A; c <= dg::colOr2B && c < grid.ColumnCount() && filled < 2; ++c)
    if (!grid.Text(r, c).empty()) ++filled;
  return filled >= 2;
}

// The views point into text, which must outlive them. A line end at the very end opens no further
// line, but an empty line in between is kept: a, LF, LF, b, LF gives a, an empty line and b.
std::vector<std::string_view> LineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t stop = pos;
    while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n') ++stop;
    lines.push_back(text.substr(pos, stop - pos));
    pos = stop;
    if (pos < text.size()) {
      if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
      ++pos;
    }
  }
  return lines;
}

void SkipCount::Add(const std::string& id) {
  ++count;
  // Keeps the first five Ids as examples, while count goes on; Describe adds the dots when there
  // were more.
  if (ids.size() < 5) ids.push_back(id.empty() ? "(no Id)" : id);
}

std::string SkipCount::Describe(const std::string& what) const {
  std::string s = "- " + std::to_string(count) + (count == 1 ? " row " : " rows ") + what + " (Id ";
  for (std::size_t k = 0; k < ids.size(); ++k) s += (k ? ", " : "") + ids[k];
  return s + (count > static_cast<int>(ids.size()) ? ", ...)" : ")") + "\r\n";
}

// Control characters other than Tab mark a line as not text. Compared unsigned, so bytes of 0x80
// and above, as in UTF-8, pass.
bool IsTextLine(const std::string& line) {
  for (const char ch : line)
    if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') return false;
  return true;
}

std::size_t FirstOverlongLine(std::string_view text, std::size_t& bytes) {
  std::size_t number = 1, start = 0;
  // Runs one step past the end, so that a last line without a line end is measured too. bytes is
  // set only when a line is found.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    if (i - start > kMaxRecordLineBytes) {
      bytes = i - start;
      return number;
    }
    if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
    ++number;
  }
  return 0;
}

std::size_t FirstOverlongLine(const std::vector<std::string>& lines, std::size_t& bytes) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].size() > kMaxRecordLineBytes) {
      bytes = lines[k].size();
      return k + 1;
    }
  return 0;
}

std::string OverlongLineText(std::size_t number, std::size_t bytes) {
  return "Line " + std::to_string(number) + ": " + std::to_string(bytes) +
         " bytes, longer than any record can be";
}

// Starts with a line break so that it can be appended to a message, and is empty when the file is
// not read-only.
std::string ReadOnlyNote(const std::string& path) {
  if (!mTextFile::IsReadOnly(mTextFile::SaveTarget(path))) return std::string();
  return "\r\nThe file is read-only: use Save As to save the data under another name.";
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kChars = 60;
  // Counts UTF-8 characters by their lead bytes; a cut never splits a character.
  std::size_t chars = 0, i = 0;
  for (; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // Stops at the 61st character's lead byte, so a text of exactly 60 characters comes back
    // whole, without dots.
    if (chars == kChars) break;
    ++chars;
  }
  if (i >= text.size()) return std::string(text);
  return std::string(text.substr(0, i)) + "...";
}

bool IsFaultType(const std::string& type) {
  return type == "1" || type == "2" || type == "3" || type == "5" || type == "6" || type == "7";
}

// A row of type 1 to 8 goes into written even when it is also counted as losing its second plane
// or its big index; only other types are left out. The invalid count is not filled here, though
// SkipQuestion reports it.
ExchangeRows ExchangeRowsOf(const DataRowTexts& grid, bool countBigIndexes) {
  ExchangeRows rows;
  for (int r = grid.FirstRow(); r < grid.RowCount(); ++r) {
    if (!IsWrittenRow(grid, r)) continue;
    const std::string id = grid.Text(r, DataGridColumns::colId);
    const std::string type = Trim(grid.Text(r, DataGridColumns::colType));
    if (type.size() != 1 || type[0] < '1' || type[0] > '8') {
      rows.otherType.Add(id);
      continue;
    }
    rows.written.push_back(r);
    if (IsFaultType(type) && type != "1") rows.secondPlane.Add(id);
    if (!countBigIndexes) continue;
    const std::string index = grid.Text(r, DataGridColumns::colSubsetInput);
    // The numeric test comes first, so that only number texts are converted. The index is rounded
    // before it is compared with 10.
    if (mOrvaneMain::IsNumericText(index) &&
        mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(index)) >= 10)
      rows.bigIndex.Add(id);
  }
  return rows;
}

std::string ExchangeRows::SkipQuestion(const std::string& file, const std::string& secondPlaneLoss) const {
  if (otherType.count + secondPlane.count + bigIndex.count + invalid.count == 0) return "";
  std::string prompt = "Some data cannot be stored in " + file + ":\r\n";
  if (otherType.count) prompt += otherType.Describe("of data types other than 1 to 8 will not be written");
  if (secondPlane.count) prompt += secondPlane.Describe(secondPlaneLoss);
  if (bigIndex.count) prompt += bigIndex.Describe("will lose their subset indexes of 10 or more");
  if (invalid.count) prompt += invalid.Describe("without a valid orientation will not be written");
  return prompt + "\r\nSave anyway?";
}

// Leaves a field it cannot round as it stands, whether it is no number or not finite as a float;
// an empty field gives the caller's own text.
std::string RoundedNumberText(const std::string& field, int decimals, const std::string& empty) {
  if (field.empty()) return empty;
  if (!mOrvaneMain::IsNumericText(field)) return field;
  const float f = mOrvaneMain::SingleFromString(field);
  if (!std::isfinite(f)) return field;
  double v = mOrvaneMain::RoundHalfEven(f, decimals);
  // Minus zero compares equal to 0, so the assignment drops its sign.
  if (v == 0) v = 0;  // no "-0"
  return mOrvaneMain::SingleToLocaleString(static_cast<float>(v));
}

}  // namespace mOrvaneDataFileText
