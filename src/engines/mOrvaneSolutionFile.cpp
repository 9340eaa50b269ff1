#include "engines/mOrvaneSolutionFile.h"

#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/Services.h"

#include <algorithm>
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

const std::string HeaderLine =
    "Method Mode    Data    Sigma1  Sigma2  Sigma3    R     Phi   Function  SlipDeviation "
    "Frict.Angle QRw QRt nT # Subsets";

namespace {

constexpr size_t kPrintZone = 14;
const char* const kLineEnd = "\r\n";

std::string Left(const std::string& text, size_t n) { return text.substr(0, std::min(n, text.size())); }

// Code points of the Windows-1252 bytes 0x80 to 0x9F; the five unassigned bytes map to the C1
// control of the same number so that they survive a read and a write.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes UTF-8; false when the bytes are not valid UTF-8.
bool DecodeUtf8(const std::string& bytes, std::vector<char32_t>& out) {
  out.clear();
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(extra) >= bytes.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char c = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      return false;
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// File bytes to the program's UTF-8 text.
std::string DecodeFile(const std::string& raw) {
  std::string bytes = raw;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  std::vector<char32_t> cps;
  if (DecodeUtf8(bytes, cps)) return bytes;
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b <= 0x9F)
      AppendUtf8(out, kCp1252High[b - 0x80]);
    else
      AppendUtf8(out, b);
  }
  return out;
}

// The program's UTF-8 text to file bytes: Windows-1252 when every character fits, else UTF-8.
std::string EncodeFile(const std::string& text) {
  std::vector<char32_t> cps;
  if (!DecodeUtf8(text, cps)) return text;
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    const char32_t* hit = std::find(std::begin(kCp1252High), std::end(kCp1252High), cp);
    if (hit == std::end(kCp1252High)) return text;
    out += static_cast<char>(0x80 + (hit - std::begin(kCp1252High)));
  }
  return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  bool pending = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      lines.push_back(current);
      current.clear();
      pending = false;
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += ch;
      pending = true;
    }
  }
  if (pending) lines.push_back(current);
  return lines;
}

std::string ErrorText(int number, const std::string& description) {
  return std::to_string(number) + " : " + description;
}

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
  const int err = errno;
  std::fclose(f);
  if (failed) {
    error = ErrorText(err, std::strerror(err));
    return false;
  }
  return true;
}

// Mode of a newly created file: read and write for all, less the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Writes the whole content to a temporary file beside the target and renames it over the target.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error) {
  const std::string bytes = EncodeFile(text);
  std::string pattern = path + ".tmp.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error = ErrorText(errno, std::strerror(errno));
    return false;
  }
  const std::string tempPath(name.data());
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(tempPath.c_str());
    error = ErrorText(err, std::strerror(err));
    return false;
  };
  // Keep the permissions of the file being replaced (a new file gets the usual mode).
  struct stat st {};
  ::fchmod(fd, ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode());
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tempPath.c_str());
    error = ErrorText(err, std::strerror(err));
    return false;
  }
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tempPath.c_str());
    error = ErrorText(err, std::strerror(err));
    return false;
  }
  return true;
}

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
  const DateTime now = Services::clock().Now();
  std::tm tm{};
  tm.tm_year = now.year - 1900;
  tm.tm_mon = now.month - 1;
  tm.tm_mday = now.day;
  tm.tm_hour = now.hour;
  tm.tm_min = now.minute;
  tm.tm_sec = now.second;
  std::ostringstream out;
  try {
    out.imbue(std::locale(""));
  } catch (const std::exception&) {
    out.imbue(std::locale::classic());
  }
  out << std::put_time(&tm, "%x");
  return out.str();
}

std::string DateLine(const std::string& solutionPath, const std::string& dateText) {
  std::string line = solutionPath;
  NextPrintZone(line);
  line += "          Date of creation :";
  NextPrintZone(line);
  line += dateText;
  return line;
}

