/*
 * Builds the fixed-width lines of a solution file, appends them, reads them back and rewrites the
 * file. A save goes from the tensor and result texts through a line builder to AppendLine, which
 * reads the whole file, adds the line and writes everything again. Reading goes through ReadLines
 * to ReadTensor, which first brings an older line to the current form. The builders and ReadTensor
 * rely on the same column positions, so a width changed in one must be changed in the other.
 * Nothing is kept in memory between calls.
 */
#include "engines/mOrvaneSolutionFile.h"

#include "fileformats/mTextFile.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace mOrvaneSolutionFile {

// Begins with "Met", which LineKind does not know, so this line gets an empty kind.
const std::string HeaderLine =
    "Method Mode    Data    Sigma1  Sigma2  Sigma3    R     Phi   Function  SlipDeviation "
    "Frict.Angle QRw QRt nT # Subsets";

namespace {

constexpr size_t kPrintZone = 14;
const char* const kLineEnd = "\r\n";

// A text shorter than n comes back as it is, without padding: callers that need a fixed width add
// blanks first.
std::string Left(const std::string& text, size_t n) { return text.substr(0, std::min(n, text.size())); }

std::string ErrorText(int number, const std::string& description) {
  return std::to_string(number) + " : " + description;
}

// A missing file is no failure here: the result is true with exists false and raw empty, which
// lets AppendLine start a new file. Other open or read errors return false with the system's
// number and text.
bool ReadRaw(const std::string& path, std::string& raw, bool& exists, std::string& error) {
  exists = false;
  raw.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (errno == ENOENT) return true;
    error = ErrorText(errno, std::strerror(errno));
    return false;
  }
  exists = true;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) raw.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  // Kept before fclose, which may change errno.
  const int err = errno;
  std::fclose(f);
  if (failed) {
    error = ErrorText(err, std::strerror(err));
    return false;
  }
  return true;
}

// Writes the whole content to a temporary file beside the target and renames it over the target.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error) {
  int number = 0;
  std::string description;
  if (mTextFile::WriteAtomically(path, mTextFile::Encode(text), number, description)) return true;
  error = ErrorText(number, description);
  return false;
}

// The last line gets its CR LF too, so a line appended later starts on its own.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

// Moves to the start of the next print zone; an item that ends exactly at a zone boundary is
// followed by a whole zone, so that two items are never joined.
void NextPrintZone(std::string& line) {
  // A line of 20 characters is filled to 28, and one of exactly 28 to 42.
  const size_t column = line.size();
  const size_t next = (column / kPrintZone + 1) * kPrintZone;
  line.append(next - column, ' ');
}

}  // namespace

std::string SolutionFilePath(const std::string& dataFilePath) {
  if (dataFilePath.empty()) return "";
  return cOrvaneFileName().GetFilePathName(dataFilePath) + ".ovs";
}

std::string TodayText() {
  // The program's one short date form, as its reports write it.
  const DateTime now = Services::clock().Now();
  return ShortDateText(now.year, now.month, now.day);
}

std::string DateLine(const std::string& solutionPath, const std::string& dateText) {
  std::string line = solutionPath;
  NextPrintZone(line);
  // This text is 28 characters, two whole zones, and starts at a zone boundary. It therefore ends
  // at one, and the date follows after 14 more blanks.
  line += "          Date of creation :";
  NextPrintZone(line);
  line += dateText;
  return line;
}

void FillEmptyRatios(StressTensor& t) {
  if (!t.R.Value) t.R = StressRatio::Fixed(0.0f, 2);
  if (!t.Phi.Value) t.Phi = StressRatio::Fixed(0.0f, 2);
}

std::string ParameterPart(const StressTensor& t) { return stress_text::SolutionPart(t); }

// Both forms give exactly 18 characters, so that the count starts at column 19. A longer label
// loses its end; in the second form the fixed parts alone make 18 characters, so no further
// padding is needed.
std::string OptimisationKindLabel(MisfitFunction function, const std::string& label) {
  if (label.compare(0, 7, "LABEL: ") == 0) return Left(label + std::string(18, ' '), 18);
  return Left("Optimisation " + MisfitFunctionName(function) + " :   ", 18);
}

