#pragma once
// Small text helpers shared by the data-file readers and writers.
#include <string>
#include <string_view>
#include <vector>

class DataRowTexts;

namespace mOrvaneDataFileText {

std::string Upper(const std::string& s);
bool StartsWith(const std::string& s, const std::string& prefix);
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string Trim(const std::string& s);
bool IsDigits(const std::string& s);
std::string Replace(const std::string& s, char from, char to);
// i in two digits (a leading "0" below 10).
std::string TwoDigits(int i);
// Characters a to b (from 1) of a UTF-8 text; shorter or empty where the text is shorter.
std::string MidChars(const std::string& s, int a, int b);
// The fixed-column parameters text of a solution rebuilt from the six fields a data file keeps
// of it (method, three axes, R, Psi: characters 1-6, 9-14, 17-22, 25-30, 33-36, 39-42). The
// text ends with the last field that is not empty (no fields: an empty text), and a field
// shorter than its columns before a later one is filled with blanks, so that each field stands
// in its own columns and the writer cuts the same fields out again.
std::string SolutionParametersText(const std::string (&fields)[6]);
// A whole number within 32 bits (blanks around it allowed).
bool ParseInt32(const std::string& s, int& value);
// A grid row that the files hold: not deleted, and two or more of the four orientation cells
// (columns 4 to 7) filled.
bool IsWrittenRow(const DataRowTexts& grid, int r);

// The lines of a decoded text as views into it (ending in CR LF, LF or CR; a line end at the
// very end opens no further line).
std::vector<std::string_view> LineViews(std::string_view text);

// Rows a writer cannot store whole: how many, and the first few Ids, for the question asked
// before a save.
struct SkipCount {
  int count = 0;
  std::vector<std::string> ids;
  void Add(const std::string& id);
  // "- 3 rows <what> (Id a, b, c)" and a line end.
  std::string Describe(const std::string& what) const;
};

// False when a line holds a control character other than Tab: binary bytes, not text.
bool IsTextLine(const std::string& line);

// The longest line a line-based data file can hold, in bytes: far beyond any record (a few dozen
// short cells and a comment), so that a file with a longer line is no data file and is refused
// before its text is taken apart.
inline constexpr std::size_t kMaxRecordLineBytes = 65536;
// The number (from 1) of the first line longer than kMaxRecordLineBytes, 0 when there is none;
// bytes gets its length. Lines end as LineViews ends them.
std::size_t FirstOverlongLine(std::string_view text, std::size_t& bytes);
std::size_t FirstOverlongLine(const std::vector<std::string>& lines, std::size_t& bytes);
// "Line <number>: <bytes> bytes, longer than any record can be", the failure of such a line.
std::string OverlongLineText(std::size_t number, std::size_t bytes);
// What a failed save's message adds when the file saved over is read-only (a line saying so and
// that Save As can keep the work under another name), or "" when it is not.
std::string ReadOnlyNote(const std::string& path);
// A text of a file as a message quotes it: its first 60 characters, and "..." when it is longer.
std::string Quoted(std::string_view text);

// Data types 1, 2, 3, 5, 6 and 7: those with a fault plane.
bool IsFaultType(const std::string& type);

// The rows an exchange file of data types 1 to 8 is written from, and those it cannot store
// whole: rows of another type (left out), faults of types other than 1 (written without their
// second plane) and, where the file has no room for them, subset indexes of 10 or more. A writer
// that needs compiled values counts the rows without them in `invalid` itself.
struct ExchangeRows {
  std::vector<int> written;
  SkipCount otherType, secondPlane, bigIndex, invalid;
  // "Some data cannot be stored in <file>:" with a line a kind of skipped row and "Save
  // anyway?"; empty when every row is stored whole. secondPlaneLoss says what becomes of the
  // faults counted in secondPlane.
  std::string SkipQuestion(const std::string& file,
                           const std::string& secondPlaneLoss = "will be written without their second plane") const;
};
ExchangeRows ExchangeRowsOf(const DataRowTexts& grid, bool countBigIndexes);

// A number field of an exchange file, rounded to the given decimals (halves to the even
// neighbour) and written with the decimal sign of the reading system. An empty field gives
// `empty`; a field that is no number is kept as read, so that the row's validation marks it.
std::string RoundedNumberText(const std::string& field, int decimals, const std::string& empty);

}  // namespace mOrvaneDataFileText