void FillEmptyRatios(StressParameterArray& sp) {
  const std::string zero = mOrvaneMain::DecimalSeparator == "." ? "0.00" : "0,00";
  if (sp[9].empty()) sp[9] = zero;
  if (sp[8].empty()) sp[8] = zero;
}

std::string ParameterPart(const StressParameterArray& sp) {
  cOrvaneFunctions f;
  return f.StringFormatORD(sp[1], 0) + "  " + f.StringFormatORD(sp[2], 0) + "  " +
         f.StringFormatORD(sp[3], 0) + "  " + f.StringFormatDecimalFromStr(sp[9], 1, 2) + "  " +
         f.StringFormatDecimalFromStr(sp[8], 1, 2);
}

std::string OptimisationKindLabel(int function, const std::string& label) {
  if (label.compare(0, 7, "LABEL: ") == 0) return Left(label + std::string(18, ' '), 18);
  return Left("Optimisation F" + std::to_string(function) + " :   ", 18);
}

namespace {

// Columns 1 to 60: kind label, count, "<" and the tensor part.
std::string CommonPart(const std::string& kindLabel, int n, int spacesAfterCount,
                       const StressParameterArray& sp) {
  std::string line = Left(Left(kindLabel + std::string(18, ' '), 18) + "n=" + std::to_string(n) +
                              std::string(static_cast<size_t>(spacesAfterCount), ' '),
                          25);
  return line + "<" + ParameterPart(sp);
}

std::string DeviationLine(const std::string& kindLabel, int spacesAfterCount, int n,
                          const StressParameterArray& sp, const DeviationResults& results) {
  std::string line = CommonPart(kindLabel, n, spacesAfterCount, sp);
  const float mean = static_cast<float>(mOrvaneMain::RoundHalfEven(results.Mean, 2));
  const float sd = static_cast<float>(mOrvaneMain::RoundHalfEven(results.SD, 1));
  std::string sdText = PlainNumber(sd);
  sdText.erase(0, 1);
  line += ">" + PlainNumber(mean) + " +/- " + sdText + std::string(27, ' ');
  line.resize(96, ' ');
  line += results.QRw + "  " + results.QRt + "  " + results.nT + " # " + results.Subsets;
  return line;
}

}  // namespace

std::string OptimisationLine(const std::string& kindLabel, int n, const StressParameterArray& sp,
                             const OptimisationResults& results) {
  std::string line = CommonPart(kindLabel, n, 7, sp);
  line += "> ";
  line = Left(line + results.MeanFunction + std::string(8, ' '), 81);
  line = Left(line + results.MeanMisfit + std::string(8, ' '), 89);
  line = Left(line + results.MeanFriction + std::string(5, ' '), 96);
  line += results.QRw + "  " + results.QRt + "  ";
  line += std::to_string(results.nT) + " # " + results.Subsets + "  " + results.Comment;
  return line;
}

std::string DiederLine(int n, const StressParameterArray& sp, const DeviationResults& results) {
  return DeviationLine("Right Dieder :          ", 7, n, sp, results);
}

std::string PBTLine(int n, const StressParameterArray& sp, const DeviationResults& results) {
  return DeviationLine("PBT Method :         ", 6, n, sp, results);
}

namespace {

bool SaveDeviationTensor(bool dieder, const std::string& dataFilePath, int n,
                         StressParameterArray& sp, const DeviationResults& results) {
  if (IsUndeterminedTensor(sp)) return true;
  FillEmptyRatios(sp);
  const std::string line = dieder ? DiederLine(n, sp, results) : PBTLine(n, sp, results);
  if (dataFilePath.empty()) return true;
  std::string error;
  return AppendLine(SolutionFilePath(dataFilePath), line, TodayText(), error);
}

}  // namespace

bool SaveDiederTensor(const std::string& dataFilePath, int n, StressParameterArray& sp,
                      const DeviationResults& results) {
  return SaveDeviationTensor(true, dataFilePath, n, sp, results);
}