namespace {

// Columns 1 to 60: kind label, count, "<" and the tensor part. The count field ends at column 25;
// a count too long for it (six digits or more) is written whole, and the rest of the line moves
// right by what it needs (shift), so that no count is ever cut.
std::string CommonPart(const std::string& kindLabel, int n, int spacesAfterCount,
                       const StressTensor& sp, size_t& shift) {
  // n = 12 gives 22 characters, filled to 25, with "<" in column 26. n = 123456 gives 26
  // characters, so shift is 1 and "<" moves to column 27.
  const std::string count = Left(kindLabel + std::string(18, ' '), 18) + "n=" + std::to_string(n);
  shift = count.size() > 25 ? count.size() - 25 : 0;
  const std::string line =
      Left(count + std::string(static_cast<size_t>(spacesAfterCount), ' '), 25 + shift);
  return line + "<" + ParameterPart(sp);
}

// Later columns are all moved by the shift CommonPart returns, so a long count pushes the fields
// along without overwriting them.
std::string DeviationLine(const std::string& kindLabel, int spacesAfterCount, int n,
                          const StressTensor& sp, const DeviationResults& results) {
  size_t shift = 0;
  std::string line = CommonPart(kindLabel, n, spacesAfterCount, sp, shift);
  const float mean = static_cast<float>(mOrvaneMain::RoundHalfEven(results.Mean, 2));
  const float sd = static_cast<float>(mOrvaneMain::RoundHalfEven(results.SD, 1));
  std::string sdText = PlainNumber(sd);
  // Drops the sign position, which is a blank because SD is not negative: a mean of 12.35 and an
  // SD of 3.4 give "> 12.35 +/- 3.4".
  sdText.erase(0, 1);
  line += ">" + PlainNumber(mean) + " +/- " + sdText + std::string(27, ' ');
  // Cuts or fills to 96 characters, so that QRw starts at column 97 as in an optimisation line.
  line.resize(96 + shift, ' ');
  line += results.QRw + "  " + results.QRt + "  " + results.nT + " # " + results.Subsets;
  return line;
}

}  // namespace

std::string OptimisationLine(const std::string& kindLabel, int n, const StressTensor& sp,
                             const OptimisationResults& results) {
  size_t shift = 0;
  std::string line = CommonPart(kindLabel, n, 7, sp, shift);
  line += "> ";
  // Each field is padded, then cut at its end column, so a text too long loses its tail. With the
  // 34-character tensor part the line has 62 characters here, and MeanFunction needs at least 11
  // for the padding to reach column 81.
  line = Left(line + results.MeanFunction + std::string(8, ' '), 81 + shift);
  line = Left(line + results.MeanMisfit + std::string(8, ' '), 89 + shift);
  line = Left(line + results.MeanFriction + std::string(5, ' '), 96 + shift);
  line += results.QRw + "  " + results.QRt + "  ";
  line += std::to_string(results.nT) + " # " + results.Subsets + "  " + results.Comment;
  return line;
}

std::string DiederLine(int n, const StressTensor& sp, const DeviationResults& results) {
  // CommonPart cuts this label to 18 characters; the extra blanks do not move the count.
  return DeviationLine("Right Dieder :          ", 7, n, sp, results);
}

std::string PBTLine(int n, const StressTensor& sp, const DeviationResults& results) {
  return DeviationLine("PBT Method :         ", 6, n, sp, results);
}

namespace {

// sp is a copy, so the ratios filled in for writing do not reach the caller's tensor. True also
// covers the cases where nothing is written: an undetermined tensor or an empty path.
bool SaveDeviationTensor(bool dieder, const std::string& dataFilePath, int n,
                         StressTensor sp, const DeviationResults& results,
                         std::string& error) {
  if (IsUndeterminedTensor(sp)) return true;
  FillEmptyRatios(sp);
  const std::string line = dieder ? DiederLine(n, sp, results) : PBTLine(n, sp, results);
  if (dataFilePath.empty()) return true;
  return AppendLine(SolutionFilePath(dataFilePath), line, TodayText(), error);
}

}  // namespace

bool SaveDiederTensor(const std::string& dataFilePath, int n, const StressTensor& sp,
                      const DeviationResults& results) {
  std::string error;
  return SaveDeviationTensor(true, dataFilePath, n, sp, results, error);
}

bool SavePBTTensor(const std::string& dataFilePath, int n, const StressTensor& sp,
                   const DeviationResults& results) {
  // The description of a failure is dropped here; the overload with an error argument hands it on.
  std::string error;
  return SaveDeviationTensor(false, dataFilePath, n, sp, results, error);
}

bool SavePBTTensor(const std::string& dataFilePath, int n, const StressTensor& sp,
                   const DeviationResults& results, std::string& error) {
  return SaveDeviationTensor(false, dataFilePath, n, sp, results, error);
}

// Compares the written text and not the angles, so AxisDecimals matters: only a text with three
// decimals can match, with a point or a comma. The third axis is not looked at.
bool IsUndeterminedTensor(const StressTensor& t) {
  auto undetermined = [&](const StressAxis& axis) {
    const std::string text = stress_text::Axis(axis, t.AxisDecimals);
    return text == "00.000/000.000" || text == "00,000/000,000";
  };
  return undetermined(t.Axes[0]) && undetermined(t.Axes[1]);
}

std::string PlainNumber(float value) {
  cOrvaneFunctions f;
  // SVALUE gets the absolute value and the sign is put in front here, so zero and positive numbers
  // start with a blank.
  return (value < 0.0f ? "-" : " ") + f.SVALUE(std::fabs(value));
}

std::string UpgradeLine(const std::string& line) {
  const std::string head = Left(line, 6);
  const std::string from16 = line.size() > 15 ? line.substr(15) : std::string();
  if (head == "PBT Me" && line.size() >= 16 && line.compare(14, 2, "n=") == 0)
    return Left(line, 11) + ":      " + from16;
  if (head == "Dieder") return "Right Dieder :    " + from16;
  // Character 13 of the old line is the function number. With it the new label has 18 characters,
  // as OptimisationKindLabel writes it.
  if (head == "Shear:")
    return "Optimisation F" + (line.size() >= 13 ? line.substr(12, 1) : std::string()) + " : " +
           from16;
  // An older label line has "n=" at column 16, a current one at column 19. The 13 characters kept
  // and 5 blanks move the count there, and a current line passes unchanged.
  if (head == "LABEL:" && line.size() >= 17 && line.compare(15, 2, "n=") == 0)
    return Left(line, 13) + "     " + from16;
  return line;
}