bool SavePBTTensor(const std::string& dataFilePath, int n, StressParameterArray& sp,
                   const DeviationResults& results) {
  return SaveDeviationTensor(false, dataFilePath, n, sp, results);
}

bool IsUndeterminedTensor(const StressParameterArray& sp) {
  auto undetermined = [](const std::string& axis) {
    return axis == "00.000/000.000" || axis == "00,000/000,000";
  };
  return undetermined(sp[1]) && undetermined(sp[2]);
}

std::string PlainNumber(float value) {
  cOrvaneFunctions f;
  return (value < 0.0f ? "-" : " ") + f.SVALUE(std::fabs(value));
}

std::string UpgradeLine(const std::string& line) {
  const std::string head = Left(line, 6);
  const std::string from16 = line.size() > 15 ? line.substr(15) : std::string();
  if (head == "PBT Me" && line.size() >= 16 && line.compare(14, 2, "n=") == 0)
    return Left(line, 11) + ":      " + from16;
  if (head == "Dieder") return "Right Dieder :    " + from16;
  if (head == "Shear:")
    return "Optimisation F" + (line.size() >= 13 ? line.substr(12, 1) : std::string()) + " : " +
           from16;
  if (head == "LABEL:" && line.size() >= 17 && line.compare(15, 2, "n=") == 0)
    return Left(line, 13) + "     " + from16;
  return line;
}

std::string LineKind(const std::string& line) {
  const std::string head = Left(line, 3);
  if (head == "Opt" || head == "LAB" || head == "Rig" || head == "PBT") return head;
  return "";
}

void ReadTensor(const std::string& line, StressParameterArray& sp) {
  const std::string current = UpgradeLine(line);
  const std::string part = current.size() > 26 ? current.substr(26) : std::string();
  cOrvaneSub sub;
  if (part.size() >= 3 && part[2] == '/')
    sub.ExtractTensorParameters(Left(part, 34), sp);
  else
    sub.ExtractTensorDecParameters(Left(part, 46), sp);
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string raw, error;
  bool exists = false;
  if (!ReadRaw(path, raw, exists, error) || !exists) return false;
  lines = SplitLines(DecodeFile(raw));
  return true;
}

bool LastTensor(const std::string& path, StressParameterArray& sp, bool previous) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) {
    const std::string& sep = mOrvaneMain::DecimalSeparator;
    sp[1] = "90/000";
    sp[2] = "00/090";
    sp[3] = "00/000";
    sp[9] = "0" + sep + "50";
    sp[8] = "0" + sep + "00";
    return false;
  }
  const size_t wanted = previous ? 2 : 1;
  // The date line never holds a tensor.
  if (lines.size() < wanted + 1) {
    ReadTensor("", sp);
    return true;
  }
  ReadTensor(lines[lines.size() - wanted], sp);
  return true;
}

bool AppendLine(const std::string& path, const std::string& line, const std::string& dateText,
                std::string& error) {
  std::string raw;
  bool exists = false;
  if (!ReadRaw(path, raw, exists, error)) return false;
  std::string text = DecodeFile(raw);
  if (text.empty()) {
    text = DateLine(path, dateText) + kLineEnd + HeaderLine + kLineEnd;
  } else if (text.back() != '\n' && text.back() != '\r') {
    text += kLineEnd;
  }
  text += line + kLineEnd;
  return WriteWhole(path, text, error);
}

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
  if (!exists) {
    error = ErrorText(ENOENT, std::strerror(ENOENT));
    return false;
  }
  const std::vector<std::string> lines = SplitLines(DecodeFile(raw));
  const std::set<int> removed(positions.begin(), positions.end());
  std::vector<std::string> kept;
  for (size_t i = 1; i < lines.size(); ++i) {
    const int position = static_cast<int>(i) - 1;
    if (removed.count(position) || lines[i] == HeaderLine) continue;
    kept.push_back(lines[i]);
  }
  return Rewrite(path, kept, dateText, error);
}

}  // namespace mOrvaneSolutionFile