// Expects a line already passed through UpgradeLine: the older "Dieder" and "Shear:" labels give
// an empty kind.
std::string LineKind(const std::string& line) {
  const std::string head = Left(line, 3);
  if (head == "Opt" || head == "LAB" || head == "Rig" || head == "PBT") return head;
  return "";
}

StressTensor ReadTensor(const std::string& line) {
  const std::string current = UpgradeLine(line);
  // The tensor follows the "<" after the count field: column 27, or later after a count too long
  // for the field.
  size_t from = 26;
  // The digits start at index 20. Up to five of them end at index 25 or before and the tensor
  // stays at index 26; with n=123456 they end at 26, where "<" stands, and the tensor starts at
  // 27.
  if (current.size() > 20 && current.compare(18, 2, "n=") == 0) {
    size_t end = 20;
    while (end < current.size() && std::isdigit(static_cast<unsigned char>(current[end]))) ++end;
    if (end > 25 && end < current.size() && current[end] == '<') from = end + 1;
  }
  // A line too short to reach the tensor hands the parser an empty text.
  return stress_text::ParseAnySolutionPart(current.size() > from ? current.substr(from) : std::string());
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string raw, error;
  bool exists = false;
  if (!ReadRaw(path, raw, exists, error) || !exists) return false;
  lines = mTextFile::SplitLines(mTextFile::Decode(raw));
  return true;
}

// True says only that the file was read, not that the chosen line held a tensor.
bool LastTensor(const std::string& path, StressTensor& t, bool previous) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) {
    t.Axes = {StressAxis::FromAngles(90.0f, 0.0f), StressAxis::FromAngles(0.0f, 90.0f),
              StressAxis::FromAngles(0.0f, 0.0f)};
    t.AxisDecimals = 0;
    t.R = StressRatio::Fixed(0.5f, 2);
    t.Phi = StressRatio::Fixed(0.0f, 2);
    return false;
  }
  // Counted from the end: in a file of five lines the last tensor is at index 4 and the previous
  // one at index 3. A file with the date line alone gives an empty text.
  const size_t wanted = previous ? 2 : 1;
  // The date line never holds a tensor.
  t = ReadTensor(lines.size() < wanted + 1 ? std::string() : lines[lines.size() - wanted]);
  return true;
}

bool AppendLine(const std::string& path, const std::string& line, const std::string& dateText,
                std::string& error) {
  std::string raw;
  bool exists = false;
  // Stops before any write: going on with an empty raw would replace a file that could not be read
  // by one holding just the new line.
  if (!ReadRaw(path, raw, exists, error)) return false;
  std::string text = mTextFile::Decode(raw);
  // Covers both a missing and an empty file. Otherwise a last line without a line end gets one
  // first, or the new entry would be joined to it.
  if (text.empty()) {
    text = DateLine(path, dateText) + kLineEnd + HeaderLine + kLineEnd;
  } else if (text.back() != '\n' && text.back() != '\r') {
    text += kLineEnd;
  }
  text += line + kLineEnd;
  return WriteWhole(path, text, error);
}

// The date line is made anew, so lines must not include the old one. A caller that wants the
// header line kept passes it as the first element.
bool Rewrite(const std::string& path, const std::vector<std::string>& lines,
             const std::string& dateText, std::string& error) {
  std::vector<std::string> all;
  all.reserve(lines.size() + 1);
  all.push_back(DateLine(path, dateText));
  all.insert(all.end(), lines.begin(), lines.end());
  return WriteWhole(path, JoinLines(all), error);
}

bool RemoveEntries(const std::string& path, const std::vector<int>& positions,
                   const std::string& dateText, std::string& error) {
  std::string raw;
  bool exists = false;
  if (!ReadRaw(path, raw, exists, error)) return false;
  // Unlike AppendLine, a missing file is a failure here, as there is nothing to remove from.
  if (!exists) {
    error = ErrorText(ENOENT, std::strerror(ENOENT));
    return false;
  }
  const std::vector<std::string> lines = mTextFile::SplitLines(mTextFile::Decode(raw));
  // The set folds repeated positions; positions beyond the file match nothing and are ignored.
  const std::set<int> removed(positions.begin(), positions.end());
  std::vector<std::string> kept;
  // Starts at 1 to leave out the old date line, which Rewrite replaces. In a file with a header
  // line, position 0 is that header and the first tensor is position 1.
  for (size_t i = 1; i < lines.size(); ++i) {
    const int position = static_cast<int>(i) - 1;
    if (removed.count(position)) continue;
    kept.push_back(lines[i]);
  }
  return Rewrite(path, kept, dateText, error);
}

}  // namespace mOrvaneSolutionFile
